// The list report on the fake printers: rows spread over pages (101 rows at 50 a page, read back
// from the PDF by pdfinfo and pdftotext), the row states of title, data and empty rows, the frame
// and line rules as a table, the three refusals, the title cut to the width, shortening, the
// black-and-white colours, the spans of columns, and the page images read back by giftext.
#include "reports/lists/QRVCLReport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fstream>
#include <regex>

#include "controls/VclDialogue.h"
#include "kernel/Traduction.h"
#include "platform/ui/ImprimanteFactice.h"
#include "platform/ui/PageEnregistree.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::listes {
namespace {

using test::OutilPresent;
using test::SortieCommande;

struct Trace {
  uint32_t ligneLue;  // the report's row when the cell was drawn
  uint32_t ligne;     // the row in the band
  TEtatLigne etat;
};
std::vector<Trace>* g_traces = nullptr;

void DessinerNumero(TQRVCLBande* bande, uint32_t ligne, TEtatLigne& etat, platform::Canevas& c, platform::TRect& r) {
  if (g_traces) g_traces->push_back({bande->Rapport()->LigneCourante, ligne, etat});
  std::string texte = etat.LigneFixe ? "Titre" : etat.LigneLue ? "Ligne" + std::to_string(bande->Rapport()->LigneCourante) : "";
  if (!texte.empty()) TQRVCLBande::EcrireTexte(c, r, texte, platform::DT_VCENTER, true, ".");
}

void DessinerVide(TQRVCLBande*, uint32_t, TEtatLigne&, platform::Canevas&, platform::TRect&) {}

class Liste : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage, QWidget*,
                                         std::int32_t, std::int32_t, std::int32_t, bool) {
      messages.push_back(titre + "|" + texte);
      return controls::mrOk;
    };
    rapport_.OnDefinirColonne = [this](TQRVCLReport* r, TQRVCLBande*& b) {
      b->ViderColonnes();
      if (r->PageEnPreparation == 0 || colonnes_) {
        b->AjouterColonne(0, 255, 400, DessinerNumero);
        b->AjouterColonne(0, 255, 300, DessinerVide);
      }
    };
    rapport_.TitrePage = "Liste d'essai";
    rapport_.NomDuJob = "Liste d'essai";
  }
  void TearDown() override {
    g_traces = nullptr;
    controls::OrzMessageDlgProc = nullptr;
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
  }
  QTemporaryDir dossier_;
  TQRVCLReport rapport_;
  bool colonnes_ = true;
  std::vector<std::string> messages;
};

TEST_F(Liste, CentUneLignesACinquanteParPage) {
  ASSERT_TRUE(OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  rapport_.Encadrer = true;
  rapport_.CalculerEspaceImpression();
  ASSERT_GE(rapport_.LignesParPage, 50u) << "the page holds at least 50 rows of this font";
  rapport_.LignesParPage = 50;
  ASSERT_TRUE(rapport_.PreparerImpression(101, false));
  EXPECT_EQ(rapport_.NombrePages, 3u);
  std::vector<Trace> traces;
  g_traces = &traces;
  EXPECT_TRUE(rapport_.ApercuOuImprimer(false));
  rapport_.LibererBandes();
  const std::string pdf = platform::DocumentsFactices().back().Pdf;
  const std::string info = SortieCommande("pdfinfo '" + pdf + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +3\n"))) << info;
  const std::string page3 = SortieCommande("pdftotext -f 3 -l 3 '" + pdf + "' -");
  EXPECT_NE(page3.find("Ligne101"), std::string::npos) << page3;
  EXPECT_EQ(page3.find("Ligne100"), std::string::npos);
  EXPECT_NE(page3.find("Titre"), std::string::npos);
  EXPECT_NE(SortieCommande("pdftotext -f 1 -l 1 '" + pdf + "' -").find("Liste d'essai"), std::string::npos);
  // The third page: its title row, one data row read, then 49 empty data rows.
  std::vector<Trace> page;
  for (std::size_t i = 2 * 51; i < traces.size(); ++i) page.push_back(traces[i]);
  ASSERT_EQ(page.size(), 51u);
  EXPECT_TRUE(page[0].etat.LigneFixe);
  EXPECT_TRUE(page[1].etat.LigneLue && page[1].etat.PremiereLigneDonnee && page[1].etat.DerniereLigneRapport);
  int vides = 0;
  for (std::size_t i = 2; i < page.size(); ++i) vides += page[i].etat.LigneDonnee && !page[i].etat.LigneLue;
  EXPECT_EQ(vides, 49);
  EXPECT_TRUE(page.back().etat.DerniereLignePage);
  // Empty rows get no rule.
  EXPECT_EQ(CotesDesRegles(120, 101, 0, 50, false, true, true, true, true, true), 0);
}

// Two title rows and three data rows a page, seven rows: page 3 holds row 7 and two empty rows.
TEST_F(Liste, EtatsDesLignes) {
  rapport_.LignesFixes = 2;
  rapport_.CalculerEspaceImpression();
  rapport_.LignesParPage = 3;
  ASSERT_TRUE(rapport_.PreparerImpression(7, false));
  std::vector<Trace> traces;
  g_traces = &traces;
  rapport_.Imprimer();
  ASSERT_EQ(traces.size(), 15u);
  // One letter a row: F title, L read, V empty.
  std::string lignes;
  for (const Trace& t : traces) lignes += t.etat.LigneFixe ? 'F' : t.etat.LigneLue ? 'L' : 'V';
  EXPECT_EQ(lignes, "FFLLLFFLLLFFLVV");
  EXPECT_EQ(traces[12].ligneLue, 7u);
  EXPECT_TRUE(traces[12].etat.DerniereLigneRapport);
  EXPECT_EQ(traces[14].ligne, 4u);
}

TEST(ReglesDeCadre, Table) {
  struct Cas {
    uint32_t L, T, F, P;
    bool titre, premiere, derniere, encadrer, colonnes, lignes;
    uint8_t cotes;
  };
  constexpr uint8_t H = kBordHaut, D = kBordDroit, B = kBordBas, G = kBordGauche;
  for (const Cas& c : {
           // The frame, 10 rows, the last 2 out of it, 50 a page.
           Cas{1, 10, 2, 50, false, true, false, true, false, false, H | G},
           Cas{5, 10, 2, 50, false, false, false, true, false, false, 0},
           Cas{5, 10, 2, 50, false, false, true, true, false, false, D},
           Cas{8, 10, 2, 50, false, true, false, true, false, false, B | G},
           Cas{9, 10, 2, 50, false, true, false, true, false, false, H},
           Cas{10, 10, 2, 50, false, true, true, true, false, false, 0},
           // One row out of the frame: no first-row top line, the out-of-frame rule draws it.
           Cas{1, 1, 1, 50, false, true, true, true, false, false, H},
           // Title rows: the outer sides and a bottom line; no column or row rules.
           Cas{0, 10, 0, 50, true, true, false, true, true, true, B | G},
           Cas{50, 120, 0, 50, true, false, true, true, false, false, B | D},
           // Column and row rules on data rows in the frame only.
           Cas{3, 10, 0, 50, false, false, false, false, true, false, G | D},
           Cas{3, 10, 0, 50, false, false, false, false, false, true, H | B},
           Cas{3, 10, 0, 50, true, false, false, false, true, true, 0},
           Cas{11, 10, 0, 50, false, true, true, true, true, true, 0},
           // The last row of a page and of the report.
           Cas{50, 120, 0, 50, false, false, false, true, false, false, B},
           Cas{10, 10, 0, 50, false, false, false, true, false, false, B},
       }) {
    EXPECT_EQ(CotesDesRegles(c.L, c.T, c.F, c.P, c.titre, c.premiere, c.derniere, c.encadrer, c.colonnes, c.lignes),
              c.cotes)
        << "L=" << c.L << " T=" << c.T << " F=" << c.F;
  }
}

TEST_F(Liste, TroisRefus) {
  const std::string titre = Traduire("VclQrReportImpressionImpossible");
  EXPECT_FALSE(rapport_.PreparerImpression(0, true));
  EXPECT_TRUE(rapport_.Pages.empty());
  rapport_.MargeHaut = 200;
  rapport_.MargeBas = 200;
  EXPECT_FALSE(rapport_.PreparerImpression(10, true));
  EXPECT_LE(rapport_.HauteurDisponible, 0);
  rapport_.MargeHaut = rapport_.MargeBas = 10;
  colonnes_ = false;
  EXPECT_FALSE(rapport_.PreparerImpression(10, true));
  EXPECT_TRUE(rapport_.Pages.empty()) << "the bands are freed";
  EXPECT_EQ(messages, (std::vector<std::string>{titre + "|" + Traduire("VclQrReportAucuneDonneeAImprimer"),
                                                titre + "|" + Traduire("VclQrReportEspaceImpressionInsuffisant"),
                                                titre + "|" + Traduire("VclQrReportAucuneColonnesSelectionnee")}));
}

// A title wider than the page is cut a character at a time and ends with "."; without the footer
// the page has that much more room.
TEST_F(Liste, TitreCoupeEtPied) {
  rapport_.TitrePage = std::string(300, 'M');
  rapport_.PiedPage = "Pied";
  rapport_.CalculerEspaceImpression();
  const std::string& titre = rapport_.EnTete.Etiquettes.at(0).Caption;
  EXPECT_LT(titre.size(), 300u);
  EXPECT_EQ(titre.back(), '.');
  const double avecPied = rapport_.HauteurDisponible;
  EXPECT_GT(rapport_.PiedDePage.Hauteur, 0);
  rapport_.ImprimePiedDePage = false;
  rapport_.CalculerEspaceImpression();
  EXPECT_EQ(rapport_.PiedDePage.Hauteur, 0);
  EXPECT_GT(rapport_.HauteurDisponible, avecPied);
}

TEST_F(Liste, DessinTronqueCouleursEtLimites) {
  platform::PageEnregistree page(platform::ImprimanteDuProgramme().Reference());
  platform::Canevas& c = page.Canvas();
  c.Font.Hauteur = -40;
  // Narrower than two "i": the text goes.
  std::string t = "Texte";
  EXPECT_FALSE(TQRVCLBande::TronquerTexte(t, c, platform::Rect(0, 0, 2 * c.TextWidth("i"), 10), ".", 0));
  EXPECT_EQ(t, "");
  t = "Un texte bien plus large que sa case";
  const platform::TRect r = platform::Rect(0, 0, 300, 50);
  EXPECT_TRUE(TQRVCLBande::TronquerTexte(t, c, r, ".", 0));
  EXPECT_EQ(t.back(), '.');
  EXPECT_LT(c.TextWidth(t), 300 - 2 * c.TextWidth("i"));
  t = "Court";
  EXPECT_FALSE(TQRVCLBande::TronquerTexte(t, c, r, ".", 0));

  TQRVCLBande bande(&rapport_);
  struct Cas {
    bool couleur;
    platform::TColor demandee;
    bool blanchir;
    platform::TColor fond, police;
  };
  for (const Cas& k : {Cas{false, platform::clRed, true, platform::clWhite, platform::clBlack},
                       Cas{false, platform::clRed, false, platform::clRed, platform::clBlack},
                       Cas{false, 0xD9D9D9, true, 0xD9D9D9, platform::clBlack},
                       Cas{false, 0x808080, true, 0x808080, 0x808080},
                       Cas{true, platform::clRed, true, platform::clRed, platform::clRed}}) {
    rapport_.Couleur = k.couleur;
    bande.RemplirFond(c, r, k.demandee, k.blanchir);
    EXPECT_EQ(c.Brush.Couleur, k.fond) << std::hex << k.demandee;
    bande.DefinirPolice(c, k.demandee, 0);
    EXPECT_EQ(c.Font.Couleur, k.police) << std::hex << k.demandee;
  }
  TQRVCLBande::TracerBords(c, r, 0, platform::clRed);
  EXPECT_EQ(c.Pen.Couleur, platform::clRed);

  bande.AjouterColonne(0, 255, 100, DessinerVide);
  bande.AjouterColonne(0, 255, 200, DessinerVide);
  bande.AjouterColonne(0, 255, 300, DessinerVide);
  TQRVCLBande::OrigineX = 100;
  platform::TRect s;
  bande.LimitesColonnes(s, 2, 3);
  EXPECT_EQ(s.Left, rapport_.XImprimante(200));
  EXPECT_EQ(s.Right, rapport_.XImprimante(700));
  bande.LimitesColonnes(s, 0, 9);  // brought back to 1 .. 3
  EXPECT_EQ(s.Left, rapport_.XImprimante(100));
  EXPECT_EQ(s.Right, rapport_.XImprimante(700));

  platform::TRect carre = platform::Rect(0, 0, 100, 40);
  TQRVCLReport::CarreCentre(carre, 1);
  EXPECT_EQ(carre.Left, 30);
  EXPECT_EQ(carre.Right, 70);
  EXPECT_EQ(carre.Top, 0);
  EXPECT_EQ(carre.Bottom, 40);
  rapport_.LignesParPage = 50;
  EXPECT_EQ(rapport_.NombrePagesPour(0), 0u);
  EXPECT_EQ(rapport_.NombrePagesPour(100), 2u);
  EXPECT_EQ(rapport_.NombrePagesPour(101), 3u);
}

// Pictures print in grey levels in black and white.
TEST_F(Liste, ImageEnNiveauxDeGris) {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(QColor(200, 100, 50));
  QImage cible(4, 4, QImage::Format_RGB32);
  cible.fill(Qt::white);
  {
    QPainter p(&cible);
    platform::Canevas c(p);
    rapport_.Couleur = false;
    rapport_.DessinerImage(c, platform::Rect(0, 0, 4, 4), image, platform::clWhite);
  }
  const int gris = static_cast<int>(std::lround(0.30 * 200 + 0.59 * 100 + 0.11 * 50));
  EXPECT_EQ(cible.pixelColor(1, 1), QColor(gris, gris, gris));
}

TEST_F(Liste, PagesEnGifEnMemoire) {
  ASSERT_TRUE(OutilPresent("giftext")) << "giftext (giflib-tools) is missing";
  rapport_.CalculerEspaceImpression();
  ASSERT_TRUE(rapport_.PreparerImpression(rapport_.LignesParPage + 1, false));
  std::vector<int32_t> pages;
  rapport_.ExporterPagesGIF([&](int32_t page, platform::TStream& flux) {
    pages.push_back(page);
    const std::string chemin = dossier_.path().toStdString() + "/p" + std::to_string(page) + ".gif";
    std::vector<char> octets(static_cast<std::size_t>(flux.Size()));
    flux.Read(octets.data(), flux.Size());
    std::ofstream(chemin, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
    const std::string gif = SortieCommande("giftext '" + chemin + "'");
    const std::string taille = "Width = " + std::to_string(std::lround(rapport_.LargeurDisponible * 5)) +
                               ", Height = " + std::to_string(std::lround(rapport_.HauteurDisponible * 5));
    EXPECT_NE(gif.find(taille), std::string::npos) << gif;
  });
  EXPECT_EQ(pages, (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(QDir(dossier_.path()).entryList({"*.wmf"}).isEmpty()) << "no metafile written";
}

}  // namespace
}  // namespace velcor::listes
