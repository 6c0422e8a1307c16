#pragma once
// The pop-up list of a resource's unplaced courses, opened by the zoom grid window's "courses not
// placed" button: the courses linked to the resource on the active weeks that are not split courses'
// whole courses and are not placed (failed, to place, not placeable), in the course list's order.
// Validating a row makes that course the selection (put into the extraction when it was not) and
// shows it in the current display and the course sheet.

#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <cstdint>
#include <string>
#include <vector>

namespace velcor::ecrans {

// The rows: the course record numbers, by rank of the course list's order.
std::vector<uint32_t> CoursNonPlacesDe(uint32_t ressource);
// "Cours non placés de", the teacher's full name or the resource's name.
std::string TitreCoursNonPlacesDe(uint32_t ressource);
// The course chosen: the selection of courses, in the extraction, shown.
void ValiderCoursNonPlace(uint32_t cours);

class TFicheCoursNonPlaces : public QDialog {
 public:
  TFicheCoursNonPlaces(uint32_t ressource, QWidget* parent = nullptr);
  QLabel* LabelTitre;
  QTableWidget* ListeCoursNonPlaces;
  const std::vector<uint32_t>& Cours() const { return cours_; }
  // The row validated (double click or Enter): the course chosen and the pop-up closed.
  void ValiderLigne(int ligne);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  std::vector<uint32_t> cours_;
};

void AfficherCoursNonPlacesDe(uint32_t ressource);

}  // namespace velcor::ecrans
