// Course placements of a printed grid: clusters and lanes (three overlapping courses in two
// lanes, a course alone over the whole cell), the limits of 40 lanes and 10 courses a lane, the
// clipping to the hours printed, the tranche of a line grid and of a month grid, and the hour
// labels a block shows at the limits of the rows.
#include "reports/grid/CoursDansGrille.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "../../support/Demarrage.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ModulesDonnees.h"
#include "data/base/ParametresBase.h"
#include "platform/core/CalendrierFrancais.h"
#include "tests/reports/grid/LibellesEssai.h"

namespace velcor::rapports {
namespace {

const auto* const kDemarrageCours = velcor::test::DemarrerPourLeProgramme(DemarrageDonnees);

// A day grid of 20 slots from 8h00, Monday to Friday.
class Placements : public ::testing::Test {
 protected:
  Placements() {
    Geometrie.CreneauxParJour = 20;
    LibellesDemiHeures();
    options_.RenduGrille.HeureDebut = 0;
    options_.RenduGrille.HeureFin = 19;
    options_.RenduGrille.JourFin = 4;
  }
  void Ajouter(uint32_t cours, uint32_t tranche, uint32_t debut, uint32_t longueur) {
    TypePlacementCours p;
    p.Cours = cours;
    p.Tranche = tranche;
    p.Debut = debut;
    p.Longueur = longueur;
    grille_.Inserer(p);
  }
  std::vector<TGeometrieCours> Geometries() {
    std::vector<TGeometrieCours> g;
    grille_.Premier();
    while (grille_.Suivant()) {
      g.emplace_back();
      grille_.GeometrieCourante(g.back());
    }
    return g;
  }
  TOptionsImprimableEmploi options_;
  TCoursDansGrilleEmploi grille_;
};

TEST_F(Placements, GrappesEtCouloirs) {
  // 8h-10h, 9h-11h and 10h-12h on Monday, 14h-15h alone on Tuesday.
  Ajouter(1, 0, 0, 4);
  Ajouter(2, 0, 2, 4);
  Ajouter(3, 0, 4, 4);
  Ajouter(4, 1, 12, 2);
  EXPECT_FALSE(grille_.Inserer(grille_.Placements()[0]));  // same tranche, start and course
  grille_.Preparer(options_);
  const std::vector<TGeometrieCours> g = Geometries();
  ASSERT_EQ(g.size(), 4u);
  const std::vector<double> debuts = {g[0].Debut, g[1].Debut, g[2].Debut, g[3].Debut};
  const std::vector<double> largeurs = {g[0].Largeur, g[1].Largeur, g[2].Largeur, g[3].Largeur};
  EXPECT_EQ(debuts, (std::vector<double>{0, 0.5, 0, 0}));
  EXPECT_EQ(largeurs, (std::vector<double>{0.5, 0.5, 0.5, 1}));
  EXPECT_EQ(grille_.Placements()[2].Groupe, 1u);
  EXPECT_EQ(grille_.Placements()[3].Groupe, 2u);
  EXPECT_TRUE(grille_.Placements()[3].Seul);
  EXPECT_EQ(g[3].Tranche, 1);
  EXPECT_EQ(g[3].Ligne, 12);
  EXPECT_EQ(g[3].Longueur, 2u);
}

TEST_F(Placements, LimitesDesCouloirs) {
  // 41 courses over the same slots: 41 lanes.
  for (uint32_t c = 1; c <= 41; ++c) Ajouter(c, 0, 0, 2);
  EXPECT_THROW(grille_.Preparer(options_), EExceptionImpression);
  // Eleven courses one after the other in a cluster held open by a long one: 11 in lane 2.
  TCoursDansGrilleEmploi longue;
  TypePlacementCours p;
  p.Cours = 100;
  p.Longueur = 20;
  longue.Inserer(p);
  for (uint32_t c = 1; c <= 11; ++c) {
    p.Cours = c;
    p.Debut = c;
    p.Longueur = 1;
    longue.Inserer(p);
  }
  try {
    longue.Preparer(options_);
    ADD_FAILURE() << "no error for 11 courses in one lane";
  } catch (const EExceptionImpression& e) {
    EXPECT_STREQ(e.what(), kTexteTropDeCoursParCouloir);
  }
}

TEST_F(Placements, DecoupageAuxHorairesEtTranches) {
  struct Cas {
    const char* nom;
    TypeGrilleImprimer grille;
    uint32_t heureDebut, place, duree;
    int32_t semaine;
    bool place_;
    uint32_t tranche, debut, longueur;
  };
  const Cas cas[] = {
      {"coupe au debut", impUneGrillePourPeriode, 2, 20 + 0, 4, 0, true, 1, 2, 2},
      {"coupe a la fin", impUneGrillePourPeriode, 0, 18, 4, 0, true, 0, 18, 2},
      {"avant les heures", impUneGrillePourPeriode, 4, 0, 4, 0, false, 0, 0, 0},
      {"jour non imprime", impUneGrillePourPeriode, 0, 5 * 20 + 3, 2, 0, false, 0, 0, 0},
      {"ligne par semaine", impUneLigneParSemaine, 0, 2 * 20 + 3, 2, 7, true, 7, 43, 2},
  };
  for (const Cas& c : cas) {
    options_.GrilleAImprimer = c.grille;
    options_.RenduGrille.HeureDebut = c.heureDebut;
    TypePlacementCours p;
    EXPECT_EQ(TCoursDansGrilleEmploi::PlacementDuCours(options_, c.place, c.duree, c.semaine, 0, p), c.place_) << c.nom;
    if (!c.place_) continue;
    EXPECT_EQ((std::vector<uint32_t>{p.Tranche, p.Debut, p.Longueur}), (std::vector<uint32_t>{c.tranche, c.debut, c.longueur}))
        << c.nom;
  }
  // A month grid: the day of the month; a week's day outside the month is not placed.
  ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2025, 9, 1));
  options_.GrilleAImprimer = impUneGrilleParMois;
  options_.RenduGrille.HeureDebut = 0;
  TypePlacementCours p;
  ASSERT_TRUE(TCoursDansGrilleEmploi::PlacementDuCours(options_, 2 * 20 + 4, 2, 6, 2, p));  // Wednesday of week 6
  EXPECT_EQ(p.Tranche, 8u);  // 8 October 2025
  EXPECT_EQ(p.Debut, 4u);
  EXPECT_FALSE(TCoursDansGrilleEmploi::PlacementDuCours(options_, 0, 2, 5, 2, p));  // Monday 29 September
}

TEST_F(Placements, HorairesDansLesCours) {
  options_.HorairesAffiches = impHorairesDansCours;
  options_.RenduGrille.HeureFin = 7;
  // 8h-9h at the first row; 9h-10h ending where the next row starts; 10h-11h, the grid's last hour.
  Ajouter(1, 0, 0, 2);
  Ajouter(2, 1, 2, 2);
  Ajouter(3, 2, 4, 4);
  grille_.Preparer(options_);
  std::vector<std::tuple<std::string, std::string, bool>> h;
  grille_.Premier();
  while (grille_.Suivant()) {
    std::string debut, fin;
    bool distinct = false;
    grille_.HorairesCourants(debut, fin, distinct);
    h.emplace_back(debut, fin, distinct);
  }
  const std::vector<std::tuple<std::string, std::string, bool>> attendu = {
      {"", "9h00", false}, {"9h00", "10h00", false}, {"10h00", "", true}};
  EXPECT_EQ(h, attendu);
}

// Corner labels on a 200 x 120 cell: the box or triangle drawn in its corner in the fill colour,
// the size recorded for the formatter (twice the label for a triangle), the triangle that would
// pass the cell's top drawn as a box, the corners 1 and 2 traded with the hours across, and a
// text too wide for its corner shrunk to fit it.
TEST(EtiquettesDesCours, CoinsFormesEtTailles) {
  QImage image(200, 120, QImage::Format_RGB32);
  QPainter peintre(&image);
  platform::Canevas c(peintre);
  TParametresEtiquettes p;
  p.Police = "DejaVu Sans";
  p.HauteurSouhaitee = 14;
  p.HauteurMin = 4;
  p.Marge = 3;
  const platform::TRect cellule{0, 0, 200, 120};
  const platform::TColor jaune = platform::RGB(255, 255, 0);
  c.Font.Nom = p.Police;
  c.Font.Hauteur = 14;
  const int32_t l = c.TextWidth("10h00") + 6, h = c.TextHeight("10h00") + 6;
  struct Cas {
    const char* nom;
    int32_t forme, coin, niveaux;
    bool enLignes;
    platform::TRect cellule;
    TailleCoin attendue;
    platform::TPoint dedans, dehors;  // a pixel of the label's fill, one left as it was
  };
  const std::vector<Cas> cas = {
      {"boite en haut a gauche", kEtiquetteBoite, 0, 2, true, cellule, {l, h}, {2, 2}, {l + 2, 2}},
      {"boite en bas a gauche", kEtiquetteBoite, 2, 2, true, cellule, {l, h}, {2, 117}, {2, 117 - h}},
      {"triangle en bas a droite", kEtiquetteTriangle, 3, 2, true, cellule, {2 * l, 2 * h}, {197, 117}, {200 - 2 * l + 2, 120 - h - h / 3 - 2}},
      {"triangle trop haut: boite", kEtiquetteTriangle, 3, 0, true, {0, 120 - h - 2, 200, 120}, {l, h}, {200 - l + 2, 120 - h + 2}, {200 - l - 3, 118}},
      {"heures en colonnes: coin 1 en bas", kEtiquetteBoite, 1, 0, false, cellule, {l, h}, {2, 117}, {197, 2}},
  };
  for (const Cas& k : cas) {
    image.fill(Qt::white);
    p.HorairesEnLignes = k.enLignes;
    TypeTaillesCoins coins{};
    c.Font.Hauteur = 9;
    TCoursDansGrille::DessinerEtiquette(c, k.cellule, coins, p, k.niveaux, 0, platform::clBlack, jaune, k.forme, k.coin, "10h00");
    EXPECT_EQ(coins[k.coin].Largeur, k.attendue.Largeur) << k.nom;
    EXPECT_EQ(coins[k.coin].Hauteur, k.attendue.Hauteur) << k.nom;
    EXPECT_EQ(image.pixel(k.dedans.X, k.dedans.Y), qRgb(255, 255, 0)) << k.nom;
    EXPECT_EQ(image.pixel(k.dehors.X, k.dehors.Y), qRgb(255, 255, 255)) << k.nom;
    EXPECT_EQ(c.Font.Hauteur, 9) << k.nom;  // the canvas font is given back
  }
  // Four rows' share of a 60-pixel cell is 15 pixels high: the text shrinks, the label fits.
  TypeTaillesCoins coins{};
  TCoursDansGrille::DessinerEtiquette(c, platform::TRect{0, 0, 200, 60}, coins, p, 4, 0, platform::clBlack, jaune, kEtiquetteBoite, 0,
                                      "10h00");
  EXPECT_LT(coins[0].Hauteur, h);
  EXPECT_LT(coins[0].Largeur, l);
  image.save(QStringLiteral(VELCOR_BINARY_DIR "/screens/etiquettes-cours.png"));
}

}  // namespace
}  // namespace velcor::rapports
