/*
 * Hosts two settings pages in a tab widget and keeps one editable flag, `actif_`, for both. A
 * caller's new flag is stored first and then passed on; when the page changes, the handler has the
 * page now shown read its values again and gives it the stored flag.
 */
#include "screens/placement/CalcuOnglet.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"
#include "screens/placement/ParametresPlacementCommun.h"
#include "screens/placement/ParametresPlacementCriteres.h"

namespace velcor::ecrans {

using controls::TexteCle;
using platform::VersQString;

TFicheCalcuOnglet::TFicheCalcuOnglet(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheCalcuOnglet"));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  OngletCalcuOnglet = new QTabWidget(this);
  OngletCalcuOnglet->setObjectName(QStringLiteral("OngletCalcuOnglet"));
  disposition->addWidget(OngletCalcuOnglet);
  Parametres = new TFicheParametresPlacementCommun;
  Criteres = new TFicheParametresPlacementCriteres;
  OngletCalcuOnglet->addTab(Parametres, VersQString(TexteCle("EcrCalcuOngletPamametres")));
  OngletCalcuOnglet->addTab(Criteres, VersQString(TexteCle("EcrCalcuOngletCriteres")));
  // Connected once both pages are in, so adding the first does not run the handler; the direct
  // call below fills the first page.
  connect(OngletCalcuOnglet, &QTabWidget::currentChanged, this, [this] { OngletCalcuOngletChange(); });
  OngletCalcuOngletChange();
}

void TFicheCalcuOnglet::OngletCalcuOngletChange() {
  if (OngletCalcuOnglet->currentWidget() == Criteres) {
    Criteres->Relire();
    Criteres->AutoriserCriteres(actif_);
  } else {
    Parametres->Relire();
    Parametres->AutoriserParametres(actif_);
  }
}

void TFicheCalcuOnglet::AfficherOngletCritere(bool actif) {
  // Stored before the page changes, because the handler reads it. If the criteria page is already
  // current, no change is signalled and the direct call below does the work.
  actif_ = actif;
  OngletCalcuOnglet->setCurrentWidget(Criteres);
  Criteres->AutoriserCriteres(actif);
}

void TFicheCalcuOnglet::Autoriser(bool actif) {
  actif_ = actif;
  Parametres->AutoriserParametres(actif);
  Criteres->AutoriserCriteres(actif);
}

}  // namespace velcor::ecrans
