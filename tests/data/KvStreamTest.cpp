/*
 * Checks how a selection of records becomes the id list carried in a command, how a received list
 * becomes record numbers again, and how size-prefixed blocks are written to and read from a
 * stream. The selection tests share a table of four records whose ids are nine times their record
 * numbers, so both forms can be worked out by hand. Each test fills the fixture's selection,
 * either itself or through the reader, and the fixture frees it. The block test needs no table and
 * works on a memory stream alone.
 */
#include "data/base/KvStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/RenvoisTables.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

using velcor::test::Hex;

namespace {

// Course groupings (slot 25): 9-byte records, found by id through their registered positioning
// (ids below 9 are record numbers).
constexpr int32_t kEmplacement = 25;

class Selections : public ::testing::Test {
 protected:
  void SetUp() override {
    CreerToutesLesTables();
    InscrireToutesLesTables();
    table = TableDeLEmplacement(kEmplacement);
    for (int32_t ident : {9, 18, 27, 36}) {
      // Records arrive as insertion notices, as they would from the server. The stored bytes must
      // be in the table's buffer before the notice is applied, because the notice itself carries
      // just the operation, table and id.
      NoticeModification notice;
      notice.Operation = kOperationInsertion;
      notice.NumeroTable = NumerosTables[kEmplacement];
      notice.Ident = ident;
      std::memset(DescripteurTable(notice.NumeroTable)->TamponStocke, ident, 9);
      ASSERT_TRUE(AppliquerModificationTable(notice));
    }
    EnsembleInitialiser(selection);
  }
  void TearDown() override {
    EnsembleLiberer(selection);
    LibererToutesLesTables();
  }
  // Record numbers 1..4 hold the ids 9, 18, 27, 36.
  void Selectionner(std::vector<uint32_t> numeros) {
    // Appending keeps the caller's order, which the id list must reproduce.
    for (uint32_t n : numeros) EnsembleAjouterEnFin(n, selection);
  }
  void* table = nullptr;
  EnsembleCardinaux selection{};
};

std::string OctetsKvStreamTest(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

TEST_F(Selections, IdListsLeaveOutDeletedRecords) {
  // Deletes record 3 but leaves its number in the selection below, then parks the position on
  // record 2 to see whether it is kept.
  ASSERT_TRUE(XiAllerA(table, 3));
  ASSERT_TRUE(XiSupprimer(table));
  ASSERT_TRUE(XiAllerA(table, 2));
  Selectionner({4, 3, 1});
  std::vector<uint8_t> liste;
  TKvStream::EcrireSelectionDansBuffer(selection, table, liste);
  // The count is that of the ids written, 2, and not of the 3 numbers selected. Records 4 and 1
  // follow in selection order as 36 (hex 24) and 9, each a little-endian 32-bit integer.
  EXPECT_EQ(OctetsKvStreamTest(liste), Hex("02 00 00 00 24 00 00 00 09 00 00 00"));
  EXPECT_EQ(XiNumeroCourant(table), 2u) << "the position is kept";

  const uint8_t arguments[] = {0x01, 0x00};
  std::vector<uint8_t> payload;
  TKvStream::EmpaqueterArgumentsEtSelection(table, arguments, 2, payload, selection);
  // The arguments come first, unchanged, and the list follows with no padding, so its count starts
  // at offset 2.
  EXPECT_EQ(OctetsKvStreamTest(payload), Hex("01 00 02 00 00 00 24 00 00 00 09 00 00 00"));

  EnsembleCardinaux vide;
  EnsembleInitialiser(vide);
  // The buffer still holds the earlier list: it must be replaced, not extended, and an empty
  // selection still writes its zero count.
  TKvStream::EcrireSelectionDansBuffer(vide, table, liste);
  EXPECT_EQ(OctetsKvStreamTest(liste), Hex("00 00 00 00"));
  EnsembleLiberer(vide);
}

TEST_F(Selections, IdListsReadBackIntoRecordNumbers) {
  // Ids in the reply's order; 45 and 5 (an id below the record size is a record number, and there
  // are four) are not held and are left out.
  const std::string reponse = Hex("04 00 00 00 1B 00 00 00 2D 00 00 00 09 00 00 00 05 00 00 00 EE");
  const auto* debut = reinterpret_cast<const uint8_t*>(reponse.data());
  const uint8_t* apres =
      TKvStream::LireSelectionDepuisBuffer(debut, static_cast<int32_t>(reponse.size()), table, kEmplacement, selection);
  // The reader stops after the count and four ids, 4 + 4 * 4 = 20 bytes, even though two ids were
  // left out. The byte EE that follows is left to the caller.
  EXPECT_EQ(apres, debut + 20);
  ASSERT_EQ(selection.Nombre, 2);
  EXPECT_EQ(selection.Valeurs[0], 3u);
  EXPECT_EQ(selection.Valeurs[1], 1u);

  // A count that the bytes do not hold, or a negative one, reads nothing.
  for (const std::string& mauvaise : {Hex("03 00 00 00 09 00 00 00"), Hex("FF FF FF FF"), Hex("01 00")}) {
    EnsembleCardinaux lue;
    EnsembleInitialiser(lue);
    // The null result tells a malformed list from a valid empty one. The three inputs announce
    // more ids than they hold, a count of -1, and fewer bytes than the count itself takes.
    EXPECT_EQ(TKvStream::LireSelectionDepuisBuffer(reinterpret_cast<const uint8_t*>(mauvaise.data()),
                                                   static_cast<int32_t>(mauvaise.size()), table, kEmplacement, lue),
              nullptr);
    EXPECT_EQ(lue.Nombre, 0);
    EnsembleLiberer(lue);
  }
}

TEST(BlocsTailles, SizePrefixedBlocks) {
  velcor::platform::TMemoryStream flux;
  const char douze[] = "abcdefghijkl";
  ASSERT_TRUE(TKvStream::EcrireBloc(flux, douze, 12));
  ASSERT_TRUE(TKvStream::EcrireBloc(flux, "xy", 2));
  ASSERT_TRUE(TKvStream::EcrireBloc(flux, "mn", 2));
  EXPECT_EQ(std::string(flux.Octets().begin(), flux.Octets().begin() + 6), Hex("0C 00 00 00 61 62"));
  // Writing leaves the position at the end, so the stream has to be rewound before reading.
  flux.SetPosition(0);
  char huit[8] = {};
  // False here means that the sizes differ, not that nothing was read. The four surplus bytes must
  // be passed over, or the next read would take "ijkl" for a length.
  EXPECT_FALSE(TKvStream::LireBloc(flux, huit, 8));  // larger block: filled, surplus skipped
  EXPECT_EQ(std::string(huit, 8), "abcdefgh");
  char quatre[4] = {'-', '-', '-', '-'};
  EXPECT_FALSE(TKvStream::LireBloc(flux, quatre, 4));  // smaller block: its own length
  // Bytes beyond the stored length keep their former content.
  EXPECT_EQ(std::string(quatre, 4), "xy--");
  char deux[2] = {};
  EXPECT_TRUE(TKvStream::LireBloc(flux, deux, 2));
  EXPECT_EQ(std::string(deux, 2), "mn");
  EXPECT_FALSE(TKvStream::LireBloc(flux, deux, 2));  // nothing left
}

}  // namespace
