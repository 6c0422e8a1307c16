// Painting the teacher list offscreen while it scrolls, with the apprenticeship-centre and period
// columns shown (each of their cells recomputes its row's hour accounting, kept while the row's
// teacher does not change): the teachers page's list 1,024 x 700 pixels with 2,000 teachers; each
// iteration scrolls by a page (back to the top at the end) and paints the whole list into a pixmap.
// The baseline, in the same run, is the same 2,000 teachers scrolled with the hour columns hidden.
// The apprenticeship centre's own teacher list (its statutory-base page: months, quotas, T1, T3,
// maxima and the category columns) is scrolled the same way over the same teachers.
// With courses: each teacher given 15 placed courses, the presence-days, occupation-over-the-period
// and service-difference columns (each cell walks its teacher's courses) against the same list
// and courses with those columns hidden.
// The goal is a frame in under 16 ms.

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "BaseBench.h"
#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "screens/resources/ListeRessources.h"
#include "screens/services/EcrListeProfesseurCFA.h"
#include "shell/ModesAffichage.h"
#include "shell/ModulesShell.h"

namespace {

using namespace velcor;

constexpr const char* kColonnesHeures[] = {"ColProfT1Periode", "ColProfT2ThPeriode", "ColProfT2ThRealisePeriode",
                                           "ColProfT3RealisePeriode"};
constexpr const char* kColonnesPresence[] = {"ColProfNbJoursPresent", "ColProfOccPeriode", "ColProfEcartAnnuel",
                                             "ColProfPond", "ColProfOccPond"};
constexpr int kCoursParEnseignant = 15;

void BaseEnseignants(int enseignants) {
  bench::Demarrer(shell::DemarrageClient);
  CreerToutesLesTables();
  InscrireToutesLesTables();
  for (int i = 1; i <= enseignants; ++i) {
    const uint32_t r = bench::Ressource(kGenreEnseignant, i);
    XiAllerA(TableRessources, r);
    const int melange = (i * 7919) % enseignants;
    texte_court::Ecrire(TableRessources->Nom, kLongueurNom, "Enseignant " + std::to_string(1000 + melange));
    texte_court::Ecrire(TableRessources->Code, kLongueurCode, "E" + std::to_string(melange));
    TableRessources->Enseignant.NombreMois = 1 + i % 12;
    TableRessources->Enseignant.QuotiteT1 = 100 * (i % 40);
    XiModifier(TableRessources);
    CreerRelationRessources(r, r);
    TableRelationsRessources->Visible = 1;
    TableRelationsRessources->Extraite = 1;
    XiModifier(TableRelationsRessources);
  }
}

// Every teacher gets its courses: placed on varied days and weeks, each linked to its teacher.
void CoursEnseignants(int enseignants) {
  bench::DefinirSemaine(5, 20);
  Geometrie.MotsParPlaces = 4;
  DefinirSemainesPeriode(kDomaineComplet);
  int32_t lien = 0;
  for (int i = 1; i <= enseignants; ++i) {
    const uint32_t r = bench::Ressource(kGenreEnseignant, i);
    for (int k = 0; k < kCoursParEnseignant; ++k) {
      TypeCours c;
      ValeursParDefautCours(c);
      c.Identifiant = 102 * (i * kCoursParEnseignant + k);
      c.Etat = kEtatPlace;
      c.Duree = 2;
      c.Place = static_cast<uint32_t>((k * 7 + i) % 100);
      const int premiere = 1 + (i + k) % 40;
      c.DomaineSemaines.Inclure(premiere, premiere + 5);
      c.SemainesPlacees = c.DomaineSemaines;
      c.NombreSemaines = 6;
      c.DansPeriode = 1;
      *TableCours = c;
      XiInserer(TableCours);
      std::memset(TableRelationsCours, 0, sizeof *TableRelationsCours);
      TableRelationsCours->Identifiant = 16 * ++lien;
      TableRelationsCours->Cours = XiNumeroCourant(TableCours);
      TableRelationsCours->Ressource = r;
      TableRelationsCours->Genre = kGenreEnseignant;
      TableRelationsCours->Semaines = c.SemainesPlacees;
      XiInserer(TableRelationsCours);
    }
  }
}

// The given columns shown or hidden in the teachers' screen list.
template <size_t N>
void MontrerColonnes(const char* const (&ids)[N], bool montrer) {
  for (const char* id : ids) {
    if (!colonnes::ChercherColonne(colonnes::GenreListeEnseignants, id)) continue;
    uint8_t& d = TableCatalogueColonnes->Drapeaux;
    d = montrer ? static_cast<uint8_t>(d | colonnes::DrapeauColonneAffichable | colonnes::DrapeauColonneAffichee)
                : static_cast<uint8_t>(d & ~colonnes::DrapeauColonneAffichee);
    colonnes::EcrireColonneCourante();
  }
}

void Peindre(benchmark::State& state, bool heures, bool cours = false, bool presence = false) {
  const int enseignants = 2000;
  BaseEnseignants(enseignants);
  if (cours) CoursEnseignants(enseignants);
  MontrerColonnes(kColonnesHeures, heures);
  MontrerColonnes(kColonnesPresence, presence);
  QWidget parent;
  parent.resize(1024, 700);
  ecrans::OuvrirListeRessources(&parent, kGenreEnseignant);
  ecrans::TListeRessources* liste = ecrans::ListeRessourcesOuverte(kGenreEnseignant);
  liste->setGeometry(0, 0, 1024, 700);
  liste->Rafraichir(true);
  const int page = std::max(1, liste->Liste->Liste->VisibleRowCount());
  QPixmap image(liste->size());
  int haut = 1;
  for (auto _ : state) {
    haut = haut + page > enseignants ? 1 : haut + page;
    liste->Liste->Liste->SetTopRow(haut);
    liste->render(&image);
    benchmark::DoNotOptimize(image);
  }
  int colonnesHeures = 0;
  for (const char* id : kColonnesHeures) {
    const int numero = liste->Liste->NumeroColonne(id);
    colonnesHeures += numero > 0 && liste->Liste->Liste->EstAffichee(numero) ? 1 : 0;
  }
  state.counters["colonnes_heures"] = colonnesHeures;
  int colonnesPresence = 0;
  for (const char* id : kColonnesPresence) {
    const int numero = liste->Liste->NumeroColonne(id);
    colonnesPresence += numero > 0 && liste->Liste->Liste->EstAffichee(numero) ? 1 : 0;
  }
  state.counters["colonnes_presence"] = colonnesPresence;
  const auto& d = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].Descripteur;
  if (d.Quitter) d.Quitter();
  QApplication::processEvents();
  LibererToutesLesTables();
}

void PeindreCFA(benchmark::State& state, services::ContexteCFA contexte) {
  const int enseignants = 2000;
  BaseEnseignants(enseignants);
  QWidget parent;
  parent.resize(1024, 700);
  services::CreerListeProfesseursCFA(&parent, contexte);
  services::TFicheListeProfesseursCFA* liste = services::ListeProfesseursCFAOuverte();
  liste->setGeometry(0, 0, 1024, 700);
  liste->DisposerListeProfesseursCFA();
  liste->ActualiserListeProfesseursCFA(true);
  // Its panels lay the list out when they are first shown.
  parent.show();
  QApplication::processEvents();
  controls::TOrzCustomList* grille = liste->ListeProfesseursCFA->Liste;
  const int page = std::max(1, grille->VisibleRowCount());
  QPixmap image(liste->size());
  int haut = 1;
  for (auto _ : state) {
    haut = haut + page > enseignants ? 1 : haut + page;
    grille->SetTopRow(haut);
    liste->render(&image);
    benchmark::DoNotOptimize(image);
  }
  state.counters["colonnes"] = static_cast<double>(liste->Rangs().size());
  state.counters["lignes_par_page"] = page;
  const auto& d = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].Descripteur;
  if (d.Quitter) d.Quitter();
  QApplication::processEvents();
  LibererToutesLesTables();
}

void BM_ListeEnseignants2000SansHeures(benchmark::State& s) { Peindre(s, false); }
void BM_ListeEnseignants2000AvecHeures(benchmark::State& s) { Peindre(s, true); }
void BM_ListeEnseignants2000CoursSansPresence(benchmark::State& s) { Peindre(s, false, true, false); }
void BM_ListeEnseignants2000CoursAvecPresence(benchmark::State& s) { Peindre(s, false, true, true); }
void BM_ListeProfesseursCFA2000Base(benchmark::State& s) { PeindreCFA(s, services::ContexteCFA::Base); }
void BM_ListeProfesseursCFA2000Recapitulatif(benchmark::State& s) { PeindreCFA(s, services::ContexteCFA::Recapitulatif); }

}  // namespace

BENCHMARK(BM_ListeEnseignants2000SansHeures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeEnseignants2000AvecHeures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeEnseignants2000CoursSansPresence)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeEnseignants2000CoursAvecPresence)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeProfesseursCFA2000Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeProfesseursCFA2000Recapitulatif)->Unit(benchmark::kMillisecond);
