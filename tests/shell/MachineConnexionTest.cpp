// The connection state machine's steps, on a recorded environment: each row starts from a state
// and what the channels and windows answer, runs idle turns, and checks the state reached and
// what was done, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "shell/MachineConnexion.h"

namespace velcor::shell {
namespace {

// Runs the connection state machine against a scripted environment. Monde holds the answers to
// give, and Brancher connects them to the machine's callbacks, which read them at call time and
// note each action in a journal. A table of cases covers single idle turns from a given state; the
// tests after it cover waiting states, blocking conditions and sequences of several turns. The
// callbacks keep a pointer to Monde, so it is declared before the machine and must outlive its
// calls. Brancher has to run before the first Idle.
struct Monde {
  std::vector<std::string> journal;
  uint8_t mode = 0;
  bool refusControleur = false, refusDonnees = false;
  bool tcpPossible = true;
  bool message = false;
  bool ecran = true;
  int fichesOuvertes = 0;  // forms that the next closings find open
  bool saisie = false;
  std::vector<std::pair<std::string, ProfilChoisi>> profils;

  void Noter(const std::string& s) { journal.push_back(s); }
  // Looks for a note anywhere in the journal, whatever its position; checks on order use a
  // separate search.
  bool A(const std::string& s) const { return std::find(journal.begin(), journal.end(), s) != journal.end(); }

  // Answers are read through the captured pointer at each call, so a test can still change the
  // fields after connecting.
  void Brancher(TMachineConnexion& m) {
    EnvironnementConnexion& e = m.Env;
    e.EcranClientExiste = [this] { return ecran; };
    e.MessageAffiche = [this] { return message; };
    e.VueDemarrage = [this](bool a) { Noter(a ? "demarrage actif" : "demarrage inactif"); };
    e.VueIdentification = [this](bool a) { Noter(a ? "identification active" : "identification inactive"); };
    e.VuePrincipale = [this](bool a) { Noter(a ? "principale active" : "principale inactive"); };
    e.ActiverFenetrePrincipale = [this](bool a) { Noter(a ? "fenetre activee" : "fenetre desactivee"); };
    e.AfficherAttente = [this](const std::string& t) { Noter("attente " + t); };
    e.MasquerAttente = [this] { Noter("attente masquee"); };
    e.ActiverLicenceServeur = [this](bool a) { Noter(a ? "licence activee" : "licence desactivee"); };
    e.ValiderLicenceServeur = [this] { Noter("licence ok"); };
    // Ending an entry works once: the flag drops before the answer is returned, so the first call
    // reports true and the next finds nothing open.
    e.TerminerSaisieSurPlace = [this] {
      const bool s = saisie;
      saisie = false;
      if (s) Noter("saisie terminee");
      return s;
    };
    // Each call that finds something closes one form and returns true. With two forms open, the
    // third call is the first to return false.
    e.FermerAutresFiches = [this] {
      if (fichesOuvertes == 0) return false;
      --fichesOuvertes;
      Noter("fiches fermees");
      return true;
    };
    // The window title is ignored; the text and the duration go into the note, so a case can check
    // both.
    e.MessageTemporise = [this](const std::string& t, const std::string&, uint32_t d) {
      Noter("message " + t + " " + std::to_string(d));
    };
    // The flag passed by reference is left alone, so a menu update does not by itself ask for
    // another turn.
    e.MettreAJourEtatMenus = [this](bool&) { Noter("menus"); };
    e.OuvrirChoixServeur = [this] { Noter("choix serveur"); };
    e.FermerPages = [this] { Noter("pages fermees"); };
    e.ModeConnexion = [this] { return mode; };
    e.ControleurRefuse = [this] { return refusControleur; };
    e.DonneesRefuse = [this] { return refusDonnees; };
    e.DesactiverControleur = [this] { Noter("controleur desactive"); };
    e.ActiverRechercheControleur = [this] { Noter("recherche udp"); };
    // The attempt is noted before the answer is given, so it appears in the journal even when TCP
    // is impossible.
    e.ActiverConnexionControleur = [this] {
      Noter("tcp controleur");
      return tcpPossible;
    };
    e.DesactiverRechercheControleur = [this] { Noter("udp desactive"); };
    e.ActiverConnexionDonnees = [this] { Noter("tcp donnees"); };
    e.DonnerServeurDonnees = [this](const std::string& p, const std::string& a) { Noter("serveur " + a + ":" + p); };
    e.DemanderProfilsControleur = [this] { Noter("profils controleur"); };
    e.DemanderProfilsDonnees = [this] { Noter("profils donnees"); };
    e.LoginControleur = [this](const std::string& c, const std::string& p, const std::string& n, const std::string& s) {
      Noter("login controleur " + c + "/" + p + "/" + n + "/" + s);
    };
    e.LoginDonnees = [this](const std::string& c, const std::string& p, const std::string& n, const std::string& s) {
      Noter("login donnees " + c + "/" + p + "/" + n + "/" + s);
    };
    e.AnnulerModeUsage = [this] { Noter("mode usage 0"); };
    e.DemanderBase = [this] { Noter("base demandee"); };
    e.FermerBase = [this] { Noter("base fermee"); };
    e.AfficherMessageDeconnexion = [this] { Noter("message deconnexion"); };
    // The comparison is exact and the first match is copied out; when no name matches, the
    // caller's profile stays untouched.
    e.TrouverProfilParNom = [this](const std::string& nom, ProfilChoisi& p) {
      for (const auto& [n, profil] : profils)
        if (n == nom) {
          p = profil;
          return true;
        }
      return false;
    };
    // Returns the key itself, so expected notes contain translation keys and do not depend on a
    // language.
    e.Traduire = [](const char* cle) { return std::string(cle); };
  }
};

// One row of the table. The last two members have defaults, so a row can end after its expected
// notes when nothing is forbidden or prepared.
struct Cas {
  const char* nom;
  int depart;
  int arrivee;
  std::vector<std::string> faits;  // in this order, each once at least
  std::vector<std::string> absents = {};
  std::function<void(Monde&, TMachineConnexion&)> preparer = {};
};

// GoogleTest finds this by argument lookup and prints the case name on failure instead of the raw
// bytes of the structure.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

// Builds the rows as name, start state, expected state, notes in order, forbidden notes and
// preparation. A row lists just the notes that matter to it; others may occur between them.
std::vector<Cas> LesCas() {
  // The members are the active flag, the port and the address. The lambdas below copy these
  // profiles because they run after this function has returned, when the locals are gone.
  const ProfilChoisi actif{true, "49500", "127.0.0.1"};
  const ProfilChoisi inactif{false, "49501", "127.0.0.2"};
  return {
      {"DisconnectClosesTheBaseAndShowsTheMessage", 0, 1,
       {"demarrage actif", "attente masquee", "controleur desactive", "base fermee", "message deconnexion"}},
      {"DisconnectWithAFormOpenKeepsTheBase", 0, 1, {"controleur desactive", "fiches fermees"},
       {"base fermee", "message deconnexion"}, [](Monde& w, TMachineConnexion&) { w.fichesOuvertes = 1; }},
      {"DisconnectWithAnEntryOpenKeepsTheBase", 0, 1, {"saisie terminee"}, {"base fermee"},
       [](Monde& w, TMachineConnexion&) { w.saisie = true; }},
      {"ReconnectMode0SearchesByUdp", 2, 3,
       {"demarrage actif", "attente masquee", "base fermee", "recherche udp", "message deconnexion"}},
      {"ReconnectMode0ControllerRefused", 2, 0, {"base fermee", "message deconnexion"}, {"recherche udp"},
       [](Monde& w, TMachineConnexion&) { w.refusControleur = true; }},
      {"ReconnectMode1ConnectsByTcp", 2, 3, {"tcp controleur"}, {"udp desactive", "recherche udp"},
       [](Monde& w, TMachineConnexion&) { w.mode = 1; }},
      {"ReconnectMode1TcpImpossibleDropsUdp", 2, 3, {"tcp controleur", "udp desactive"}, {},
       [](Monde& w, TMachineConnexion&) {
         // The TCP attempt is made and fails; the search is then dropped, yet the machine moves to
         // 3 as it does when TCP is possible.
         w.mode = 1;
         w.tcpPossible = false;
       }},
      {"ReconnectMode1ControllerRefused", 2, 0, {}, {"tcp controleur"},
       [](Monde& w, TMachineConnexion&) {
         // A refusal is seen before any attempt: the machine returns to 0 and no TCP connection is
         // noted.
         w.mode = 1;
         w.refusControleur = true;
       }},
      {"ReconnectMode2GoesStraightToTheDataServer", 2, 16, {"base fermee"}, {"recherche udp", "tcp controleur"},
       [](Monde& w, TMachineConnexion&) { w.mode = 2; }},
      {"ReconnectMode2DataServerRefused", 2, 0, {}, {},
       [](Monde& w, TMachineConnexion&) {
         // In mode 2 the data server's refusal decides, and it leads back to 0 as the controller's
         // does in the other modes.
         w.mode = 2;
         w.refusDonnees = true;
       }},
      {"ReconnectMode2IgnoresTheControllerFlag", 2, 16, {}, {},
       [](Monde& w, TMachineConnexion&) {
         // The controller takes no part in mode 2, so its refusal must not stop the move to 16.
         w.mode = 2;
         w.refusControleur = true;
       }},
      {"ReconnectUnknownModeStays", 2, 2, {"base fermee", "message deconnexion"}, {},
       [](Monde& w, TMachineConnexion&) { w.mode = 7; }},
      {"ReconnectWithAFormOpenWaitsForItsClosing", 2, 2, {"fiches fermees"}, {"base fermee", "recherche udp"},
       [](Monde& w, TMachineConnexion&) { w.fichesOuvertes = 1; }},
      {"ControllerReachedShowsTheWait", 4, 5, {"demarrage inactif", "attente EcrParamConnexionAuControleurEnCours"}},
      {"ControllerReadyOpensTheServerChoice", 7, 9,
       {"demarrage actif", "attente masquee", "profils controleur", "choix serveur"}},
      {"ControllerReadyChoosesTheNamedActiveServer", 7, 16,
       {"profils controleur", "pages fermees", "controleur desactive", "serveur 127.0.0.1:49500"}, {"choix serveur"},
       [actif](Monde& w, TMachineConnexion& m) {
         // A named, active server goes from 7 to 16 in one turn without the choice window. The
         // pages and the controller are closed before the server's address is handed over.
         w.profils = {{"Lycee", actif}};
         m.ServeurAChoisir = "Lycee";
       }},
      {"ControllerReadyNamedInactiveServerAsksAgain", 7, 7,
       {"profils controleur", "message EcrClientNouveauServeurNonActif 10000"}, {"tcp donnees", "choix serveur"},
       [inactif](Monde& w, TMachineConnexion& m) {
         // The server exists but is inactive, so the state stays at 7 and a later turn asks for
         // the profiles again. The 10000 in the expected note is the duration given to the
         // message.
         w.profils = {{"Lycee", inactif}};
         m.ServeurAChoisir = "Lycee";
       }},
      {"ControllerReadyUnknownServerOpensNothing", 7, 9, {"profils controleur"},
       {"choix serveur", "pages fermees", "controleur desactive"},
       [actif](Monde& w, TMachineConnexion& m) {
         // The name matches no profile: the machine still waits in 9, but neither opens the choice
         // window nor closes the controller.
         w.profils = {{"Lycee", actif}};
         m.ServeurAChoisir = "College";
       }},
      {"ControllerLogInRefusedReenablesTheDialog", 10, 11, {"demarrage inactif", "licence activee", "attente masquee"}},
      {"ControllerLogInIsSent", 12, 13,
       {"fenetre desactivee", "licence desactivee", "attente masquee", "login controleur SPR/secret/N/S"}},
      {"ControllerLogInAcceptedClosesTheDialog", 14, 15, {"fenetre activee", "attente masquee", "licence ok"}},
      {"DataServerConnectionOpens", 16, 17,
       {"demarrage inactif", "attente EcrParamConnexionAuServeurEnCours", "tcp donnees"}},
      {"IdentificationShown", 19, 20, {"profils donnees", "identification active", "attente masquee"}},
      {"DataLogInIsSent", 21, 22,
       {"identification inactive", "attente masquee", "mode usage 0", "login donnees SPR/secret/N/S"}},
      {"LoadingAsksTheBase", 23, 24, {"principale inactive", "base demandee"}},
      {"LoadedShowsTheMainWindow", 25, 26, {"principale active"}},
  };
}

class MachineConnexionEtapes : public ::testing::TestWithParam<Cas> {};

// Sets up a fresh world and machine, runs the row's preparation, enters the start state and gives
// one idle turn before comparing.
TEST_P(MachineConnexionEtapes, OneIdleTurn) {
  const Cas& cas = GetParam();
  Monde monde;
  TMachineConnexion machine;
  monde.Brancher(machine);
  // Four distinct values make a swapped argument visible in the login notes of states 12 and 21.
  machine.Identifiants = {"SPR", "secret", "N", "S"};
  // Preparation comes before the state is set, so answers and server name are in place when the
  // turn starts. Many rows have none, and calling an empty std::function would throw.
  if (cas.preparer) cas.preparer(monde, machine);
  machine.SetEtatClient(cas.depart);
  // Starts at true, so a false result can only come from Idle.
  bool fini = true;
  machine.Idle(fini);
  EXPECT_EQ(machine.EtatClient(), cas.arrivee);
  // A turn that changed the state reports that it is not finished, which asks for another; a turn
  // that stayed where it was reports finished.
  EXPECT_EQ(fini, cas.arrivee == cas.depart);
  // Each search resumes just after the previous match. "base fermee" followed by "recherche udp"
  // passes with other notes between them, but fails if the two are swapped.
  auto position = monde.journal.begin();
  for (const std::string& f : cas.faits) {
    auto trouve = std::find(position, monde.journal.end(), f);
    // This must stop the test: stepping past a failed search would move the iterator beyond the
    // end of the journal.
    ASSERT_NE(trouve, monde.journal.end()) << "missing or out of order: " << f;
    position = trouve + 1;
  }
  for (const std::string& a : cas.absents) EXPECT_FALSE(monde.A(a)) << a;
}

// Case names become test names, so they must be unique and limited to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, MachineConnexionEtapes, ::testing::ValuesIn(LesCas()),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

TEST(MachineConnexion, StatesWithoutAStepWaitForAnEvent) {
  // In these states a turn has no effect at all: same state, finished, empty journal. Something
  // outside Idle has to call SetEtatClient to leave them.
  for (int etat : {1, 3, 5, 6, 8, 9, 11, 13, 15, 17, 18, 20, 22, 24}) {
    Monde monde;
    TMachineConnexion machine;
    monde.Brancher(machine);
    machine.SetEtatClient(etat);
    bool fini = true;
    machine.Idle(fini);
    EXPECT_EQ(machine.EtatClient(), etat);
    EXPECT_TRUE(fini);
    EXPECT_TRUE(monde.journal.empty()) << etat;
  }
}

TEST(MachineConnexion, AShowingMessageHoldsEveryStateButTheDisconnections) {
  // State 26 is in the list too: its menu update is also held back while a message shows.
  for (int etat : {4, 7, 12, 16, 19, 21, 23, 25, 26}) {
    Monde monde;
    TMachineConnexion machine;
    monde.Brancher(machine);
    monde.message = true;
    machine.SetEtatClient(etat);
    bool fini = true;
    machine.Idle(fini);
    EXPECT_EQ(machine.EtatClient(), etat);
    EXPECT_TRUE(monde.journal.empty()) << etat;
  }
  // The two disconnection states must go on despite the message; the check is only that they are
  // left, not where they lead.
  for (int etat : {0, 2}) {
    Monde monde;
    TMachineConnexion machine;
    monde.Brancher(machine);
    monde.message = true;
    machine.SetEtatClient(etat);
    bool fini = true;
    machine.Idle(fini);
    EXPECT_NE(machine.EtatClient(), etat);
  }
}

TEST(MachineConnexion, NothingRunsWithoutTheStartWindow) {
  Monde monde;
  TMachineConnexion machine;
  monde.Brancher(machine);
  // With the default answers state 2 would move to 3, so the missing window alone explains why
  // nothing happens.
  monde.ecran = false;
  machine.SetEtatClient(2);
  bool fini = true;
  machine.Idle(fini);
  EXPECT_EQ(machine.EtatClient(), 2);
  EXPECT_TRUE(monde.journal.empty());
}

TEST(MachineConnexion, SteadyStateUpdatesTheMenusEveryTurn) {
  Monde monde;
  TMachineConnexion machine;
  monde.Brancher(machine);
  machine.SetEtatClient(26);
  bool fini = true;
  machine.Idle(fini);
  machine.Idle(fini);
  // The exact comparison shows one update per turn and no other action. The state does not change,
  // so the same step runs again each time.
  EXPECT_EQ(monde.journal, (std::vector<std::string>{"menus", "menus"}));
  EXPECT_EQ(machine.EtatClient(), 26);
}

// With a form open, state 2 repeats its step on the following turns and completes once nothing
// is left to close; the server named on the command line is used once.
TEST(MachineConnexion, ReconnectionCompletesOnceTheFormsAreClosedAndTheNamedServerIsUsedOnce) {
  Monde monde;
  TMachineConnexion machine;
  monde.Brancher(machine);
  // One form is closed per turn, so turns 1 and 2 stay in state 2 and turn 3, finding none, closes
  // the base and moves on.
  monde.fichesOuvertes = 2;
  monde.profils = {{"Lycee", ProfilChoisi{true, "49500", "127.0.0.1"}}};
  machine.ServeurAChoisir = "Lycee";
  machine.SetEtatClient(2);
  bool fini = true;
  for (int tour = 0; tour < 2; ++tour) machine.Idle(fini);
  EXPECT_EQ(machine.EtatClient(), 2);
  EXPECT_FALSE(monde.A("base fermee"));
  machine.Idle(fini);
  EXPECT_EQ(machine.EtatClient(), 3);
  EXPECT_TRUE(monde.A("recherche udp"));
  // The controller answers (events of the data module): reached, connected, ready.
  machine.SetEtatClient(4);
  machine.Idle(fini);
  machine.SetEtatClient(7);
  machine.Idle(fini);
  EXPECT_EQ(machine.EtatClient(), 16);
  // The name is emptied once used, so a later return to state 7 is not sent to the same server by
  // itself.
  EXPECT_TRUE(machine.ServeurAChoisir.empty());
  machine.Idle(fini);
  EXPECT_EQ(machine.EtatClient(), 17);
  // Back to the choice: nothing is chosen by itself any more.
  machine.SetEtatClient(7);
  // The profile is still in the list, so only the emptied name explains the different result.
  // Clearing the journal limits the check to this turn.
  monde.journal.clear();
  machine.Idle(fini);
  EXPECT_EQ(machine.EtatClient(), 9);
  EXPECT_TRUE(monde.A("choix serveur"));
}

TEST(MachineConnexion, ChoiceByNameIsExactAndAtMost32Characters) {
  Monde monde;
  TMachineConnexion machine;
  monde.Brancher(machine);
  // One character over the limit. A profile with exactly this name exists, so the refusal comes
  // from the length and not from a failed lookup.
  const std::string long33(33, 'A');
  monde.profils = {{long33, ProfilChoisi{true, "1", "1.2.3.4"}}, {"Lycee", ProfilChoisi{true, "2", "1.2.3.5"}}};
  machine.SetEtatClient(9);
  machine.ChoisirServeurParNom(long33);
  // Differs from the stored name by its first letter's case alone, which is enough to find nothing
  // and stay in 9.
  machine.ChoisirServeurParNom("lycee");
  EXPECT_EQ(machine.EtatClient(), 9);
  // The choice takes effect inside the call: the state is 16 and the address is handed over
  // without an idle turn.
  machine.ChoisirServeurParNom("Lycee");
  EXPECT_EQ(machine.EtatClient(), 16);
  EXPECT_TRUE(monde.A("serveur 1.2.3.5:2"));
}

}  // namespace
}  // namespace velcor::shell
