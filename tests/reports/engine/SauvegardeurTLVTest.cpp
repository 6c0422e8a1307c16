// The TLV form against hand-written bytes: written, read back, values of unknown kind counted,
// fixed-size values of another length passed over, and every damaged block refused with its
// message before anything is allocated for it. The 80-bit numbers against their bytes.

#include "reports/engine/SauvegardeurTLV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reports/engine/FormatTLV.h"
#include "reports/engine/SauvegardeurXML.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::rapports {
namespace {

using Octets = std::vector<uint8_t>;

// "TLVtlv" and a count.
Octets Niveau(uint8_t nombre) { return {'T', 'L', 'V', 't', 'l', 'v', nombre, 0, 0, 0}; }

// The left operand is taken by value and extended, so a chain such as Niveau(1) + a + b builds a
// new block and leaves the named pieces reusable.
Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Returns the bytes written to a fresh stream, so the result holds nothing but the tree's own
// output. The pointer may be null, which gives an empty result.
Octets Ecrit(const TProprietes* arbre) {
  platform::TMemoryStream flux;
  TSauvegardeurTLV::EcrireTLV(arbre, flux);
  return Octets(flux.Octets().begin(), flux.Octets().end());
}

std::unique_ptr<platform::TMemoryStream> Flux(const Octets& octets) {
  auto flux = std::make_unique<platform::TMemoryStream>();
  flux->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  // Writing leaves the position after the last byte; without this return to the start, the reader
  // would find nothing to read.
  flux->SetPosition(0);
  return flux;
}

TEST(SauvegardeurTLV, SmallTreesHaveTheirExactBytes) {
  TProprietes vide;
  EXPECT_EQ(Ecrit(&vide), Niveau(0));
  // A null tree writes no byte at all, unlike an empty tree, which still writes its ten-byte
  // header with a count of zero.
  EXPECT_EQ(Ecrit(nullptr), Octets{});

  TProprietes booleen;
  booleen.Ajouter("a", ValeurBoolean(true));
  // An entry is a 4-byte little-endian name length, the name, a kind byte, a 4-byte value length
  // and the value. Here the header takes 10 bytes and the entry 4 + 1 + 1 + 4 + 1 = 11, hence 21.
  const Octets attendu = Niveau(1) + Octets{1, 0, 0, 0, 'a', 5, 1, 0, 0, 0, 1};
  EXPECT_EQ(attendu.size(), 21u);
  EXPECT_EQ(Ecrit(&booleen), attendu);

  TProprietes imbrique;
  imbrique.Ajouter("p", ValeurProprietes(new TProprietes()));
  // A sub-tree (kind 6) has no length field: its own header follows the kind byte directly. A
  // reader therefore has to parse the nested level to find where it ends.
  EXPECT_EQ(Ecrit(&imbrique), (Niveau(1) + Octets{1, 0, 0, 0, 'p', 6} + Niveau(0)));

  TProprietes texteVide;
  texteVide.Ajouter("t", ValeurString(""));
  EXPECT_EQ(Ecrit(&texteVide), (Niveau(1) + Octets{1, 0, 0, 0, 't', 4, 0, 0, 0, 0}));
}

TEST(SauvegardeurTLV, EveryKindIsWrittenAndReadBack) {
  TProprietes arbre;
  // As 32 bits, -2 has the same bytes as the cardinal 0xFFFFFFFE below it. The kind byte, 0 or 1,
  // is what tells the two entries apart in the expected block.
  arbre.Ajouter("i", ValeurInteger(-2));
  arbre.Ajouter("c", ValeurCardinal(0xFFFFFFFEu));
  arbre.Ajouter("l", ValeurInt64(-3));
  arbre.Ajouter("x", ValeurExtended(1.0L));
  arbre.Ajouter("s", ValeurString("xy"));
  const uint8_t ensemble[2] = {0x01, 0x02};  // elements 0 and 9
  arbre.AjouterEnsemble("e", ensemble, 2);
  arbre.Ajouter("b", ValeurBlob({7, 8, 9}));
  arbre.Ajouter("p", ValeurProprietes(new TProprietes()));
  arbre.Ajouter("p.o", ValeurBoolean(false));

  Octets set32(32, 0);
  set32[0] = 0x01;
  set32[1] = 0x02;
  // Entries come out in name order, not in the order they were added. The header counts 8 because
  // "p.o" belongs to the nested level, which carries its own count of 1.
  const Octets attendu =
      Niveau(8) +                                                      // b c e i l p s x
      Octets{1, 0, 0, 0, 'b', 8, 3, 0, 0, 0, 7, 8, 9} +                // blob
      Octets{1, 0, 0, 0, 'c', 1, 4, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF} +  // cardinal
      Octets{1, 0, 0, 0, 'e', 7, 32, 0, 0, 0} + set32 +                // set
      Octets{1, 0, 0, 0, 'i', 0, 4, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF} +  // integer
      Octets{1, 0, 0, 0, 'l', 2, 8, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF} +
      Octets{1, 0, 0, 0, 'p', 6} + Niveau(1) + Octets{1, 0, 0, 0, 'o', 5, 1, 0, 0, 0, 0} +
      Octets{1, 0, 0, 0, 's', 4, 2, 0, 0, 0, 'x', 'y'} +
      Octets{1, 0, 0, 0, 'x', 3, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(Ecrit(&arbre), attendu);

  // Read into a tree that held something: only what the block holds, and the stream left
  // just after the level.
  TProprietes lu;
  lu.Ajouter("ancien", ValeurInteger(1));
  // The extra byte 0xEE stands for data that follows the tree in a larger stream. The position
  // checked after the read shows that it was not consumed.
  auto flux = Flux(attendu + Octets{0xEE});
  EXPECT_EQ(TSauvegardeurTLV::LireTLV(lu, *flux), 0);
  EXPECT_EQ(flux->Position(), static_cast<int64_t>(attendu.size()));
  EXPECT_FALSE(lu.Existe("ancien"));
  EXPECT_EQ(TSauvegardeurXML::TexteXML(lu), TSauvegardeurXML::TexteXML(arbre));
  ValeurPropriete v;
  lu.Lire("l", v);
  EXPECT_EQ(v.Int64, -3);
  lu.Lire("c", v);
  EXPECT_EQ(EnCardinal(v), 0xFFFFFFFEu);
}

TEST(SauvegardeurTLV, UnknownKindsAreCountedAndValuesOfAnotherLengthPassedOver) {
  // The four entries mix what is kept with what is passed over: "d" comes last, so it is found
  // only if the lengths of the skipped values were stepped over exactly.
  const Octets bloc = Niveau(4) +
                      Octets{1, 0, 0, 0, 'a', 0, 8, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8} +  // an 8-byte Integer
                      Octets{1, 0, 0, 0, 'b', 9, 3, 0, 0, 0, 1, 2, 3} +               // kind 9
                      Octets{1, 0, 0, 0, 'c', 6} + Niveau(1) + Octets{1, 0, 0, 0, 'z', 200, 0, 0, 0, 0} +
                      Octets{1, 0, 0, 0, 'd', 5, 1, 0, 0, 0, 1};
  TProprietes lu;
  auto flux = Flux(bloc);
  // The result adds up the levels: kind 9 at the top and kind 200 inside "c" make 2. The Integer
  // of 8 bytes is dropped without being counted, since its kind is known.
  EXPECT_EQ(TSauvegardeurTLV::LireTLV(lu, *flux), 2);
  EXPECT_EQ(flux->Position(), static_cast<int64_t>(bloc.size()));
  EXPECT_FALSE(lu.Existe("a"));
  EXPECT_FALSE(lu.Existe("b"));
  EXPECT_TRUE(lu.Existe("c"));
  EXPECT_FALSE(lu.Existe("c.z"));
  EXPECT_TRUE(lu.Existe("d"));
}

TEST(SauvegardeurTLV, DamagedBlocksAreRefusedWithTheirMessage) {
  struct Cas {
    const char* quoi;
    Octets octets;
    std::string message;
  };
  const std::string tronque = "Corruption : bloc TLV tronqu\xE9";
  // The smallest entry, with a one-byte name and an empty value, takes 4 + 1 + 1 + 4 = 10 bytes,
  // so a count of 2 cannot fit in 11 bytes. The entry cut short after its name leaves 6 + 10 + 5 =
  // 21 bytes after the first header, enough for that count, so the refusal comes from the cut
  // itself.
  const std::vector<Cas> cas = {
      {"another magic", Octets{'A', 'B', 'C', 'D', 'E', 'F', 0, 0, 0, 0},
       "Header \"TLVtlv\" non respect\xE9, trouv\xE9 $414243444546"},
      {"a short magic", Octets{'T', 'L'}, "Header \"TLVtlv\" non respect\xE9, trouv\xE9 $544C"},
      {"a negative count", Octets{'T', 'L', 'V', 't', 'l', 'v', 0xFF, 0xFF, 0xFF, 0xFF},
       "Corruption : header indique -1 propri\xE9t\xE9s"},
      {"a count the bytes left cannot hold", Niveau(2) + Octets{1, 0, 0, 0, 'a', 5, 1, 0, 0, 0, 1},
       "Corruption : header indique 2 propri\xE9t\xE9s"},
      {"a count of two thousand million", Octets{'T', 'L', 'V', 't', 'l', 'v', 0, 0, 0, 0x7F},
       "Corruption : header indique 2130706432 propri\xE9t\xE9s"},
      {"an empty name", Niveau(1) + Octets{0, 0, 0, 0, 'a', 5, 1, 0, 0, 0, 1},
       "Corruption : nom de propri\xE9t\xE9 vide"},
      {"a name past the end", Niveau(1) + Octets{0xFF, 0xFF, 0xFF, 0x7F, 'a', 5, 1, 0, 0, 0},
       "Corruption : nom de propri\xE9t\xE9 de 2147483647 octets au-del\xE0 de la fin du bloc"},
      {"a negative value length", Niveau(1) + Octets{1, 0, 0, 0, 'a', 4, 0xFF, 0xFF, 0xFF, 0xFF},
       "Corruption : taille de propri\xE9t\xE9 vide"},
      {"a text past the end", Niveau(1) + Octets{1, 0, 0, 0, 'a', 4, 0, 0, 0, 0x40, 'x'},
       "Corruption : propri\xE9t\xE9 de 1073741824 octets au-del\xE0 de la fin du bloc"},
      {"a blob past the end", Niveau(1) + Octets{1, 0, 0, 0, 'a', 8, 5, 0, 0, 0, 1, 2, 3, 4},
       "Corruption : propri\xE9t\xE9 de 5 octets au-del\xE0 de la fin du bloc"},
      {"an entry cut short after its name", Niveau(2) + Octets{1, 0, 0, 0, 'a', 6} + Niveau(0) + Octets{1, 0, 0, 0, 'b'},
       tronque},
      {"a nested level cut short", Niveau(1) + Octets{1, 0, 0, 0, 'p', 6, 'T', 'L', 'V', 't'} + Octets(6, 0),
       "Header \"TLVtlv\" non respect\xE9, trouv\xE9 $544C56740000"},
      {"a name twice", Niveau(2) + Octets{1, 0, 0, 0, 'a', 5, 1, 0, 0, 0, 1, 1, 0, 0, 0, 'A', 5, 1, 0, 0, 0, 0},
       kTexteDoublonListe},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    TProprietes lu;
    auto flux = Flux(c.octets);
    try {
      TSauvegardeurTLV::LireTLV(lu, *flux);
      ADD_FAILURE() << "read without error";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }

  // Levels nested past the bound are refused before the reader's stack is at risk.
  Octets profond;
  // Each turn adds a 10-byte header and a 6-byte entry opening the next level, and the empty level
  // after the loop closes the chain. The block is well formed, so its depth is the one reason to
  // refuse it.
  for (int i = 0; i < format_tlv::kProfondeurMaximale + 1; ++i) profond = profond + Niveau(1) + Octets{1, 0, 0, 0, 'p', 6};
  profond = profond + Niveau(0);
  TProprietes lu;
  auto flux = Flux(profond);
  // The inner catch compares the message and rethrows, so that EXPECT_THROW can still check the
  // class. An exception of another class passes the inner catch and fails the outer check.
  EXPECT_THROW(
      {
        try {
          TSauvegardeurTLV::LireTLV(lu, *flux);
        } catch (const EExceptionSauvegardeurTLV& e) {
          EXPECT_EQ(std::string(e.what()), "Corruption : plus de 64 niveaux imbriqu\xE9s");
          throw;
        }
      },
      EExceptionSauvegardeurTLV);
}

// The fuzz corpus's samples: the sound ones read, the damaged ones are refused as "Corruption"
// before any allocation of what they announce.
TEST(SauvegardeurTLV, TheFuzzCorpusReadsOrIsRefusedAsCorrupt) {
  struct Cas {
    const char* fichier;
    int nonInterpretes;   // when read
    const char* message;  // when refused
  };
  const std::vector<Cas> cas = {
      {"valide", 0, nullptr},
      {"vide", 0, nullptr},
      {"entier_8_octets", 0, nullptr},
      {"tag_inconnu", 2, nullptr},
      {"tronquee", 0, "Corruption : propri\xE9t\xE9 de 8 octets au-del\xE0 de la fin du bloc"},
      {"nombre_geant", 0, "Corruption : header indique 2147483647 propri\xE9t\xE9s"},
      {"nom_geant", 0, "Corruption : nom de propri\xE9t\xE9 de 2147483632 octets au-del\xE0 de la fin du bloc"},
      {"valeur_geante", 0, "Corruption : propri\xE9t\xE9 de 2147483647 octets au-del\xE0 de la fin du bloc"},
      {"longueur_negative", 0, "Corruption : taille de propri\xE9t\xE9 vide"},
      {"imbrication_profonde", 0, "Corruption : plus de 64 niveaux imbriqu\xE9s"},
      {"doublon", 0, kTexteDoublonListe},
      {"entete_autre", 0, "Header \"TLVtlv\" non respect\xE9, trouv\xE9 $414243444546"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    const std::string octets = test::LireFichierEntier(std::string(VELCOR_SOURCE_DIR "/fuzz/corpus/proprietes_tlv/") + c.fichier);
    // An assertion inside the loop ends the whole test, so one unreadable sample also keeps the
    // samples after it from being checked. Even "vide" must have content, as an empty tree still
    // has a header.
    ASSERT_FALSE(octets.empty());
    TProprietes lu;
    try {
      // The stream returned by Flux is a temporary that lives until the end of the full
      // expression, which is long enough for the read.
      EXPECT_EQ(TSauvegardeurTLV::LireTLV(lu, *Flux(Octets(octets.begin(), octets.end()))), c.nonInterpretes);
      // Reached when the read succeeds: a sample listed with a message must not get this far, so a
      // damaged block that reads normally fails here.
      EXPECT_EQ(c.message, nullptr);
    } catch (const std::exception& e) {
      // A sound sample has a null message, from which no std::string may be built. The empty text
      // takes its place, so an unexpected exception shows its own message in the failure.
      EXPECT_EQ(std::string(e.what()), c.message ? c.message : "");
    }
  }
}

TEST(SauvegardeurTLV, WritingRefusesAnEmptyName) {
  TProprietes arbre;
  // The tree itself accepts an empty name; the refusal comes from the writer. The reader refuses
  // such a name too, so a block holding one could not be read back.
  arbre.Ajouter("", ValeurInteger(1));
  platform::TMemoryStream flux;
  try {
    TSauvegardeurTLV::EcrireTLV(&arbre, flux);
    ADD_FAILURE() << "written";
  } catch (const EExceptionSauvegardeurTLV& e) {
    // The literal is split after \xE9 because a hexadecimal escape takes in all the hex digits
    // that follow, and the "c" of the next word is one.
    EXPECT_EQ(std::string(e.what()), "EcrireTLV : \xE9" "criture d'une propri\xE9t\xE9 de nom vide");
  }
}

TEST(FormatTLV, ExtendedNumbersHaveTheirTenBytesBothWays) {
  struct Cas {
    long double valeur;
    Octets octets;
  };
  const long double inf = std::numeric_limits<long double>::infinity();
  // The bytes are a 64-bit mantissa with its leading 1 stored, then 15 exponent bits biased by
  // 16383 and the sign, low byte first. For -2.5 = -1.25 x 2^1, the mantissa's top byte is 0xA0
  // and the exponent 16384 = 0x4000; the sign makes it 0xC000, written 00 C0.
  const std::vector<Cas> cas = {
      {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
      {-2.5L, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
      {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {-0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
      {1.0L / 3.0L, {0xAB, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xFD, 0x3F}},
      {std::ldexp(1.0L, -16445), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // the smallest, below the normal range
      {std::numeric_limits<long double>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F}},
      {-inf, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}},
  };
  static_assert(std::numeric_limits<long double>::digits >= 64, "these bytes need a 64-bit mantissa");
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<double>(c.valeur));
    uint8_t octets[10];
    format_tlv::EtenduVersOctets(c.valeur, octets);
    EXPECT_EQ(Octets(octets, octets + 10), c.octets);
    const long double relu = format_tlv::OctetsVersEtendu(c.octets.data());
    EXPECT_EQ(relu, c.valeur);
    // Zero and minus zero compare equal, so the equality above cannot tell them apart; the sign
    // bit is compared separately.
    EXPECT_EQ(std::signbit(relu), std::signbit(c.valeur));
  }
  uint8_t nan[10];
  format_tlv::EtenduVersOctets(std::numeric_limits<long double>::quiet_NaN(), nan);
  // A NaN is unequal even to itself, so it is checked with isnan, and its ten bytes are left
  // unspecified.
  EXPECT_TRUE(std::isnan(format_tlv::OctetsVersEtendu(nan)));

  // Through a tree and its stream: the same ten bytes come back.
  const Octets tiers = {0xAB, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xFD, 0x3F};
  const Octets bloc = Niveau(1) + Octets{1, 0, 0, 0, 'x', 3, 10, 0, 0, 0} + tiers;
  TProprietes lu;
  TSauvegardeurTLV::LireTLV(lu, *Flux(bloc));
  // One third needs all 64 bits of the mantissa. Passing through a 53-bit double anywhere between
  // reading and writing would change the low bytes and fail this comparison.
  EXPECT_EQ(Ecrit(&lu), bloc);
}

}  // namespace
}  // namespace velcor::rapports
