/*
 * Runs a real TCP client against a scripted peer over the loopback address and compares what the
 * peer recorded with the state the client reports. The fixture registers handlers that carry the
 * handshake: the identification answer yields a value sent back as authentication, and the
 * authentication answer yields a session key that switches both directions to encrypted frames.
 * Client and peer work through events, so a test waits on a condition with Attendre after sending,
 * and a connection id must have arrived before anything else is sent. Closing, limits, keep-alive,
 * waits and errors are then provoked one by one on that connection.
 */
#include "network/transport/CommunicationTcpClient.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <random>

#include "tests/peer/PairServeur.h"

namespace {

using namespace velcor::reseau;
using pair_essai::PairServeur;

// Codes of the peer's answers, one for each handler that SetUp registers; the tests also use the
// login code to build frames by hand.
constexpr uint32_t kRepIdentification = 0x40102, kRepAuthentification = 0x40104, kRepLogin = 0x40003;

// Members are destroyed in reverse order of declaration, so the client goes before the peer it is
// connected to.
class CommunicationTcpClientTest : public ::testing::Test {
 protected:
  PairServeur pair;
  std::unique_ptr<TCommunicationTcpClient> client = std::make_unique<TCommunicationTcpClient>();
  // Must match the account SetUp gives the peer. The handlers read it when an answer arrives, so a
  // test that wants a failing login changes it before it identifies.
  Identifiants moi{"ABC", "secret", "", ""};
  // Codes of the login answers that reached their handler. Staying empty is the proof that a frame
  // was not dispatched.
  std::vector<uint32_t> recus;

  void SetUp() override {
    pair.Comptes["ABC"] = {"secret", "", ""};
    client->AdresseDistanteTexte = "127.0.0.1";
    client->PortDistant = std::to_string(pair.Port());
    // What the client channel does with the handshake answers.
    client->EnregistrerMessage(kRepIdentification, "CM_REPONDRE_IDENTIFICATION", 39, 539,
                               [this](auto&, auto&, uint32_t, const uint8_t* d, int32_t n) {
                                 std::string valeur;
                                 // The enciphered block lies between the first 37 bytes and the
                                 // last 2. A 16-byte value makes a 56-byte block, so n is 95; n =
                                 // 39 gives an empty block. A smaller n would make the difference
                                 // negative and the cast a huge length, hence the 39 given at
                                 // registration.
                                 const std::string bloc(reinterpret_cast<const char*>(d) + 37, static_cast<size_t>(n - 39));
                                 // The status byte is tested before anything is deciphered. With a
                                 // wrong password the block does not decipher, no authentication
                                 // is sent and the connection keeps its mode.
                                 if (d[36] == 0 && TClassCryptageClientServeur::DechiffrerBloc(CleAuthentification(moi), bloc, valeur) &&
                                     valeur.size() == 16)
                                   client->EnvoyerAuthentification(0, client->DisperserValeur(valeur), moi);
                                 return true;
                               });
    client->EnregistrerMessage(kRepAuthentification, "CM_REPONDRE_AUTHENTIFICATION", 59, 559,
                               [this](auto&, auto&, uint32_t, const uint8_t* d, int32_t n) {
                                 const std::string p(reinterpret_cast<const char*>(d), static_cast<size_t>(n));
                                 std::string session;
                                 // Length of the enciphered session key, which starts at byte 56.
                                 // The 59 bytes given at registration keep this read inside the
                                 // message.
                                 const int32_t l = pair_essai::LireInt32(p, 52);
                                 // The sign is tested before the cast and the end before substr,
                                 // which would otherwise shorten the block silently. A 16-byte
                                 // session takes 56 bytes, so the answer must hold at least 112.
                                 // The same key then goes to both directions.
                                 if (d[0] == 0 && l >= 0 && 56 + static_cast<size_t>(l) <= p.size() &&
                                     TClassCryptageClientServeur::DechiffrerBloc(CleAuthentification(moi), p.substr(56, static_cast<size_t>(l)), session) &&
                                     session.size() == 16)
                                   client->EcrireCles({kModeLiaisonChiffre, session}, {kModeLiaisonChiffre, session});
                                 return true;
                               });
    client->EnregistrerMessage(kRepLogin, "CM_REPONDRE_LOGIN", 2, 2, [this](auto&, auto&, uint32_t c, auto*, auto) {
      recus.push_back(c);
      return true;
    });
  }

  // The hook is global and one test gives it a lambda that refers to a local variable; left in
  // place, it would be called after that variable is gone.
  void TearDown() override { ApplicationSeTermine = nullptr; }

  // Ouvrir returns before the peer has given its id, so the wait is what makes the connection
  // usable. A failed ASSERT here leaves this helper only, not the test that called it.
  void Connecter() {
    ASSERT_TRUE(client->Ouvrir());
    ASSERT_TRUE(PairServeur::Attendre([&] { return client->IdentConnexion() != 0; }));
  }

  // The reception mode changes in the handler of the authentication answer, so reaching it means
  // the whole exchange has taken place.
  void Authentifier() {
    Connecter();
    client->EnvoyerIdentification(0, moi.Code, moi.Nom);
    ASSERT_TRUE(PairServeur::Attendre([&] { return client->ModeReception().Mode == kModeLiaisonChiffre; }));
  }
};

TEST_F(CommunicationTcpClientTest, HandshakeSwitchesBothDirectionsToEncryptedFrames) {
  Connecter();
  EXPECT_EQ(client->IdentConnexion(), 101);
  // The client answered the connection id with its host record.
  ASSERT_TRUE(PairServeur::Attendre([&] { return pair.Nombre(CM_ENVOYER_HOST) == 1; }));
  // Until it identifies itself the client has sent nothing after the host record, so the last
  // message received is that record.
  EXPECT_EQ(pair.Recus.back().Donnees.size(), 305u);
  client->EnvoyerIdentification(0, moi.Code, moi.Nom);
  ASSERT_TRUE(PairServeur::Attendre([&] { return client->ModeEnvoi().Mode == kModeLiaisonChiffre; }));
  EXPECT_EQ(client->ModeEnvoi(), client->ModeReception());
  EXPECT_EQ(client->ModeEnvoi().CleTexte, pair.Derniere()->Cle);
  client->EnvoyerLogin(0, 7, 3);
  ASSERT_TRUE(PairServeur::Attendre([&] { return !recus.empty(); }));
  // Read after the answer has come back: the peer must have recorded the login before it could
  // answer it.
  const auto& login = pair.Recus.back();
  EXPECT_EQ(login.Code, CM_LOGIN);
  EXPECT_TRUE(login.Chiffre);
  // Two little-endian int32, 7 then 3. The explicit length keeps the zero bytes, at which a plain
  // literal would stop.
  EXPECT_EQ(login.Donnees, std::string("\x07\x00\x00\x00\x03\x00\x00\x00", 8));
  EXPECT_EQ(login.IdentAdresse, 101);
}

TEST_F(CommunicationTcpClientTest, AWrongPasswordLeavesTheConnectionPlain) {
  moi.MotDePasse = "faux";
  Connecter();
  client->EnvoyerIdentification(0, moi.Code, moi.Nom);
  // A condition that is never true lets events run for the whole 300 ms; the result is ignored. It
  // gives an unwanted message the time to show up.
  PairServeur::Attendre([&] { return false; }, 300);
  EXPECT_EQ(pair.Nombre(CM_AUTHENTIFICATION), 0u);  // the identification answer did not decipher
  EXPECT_EQ(client->ModeReception().Mode, kModeLiaisonCompresse);
}

TEST_F(CommunicationTcpClientTest, ReconnectingStartsAgainInPlainMode) {
  Authentifier();
  ASSERT_TRUE(client->Fermer(0, false));
  // Both directions must be back at the default mode as soon as Fermer returns, or the next
  // connection would encipher its first frames with the old session key.
  EXPECT_EQ(client->ModeEnvoi(), ModeLiaison{});
  EXPECT_EQ(client->ModeReception(), ModeLiaison{});
  const size_t avant = pair.Recus.size();
  Connecter();
  EXPECT_EQ(client->IdentConnexion(), 102);
  // No handshake took place on this second connection, so the login has to leave in plain form.
  client->EnvoyerLogin(0, 1, 3);
  ASSERT_TRUE(PairServeur::Attendre([&] { return pair.Nombre(CM_LOGIN) == 1; }));
  EXPECT_GT(pair.Recus.size(), avant);
  EXPECT_FALSE(pair.Recus.back().Chiffre);
}

TEST_F(CommunicationTcpClientTest, APlainFrameOnAnEncryptedConnectionClosesIt) {
  Authentifier();
  int desactivations = 0;
  client->SurDesactivation = [&](TCommunicationIp*) { ++desactivations; };
  // EnvoyerBrut sends the bytes as given. The message itself is well formed, with the right id and
  // the 2 bytes its handler expects, so its plain frame is the only ground for refusing it.
  pair.EnvoyerBrut(*pair.Derniere(), pair_essai::TrameClaire(pair_essai::Message(kRepLogin, 101, std::string(2, '\0'))));
  ASSERT_TRUE(PairServeur::Attendre([&] { return !client->Actif; }));
  EXPECT_EQ(desactivations, 1);
  EXPECT_TRUE(recus.empty());
  EXPECT_TRUE(PairServeur::Attendre([&] { return pair.Derniere()->Fermee; }));
}

TEST_F(CommunicationTcpClientTest, ARepeatedConnectionIdDoesNothing) {
  int idents = 0;
  client->SurIdentConnexion = [&](TCommunicationTcpClient*, int32_t, int32_t) { ++idents; };
  Connecter();
  std::string p;
  // The payload of a connection id message: an int32 0, then the id, here the 101 the client
  // already holds.
  pair_essai::Int32(p, 0);
  pair_essai::Int32(p, 101);
  pair.Envoyer(*pair.Derniere(), CM_ENVOYER_IDENT_CONNEXION, p);
  PairServeur::Attendre([&] { return false; }, 200);
  EXPECT_EQ(idents, 1);
  EXPECT_EQ(pair.Nombre(CM_ENVOYER_HOST), 1u);
}

TEST_F(CommunicationTcpClientTest, KeepAliveLeavesOnlyAfterAnIntervalWithoutTraffic) {
  client->TimerMaintien().setInterval(400);
  client->MaintienConnexion = true;
  Connecter();
  // Traffic every 40 ms postpones it.
  QElapsedTimer t;
  t.start();
  // The loop lasts 500 ms, longer than the 400 ms interval. A timer that traffic did not restart
  // would have fired once before the check below.
  while (t.elapsed() < 500) {
    client->EnvoyerMessage(client->AdresseLocale(), 0x999);
    PairServeur::Attendre([] { return false; }, 40);
  }
  EXPECT_EQ(pair.Nombre(0), 0u);
  // Silence: one keep-alive per interval.
  ASSERT_TRUE(PairServeur::Attendre([&] { return pair.Nombre(0) >= 2; }, 4000));
  for (const auto& m : pair.Recus)
    if (m.Code == 0) {
      EXPECT_TRUE(m.Donnees.empty());
    }
}

TEST_F(CommunicationTcpClientTest, SendAndWaitEndsOnTheAnswerTheCloseOrTheEndOfTheApplication) {
  Connecter();
  // The answer, 100 ms later.
  pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    // Declined codes, such as the host record, are left to the peer's own handling.
    if (m.Code != 0x10008) return false;
    if (m.Donnees == std::string("\x03XYZ", 4))
      pair.EnvoyerPlusTard(c, 100, CM_REPONDRE_ORDRE_UTIL, std::string("\x01\x2A\x00\x00\x00", 5));
    else if (m.Donnees == std::string("\x03NON", 4))
      pair.EnvoyerPlusTard(c, 50, CM_REPONDRE_ORDRE_UTIL, std::string(5, '\0'));
    else if (m.Donnees == "FERME")
      pair.Fermer(c);
    // Also reached for "\x03ZZZ", which is thus swallowed without an answer: that wait can end
    // only through the application hook.
    return true;
  };
  int32_t valeur = 0;
  // The answer is a result byte 1 followed by the int32 0x2A, so the call returns true and the
  // value read is 42.
  EXPECT_TRUE(client->EnvoyerOrdreUtilisateur(0x10008, "\x03XYZ", 4, true, &valeur));
  EXPECT_EQ(valeur, 42);
  EXPECT_TRUE(client->ReponseArrivee());
  EXPECT_FALSE(client->EnvoyerOrdreUtilisateur(0x10008, "\x03NON", 4, true, &valeur));  // result 0
  // The application told to terminate.
  bool fin = false;
  ApplicationSeTermine = [&] { return fin; };
  // The timer fires only if the wait below keeps handling events.
  QTimer::singleShot(100, [&] { fin = true; });
  EXPECT_EQ(client->EnvoyerDonneesEtAttendre(client->AdresseLocale(), 0x10008, "\x03ZZZ", 4), 0);
  // Left true, the hook would end the next wait at once and the peer's close would not be what is
  // tested.
  fin = false;
  // The peer closing the connection.
  EXPECT_EQ(client->EnvoyerDonneesEtAttendre(client->AdresseLocale(), 0x10008, "FERME", 5), 0);
  EXPECT_FALSE(client->Actif);
  // No wait on a closed connection.
  EXPECT_EQ(client->EnvoyerDonneesEtAttendre(client->AdresseLocale(), 0x10008, "\x03XYZ", 4), 0);
}

TEST_F(CommunicationTcpClientTest, PendingOutputAbove10MBClosesTheConnection) {
  // A fixed seed gives the same bytes on each run.
  std::mt19937 hasard(3);
  std::string mega(1 << 20, '\0');
  for (char& c : mega) c = static_cast<char>(hasard());  // does not compress
  Connecter();
  // Sent back to back without handling messages: the socket takes a little, the rest waits.
  for (int i = 0; i < 9; ++i) client->EnvoyerMessageAvecDonnees(client->AdresseLocale(), 0x999, static_cast<int32_t>(mega.size()), mega.data());
  EXPECT_TRUE(client->Actif);
  // Nine messages of 1 MiB stay under the limit, yet more than 8 MiB of them is still pending.
  EXPECT_GT(client->BufferEnvoi().Disponible(), 8 << 20);
  // Handling events drains the queue, so the second series starts from an empty one.
  ASSERT_TRUE(PairServeur::Attendre([&] { return pair.Nombre(0x999) == 9; }, 20000));
  EXPECT_EQ(pair.Recus.back().Donnees, mega);
  // Eleven more without handling events pass the limit; the loop stops as soon as the client has
  // closed.
  for (int i = 0; i < 11 && client->Actif; ++i)
    client->EnvoyerMessageAvecDonnees(client->AdresseLocale(), 0x999, static_cast<int32_t>(mega.size()), mega.data());
  EXPECT_FALSE(client->Actif);
}

TEST_F(CommunicationTcpClientTest, RequestsAndOrdersFromTheServerReachTheirEvents) {
  Connecter();
  uint32_t commande = 0;
  int32_t parametre = 0;
  std::string donnees, classe;
  client->ExecuterRequete = [&](TCommunicationTcp*, int32_t, uint32_t c, int32_t p, const uint8_t* d, int32_t n) {
    commande = c;
    parametre = p;
    donnees.assign(reinterpret_cast<const char*>(d), static_cast<size_t>(n));
  };
  client->ExecuterOrdreReseau = [&](TCommunicationTcp*, int32_t, const std::string& c, const uint8_t*, int32_t) {
    classe = c;
  };
  // Request layout: 2 zero bytes, command, connection id, kind byte 2, parameter, data length,
  // data; 2 + 4 + 4 + 1 + 4 + 4 + 3 = 22 bytes here.
  std::string requete(2, '\0');
  pair_essai::Int32(requete, static_cast<int32_t>(0x80010203));
  pair_essai::Int32(requete, 101);
  requete.push_back(2);
  pair_essai::Int32(requete, 77);
  pair_essai::Int32(requete, 3);
  requete += "abc";
  pair.Envoyer(*pair.Derniere(), CM_ENVOYER_REQUETE, requete);
  std::string ordre(7, '\0');
  // The class name is a length byte and 40 bytes filled up with zeros: 1 + 6 + 34 = 41. The int32
  // 0 after it announces no data.
  ordre += std::string("\x06TOrdre", 7) + std::string(34, '\0');
  pair_essai::Int32(ordre, 0);
  pair.Envoyer(*pair.Derniere(), CM_ENVOYER_OrdreReseau, ordre);
  // The order was sent after the request on the same stream, so once it has arrived the request
  // has too.
  ASSERT_TRUE(PairServeur::Attendre([&] { return !classe.empty(); }));
  EXPECT_EQ(commande, 0x80010203u);
  EXPECT_EQ(parametre, 77);
  EXPECT_EQ(donnees, "abc");
  EXPECT_EQ(classe, "TOrdre");
}

TEST_F(CommunicationTcpClientTest, AddressesHostNamesAndConnectionErrors) {
  client->AdresseDistanteTexte = "  127.0.0.1 ";
  Connecter();
  client->Fermer(0, false);
  client->AdresseDistanteTexte = "localhost";
  Connecter();
  client->Fermer(0, false);

  // Nobody listens there: a connection error, reported by a timed message.
  std::string message;
  AfficherMessageTemporiseReseau = [&](const std::string& texte, uint32_t delai) {
    message = texte;
    EXPECT_EQ(delai, 5000u);
  };
  client->AdresseDistanteTexte = "127.0.0.1";
  client->PortDistant = "1";
  // Opening succeeds although nobody listens: the refusal arrives later, as an event.
  ASSERT_TRUE(client->Ouvrir());
  ASSERT_TRUE(PairServeur::Attendre([&] { return client->CodeErreur != 0; }));
  EXPECT_EQ(client->ErreurEvenement, eeConnect);
  EXPECT_FALSE(message.empty());
  EXPECT_FALSE(client->Actif);  // the failed connection closed the endpoint
  AfficherMessageTemporiseReseau = nullptr;
  // A handler of its own decides everything: no message, the socket left to it.
  bool vu = false;
  client->SurErreurSocket = [&](TCommunicationTcp*, TErrorEvent e, int32_t&) { vu = e == eeConnect; };
  ASSERT_TRUE(client->Ouvrir());
  ASSERT_TRUE(PairServeur::Attendre([&] { return vu; }));
  // With its own handler installed the endpoint does not close itself, so the test does it before
  // opening again.
  client->Fermer(0, true);
  // A port name that cannot be resolved makes Ouvrir itself fail, with no event to wait for.
  client->PortDistant = "pas-un-service";
  EXPECT_FALSE(client->Ouvrir());
}

}  // namespace

namespace {

// However a connection ends, the endpoint tells it once (sender, own id, 0): its own close, a
// close it makes on a plain frame over an encrypted direction, the peer's close. A close it made
// itself says so while it is told, the peer's does not.
TEST_F(CommunicationTcpClientTest, EveryEndOfAConnectionIsToldOnce) {
  struct Fin {
    const char* cas;
    // The value FermeturePropre must have while the event is running.
    bool propre;
    std::function<void()> fermer;
  };
  const Fin fins[] = {
      {"own close", true, [this] { client->Fermer(0, false); }},
      {"own forced close", true, [this] { client->Fermer(0, true); }},
      {"plain frame on an encrypted direction", true,
       [this] {
         client->EnvoyerIdentification(0, moi.Code, moi.Nom);
         ASSERT_TRUE(PairServeur::Attendre([&] { return client->ModeReception().Mode == kModeLiaisonChiffre; }));
         pair.EnvoyerBrut(*pair.Derniere(),
                            pair_essai::TrameClaire(pair_essai::Message(kRepLogin, client->IdentConnexion(), std::string(2, '\0'))));
       }},
      {"peer's close", false, [this] { pair.Fermer(*pair.Derniere()); }},
  };
  for (const Fin& fin : fins) {
    SCOPED_TRACE(fin.cas);
    Connecter();
    // Taken before the close, since the event must still report the id of the connection that
    // ended. Each round has a new one.
    const int32_t ident = client->IdentConnexion();
    struct Dit {
      TCommunicationTcp* emetteur;
      int32_t ident, zero;
      bool propre;
    };
    std::vector<Dit> dits;
    client->SurDeconnexion = [&](TCommunicationTcp* e, int32_t i, int32_t z) {
      dits.push_back({e, i, z, client->FermeturePropre()});
    };
    fin.fermer();
    // Both ends must have seen the close before the next round opens a connection.
    ASSERT_TRUE(PairServeur::Attendre([&] { return !client->Actif && pair.Derniere()->Fermee; }));
    PairServeur::Attendre([&] { return false; }, 100);  // nothing told late
    ASSERT_EQ(dits.size(), 1u);
    EXPECT_EQ(dits[0].emetteur, client.get());
    EXPECT_EQ(dits[0].ident, ident);
    EXPECT_EQ(dits[0].zero, 0);
    EXPECT_EQ(dits[0].propre, fin.propre);
    EXPECT_FALSE(client->FermeturePropre());
    // Closing the closed endpoint again tells nothing.
    client->Fermer(0, true);
    EXPECT_EQ(dits.size(), 1u);
    // The handler refers to `dits`, which ends with this round.
    client->SurDeconnexion = nullptr;
  }
}

}  // namespace
