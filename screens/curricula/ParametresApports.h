#pragma once
// The two small dialogs of the subject contributions view: its settings (how contributions are
// cumulated: by resource, by subject or by type, and whether modules form a grouping level; kept in
// the user configuration, the view regrouped at once) and the check-mark entry (puts or removes the
// check of the parts' and options' contributions of the selected rows, or removes it from every row,
// shown or not; classes' and incompatible rows keep theirs).

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <vector>

#include "controls/FicheModale.h"

namespace velcor::ecrans {

class TFicheParamApportMatiere : public controls::TFicheModale {
 public:
  explicit TFicheParamApportMatiere(QWidget* parent = nullptr);

  QPushButton* BtnFermer;
  QGroupBox* GB_Options;
  QLabel* LabelColonnes;
  QCheckBox* CheckBoxModule;
  QWidget* PanelBoutonTri;
  QRadioButton* RadioBtnDiplome;  // tag 1
  QRadioButton* RadioBtnMatiere;  // tag 0
  QRadioButton* RadioBtnType;     // tag 2

  void MettreAJourLeTexteDesRadioBtn();
  void RadioBtnDiplomeClick(int32_t tag);
  void CheckBoxModuleClick();
};

class TFicheSaisieCoche : public controls::TFicheModale {
 public:
  // The rows of the view's table that its list has selected.
  explicit TFicheSaisieCoche(std::vector<int32_t> selection, QWidget* parent = nullptr);

  QWidget* PanelSaisieCoche;
  QRadioButton* RBMettreSelection;
  QRadioButton* RBEnleverSelection;
  QRadioButton* RBEnleverTous;
  QPushButton* BtnFermer;
  QPushButton* BtnValider;

  // Sets the checks as the radio buttons say; the number of changes made.
  int32_t BtnValiderClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::vector<int32_t> selection_;
};

// Open the dialogs modally.
void ExecuterParametresApports();
void ExecuterSaisieCoche(const std::vector<int32_t>& selection);

}  // namespace velcor::ecrans
