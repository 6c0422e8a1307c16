#include "kernel/ChangementDeLangue.h"

#include "OutilsLangue.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace velcor;
using namespace velcor::platform;
using namespace velcor::test;

namespace {

// An HTTP server on 127.0.0.1 that gives every request the same scripted answer, after an
// optional delay; it never waits on a socket for more than a fraction of a second at a time.
class ServeurHttp {
 public:
  ServeurHttp(std::string reponse, int delaiMs = 0) : reponse_(std::move(reponse)), delaiMs_(delaiMs) {
    ecoute_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = 0;
    int oui = 1;
    ::setsockopt(ecoute_, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    if (::bind(ecoute_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(ecoute_, 4) != 0)
      ADD_FAILURE() << "serveur de test : bind/listen";
    socklen_t taille = sizeof adresse;
    ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&adresse), &taille);
    port_ = ntohs(adresse.sin_port);
    fil_ = std::thread([this] { Servir(); });
  }
  ~ServeurHttp() {
    arret_ = true;
    fil_.join();
    ::close(ecoute_);
  }
  std::string Prefixe() const { return "http://127.0.0.1:" + std::to_string(port_) + "/langues/"; }
  std::string DerniereRequete() const {
    std::lock_guard garde(verrou_);
    return requete_;
  }

 private:
  bool Attendre(int descripteur) {
    pollfd p{descripteur, POLLIN, 0};
    return ::poll(&p, 1, 50) > 0;
  }
  void Servir() {
    while (!arret_) {
      if (!Attendre(ecoute_)) continue;
      int client = ::accept(ecoute_, nullptr, nullptr);
      if (client < 0) continue;
      std::string requete;
      char tampon[2048];
      while (!arret_ && requete.find("\r\n\r\n") == std::string::npos) {
        if (!Attendre(client)) continue;
        ssize_t n = ::recv(client, tampon, sizeof tampon, 0);
        if (n <= 0) break;
        requete.append(tampon, static_cast<size_t>(n));
      }
      {
        std::lock_guard garde(verrou_);
        requete_ = requete;
      }
      for (int attendu = 0; attendu < delaiMs_ && !arret_; attendu += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ::send(client, reponse_.data(), reponse_.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  std::string reponse_;
  int delaiMs_;
  int ecoute_ = -1;
  int port_ = 0;
  std::atomic<bool> arret_{false};
  std::thread fil_;
  mutable std::mutex verrou_;
  std::string requete_;
};

std::string Reponse(const std::string& statut, const std::string& corps, long longueur = -1) {
  return "HTTP/1.1 " + statut + "\r\nContent-Length: " +
         std::to_string(longueur < 0 ? static_cast<long>(corps.size()) : longueur) +
         "\r\nConnection: close\r\n\r\n" + corps;
}

class Ecouteur : public INotifiableChangementDeLangue {
 public:
  Ecouteur(std::vector<std::string>& journal, std::string nom, bool accepte = true)
      : journal_(journal), nom_(std::move(nom)), accepte_(accepte) {}
  bool Preparer(HandleModule) override {
    journal_.push_back(nom_ + ".Preparer");
    return accepte_;
  }
  void Valider(HandleModule) override { journal_.push_back(nom_ + ".Valider"); }

 private:
  std::vector<std::string>& journal_;
  std::string nom_;
  bool accepte_;
};

class ChangementDeLangue : public AvecRepertoireProgramme {
 protected:
  void SetUp() override {
    AvecRepertoireProgramme::SetUp();
    DefinirLimitesTelechargement({2000, 5000, 1 << 20});
  }
  void TearDown() override {
    DefinirLimitesTelechargement({});
    AvecRepertoireProgramme::TearDown();
  }
};

}  // namespace

TEST_F(ChangementDeLangue, ConfigLineRules) {
  struct Cas {
    const char* config;
    int locale;
    const char* fichier;  // relative to the program directory; "" for none
    bool menu;
    const char* chemin;
  };
  const Cas cas[] = {
      {"Defaut=d.mlg\r\nfr-FR=f.mlg\r\n", 1036, "d.mlg", false, ""},      // first matching line wins
      {"fr-FR=f.mlg\r\nDefaut=d.mlg\r\n", 1036, "f.mlg", false, ""},
      {"fr-fr=x.mlg\r\nfr=f.mlg\r\n", 1036, "f.mlg", false, ""},          // names compare with case
      {"FR=x.mlg\r\n", 1036, "", false, ""},
      {"en=e.mlg\r\nfr=f.mlg\r\n", 1033, "e.mlg", false, ""},
      {"en=e.mlg\r\nfr=f.mlg\r\n", 1031, "", false, ""},
      {"fr-FR = f.mlg\r\n", 1036, "", false, ""},                          // the name is all before "="
      {"fr= f.mlg \r\n", 1036, " f.mlg ", false, ""},                      // the value is untrimmed
      {"fr=a=b\r\n", 1036, "a=b", false, ""},
      {"xx=1\nfr=f.mlg\n", 1036, "", false, ""},                           // only CR LF ends a line
      {"=vide\r\nDefaut=d\r\n", 9999, "d", false, ""},                     // unknown locale: only "Defaut"
      {"CheminMiseAJour=http://a/\r\nDefaut=d", 1036, "d", false, ""},     // never on the first line
      {"Defaut=d\r\nCheminMiseAJour=http://a/", 1036, "d", false, "http://a/"},
      {"Defaut=d\r\nCheminMiseAJour=http://a/\r\nx=y", 1036, "d", false, "http://a/"},
      {"MenuChangementDeLangue=Visible\r\nDefaut=d", 1036, "d", false, ""},
      {"Defaut=d\r\nMenuChangementDeLangue=Visible\r\n", 1036, "d", true, ""},
      {"Defaut=d\r\nMenuChangementDeLangue=Invisible\r\n", 1036, "d", false, ""},
      {"", 1036, "", false, ""},
      // The module stays in the program's folder: a chosen line naming a path elsewhere gives none.
      {"fr=langues/f.mlg\r\n", 1036, "langues/f.mlg", false, ""},
      {"fr=a..b.mlg\r\n", 1036, "a..b.mlg", false, ""},
      {"fr=/etc/f.mlg\r\nDefaut=d\r\n", 1036, "", false, ""},
      {"fr=../f.mlg\r\n", 1036, "", false, ""},
      {"fr=langues/../../f.mlg\r\n", 1036, "", false, ""},
      {"fr=..\\f.mlg\r\n", 1036, "", false, ""},
      {"fr=\\\\serveur\\f.mlg\r\n", 1036, "", false, ""},
      {"fr=C:f.mlg\r\n", 1036, "", false, ""},
      {"fr=x/..\r\n", 1036, "", false, ""},
  };
  for (const Cas& c : cas) {
    Config(c.config);
    const std::string attendu = *c.fichier ? Chemin(c.fichier) : std::string();
    EXPECT_EQ(FichierPourLangue(c.locale), attendu) << c.config;
    EXPECT_EQ(TChangementDeLangue::MenuVisible(), c.menu) << c.config;
    EXPECT_EQ(CheminMiseAJourLangue(), c.chemin) << c.config;
  }
}

TEST_F(ChangementDeLangue, ConfigIsReadOncePerRun) {
  Config("Defaut=a.mlg\r\n");
  EXPECT_EQ(FichierPourLangue(1036), Chemin("a.mlg"));
  EcrireFichier(Chemin("Config.lng"), "Defaut=b.mlg\r\n");
  EXPECT_EQ(FichierPourLangue(1036), Chemin("a.mlg"));
  std::filesystem::remove(Chemin("Config.lng"));
  FinaliserChangementDeLangue();
  EXPECT_EQ(ContenuConfigLangue(), "");
  EXPECT_FALSE(TChangementDeLangue::ChangerLangue(1036));
}

TEST_F(ChangementDeLangue, ListenersAreAskedInOrderThenToldAfterInstall) {
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("a", "b"))));
  Config("Defaut=fr.mlg\r\n");
  std::vector<std::string> journal;
  Ecouteur un(journal, "un"), deux(journal, "deux"), refus(journal, "refus", false);
  EXPECT_TRUE(TChangementDeLangue::Abonner(&un));
  EXPECT_TRUE(TChangementDeLangue::Abonner(&deux));
  EXPECT_FALSE(TChangementDeLangue::Abonner(&un));
  EXPECT_TRUE(TChangementDeLangue::ChangerLangue(1036));
  EXPECT_EQ(journal, (std::vector<std::string>{"un.Preparer", "deux.Preparer", "un.Valider", "deux.Valider"}));
  EXPECT_EQ(NomFichierModule(ListeModules()[0].ResInstance), Chemin("fr.mlg"));

  journal.clear();
  const HandleModule avant = ListeModules()[0].ResInstance;
  const size_t ouverts = NombreModulesDonneesOuverts();
  EXPECT_TRUE(TChangementDeLangue::Desabonner(&un));
  EXPECT_FALSE(TChangementDeLangue::Desabonner(&un));
  EXPECT_TRUE(TChangementDeLangue::Abonner(&refus));
  EXPECT_FALSE(TChangementDeLangue::ChangerLangue(1036));
  EXPECT_EQ(journal, (std::vector<std::string>{"deux.Preparer", "refus.Preparer"}));
  EXPECT_EQ(ListeModules()[0].ResInstance, avant);
  EXPECT_EQ(NombreModulesDonneesOuverts(), ouverts);
  EXPECT_TRUE(TChangementDeLangue::Desabonner(&deux));
  EXPECT_TRUE(TChangementDeLangue::Desabonner(&refus));
}

TEST_F(ChangementDeLangue, EveryModuleOfTheListGetsItsOwnOpening) {
  EcrireFichier(Chemin("fr.mlg"), Module(Chaines(Element("a", "b"))));
  Config("Defaut=fr.mlg\r\n");
  AjouterModuleProgramme(2);
  const size_t ouverts = NombreModulesDonneesOuverts();
  EXPECT_TRUE(TChangementDeLangue::ChangerLangue(0));
  const HandleModule a = ListeModules()[0].ResInstance, b = ListeModules()[1].ResInstance;
  EXPECT_NE(a, b);
  EXPECT_EQ(NomFichierModule(b), Chemin("fr.mlg"));
  EXPECT_EQ(NombreModulesDonneesOuverts(), ouverts + 2);
  EXPECT_TRUE(TChangementDeLangue::ChangerLangue(0));  // the previous ones are closed
  EXPECT_EQ(NombreModulesDonneesOuverts(), ouverts + 2);
  EXPECT_FALSE(NomFichierModule(a).size());
}

TEST_F(ChangementDeLangue, MissingOrForeignModuleFileChangesNothing) {
  Config("Defaut=absent.mlg\r\nen=texte.mlg\r\n");
  EcrireFichier(Chemin("texte.mlg"), "ceci n'est pas un module");
  EXPECT_FALSE(TChangementDeLangue::ChangerLangue(1036));
  EXPECT_FALSE(TChangementDeLangue::ChangerLangue(1033));
  EXPECT_EQ(ListeModules()[0].ResInstance, 0u);
}

TEST_F(ChangementDeLangue, RefreshDownloadsAWholeModuleBeforeOpeningIt) {
  const std::string module = Module(Chaines(Element("Cle", "t\xC3\xA9l\xC3\xA9" "charg\xC3\xA9")));
  ServeurHttp serveur(Reponse("200 OK", module));
  Config("Defaut=fr.mlg\r\nCheminMiseAJour=" + serveur.Prefixe() + "\r\n");
  ASSERT_FALSE(std::filesystem::exists(Chemin("fr.mlg")));
  EXPECT_TRUE(TChangementDeLangue::ChangerLangue(1036));
  EXPECT_EQ(LireFichier(Chemin("fr.mlg")), module);
  EXPECT_EQ(serveur.DerniereRequete().rfind("GET /langues/fr.mlg HTTP/1.1\r\n", 0), 0u);
  InitialiserTraduction();
  EXPECT_EQ(TraduireCle("cle"), "t\xE9l\xE9" "charg\xE9");
}

TEST_F(ChangementDeLangue, RefreshFailuresLeaveTheFileAsItWas) {
  const std::string ancien = Module(Chaines(Element("Cle", "ancien")));
  const std::string nouveau = Module(Chaines(Element("Cle", "nouveau")));
  struct Cas {
    const char* nom;
    std::string reponse;
    int delaiMs;
  };
  const Cas cas[] = {
      {"page d'erreur HTML", Reponse("404 Not Found", "<!DOCTYPE html><html>introuvable</html>"), 0},
      {"page HTML servie en 200", Reponse("200 OK", "<!DOCTYPE html><html>portail</html>"), 0},
      {"corps plus court qu'annonc\xC3\xA9", Reponse("200 OK", nouveau.substr(0, 20), static_cast<long>(nouveau.size())), 0},
      {"r\xC3\xA9ponse trop lente", Reponse("200 OK", nouveau), 3000},
      {"erreur du serveur", Reponse("500 Internal Server Error", nouveau), 0},
      {"pas un module", Reponse("200 OK", "un texte quelconque"), 0},
      {"plus grand que la limite", Reponse("200 OK", nouveau + std::string(2 << 20, 'x')), 0},
  };
  for (const Cas& c : cas) {
    EcrireFichier(Chemin("fr.mlg"), ancien);
    ServeurHttp serveur(c.reponse, c.delaiMs);
    Config("Defaut=fr.mlg\r\nCheminMiseAJour=" + serveur.Prefixe() + "\r\n");
    if (c.delaiMs) DefinirLimitesTelechargement({2000, 500, 1 << 20});
    // The switch goes on with the file that is there.
    EXPECT_TRUE(TChangementDeLangue::ChangerLangue(1036)) << c.nom;
    EXPECT_EQ(LireFichier(Chemin("fr.mlg")), ancien) << c.nom;
    DefinirLimitesTelechargement({2000, 5000, 1 << 20});
    for (const auto& f : std::filesystem::directory_iterator(repertoire_))
      EXPECT_EQ(f.path().filename().string().find(".telechargement"), std::string::npos) << c.nom;
  }
}
