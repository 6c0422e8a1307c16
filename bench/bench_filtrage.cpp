// A row click on the data filtering screen: the row's default inverted, every subject, student and
// resource created within the row given the new value, the visibility applied again to the lists
// and the rows rebuilt (with the customised marks, which walk every item), over 20 user profiles of
// one user each and 10,000 items (3,000 subjects, 3,000 students, 4,000 teachers) whose owners are
// spread over the 20 users. The reference, measured in the same run: one walk of the same items,
// each positioned by its visibility record and its owner code read (what any pass over the items
// costs at least). Run with the program's units started, as the screen runs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Eleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/OperationsUtilisateurs.h"
#include "shell/FicheReductionListe.h"
#include "shell/ModulesShell.h"
#include "shell/VisibiliteDonnees.h"

namespace {

namespace r = velcor::reseau;
namespace sh = velcor::shell;

// Also the number of distinct owners: item i belongs to user i % 20, so with 10,000 items each
// user owns 150 subjects, 150 students and 200 teachers.
constexpr int kProfils = 20;
constexpr uint32_t kServeur = 700;

// Gives both the user's code and the owner text written on the items, so the two match exactly.
// The offset of 10 keeps the number at two digits for the 20 users: U10 to U29.
std::string CodeUtilisateur(int i) { return "U" + std::to_string(10 + i); }

// Builds the base for a number of items and keeps it in static state, so a later call with the
// same size returns at once and finds the base as the previous benchmark left it, inverted row
// included.
void Preparer(int elements) {
  static bool pret = false;
  static int taille = 0;
  if (pret && taille == elements) return;
  pret = true;
  taille = elements;
  Liaison = {};
  VersionBaseCourante();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  r::CreerTablesUtilisateurs();
  r::IdentProfilServeurCourant = kServeur;
  r::TypeProfilServeur serveur;
  r::InitialiserProfilServeur(serveur);
  serveur.Ident = kServeur;
  r::EcrireChaineCourte(serveur.Nom, r::kLongueurNomProfil, "Lycee");
  r::CreerProfilServeur(serveur);
  // The idents are set by hand in separate ranges: users 1 to 20, profiles 100 to 119, assignments
  // 200 to 219, the server profile 700 and the supervisor 1000.
  auto utilisateur = [](uint32_t id, const std::string& code) {
    r::TypeUtilisateur u;
    u.Ident = id;
    r::EcrireChaineCourte(u.Code, r::kLongueurCodeUtilisateur, code);
    r::EcrireChaineCourte(u.Nom, r::kLongueurNomUtilisateur, "Nom " + code);
    r::EcrireChaineCourte(u.Identifiant, r::kLongueurIdentifiant, "id" + code);
    u.Presence = 1;
    r::CreerUtilisateur(u, "x");
  };
  utilisateur(1000, r::kCodeSuperviseur);
  for (int i = 0; i < kProfils; ++i) {
    utilisateur(static_cast<uint32_t>(1 + i), CodeUtilisateur(i));
    r::TypeGroupeUtilisateurs g;
    g.Ident = static_cast<uint32_t>(100 + i);
    r::EcrireChaineCourte(g.Nom, r::kLongueurNomGroupe, "Profil " + std::to_string(10 + i));
    g.Categorie = r::CP_Modification;
    g.Presence = 1;
    r::CreerGroupe(g);
    // The assignment joins one user to one profile on the current server profile: for i = 4,
    // assignment 204 links user 5 to profile 104.
    r::TypeAffectation a;
    a.Ident = static_cast<uint32_t>(200 + i);
    a.ProfilServeur = kServeur;
    a.Groupe = g.Ident;
    a.Utilisateur = static_cast<uint32_t>(1 + i);
    r::CreerAffectation(a);
  }
  r::CodeUtilisateurConnecte = r::kCodeSuperviseur;
  // The resources take what the two integer divisions leave, so the three counts add up to the
  // requested number: 15 items give 4, 4 and 7.
  const int matieres = elements * 3 / 10, eleves = elements * 3 / 10, ressources = elements - matieres - eleves;
  // The record buffer is reset before each insertion, so that no field of the previous item
  // carries over into the next.
  for (int i = 0; i < matieres; ++i) {
    *TableMatieres = TypeMatiere{};
    TableMatieres->NumeroSequence = static_cast<uint32_t>(1 + i);
    EcrireChaineCourte(TableMatieres->Code, kLongueurCodeMatiere, "M" + std::to_string(i));
    EcrireChaineCourte(TableMatieres->Libelle, kLongueurLibelleMatiere, "Matiere " + std::to_string(i));
    EcrireChaineCourte(TableMatieres->Proprietaire, kLongueurProprietaire, CodeUtilisateur(i % kProfils));
    XiInserer(TableMatieres);
  }
  for (int i = 0; i < eleves; ++i) {
    *TableEleves = TypeEleve{};
    TableEleves->Ordre = static_cast<uint32_t>(1 + i);
    EcrireChaineCourte(TableEleves->Nom, 25, "Eleve" + std::to_string(i));
    EcrireChaineCourte(TableEleves->Proprietaire, kLongueurProprietaire, CodeUtilisateur(i % kProfils));
    XiInserer(TableEleves);
  }
  for (int i = 0; i < ressources; ++i) {
    *TableRessources = TypeRessource{};
    TableRessources->Ordre = static_cast<uint32_t>(1 + i);
    TableRessources->Numero = 1 + i;
    TableRessources->Genre = kGenreEnseignant;
    EcrireChaineCourte(TableRessources->Nom, kLongueurNom, "Prof" + std::to_string(i));
    EcrireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire, CodeUtilisateur(i % kProfils));
    XiInserer(TableRessources);
    // Must follow the insertion at once, since it takes the number of the resource record that is
    // then current.
    CreerVisibiliteRessource(XiNumeroCourant(TableRessources), 1);
  }
  // Comes after the insertions, so that the subjects and students are in their tables when the
  // visibilities are completed.
  sh::CreerTablesVisibiliteDonnees();
  sh::CompleterToutesVisibilites();
}

void BM_ClicLigneFiltrage(benchmark::State& etat) {
  Preparer(static_cast<int>(etat.range(0)));
  std::vector<sh::LigneReductionListe> lignes = sh::ConstruireLignesReductionListe();
  for (auto _ : etat) {
    // Acts on the list rebuilt by the previous pass, which must hold at least four rows.
    sh::InverserLigneReductionListe(lignes[3]);
    lignes = sh::ConstruireLignesReductionListe();
    benchmark::DoNotOptimize(lignes.data());
  }
  etat.counters["lignes"] = static_cast<double>(lignes.size());
}

void BM_ParcoursElements(benchmark::State& etat) {
  Preparer(static_cast<int>(etat.range(0)));
  for (auto _ : etat) {
    // Adds up owner code lengths and visibility flags so that the reads have a used result: a
    // visible item (flag 1) owned by U10 adds 4.
    size_t octets = 0;
    // Subjects and students share one visibility record type, so one loop serves both and the flag
    // picks the table to position; an item that is not found adds nothing.
    for (sh::TypeVisibiliteElement* t : {sh::TableVisibilitesMatieres, sh::TableVisibilitesEleves}) {
      const bool matieres = t == sh::TableVisibilitesMatieres;
      for (bool b = XiPremier(t, 0); b; b = XiSuivant(t, 0)) {
        if (matieres ? AllerAMatiereParSequence(t->Ident) : AllerAEleveParOrdre(t->Ident))
          octets += LireChaineCourte(matieres ? TableMatieres->Proprietaire : TableEleves->Proprietaire,
                                     kLongueurProprietaire)
                        .size() +
                    t->Visible;
      }
    }
    for (bool b = XiPremier(TableVisibilites, 0); b; b = XiSuivant(TableVisibilites, 0))
      if (PositionnerSurOrdre(TableVisibilites->Ordre))
        octets += LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire).size() + TableVisibilites->Visible;
    benchmark::DoNotOptimize(octets);
  }
}

// Interleaved, so that both see the same load.
BENCHMARK(BM_ParcoursElements)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClicLigneFiltrage)->Arg(10000)->Unit(benchmark::kMillisecond);
// The second name tells this run apart from the first in the results; it walks the base after the
// clicks have changed it.
BENCHMARK(BM_ParcoursElements)->Arg(10000)->Unit(benchmark::kMillisecond)->Name("BM_ParcoursElements/encore");

}  // namespace

int main(int argc, char** argv) {
  // Has to be set before the application object is built, because Qt chooses its platform there.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  InitialiserModules(velcor::shell::DemarrageClient());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  LibererToutesLesTables();
  FinaliserModules();
  return 0;
}
