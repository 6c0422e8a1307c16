#pragma once
// The list preferences window: seven tabs over the options of the current kind of data (its default
// values, the column editor, the teacher statuses and overtime thresholds, the weightings, the course
// typologies), one page docked at a time in the active tab's panel. What the window shows for a case
// (title, visible tabs, height, the default-values page) and how its tabs change (the remembered tab,
// the 150-pixel widening for the two teacher-status tabs, a change refused while an in-place entry
// was open) are plain rules; the window only applies them.

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// The tabs, by position.
enum OngletParametres : int32_t {
  kTabValeurs = 0,
  kTabCompositions = 1,
  kTabStatuts = 2,
  kTabHeuresSup = 3,
  kTabClefPropreAffichage = 4,
  kTabPonderationCours = 5,
  kTabTypeCours = 6,
};
inline constexpr int32_t kNombreOngletsParametres = 7;
inline constexpr int32_t kElargissementDuvane = 150;

// The default-values page of a case.
enum class PageValeurs : uint8_t { Aucune, Matieres, Cursus, Enseignants, Classes, Eleves, Groupes, Salles, Cours, Services };

// Where the window is opened from: the kind of data, whether the teaching-services view is shown (and
// its kind: 0 subjects, 1 teachers, 2 classes, 3 rooms), whether the list-preferences flag is set (the
// menu command, the services' column button), whether the planning display is shown.
struct ContexteParametresListes {
  shell::TypeGenreDonnees Genre = shell::kGenreAucun;
  bool VueServices = false;
  uint8_t GenreServices = 0;
  bool PreferencesListes = false;
  bool PlanningAffiche = false;
  // Opened on the teacher statuses (the apprenticeship-centre teacher lists): the column editor's tab
  // hidden for the call, the statuses' tab shown and active.
  bool SurStatuts = false;
};

struct CasParametresListes {
  std::string CleTitre;
  std::array<bool, kNombreOngletsParametres> Visibles{};
  int32_t Hauteur = 280;
  PageValeurs Page = PageValeurs::Aucune;
};
CasParametresListes CasParametres(const ContexteParametresListes& contexte);

// The tab state kept while the program runs: the last active position (0 at start) and whether the
// window is widened.
struct EtatOngletsParametres {
  int32_t Position = 0;
  bool Elargie = false;
};
EtatOngletsParametres& EtatOnglets();
// The tab to show: the remembered one when visible, else the first visible of the column editor,
// the default values, the statuses, the course types.
int32_t OngletAMontrer(const std::array<bool, kNombreOngletsParametres>& visibles, int32_t memorise);
// The width change a move to `position` asks for: +150 entering the statuses or overtime tab while
// narrow, -150 leaving them for another while widened, 0 otherwise; the state follows.
int32_t ElargissementPourOnglet(EtatOngletsParametres& etat, int32_t position);
// A tab change is refused when an in-place entry was open (it is then ended, validated).
bool ChangementOngletPermis();

class TFicheParametresListes : public QDialog {
 public:
  explicit TFicheParametresListes(const ContexteParametresListes& contexte, QWidget* parent = nullptr);
  ~TFicheParametresListes() override;

  QTabWidget* OngletParametres;
  std::array<QWidget*, kNombreOngletsParametres> Panels{};
  QPushButton* BtnFermer;
  CasParametresListes Cas;
  ContexteParametresListes Contexte;

  // Shows the remembered tab (or the first visible) and docks its page.
  void FormShow();
  void FormHide();
  void OngletParametresChange(int32_t position);
  // The widget docked in a tab's panel (nil when none).
  QWidget* PageDockee() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void LibererPages();
  void Dimensionner();
  int32_t courant_ = -1;
  bool change_ = false;
};

// Opens the window modally for the current kind of data (`preferences`: the list-preferences flag),
// then frees it.
void EditerParametresListes(bool preferences);
// The same for a given context (the planning opens it on the courses).
void EditerParametresListesContexte(const ContexteParametresListes& contexte);
// The column button of the apprenticeship-centre teacher lists: the window on the statuses' tab.
void EditerParametresListesStatuts();
// Whether the apprenticeship-centre teacher list shown is the statutory base's or the T3 gaps': the
// menu command then opens the window on the statuses' tab. The list sets it while it shows.
bool& ListeStatutsCFAOuverte();

// The list buttons, the menu command and the planning's button open the window.
void InstallerParametresListes();
void RetirerParametresListes();

}  // namespace velcor::ecrans
