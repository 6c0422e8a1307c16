/*
 * Exercises the long labels attached to resources, held in one table for classes and another for
 * rooms. The fixture loads two resources from stored bytes, records the operations notified by the
 * class table and makes the first resource current, since rights and the creation of empty labels
 * depend on the current resource. The tests then follow a label through assignment, replacement
 * and removal, through the rights hooks, and through its stored and sent forms. Hooks are global,
 * so the fixture saves or clears them around each test.
 */
#include "data/tables/LibellesRessources.h"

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
#include "foundation/Xi.h"

using velcor::test::Hex;

namespace {

class LibellesRessources : public ::testing::Test {
 protected:
  // The kind of the current resource comes from the resource table's unit; a test that replaces it
  // puts it back.
  void SetUp() override {
    Liaison = {};
    // Saved before a test replaces any of these hooks; TearDown puts them back, because the
    // replacements refer to locals of the test.
    sauves_ = ServicesLibelles;
    velcor::test::AccorderTousLesDroits();
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    // Two teachers "A" and "B", ids 560 and 1120, order numbers 1 and 2 (names and orders are unique).
    for (int32_t ident : {560, 1120}) {
      NoticeModification notice;
      notice.Operation = kOperationInsertion;
      notice.NumeroTable = NumerosTables[kEmplacementRessources];
      notice.Ident = ident;
      uint8_t* stocke = DescripteurTable(notice.NumeroTable)->TamponStocke;
      // The buffer is cleared over the full stored size, so that fields not set below are zero and
      // not remains of another record.
      std::memset(stocke, 0, static_cast<size_t>(DescripteurTable(notice.NumeroTable)->TailleStockee));
      stocke[81] = 1;  // names "A" and "B"
      // Text is stored as a length byte followed by the characters. The id divided by 560 gives 1
      // or 2, hence the names "A" and "B" and the matching order numbers.
      stocke[82] = static_cast<uint8_t>('A' + ident / 560 - 1);
      stocke[176] = static_cast<uint8_t>(ident / 560);
      ASSERT_TRUE(AppliquerModificationTable(notice));
    }
    DescripteurTable(NumeroTableLibellesClasses())->Notification1 = [](uint8_t op, int32_t, int32_t) {
      operations.push_back(op);
    };
    // The vector is static and would otherwise keep the operations of the previous test.
    operations.clear();
    // The rights are those of the current resource's kind: teacher "A" needs none.
    ASSERT_TRUE(XiAllerA(TableDeLEmplacement(kEmplacementRessources), 1));
  }
  void TearDown() override {
    Liaison = {};
    ServicesLibelles = sauves_;
    LibererToutesLesTables();
  }
  ServicesLibellesRessources sauves_;
  static inline std::vector<uint8_t> operations;
};

TEST_F(LibellesRessources, AResourceHasOneLabelAtMost) {
  EXPECT_TRUE(AffecterLibelleClasse(1, "Seconde generale"));
  // A second assignment modifies the existing record, which is why the count stays at 1 and the
  // notifications are one insertion and one modification.
  EXPECT_TRUE(AffecterLibelleClasse(1, "Seconde technologique"));
  EXPECT_EQ(XiNombre(TableLibellesClasses), 1);
  EXPECT_EQ(LibelleLongClasseDe(1), "Seconde technologique");
  EXPECT_EQ(operations, (std::vector<uint8_t>{kOperationInsertion, kOperationModification}));
  EXPECT_FALSE(AffecterLibelleClasse(9, "Nulle part"));  // no such resource
  EXPECT_EQ(LibelleLongClasseDe(2), "");
  EXPECT_EQ(LibelleLongSalleDe(1), "");  // the other table
  EXPECT_TRUE(SupprimerLibelleClasse(1));
  EXPECT_FALSE(SupprimerLibelleClasse(1));
  EXPECT_EQ(XiNombre(TableLibellesClasses), 0);
}

TEST_F(LibellesRessources, RightsFollowTheKindOfTheCurrentResource) {
  int32_t genre = 3;
  bool td = false, diplomes = true, salles = false;
  // The hooks read the locals by reference, so changing a variable below changes the next answer
  // without installing a new hook.
  ServicesLibelles.GenreRessourceCourante = [&] { return genre; };
  ServicesLibelles.DroitModifierTD = [&] { return td; };
  ServicesLibelles.DroitModifierDiplomes = [&] { return diplomes; };
  ServicesLibelles.DroitModifierSalles = [&] { return salles; };
  EXPECT_FALSE(AffecterLibelleClasse(1, "TD 1"));  // a part without DroitModifierTD
  EXPECT_TRUE(AffecterLibelleSalle(1, "x"));       // not a room: no right asked
  genre = 2;
  EXPECT_TRUE(AffecterLibelleClasse(1, "Terminale"));
  diplomes = false;
  EXPECT_FALSE(SupprimerLibelleClasse(1));
  genre = 5;
  // The right asked depends on both the table and the kind: for kind 5 a class label passes, while
  // a room label is refused as long as salles is false.
  EXPECT_TRUE(AffecterLibelleClasse(2, "Labo"));
  EXPECT_FALSE(AffecterLibelleSalle(2, "Labo"));

  // The empty label of a new resource: only for the kinds of the table, once, never the empty one.
  salles = true;
  // The empty label goes to the current resource, so the position has to be on the one without a
  // room label.
  XiAllerA(TableDeLEmplacement(kEmplacementRessources), 2);
  EXPECT_TRUE(CreerLibelleSalleVide());
  EXPECT_EQ(LibelleLongSalleDe(2), "");
  // An empty label is a real record: reading it gives the same "" as having none, and only the
  // count tells them apart.
  EXPECT_EQ(XiNombre(TableLibellesSalles), 2);
  EXPECT_FALSE(CreerLibelleSalleVide());
  EXPECT_FALSE(CreerLibelleClasseVide());  // a room has no class label
  genre = 4;
  bool vide = true;
  ServicesLibelles.RessourceCouranteVide = [&] { return vide; };
  // Refused because the current resource is reported as empty; the next attempt is refused because
  // a label exists.
  EXPECT_FALSE(CreerLibelleClasseVide());
  vide = false;
  EXPECT_FALSE(CreerLibelleClasseVide());  // it has one ("Labo")
  XiAllerA(TableDeLEmplacement(kEmplacementRessources), 1);
  td = true;
  // "Terminale" is still there, since its removal was refused earlier.
  EXPECT_FALSE(CreerLibelleClasseVide());  // "Terminale" already
}

TEST_F(LibellesRessources, StoredAndSentWithTheResourcesId) {
  AffecterLibelleClasse(2, "1ere S");
  uint8_t octets[kTailleLibelleStocke];
  LibelleMemoireVersStocke(TableLibellesClasses, octets, 80, 1);
  // The stored form names the resource by its id, 1120 = hex 460, and not by its record number 2.
  // Then come the length, the six characters and zeros up to 80 bytes: 4 + 1 + 6 = 11 are used.
  const std::string attendu = Hex("60 04 00 00  06 31 65 72 65 20 53") + std::string(80 - 11, '\0');
  EXPECT_EQ(std::string(reinterpret_cast<char*>(octets), sizeof octets), attendu);

  // Emptied, so that the label found afterwards can only come from the bytes read.
  LibererTableLibellesClasses();
  CreerTableLibellesClasses();
  const std::string inconnue = Hex("99 00 00 00 01 41") + std::string(74, '\0');
  // Three slots of 80 bytes: the first holds no record, the second is the label above, and the
  // third names an id that no resource has and is dropped.
  const std::string fichier = std::string(80, '\xFF') + attendu + inconnue;
  LireEnregistrementsTable(NumeroTableLibellesClasses(), reinterpret_cast<const uint8_t*>(fichier.data()), fichier.size());
  EXPECT_EQ(XiNombre(TableLibellesClasses), 1);
  EXPECT_EQ(LibelleLongClasseDe(2), "1ere S");

  std::string payload;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t, int32_t n, const void* d, bool, void*, int32_t) -> uint8_t {
    EXPECT_EQ(c, CM_AFFECTER_LIBELLE_SALLE);
    payload.assign(static_cast<const char*>(d), static_cast<size_t>(n));
    return 1;
  };
  EXPECT_TRUE(AffecterLibelleSalle(1, "B12"));
  // The sent form puts the label first, in 76 bytes, and the id last (560 = hex 230), the reverse
  // of the stored form.
  EXPECT_EQ(payload, Hex("03 42 31 32") + std::string(72, '\0') + Hex("30 02 00 00"));
  // The call succeeds once the command is sent, yet the local table stays empty.
  EXPECT_EQ(XiNombre(TableLibellesSalles), 0);
}

}  // namespace
