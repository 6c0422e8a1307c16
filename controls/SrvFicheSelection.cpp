/*
 * Sizes and drives a small list form whose outcome is left in `ModalResult` when it hides. Two
 * plain functions compute the wanted height and the layout from window metrics; `Disposer` applies
 * them to the widgets, both on request and on each resize. Validate, Cancel and the loss of
 * activation each store a result and then hide the form. One shared instance is created, handed
 * out and released by the functions at the end, so its state carries over from one showing to the
 * next.
 */
#include "controls/SrvFicheSelection.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "controls/FicheModale.h"
#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Systeme.h"

namespace velcor::controls {

using namespace platform;

int HauteurFicheSelection(int hauteurLigne, int lignes, int hauteurPanneau, int haut, const MesuresFenetre& m) {
  int a = m.HauteurTitre + (hauteurLigne + 1) * lignes + hauteurPanneau + 2 * m.CadreHauteur + 8;
  const int deuxTiers = m.HauteurEcran * 2 / 3;
  // With a screen of 900, two thirds are 600. A form wanting 700 at top 100 gets 600; at top 500
  // it gets the 390 left above a margin of 10; at top 800 only 90 would be left, not over 150, so
  // the answer is 90, which `DisposerFicheSelection` raises to 200.
  if (a >= deuxTiers || haut + a >= m.HauteurEcran) {
    if (haut + deuxTiers < m.HauteurEcran) a = deuxTiers;
    else a = m.HauteurEcran - haut - 10 > 150 ? m.HauteurEcran - haut - 10 : 90;
  }
  return a;
}

DispositionFicheSelection DisposerFicheSelection(int hauteur, int largeurColonnes, int hauteurLignes,
                                                 int hauteurPanneau, const MesuresFenetre& m) {
  DispositionFicheSelection d;
  d.Hauteur = std::max(hauteur, 200);
  const int hauteurListe = d.Hauteur - hauteurPanneau - m.HauteurTitre - 10;
  // The scroll bar's width is added only when the rows don't fit, so it doesn't cover the columns.
  const int largeurListe = largeurColonnes + (hauteurLignes > hauteurListe ? m.LargeurDefilement : 0);
  d.Liste = Rect(0, 0, largeurListe, hauteurListe);
  d.Largeur = 2 * m.CadreLargeur + largeurListe + 4;
  // The panel starts 2 pixels below the list: for a height of 300, a panel of 33 and a caption of
  // 20, the list ends at 237 and the panel runs from 239 to 272.
  const int hautPanneau = d.Hauteur - hauteurPanneau - m.HauteurTitre - 8;
  d.Panneau = Rect(0, hautPanneau, largeurListe, hautPanneau + hauteurPanneau);
  d.LargeurAnnuler = largeurListe / 2;
  return d;
}

// The buttons take `PanelBoutons` as parent, so that member must stay declared before them:
// members are initialised in declaration order.
TSrvFicheSelection::TSrvFicheSelection(QWidget* parent)
    : QDialog(parent), PanelBoutons(new TOrzPanel(this)),
      BoutonAnnuler(new QPushButton(VersQString(TexteCle("srvselecA")), PanelBoutons)),
      BoutonValider(new QPushButton(VersQString(TexteCle("srvselecV")), PanelBoutons)),
      SrvListeSelection(new TOrzStringList(this)) {
  // The escape \xE9 ends because "l" is not a hexadecimal digit; a letter from a to f right after
  // it would be read as part of the escape.
  setWindowTitle(VersQString("S\xE9lectionner"));
  // Only the system menu among the border icons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
  PanelBoutons->SetBevelOuter(bvNone);
  PanelBoutons->resize(PanelBoutons->width(), 33);
  SrvListeSelection->SetFixedCols(0);
  SrvListeSelection->SetScrollBars(ssVertical);  // sized to its columns: no horizontal bar
  QObject::connect(BoutonValider, &QPushButton::clicked, this, [this] { BoutonValiderClick(); });
  QObject::connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnulerClick(); });
  SrvListeSelection->OnClick = [this](TOrzCustomList*) { SrvListeSelectionClick(); };
  SrvListeSelection->installEventFilter(this);
}

MesuresFenetre TSrvFicheSelection::Mesures() const {
  MesuresFenetre m;
  m.HauteurTitre = MetriqueSysteme(Metrique::HauteurTitre);
  m.CadreLargeur = MetriqueSysteme(Metrique::LargeurCadreDialogue);
  m.CadreHauteur = MetriqueSysteme(Metrique::HauteurCadreDialogue);
  m.LargeurDefilement = MetriqueSysteme(Metrique::LargeurDefilementV);
  m.HauteurEcran = MetriqueSysteme(Metrique::HauteurEcran);
  return m;
}

int TSrvFicheSelection::HauteurExterieure() const {
  const MesuresFenetre m = Mesures();
  return height() + m.HauteurTitre + 2 * m.CadreHauteur;
}

int TSrvFicheSelection::LargeurExterieure() const { return width() + 2 * Mesures().CadreLargeur; }

// The height is fitted to the screen from the form's current top, so the form has to be moved to
// its place before this call.
void TSrvFicheSelection::CalculTailleFenetre() {
  const int a = HauteurFicheSelection(SrvListeSelection->DefaultRowHeight(), SrvListeSelection->RowCount(),
                                      PanelBoutons->height(), y(), Mesures());
  Disposer(a);
}

void TSrvFicheSelection::Disposer(int hauteur) {
  // `resize` below can lead back here through `resizeEvent`; the flag stops that inner call until
  // the children are placed.
  if (disposition_) return;
  disposition_ = true;
  const MesuresFenetre m = Mesures();
  int largeurColonnes = 0, hauteurLignes = 0;
  for (int c = 0; c < SrvListeSelection->ColCount(); ++c) largeurColonnes += SrvListeSelection->GetColWidths(c);
  for (int r = 0; r < SrvListeSelection->RowCount(); ++r) hauteurLignes += SrvListeSelection->GetRowHeights(r);
  const DispositionFicheSelection d =
      DisposerFicheSelection(hauteur, largeurColonnes, hauteurLignes, PanelBoutons->height(), m);
  // Turns the outer size into Qt's client size. `HauteurExterieure` adds the same amounts back, so
  // a later `resizeEvent` computes the same layout again.
  resize(d.Largeur - 2 * m.CadreLargeur, d.Hauteur - m.HauteurTitre - 2 * m.CadreHauteur);
  SrvListeSelection->setGeometry(VersQRect(d.Liste));
  PanelBoutons->setGeometry(VersQRect(d.Panneau));
  BoutonAnnuler->setGeometry(0, 4, d.LargeurAnnuler, 25);
  // Takes what the halving leaves: a panel 101 wide gives 50 to Cancel and 51 to Validate.
  BoutonValider->setGeometry(d.LargeurAnnuler, 4, d.Panneau.Largeur() - d.LargeurAnnuler, 25);
  disposition_ = false;
}

void TSrvFicheSelection::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  Disposer(HauteurExterieure());
}

void TSrvFicheSelection::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Montrer();
}

void TSrvFicheSelection::Montrer() {
  SrvListeSelection->viewport()->update();
  SrvListeSelection->setFocus();
  if (SrvListeSelection->RowCount() > SrvListeSelection->FixedRows()) {
    SrvListeSelection->ViderSelection();
    SrvListeSelection->SelectionnerLigne(1);
  }
  // The form is reused, and `SrvListeSelectionClick` can have left the button disabled at an
  // earlier showing.
  BoutonValider->setEnabled(true);
}

void TSrvFicheSelection::SrvListeSelectionClick() {
  BoutonValider->setEnabled(SrvListeSelection->NombreSelectionnes() > 0);
}

bool TSrvFicheSelection::eventFilter(QObject* objet, QEvent* e) {
  if (objet == SrvListeSelection && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter in the list moves to the Validate button instead of validating at once; the key is
      // consumed here.
      BoutonValider->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(objet, e);
}

void TSrvFicheSelection::BoutonValiderClick() {
  CtrlEnfonce = false;
  // The test runs from left to right, so `Validation` is not called when it is skipped or unset.
  // When it refuses, the form stays open with its result unchanged.
  if (SansValidation || !Validation || Validation()) {
    ModalResult = mrOk;
    hide();
  }
}

void TSrvFicheSelection::BoutonAnnulerClick() {
  CtrlEnfonce = false;
  ModalResult = mrCancel;
  hide();
}

void TSrvFicheSelection::Desactiver(bool ctrl) {
  CtrlEnfonce = ctrl;
  // An answer already stored is kept; only mrNone turns into mrCancel.
  if (ModalResult == mrNone) ModalResult = mrCancel;
  hide();
}

void TSrvFicheSelection::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Hiding the form also changes its activation; the visibility test keeps that from counting as a
  // click elsewhere. The keyboard is queried for its present state, as this event carries no
  // modifiers.
  if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
    Desactiver(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
}

void TSrvFicheSelection::hideEvent(QHideEvent* e) {
  // The owner's selection handler is dropped at each hiding, so it has to be set again for the
  // next showing.
  SrvListeSelection->SurSelection = nullptr;
  QDialog::hideEvent(e);
}

void TSrvFicheSelection::SrvListeSelectionSurModification(TOrzCustomList*) { BoutonValiderClick(); }

bool TSrvFicheSelection::SrvListeSelectionSurRequeteModification(TOrzCustomList*, TListCoord) {
  const bool accepte = BoutonValider->isEnabled();
  ModalResult = mrOk;
  return accepte;
}

int TSrvFicheSelection::SrvListeSelectionSurParseur(TOrzCustomList*, const std::string& texte) {
  return Parseur ? Parseur(texte) : -1;
}

namespace {
std::unique_ptr<TSrvFicheSelection> ficheSrvSelectionUnique;
}  // namespace

void CreerFicheSrvSelection() {
  if (!ficheSrvSelectionUnique) ficheSrvSelectionUnique = std::make_unique<TSrvFicheSelection>();
}

// Must run while the QApplication still exists, since a widget can't outlive it. Pointers obtained
// from `FicheSrvSelection` are dangling afterwards.
void LibererFicheSrvSelection() { ficheSrvSelectionUnique.reset(); }

TSrvFicheSelection* FicheSrvSelection() { return ficheSrvSelectionUnique.get(); }

}  // namespace velcor::controls
