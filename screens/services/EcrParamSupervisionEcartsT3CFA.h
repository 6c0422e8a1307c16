#pragma once
// The settings of the T3 gaps supervision: where the realised period ends and which remaining
// volume the list shows. Each choice is the user's parameter at once; the list is rebuilt when the
// window closes.

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <cstdint>

#include "controls/FicheModale.h"

namespace velcor::services {

class TFicheParamSupervisionEcartsT3CFA : public controls::TFicheModale {
 public:
  explicit TFicheParamSupervisionEcartsT3CFA(QWidget* parent = nullptr);
  QGroupBox* GB_Options;
  QLabel *LabelRealise, *LabelVolumeRestant;
  QRadioButton *RBSemainePrecedente, *RBSemaineCourante, *RBSemaineFiltre;
  QRadioButton *RBVolumeRestantProgramme, *RBVolumeRestantTheorique, *RBVolumeRestantTheoriqueNonProgramme;
  QWidget* BtnFermer;
  void ChoisirPeriodeRealise(uint8_t periode);
  void ChoisirVolumeRestant(uint8_t volume);
};

}  // namespace velcor::services
