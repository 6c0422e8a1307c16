/*
 * Assembles a waiting window from docked panels (text, trace, gauge, button) and sizes it at show
 * time from the panels left visible. CreerFichePatience configures it before it is shown, because
 * showEvent reads those settings. The button and the closing of the window both just set
 * Interrompu. TerminerEtAttendre clears that flag, then handles messages until it is set again.
 */
#include "controls/EcranPatience.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QVBoxLayout>
#include <memory>

#include "controls/FicheModale.h"
#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Alignement.h"

namespace velcor::controls {

using namespace platform;

namespace {

// Makes a flat strip of the given height and docks it. The width is left as it is, since only the
// height matters to a strip docked at the top or bottom.
TOrzPanel* Bande(QWidget* parent, int hauteur, TAlign alignement) {
  auto* p = new TOrzPanel(parent);
  p->SetBevelOuter(bvNone);
  p->resize(p->width(), hauteur);
  FixerAlignement(p, alignement);
  return p;
}

}  // namespace

TFichePatience::TFichePatience() : TFicheAttente(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FichePatience"));
  resize(590, 450);
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  PanelPere = new TOrzPanel(this);
  PanelPere->SetBorderWidth(10);
  colonne->addWidget(PanelPere);
  PanelTexte = Bande(PanelPere, 41, TAlign::alTop);
  PanelTexte->setObjectName(QStringLiteral("PanelTexte"));
  PanelBouton = Bande(PanelPere, 45, TAlign::alBottom);
  PanelGauge = Bande(PanelPere, 44, TAlign::alBottom);
  PanelTrace = Bande(PanelPere, 300, TAlign::alClient);
  Memo1 = new QPlainTextEdit(PanelTrace);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FixerAlignement(Memo1, TAlign::alClient);
  PanelPourcent = Bande(PanelGauge, 44, TAlign::alRight);
  PanelPourcent->resize(60, 44);
  PanelPourcent->SetCaption("0%");
  ProgressBar = new QProgressBar(PanelGauge);
  ProgressBar->setTextVisible(false);
  ProgressBar->setRange(0, 100);
  FixerAlignement(ProgressBar, TAlign::alClient);
  BtnInterrompre = CreerBoutonDialogue(PanelBouton, "BtnInterrompre", "  " + TexteCle("FichePatienceInterrompre"), 0);
  BtnInterrompre->setFixedSize(110, 25);
  BtnInterrompre->OnClick = [this](TOrzSpeedButton*) { InterrompreClick(); };
  // Centres the button again at each resize: in a panel 570 by 45, the 110 by 25 button goes to
  // (230, 10).
  PanelBouton->OnPostResize = [this](TOrzCustomPanel* p) {
    BtnInterrompre->move((p->width() - BtnInterrompre->width()) / 2, (p->height() - BtnInterrompre->height()) / 2);
  };
}

// The text brings its own line ends, as nothing is added between two calls. Each call replaces the
// whole content, so the cost grows with the trace and the cursor goes back to the start.
void TFichePatience::AjouterTrace(const std::string& texte) {
  const QString ligne = VersQString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (AjouterEnTete)
    Memo1->setPlainText(ligne + Memo1->toPlainText());
  else
    Memo1->setPlainText(Memo1->toPlainText() + ligne);
  // Painted at once, because a running processing may not return to the event loop for a while.
  Memo1->repaint();
}

void TFichePatience::TerminerEtAttendre() {
  Termine = true;
  // An earlier click or close would otherwise still be recorded and end the wait immediately.
  Interrompu = false;
  BtnInterrompre->setEnabled(true);
  BtnInterrompre->SetCaption(TexteCle("FichePatienceFermer"));
  AjouterTrace(TexteCle("FichePatienceFinDeTraitement") + "\r\n");
  BouclerJusqua([this] { return Interrompu; });
}

void TFichePatience::showEvent(QShowEvent* e) {
  TFicheAttente::showEvent(e);
  // The heights 45, 44 and 300 repeat those given to Bande in the constructor and must change with
  // them. A trace without gauge or interruption gives 300 + 51 = 351. isVisibleTo is asked because
  // it does not depend on the window itself being on screen.
  const int hauteur = (BtnInterrompre->isEnabled() ? 45 : 0) + (PanelGauge->isVisibleTo(this) ? 44 : 0) +
                      (PanelTrace->isVisibleTo(this) ? 300 : 0) + 51;
  const int texte = QFontMetrics(PanelTexte->Font().VersQFont()).horizontalAdvance(VersQString(PanelTexte->Caption()));
  // The text sets the width above a minimum: without trace, 300 pixels of text give 300 + 20 + 10
  // = 330, while 200 give 230, raised to 250.
  const int largeur = std::max(texte + 2 * PanelPere->BorderWidth() + 10, PanelTrace->isVisibleTo(this) ? 590 : 250);
  resize(largeur, hauteur);
}

void TFichePatience::closeEvent(QCloseEvent* e) {
  // Closing the window ends a wait for the button as the button does.
  Interrompu = true;
  // The window is not closed by this: its owner must hide or delete it.
  e->ignore();
}

TFichePatience* CreerFichePatience(const std::string& caption, const std::string& texte, bool avecJauge,
                                   bool interruptible, bool avecTrace, bool lignesEnTete) {
  // Created without a parent, so the caller owns it and must delete it.
  auto* f = new TFichePatience;
  f->setWindowTitle(VersQString(caption));
  f->PanelTexte->SetCaption(texte);
  f->PanelGauge->setVisible(avecJauge);
  f->BtnInterrompre->setEnabled(interruptible);
  f->PanelBouton->setVisible(avecTrace || interruptible);
  f->Termine = !interruptible;
  f->PanelTrace->setVisible(avecTrace);
  f->AjouterEnTete = lignesEnTete;
  if (f->Termine) f->BtnInterrompre->SetCaption(TexteCle("FichePatienceFermer"));
  return f;
}

void AfficherRapportFinTraitement(const std::string& titre, const std::string& texte, const std::string& details) {
  std::unique_ptr<TFichePatience> f(CreerFichePatience(titre, texte, false, false, true, false));
  // Shown before the trace is filled, as a button still disabled at that moment counts for nothing
  // in the height.
  f->AfficherEtPeindre();
  f->AjouterTrace(details);
  f->TerminerEtAttendre();
  f->hide();
}

}  // namespace velcor::controls
