/*
 * Hosts a report screen's print panel in a modal window and links the two for as long as the
 * window lives. The constructor attaches the panel's logic to the screen, CreerPanneau fills and
 * makes the panel, and clicks or activation go back to the screen, whose true answer closes the
 * window. The window keeps a reference to the screen, so the screen must outlive it.
 */
#include "reports/lists/FenetreFicheImpression.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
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

// The screen outlives the window, so its links to the panel and the chooser are cut here, before
// QDialog's destructor deletes those child widgets.
TFenetreFicheImpression::~TFenetreFicheImpression() {
  fiche_.DetacherPanneau();
  fiche_.ListeParametrable = nullptr;
}

TQRVCLListeParametrable& TFenetreFicheImpression::AjouterChoixColonnes() {
  // A second call returns the chooser already there, so the window is not enlarged twice.
  if (QRVCLListeParametrable1 != nullptr) return *QRVCLListeParametrable1;
  QRVCLListeParametrable1 = new TQRVCLListeParametrable(this);
  QRVCLListeParametrable1->setObjectName(QStringLiteral("QRVCLListeParametrable1"));
  // 510 pixels give the printed zone 399 of them, the scale of the catalogue's default widths.
  QRVCLListeParametrable1->setFixedSize(510, 190);
  layout()->addWidget(QRVCLListeParametrable1);
  resize(width(), height() + 190);
  TQRVCLListeParametrable* choix = QRVCLListeParametrable1;
  QRVCLImprimante1->Logique.DefinirLargeurZone = [choix](int32_t mm) { choix->DefinirLargeurZone(mm); };
  fiche_.ListeParametrable = choix;
  return *choix;
}

// preparer runs before the panel's window is made because it may add option groups or the column
// chooser; the chooser's own window is made only if it exists by then.
void TFenetreFicheImpression::CreerPanneau(const std::function<void(TFenetreFicheImpression&)>& preparer) {
  fiche_.PreparerPanneau();
  if (preparer) preparer(*this);
  QRVCLImprimante1->CreerFenetre({fiche_.Rapport.NomPolice});
  if (QRVCLListeParametrable1 != nullptr) QRVCLListeParametrable1->CreerFenetre();
  fiche_.ApresCreationPanneau();
  QRVCLImprimante1->Rafraichir();
}

void TFenetreFicheImpression::Cliquer(uint32_t bouton) {
  if (fiche_.ClickButton(bouton)) accept();
}

void TFenetreFicheImpression::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // ActivationChange is sent when the window gains and when it loses activation; isActiveWindow()
  // keeps the gain.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && fiche_.FormActivate()) accept();
}

QGroupBox* AjouterGroupeOptions(TFenetreFicheImpression& f, const char* nom, const char* cle) {
  auto* groupe = new QGroupBox(platform::VersQString(" " + Traduire(cle) + " "));
  groupe->setObjectName(QString::fromLatin1(nom));
  new QVBoxLayout(groupe);
  f.QRVCLImprimante1->AjouterGroupeMiseEnPage(groupe);
  return groupe;
}

QCheckBox* AjouterCaseOption(QGroupBox* groupe, const char* nom, const char* cle, const std::function<void(bool)>& surClic) {
  auto* c = new QCheckBox(platform::VersQString(Traduire(cle)), groupe);
  c->setObjectName(QString::fromLatin1(nom));
  groupe->layout()->addWidget(c);
  // clicked, unlike toggled, is not emitted by setChecked, so giving the box its initial state
  // from code does not call surClic.
  QObject::connect(c, &QCheckBox::clicked, groupe, surClic);
  return c;
}

void MontrerFicheImpression(TFicheImpression& fiche, const std::function<void(TFenetreFicheImpression&)>& preparer) {
  TFenetreFicheImpression fenetre(fiche, platform::FenetrePrincipale());
  fenetre.CreerPanneau(preparer);
  fenetre.exec();
}

}  // namespace velcor::listes
