/*
 * Works out in which weeks a resource could hold its place on a course, by starting from the weeks
 * asked and taking away those where something blocks it. The entry points take the current
 * resource and the current course as input, split a whole course into its fractions, and run one
 * step for the resource and for the resources linked to it. Each step removes weeks from a shared
 * computation reached through `calculCourant`. The classification, the conflict tests and the
 * installed hooks all rest on that result, so both tables must be positioned before a call. Table
 * positions are saved first and restored in reverse order.
 */
#include "courses/SemainesLibresCours.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "courses/VerificationBase.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"

namespace {

using DSL = TypeDomaineHebdomadaire;

// A copy of one link record. The walks gather these copies first, so that their callers can then
// move the link and course tables freely while going through them.
struct LienSLC {
  uint32_t Numero, Ressource, Cours;
  DSL Semaines;
};

struct CoursSLC {
  // Stays 0 when the course could not be read; callers test it, and the zero duration that goes
  // with it also keeps such a course off the grid.
  uint32_t Numero = 0;
  uint8_t Genre = 0, Etat = 0;
  int32_t Place = 0, Duree = 0;
  DSL Placees;
};

// The links of a resource (by resource) or of a course (by course), read with the link table's
// current record kept.
std::vector<LienSLC> LiensSLC(uint32_t numero, bool parRessource) {
  std::vector<LienSLC> v;
  if (TableRelationsCours == nullptr || numero == 0) return v;
  // The search key is written into the table's own record buffer, so the position has to be saved
  // before the buffer is blanked.
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  (parRessource ? TableRelationsCours->Ressource : TableRelationsCours->Cours) = numero;
  const int32_t index = parRessource ? kIndexRelationRessourceCours : kIndexRelationCoursGenre;
  XiChercher(TableRelationsCours, index);
  // An inexact match is accepted because only the number is filled in the key. The test on the
  // number then stops the loop at the first link of another resource or course, including at once
  // when there is none.
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent;
       b && (parRessource ? TableRelationsCours->Ressource : TableRelationsCours->Cours) == numero;
       b = XiSuivant(TableRelationsCours, index))
    v.push_back({XiNumeroCourant(TableRelationsCours), TableRelationsCours->Ressource, TableRelationsCours->Cours,
                 TableRelationsCours->Semaines});
  RestaurerPointeurRelations();
  return v;
}

CoursSLC LireCoursSLC(uint32_t numero) {
  CoursSLC c;
  if (TableCours == nullptr) return c;
  SauverPointeurCours();
  if (XiAllerA(TableCours, numero)) {
    const TypeCours& t = *TableCours;
    c = {numero, t.Genre, t.Etat, static_cast<int32_t>(t.Place), static_cast<int32_t>(t.Duree), t.SemainesPlacees};
  }
  RestaurerPointeurCours();
  return c;
}

// Placed, on the grid: its place means something.
bool SurLaGrilleSLC(const CoursSLC& c) {
  return EtatPlace(c.Etat) && c.Place >= 0 && c.Place < Geometrie.PlacesParSemaine && c.Duree > 0;
}

// Half-open intervals: a course at place 10 lasting 4 covers 10 to 13, so one starting at 14 does
// not overlap it, while one starting at 13 does.
bool SeChevauchentSLC(const CoursSLC& a, const CoursSLC& b) { return a.Place < b.Place + b.Duree && b.Place < a.Place + a.Duree; }

// The state of one computation.
struct CalculSLC {
  bool AvecIndisponibilites = false;
  // Units wanted on top of what the course already holds. 0 asks instead whether the resource can
  // stay where it already is.
  int32_t Unites = 0;
  std::set<uint32_t> Exclus;
  // `Libres` has two uses: within a step it is the set that shrinks, between steps it accumulates
  // the weeks found free for the placed fractions.
  DSL Demandees, Libres;
  uint32_t Compare = 0;         // the resource compared with (0: none)
  bool CompareGroupement = false;
  // The daughters of the compared group; their own links to the course must not count as
  // duplicates either.
  std::vector<uint32_t> ComposantesCompare;
  uint32_t CoursIgnore = 0;
  CoursSLC X;                    // the course (or fraction) of the step
  std::vector<LienSLC> LiensX;
};

// The weeks in which an unavailability of the current resource meets the slots [debut, fin].
DSL IndisponibleSLC(int32_t debut, int32_t fin) {
  struct D {
    int32_t Debut, Fin;
    DSL Semaines;
  } d{debut, fin, {}};
  ParcourirIndisponibilitesRessource(
      [](void* p) {
        auto& x = *static_cast<D*>(p);
        const TypeIndisponibilite& i = *TableIndisponibilitesRessources;
        // Both intervals include their last slot, hence the comparisons with <=. The callback
        // answers false so that the walk goes on and gathers the weeks of every unavailability
        // met.
        if (static_cast<int32_t>(i.Premier) <= x.Fin && x.Debut <= static_cast<int32_t>(i.Dernier)) x.Semaines |= i.Semaines;
        return false;
      },
      &d, kGenreIndisponibilite, kDomaineComplet, true);
  return d.Semaines;
}

// A room standing for several rooms: busy in a week when its units run out at the course's place.
void EtapeSalleMultipleSLC(CalculSLC& c, uint32_t salle, int32_t unites) {
  std::vector<uint32_t> salles{salle};
  ParcourirSallesDuGroupe(
      [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
        return false;
      },
      &salles);
  // The walk over the rooms moves the resource table; `IndisponibleSLC` below reads the
  // unavailabilities of the current resource, which must be the room itself again.
  XiAllerA(TableRessources, salle);
  auto contient = [&](uint32_t r) {
    for (uint32_t s : salles)
      if (s == r) return true;
    return false;
  };
  // The courses holding the room or its rooms at the course's place, with their weeks there.
  std::vector<std::pair<CoursSLC, DSL>> occupants;
  const bool place = SurLaGrilleSLC(c.X);
  if (place)
    for (uint32_t s : salles)
      for (const LienSLC& l : LiensSLC(s, true)) {
        if (c.Exclus.count(l.Numero) != 0) continue;
        const CoursSLC z = LireCoursSLC(l.Cours);
        // The course of the step is not filtered out here: its own links to these rooms count
        // among the occupants, unless they are in `Exclus`.
        if (z.Genre == kGenreCoursEntier || !SurLaGrilleSLC(z) || !SeChevauchentSLC(z, c.X)) continue;
        occupants.push_back({z, l.Semaines & z.Placees});
      }
  const DSL indisponibles = place && c.AvecIndisponibilites ? IndisponibleSLC(c.X.Place, c.X.Place + c.X.Duree - 1) : DSL{};
  for (int w = 1; w <= 52; ++w) {
    if (!c.Demandees.Contient(w) || !c.Libres.Contient(w)) continue;
    int32_t restantes = unites;
    if (c.Unites > 0) {
      int32_t tenues = 0;
      for (const LienSLC& l : c.LiensX)
        if (contient(l.Ressource) && c.Exclus.count(l.Numero) == 0 && l.Semaines.Contient(w)) ++tenues;
      // First limit, valid even for an unplaced course: the units wanted plus those the course
      // already holds this week must fit. With 3 units, 1 wanted and 2 held, 3 < 3 is false and
      // the week goes on; with 3 held, 3 < 4 excludes it.
      if (unites < c.Unites + tenues) {
        c.Libres.Exclure(w);
        continue;
      }
      restantes -= c.Unites;
    }
    // Without a place on the grid there is no slot at which to count other courses, so the limit
    // above is the only one.
    if (!place) continue;
    if (indisponibles.Contient(w)) {
      c.Libres.Exclure(w);
      continue;
    }
    // Counted slot by slot, since occupants that follow one another can share a unit. For a course
    // on slots 10 to 13, one occupant on 10-11 and another on 12-13 give 1 at each slot, not 2.
    for (int32_t q = c.X.Place; q < c.X.Place + c.X.Duree; ++q) {
      int32_t n = 0;
      for (const auto& [z, semaines] : occupants)
        if (semaines.Contient(w) && q >= z.Place && q < z.Place + z.Duree) ++n;
      if (restantes < n) {
        c.Libres.Exclure(w);
        break;
      }
    }
  }
}

// The placed links of resources, gathered once while one resource is checked against every course
// of another (nothing changes the base meanwhile): for each week, the links whose course holds the
// resource at its place that week, ordered by place, so that a step finds the courses overlapping
// its own without walking again every link (each split fraction) of the resource.
struct OccupationSLC {
  uint32_t Lien = 0, Cours = 0;
  int32_t Place = 0, Duree = 0;
  // The weeks of the link that are also placed weeks of its course. A link for which this is empty
  // is not kept.
  DSL Occupees;
};
struct OccupationsRessourceSLC {
  std::vector<OccupationSLC> Liens;
  // Positions in `Liens`, one list for each week number the domain can hold, sorted by place once
  // `De` has filled them.
  std::vector<uint32_t> ParSemaine[8 * kTailleDomaine];
  // The longest duration among the links kept; it bounds how far before a place a search must
  // begin.
  int32_t DureeMax = 0;
};
struct IndexOccupationsSLC {
  std::map<uint32_t, OccupationsRessourceSLC> ParRessource;
  // Fills the entry on the first request and returns it as it is afterwards, even when it is
  // empty. The index is therefore valid only while neither links nor courses change. The returned
  // reference survives later insertions, as a map does not move its elements.
  const OccupationsRessourceSLC& De(uint32_t ressource) {
    auto [it, nouveau] = ParRessource.try_emplace(ressource);
    OccupationsRessourceSLC& o = it->second;
    if (!nouveau) return o;
    for (const LienSLC& l : LiensSLC(ressource, true)) {
      const CoursSLC z = LireCoursSLC(l.Cours);
      if (z.Genre == kGenreCoursEntier || !SurLaGrilleSLC(z)) continue;
      const DSL occupees = l.Semaines & z.Placees;
      if (occupees.EstVide()) continue;
      o.Liens.push_back({l.Numero, l.Cours, z.Place, z.Duree, occupees});
      o.DureeMax = std::max(o.DureeMax, z.Duree);
    }
    for (uint32_t i = 0; i < o.Liens.size(); ++i)
      for (int s = 0; s < 8 * kTailleDomaine; ++s)
        if (o.Liens[i].Occupees.Contient(s)) o.ParSemaine[s].push_back(i);
    for (auto& semaine : o.ParSemaine)
      std::stable_sort(semaine.begin(), semaine.end(), [&o](uint32_t a, uint32_t b) { return o.Liens[a].Place < o.Liens[b].Place; });
    return o;
  }
};
// Null outside `LibrePourLesCoursSLC`; when null, the links are read afresh from the tables at
// each step.
IndexOccupationsSLC* indexCourant = nullptr;

// What the other placed courses of resource y take of the step's weeks `w` at the course's place.
void RetirerOccupationsSLC(CalculSLC& c, uint32_t y, const DSL& w) {
  // Both branches must give the same weeks. An overlapping course that meets `w` removes all the
  // weeks it occupies, not just those in `w`.
  if (indexCourant == nullptr) {
    for (const LienSLC& l : LiensSLC(y, true)) {
      if (c.Libres.EstVide()) break;
      if (c.Exclus.count(l.Numero) != 0 || l.Cours == c.CoursIgnore || l.Cours == c.X.Numero) continue;
      if ((l.Semaines & w).EstVide()) continue;
      const CoursSLC z = LireCoursSLC(l.Cours);
      if (z.Genre == kGenreCoursEntier || !SurLaGrilleSLC(z) || !SeChevauchentSLC(z, c.X)) continue;
      const DSL occupees = l.Semaines & z.Placees;
      if (!(occupees & w).EstVide()) c.Libres = c.Libres - occupees;
    }
    return;
  }
  const OccupationsRessourceSLC& o = indexCourant->De(y);
  // A course starting earlier than this has ended before the step's place. At place 20 with a
  // longest duration of 4 the search starts at 17: a course at 16 covers 16 to 19 at most.
  const int32_t depuis = c.X.Place - o.DureeMax + 1;
  for (int s = 0; s < 8 * kTailleDomaine && !c.Libres.EstVide(); ++s) {
    if (!w.Contient(s)) continue;
    const std::vector<uint32_t>& semaine = o.ParSemaine[s];
    auto i = std::lower_bound(semaine.begin(), semaine.end(), depuis,
                              [&o](uint32_t a, int32_t place) { return o.Liens[a].Place < place; });
    for (; i != semaine.end() && o.Liens[*i].Place < c.X.Place + c.X.Duree; ++i) {
      const OccupationSLC& l = o.Liens[*i];
      if (c.Exclus.count(l.Lien) != 0 || l.Cours == c.CoursIgnore || l.Cours == c.X.Numero) continue;
      // The bound uses the longest duration, so a shorter course may still end before the place:
      // at 17 with 2 slots it covers 17 and 18 and does not meet place 20.
      if (l.Place + l.Duree <= c.X.Place) continue;
      c.Libres = c.Libres - l.Occupees;
    }
  }
}

void EtapeRessourceSLC(CalculSLC& c, uint32_t y) {
  SauverPositionRessources();
  if (!XiAllerA(TableRessources, y)) {
    RestaurerPositionRessources();
    return;
  }
  const uint8_t genre = TableRessources->Genre;
  const int32_t unites = TableRessources->Salle.NombreSalles;
  // A room of a room group is first looked at through its group.
  if (genre == kGenreSalle) {
    const uint32_t groupe = GroupeDeSallesCourant();
    if (groupe != 0 && groupe != y) {
      // The group's limits remove their weeks first, then the room's own are applied to what is
      // left.
      EtapeRessourceSLC(c, groupe);
      XiAllerA(TableRessources, y);
    }
  }
  if (genre == kGenreSalle && unites > 1) {
    EtapeSalleMultipleSLC(c, y, unites);
    RestaurerPositionRessources();
    return;
  }
  // Already on the course through another link (its own link apart when it is the one compared).
  DSL deja{};
  // When the resource is checked where it already stands, its own link is no obstacle. Otherwise
  // the weeks in which the course already has it are removed, as it cannot be added twice.
  bool propre = y == c.Compare;
  if (c.CompareGroupement)
    for (uint32_t n : c.ComposantesCompare) propre = propre || n == y;
  if (!propre)
    for (const LienSLC& l : c.LiensX)
      if (l.Ressource == y && c.Exclus.count(l.Numero) == 0) deja |= l.Semaines;
  c.Libres = c.Libres - deja;
  // Busy at the course's place: unavailable, or another placed course overlaps it.
  const DSL w = c.Demandees & c.X.Placees;
  if (SurLaGrilleSLC(c.X) && !w.EstVide()) {
    if (c.AvecIndisponibilites) c.Libres = c.Libres - IndisponibleSLC(c.X.Place, c.X.Place + c.X.Duree - 1);
    // A group's own links are not searched for overlapping courses; its duplicates and
    // unavailabilities still count.
    if (genre != kGenreGroupe) RetirerOccupationsSLC(c, y, w);
  }
  RestaurerPositionRessources();
}

// The walk's callback captures nothing and receives no data, so it finds the running computation
// here. The caller puts the previous value back, which lets one computation run inside another.
CalculSLC* calculCourant = nullptr;

}  // namespace

TypeDomaineHebdomadaire SemainesLibresALaPlace(bool avecIndisponibilites, const TypeDomaineHebdomadaire& semaines,
                                               int32_t unites, uint32_t lienExclu) {
  std::vector<uint32_t> exclus;
  if (lienExclu != 0) exclus.push_back(lienExclu);
  return SemainesLibresALaPlaceHors(avecIndisponibilites, semaines, unites, exclus);
}

TypeDomaineHebdomadaire SemainesLibresALaPlaceHors(bool avecIndisponibilites, const TypeDomaineHebdomadaire& semaines,
                                                   int32_t unites, const std::vector<uint32_t>& liensExclus) {
  // Without a table, a current resource or a current course, the answer is the empty set, which
  // callers read as no week free.
  if (TableRessources == nullptr || TableCours == nullptr || TableRelationsCours == nullptr) return {};
  const uint32_t ressource = XiNumeroCourant(TableRessources), cours = XiNumeroCourant(TableCours);
  if (ressource == 0 || cours == 0) return {};
  CalculSLC c;
  c.AvecIndisponibilites = avecIndisponibilites;
  c.Unites = unites;
  for (uint32_t l : liensExclus)
    if (l != 0) c.Exclus.insert(l);
  c.Demandees = semaines;
  DSL travail = semaines;
  const bool groupement = TableRessources->Genre == kGenreGroupe;
  if (groupement)
    ParcourirRessourcesFilles(
        false,
        [](void* d) {
          static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
          return false;
        },
        &c.ComposantesCompare);
  const std::vector<uint32_t> parcourus =
      TableCours->Genre == kGenreCoursEntier ? FractionsDuCours(cours) : std::vector<uint32_t>{cours};
  CalculSLC* precedent = calculCourant;
  calculCourant = &c;
  SauverPointeurCours();
  SauverPointeurRelations();
  SauverPositionRessources();
  for (uint32_t x : parcourus) {
    c.X = LireCoursSLC(x);
    if (c.X.Numero == 0) continue;
    c.LiensX = LiensSLC(x, false);
    // A group is compared with itself even when units are wanted; any other resource only when
    // `unites` is 0.
    c.Compare = groupement || unites == 0 ? ressource : 0;
    c.CompareGroupement = groupement;
    c.CoursIgnore = !groupement && c.Compare != 0 ? x : 0;
    // The accumulated weeks are set aside while the step uses `Libres` as its working set, then
    // put back before the step's result is added.
    const DSL sauve = c.Libres;
    c.Libres = c.Demandees;
    XiAllerA(TableRessources, ressource);
    ParcourirRessourceEtLiees(
        true, true,
        [](void*) {
          EtapeRessourceSLC(*calculCourant, XiNumeroCourant(TableRessources));
          return false;
        },
        nullptr);
    const DSL libres = c.Libres;
    c.Libres = sauve;
    // Example: weeks 1 to 4 asked, course placed on 1 and 2, week 2 blocked. The step leaves 1, 3,
    // 4; `Libres` gains 1, `travail` loses 1 and 2, and the answer is 1, 3, 4. When several
    // fractions are placed on one week, being free for one of them is enough.
    if (EtatPlace(c.X.Etat)) {
      c.Libres |= c.X.Placees & libres;
      travail = travail - c.X.Placees;
    }
    // A week blocked for any fraction leaves `travail`, so a week where none is placed is kept
    // only if no fraction blocks it.
    travail = travail - (c.Demandees - libres);
  }
  RestaurerPositionRessources();
  RestaurerPointeurRelations();
  RestaurerPointeurCours();
  calculCourant = precedent;
  return (c.Libres | travail) & semaines;
}

namespace {

// The links of a resource (and of the resources linked to it) to a course.
void ExclureLiensRessourceEtLieesSLC(uint32_t ressource, uint32_t cours, std::vector<uint32_t>& exclus) {
  struct D {
    uint32_t Cours;
    std::vector<uint32_t>* Exclus;
  } d{cours, &exclus};
  SauverPositionRessources();
  if (XiAllerA(TableRessources, ressource))
    ParcourirRessourceEtLiees(
        true, true,
        [](void* p) {
          auto& x = *static_cast<D*>(p);
          for (uint32_t l : ListerRelationsRessourceCours(x.Cours, XiNumeroCourant(TableRessources))) x.Exclus->push_back(l);
          return false;
        },
        &d);
  RestaurerPositionRessources();
}

}  // namespace

TClassementCours ClasserCoursPourRessource(const std::vector<uint32_t>& cours, uint32_t remplacee,
                                           const TypeDomaineHebdomadaire& semaines, bool (*droitModifier)(),
                                           bool avecIndisponibilites, bool intersection) {
  TClassementCours r;
  // The starting value suits the operation: all the weeks asked for an intersection, none for a
  // union.
  r.SemainesLibres = intersection ? semaines : DSL{};
  if (TableRessources == nullptr || TableCours == nullptr || TableRelationsCours == nullptr) return r;
  const uint32_t candidat = XiNumeroCourant(TableRessources);
  if (candidat == 0) return r;
  const bool salleMultiple = TableRessources->Genre == kGenreSalle && TableRessources->Salle.NombreSalles > 1;
  const bool remplaceeGroupement = remplacee != 0 && GenreDeLaRessource(remplacee) == kGenreGroupe;
  SauverPointeurCours();
  SauverPointeurRelations();
  SauverPositionRessources();
  for (uint32_t c : cours) {
    if (!XiAllerA(TableCours, c)) continue;
    // Called with the course current, as it takes no argument.
    if (droitModifier != nullptr && !droitModifier()) continue;
    const std::vector<uint32_t> travailles =
        TableCours->Genre == kGenreCoursEntier ? FractionsDuCours(c) : std::vector<uint32_t>{c};
    for (uint32_t s : travailles) {
      if (!XiAllerA(TableCours, s)) continue;
      // Copied, because the calls that follow move the course table and change its buffer.
      const TypeCours x = *TableCours;
      const bool fractionMobile = x.Genre == kGenreFraction && x.Mobile != 0;
      DSL domaineEntier = x.DomaineSemaines;
      // A mobile fraction is not held to its own weeks: the domain of its whole course is used, or
      // its own when that course cannot be read.
      if (fractionMobile) {
        const uint32_t entier = CoursEntierDe(s);
        const auto* e = entier != 0 ? static_cast<const TypeCours*>(XiEnregistrement(TableCours, entier)) : nullptr;
        if (e != nullptr) domaineEntier = e->DomaineSemaines;
      }
      DSL w = semaines & domaineEntier;
      std::vector<uint32_t> exclus;
      if (remplacee != 0) {
        const std::vector<uint32_t> liens = ListerRelationsRessourceCours(s, remplacee);
        // A session that does not have the replaced resource is left out altogether, even from
        // `Consideres`.
        if (liens.empty()) continue;
        if (remplaceeGroupement) {
          ExclureLiensRessourceEtLieesSLC(remplacee, s, exclus);
        } else {
          SauverPointeurRelations();
          // A plain replacement concerns just the weeks of the link replaced. For a group, the
          // links of the group and its linked resources are excluded and the weeks are not
          // narrowed.
          if (XiAllerA(TableRelationsCours, liens.front())) w &= TableRelationsCours->Semaines;
          RestaurerPointeurRelations();
          exclus.push_back(liens.front());
        }
      }
      r.Consideres.push_back(s);
      // The weeks that decide the class: the whole domain for a mobile fraction, the placed weeks
      // for a placed session, else its domain.
      const DSL a = fractionMobile ? domaineEntier : EtatPlace(x.Etat) ? x.SemainesPlacees : x.DomaineSemaines;
      const DSL p = SemainesPresenceRessourceCours(candidat, s, false, true, false);
      // The candidate is already there on all the weeks wanted, so the session enters neither
      // list. A room with several units is let through.
      if (!(w & a).EstVide() && (w - p).EstVide() && !salleMultiple) continue;
      w = w - p;
      // `SemainesLibresALaPlaceHors` works on the current records, and the calls since the start
      // of the turn may have moved them.
      XiAllerA(TableRessources, candidat);
      XiAllerA(TableCours, s);
      const DSL f = SemainesLibresALaPlaceHors(avecIndisponibilites, w, 1, exclus);
      // Where the candidate is already present on some deciding weeks, the session can at best be
      // partly free.
      if (!(p & a).EstVide()) {
        if (!(f & a).EstVide()) r.PartiellementLibres.push_back(s);
      } else if (w.EstVide() || !(f & a).EstVide()) {
        // With weeks 1 to 10 both wanted and deciding, 1 to 10 free makes it wholly free and 1 to
        // 8 partly free. An empty `w` leaves nothing to refuse and counts as wholly free.
        if (((w & a) - f).EstVide()) r.ToutLibres.push_back(s);
        else r.PartiellementLibres.push_back(s);
      }
      r.SemainesLibres = intersection ? (r.SemainesLibres & f) : (r.SemainesLibres | f);
    }
  }
  RestaurerPositionRessources();
  RestaurerPointeurRelations();
  RestaurerPointeurCours();
  return r;
}

namespace {

// Whether resource b is free for every course of a on the weeks asked of each (`LienSemaines`).
template <typename SemainesDuLien>
bool LibrePourLesCoursSLC(uint32_t a, uint32_t b, bool avecIndisponibilites, int32_t unites, SemainesDuLien semainesDuLien) {
  if (TableRessources == nullptr || TableCours == nullptr || a == 0 || b == 0) return false;
  bool libre = true;
  SauverPositionRessources();
  SauverPointeurCours();
  IndexOccupationsSLC index;
  IndexOccupationsSLC* const precedent = indexCourant;
  // The outermost call owns the index and a nested one reuses it. The previous pointer is put back
  // before `index` goes out of scope.
  if (precedent == nullptr) indexCourant = &index;
  for (const LienSLC& l : LiensSLC(a, true)) {
    const CoursSLC x = LireCoursSLC(l.Cours);
    if (x.Numero == 0 || x.Genre == kGenreCoursEntier) continue;
    const DSL w = semainesDuLien(l, x);
    if (w.EstVide()) continue;
    if (!XiAllerA(TableRessources, b) || !XiAllerA(TableCours, x.Numero)) {
      libre = false;
      break;
    }
    // Every week asked must come back free; one missing week settles the answer.
    if (SemainesLibresALaPlace(avecIndisponibilites, w, unites, 0) != w) {
      libre = false;
      break;
    }
  }
  indexCourant = precedent;
  RestaurerPointeurCours();
  RestaurerPositionRessources();
  return libre;
}

bool SansConflitDeCoursSLC(uint32_t a, uint32_t b) { return RessourcesSansConflitDeCours(a, b); }

}  // namespace

bool RessourcesSansConflitDeCours(uint32_t a, uint32_t b) {
  // b counts as wanted on each course (one unit): already being in it is a collision.
  return LibrePourLesCoursSLC(a, b, false, 1, [](const LienSLC& l, const CoursSLC& x) {
    // An unplaced course still counts with its link's weeks: it has no hour to clash at, but the
    // resource may already be in it.
    return EtatPlace(x.Etat) ? l.Semaines & x.Placees : l.Semaines;
  });
}

bool ComposanteSansConflitDisponibilite(uint32_t composante, uint32_t groupe) {
  // The roles are turned round: the group's courses are walked and the component is tested on
  // each. With 0 units the component's own link is no collision, and unplaced courses give no week
  // and are passed over.
  return LibrePourLesCoursSLC(groupe, composante, true, 0, [](const LienSLC& l, const CoursSLC& x) {
    return EtatPlace(x.Etat) ? l.Semaines & x.Placees : DSL{};
  });
}

bool IndisponibilitesCompatibles(uint32_t a, uint32_t b) {
  if (TableRessources == nullptr || TableCours == nullptr || a == 0 || b == 0) return false;
  SauverPositionRessources();
  uint32_t porteur = 0;
  if (XiAllerA(TableRessources, a) && XiAllerA(TableRessources, b)) {
    const int32_t genre = GenreDeLaRessource(a);
    // For these two kinds the unavailabilities are read from the resource they are attached to;
    // when there is none, the answer is false.
    porteur = genre == kGenreTD || genre == kGenreOption ? RessourceDeRattachementDe(a) : a;
  }
  bool compatibles = porteur != 0;
  SauverPointeurCours();
  for (const LienSLC& l : compatibles ? LiensSLC(b, true) : std::vector<LienSLC>{}) {
    const CoursSLC x = LireCoursSLC(l.Cours);
    if (x.Numero == 0 || x.Genre == kGenreCoursEntier || !EtatPlace(x.Etat) || x.Placees.EstVide()) continue;
    if (!XiAllerA(TableRessources, porteur)) break;
    // The last slot, included: place 10 with 4 slots gives 13. A duration of 0 is treated as one
    // slot.
    const int32_t dernier = x.Place + std::max(x.Duree, 1) - 1;
    DSL restantes = x.Placees;
    ParcourirIndisponibilitesRessource(
        [&](void*) {
          const TypeIndisponibilite& i = *TableIndisponibilitesRessources;
          if (static_cast<int32_t>(i.Premier) <= dernier && static_cast<int32_t>(i.Dernier) >= x.Place)
            restantes = restantes - i.Semaines;
          return false;
        },
        nullptr, kGenreIndisponibilite, x.Placees, false);
    // Any placed week lost to an unavailability is enough to answer no.
    if (restantes != x.Placees) {
      compatibles = false;
      break;
    }
  }
  RestaurerPointeurCours();
  RestaurerPositionRessources();
  return compatibles;
}

// A walk callback: the current resource is tested against the number `x` points to. A resource is
// never incompatible with itself; sharing a group is enough, and is asked first because it spares
// the walk over the courses.
bool RessourcesIncompatibles(void* x) {
  const uint32_t r = XiNumeroCourant(TableRessources);
  const uint32_t autre = *static_cast<const uint32_t*>(x);
  if (r == autre) return false;
  return DansUnMemeGroupe(r, autre) || !RessourcesSansConflitDeCours(r, autre);
}

void InitialiserModuleSemainesLibresCours() {
  SemainesLibresALaPlaceDuCours = [](const TypeDomaineHebdomadaire& semaines, uint32_t lienExclu) {
    // Units 0: the resource is already on the course, and `lienExclu` names a link to leave out, 0
    // for none.
    return SemainesLibresALaPlace(true, semaines, 0, lienExclu);
  };
  // The verification asks about double bookings only: an unavailability does not unplace a course.
  Verification.SemainesEnConflit = [](uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
    if (TableRessources == nullptr) return semaines;
    SauverPositionRessources();
    // A resource that cannot be found has no free week, so all the weeks asked are returned as in
    // conflict. The course examined is the current one.
    const DSL libres = XiAllerA(TableRessources, ressource) ? SemainesLibresALaPlace(false, semaines, 0, 0) : DSL{};
    RestaurerPositionRessources();
    return semaines - libres;
  };
  SansConflitDeCours = SansConflitDeCoursSLC;
  CrochetsGroupes.SansConflitDisponibilite = ComposanteSansConflitDisponibilite;
}

void FinaliserModuleSemainesLibresCours() {
  // Clears the same four hooks that the initialisation sets.
  SemainesLibresALaPlaceDuCours = nullptr;
  Verification.SemainesEnConflit = nullptr;
  SansConflitDeCours = nullptr;
  CrochetsGroupes.SansConflitDisponibilite = nullptr;
}
