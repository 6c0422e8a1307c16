#include "placement/PoidsPlacement.h"

#include <gtest/gtest.h>

#include "BasePlacement.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"

#include <cstring>
#include <vector>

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

// A typed weight: an integer (blanks and sign allowed, held to 32 bits) or the shown weight kept.
TEST_F(Poids, TypedWeightsAreParsedOrKeepThePreviousOne) {
  struct Cas {
    const char* texte;
    int32_t precedente, lue;
  } cas[] = {
      {"25", 7, 25},   {" -40 ", 7, -40}, {"+3", 7, 3},    {"abc", 7, 7},
      {"", 7, 7},      {"12a", 7, 7},     {"1.5", 7, 7},   {"-", 7, 7},
      {"1 2", 7, 7},   {"99999999999", 7, INT32_MAX},      {"-99999999999", 7, INT32_MIN},
  };
  for (const Cas& c : cas) EXPECT_EQ(LireSaisiePoids(c.texte, c.precedente), c.lue) << '"' << c.texte << '"';
}

// Typed in the grid (shown sign), a weight is clamped to its range and changed locally under the
// exclusive use; a text that is no integer changes nothing, not even a value stored out of range.
TEST_F(Poids, TypedWeightIsClampedAndAppliedLocallyUnderExclusiveUse) {
  struct Cas {
    int32_t indice;
    const char* texte;
    int32_t stocke;
  } cas[] = {
      {kPoidsDemiJourneesLibres, "5000", 1000}, {kPoidsDemiJourneesLibres, "-5", 0},
      {kPoidsTrousProfesseur, "25", -25},        {kPoidsTrousProfesseur, "2000", -1000},
      {kPoidsTrousClasse, "-7", 0},              {kPoidsVoeuxCours, "101", 100},
      {kPoidsVoeuxCours, "n'importe", 100},
  };
  for (const Cas& c : cas) {
    SaisirPoidsAffiche(c.indice, c.texte);
    EXPECT_EQ(OptionsPlacement[c.indice], c.stocke) << c.indice << " " << c.texte;
  }
  OptionsPlacement[kPoidsVoeuxRessource] = 900;
  EXPECT_FALSE(SaisirPoidsAffiche(kPoidsVoeuxRessource, "x"));
  EXPECT_EQ(OptionsPlacement[kPoidsVoeuxRessource], 900);
}

// Connected without the exclusive use, the typed weight goes to the server as the weights' own
// command (index byte, three zero bytes, the value) and the local copy waits for the server's order.
TEST_F(Poids, TypedWeightReachesTheServerThroughTheWeightsCommand) {
  struct Envoi {
    uint32_t commande;
    std::vector<uint8_t> payload;
  };
  std::vector<Envoi> envois;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t commande, int32_t, int32_t taille, const void* payload, bool, void*,
                                       int32_t) -> uint8_t {
    const auto* o = static_cast<const uint8_t*>(payload);
    envois.push_back({commande, std::vector<uint8_t>(o, o + taille)});
    return 1;
  };
  EXPECT_TRUE(SaisirPoidsAffiche(kPoidsTrousClasse, "800"));
  EXPECT_FALSE(SaisirPoidsAffiche(kPoidsTrousClasse, "huit"));
  ASSERT_EQ(envois.size(), 1u);
  EXPECT_EQ(envois[0].commande, 0x80050001u);
  // w3 shown 800, clamped to 500 and stored negated: -500 = 0xFFFFFE0C.
  EXPECT_EQ(envois[0].payload, (std::vector<uint8_t>{0x03, 0x00, 0x00, 0x00, 0x0C, 0xFE, 0xFF, 0xFF}));
  EXPECT_EQ(OptionsPlacement[kPoidsTrousClasse], -10) << "the local copy is the server's to change";
}

}  // namespace velcor::test
