// Room groups: the distribution payload, the rooms chosen for continuity, and a distribution that
// ends when no room is left for some weeks.

#include "placement/GroupesSalles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TableauCardinaux.h"
#include "foundation/Xi.h"
#include "placement/ScoreCours.h"

namespace velcor::test {

class GroupesSalles : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    SemainesCalculDefinies = true;
    SemainesCalcul = S("[1..4]");
    s1 = InsererRessource(kGenreSalle, "S1", 1, 560, 1);
    s2 = InsererRessource(kGenreSalle, "S2", 2, 1120, 1);
    groupe = InsererRessource(kGenreSalle, "G", 3, 3360, 2);
    ASSERT_TRUE(CreerRelationRessources(groupe, s1));
    ASSERT_TRUE(CreerRelationRessources(groupe, s2));
    salles.Ajouter(s1);
    salles.Ajouter(s2);
  }
  void TearDown() override {
    SemainesCalculDefinies = false;
    SemainesCalcul = {};
    AvecBasePlacement::TearDown();
  }
  uint32_t Cours(uint32_t place, std::initializer_list<uint32_t> ressources, const char* semaines = "[1..4]") {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = kEtatPlace;
    c.Duree = 1;
    c.Place = place;
    c.DomaineSemaines = c.SemainesPlacees = S(semaines);
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    return InsererCoursEtLiens(c, ressources, ident);
  }
  // One more link of the course to the resource, on those weeks.
  void AjouterLien(uint32_t cours, uint32_t ressource, const char* semaines) {
    test::InsererLienCours(cours, ressource, S(semaines), ident);
  }
  // The weeks of the course's links to the resource.
  TypeDomaineHebdomadaire Semaines(uint32_t cours, uint32_t ressource) {
    TypeDomaineHebdomadaire s{};
    for (uint32_t l : ListerRelationsRessourceCours(cours, ressource))
      if (XiAllerA(TableRelationsCours, l)) s |= TableRelationsCours->Semaines;
    return s;
  }
  uint32_t s1 = 0, s2 = 0, groupe = 0;
  TTableauCardinaux salles;
  int32_t ident = 100;
};

// Rooms joining a group on the server: the command carries the group's id and the rooms' ids, and
// the rooms the server answers become the selection (none when it refuses).
TEST_F(GroupesSalles, RoomsJoinAGroupOnTheServerAndItsAnswerIsTheSelection) {
  std::vector<uint8_t> envoye;
  uint8_t resultat = 1;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t taille, const void* donnees, bool, void* reponse,
                                       int32_t capacite) -> uint8_t {
    EXPECT_EQ(c, 0x80240101u);
    EXPECT_EQ(p, 0);
    const auto* o = static_cast<const uint8_t*>(donnees);
    envoye.assign(o, o + taille);
    // The server changed S2 only.
    const uint8_t r[] = {0x01, 0x00, 0x00, 0x00, 0x60, 0x04, 0x00, 0x00};
    if (resultat != 0 && capacite >= 8) std::memcpy(reponse, r, sizeof r);
    return resultat;
  };
  EnsembleCardinaux selection{};
  EnsembleInitialiser(selection);
  EnsembleAjouter(s1, selection);
  EnsembleAjouter(s2, selection);
  EXPECT_TRUE(ModifierGroupeDeSallesDesSalles(selection, groupe));
  EXPECT_EQ(envoye, (std::vector<uint8_t>{0x20, 0x0D, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,  //
                                          0x30, 0x02, 0x00, 0x00, 0x60, 0x04, 0x00, 0x00}));
  ASSERT_EQ(selection.Nombre, 1);
  EXPECT_EQ(selection.Valeurs[0], s2);

  resultat = 0;
  EnsembleAjouter(s1, selection);
  EXPECT_FALSE(ModifierGroupeDeSallesDesSalles(selection, 0));
  EXPECT_EQ(selection.Nombre, 0);
  EnsembleLiberer(selection);
}

// The payload as the server reads it, written by hand: group, count, 100 room slots, weeks, 0.
TEST_F(GroupesSalles, DistributionPayload) {
  std::vector<uint8_t> attendu(416, 0);
  const uint8_t tete[] = {0x20, 0x0D, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
                          0x30, 0x02, 0x00, 0x00, 0x60, 0x04, 0x00, 0x00};
  std::memcpy(attendu.data(), tete, sizeof tete);
  attendu[408] = 0x1E;  // weeks 1..4

  std::vector<uint8_t> envoye;
  uint32_t commande = 0;
  int32_t parametre = -1;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t taille, const void* donnees, bool, void*, int32_t) {
    commande = c;
    parametre = p;
    envoye.assign(static_cast<const uint8_t*>(donnees), static_cast<const uint8_t*>(donnees) + taille);
    return uint8_t{1};
  };
  EXPECT_TRUE(GenererSallesDuGroupe(groupe, salles));
  EXPECT_EQ(commande, 0x80240501u);
  EXPECT_EQ(parametre, 0);
  EXPECT_EQ(envoye, attendu);

  // More than 100 rooms: the first hundred are sent.
  std::vector<int32_t> ids(120);
  for (int i = 0; i < 120; ++i) ids[i] = i + 1;
  const PayloadGenererSalles p = EcrirePayloadGenererSalles(7, ids.data(), 120, S("[52]"));
  EXPECT_EQ(p[4], 100);
  EXPECT_EQ(p[8 + 4 * 99], 100);
  EXPECT_EQ(p[408 + 6], 0x10);  // week 52 is bit 52: byte 6, bit 4
  EXPECT_EQ(p[415], 0);
}

// A room already holding the course's neighbouring weeks wins over an equal room before it; a
// course right after a course of its class in a room takes that room rather than one after another class.
TEST_F(GroupesSalles, RoomPreferences) {
  {
    const uint32_t c = Cours(3, {groupe}, "[1..4]");
    // The course holds S2 on week 1 and the group on weeks 2..4.
    for (uint32_t l : ListerRelationsRessourceCours(c, groupe))
      if (XiAllerA(TableRelationsCours, l)) {
        TableRelationsCours->Semaines = S("[2..4]");
        XiModifier(TableRelationsCours);
      }
    ASSERT_TRUE(AjouterRessourceAuCours(c, s2, S("[1]")));
    ASSERT_TRUE(GenererSallesDuGroupe(groupe, salles));
    EXPECT_EQ(Semaines(c, s2), S("[1..4]"));
    EXPECT_EQ(Semaines(c, s1), kDomaineVide);
    EXPECT_TRUE(ListerRelationsRessourceCours(c, groupe).empty()) << "the group link is gone";
  }
  {
    const uint32_t classe = InsererRessource(kGenreClasse, "K", 4, 1680);
    const uint32_t autre = InsererRessource(kGenreClasse, "L", 5, 2240);
    // Both rooms hold a course right before; only S2's is of the same class.
    const uint32_t autreAvant = Cours(10, {autre, s1});
    const uint32_t avant = Cours(10, {classe, s2});
    const uint32_t c = Cours(11, {classe, groupe});
    ASSERT_TRUE(GenererSallesDuGroupe(groupe, salles));
    EXPECT_EQ(Semaines(c, s2), S("[1..4]"));
    EXPECT_EQ(Semaines(c, s1), kDomaineVide);
    EXPECT_EQ(Semaines(avant, s2), S("[1..4]")) << "nobody disturbed";
    EXPECT_EQ(Semaines(autreAvant, s1), S("[1..4]"));
  }
}

// Two courses at the same place and one room in the group: the second keeps the group for the
// weeks no room offers, and the distribution ends.
TEST_F(GroupesSalles, DistributionEndsWhenNoRoomIsLeft) {
  TTableauCardinaux une;
  une.Ajouter(s1);
  const uint32_t a = Cours(5, {groupe});
  const uint32_t b = Cours(5, {groupe}, "[1..6]");
  ASSERT_TRUE(GenererSallesDuGroupe(groupe, une));
  EXPECT_EQ(Semaines(a, s1), S("[1..4]"));
  EXPECT_EQ(Semaines(a, groupe), kDomaineVide);
  EXPECT_EQ(Semaines(b, s1), kDomaineVide);
  EXPECT_EQ(Semaines(b, groupe), S("[1..6]")) << "weeks 5 and 6 lie outside the calculation";
  EXPECT_EQ(BilanDerniereDistribution.SemainesSansSalle, 4);
  EXPECT_EQ(BilanDerniereDistribution.Parcours, 1);
}

// A room group brought back to one room (the resources' command, here where no server is): its
// attached rooms first refuse it; without them, what its courses hold decides, and an accepted
// change lets the rooms of the group go.
TEST_F(GroupesSalles, ARoomGroupGoesBackToOneRoomOnlyWhenItsCoursesAllowIt) {
  auto nombreSalles = [](uint32_t salle) {
    return XiAllerA(TableRessources, salle) ? TableRessources->Salle.NombreSalles : -1;
  };
  ASSERT_TRUE(XiAllerA(TableRessources, groupe));
  EXPECT_FALSE(ModifierNombreSallesRessource(1)) << "two rooms are attached below it";
  EXPECT_EQ(nombreSalles(groupe), 2);

  // A group without attached rooms, held by courses as each case says.
  struct Cas {
    const char* quoi;
    int32_t demande;
    bool accepte;
  };
  const Cas cas[] = {
      {"a course holding it twice in one week", 1, false},
      {"two placed courses meeting on a week", 1, false},
      {"two courses at different places", 1, true},
      {"fewer rooms than a course holds in one week", 2, false},
      {"as many rooms as a course holds in one week", 3, true},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    const uint32_t g = InsererRessource(kGenreSalle, "G" + std::to_string(i), 10 + static_cast<uint32_t>(i),
                                        4000 + 10 * static_cast<int32_t>(i), 4);
    switch (i) {
      case 0:
        AjouterLien(Cours(3, {g}), g, "[2..3]");
        break;
      case 1:
        Cours(3, {g}, "[1..4]");
        Cours(3, {g}, "[4..6]");
        break;
      case 2:
        Cours(3, {g});
        Cours(4, {g});
        break;
      default: {
        const uint32_t cours = Cours(3, {g});
        AjouterLien(cours, g, "[2]");
        AjouterLien(cours, g, "[2]");
      }
    }
    ASSERT_TRUE(XiAllerA(TableRessources, g));
    EXPECT_EQ(ModifierNombreSallesRessource(c.demande), c.accepte) << c.quoi;
    EXPECT_EQ(nombreSalles(g), c.accepte ? c.demande : 4) << c.quoi;
  }

  // Accepted for a group with one attached room: the room leaves the group.
  const uint32_t seule = InsererRessource(kGenreSalle, "G9", 30, 5000, 3);
  const uint32_t s3 = InsererRessource(kGenreSalle, "S3", 31, 5010, 1);
  ASSERT_TRUE(CreerRelationRessources(seule, s3));
  ASSERT_TRUE(XiAllerA(TableRessources, seule));
  ASSERT_TRUE(ModifierNombreSallesRessource(1));
  EXPECT_FALSE(ChercherRelationRessources(seule, s3)) << "the room still hangs below the former group";
}

}  // namespace velcor::test
