// Imports into an empty base opened without a server, in the program as main wires it, each against
// the setters its lines call sent alone, in the same run: 2,000 teachers of 24 columns (22 fields,
// two columns without field), and the same file again (nothing changes, nothing is written);
// 2,000 students of 24 columns in two classes each; 3,000 courses with a teacher, a class and a room
// each. The goal: each pass at most 3 times its setters alone, lookups by index (no walk of a whole
// table per line). Counters: lines per second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BaseBench.h"
#include "app/Programme.h"
#include "controls/VclDialogue.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/TypologiesCours.h"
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

// Sizes the generated file, the loop of setter calls and the lines-per-second counter, so a change
// here keeps the import and its baseline on the same number of teachers.
constexpr int kLignes = 2000;
// The order is the column order of the file: Placer gives entry i the position i + 1, so
// "ColProfIdentifiant" reads column 1 and "ColProfMotDePasse" column 22. Moving a name means
// moving its value in Fichier too.
const char* const kChamps[22] = {"ColProfIdentifiant", "ColProfCode", "ColProfNom", "ColProfPrenom", "ColProfCivilite",
                                 "ColProfEmail", "NomJF", "Adresse1", "Adresse2", "CodePostal", "Ville", "TelFixe",
                                 "TelPortable", "ColProfMatiere", "ColProfCodeMatiere", "ColProfIdentMatiere",
                                 "ColProfFamille", "ColProfMHJ", "ColProfMHH", "ColProfApportAnnuel", "DateNaiss",
                                 "ColProfMotDePasse"};

// The static local runs the lambda on the first call and later calls return the same path. The
// stream is destroyed when the lambda returns, which flushes and closes the file before a caller
// can open it.
const std::filesystem::path& Fichier() {
  static const std::filesystem::path f = [] {
    const std::filesystem::path p = std::filesystem::temp_directory_path() / "velcor-bench-import-lignes.txt";
    std::ofstream o(p, std::ios::binary);
    // A line holds 24 values: the 22 of kChamps in their order, then x and y, which no field is
    // placed on. Columns 7, 9 and 16 are left empty, so the import also meets fields without a
    // value. Binary mode keeps the \r\n endings as written on any platform.
    for (int i = 1; i <= kLignes; ++i) {
      const std::string n = std::to_string(i);
      o << "ID" << n << ";E" << n << ";Nom" << n << ";Prenom" << n << ";M.;p" << n << "@lycee.fr;;" << n
        << " rue;;75001;Paris;0102030405;0607080910;Maths;MA;;Sciences;3;20;18h00;14/07/1980;secret;x;y\r\n";
    }
    return p;
  }();
  return f;
}

// Benchmarks share one process, so the static initialiser makes this start-up happen once however
// many of them call it. It has to run before the catalogue list or the tables are used.
void Demarrer() {
  static const bool fait = [] {
    DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/");
    // Replaces the message box with a function that answers 1 at once, so a message raised through
    // this hook cannot stop the run waiting for a click. It is installed before the program
    // starts, which covers start-up as well.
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
    // Must equal the Ident given to the profile just above, as the current profile is designated
    // by that number. Likewise the connected code below is the one stored in the user record.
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

// Expects Placer to have set the positions for the same numero and the run to be attached to the
// list. The separator and the absence of a header match the generated files, whose first line is
// already data.
void Importer(TImportLignes& run, int32_t numero = kDonneeEnseignants, const std::filesystem::path& fichier = Fichier()) {
  TDonneeImportExport& donnee = *ListeImportExport->DonneeParNumero(numero);
  TOrzFichierImport& c = *run.Composant(numero);
  c.FixerNomFichier(fichier.string());
  c.FixerSeparateur(";");
  c.FixerEntete(false);
  c.FixerSource(0);
  run.Importer(donnee, false, 0, 24);
}

// Assigns the columns of one kind of data: the positions are first put back to 0, then champs[i]
// is activated at position i + 1. A name must exist in the catalogue, because the pointer found is
// dereferenced directly.
void Placer(int32_t numero = kDonneeEnseignants, const char* const* champs = kChamps, int nombre = 22) {
  TDonneeImportExport& donnee = *ListeImportExport->DonneeParNumero(numero);
  ParcourirChamps(donnee, [](TChampImportExport& champ) {
    FixerPosition(champ, kSensImportation, 0, 0);
    return false;
  });
  for (int i = 0; i < nombre; ++i) {
    // A leading # selects the field by number instead of by name: "#37" skips the first character
    // and looks up field 37.
    TChampImportExport* champ = champs[i][0] == '#' ? ChampParNumero(donnee, std::atoi(champs[i] + 1))
                                                    : ChampParNom(donnee, champs[i]);
    FixerActif(*champ, kSensImportation, true);
    FixerPosition(*champ, kSensImportation, 0, i + 1);
  }
}

// The base is rebuilt with the timer paused before each pass, so the 2,000 teachers are new to the
// base each time and the cost of emptying it stays out of the result.
void BM_ImporterEnseignants(benchmark::State& state) {
  Demarrer();
  // The catalogue list is shared by the whole process, so each import benchmark resets it and
  // places its own columns before attaching its run.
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
  // An invariant rate multiplies the value by the iterations before dividing by the measured time:
  // 3 passes in 1.5 s give 2,000 x 3 / 1.5 = 4,000 lines a second.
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
  // This first import fills the base outside the measured loop. The base is not emptied
  // afterwards, so the timed passes find the teachers already there.
  Importer(run);
  for (auto _ : state) Importer(run);
  state.counters["modifies"] = run.Compteurs.NbEnseignantsModifies;
  state.counters["lignes/s"] = benchmark::Counter(kLignes, benchmark::Counter::kIsIterationInvariantRate);
  LibererToutesLesTables();
}
BENCHMARK(BM_ReimporterEnseignants)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline for the teacher import: the subject, family and subfamily are made with the timer
// paused, and the timed part holds the calls made for each teacher.
void BM_SettersSeuls(benchmark::State& state) {
  Demarrer();
  for (auto _ : state) {
    state.PauseTiming();
    BaseVide();
    CreerMatiere("MA", "Maths");
    const uint32_t maths = XiNumeroCourant(TableMatieres);
    // The literal is split because a hexadecimal escape takes all the hex digits that follow:
    // without the break, the final e would be read as part of \xE9.
    CreerFamille(kFamilleEnseignants, "Non d\xE9sign\xE9" "e");
    const uint32_t famille = XiNumeroCourant(TableFamilles);
    CreerSousFamille("Sciences", famille);
    const uint32_t sousFamille = XiNumeroCourant(TableSousFamilles);
    state.ResumeTiming();
    for (int i = 1; i <= kLignes; ++i) {
      const std::string n = std::to_string(i);
      CreerRessource(kGenreEnseignant, "E" + n, "Nom" + n, "Prenom" + n, 0, true);
      const uint32_t enseignant = XiNumeroCourant(TableRessources);
      // Works on a copy of the current record, so the identifier, e-mail, address and hour limits
      // go through a single ModifierRessource call instead of one write per field. The number read
      // just before is kept for the two relations.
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

// ---- students

constexpr int kEleves = 2000;
// Same rule as kChamps: entry i is read from column i + 1. The file has 24 columns, so the last
// three, x, y and z, have no field.
const char* const kChampsEleves[21] = {"ColEleveIdentifiant", "ColEleveNom", "ColElevePrenom", "ColEleveNaissance",
                                       "ColEleveSexe", "Redoublant", "ColEleveClasse", "ColEleveNoNation", "EMail",
                                       "Adresse1", "Adresse2", "CodePostal", "Ville", "TelFixe", "TelPort",
                                       "Nationalit\xE9", "LieuNaissance", "NomJFEleve", "Cursus", "ModaliteAdmission",
                                       "ColEleveFamille"};

const std::filesystem::path& FichierEleves() {
  static const std::filesystem::path f = [] {
    const std::filesystem::path p = std::filesystem::temp_directory_path() / "velcor-bench-import-eleves.txt";
    std::ofstream o(p, std::ios::binary);
    for (int i = 1; i <= kEleves; ++i) {
      // Two neighbouring classes share column 7, in quotes because their list contains the
      // separator itself. Student 39 gets "C39; C40" and student 40 gets "C0; C1".
      const std::string n = std::to_string(i), c = std::to_string(i % 40);
      o << "EL" << n << ";Nom" << n << ";Prenom" << n << ";14/07/2008;F;N;\"C" << c << "; C" << (i % 40 + 1) << "\";N" << n
        << ";e" << n << "@lycee.fr;" << n << " rue;;75001;Paris;0102030405;0607080910;France;Lyon;;Bac;Scolaire;Internes;x;y;z\r\n";
    }
    return p;
  }();
  return f;
}

void BaseEleves() {
  BaseVide();
  // The bound is inclusive: the second class of a student is i % 40 + 1, which reaches 40, so 41
  // classes from C0 to C40 are needed.
  for (int c = 0; c <= 40; ++c) CreerRessource(kGenreClasse, "", "C" + std::to_string(c), "", 0, true);
}

void BM_ImporterEleves(benchmark::State& state) {
  Demarrer();
  ListeImportExport->Reinitialiser();
  Placer(kDonneeEleves, kChampsEleves, 21);
  TImportLignes run;
  run.Attacher(*ListeImportExport);
  for (auto _ : state) {
    state.PauseTiming();
    BaseEleves();
    state.ResumeTiming();
    Importer(run, kDonneeEleves, FichierEleves());
  }
  state.counters["crees"] = run.Compteurs.NbElevesCrees;
  state.counters["lignes/s"] = benchmark::Counter(kEleves, benchmark::Counter::kIsIterationInvariantRate);
  LibererToutesLesTables();
}
BENCHMARK(BM_ImporterEleves)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline for the student import, on the same 41 classes. Their record numbers are gathered while
// the timer is paused, so the timed loop does no search for a class.
void BM_SettersElevesSeuls(benchmark::State& state) {
  Demarrer();
  for (auto _ : state) {
    state.PauseTiming();
    BaseEleves();
    std::vector<uint32_t> classes;
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
      if (TableRessources->Genre == kGenreClasse) classes.push_back(XiNumeroCourant(TableRessources));
    state.ResumeTiming();
    for (int i = 1; i <= kEleves; ++i) {
      const std::string n = std::to_string(i);
      CreerEleve("Nom" + n, "Prenom" + n, 39643);
      const uint32_t eleve = XiNumeroCourant(TableEleves);
      // This setter and those after it take no student number: they apply to the current record,
      // so they must follow CreerEleve before anything moves the table elsewhere.
      ModifierNumeroNationalEleve("N" + n);
      ModifierSexeEleve(1);
      ModifierEmailEleve("e" + n + "@lycee.fr");
      ModifierIdentifiantEleve("EL" + n);
      ModifierAdresse1Eleve(n + " rue");
      ModifierCodePostalEleve("75001");
      ModifierTelFixeEleve("0102030405");
      ModifierTelPortableEleve("0607080910");
      ModifierCursusEleve("Bac");
      AjouterEleveARessourceUnique(eleve, classes[static_cast<size_t>(i % 40)]);
      // The index reaches 40 at most, the last of the 41 classes BaseEleves creates. Over 2,000
      // students this makes 4,000 class memberships.
      AjouterEleveARessourceUnique(eleve, classes[static_cast<size_t>(i % 40 + 1)]);
      // Puts the table back on this student once the class links are made, so the current record
      // does not depend on what those calls left behind.
      XiAllerA(TableEleves, eleve);
    }
  }
  state.counters["lignes/s"] = benchmark::Counter(kEleves, benchmark::Counter::kIsIterationInvariantRate);
  LibererToutesLesTables();
}
BENCHMARK(BM_SettersElevesSeuls)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- courses

constexpr int kCours = 3000;
// Subject, week numbers, teacher, class, room.
const char* const kChampsCours[5] = {"#6", "#37", "#28", "#14", "#15"};

const std::filesystem::path& FichierCours() {
  static const std::filesystem::path f = [] {
    const std::filesystem::path p = std::filesystem::temp_directory_path() / "velcor-bench-import-cours.txt";
    std::ofstream o(p, std::ios::binary);
    // The moduli match the resources BaseCours creates, so every name in the file exists: course
    // 130 has E30, C10 and S30. The combinations repeat every 200 lines, hence 15 courses for each
    // teacher, class and room trio.
    for (int i = 1; i <= kCours; ++i)
      o << "Maths;1..30;E" << (i % 100) << ";C" << (i % 40) << ";S" << (i % 50) << "\r\n";
    return p;
  }();
  return f;
}

// The names E0 to E99, C0 to C39 and S0 to S49 must stay in step with the moduli of FichierCours,
// and the subject label with its first column.
void BaseCours() {
  BaseVide();
  CreerTypologiesCoursParDefaut();
  CreerPonderationsParDefaut();
  CreerMatiere("", "Maths");
  for (int r = 0; r < 100; ++r) CreerRessource(kGenreEnseignant, "", "E" + std::to_string(r), "", 0, true);
  for (int r = 0; r < 40; ++r) CreerRessource(kGenreClasse, "", "C" + std::to_string(r), "", 0, true);
  for (int r = 0; r < 50; ++r) CreerRessource(kGenreSalle, "", "S" + std::to_string(r), "", 0, true);
  // This global outlives a pass, so it is replaced by an empty domain before weeks 1 to 52 are
  // included. The courses' weeks 1 to 30 lie inside that range.
  SemainesConsiderees = TypeDomaineHebdomadaire();
  SemainesConsiderees.Inclure(1, 52);
}

void BM_ImporterCours(benchmark::State& state) {
  Demarrer();
  ListeImportExport->Reinitialiser();
  Placer(kDonneeCours, kChampsCours, 5);
  TImportLignes run;
  run.Attacher(*ListeImportExport);
  for (auto _ : state) {
    state.PauseTiming();
    BaseCours();
    state.ResumeTiming();
    Importer(run, kDonneeCours, FichierCours());
  }
  state.counters["crees"] = run.Compteurs.NbCoursCrees;
  state.counters["lignes/s"] = benchmark::Counter(kCours, benchmark::Counter::kIsIterationInvariantRate);
  LibererToutesLesTables();
}
BENCHMARK(BM_ImporterCours)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline for the course import: the subject and the resource numbers are looked up while the
// timer is paused, leaving course creation, protection and the three resource links in the timed
// loop.
void BM_SettersCoursSeuls(benchmark::State& state) {
  Demarrer();
  for (auto _ : state) {
    state.PauseTiming();
    BaseCours();
    std::vector<uint32_t> enseignants, classes, salles;
    // One walk sorts the resources into three lists. Whatever is neither teacher nor class goes to
    // the rooms, which fits the three kinds BaseCours creates; another kind added there would land
    // among the rooms.
    for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0)) {
      const uint8_t g = TableRessources->Genre;
      (g == kGenreEnseignant ? enseignants : g == kGenreClasse ? classes : salles).push_back(XiNumeroCourant(TableRessources));
    }
    // Called for its effect on the table: it moves to the subject BaseCours created, whose number
    // is read on the next line.
    ChercherMatiereParCodeEtLibelle("", "Maths");
    const uint32_t maths = XiNumeroCourant(TableMatieres);
    TypeDomaineHebdomadaire semaines;
    semaines.Inclure(1, 30);
    state.ResumeTiming();
    for (int i = 1; i <= kCours; ++i) {
      CreerCours(maths, 1, 30, semaines, semaines, false);
      const uint32_t cours = XiNumeroCourant(TableCours);
      // Acts on the current course, so it comes right after the creation and before the resources
      // are added. The course number is saved first because the additions need it.
      ModifierProtectionCoursCourant(0, reseau::kCodeSuperviseur);
      // Takes one entry from each list, wrapping on the list's own size: with 100, 40 and 50
      // entries, course 130 uses indices 30, 10 and 30, the same spread as in the file.
      for (const auto* r : {&enseignants, &classes, &salles})
        AjouterRessourceAuCours(cours, (*r)[static_cast<size_t>(i) % r->size()], semaines);
    }
  }
  state.counters["lignes/s"] = benchmark::Counter(kCours, benchmark::Counter::kIsIterationInvariantRate);
  LibererToutesLesTables();
}
BENCHMARK(BM_SettersCoursSeuls)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
