#pragma once
// The choice before printing the courses of a resource: the cumulated list or the timetable list,
// and "Ne plus afficher cette fenêtre", which sends the next prints of that kind of data straight
// to the print screen in the mode last stored.

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velcor::impcours {

// One byte per kind of data: 1 shows the choice before the print screen (all 1 at start).
extern std::array<uint8_t, 10> AfficherChoixImpression;

class TFicheImpChoixRessourceCours : public QDialog {
 public:
  explicit TFicheImpChoixRessourceCours(uint8_t genreDonnees, QWidget* parent = nullptr);
  uint8_t Genre = 0;
  QLabel* LabelChoix = nullptr;
  QPushButton *ButtonCumul = nullptr, *ButtonORZ = nullptr;
  QCheckBox* CheckBoxNePlusAfficher = nullptr;

 private:
  void Ouvrir(QPushButton* bouton, int32_t mode);
};

// Nothing of the kind to print: the print screen's refusal shown instead of the choice; otherwise
// the choice shown modally.
void AfficherChoixRessourceCours(uint8_t genreDonnees);

}  // namespace velcor::impcours
