#pragma once
// The occupancy parameter window, opened modally by the occupancy screen: the display of rates or of
// hour volumes (not over the rooms, which always show rates), the counting mode, the three counting
// boxes and the grid of the places of the week, on which dragged rectangles exclude or free places
// (excluded places hatched in phase from cell to cell). "Valider" applies the places; "Annuler"
// puts back the counting mode and the display option only. Its logic is `ParametresTauxOccupation`.

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "screens/resources/ParametresTauxOccupation.h"

class TGrilleSemaine;

namespace velcor::ecrans {

class TFicheAffichageParametreTauxOccupation : public QDialog {
 public:
  TFicheAffichageParametreTauxOccupation(QWidget* parent, bool salles);
  ~TFicheAffichageParametreTauxOccupation() override;

  TParametresTauxOccupation Logique;
  QWidget* PanelAffichageDonneeGrilleOrz;
  QPushButton* BtnValider;
  QPushButton* BtnAnnuler;
  QWidget* PanelBtnOptionAffichage;
  QGroupBox* GBPrefAffichage;
  QRadioButton* RadioBtnTauxOccup;
  QRadioButton* RadioBtnVolHoraire;
  QGroupBox* GBPrefCalcul;
  QLabel* TextGrilleTauxOccupation;
  QRadioButton* RadioBtnOccupationTotale;
  QRadioButton* RadioBtnOccupationPartielle;
  QCheckBox* CheckBoxOccupationCoursExtrait;
  QCheckBox* CheckBoxOccupationJoursFeries;
  QCheckBox* CheckBoxOccupationCoursNonPlaces;
  TGrilleSemaine* GrilleOrzTauxOccupation;

  void BtnValiderClick();
  void BtnAnnulerClick();
};

}  // namespace velcor::ecrans
