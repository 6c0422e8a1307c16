// Before any Qt header: the kernel's arrays use the name `slots`, which Qt defines as a macro.
#include "tests/network/OrdresEssai.h"

#include "network/client/KvClient.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <zlib.h>

#include "foundation/Arbre.h"
#include "foundation/Formateur.h"
#include "network/client/CommandeServeur.h"
#include "network/transport/Codage.h"
#include "network/users/NetUser.h"
#include "tests/peer/PairServeur.h"

namespace {

using namespace velcor::reseau;
using pair_essai::PairServeur;

// compressBound gives room for the worst case; compress2 then sets n to the real size, and without
// the resize the stream would drag zeros behind it. Level 0 stores the bytes as they are, which
// lets a test choose the exact length.
std::string Zlib(const std::string& octets, int niveau) {
  uLongf n = compressBound(octets.size());
  std::string z(n, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(octets.data()), octets.size(),
            niveau);
  z.resize(n);
  return z;
}

// Room for 1 MiB of output. A failure returns a marker text instead of stopping the test, so a
// wait can try it again and again on a stream that is still incomplete.
std::string Inflate(const std::string& z) {
  std::string sortie(1 << 20, '\0');
  uLongf n = sortie.size();
  if (uncompress(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(z.data()), z.size()) != Z_OK)
    return "<inflate>";
  sortie.resize(n);
  return sortie;
}

// Gives each test a channel already connected to its own peer, though not logged in. The channel
// is also set as the global data channel, because EnvoyerCommandeServeur takes no channel
// argument.
class KvClientTest : public ::testing::Test {
 protected:
  PairServeur pair;
  TKvClient canal;
  // Names of the request events in the order they fired; "+" marks those that came with a true
  // flag.
  std::vector<std::string> evenements;

  void SetUp() override {
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    // The channel takes ownership of the endpoint. It has to be set up and handed over before the
    // TCP channel can be activated.
    canal.FixerClientTcp(std::move(tcp));
    canal.OnPreRequeteAuServeur = [this](TKvClient*, bool a) { evenements.push_back(a ? "pre+" : "pre"); };
    canal.OnPostRequeteAuServeur = [this](TKvClient*, bool a) { evenements.push_back(a ? "post+" : "post"); };
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    ASSERT_TRUE(PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    FixerCanalDonnees(&canal);
  }
  void TearDown() override {
    // The global pointer would otherwise outlive the channel, which is destroyed with the fixture.
    FixerCanalDonnees(nullptr);
    ApplicationSeTermine = nullptr;
  }

  // Answers every request of command `commande` with `reponse`, `delai` ms later.
  void Repondre(uint32_t commande, std::string reponse, int delai = 20) {
    // The arguments are captured by value, since the script runs long after Repondre has returned.
    pair.Script = [this, commande, reponse, delai](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      // The command starts at byte 2 of a request, after two leading bytes. Any other message is
      // left to the peer.
      if (m.Code != CM_ENVOYER_REQUETE || static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2)) != commande)
        return false;
      // "FERME" is no answer but an instruction to this helper: the peer closes the connection
      // instead of replying.
      if (reponse == "FERME")
        pair.Fermer(c);
      else
        pair.EnvoyerPlusTard(c, delai, CM_REPONDRE_REQUETE, reponse);
      return true;
    };
  }
};

// A client that does not know its own version accepts no server; once it does, only its own
// major, minor and revision numbers.
TEST_F(KvClientTest, TheServerVersionIsCheckedAgainstTheProgramsOwnAndRefusedWithoutIt) {
  TypeVersion serveur;
  serveur.Majeure = 5;
  serveur.Revision = 6;
  serveur.Construction = 9;
  EXPECT_FALSE(canal.VerifierVersion(serveur));
  // The two versions differ in Construction, 1 here against 9 for the server, and are still
  // accepted.
  VersionProduit = [] {
    TypeVersion v;
    v.Majeure = 5;
    v.Revision = 6;
    v.Construction = 1;
    return v;
  };
  EXPECT_TRUE(canal.VerifierVersion(serveur));
  serveur.Revision = 7;
  EXPECT_FALSE(canal.VerifierVersion(serveur));
  // A global hook: left set, it would give later tests a version they did not ask for.
  VersionProduit = nullptr;
}

TEST_F(KvClientTest, CommandsCopyTheAnswerAfterTheResultIntoTheCallersBuffer) {
  Repondre(0x80090100, std::string("\x01\x2A\x00\x00\x00", 5));  // a creation: result 1, new id 42
  int32_t ident = 0;
  // The first byte of the answer is the returned result; the 4 bytes after it go to the buffer, 2A
  // 00 00 00 making 42.
  EXPECT_EQ(EnvoyerCommandeServeur(0x80090100, 0, 3, "abc", true, &ident, 4), 1);
  EXPECT_EQ(ident, 42);
  // The request as the server read it: command, own address, parameter, payload.
  const auto& requete = pair.Recus.back().Donnees;
  EXPECT_EQ(requete.substr(2, 4), std::string("\x00\x01\x09\x80", 4));
  EXPECT_EQ(pair_essai::LireInt32(requete, 6), canal.ClientTcp()->IdentConnexion());
  // Byte 15 is the payload length, 3 for "abc"; the parameter, 0 here, sits just before it at byte
  // 11.
  EXPECT_EQ(pair_essai::LireInt32(requete, 15), 3);
  EXPECT_EQ(requete.substr(19), "abc");
  EXPECT_EQ(evenements, (std::vector<std::string>{"pre+", "post+"}));

  // Without a buffer the data are dropped; a buffer too small is a failure with nothing copied.
  EXPECT_EQ(EnvoyerCommandeServeur(0x80090100, 5, 0, nullptr, false, nullptr, 0), 1);
  int16_t petit = 7;
  // The answer carries 4 bytes of data and the buffer holds 2. The call reports failure although
  // the server's result was 1, and the value 7 shows that not even a part was copied.
  EXPECT_EQ(EnvoyerCommandeServeur(0x80090100, 5, 0, nullptr, false, &petit, 2), 0);
  EXPECT_EQ(petit, 7);
  // A single byte 0: refused.
  Repondre(0x80090100, std::string(1, '\0'));
  ident = 9;
  EXPECT_EQ(EnvoyerCommandeServeur(0x80090100, 5, 0, nullptr, false, &ident, 4), 0);
  EXPECT_EQ(ident, 9);
  // Without a data channel the command fails at once, with no peer involved.
  FixerCanalDonnees(nullptr);
  EXPECT_EQ(EnvoyerCommandeServeur(0x80090100, 5, 0, nullptr, false, nullptr, 0), 0);
}

TEST_F(KvClientTest, ASecondExchangeDuringAWaitIsRefusedAtOnce) {
  // The 150 ms leave room for the timer at 30 ms and its own 30 ms wait, so both inner attempts
  // fall inside the outer exchange.
  Repondre(0x80090200, std::string("\x01", 1), 150);
  uint8_t second = 9;
  TErreur* erreur = nullptr;
  size_t envoisPendant = 0;
  // Runs from within the outer wait, which handles events: this is how a second exchange can start
  // while the first is unfinished.
  QTimer::singleShot(30, [&] {
    const size_t avant = pair.Recus.size();
    second = canal.RequeteAuServeur(0x80090200, 0, nullptr, 0, false, nullptr, 0);
    TLogin ordre("ABC");
    erreur = canal.EnvoyerOrdreReseauSynchrone(&ordre);
    // Time for a message wrongly sent to reach the peer, where the count below would show it.
    PairServeur::Attendre([] { return false; }, 30);
    envoisPendant = pair.Recus.size() - avant;
  });
  EXPECT_EQ(canal.RequeteAuServeur(0x80090200, 0, nullptr, 0, false, nullptr, 0), 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(envoisPendant, 0u);
  ASSERT_NE(erreur, nullptr);  // an error, never "no error" with nothing sent
  EXPECT_NE(erreur->Message().find("EnvoyerOrdreReseauSynchrone"), std::string::npos);
  // The pair belongs to the outer request, whose flag was false.
  EXPECT_EQ(evenements, (std::vector<std::string>{"pre", "post"}));  // no event for the refused one
  EXPECT_FALSE(canal.Occupe());
}

TEST_F(KvClientTest, TheWaitEndsWhenThePeerClosesOrTheApplicationEnds) {
  bool fin = false;
  ApplicationSeTermine = [&] { return fin; };
  // An answer due in 100 seconds never comes during the test, so only the application hook can end
  // this wait.
  Repondre(0x80090300, "rien", 100000);
  QTimer::singleShot(50, [&] { fin = true; });
  EXPECT_EQ(canal.RequeteAuServeur(0x80090300, 0, nullptr, 0, false, nullptr, 0), 0);
  // Back to false, or the next request would end through the hook and not through the peer's
  // close.
  fin = false;
  Repondre(0x80090300, "FERME");
  int32_t ident = 5;
  EXPECT_EQ(canal.RequeteAuServeur(0x80090300, 0, &ident, 4, true, nullptr, 0), 0);
  // A failed request leaves the caller's value as it was.
  EXPECT_EQ(ident, 5);
  EXPECT_EQ(evenements.back(), "post+");  // the wait window still goes
  EXPECT_FALSE(canal.TcpActif());
}

// One parameter of an order in serialized form: its name, an int32 0, one zero byte, then the
// value, which the caller has already encoded for its type.
std::string ParametreEssai(const std::string& nom, const std::string& valeur) {
  return TexteLong(nom) + Int32Le(0) + std::string(1, '\0') + valeur;
}

TEST_F(KvClientTest, SynchronousNetworkOrderReadsTheAnswerIntoTheCallersOrder) {
  EnregistrerOrdresEssai();
  const std::string attendu = TexteLong("TOrdreEssai") + TexteLong("TFSModeRequete") +
                              ParametreEssai("Nombre", Int32Le(5)) + ParametreEssai("Texte", TexteLong("ab"));
  const std::string tete = TexteLong("TOrdreEssai") + TexteLong("TFSModeReponse") +
                           ParametreEssai("Texte", TexteLong("xy")) + ParametreEssai("Total", Int32Le(10));
  // Used up one per order sent: an answer with an error, a success, then one of a class other than
  // the order's. The fourth order finds the list empty and the peer closes.
  std::vector<std::string> reponses = {
      tete + TexteLong("TErreur") + TexteLong("NIL") + TexteLong("refus") + Int32Le(0),
      tete + TexteLong("NIL"),
      TexteLong("TOrdreVide") + TexteLong("TFSModeReponse") + TexteLong("NIL"),  // another class
  };
  std::vector<std::string> corpsRecus;
  pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    if (m.Code != pair_essai::kEnvoyerOrdreReseau) return false;
    std::string nom, corps;
    // Anything that cannot be read as an order closes the connection too, so a malformed request
    // shows up as a missing answer instead of a hang.
    if (!pair_essai::LireChargeOrdre(m.Donnees, nom, corps) || reponses.empty() || m.Donnees.substr(0, 2) != std::string(2, '\0')) {
      pair.Fermer(c);
      return true;
    }
    corpsRecus.push_back(nom + "|" + corps);
    pair.EnvoyerPlusTard(c, 20, pair_essai::kRepondreOrdreReseau, pair_essai::ChargeReponseOrdre(nom, reponses.front()));
    reponses.erase(reponses.begin());
    return true;
  };
  TOrdreEssai ordre;
  ordre.Nombre().SetValeur(5);
  ordre.Texte().SetValeur("ab");
  // The returned error belongs to the caller, hence the unique_ptr; a null result means success.
  std::unique_ptr<TErreur> erreur(canal.EnvoyerOrdreReseauSynchrone(&ordre));
  ASSERT_EQ(corpsRecus, (std::vector<std::string>{"TOrdreEssai|" + attendu}));
  ASSERT_NE(erreur, nullptr);  // the server's error, handed to the caller
  EXPECT_EQ(erreur->Message(), "refus");
  // The error was taken out of the order, not shared with it, so the two do not both own it.
  EXPECT_EQ(ordre.Erreur(), nullptr);
  // The answer replaced the value "ab" that was sent: the caller's own object is filled in, no
  // second order is returned.
  EXPECT_EQ(ordre.Texte().Valeur(), "xy");
  EXPECT_EQ(ordre.Total().Valeur(), 10);
  EXPECT_FALSE(ordre.EstDansRamasseMiettes());

  EXPECT_EQ(canal.EnvoyerOrdreReseauSynchrone(&ordre), nullptr);  // "NIL": success
  erreur.reset(canal.EnvoyerOrdreReseauSynchrone(&ordre));
  ASSERT_NE(erreur, nullptr);
  // The third answer names TOrdreVide while the waiting order is a TOrdreEssai, so it is refused
  // rather than read into the wrong object. \xE9 is a single-byte e acute.
  EXPECT_EQ(erreur->Message(), "TKvClientServeur.EnvoyerOrdreReseauSynchrone : r\xE9ponse illisible");

  // Closing during the wait: the error of a missing answer.
  TOrdreVide vide;
  // The list of answers is empty by now, so this order makes the peer close during the wait.
  erreur.reset(canal.EnvoyerOrdreReseauSynchrone(&vide));
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "TKvClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse = NIL");
}

TEST_F(KvClientTest, ReceivedOrdersOfRegisteredClassesAreExecutedOthersRefused) {
  EnregistrerOrdresEssai();
  std::vector<std::pair<std::string, std::string>> reponses;
  pair.Script = [&](pair_essai::Connexion&, const pair_essai::MessageRecu& m) {
    if (m.Code != pair_essai::kRepondreOrdreReseau) return false;
    std::string nom, corps;
    if (pair_essai::LireChargeReponseOrdre(m.Donnees, nom, corps)) reponses.emplace_back(nom, corps);
    return true;
  };
  auto envoyer = [&](const std::string& nom, const std::string& corps) {
    // Waiting for one more answer before the next order goes out keeps the answers in the order of
    // the calls below.
    const size_t avant = reponses.size();
    pair.Envoyer(*pair.Derniere(), pair_essai::kEnvoyerOrdreReseau, pair_essai::ChargeOrdre(0, nom, corps));
    EXPECT_TRUE(PairServeur::Attendre([&] { return reponses.size() > avant; }, 3000)) << nom;
  };
  const auto requete = [](int32_t nombre) {
    return TexteLong("TOrdreEssai") + TexteLong("TFSModeRequete") + ParametreEssai("Nombre", Int32Le(nombre)) +
           ParametreEssai("Texte", TexteLong("k"));
  };
  const std::string tete = TexteLong("TOrdreEssai") + TexteLong("TFSModeReponse") + ParametreEssai("Texte", TexteLong("k"));
  envoyer("TOrdreEssai", requete(6));
  // The order fails while running: the answer still carries its parameters, with Total at 0,
  // followed by the error in the place where a success has "NIL".
  envoyer("TOrdreEssai", requete(-1));
  envoyer("TInconnu", TexteLong("TInconnu") + TexteLong("TFSModeRequete"));
  // TErreur is a class the serialized answers do contain, yet it is not registered as an order and
  // gets the same refusal as an unknown name.
  envoyer("TErreur", TexteLong("TErreur") + TexteLong("NIL") + TexteLong("x") + Int32Le(0));
  const auto refus = [](const std::string& nom) {
    return TexteLong(nom) + TexteLong("TFSModeReponse") + TexteLong("TErreur") + TexteLong("NIL") +
           TexteLong("La classe " + nom + " n'est pas un ordre r\xE9seau enregistr\xE9") + Int32Le(0);
  };
  const std::vector<std::pair<std::string, std::string>> attendu = {
      {"TOrdreEssai", tete + ParametreEssai("Total", Int32Le(12)) + TexteLong("NIL")},
      {"TOrdreEssai", tete + ParametreEssai("Total", Int32Le(0)) + TexteLong("TErreur") + TexteLong("NIL") +
                          TexteLong("negatif") + Int32Le(0)},
      {"TInconnu", refus("TInconnu")},
      {"TErreur", refus("TErreur")},
  };
  EXPECT_EQ(reponses, attendu);
}

TEST_F(KvClientTest, StreamsArriveInChunksOf4096) {
  std::vector<std::pair<std::string, uint8_t>> lus;
  std::vector<int32_t> progression;
  canal.SurLireStream = [&](TKvClientServeur*, std::string& f, const std::string&, uint8_t g) {
    lus.emplace_back(f, g);
  };
  canal.SurProgressionStream = [&](TKvClientServeur*, uint8_t, int32_t, int32_t fait) { progression.push_back(fait); };
  int finsChargement = 0;
  canal.ClientTcp()->SurFinChargementBase = [&](TCommunicationTcpClient*) { ++finsChargement; };

  // An empty stream: announced 0, asked once at 0, a chunk of 0, done.
  pair.FluxAServir[StreamBase] = "";
  canal.ClientTcp()->DemanderStream(canal.ClientTcp()->AdresseLocale(), StreamBase);
  ASSERT_TRUE(PairServeur::Attendre([&] { return lus.size() == 1; }));
  // An empty stream still costs one request, at offset 0, because its end is noticed on receiving
  // a chunk.
  EXPECT_EQ(pair.DemandesSuivantes, (std::vector<int32_t>{0}));
  EXPECT_TRUE(canal.ClientTcp()->BaseDemandee);  // the base's loading ends with the user information

  // Exactly two chunks: no third, empty one is asked for. A stored zlib stream of 8 181 bytes is
  // 8 192 bytes long.
  std::string donnees(8181, '\0');
  for (size_t i = 0; i < donnees.size(); ++i) donnees[i] = static_cast<char>(i * 7);
  // Level 0 adds 11 bytes to this text, 2 of zlib header, 5 of block header and 4 of checksum, so
  // 8181 becomes 8192, twice 4096.
  const std::string z = Zlib(donnees, 0);
  ASSERT_EQ(z.size(), 8192u);
  pair.FluxAServir[StreamInfosUtilisateur] = z;
  pair.DemandesSuivantes.clear();
  progression.clear();
  canal.ClientTcp()->DemanderStream(canal.ClientTcp()->AdresseLocale(), StreamInfosUtilisateur);
  ASSERT_TRUE(PairServeur::Attendre([&] { return lus.size() == 2 && pair.Nombre(CM_STREAM_BIEN_RECU) == 2; }));
  // Offsets 0 and 4096 cover the 8192 bytes; a request at 8192 would mean the end was not
  // recognized from the total.
  EXPECT_EQ(pair.DemandesSuivantes, (std::vector<int32_t>{0, 4096}));
  EXPECT_EQ(progression, (std::vector<int32_t>{0, 4096, 8192}));
  EXPECT_EQ(lus[1].first, donnees);
  EXPECT_EQ(lus[1].second, StreamInfosUtilisateur);
  // Still one after both streams: the base alone did not raise it, the user information that
  // followed did.
  EXPECT_EQ(finsChargement, 1);
  EXPECT_FALSE(canal.ClientTcp()->BaseDemandee);
}

TEST_F(KvClientTest, StreamsAskedOfTheClientAreSentOrRefused) {
  canal.SurPreparerStream = [](TKvClientServeur*, std::string& flux, const std::string&, uint8_t genre) {
    // The letter depends on the kind, so the check for 'b' also proves that the kind asked for is
    // the one prepared.
    flux.assign(10000, static_cast<char>('a' + genre));
    return true;
  };
  pair.DemanderStream(*pair.Derniere(), StreamInfosUtilisateur);
  ASSERT_TRUE(PairServeur::Attendre([&] { return pair.Nombre(CM_STREAM_BIEN_RECU) == 0 && !pair.FluxRecus[1].empty() &&
                                                  pair.Recus.back().Code == CM_ENVOYER_STREAM &&
                                                  Inflate(pair.FluxRecus[1]) == std::string(10000, 'b'); }));
  // The outgoing stream must be gone before the next request, which would otherwise meet one still
  // in progress.
  ASSERT_TRUE(PairServeur::Attendre([&] { return canal.ClientTcp()->LireStreamEmis() == nullptr; }));
  // The base only while the server holds the exclusive use.
  pair.DemanderStream(*pair.Derniere(), StreamBase);
  // The preparing handler agrees to any kind, so this refusal comes from the channel itself.
  ASSERT_TRUE(PairServeur::Attendre([&] { return pair.Nombre(CM_STREAM_REFUSE) == 1; }));
}

// CM_STREAM_PRET as a server sends it: kind, 3 reserved bytes, int32 total.
std::string Pret(uint8_t genre, int32_t total) {
  std::string p(4, '\0');
  p[0] = static_cast<char>(genre);
  pair_essai::Int32(p, total);
  return p;
}

TEST_F(KvClientTest, AStreamIsTakenOnlyWhenAskedAfterTheLogInOnThisConnection) {
  std::vector<uint8_t> lus;
  canal.SurLireStream = [&](TKvClientServeur*, std::string&, const std::string&, uint8_t g) { lus.push_back(g); };
  // Pushed without being asked: nothing is asked back, nothing is read.
  pair.Envoyer(*pair.Derniere(), CM_STREAM_PRET, Pret(StreamBase, 20));
  // The peer is ready to serve this stream, so the silence checked below is due to the client not
  // asking.
  pair.FluxAServir[StreamInfosUtilisateur] = Zlib("infos", 9);
  // Before the log-in the channel asks nothing.
  canal.DemanderStream(StreamInfosUtilisateur);
  PairServeur::Attendre([] { return false; }, 200);
  EXPECT_EQ(pair.Nombre(CM_DEMANDER_STREAM), 0u);
  EXPECT_EQ(pair.Nombre(CM_DEMANDER_STREAM_SUIVANT), 0u);

  // Asked (the user information): the base pushed beside it is still not taken.
  canal.ClientTcp()->DemanderStream(canal.ClientTcp()->AdresseLocale(), StreamInfosUtilisateur);
  // The endpoint was asked directly above, which bypasses the channel's log-in condition. This
  // announcement is of a kind nobody asked for.
  pair.Envoyer(*pair.Derniere(), CM_STREAM_PRET, Pret(StreamBase, 20));
  ASSERT_TRUE(PairServeur::Attendre([&] { return lus.size() == 1; }));
  EXPECT_EQ(lus, std::vector<uint8_t>{StreamInfosUtilisateur});
  // A single request at offset 0, for the user information; taking the base as well would have
  // added another.
  EXPECT_EQ(pair.DemandesSuivantes, std::vector<int32_t>{0});
  // Once received whole, the same kind is not taken again unasked.
  pair.Envoyer(*pair.Derniere(), CM_STREAM_PRET, Pret(StreamInfosUtilisateur, 20));
  // 200 ms in which a wrongly accepted announcement would lead to a request for its first chunk.
  PairServeur::Attendre([] { return false; }, 200);
  EXPECT_EQ(pair.DemandesSuivantes, std::vector<int32_t>{0});

  // Asked, then the connection closes: the next connection's server cannot answer it.
  canal.ClientTcp()->DemanderStream(canal.ClientTcp()->AdresseLocale(), StreamInfosUtilisateur);
  canal.DesactiverCanaux(0, kCanalTcp, true);
  // The set of kinds asked for is emptied by the close; a kind left in it would let the next
  // server push that stream unasked.
  EXPECT_EQ(canal.ClientTcp()->StreamsDemandes, 0);
}

TEST_F(KvClientTest, AStreamNeverHoldsMoreThanItsKindMay) {
  std::vector<std::pair<std::string, uint8_t>> lus;
  canal.SurLireStream = [&](TKvClientServeur*, std::string& f, const std::string&, uint8_t g) {
    lus.emplace_back(f, g);
  };
  // A few kilobytes that inflate past what the user information may hold: read as nothing.
  const std::string bombe = Zlib(std::string(kTailleMaxFluxInfosUtilisateur + 1, '\0'), 9);
  // Zeros deflate so well that the bytes on the wire stay few: it is the inflated size that goes
  // past the limit, by one byte.
  ASSERT_LT(bombe.size(), 40000u);
  pair.FluxAServir[StreamInfosUtilisateur] = bombe;
  canal.ClientTcp()->DemanderStream(canal.ClientTcp()->AdresseLocale(), StreamInfosUtilisateur);
  ASSERT_TRUE(PairServeur::Attendre([&] { return lus.size() == 1; }, 20000));
  // The reading handler is still called, with an empty text, so whoever waits for the stream is
  // told that it ended.
  EXPECT_EQ(lus[0].first, "");
  // Exactly the limit is read.
  std::string limite;
  // The limit is inclusive: 1000 bytes pass for a limit of 1000, 1001 do not, and the output is
  // then emptied.
  EXPECT_TRUE(InflaterBorne(Zlib(std::string(1000, 'x'), 9), 1000, limite));
  EXPECT_EQ(limite.size(), 1000u);
  EXPECT_FALSE(InflaterBorne(Zlib(std::string(1001, 'x'), 9), 1000, limite));
  EXPECT_EQ(limite, "");

  // A total announced beyond what a base may hold deflated: no chunk is asked, nothing read.
  pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    if (m.Code != CM_DEMANDER_STREAM) return false;
    // One byte more than the largest deflated size allowed for this kind, so the announcement
    // alone decides and no data need travel.
    pair.Envoyer(c, CM_STREAM_PRET, Pret(StreamBase, static_cast<int32_t>(TailleMaxFluxDeflate(StreamBase) + 1)));
    return true;
  };
  pair.DemandesSuivantes.clear();
  canal.ClientTcp()->DemanderStream(canal.ClientTcp()->AdresseLocale(), StreamBase);
  ASSERT_TRUE(PairServeur::Attendre([&] { return lus.size() == 2; }));
  EXPECT_EQ(lus[1], (std::pair<std::string, uint8_t>{"", StreamBase}));
  EXPECT_TRUE(pair.DemandesSuivantes.empty());

  // A chunk carrying more than the announced total: only the total is kept.
  const std::string z = Zlib("abc", 9);
  pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    if (m.Code == CM_DEMANDER_STREAM) {
      pair.Envoyer(c, CM_STREAM_PRET, Pret(StreamBase, static_cast<int32_t>(z.size())));
      return true;
    }
    if (m.Code != CM_DEMANDER_STREAM_SUIVANT) return false;
    std::string p(4, '\0');
    // The chunk claims a full zone of data, while the announced total is just the few bytes of z;
    // the resize below fills the rest with 'Z'.
    pair_essai::Int32(p, kTailleZoneStream);
    p += z;
    p.resize(kTailleEnvoiStream, 'Z');
    pair.Envoyer(c, CM_ENVOYER_STREAM, p);
    return true;
  };
  canal.ClientTcp()->DemanderStream(canal.ClientTcp()->AdresseLocale(), StreamBase);
  ASSERT_TRUE(PairServeur::Attendre([&] { return lus.size() == 3; }));
  // Had the filling been kept, it would stand behind the end of the deflated stream and the read
  // could not be relied on to give "abc".
  EXPECT_EQ(lus[2].first, "abc");
}

TEST_F(KvClientTest, AChunkAskedAtTheEdgeOfTheIntegersIsAnsweredEmpty) {
  canal.SurPreparerStream = [](TKvClientServeur*, std::string& flux, const std::string&, uint8_t) {
    flux.assign(5000, 'u');
    return true;
  };
  std::vector<int32_t> tailles;
  pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    // Once the client announces its stream, the script sends four requests back to back. The first
    // pair would overflow an int32 if offset and length were added as they are.
    if (m.Code == CM_STREAM_PRET) {
      // Offset and length both the largest int32, then a negative length and offset.
      for (auto [position, longueur] : {std::pair{0x7FFFFFFF, 0x7FFFFFFF}, std::pair{100, -5}, std::pair{-1, 4096},
                                        std::pair{0, 0x7FFFFFFF}}) {
        std::string p(4, '\0');
        p[0] = static_cast<char>(StreamInfosUtilisateur);
        pair_essai::Int32(p, position);
        pair_essai::Int32(p, longueur);
        pair.Envoyer(c, CM_DEMANDER_STREAM_SUIVANT, p);
      }
      return true;
    }
    // The length field of a chunk is at byte 4; an odd request must still get a chunk, with 0
    // there, so that four sizes are collected.
    if (m.Code == CM_ENVOYER_STREAM) tailles.push_back(pair_essai::LireInt32(m.Donnees, 4));
    return m.Code == CM_ENVOYER_STREAM;
  };
  pair.DemanderStream(*pair.Derniere(), StreamInfosUtilisateur);
  ASSERT_TRUE(PairServeur::Attendre([&] { return tailles.size() == 4; }));
  const int32_t deflate = static_cast<int32_t>(Zlib(std::string(5000, 'u'), Z_DEFAULT_COMPRESSION).size());
  // The three requests out of range yield 0. The last starts at a valid offset, so its huge length
  // is cut to what the stream holds or to one zone, whichever is smaller.
  EXPECT_EQ(tailles, (std::vector<int32_t>{0, 0, 0, std::min(deflate, kTailleZoneStream)}));
  // The three empty answers did not move the progress: it equals the bytes really sent.
  EXPECT_EQ(canal.ClientTcp()->LireStreamEmis()->Fait, deflate);
}

TEST(ClientBaseUtilisateur, TheControllerChannelFirstThenTheDataChannel) {
  TKvClient licences, donnees;
  licences.Genre = 1;
  ClientBaseUtilisateur::FixerClientLicences(&licences);
  ClientBaseUtilisateur::FixerClientDonnees(&donnees);
  // Being set is not enough, a channel counts only once it is connected.
  EXPECT_EQ(ClientBaseUtilisateur::ClientActif(), nullptr);  // neither connected
  PairServeur pair;
  for (TKvClient* c : {&donnees, &licences}) {
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    tcp->PortDistant = std::to_string(pair.Port());
    c->FixerClientTcp(std::move(tcp));
  }
  ASSERT_TRUE(donnees.ActiverCanaux(kCanalTcp));
  // The controller channel is set but not yet connected, so the choice falls back on the data
  // channel.
  EXPECT_EQ(ClientBaseUtilisateur::ClientActif(), &donnees);
  ASSERT_TRUE(licences.ActiverCanaux(kCanalTcp));
  // Connecting the controller channel takes the choice over, although the data channel is still
  // connected.
  EXPECT_EQ(ClientBaseUtilisateur::ClientActif(), &licences);
  // The class keeps plain pointers to these two local channels, so they are cleared before the
  // channels are destroyed.
  ClientBaseUtilisateur::FixerClientLicences(nullptr);
  ClientBaseUtilisateur::FixerClientDonnees(nullptr);
}

}  // namespace
