// Image mails: a queue of 500 recipients sharing 5 images of 30 KB sent through aiosmtpd on
// 127.0.0.1, against the same 500 messages, built beforehand, sent through the client alone, in
// the same run. Counters: `rapport` the queue's time over the prebuilt messages' (goal at most 2),
// `connexions` the connections the queue opened (goal 1), `images_Mo` the images' bytes and
// `croissance_Mo` how far the process's peak memory rose while the queue was filled and sent
// (goal at most the images' bytes + 20 MB: the images are held once, not per recipient).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "platform/core/MagasinReglages.h"
#include "publication/CourrierHTML.h"
#include "publication/CourrierImageHTML.h"
#include "publication/ParametresInternet.h"
#include "tests/peer/ServeurSmtp.h"

namespace {

using namespace velcor::publication;
using Horloge = std::chrono::steady_clock;

constexpr int kDestinataires = 500;
constexpr int kImages = 5;
constexpr size_t kOctetsImage = 30 * 1024;

double PicMemoireMo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_QueueImages(benchmark::State& etat) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("velcor-bench-courrier-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  velcor::platform::DefinirFichierReglages(velcor::platform::PorteeReglages::Utilisateur, dossier / "registre.ini");
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  // The outcome the queue shows, kept for a failure's report.
  static std::string resultat;
  velcor::controls::OrzMessageDlgProc = [](bool, const std::string& texte, const std::string&,
                                           velcor::controls::TypeGenreMessage, velcor::controls::TypeBoutonsMessage,
                                           QWidget*, int32_t, int32_t, int32_t, bool) {
    resultat = texte;
    return velcor::controls::mrOk;
  };
  std::mt19937 alea(7);
  TTableauImage images;
  for (int i = 0; i < kImages; ++i) {
    std::string octets(kOctetsImage, '\0');
    for (char& c : octets) c = static_cast<char>(alea());
    images.push_back(TypeImage{"", "", "E0000000001_" + std::to_string(i + 1) + ".gif",
                               std::make_shared<const std::string>(std::move(octets)), 0});
  }
  double tempsQueue = 0, tempsBrut = 0, croissance = 0;
  int connexions = 0;
  for (auto _ : etat) {
    {
      velcor::test::ServeurSmtpTest serveur;
      TypeInfosInternet compte;
      compte.ServeurSmtp = "127.0.0.1";
      compte.PortSmtp = std::to_string(serveur.Port());
      compte.Email = "vie.scolaire@lycee.example";
      compte.Nom = "Vie scolaire";
      EcrireRegistreVelcor(compte);
      const double avant = PicMemoireMo();
      const auto t0 = Horloge::now();
      TListeCourrierImageHTML liste("Tessaly", "bench");
      for (int d = 0; d < kDestinataires; ++d) {
        liste.Ajouter("P", "N" + std::to_string(d), "n" + std::to_string(d) + "@lycee.example", "Emploi", "");
        liste.AjouterImages(images);
      }
      if (!liste.Envoyer()) etat.SkipWithError(("the queue failed: " + resultat).c_str());
      tempsQueue += std::chrono::duration<double>(Horloge::now() - t0).count();
      croissance = PicMemoireMo() - avant;
      connexions = serveur.Connexions();
    }
    {
      velcor::test::ServeurSmtpTest serveur;
      TypeInfosInternet compte;
      compte.ServeurSmtp = "127.0.0.1";
      compte.PortSmtp = std::to_string(serveur.Port());
      compte.Email = "vie.scolaire@lycee.example";
      compte.Nom = "Vie scolaire";
      EcrireRegistreVelcor(compte);
      std::vector<std::string> messages;
      for (int d = 0; d < kDestinataires; ++d) {
        TCourrierImageHTML c;
        for (const TypeImage& i : images) c.AjouterImage(i.NomFichier, "", kTypeMimeGif, *i.Donnees, false, "");
        messages.push_back(c.Message());
      }
      ConfigurerClientSmtp(compte);
      const auto t0 = Horloge::now();
      std::string erreur;
      for (int d = 0; d < kDestinataires; ++d)
        if (EnvoyerMessageBrut(compte.Email, "n" + std::to_string(d) + "@lycee.example", messages[static_cast<size_t>(d)],
                               erreur) != 0)
          etat.SkipWithError("a prebuilt message failed");
      TCourrierHTML::Fermer();
      tempsBrut += std::chrono::duration<double>(Horloge::now() - t0).count();
    }
  }
  etat.counters["rapport"] = tempsBrut > 0 ? tempsQueue / tempsBrut : 0;
  etat.counters["connexions"] = connexions;
  etat.counters["images_Mo"] = kImages * kOctetsImage / 1048576.0;
  etat.counters["croissance_Mo"] = croissance;
  velcor::controls::OrzMessageDlgProc = nullptr;
  velcor::platform::DefinirFichierReglages(velcor::platform::PorteeReglages::Utilisateur, {});
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_QueueImages)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
