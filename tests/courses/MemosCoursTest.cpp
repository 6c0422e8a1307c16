/*
 * Checks how memos get their keys, how they fill 264 stored bytes, how a course gains, changes and
 * loses its memo, and what goes out when commands are sent to the server. New keys come from the
 * counter DerniereCleMemo, which creating a memo or reading one with a higher key moves forward.
 * The first three tests work on the local tables; the last replaces the sender and examines the
 * requests.
 */
#include "courses/MemosCours.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "foundation/Xi.h"

namespace {

using velcor::test::InsererStocke;
using velcor::test::Octets;

class Memos : public velcor::test::AvecBaseCours {};

TEST_F(Memos, KeysFollowTheBasesHighestKey) {
  int modifiee = 0;
  Liaison.MarquerBaseModifiee = [&] { ++modifiee; };
  DerniereCleMemo = 12;
  ASSERT_TRUE(CreerMemo("Salle"));
  EXPECT_EQ(TableMemos->Cle, 13u);
  ASSERT_TRUE(CreerMemo("TP"));
  EXPECT_EQ(TableMemos->Cle, 14u);
  EXPECT_EQ(DerniereCleMemo, 14u);
  EXPECT_EQ(modifiee, 2);
  // A memo read with a higher key raises the highest key.
  ASSERT_TRUE(InsererStocke(kEmplacementMemos, Octets("00 00 00 00 28 00 00 00 01 41"), 264));
  // The key is the four bytes at offset 4, low byte first: 28 00 00 00 is 40.
  EXPECT_EQ(DerniereCleMemo, 40u);
  ASSERT_TRUE(CreerMemo("B"));
  EXPECT_EQ(TableMemos->Cle, 41u);
  // A key already present is not inserted and not counted.
  DerniereCleMemo = 12;
  // With the counter back at 12 the next key would be 13, which the first memo holds; the refusal
  // must leave both the counter and the command stack as they were.
  EXPECT_FALSE(CreerMemo("C"));
  EXPECT_EQ(DerniereCleMemo, 12u);
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
}

TEST_F(Memos, StoredBytesByHand) {
  const std::string texte(255, 'x');
  ASSERT_TRUE(CreerMemo(texte));
  EXPECT_EQ(TexteMemoCourant(), texte) << "255 characters kept whole";
  uint8_t stocke[264];
  std::memset(stocke, 0xAA, sizeof stocke);
  EcrireMemoStocke(TableMemos, stocke, 264, 0);
  // Four zero bytes, the key 1, then the text's length in one byte: FF is 255, the longest text it
  // can describe.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stocke), 9), Octets("00 00 00 00 01 00 00 00 FF"));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stocke) + 9, 255), texte);
  EXPECT_EQ(TableMemos->Identifiant, 264);

  ASSERT_TRUE(ModifierTexteMemoCourant("Salle"));
  EcrireMemoStocke(TableMemos, stocke, 264, 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stocke), 16), Octets("00 00 00 00 01 00 00 00 05 53 61 6C 6C 65 00 00"));
  // The buffer still holds the x characters of the first write, so zeros from offset 14 (9 + 5) to
  // the end show that a shorter text clears what follows it.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stocke) + 14, 250), std::string(250, '\0'));
}

TEST_F(Memos, TheMemoOfACourse) {
  ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 102));
  EXPECT_FALSE(ModifierTexteMemoCours("")) << "no memo, empty text";
  EXPECT_EQ(XiNombre(TableMemos), 0);
  ASSERT_TRUE(ModifierTexteMemoCours("Labo"));
  ASSERT_NE(TableCours->Memo, 0u);
  EXPECT_EQ(TexteMemoCours(), "Labo");
  // The number is kept to show that a second text rewrites the same memo instead of creating
  // another.
  const uint32_t memo = TableCours->Memo;
  ASSERT_TRUE(ModifierTexteMemoCours("Labo 2"));
  EXPECT_EQ(TableCours->Memo, memo);
  EXPECT_EQ(TexteMemoCours(), "Labo 2");
  EXPECT_TRUE(ModifierTexteMemoCours(""));
  EXPECT_EQ(TableCours->Memo, 0u);
  EXPECT_EQ(XiNombre(TableMemos), 0) << "an empty text deletes the memo";
}

TEST_F(Memos, RequestsChangeNothingHere) {
  struct Envoi {
    uint32_t commande;
    int32_t parametre;
    std::string payload;
  };
  std::vector<Envoi> envois;
  // From here on the commands go through the sender below instead of changing the table.
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t t, const void* o, bool, void*, int32_t) {
    // A request without payload may pass a null pointer, from which a string must not be built.
    envois.push_back({c, p, std::string(static_cast<const char*>(o ? o : ""), static_cast<size_t>(t))});
    return uint8_t{1};
  };
  ASSERT_TRUE(InsererStocke(kEmplacementMemos, Octets("00 00 00 00 07 00 00 00 01 41"), 264));
  ASSERT_TRUE(XiAllerA(TableMemos, 1));
  EXPECT_TRUE(SupprimerMemoCourant());
  EXPECT_TRUE(CreerMemo("Hi"));
  EXPECT_TRUE(EnvoyerDefautsMemos());
  ASSERT_EQ(envois.size(), 3u);
  EXPECT_EQ(envois[0].commande, CM_SUPPRIMER_MEMO);
  EXPECT_EQ(envois[0].parametre, 7) << "the key, not the id";
  // One length byte and 255 characters, sent whole however short the text is.
  EXPECT_EQ(envois[1].payload.size(), 256u);
  EXPECT_EQ(envois[1].payload.substr(0, 3), "\x02Hi");
  EXPECT_EQ(envois[2].commande, CM_CREER_MEMOS_PAR_DEFAUT);
  // The memo inserted at the start is still the only one: neither the deletion nor the creation
  // touched the local table.
  EXPECT_EQ(XiNombre(TableMemos), 1);
}

}  // namespace
