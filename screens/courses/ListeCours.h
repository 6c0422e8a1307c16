#pragma once
// `TFicheListeCours`: the course list of the courses page (its list mode), one row per course of the
// extraction in the order of the two sort criteria. Rows are not stored: row n is the course at rank
// n of the course table's list index, pulled while painting. The cells, the title's counts, the
// guards and the edits are the rules of ListeCoursRegles.h; this window draws them, keeps the course
// selection in step with its selected rows (split courses completed, a wait window for large changes)
// and installs the course kind's list descriptor while it shows.

#include <QEvent>
#include <QPainter>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "controls/OrzSortedStringList.h"
#include "screens/courses/ListeCoursRegles.h"

namespace velcor::ecrans {

class TFicheListeCours : public QWidget {
 public:
  explicit TFicheListeCours(QWidget* parent);
  ~TFicheListeCours() override;

  QWidget* PanelTitreCours;
  QToolButton* SButtonEditerColonnesCours;
  QLabel* TitreSelectionListeCours;
  QLabel* LabelTitreCours;
  QLabel* LabelTitreDuree;
  // Shown while the lists hold only the visible data.
  QLabel* ImageOeil;
  controls::TOrzSortedStringList* ListeCours;

  void CreerColonnesListeCours();
  void AppliquerCatalogueListeCours();
  void DimensionnerListeCours();
  // The row count read again; the rows of the selected courses selected again.
  void ActualiserListeCours(bool reselectionner);
  void MettreAJourTitre();

  // The course of a data row (1 = first course), 0 outside; the row of a course, 0 when not listed.
  uint32_t CoursDeLigne(int32_t ligne) const;
  int32_t LigneDuCours(uint32_t cours) const;
  std::vector<uint32_t> CoursSelectionnes() const;
  void SelectionnerCours(const std::vector<uint32_t>& cours);
  // The in-place edit of a column on a data row, as a click on the cell runs it.
  bool EditerCellule(const std::string& identifiant, int32_t ligne);
  // The selection of rows changed (by the user; `ctrl`: Ctrl was held).
  void SelectionChangee(bool ctrl);
  bool MiseAJourEnCours() const { return miseAJour_; }
  // The sort criteria read from the cursors after the user moved them; the list sorted.
  void TrierSelonCurseurs();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DessinerCellule(const std::string& id, int row, const QRect& r, bool choisie);
  void PlacerCurseurs();
  bool ecriture_ = false;    // rows being selected by the program
  bool miseAJour_ = false;   // a selection update runs
  bool placement_ = false;   // the cursors are being placed
  bool ctrl_ = false;
};

// The open list, nil when the courses page shows none.
TFicheListeCours* FicheListeCours();

// The course kind's list creator (the courses page's list mode): makes the list in the parent and
// installs its descriptor.
void AfficherListeCours(QWidget* parent);

// Ctrl completion of split courses: with `parents` the whole courses of the selection's description
// and their fractions; a whole course whose row is selected while one of its fraction rows is not
// loses its row; one whose row is not selected, among several selected rows, with more than one
// fraction, gets every fraction row.
struct CoursParent {
  uint32_t Cours;
  std::vector<uint32_t> Fractions;
};
std::set<uint32_t> CompleterSelectionCtrl(const std::set<uint32_t>& selectionnes, const std::vector<CoursParent>& parents);

// A selection change of this many courses or more runs under the wait window.
inline constexpr int32_t kSeuilAttenteSelection = 51;

// The courses of set `cours` that are not fractions (the course table's current record kept).
int32_t NombreCoursNonFractions(const std::vector<uint32_t>& cours);

// The course menu's commands on the selected courses (split courses widened to their fractions):
// the headcount entry then one headcount command per course; the subject pop-up then one subject
// command for the selection. True when something changed.
bool ModifierEffectifSelection();
bool ModifierMatiereCoursSelectionnes();
// The typology, weighting, second weighting or site pop-up under the control (nil: the course list,
// else the mouse), with the first course's value current; then the question with the active weeks
// and the value given to the selection widened to its fractions in the working weeks. True when
// something changed.
bool ModifierTypologieSelection(QWidget* controle);
bool ModifierPonderationSelection(QWidget* controle);
bool ModifierPonderationT2Selection(QWidget* controle);
bool ModifierSiteSelection(QWidget* controle);

// Paints a course cell as the course list does (the state's and colour's fills, the pictures, the
// text in the state's colour); an empty cell without a course (`cellule` null).
void PeindreCelluleCours(QPainter& p, const std::string& identifiant, const CelluleCours* cellule, const QRect& r,
                         bool choisie);

// Installs the list's hooks: the courses page's list creator, the extraction's refresh, the sort
// keys of compaction, the placement windows' sort, the verification's selection, the menu state.
void InstallerListeCours();

}  // namespace velcor::ecrans
