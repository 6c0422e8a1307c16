// The primitives of the older path drawn through the destination with its calls listed: offsets and
// their clamps, border codes, slanted bands, texts in cells, the fitting loops against a loop of one
// unit at a time, first lines, footer heights, contrasted colours.
#include "reports/legacy/PrimitivesImpression.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "reports/legacy/LibellesCreneauxImpression.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/OrzPrinter.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "tests/reports/legacy/PiloteEssai.h"

namespace velcor::rapports::ancien {
namespace {

using platform::TRect;

// The program's printer object on a 600-dot portrait page of 4960 by 7016 dots, the destination
// drawing on a page image at scale 100 and listing its calls.
class Primitives : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pilote = std::make_unique<test::PiloteEssai>(dossier_.path().toStdString());
    pilote->PageImposee = QSize(4960, 7016);
    pilote->ResolutionImposee = 600;
    OrzPrinter().RemplacerPilote(std::move(pilote));
    OrzPrinter().SelectionnerImprimanteDefaut(1);
    image_.resize(600, 800);
    OrzCanvasDestination().DefinirImage(&image_);
    OrzCanvasDestination().Enregistrement = &appels_;
    MargeGauche = 100;
    DecalageX = 20;
    MargeHaut = 50;
    OrzPrinter().Canvas().Font.Hauteur = 60;
  }
  void TearDown() override {
    OrzCanvasDestination().Enregistrement = nullptr;
    OrzCanvasDestination().DefinirImage(nullptr);
    OrzPrinter().RemplacerPilote(platform::PiloteDuProcessus());
    MargeGauche = DecalageX = MargeHaut = 0;
  }
  // The lines drawn since the last call, as (x1, y1, x2, y2) from each move and the line after it.
  std::vector<std::vector<int>> Lignes() {
    std::vector<std::vector<int>> lignes;
    for (std::size_t i = 0; i + 1 < appels_.size(); ++i)
      if (appels_[i].Appel == "DeplacerVers" && appels_[i + 1].Appel == "TracerVers")
        lignes.push_back({appels_[i].Valeurs[0], appels_[i].Valeurs[1], appels_[i + 1].Valeurs[0], appels_[i + 1].Valeurs[1]});
    appels_.clear();
    return lignes;
  }
  QTemporaryDir dossier_;
  TImageApercu image_;
  std::vector<TAppelDessin> appels_;
};

TEST_F(Primitives, TexteDecaleEtSesBornes) {
  struct Cas {
    int x, y, xAttendu, yAttendu;
  };
  for (const Cas& c : {Cas{10, 5, 130, 55}, Cas{-500, 5, 0, 55}, Cas{-500, -100, 0, 0}, Cas{-120, -50, 0, 0}}) {
    appels_.clear();
    EcrireTexteDecale(c.x, c.y, "Lundi");
    ASSERT_EQ(appels_.size(), 1u);
    EXPECT_EQ(appels_[0].Valeurs, (std::vector<int>{c.xAttendu, c.yAttendu})) << c.x << "," << c.y;
  }
}

TEST_F(Primitives, CotesParCode) {
  MargeGauche = DecalageX = MargeHaut = 0;
  const TRect r{10, 20, 110, 220};
  const std::vector<int> haut{10, 20, 110, 20}, droit{110, 20, 110, 220}, bas{110, 220, 10, 220}, gauche{10, 220, 10, 20};
  struct Cas {
    int code;
    std::vector<std::vector<int>> lignes;
  };
  const Cas cas[] = {
      {0, {}},
      {3, {bas}},
      {9, {droit, gauche}},
      {11, {haut, droit, bas}},
      {13, {haut, bas, gauche}},
      {14, {droit, bas, gauche}},
      {15, {haut, droit, bas, gauche}},
  };
  for (const Cas& c : cas) {
    appels_.clear();
    TracerCotes(r, c.code);
    EXPECT_EQ(Lignes(), c.lignes) << c.code;
  }
  // Every code draws a different subset, and the sixteen cover them all.
  std::vector<bool> vus(16);
  for (int code = 0; code < 16; ++code) vus[CotesDuCode(code)] = true;
  EXPECT_EQ(std::count(vus.begin(), vus.end(), true), 16);
  // The frame: left side down, then bottom, right and top, each from a fresh move.
  TracerCadre(10, 20, 110, 220);
  EXPECT_EQ(Lignes(), (std::vector<std::vector<int>>{{10, 20, 10, 220}, {10, 220, 110, 220}, {110, 220, 110, 20}, {110, 20, 10, 20}}));
}

TEST_F(Primitives, BandeInclineeEtQuadrilatere) {
  MargeGauche = 5;
  DecalageX = 0;
  MargeHaut = 0;
  TracerParallelogramme(OrzPrinter().Canvas(), TRect{0, 0, 10, 20}, platform::RGB(255, 255, 204), 45.0, 1.0);
  ASSERT_EQ(appels_.size(), 1u);
  // From the bottom edge to the top edge, slanted by 45 degrees over 20 dots, going round the band.
  EXPECT_EQ(appels_[0].Valeurs, (std::vector<int>{5, 20, 25, 0, 35, 0, 15, 20}));
  EXPECT_EQ(appels_[0].CouleurPinceau, platform::RGB(255, 255, 204));
  appels_.clear();
  TracerQuadrilatere({0, 0}, {1, 0}, {2, 2}, {3, 3});
  EXPECT_EQ(appels_[0].Valeurs, (std::vector<int>{5, 0, 6, 0, 8, 3, 7, 2}));
}

TEST_F(Primitives, TexteDansUneCase) {
  const TRect r{0, 0, 400, 100};
  const int hX = HauteurTexteImprimante("X");
  const int wI = LargeurTexteImprimante("i");
  const int gauche = 120, droite = 520, bas = 150;
  struct Cas {
    int alignement;
    uint8_t orientation;
    int x;
    unsigned format;
  };
  const Cas cas[] = {
      {0, 0, gauche + wI, platform::DT_LEFT},
      {1, 0, gauche + (droite - 200 - gauche - hX) / 2 + wI, platform::DT_CENTER},
      {2, 1, droite - (5 * hX) / 2, platform::DT_RIGHT},
      {2, 3, droite - 3 * hX, platform::DT_RIGHT},
  };
  for (const Cas& c : cas) {
    appels_.clear();
    OrientationGrille = c.orientation;
    EcrireTexteDansCase(r, "Lu", 30, c.alignement);
    ASSERT_EQ(appels_.size(), 1u) << c.alignement;
    EXPECT_EQ(appels_[0].Valeurs, (std::vector<int>{gauche, 50, droite, bas, c.x, bas - hX / 2})) << c.alignement;
    EXPECT_EQ(appels_[0].Format, c.format);
    EXPECT_EQ(appels_[0].Angle, 30);
  }
  OrientationGrille = 0;
  appels_.clear();
  EcrireTexteDansCase(r, "Lu", 0, 3);
  EXPECT_TRUE(appels_.empty());
  // No course, no session number.
  ImprimerNumeroSeance(0, 0, 100, 100);
  EXPECT_TRUE(appels_.empty());
}

TEST_F(Primitives, AjustementsCommeUnParUn) {
  platform::Canevas& c = OrzPrinter().Canvas();
  // The one-unit loop the fitting must agree with.
  const auto unParUn = [&](const std::string& t, int depart, int limite, bool enHauteur) {
    c.Font.Hauteur = depart;
    const auto mesure = [&] { return enHauteur ? c.TextHeight(t) : c.TextWidth(t); };
    while (mesure() > limite && c.Font.Hauteur > 0) --c.Font.Hauteur;
    return std::pair{c.Font.Hauteur, mesure() <= limite};
  };
  struct Cas {
    const char* texte;
    int depart, limite;
    bool enHauteur;
  };
  const Cas cas[] = {
      {"Emploi du temps de M. Dupont", 80, 600, false}, {"Emploi du temps de M. Dupont", 80, 1200, false},
      {"Lundi", 200, 101, false},  {"W", 300, 7, false}, {"Mardi", 90, 45, true}, {"Mardi", 90, 89, true},
      {"Texte", 40, 5000, false},  {"Titre qui ne tient pas", 50, 0, false},
  };
  for (const Cas& k : cas) {
    const auto [hauteur, tient] = unParUn(k.texte, k.depart, k.limite, k.enHauteur);
    c.Font.Hauteur = k.depart;
    const bool resultat = k.enHauteur ? AjusterPoliceHauteur(k.texte, k.limite) : AjusterPoliceLargeur(k.texte, k.limite);
    EXPECT_EQ(c.Font.Hauteur, hauteur) << k.texte << " " << k.limite;
    EXPECT_EQ(resultat, tient) << k.texte << " " << k.limite;
  }
  // A text that cannot fit ends at height 0.
  c.Font.Hauteur = 50;
  EXPECT_FALSE(AjusterPoliceLargeur("Titre qui ne tient pas", 0));
  EXPECT_EQ(c.Font.Hauteur, 0);
  c.Font.Hauteur = 50;
  EXPECT_TRUE(AjusterPoliceLargeur("", 0));
  EXPECT_EQ(c.Font.Hauteur, 50);

  // By halving: the height found fits, and the search may raise it above its start.
  c.Font.Hauteur = 40;
  EXPECT_TRUE(AjusterPoliceLargeurExacte("Mercredi", 700));
  EXPECT_LE(c.TextWidth("Mercredi"), 700);
  c.Font.Hauteur = 200;
  EXPECT_TRUE(AjusterPoliceLargeurExacte("Mercredi", 300));
  EXPECT_LE(c.TextWidth("Mercredi"), 300);
  EXPECT_GT(c.Font.Hauteur, 10);

  std::string texte = "Emploi du temps";
  c.Font.Hauteur = 60;
  TronquerTexteLargeur(texte, 200);
  EXPECT_LE(LargeurTexteImprimante(texte), 200);
  EXPECT_GT(LargeurTexteImprimante(std::string("Emploi du temps").substr(0, texte.size() + 1)), 200);
}

TEST_F(Primitives, LargeursConnuesCommeCalculees) {
  platform::Canevas& c = OrzPrinter().Canvas();
  ViderLargeursConnues();
  struct Cas {
    const char* texte;
    int hauteur;
    bool gras, souligne;
  };
  const Cas cas[] = {{"MATH DUPONT ", 60, false, false}, {"MATH DUPONT ", 59, false, false}, {"MATH DUPONT ", 60, true, false},
                     {"S1-S4", 40, false, true},           {"Fran\xE7" "ais", 80, true, false},   {"", 60, false, false},
                     {"W", 1, false, false}};
  const auto police = [&](const Cas& k) {
    platform::Police p = c.Font;
    p.Hauteur = k.hauteur;
    p.Gras = k.gras;
    p.Souligne = k.souligne;
    return p;
  };
  // Twice over: computed, then known; always the width the font engine gives, the canvas's font
  // left as it was.
  for (int tour = 0; tour < 2; ++tour) {
    const uint64_t calculs = LargeursCalculees;
    for (const Cas& k : cas) {
      const platform::Police avant = c.Font;
      EXPECT_EQ(LargeurTexteEnPolice(k.texte, police(k)), LargeurTexteCalculee(k.texte, police(k))) << k.texte << " " << k.hauteur;
      EXPECT_EQ(c.Font, avant);
      c.Font = police(k);
      EXPECT_EQ(LargeurTexteImprimante(k.texte), c.TextWidth(k.texte)) << k.texte << " " << k.hauteur;
      c.Font = avant;
    }
    if (tour == 1) EXPECT_EQ(LargeursCalculees, calculs);
  }
  // Another resolution: a height of 0 is 10 points of the device, so the widths follow the new
  // device; none is taken from the first one.
  c.Font.Hauteur = 0;
  const int32_t a600 = LargeurTexteImprimante("Emploi du temps de M. Dupont");
  auto pilote = std::make_unique<test::PiloteEssai>(dossier_.path().toStdString());
  pilote->PageImposee = QSize(4960, 7016);
  pilote->ResolutionImposee = 300;
  OrzPrinter().RemplacerPilote(std::move(pilote));
  OrzPrinter().SelectionnerImprimanteDefaut(1);
  platform::Canevas& c300 = OrzPrinter().Canvas();
  c300.Font.Hauteur = 0;
  const int32_t a300 = LargeurTexteImprimante("Emploi du temps de M. Dupont");
  EXPECT_EQ(a300, c300.TextWidth("Emploi du temps de M. Dupont"));
  EXPECT_NE(a300, a600);
  // A print's canvas initialisation empties them.
  const uint64_t calculs = LargeursCalculees;
  InitialiserCanevas();
  c300.Font.Hauteur = 60;
  LargeurTexteImprimante("Emploi du temps de M. Dupont");
  EXPECT_EQ(LargeursCalculees, calculs + 1);
}

TEST_F(Primitives, PremieresLignesEtHauteurDuPied) {
  struct Cas {
    std::string texte, ligne, reste;
  };
  for (const Cas& c : {Cas{"ab\r\ncd", "ab", "cd"}, Cas{"seule", "seule", ""}, Cas{"fin\r", "fin", ""}, Cas{"\r\nx", "", "x"},
                       Cas{"", "", ""}}) {
    std::string texte = c.texte, ligne = "avant";
    ExtrairePremiereLigne(texte, ligne);
    EXPECT_EQ(ligne, c.ligne) << c.texte;
    EXPECT_EQ(texte, c.reste) << c.texte;
  }
  // 7016 / 180 = 38, then one line height per line on a wide page, three on a narrow one, six at most.
  const int h = HauteurTexteImprimante("X");
  struct Pied {
    int largeur;
    std::string texte;
    int hauteur;
  };
  for (const Pied& p : {Pied{4000, "un\r\ndeux", 38 + 2 * h}, Pied{4000, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", 38 + 6 * h},
                        Pied{10, "un\r\ndeux\r\ntrois", 38 + 6 * h}, Pied{10, "un", 38 + 3 * h}})
    EXPECT_EQ(HauteurBlocTexte(p.largeur, p.texte), p.hauteur) << p.largeur << " " << p.texte;
}

TEST_F(Primitives, LibellesDesCreneaux) {
  MargeGauche = DecalageX = MargeHaut = 0;
  ASSERT_NE(LibellesHeures[0], nullptr);
  const int32_t parHeure = Geometrie.CreneauxParHeure;
  Geometrie.CreneauxParHeure = 2;
  PremierCreneau = 0;
  DernierCreneau = 4;
  LargeurColonne = 400;
  EnteteHaut = 0;
  GrilleHaut = GrilleBas = 100;
  HauteurPolice = HauteurPoliceTitre = 40;
  // Equal start and end times, the first one led by a blank.
  for (int32_t d = 0; d <= 4; ++d)
    for (int32_t cote : {0, 1}) {
      ModifierLibelleHeure(cote, d, d == 0 ? " 8h00" : std::to_string(8 + d) + "h00", true);
      ModifierVisibleImpressionLibelleHeure(cote, d, 1, true);
    }
  ImprimerLibellesCreneaux(true, 0);
  std::vector<std::pair<std::string, int>> textes;
  for (const auto& a : appels_)
    if (a.Appel == "TexteEn") textes.emplace_back(a.Texte, a.Valeurs[0]);
  // One label a boundary, written with its blank; the last boundary shows its end time.
  ASSERT_EQ(textes.size(), 5u);
  EXPECT_EQ(textes[0], (std::pair<std::string, int>{" 8h00", 0}));
  EXPECT_EQ(textes[1].first, "9h00");
  EXPECT_EQ(textes[1].second, 400);  // the end time, left of the boundary by the start time it replaces (none)
  EXPECT_EQ(textes[4].first, "12h00");
  // A label too wide once measured with its zero is left out: a column of exactly the blank-led width.
  appels_.clear();
  FixerHauteurPolice(40);
  LargeurColonne = 2 * LargeurTexteImprimante(" 8h00");
  ASSERT_LT(LargeurTexteImprimante(" 8h00"), LargeurTexteImprimante("08h00"));
  ImprimerLibellesCreneaux(true, 0);
  EXPECT_TRUE(std::none_of(appels_.begin(), appels_.end(), [](const TAppelDessin& a) { return a.Texte == " 8h00"; }));

  // Two slots an hour: hour numbers on every second boundary.
  appels_.clear();
  LargeurColonne = 400;
  ImprimerNumerosHeures(true, 0);
  std::vector<std::string> heures;
  for (const auto& a : appels_)
    if (a.Appel == "TexteEn") heures.push_back(a.Texte);
  EXPECT_EQ(heures, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(OrzPrinter().Canvas().Font.Hauteur, 40);
  EXPECT_FALSE(OrzPrinter().Canvas().Font.Gras);
  Geometrie.CreneauxParHeure = parHeure;
  PremierCreneau = DernierCreneau = 0;
}

TEST(CouleursImpression, TexteContraste) {
  struct Cas {
    platform::TColor fond, texte;
  };
  for (const Cas& c : {Cas{platform::RGB(255, 255, 0), platform::clBlack}, Cas{platform::RGB(0, 0, 255), platform::clWhite},
                       Cas{platform::RGB(128, 128, 128), platform::clBlack}, Cas{platform::RGB(100, 100, 100), platform::clWhite},
                       Cas{platform::clWindow, platform::clBlack}, Cas{platform::clWindowText, platform::clWhite}})
    EXPECT_EQ(CouleurTexteContrastee(c.fond), c.texte) << std::hex << static_cast<uint32_t>(c.fond);
}

}  // namespace
}  // namespace velcor::rapports::ancien
