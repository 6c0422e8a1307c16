// The registry on a small table of its own: 8-byte stored records (int32 value, int32 reference)
// held in memory as id, value, reference; an id index finds them.

#include "data/base/NetXi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Eleves.h"
#include "data/tables/Ressources.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"

namespace {

struct LigneNetXiTest {
  int32_t Ident;
  int32_t Valeur;
};
constexpr int32_t kTaille = 8;

LigneNetXiTest* tableNetXiTest = nullptr;
uint8_t tamponNetXiTest[kTaille];
int32_t numero = 0;
std::vector<std::string> journalNetXiTest;

bool VersMemoireNetXiTest(const void* stocke, void* t, int32_t ident, uint8_t operation) {
  journalNetXiTest.push_back("conv" + std::to_string(operation) + ":" + std::to_string(ident));
  if (operation == kOperationSuppression) return true;
  int32_t valeur;
  std::memcpy(&valeur, stocke, 4);
  if (valeur < 0) return false;  // a reference to nothing, say
  auto* l = static_cast<LigneNetXiTest*>(t);
  l->Ident = ident;
  l->Valeur = valeur;
  return true;
}

bool VersStockeNetXiTest(void* t, void* stocke, int32_t ident, uint8_t) {
  auto* l = static_cast<LigneNetXiTest*>(t);
  std::memcpy(stocke, &l->Valeur, 4);
  l->Ident = ident;
  return true;
}

bool PositionnerNetXiTest(int32_t ident) {
  const uint32_t courant = XiNumeroCourant(tableNetXiTest);
  tableNetXiTest->Ident = ident;
  XiChercher(tableNetXiTest, 1);
  if (StatutXi == XiTrouve) return true;
  XiAllerA(tableNetXiTest, courant);
  return false;
}

void Avant(void*, void**, int32_t ident, uint8_t op) { journalNetXiTest.push_back("avant" + std::to_string(op) + ":" + std::to_string(ident)); }
void Apres(void*, void*, int32_t ident, uint8_t op) { journalNetXiTest.push_back("apres" + std::to_string(op) + ":" + std::to_string(ident)); }
void Notif1(uint8_t op, int32_t n, int32_t ident) {
  journalNetXiTest.push_back("n1:" + std::to_string(op) + "," + std::to_string(n) + "," + std::to_string(ident));
}
void Notif2(uint8_t op, int32_t n, int32_t ident) {
  journalNetXiTest.push_back("n2:" + std::to_string(op) + "," + std::to_string(n) + "," + std::to_string(ident));
}

std::string Ordre(uint8_t op, int32_t table, int32_t ident, std::vector<int32_t> champs) {
  std::string o(1, static_cast<char>(op));
  o.append(reinterpret_cast<const char*>(&table), 4);
  o.append(reinterpret_cast<const char*>(&ident), 4);
  for (int32_t c : champs) o.append(reinterpret_cast<const char*>(&c), 4);
  return o;
}

void InsererNetXiTest(int32_t ident, int32_t valeur) {
  tableNetXiTest->Ident = ident;
  tableNetXiTest->Valeur = valeur;
  ASSERT_TRUE(XiInserer(tableNetXiTest));
}

// Identifiers of the records in record-number order.
std::vector<int32_t> Idents() {
  std::vector<int32_t> v;
  for (bool b = XiPremier(tableNetXiTest, 0); b; b = XiSuivant(tableNetXiTest, 0)) v.push_back(tableNetXiTest->Ident);
  return v;
}

class Registre : public ::testing::Test {
 protected:
  void SetUp() override {
    ViderRegistre();
    XiCreerTable(tableNetXiTest, 0, sizeof(LigneNetXiTest), 1);
    XiDefinirIndex(tableNetXiTest, 1, 1, false);
    XiDefinirSegment(tableNetXiTest, 1, 1, &tableNetXiTest->Ident, 4, ComparerEntierLong);
    numero = EnregistrerTablePersistante(tamponNetXiTest, reinterpret_cast<void**>(&tableNetXiTest), kTaille, ".ESSAI", VersMemoireNetXiTest,
                                         VersStockeNetXiTest, nullptr, 0, Avant, Apres, Notif1, Notif2, nullptr, PositionnerNetXiTest, 0);
    journalNetXiTest.clear();
    MarquerBaseRecue();
    MessageTemporiseRegistre = [](const std::string& texte, const std::string&, uint32_t delai) {
      journalNetXiTest.push_back("message:" + std::to_string(delai) + ":" + texte);
    };
  }
  void TearDown() override {
    MessageTemporiseRegistre = nullptr;
    ViderRegistre();
    if (tableNetXiTest) XiDetruireTable(tableNetXiTest);
    tableNetXiTest = nullptr;
  }
};

TEST_F(Registre, RegistrationNumbersExtensionAndLimits) {
  EXPECT_EQ(numero, 1);
  EXPECT_EQ(DescripteurTable(1)->Extension, ".ESS");
  EXPECT_EQ(DescripteurTable(0), nullptr);
  EXPECT_EQ(DescripteurTable(2), nullptr);
  EXPECT_EQ(PositionVersIdent(1, 3), 24);
  EXPECT_EQ(IdentVersPosition(1, 26), 3u);
  // Stored sizes beyond what an order can carry, and a 201st table, are refused.
  EXPECT_EQ(EnregistrerTablePersistante(tamponNetXiTest, nullptr, 2049, ".X", VersMemoireNetXiTest, VersStockeNetXiTest, nullptr, 0, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, PositionnerNetXiTest, 0),
            0);
  for (int i = 2; i <= kMaximumTablesPersistantes; ++i)
    ASSERT_EQ(EnregistrerTablePersistante(tamponNetXiTest, nullptr, 4, ".X", VersMemoireNetXiTest, VersStockeNetXiTest, nullptr, 0, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, PositionnerNetXiTest, 0),
              i);
  EXPECT_EQ(EnregistrerTablePersistante(tamponNetXiTest, nullptr, 4, ".X", VersMemoireNetXiTest, VersStockeNetXiTest, nullptr, 0, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, PositionnerNetXiTest, 0),
            0);
}

// A block's record is an empty place, skipped, only when all its bytes are 0xFF: records with
// 0xFF in their first byte, their last or all but one are converted (the converter refuses a
// negative value, and the records it accepts are inserted).
TEST_F(Registre, OnlyRecordsAllOf0xFFAreSkippedWhenABlockIsRead) {
  const std::string bloc = std::string(8, '\xFF') + velcor::test::Hex("FF 00 00 00 FF FF FF FF") + std::string(8, '\xFF') +
                           velcor::test::Hex("FF FF FF 7F FF FF FF FF") + velcor::test::Hex("FF FF FF FF FF FF FF 00") +
                           velcor::test::Hex("00 FF FF FF FF FF FF FF");
  LireEnregistrementsTable(numero, reinterpret_cast<const uint8_t*>(bloc.data()), bloc.size());
  EXPECT_EQ(journalNetXiTest, (std::vector<std::string>{"conv0:8", "conv0:24", "conv0:32", "conv0:40"}));
  EXPECT_EQ(Idents(), (std::vector<int32_t>{8, 24}));
}

TEST_F(Registre, OrdersAreAppliedThroughConvertersAndHooks) {
  InsererNetXiTest(16, 7);
  const uint32_t courant = XiNumeroCourant(tableNetXiTest);

  std::string o = Ordre(kOperationInsertion, 1, 24, {42, 0});
  EXPECT_TRUE(RecevoirOrdreModification(o.data(), static_cast<int32_t>(o.size())));
  o = Ordre(kOperationModification, 1, 16, {8, 0});
  EXPECT_TRUE(RecevoirOrdreModification(o.data(), static_cast<int32_t>(o.size())));
  EXPECT_EQ(journalNetXiTest, (std::vector<std::string>{"avant0:24", "conv0:24", "apres0:24", "avant1:16", "conv1:16",
                                               "apres1:16"}));
  EXPECT_EQ(XiNumeroCourant(tableNetXiTest), courant) << "the current record stays where it was";
  EXPECT_EQ(XiNombre(tableNetXiTest), 2);
  ASSERT_TRUE(PositionnerNetXiTest(16));
  EXPECT_EQ(tableNetXiTest->Valeur, 8);
  ASSERT_TRUE(PositionnerNetXiTest(24));
  EXPECT_EQ(tableNetXiTest->Valeur, 42);

  // Deletion: the converter is told, the position (24 / 8) joins the freed positions.
  journalNetXiTest.clear();
  o = Ordre(kOperationSuppression, 1, 24, {});
  ASSERT_EQ(o.size(), 9u);
  EXPECT_TRUE(RecevoirOrdreModification(o.data(), 9));
  EXPECT_FALSE(PositionnerNetXiTest(24));
  EXPECT_EQ(journalNetXiTest, (std::vector<std::string>{"avant2:24", "conv2:24", "apres2:24"}));
  int32_t position;
  EXPECT_TRUE(EnsembleChercher(3, DescripteurTable(1)->PositionsLiberees, position));
  // An insertion at that position takes it out again.
  o = Ordre(kOperationInsertion, 1, 24, {5, 0});
  RecevoirOrdreModification(o.data(), static_cast<int32_t>(o.size()));
  EXPECT_EQ(DescripteurTable(1)->PositionsLiberees.Nombre, 0);
}

TEST_F(Registre, RefusedAndMissingRecords) {
  InsererNetXiTest(16, 7);
  // Refused by the converter: the timed message, nothing inserted, the position still taken out.
  EnsembleAjouter(5, DescripteurTable(1)->PositionsLiberees);
  std::string o = Ordre(kOperationInsertion, 1, 40, {-1, 0});
  RecevoirOrdreModification(o.data(), static_cast<int32_t>(o.size()));
  EXPECT_EQ(XiNombre(tableNetXiTest), 1);
  EXPECT_EQ(DescripteurTable(1)->PositionsLiberees.Nombre, 0);
  ASSERT_EQ(journalNetXiTest.size(), 4u);
  EXPECT_EQ(journalNetXiTest[2].rfind("message:15000:", 0), 0u) << journalNetXiTest[2];
  EXPECT_NE(journalNetXiTest[2].find(TraduireCleFichiers("netmodifP") + " " + TraduireCleFichiers("netmodifd")),
            std::string::npos);

  // A deletion or modification of an id the table does not hold changes and reports nothing.
  journalNetXiTest.clear();
  o = Ordre(kOperationSuppression, 1, 32, {});
  RecevoirOrdreModification(o.data(), 9);
  EXPECT_EQ(XiNombre(tableNetXiTest), 1);
  EXPECT_EQ(journalNetXiTest, (std::vector<std::string>{"apres2:32"}));
}

TEST_F(Registre, MalformedOrdersAreRefused) {
  InsererNetXiTest(16, 7);
  const std::string insertion = Ordre(kOperationInsertion, 1, 24, {42, 0});
  // Before a base has been received nothing is applied (the mark is never lowered in a run, so the
  // notice is applied directly here to show the guard on table numbers).
  struct Cas {
    int32_t table;
    int32_t taille;
    bool accepte;
  } cas[] = {
      {0, 17, true}, {2, 17, true}, {-1, 17, true},  // unknown tables: accepted as orders, applied nowhere
      {1, 8, false},                                  // shorter than its header
      {1, 9 + 2049, false},                           // more record than a notice holds
  };
  for (const Cas& c : cas) {
    std::string o = Ordre(kOperationInsertion, c.table, 24, {42, 0});
    o.resize(static_cast<size_t>(c.taille), '\0');
    EXPECT_EQ(RecevoirOrdreModification(o.data(), c.taille), c.accepte) << c.table << "/" << c.taille;
  }
  EXPECT_EQ(XiNombre(tableNetXiTest), 1);
  NoticeModification notice;
  notice.NumeroTable = 7;
  EXPECT_FALSE(AppliquerModificationTable(notice));
  // A full 2048-byte record is accepted.
  std::string o = insertion;
  o.resize(9 + 2048, '\0');
  EXPECT_TRUE(RecevoirOrdreModification(o.data(), static_cast<int32_t>(o.size())));
  EXPECT_EQ(XiNombre(tableNetXiTest), 2);
}

TEST_F(Registre, NoOrderReachesAFreedTable) {
  InsererNetXiTest(16, 7);
  XiDetruireTable(tableNetXiTest);
  tableNetXiTest = nullptr;
  const std::string o = Ordre(kOperationModification, 1, 16, {8, 0});
  EXPECT_TRUE(RecevoirOrdreModification(o.data(), static_cast<int32_t>(o.size())));
  NoticeModification notice;
  notice.NumeroTable = 1;
  notice.Ident = 16;
  notice.Operation = kOperationSuppression;
  EXPECT_FALSE(AppliquerModificationTable(notice));
  EXPECT_TRUE(journalNetXiTest.empty());
}

TEST_F(Registre, NotificationsCallBothRoutinesUnlessSuspended) {
  NotifierModificationTable(kOperationModification, 1, 16);
  NotificationsTablesSuspendues = true;
  NotifierModificationTable(kOperationInsertion, 1, 0);
  NotificationsTablesSuspendues = false;
  NotifierModificationTable(kOperationInsertion, 9, 0);
  EXPECT_EQ(journalNetXiTest, (std::vector<std::string>{"n1:1,1,16", "n2:1,1,16"}));
}

TEST_F(Registre, WritingRenumbersAndSnapshotsUndoIt) {
  InsererNetXiTest(52, 1);
  InsererNetXiTest(26, 2);
  EnsembleAjouter(9, DescripteurTable(1)->PositionsLiberees);
  velcor::test::DossierTemporaire dossier;
  EntreeTableFichier& entree = *DescripteurTable(1);
  CreerFichierEnregistrements(dossier / "t.ESS", kModeLectureEcriture, kTaille, entree.Fichier);
  ASSERT_FALSE(ErreurFichier);

  InstantaneTables();
  ASSERT_TRUE(EcrireTableFichier(1));
  FermerFichierEnregistrements(entree.Fichier);
  // From record 1 on (the header is the file layer's), in record-number order; in memory the ids follow.
  EXPECT_EQ(velcor::test::LireOctets(dossier / "t.ESS"),
            velcor::test::Hex("00 00 00 00 00 00 00 00  01 00 00 00 00 00 00 00  02 00 00 00 00 00 00 00"));
  EXPECT_EQ(Idents(), (std::vector<int32_t>{8, 16}));
  EnsembleVider(DescripteurTable(1)->PositionsLiberees);

  RestaurerInstantaneTables();
  EXPECT_EQ(Idents(), (std::vector<int32_t>{52, 26}));
  EXPECT_EQ(DescripteurTable(1)->PositionsLiberees.Nombre, 1);

  // Nothing is written while table writing is off.
  EcritureTablesActive = false;
  EXPECT_TRUE(EcrireTableFichier(1));
  EcritureTablesActive = true;
  EXPECT_EQ(Idents(), (std::vector<int32_t>{52, 26}));
}

}  // namespace

namespace {

// EffacerEnregistrement<N> on a record with room behind it: its N bytes, and only they, are zero.
template <std::size_t N>
void EffacerSansRienEcrireAuDela() {
  std::vector<uint8_t> octets(N + 32, 0xA5);
  EffacerEnregistrement<N>(octets.data());
  EXPECT_TRUE(std::all_of(octets.begin(), octets.begin() + N, [](uint8_t o) { return o == 0; })) << N;
  EXPECT_TRUE(std::all_of(octets.begin() + N, octets.end(), [](uint8_t o) { return o == 0xA5; })) << "past " << N;
}

template <std::size_t... N>
void EffacerChaqueTaille(std::index_sequence<N...>) {
  (EffacerSansRienEcrireAuDela<N + 1>(), ...);
}

}  // namespace

// A converter's record is cleared whole and alone, for every size from 1 to 80 bytes (below one
// store, whole stores, a last store that overlaps the one before) and a student's and a resource's.
TEST(EffacementEnregistrement, LesOctetsDeLEnregistrementSeulsSontMisAZero) {
  EffacerChaqueTaille(std::make_index_sequence<80>{});
  EffacerSansRienEcrireAuDela<sizeof(TypeEleve)>();
  EffacerSansRienEcrireAuDela<sizeof(TypeRessource)>();
}
