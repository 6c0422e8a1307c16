// The report mechanism on the fake printers: blocks placed by a test printable (rows, pages, the
// flags, the empty last page, the locked block, the block with no room), copies per sheet, the
// header and footer read back from the printed PDF by pdfinfo and pdftotext, page images read back
// as GIF by giftext and by Qt, the interruption, and the printer's settings given back.
#include "reports/engine/ImpressionMecanisme.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fstream>
#include <regex>

#include "kernel/Traduction.h"
#include "platform/ui/ImprimanteFactice.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::rapports {
namespace {

using platform::DocumentsFactices;
using platform::Imprimante;
using platform::PiloteFactice;
using test::OutilPresent;
using test::SortieCommande;

// One item: a block of that size (fractions of the free area's width and height; a width of -1
// is the room left in the row), its flags, and whether the printable uses it.
struct Article {
  double largeur = 0.5;
  double hauteur = 0.2;
  uint8_t drapeaux = kBlocHauteurEntiere;
  bool utilise = true;
  std::string texte;
};

struct Place {
  std::size_t article;
  int32_t page;
  platform::TRect zone;
};

class ImprimableEssai : public TImprimable {
 public:
  ImprimableEssai(TRapport* r, std::vector<Article> articles) : TImprimable(r), articles_(std::move(articles)) {
    Options().GouttieresBlocs.Horizontal() = 0;
    Options().GouttieresBlocs.Vertical() = 0;
  }
  bool ImprimerBloc(TBlocImpression& b, bool) override {
    const Article& a = articles_[i_];
    places.push_back({i_, Rapport()->NombrePages(), b.Zone});
    if (!a.texte.empty()) {
      b.Canvas->Font.Hauteur = -40;
      b.Canvas->Fond = platform::ModeFond::Transparent;
      b.Canvas->TextOut(b.Zone.Left + 10, b.Zone.Top + 10, a.texte);
    }
    return a.utilise;
  }
  void DemanderTailleBloc(bool, bool, TSize& t, uint8_t& d) override {
    const Article& a = articles_[i_];
    TRapport& r = *Rapport();
    t.cx = a.largeur < 0 ? r.OrigineX + r.LargeurZone - r.CurseurX : static_cast<int32_t>(r.LargeurZone * a.largeur);
    t.cy = static_cast<int32_t>(r.HauteurZone * a.hauteur);
    d = a.drapeaux;
  }
  void Avancer() override { ++i_; }
  bool EstTermine() override { return i_ >= articles_.size(); }
  void Reinitialiser() override {
    i_ = 0;
    places.clear();
  }
  std::vector<Place> places;

 private:
  std::vector<Article> articles_;
  std::size_t i_ = 0;
};

class Mecanisme : public ::testing::Test {
 protected:
  Mecanisme() { rapport_.Options().Orientation = poPortrait; }
  std::string Dossier() const { return dossier_.path().toStdString(); }
  QTemporaryDir dossier_;
  Imprimante imprimante_{PiloteFactice(dossier_.path().toStdString())};
  TRapport rapport_{imprimante_};
};

TEST(DispositionRepetitions, Table) {
  struct Cas {
    int32_t copies;
    bool paysage;
    int32_t colonnes, lignes;
  };
  TRapport r;
  for (const Cas& c : {Cas{1, false, 1, 1}, Cas{0, false, 1, 1}, Cas{-3, true, 1, 1}, Cas{2, false, 1, 2},
                       Cas{4, false, 2, 2}, Cas{4, true, 2, 2}, Cas{5, false, 2, 3}, Cas{6, true, 3, 2},
                       Cas{7, false, 2, 4}, Cas{10, false, 2, 5}, Cas{13, false, 3, 5}, Cas{17, true, 6, 3},
                       Cas{21, false, 5, 5}, Cas{26, false, 6, 6}, Cas{49, false, 7, 7}, Cas{64, false, 8, 8},
                       Cas{65, false, 1, 1}}) {
    int32_t colonnes = 0, lignes = 0;
    r.DispositionRepetitions(c.copies, c.paysage, colonnes, lignes);
    EXPECT_EQ(colonnes, c.colonnes) << c.copies << (c.paysage ? " paysage" : "");
    EXPECT_EQ(lignes, c.lignes) << c.copies << (c.paysage ? " paysage" : "");
  }
  // Every count offered fills its layout.
  for (int32_t n : TRapport::RepetitionsPossibles()) {
    int32_t colonnes = 0, lignes = 0;
    r.DispositionRepetitions(n, false, colonnes, lignes);
    EXPECT_EQ(colonnes * lignes, n);
  }
}

// Where each block goes: 'R' right of the previous one in its row, 'B' under the previous row,
// 'N' at the top-left corner of a new page; the pages the run kept.
TEST_F(Mecanisme, PlacementDesBlocs) {
  constexpr uint8_t H = kBlocHauteurEntiere;
  struct Cas {
    const char* nom;
    std::vector<Article> articles;
    std::string places;  // one letter per block used, in order
    int32_t pages;
  };
  const std::vector<Cas> cas = {
      {"exactly as wide as the room left: in the row", {{0.5, 0.2}, {-1, 0.2}}, "NR", 1},
      {"one dot wider: a new row", {{0.5, 0.2}, {0.51, 0.2}}, "NB", 1},
      {"flag 2: a new row though it fits", {{0.3, 0.2}, {0.3, 0.2, H | kBlocNouvelleLigne}}, "NB", 1},
      {"flag 1 on the very first block: no new page", {{0.3, 0.2, H | kBlocNouvellePage}}, "N", 1},
      {"flag 1 after a block: a new page", {{0.3, 0.2}, {0.3, 0.2, H | kBlocNouvellePage}}, "NN", 2},
      {"no room left on the page: a new page", {{1, 0.6}, {1, 0.6}}, "NN", 2},
      {"flag 8: skipped", {{0.3, 0.2, H | kBlocSauter}, {0.3, 0.2}}, "N", 1},
      {"the last turn prints nothing on its new page: that page goes", {{1, 0.6}, {1, 0.6, H, false}}, "NN", 1},
      {"without flag 4 the row ends where the block's use ended", {{0.5, 0.2, 0}, {0.6, 0.2}}, "NN", 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TRapport r(imprimante_);
    r.Options().Orientation = poPortrait;
    auto* p = new ImprimableEssai(&r, c.articles);
    r.Previsualiser();
    EXPECT_EQ(r.NombrePages(), c.pages);
    ASSERT_EQ(p->places.size(), c.places.size());
    for (std::size_t i = 0; i < c.places.size(); ++i) {
      const platform::TRect& z = p->places[i].zone;
      switch (c.places[i]) {
        case 'N':
          EXPECT_EQ(z.Left, r.OrigineCorpsX) << i;
          EXPECT_EQ(z.Top, r.OrigineCorpsY) << i;
          break;
        case 'R':
          EXPECT_EQ(z.Left, p->places[i - 1].zone.Right) << i;
          EXPECT_EQ(z.Top, p->places[i - 1].zone.Top) << i;
          EXPECT_EQ(z.Right, r.OrigineCorpsX + r.LargeurCorps) << i;
          break;
        case 'B':
          EXPECT_EQ(z.Left, r.OrigineCorpsX) << i;
          EXPECT_EQ(z.Top, p->places[i - 1].zone.Bottom) << i;
          break;
      }
      if (i > 0 && c.places[i] == 'N' && c.pages > 1) EXPECT_EQ(p->places[i].page, p->places[i - 1].page + 1);
    }
    r.Terminer();
  }
}

TEST_F(Mecanisme, RefusDesBlocs) {
  // A block asked while one is open: the printable's own fault.
  new ImprimableEssai(&rapport_, {{0.5, 0.5}});
  rapport_.Previsualiser();
  TSize t{10, 10};
  rapport_.NouvellePage();
  TBlocImpression* b = rapport_.DemanderBloc(nullptr, t, false);
  ASSERT_NE(b, nullptr);
  try {
    rapport_.DemanderBloc(nullptr, t, false);
    ADD_FAILURE() << "no refusal";
  } catch (const EExceptionImpression& e) {
    EXPECT_STREQ(e.what(), kBlocVerrouille);
  }
  rapport_.RendreBloc(b, false);
  EXPECT_EQ(b, nullptr);
  // A block that fits nowhere leaves the cursor where it was.
  const int32_t x = rapport_.CurseurX, haut = rapport_.HautLigne, bas = rapport_.BasLigne;
  EXPECT_EQ(rapport_.DemanderBloc(nullptr, TSize{rapport_.LargeurZone + 1, 1}, false), nullptr);
  EXPECT_EQ(rapport_.CurseurX, x);
  EXPECT_EQ(rapport_.HautLigne, haut);
  EXPECT_EQ(rapport_.BasLigne, bas);
  rapport_.Terminer();

  // A second printable whose first block finds no room on the page the first one filled: said,
  // instead of drawing on nothing.
  TRapport r(imprimante_);
  new ImprimableEssai(&r, {{1, 0.7}});
  new ImprimableEssai(&r, {{1, 0.5}});
  try {
    r.Previsualiser();
    ADD_FAILURE() << "no refusal";
  } catch (const EExceptionImpressionInterruption&) {
    ADD_FAILURE() << "not an interruption";
  } catch (const EExceptionImpressionAnnoncee& e) {
    EXPECT_EQ(e.what(), Traduire("ImpressionMecanismePasDePlacePourLeBloc"));
  }
  EXPECT_EQ(r.NombrePages(), 0) << "pages freed on failure";

  // Nothing printed at all: the announced error.
  TRapport vide(imprimante_);
  new ImprimableEssai(&vide, {{0.5, 0.5, kBlocHauteurEntiere, false}});
  EXPECT_THROW(vide.Previsualiser(), EExceptionImpressionAnnoncee);
  EXPECT_EQ(vide.NombrePages(), 0);
}

// Three pages printed on the 300-dot fake printer: three sheets in the PDF, each with its page
// number and establishment over the block and the footer line under it.
TEST_F(Mecanisme, EnteteEtPiedDansLePdf) {
  ASSERT_TRUE(OutilPresent("pdfinfo")) << "pdfinfo (poppler-utils) is missing";
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  TOptionsRapport& o = rapport_.Options();
  o.AvecDate = false;
  o.AvecPage = true;
  o.AvecEtab = true;
  o.EnteteGauche = "Lycee Essai";
  o.Pied = {"Pied de page essai"};
  o.NomDuJob = "Essai mecanisme";
  const uint8_t p = kBlocHauteurEntiere | kBlocNouvellePage;
  new ImprimableEssai(&rapport_, {{0.5, 0.3, p, true, "Bloc1"}, {0.5, 0.3, p, true, "Bloc2"}, {0.5, 0.3, p, true, "Bloc3"}});
  rapport_.Imprimer();
  ASSERT_FALSE(DocumentsFactices().empty());
  const std::string pdf = DocumentsFactices().back().Pdf;
  const std::string info = SortieCommande("pdfinfo '" + pdf + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +3\n"))) << info;
  const std::string boites = SortieCommande("pdftotext -bbox '" + pdf + "' -");
  auto ordonnee = [&](const std::string& mot, int page) {
    // The page's block of the bbox output, then the word's yMin in it.
    std::size_t debut = 0;
    for (int i = 0; i < page; ++i) debut = boites.find("<page ", debut + 1);
    const std::size_t fin = boites.find("</page>", debut);
    const std::string bloc = boites.substr(debut, fin - debut);
    std::smatch m;
    if (!std::regex_search(bloc, m, std::regex("yMin=\"([0-9.]+)\"[^>]*>" + mot + "<"))) return -1.0;
    return std::stod(m[1]);
  };
  const std::string page = Traduire("ImpressionMecanismePage");
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const double entete = ordonnee(std::to_string(n), n), etab = ordonnee("Lycee", n);
    const double bloc = ordonnee("Bloc" + std::to_string(n), n), pied = ordonnee("Pied", n);
    ASSERT_GT(entete, 0);
    ASSERT_GT(bloc, 0);
    EXPECT_NEAR(etab, entete, 1.0) << "the establishment on the header's line";
    EXPECT_LT(entete, bloc);
    EXPECT_GT(pied, bloc);
    if (!page.empty()) EXPECT_GT(ordonnee(page, n), 0);
  }
}

// Five copies per sheet fill all six cells of the 2 x 3 layout.
TEST_F(Mecanisme, CopiesParFeuille) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  rapport_.Options().NbRepetitionsPourMassicotage = 5;
  rapport_.Options().AvecPage = false;
  rapport_.Options().AvecDate = false;
  new ImprimableEssai(&rapport_, {{0.5, 0.3, kBlocHauteurEntiere, true, "Cellule"}});
  rapport_.Imprimer();
  const std::string texte = SortieCommande("pdftotext '" + DocumentsFactices().back().Pdf + "' -");
  int n = 0;
  for (std::size_t i = texte.find("Cellule"); i != std::string::npos; i = texte.find("Cellule", i + 1)) ++n;
  EXPECT_EQ(n, 6);
  EXPECT_EQ(DocumentsFactices().back().NombrePages, 1);
}

class ProgressionEssai : public controls::IProgression {
 public:
  explicit ProgressionEssai(uint32_t arret) : arret_(arret) {}
  bool Interrompu() override { return pas_ >= arret_; }
  void FixerTexte(const std::string& t) override { texte = t; }
  void FixerProgression(uint32_t v) override { pas_ = v; }
  void FixerDepart(uint32_t) override {}
  void FixerArrivee(uint32_t v) override { arrivee = v; }
  void Avancer(uint32_t n) override { pas_ += n; }
  void Afficher() override {}
  void Cacher() override {}
  std::string texte;
  uint32_t arrivee = 0;

 private:
  uint32_t arret_;
  uint32_t pas_ = 0;
};

// Page images: each page asked for a stream becomes one GIF of the page's size at screen
// resolution; a page whose callback gives no stream is skipped, even after one that did; the
// series always ends with page 0.
TEST_F(Mecanisme, ImagesDesPagesEnGif) {
  ASSERT_TRUE(OutilPresent("giftext")) << "giftext (giflib-tools) is missing";
  const uint8_t p = kBlocHauteurEntiere | kBlocNouvellePage;
  new ImprimableEssai(&rapport_, {{0.5, 0.3, p, true, "Un"}, {0.5, 0.3, p, true, "Deux"}, {0.5, 0.3, p, true, "Trois"}});
  std::vector<int32_t> appels;
  std::vector<std::unique_ptr<platform::TMemoryStream>> images;
  rapport_.GenererImages([&](TRapport&, int32_t page, platform::TStream*& flux) {
    appels.push_back(page);
    if (page == 1 || page == 3) {
      images.push_back(std::make_unique<platform::TMemoryStream>());
      flux = images.back().get();
    }
  });
  EXPECT_EQ(appels, (std::vector<int32_t>{1, 2, 3, 0}));
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(rapport_.NombrePages(), 0) << "the pages are freed";
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto octets = images[i]->Octets();
    const std::string chemin = Dossier() + "/page" + std::to_string(i) + ".gif";
    std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()),
                                                  static_cast<std::streamsize>(octets.size()));
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(chemin), "GIF"));
    // A4 portrait on the 300-dot printer: 2380 x 3408 printable dots, 201.5 x 288.5 mm, at 96 dpi.
    EXPECT_EQ(image.width(), 761);
    EXPECT_EQ(image.height(), 1090);
    const std::string gif = SortieCommande("giftext '" + chemin + "'");
    EXPECT_NE(gif.find("Width = 761, Height = 1090"), std::string::npos) << gif;
  }
}

// Stopped at the second page: the interruption goes to the caller, the pages are freed, the
// printer has its settings back and the callback heard the end of the series.
TEST_F(Mecanisme, InterruptionLibereEtRestaure) {
  const platform::ReglagesImprimante avant = imprimante_.Reglages();
  rapport_.Options().NbCopies = 4;
  const uint8_t p = kBlocHauteurEntiere | kBlocNouvellePage;
  new ImprimableEssai(&rapport_, {{0.5, 0.3}, {0.5, 0.3, p}, {0.5, 0.3, p}});
  ProgressionEssai progression(1);
  rapport_.Progression = &progression;
  std::vector<int32_t> appels;
  EXPECT_THROW(rapport_.GenererImages([&](TRapport&, int32_t page, platform::TStream*&) { appels.push_back(page); }),
               EExceptionImpressionInterruption);
  EXPECT_EQ(appels, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(progression.arrivee, 3u);
  EXPECT_EQ(progression.texte, Traduire("ImpressionMecanismeTxtCibleGenerationImage"));
  EXPECT_EQ(rapport_.NombrePages(), 0);
  EXPECT_EQ(imprimante_.Reglages(), avant);
}

// The settings a run changed go back to the printer they were taken from, never onto another one
// chosen in between.
TEST_F(Mecanisme, ReglagesRendusAuMemePeripheriqueSeulement) {
  const platform::ReglagesImprimante avant = imprimante_.Reglages();
  rapport_.Options().NbCopies = 3;
  rapport_.AppliquerOptionsImprimante();
  EXPECT_EQ(imprimante_.Reglages().Copies, 3);
  EXPECT_EQ(imprimante_.Reglages().Orientation, platform::kOrientationPortrait);
  rapport_.RestaurerImprimante();
  EXPECT_EQ(imprimante_.Reglages(), avant);

  rapport_.AppliquerOptionsImprimante();
  imprimante_.DefinirIndiceImprimante(1);
  const platform::ReglagesImprimante autre = imprimante_.Reglages();
  rapport_.Terminer();
  EXPECT_EQ(imprimante_.Reglages(), autre) << "another printer is left alone";
  imprimante_.DefinirIndiceImprimante(0);
  EXPECT_EQ(imprimante_.Reglages().Copies, 3) << "nothing was written back";
}

// The report's and its printables' options go into a property tree under "OptionsRapport" and
// "Imprimable1" and come back from it; a tree that already holds them refuses a second writing, and
// a tree without a printable's sub-tree is refused when read.
TEST_F(Mecanisme, OptionsParArbreDeProprietes) {
  auto* p = new ImprimableEssai(&rapport_, {{0.5, 0.5}});
  rapport_.Options().NbCopies = 3;
  rapport_.Options().Pied = {"Pied"};
  p->Options().GestionRenvois = impRenvoisApresPage;
  TProprietes arbre;
  EXPECT_TRUE(rapport_.EcrireProprietes(arbre));
  EXPECT_TRUE(arbre.Existe("OptionsRapport.NbCopies"));
  EXPECT_TRUE(arbre.Existe("Imprimable1.OptionsImprimable.GestionRenvois"));
  EXPECT_FALSE(rapport_.EcrireProprietes(arbre)) << "the sub-trees exist already";

  TRapport autre(imprimante_);
  auto* q = new ImprimableEssai(&autre, {{0.5, 0.5}});
  EXPECT_TRUE(autre.LireProprietes(arbre));
  EXPECT_EQ(autre.Options().NbCopies, 3);
  EXPECT_EQ(autre.Options().Pied, (std::vector<std::string>{"Pied"}));
  EXPECT_EQ(q->Options().GestionRenvois, impRenvoisApresPage);
  new ImprimableEssai(&autre, {{0.5, 0.5}});
  EXPECT_THROW(autre.LireProprietes(arbre), std::exception) << "no Imprimable2";
}

}  // namespace
}  // namespace velcor::rapports
