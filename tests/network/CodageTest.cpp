#include "network/transport/Codage.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/Formateur.h"
#include "network/transport/Encryption.h"
#include "network/transport/VclProtocole.h"

namespace {

using namespace velcor::reseau;

TEST(Encryption, ZoneScramblingFollowsTheGeneratorAndUndoesItself) {
  // Pinned keystream of the key "abcd": a peer reading our texts must draw the same.
  std::string zone(7, '\0');
  TZoneEncryption("abcd").Crypter(zone);
  EXPECT_EQ(zone, std::string("\x84\x64\xB2\xE4\x12\xDD\xA7", 7));
  TZoneEncryption("abcd").Crypter(zone);
  EXPECT_EQ(zone, std::string(7, '\0'));

  const std::string texte = "Kabc mot de passe";
  const std::string une = TEncryption::CrypterTexte(texte, 4);
  EXPECT_EQ(une.substr(0, 4), "Kabc");
  EXPECT_NE(une, texte);
  EXPECT_EQ(TEncryption::CrypterTexte(une, 4), texte);
  EXPECT_EQ(TEncryption::CrypterTexte("abc", 4), "abc");
}

TEST(Codage, LengthsAndRoundTrips) {
  struct Cas {
    bool login;
    std::string clair, attendu;
    size_t longueur;
  };
  const std::string quarante(40, 'q');
  for (const Cas& c : {Cas{false, "", "", 16}, Cas{false, "secret", "secret", 16},
                       Cas{false, "douze_lettre", "douze_lettre", 16}, Cas{false, "treize_lettre", "treize_lettr", 16},
                       Cas{true, quarante, quarante.substr(0, 32), 36}, Cas{true, "ABC", "ABC", 36},
                       Cas{false, std::string("av\0ant", 6), "av", 16}}) {
    std::unique_ptr<TCustomCodage> codage;
    if (c.login)
      codage = std::make_unique<TLogin>(c.clair);
    else
      codage = std::make_unique<TMotDePasse>(c.clair);
    EXPECT_EQ(codage->TexteCode().size(), c.longueur) << c.clair;
    EXPECT_EQ(codage->TexteClair(), c.attendu) << c.clair;
  }
  EXPECT_EQ(TCustomCodage::Decoder(""), "");
}

TEST(Codage, TwoInstantsGiveTwoTextsOfOneClearText) {
  TMotDePasse m;
  const std::string a = m.CoderAvec("motdepasse", {}, 46000.5);
  const std::string b = m.CoderAvec("motdepasse", {}, 46000.5 + 1.0 / 86400);
  EXPECT_NE(a, b);
  EXPECT_EQ(TCustomCodage::Decoder(a), "motdepasse");
  EXPECT_EQ(TCustomCodage::Decoder(b), "motdepasse");
  // Another seed gives another text of the same clear text.
  EXPECT_NE(m.CoderAvec("motdepasse", "Zzzz", 46000.5), a);
}

TEST(Codage, SerialisedAsTheScrambledTextAndReadBackByClassName) {
  TLogin login("DUPONT");
  TBinaryFormatter flux;
  flux.WriteObject(&login, nullptr);
  flux.SetPosition(0);
  std::unique_ptr<TObject> lu(flux.ReadObject());
  auto* relu = dynamic_cast<TLogin*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->TexteCode(), login.TexteCode());
  EXPECT_EQ(relu->Comparer(login), 0);
  TLogin autre("DURAND");
  EXPECT_LT(relu->Comparer(autre), 0);
  relu->FixerOctets(login.TexteCode().data(), 3);
  EXPECT_EQ(relu->TexteCode().size(), 36u);
  EXPECT_EQ(relu->TexteCode().substr(0, 4), login.TexteCode().substr(0, 4));
}

}  // namespace
