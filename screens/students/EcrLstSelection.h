#pragma once
// `TFicheListeSelection`: a pop-up list from which the user picks one or several rows, whose
// contents, columns and events a configuration routine plugs in; and that routine for the students
// that may be added to a class, TD part or option (`ConfigurerSelectionEleves`).
//
// `AfficherListeSelection` makes the window, runs the configuration, shows the window (not modal)
// at a point and pumps messages until a result is set: Validate or a double click on a row gives
// OK, Cancel, Escape, a click elsewhere (the window losing the activation) or the application's end
// give Cancel. It answers Cancel at once when there is nothing to show and the caller did not ask to
// show an empty list. After OK in the student configuration, `ElevesChoisisListeSelection` gives
// the students of the selected rows.
//
// Use to add students to a resource:
//   if (AfficherListeSelection(ressource, {300, 200}, TraduireCle("EcrLstSelectionSelectionnez"),
//                              nullptr, true, nullptr, &ConfigurerSelectionEleves, "") == controls::mrOk)
//     AjouterElevesARessource(ElevesChoisisListeSelection(), ressource);

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/OrzSortedStringList.h"
#include "foundation/EnsembleCardinaux.h"
#include "screens/students/LignesSelectionEleves.h"

namespace velcor::ecrans {

class TFicheListeSelection;

using ConfigurationListeSelection = std::function<void(TFicheListeSelection* fiche, int32_t argument)>;

class TFicheListeSelection : public QWidget {
 public:
  TFicheListeSelection();
  ~TFicheListeSelection() override;

  controls::TOrzSortedStringList* ListeSelection;
  QWidget* PanelBouton;
  QPushButton* BtnValider;
  QPushButton* BtnAnnuler;
  QWidget* PanelFiltre;
  QPlainTextEdit* MemoCommentaire;

  // The rows to show below the fixed rows.
  int32_t NombreLignes = 0;
  int32_t CasesGauche = 0, CasesDroite = 0;
  int ModalResult = 0;
  bool ModeEleves = false;
  std::string Commentaire;

  // The plugged routines; an empty one does nothing (the typed search then answers -1).
  std::function<void()> Selection;
  std::function<bool(int32_t ligne)> PremiereLigne, LigneSuivante;
  std::function<void()> SauverPointeurs, RestaurerPointeurs;
  std::function<void()> Trier;
  std::function<std::string(int col, int row)> TexteFantome;
  std::function<int32_t(const std::string& texte)> Parseur;
  std::function<void()> Suppression;
  std::function<void()> Fermeture;

  // The student configuration's rows.
  TLignesSelectionEleves LignesEleves;

  // Refills the rows and keeps the selection (the student mode), else lays the window out again.
  void Actualiser();
  void AfficherElevesLibresUniquement(QCheckBox* caseACocher);
  // The selected students of the student rows.
  std::vector<uint32_t> ElevesSelectionnes() const;
  void SelectionnerEleves(const std::vector<uint32_t>& eleves);

  // Key codes 0x0D (Enter), 0x26 (up) and 0x28 (down) on the list; true when taken.
  bool ToucheListe(uint16_t touche);
  void DoubleClicListe();
  void Valider(int resultat);

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
};

// The window of the current showing (left for deferred freeing once it is closed).
extern TFicheListeSelection* FicheListeSelection;

int AfficherListeSelection(int32_t argument, QPoint point, const std::string& caption,
                           const std::function<void(int32_t argument, int32_t)>& siNonAffichee, bool afficherMemeVide,
                           const std::function<void()>& fermeture, const ConfigurationListeSelection& configuration,
                           const std::string& commentaire);
// A check box in the filter panel, in the left or the right column.
QCheckBox* AjouterCaseFiltre(TFicheListeSelection* fiche, const std::string& caption, bool coche,
                             const std::function<void(QCheckBox*)>& clic, bool colonneDroite, bool active);
// Sizes the window for its rows, filters and comment and places it at the point.
void DisposerListeSelection(TFicheListeSelection* fiche, QPoint point, const std::string& commentaire);
// The window's height for `n` rows to show under `fixes` fixed rows (before filters and comment).
int32_t HauteurListeSelection(int32_t fixes, int32_t n, int32_t hauteurLigne, int32_t boutons);

// The student configuration: the students that may join `cible` (a class, TD part or option).
void ConfigurerSelectionEleves(TFicheListeSelection* fiche, int32_t cible);
void AppliquerTriSelection(TFicheListeSelection* fiche);
// The students chosen at the last validation of the student configuration.
EnsembleCardinaux& ElevesChoisisListeSelection();

}  // namespace velcor::ecrans
