// Discovery over UDP, connection settings, and the client channel's log-in, user base, orders and
// exclusive use, against the test peer on 127.0.0.1.
#include "network/client/KvClient.h"

#include <QHostAddress>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Arbre.h"
#include "foundation/Formateur.h"
#include "foundation/Xi.h"
#include "network/client/ParametresClient.h"
#include "network/transport/CommunicationUdp.h"
#include "network/transport/KvIPAddress.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/OperationsUtilisateurs.h"
#include "platform/core/MagasinReglages.h"
#include "tests/peer/DecouvertePair.h"
#include "tests/peer/PairServeur.h"
#include "OutilsTrames.h"

namespace {

using namespace velcor::reseau;
using pair_essai::DecouverteServeur;
using pair_essai::PairServeur;

using essai::Octets;

// Covers the text form of an address and the two byte layouts of an endpoint: the 16-byte socket
// structure and the 6-byte serialized form. In both, the port goes high byte first: 49200 is
// 0xC030, so 0xC0 comes before 0x30.
TEST(KvIPAddress, ParsingAndEndpointLayout) {
  struct Cas {
    const char* texte;
    const char* attendu;  // nullptr: not an address
  };
  // Outer spaces are trimmed, but the text must then hold exactly four numbers of at most 255.
  // "1..2.3" does split into four parts, yet the empty second one makes it invalid.
  const Cas cas[] = {{"255.255.255.255", "255.255.255.255"}, {" 10.0.0.1 ", "10.0.0.1"}, {"10.0.0", nullptr},
                     {"256.1.1.1", nullptr}, {"1.2.3.4.5", nullptr}, {"a.b.c.d", nullptr}, {"", nullptr},
                     {"127.0.0.1", "127.0.0.1"}, {"1..2.3", nullptr}};
  for (const Cas& c : cas) {
    const auto a = TIPAddress::Parse(c.texte);
    EXPECT_EQ(a.has_value(), c.attendu != nullptr) << c.texte;
    if (a && c.attendu) {
      EXPECT_EQ(a->ToString(), c.attendu);
    }
  }
  EXPECT_TRUE(TIPAddress::Parse("127.1.2.3")->IsLoopback());
  EXPECT_FALSE(TIPAddress::Parse("128.0.0.1")->IsLoopback());
  // TryParse answers the other way round from Parse: null means the text is a valid address, and
  // anything else is an error object that the caller owns, hence the unique_ptr below.
  EXPECT_EQ(TIPAddress::TryParse("10.0.0.1"), nullptr);
  std::unique_ptr<TErreur> erreur(TIPAddress::TryParse("10.0.0"));
  ASSERT_NE(erreur, nullptr);
  // The message is in Latin-1, one byte per accented letter: \xEE is the i with a circumflex.
  EXPECT_EQ(erreur->Message(), "la cha\xEEne 10.0.0 n'est pas une adresse valide");

  TIPEndPoint point(*TIPAddress::Parse("10.0.0.1"), 49200);
  const auto s = point.ToSockAddr();
  EXPECT_EQ(std::string(s.begin(), s.end()), Octets({2, 0, 0xC0, 0x30, 10, 0, 0, 1}) + std::string(8, '\0'));
  TBinaryFormatter f;
  point.Serialize(f, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(f.Memoire()), static_cast<size_t>(f.Taille())),
            Octets({10, 0, 0, 1, 0xC0, 0x30}));
  // Writing left the position at the end of the six bytes; it must go back to 0 for the same
  // memory to be read.
  f.SetPosition(0);
  TIPEndPoint lu;
  lu.Deserialize(f, nullptr);
  EXPECT_EQ(lu.Adresse().ToString(), "10.0.0.1");
  EXPECT_EQ(lu.Port(), 49200);
}

// Builds a host record byte by byte, so the offsets are checked against fixed positions and not
// against the encoder. Each text is a length byte followed by its characters: 3 at offset 0, then
// "srv" from 1.
TEST(HostServeur, BothSizesAndNoOther) {
  std::string h(361, '\0');
  h[0] = 3;
  h.replace(1, 3, "srv");
  h[51] = 2;
  h.replace(52, 2, "ap");
  h[83] = 0x34;  // port 0xC334 = 49972
  h[84] = static_cast<char>(0xC3);
  h[85] = 1;
  h[86] = 'V';
  // The version block starts at 85 with the product text, whose length byte and 255 characters
  // fill 256 bytes; the numbers come after it, the major one at 85 + 256 = 341.
  h[85 + 256] = 5;  // major
  h[85 + 264] = 6;  // release
  // The profile number is the last field, four bytes from 357 to 360, low byte first: 0x2A is 42.
  // It brings the record to 361 bytes.
  h[357] = 0x2A;
  HostServeur lu;
  ASSERT_TRUE(DecoderHostServeur(reinterpret_cast<const uint8_t*>(h.data()), 361, lu));
  EXPECT_EQ(lu.NomHote, "srv");
  EXPECT_EQ(lu.NomApplication, "ap");
  EXPECT_EQ(lu.PortTcp, 49972);
  EXPECT_EQ(lu.Version.Produit, "V");
  EXPECT_EQ(lu.Version.Majeure, 5);
  EXPECT_EQ(lu.Version.Revision, 6);
  EXPECT_EQ(lu.IdentProfilServeur, 42);
  // Encoding must give the record back byte for byte, zero padding behind the short texts
  // included, with byte 82, just before the port, written as zero.
  EXPECT_EQ(EncoderHostServeur(lu), h.substr(0, 82) + std::string(1, '\0') + h.substr(83));

  // The older form is one byte shorter and has its port at 84 instead of 83, so the length passed
  // in decides which offsets are used. Here 0x50 and 0xC3 make 0xC350, or 50000.
  std::string ancien(360, '\0');
  ancien[84] = 0x50;
  ancien[85] = static_cast<char>(0xC3);  // the port at 84 in the older form
  ASSERT_TRUE(DecoderHostServeur(reinterpret_cast<const uint8_t*>(ancien.data()), 360, lu));
  EXPECT_EQ(lu.PortTcp, 0xC350);
  // The same variable is decoded into twice: the 5 and the 42 left by the first record must be
  // cleared, not kept, when the older form is read.
  EXPECT_EQ(lu.Version.Majeure, 0);
  EXPECT_EQ(lu.IdentProfilServeur, 0);
  // The buffer still holds the full 361 bytes; the stated length alone makes the decoder refuse
  // it.
  EXPECT_FALSE(DecoderHostServeur(reinterpret_cast<const uint8_t*>(h.data()), 359, lu));
}

TEST(CommunicationUdp, DiscoveryAskHostAndExpiryOnTheClock) {
  PairServeur pair;
  DecouverteServeur decouverte(pair);
  decouverte.IdentProfil = 500;
  TCommunicationUdpClient udp;
  int64_t maintenant = 1000;
  // The client reads the time from this function, so the test moves peers towards their expiry by
  // changing a variable, without waiting 20 seconds.
  udp.Horloge = [&] { return maintenant; };
  udp.PortDistant = std::to_string(decouverte.Port());
  udp.AdresseDiffusion = "127.0.0.1";
  udp.NomApplication = "Client";
  int changements = 0;
  std::vector<int32_t> perdus;
  std::vector<uint16_t> hotes;
  udp.SurChangementPairs = [&](TCommunicationUdpClient*) { ++changements; };
  udp.SurPerteConnexion = [&](TCommunicationIp*, int32_t n) { perdus.push_back(n); };
  // Decodes 361 bytes whichever record the peer sent. For the older one, sent further down, the
  // port comes out right only if the client hands it over already in the newer layout, port at 83.
  udp.SurReceptionHostServeur = [&](TCommunicationIp*, int32_t, const uint8_t* h) {
    HostServeur lu;
    DecoderHostServeur(h, 361, lu);
    hotes.push_back(lu.PortTcp);
    return true;
  };
  ASSERT_TRUE(udp.Ouvrir());
  EXPECT_EQ(udp.TimerPresence().interval(), 5000);
  // The presence went at once: kind 3, then the application name as string[10].
  ASSERT_TRUE(PairServeur::Attendre([&] { return !hotes.empty(); }));
  ASSERT_GE(decouverte.Recus.size(), 2u);
  EXPECT_EQ(decouverte.Recus[0].Code, 1u);
  // Twelve bytes in all: the kind, the length 6, the six letters of "Client", and four zeros that
  // fill the name up to its ten characters.
  EXPECT_EQ(decouverte.Recus[0].Donnees, Octets({3, 6}) + "Client" + std::string(4, '\0'));
  EXPECT_EQ(decouverte.Recus[1].Code, 3u);  // the client asked the new peer's host record
  EXPECT_EQ(hotes[0], pair.Port());
  ASSERT_EQ(udp.NombrePairs(), 1u);
  const PairUdp* p = udp.PairsParHote().front();
  EXPECT_TRUE(p->HoteConnu);
  EXPECT_EQ(p->NomHote, "pair-essai");
  EXPECT_EQ(p->Version.Majeure, 5);

  // 19.999 s of silence: still there; 20 s: gone, told once.
  maintenant += 19999;
  // Called by hand, because the clock of the test moves without any timer noticing it.
  udp.ExpirerPairs();
  EXPECT_EQ(udp.NombrePairs(), 1u);
  // Taken once the peer's arrival has been counted, so the single change expected below can only
  // be its loss.
  const int avant = changements;
  maintenant += 1;
  udp.ExpirerPairs();
  EXPECT_EQ(udp.NombrePairs(), 0u);
  EXPECT_EQ(perdus, std::vector<int32_t>{1});
  EXPECT_EQ(changements, avant + 1);

  // The older 360-byte record gives its port from offset 84.
  decouverte.HostAncien = true;
  hotes.clear();
  // Sent directly rather than waiting for the 5-second timer. The peer has been dropped, so its
  // answer creates a new entry, numbered 2, and its host record is asked for again.
  udp.EnvoyerPresence();
  ASSERT_TRUE(PairServeur::Attendre([&] { return !hotes.empty(); }));
  EXPECT_EQ(hotes[0], pair.Port());
  EXPECT_EQ(udp.PairsParHote().front()->Numero, 2);  // numbers are not reused
  udp.Fermer(0, false);
  EXPECT_EQ(udp.NombrePairs(), 0u);
}

// A UDP socket of the test's own on loopback, sending raw datagrams to the client's endpoint.
struct Expediteur {
  QUdpSocket socket;
  // Port 0 lets the system pick a free port. Peers are told apart by address and port, so each
  // sender counts as a different peer although all of them are on 127.0.0.1.
  Expediteur() { socket.bind(QHostAddress::LocalHost, 0); }
  void Envoyer(const std::string& octets, uint16_t port) {
    socket.writeDatagram(octets.data(), static_cast<qint64>(octets.size()), QHostAddress::LocalHost, port);
  }
};

// A host record in a clear frame, as message 6. Its TCP port serves as a label: tests give each
// record another port and see from it which datagram was read.
std::string TrameHost(uint16_t portTcp) {
  HostServeur h;
  h.NomHote = "serveur";
  h.PortTcp = portTcp;
  return pair_essai::TrameClaire(pair_essai::Message(6, 1, EncoderHostServeur(h)));
}

TEST(CommunicationUdp, EachDatagramIsOneWholeFrame) {
  const std::string host = TrameHost(4321);
  EXPECT_TRUE(DatagrammeEstUneTrame(reinterpret_cast<const uint8_t*>(host.data()), static_cast<int64_t>(host.size())));
  // The announced length must match the datagram exactly: one byte missing and one byte too many
  // are both refused.
  for (const std::string& faux : {host.substr(0, host.size() - 1), host + "x", std::string("\x01\x01\x00\x00\xA0\x00"),
                                  std::string("\x01\x01\xFF\xFF\xFF\xFF"), std::string("\x01\x01")})
    EXPECT_FALSE(DatagrammeEstUneTrame(reinterpret_cast<const uint8_t*>(faux.data()), static_cast<int64_t>(faux.size())));

  TCommunicationUdpClient udp;
  udp.AdresseDiffusion = "127.0.0.1";
  udp.PortDistant = "9";  // the presence goes nowhere
  std::vector<uint16_t> hotes;
  udp.SurReceptionHostServeur = [&](TCommunicationIp*, int32_t, const uint8_t* h) {
    HostServeur lu;
    DecoderHostServeur(h, 361, lu);
    hotes.push_back(lu.PortTcp);
    return true;
  };
  ASSERT_TRUE(udp.Ouvrir());
  // The port is read from the socket itself, which has one only once Ouvrir has bound it.
  const uint16_t port = udp.Socket()->localPort();
  Expediteur e;
  // Six bytes announcing a 10 MiB frame, then a host record: the record is read on its own.
  e.Envoyer(std::string("\x01\x01\x00\x00\xA0\x00", 6), port);
  // If datagrams were joined into a stream, this record would be taken for the start of the 10 MiB
  // body and would never come out.
  e.Envoyer(host, port);
  ASSERT_TRUE(PairServeur::Attendre([&] { return hotes.size() == 1; }));
  EXPECT_EQ(hotes[0], 4321);
  // A frame cut short is dropped alone: the next one is read.
  e.Envoyer(host.substr(0, 40), port);
  e.Envoyer(TrameHost(4322), port);
  ASSERT_TRUE(PairServeur::Attendre([&] { return hotes.size() == 2; }));
  EXPECT_EQ(hotes[1], 4322);
  udp.Fermer(0, false);
}

// Fills the peer table beyond its limit and checks who is dropped. With the server,
// kNombreMaxPairs + 41 peers show up, so 41 have to give up their place.
TEST(CommunicationUdp, PeersAreBoundedAndThoseWithAHostStay) {
  TCommunicationUdpClient udp;
  udp.AdresseDiffusion = "127.0.0.1";
  udp.PortDistant = "9";
  int64_t maintenant = 0;
  udp.Horloge = [&] { return maintenant; };
  ASSERT_TRUE(udp.Ouvrir());
  const uint16_t port = udp.Socket()->localPort();
  // A server that told its host.
  Expediteur serveur;
  serveur.Envoyer(TrameHost(4321), port);
  // Waits for the host record and not just for the peer, since having a known host is what must
  // protect the entry later. The server is heard at time 0, before all the others, so by age alone
  // it would be the first to go.
  ASSERT_TRUE(PairServeur::Attendre([&] { return udp.NombrePairs() == 1 && udp.PairsParHote()[0]->HoteConnu; }));
  const AdresseSocket adresseServeur{0x7F000001, serveur.socket.localPort()};

  // Then more senders than the table holds, each announcing itself once.
  const std::string presence = pair_essai::TrameClaire(pair_essai::Message(CM_SIGNALER_PRESENCE, 0, ""));
  std::vector<std::unique_ptr<Expediteur>> foule;
  for (size_t i = 0; i < kNombreMaxPairs + 40; ++i) {
    // One tick per sender gives each its own time of arrival, so which one is oldest is never in
    // doubt.
    ++maintenant;
    // The senders stay open in this list until the end. A closed one would free its port, the
    // system could give it to a later sender, and two senders would then count as one peer.
    foule.push_back(std::make_unique<Expediteur>());
    foule.back()->Envoyer(presence, port);
    // Waiting until each sender is in the table keeps arrivals in order, and makes the client read
    // the clock before the next tick.
    PairServeur::Attendre([&] { return udp.ChercherPair({0x7F000001, foule.back()->socket.localPort()}) != nullptr; },
                          2000);
  }
  EXPECT_EQ(udp.NombrePairs(), kNombreMaxPairs);
  // The server stays, the newest sender is there, the oldest silent ones made room.
  ASSERT_NE(udp.ChercherPair(adresseServeur), nullptr);
  EXPECT_TRUE(udp.ChercherPair(adresseServeur)->HoteConnu);
  EXPECT_NE(udp.ChercherPair({0x7F000001, foule.back()->socket.localPort()}), nullptr);
  EXPECT_EQ(udp.ChercherPair({0x7F000001, foule.front()->socket.localPort()}), nullptr);
  // Each found by its address and by its number alike.
  for (const PairUdp* p : udp.PairsParHote()) {
    // Both lookups must return the very same object, so neither may still lead to a peer that was
    // dropped to make room.
    EXPECT_EQ(udp.ChercherPair(p->Adresse), p);
    EXPECT_EQ(udp.ChercherPairParNumero(p->Numero), p);
  }
  udp.Fermer(0, false);
}

// Opens a second client on the port the first one holds and expects exactly one message, with the
// port number in it.
TEST(CommunicationUdp, ALocalPortInUseIsToldWithItsNumber) {
  std::vector<std::string> messages;
  // A global hook, here collecting the messages in a local vector. It is cleared at the end of the
  // test because that vector is destroyed there.
  AfficherInformationReseau = [&](const std::string& t, const std::string&) { messages.push_back(t); };
  TCommunicationUdpClient premier, second;
  // Both clients use the same local address, so that asking for the same port is a conflict.
  premier.AdresseLocaleTexte = second.AdresseLocaleTexte = "127.0.0.1";
  premier.AdresseDiffusion = second.AdresseDiffusion = "127.0.0.1";
  premier.PortDistant = second.PortDistant = "9";
  ASSERT_TRUE(premier.Ouvrir());
  const std::string port = std::to_string(premier.Socket()->localPort());
  second.PortLocal = port;
  EXPECT_FALSE(second.Ouvrir());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Impossible d'activer le port udp '" + port +
                             "' car il est utilis\xE9 par une autre application.");
  AfficherInformationReseau = nullptr;
}

TEST(ParametresClient, PortVerdicts) {
  struct Cas {
    const char* texte;
    const char* protocole;
    int verdict, port;
  };
  // Ports from 49152 up are the dynamic range and are valid; 1 to 49151 are reserved; 0, negative
  // numbers and those above 65535 are invalid. A number is handed back whatever the verdict. A
  // name is looked up among the system's services first: "ssh" gives 22, which is then judged as a
  // number.
  const Cas cas[] = {{"49300", "tcp", PortValide, 49300}, {"65535", "tcp", PortValide, 65535},
                     {"49151", "tcp", PortReserve, 49151}, {"80", "tcp", PortReserve, 80},
                     {"70000", "tcp", PortInvalide, 70000}, {"0", "udp", PortInvalide, 0},
                     {"-5", "tcp", PortInvalide, -5}, {"ssh", "tcp", PortReserve, 22},
                     {"pas-un-service", "tcp", PortServiceNonTrouve, -1}};
  for (const Cas& c : cas) {
    // Set anew for each case: otherwise the 22 found for "ssh" would still be there when the
    // unknown service, expected to give -1, is checked.
    int port = -1;
    EXPECT_EQ(AnalyserPort(c.texte, c.protocole, 6, port), c.verdict) << c.texte;
    EXPECT_EQ(port, c.port) << c.texte;
  }
  // Entries: a reserved port is kept after a warning, an invalid one refused, a name kept.
  std::string valeur = "49300";
  // The value changes only when the entry is accepted: " 80" is trimmed and stored as "80", then
  // the refused "70000" leaves "80" in place.
  EXPECT_TRUE(ValiderSaisiePort(" 80", false, valeur).Accepte);
  EXPECT_EQ(valeur, "80");
  EXPECT_FALSE(ValiderSaisiePort("70000", false, valeur).Accepte);
  EXPECT_EQ(valeur, "80");
  const VerdictSaisiePort v = ValiderSaisiePort("49300", false, valeur);
  EXPECT_TRUE(v.Accepte && v.Message.empty());
  EXPECT_TRUE(ValiderSaisiePort("inconnu", false, valeur).Accepte);
  EXPECT_EQ(ValiderSaisieAdresse(" 10.0.0.1 "), "10.0.0.1");
  // Spaces inside a host name are removed too, not only those around it.
  EXPECT_EQ(ValiderSaisieAdresse("serveur .lycee"), "serveur.lycee");
}

// Sends both settings scopes to files in a temporary folder, so the tests neither read nor change
// the settings of the machine or its user.
class ReglagesTest : public ::testing::Test {
 protected:
  // The process number in the name keeps test programs running at the same time out of each
  // other's folder.
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / ("velcor-reglages-" + std::to_string(getpid()));
  void SetUp() override {
    // A run that was cut short may have left a folder under the same process number; its values
    // would break the tests of the defaults.
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    velcor::platform::DefinirFichierReglages(velcor::platform::PorteeReglages::Machine, dossier / "machine.ini");
    velcor::platform::DefinirFichierReglages(velcor::platform::PorteeReglages::Utilisateur, dossier / "user.ini");
  }
  void TearDown() override {
    // Both scopes are moved off the folder's files before the folder is deleted.
    velcor::platform::DefinirFichierReglages(velcor::platform::PorteeReglages::Machine, {});
    velcor::platform::DefinirFichierReglages(velcor::platform::PorteeReglages::Utilisateur, {});
    std::filesystem::remove_all(dossier);
  }
  void Ecrire(velcor::platform::PorteeReglages portee, const char* nom, const std::string& texte) {
    velcor::platform::ValeurReglage v;
    v.octets = texte;
    velcor::platform::EcrireReglage(portee, kCleConnexion, nom, v);
  }
  // A number needs its type set and goes in another field than the text, so it has its own helper.
  void EcrireEntier(velcor::platform::PorteeReglages portee, const char* nom, uint32_t n) {
    velcor::platform::ValeurReglage v;
    v.type = velcor::platform::TypeReglage::Entier;
    v.entier = n;
    velcor::platform::EcrireReglage(portee, kCleConnexion, nom, v);
  }
  TKvClientLicences controleur;
  TKvClientDonnees donnees;
};

TEST_F(ReglagesTest, TheScopeSavedLastWinsAndDefaultsHold) {
  using velcor::platform::PorteeReglages;
  // Starts from a value no setting gives, so the 1 expected below must have been written by the
  // reading itself.
  uint8_t mode = 9;
  LireParametresConnexion(controleur, donnees, mode);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(donnees.ClientTcp()->AdresseDistanteTexte, "127.0.0.1");
  EXPECT_EQ(donnees.ClientTcp()->PortDistant, "49300");
  EXPECT_EQ(controleur.ClientUdp()->PortDistant, "49200");

  // The flag and the mode run in opposite directions: search enabled (1) gives mode 0, while
  // without the setting the mode is 1.
  EcrireEntier(PorteeReglages::Machine, "Activer Recherche UDP", 1);
  LireParametresConnexion(controleur, donnees, mode);
  EXPECT_EQ(mode, 0);

  Ecrire(PorteeReglages::Utilisateur, "Adresse IP du Serveur", "10.0.0.2");
  Ecrire(PorteeReglages::Machine, "Adresse IP du Serveur", "10.0.0.9");
  Ecrire(PorteeReglages::Machine, "Port TCP du Serveur", "49999");
  // The two save dates decide, not the order in which the values were written: 10:00:00 for the
  // user is one second later than 09:59:59 for the machine. A value the later scope lacks is still
  // taken from the other one.
  Ecrire(PorteeReglages::Utilisateur, "Derniere Sauvegarde", "01/03/2024 10:00:00");
  Ecrire(PorteeReglages::Machine, "Derniere Sauvegarde", "01/03/2024 09:59:59");
  LireParametresConnexion(controleur, donnees, mode);
  EXPECT_EQ(donnees.ClientTcp()->AdresseDistanteTexte, "10.0.0.2");  // the user saved last
  EXPECT_EQ(donnees.ClientTcp()->PortDistant, "49999");              // only the machine has it
  // Written without leading zeros, the date must be read as the same moment as the user's
  // "01/03/2024 10:00:00"; compared as text the two would differ.
  Ecrire(PorteeReglages::Machine, "Derniere Sauvegarde", "1/3/2024 10:00:00");
  LireParametresConnexion(controleur, donnees, mode);
  EXPECT_EQ(donnees.ClientTcp()->AdresseDistanteTexte, "10.0.0.9");  // equal dates: the machine
  Ecrire(PorteeReglages::Utilisateur, "Derniere Sauvegarde", "pas une date");
  Ecrire(PorteeReglages::Machine, "Derniere Sauvegarde", "pas une date non plus");
  LireParametresConnexion(controleur, donnees, mode);
  EXPECT_EQ(donnees.ClientTcp()->AdresseDistanteTexte, "10.0.0.9");

  // Written to both scopes, read back whole.
  controleur.ClientTcp()->AdresseDistanteTexte = "controleur.lycee";
  controleur.ClientUdp()->PortDistant = "49201";
  EcrireParametresConnexion(controleur, donnees, 2);
  // Read back into new clients, whose values can come only from the files and not from what the
  // first pair still holds in memory.
  TKvClientLicences c2;
  TKvClientDonnees d2;
  LireParametresConnexion(c2, d2, mode);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(c2.ClientTcp()->AdresseDistanteTexte, "controleur.lycee");
  EXPECT_EQ(c2.ClientUdp()->PortDistant, "49201");
  EXPECT_GT(DateSauvegarde("5/2/2007 00:00:00"), 0);
  // February has no 31st: an impossible date gives 0, below every real one.
  EXPECT_EQ(DateSauvegarde("31/02/2007 00:00:00"), 0);
}

// The data channel connected to the peer, with one account.
class CanalClientTest : public ::testing::Test {
 protected:
  // Declared before canal, so it is destroyed after it: the client never outlives the peer it is
  // connected to.
  PairServeur pair;
  TKvClientDonnees canal;
  std::vector<std::string> evenements;

  void SetUp() override {
    // The user tables are global. Recreating them empty gives each test a known start, on which
    // the counts in the expected events rely.
    CreerTablesUtilisateurs();
    NomGroupeAdministration = "Administration";
    pair.Comptes["DUP"] = {"azerty", "", kSansMotDePasse};
    pair.Comptes["MAR"] = {kSansMotDePasse, "", kSansMotDePasse};
    // Two users, one group with rights 3 and 54, and one assignment, number 20, that puts user 2
    // in group 11 for profile 500. Martin has no group.
    pair_essai::ServirBaseUtilisateurs(
        pair, {{2, "Dupont", "DUP", "dupont", "azerty", 1, "", 1}, {3, "Martin", "MAR", "martin", kSansMotDePasse, 1, "", 0}},
        {{11, "Profs", 1, {3, 54}}}, {pair_essai::Affectation(20, 500, 11, 2)});
    // Turns each log-in result into one line of text. The users are counted inside the event,
    // which shows whether the base was already loaded when it fired.
    canal.SurReponseLogin = [this](TKvClient*, int32_t, int32_t etendu, uint8_t statut, uint8_t resultat) {
      evenements.push_back("login " + std::to_string(statut) + "/" + std::to_string(resultat) + " etendu " +
                           std::to_string(etendu) + " utilisateurs " + std::to_string(XiNombre(TableUtilisateurs)));
    };
    canal.ClientTcp()->AdresseDistanteTexte = "127.0.0.1";
    canal.ClientTcp()->PortDistant = std::to_string(pair.Port());
  }
  void TearDown() override {
    CreerTablesUtilisateurs();
    // These hooks are global too, and a test points them at its own local variables, so they must
    // not stay set after it.
    AvantOrdreUtilisateur = nullptr;
    ApresOrdreUtilisateur = nullptr;
  }
  void Connecter() {
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    // Opening the channel does not mean the connection is ready: a non-zero connection number is
    // what the tests wait for before they log in or let the peer send.
    ASSERT_TRUE(PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
  }
  // True at once if an event is already there, so a test must clear the list before waiting for a
  // new one.
  bool AttendreEvenement() {
    return PairServeur::Attendre([&] { return !evenements.empty(); });
  }
};

// Goes through the log-in step by step, failing one stage later each time: identification,
// deciphering, authentication, then the log-in itself. In "6/4", 6 is the refused status and the
// second number tells which stage said no.
TEST_F(CanalClientTest, EachLogInResult) {
  Connecter();
  // Unknown code: the identification is refused.
  canal.SeConnecter(0, "XYZ", "", "", "x");
  ASSERT_TRUE(AttendreEvenement());
  EXPECT_EQ(evenements.back(), "login 6/4 etendu 0 utilisateurs 0");
  // Wrong password: the server's block does not decipher; the log-in stays pending, no event.
  evenements.clear();
  canal.SeConnecter(0, "DUP", "", "", "faux");
  // Two identifications by now: the one for "XYZ" and this one.
  ASSERT_TRUE(PairServeur::Attendre([&] { return pair.Nombre(0x40101) == 2; }));
  // A condition that is never true simply lets events run for 150 ms, so an event fired by mistake
  // would have time to arrive.
  PairServeur::Attendre([] { return false; }, 150);
  EXPECT_TRUE(evenements.empty());
  EXPECT_EQ(pair.Nombre(0x40103), 0u);
  // The extended number is already known, since it came with the identification answer and not
  // with a completed log-in.
  EXPECT_EQ(canal.IdentEtendu, 77);
  // The server refuses the authentication (status 3).
  pair.Script = [this](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    if (m.Code != 0x40103) return false;
    pair.Envoyer(c, 0x40104, Octets({3}) + std::string(58, '\0'));
    return true;
  };
  canal.SeConnecter(0, "DUP", "", "", "azerty");
  ASSERT_TRUE(AttendreEvenement());
  EXPECT_EQ(evenements.back(), "login 6/3 etendu 77 utilisateurs 0");
  // A refused authentication leaves sending compressed only; encryption comes with a successful
  // one.
  EXPECT_EQ(canal.ClientTcp()->ModeEnvoi().Mode, kModeLiaisonCompresse);
  pair.Script = nullptr;
  // A refusal of the log-in itself: no user base asked.
  evenements.clear();
  // The script is gone, so authentication now succeeds and the refusal comes one step later; its
  // result, 1, is what the event reports.
  pair.ResultatLogin = 1;
  pair.StatutLogin = NonAutorise;
  canal.SeConnecter(0, "DUP", "", "", "azerty");
  ASSERT_TRUE(AttendreEvenement());
  EXPECT_EQ(evenements.back(), "login 6/1 etendu 77 utilisateurs 0");
  EXPECT_EQ(pair.Nombre(0x10002), 0u);
}

TEST_F(CanalClientTest, LogInOkBringsTheUserBaseBeforeTheEventAndAnEmptyPasswordIsTheSentinel) {
  Connecter();
  canal.StatutDemande = DemandeAutomatique;
  canal.IdentProfilServeur = 500;
  canal.SeConnecter(0, "MAR", "", "", "");
  ASSERT_TRUE(AttendreEvenement());
  // The empty password given above was replaced by the sentinel, which is also what the peer holds
  // for this account; that is why the log-in succeeds.
  EXPECT_EQ(canal.MotDePasse, kSansMotDePasse);
  EXPECT_EQ(evenements.back(), "login 0/0 etendu 77 utilisateurs 2");
  EXPECT_EQ(canal.ClientTcp()->ModeEnvoi().Mode, kModeLiaisonChiffre);
  // The log-in as the server read it: profile 500, status 9, encrypted.
  size_t i = pair.Recus.size();
  // Searches backwards for the latest log-in message. If there is none, i wraps round to the
  // largest size_t after 0, and the ASSERT_LT below fails instead of reading outside the list.
  while (i-- > 0 && pair.Recus[i].Code != 0x40001) {
  }
  ASSERT_LT(i, pair.Recus.size());
  // Two 32-bit numbers, low byte first: 500 is 0x1F4, hence F4 01 00 00, then the status 9.
  EXPECT_EQ(pair.Recus[i].Donnees, Octets({0xF4, 1, 0, 0, 9, 0, 0, 0}));
  EXPECT_TRUE(pair.Recus[i].Chiffre);
  // The user base as it arrived.
  ASSERT_TRUE(ChercherUtilisateurParCode("DUP"));
  EXPECT_EQ(LireChaineCourte(TableUtilisateurs->Identifiant, 30), "dupont");
  EXPECT_EQ(MotDePasseClair(*TableUtilisateurs), "azerty");
  EXPECT_EQ(TableUtilisateurs->AdministrateurPotentiel, 1);
  ASSERT_TRUE(TrouverGroupeDeLUtilisateur(2, 500));
  EXPECT_EQ(LireChaineCourte(TableGroupesUtilisateurs->Nom, 32), "Profs");
  EXPECT_EQ(TableGroupesUtilisateurs->Categorie, 1);

  // A second full sending without Martin: he goes.
  pair_essai::ServirBaseUtilisateurs(pair, {{2, "Dupont", "DUP", "dupont", "azerty", 1, "", 1}}, {{11, "Profs", 1, {3}}},
                                     {pair_essai::Affectation(20, 500, 11, 2)});
  // Returns once the new base is in place, so the tables can be checked straight away without
  // waiting.
  EXPECT_TRUE(canal.DemanderInfosUtilisateurs());
  EXPECT_EQ(XiNombre(TableUtilisateurs), 1);
  EXPECT_FALSE(ChercherUtilisateurParCode("MAR"));

  // Reconnection asked by the server: the same credentials again.
  const size_t avant = pair.Nombre(0x40101);
  pair.Envoyer(*pair.Derniere(), CM_RECONNEXION, "");
  ASSERT_TRUE(PairServeur::Attendre([&] { return pair.Nombre(0x40101) > avant; }));
}

TEST_F(CanalClientTest, AnAuthenticationAnswerIsReadWithinItsLength) {
  Connecter();
  pair.Script = [this](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    if (m.Code != 0x40103) return false;
    std::string p(52, '\0');
    // Added after the 52 zero bytes, so the length sits at offset 52 and the first byte, the
    // status, is 0: the answer looks like a success and is turned down for its length alone.
    pair_essai::Int32(p, 1000);  // announces 1000 bytes, holds 8
    p += std::string(8, 'x');
    pair.Envoyer(c, 0x40104, p);
    return true;
  };
  canal.SeConnecter(0, "DUP", "", "", "azerty");
  ASSERT_TRUE(PairServeur::Attendre([&] { return pair.Nombre(0x40103) == 1; }));
  PairServeur::Attendre([] { return false; }, 100);
  EXPECT_TRUE(evenements.empty());
  // Neither an event nor a log-in message may follow, and reception must not switch to encryption
  // on the strength of such an answer.
  EXPECT_EQ(pair.Nombre(0x40001), 0u);
  EXPECT_EQ(canal.ClientTcp()->ModeReception().Mode, kModeLiaisonCompresse);
}

TEST_F(CanalClientTest, OrdersWaitWhileTheBaseLoadsAndBatchesAreCut) {
  Connecter();
  std::vector<std::string> ordres;
  canal.TraiterOrdreModif = [&](TKvClient*, const uint8_t* d, int32_t n) {
    ordres.emplace_back(reinterpret_cast<const char*>(d), static_cast<size_t>(n));
  };
  // Puts the channel in the state of a base being loaded without any log-in, so the test itself
  // chooses when loading ends.
  canal.ClientTcp()->BaseDemandee = true;
  canal.SurDebutChargementBase();
  pair_essai::Connexion& c = *pair.Derniere();
  pair.Envoyer(c, CM_ENVOYER_ORDRE_MODIF, "premier");
  std::string lot;
  // In a batch each order is preceded by its length in four bytes. The third announces 50 but only
  // two bytes follow, so just the first two orders are kept.
  pair_essai::Int32(lot, 30);
  lot += std::string(30, 'a');
  pair_essai::Int32(lot, 12);
  lot += std::string(12, 'b');
  pair_essai::Int32(lot, 50);  // truncated: dropped
  lot += "cc";
  pair.Envoyer(c, CM_ENVOYER_ORDRES_MODIFS, lot);
  pair.Envoyer(c, CM_ENVOYER_ORDRES_MODIFS, "");
  // One single order and two from the batch make three, all held back with none passed on yet.
  ASSERT_TRUE(PairServeur::Attendre([&] { return canal.NombreOrdresDifferes() == 3; }));
  EXPECT_TRUE(ordres.empty());
  // Ending the load passes the waiting orders on at once, in the order they arrived, and empties
  // the queue.
  canal.ClientTcp()->FinChargementBase();  // the end of the user-information stream
  EXPECT_EQ(ordres, (std::vector<std::string>{"premier", std::string(30, 'a'), std::string(12, 'b')}));
  EXPECT_EQ(canal.NombreOrdresDifferes(), 0u);
  pair.Envoyer(c, CM_ENVOYER_ORDRE_MODIF, "direct");
  ASSERT_TRUE(PairServeur::Attendre([&] { return ordres.size() == 4; }));
  EXPECT_EQ(ordres.back(), "direct");
}

TEST_F(CanalClientTest, UserBaseOrdersAndExclusiveUseNotices) {
  Connecter();
  std::vector<std::string> routines;
  AvantOrdreUtilisateur = [&](uint8_t g, uint8_t o) { routines.push_back("avant " + std::to_string(g) + std::to_string(o)); };
  ApresOrdreUtilisateur = [&](uint8_t g, uint8_t o) { routines.push_back("apres " + std::to_string(g) + std::to_string(o)); };
  pair_essai::Connexion& c = *pair.Derniere();
  // Create group 12 (kind 3, a raw 72-byte record).
  std::string groupe(72, '\0');
  groupe[0] = 12;
  groupe[4] = 5;
  groupe.replace(5, 5, "Salle");
  groupe[37] = 2;
  groupe[70] = 1;
  // The header is the order (0 creates, 1 modifies), then the kind and the record number on four
  // bytes each. The record follows: number at 0, length of the name at 4, its letters from 5.
  pair.Envoyer(c, CM_ENVOYER_ORDRE_MODIF_UTIL, Octets({0, 3, 0, 0, 0, 12, 0, 0, 0}) + groupe);
  // Modify a user that does not exist: skipped, no routine.
  pair.Envoyer(c, CM_ENVOYER_ORDRE_MODIF_UTIL, Octets({1, 2, 0, 0, 0, 99, 0, 0, 0}));
  // Create a user in the plain form.
  std::string u = Octets({7, 0, 0, 0});
  // In this form each text is its length on four bytes followed by its characters, with no
  // padding; an empty text is just four zero bytes.
  auto texte = [&](const std::string& t) {
    pair_essai::Int32(u, static_cast<int32_t>(t.size()));
    u += t;
  };
  texte("Durand");
  texte("DUR");
  texte("durand");
  // The password travels scrambled; reading it in clear at the end must give "Mdp" again.
  texte(pair_essai::Brouiller("Mdp", 12));
  u += '\x01';
  texte("");
  u += '\x00';
  pair.Envoyer(c, CM_ENVOYER_ORDRE_MODIF_UTIL, Octets({0, 2, 0, 0, 0, 7, 0, 0, 0}) + u);
  ASSERT_TRUE(PairServeur::Attendre([&] { return routines.size() == 4; }));
  // Kind, then order: "30" is a group created, "20" a user created. The order for user 99 came
  // between the two, so any routine it ran would show up in the middle.
  EXPECT_EQ(routines, (std::vector<std::string>{"avant 30", "apres 30", "avant 20", "apres 20"}));
  ASSERT_TRUE(ChercherGroupeParId(12));
  EXPECT_EQ(LireChaineCourte(TableGroupesUtilisateurs->Nom, 32), "Salle");
  ASSERT_TRUE(ChercherUtilisateurParCode("DUR"));
  EXPECT_EQ(MotDePasseClair(*TableUtilisateurs), "Mdp");

  // Exclusive use taken by another client: told once; the same notice again tells nothing.
  std::vector<std::string> exclusif;
  canal.SurChangementModeExclusif = [&](TKvClientServeur*, bool v, uint8_t g, int32_t, bool, uint8_t a, int32_t d,
                                        const std::string& infos) {
    exclusif.push_back(std::to_string(v) + std::to_string(g) + std::to_string(a) + " " + std::to_string(d) + " " + infos);
  };
  // Group 3, taken (1), a zero byte, then 2, then 300 as 2C 01 00 00, then the length 4 and
  // "Anne". The handler writes the flag first, which gives "132 300 Anne".
  std::string avis = Octets({3, 1, 0, 2, 0x2C, 1, 0, 0, 4});
  avis += "Anne";
  avis.resize(212, '\0');
  EXPECT_EQ(canal.EstHorsModeExclusif(), 1);
  pair.Envoyer(c, CM_MODE_EXCLUSIF_MODIFIE, avis);
  pair.Envoyer(c, CM_MODE_EXCLUSIF_MODIFIE, avis);
  // Sent last, so once the lock is seen both notices before it have been handled, and finding a
  // single entry proves that the second one told nothing.
  pair.Envoyer(c, CM_VERROU_MODE_EXCLUSIF_MODIFIE, Octets({2, 1}));
  ASSERT_TRUE(PairServeur::Attendre([&] { return canal.VerrouServeurExclusif(); }));
  EXPECT_EQ(exclusif, std::vector<std::string>{"132 300 Anne"});
  EXPECT_EQ(canal.EstHorsModeExclusif(), 0);
}

TEST_F(CanalClientTest, EndToEndTheClientFindsThePeerOverUdpLogsInAndReceivesTheUserBase) {
  DecouverteServeur decouverte(pair);
  decouverte.IdentProfil = 500;
  // The channel hands out its UDP side under a more general type; the broadcast address belongs to
  // the concrete client.
  auto* udp = dynamic_cast<TCommunicationUdpClient*>(canal.ClientUdp());
  ASSERT_NE(udp, nullptr);
  udp->AdresseDiffusion = "127.0.0.1";
  canal.FixerPortServeurUdp(std::to_string(decouverte.Port()));
  canal.ClientTcp()->AdresseDistanteTexte = "192.0.2.1";  // replaced by the answering address
  // A placeholder like the address above: the port to use is the one given in the peer's host
  // record.
  canal.FixerPortServeurTcp("1");
  canal.SurActivationTcp = [&](TKvClientServeur*) { evenements.push_back("tcp"); };
  ASSERT_TRUE(canal.ActiverCanaux(kCanalUdp));
  ASSERT_TRUE(PairServeur::Attendre([&] { return canal.TcpActif() && canal.ClientTcp()->IdentConnexion() != 0; }));
  EXPECT_FALSE(canal.ClientUdp()->Actif);  // discovery is over once the TCP connection opens
  EXPECT_EQ(canal.ClientTcp()->AdresseDistanteTexte, "127.0.0.1");
  EXPECT_EQ(canal.ClientTcp()->PortDistant, std::to_string(pair.Port()));
  EXPECT_EQ(canal.IdentProfilServeur, 500);
  // Removes the "tcp" entry left by the activation; with it in the list, the wait below would end
  // before the log-in had finished.
  evenements.clear();
  canal.SeConnecter(0, "DUP", "", "", "azerty");
  ASSERT_TRUE(AttendreEvenement());
  EXPECT_EQ(evenements.back(), "login 0/0 etendu 77 utilisateurs 2");
  // The rights are worked out from these two globals: code "DUP" is user 2, whose assignment in
  // profile 500 leads to group 11, with rights 3 and 54. The second right asked for is not among
  // them.
  CodeUtilisateurConnecte = "DUP";
  IdentProfilServeurCourant = 500;
  EXPECT_TRUE(DroitReserverSalles());  // the received group's right (bit 3)
  EXPECT_FALSE(DroitCreerCours());
  // Reset because they are global and would otherwise give this user's rights to the tests that
  // follow.
  CodeUtilisateurConnecte.clear();
  IdentProfilServeurCourant = 0;
}

}  // namespace
