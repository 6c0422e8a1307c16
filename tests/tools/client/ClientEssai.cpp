// client_essai_serveur --port N --code C --mot-de-passe M [action...]
//
// The client program as `main` runs it (its chain, its one wiring, its application object and run
// loop, offscreen), pointed at a local server on 127.0.0.1:N through the machine settings file of
// the connection (as scripts/run does), with a user who types code and password in the
// identification window. Once the base is loaded it runs its actions in order, then ends through
// SIGTERM as a user's Ctrl+C would. Only the screen is stood in for: each message box is answered
// "yes" and written on the standard output as "message=<text>".
//
// Actions (courses are counted by id, from 0):
//   --memo K TEXT          the memo of course K set through the server ("memo=1" when accepted)
//   --memos K N            N memos "m1".."mN" on course K, one request each ("memo i" after each)
//   --lire K               prints "lu=<memo of course K>"
//   --attendre K TEXT      waits (10 s at most) until course K's memo is TEXT, then prints "vu=1"
//   --cours                prints "cours=<courses> places=<placed> echecs=<failed>"
//   --diplomes             the diplomas page in list mode ("classes=<rows>")
//   --ecran FILE.png       the main window saved as a picture
// Prints "etat=26" once loaded. Exit status: 0 done, 3 the log-in did not lead to a loaded base
// within 15 s, 4 an action failed.

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Programme.h"
#include "controls/EcranLicence.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/MemosCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/core/MagasinReglages.h"
#include "screens/admin/EcranClientNouveau.h"
#include "shell/ApplicationVelcor.h"
#include "screens/students/ListeClasses.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheDonnees.h"
#include "shell/FinDemandee.h"

namespace {

using namespace velcor;

struct Action {
  std::string Nom;
  std::vector<std::string> Arguments;
};

std::string code, motDePasse;
std::vector<Action> actions;
int statut = 0;

void Dire(const std::string& ligne) {
  std::printf("%s\n", ligne.c_str());
  std::fflush(stdout);
}

void Terminer(int s) {
  statut = s;
  std::raise(SIGTERM);
}

int Etat() { return ecrans::EcranClientNouveau ? ecrans::EcranClientNouveau->EtatClient() : -1; }

controls::TEcranLicence* Identification() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* e = dynamic_cast<controls::TEcranLicence*>(w); e && e->isVisible()) return e;
  return nullptr;
}

// Course k by id, made current; false when there are fewer.
bool AllerAuCours(const std::string& texte) {
  int k = std::atoi(texte.c_str());
  if (TableCours == nullptr) return false;
  for (bool b = XiPremier(TableCours, kIndexCoursIdent); b; b = XiSuivant(TableCours, kIndexCoursIdent))
    if (k-- == 0) return true;
  return false;
}

bool Executer(const Action& a) {
  if (a.Nom == "--memo") {
    if (!AllerAuCours(a.Arguments[0])) return false;
    SemainesConsiderees = kDomaineComplet;
    const bool fait = ModifierMemoCoursCourant(a.Arguments[1]);
    Dire("memo=" + std::string(fait ? "1" : "0"));
    return fait;
  }
  if (a.Nom == "--memos") {
    const int n = std::atoi(a.Arguments[1].c_str());
    for (int i = 1; i <= n; ++i) {
      if (!AllerAuCours(a.Arguments[0])) return false;
      SemainesConsiderees = kDomaineComplet;
      if (!ModifierMemoCoursCourant("m" + std::to_string(i))) return false;
      Dire("memo " + std::to_string(i));
    }
    return true;
  }
  if (a.Nom == "--lire") {
    if (!AllerAuCours(a.Arguments[0])) return false;
    Dire("lu=" + TexteMemoCours());
    return true;
  }
  if (a.Nom == "--attendre") {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
      if (AllerAuCours(a.Arguments[0]) && TexteMemoCours() == a.Arguments[1]) {
        Dire("vu=1");
        return true;
      }
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(10);
    }
    return false;
  }
  if (a.Nom == "--cours") {
    int n = 0, places = 0, echecs = 0;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
      ++n;
      places += EtatPlace(TableCours->Etat) ? 1 : 0;
      echecs += TableCours->Etat == kEtatEchec ? 1 : 0;
    }
    Dire("cours=" + std::to_string(n) + " places=" + std::to_string(places) + " echecs=" + std::to_string(echecs));
    std::string classes;
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
      if (TableRessources->Genre == kGenreClasse) classes += NomRessourceCourante() + ",";
    Dire("classes=" + classes);
    return true;
  }
  if (a.Nom == "--diplomes") {
    // The diplomas page in its list mode, as a user clicks them.
    if (shell::FicheDonnees == nullptr) return false;
    shell::FicheDonnees->OngletDonnees->setCurrentIndex(3);
    QApplication::processEvents();
    if (shell::FicheAffichageDonneeClasse == nullptr) return false;
    shell::FicheAffichageDonneeClasse->Boutons[1]->click();
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    Dire("classes=" + std::to_string(ecrans::ListeClasses ? ecrans::ListeClasses->count() : -1));
    return ecrans::ListeClasses != nullptr;
  }
  if (a.Nom == "--ecran") {
    return shell::EcranPrincipal != nullptr && shell::EcranPrincipal->grab().save(QString::fromStdString(a.Arguments[0]));
  }
  return false;
}

// Each turn of the run loop: the identification typed when its window shows, then the actions
// once the base is loaded.
void Suivre() {
  static int tours = 0;
  static bool tape = false;
  ++tours;
  if (!tape) {
    if (controls::TEcranLicence* e = Identification()) {
      e->EditLogin->setText(QString::fromStdString(code));
      e->EditMotDePasse->setText(QString::fromStdString(motDePasse));
      tape = true;
      e->BtnValiderClick();
    }
  } else if (Etat() == 26) {
    Dire("etat=26");
    for (const Action& a : actions)
      if (!Executer(a)) {
        Dire("echec " + a.Nom);
        Terminer(4);
        return;
      }
    Terminer(0);
    return;
  }
  if (tours > 15000 / 50) {
    Dire("etat=" + std::to_string(Etat()));
    Terminer(3);
    return;
  }
  QTimer::singleShot(50, Suivre);
}

int Usage() {
  std::fprintf(stderr, "usage : client_essai_serveur --port N --code C --mot-de-passe M [action...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string port;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto suivant = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--port") port = suivant();
    else if (a == "--code") code = suivant();
    else if (a == "--mot-de-passe") motDePasse = suivant();
    else if (a == "--memo" || a == "--attendre" || a == "--memos") {
      Action x{a, {suivant()}};
      x.Arguments.push_back(suivant());
      actions.push_back(x);
    } else if (a == "--lire" || a == "--ecran") {
      actions.push_back({a, {suivant()}});
    } else if (a == "--cours" || a == "--diplomes") {
      actions.push_back({a, {}});
    } else {
      return Usage();
    }
  }
  if (port.empty() || code.empty()) return Usage();
  // The connection as scripts/run gives it: straight to the server at 127.0.0.1, in the machine's
  // settings, dated after any saving of the user's.
  const std::filesystem::path reglages =
      std::filesystem::temp_directory_path() / ("client_essai_serveur-" + std::to_string(::getpid()) + ".ini");
  {
    std::ofstream f(reglages);
    f << "[Software\\Velcor\\Tessaly\\Client\\Connexion]\n"
      << "\"Derniere Sauvegarde\"=\"31/12/2099 00:00:00\"\n"
      << "\"Mode Connexion Serveur\"=dword:00000002\n"
      << "\"Adresse IP du Serveur\"=\"127.0.0.1\"\n"
      << "\"Port TCP du Serveur\"=\"" << port << "\"\n";
  }
  platform::DefinirFichierReglages(platform::PorteeReglages::Machine, reglages);

  shell::InstallerFinDemandee();
  QApplication application(argc, argv);
  shell::InstallerFinDemandee();
  programme::DemarrerProgramme();
  controls::OrzMessageDlgProc = [](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                   controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
    Dire("message=" + texte);
    return static_cast<int>(controls::mrYes);
  };
  controls::OrzMessageTemporiseProc = [](const std::string& texte, const std::string&, uint32_t,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage, int32_t,
                                         bool) { Dire("message=" + texte); };
  int fin = 1;
  if (shell::TApplicationVelcor* instance = shell::TInstanceApplicationVelcor::Instance()) {
    QTimer::singleShot(50, Suivre);
    fin = instance->Executer();
  }
  programme::ArreterProgramme();
  std::filesystem::remove(reglages);
  return fin != 0 ? fin : statut;
}
