// Placing and unplacing by hand: the checks, the states kept, the payloads sent to the server.

#include "placement/CommandesPlacement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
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
  uint32_t Cours(uint8_t etat, uint32_t place, const char* semaines = "[1..4]", uint8_t genre = kGenreCoursSimple) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = genre;
    c.Etat = etat;
    c.Duree = 1;
    c.Place = place;
    c.DomaineSemaines = c.SemainesPlacees = S(semaines);
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    c.Typologie = static_cast<uint32_t>(ident);  // courses differ: compaction keeps fractions apart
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
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(c, s);
  EXPECT_TRUE(DepositionnerSelectionCours(s, 0, 0x02));
  SemainesConsiderees = S("[3..4]");
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_EQ(SupprimerCoursCourant(true, 0x22, false), 0);
  EnsembleVider(s);
  EnsembleAjouter(c, s);
  EXPECT_EQ(SupprimerSelectionCours(s, false, 0x02), 102) << "the answer's count";
  EXPECT_TRUE(Lire(c).Identifiant == 102) << "nothing deleted here";
  EnsembleLiberer(s);
  const std::string tous("\xFE\xFF\xFF\xFF\xFF\xFF\x1F", 7);
  const std::vector<Envoi> attendu = {
      {0x80190213, 102, std::string("\x0E\x00\x00\x00\x02\x06\x00\x00\x00\x00\x00\x00", 12) + tous +
                            std::string("\x00\x00\x00\x00\x00", 5)},
      {0x80190213, 102, std::string("\x03\x00\x00\x00\x02\x08\x00\x00\x00\x00\x00\x00", 12) + tous +
                            std::string("\x07\x01\x01\x00\x00", 5)},
      {0x80190280, 102, std::string("\x01\x22\x1E\x00\x00\x00\x00\x00\x00", 9)},
      {0x80190281, 0, std::string("\x00\x02\x1E\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x66\x00\x00\x00", 17)},
      {0x80190300, 102, std::string("\x01\x22\x18\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16)},
      {0x80190301, 0,
       std::string("\x00\x02\x18\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                   "\x01\x00\x00\x00\x66\x00\x00\x00",
                   24)},
  };
  ASSERT_EQ(envois.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(envois[i].commande, attendu[i].commande) << i;
    EXPECT_EQ(envois[i].parametre, attendu[i].parametre) << i;
    EXPECT_EQ(envois[i].payload, attendu[i].payload) << i;
  }
}

// Deletion counts: a locked course kept because its state may not go counts 0; a fixed fraction
// with no placed week within the weeks considered counts 1 and stays; a whole course counts the sum
// of its fractions. A course placed on more weeks than those considered loses them and stays.
TEST_F(PlacementMain, DeletionCounts) {
  const uint32_t verrou = Cours(kEtatVerrouille, 1);
  ASSERT_TRUE(XiAllerA(TableCours, verrou));
  EXPECT_EQ(SupprimerCoursCourant(false, 0, false), 0);
  EXPECT_TRUE(XiAllerA(TableCours, verrou)) << "kept";
  EXPECT_EQ(SupprimerCoursCourant(false, 1u << kEtatVerrouille, false), 0);
  EXPECT_FALSE(XiAllerA(TableCours, verrou)) << "deleted with its state allowed";

  const uint32_t long10 = Cours(kEtatPlace, 3, "[1..10]");
  SemainesConsiderees = S("[3..4]");
  ASSERT_TRUE(XiAllerA(TableCours, long10));
  EXPECT_EQ(SupprimerCoursCourant(false, 0, false), 0);
  EXPECT_EQ(Lire(long10).SemainesPlacees, S("[1..2,5..10]"));

  const uint32_t entier = Cours(kEtatPlace, 50, "[1..2,5..6]", kGenreCoursEntier);
  const uint32_t dehors = Cours(kEtatPlace, 6, "[5..6]", kGenreFraction);
  const uint32_t dedans = Cours(kEtatPlace, 5, "[1..2]", kGenreFraction);
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, dehors));
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, dedans));
  const int32_t avant = XiNombre(TableCours);
  SemainesConsiderees = S("[1..2]");
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_EQ(SupprimerCoursCourant(false, 0, false), 1) << "the fraction outside is left as it was";
  EXPECT_LT(XiNombre(TableCours), avant) << "the fraction inside is deleted";
  bool reste = false;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    reste = reste || (TableCours->SemainesPlacees == S("[5..6]") && TableCours->Genre != kGenreCoursEntier);
  EXPECT_TRUE(reste) << "weeks 5-6 still placed";

  // Without the right to delete, every selected course counts 1 and nothing goes; a course that
  // cannot be reached counts 1.
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(long10, s);
  EnsembleAjouter(999, s);
  DroitSupprimerCours = [] { return false; };
  EXPECT_EQ(SupprimerSelectionCours(s, true, 0), 2);
  DroitSupprimerCours = nullptr;
  EXPECT_TRUE(XiAllerA(TableCours, long10));
  SemainesConsiderees = S("[1..52]");
  EXPECT_EQ(SupprimerSelectionCours(s, true, 0), 1);
  EXPECT_FALSE(XiAllerA(TableCours, long10));
  EnsembleLiberer(s);
}

// Unplacing a selection unplaces all but the protected courses; the selection keeps its courses.
TEST_F(PlacementMain, UnplacingASelection) {
  const uint32_t a = Cours(kEtatPlace, 1), b = Cours(kEtatAPlacer, 50), verrou = Cours(kEtatVerrouille, 2);
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  for (uint32_t c : {a, b, verrou}) EnsembleAjouter(c, s);
  EXPECT_FALSE(DepositionnerSelectionCours(s, 0, 1u << kEtatVerrouille)) << "the locked course stays";
  EXPECT_EQ(Lire(a).Etat, kEtatAPlacer);
  EXPECT_EQ(Lire(verrou).Etat, kEtatVerrouille);
  EXPECT_EQ(s.Nombre, 3);
  EnsembleLiberer(s);
}

}  // namespace velcor::test
