/*
 * Shows one drawn page and turns the user's answer into two shared flags, AfficherPagesApercu and
 * LancerImpressionDemandee, for the print run to read. The buttons, Escape, the window's close and
 * a rejected result all end in a click handler that sets the flags and then calls Fermer. Fermer
 * detaches the shared drawing destination before it ends the dialog and puts off the release.
 * PreparerPage is to be called before the window is shown, so that the buttons match the page.
 */
#include "reports/legacy/EcrPrPre.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "controls/TexteCle.h"
#include "foundation/Fiches.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

using controls::TexteCle;
using platform::VersQString;

namespace {

QPushButton* Bouton(QWidget* parent, const char* nom) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setFixedSize(110, 25);
  return b;
}

QRect EcranDeLaFenetrePrincipale() {
  const QWidget* principale = platform::FenetrePrincipale();
  const QScreen* ecran = principale ? principale->screen() : QGuiApplication::primaryScreen();
  return ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

TFichePrevoir::TFichePrevoir(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FichePrevoir"));
  setWindowTitle(QStringLiteral("Aper\u00E7u"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  PanelPrevoir = new QFrame(this);
  PanelPrevoir->setObjectName(QStringLiteral("PanelPrevoir"));
  PanelPrevoir->setFrameStyle(QFrame::Panel | QFrame::Raised);
  ScrollBox1 = new QScrollArea(PanelPrevoir);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setFrameStyle(QFrame::NoFrame);
  ScrollBox1->setAlignment(Qt::AlignCenter);
  ImagePrevoir = new TImageApercu();
  ImagePrevoir->setCursor(Qt::ForbiddenCursor);
  ScrollBox1->setWidget(ImagePrevoir);
  // The image keeps its own size, so a page larger than the box is scrolled instead of squeezed.
  // The scroll area owns the image from setWidget on.
  ScrollBox1->setWidgetResizable(false);
  BtnTerminer = Bouton(PanelPrevoir, "BtnTerminer");
  BtnSuivant = Bouton(PanelPrevoir, "BtnSuivant");
  BtnLancerImpression = Bouton(PanelPrevoir, "BtnLancerImpression");
  BtnPercentage = new QComboBox(PanelPrevoir);
  BtnPercentage->setObjectName(QStringLiteral("BtnPercentage"));
  for (int pourcent = 10; pourcent <= 200; pourcent += 10) BtnPercentage->addItem(QString::number(pourcent) + "%");
  BtnDiminuer = Bouton(PanelPrevoir, "BtnDiminuer");
  BtnGrandir = Bouton(PanelPrevoir, "BtnGrandir");
  connect(BtnSuivant, &QPushButton::clicked, this, [this] { BtnSuivantClick(); });
  connect(BtnTerminer, &QPushButton::clicked, this, [this] { BtnTerminerClick(); });
  connect(BtnLancerImpression, &QPushButton::clicked, this, [this] { BtnLancerImpressionClick(); });
  Disposer();
}

TFichePrevoir::~TFichePrevoir() {
  // The destination never keeps a picture that is gone.
  TOrzCanvasDestination& destination = OrzCanvasDestination();
  // The release is deferred, so a later page's window may already have registered its own image;
  // that one must stay.
  if (destination.Image() == ImagePrevoir) {
    destination.DefinirImage(nullptr);
    destination.DefinirBoiteDefilement(nullptr);
  }
}

void TFichePrevoir::Disposer() {
  // setGeometry can raise a resize event, which calls this method again; the flag stops that
  // recursion.
  if (disposition_) return;
  disposition_ = true;
  const QRect ecran = EcranDeLaFenetrePrincipale();
  setGeometry(ecran);
  const int largeur = ecran.width();
  const int hauteur = ecran.height();
  PanelPrevoir->setGeometry(0, 0, largeur, hauteur);
  const int hBouton = BtnTerminer->height();
  const int wBouton = BtnTerminer->width();
  // On a 1920 by 1080 monitor the box is 1901 wide and 1030 high. A third of the 19 spare units,
  // 6, is the left and top margin, and the buttons start at 6 + 1030 + 6 = 1042.
  const int wBoite = largeur - largeur / 100;
  const int hBoite = hauteur - 2 * hBouton;
  const int gauche = (largeur - wBoite) / 3;
  ScrollBox1->setGeometry(gauche, gauche, wBoite, hBoite);
  const int ligne = gauche + hBoite + hBouton / 4;
  BtnTerminer->move(gauche + wBoite - wBouton, ligne);
  BtnSuivant->move(gauche + wBoite - 2 * wBouton, ligne);
  BtnLancerImpression->move(gauche + wBoite - 3 * wBouton, ligne);
  BtnPercentage->hide();
  BtnDiminuer->hide();
  BtnGrandir->hide();
  disposition_ = false;
}

void TFichePrevoir::PreparerPage(bool derniere) {
  Disposer();
  BtnSuivant->setEnabled(!derniere);
  BtnTerminer->setText(VersQString(TexteCle(derniere ? "SupConstRetour1" : "SupConstFermer")));
  // ZoomApercu is an index in the list, not a percentage: 0 selects 10% and 19 selects 200%. An
  // index outside the list leaves the choice as it was.
  if (ZoomApercu >= 0 && ZoomApercu < BtnPercentage->count()) BtnPercentage->setCurrentIndex(ZoomApercu);
}

void TFichePrevoir::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  BtnSuivant->setText(VersQString(TexteCle("SupConstSuivant1")));
  BtnLancerImpression->setText(VersQString(TexteCle("EcrPrPreLancerImpression")));
  if (BtnTerminer->text().isEmpty()) BtnTerminer->setText(VersQString(TexteCle("SupConstFermer1")));
  BtnLancerImpression->setFocus();
  ImagePrevoir->update();
}

void TFichePrevoir::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  Disposer();
}

void TFichePrevoir::Fermer() {
  TOrzCanvasDestination& destination = OrzCanvasDestination();
  destination.DefinirImage(nullptr);
  destination.DefinirBoiteDefilement(nullptr);
  // The result must be Accepted: done() sends Rejected to BtnTerminerClick, which would come back
  // here without end and also overwrite the flags. The release waits because this runs inside a
  // click of one of the window's own buttons.
  done(QDialog::Accepted);
  DifererLiberation(FichePrevoir);
}

void TFichePrevoir::BtnSuivantClick() {
  AfficherPagesApercu = true;
  Fermer();
}

void TFichePrevoir::BtnTerminerClick() {
  AfficherPagesApercu = false;
  Fermer();
}

void TFichePrevoir::BtnLancerImpressionClick() {
  LancerImpressionDemandee = true;
  // The rest of the current run is not shown page by page; the printing itself starts only after
  // that run has returned.
  AfficherPagesApercu = false;
  Fermer();
}

// Escape and the window's close are "Fermer": no page stays waiting for a button that was not used.
void TFichePrevoir::reject() { BtnTerminerClick(); }

void TFichePrevoir::done(int resultat) {
  if (resultat == QDialog::Rejected) {
    BtnTerminerClick();
    return;
  }
  QDialog::done(resultat);
}

void TFichePrevoir::closeEvent(QCloseEvent* e) {
  e->ignore();
  BtnTerminerClick();
}

}  // namespace velcor::rapports::ancien
