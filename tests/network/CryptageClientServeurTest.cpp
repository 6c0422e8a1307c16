/*
 * Checks the enciphered block that client and server exchange, both from inside and against the
 * openssl program. A block is an MD5 digest of the plaintext, its own total length, the plaintext
 * length, then AES-128 counter-mode ciphertext under the MD5 of the text key. The tests build
 * blocks with ChiffrerBloc, then read their fields directly, open them again with DechiffrerBloc,
 * or damage them to see them refused.
 */
#include "network/transport/CryptageClientServeur.h"
#include "tests/foundation/DossierEssai.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using velcor::reseau::Md5;
using velcor::reseau::TClassCryptageClientServeur;

// Little-endian read; the caller sees to it that 4 bytes follow i. The casts to uint8_t stop a
// negative char from spreading its sign, and the top byte is widened to uint32_t because shifting
// 0x80 by 24 does not fit an int.
int32_t Int32A(const std::string& s, size_t i) {
  return static_cast<int32_t>(static_cast<uint8_t>(s[i]) | static_cast<uint8_t>(s[i + 1]) << 8 |
                              static_cast<uint8_t>(s[i + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(s[i + 3])) << 24);
}

std::string Hexa(const std::string& s) {
  std::string h;
  char o[3];
  // Taken as unsigned char: a negative char would print as ffffff80 and be cut by the 3-byte
  // buffer.
  for (unsigned char c : s) {
    std::snprintf(o, sizeof o, "%02x", c);
    h += o;
  }
  return h;
}

TEST(CryptageClientServeur, BlockLengthFollowsThePaddingRule) {
  struct Cas {
    int p, l;
  };
  // L is 24 bytes of header plus P rounded up to the next multiple of 16, with a full block added
  // when P already is one: 15 gives 24 + 16 = 40, 16 gives 24 + 32 = 56, 100 gives 24 + 112 = 136.
  for (const Cas c : {Cas{0, 40}, Cas{1, 40}, Cas{15, 40}, Cas{16, 56}, Cas{48, 88}, Cas{100, 136}}) {
    const std::string clair(static_cast<size_t>(c.p), 'a');
    const std::string bloc = TClassCryptageClientServeur::ChiffrerBloc("cle", clair);
    ASSERT_EQ(static_cast<int>(bloc.size()), c.l) << c.p;
    EXPECT_EQ(Int32A(bloc, 16), c.l);
    EXPECT_EQ(Int32A(bloc, 20), c.p);
    EXPECT_EQ(bloc.substr(0, 16), Md5(clair));
    std::string retour;
    ASSERT_TRUE(TClassCryptageClientServeur::DechiffrerBloc("cle", bloc, retour)) << c.p;
    EXPECT_EQ(retour, clair);
  }
}

TEST(CryptageClientServeur, TamperedInconsistentOrWrongKeyBlocksAreRefused) {
  const std::string clair = "0123456789abcdef";
  const std::string bloc = TClassCryptageClientServeur::ChiffrerBloc("Secret", clair);
  ASSERT_EQ(bloc.size(), 56u);
  std::string retour;
  EXPECT_FALSE(TClassCryptageClientServeur::DechiffrerBloc("Secreu", bloc, retour));
  EXPECT_TRUE(retour.empty());
  // The digest covers the plaintext: its ciphertext (24..39) and the digest itself.
  for (size_t i : {0u, 15u, 24u, 39u}) {
    std::string altere = bloc;
    // In counter mode a flipped ciphertext bit flips the same plaintext bit and nothing else, so
    // only the digest can reveal it.
    altere[i] = static_cast<char>(altere[i] ^ 0x01);
    EXPECT_FALSE(TClassCryptageClientServeur::DechiffrerBloc("Secret", altere, retour)) << i;
  }
  // L not the bytes given, P beyond the ciphertext, P negative, a block shorter than a header.
  EXPECT_FALSE(TClassCryptageClientServeur::DechiffrerBloc("Secret", bloc.substr(0, 55), retour));
  EXPECT_FALSE(TClassCryptageClientServeur::DechiffrerBloc("Secret", bloc + "x", retour));
  std::string p = bloc;
  // The low byte of P. The ciphertext is 56 - 24 = 32 bytes long, so 33 is the first value beyond
  // it.
  p[20] = 33;
  EXPECT_FALSE(TClassCryptageClientServeur::DechiffrerBloc("Secret", p, retour));
  // The high byte of P, whose top bit makes it negative; a check of the upper bound alone would
  // let it through.
  p[23] = static_cast<char>(0x80);
  EXPECT_FALSE(TClassCryptageClientServeur::DechiffrerBloc("Secret", p, retour));
  EXPECT_FALSE(TClassCryptageClientServeur::DechiffrerBloc("Secret", bloc.substr(0, 23), retour));
}

TEST(CryptageClientServeur, PaddingIsRandomSoTwoBlocksOfOneTextDiffer) {
  const std::string a = TClassCryptageClientServeur::ChiffrerBloc("k", std::string(16, 'z'));
  const std::string b = TClassCryptageClientServeur::ChiffrerBloc("k", std::string(16, 'z'));
  // 40 bytes are the header and the first ciphertext block.
  EXPECT_EQ(a.substr(0, 40), b.substr(0, 40));  // same counter, same plaintext
  EXPECT_NE(a.substr(40), b.substr(40));        // the padding block
}

TEST(CryptageClientServeur, MatchesTheOpensslCommandLine) {
  // A missing openssl fails the test rather than skipping it, so the independent check cannot
  // vanish unnoticed.
  ASSERT_EQ(std::system("command -v openssl >/dev/null 2>&1"), 0) << "openssl, the independent check of the cipher, is not installed";
  const std::string cle = "CleDeSession1234";
  const std::string clair = "Lorem ipsum dolor sit amet, consectetur adipiscing";  // 50 bytes
  const std::string bloc = TClassCryptageClientServeur::ChiffrerBloc(cle, clair);
  ASSERT_EQ(bloc.size(), 88u);
  const std::string k = Hexa(Md5(cle));
  // A folder of this run's own: test runs side by side must not share the files.
  const velcor::test::DossierEssai essai("cryptage");
  const std::string dossier = essai.chemin.string();
  const std::string zeros = dossier + "/zeros.bin", iv = dossier + "/iv.bin", chiffre = dossier + "/c.bin",
                    sortie = dossier + "/p.bin";
  // Each temporary stream closes at the end of its statement, so the files are complete before
  // openssl reads them.
  std::ofstream(zeros, std::ios::binary) << std::string(16, '\0');
  std::ofstream(chiffre, std::ios::binary) << bloc.substr(24);
  // The first counter block is AES(key, 0).
  ASSERT_EQ(std::system(("openssl enc -aes-128-ecb -nopad -K " + k + " -in " + zeros + " -out " + iv).c_str()), 0);
  std::ifstream fiv(iv, std::ios::binary);
  const std::string compteur((std::istreambuf_iterator<char>(fiv)), {});
  ASSERT_EQ(compteur.size(), 16u);
  // The computed block serves as the initial counter; starting openssl from zero would give
  // another key stream.
  ASSERT_EQ(std::system(("openssl enc -d -aes-128-ctr -K " + k + " -iv " + Hexa(compteur) + " -in " + chiffre +
                         " -out " + sortie)
                            .c_str()),
            0);
  std::ifstream fs(sortie, std::ios::binary);
  const std::string dechiffre((std::istreambuf_iterator<char>(fs)), {});
  // Counter mode removes no padding: the 50 bytes of text come back with 14 bytes of filling.
  ASSERT_EQ(dechiffre.size(), 64u);
  EXPECT_EQ(dechiffre.substr(0, 50), clair);
}

}  // namespace
