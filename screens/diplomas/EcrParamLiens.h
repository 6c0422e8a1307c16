#pragma once
// `TFicheParamLiens`: the two policies of the links, opened from the links display. For the class
// of the selected row, its own parts' links follow its students or not; for the whole base, the
// links with other diplomas follow the students or not. A choice refused or cancelled (the parts
// sharing students not settled) shows the stored value again. In consultation the four choices are
// disabled, the pictures beside them are not.

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <cstdint>

#include <QPushButton>

#include "controls/FicheModale.h"

namespace velcor::ecrans {

class TFicheParamLiens : public controls::TFicheModale {
 public:
  explicit TFicheParamLiens(QWidget* parent = nullptr);

  QLabel* LabelDefinirLiens;
  QLabel* LabelLiensSelonEleves;
  QRadioButton* RBPrendreEnCompteEleves;
  QRadioButton* RBNePasPrendreEnCompteEleves;
  QLabel* LabelDefinirLiens2;
  QLabel* LabelLiensSelonAutresClasses;
  QRadioButton* RBPrendreEnCompteEleves2;
  QRadioButton* RBNePasPrendreEnCompteEleves2;
  QToolButton* Image1;
  QToolButton* Image2;
  QToolButton* Image3;
  QToolButton* Image4;
  QPushButton* BtnFermer;

  // The class of the first selected row of the class list (0 without one).
  uint32_t Classe = 0;

  void RafraichirBoutons();
  // The choices (true: the students are taken into account).
  void RBPrendreEnCompteElevesClick(bool selonEleves);
  void RBPrendreEnCompteEleves2Click(bool selonEleves);
};

}  // namespace velcor::ecrans
