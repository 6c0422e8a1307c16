#pragma once
// The students of the rows selected in the groups' or classes' list, shown under that list while
// a timetable grid or a planning is on screen: a title bar (the number of selected rows, "Elèves :
// shown / all", the eye of the list reduction) over a list of the student columns the catalogue
// shows, sorted on the two stored student criteria. Choosing a student makes him the students'
// current element and redraws the page, so that the grid shows his timetable. Its cells are drawn and
// edited as in the student list, and an edit fills it again; its family column's title opens the
// students' family menu. While it shows, the students kind's slot holds its list and selection
// routines.

#include <QLabel>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/OrzSortedStringList.h"
#include "screens/students/LignesListeEleves.h"

namespace velcor::ecrans {

class TFicheListeElevesSelection : public QWidget {
 public:
  TFicheListeElevesSelection();

  QWidget* PanelElevesSelection;
  QWidget* PanelTitreElevesSelection;
  QLabel* TitreSelectionListeElevesSelection;
  QWidget* TitreListeElevesSelection;
  QLabel* LabelElevesSelection;
  QLabel* ImageOeil;
  QWidget* PanelListeElevesSelection;
  controls::TOrzSortedStringList* ListeElevesSelection;
  TLignesListeEleves Lignes;  // the working table

  void DefinirColonnes();
  // Rebuilt from the selected rows of the current list, sorted; the selected students kept when asked.
  void Remplir(bool garderSelection);
  void AfficherTitreEleves();
  void ApresSelectionEleves();
  std::vector<uint32_t> ElevesSelectionnes() const;
  void SelectionnerEleves(const std::vector<uint32_t>& eleves);
  void Disposer();
  // A click at a point of the rows on the family column's title: the students' family menu; false
  // elsewhere.
  bool OuvrirMenuFamilles(QPoint point);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  bool Positionner(int row) const;
  void TrierSelonCurseurs();
  bool remplissage_ = false;
};

inline TFicheListeElevesSelection* FicheListeElevesSelection = nullptr;

void OuvrirPanneauEleves(QWidget* hote);
void FermerPanneauEleves();
void RemplirPanneauEleves(bool garderSelection);
// While the panel shows, true and the students of its selected rows; false otherwise.
bool ElevesSelectionnesPanneauEleves(std::vector<uint32_t>& eleves);

}  // namespace velcor::ecrans
