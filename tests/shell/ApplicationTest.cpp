/*
 * Runs the client's application objects through start-up, message loop and shutdown, with the
 * screen size, message box and message source replaced where a test needs it. Executer ties the
 * phases together: it initialises, loops, finalises, and turns an exception that leaves either of
 * the first two into a log line and exit status 1. The tests record each step in a vector and
 * compare the whole sequence, so order is checked as well as content. Several of them change
 * process-wide state, such as the registered class, the form hooks and the message box routine,
 * and have to put it back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "controls/ExceptionApplication.h"
#include "controls/VclDialogue.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ToutesTables.h"
#include "foundation/NetBases.h"
#include "foundation/Registre.h"
#include "kernel/Traduction.h"
#include "shell/ApplicationClient.h"
#include "shell/EcranPrincipal.h"
#include "shell/Logo.h"

namespace velcor::shell {
namespace {

TEST(TApplicationVelcor, OnlyTheOutermostInitialiseAndFinaliseDoTheWork) {
  TApplicationVelcor app;
  // The status text serves as a witness: the finalising work clears it, so its survival shows that
  // an inner Finaliser only counted down.
  app.Service().TexteStatut = "en service";
  EXPECT_EQ(app.CompteurInitialisation(), 0);
  app.Initialiser();
  app.Initialiser();
  EXPECT_EQ(app.CompteurInitialisation(), 2);
  app.Finaliser();
  EXPECT_EQ(app.CompteurInitialisation(), 1);
  EXPECT_EQ(app.Service().TexteStatut, "en service");  // the inner one leaves the work alone
  app.Finaliser();
  EXPECT_EQ(app.CompteurInitialisation(), 0);
  EXPECT_EQ(app.Service().TexteStatut, "");
  app.Finaliser();  // one too many never goes below 0
  EXPECT_EQ(app.CompteurInitialisation(), 0);
}

TEST(TServiceNTVelcor, TheClientNamesNoServiceSoTheSwitchNeverTurnsTheModeOn) {
  // The switch is one dash or slash followed by exactly "svc", in either case: "--svc", "-svcx"
  // and a bare "svc" do not match.
  const struct {
    const char* argument;
    bool commutateur;
  } cas[] = {{"-svc", true}, {"/svc", true}, {"-SVC", true}, {"/Svc", true}, {"svc", false},
             {"--svc", false}, {"-svcx", false}, {"-sv", false}};
  for (const auto& c : cas) {
    EXPECT_EQ(TServiceNTVelcor::CommutateurService({c.argument}), c.commutateur) << c.argument;
    TServiceNTVelcor service;
    service.DeciderMode({c.argument});
    EXPECT_FALSE(service.ModeService()) << c.argument;
  }
  // Turning the mode on takes both the switch and a service name. The same switch left the unnamed
  // services above in normal mode.
  TServiceNTVelcor nomme;
  nomme.NomService = "Service";
  nomme.DeciderMode({"/SVC"});
  EXPECT_TRUE(nomme.ModeService());
  TApplicationClient client;
  client.DefinirArguments({"-svc"});
  client.Creer();
  EXPECT_FALSE(client.Service().ModeService());
}

TEST(TInstanceApplicationVelcor, OneObjectFromTheRegisteredClassFreedByTheClassFinalisation) {
  // The shell's unit registered the client's class.
  EXPECT_EQ(TInstanceApplicationVelcor::ClasseInstanciee(), &TApplicationClient::ClasseStatique());
  // The class must be chosen before the first Instance call, which creates the object from it;
  // later calls return that same object.
  TInstanceApplicationVelcor::DefinirClasse(&TApplicationTs::ClasseStatique());
  TApplicationVelcor* premiere = TInstanceApplicationVelcor::Instance();
  ASSERT_NE(premiere, nullptr);
  EXPECT_EQ(premiere->Classe().Nom, std::string("TApplicationTs"));
  EXPECT_EQ(TInstanceApplicationVelcor::Instance(), premiere);
  // Destroys the single object, so premiere dangles from here on and must not be used again.
  TInstanceApplicationVelcor::Detenteur().Finaliser();
  EXPECT_FALSE(TInstanceApplicationVelcor::Existe());
  TInstanceApplicationVelcor::DefinirClasse(&TObjetAbonne::ClasseStatique());
  EXPECT_EQ(TInstanceApplicationVelcor::Instance(), nullptr);  // not an application class
  // The registered class outlives the test, so the client's class is put back for whatever runs
  // next.
  TInstanceApplicationVelcor::DefinirClasse(&TApplicationClient::ClasseStatique());
}

// A message queue played from a script: each message is a routine; the idle routine's answers
// are given in turn.
class SourceScriptee final : public ISourceMessages {
 public:
  explicit SourceScriptee(std::vector<std::string>& journal) : journal_(journal) {}
  std::deque<std::function<void()>> messages;
  // What arrives while the loop sleeps.
  std::deque<std::function<void()>> apresAttente;

  bool FileVide() override { return messages.empty(); }
  // The message leaves the queue before it runs, so a routine may add messages or raise without
  // being played twice. False means that nothing was waiting.
  bool TraiterMessage() override {
    if (messages.empty()) return false;
    auto message = std::move(messages.front());
    messages.pop_front();
    message();
    return true;
  }
  // Never really blocks: it delivers one late message, if there is one, and handles it at once.
  // When both queues are empty it simply returns, so a script must end with a message that calls
  // Terminer.
  void AttendreMessage() override {
    journal_.push_back("attente");
    if (!apresAttente.empty()) {
      messages.push_back(std::move(apresAttente.front()));
      apresAttente.pop_front();
    }
    TraiterMessage();
  }

 private:
  std::vector<std::string>& journal_;
};

TEST(TApplicationVelcor, IdleRunsWhenNoMessageWaitsAndAgainAtOnceWhenItAsks) {
  // Declared before the application, which owns the source: the source holds a reference to this
  // journal, and locals are destroyed in reverse order.
  std::vector<std::string> journal;
  TApplicationVelcor app;
  auto source = std::make_unique<SourceScriptee>(journal);
  // Taken before the move. The object itself stays where it is, now owned by the application, so
  // the script can still be filled through this reference.
  SourceScriptee& s = *source;
  app.DefinirSourceMessages(std::move(source));
  s.messages = {[&] { journal.push_back("m1"); }, [&] { journal.push_back("m2"); }};
  s.apresAttente = {[&] { journal.push_back("m3"); }, [&] {
                      journal.push_back("fin");
                      app.Terminer();
                    }};
  std::deque<bool> reponses = {false, false, true, true};  // "again", "again", then done
  // fini is the routine's answer to the loop: false asks to be called again at once, true lets the
  // loop sleep. Once the scripted answers run out it says true, so that the loop cannot spin.
  app.SurInactivite = [&](bool& fini) {
    fini = reponses.empty() ? true : reponses.front();
    if (!reponses.empty()) reponses.pop_front();
    journal.push_back(fini ? "inactif" : "inactif-encore");
  };
  app.SurInactiviteApplication = [&](TApplicationVelcor&) { journal.push_back("vide"); };
  app.Boucler();
  const std::vector<std::string> attendu = {
      "m1",                                  // two messages wait: no idle call
      "m2",   "vide", "inactif-encore",      // queue empty: the application's idle, then the routine
      "vide", "inactif-encore",              // called again at once, no sleep in between
      "vide", "inactif",  "attente", "m3",   // done: sleeps until a message comes
      "vide", "inactif",  "attente", "fin"};
  // The four answers are used up exactly: false, false and true before the first sleep, then true
  // after m3. Nothing follows "fin", so the loop stops without another idle call.
  EXPECT_EQ(journal, attendu);
}

TEST(TApplicationVelcor, AMessageThatRaisesGoesToTheHandlerAndTheLoopGoesOn) {
  std::vector<std::string> journal;
  TApplicationVelcor app;
  auto source = std::make_unique<SourceScriptee>(journal);
  source->messages = {[] { throw std::runtime_error("panne d'un message"); }, [&] { app.Terminer(); }};
  app.DefinirSourceMessages(std::move(source));
  std::string recue;
  // An exception_ptr cannot be read directly; it has to be rethrown and caught to reach its text.
  controls::RemplacementGestionnaireExceptions gestionnaire([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      recue = x.what();
    }
  });
  // Status 0: an exception raised by a message is handled inside the loop and does not fail the
  // run, unlike one that leaves Boucler.
  EXPECT_EQ(app.Executer(), 0);
  EXPECT_EQ(recue, "panne d'un message");
  EXPECT_TRUE(app.Termine());
}

// Records which steps ran; raises where told.
class ApplicationEssai : public TApplicationVelcor {
 public:
  bool panneInitialiser = false, panneBoucler = false, refus = false;
  bool boucle = false, finalise = false;
  std::vector<std::string> montres;
  void Initialiser() override {
    // The base runs first, so the counter already stands at 1 when a failure is raised, and only
    // Finaliser can bring it back to 0.
    TApplicationVelcor::Initialiser();
    // A hex escape takes in every hex digit after it. It ends here because j is not one; a
    // following letter from a to f would be swallowed, and the literal would have to be split.
    if (refus) throw EDemarrageRefuse("Refus d\xE9j\xE0 montr\xE9");
    if (panneInitialiser) throw std::runtime_error("panne au d\xE9marrage");
  }
  // Does not call the base, so no message is waited for and Executer goes straight on to
  // Finaliser.
  void Boucler() override {
    boucle = true;
    if (panneBoucler) throw std::logic_error("panne dans la boucle");
  }
  void Finaliser() override {
    finalise = true;
    TApplicationVelcor::Finaliser();
  }
  void SignalerEchec(const std::string& texte) override { montres.push_back(texte); }
};

TEST(TApplicationVelcor, AnExceptionLeavingStartUpOrTheLoopIsLoggedShownAndFailsTheRun) {
  struct Cas {
    bool initialiser, boucler, refus;
    int statut;
    bool boucle;
    std::vector<std::string> journal, montres;
  };
  // Each row gives the three failures to provoke, then the expected status, whether the loop was
  // reached, the log lines and the texts shown. A failed start-up never reaches the loop.
  const Cas cas[] = {
      {false, false, false, 0, true, {}, {}},
      {true, false, false, 1, false, {" : panne au d\xE9marrage"}, {"panne au d\xE9marrage"}},
      {false, true, false, 1, true, {" : panne dans la boucle"}, {"panne dans la boucle"}},
      // Already told to the user: logged, not shown again.
      {false, false, true, 1, false, {" : Refus d\xE9j\xE0 montr\xE9"}, {}},
  };
  for (const Cas& c : cas) {
    ApplicationEssai app;
    app.panneInitialiser = c.initialiser;
    app.panneBoucler = c.boucler;
    app.refus = c.refus;
    std::vector<std::string> journal;
    // Cuts the program name off the front of the line, which leaves " : " and the text. A line
    // shorter than the name would make substr throw.
    app.Journal = [&](const std::string& ligne) { journal.push_back(ligne.substr(app.NomProgramme().size())); };
    EXPECT_EQ(app.Executer(), c.statut);
    EXPECT_EQ(app.boucle, c.boucle);
    // Finalising takes place in every case, even after a start-up that failed halfway.
    EXPECT_TRUE(app.finalise);
    EXPECT_EQ(app.CompteurInitialisation(), 0);
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(app.montres, c.montres);
  }
}

TEST(TApplicationClient, ScreenSizeLimit) {
  EXPECT_FALSE(ResolutionSuffisante({1024, 767}));
  EXPECT_FALSE(ResolutionSuffisante({1023, 768}));
  // A default QSize is -1 by -1, so an unknown screen size counts as too small.
  EXPECT_FALSE(ResolutionSuffisante({}));
  EXPECT_TRUE(ResolutionSuffisante({1024, 768}));
  EXPECT_TRUE(ResolutionSuffisante({1280, 1024}));
}

// Replaces the message box for a test and records what it was asked.
class MessagesEnregistres {
 public:
  explicit MessagesEnregistres(int reponse = controls::mrOk) {
    precedent_ = controls::OrzMessageDlgProc;
    // The lambda keeps this, so the object must stay in place while it is installed; the
    // destructor puts the previous routine back.
    controls::OrzMessageDlgProc = [this, reponse](bool, const std::string& texte, const std::string& titre,
                                                  controls::TypeGenreMessage genre, controls::TypeBoutonsMessage,
                                                  QWidget*, std::int32_t, std::int32_t, std::int32_t, bool) {
      textes.push_back(texte);
      titres.push_back(titre);
      genres.push_back(genre);
      return reponse;
    };
  }
  ~MessagesEnregistres() { controls::OrzMessageDlgProc = precedent_; }
  std::vector<std::string> textes, titres;
  std::vector<int> genres;

 private:
  controls::TOrzMessageDlgProc precedent_;
};

TEST(TApplicationClient, AScreenBelow1024By768IsRefusedWithItsMessageAndTheRunFails) {
  MessagesEnregistres messages;
  TApplicationClient app;
  app.TailleEcran = [] { return QSize(1024, 767); };
  std::vector<std::string> journal;
  app.Journal = [&](const std::string& ligne) { journal.push_back(ligne); };
  EXPECT_EQ(app.Executer(), 1);
  ASSERT_EQ(messages.textes.size(), 1u);  // shown once, by the check itself
  EXPECT_EQ(messages.textes[0], Traduire("EcranSupMauvaiseR\xE9solution"));
  EXPECT_FALSE(messages.textes[0].empty());
  EXPECT_EQ(messages.titres[0], Traduire("EcranSupErreur"));
  EXPECT_EQ(messages.genres[0], 0);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_NE(journal[0].find("Mauvaise r\xE9solution"), std::string::npos);
  EXPECT_EQ(EcranPrincipal, nullptr);  // no form was created
  // The refusal comes from within the initialisation, and the counter still returns to 0.
  EXPECT_EQ(app.CompteurInitialisation(), 0);
}

TEST(TApplicationClient, FormsAreCreatedInOrderAndFreedWithTheGlobalsHolderLast) {
  std::vector<std::string> ordre;
  // Builds a create and free pair that logs "+" or "-" with the name. The suffix marks the unusual
  // case: a creation while the main window does not exist yet, or a release while it still does.
  auto crochet = [&](const char* nom) {
    return CrochetFiche{[&ordre, nom] {
                          ordre.push_back(std::string("+") + nom + (EcranPrincipal ? "" : " sans fenetre principale"));
                        },
                        [&ordre, nom] {
                          ordre.push_back(std::string("-") + nom + (EcranPrincipal ? " avec fenetre principale" : ""));
                        }};
  };
  Crochets.ModuleReseau = crochet("ModuleReseau");
  Crochets.EcranClient = crochet("EcranClient");
  Crochets.EcranLicence = crochet("EcranLicence");
  Crochets.PatienceConnexion = crochet("PatienceConnexion");
  Crochets.Globales = crochet("Globales");
  Crochets.Donnees = crochet("Donnees");
  // The menus check the logo instead of the main window: it must exist both when they are created
  // and when they are freed.
  Crochets.Menus = {[&] { ordre.push_back(FicheLogo ? "+Menus" : "+Menus sans logo"); },
                    [&] { ordre.push_back(FicheLogo ? "-Menus" : "-Menus sans logo"); }};
  Crochets.Selection = crochet("Selection");
  Crochets.SrvSelection = crochet("SrvSelection");
  Crochets.InitialiserLibellesHeures = [&] { ordre.push_back("LibellesHeures"); };
  Crochets.AjusterZoneDeTravail = [&](bool forcer) { ordre.push_back(forcer ? "ZoneForcee" : "Zone"); };
  Crochets.EcrireGlobalesBase = [](platform::TStream&) {};

  TApplicationClient app;
  app.TailleEcran = [] { return QSize(1280, 1024); };
  // Called directly instead of through Executer, so no loop runs and the state between start-up
  // and shutdown can be inspected.
  app.Initialiser();
  const std::vector<std::string> creation = {"LibellesHeures", "+ModuleReseau sans fenetre principale",
                                             "+EcranClient",   "+EcranLicence",
                                             "+PatienceConnexion", "+Globales",
                                             "+Donnees",       "+Menus",
                                             "+Selection",     "+SrvSelection",
                                             "ZoneForcee"};
  // Only the network module is created before the main window; every later form already finds it.
  EXPECT_EQ(ordre, creation);
  ASSERT_NE(EcranPrincipal, nullptr);
  EXPECT_FALSE(EcranPrincipal->isVisible());  // hidden until the state machine shows it
  EXPECT_FALSE(app.AfficherFichePrincipale);
  EXPECT_EQ(app.FichePrincipale, EcranPrincipal);
  EXPECT_TRUE(PolicesNormales);  // the 96-dpi screen of the tests
  EXPECT_EQ(CleProgramme(), "Software\\Velcor\\TESSALY\\5.0\\");
  EXPECT_TRUE(static_cast<bool>(EcrireSectionGeneraleBase));
  EXPECT_TRUE(static_cast<bool>(LireSectionGeneraleBase));
  EXPECT_TRUE(static_cast<bool>(CrochetsGlobales.UtilisateurCourantEstAdministrateur));
  EXPECT_EQ(TitreApplication, Traduire("NomCourtTSClient"));

  ordre.clear();
  app.Finaliser();
  // The two selection pop-ups go before the menus, the reverse of their creation.
  const std::vector<std::string> liberation = {"-SrvSelection avec fenetre principale",
                                               "-Selection avec fenetre principale", "-Menus",
                                               "-Donnees avec fenetre principale",
                                               "-PatienceConnexion avec fenetre principale",
                                               "-EcranLicence avec fenetre principale",
                                               "-EcranClient avec fenetre principale", "-ModuleReseau",
                                               "-Globales"};
  // The network module and the globals holder carry no suffix, so both are freed after the main
  // window is gone. The holder was created fifth but goes last.
  EXPECT_EQ(ordre, liberation);
  EXPECT_EQ(EcranPrincipal, nullptr);
  EXPECT_EQ(FicheLogo, nullptr);
  EXPECT_FALSE(static_cast<bool>(EcrireSectionGeneraleBase));
  EXPECT_FALSE(static_cast<bool>(LireSectionGeneraleBase));
  EXPECT_FALSE(static_cast<bool>(CrochetsGlobales.FixerPremierJourEditeurs));
  // The hooks are global and refer to the local ordre, so they must be cleared before it
  // disappears.
  Crochets = CrochetsClient{};
}

TEST(TApplicationClient, RunsUntilTheMainWindowIsClosed) {
  TApplicationClient app;
  app.TailleEcran = [] { return QSize(1280, 1024); };
  bool montree = false;
  // Once the loop has shown the frame (no state machine yet), a user closes it.
  QTimer minuterie;
  minuterie.setInterval(20);
  // The timer first fires inside the loop run by Executer. The null test covers ticks while there
  // is no main window, and closing it is what ends the loop; without that the test would hang.
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    if (EcranPrincipal && EcranPrincipal->isVisible()) {
      montree = true;
      EcranPrincipal->close();
    }
  });
  minuterie.start();
  EXPECT_EQ(app.Executer(), 0);
  // Shows that the run ended because a visible window was closed, not because the loop returned
  // early.
  EXPECT_TRUE(montree);
  EXPECT_TRUE(app.Termine());
  EXPECT_EQ(EcranPrincipal, nullptr);
}

}  // namespace
}  // namespace velcor::shell
