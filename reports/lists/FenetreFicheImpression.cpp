#include "reports/lists/FenetreFicheImpression.h"

#include <QEvent>
#include <QVBoxLayout>

#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

namespace velcor::listes {

TFenetreFicheImpression::TFenetreFicheImpression(TFicheImpression& fiche, QWidget* parent)
    : QDialog(parent), fiche_(fiche) {
  setWindowTitle(platform::VersQString(Traduire(fiche.CleTitreFenetre())));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  resize(fiche.Largeur(), fiche.Hauteur());
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  QRVCLImprimante1 = new TQRVCLImprimante(this);
  disposition->addWidget(QRVCLImprimante1);
  fiche.AttacherPanneau(QRVCLImprimante1->Logique);
  QRVCLImprimante1->Logique.OnClickButton = [this](uint32_t bouton) { Cliquer(bouton); };
}

TFenetreFicheImpression::~TFenetreFicheImpression() { fiche_.DetacherPanneau(); }

void TFenetreFicheImpression::CreerPanneau(const std::function<void(TFenetreFicheImpression&)>& preparer) {
  fiche_.PreparerPanneau();
  if (preparer) preparer(*this);
  QRVCLImprimante1->CreerFenetre({fiche_.Rapport.NomPolice});
  fiche_.ApresCreationPanneau();
  QRVCLImprimante1->Rafraichir();
}

void TFenetreFicheImpression::Cliquer(uint32_t bouton) {
  if (fiche_.ClickButton(bouton)) accept();
}

void TFenetreFicheImpression::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && fiche_.FormActivate()) accept();
}

void MontrerFicheImpression(TFicheImpression& fiche, const std::function<void(TFenetreFicheImpression&)>& preparer) {
  TFenetreFicheImpression fenetre(fiche, platform::FenetrePrincipale());
  fenetre.CreerPanneau(preparer);
  fenetre.exec();
}

}  // namespace velcor::listes
