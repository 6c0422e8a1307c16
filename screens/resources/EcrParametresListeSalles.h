#pragma once
// The rooms' page of the list preferences: the default capacity of a new room (an in-place entry of
// four digits at most) and the occupancy counting options shared with the occupancy screen and the
// hour totals of the lists (counting mode, public holidays, unplaced courses). Each option takes
// effect the moment its control changes. The page is docked in a host panel and given back when the
// host hides it.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <cstdint>
#include <string>

namespace velcor::ecrans {

// The entry of the default capacity validated: blanks removed, read as an integer, the previous value
// kept when it is not one; the option takes it and the base is marked modified. Its new value.
int32_t AppliquerSaisieEffectifSalle(const std::string& saisie);
// The counting mode of a radio button's tag (1 total); nothing is recomputed when it does not change.
// True when it changed.
bool AppliquerModeComptageOccupation(int32_t tag);

class TFicheParametresListeSalles : public QWidget {
 public:
  TFicheParametresListeSalles();

  QWidget* PanelParametresListeSalles;
  QWidget* PaneEffectif;
  QGroupBox* GB_Options;
  QLabel* LabelCapaciteSalle;
  QLabel* PanelSaisieEffectifSalle;
  QGroupBox* GB_Options2;
  QRadioButton* RadioBtnOccupationTotale;
  QRadioButton* RadioBtnOccupationPartielle;
  QCheckBox* CheckBoxOccupationJoursFeries;
  QCheckBox* CheckBoxOccupationCoursNonPlaces;

  void PanelSaisieEffectifSalleClick();
  void RadioBtnOccupationClick(QRadioButton* bouton);
  void CheckBoxOccupationJoursFeriesClick();
  void CheckBoxOccupationCoursNonPlacesClick();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
};

// Docks the page client-aligned in the host (once); gives it back.
void DockerParametresListeSalles(QWidget* hote);
void LibererParametresListeSalles();
TFicheParametresListeSalles* FicheParametresListeSalles();

}  // namespace velcor::ecrans
