// The mail run of the timetable lists of 200 teachers (about 2 pages each) from the print screen
// of the courses of a resource, to aiosmtpd on 127.0.0.1: the lists filled, every page rendered as
// a GIF image in memory, one mail per teacher with his pages; against printing the same lists to a
// PDF and rendering each of their pages once as GIF, in the same run. Counters: `rapport` the mail
// run's time over the print's and images' (goal at most 2), `pages`, `courriers` the mails the
// server received, `connexions` the connections the run opened, `envoi_s` and `impression_s` the
// two times. The print side fills the lists twice (once for the PDF, once for the images), the mail
// run once for its images (its printed copies' fill finds no one without an address).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseCoursDeRessource.h"
#include "ImprimantePdf.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "platform/core/MagasinReglages.h"
#include "publication/EmailEmploi.h"
#include "publication/ParametresInternet.h"
#include "reports/courses/EcrImpCoursDeRessource.h"
#include "reports/engine/ImpressionMecanisme.h"
#include "reports/lists/ParametresImpression.h"
#include "shell/ModesAffichage.h"
#include "tests/peer/ServeurSmtp.h"

namespace {

using namespace velcor;
using Horloge = std::chrono::steady_clock;

constexpr int kEnseignants = 200;

// 200 teachers with an address each, 60 courses each over 36 weeks, printed per period.
struct BaseEnvoi : ::bench::BaseCoursDeRessource {
  BaseEnvoi() : ::bench::BaseCoursDeRessource(kEnseignants, 40, 60 * kEnseignants, 36, [](int) { return 1; }) {
    semaines.Inclure(1, 36);
    MatiereImprimable();
    for (size_t i = 0; i < enseignants.size(); ++i) {
      if (!XiAllerA(TableRessources, enseignants[i])) continue;
      texte_court::Ecrire(TableRessources->Enseignant.Email, kLongueurEmail, "p" + std::to_string(i) + "@lycee.example");
      XiModifier(TableRessources);
    }
  }
  TypeDomaineHebdomadaire semaines;
};

// The screen in the timetable list over the 200 teachers (the selection).
std::unique_ptr<impcours::TFicheImpCoursDeRessource> Ecran(const BaseEnvoi& base) {
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  auto fiche = std::make_unique<impcours::TFicheImpCoursDeRessource>(shell::kGenreEnseignants);
  fiche->DemanderMode(impcours::kModeEmploiEnListe);
  const std::vector<uint32_t> enseignants = base.enseignants;
  fiche->Selection = [enseignants] { return enseignants; };
  fiche->ChoisirSemainesImpression(base.semaines);
  fiche->Montrer();
  fiche->Panneau().CliquerChoix(listes::kChoixSelection);
  return fiche;
}

void BM_EnvoiEmplois(benchmark::State& etat) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("velcor-bench-envoi-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, dossier / "registre.ini");
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  static std::string resultat;
  controls::OrzMessageDlgProc = [](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                   controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
    resultat = texte;
    return controls::mrOk;
  };
  controls::PatienterPendantProc = [](const std::string&, const controls::Routine& r) { r(); };
  // The e-mail choice: the teachers concerned, no printed copy, no attention line.
  const auto choixAvant = rapports::CrochetsImpressionEmail.ChoisirOptionsEmail;
  rapports::CrochetsImpressionEmail.ChoisirOptionsEmail = [](uint8_t, rapports::TypeOptionsEmailEmploi& o, bool) {
    o = {};
    o[0] = 1;
    return true;
  };
  impcours::CrochetsEmailCoursDeRessource.EnvoyerCourriers = &publication::EnvoyerCourriersEmploiListe;
  platform::ImprimanteDuProgramme().RemplacerPilote(
      std::make_unique<velcor::bench::PilotePdf>(QString::fromStdString((dossier / "emplois.pdf").string())));
  BaseEnvoi base;
  auto fiche = Ecran(base);
  double tempsEnvoi = 0, tempsImpression = 0;
  uint32_t pages = 0;
  size_t courriers = 0;
  int connexions = 0;
  for (auto _ : etat) {
    // The print to PDF, then each page once as a GIF image.
    const auto t0 = Horloge::now();
    fiche->ClickButton(2);
    pages = fiche->NombrePagesPreparees;
    std::vector<std::string> images;
    fiche->SurPageImage = [&images](int32_t, platform::TStream& flux) { images.emplace_back(static_cast<size_t>(flux.Size()), '\0'); };
    fiche->ClickButton(4);
    fiche->SurPageImage = nullptr;
    tempsImpression += std::chrono::duration<double>(Horloge::now() - t0).count();
    if (images.size() != pages) etat.SkipWithError("not every page was rendered");
    // The mail run.
    test::ServeurSmtpTest serveur;
    publication::TypeInfosInternet compte;
    compte.ServeurSmtp = "127.0.0.1";
    compte.PortSmtp = std::to_string(serveur.Port());
    compte.Email = "vie.scolaire@lycee.example";
    compte.Nom = "Vie scolaire";
    publication::EcrireRegistreVelcor(compte);
    const auto t1 = Horloge::now();
    if (!fiche->EnvoyerEmplois()) etat.SkipWithError(("the mail run failed: " + resultat).c_str());
    tempsEnvoi += std::chrono::duration<double>(Horloge::now() - t1).count();
    courriers = serveur.Lus().size();
    connexions = serveur.Connexions();
  }
  etat.counters["rapport"] = tempsImpression > 0 ? tempsEnvoi / tempsImpression : 0;
  etat.counters["envoi_s"] = tempsEnvoi;
  etat.counters["impression_s"] = tempsImpression;
  etat.counters["pages"] = pages;
  etat.counters["courriers"] = static_cast<double>(courriers);
  etat.counters["connexions"] = connexions;
  if (courriers != kEnseignants) etat.SkipWithError("not every teacher got his mail");
  fiche.reset();
  rapports::CrochetsImpressionEmail.ChoisirOptionsEmail = choixAvant;
  impcours::CrochetsEmailCoursDeRessource.EnvoyerCourriers = nullptr;
  controls::OrzMessageDlgProc = nullptr;
  controls::PatienterPendantProc = nullptr;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
  platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, {});
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_EnvoiEmplois)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
