// The preview of an import of 5,000 teacher lines of 24 columns (120,000 cells): each cell read by
// its field reader and recorded among the preview's cells with its note, then one paint of the
// preview list at 1,920 x 1,080; against the importer alone reading and splitting the same lines
// (routines that keep nothing), in the same run. The goals: at most 2 s, and at most 3 times the
// importer alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/OrzStringList.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Calendriers.h"
#include "exchange/VclImportExport.h"
#include "exchange/import/CellulesImport.h"
#include "exchange/import/LecteursChampsImport.h"
#include "exchange/import/ModulesImport.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "kernel/ChangementDeLangue.h"

namespace {

using namespace velcor::echange;

constexpr int kLignes = 5000;
const char* const kLecteurs[24] = {
    "LireRessourceIdent", "LireRessourceCode", "LireRessourceNom", "LireProfPrenom", "LireProfCivilite",
    "LireProfEmail", "LireProfNomJF", "LireProfAdresse1", "LireProfAdresse2", "LireProfCodePostal",
    "LireProfVille", "LireProfTelFixe", "LireProfTelPortable", "LireProfMatiere", "LireProfCodeMatiere",
    "LireProfIdentMatiere", "LireRessourceFamille", "LireRessourceMHJ", "LireRessourceMHH", "LireProfApport",
    "LireProfDateNaissance", "LireRessourceEffectif", "LireSalleNombre", "LireCoursPonderation"};

const std::filesystem::path& Fichier() {
  static const std::filesystem::path f = [] {
    const std::filesystem::path p = std::filesystem::temp_directory_path() / "velcor-bench-apercu.txt";
    std::ofstream o(p, std::ios::binary);
    for (int i = 1; i <= kLignes; ++i) {
      const std::string n = std::to_string(i);
      o << "ID" << n << ";E" << n << "; Nom" << n << " ;Prenom;M.;p" << n << "@lycee.fr;;1 rue;;75001;Paris;0102030405;;Maths;"
        << "MA;;<Sciences>;3h30;20;1h20;14/07/1980;" << (i % 1200) << ";" << (i % 120) << ";1,5\r\n";
    }
    return p;
  }();
  return f;
}

void Demarrer() {
  static const bool fait = [] {
    DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/");
    InitialiserModules(DemarrageImport());
    SemainesCalendairesUtilisateur = [] { return false; };
    Geometrie.CreneauxParHeure = 2;
    Geometrie.CreneauxParJour = 20;
    Geometrie.PlacesParSemaine = 100;
    return true;
  }();
  (void)fait;
}

void Importer(bool lecteurs) {
  TOrzFichierImport importeur;
  importeur.FixerSource(0);
  importeur.FixerNomFichier(Fichier().string());
  importeur.FixerSeparateur(";");
  importeur.FixerVisualisation(1);
  for (int c = 0; c < 24; ++c)
    importeur.AjouterColonne(std::to_string(c + 1), kGenreTexte, 255, 0,
                             lecteurs ? LecteurImport(kLecteurs[c])
                                      : TRoutineColonne([](TOrzFichierImportExport&, int32_t, int32_t, int32_t, int32_t,
                                                           bool&, std::string&, bool&) {}));
  importeur.SurFinDeLigne = [](TOrzFichierImportExport&, velcor::platform::TStream* flux) {
    if (flux != nullptr) AvancerLigneImport(*flux);
    else ++LigneCourante;
  };
  LigneCourante = 1;
  importeur.ImporterFichier(0);
}

void BM_ApercuImport(benchmark::State& state) {
  Demarrer();
  QWidget fenetre;
  fenetre.resize(1920, 1080);
  velcor::controls::TOrzStringList liste(&fenetre);
  liste.setGeometry(0, 0, 1920, 1080);
  for (int c = 1; c <= 24; ++c)
    liste.AjouterColonne(std::to_string(c), 80, DessinerTitreColonneImport, nullptr, DessinerCelluleImport, nullptr, "");
  liste.SetFixedRows(1);
  liste.SetRowCount(kLignes + 1);
  fenetre.show();
  for (auto _ : state) {
    // As the import screen's whole preview: the room of the cells told by the file's size.
    CreerCellulesImport(CellulesAttendues(std::filesystem::file_size(Fichier())));
    Importer(true);
    benchmark::DoNotOptimize(liste.grab());
  }
  state.counters["cellules"] = static_cast<double>(XiNombre(CellulesImport));
  LibererCellulesImport();
}
BENCHMARK(BM_ApercuImport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportateurSeul(benchmark::State& state) {
  Demarrer();
  for (auto _ : state) Importer(false);
}
BENCHMARK(BM_ImportateurSeul)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
