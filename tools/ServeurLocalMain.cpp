// velcor-serveur-local BASE.SMP [--port N] [--port-controleur N] [--port-udp N] [--sans-controleur] [--journal]
//                      [--connexions-max N]
//
// Serves the stand-alone base BASE.SMP (beside its table files) on 127.0.0.1 as a planning server
// named after the base (TCP port 49300 by default) and a controller (TCP 49301, discovery on UDP
// 49200), until SIGTERM or SIGINT. Port 0 takes a free port. Its accounts are in BASE.comptes
// beside the base: made on the first start with one administrator whose password is printed
// once; the users administration's changes are written back to it. When it is ready, it prints one line "pret serveur=<port> controleur=<port>
// decouverte=<port> base=<file>" on the standard output (0 for what does not run). Each batch of accepted changes, and what is pending at the stop, is written
// back to the base (the former files kept as "_ancien"). With --journal, each command a client
// sends is written on the standard output as "commande 0x<number> <verdict> ordres=<count> <name>",
// so that a test sees what went out and what came back. --connexions-max bounds the connections
// open at once on each port (64 by default); one more is told so and closed.

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/TableModules.h"
#include "accounting/ModulesCalcul.h"
#include "tools/BaseServie.h"
#include "tools/CommandesServeurLocal.h"
#include "tools/ComptesServeurLocal.h"
#include "tools/SectionGeneraleOutil.h"
#include "tools/ServeurLocal.h"

namespace {

std::atomic<bool> arretDemande{false};

void Arreter(int) { arretDemande = true; }

bool LirePort(const char* texte, uint16_t& port) {
  char* fin = nullptr;
  const long v = std::strtol(texte, &fin, 10);
  if (fin == texte || *fin != '\0' || v < 0 || v > 65535) return false;
  port = static_cast<uint16_t>(v);
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage : velcor-serveur-local BASE.SMP [--port N] [--port-controleur N] [--port-udp N] "
               "[--sans-controleur] [--journal] [--connexions-max N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string fichier;
  serveur_local::ReglagesServeur reglages;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    uint16_t* port = a == "--port" ? &reglages.PortServeur
                     : a == "--port-controleur" ? &reglages.PortControleur
                     : a == "--port-udp" ? &reglages.PortDecouverte
                                         : nullptr;
    if (port != nullptr) {
      if (i + 1 >= argc || !LirePort(argv[++i], *port)) return Usage();
    } else if (a == "--sans-controleur") {
      reglages.Controleur = false;
    } else if (a == "--journal") {
      reglages.Journal = true;
    } else if (a == "--connexions-max") {
      uint16_t n = 0;
      if (i + 1 >= argc || !LirePort(argv[++i], n) || n == 0) return Usage();
      reglages.ConnexionsMax = n;
    } else if (!a.empty() && a[0] != '-' && fichier.empty()) {
      fichier = a;
    } else {
      return Usage();
    }
  }
  if (fichier.empty()) return Usage();

  QCoreApplication application(argc, argv);
  InitialiserModules(DemarrageCalcul());
  InstallerSectionGeneraleOutil();
  std::string code;
  serveur_local::InstallerEnvironnementServeur(&code);
  int sortie = 0;
  {
    serveur_local::TBaseServie base;
    std::string erreur;
    std::map<std::string, serveur_local::CompteLocal> comptes;
    bool cree = false;
    std::string motDePasse;
    const std::string fichierComptes = serveur_local::FichierComptes(fichier);
    if (!base.Ouvrir(fichier, erreur)) {
      std::fprintf(stderr, "velcor-serveur-local : %s\n", erreur.c_str());
      sortie = 1;
    } else if (!serveur_local::ChargerComptes(fichierComptes, comptes, cree, motDePasse, erreur)) {
      std::fprintf(stderr, "velcor-serveur-local : %s\n", erreur.c_str());
      sortie = 1;
    } else {
      if (cree)
        std::printf("Compte cr\xC3\xA9\xC3\xA9 : code ADM, mot de passe %s (gard\xC3\xA9 dans %s, lisible par vous seul ; "
                    "il n'est plus affich\xC3\xA9 ensuite)\n",
                    motDePasse.c_str(), fichierComptes.c_str());
      reglages.FichierComptes = fichierComptes;
      serveur_local::TServeurLocal serveur(base, std::move(comptes), reglages);
      if (!serveur.Pret(erreur)) {
        std::fprintf(stderr, "velcor-serveur-local : %s\n", erreur.c_str());
        sortie = 1;
      } else {
        std::signal(SIGTERM, Arreter);
        std::signal(SIGINT, Arreter);
        QTimer veille;
        QObject::connect(&veille, &QTimer::timeout, &application, [] {
          if (arretDemande) QCoreApplication::quit();
        });
        veille.start(50);
        std::printf("pret serveur=%u controleur=%u decouverte=%u base=%s\n", serveur.PortServeur(),
                    serveur.PortControleur(), serveur.PortDecouverte(), base.Fichier().c_str());
        std::fflush(stdout);
        application.exec();
        if (!serveur.EcrireSiModifiee()) sortie = 1;
      }
    }
  }
  FinaliserModules();
  return sortie;
}
