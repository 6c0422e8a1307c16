#pragma once
// The subjects that a selection of teachers teach, chosen in one window: every subject under
// headings that open and close (the first character of its name or code, or its sub-family in a
// chosen family of subjects), each marked checked when every chosen teacher teaches it, grey when
// only some do, nothing when none does. A click changes a subject's mark; "Valider" gives the
// checked subjects to every chosen teacher and takes the unmarked ones from every one of them,
// only for the rows the user touched, so that a grey row left alone keeps each teacher's own choice.
//
// `TChoixMatieresEnseignants` is the logic a test drives without a window; the window
// `TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant` only shows it and forwards the clicks.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QResizeEvent;

namespace velcor::ecrans {

// One row: a heading (subject 0) or a subject under its heading.
struct LigneChoixMatiere {
  uint32_t Matiere = 0;
  bool Coche = false;    // every chosen teacher teaches the subject
  bool Partiel = false;  // some but not all of them do
  bool Touche = false;   // the user changed the mark
  bool Affiche = false;  // a heading always; a subject while its heading is open
  bool Garde = true;     // passes the extraction filter (a heading always)
  std::string Texte;     // a heading's text (a subject's is made when asked: TexteLigneChoixMatiere)
  int32_t Rang = 0;      // a subject's place in name order
  char InitialeNom = ' ';   // the first character of its name
  char InitialeCode = 0;    // of its code (0 without a code)
};

// Sort criteria: by name, by code, or a family of subjects (its record number, above 0).
inline constexpr int32_t kTriMatieresParNom = -1;
inline constexpr int32_t kTriMatieresParCode = 0;

class TChoixMatieresEnseignants {
 public:
  // The criterion is kept from one window to the next while the program runs.
  static int32_t Critere;

  // Fills the rows for the teachers of these relations: every subject in name order after the
  // empty one, less those the list reduction hides while it is on; `extraitsSeulement` keeps only
  // the subjects of the extraction. True when there is a row.
  bool Remplir(const std::vector<uint32_t>& relations, bool extraitsSeulement);
  // Rebuilds the headings for a criterion (TrierMatieresSelection).
  void Trier(int32_t critere);
  // The check box changed: the kept flags again, then the headings.
  void FiltrerExtraits(bool extraitsSeulement);
  // A sort chosen in the menu: every heading closed, the headings rebuilt.
  void ChoisirTri(int32_t critere);

  // The rows both kept and shown, in text order (what the list shows).
  int32_t NombreLignes() const { return static_cast<int32_t>(visibles_.size()); }
  const LigneChoixMatiere& Ligne(int32_t r) const { return lignes_[visibles_[static_cast<size_t>(r)]]; }
  // A click on a shown row (from 0): a subject's mark changes, a heading opens or closes.
  void Basculer(int32_t r);
  // Gives the checked touched subjects to every chosen teacher, one command each, then takes the
  // unmarked touched ones from all of them in one command. False without the right to modify
  // teachers (nothing sent).
  bool Appliquer();

  const std::vector<LigneChoixMatiere>& Lignes() const { return lignes_; }
  const std::vector<uint32_t>& Enseignants() const { return enseignants_; }

 private:
  void Compter();
  std::vector<LigneChoixMatiere> lignes_;  // headings and subjects, in (heading, text) order
  std::vector<size_t> visibles_;
  std::vector<uint32_t> enseignants_;  // the chosen teachers' resources, each once
  bool extraitsSeulement_ = false;
};

// The window's texts: the heading shown for a heading row, a row's sort text under a criterion
// (a subject's name and code, its code and name, or its heading, name and code), the sort label.
std::string TexteEnteteChoixMatiere(const LigneChoixMatiere& ligne);
std::string TexteLigneChoixMatiere(const LigneChoixMatiere& ligne, int32_t critere);
std::string TexteTriChoixMatiere(int32_t critere);

class TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant : public QDialog {
 public:
  explicit TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant(QWidget* parent = nullptr);

  QWidget* PanelEntete = nullptr;
  QCheckBox* CheckBoxExtrait = nullptr;
  QWidget* PanelTri = nullptr;
  QLabel* ImageMenu = nullptr;
  QLabel* LabelMenu = nullptr;
  QLabel* LabelTri = nullptr;
  controls::TOrzStringList* ListeSelection = nullptr;
  QMenu* PopUpTri = nullptr;
  QWidget* PanelBoutons = nullptr;
  QPushButton* BoutonAnnuler = nullptr;
  QPushButton* BoutonValider = nullptr;
  TChoixMatieresEnseignants Choix;

  // Shows the rows again after a change of the logic.
  void Actualiser();
  void ListeSelectionSurSelection(int32_t ligne);
  void CheckBoxExtraitClick();
  void ChoisirTri(int32_t critere);
  void BoutonValiderClick();
  // The sort menu's items: (text, criterion).
  std::vector<std::pair<std::string, int32_t>> EntreesMenuTri() const;
  // The window's size: on opening from the rows (at most two thirds of the main window), else from
  // the height the user gave it; the width only the program sets.
  void CalculTailleFenetre(bool ouverture = true);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DessinerChoixMatiere(controls::TOrzStringList* liste, int col, int row, const platform::TRect& rect,
                            controls::TListOrzDrawState etat);
  bool disposition_ = false;
};

// What the window shows through: the modal run, replaced by a test that answers for the user.
// Unset, the window runs modally (exec) and the answer is whether it closed with OK.
struct ServicesChoixMatieresType {
  std::function<bool(TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant& fiche)> Executer;
  std::function<void(const std::string& texte)> Informer;
};
extern ServicesChoixMatieresType ServicesChoixMatieres;

// Opens the window for the teachers of these relations; true when it closed with OK (the subjects
// were then changed). An empty set answers false at once; no subject to show, the message and false.
bool ChoisirMatieresEnseignants(const std::vector<uint32_t>& relations);

}  // namespace velcor::ecrans
