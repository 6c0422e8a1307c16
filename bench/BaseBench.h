#pragma once
// What the benchmarks that build a synthetic base share: the units started once per program, a
// resource inserted as the reading of a base inserts it, and the base of courses of the extraction
// and verification benchmarks (200 teachers, classes and rooms in turn, three links a course) with
// the plain walk of its courses and links that both measure as their baseline.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/EnvironnementCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/TableModules.h"
#include "foundation/Xi.h"

namespace bench {

// The chain of units up to the floor the benchmark needs, started on the first call only.
inline void Demarrer(ChaineDemarrage (*chaine)()) {
  static const bool fait = [chaine] {
    InitialiserModules(chaine());
    return true;
  }();
  (void)fait;
}

// Resource r (name "R<r>", order r, id 560 r; a room stands for one room) read from its stored
// form; answers its record number.
inline uint32_t Ressource(uint8_t genre, int r) {
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[kEmplacementRessources]);
  auto* o = static_cast<uint8_t*>(d->TamponStocke);
  std::memset(o, 0, static_cast<size_t>(d->TailleStockee));
  const std::string nom = "R" + std::to_string(r);
  o[81] = static_cast<uint8_t>(nom.size());
  std::memcpy(o + 82, nom.data(), nom.size());
  const auto ordre = static_cast<uint32_t>(r);
  std::memcpy(o + 176, &ordre, 4);
  o[180] = genre;
  const int32_t salles = 1;
  if (genre == kGenreSalle) std::memcpy(o + 184, &salles, 4);
  d->StockeVersMemoire(o, *d->VariableTable, 560 * r, kOperationInsertion);
  XiInserer(*d->VariableTable);
  return XiNumeroCourant(TableRessources);
}

// The week's geometry: `jours` days of `creneaux` half-hour slots.
inline void DefinirSemaine(int jours, int creneaux) {
  Geometrie.JoursParSemaine = jours;
  Geometrie.CreneauxParJour = creneaux;
  Geometrie.PlacesParSemaine = jours * creneaux;
  Geometrie.CreneauxParHeure = 2;
}

// Every table created and registered, empty, on that week.
inline void PreparerBaseVide(int jours, int creneaux) {
  CreerToutesLesTables();
  InscrireToutesLesTables();
  DefinirSemaine(jours, creneaux);
}

// ---- The base of courses ---------------------------------------------------------------------------

inline constexpr int kRessources = 200;
inline constexpr uint32_t kAucunePlace = 100;

// Every table created and registered, 20 slots a day, resources 1 to 200 (i % 3: 0 teacher, 1
// class, 2 room); with `relations`, each related to itself and each class given a partition.
inline void PreparerBaseCours(bool relations) {
  CreerToutesLesTables();
  InscrireToutesLesTables();
  EnvironnementCours.NombrePlacesSemaine = [] { return kAucunePlace; };
  Geometrie.CreneauxParJour = 20;
  for (int i = 1; i <= kRessources; ++i) {
    std::memset(TableRessources, 0, sizeof *TableRessources);
    TableRessources->Numero = 560 * i;
    const uint8_t genre = i % 3 == 0 ? kGenreEnseignant : i % 3 == 1 ? kGenreClasse : kGenreSalle;
    TableRessources->Genre = genre;
    TableRessources->Ordre = static_cast<uint32_t>(i);
    EcrireChaineCourte(TableRessources->Nom, kLongueurNom, "R" + std::to_string(i));
    if (genre == kGenreSalle) TableRessources->Salle.NombreSalles = 1;
    XiInserer(TableRessources);
    if (!relations) continue;
    const uint32_t r = XiNumeroCourant(TableRessources);
    CreerRelationRessources(r, r);
    if (genre == kGenreClasse) CreerPartition("", r);
  }
}

inline void LibererBaseCours() {
  EnvironnementCours = {};
  LibererToutesLesTables();
}

// A course placed at `place` for `duree` slots on the weeks premiere to derniere.
inline TypeCours CoursPlace(int32_t identifiant, uint32_t duree, uint32_t place, int premiere, int derniere) {
  TypeCours c;
  ValeursParDefautCours(c);
  c.Identifiant = identifiant;
  c.Etat = kEtatPlace;
  c.Duree = duree;
  c.Place = place;
  c.DomaineSemaines.Inclure(premiere, derniere);
  c.SemainesPlacees = c.DomaineSemaines;
  c.NombreSemaines = static_cast<uint32_t>(derniere - premiere + 1);
  return c;
}

// Inserts the course with one link to each resource, of the kinds given, on its placed weeks;
// `lien` counts the links made. Answers the course's record number.
inline uint32_t InsererCours(const TypeCours& c, const uint32_t (&ressources)[3], const uint8_t (&genres)[3],
                             int32_t& lien) {
  *TableCours = c;
  XiInserer(TableCours);
  const uint32_t numero = XiNumeroCourant(TableCours);
  for (int k = 0; k < 3; ++k) {
    std::memset(TableRelationsCours, 0, sizeof *TableRelationsCours);
    TableRelationsCours->Identifiant = 16 * ++lien;
    TableRelationsCours->Cours = numero;
    TableRelationsCours->Ressource = ressources[k];
    TableRelationsCours->Genre = genres[k];
    TableRelationsCours->Semaines = c.SemainesPlacees;
    XiInserer(TableRelationsCours);
  }
  return numero;
}

// The grids' and lists' synthetic week (5 days of 20 slots, the whole year as period) and `nombre`
// courses, each linked to a class, a room and a teacher: three in four placed on six weeks, the
// others to place; `duree(i)` gives course i's length in slots. The courses' record numbers, in order.
template <class Duree>
std::vector<uint32_t> InsererCoursSynthetiques(int nombre, Duree duree) {
  Geometrie.JoursParSemaine = 5;
  Geometrie.PlacesParSemaine = 100;
  Geometrie.MotsParPlaces = 4;
  DefinirSemainesPeriode(kDomaineComplet);
  std::vector<uint32_t> numeros;
  numeros.reserve(static_cast<size_t>(nombre));
  int32_t lien = 0;
  for (int i = 1; i <= nombre; ++i) {
    const int premiere = 1 + i % 40;
    TypeCours c = CoursPlace(102 * i, duree(i), static_cast<uint32_t>(i % 90), premiere, premiere + 5);
    // One in four to place.
    if (i % 4 == 0) {
      c.Etat = kEtatAPlacer;
      c.Place = kAucunePlace;
      c.SemainesPlacees = {};
    }
    c.DansPeriode = 1;
    uint32_t ressources[3];
    for (int k = 0; k < 3; ++k) ressources[k] = static_cast<uint32_t>(3 * ((i * 7 + k * 13) % (kRessources / 3)) + 1 + k);
    numeros.push_back(InsererCours(c, ressources, {kGenreClasse, kGenreSalle, kGenreEnseignant}, lien));
  }
  return numeros;
}

// The baseline: every course by record number and, with `liens`, each of its links by the course
// index; what the two readers answer is summed.
template <class LireCours, class LireLien>
uint64_t ParcourirCoursEtLiens(bool liens, LireCours lireCours, LireLien lireLien) {
  uint64_t somme = 0;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    const uint32_t cours = XiNumeroCourant(TableCours);
    somme += lireCours(*TableCours);
    if (!liens) continue;
    XiSauverPosition(TableRelationsCours);
    TableRelationsCours->Cours = cours;
    TableRelationsCours->Genre = 0;
    TableRelationsCours->Ressource = 0;
    const int32_t rang = XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
    for (bool l = rang <= XiNombre(TableRelationsCours) && XiPositionner(TableRelationsCours, kIndexRelationCoursGenre, rang);
         l && TableRelationsCours->Cours == cours; l = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
      somme += lireLien(*TableRelationsCours);
    XiRestaurerPosition(TableRelationsCours);
  }
  return somme;
}

// The courses base with 600 courses of one subject (its label given), and 200 teachers, those
// of the base first: their record numbers.
inline std::vector<uint32_t> DeuxCentsEnseignantsUneMatiere(const std::string& libelle) {
  PreparerBaseCours(true);
  *TableMatieres = TypeMatiere{};
  TableMatieres->Identifiant = 40;
  TableMatieres->Libelle[0] = static_cast<uint8_t>(libelle.size());
  std::memcpy(TableMatieres->Libelle + 1, libelle.data(), libelle.size());
  XiInserer(TableMatieres);
  const uint32_t matiere = XiNumeroCourant(TableMatieres);
  InsererCoursSynthetiques(600, [](int i) { return static_cast<uint32_t>(1 + i % 3); });
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    TableCours->Matiere = matiere;
    XiModifier(TableCours);
  }
  std::vector<uint32_t> enseignants;
  for (bool b = XiPremier(TableRessources, 0); b; b = XiSuivant(TableRessources, 0))
    if (TableRessources->Genre == kGenreEnseignant) enseignants.push_back(XiNumeroCourant(TableRessources));
  for (int k = 1; enseignants.size() < 200; ++k) {
    const uint32_t r = Ressource(kGenreEnseignant, 1000 + k);
    CreerRelationRessources(r, r);
    enseignants.push_back(r);
  }
  return enseignants;
}

}  // namespace bench
