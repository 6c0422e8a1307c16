/*
 * Checks the table of relations between subjects, where a relation of two subjects is held as one
 * record each way and a relation of a subject with itself as a single record. The fixture makes
 * three subjects with the ids 228, 456 and 684, which get the record numbers 1, 2 and 3. The tests
 * compare the pairs in table order after creation, deletion and reading, and the bytes stored or
 * sent, which carry ids in the current format.
 */
#include "data/tables/RelationsMatieres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/TablePassante.h"
#include "foundation/Xi.h"

using velcor::test::Hex;

namespace {

// Subjects (still held by the pass-through unit) of the given ids, record numbers 1, 2, ...
void Matieres(std::initializer_list<int32_t> idents) {
  for (int32_t ident : idents) {
    NoticeModification notice;
    notice.Operation = kOperationInsertion;
    notice.NumeroTable = NumerosTables[kEmplacementMatieres];
    notice.Ident = ident;
    ASSERT_TRUE(AppliquerModificationTable(notice));
  }
}

std::vector<std::pair<uint32_t, uint32_t>> RelationsRelationsMatieresTest() {
  std::vector<std::pair<uint32_t, uint32_t>> v;
  for (bool b = XiPremier(TableRelationsMatieres, 0); b; b = XiSuivant(TableRelationsMatieres, 0))
    v.push_back({TableRelationsMatieres->Premiere, TableRelationsMatieres->Seconde});
  return v;
}

class RelationsMatieres : public ::testing::Test {
 protected:
  void SetUp() override {
    Liaison = {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    Matieres({228, 456, 684});
  }
  void TearDown() override {
    Liaison = {};
    // The function set by the first test refers to one of its local variables, so it must not
    // outlive that test. The version is put back below because another test changes it.
    MaximumHeuresParJourMatiere = nullptr;
    LibererToutesLesTables();
    VersionBaseCourante();
  }
  static void Lire(const std::string& enregistrements) {
    // Fills position 0 with an eight-byte record of FF, so the given records start at position 8.
    const std::string octets = std::string(8, '\xFF') + enregistrements;
    LireEnregistrementsTable(NumeroTableRelationsMatieres(), reinterpret_cast<const uint8_t*>(octets.data()),
                             octets.size());
  }
};

TEST_F(RelationsMatieres, ARelationHoldsBothWays) {
  ASSERT_TRUE(CreerRelationMatieres(1, 2));
  EXPECT_EQ(RelationsRelationsMatieresTest(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}, {2, 1}}));
  EXPECT_TRUE(MatieresLiees(1, 2));
  EXPECT_TRUE(MatieresLiees(2, 1));
  EXPECT_FALSE(MatieresLiees(1, 3));
  EXPECT_FALSE(CreerRelationMatieres(2, 1));  // both already held

  // A subject related to itself: one record, related only while it has no daily maximum.
  ASSERT_TRUE(CreerRelationMatieres(3, 3));
  EXPECT_EQ(XiNombre(TableRelationsMatieres), 3);
  int32_t maximum = 0;
  // maximum is captured by reference, so changing it changes the next answer: 0 lets the relation
  // of 3 with itself count, 4 does not.
  MaximumHeuresParJourMatiere = [&](uint32_t) { return maximum; };
  EXPECT_TRUE(MatieresLiees(3, 3));
  maximum = 4;
  EXPECT_FALSE(MatieresLiees(3, 3));
  EXPECT_FALSE(MatieresLiees(1, 1));

  // The walk over the current subject's relations, then all of them deleted.
  XiAllerA(TableDeLEmplacement(kEmplacementMatieres), 2);
  int vues = 0;
  EXPECT_FALSE(ParcourirRelationsDeLaMatiere([&](void*) {
    ++vues;
    return false;
  }, nullptr));
  EXPECT_EQ(vues, 2);
  ASSERT_TRUE(SupprimerRelationsDeLaMatiere(2));
  EXPECT_EQ(RelationsRelationsMatieresTest(), (std::vector<std::pair<uint32_t, uint32_t>>{{3, 3}}));
  EXPECT_FALSE(MatieresLiees(1, 2));
}

TEST_F(RelationsMatieres, StoredByTheSubjectsIds) {
  CreerRelationMatieres(1, 2);
  ASSERT_TRUE(XiAllerA(TableRelationsMatieres, 1));
  uint8_t octets[8];
  // Record 1 is the pair (1, 2); 228 is 0xE4 and 456 is 0x1C8.
  RelationMatieresMemoireVersStockee(TableRelationsMatieres, octets, 8, 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(octets), 8), Hex("E4 00 00 00 C8 01 00 00"));

  LibererToutesLesTables();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  Matieres({228, 456, 684});
  // (456, 684) and (684, 684) resolve; an unknown id is not loaded.
  Lire(Hex("C8 01 00 00 AC 02 00 00  AC 02 00 00 AC 02 00 00  C8 01 00 00 99 00 00 00"));
  EXPECT_EQ(RelationsRelationsMatieresTest(), (std::vector<std::pair<uint32_t, uint32_t>>{{2, 3}, {3, 3}}));

  // Before 4.0.99: record numbers; a pair with a number that is not a subject is (0, 0).
  LibererToutesLesTables();
  // Set before the tables are created again and read. No subject has the number 7, and unlike the
  // unknown id above, its record is kept.
  VersionBase = {"", 4, 0, 7, 0};
  CreerToutesLesTables();
  InscrireToutesLesTables();
  Matieres({228, 456});
  Lire(Hex("01 00 00 00 02 00 00 00  02 00 00 00 07 00 00 00"));
  EXPECT_EQ(RelationsRelationsMatieresTest(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}, {0, 0}}));
}

TEST_F(RelationsMatieres, CommandsCarryTheSubjectsIds) {
  struct Envoi {
    uint32_t commande;
    int32_t parametre;
    std::string payload;
  };
  std::vector<Envoi> envois;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t n, const void* d, bool, void*, int32_t) -> uint8_t {
    envois.push_back({c, p, std::string(static_cast<const char*>(d), static_cast<size_t>(n))});
    return 1;
  };
  // One command covers the relation: the payload is 684 then 228, in the order of the arguments,
  // and the mirrored pair is not sent.
  CreerRelationMatieres(3, 1);
  SupprimerRelationsDeLaMatiere(2);
  ASSERT_EQ(envois.size(), 2u);
  EXPECT_EQ(envois[0].commande, CM_CREER_RELATION_MATIERES);
  EXPECT_EQ(envois[0].payload, Hex("AC 02 00 00 E4 00 00 00"));
  EXPECT_EQ(envois[1].commande, CM_SUPPRIMER_RELATIONS_DE_LA_MATIERE);
  EXPECT_EQ(envois[1].payload, Hex("C8 01 00 00"));
  EXPECT_EQ(XiNombre(TableRelationsMatieres), 0);
}

}  // namespace
