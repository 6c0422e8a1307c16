// The printers: paper numbers, the fake printers' list, selection, settings kept and restored by
// device, geometry and documents, read back by poppler's tools; the refusals.
#include "platform/ui/Imprimante.h"

#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>

#include "platform/ui/ImprimanteFactice.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::platform {
namespace {

using test::OutilPresent;
using test::SortieCommande;

// Goes from number to page size and back, so a number that changed on the round trip would be
// caught. The 0.1 mm tolerance absorbs rounding of sizes defined in inches, such as 8.5 x 25.4 =
// 215.9.
TEST(FormatsPapier, NumerosDuModeDePeripherique) {
  struct Cas {
    int numero;
    double largeurMm, hauteurMm;
  };
  for (const Cas& c : {Cas{1, 215.9, 279.4}, Cas{5, 215.9, 355.6}, Cas{8, 297, 420}, Cas{9, 210, 297},
                       Cas{11, 148, 210}, Cas{66, 420, 594}}) {
    const QPageSize page = PageDuFormatPapier(c.numero);
    ASSERT_TRUE(page.isValid()) << c.numero;
    EXPECT_NEAR(page.size(QPageSize::Millimeter).width(), c.largeurMm, 0.1) << c.numero;
    EXPECT_NEAR(page.size(QPageSize::Millimeter).height(), c.hauteurMm, 0.1) << c.numero;
    EXPECT_EQ(FormatPapierDeLaPage(page), c.numero);
  }
  // Outside 1..68, and the reserved numbers.
  for (int numero : {0, -1, 48, 49, 69, 1000}) EXPECT_FALSE(PageDuFormatPapier(numero).isValid()) << numero;
  // An invalid page gives 0, which is itself refused as a paper number above, so 0 can stand for
  // no known format.
  EXPECT_EQ(FormatPapierDeLaPage(QPageSize()), 0);
}

// GoogleTest builds a new fixture for each test, so every test has its own empty folder and a
// printer object with no selection or settings left from another.
class ImprimanteFactice : public ::testing::Test {
 protected:
  std::string Dossier() const { return dossier_.path().toStdString(); }
  QTemporaryDir dossier_;
  // Must stay declared after dossier_: its initialiser reads the folder's path, and members are
  // built in order of declaration. Destruction runs the other way, so the printer goes before its
  // folder is deleted.
  Imprimante imprimante_{PiloteFactice(Dossier())};
};

TEST_F(ImprimanteFactice, ListeDefautEtSelection) {
  EXPECT_EQ(imprimante_.Imprimantes(), (std::vector<std::string>{kImprimanteFactice300, kImprimanteFactice600}));
  EXPECT_EQ(imprimante_.ImprimanteParDefaut(), 0);
  // The first need chooses the default printer.
  EXPECT_EQ(imprimante_.IndiceImprimante(), 0);
  EXPECT_EQ(imprimante_.Geometrie().ResolutionX, 300);
  imprimante_.DefinirIndiceImprimante(1);
  EXPECT_EQ(imprimante_.NomImprimante(), kImprimanteFactice600);
  EXPECT_EQ(imprimante_.Reference().ResolutionY(), 600);
  EXPECT_EQ(imprimante_.FormatsPapier(),
            (std::vector<FormatPapier>{{9, "A4"}, {8, "A3"}, {1, "Letter / ANSI A"}}));
}

TEST_F(ImprimanteFactice, GeometrieSelonPapierEtOrientation) {
  // Worked case, A4 portrait at 300 dpi: the sheet is 2480 x 3508 dots, the margin 300 / 6 = 50,
  // so the printable part is 2480 - 100 = 2380 by 3508 - 100 = 3408. Landscape swaps the sheet's
  // sides before the margins are taken off: A3 gives 4961 - 100 = 4861 by 3408.
  struct Cas {
    int imprimante, papier, orientation;
    GeometrieImpression attendue;
  };
  // A sixth of an inch all round cannot be printed on.
  const Cas cas[] = {
      {0, 9, kOrientationPortrait, {300, 300, 2380, 3408, 2480, 3508, 50, 50}},
      {1, 9, kOrientationPortrait, {600, 600, 4761, 6816, 4961, 7016, 100, 100}},
      {0, 8, kOrientationPaysage, {300, 300, 4861, 3408, 4961, 3508, 50, 50}},
      {1, 1, kOrientationPaysage, {600, 600, 6400, 4900, 6600, 5100, 100, 100}},
  };
  for (const Cas& c : cas) {
    // The printer is chosen before its settings are read, because each printer has its own.
    imprimante_.DefinirIndiceImprimante(c.imprimante);
    ReglagesImprimante r = imprimante_.Reglages();
    // Both fields are set in every case, since a printer met again still has what an earlier case
    // gave it.
    r.FormatPapier = c.papier;
    r.Orientation = c.orientation;
    imprimante_.DefinirReglages(r);
    const GeometrieImpression g = imprimante_.Geometrie();
    const GeometrieImpression& a = c.attendue;
    // Comparing vectors puts all eight numbers in one failure message.
    EXPECT_EQ(std::vector<int>({g.ResolutionX, g.ResolutionY, g.LargeurPage, g.HauteurPage, g.LargeurPhysique,
                                g.HauteurPhysique, g.DecalageX, g.DecalageY}),
              std::vector<int>({a.ResolutionX, a.ResolutionY, a.LargeurPage, a.HauteurPage, a.LargeurPhysique,
                                a.HauteurPhysique, a.DecalageX, a.DecalageY}))
        << c.imprimante << " " << c.papier << " " << c.orientation;
    // The reference follows the settings.
    EXPECT_EQ(imprimante_.Reference().Largeur(), a.LargeurPage);
  }
}

TEST_F(ImprimanteFactice, ReglagesGardesParImprimanteEtRestaures) {
  ReglagesImprimante r = imprimante_.Reglages();
  // The driver's quality for this printer equals its resolution.
  EXPECT_EQ(r.Qualite, 300);
  // Taken before any change, and it holds the device name along with the settings, which is what
  // lets Restaurer recognise another printer.
  const InstantaneImprimante avant = imprimante_.Sauver();
  EXPECT_EQ(avant.Peripherique, kImprimanteFactice300);
  // r is a local copy; the printer sees the changes only through DefinirReglages.
  r.Copies = 3;
  r.CopiesTriees = true;
  r.FormatPapier = 8;
  r.Orientation = kOrientationPaysage;
  r.RectoVerso = kRectoVersoLongBord;
  imprimante_.DefinirReglages(r);

  // Another printer has its own; coming back finds these again, unless the driver's are asked.
  imprimante_.DefinirIndiceImprimante(1);
  // Still A4, although A3 (8) was just set on the other printer.
  EXPECT_EQ(imprimante_.Reglages().FormatPapier, 9);
  // A copy saved on one printer is not written onto another.
  EXPECT_FALSE(imprimante_.Restaurer(avant));
  imprimante_.DefinirIndiceImprimante(0);
  // Also shows that the refused Restaurer left the first printer's kept settings untouched.
  EXPECT_EQ(imprimante_.Reglages(), r);
  EXPECT_TRUE(imprimante_.Restaurer(avant));
  EXPECT_EQ(imprimante_.Reglages(), avant.Reglages);
  EXPECT_FALSE(imprimante_.Restaurer(InstantaneImprimante{}));

  // Without this the settings would already equal the saved ones, and the check after
  // SelectionnerImprimanteDefaut would prove nothing.
  imprimante_.DefinirReglages(r);
  // The same index is chosen again, but this call takes the driver's settings instead of the kept
  // ones.
  imprimante_.SelectionnerImprimanteDefaut(0);
  EXPECT_EQ(imprimante_.Reglages(), avant.Reglages);
}

TEST_F(ImprimanteFactice, Refus) {
  // Returns the text of the refusal, or "aucun refus" when the call went through. An exception of
  // another type isn't caught here and fails the test.
  auto message = [](auto&& appel) -> std::string {
    try {
      appel();
    } catch (const EImprimante& e) {
      return e.what();
    }
    return "aucun refus";
  };
  EXPECT_EQ(message([&] { imprimante_.NouvellePage(); }), kImprimantePasEnImpression);
  EXPECT_EQ(message([&] { imprimante_.Terminer(); }), kImprimantePasEnImpression);
  EXPECT_EQ(message([&] { imprimante_.Canvas(); }), kImprimantePasEnImpression);
  // With two printers the valid indices are 0 and 1, so 2 and -1 are the nearest wrong values on
  // each side.
  EXPECT_EQ(message([&] { imprimante_.DefinirIndiceImprimante(2); }), kIndiceImprimanteHorsLimites);
  EXPECT_EQ(message([&] { imprimante_.SelectionnerImprimanteDefaut(-1); }), kIndiceImprimanteHorsLimites);
  // Printer 1 is selected so that the refused change to 0 would show in the name checked below.
  imprimante_.DefinirIndiceImprimante(1);
  imprimante_.Commencer("refus");
  const ReglagesImprimante pendant = imprimante_.Reglages();
  EXPECT_EQ(message([&] { imprimante_.Commencer("encore"); }), kImpressionEnCours);
  EXPECT_EQ(message([&] { imprimante_.DefinirIndiceImprimante(0); }), kImpressionEnCours);
  EXPECT_EQ(message([&] { imprimante_.DefinirReglages({}); }), kImpressionEnCours);
  // Refused calls changed nothing.
  EXPECT_EQ(imprimante_.NomImprimante(), kImprimanteFactice600);
  EXPECT_EQ(imprimante_.Reglages(), pendant);
  // Commencer opens the first page itself, so the number is 1 with no call to NouvellePage.
  EXPECT_EQ(imprimante_.NumeroPage(), 1);
  // Closes the document before the fixture and its folder go.
  imprimante_.Abandonner();
}

TEST(ImprimanteSansImprimante, AucuneImprimanteParDefaut) {
  // A driver with no printers that still names a default one: the name must be looked up in the
  // list, not believed. The other overrides only return empty values.
  class PiloteVide : public PiloteImpression {
   public:
    std::vector<std::string> Noms() override { return {}; }
    std::string NomParDefaut() override { return "absente"; }
    ReglagesImprimante ReglagesDuPilote(const std::string&) override { return {}; }
    std::vector<FormatPapier> Formats(const std::string&) override { return {}; }
    GeometrieImpression Geometrie(const std::string&, const ReglagesImprimante&) override { return {}; }
    std::unique_ptr<TravailImpression> Commencer(const std::string&, const ReglagesImprimante&,
                                                 const std::string&) override {
      return nullptr;
    }
  };
  // The printer object takes ownership of the driver.
  Imprimante imprimante(std::make_unique<PiloteVide>());
  EXPECT_TRUE(imprimante.Imprimantes().empty());
  // The unary plus turns each lambda, which captures nothing, into a plain function pointer.
  // Without it the three would have different types and the braced list could not be deduced.
  for (auto appel : {+[](Imprimante& i) { i.ImprimanteParDefaut(); }, +[](Imprimante& i) { i.IndiceImprimante(); },
                     +[](Imprimante& i) { i.Geometrie(); }}) {
    try {
      appel(imprimante);
      // Reached only when the call returned normally.
      ADD_FAILURE() << "no refusal";
    } catch (const EImprimante& e) {
      EXPECT_STREQ(e.what(), kAucuneImprimanteParDefaut);
    }
  }
}

TEST(ImprimanteDuProcessus, LaVariableChoisitLesImprimantesFactices) {
  QTemporaryDir dossier;
  const char* avant = std::getenv(kVariableImprimanteFactice);
  // Copied before setenv, which may overwrite or free the text getenv points to. Later on, avant
  // is only tested for null.
  const std::string garde = avant ? avant : "";
  ::setenv(kVariableImprimanteFactice, dossier.path().toLocal8Bit().constData(), 1);
  // EXPECT rather than ASSERT: a failure must not skip the lines that put the variable back.
  EXPECT_EQ(PiloteDuProcessus()->Noms(), (std::vector<std::string>{kImprimanteFactice300, kImprimanteFactice600}));
  // A variable that was not set is removed again instead of being left empty, so later tests find
  // the environment as it was.
  if (avant)
    ::setenv(kVariableImprimanteFactice, garde.c_str(), 1);
  else
    ::unsetenv(kVariableImprimanteFactice);
}

// A document of two pages on the 600-dot printer, in A4 landscape: the PDF read back by pdfinfo and
// pdftotext, the page images by Qt.
TEST_F(ImprimanteFactice, DocumentGardeEnPdfEtEnImages) {
  ASSERT_TRUE(OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  imprimante_.DefinirIndiceImprimante(1);
  ReglagesImprimante r = imprimante_.Reglages();
  r.Orientation = kOrientationPaysage;
  r.Copies = 2;
  imprimante_.DefinirReglages(r);
  // The list may already hold documents of earlier tests, so the checks count from here.
  const std::size_t avant = DocumentsFactices().size();

  imprimante_.Commencer("Emplois du temps");
  Canevas& c = imprimante_.Canvas();
  c.Brush.Couleur = clBlack;
  c.FillRect(Rect(0, 0, 600, 600));  // one inch square at the printable corner
  // 100 dots at 600 per inch are 12 points.
  c.Font.Hauteur = -100;
  c.Fond = ModeFond::Transparent;
  c.TextOut(1200, 1200, "Lundi");
  imprimante_.NouvellePage();
  EXPECT_EQ(imprimante_.NumeroPage(), 2);
  imprimante_.Canvas().TextOut(1200, 1200, "Mardi");
  imprimante_.Terminer();
  EXPECT_FALSE(imprimante_.Impression());
  EXPECT_EQ(imprimante_.NumeroPage(), 0);

  ASSERT_EQ(DocumentsFactices().size(), avant + 1);
  const DocumentFactice& d = DocumentsFactices().back();
  EXPECT_EQ(d.Titre, "Emplois du temps");
  EXPECT_EQ(d.Imprimante, kImprimanteFactice600);
  EXPECT_EQ(d.Reglages, r);
  EXPECT_EQ(d.NombrePages, 2);
  EXPECT_EQ(d.Pdf, Dossier() + "/001.pdf");
  ASSERT_EQ(d.Pages, (std::vector<std::string>{Dossier() + "/001-1.png", Dossier() + "/001-2.png"}));

  const std::string info = SortieCommande("pdfinfo '" + d.Pdf + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +2\n"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Title: +Emplois du temps\n"))) << info;
  // 297 x 210 mm is 841.9 x 595.3 points, which pdfinfo must show as whole numbers in landscape
  // order.
  const std::regex taille("Page size: +842 x 595 pts");
  EXPECT_TRUE(std::regex_search(info, taille)) << info;
  // "Lundi" on page 1 starts one sixth of an inch + 2 inches from the sheet's left: 156 points.
  const std::string boites = SortieCommande("pdftotext -f 1 -l 1 -bbox '" + d.Pdf + "' -");
  std::smatch m;
  // [^>]* cannot leave the tag, so the captured xMin is that of the word Lundi itself.
  const std::regex lundi("xMin=\"([0-9.]+)\"[^>]*>Lundi<");
  ASSERT_TRUE(std::regex_search(boites, m, lundi)) << boites;
  EXPECT_NEAR(std::stod(m[1]), 156.0, 1.0);
  EXPECT_NE(SortieCommande("pdftotext -f 2 -l 2 '" + d.Pdf + "' -").find("Mardi"), std::string::npos);

  // The images are at 96 pixels per inch: the black square covers 96 x 96 pixels from (16, 16).
  const QImage page1(QString::fromStdString(d.Pages[0]));
  // 297 mm at 96 pixels per inch is 1122.5, rounded to 1123; 210 mm is 793.7, rounded to 794.
  ASSERT_EQ(page1.size(), QSize(1123, 794));
  // The margin is 96 / 6 = 16 pixels, so the square covers 16 to 111. The probes keep one pixel
  // inside it and at least two outside, away from any blended edge.
  EXPECT_EQ(page1.pixelColor(17, 17), QColor(Qt::black));
  EXPECT_EQ(page1.pixelColor(110, 110), QColor(Qt::black));
  EXPECT_EQ(page1.pixelColor(114, 114), QColor(Qt::white));
  EXPECT_EQ(page1.pixelColor(14, 14), QColor(Qt::white));
  const std::string ecrans = std::string(VELCOR_BINARY_DIR) + "/screens/imprimante-factice-page1.png";
  // The result of save is not checked, so a missing screens folder doesn't fail the test.
  page1.save(QString::fromStdString(ecrans));

  // The next document takes the next number; an aborted one leaves nothing.
  imprimante_.Commencer("abandon");
  imprimante_.Canvas().TextOut(0, 0, "x");
  // Ends the first page, so the abort has to deal with a completed page as well as the one begun.
  imprimante_.NouvellePage();
  imprimante_.Abandonner();
  EXPECT_EQ(DocumentsFactices().size(), avant + 1);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Dossier() + "/002.pdf")));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Dossier() + "/002-1.png")));
  imprimante_.Commencer("suivant");
  // Nothing was drawn, yet the document is kept, and it gets 002 because the aborted one used up
  // no number.
  imprimante_.Terminer();
  EXPECT_EQ(DocumentsFactices().back().Pdf, Dossier() + "/002.pdf");
}

}  // namespace
}  // namespace velcor::platform
