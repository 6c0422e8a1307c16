/*
 * Fills and reads a cache giving, for each resource, the union of the weeks in which its courses
 * are placed. A rebuild empties the cache, gathers weeks from the courses and their links, then
 * adds them resource by resource. Additions and readings go through one indexed search on kind and
 * record number, and outside a rebuild they act on the current resource. The cache is reached
 * through a single attached pointer, which this code does not own.
 */
#include "courses/DomainesPresence.h"

#include <utility>
#include <vector>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

ServicesDomainesPresenceType ServicesDomainesPresence;

namespace {

TCacheDomainesPresence* cacheAttache = nullptr;
bool reconstruction = false;
constexpr int32_t kIndexPresence = 1;

TypeDomainePresence* Table() { return cacheAttache != nullptr ? cacheAttache->Table : nullptr; }

// On true, the table stands on the entry found, and callers then read or modify it in place. The
// key is written into the table's record, so the fields there are overwritten even when nothing is
// found.
bool Positionner(uint8_t genre, uint32_t ressource) {
  TypeDomainePresence* t = Table();
  if (t == nullptr) return false;
  t->Genre = genre;
  t->Ressource = ressource;
  XiChercher(t, kIndexPresence);
  return StatutXi == XiTrouve;
}

// Adds the weeks to the entry of the resource, made when missing.
void Ajouter(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
  TypeDomainePresence* t = Table();
  if (t == nullptr || ressource == 0) return;
  if (Positionner(genre, ressource)) {
    // Weeks accumulate and are never replaced: an entry with weeks 1 and 2 that receives 2 and 5
    // ends with 1, 2 and 5.
    t->Semaines |= semaines;
    XiModifier(t);
    return;
  }
  *t = TypeDomainePresence{genre, ressource, semaines};
  XiInserer(t);
}

// Gives AjouterDomainePresence the callback shape that ParcourirRessourceEtLiees takes; the
// pointer must lead to a week set that lives until the walk ends.
bool AjouterALaRessource(void* semaines) {
  AjouterDomainePresence(*static_cast<const TypeDomaineHebdomadaire*>(semaines));
  return false;
}

void Reconstruire() {
  cacheAttache->Drapeau = 0;
  // The cache is emptied before the tables are checked, so a missing table leaves it empty rather
  // than holding old weeks.
  cacheAttache->RecreerTable();
  if (TableCours == nullptr || TableRelationsCours == nullptr || TableRessources == nullptr) return;
  const int32_t genreListe = ServicesDomainesPresence.GenreListeAffichee();
  // The presence weeks of every resource of every placed course, gathered before any change.
  std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> presences;
  XiSauverPosition(TableCours);
  SauverPointeurRelations();
  for (bool c = XiPremier(TableCours, 0); c; c = XiSuivant(TableCours, 0)) {
    // A whole course is skipped because its fractions are records of this same table and bring
    // their own weeks.
    if (TableCours->Genre == kGenreCoursEntier || !EtatPlace(TableCours->Etat)) continue;
    const uint32_t cours = XiNumeroCourant(TableCours);
    const TypeDomaineHebdomadaire placees = TableCours->SemainesPlacees;
    TableRelationsCours->Cours = cours;
    TableRelationsCours->Genre = 0;
    TableRelationsCours->Ressource = 0;
    XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
    for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Cours == cours;
         b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
      // A resource is present only in weeks that are both placed and covered by its link: weeks 3
      // to 5 placed and a link over 4 to 6 give 4 and 5.
      const TypeDomaineHebdomadaire semaines = placees & TableRelationsCours->Semaines;
      if (!semaines.EstVide()) presences.emplace_back(TableRelationsCours->Ressource, semaines);
    }
  }
  RestaurerPointeurRelations();
  XiRestaurerPosition(TableCours);

  SauverPositionRessources();
  // A resource appears once for each link kept, and the repeated entries merge when added. With a
  // displayed kind of -1 no branch below applies, and the cache stays empty.
  for (const auto& [ressource, semaines] : presences) {
    if (!XiAllerA(TableRessources, ressource)) continue;
    const uint8_t genre = TableRessources->Genre;
    if ((genre == kGenreEnseignant && genreListe == kGenreEnseignant) ||
        (genre == kGenreClasse && genreListe == kGenreClasse)) {
      AjouterDomainePresenceEtLiees(semaines, false);
    } else if ((genre == kGenreTD || genre == kGenreOption) && genreListe == kGenreClasse) {
      const uint32_t classe = ClasseDeLaRessourceDe(ressource);
      // A part or option counts only if it has a class and the relation between the two is found.
      if (classe == 0 || !ChercherRelationRessources(classe, ressource)) continue;
      Ajouter(genre, ressource, semaines);
      // The empty week set adds no weeks to the class; it only makes sure that the class has an
      // entry beside that of its part.
      Ajouter(kGenreClasse, classe, TypeDomaineHebdomadaire{});
    }
  }
  RestaurerPositionRessources();
}

}  // namespace

TCacheDomainesPresence::TCacheDomainesPresence() { RecreerTable(); }

TCacheDomainesPresence::~TCacheDomainesPresence() {
  // Detaching here keeps the shared pointer from outliving the cache it designates.
  if (cacheAttache == this) cacheAttache = nullptr;
  if (Table != nullptr) XiDetruireTable(Table);
}

void TCacheDomainesPresence::RecreerTable() {
  if (Table != nullptr) XiDetruireTable(Table);
  Table = nullptr;
  XiCreerTable(Table, 0, static_cast<int32_t>(sizeof(TypeDomainePresence)), 1);
  // The index is defined after each creation, since its segments are addresses inside the new
  // table's record.
  XiDefinirIndexSegments(Table, kIndexPresence, true,
                         {{&Table->Genre, 1, ComparerOctet}, {&Table->Ressource, 4, ComparerCardinal}});
}

void AttacherDomainesPresence(TCacheDomainesPresence* cache) { cacheAttache = cache; }
TCacheDomainesPresence* DomainesPresenceAttaches() { return cacheAttache; }
bool ReconstructionDomainesEnCours() { return reconstruction; }

void ReconstruireDomainesDePresence() {
  if (cacheAttache == nullptr) return;
  // The flag is raised before the wait window is called, so displays triggered during the rebuild
  // can see it.
  reconstruction = true;
  const std::string texte = TraduireCle("SupAffDomaineDePresencePatienceReconstructionAffichage");
  ServicesDomainesPresence.ExecuterAvecPatience(texte, Reconstruire);
  reconstruction = false;
}

bool PositionnerDomainePresenceRessourceCourante() {
  if (Table() == nullptr || TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return false;
  return Positionner(TableRessources->Genre, XiNumeroCourant(TableRessources));
}

TypeDomaineHebdomadaire DomainePresenceRessourceCourante() {
  // The weeks are read from the entry on which the search has just placed the table.
  return PositionnerDomainePresenceRessourceCourante() ? Table()->Semaines : TypeDomaineHebdomadaire{};
}

void AjouterDomainePresence(const TypeDomaineHebdomadaire& semaines) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  Ajouter(TableRessources->Genre, XiNumeroCourant(TableRessources), semaines);
}

void AjouterDomainePresenceEtLiees(const TypeDomaineHebdomadaire& semaines, bool avecLiees) {
  if (!avecLiees) {
    AjouterDomainePresence(semaines);
    return;
  }
  // The callback takes a non-const pointer, so it is given a local copy rather than the caller's
  // constant set.
  TypeDomaineHebdomadaire copie = semaines;
  ParcourirRessourceEtLiees(true, false, AjouterALaRessource, &copie);
}
