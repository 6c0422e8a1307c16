/*
 * Runs a print job while a disabled window covers the main one, then says whether the last run
 * went to the screen. The job is a callback that can run twice: preview pages leave their answer
 * in shared flags, and the shared drawing destination is switched to the printer between the two
 * runs.
 */
#include "reports/legacy/EcrPrPan.h"

#include <QGuiApplication>
#include <QScreen>

#include "foundation/Fiches.h"
#include "platform/ui/Fenetres.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

TFichePrevoirPanel::TFichePrevoirPanel(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FichePrevoirPanel"));
  setWindowTitle(QStringLiteral("Aper\u00E7u"));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
  setEnabled(false);
  PanelPrevoir = new QFrame(this);
  PanelPrevoir->setObjectName(QStringLiteral("PanelPrevoir"));
  PanelPrevoir->setFrameStyle(QFrame::Panel | QFrame::Raised);
  move(0, 0);
}

void TFichePrevoirPanel::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  const QWidget* principale = platform::FenetrePrincipale();
  const QSize taille = principale ? principale->size()
                                  : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768));
  setGeometry(0, 0, taille.width(), taille.height());
  PanelPrevoir->setGeometry(0, 0, taille.width(), taille.height());
}

bool ExecuterImpressionAncienne(const std::function<void()>& impression) {
  CreerFiche(FichePrevoirPanel);
  FichePrevoirPanel->show();
  struct Fin {
    ~Fin() {
      if (FichePrevoirPanel) FichePrevoirPanel->hide();
      DetruireFiche(FichePrevoirPanel);
    }
  } fin;
  TOrzCanvasDestination& destination = OrzCanvasDestination();
  impression();
  // The request is read once the first run has ended, because a preview page sets it during that
  // run. It is cleared before the second run, and page display, which the same click turned off,
  // is turned on again.
  if (LancerImpressionDemandee) {
    destination.SetSurImprimante(true);
    destination.SetAvecZoom(false);
    AfficherPagesApercu = true;
    LancerImpressionDemandee = false;
    impression();
  }
  return !destination.SurImprimante();
}

}  // namespace velcor::rapports::ancien
