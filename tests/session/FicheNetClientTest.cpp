// The network data module: the version check, the log-in replies, the loading with its queued
// orders, the disconnections by each cause, the server's messages and requests, the exclusive-use
// notices and their deferral, and the save that the server must confirm.

#include "session/FicheNetClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "FixtureModule.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/LibellesHeures.h"
#include "kernel/Traduction.h"
#include "network/transport/FormatRequete.h"
#include "network/users/UtilisateurConnecte.h"

namespace essai_module {
namespace {

// The arguments follow the written order of a version, so Version(5, 0, 6, 2) reads as 5.0.6.2.
TypeVersion Version(int32_t a, int32_t b, int32_t c, int32_t d) {
  TypeVersion v;
  v.Majeure = a;
  v.Mineure = b;
  v.Revision = c;
  v.Construction = d;
  return v;
}

// A server message of 288 bytes: its kind, a date at 16, a string[255] at 24, minutes at 280.
std::string MessageDuServeur(uint8_t genre, const std::string& texte, double date, int32_t minutes) {
  // The buffer starts as zeros, so the bytes no field covers go out as zero. The text may have 255
  // characters at most: it starts at 25, and 25 + 255 = 280 is where the minutes begin. The
  // replacement takes out as many bytes as it puts in, which keeps the size at 288.
  std::string m(288, '\0');
  m[0] = static_cast<char>(genre);
  std::memcpy(m.data() + 16, &date, 8);
  m[24] = static_cast<char>(texte.size());
  m.replace(25, texte.size(), texte);
  std::memcpy(m.data() + 280, &minutes, 4);
  return m;
}

TEST_F(ModuleReseauTest, OnlyServersOfVersion506AreAccepted) {
  struct Cas {
    TypeVersion version;
    bool accepte;
  };
  for (const Cas& c : {Cas{Version(5, 0, 6, 2), true}, Cas{Version(5, 0, 6, 0), true}, Cas{Version(5, 0, 7, 0), false},
                       Cas{Version(4, 0, 6, 1), false}, Cas{Version(5, 1, 6, 1), false}}) {
    journal.clear();
    // Cleared for each case, so that the marks read below come from this version and not from the
    // refusal before it.
    module->EffacerBlocagesReconnexion();
    EXPECT_EQ(module->VerifierVersionServeur(&module->ClientDonnees, c.version), c.accepte) << c.version.Revision;
    EXPECT_EQ(module->ReconnexionBloqueeDonnees, !c.accepte);
    EXPECT_FALSE(module->ReconnexionBloqueeControleur);
    EXPECT_EQ(journal.size(), c.accepte ? 0u : 1u);
  }
  // The controller channel sets its own mark; the message names both versions and its delay.
  journal.clear();
  module->EffacerBlocagesReconnexion();
  EXPECT_FALSE(module->VerifierVersionServeur(&module->ClientLicences, Version(5, 0, 7, 0)));
  EXPECT_TRUE(module->ReconnexionBloqueeControleur);
  EXPECT_FALSE(module->ReconnexionBloqueeDonnees);
  ASSERT_EQ(journal.size(), 1u);
  // A timed notice is journalled as text, title and delay in milliseconds, separated by bars. The
  // server's version comes first in the text and the client's second.
  EXPECT_EQ(journal[0], "temporise " + TraduireFormat("EcrNetClientVersionServeurIncompatibleFormat", {"5.0.7.0", "5.0.6.1"}) +
                            " | " + Traduire("EcrNetClientConnexionImpossibleTitre") + " | 5000");
}

TEST_F(ModuleReseauTest, AServerOfVersion507IsRefusedAndItsChannelClosed) {
  const int32_t version[4] = {5, 0, 7, 0};
  // The record is replaced before the channel opens, so the refusal comes from a version received
  // over the connection and not from a direct call as in the test above.
  pair.HostTcp = pair_essai::HostPair("serveur-essai.exe", "Serveur", pair.Port(), version, 500);
  ASSERT_TRUE(module->ClientDonnees.ActiverCanaux(kCanalTcp));
  ASSERT_TRUE(Attendre([&] { return module->ReconnexionBloqueeDonnees; }));
  ASSERT_TRUE(Attendre([&] { return !module->ClientDonnees.TcpActif(); }));
  EXPECT_TRUE(Contient(Traduire("EcrNetClientConnexionImpossibleTitre")));
  // The version is checked before the user is asked to identify himself; a refused server never
  // gets that far.
  EXPECT_FALSE(Contient("identification"));
}

TEST_F(ModuleReseauTest, TheHostRecordLeadsToTheIdentificationOrToTheStart) {
  Connecter();
  EXPECT_TRUE(Contient("etat 18"));
  EXPECT_TRUE(Contient("identification serveur-essai"));
  EXPECT_EQ(module->ClientDonnees.IdentProfilServeur, 500);
  // A record naming no server profile: back to the start with the hint.
  journal.clear();
  // The zeroed record goes straight to the handler, without the peer. The handler still returns
  // true, so its result doesn't reveal the missing profile: the state back at 0 and the hint,
  // journalled after the state change, do.
  std::vector<uint8_t> host(kTailleHostServeur, 0);
  EXPECT_TRUE(module->ReceptionHostServeur(host.data()));
  EXPECT_EQ(etat, 0);
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_NE(journal[1].find(Traduire("EcrNetClientVerifierParametresConnexion")), std::string::npos);
  EXPECT_NE(journal[1].find(" | 10000"), std::string::npos);
}

TEST_F(ModuleReseauTest, AConsultationGrantedToAnAutomaticModifierAsksConfirmation) {
  pair.StatutLogin = AutoriseConsult;
  Connecter();
  // No: logged out, counted as a refusal.
  reponse = kReponseNon;
  // The automatic request wants modification while the peer grants consultation only. That gap is
  // what raises the question; the answer no brings the client back to state 20, the state of the
  // log-in refusals.
  SeConnecter(DemandeAutomatique);
  EXPECT_EQ(etat, 20);
  EXPECT_TRUE(Contient("question " + Traduire("EcrNetClientConfirmationEntreeEnConsultation")));
  ASSERT_TRUE(Attendre([&] { return pair.Nombre(0x40002) == 1; }));  // the log-out
  // Yes: in, consulting (on a new connection: the log-out reset this one's keys).
  auto reconnecter = [this] {
    // The old channel must be down before a new one is opened, and the state goes back to 0 so
    // that the one left by the ended connection isn't taken for progress of the new one.
    module->ClientDonnees.DesactiverCanaux(0, kCanalTcp, true);
    ASSERT_TRUE(Attendre([&] { return !module->ClientDonnees.TcpActif(); }));
    etat = 0;
    Connecter();
  };
  // Cleared before the new connection, so the question found below can only belong to this second
  // log-in.
  journal.clear();
  reponse = kReponseOui;
  reconnecter();
  SeConnecter(DemandeAutomatique);
  EXPECT_EQ(etat, 23);
  EXPECT_TRUE(Contient("question "));
  // State 23 alone doesn't tell the rights: a log-in accepted as a consultation reaches it too, so
  // the right and the access mode are checked separately.
  EXPECT_FALSE(ModificationAccordee);
  EXPECT_EQ(ModeAccesCourant, ModeConsultation);
  // Asked for consultation outright: no question.
  journal.clear();
  reconnecter();
  SeConnecter(DemandeConsult);
  EXPECT_EQ(etat, 23);
  EXPECT_FALSE(Contient("question "));
}

// The reply handler is called directly, without a connection. A wrong password and an unknown
// log-in share one text, so the user isn't told which of the two was wrong. LoginDejaConnecte
// changes the state without a word.
TEST_F(ModuleReseauTest, EachLogInRefusalShowsItsTextAndReturnsToState20) {
  struct Cas {
    uint8_t resultat;
    std::string texte;
  };
  const std::string titre = Traduire("EcrNetClientAccesBaseImpossible");
  for (const Cas& c : {Cas{UtilisateurDejaLogue, Traduire("EcrNetClientLoginDejaLogue") + " |  | 10000"},
                       Cas{MotDePasseIncorrect, Traduire("TsServeurPrincipalNouveauLoginIncorrect") + " | " + titre},
                       Cas{LoginInconnu, Traduire("TsServeurPrincipalNouveauLoginIncorrect") + " | " + titre},
                       Cas{GroupeInconnu, Traduire("EcrLicencesGroupeInconnu2") + " | " + titre},
                       Cas{ConnexionInternetInterdite, Traduire("EcrLicencesConnexionInternetInterdite")},
                       Cas{ConnexionRefusee, Traduire("EcrLicencesConnexionRefusee")}, Cas{LoginDejaConnecte, ""}}) {
    journal.clear();
    module->ReponseLoginDonnees(0, 0, NonAutorise, c.resultat);
    EXPECT_EQ(etat, 20) << int(c.resultat);
    if (c.texte.empty()) {
      EXPECT_EQ(journal, std::vector<std::string>{"etat 20"});
    } else {
      // The message comes before the state change: entry 0 is the text, entry 1 the state. The
      // expected text is searched for inside the entry, so a row may give only the part that
      // matters.
      ASSERT_EQ(journal.size(), 2u) << int(c.resultat);
      EXPECT_NE(journal[0].find(c.texte), std::string::npos) << journal[0];
    }
  }
  // The controller: its own text for a wrong password, state 10; accepted, state 15.
  journal.clear();
  // The controller has its own states: a refusal leads to 10 where the data server's leads to 20,
  // and the accepted log-in to 15.
  module->ReponseLoginControleur(MotDePasseIncorrect);
  EXPECT_EQ(etat, 10);
  EXPECT_NE(journal[0].find(Traduire("EcrNetClientIdentifiantOuMotDePasseIncorrect") + "\r"), std::string::npos);
  bool valide = false;
  CrochetsNet.ValiderIdentificationControleur = [&] { valide = true; };
  module->ReponseLoginControleur(LoginOk);
  EXPECT_EQ(etat, 15);
  EXPECT_TRUE(valide);
}

TEST_F(ModuleReseauTest, OrdersThatArriveWhileTheBaseLoadsAreReplayedInTheirOrderAfterTheUserInformation) {
  Connecter();
  SeConnecter();
  // When the client asks the user information, two orders come first, then the stream: they
  // wait for the end of the loading and are applied in their order.
  pair.Script = [this](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    // Both kinds of stream are asked with code 0x50001; the first byte tells them apart, 0 for the
    // base and 1 for the user information. The script returns false at its end so that the peer
    // still serves the stream, after the two orders.
    if (m.Code == 0x50001 && !m.Donnees.empty() && m.Donnees[0] == 1) {
      const int32_t table = NumeroTableCivilites();
      // Both orders aim at place 18, the first free one: the header and two civilities take 18
      // bytes in the table's file. The first order adds Mlle there and the second turns it into
      // Dr, so losing one or swapping them would not leave Dr.
      pair.Envoyer(c, CM_ENVOYER_ORDRE_MODIF, Ordre(0, table, 18, Civilite("Mlle")));
      pair.Envoyer(c, CM_ENVOYER_ORDRE_MODIF, Ordre(1, table, 18, Civilite("Dr")));
    }
    return false;
  };
  // The hook runs during the loading and notes two figures: the orders waiting, then the
  // civilities present. The expected {2, 2} means two orders queued and still only M and Mme in
  // the table; it also shows that the hook ran once.
  std::vector<size_t> enAttente;
  CrochetsNet.CalculerTotauxRessources = [&] {
    enAttente.push_back(module->ClientDonnees.NombreOrdresDifferes());
    enAttente.push_back(NomsCivilites().size());
  };
  Charger();
  // While the user information was read: both orders queued, none applied.
  EXPECT_EQ(enAttente, (std::vector<size_t>{2, 2}));
  EXPECT_EQ(NomsCivilites(), (std::vector<std::string>{"Dr", "M", "Mme"}));
  EXPECT_EQ(module->ClientDonnees.NombreOrdresDifferes(), 0u);
  EXPECT_TRUE(module->BaseDejaRecue);
  EXPECT_EQ(NomFichierBase, "Lycee");
  // Loaded: an order is applied as it comes.
  pair.Script = nullptr;
  // Place 6 is the first record after the header, M, and operation 2 deletes it. The script is
  // removed first, so a later request can't send the two orders again.
  pair.Envoyer(Connexion(), CM_ENVOYER_ORDRE_MODIF, Ordre(2, NumeroTableCivilites(), 6, ""));
  ASSERT_TRUE(Attendre([&] { return NomsCivilites().size() == 2; }));
  EXPECT_EQ(NomsCivilites(), (std::vector<std::string>{"Dr", "Mme"}));
}

TEST_F(ModuleReseauTest, AfterACloseNoQueuedOrderIsApplied) {
  Connecter();
  SeConnecter();
  // The base is asked; the server sends an order before anything else, then the client closes.
  pair.Script = [](pair_essai::Connexion&, const pair_essai::MessageRecu& m) { return m.Code == 0x50001; };
  // The script returns true for this request, so the peer serves nothing and the loading stays
  // open. An order that arrives in that time can only be queued.
  module->ClientDonnees.DemanderStream(StreamBase);
  pair.Envoyer(Connexion(), CM_ENVOYER_ORDRE_MODIF, Ordre(0, 1, 18, Civilite("Mlle")));
  // The order must be in the queue before the base closes. Closing sooner would let it arrive
  // afterwards, and the empty queue checked below would prove nothing.
  ASSERT_TRUE(Attendre([&] { return module->ClientDonnees.NombreOrdresDifferes() == 1; }));
  // Closing has to drop the queue and end the loading together: an order left behind would be
  // replayed on the next base, where its place may hold another record.
  module->FermerBase(false);
  EXPECT_EQ(module->ClientDonnees.NombreOrdresDifferes(), 0u);
  EXPECT_FALSE(module->ClientDonnees.ClientTcp()->ChargementBaseEnCours());
  // The next loading brings its own base: the order of the closed one is not in it.
  pair.Script = nullptr;
  Charger();
  EXPECT_EQ(NomsCivilites(), (std::vector<std::string>{"M", "Mme"}));
}

TEST_F(ModuleReseauTest, AStreamThatDoesNotReadLoadsNothingAndAsksNoUserInformation) {
  Connecter();
  SeConnecter();
  // The base is cut to 300 bytes before it is compressed, so the stream inflates correctly and the
  // failure happens while the base is being read.
  pair.FluxAServir[0] = Deflater(FluxBase("Lycee", {"M"}).substr(0, 300));
  module->ClientDonnees.DemanderStream(StreamBase);
  ASSERT_TRUE(Attendre([&] { return etat == 20; }));
  // A condition that is never true makes this wait last its full 100 ms. It gives an unwanted
  // request the time to reach the peer before its absence is checked.
  PairServeur::Attendre([] { return false; }, 100);
  EXPECT_EQ(NombreTablesPersistantes(), 0);
  EXPECT_FALSE(module->BaseDejaRecue);
  size_t demandesInfos = 0;
  // Only the requests whose single byte is 1 are counted; the base's own request has the same code
  // and byte 0, and is expected.
  for (const auto& m : pair.Recus) demandesInfos += m.Code == 0x50001 && m.Donnees == std::string(1, '\1');
  EXPECT_EQ(demandesInfos, 0u);
}

TEST_F(ModuleReseauTest, AStreamPushedWithoutBeingAskedLoadsNothingAndLeavesTheOpenBase) {
  // Pushed before the log-in: nothing is asked back, nothing loaded.
  const std::string autre = Deflater(FluxBase("../../Evasion", {"X"}));
  // Plays a whole transfer from the server's side: the announcement with the compressed size, then
  // one piece made of that size, the data and zeros up to 4108 bytes. The data must fit in 4104
  // bytes, as the resize would cut a longer stream.
  auto pousser = [&] {
    std::string pret(4, '\0');
    pair_essai::Int32(pret, static_cast<int32_t>(autre.size()));
    pair.Envoyer(Connexion(), CM_STREAM_PRET, pret);
    std::string morceau(4, '\0');
    pair_essai::Int32(morceau, static_cast<int32_t>(autre.size()));
    morceau += autre;
    morceau.resize(4108, '\0');
    pair.Envoyer(Connexion(), CM_ENVOYER_STREAM, morceau);
  };
  Connecter();
  // The pushed base has another name and the single civility X, so taking in any of it would show
  // in the name, the list or the number of tables.
  pousser();
  PairServeur::Attendre([] { return false; }, 200);
  EXPECT_EQ(NombreTablesPersistantes(), 0);
  // Logged in and loaded: a pushed base neither closes nor replaces it.
  SeConnecter();
  Charger();
  // Counted after the regular loading, which may have asked for pieces of its own. A figure that
  // stays the same shows that the pushed piece got no request for the next one.
  const size_t suivantes = pair.Nombre(CM_DEMANDER_STREAM_SUIVANT);
  pousser();
  PairServeur::Attendre([] { return false; }, 200);
  EXPECT_EQ(pair.Nombre(CM_DEMANDER_STREAM_SUIVANT), suivantes);
  EXPECT_EQ(NomsCivilites(), (std::vector<std::string>{"M", "Mme"}));
  EXPECT_EQ(NomFichierBase, "Lycee");
  EXPECT_EQ(etat, 25);
}

TEST_F(ModuleReseauTest, EachCauseOfDisconnectionByTheDataServer) {
  struct Cas {
    uint8_t cause;
    std::string texte, titre;
    bool bloque;
  };
  const std::string interrompue = Traduire("EcrNetClientConnexionInterrompue");
  const std::string liste = TraduireFormat("EcrNetClientBlacklistageSurServeur", {""});
  const std::string listeTitre = Traduire("EcrNetClientBlacklistageSurServeurTitre");
  // Only the three address causes block a reconnection; an administrator's disconnection or a
  // stopped server leaves it free. The address type refused and the blacklisting share one format,
  // filled with the kind of client in the first case and with nothing in the second. The last two
  // causes have no text.
  for (const Cas& c :
       {Cas{MDA_DeconnexionParAdministrateur, interrompue, "", false}, Cas{MDA_ArretFonctionServeur, interrompue, "", false},
        Cas{MDA_AdresseIpInterdite, Traduire("EcrNetClientAdresseIpNonAutoriseeSurServeur"),
            Traduire("EcrNetClientAdresseIpNonAutoriseeSurServeurTitre"), true},
        Cas{MDA_AdresseIpInterditeACeTypeDeClient,
            TraduireFormat("EcrNetClientBlacklistageSurServeur", {Traduire("EcrNetClientAdresseIpNonAutoriseeLeClient")}), "",
            true},
        Cas{MDA_AdresseIpBlacklistee, liste, listeTitre, true}, Cas{MDA_Silencieux, "", "", false},
        Cas{MDA_VersionsIncompatibles, "", "", false}}) {
    module->EffacerBlocagesReconnexion();
    // A block still running would turn the plain address refusal into the blacklisting text, as
    // the end of this test shows, so its end is reset before each case.
    module->FinDeBlocageDonnees = 0;
    journal.clear();
    module->DeconnexionDonnees(c.cause, 0.5);
    EXPECT_EQ(module->MessageDeconnexion(), c.texte) << int(c.cause);
    EXPECT_EQ(module->TitreMessageDeconnexion(), c.titre) << int(c.cause);
    EXPECT_EQ(module->ReconnexionBloqueeDonnees, c.bloque) << int(c.cause);
    EXPECT_TRUE(journal.empty()) << "shown later, by the start window";
    // Showing the message also uses it up: text and title are kept until this call, and the second
    // call below adds nothing. For the causes without text the journal may stay empty, hence a
    // limit of one entry and not an exact count.
    module->AfficherMessageDeconnexion();
    if (!c.texte.empty()) {
      EXPECT_EQ(journal, std::vector<std::string>{"message " + c.texte + " | " + c.titre});
    }
    EXPECT_TRUE(module->MessageDeconnexion().empty());
    module->AfficherMessageDeconnexion();
    EXPECT_LE(journal.size(), 1u) << "shown once";
  }
  // Blacklisted for half a day: an address refusal within it shows the blacklisting; after it, the
  // address refusal.
  maintenant = 45000.25;
  // Durations are in days: 45000.25 + 0.5 = 45000.75. The refusal at 45000.7 is still inside the
  // block. The one at exactly 45000.75 is already outside, so the end itself doesn't belong to the
  // block.
  module->DeconnexionDonnees(MDA_AdresseIpBlacklistee, 0.5);
  EXPECT_DOUBLE_EQ(module->FinDeBlocageDonnees, 45000.75);
  maintenant = 45000.7;
  module->DeconnexionDonnees(MDA_AdresseIpInterdite, 0);
  EXPECT_EQ(module->MessageDeconnexion(), liste);
  EXPECT_EQ(module->TitreMessageDeconnexion(), listeTitre);
  maintenant = 45000.75;
  module->DeconnexionDonnees(MDA_AdresseIpInterdite, 0);
  EXPECT_EQ(module->MessageDeconnexion(), Traduire("EcrNetClientAdresseIpNonAutoriseeSurServeur"));
}

TEST_F(ModuleReseauTest, TheServersDisconnectionMessageClosesTheChannelAndWaitsForTheStartWindow) {
  Connecter();
  // The payload has 16 bytes: the cause in byte 0, seven zeros, then the number of days as a
  // double at offset 8. Without the zeros the duration would be read from the wrong place.
  std::string p(1, static_cast<char>(MDA_AdresseIpBlacklistee));
  p += std::string(7, '\0');
  const double jours = 2.0;
  p.append(reinterpret_cast<const char*>(&jours), 8);
  pair.Envoyer(Connexion(), CM_DECONNEXION, p);
  ASSERT_TRUE(Attendre([&] { return !module->ClientDonnees.TcpActif(); }));
  EXPECT_TRUE(module->ReconnexionBloqueeDonnees);
  // The end is counted from the test's own clock, so the comparison doesn't depend on how long the
  // exchange took.
  EXPECT_DOUBLE_EQ(module->FinDeBlocageDonnees, maintenant + 2.0);
  EXPECT_EQ(module->MessageDeconnexion(), TraduireFormat("EcrNetClientBlacklistageSurServeur", {""}));
}

TEST_F(ModuleReseauTest, AClosedConnectionGoesBackToTheSearchOrToTheStartByConnectionMode) {
  for (uint8_t mode : {0, 1, 2}) {
    // Mode 0 goes back to state 2, the search; modes 1 and 2 go back to 0, the start.
    module->ModeConnexionServeur = mode;
    etat = 0;
    Connecter();
    pair.Fermer(Connexion());
    ASSERT_TRUE(Attendre([&] { return !module->ClientDonnees.TcpActif(); }));
    // The channel can be down before the state has moved. Connecter leaves it at 19, so the test
    // waits for it to leave that value before reading it.
    ASSERT_TRUE(Attendre([&] { return etat != 19; }));
    EXPECT_EQ(etat, mode == 0 ? 2 : 0);
  }
}

// A server that refuses the log-in, or says why it ends the connection, then closes it: the user
// gets that one message, not a network error after it. A closing nobody explained is still told.
TEST_F(ModuleReseauTest, AClosingTheServerExplainedEndsInOneMessage) {
  const std::string erreurFermeture = Traduire("VclCommTcpErreurFermetureConnexion");
  struct Cas {
    const char* nom;
    std::function<void()> annoncer;
    std::string attendu;  // in the one message, or empty for the network error alone
  } cas[] = {
      {"a message of the server",
       [this] { pair.Envoyer(Connexion(), CM_ENVOYER_MESSAGE, MessageDuServeur(0, "Code ou mot de passe incorrect", 0, 0)); },
       "message Code ou mot de passe incorrect"},
      {"a refused log-in", [this] { module->ReponseLoginDonnees(0, 0, NonAutorise, MotDePasseIncorrect); },
       Traduire("TsServeurPrincipalNouveauLoginIncorrect")},
      {"nothing said", [] {}, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    etat = 0;
    Connecter();
    journal.clear();
    c.annoncer();
    // The announcement must have been handled before the peer closes, or the closing could be
    // treated as unexplained. The case that says nothing has no announcement to wait for, and its
    // condition is true at once.
    ASSERT_TRUE(Attendre([&] { return !journal.empty() || c.attendu.empty(); }));
    pair.Fermer(Connexion());
    ASSERT_TRUE(Attendre([&] { return !module->ClientDonnees.TcpActif(); }));
    PairServeur::Attendre([] { return false; }, 100);  // a late event would come now
    std::vector<std::string> messages;
    // The journal holds state changes too. They are set aside so that the count below covers only
    // what the user is shown.
    for (const std::string& l : journal)
      if (l.rfind("etat ", 0) != 0) messages.push_back(l);
    ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(journal);
    if (!c.attendu.empty()) {
      EXPECT_NE(messages[0].find(c.attendu), std::string::npos) << messages[0];
      EXPECT_EQ(messages[0].find(erreurFermeture), std::string::npos) << messages[0];
    } else {
      // With no explanation given, the network error is the one message; in the other two cases it
      // must be absent.
      EXPECT_NE(messages[0].find(erreurFermeture), std::string::npos) << messages[0];
    }
  }
}

TEST_F(ModuleReseauTest, EveryWayADataConnectionEndsReachesTheModuleOnce) {
  // Each row closes the connection by another path: the peer, the module's own call, a frame that
  // breaks the encryption rule, and the channel's internal closing. All four have to end in the
  // same single report.
  struct Cas {
    const char* nom;
    std::function<void()> fermer;
  } cas[] = {
      {"the server closes", [this] { pair.Fermer(Connexion()); }},
      {"this client closes", [this] { module->ClientDonnees.DesactiverCanaux(0, kCanalTcp, true); }},
      // A plain frame once both directions are encrypted: whoever sent it is not the server.
      {"a plain frame",
       [this] { pair.EnvoyerBrut(Connexion(), pair_essai::TrameClaire(pair_essai::Message(CM_ENVOYER_MESSAGE, 0, std::string(288, '\0')))); }},
      // What a send buffer past its limit does.
      {"the send buffer's limit", [this] { module->ClientDonnees.ClientTcp()->FermerConnexion(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    etat = 0;
    Connecter();
    SeConnecter();
    // A plain frame is a breach only once reception is encrypted. Without this check the third
    // case could end for another reason than the one it tests.
    ASSERT_EQ(module->ClientDonnees.ClientTcp()->ModeReception().Mode, kModeLiaisonChiffre);
    journal.clear();
    c.fermer();
    ASSERT_TRUE(Attendre([&] { return !module->ClientDonnees.TcpActif(); }));
    PairServeur::Attendre([] { return false; }, 100);  // a late event would come now
    // Whole entries are compared, so "etat 20" isn't counted as "etat 2". A closing reported twice
    // would write the state twice, which the final state alone wouldn't show.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "etat 2"), 1);
    EXPECT_EQ(etat, 2);
  }
}

TEST_F(ModuleReseauTest, EachCauseOfDisconnectionByTheControllerIsShownAtOnceAndClosesTheBase) {
  struct Cas {
    uint8_t cause;
    std::string texte;
    uint32_t delai;
    bool bloque;
  };
  const std::string liste = TraduireFormat("EcrNetClientBlacklistageSurControleur", {""});
  bool ferme = false;
  // This hook stands as the sign that the base was closed; the flag is lowered again before each
  // case.
  CrochetsNet.ReinitialiserEtatCours = [&] { ferme = true; };
  for (const Cas& c : {Cas{MDA_ArretFonctionServeur, Traduire("EcrNetClientConnexionInterrompue"), 5000, false},
                       Cas{MDA_AdresseIpInterdite, Traduire("EcrNetClientAdresseIpNonAutoriseeSurControleur"), 5000, true},
                       Cas{MDA_AdresseIpInterditeACeTypeDeClient,
                           TraduireFormat("EcrNetClientAdresseIpNonAutoriseeFormat",
                                          {Traduire("EcrNetClientAdresseIpNonAutoriseeLeClient")}),
                           5000, true},
                       Cas{MDA_AdresseIpBlacklistee, liste, 10000, true}}) {
    module->EffacerBlocagesReconnexion();
    module->FinDeBlocageControleur = 0;
    journal.clear();
    // One form is left open on purpose: the disconnection has to close it as well, and the count
    // must come back to 0.
    fichesOuvertes = 1;
    ferme = false;
    module->DeconnexionControleur(c.cause, 1);
    // The notice is in the journal as soon as the call returns, whereas the data server's
    // disconnection keeps its text until AfficherMessageDeconnexion. Blacklisting stays on display
    // for 10000 ms, the other causes for 5000.
    ASSERT_EQ(journal.size(), 1u) << int(c.cause);
    EXPECT_EQ(journal[0].find("temporise " + c.texte + " | "), 0u) << journal[0];
    EXPECT_NE(journal[0].find(" | " + std::to_string(c.delai)), std::string::npos) << journal[0];
    EXPECT_EQ(module->ReconnexionBloqueeControleur, c.bloque);
    EXPECT_FALSE(module->ReconnexionBloqueeDonnees);
    EXPECT_TRUE(ferme);
    EXPECT_EQ(fichesOuvertes, 0);
  }
  // Within the announced blacklisting, an address refusal shows the blacklisting (10 s).
  journal.clear();
  // This uses the block left by the last row, a blacklisting of one day, so that row has to stay
  // last. The clock is set 0.1 day before its end, and the new refusal with duration 0 must not
  // shorten it.
  maintenant = module->FinDeBlocageControleur - 0.1;
  module->DeconnexionControleur(MDA_AdresseIpInterdite, 0);
  EXPECT_EQ(journal[0].find("temporise " + liste + " | " + Traduire("EcrNetClientBlacklistageSurControleurTitre") + " | 10000"),
            0u);
}

TEST_F(ModuleReseauTest, SocketErrorsDisconnectUnlessSendingAndNameTheirKind) {
  Connecter();
  int32_t code = 10054;
  // The handler takes the code by reference and sets it to 0. A send error is announced but leaves
  // the channel open, unlike the connection error below.
  module->ErreurSocket(&module->ClientDonnees, eeSend, code);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(module->ClientDonnees.TcpActif());
  const std::string attendu = "temporise " +
                              TraduireFormat("VclCommTcpErreurReseauFormat", {Traduire("VclCommTcpErreurEnvoi"), "127.0.0.1"}) +
                              "\n" + Traduire("VclCommTcpVerifierParametresReseau") + " |  | 25000";
  EXPECT_EQ(journal.back(), attendu);
  // A connection error outside the direct mode adds the configuration hint.
  code = 10061;
  // The code was zeroed by the first call and has been given a value again. This time the channel
  // closes, and the configuration hint is added on a line of its own.
  module->ErreurSocket(&module->ClientDonnees, eeConnect, code);
  EXPECT_FALSE(module->ClientDonnees.TcpActif());
  EXPECT_NE(journal.back().find("\n" + TraduireFormat("EcrNetClientFormatConfigurerCnxServeur", {Traduire("EcrNetClientClient")})),
            std::string::npos);
  module->ModeConnexionServeur = 2;
  // In mode 2, the direct one, the same error on the same channel comes without the hint.
  module->ErreurSocket(&module->ClientDonnees, eeConnect, code);
  EXPECT_EQ(journal.back().find(Traduire("EcrNetClientClient") + "."), std::string::npos);
  // The controller: 10 s, never the hint.
  module->ModeConnexionServeur = 0;
  // The mode is 0 again, so the direct mode can't be the reason for the missing hint: it is
  // missing because the channel is the controller's.
  module->ErreurSocket(&module->ClientLicences, eeConnect, code);
  EXPECT_NE(journal.back().find(" | 10000"), std::string::npos);
  EXPECT_EQ(journal.back().find(TraduireFormat("EcrNetClientFormatConfigurerCnxServeur", {Traduire("EcrNetClientClient")})),
            std::string::npos);
}

TEST_F(ModuleReseauTest, ServerMessagesByKind) {
  Connecter();
  const auto message = MessageDuServeur;
  const std::string titre = " | " + Traduire("VclCommIpMessageDuServeur");
  journal.clear();
  pair.Envoyer(Connexion(), CM_ENVOYER_MESSAGE, message(0, "Arret a midi", 0, 0));
  ASSERT_TRUE(Attendre([&] { return !journal.empty(); }));
  EXPECT_EQ(journal[0], "message Arret a midi" + titre);
  // The controller is lost at 10:50; the server stops 15 minutes later, at 11:05.
  const double date = 45000.0 + (10 * 60 + 50) / 1440.0;
  // Dates count days, so 10:50 is 650 / 1440 of one. Kind 1 carries no text: the client builds it
  // from the date and the minutes, and 10:50 plus 15 passes the hour, which checks the carry to
  // 11:05.
  pair.Envoyer(Connexion(), CM_ENVOYER_MESSAGE, message(1, "", date, 15));
  ASSERT_TRUE(Attendre([&] { return journal.size() == 2; }));
  EXPECT_EQ(journal[1], "message " +
                            TraduireFormat("TSServeurPrincipalNouveauAvertissementPerteConnexionControleur",
                                           {15, std::string("11:05")}) +
                            titre);
  // Kind 1 also blocks the reconnection to the controller, and kind 2 lifts that block. A client
  // that showed the texts only would keep trying a controller the server has lost.
  EXPECT_TRUE(module->ReconnexionBloqueeControleur);
  pair.Envoyer(Connexion(), CM_ENVOYER_MESSAGE, message(2, "", 0, 0));
  ASSERT_TRUE(Attendre([&] { return journal.size() == 3; }));
  EXPECT_EQ(journal[2], "message " + Traduire("TSServeurPrincipalNouveauConnexionContoleurRetablie") + titre);
  EXPECT_FALSE(module->ReconnexionBloqueeControleur);
  // A kind other than the three above doesn't have its text shown: "ignore" is dropped and the
  // message appears with its title alone.
  pair.Envoyer(Connexion(), CM_ENVOYER_MESSAGE, message(9, "ignore", 0, 0));
  ASSERT_TRUE(Attendre([&] { return journal.size() == 4; }));
  EXPECT_EQ(journal[3], "message " + titre);
}

TEST_F(ModuleReseauTest, TheServersSettingsRequestsAreDispatchedByEntity) {
  const uint32_t dureeAvant = PauseDejeuner.Duree;
  const uint8_t duree = static_cast<uint8_t>(dureeAvant + 1);
  // The new value is passed both as a number and as one byte of data, so the duration plus one
  // must fit in a byte.
  module->ExecuterRequete(CM_MODIFIER_DUREESERVICEDEMIPENSION, duree, &duree, 1);
  EXPECT_EQ(PauseDejeuner.Duree, dureeAvant + 1);
  // Another entity (a table's) changes nothing.
  module->ExecuterRequete(0x80090003u, duree + 1, &duree, 1);
  EXPECT_EQ(PauseDejeuner.Duree, dureeAvant + 1);
  // The lunch break is global and outlives this test, so its first duration is put back for the
  // tests that follow.
  ModifierDureePauseDejeuner(dureeAvant, true);
}

TEST_F(ModuleReseauTest, ANoticeOfThisClientsOwnExclusiveUseIsIgnored) {
  Connecter();
  // The notice names its holder by connection number. Under the client's own number it must change
  // nothing, or the client would lose its right to modify just when it holds the exclusive use.
  const int32_t moi = module->ClientDonnees.ClientTcp()->IdentConnexion();
  ModificationAccordee = true;
  journal.clear();
  module->ChangementModeExclusif(true, GP_Client, false, AE_ChangementManuelMode, moi, "moi");
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(ModificationAccordee);
}

TEST_F(ModuleReseauTest, ExclusiveUseTakenAndReleasedByAnotherClient) {
  Connecter();
  SeConnecter();  // the base is asked again only of the server this client logged in to
  ModificationAccordee = true;
  bool desactive = false;
  CrochetsNet.DesactiverCommandesModification = [&] { desactive = true; };
  journal.clear();
  // The holder's number, 999, is not this client's. The name has 300 characters, more than a
  // length byte can express, and the notice must still be applied.
  module->ChangementModeExclusif(true, GP_Client, false, AE_ChangementManuelMode, 999, std::string(300, 'x'));
  EXPECT_FALSE(ModificationAccordee);
  // The right is withdrawn but remembered in this mark. The release gives the right back from it
  // and then clears it.
  EXPECT_TRUE(ModificationAccordeeAvantExclusif);
  EXPECT_TRUE(desactive);
  EXPECT_EQ(journal[0], "temporise " + Traduire("EcranSupModeSPR") + " | " + Traduire("EcranSupUsageExclusif") + " | 10000");
  EXPECT_EQ(ModeAccesCourant, ModeConsultation);
  // Released with the holder's changes kept: the base is asked again (its user information may
  // be asked right after it, in the same turn of the loop).
  auto demandesBase = [&] {
    // The user information is asked with the same code and byte 1, so only the requests with byte
    // 0 are counted.
    size_t n = 0;
    for (const auto& m : pair.Recus) n += m.Code == 0x50001 && m.Donnees == std::string(1, '\0');
    return n;
  };
  const size_t demandes = demandesBase();
  // The third argument is true here, the holder's changes being kept: what this client has loaded
  // is out of date, hence the new request.
  module->ChangementModeExclusif(false, GP_Client, true, AE_ChangementManuelMode, 999, "");
  EXPECT_TRUE(ModificationAccordee);
  EXPECT_FALSE(ModificationAccordeeAvantExclusif);
  EXPECT_EQ(journal.back(), "temporise " + Traduire("EcranSupModeNormal") + " | " + Traduire("EcranSupUsageExclusif") + " | 10000");
  ASSERT_TRUE(Attendre([&] { return demandesBase() == demandes + 1; }));
  // A consultant is told the consultants' texts.
  ModificationAccordee = false;
  // With no right to lose, the same notices come with other texts. Which text is chosen depends on
  // the right held when the notice arrives.
  module->ChangementModeExclusif(true, GP_Client, false, AE_ChangementConnexion, 999, "");
  EXPECT_NE(journal.back().find(Traduire("EcranSupModeSPRPourConsultant")), std::string::npos);
  module->ChangementModeExclusif(false, GP_Client, false, AE_ChangementConnexion, 999, "");
  EXPECT_NE(journal.back().find(Traduire("EcranSupModeNormalPourConsultants")), std::string::npos);
}

TEST_F(ModuleReseauTest, TheExclusiveUseOfAnEndedConnectionGrantsNothingOnTheNext) {
  Connecter();
  SeConnecter();
  ASSERT_TRUE(ModificationAccordee);
  // Another client takes the exclusive use, then this connection ends.
  module->ChangementModeExclusif(true, GP_Client, false, AE_ChangementManuelMode, 999, "");
  ASSERT_TRUE(ModificationAccordeeAvantExclusif);
  // The remembered right belongs to this connection and has to go with it. If it survived, the
  // release below would make a modifier of a user admitted for consultation only.
  module->ClientDonnees.DesactiverCanaux(0, kCanalTcp, true);
  ASSERT_TRUE(Attendre([&] { return !module->ClientDonnees.TcpActif(); }));
  // The next one is a consultation; a release heard on it gives back no right of the old one.
  etat = 0;
  pair.StatutLogin = AutoriseConsult;
  Connecter();
  SeConnecter(DemandeConsult);
  ASSERT_EQ(etat, 23);
  EXPECT_FALSE(ModificationAccordee);
  EXPECT_FALSE(ModificationAccordeeAvantExclusif);
  module->ChangementModeExclusif(false, GP_Client, false, AE_ChangementManuelMode, 999, "");
  EXPECT_FALSE(ModificationAccordee) << "a consultant stays one";
}

TEST_F(ModuleReseauTest, ANoticeWaitsWhileFormsAreOpenAndIsAppliedOnALaterIdleTurn) {
  ModificationAccordee = true;
  // Counts how often the module asks for another idle turn, which is how a deferred notice gets
  // its next attempt.
  int tours = 0;
  CrochetsNet.DemanderTourInactif = [&] { ++tours; };
  bool saisie = true;
  CrochetsNet.TerminerSaisieSurPlace = [&](bool valider) {
    EXPECT_FALSE(valider) << "an entry is cancelled, not validated";
    // The first call reports an entry that was open and closes it; the later ones find none.
    const bool ouverte = saisie;
    saisie = false;
    return ouverte;
  };
  fichesOuvertes = 2;
  module->ChangementModeExclusif(true, GP_Client, false, AE_ChangementManuelMode, 999, "");
  EXPECT_TRUE(module->AvisDiffere());
  EXPECT_TRUE(ModificationAccordee) << "not applied yet";
  // Two forms and an entry don't clear in one go. This attempt asks for one turn, the next attempt
  // for a second, and the third finds nothing open and applies the notice, so the count stays at
  // 2.
  EXPECT_EQ(tours, 1);
  // Next idle turn: one more form closes, still deferred; then nothing left: applied.
  module->AppliquerAvisDiffere();
  EXPECT_TRUE(module->AvisDiffere());
  EXPECT_EQ(tours, 2);
  module->AppliquerAvisDiffere();
  EXPECT_FALSE(module->AvisDiffere());
  EXPECT_FALSE(ModificationAccordee);
  EXPECT_EQ(fichesOuvertes, 0);
  module->AppliquerAvisDiffere();  // nothing deferred: nothing happens
  EXPECT_EQ(tours, 2);
}

TEST_F(ModuleReseauTest, LeavingTheExclusiveUseThatThisClientDoesNotHoldSendsNothing) {
  Connecter();
  // The client's opening message may reach the peer after the client saw state 19.
  ASSERT_TRUE(Attendre([&] { return !pair.Recus.empty(); }));
  const size_t recus = pair.Recus.size();
  // The first argument true asks to leave the exclusive use. As this client doesn't hold it, there
  // is nothing to do and the result is true, for a manual change as for a change of connection.
  EXPECT_TRUE(module->ChangerModeUsageExclusif(true, AE_ChangementManuelMode, false));
  EXPECT_TRUE(module->ChangerModeUsageExclusif(true, AE_ChangementConnexion, false));
  PairServeur::Attendre([] { return false; }, 50);
  EXPECT_EQ(pair.Recus.size(), recus);
  EXPECT_FALSE(Contient("question"));
  // Without the data connection nothing is asked either.
  module->ClientDonnees.DesactiverCanaux(0, kCanalTcp, true);
  EXPECT_TRUE(module->ChangerModeUsageExclusif(false, AE_ChangementConnexion, false));
  // A manual change by a user without the right: refused at once.
  CodeUtilisateurConnecte = "XYZ";
  // The channel is still closed here, so this refusal is given without any exchange with the
  // server.
  EXPECT_FALSE(module->ChangerModeUsageExclusif(false, AE_ChangementManuelMode, false));
}

TEST_F(ModuleReseauTest, TakingTheExclusiveUseRefusedByTheServer) {
  Connecter();
  SeConnecter();
  pair.AccorderModeExclusif = false;
  module->RaisonUsageExclusif = kRaisonPlacementAutomatique;
  // The question is built from the reason set just before, and the answer is yes, so the request
  // does go out and it is the server that refuses it.
  EXPECT_FALSE(module->ChangerModeUsageExclusif(false, AE_ChangementManuelMode, true));
  EXPECT_TRUE(Contient("question " + Traduire("EcranSupLePlacementAutomatique") + Traduire("EcranSupChangerEnModeSPR") + "\n" +
                       Traduire("EcranSupChangerEnModeSPR3")));
  EXPECT_TRUE(Contient("message Impossible de passer en mode exclusif"));
  // The reason serves one attempt only. It returns to its default even after a refusal, so that
  // the next question doesn't name the automatic placement again.
  EXPECT_EQ(module->RaisonUsageExclusif, kRaisonCetteCommande);
  EXPECT_EQ(module->ClientDonnees.EstHorsModeExclusif(), 1);
  // Answering no sends nothing.
  reponse = kReponseNon;
  const size_t demandes = pair.Nombre(0x60001);
  // The first attempt already sent one request, so the count is compared with its earlier value
  // and not with zero.
  EXPECT_FALSE(module->ChangerModeUsageExclusif(false, AE_ChangementManuelMode, false));
  EXPECT_EQ(pair.Nombre(0x60001), demandes);
}

TEST_F(ModuleReseauTest, TheModifiedMarksAreClearedOnlyWhenTheServerSaved) {
  Connecter();
  SeConnecter();
  Charger();
  bool marqueFichier = true;
  CrochetsNet.EffacerMarquesModificationFichier = [&] { marqueFichier = false; };
  // The server asks the base while it holds the exclusive use, then confirms.
  ParametresDeLaBase().SetModifie(true);
  ParametresUtilisateur().SetModifie(true);
  // The call returns only once the outcome is known, which is why the marks can be checked
  // straight after it. The peer must have received one save, with byte 0, and a base that inflates
  // to something.
  EXPECT_TRUE(module->EnregistrerBase());
  EXPECT_FALSE(ParametresDeLaBase().EstModifie());
  EXPECT_FALSE(ParametresUtilisateur().Modifie());
  EXPECT_FALSE(marqueFichier);
  EXPECT_EQ(pair.Sauvegardes, std::vector<uint8_t>{0});
  EXPECT_FALSE(Inflater(pair.FluxRecus[0]).empty());
  // The connection drops during the save: nothing was saved, the marks stay.
  marqueFichier = true;
  // The successful save cleared the marks, so they are set again. Otherwise the checks after the
  // failed one would find them down for the wrong reason.
  ParametresDeLaBase().SetModifie(true);
  ParametresUtilisateur().SetModifie(true);
  pair.Script = [this](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    if (m.Code != 0x80001) return false;
    pair.Fermer(c);
    return true;
  };
  // The script closes the connection on the save request and returns true, so no confirmation
  // follows. Clearing the marks here would lose track of changes the server never stored.
  EXPECT_FALSE(module->EnregistrerBase());
  EXPECT_TRUE(ParametresDeLaBase().EstModifie());
  EXPECT_TRUE(ParametresUtilisateur().Modifie());
  EXPECT_TRUE(marqueFichier);
}

TEST_F(ModuleReseauTest, AUserWhoLosesHisGroupIsLoggedOut) {
  Connecter();
  SeConnecter();
  Charger();
  // The affectation of Dupont to his group is deleted (kind 4, operation 2, id 20).
  const std::string ordre("\x02\x04\x00\x00\x00\x14\x00\x00\x00", 9);
  // The nine bytes are the operation in one byte, then 4 and 20 in four bytes each, lowest first.
  // The string is built with its length because the zeros inside it would otherwise end it early.
  pair.Envoyer(Connexion(), CM_ENVOYER_ORDRE_MODIF_UTIL, ordre);
  // The state goes back to 19, that of a connected client not yet logged in, and the connection
  // stays up: the log-out and the notice of closing still have to travel on it.
  ASSERT_TRUE(Attendre([&] { return etat == 19; }));
  EXPECT_TRUE(module->VerificationDroitsEnCours());
  EXPECT_TRUE(Contient("temporise " + Traduire("EcrNetClientLUtilisateurCourantAPerduSesDroits") + " |  | 5000"));
  ASSERT_TRUE(Attendre([&] { return pair.Nombre(0x40002) == 1; }));
  EXPECT_EQ(NombreTablesPersistantes(), 0) << "the base is closed";
  EXPECT_EQ(pair.Sauvegardes, std::vector<uint8_t>{1}) << "the server is told the base closes";
}

TEST_F(ModuleReseauTest, TheControllerChannelMovesItsStatesAndItsSearchTimerClosesIt) {
  module->ClientLicences.ClientTcp()->AdresseDistanteTexte = "127.0.0.1";
  module->ClientLicences.FixerPortServeurTcp(std::to_string(pair.Port()));
  EXPECT_FALSE(module->TimerRechercheActif());
  // The controller's channel is pointed at the same peer, on the loopback address. The search
  // timer is off until the channel is activated and has to be running once state 6 is reached.
  ASSERT_TRUE(module->ClientLicences.ActiverCanaux(kCanalTcp));
  ASSERT_TRUE(Attendre([&] { return Contient("etat 6"); }));
  EXPECT_TRUE(Contient("etat 4"));
  EXPECT_TRUE(module->TimerRechercheActif());
  // Thirty minutes later: the search stops and the controller's connection closes.
  module->SurTimerRecherche();
  // The timer's handler was called directly, which spares the real wait. It has to stop the timer
  // as well as close the channel, or the search would end again at each later tick.
  EXPECT_FALSE(module->TimerRechercheActif());
  EXPECT_FALSE(module->ClientLicences.TcpActif());
}

}  // namespace
}  // namespace essai_module
