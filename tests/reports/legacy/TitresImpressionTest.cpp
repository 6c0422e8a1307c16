// The page texts of the older path on a small base: resource names in titles (form 3, a room of
// three rooms with its headcount), the weeks named in a title, a title that cannot fit ends, the
// footer text cut to five lines, the calendar band's columns, months and week cells; a decorated
// page printed on the fake printer and read back with pdftotext -bbox.
#include "reports/legacy/TitresImpression.h"

#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

#include "controls/TexteCle.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ModulesDonnees.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/ChangementDeLangue.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/legacy/CalendrierImpression.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/PrimitivesImpression.h"
#include "reports/legacy/ServiceImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "tests/reports/legacy/PiloteEssai.h"
#include "tests/data/DroitsTousAccordes.h"
#include "tests/support/Demarrage.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::rapports::ancien {
namespace {

const auto* const kDemarrage = velcor::test::DemarrerPourLeProgramme(DemarrageDonnees);

// A teacher "P01" M. Dupont Jean and a room "S12" standing for three rooms with 40 seats, on a
// 600-dot page of 4960 by 7016; the destination draws on a page image and lists its calls; texts
// are their keys.
class PageAncienne : public ::testing::Test {
 protected:
  void SetUp() override {
    controls::FixerTraduction([](const char* cle) { return std::string(cle); });
    Liaison = {};
    velcor::test::AccorderDroitsDonnees();
    velcor::test::CoursSansObstacle();
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ParametresDeLaBase().SetPremiereDate(45901);  // Monday 1 September 2025
    ASSERT_TRUE(CreerRessourcesParDefaut());
    ASSERT_TRUE(CreerCivilite("M."));
    const uint32_t civilite = XiNumeroCourant(TableCivilites);
    ASSERT_TRUE(CreerRessource(kGenreEnseignant, "P01", "Dupont", "", 0, true));
    enseignant_ = XiNumeroCourant(TableRessources);
    TableRessources->Enseignant.Civilite = civilite;
    EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, "Jean");
    ASSERT_TRUE(XiModifier(TableRessources));
    ASSERT_TRUE(CreerRessource(kGenreSalle, "S12", "Labo", "", 0, true));
    salle_ = XiNumeroCourant(TableRessources);
    TableRessources->Salle.NombreSalles = 3;
    TableRessources->EffectifSaisi = 40;
    ASSERT_TRUE(XiModifier(TableRessources));

    auto pilote = std::make_unique<test::PiloteEssai>(dossier_.path().toStdString());
    pilote->PageImposee = QSize(4960, 7016);
    pilote->ResolutionImposee = 600;
    OrzPrinter().RemplacerPilote(std::move(pilote));
    OrzPrinter().SelectionnerImprimanteDefaut(1);
    OrzPrinter().Canvas().Font = platform::Police{};
    OrzPrinter().Canvas().Font.Hauteur = 60;
    image_.resize(600, 800);
    OrzCanvasDestination().DefinirImage(&image_);
    OrzCanvasDestination().Enregistrement = &appels_;
    MargeGauche = MargeHaut = DecalageX = 0;
    HauteurPolice = HauteurPoliceTitre = 60;
    LargeurUtile = GrilleDroite = 4000;
    FamilleImpression = 0;
    ModeTitre = 2;
    AvecEffectif = AvecNumerosSemaines = false;
    AvecDatesSemaines = BandeauCalendrier = true;
    SemainesImprimees = {};
  }
  void TearDown() override {
    OrzCanvasDestination().Enregistrement = nullptr;
    OrzCanvasDestination().DefinirImage(nullptr);
    OrzPrinter().RemplacerPilote(platform::PiloteDuProcessus());
    controls::FixerTraduction(nullptr);
  }
  std::string Titre(uint32_t ressource) {
    RessourceImprimee = static_cast<int32_t>(ressource);
    std::string titre;
    ImprimerTitre(1, 1, titre);
    return titre;
  }
  std::vector<const TAppelDessin*> Appels(const char* appel) {
    std::vector<const TAppelDessin*> liste;
    for (const TAppelDessin& a : appels_)
      if (a.Appel == appel) liste.push_back(&a);
    return liste;
  }
  QTemporaryDir dossier_;
  TImageApercu image_;
  std::vector<TAppelDessin> appels_;
  uint32_t enseignant_ = 0, salle_ = 0;
};

TEST_F(PageAncienne, NomsDansLesTitres) {
  struct Cas {
    uint8_t mode;
    bool effectif;
    bool salle;
    std::string titre;
  };
  const Cas cas[] = {
      {3, false, false, "P01 M. Dupont Jean"},
      {2, false, false, "M. Dupont Jean"},
      {1, false, false, "P01"},
      {0, false, false, "M. Dupont Jean"},  // a teacher has no class label
      {2, true, true, "Labo [3] (40)"},
      {2, false, true, "Labo [3]"},
  };
  for (const Cas& c : cas) {
    ModeTitre = c.mode;
    AvecEffectif = c.effectif;
    appels_.clear();
    EXPECT_EQ(Titre(c.salle ? salle_ : enseignant_), c.titre) << int(c.mode);
    // Written once, centred over the grid, in bold at the title height.
    const auto textes = Appels("TexteEn");
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0]->Texte, c.titre);
    EXPECT_EQ(textes[0]->HauteurPolice, 60);
    OrzPrinter().Canvas().Font.Gras = true;
    OrzPrinter().Canvas().Font.Hauteur = 60;
    EXPECT_EQ(textes[0]->Valeurs[0], (4000 - LargeurTexteImprimante(c.titre)) / 2);
    OrzPrinter().Canvas().Font.Gras = false;
  }
  // The current record is given back.
  XiAllerA(TableRessources, salle_);
  Titre(enseignant_);
  EXPECT_EQ(XiNumeroCourant(TableRessources), salle_);
}

TEST_F(PageAncienne, SemainesDansLeTitre) {
  AvecDatesSemaines = false;
  AvecNumerosSemaines = true;
  SemainesImprimees.Inclure(5);
  EXPECT_EQ(Titre(enseignant_), "M. Dupont Jean SupConst(semaine2 5)");
  for (int s = 6; s <= 9; ++s) SemainesImprimees.Inclure(s);
  EXPECT_EQ(Titre(enseignant_), "M. Dupont Jean SupConst(semaines 5 - 9)");
  UneGrilleParSemaine = UneLigneParSemaine = true;
  EXPECT_EQ(Titre(enseignant_), "M. Dupont Jean");
  UneGrilleParSemaine = UneLigneParSemaine = false;
}

TEST_F(PageAncienne, TitreTropLargeOuSansPlace) {
  // Too wide: lowered until narrower than the grid.
  GrilleDroite = LargeurUtile = 300;
  std::string titre = Titre(enseignant_);
  EXPECT_EQ(titre, "M. Dupont Jean");
  EXPECT_LT(LargeurTexteImprimante(titre), 300);
  EXPECT_GE(OrzPrinter().Canvas().Font.Hauteur, 1);
  // No width at all: the loop ends at height 1 with the title shortened to ".".
  for (int largeur : {0, -50, 2}) {
    GrilleDroite = LargeurUtile = largeur;
    appels_.clear();
    titre = Titre(enseignant_);
    EXPECT_EQ(titre.back(), '.') << largeur;
    ASSERT_EQ(Appels("TexteEn").size(), 1u);
    EXPECT_EQ(Appels("TexteEn")[0]->HauteurPolice, 1) << largeur;
  }
}

TEST_F(PageAncienne, TexteDePiedCinqLignesAuPlus) {
  FamilleImpression = 0;
  GrilleGaucheMiseEnPage = 0;
  GrilleDroite = 4000;
  TextePiedImpression = "un\r\ndeux\r\ntrois\r\nquatre\r\ncinq\r\nsix";
  ImprimerTextePied(1000);
  const auto textes = Appels("TexteEn");
  std::vector<std::string> lignes;
  for (const auto* t : textes) lignes.push_back(t->Texte);
  EXPECT_EQ(lignes, (std::vector<std::string>{"un", "deux", "trois", "quatre", "cinq"}));
  for (std::size_t i = 0; i < textes.size(); ++i) EXPECT_EQ(textes[i]->Valeurs[1], 1000 + static_cast<int>(i + 1) * 60);
  // Words wrapped at the grid's width; a word that never fits leaves its line out.
  appels_.clear();
  GrilleDroite = LargeurTexteImprimante("alpha beta ") + 2;
  TextePiedImpression = "alpha beta gamma\r\nintraduisiblement";
  ImprimerTextePied(0);
  lignes.clear();
  for (const auto* t : Appels("TexteEn")) lignes.push_back(t->Texte);
  EXPECT_EQ(lignes, (std::vector<std::string>{"alpha beta ", "gamma"}));
}

TEST_F(PageAncienne, BandeDuCalendrier) {
  // 530 dots: week columns of 10; with the dates row the months start one column in.
  const platform::TRect r{100, 0, 630, 40};
  ImprimerLigneMois(r);
  // The first cell's bottom side ends at its left edge.
  ASSERT_FALSE(Appels("TracerVers").empty());
  EXPECT_EQ(Appels("TracerVers")[0]->Valeurs[0], 110);
  // The first month is September, from the row's left (the school year starts on 1 September),
  // by its short name: the long one is wider than its cell.
  ASSERT_FALSE(Appels("TexteEn").empty());
  EXPECT_EQ(Appels("TexteEn")[0]->Texte, TMethodesCalendrier::NomDuMois(9, false, true));
  EXPECT_LT(Appels("TexteEn")[0]->HauteurPolice, 60);
  // The smaller font stays for the following months.
  EXPECT_LE(Appels("TexteEn")[1]->HauteurPolice, Appels("TexteEn")[0]->HauteurPolice);
  // A year starting late in August draws August first, clamped at the left edge.
  appels_.clear();
  ParametresDeLaBase().SetPremiereDate(45894);  // Monday 25 August 2025
  ImprimerLigneMois(r);
  EXPECT_EQ(Appels("TexteEn")[0]->Texte.substr(0, 3), TMethodesCalendrier::NomDuMois(8, false, true).substr(0, 3));
  EXPECT_EQ(Appels("TracerVers")[0]->Valeurs[0], 110);

  // Week 10 alone fills the tenth cell only; an empty set frames every cell on four sides.
  struct Cas {
    std::vector<int> semaines;
    std::size_t remplies, lignes;
  };
  for (const Cas& c : {Cas{{10}, 1, 2 + 3 + 3 + 2 * 50}, Cas{{}, 0, 4 * 52}}) {
    appels_.clear();
    TypeDomaineHebdomadaire s{};
    for (int w : c.semaines) s.Inclure(w);
    ImprimerLigneNumerosSemaines(r, s, kCouleurSemainesImprimees);
    const auto remplies = Appels("RemplirRect");
    ASSERT_EQ(remplies.size(), c.remplies);
    if (c.remplies) {
      EXPECT_EQ(remplies[0]->Valeurs, (std::vector<int>{100 + 9 * 10, 0, 100 + 10 * 10, 40}));
    }
    EXPECT_EQ(Appels("TracerVers").size(), c.lignes);
  }
}

TEST_F(PageAncienne, TableauDeService) {
  GrilleGauche = 0;
  GrilleDroite = 1420;  // nine columns of 157
  HauteurUtile = 3000;
  const int32_t e = GrilleDroite / 9;
  struct Cas {
    std::vector<int> semaines;
    bool dates, cumul;
    int r;             // the weeks row
    const char* ligne; // the first row label
  };
  std::vector<int> run;
  for (int w = 3; w <= 20; ++w) run.push_back(w);
  const Cas cas[] = {
      {{5}, false, false, 0, "SupPrUtl1SEMAINE 5"},
      {run, true, true, 1, "SupConstPeriode7"},
      {{3, 5, 7}, true, false, 0, "SupConstPeriode7"},
      {{3, 5, 7}, false, false, 1, "SupConstPeriode7"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    appels_.clear();
    SemainesImprimees = {};
    for (int w : c.semaines) SemainesImprimees.Inclure(w);
    AvecDatesSemaines = c.dates;
    AvecNumerosSemaines = false;
    AvecCumul = c.cumul;
    RessourceImprimee = static_cast<int32_t>(enseignant_);
    int32_t y = 1000;
    ImprimerService(y);
    EXPECT_EQ(y, 3000 + 5 * 60);
    const auto rectangles = Appels("Rectangle");
    // 52 week boxes with the weeks row, then the eight category columns, two or three lines high.
    ASSERT_EQ(rectangles.size(), (c.r ? 52u : 0u) + 8u);
    const TAppelDessin& colonne = *rectangles[c.r ? 52 : 0];
    EXPECT_EQ(colonne.Valeurs, (std::vector<int>{e, 1000 + (c.r + 1) * 60, 2 * e, 1000 + (c.r + 3 + c.cumul) * 60}));
    std::vector<std::string> textes;
    for (const auto* t : Appels("TexteEn")) textes.push_back(t->Texte);
    EXPECT_NE(std::find(textes.begin(), textes.end(), c.ligne), textes.end());
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "SupPrUtlCUMUL"), c.cumul ? 1 : 0);
    if (c.r) {
      EXPECT_NE(std::find(textes.begin(), textes.end(), "3"), textes.end());
    }
  }
  AvecCumul = false;
}

TEST_F(PageAncienne, PageDecoreeSurLImprimanteFactice) {
  ASSERT_TRUE(velcor::test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  OrzCanvasDestination().Enregistrement = nullptr;
  OrzCanvasDestination().DefinirImage(nullptr);
  // The fake printer's own page, so that what stands at its right edge is on the sheet.
  OrzPrinter().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
  OrzPrinter().SelectionnerImprimanteDefaut(1);
  OrzCanvasDestination().SetSurImprimante(true);
  MargeGauche = MargeHaut = 200;
  TitreHaut = 200;
  LigneHautY = 0;
  HauteurLigneHaut = 100;
  EnteteHaut = 600;
  AvecNumeroPage = true;
  AvecNumerosSemaines = true;
  for (int w : {3, 5, 7}) SemainesImprimees.Inclure(w);
  TextePiedImpression = "Pied de page imprime";
  HauteurUtile = 5000;
  const std::size_t documents = platform::DocumentsFactices().size();
  DebuterImpression();
  InitialiserCanevas();
  ImprimerMarquePied(HauteurPolice);
  std::string titre;
  RessourceImprimee = static_cast<int32_t>(enseignant_);
  ImprimerTitre(1, 1, titre);
  int32_t page = 0;
  ImprimerPied(page);
  TerminerImpression();
  OrzCanvasDestination().SetSurImprimante(false);
  EXPECT_EQ(page, 1);
  ASSERT_EQ(platform::DocumentsFactices().size(), documents + 1);
  const platform::DocumentFactice& document = platform::DocumentsFactices().back();
  ASSERT_EQ(document.Pages.size(), 1u);
  std::filesystem::create_directories(VELCOR_BINARY_DIR "/screens");
  std::filesystem::copy_file(document.Pages[0], VELCOR_BINARY_DIR "/screens/page-ancien-chemin.png",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string boites = velcor::test::SortieCommande("pdftotext -bbox '" + document.Pdf + "' -");
  for (const char* mot : {">Dupont<", ">SupConstPage1<", ">Pied<", ">imprime<", ">ImpAncienMarquePied<"})
    EXPECT_NE(boites.find(mot), std::string::npos) << mot;
  // The title above the footer text, the week numbers of the band between them.
  EXPECT_LT(boites.find(">Dupont<"), boites.find(">Pied<"));
  EXPECT_NE(boites.find(">5<"), std::string::npos);
}

}  // namespace
}  // namespace velcor::rapports::ancien
