/*
 * Lists the network layer's trace records, one row each, without keeping a copy of their text.
 * Actualiser only sets the number of rows and asks for a repaint; each cell's painter then fetches
 * its record through ListeTracesSurAcceder, which leaves it in courante_. InstallerFicheProtocole
 * hands the network layer two functions, one that creates and shows the window and one that
 * refreshes it if it exists. The window is held by a function-local static pointer, so once
 * released it can be created again by the next showing.
 */
#include "screens/admin/FicheProtocole.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

#include "controls/Dessin.h"
#include "controls/OrzSortedStringList.h"
#include "controls/OrzStringList.h"
#include "controls/TexteCle.h"
#include "network/transport/VclProtocole.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"

namespace velcor::ecrans {

namespace {

std::unique_ptr<TFicheProtocole>& Fiche() {
  static std::unique_ptr<TFicheProtocole> fiche;
  return fiche;
}

}  // namespace

TFicheProtocole::TFicheProtocole(QWidget* parent) : QDialog(parent) {
  setWindowTitle(platform::VersQString(controls::TexteCle("FicheProtocoleTitre")));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  PanelListe = new QWidget(this);
  auto* dispositionListe = new QVBoxLayout(PanelListe);
  dispositionListe->setContentsMargins(0, 0, 0, 0);
  ListeTraces = new controls::TOrzSortedStringList(PanelListe);
  // The window's width follows the columns, not the list's scroll bars.
  ListeTraces->setMinimumSize(1, 1);
  dispositionListe->addWidget(ListeTraces);
  disposition->addWidget(PanelListe, 1);
  PanelBoutons = new QWidget(this);
  auto* dispositionBoutons = new QHBoxLayout(PanelBoutons);
  BtnFermer = new QPushButton(platform::VersQString(controls::TexteCle("FicheProtocoleFermer")), PanelBoutons);
  dispositionBoutons->addStretch(1);
  dispositionBoutons->addWidget(BtnFermer);
  disposition->addWidget(PanelBoutons);
  connect(BtnFermer, &QPushButton::clicked, this, &QDialog::close);

  // FormCreate: the six columns, each titled and drawn from the trace record of its row.
  ListeTraces->SetFixedCols(0);
  ListeTraces->SetFixedRows(1);
  for (const reseau::ColonneTrace& c : reseau::kColonnesTrace) {
    const std::string titre = controls::TexteCle(c.CleTitre);
    // The column number is the element's distance from the start of the table, which is why the
    // loop takes c by reference: a copy would have an unrelated address. The same number picks the
    // text in TextesTrace.
    const int numero = static_cast<int>(&c - reseau::kColonnesTrace);
    const std::uint16_t format =
        static_cast<std::uint16_t>(platform::DT_SINGLELINE | platform::DT_VCENTER | (c.Centree ? platform::DT_CENTER : platform::DT_LEFT));
    ListeTraces->AjouterColonne(
        c.Nom, c.Largeur,
        [this, titre](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          platform::Canevas canevas(*l->Canvas());
          canevas.Brush.Couleur = l->FixedColor;
          canevas.Font.Couleur = platform::clWindowText;
          // Embossed while the list is disabled.
          controls::DessinerTexteCentreRelief(canevas, r, titre, ListeTraces->isEnabled() ? 1 : 0);
        },
        nullptr,
        [this, numero, format](controls::TOrzStringList* l, int, int row, const platform::TRect& r,
                               controls::TListOrzDrawState etat) {
          platform::Canevas canevas(*l->Canvas());
          const bool choisie = (etat & controls::gdSelected) != 0;
          canevas.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
          canevas.Font.Couleur = choisie ? platform::clHighlightText : platform::clWindowText;
          canevas.Font.Hauteur = 10;  // a time "hh:nn:ss" fits its 50 pixels
          // With one fixed row, list row 1 asks for record 1. The call sets courante_, so it must
          // run before the dereference; a row without a record draws an empty text.
          const std::string texte = ListeTracesSurAcceder(row - l->FixedRows() + 1)
                                        ? reseau::TextesTrace(*courante_)[static_cast<size_t>(numero)]
                                        : std::string();
          controls::DessinerTexteCellule(canevas, r, 2, 0, texte, format);
        },
        nullptr, "");
  }
  resize(400, 300);
  AjusterLargeur();
  // The dialog is not visible yet, so this returns at once; showEvent does the first filling.
  Actualiser();
}

void TFicheProtocole::Actualiser() {
  if (!isVisible()) return;
  ListeTraces->ActualiserLignes(static_cast<int>(reseau::NombreTraces()), 0, 0);
  // Rows past the list's height bring the vertical scroll bar, which the width makes room for.
  AjusterLargeur();
  ListeTraces->update();
  ListeTraces->Liste->viewport()->update();
}

bool TFicheProtocole::ListeTracesSurAcceder(int ligne) {
  // Rows count from 1 and ranks from 0. Testing ligne first keeps row 0 from wrapping to a huge
  // size_t.
  courante_ = ligne >= 1 ? reseau::TraceAuRang(static_cast<size_t>(ligne - 1)) : nullptr;
  return courante_ != nullptr;
}

void TFicheProtocole::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  AjusterLargeur();
  Actualiser();
}

void TFicheProtocole::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  AjusterLargeur();
}

void TFicheProtocole::AjusterLargeur() {
  const int largeur = ListeTraces->LargeurTotale() + 10;
  // Resizing from resizeEvent comes back here once more; the test ends it, since the width then
  // matches. Columns totalling 390 give a window of 400, and the height stays the user's.
  if (width() != largeur) resize(largeur, height());
}

void InstallerFicheProtocole() {
  reseau::AfficherFenetreTrace = [] {
    if (!Fiche()) Fiche() = std::make_unique<TFicheProtocole>();
    Fiche()->show();
    Fiche()->raise();
    // Showing a window that is already visible sends no show event, so the refresh is asked for
    // explicitly.
    Fiche()->Actualiser();
  };
  reseau::ActualiserFenetreTrace = [] {
    if (Fiche()) Fiche()->Actualiser();
  };
}

TFicheProtocole* FicheProtocole() { return Fiche().get(); }

void LibererFicheProtocole() { Fiche().reset(); }

}  // namespace velcor::ecrans
