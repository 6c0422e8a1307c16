// The grid coordinates and the school-year months: the places and tranches shown by the options
// (useful hours in a day grid and in a line grid, empty grids, useful tranches), the hour labels
// (leading zero, equal end and start merged), the legend ranges, a month grid's working days, and
// the month bounds around a mid-month start.
#include "reports/grid/CoordsUtilesGrille.h"

#include <gtest/gtest.h>

#include "../../support/Demarrage.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ModulesDonnees.h"
#include "data/base/ParametresBase.h"
#include "platform/core/CalendrierFrancais.h"
#include "reports/grid/SupImpression.h"
#include "tests/reports/grid/LibellesEssai.h"

namespace velcor::rapports {
namespace {

const auto* const kDemarrage = velcor::test::DemarrerPourLeProgramme(DemarrageDonnees);

// The base's default grid: 20 slots a day from 8h00, two slots an hour.
class Coordonnees : public ::testing::Test {
 protected:
  Coordonnees() {
    Geometrie.CreneauxParJour = 20;
    Geometrie.CreneauxParHeure = 2;
    LibellesDemiHeures();
    options_.RenduGrille.HeureDebut = 0;
    options_.RenduGrille.HeureFin = 19;
    options_.RenduGrille.JourDebut = 0;
    options_.RenduGrille.JourFin = 4;
  }
  ~Coordonnees() override { LibellesHeuresParDefaut(); }
  static std::vector<uint32_t> Lignes(const TCoordsUtilesGrille& c) {
    std::vector<uint32_t> l;
    for (int32_t i = 0; i < c.NombreLignes(); ++i) l.push_back(c.PlaceDeLigne(i));
    return l;
  }
  static std::vector<uint32_t> Suite(uint32_t de, uint32_t a) {
    std::vector<uint32_t> l;
    for (uint32_t p = de; p <= a; ++p) l.push_back(p);
    return l;
  }
  TOptionsImprimableEmploi options_;
};

TEST_F(Coordonnees, PlacesEtTranchesAffichees) {
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(3, 4);
  struct Cas {
    const char* nom;
    bool ligneParSemaine, seulementHoraires, ignorer, seulementTranches, avecCours;
    std::vector<uint32_t> places;
    std::vector<int32_t> tranches;
  };
  const std::vector<Cas> cas = {
      // 8h-10h (slots 0 to 3) on Monday and 14h-15h (12, 13) on Tuesday.
      {"grille de jour", false, true, false, false, true, Suite(0, 13), {0, 1, 2, 3, 4}},
      {"toutes les heures", false, false, false, false, true, Suite(0, 19), {0, 1, 2, 3, 4}},
      {"tranches utiles", false, true, false, true, true, Suite(0, 13), {0, 1}},
      {"ligne par semaine", true, true, false, false, true, {0, 1, 2, 3, 32, 33}, {3, 4}},
      {"vide sans legendes", false, true, true, false, false, {}, {0, 1, 2, 3, 4}},
      {"vide avec legendes", false, true, false, true, false, Suite(0, 19), {0, 1, 2, 3, 4}},
  };
  for (const Cas& c : cas) {
    options_.GrilleAImprimer = c.ligneParSemaine ? impUneLigneParSemaine : impUneGrillePourPeriode;
    options_.RenduGrille.SeulementHorairesUtiles = c.seulementHoraires;
    options_.RenduGrille.IgnorerLegendesHorairesSiGrilleVide = c.ignorer;
    options_.RenduGrille.SeulementTranchesUtiles = c.seulementTranches;
    TCoordsUtilesEmploi coords(c.ligneParSemaine ? semaines : kDomaineVide, 0);
    if (c.avecCours) {
      const uint32_t n = coords.PlacesParJour;
      coords.AjouterCours(0, 4);
      coords.AjouterCours(n + 12, 2);
      coords.AjouterTranche(c.ligneParSemaine ? 3 : 0);
      coords.AjouterTranche(c.ligneParSemaine ? 3 : 1);
    }
    coords.Calculer(options_);
    EXPECT_EQ(Lignes(coords), c.places) << c.nom;
    EXPECT_EQ(coords.Tranches, c.tranches) << c.nom;
  }
}

TEST_F(Coordonnees, GeometrieDesLignes) {
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(7);
  options_.GrilleAImprimer = impUneLigneParSemaine;
  options_.RenduGrille.SeulementHorairesUtiles = true;
  TCoordsUtilesEmploi coords(semaines, 0);
  coords.AjouterCours(20 + 2, 3);
  coords.Calculer(options_);
  EXPECT_EQ(coords.LigneDePlace(23), 1);
  EXPECT_EQ(coords.LigneDePlace(5), -1);
  EXPECT_EQ(coords.HoraireDeLigne(2), 4u);
  EXPECT_EQ(coords.JourDeLigne(7, 2), 1);
  EXPECT_EQ(coords.RangDeTranche(7), 0);
  EXPECT_EQ(coords.RangDeTranche(8), -1);
  TCoordsUtilesEmploi jour;
  EXPECT_EQ(jour.JourDeLigne(-3, 0), 0);
  EXPECT_FALSE(jour.AvecJours());
}

TEST_F(Coordonnees, LibellesHoraires) {
  TCoordsUtilesEmploi coords;
  std::string t;
  // Slot 3 ends at 10h00, where slot 4 starts: the end label is dropped unless forced.
  coords.LibelleHoraire(true, 3, t, false);
  EXPECT_EQ(t, "");
  coords.LibelleHoraire(true, 3, t, true);
  EXPECT_EQ(t, "10h00");
  coords.LibelleHoraire(false, 0, t, false);
  EXPECT_EQ(t, "8h00");
  // Slot 0 ends at 08h30, not shown on prints (one label an hour), but shown when forced.
  coords.LibelleHoraire(true, 0, t, false);
  EXPECT_EQ(t, "");
  coords.LibelleHoraire(true, 0, t, true);
  EXPECT_EQ(t, "8h30");
  ASSERT_TRUE(ModifierLibelleHeure(0, 4, "10h15", true));
  coords.LibelleHoraire(true, 3, t, false);
  EXPECT_EQ(t, "10h00");
  // A course ending at 10h00 before a row starting at 10h15 shows its end inside its block.
  options_.RenduGrille.HeureFin = 7;
  coords.Calculer(options_);
  EXPECT_TRUE(coords.FinDistincte(4));
  EXPECT_FALSE(coords.FinDistincte(2));
  EXPECT_TRUE(coords.FinDistincte(0));
  EXPECT_TRUE(coords.AvecRuptures());
}

TEST_F(Coordonnees, PlagesDeLegendes) {
  // A day grid of 8h to 10h: the end labels shown are those of whole hours, merged with the next
  // start; the ranges run between labels.
  options_.RenduGrille.HeureFin = 3;
  TCoordsUtilesEmploi coords;
  coords.Calculer(options_);
  coords.Rembobiner();
  std::vector<std::tuple<int32_t, int32_t, int32_t, std::string, std::string>> plages;
  int32_t premiere = 0, derniere = 0, drapeaux = 0;
  std::string fin, debut;
  while (coords.PlageSuivante(premiere, derniere, drapeaux, fin, debut)) plages.emplace_back(premiere, derniere, drapeaux, debut, fin);
  const std::vector<std::tuple<int32_t, int32_t, int32_t, std::string, std::string>> attendu = {
      {0, 1, kPlagePremiere, "8h00", ""}, {2, 3, kPlageDerniere, "9h00", "10h00"}};
  EXPECT_EQ(plages, attendu);
  EXPECT_FALSE(coords.AvecRuptures());
}

TEST_F(Coordonnees, MoisEtSesJoursOuvres) {
  // A base starting on Monday 15 December 2025: month 1 runs from the 15th to the 31st.
  ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2025, 12, 15));
  options_.GrilleAImprimer = impUneGrilleParMois;
  TCoordsUtilesEmploi coords(kDomaineVide, 1);
  std::vector<int32_t> jours;
  coords.ListerTranches(options_, jours);
  EXPECT_EQ(jours, (std::vector<int32_t>{15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 29, 30, 31}));
}

TEST(MoisScolaires, BornesAutourDUnDebutEnMilieuDeMois) {
  velcor::test::Demarrage demarrage(DemarrageDonnees());
  struct Cas {
    int jourDebut, n, annee, mois, dernier, premier;
  };
  const Cas cas[] = {{15, 1, 2025, 9, 30, 15}, {15, 13, 2026, 9, 14, 1}, {15, 4, 2025, 12, 31, 1},
                     {15, 6, 2026, 2, 28, 1},  {1, 13, 2026, 9, 0, 1},   {1, 1, 2025, 9, 30, 1}};
  for (const Cas& c : cas) {
    ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2025, 9, c.jourDebut));
    int32_t annee = 0, mois = 0, dernier = 0, premier = 0;
    BornesMois(c.n, annee, mois, dernier, premier);
    EXPECT_EQ((std::vector<int32_t>{annee, mois, dernier, premier}), (std::vector<int32_t>{c.annee, c.mois, c.dernier, c.premier}))
        << c.jourDebut << " " << c.n;
  }
  TypeDomaineHebdomadaire s;
  for (int n : {0, 14}) {
    s.Inclure(5);
    DomaineDuMois(n, s);
    EXPECT_TRUE(s.EstVide()) << n;
  }
  // 1 September 2025 (a Monday): October is weeks 5 to 9.
  DomaineDuMois(2, s);
  TypeDomaineHebdomadaire octobre;
  octobre.Inclure(5, 9);
  EXPECT_EQ(s, octobre);
  EXPECT_EQ(GenreImpressionDeGenreDonnees(3), 0);
  EXPECT_EQ(GenreImpressionDeGenreDonnees(1), 0);
  EXPECT_EQ(GenreImpressionDeGenreDonnees(5), 6);
  EXPECT_EQ(GenreImpressionDeGenreDonnees(7), 5);
  EXPECT_EQ(TexteOptionsIncompatibles(0), "");
}

}  // namespace
}  // namespace velcor::rapports
