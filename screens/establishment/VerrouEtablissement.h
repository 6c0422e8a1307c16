#pragma once
// The locked-period page of the establishment settings: the weeks whose data may no longer change,
// chosen in a week-set editor, and the automatic closing, which locks the weeks before the current
// one now and again at each new week (the globals holder's timer). While it is on, only the weeks
// from the current one on can be changed here. A user who does not administer the server profile
// sees the locked weeks with padlocks and changes nothing.

#include <QWidget>

#include "foundation/Domaine.h"

class QCheckBox;
class QLabel;

namespace velcor::controls {
class TCustomDomaine;
}

namespace velcor::ecrans {

// The weeks from the current week to week 52 (from week 1 before the year starts), by today's date
// (the data floor's clock when set, else the holder's).
TypeDomaineHebdomadaire SemainesNonCloturees();

class TFicheParametreEtablissementVerrouPeriode : public QWidget {
 public:
  explicit TFicheParametreEtablissementVerrouPeriode(QWidget* parent = nullptr);

  QWidget* PanelVerrouPeriode;
  QLabel* LabelMessageGras;
  QLabel* LabelMessage;
  controls::TCustomDomaine* DomaineVerrouillage;
  QCheckBox* CheckBoxCloture;

  void DomaineVerrouillageSurPostModificationDomaine();
  void CheckBoxClotureClick();

 private:
  void FixerSemainesModifiables();
};

}  // namespace velcor::ecrans
