/*
 * Checks how dispatching a message by its code fills the protocol trace. A test registers handlers
 * in the registry, runs codes through ExecuterTypeMessage and reads the records back by rank,
 * oldest first. The trace and its refresh hook live outside the fixture, so SetUp starts a new
 * trace, and a test that sets the hook must clear it.
 */
#include "network/transport/VclProtocole.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace velcor::reseau;

class VclProtocoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreerTraceProtocole();  // a fresh trace for each test
    CreerRegistreMessages(registre);
  }
  std::unique_ptr<TRegistreMessages> registre;
  AdresseSocket pair{0x7F000001, 4000};
};

TEST_F(VclProtocoleTest, TheTraceKeepsTheLast2000InArrivalOrder) {
  AjouterTypeMessage(*registre, 6, "CM_ENVOYER_HOST", [](auto&, auto&, auto, auto*, auto) { return true; }, 400, 0);
  // One record more than the trace holds, numbered 1 to 2001, so number 1 must drop out.
  for (int i = 1; i <= 2001; ++i) ASSERT_TRUE(ExecuterTypeMessage(*registre, pair, {i, 2}, 0, nullptr, 6));
  ASSERT_EQ(NombreTraces(), 2000u);
  EXPECT_EQ(TraceAuRang(0)->Connexion, 2);  // the second message is now the oldest
  EXPECT_EQ(TraceAuRang(1999)->Connexion, 2001);
  for (size_t r = 1; r < NombreTraces(); ++r) {
    ASSERT_LE(TraceAuRang(r - 1)->Heure, TraceAuRang(r)->Heure);
    ASSERT_LT(TraceAuRang(r - 1)->Sequence, TraceAuRang(r)->Sequence);  // equal times keep their order
  }
  const auto textes = TextesTrace(*TraceAuRang(0));
  ASSERT_EQ(textes.size(), 6u);
  EXPECT_EQ(textes[0].size(), 8u);  // hh:nn:ss
  EXPECT_EQ(textes[1], "CM_ENVOYER_HOST (6)");
  EXPECT_EQ(textes[2], "<--");
  EXPECT_EQ(textes[3], "???");
  EXPECT_EQ(textes[4], "127.0.0.1");
  EXPECT_EQ(textes[5], "2");
}

TEST_F(VclProtocoleTest, DispatchOfUnknownCodesFailingHandlersAndLongNames) {
  // Code 0 succeeds with no handler registered, while 9 fails; neither leaves a trace record.
  EXPECT_TRUE(ExecuterTypeMessage(*registre, pair, {}, 0, nullptr, 0));
  EXPECT_FALSE(ExecuterTypeMessage(*registre, pair, {}, 0, nullptr, 9));
  EXPECT_EQ(NombreTraces(), 0u);
  const std::string nom(60, 'N');
  int appels = 0;
  AjouterTypeMessage(*registre, 9, nom, [&](auto&, auto&, auto, auto*, auto) -> bool {
    ++appels;
    throw std::runtime_error("panne");
  }, 0, 0);
  AjouterTypeMessage(*registre, 9, "SECOND", [](auto&, auto&, auto, auto*, auto) { return true; }, 0, 0);
  // The throw comes back as false instead of leaving the call, yet the message is still traced
  // once.
  EXPECT_FALSE(ExecuterTypeMessage(*registre, pair, {}, 0, nullptr, 9));  // the first registration runs
  EXPECT_EQ(appels, 1);
  ASSERT_EQ(NombreTraces(), 1u);
  EXPECT_EQ(TraceAuRang(0)->Nom, std::string(50, 'N'));
}

TEST_F(VclProtocoleTest, TheVisibleWindowIsRefreshedAtEveryRecord) {
  int rafraichissements = 0;
  ActualiserFenetreTrace = [&] { ++rafraichissements; };
  AjouterTypeMessage(*registre, 6, "X", [](auto&, auto&, auto, auto*, auto) { return true; }, 0, 0);
  ExecuterTypeMessage(*registre, pair, {}, 0, nullptr, 6);
  ExecuterTypeMessage(*registre, pair, {}, 0, nullptr, 6);
  // The hook captures a local counter by reference, so it must not outlive this test.
  ActualiserFenetreTrace = nullptr;
  EXPECT_EQ(rafraichissements, 2);
}

}  // namespace
