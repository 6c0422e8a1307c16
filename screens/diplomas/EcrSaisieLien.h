#pragma once
// `TFicheSaisieLien`: links or unlinks the selected part with many rows of one list of the links
// display at once: its selected rows or all its rows. Putting links reports those that could not be
// made; taking them away leaves the compulsory ones. Both buttons close with the cancel result.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "controls/FicheModale.h"
#include "screens/diplomas/LiensDiplome.h"

namespace velcor::ecrans {

class TFicheSaisieLien : public controls::TFicheModale {
 public:
  TFicheSaisieLien(ListeLiensDiplome liste, QWidget* parent = nullptr);

  QLabel* LabelMettreLien;
  QRadioButton* RBMettreSelection;
  QRadioButton* RBMettreTous;
  QLabel* LabelEnleverLien;
  QRadioButton* RBEnleverSelection;
  QRadioButton* RBEnleverTous;
  QPushButton* BtnValider;
  QPushButton* BtnFermer;

  // The number of links changed.
  int32_t BtnValiderClick();

 private:
  ListeLiensDiplome liste_;
};

}  // namespace velcor::ecrans
