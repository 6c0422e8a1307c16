// The printer object of the older path on the fake printers: its refusals, the entries by port,
// fonts kept in dots, documents in the fake printer's PDF; the drawing destination's scales.
#include "reports/legacy/OrzPrinter.h"

#include <QScrollArea>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/Systeme.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "tests/reports/legacy/PiloteEssai.h"

namespace velcor::rapports::ancien {
namespace {

using test::PiloteEssai;

// Drives a TOrzPrinter over a test driver, and a TOrzCanvasDestination over that printer, checking
// what callers can observe: messages, indices, page numbers, pixel sizes and colours. The tests
// build a fresh printer through Imprimante, so selection, settings and open documents do not pass
// from one test to the next. The list behind platform::DocumentsFactices() is not part of the
// printer, so counts on it are taken relative to a starting size. The derived fixture adds a
// picture in a scroll box, and its scales are computed from an imposed page and resolution.
class ImprimanteAncienne : public ::testing::Test {
 protected:
  // A printer object over the fake printers, with `regler` changing the driver first.
  std::unique_ptr<TOrzPrinter> Imprimante(const std::function<void(PiloteEssai&)>& regler = nullptr) {
    // The driver receives the temporary directory's path, and the directory belongs to the
    // fixture, so it outlives a printer local to a test as well as one held by a derived fixture.
    auto pilote = std::make_unique<PiloteEssai>(dossier_.path().toStdString());
    // Has to run before the move below: ownership then passes to the printer and this pointer is
    // empty. An empty function leaves the driver at its defaults.
    if (regler) regler(*pilote);
    return std::make_unique<TOrzPrinter>(std::move(pilote));
  }
  QTemporaryDir dossier_;
};

TEST_F(ImprimanteAncienne, RefusAvecLeurMessage) {
  // One row per refusal: how to change the driver, the call that must throw, and the exact
  // message. A nullptr in pilote makes an empty std::function, which Imprimante skips.
  struct Cas {
    const char* nom;
    std::function<void(PiloteEssai&)> pilote;
    std::function<void(TOrzPrinter&)> appel;
    const char* message;
  };
  // The fake driver lists two printers by default, so index 2 is the first one past the end. Index
  // -1 asks for the default printer, so the lowest refused index is -2.
  const Cas cas[] = {
      {"no printer", [](PiloteEssai& p) { p.NomsImposes = std::vector<std::string>{}; },
       [](TOrzPrinter& i) { i.ImprimanteParDefaut(); }, platform::kAucuneImprimanteParDefaut},
      {"no printer, page asked", [](PiloteEssai& p) { p.NomsImposes = std::vector<std::string>{}; },
       [](TOrzPrinter& i) { i.PageWidth(); }, platform::kAucuneImprimanteParDefaut},
      {"unknown default", [](PiloteEssai& p) { p.DefautImpose = "Absente"; },
       [](TOrzPrinter& i) { i.DefinirIndiceImprimante(-1); }, platform::kAucuneImprimanteParDefaut},
      {"index = count", nullptr, [](TOrzPrinter& i) { i.DefinirIndiceImprimante(2); },
       platform::kIndiceImprimanteHorsLimites},
      {"index below -1", nullptr, [](TOrzPrinter& i) { i.SelectionnerImprimanteDefaut(-2); },
       platform::kIndiceImprimanteHorsLimites},
      {"NewPage before BeginDoc", nullptr, [](TOrzPrinter& i) { i.NewPage(); }, platform::kImprimantePasEnImpression},
      {"EndDoc before BeginDoc", nullptr, [](TOrzPrinter& i) { i.EndDoc(); }, platform::kImprimantePasEnImpression},
      {"drawing outside a document", nullptr, [](TOrzPrinter& i) { i.CanevasDocument(); },
       platform::kImprimantePasEnImpression},
      {"BeginDoc twice", nullptr,
       [](TOrzPrinter& i) {
         // This first call has to succeed; the refusal expected is that of the second one, made
         // while the document is open.
         i.BeginDoc();
         i.BeginDoc();
       },
       platform::kImpressionEnCours},
      {"printer changed while printing", nullptr,
       [](TOrzPrinter& i) {
         // With nothing selected yet, BeginDoc takes the default printer, index 0. The change to 1
         // is therefore a real change, and the check after the catch can tell whether it took
         // effect.
         i.BeginDoc();
         i.DefinirIndiceImprimante(1);
       },
       platform::kImpressionEnCours},
      {"orientation changed while printing", nullptr,
       [](TOrzPrinter& i) {
         i.BeginDoc();
         i.DefinirOrientation(TOrientationImprimante::Paysage);
       },
       platform::kImpressionEnCours},
      {"unknown device", nullptr,
       [](TOrzPrinter& i) {
         // Naming an unknown device is accepted, as the "Traceur" case of the next test shows; the
         // refusal comes when the document is started.
         i.DefinirImprimante("Absente", "", "LPT1:", std::nullopt);
         i.BeginDoc();
       },
       platform::kImprimanteIncorrecte},
      {"orientation without a settings block", nullptr,
       [](TOrzPrinter& i) {
         // The nullopt gives the printer no settings block, so there is nothing to read an
         // orientation from.
         i.DefinirImprimante("Absente", "", "LPT1:", std::nullopt);
         i.Orientation();
       },
       kOperationNonSupportee},
  };
  // Each row gets its own printer, so a document or selection left by one refusal cannot influence
  // the next.
  for (const Cas& c : cas) {
    auto imprimante = Imprimante(c.pilote);
    // Read before the call so that it can be compared afterwards. It stands outside the try, so
    // reading the index must not throw even when the driver lists no printer.
    const int indice = imprimante->IndiceImprimante();
    try {
      c.appel(*imprimante);
      // Reached when the call returned normally. The failure is recorded without leaving the loop,
      // so the remaining rows still run.
      ADD_FAILURE() << c.nom << ": no refusal";
    } catch (const EOrzPrinter& e) {
      EXPECT_STREQ(e.what(), c.message) << c.nom;
    }
    // True for the rows whose BeginDoc succeeded before the refusal; the others have no document
    // to check or abort.
    if (imprimante->Impression()) {
      // The refused call left the open document as it was.
      EXPECT_EQ(imprimante->NumeroPage(), 1) << c.nom;
      // BeginDoc turns an unselected -1 into the default printer 0, so 0 is expected there. In the
      // "printer changed" row a 1 would mean that the refused selection had been applied.
      EXPECT_EQ(imprimante->IndiceImprimante(), indice == -1 ? 0 : indice) << c.nom;
      imprimante->Abort();
    }
  }
}

TEST_F(ImprimanteAncienne, EntreesParPortEtAppareilsAjoutes) {
  // The port list has an empty item between two commas and spaces before some names. The empty
  // item gives no entry and the spaces are trimmed, leaving three ports.
  const std::vector<EntreeImprimante> entrees = EntreesParPort("Laser", "LPT1:, FILE:,,  COM2:");
  // An ASSERT, because the lines below index the vector and would read past its end if it were
  // shorter.
  ASSERT_EQ(entrees.size(), 3u);
  EXPECT_EQ(entrees[0].Nom, "Laser sur LPT1:");
  EXPECT_EQ(entrees[1].Nom, "Laser sur FILE:");
  EXPECT_EQ(entrees[2].Nom, "Laser sur COM2:");
  // The name shown joins device and port, while the device record keeps the two apart.
  EXPECT_EQ(entrees[1].Peripherique.Peripherique, "Laser");
  EXPECT_EQ(entrees[1].Peripherique.Port, "FILE:");

  auto imprimante = Imprimante();
  EXPECT_EQ(imprimante->NomsImprimantes(), (std::vector<std::string>{"Factice 300", "Factice 600"}));
  // A new printer object has no selection, even though the list is already filled.
  EXPECT_EQ(imprimante->IndiceImprimante(), -1);
  // An entry without a port matches the device on any port: nothing is added.
  imprimante->DefinirImprimante("Factice 600", "", "LPT1:", std::nullopt);
  EXPECT_EQ(imprimante->IndiceImprimante(), 1);
  EXPECT_EQ(imprimante->Imprimantes().size(), 2u);
  // A device not in the list is appended under "device sur port", then found again by its port.
  imprimante->DefinirImprimante("Traceur", "pilote", "USB1", std::nullopt);
  imprimante->DefinirImprimante("Traceur", "pilote", "USB1", std::nullopt);
  EXPECT_EQ(imprimante->NomsImprimantes().back(), "Traceur sur USB1");
  // The new entry follows indices 0 and 1. Had the second identical call appended and selected
  // another entry, the index would be 3.
  EXPECT_EQ(imprimante->IndiceImprimante(), 2);
  // The device was given with nullopt and the driver does not know it, so it has neither settings
  // nor capabilities.
  EXPECT_FALSE(imprimante->Reglages().has_value());
  EXPECT_TRUE(imprimante->Capacites().empty());
}

TEST_F(ImprimanteAncienne, SelectionReglagesEtOrientation) {
  auto imprimante = Imprimante();
  imprimante->DefinirIndiceImprimante(-1);
  EXPECT_EQ(imprimante->IndiceImprimante(), 0);
  EXPECT_EQ(imprimante->ResolutionX(), 300);
  EXPECT_EQ(imprimante->Capacites().size(), 3u);
  imprimante->DefinirOrientation(TOrientationImprimante::Paysage);
  EXPECT_EQ(imprimante->Orientation(), TOrientationImprimante::Paysage);
  // In landscape the page sizes are exchanged, so the width must exceed the height; the portrait
  // check at the end expects the reverse.
  const int largeurPaysage = imprimante->PageWidth();
  EXPECT_GT(largeurPaysage, imprimante->PageHeight());
  // Selecting by number keeps the block held; selecting with the driver's settings reads them afresh.
  imprimante->DefinirIndiceImprimante(1);
  // The resolution follows the newly selected printer, 300 to 600, while the landscape setting
  // made on printer 0 is carried over.
  EXPECT_EQ(imprimante->ResolutionX(), 600);
  EXPECT_EQ(imprimante->Orientation(), TOrientationImprimante::Paysage);
  imprimante->SelectionnerImprimanteDefaut(1);
  EXPECT_EQ(imprimante->Orientation(), TOrientationImprimante::Portrait);
  EXPECT_LT(imprimante->PageWidth(), imprimante->PageHeight());
}

TEST_F(ImprimanteAncienne, PolicesEnPointsEtDocument) {
  auto imprimante = Imprimante();
  imprimante->SelectionnerImprimanteDefaut(1);
  EXPECT_FALSE(imprimante->Polices().empty());
  platform::Canevas& canevas = imprimante->Canvas();
  // The font height is in printer dots, so 50 gives a text height of exactly 50 whatever the
  // printer's resolution.
  canevas.Font.Hauteur = 50;
  EXPECT_EQ(canevas.TextHeight("X"), 50);
  const int largeur = canevas.TextWidth("Emploi du temps");
  canevas.Font.Hauteur = 100;
  // Doubling the height doubles the width except for rounding in the glyph widths, hence a
  // tolerance of 2 dots.
  EXPECT_NEAR(canevas.TextWidth("Emploi du temps"), 2 * largeur, 2);

  // Documents from earlier tests may already be listed, so the later checks use this count as
  // their base.
  const std::size_t avant = platform::DocumentsFactices().size();
  imprimante->BeginDoc();
  EXPECT_EQ(imprimante->NumeroPage(), 1);
  EXPECT_EQ(imprimante->EtatHandle(), TEtatHandle::Peripherique);
  imprimante->CanevasDocument().TextOut(100, 100, "Une");
  imprimante->NewPage();
  EXPECT_EQ(imprimante->NumeroPage(), 2);
  imprimante->EndDoc();
  // The page number runs from 1 within a document and returns to 0 once it has ended.
  EXPECT_EQ(imprimante->NumeroPage(), 0);
  EXPECT_FALSE(imprimante->Impression());
  // Guards the two calls to back() below, which need a non-empty list whose last entry is this
  // document.
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1);
  EXPECT_EQ(platform::DocumentsFactices().back().NombrePages, 2);
  EXPECT_EQ(platform::DocumentsFactices().back().Imprimante, "Factice 600");
  // An aborted document leaves nothing.
  imprimante->BeginDoc();
  imprimante->Abort();
  EXPECT_EQ(platform::DocumentsFactices().size(), avant + 1);
}

// The destination's scales: 600 dots per inch against a 96-pixel screen, a page of 4800 by 6800 dots.
class DestinationAncienne : public ImprimanteAncienne {
 protected:
  void SetUp() override {
    // Imposing page and resolution makes the expected pixel sizes independent of the fake
    // printer's own values.
    imprimante_ = Imprimante([](PiloteEssai& p) {
      p.PageImposee = QSize(4800, 6800);
      p.ResolutionImposee = 600;
    });
    // The destination gets a bare pointer, so the printer must outlive it. Members are destroyed
    // in reverse order of declaration, which is why imprimante_ is declared first.
    destination_ = std::make_unique<TOrzCanvasDestination>(imprimante_.get());
    // Fixed here so that the scales do not vary with the screen of the machine running the tests.
    destination_->ResolutionEcran = 96;
    // A frame would take pixels from the visible area and shift the fitted sizes expected below.
    boite_.setFrameStyle(QFrame::NoFrame);
    // The scroll area becomes the picture's owner, so image_ must not be deleted by the fixture.
    boite_.setWidget(image_);
    // Otherwise the scroll area would stretch the picture to its own size and override the one the
    // destination computes.
    boite_.setWidgetResizable(false);
  }
  std::unique_ptr<TOrzPrinter> imprimante_;
  QScrollArea boite_;
  TImageApercu* image_ = new TImageApercu();
  // Ended first: its painter is on the picture that the box frees.
  std::unique_ptr<TOrzCanvasDestination> destination_;
};

TEST_F(DestinationAncienne, EchelleZoomEtAjustement) {
  boite_.resize(1000, 1000);
  destination_->SetZoom(100);
  destination_->DefinirImage(image_);
  destination_->DefinirBoiteDefilement(&boite_);
  EXPECT_EQ(destination_->Echelle(), 688);
  // Echelle is printer dots per hundred picture pixels: 4800 * 100 / 698 = 687.7, rounded to 688.
  EXPECT_EQ(image_->width(), 698);
  EXPECT_EQ(image_->height(), 988);
  destination_->SetZoom(50);
  EXPECT_EQ(image_->Graphique.width(), 349);
  // Zoom 50 halves the picture, 698 to 349, but Echelle still describes the size at zoom 100.
  EXPECT_EQ(destination_->Echelle(), 688);

  // Fitted into 500 by 800 without the whole page: p = 72, a = 496, b = 701, Echelle 968.
  boite_.resize(500, 800);
  // The box is resized before this call so that the fit is computed from the new size. Here
  // Echelle follows the fitted width, unlike with zoom.
  destination_->SetAvecZoom(false);
  EXPECT_EQ(image_->Graphique.width(), 496);
  EXPECT_EQ(image_->Graphique.height(), 701);
  EXPECT_EQ(destination_->Echelle(), 968);
  // With the whole page into 500 by 600: the height shrinks it again.
  boite_.resize(500, 600);
  destination_->SetPleinePage(true);
  EXPECT_LE(image_->Graphique.height(), 600);
  // The earlier height of 701 does not fit into 600, so the height now decides and the width falls
  // from 496 to 422.
  EXPECT_EQ(image_->Graphique.width(), 422);
  EXPECT_EQ(image_->Graphique.height(), 596);
  EXPECT_EQ(destination_->Echelle(), platform::MulDiv(4800, 100, 422));

  // A rectangle of the page's left half, in dots, covers the picture's left half.
  imprimante_->Canvas().Brush.Couleur = platform::clBlack;
  // 2400 of 4800 dots is half the page, which is pixel 211 of 422. The pixels tested lie 3 to
  // either side, leaving room for rounding at the edge.
  destination_->RemplirRect(platform::Rect(0, 0, 2400, 6800));
  const QImage& g = image_->Graphique;
  EXPECT_EQ(g.pixelColor(g.width() / 2 - 3, g.height() / 2), QColor(Qt::black));
  EXPECT_EQ(g.pixelColor(g.width() / 2 + 3, g.height() / 2), QColor(Qt::white));
}

TEST_F(DestinationAncienne, ImageSansBoiteALEchelle100) {
  image_->resize(300, 200);
  destination_->DefinirImage(image_);
  // Without a box there is nothing to fit into: one dot is one pixel and the picture keeps its 300
  // by 200.
  EXPECT_EQ(destination_->Echelle(), 100);
  EXPECT_EQ(destination_->Zoom(), 100u);
  EXPECT_EQ(image_->Graphique.size(), QSize(300, 200));
  imprimante_->Canvas().Brush.Couleur = platform::clBlack;
  destination_->RemplirRect(platform::Rect(10, 10, 20, 20));
  EXPECT_EQ(image_->Graphique.pixelColor(10, 10), QColor(Qt::black));
  EXPECT_EQ(image_->Graphique.pixelColor(19, 19), QColor(Qt::black));
  // Right and bottom edges are exclusive: a rectangle from 10 to 20 fills pixels 10 to 19 and
  // leaves 20 white.
  EXPECT_EQ(image_->Graphique.pixelColor(20, 20), QColor(Qt::white));
  EXPECT_EQ(destination_->LargeurTexte("Lundi"), imprimante_->Canvas().TextWidth("Lundi"));
}

TEST_F(DestinationAncienne, RecalculRefusePendantUnDocument) {
  destination_->DefinirImage(image_);
  imprimante_->BeginDoc();
  try {
    // A new zoom means recomputing the scale, which is refused while the printer has an open
    // document.
    destination_->SetZoom(70);
    ADD_FAILURE() << "no refusal";
  } catch (const EOrzPrinter& e) {
    EXPECT_STREQ(e.what(), platform::kImpressionEnCours);
  }
  // On the printer the destination draws on the document's page.
  imprimante_->Abort();
  destination_->SetSurImprimante(true);
  // On the printer, coordinates are already dots, so the scale is one to one.
  EXPECT_EQ(destination_->Echelle(), 100);
  imprimante_->BeginDoc();
  imprimante_->Canvas().Brush.Couleur = platform::clBlack;
  EXPECT_NO_THROW(destination_->RemplirRect(platform::Rect(0, 0, 100, 100)));
  // The brush was set through Canvas() after BeginDoc, and its colour must also be seen through
  // CanevasDocument().
  EXPECT_EQ(imprimante_->CanevasDocument().Brush.Couleur, platform::clBlack);
  imprimante_->Abort();
}

}  // namespace
}  // namespace velcor::rapports::ancien
