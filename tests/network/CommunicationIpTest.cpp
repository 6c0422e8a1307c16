#include "network/transport/CommunicationIp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string_view>
#include <vector>

#include "network/transport/BufferDynamique.h"
#include "network/transport/FormatRequete.h"
#include "network/transport/FormatTrame.h"
#include "OutilsTrames.h"

namespace {

using namespace velcor::reseau;
using essai::Octets;

// An endpoint whose transport is a list of the frames it emits.
class PointFactice : public TCommunicationIp {
 public:
  std::vector<std::pair<AdresseConnexion, std::string>> emises;
  std::string LirePortDistant() override { return PortDistant; }
  void EmettreTrame(const AdresseConnexion& a, const std::string& t) override { emises.emplace_back(a, t); }
};

struct Recu {
  uint32_t code;
  std::string donnees;
  int32_t ident;
};

class CommunicationIpTest : public ::testing::Test {
 protected:
  PointFactice point;
  TBufferDynamique buffer;
  ModeLiaison reception;
  std::vector<Recu> recus;
  bool reponse = true;

  void SetUp() override {
    for (uint32_t code : {0x100u, 0x101u})
      point.EnregistrerMessage(code, "CM_ESSAI", 0, 0xFFFFFFFF,
                               [this](const AdresseSocket&, const AdresseConnexion& a, uint32_t c, const uint8_t* d,
                                      int32_t n) {
                                 recus.push_back({c, std::string(reinterpret_cast<const char*>(d), n), a.Ident});
                                 return reponse;
                               });
  }

  bool Recevoir(const std::string& octets) {
    buffer.Ajouter(octets.data(), static_cast<int64_t>(octets.size()));
    return point.TraiterDonneesRecues(buffer, {0x7F000001, 49300}, reception);
  }
};

TEST_F(CommunicationIpTest, FramesFedInArbitraryPiecesAreDispatchedInOrderWhenWhole) {
  std::string flux;
  for (int i = 0; i < 20; ++i)
    flux += essai::TrameDe(i % 2 ? 0x100 : 0x101, std::string(static_cast<size_t>(i * 37), static_cast<char>('a' + i)), i);
  std::mt19937 hasard(7);
  for (int tour = 0; tour < 5; ++tour) {
    recus.clear();
    size_t i = 0;
    while (i < flux.size()) {
      const size_t n = std::min<size_t>(flux.size() - i, 1 + hasard() % (tour == 0 ? 1 : 300));
      Recevoir(flux.substr(i, n));
      i += n;
    }
    ASSERT_EQ(recus.size(), 20u);
    for (int k = 0; k < 20; ++k) {
      EXPECT_EQ(recus[k].ident, k);
      EXPECT_EQ(recus[k].donnees.size(), static_cast<size_t>(k * 37));
    }
    EXPECT_TRUE(buffer.EstVide());
  }
}

TEST_F(CommunicationIpTest, AHandlerAnsweringFalseLeavesTheNextMessageForTheNextBytes) {
  reponse = false;
  Recevoir(essai::TrameDe(0x100, "un") + essai::TrameDe(0x101, "deux"));
  ASSERT_EQ(recus.size(), 1u);
  reponse = true;
  Recevoir(essai::TrameDe(0x100, "trois"));
  ASSERT_EQ(recus.size(), 3u);
  EXPECT_EQ(recus[1].donnees, "deux");
  EXPECT_EQ(recus[2].donnees, "trois");
}

TEST_F(CommunicationIpTest, FrameLengthLimitAndBrokenFramesEmptyTheBuffer) {
  // Exactly the limit: a frame whose data have not all arrived waits.
  Recevoir(essai::Entete(1, kTailleMaxDonnees) + "abc");
  EXPECT_EQ(buffer.Disponible(), 9);
  buffer.Vider();
  // One past it, a negative length, a bad marker, an unknown mode: the buffer is emptied,
  // valid frames behind included.
  for (const std::string& casse :
       {essai::Entete(1, kTailleMaxDonnees + 1), essai::Entete(1, -1), Octets({0x02, 0x01, 0, 0, 0, 0}),
        Octets({0x01, 0x03, 0, 0, 0, 0}), essai::Entete(1, 4) + "\x78\x9c\xff\xff",
        essai::Trame(essai::Message(0x100, 0, 2, "abc").substr(0, 17))}) {
    recus.clear();
    Recevoir(casse + essai::TrameDe(0x100, "derriere"));
    EXPECT_TRUE(recus.empty());
    EXPECT_EQ(buffer.Disponible(), 0);
    Recevoir(essai::TrameDe(0x100, "ensuite"));
    ASSERT_EQ(recus.size(), 1u);  // reading resumes with the next bytes
  }
  // Mode 0 is read as mode 1.
  recus.clear();
  std::string ancien = essai::TrameDe(0x100, "zero");
  ancien[1] = 0;
  Recevoir(ancien);
  ASSERT_EQ(recus.size(), 1u);
}

TEST_F(CommunicationIpTest, PayloadBoundsAreInclusiveAndUnknownCodesIgnored) {
  point.EnregistrerMessage(0x200, "CM_BORNE", 3, 5, [this](auto&, auto&, uint32_t c, auto*, int32_t n) {
    recus.push_back({c, std::string(static_cast<size_t>(n), '.'), 0});
    return true;
  });
  for (int n = 2; n <= 6; ++n) Recevoir(essai::TrameDe(0x200, std::string(static_cast<size_t>(n), 'b')));
  Recevoir(essai::TrameDe(0x999, "inconnu"));
  ASSERT_EQ(recus.size(), 3u);
  EXPECT_EQ(recus.front().donnees.size(), 3u);
  EXPECT_EQ(recus.back().donnees.size(), 5u);
  // A maximum of -1 with a minimum of 19 accepts 19 .. 10 485 760 bytes.
  point.EnregistrerMessage(0x201, "CM_LARGE", 19, static_cast<uint32_t>(-1), {});
  ChercherTypeMessage(point.Registre(), 0x201);
  EXPECT_EQ(point.Registre().Types[point.Registre().Courant].Maximum, 10485760u);
  EXPECT_EQ(point.Registre().Types[point.Registre().Courant].Minimum, 19u);
}

TEST_F(CommunicationIpTest, EncryptedFramesFollowTheReceivingDirection) {
  const std::string cle = "0123456789ABCDEF";
  ModeLiaison chiffre{kModeLiaisonChiffre, cle};
  TClassCryptageClientServeur codec;
  const std::string bloc = ChiffrerTrame(essai::TrameDe(0x100, "secret"), chiffre, codec);
  ASSERT_EQ(bloc[1], 2);
  // Before authentication an encrypted frame is consumed and dropped; the next plain one is read.
  Recevoir(bloc + essai::TrameDe(0x100, "clair"));
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0].donnees, "clair");
  // Encrypted direction: decrypted; one under another key is dropped, the next is read.
  reception = chiffre;
  const std::string autre = ChiffrerTrame(essai::TrameDe(0x100, "autre"), {2, "XXXXXXXXXXXXXXXX"}, codec);
  EXPECT_TRUE(Recevoir(autre + bloc));
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_EQ(recus[1].donnees, "secret");
  // A plain frame on an encrypted direction asks for the connection to close.
  EXPECT_FALSE(Recevoir(essai::TrameDe(0x100, "intrus")));
  EXPECT_EQ(recus.size(), 2u);
}

TEST_F(CommunicationIpTest, CommonMessages) {
  std::string texte;
  point.SurReceptionMessage = [&](TCommunicationIp*, const std::string& t) {
    texte = t;
    return true;
  };
  std::string message(288, '\0');
  message[24] = 5;
  message.replace(25, 5, "Salut");
  Recevoir(essai::TrameDe(CM_ENVOYER_MESSAGE, message.substr(0, 287)));
  EXPECT_EQ(texte, "");
  Recevoir(essai::TrameDe(CM_ENVOYER_MESSAGE, message));
  EXPECT_EQ(texte, "Salut");

  // Closing with a cause sends the disconnection to the endpoint's own address.
  ASSERT_TRUE(point.Ouvrir());
  ASSERT_TRUE(point.Fermer(MDA_VersionsIncompatibles, false));
  ASSERT_EQ(point.emises.size(), 1u);
  TBufferDynamique b;
  b.Ajouter(point.emises[0].second.data(), static_cast<int64_t>(point.emises[0].second.size()));
  MessageLu lu;
  ASSERT_EQ(LireMessage(b, {}, point.Codec, lu), ResultatLecture::Message);
  EXPECT_EQ(lu.Code, CM_DECONNEXION);
  EXPECT_EQ(lu.Donnees, Octets({4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(point.Fermer(0, false));  // already closed
}

TEST_F(CommunicationIpTest, OpenAndCloseAskTheirRequestEvents) {
  int activations = 0;
  bool accord = false;
  point.SurRequeteActivation = [&](TCommunicationIp*) { return accord; };
  point.SurActivation = [&](TCommunicationIp*) { ++activations; };
  EXPECT_FALSE(point.Ouvrir());
  accord = true;
  EXPECT_TRUE(point.Ouvrir());
  EXPECT_FALSE(point.Ouvrir());
  EXPECT_EQ(activations, 1);
  point.SurRequeteDesactivation = [](TCommunicationIp*) { return false; };
  EXPECT_FALSE(point.Fermer(0, false));
  EXPECT_TRUE(point.Actif);
  EXPECT_TRUE(point.Fermer(0, true));  // forced
  EXPECT_TRUE(point.emises.empty());   // cause 0: no disconnection message
}

// The disconnection message is given time to leave before the close, whatever the endpoint.
TEST_F(CommunicationIpTest, TheDisconnectionMessageHasTimeToLeaveBeforeTheClose) {
  ASSERT_TRUE(point.Ouvrir());
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_TRUE(point.Fermer(3, true));
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(100));
  ASSERT_EQ(point.emises.size(), 1u);
  std::string clair;
  ASSERT_TRUE(DecompresserDonnees(std::string_view(point.emises[0].second).substr(kTailleEnteteTrame), clair));
  MessageLu m;
  ASSERT_TRUE(DecoderMessage(clair, m));
  EXPECT_EQ(m.Code, CM_DECONNEXION);
}

}  // namespace
