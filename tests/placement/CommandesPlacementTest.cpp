// Placing and unplacing by hand: the checks, the states kept, the payloads sent to the server.

#include "placement/CommandesPlacement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"

namespace velcor::test {

class PlacementMain : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    SemainesConsiderees = S("[1..4]");
  }
  void TearDown() override {
    SemainesConsiderees = kDomaineComplet;
    Liaison = {};
    AvecBasePlacement::TearDown();
  }
  uint32_t Cours(uint8_t etat, uint32_t place) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = etat;
    c.Duree = 1;
    c.Place = place;
    c.DomaineSemaines = c.SemainesPlacees = S("[1..4]");
    c.NombreSemaines = 4;
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    *TableCours = c;
    EXPECT_TRUE(XiInserer(TableCours));
    const uint32_t numero = XiNumeroCourant(TableCours);
    TypeRelationCours l{};
    l.Identifiant = ++ident * 16;
    l.Cours = numero;
    l.Ressource = prof;
    l.Genre = kGenreEnseignant;
    l.Semaines = c.DomaineSemaines;
    *TableRelationsCours = l;
    EXPECT_TRUE(XiInserer(TableRelationsCours));
    return numero;
  }
  TypeCours Lire(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return *TableCours;
  }
  uint32_t prof = 0;
  int32_t ident = 0;
};

// A place refused on the weeks given is refused by hand unless forced; a soft-locked course placed
// with state 2 stays soft-locked.
TEST_F(PlacementMain, HandPlacementRefusalAndStatesKept) {
  Cours(kEtatPlace, 4);
  const uint32_t c = Cours(kEtatAPlacer, 50);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_FALSE(PlacerCoursCourant(4, kEtatPlace, S("[1..4]"), 0, false, false));
  EXPECT_EQ(Lire(c).Etat, kEtatAPlacer);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(PlacerCoursCourant(6, kEtatPlace, S("[1..4]"), 0, false, false));
  EXPECT_EQ(Lire(c).Place, 6u);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(PlacerCoursCourant(4, kEtatPlace, S("[1..4]"), 0, true, false)) << "forced";
  EXPECT_EQ(Lire(c).Place, 4u);

  const uint32_t souple = Cours(kEtatVerrouilleSouple, 8);
  ASSERT_TRUE(XiAllerA(TableCours, souple));
  EXPECT_TRUE(PlacerCoursCourant(9, kEtatPlace, S("[1..4]"), 0, false, false));
  EXPECT_EQ(Lire(souple).Etat, kEtatVerrouilleSouple);
  EXPECT_EQ(Lire(souple).Place, 9u);
}

// With the protected set {1}, locked courses are kept and soft-locked ones unplaced.
TEST_F(PlacementMain, UnplacingKeepsProtectedStates) {
  const uint32_t verrou = Cours(kEtatVerrouille, 1), souple = Cours(kEtatVerrouilleSouple, 2);
  const uint32_t aPlacer = Cours(kEtatAPlacer, 50);
  for (uint32_t c : {verrou, souple, aPlacer}) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    DepositionnerCoursCourant(0, 1u << kEtatVerrouille);
  }
  EXPECT_EQ(Lire(verrou).Etat, kEtatVerrouille);
  EXPECT_EQ(Lire(souple).Etat, kEtatAPlacer);
  EXPECT_EQ(Lire(souple).Place, 50u);
  EXPECT_EQ(Lire(aPlacer).Etat, kEtatAPlacer);
}

// The payloads as a server receives them, written by hand.
TEST_F(PlacementMain, PayloadsSentToTheServer) {
  struct Envoi {
    uint32_t commande;
    int32_t parametre;
    std::string payload;
  };
  std::vector<Envoi> envois;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t commande, int32_t parametre, int32_t taille, const void* payload, bool,
                                       void* reponse, int32_t tailleReponse) -> uint8_t {
    envois.push_back({commande, parametre, std::string(static_cast<const char*>(payload), static_cast<size_t>(taille))});
    const int32_t id = 102;
    if (reponse != nullptr && tailleReponse >= 4) std::memcpy(reponse, &id, 4);
    return 1;
  };
  const uint32_t c = Cours(kEtatAPlacer, 50);
  SemainesConsiderees = kDomaineComplet;
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(PlacerCoursCourant(14, kEtatPlace, S("[1..2]"), 0, false, false));
  EXPECT_TRUE(PlacerCoursCourant(3, kEtatPlace, S("[3]"), 7, true, false));
  SemainesConsiderees = S("[1..4]");
  EXPECT_TRUE(DepositionnerCoursCourant(1, 0x22));
  EXPECT_EQ(Lire(c).Etat, kEtatAPlacer) << "nothing changed here";
  const std::string tous("\xFE\xFF\xFF\xFF\xFF\xFF\x1F", 7);
  const std::vector<Envoi> attendu = {
      {0x80190213, 102, std::string("\x0E\x00\x00\x00\x02\x06\x00\x00\x00\x00\x00\x00", 12) + tous +
                            std::string("\x00\x00\x00\x00\x00", 5)},
      {0x80190213, 102, std::string("\x03\x00\x00\x00\x02\x08\x00\x00\x00\x00\x00\x00", 12) + tous +
                            std::string("\x07\x01\x01\x00\x00", 5)},
      {0x80190280, 102, std::string("\x01\x22\x1E\x00\x00\x00\x00\x00\x00", 9)},
  };
  ASSERT_EQ(envois.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(envois[i].commande, attendu[i].commande) << i;
    EXPECT_EQ(envois[i].parametre, attendu[i].parametre) << i;
    EXPECT_EQ(envois[i].payload, attendu[i].payload) << i;
  }
}

}  // namespace velcor::test
