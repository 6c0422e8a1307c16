// The import of 2,000 teachers of 24 columns (22 fields, two columns without field) into an empty
// base opened without a server, in the program as main wires it: the import pass, then the same
// file imported again (nothing changes, nothing is written); against the setters the pass calls for
// each line sent alone (the creation, the record, the subject taught, the family membership), in
// the same run. The goal: the pass at most 3 times the setters alone, lookups by index (no walk of a
// whole table per line). Counters: lines per second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BaseBench.h"
#include "app/Programme.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/SousFamilles.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/ImportLignes.h"
#include "foundation/Xi.h"
#include "kernel/ChangementDeLangue.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"

namespace {

using namespace velcor::echange;
namespace reseau = velcor::reseau;

constexpr int kLignes = 2000;
const char* const kChamps[22] = {"ColProfIdentifiant", "ColProfCode", "ColProfNom", "ColProfPrenom", "ColProfCivilite",
                                 "ColProfEmail", "NomJF", "Adresse1", "Adresse2", "CodePostal", "Ville", "TelFixe",
                                 "TelPortable", "ColProfMatiere", "ColProfCodeMatiere", "ColProfIdentMatiere",
                                 "ColProfFamille", "ColProfMHJ", "ColProfMHH", "ColProfApportAnnuel", "DateNaiss",
                                 "ColProfMotDePasse"};

const std::filesystem::path& Fichier() {
  static const std::filesystem::path f = [] {
    const std::filesystem::path p = std::filesystem::temp_directory_path() / "velcor-bench-import-lignes.txt";
    std::ofstream o(p, std::ios::binary);
    for (int i = 1; i <= kLignes; ++i) {
      const std::string n = std::to_string(i);
      o << "ID" << n << ";E" << n << ";Nom" << n << ";Prenom" << n << ";M.;p" << n << "@lycee.fr;;" << n
        << " rue;;75001;Paris;0102030405;0607080910;Maths;MA;;Sciences;3;20;18h00;14/07/1980;secret;x;y\r\n";
    }
    return p;
  }();
  return f;
}

void Demarrer() {
  static const bool fait = [] {
    DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/");
    velcor::controls::OrzMessageDlgProc = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*,
                                             int32_t, int32_t, int32_t, bool) { return 1; };
    velcor::programme::DemarrerProgramme();
    // The supervisor, administrator of a server profile, with every right.
    reseau::CreerTablesUtilisateurs();
    reseau::TypeUtilisateur u;
    u.Ident = 1;
    reseau::EcrireChaineCourte(u.Code, reseau::kLongueurCodeUtilisateur, reseau::kCodeSuperviseur);
    reseau::EcrireChaineCourte(u.Nom, reseau::kLongueurNomUtilisateur, reseau::kCodeSuperviseur);
    u.Presence = 1;
    reseau::CreerUtilisateur(u, reseau::kSansMotDePasse);
    reseau::TypeProfilServeur profil;
    reseau::InitialiserProfilServeur(profil);
    profil.Ident = 7;
    reseau::EcrireChaineCourte(profil.Nom, reseau::kLongueurNomProfil, "Lycee");
    reseau::CreerProfilServeur(profil);
    reseau::IdentProfilServeurCourant = 7;
    reseau::CodeUtilisateurConnecte = reseau::kCodeSuperviseur;
    reseau::ModeAccesCourant = reseau::ModeModification;
    return true;
  }();
  (void)fait;
}

void BaseVide() {
  bench::PreparerBaseVide(5, 20);
  CreerMatieresParDefaut();
}

void Importer(TImportLignes& run) {
  TDonneeImportExport& donnee = *ListeImportExport->DonneeParNumero(kDonneeEnseignants);
  TOrzFichierImport& c = *run.Composant(kDonneeEnseignants);
  c.FixerNomFichier(Fichier().string());
  c.FixerSeparateur(";");
  c.FixerEntete(false);
  c.FixerSource(0);
  run.Importer(donnee, false, 0, 24);
}

void Placer() {
  TDonneeImportExport& donnee = *ListeImportExport->DonneeParNumero(kDonneeEnseignants);
  ParcourirChamps(donnee, [](TChampImportExport& champ) {
    FixerPosition(champ, kSensImportation, 0, 0);
    return false;
  });
  for (int i = 0; i < 22; ++i) {
    TChampImportExport* champ = ChampParNom(donnee, kChamps[i]);
    FixerActif(*champ, kSensImportation, true);
    FixerPosition(*champ, kSensImportation, 0, i + 1);
  }
}

void BM_ImporterEnseignants(benchmark::State& state) {
  Demarrer();
  ListeImportExport->Reinitialiser();
  Placer();
  TImportLignes run;
  run.Attacher(*ListeImportExport);
  for (auto _ : state) {
    state.PauseTiming();
    BaseVide();
    state.ResumeTiming();
    Importer(run);
  }
  state.counters["crees"] = run.Compteurs.NbEnseignantsCrees;
  state.counters["lignes/s"] = benchmark::Counter(kLignes, benchmark::Counter::kIsIterationInvariantRate);
  LibererToutesLesTables();
}
BENCHMARK(BM_ImporterEnseignants)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReimporterEnseignants(benchmark::State& state) {
  Demarrer();
  ListeImportExport->Reinitialiser();
  Placer();
  TImportLignes run;
  run.Attacher(*ListeImportExport);
  BaseVide();
  Importer(run);
  for (auto _ : state) Importer(run);
  state.counters["modifies"] = run.Compteurs.NbEnseignantsModifies;
  state.counters["lignes/s"] = benchmark::Counter(kLignes, benchmark::Counter::kIsIterationInvariantRate);
  LibererToutesLesTables();
}
BENCHMARK(BM_ReimporterEnseignants)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SettersSeuls(benchmark::State& state) {
  Demarrer();
  for (auto _ : state) {
    state.PauseTiming();
    BaseVide();
    CreerMatiere("MA", "Maths");
    const uint32_t maths = XiNumeroCourant(TableMatieres);
    CreerFamille(kFamilleEnseignants, "Non d\xE9sign\xE9" "e");
    const uint32_t famille = XiNumeroCourant(TableFamilles);
    CreerSousFamille("Sciences", famille);
    const uint32_t sousFamille = XiNumeroCourant(TableSousFamilles);
    state.ResumeTiming();
    for (int i = 1; i <= kLignes; ++i) {
      const std::string n = std::to_string(i);
      CreerRessource(kGenreEnseignant, "E" + n, "Nom" + n, "Prenom" + n, 0, true);
      const uint32_t enseignant = XiNumeroCourant(TableRessources);
      TypeRessource r = *TableRessources;
      EcrireChaineCourte(r.Identifiant, kLongueurIdentifiant, "ID" + n);
      EcrireChaineCourte(r.Enseignant.Email, kLongueurEmail, "p" + n + "@lycee.fr");
      EcrireChaineCourte(r.Enseignant.Adresse1, kLongueurAdresse, n + " rue");
      r.MaxHeuresJour = 3;
      r.MaxHeuresHebdo = 20;
      ModifierRessource(r);
      CreerRelationRessourceMatiere(enseignant, maths, kGenreEnseignant);
      CreerRelationFamille(sousFamille, enseignant);
    }
  }
  state.counters["lignes/s"] = benchmark::Counter(kLignes, benchmark::Counter::kIsIterationInvariantRate);
  LibererToutesLesTables();
}
BENCHMARK(BM_SettersSeuls)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
