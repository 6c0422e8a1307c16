#pragma once
// The general preferences window: display, print, journal (for the administrator of the server
// profile) and list-reduction pages on tabs, each page a small form made into its tab when the tab
// is shown and freed when it is left. Each setting goes to its setter, which sends its command or
// applies it here and marks the base modified. Closing redraws the data area and brings the pages
// that follow the students and curricula switches up to date.
//
// The backup page is left out: its settings do nothing in this program and its tab is never shown.

#include <QDialog>
#include <cstdint>
#include <vector>

#include "foundation/Crochet.h"
#include "shell/ModesAffichage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace velcor::shell {

// The settings of the display page held for the run: calendar week numbers on screen (false: weeks
// renumbered from 1) and the confirmation questions (0: answered Yes without showing). The dates on
// every print are kept in the user configuration's header (offset 128).
struct ReglagesPreferences {
  bool SemainesCalendaires = false;
  uint8_t MessagesConfirmation = 1;
};
extern ReglagesPreferences Preferences;

inline constexpr int32_t kOffsetImprimerDates = 128;
bool ImprimerDates();

// What the window asks of the screens above the shell.
struct CrochetsPreferencesGenerales {
  // Switching the students management off while students exist: the students screens ask whether to
  // delete them (true: go on). Unset, the switch is refused.
  TCrochet<bool()> ConfirmerArretGestionEleves{"CrochetsPreferences.ConfirmerArretGestionEleves", "screens/students", false};
  // Switching it on: the students screens check the parts that share students without a link (false:
  // the user cancelled that check). Unset, the switch is refused.
  TCrochet<bool()> ActiverGestionEleves{"CrochetsPreferences.ActiverGestionEleves",
                                        "screens/students/ActivationGestionEleves", false};
};
extern CrochetsPreferencesGenerales CrochetsPreferences;

inline constexpr int kPagePreferencesAffichage = 0, kPagePreferencesImpression = 1, kPagePreferencesJournal = 2,
                     kPagePreferencesListe = 3;

// Whether the connected user may change the students and curricula switches: he administers the
// server profile and does not consult only.
bool PeutModifierGestionDonnees();

// The items of the menus that closing the window runs: the students' sheet when the students
// management was switched on during the visit, the class list when the modules or curricula are
// shown, or the diplomas' subject contributions (`modeClasse`, the diplomas page's mode, 0 when it
// is closed), since those pages follow the switches.
std::vector<const char*> ElementsMenusApresPreferences(bool elevesActives, TypeGenreDonnees genre, uint8_t modeClasse);

class TFicheParametrePreferencesGeneralesAffichage;
class TFicheParametrePreferencesGeneralesImpression;
class TFicheParametrePreferencesGeneralesJournal;

class TFichePreferencesGenerales : public QDialog {
 public:
  explicit TFichePreferencesGenerales(QWidget* parent = nullptr);
  ~TFichePreferencesGenerales() override;

  // Closes every page, remembers the number and makes that page into its tab.
  void ChangerPage(int page);
  int PageCourante() const { return page_; }
  TFicheParametrePreferencesGeneralesAffichage* PageAffichage() const { return affichage_; }
  TFicheParametrePreferencesGeneralesImpression* PageImpression() const { return impression_; }
  TFicheParametrePreferencesGeneralesJournal* PageJournal() const { return journal_; }

  QTabWidget* PageControl = nullptr;
  QPushButton* BtnFermer = nullptr;
  // Students management switched on during the visit.
  bool ElevesActives = false;

 protected:
  void done(int resultat) override;

 private:
  void FermerPages();
  int page_ = 0;
  TFicheParametrePreferencesGeneralesAffichage* affichage_ = nullptr;
  TFicheParametrePreferencesGeneralesImpression* impression_ = nullptr;
  TFicheParametrePreferencesGeneralesJournal* journal_ = nullptr;
  bool ferme_ = false;
};

class TFicheParametrePreferencesGeneralesAffichage : public QWidget {
 public:
  explicit TFicheParametrePreferencesGeneralesAffichage(TFichePreferencesGenerales& fenetre, QWidget* parent);
  void MettreAJour();

  QRadioButton* RBSemainesCalendaires = nullptr;
  QRadioButton* RBSemainesRenumerotees = nullptr;
  QCheckBox* CBGestionEleves = nullptr;
  QLabel* LabelEffectifs = nullptr;
  QRadioButton* RBEffectifs1 = nullptr;
  QRadioButton* RBEffectifs2 = nullptr;
  QCheckBox* CBGestionCursus = nullptr;
  QCheckBox* CBMessages = nullptr;

 private:
  void GestionElevesCliquee();
  TFichePreferencesGenerales& fenetre_;
};

class TFicheParametrePreferencesGeneralesImpression : public QWidget {
 public:
  explicit TFicheParametrePreferencesGeneralesImpression(QWidget* parent);
  QCheckBox* CBImprimerDates = nullptr;
};

class TFicheParametrePreferencesGeneralesJournal : public QWidget {
 public:
  explicit TFicheParametrePreferencesGeneralesJournal(QWidget* parent);
  QLabel* LabelChemin = nullptr;
  QComboBox* CBJours = nullptr;
  QCheckBox* CBConserverTrace = nullptr;
};

// The journal file of the open base today.
std::string CheminJournalBaseOuverte();
// The menu command: the window, modal.
void CmdPreferencesGenerales();

// The Fichier menu's item opens the window (the program's wiring).
void InstallerPreferencesGenerales();
void RetirerPreferencesGenerales();

// The unit's start: the confirmation questions follow the display page's setting.
void InitialiserModulePreferencesGenerales();
void FinaliserModulePreferencesGenerales();

}  // namespace velcor::shell
