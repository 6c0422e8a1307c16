/*
 * Resolves failed courses by a depth-first search with a growing depth limit. A course is first
 * tried at the places that are free for it; below the limit, the courses standing in its way are
 * unplaced and searched for in turn one level deeper, and put back when that fails. One entry runs
 * passes over the failed courses, another arranges the timetable around one course, usually at a
 * chosen place. The levels share the table of saved placements, the interruption flag and the
 * current course record, which nearly every call can move. Compaction is suspended during a search
 * and applied afterwards to the courses it moved.
 */
#include "placement/Resoluteur.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Noyau.h"
#include "foundation/Xi.h"
#include "placement/CauseEchec.h"
#include "placement/CoursARecalculer.h"
#include "placement/PlacementAuto.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

CrochetsResolution EnvironnementResolution;
uint8_t ModeResolution = kModeResolutionAucun;
// Deepest level of the search. At this level a course may still be placed directly, but may not
// displace others: with a limit of 2, the level 1 course displaces its neighbours and these must
// find a free place.
uint32_t LimiteNiveau = 0;
// Raised when a search gets as deep as the limit. If it stays false after a failure, a higher
// limit would explore nothing more, so the callers stop deepening.
bool LimiteNiveauAtteinte = false;
// Once true, every search call fails at once, so the whole recursion unwinds through its restoring
// steps.
bool InterruptionResolution = false;
bool ResolutionEnCours = false;
// Both input and output of the passes: the caller sets the number of failed courses beforehand,
// and the passes leave the number still failed.
uint32_t NombreEchecsResolution = 0;
uint64_t PasRecherche = 0;

namespace {

uint64_t HorlogeMonotone() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// While false, the budget is never exhausted, whatever the start time holds; a resolution launched
// outside a calculation therefore has no time limit.
bool budgetActif = false;
uint64_t debutBudget = 0;

}  // namespace

// The clock is reached through a pointer so that it can be replaced; a replacement must count
// milliseconds and never go backwards, since elapsed time is an unsigned difference.
uint64_t (*HorlogeResolution)() = HorlogeMonotone;

void DemarrerBudgetResolution() {
  budgetActif = true;
  debutBudget = HorlogeResolution();
}

void ArreterBudgetResolution() { budgetActif = false; }

bool BudgetResolutionEpuise() {
  // Unsigned 64-bit milliseconds: no wrap in the life of a machine.
  return budgetActif && HorlogeResolution() - debutBudget >= kBudgetResolutionMs;
}

namespace {

using DP = TypeDomaineHebdomadaire;

constexpr uint32_t kCommandeResolution = 0x80191001;

// A course's place, state and weeks before the resolver touched it (by whole course).
struct SauvegardeCoursDeplace {
  // Place to return to if the search fails.
  uint32_t Place = 0;
  // State given back with the place. For the course being resolved it is preset to the placed
  // state, so it serves as the state to give on success.
  uint8_t Etat = 0;
  DP Semaines{};
  // Weeks of the latest trial. Restoring needs them to unplace the course from wherever the search
  // put it, before using the saved weeks.
  DP SemainesEssai{};
};
using TableSauvegardes = std::map<uint32_t, SauvegardeCoursDeplace>;
// Belongs to the search in progress and points to a table local to the caller, so it must be null
// again before that table dies. A key in it also means that the whole course is already engaged in
// the search and may not be displaced a second time.
TableSauvegardes* sauvegardes = nullptr;

// The whole courses placed or unplaced by the resolver, compacted at the end.
EnsembleCardinaux coursBouges{};

int32_t PlacesResolution() { return Geometrie.PlacesParSemaine; }
int32_t CreneauxResolution() { return Geometrie.CreneauxParJour; }
bool JoursFeriesResolution() { return OptionsPlacementCalcul.JoursFeriesAutorises; }
DP SemainesTravailResolution() { return SemainesDeCalcul(); }
bool EstPlaceResolution(int32_t p) { return p >= 0 && p < PlacesResolution(); }

// A course that belongs to no whole course stands for itself, so the saved table and the set of
// moved courses can use one kind of key for split and unsplit courses.
uint32_t EntierResolution(uint32_t cours) {
  const uint32_t e = CoursEntierDe(cours);
  return e != 0 ? e : cours;
}

bool EligibleResolution(const TypeCours& c) { return c.DansExtraction != 0 && c.Visible != 0; }

void BougerResolution(uint32_t cours) { EnsembleAjouter(EntierResolution(cours), coursBouges); }

// Handling messages can run other code that moves the current course, hence the save and restore
// around it.
void PomperResolution() {
  SauverPointeurCours();
  TraiterMessages();
  RestaurerPointeurCours();
}

// Places or unplaces course `cours`; answers its record number afterwards (a placement may rebuild it).
uint32_t PoserResolution(uint32_t cours, uint8_t etat, uint8_t extraction, int32_t place, const DP& semaines, bool deplacer,
               bool* ok = nullptr) {
  bool r = false;
  if (XiAllerA(TableCours, cours)) {
    r = PoserCoursCourant(etat, extraction, place, semaines, JoursFeriesResolution(), nullptr, deplacer);
    // The record may have been rebuilt under another number; callers must go on with the returned
    // number, not the one they passed.
    if (XiNumeroCourant(TableCours) != 0) cours = XiNumeroCourant(TableCours);
  }
  // Recorded even when the placement failed: an unneeded entry costs little, while a missed one
  // would leave a split course uncompacted.
  BougerResolution(cours);
  if (ok != nullptr) *ok = r;
  return cours;
}

// ---- Collection of the courses in the way -----------------------------------------------------

struct CollecteGenants {
  int32_t Place = 0;
  int32_t Duree = 0;
  size_t Maximum = 0;
  // Weeks of the resource link being walked, limited to the weeks sought; it is reset for each
  // link before its courses are visited.
  DP SemainesLien{};
  std::vector<uint32_t> Liste;
  std::map<uint32_t, DP> ALiberer;  // by whole course
  uint32_t Cours = 0;
};

// One occupying course D (current, with its link current); true stops the collection.
bool VisiterOccupant(CollecteGenants& k, uint32_t d, const DP& presence) {
  const TypeCours o = *TableCours;
  if (o.Genre == kGenreCoursEntier || !EtatPlace(o.Etat) || d == k.Cours) return false;
  const auto debut = static_cast<int32_t>(o.Place), fin = debut + static_cast<int32_t>(o.Duree);
  // Half-open intervals: for a trial at place 10 lasting 2, a course at 8 lasting 2 ends at 10 and
  // does not hinder, while one at 9 lasting 2 ends at 11 and does.
  if (fin <= k.Place || debut >= k.Place + k.Duree) return false;
  // Sharing the slot is not enough: the occupant must be placed there in a week when both courses
  // use the resource.
  const DP communes = k.SemainesLien & o.SemainesPlacees & presence;
  if (communes.EstVide()) return false;
  if (o.Etat == kEtatVerrouille) return true;
  const uint32_t entier = EntierResolution(d);
  // Already displaced or being placed higher up in this search. Moving it again would overwrite
  // the work of an upper level and could make the search go round in circles.
  if (sauvegardes != nullptr && sauvegardes->count(entier) != 0) return true;
  // The same course can be met through several resources, for instance its teacher and its class;
  // it counts once against the maximum.
  const bool nouveau = std::find(k.Liste.begin(), k.Liste.end(), d) == k.Liste.end();
  if (nouveau) k.Liste.push_back(d);
  if (k.Liste.size() > k.Maximum) return true;
  auto [it, insere] = k.ALiberer.emplace(entier, DP{});
  // The saved table holds one entry per whole course, so two fractions of the same one could not
  // both be restored; the place is given up instead.
  if (!insere && nouveau) return true;  // another fraction of the same whole course
  // Here only the weeks in conflict are freed, and they add up over the resources that share the
  // course. Otherwise the course leaves all its placed weeks at once, limited to the calculation
  // weeks when the option is set.
  if (o.StatutPlace != 0)
    it->second |= communes;
  else
    it->second = OptionsPlacementCalcul.TraiterFixesSurFiltre ? o.SemainesPlacees & SemainesTravailResolution() : o.SemainesPlacees;
  return false;
}

// The courses of the resource (current) whose links meet the link weeks.
bool VisiterRessource(CollecteGenants& k) {
  struct Lu {
    uint32_t Cours;
    DP Presence;
  };
  // The links are copied first and examined afterwards, because examining a course moves the
  // current course on which the walk depends. The presence weeks are copied too, as the link is no
  // longer current by then.
  std::vector<Lu> liens;
  SauverPointeurCours();
  SauverPointeurRelations();
  ParcourirCoursRessourceCourante(
      [](void* p) {
        static_cast<std::vector<Lu>*>(p)->push_back({XiNumeroCourant(TableCours), TableRelationsCours->Semaines});
        return false;
      },
      &liens, true, k.SemainesLien, false);
  RestaurerPointeurRelations();
  bool arret = false;
  for (const Lu& l : liens) {
    if (!XiAllerA(TableCours, l.Cours)) continue;
    if (VisiterOccupant(k, l.Cours, l.Presence)) {
      arret = true;
      break;
    }
  }
  RestaurerPointeurCours();
  return arret;
}

// Collects the courses in the way of the current course C at the trial place; false when the
// collection was stopped (the place cannot be freed).
bool CollecterCoursGenants(CollecteGenants& k, const DP& semaines) {
  struct Lien {
    uint32_t Ressource;
    DP Semaines;
  };
  // Same two steps as for the courses of a resource: the list is completed before any resource is
  // visited, since the visits move the current records.
  std::vector<Lien> liens;
  SauverPointeurRelations();
  ParcourirRessourcesCoursCourant(
      [](void* p) {
        static_cast<std::vector<Lien>*>(p)->push_back({XiNumeroCourant(TableRessources), TableRelationsCours->Semaines});
        return false;
      },
      &liens, true, semaines, false);
  RestaurerPointeurRelations();
  bool arret = false;
  SauverPositionRessources();
  for (const Lien& l : liens) {
    if (!XiAllerA(TableRessources, l.Ressource) || EstGroupeDeSalles()) continue;
    k.SemainesLien = l.Semaines & semaines;
    if (k.SemainesLien.EstVide()) continue;
    const int32_t genre = TableRessources->Genre;
    // For these kinds, the resources linked to this one are walked as well, since their courses
    // can also hold the place; for the others, the resource alone is examined.
    if (genre >= 1 && genre <= 4) {
      arret = ParcourirRessourceEtLiees(
          true, false, [](void* p) { return VisiterRessource(*static_cast<CollecteGenants*>(p)); }, &k);
    } else {
      arret = VisiterRessource(k);
    }
    if (arret) break;
  }
  RestaurerPositionRessources();
  return !arret;
}

// Puts the displaced courses back: first unplaced on their trial weeks, then at their saved place.
void RestaurerResolution(const std::vector<uint32_t>& liste) {
  // Every course leaves its trial place before any returns home. In a single loop, a course could
  // find its old place still held by another one waiting to be restored.
  for (uint32_t d : liste) {
    auto it = sauvegardes->find(EntierResolution(d));
    if (it == sauvegardes->end() || !XiAllerA(TableCours, d)) continue;
    PoserResolution(d, kEtatEchec, TableCours->DansExtraction, PlacesResolution(), it->second.SemainesEssai, false);
  }
  for (uint32_t d : liste) {
    auto it = sauvegardes->find(EntierResolution(d));
    if (it == sauvegardes->end() || !XiAllerA(TableCours, d)) continue;
    const SauvegardeCoursDeplace s = it->second;
    // Displacing is allowed here, so a course still standing at the saved place gives way to the
    // returning one.
    PoserResolution(d, s.Etat, TableCours->DansExtraction, static_cast<int32_t>(s.Place), s.Semaines, true);
    // Without its entry the course can be displaced again when the next place is tried.
    sauvegardes->erase(it);
  }
}

// The unplaced fractions of the whole course of c.
std::vector<uint32_t> FractionsNonPlacees(uint32_t c) {
  // Empty for a course that is not split; the search then succeeds at once on the empty list, so
  // callers need no special case.
  std::vector<uint32_t> v;
  const uint32_t entier = CoursEntierDe(c);
  if (entier == 0) return v;
  SauverPointeurCours();
  for (uint32_t f : FractionsDuCours(entier))
    if (XiAllerA(TableCours, f) && !EtatPlace(TableCours->Etat)) v.push_back(f);
  RestaurerPointeurCours();
  return v;
}

}  // namespace

bool RechercherPlaceAvecDeplacements(uint32_t niveau, const std::vector<uint32_t>& cours,
                                     std::vector<uint32_t>& deplaces, int32_t placeExclue, int32_t placeVisee,
                                     bool avecProgression) {
  // The list works as a stack: its last course is placed first, then the rest is searched at the
  // same level, and success needs both. On success the placed courses are appended to the result;
  // on failure the result is left untouched.
  ++PasRecherche;
  PomperResolution();
  if (BudgetResolutionEpuise()) InterruptionResolution = true;
  // Tested before the empty list, so an interrupted search fails even when nothing is left to
  // place.
  if (InterruptionResolution) return false;
  if (cours.empty()) return true;
  if (TableCours == nullptr || sauvegardes == nullptr) return false;

  const uint32_t entree = XiNumeroCourant(TableCours);
  if (niveau == LimiteNiveau) LimiteNiveauAtteinte = true;
  // The number of places also serves as the value for no place: with 50 places, 0 to 49 are real,
  // and 50 passed as excluded or target place has no effect.
  const int32_t n = PlacesResolution(), w = CreneauxResolution();
  std::set<int32_t> essayees;
  if (EstPlaceResolution(placeExclue)) essayees.insert(placeExclue);
  const std::vector<uint32_t> reste(cours.begin(), cours.end() - 1);
  uint32_t c = cours.back();
  const bool cEtaitCourant = c == entree;
  if (!XiAllerA(TableCours, c)) return false;
  auto sv = sauvegardes->find(EntierResolution(c));
  if (sv == sauvegardes->end()) sv = sauvegardes->emplace(EntierResolution(c), SauvegardeCoursDeplace{
                                                                                 TableCours->Place, kEtatPlace, {}, {}})
                                      .first;
  // A displaced course is placed again in the state it had before, not simply as placed.
  const uint8_t etat = sv->second.Etat;
  const DP semaines = TableCours->DomaineSemaines & SemainesTravailResolution();
  const int32_t duree = static_cast<int32_t>(TableCours->Duree);
  std::vector<int32_t> places;
  if (EstPlaceResolution(placeVisee)) {
    places.push_back(placeVisee);
  } else {
    for (int32_t p = 0; p < n; ++p) places.push_back(p);
  }
  CalculerScoreCoursEtFils(JoursFeriesResolution());
  XiAllerA(TableCours, c);
  if (ValeursPlaces == nullptr) return false;
  // Deeper searches compute the scores of other courses and replace the shared values, so this
  // course keeps its own copy for the loops below.
  const TValPlaces copie = *ValeursPlaces;
  // The course must end within its day: with 10 slots a day and a duration of 3, place 27 is slot
  // 7 and fits in slots 7 to 9, while place 28 would run over into the next day.
  auto tient = [&](int32_t p) { return w > 0 && p % w <= w - duree; };
  auto extraction = [&] { return XiAllerA(TableCours, c) ? TableCours->DansExtraction : uint8_t{1}; };

  bool succes = false;
  std::vector<uint32_t> plusLoin;  // placed by the deeper search and by the search of the rest
  // 4. Directly, without displacing.
  const TypeCours lu = *TableCours;
  if (lu.MeilleureValeur != kMeilleureValeurAucune && !lu.SemainesMeilleurePlace.EstVide()) {
    bool tente = false;
    DP derniere{};
    // Places the course, then searches the rest of the list at the same level. If the rest fails
    // the course stays where it is, and the next attempt moves it directly; it is unplaced once,
    // after the last attempt.
    auto essayer = [&](int32_t p, const DP& retenues) {
      tente = true;
      derniere = retenues;
      sauvegardes->at(EntierResolution(c)).SemainesEssai = retenues;
      bool ok = false;
      c = PoserResolution(c, etat, extraction(), p, retenues, false, &ok);
      if (!ok) return false;
      std::vector<uint32_t> r;
      if (!RechercherPlaceAvecDeplacements(niveau, reste, r, n, n, false)) return false;
      plusLoin = r;
      return true;
    };
    // The best place goes first, and the set keeps the loop below from trying it again. With a
    // target place this step is skipped, as only that place is wanted.
    if (!EstPlaceResolution(placeVisee) && essayees.insert(static_cast<int32_t>(lu.MeilleurePlace)).second)
      succes = essayer(static_cast<int32_t>(lu.MeilleurePlace), lu.SemainesMeilleurePlace);
    for (int32_t p : places) {
      if (succes || InterruptionResolution) break;
      if (!tient(p) || !copie.PlacePossible(p) || copie.SemainesRetenues(p).EstVide()) continue;
      if (!essayees.insert(p).second) continue;
      succes = essayer(p, copie.SemainesRetenues(p));
    }
    // Unplaced on the weeks of the last attempt, so that the displacement phase starts with the
    // course out of the grid.
    if (!succes && tente) c = PoserResolution(c, kEtatAPlacer, extraction(), n, derniere, false);
  }

  // 6. By displacing the courses in the way.
  if (!succes && !InterruptionResolution && niveau != LimiteNiveau) {
    // Limits how wide the search grows, since each displaced course opens a search of its own:
    // outside arrangement mode, three courses at the first level and two below.
    const size_t maximum = ModeResolution == kModeResolutionAmenagement ? 2 : (niveau == 1 ? 3 : 2);
    for (int32_t p : places) {
      if (succes || !tient(p)) continue;
      PomperResolution();
      if (BudgetResolutionEpuise()) InterruptionResolution = true;
      if (InterruptionResolution) break;
      if (ModeResolution == kModeResolutionAmenagement && niveau == 2 && avecProgression)
        EnvironnementResolution.AvancerJauge();
      if (!XiAllerA(TableCours, c)) break;
      // Nothing stands in the way here. Placing on part of the weeks can leave fractions of the
      // course unplaced, so these are searched one level deeper before the rest of the list.
      if (PlaceAcceptable(copie, p)) {
        const DP retenues = copie.SemainesRetenues(p);
        sauvegardes->at(EntierResolution(c)).SemainesEssai = retenues;
        bool ok = false;
        c = PoserResolution(c, etat, extraction(), p, retenues, false, &ok);
        if (ok) {
          std::vector<uint32_t> profond, r;
          if (RechercherPlaceAvecDeplacements(niveau + 1, FractionsNonPlacees(c), profond, n, n, avecProgression) &&
              RechercherPlaceAvecDeplacements(niveau, reste, r, n, n, false)) {
            plusLoin = profond;
            plusLoin.insert(plusLoin.end(), r.begin(), r.end());
            succes = true;
            break;
          }
        }
        c = PoserResolution(c, kEtatAPlacer, extraction(), n, retenues, false);
        continue;
      }
      CollecteGenants k;
      k.Place = p;
      k.Duree = duree;
      k.Maximum = maximum;
      k.Cours = c;
      if (!CollecterCoursGenants(k, semaines)) continue;
      if (ModeResolution == kModeResolutionAmenagement && niveau == 1) EnvironnementResolution.RedemarrerJauge(n);
      std::vector<uint32_t> liste;
      for (uint32_t d : k.Liste) {
        if (!XiAllerA(TableCours, d)) continue;
        const uint32_t entier = EntierResolution(d);
        const DP liberer = k.ALiberer[entier] & SemainesTravailResolution();
        // Saved before the course is unplaced, because its place and state are lost afterwards.
        sauvegardes->emplace(entier, SauvegardeCoursDeplace{TableCours->Place, TableCours->Etat, liberer, liberer});
        // The list keeps the number returned, which is the valid one if unplacing rebuilt the
        // record.
        liste.push_back(PoserResolution(d, kEtatAPlacer, TableCours->DansExtraction, n, liberer, false));
      }
      XiAllerA(TableCours, c);
      // Scored again now that the neighbours are gone: the copy taken earlier still shows the
      // place as occupied.
      CalculerScoreCoursEtFils(JoursFeriesResolution());
      XiAllerA(TableCours, c);
      std::vector<uint32_t> aRestaurer = liste;
      if (ValeursPlaces->PlacePossible(p) && !ValeursPlaces->SemainesRetenues(p).EstVide()) {
        const DP retenues = ValeursPlaces->SemainesRetenues(p);
        sauvegardes->at(EntierResolution(c)).SemainesEssai = retenues;
        bool ok = false;
        c = PoserResolution(c, etat, extraction(), p, retenues, false, &ok);
        if (ok) {
          std::vector<uint32_t> profond, r;
          // The displaced courses must find a place one level deeper before the rest of the list
          // is attempted at this level.
          if (RechercherPlaceAvecDeplacements(niveau + 1, liste, profond, n, n, avecProgression)) {
            if (RechercherPlaceAvecDeplacements(niveau, reste, r, n, n, false)) {
              plusLoin = profond;
              plusLoin.insert(plusLoin.end(), r.begin(), r.end());
              succes = true;
              break;
            }
            // The deeper search succeeded but the rest did not. Its result also names the courses
            // displaced further down, which are still away from their places, so all of them must
            // be restored and not just those displaced here.
            aRestaurer = profond;
          }
        }
        // Taken out before the restoration below, so the displaced courses find their old places
        // free.
        c = PoserResolution(c, kEtatAPlacer, extraction(), n, retenues, false);
      }
      RestaurerResolution(aRestaurer);
    }
  }

  if (succes) {
    deplaces.push_back(c);
    deplaces.insert(deplaces.end(), plusLoin.begin(), plusLoin.end());
  }
  // The current record is part of the result: when the course searched was current on entry, it is
  // left current under its new number, and the caller compares numbers to learn whether it was
  // rebuilt.
  XiAllerA(TableCours, cEtaitCourant ? c : entree);
  return succes;
}

namespace {

void ProgressionResolution(uint32_t total, uint32_t restants, uint32_t sansSolution, uint32_t aTraiter, uint32_t traites) {
  EnvironnementResolution.AfficherProgression(total, restants, sansSolution, aTraiter, traites);
}

// Places the failed course (current) at its best place when it has become placeable; true when placed.
bool PlacerDevenuPlacable(uint32_t cours) {
  const TypeCours c = *TableCours;
  if (!EligibleResolution(c) || (c.StatutPlace == 0 && !OptionsPlacementCalcul.TraiterFixesSurFiltre)) return false;
  CalculerScoreCoursEtFils(JoursFeriesResolution());
  if (!XiAllerA(TableCours, cours) || !CoursPlacable()) return false;
  // Read again after scoring, because the best place and its weeks come from that calculation; the
  // first copy holds older values.
  const TypeCours m = *TableCours;
  bool ok = false;
  PoserResolution(cours, kEtatPlace, 1, static_cast<int32_t>(m.MeilleurePlace), m.SemainesMeilleurePlace, false, &ok);
  return ok;
}

// The failed courses the sweeps visit, in list order, one per whole course: (record, its record).
template <class Visiter>
void ParcourirEchecsResolution(Visiter visiter) {
  // The numbers are collected before any visit, since a visitor may place courses and so disturb a
  // walk in progress.
  std::vector<uint32_t> ordre;
  for (bool b = XiPremier(TableCours, kIndexCoursListe); b; b = XiSuivant(TableCours, kIndexCoursListe))
    ordre.push_back(XiNumeroCourant(TableCours));
  std::set<uint32_t> entiersVus;
  for (uint32_t cours : ordre) {
    if (!XiAllerA(TableCours, cours)) continue;
    const TypeCours c = *TableCours;
    if (c.Genre == kGenreCoursEntier || c.Etat != kEtatEchec || (c.DomaineSemaines & SemainesTravailResolution()).EstVide())
      continue;
    if (c.Genre == kGenreFraction && !entiersVus.insert(EntierResolution(cours)).second) continue;
    // The visitor receives a copy made before it changes anything, which lets the sweeps compare
    // with or give back the earlier cause.
    visiter(cours, c);
  }
}

// Clears the causes of the failed courses and places those that have become placeable.
// Failed courses are cleared of their causes and placed where they now fit. When one course alone is
// resolved (a calculation hands each course it fails here), the others are not analysed again:
// those still failed keep the cause they were given, which the user reads after the run.
void BalayagePreparatoire(uint32_t coursResolu) {
  ParcourirEchecsResolution([&](uint32_t cours, const TypeCours& c) {
    // A cause excludes a course from the passes, so it is cleared first to make the course a
    // candidate again.
    TableCours->CauseEchec = 0;
    TableCours->RessourceEchec = 0;
    XiModifier(TableCours);
    PlacerDevenuPlacable(cours);
    if (coursResolu != 0 && cours != coursResolu && c.CauseEchec != 0 && XiAllerA(TableCours, cours) &&
        TableCours->Etat == kEtatEchec && TableCours->CauseEchec == 0) {
      TableCours->CauseEchec = c.CauseEchec;
      TableCours->RessourceEchec = c.RessourceEchec;
      XiModifier(TableCours);
    }
  });
}

// After the passes over every failed course: the searches that succeeded moved courses, which may
// have left room for a course that failed before them (one found without solution in an early pass is
// not searched again). Each failed course that now fits is placed, as the preparatory sweep of a new
// resolution would; the others keep their causes. The number placed, with and without a cause.
void BalayageFinal(uint32_t& avecCause, uint32_t& sansCause) {
  avecCause = sansCause = 0;
  ParcourirEchecsResolution([&](uint32_t cours, const TypeCours& c) {
    // Causes are not cleared here: the earlier one tells which of the two counters the placed
    // course must be taken from.
    if (PlacerDevenuPlacable(cours)) ++(c.CauseEchec != 0 ? avecCause : sansCause);
  });
}

bool CandidatResolution(const TypeCours& c, uint32_t numero, uint32_t cours, const std::set<uint32_t>& essayes) {
  // A cause means the course has been settled as having no solution; those already tried in this
  // pass wait for the next one, with its higher limit.
  return c.Genre != kGenreCoursEntier && c.Etat == kEtatEchec && c.CauseEchec == 0 &&
         !(c.DomaineSemaines & SemainesTravailResolution()).EstVide() && EligibleResolution(c) && (cours == 0 || numero == cours) &&
         essayes.count(numero) == 0;
}

bool PositionnerResolution(uint32_t cours) { return cours != 0 ? XiAllerA(TableCours, cours) : XiPremier(TableCours, kIndexCoursPlace); }

}  // namespace

bool ResoudreEchecsParPasses(uint32_t cours, uint32_t passesMax) {
  if (TableCours == nullptr) return false;
  CommandeEnCours commande(kCommandeResolution);
  SauverPointeurCours();
  ModeResolution = kModeResolutionPasses;
  ResolutionEnCours = true;
  BalayagePreparatoire(cours);
  std::set<uint32_t> essayes;
  // The remaining courses are undecided and the others have a definite cause; together they make
  // up the failures. From 10 failures, 4 solved and 3 found without solution leave 3 remaining.
  uint32_t restants = NombreEchecsResolution, sansSolution = 0, passe = 0;
  LimiteNiveau = 1;
  bool change = true;
  InterruptionResolution = false;
  const int32_t n = PlacesResolution();
  // A pass that met no candidate ends the loop, as a deeper one would find none either.
  while (change && restants > 0 && !InterruptionResolution && (passesMax == 0 || passe < passesMax)) {
    ++LimiteNiveau;
    ++passe;
    EnvironnementResolution.AfficherPasse(passe, passesMax);
    uint32_t traites = 0;
    const uint32_t aTraiter = restants;
    bool courant = PositionnerResolution(cours);
    essayes.clear();
    change = false;
    while (courant && !InterruptionResolution && traites < aTraiter) {
      const uint32_t numero = XiNumeroCourant(TableCours);
      const TypeCours c = *TableCours;
      if (!CandidatResolution(c, numero, cours, essayes)) {
        // When one course is resolved, its turn is over. In the walk over all of them, the first
        // ineligible course ends the pass, so this relies on the index listing the eligible ones
        // first.
        if (cours != 0 || !EligibleResolution(c)) break;
        courant = XiSuivant(TableCours, kIndexCoursPlace);
        continue;
      }
      change = true;
      LimiteNiveauAtteinte = false;
      ProgressionResolution(NombreEchecsResolution, restants, sansSolution, aTraiter, traites);
      ++traites;
      // The analysis is made in the first pass alone; when it finds a cause, the costly search is
      // spared and the course counts as without solution.
      if (passe == 1 && AnalyserCauseEchec()) {
        ++sansSolution;
        if (restants > 0) --restants;
        courant = XiAllerA(TableCours, numero) && XiSuivant(TableCours, kIndexCoursPlace);
        continue;
      }
      // A new table for each course: entries left from the previous search would make its courses
      // impossible to displace.
      TableSauvegardes table;
      sauvegardes = &table;
      table.emplace(EntierResolution(numero),
                    SauvegardeCoursDeplace{c.Place, kEtatPlace, c.DomaineSemaines & SemainesTravailResolution(), {}});
      std::vector<uint32_t> places;
      const bool ok = RechercherPlaceAvecDeplacements(1, {numero}, places, n, n, true);
      if (ok) {
        MarquerBaseModifiee();
        if (XiNumeroCourant(TableCours) == numero) {
          if (restants > 0) --restants;
          courant = XiAllerA(TableCours, numero) && XiSuivant(TableCours, kIndexCoursPlace);
        } else {
          // The number changed, so the record was rebuilt and the walk cannot go on from the old
          // one: the attempt is not counted and the walk starts again at the first course.
          --traites;
          courant = XiPremier(TableCours, kIndexCoursPlace);
        }
      } else {
        const SauvegardeCoursDeplace s = table.at(EntierResolution(numero));
        PoserResolution(numero, kEtatEchec, 1, static_cast<int32_t>(s.Place), s.Semaines, false);
        if (XiAllerA(TableCours, numero)) {
          // The search ran out of places without reaching the limit, so a higher limit cannot help
          // and the failure is final. Otherwise the course stays undecided and is tried again in
          // the next pass.
          if (!LimiteNiveauAtteinte && !InterruptionResolution) {
            TableCours->CauseEchec = kCauseEchecAucuneSolution;
            ++sansSolution;
            if (restants > 0) --restants;
          } else {
            essayes.insert(numero);
            TableCours->CauseEchec = c.CauseEchec;
          }
          XiModifier(TableCours);
        }
        courant = XiAllerA(TableCours, numero) && XiSuivant(TableCours, kIndexCoursPlace);
      }
      sauvegardes = nullptr;
    }
  }
  if (cours == 0 && restants + sansSolution > 0 && !InterruptionResolution) {
    uint32_t avecCause = 0, sansCause = 0;
    BalayageFinal(avecCause, sansCause);
    // The counters are unsigned, so the subtraction is capped: 2 minus 3 gives 0 instead of
    // wrapping to a huge number.
    sansSolution -= std::min(sansSolution, avecCause);
    restants -= std::min(restants, sansCause);
  }
  // The courses left failed without a definite cause name the resources whose courses hold their places.
  if (cours == 0) ParcourirEchecsResolution([](uint32_t, const TypeCours& c) {
    if (EligibleResolution(c)) NommerPlacesOccupees();
  });
  ProgressionResolution(NombreEchecsResolution, restants, sansSolution, restants, 0);
  NombreEchecsResolution = restants + sansSolution;
  const bool resultat = NombreEchecsResolution == 0;
  ResolutionEnCours = false;
  RestaurerPointeurCours();
  ModeResolution = kModeResolutionAucun;
  return resultat;
}

bool LancerResolutionEchecs(uint32_t cours, uint32_t passesMax) {
  if (!EnvironnementResolution.DemanderUsageExclusif()) return false;
  EnsembleLiberer(coursBouges);
  EnsembleInitialiser(coursBouges);
  // Split courses are left as they are while the search holds their record numbers; the courses it
  // moved are compacted together once it is over.
  SuspendreCompactage();
  ProgressionResolution(NombreEchecsResolution, NombreEchecsResolution, 0, NombreEchecsResolution, 0);
  const bool resultat = ResoudreEchecsParPasses(cours, passesMax);
  ReprendreCompactage();
  CompacterCours(coursBouges);
  EnsembleLiberer(coursBouges);
  EnvironnementResolution.RafraichirAffichage();
  return resultat;
}

bool ResoudreEchecCoursCourant(uint32_t passesMax) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  const bool dansCalcul = CalculEnCours || PlacementEnCours();
  if (dansCalcul) {
    EnvironnementCalcul.BasculerResolution();
    DemarrerBudgetResolution();
  }
  // The passes start from this count; at zero they would stop before trying anything.
  NombreEchecsResolution = 1;
  const bool resultat = LancerResolutionEchecs(XiNumeroCourant(TableCours), passesMax);
  // The budget raises the same flag as an interruption, so it is lowered here to let the
  // calculation go on to its next course.
  if (!ArretDemande)
    InterruptionResolution = false;  // only this course's resolution was interrupted
  else if (InterruptionResolution)
    ArretDemande = false;
  if (dansCalcul) {
    ArreterBudgetResolution();
    EnvironnementCalcul.FinResolution();
  }
  return resultat;
}

uint32_t CompterCoursEnEchec() {
  NombreEchecsResolution = 0;
  if (TableCours == nullptr) return 0;
  SauverPointeurCours();
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    TypeCours& c = *TableCours;
    if (c.Etat != kEtatEchec || !EligibleResolution(c) || (c.DomaineSemaines & SemainesTravailResolution()).EstVide() ||
        c.Genre == kGenreCoursEntier)
      continue;
    // Each failed fraction counts separately here, whereas the sweeps visit one fraction per whole
    // course.
    ++NombreEchecsResolution;
    if (c.CauseEchec != 0) {
      c.CauseEchec = 0;
      XiModifier(TableCours);
    }
  }
  RestaurerPointeurCours();
  const uint32_t n = NombreEchecsResolution;
  ProgressionResolution(n, n, 0, n, 0);
  return n;
}

bool PlacerEtAmenagerCours(int32_t place) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  ModeResolution = kModeResolutionAmenagement;
  EnvironnementResolution.MontrerFenetreAmenagement();
  InterruptionResolution = false;
  LimiteNiveau = 1;
  // Preset to true just to enter the loop; each round then clears it, and only a search that
  // reaches the limit raises it again.
  LimiteNiveauAtteinte = true;
  EnsembleLiberer(coursBouges);
  EnsembleInitialiser(coursBouges);
  SuspendreCompactage();
  uint32_t cours = XiNumeroCourant(TableCours);
  const uint32_t entier = EntierResolution(cours);
  const int32_t n = PlacesResolution();
  bool solution = false;
  // The test comes before the increment, so the limit runs from 2 to 11 and the level shown from 1
  // to 10.
  while (!InterruptionResolution && LimiteNiveau <= 10 && LimiteNiveauAtteinte && !solution) {
    ++LimiteNiveau;
    LimiteNiveauAtteinte = false;
    EnvironnementResolution.AfficherNiveau(LimiteNiveau - 1);
    if (!XiAllerA(TableCours, cours)) break;
    const TypeCours c = *TableCours;
    TableSauvegardes table;
    sauvegardes = &table;
    const DP semaines = c.DomaineSemaines & SemainesTravailResolution();
    table.emplace(EntierResolution(cours), SauvegardeCoursDeplace{c.Place, kEtatPlace, semaines, {}});
    // A course already placed is taken out first, so that its own presence does not hinder the
    // search for its new place.
    if (EtatPlace(c.Etat)) cours = PoserResolution(cours, kEtatAPlacer, c.DansExtraction, n, semaines, false);
    std::vector<uint32_t> places;
    // The target binds this course alone; the courses it displaces are searched over all places.
    solution = RechercherPlaceAvecDeplacements(1, {cours}, places, n, place, true);
    if (solution) {
      MarquerBaseModifiee();
    } else {
      // Back to its original place and state, so the next round starts from the same timetable
      // with a higher limit.
      cours = PoserResolution(cours, c.Etat, c.DansExtraction, static_cast<int32_t>(c.Place), semaines, true);
    }
    sauvegardes = nullptr;
  }
  ReprendreCompactage();
  CompacterCours(coursBouges);
  // Compaction can remove the record of a fraction; the whole course is then selected in its
  // place.
  if (!XiAllerA(TableCours, cours) || XiNumeroCourant(TableCours) != cours) XiAllerA(TableCours, entier);
  EnsembleLiberer(coursBouges);
  EnvironnementResolution.SelectionnerCours(XiNumeroCourant(TableCours));
  CalculerScoreCoursEtFils(JoursFeriesResolution());
  EnvironnementResolution.CacherFenetreAmenagement();
  ModeResolution = kModeResolutionAucun;
  EnvironnementResolution.RafraichirAffichage();
  return solution;
}
