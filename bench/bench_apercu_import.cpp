// The preview of an import of 5,000 teacher lines of 24 columns (120,000 cells): each line started
// as the teachers' import starts it (its fields emptied), each cell read by its field reader and
// recorded among the preview's cells with its note, then one paint of the
// preview list as the import screen shows it maximized on a 1,920 x 1,080 screen (the window 1,920
// x 1,050 under its title bar leaves the list 1,898 x 773, its columns as wide as the screen makes
// a column without field: its title's width + 50), into a picture kept from one preview to the
// next, not one made for each;
// against the importer alone reading and splitting the same lines (routines that keep nothing), in
// the same run. The goals: at most 2 s, and at most 3 times the importer alone. The first preview
// of the run (the cells' pages taken from the system) is told apart as a counter. Beside them, what
// no preview can do without: the paint of the grid alone over recorded cells (and apart, its cells
// and its scroll bars), and the cells' records appended to a table and indexed without any reading.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <QScrollBar>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "controls/OrzStringList.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Calendriers.h"
#include "exchange/VclImportExport.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/CellulesImport.h"
#include "exchange/import/ImportLignes.h"
#include "exchange/import/LecteursChampsImport.h"
#include "exchange/import/ModulesImport.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "kernel/ChangementDeLangue.h"
#include "platform/core/TexteQt.h"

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
    // Named by the process: two runs at once would otherwise truncate each other's file.
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("velcor-bench-apercu-" + std::to_string(getpid()) + ".txt");
    std::ofstream o(p, std::ios::binary);
    for (int i = 1; i <= kLignes; ++i) {
      const std::string n = std::to_string(i);
      o << "ID" << n << ";E" << n << "; Nom" << n << " ;Prenom;M.;p" << n << "@lycee.fr;;1 rue;;75001;Paris;0102030405;;Maths;"
        << "MA;;<Sciences>;3h30;20;1h20;14/07/1980;" << (i % 1200) << ";" << (i % 120) << ";1,5\r\n";
    }
    return p;
  }();
  static const struct Effacer {
    ~Effacer() {
      std::error_code e;
      std::filesystem::remove(f, e);
    }
  } effacer;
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
  // As the teachers' import starts each line: its fields emptied, their room kept.
  if (lecteurs)
    importeur.SurDebutDeLigne = [](TOrzFichierImportExport&, velcor::platform::TStream*) {
      ViderLigneEnseignant(LigneImportee);
    };
  importeur.SurFinDeLigne = [](TOrzFichierImportExport&, velcor::platform::TStream* flux) {
    if (flux != nullptr) AvancerLigneImport(*flux);
    else ++LigneCourante;
  };
  LigneCourante = 1;
  importeur.ImporterFichier(0);
}

struct Liste {
  Liste() : liste(&fenetre) {
    fenetre.resize(kLargeur, kHauteur);
    liste.setGeometry(0, 0, kLargeur, kHauteur);
    // As InitialiserLaListeImport: every column titled as one without field.
    const int largeur = QFontMetrics(liste.font()).horizontalAdvance(
                            velcor::platform::VersQString(TexteChamp(nullptr, 2, kSensImportation))) + 50;
    for (int c = 1; c <= 24; ++c)
      liste.FixerDessinDansCellule(
          liste.AjouterColonne(std::to_string(c), largeur, DessinerTitreColonneImport, nullptr, DessinerCelluleImport, nullptr, ""),
          true);
    liste.SetFixedRows(1);
    liste.SetRowCount(kLignes + 1);
    fenetre.show();
  }
  // One full paint of the list into a picture kept from one paint to the next.
  void Peindre() { liste.render(&image); }
  // The cells a paint draws.
  double Visibles() const { return static_cast<double>(liste.VisibleColCount()) * (liste.VisibleRowCount() + 1); }
  static constexpr int kLargeur = 1898, kHauteur = 773;
  QWidget fenetre;
  velcor::controls::TOrzStringList liste;
  QImage image{kLargeur, kHauteur, QImage::Format_ARGB32_Premultiplied};
};

void Apercu(Liste& l) {
  // As the import screen's whole preview: the room of the cells told by the file's size.
  CreerCellulesImport(CellulesAttendues(std::filesystem::file_size(Fichier())));
  Importer(true);
  l.Peindre();
}

void BM_ApercuImport(benchmark::State& state) {
  Demarrer();
  Liste l;
  const auto debut = std::chrono::steady_clock::now();
  Apercu(l);
  state.counters["premier_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
  for (auto _ : state) Apercu(l);
  state.counters["cellules"] = static_cast<double>(XiNombre(CellulesImport));
  LibererCellulesImport();
}
BENCHMARK(BM_ApercuImport)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// Paints of a list whose cells were recorded once, by a preview.
template <class Peinture>
void PeindreApresApercu(benchmark::State& state, Peinture peindre) {
  Demarrer();
  Liste l;
  Apercu(l);
  for (auto _ : state) peindre(l);
  state.counters["cellules_peintes"] = l.Visibles();
  LibererCellulesImport();
}

// The paint of the grid alone.
void BM_PeintureSeule(benchmark::State& state) { PeindreApresApercu(state, [](Liste& l) { l.Peindre(); }); }
BENCHMARK(BM_PeintureSeule)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// Parts of that paint: the grid's cells alone (the list's viewport), and its two scroll bars alone.
void BM_PeintureCellules(benchmark::State& state) {
  PeindreApresApercu(state, [](Liste& l) { l.liste.viewport()->render(&l.image); });
}
BENCHMARK(BM_PeintureCellules)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_PeintureBarres(benchmark::State& state) {
  PeindreApresApercu(state, [](Liste& l) {
    l.liste.verticalScrollBar()->render(&l.image);
    l.liste.horizontalScrollBar()->render(&l.image);
  });
}
BENCHMARK(BM_PeintureBarres)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// As many blank cells as the preview records, appended and indexed, without reading anything.
void BM_CellulesSeules(benchmark::State& state) {
  Demarrer();
  const int32_t attendues = CellulesAttendues(std::filesystem::file_size(Fichier()));
  for (auto _ : state) {
    CreerCellulesImport(attendues);
    for (int32_t ligne = 1; ligne <= kLignes; ++ligne)
      for (int32_t colonne = 1; colonne <= 24; ++colonne) {
        PreparerCellule(std::string(), ligne, colonne, false);
        EnregistrerCellule();
      }
    TerminerCellulesImport();
  }
  LibererCellulesImport();
}
BENCHMARK(BM_CellulesSeules)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The preview's reading alone: every cell read by its field reader, recorded and indexed, without
// the paint (what the preview does around the importer).
void BM_LectureSeule(benchmark::State& state) {
  Demarrer();
  for (auto _ : state) {
    CreerCellulesImport(CellulesAttendues(std::filesystem::file_size(Fichier())));
    Importer(true);
    TerminerCellulesImport();
  }
  LibererCellulesImport();
}
BENCHMARK(BM_LectureSeule)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_ImportateurSeul(benchmark::State& state) {
  Demarrer();
  for (auto _ : state) Importer(false);
}
BENCHMARK(BM_ImportateurSeul)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
