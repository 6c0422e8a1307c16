#include "placement/PoidsPlacement.h"

#include <gtest/gtest.h>

#include "BasePlacement.h"
#include "data/base/LibellesHeures.h"

namespace velcor::test {

class Poids : public AvecBasePlacement {};

TEST_F(Poids, ResetGivesTheNineDefaults) {
  for (int i = 0; i < kNombrePoids; ++i) OptionsPlacement[i] = 7;
  EXPECT_TRUE(RemettrePoidsParDefaut());
  const int32_t attendus[kNombrePoids] = {10, 30, -10, -10, 50, 0, 15, 50, -10};
  for (int i = 0; i < kNombrePoids; ++i) EXPECT_EQ(::Poids(i), attendus[i]) << i;
  EXPECT_EQ(PoidsAffiche(kPoidsTrousProfesseur), 10) << "shown negated";
  EXPECT_EQ(PoidsAffiche(kPoidsRepartitionMatieres), -10) << "the stored default kept";
  EXPECT_FALSE(LibellePoids(kPoidsDemiJourneesLibres).empty());
  EXPECT_EQ(DescriptionDuPoids(kPoidsTrousClasse).Intervalle, std::string("[0 >  500]"));
}

// Stored or received values outside a weight's range are read clamped; a shown value is stored
// negated where the grid negates it, and clamped too.
TEST_F(Poids, WeightsAreClampedToTheirRanges) {
  struct Cas {
    int32_t indice, stocke, lu;
  } cas[] = {
      {kPoidsDemiJourneesLibres, 5000, 1000}, {kPoidsDemiJourneesLibres, -3, 0},
      {kPoidsTrousProfesseur, 40, 0},         {kPoidsTrousProfesseur, -4000, -1000},
      {kPoidsTrousClasse, -900, -500},        {kPoidsVoeuxCours, 250, 100},
      {kPoidsVoeuxRessource, 501, 500},       {kPoidsRepartitionMatieres, -2000, -1000},
      {kPoidsScoreOrdre, 123456, 123456},
  };
  for (const Cas& c : cas) {
    OptionsPlacement[c.indice] = c.stocke;
    EXPECT_EQ(::Poids(c.indice), c.lu) << c.indice << " " << c.stocke;
  }
  EXPECT_EQ(::Poids(9), 0);
  EXPECT_TRUE(ModifierPoidsAffiche(kPoidsTrousClasse, 700));
  EXPECT_EQ(OptionsPlacement[kPoidsTrousClasse], -500);
  EXPECT_TRUE(ModifierPoidsAffiche(kPoidsVoeuxCours, 30));
  EXPECT_EQ(OptionsPlacement[kPoidsVoeuxCours], 30);
}

}  // namespace velcor::test
