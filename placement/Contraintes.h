#pragma once
// The timetabling rules and the evaluation of a course's places. For the current course and a set of
// weeks, the evaluation decides which weeks of every place of the week grid are refused, why, and
// how desirable each remaining week is, writing into the place values (`ValeursPlaces`) and, in
// diagnosis mode, into `Diagnostics`. The rules are a table of constraint descriptors built once at
// start-up, run in a fixed order: group A for the course itself (unavailabilities and wishes,
// holidays), group B for each of its resources (unavailabilities and wishes, the division-part bonus,
// the lunch break), group C for each course occupying a resource (occupation and room groups,
// spacing, subject and resource limits, incompatible subjects).
//
// A place is day x slots per day + slot. A course longer than the day is refused at every place and
// never evaluated further. Counters of one constraint keep the weeks they run out of apart from the
// starts they refuse, so a start overlapping any occupying course is always refused.

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

class TValPlaces;

struct TContrainte {
  uint8_t AvecCompteurs = 0;
  // Group A: whether the constraint applies to the evaluated course; group C: whether the occupying
  // course (the current course) counts for it. The evaluated course's number is given.
  bool (*ConcerneCours)(uint32_t cours) = nullptr;
  // Groups B and C: whether the constraint applies to the current resource.
  bool (*ConcerneRessource)(uint32_t cours) = nullptr;
  void (*Evaluer)(TValPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) = nullptr;
  uint8_t (*ValeurInitiale)() = nullptr;
  void (*Preparer)(TValPlaces& compteurs) = nullptr;
};

void InitialiserContraintes();
void LibererContraintes();
// The groups of the table (A: 2 entries, B: 3, C: 10), and the entries of C that are occupations.
const std::vector<TContrainte>& ContraintesGroupe(char groupe);

// An unavailability (kind 1) or wish (kind 0) of a course or resource over [Premiere, Derniere].
struct Indisponibilite {
  uint8_t Genre = 1;
  int32_t Premiere = 0;
  int32_t Derniere = 0;
  TypeDomaineHebdomadaire Semaines{};
};
using RoutineIndisponibilite = std::function<void(const Indisponibilite&)>;

// The unavailability and wish records of a whole course and of a resource, read from the base's
// unavailability tables: wishes first, then unavailabilities, each in the owner index's order.
void ParcourirIndisponibilitesDuCours(uint32_t cours, const RoutineIndisponibilite& routine);
void ParcourirIndisponibilitesDeLaRessource(uint32_t ressource, const RoutineIndisponibilite& routine);
// Whether the two subjects may not share a day (the subject relations table; a subject with itself
// only while its daily maximum is 0).
bool MatieresIncompatibles(uint32_t a, uint32_t b);

// The current course's limited access as the course table holds it.
bool CoursEnAccesLimiteParTable();

// What the evaluation needs of units other than the tables it reads directly; each optional.
struct EnvironnementPlacementHooks {
  // Whether the current course is in limited access for the connected user; unset: the course
  // unit's own answer.
  TCrochet<bool()> CoursEnAccesLimite{"EnvironnementPlacement.CoursEnAccesLimite", "courses/AccesLimitesCours", Repli(&CoursEnAccesLimiteParTable)};
};
extern EnvironnementPlacementHooks EnvironnementPlacement;

// The course states kept fixed (bit n = state n), a user setting.
extern uint8_t EtatsFixes;
// While set (by a scoring a run may keep), the evaluation adds the parts of its resources kept apart
// (placement/ContributionsRessources.h) instead of evaluating each resource for the course.
extern bool PartsRessourcesPermises;
// The count of table changes (XiCompteurModifications) when the placement change open was opened, set by
// the placement for the evaluation it makes before it changes anything (~0: none). While the count
// stands, nothing the parts depend on has changed since the opening, and the evaluation may add them
// as it would have before it.
extern uint64_t ModificationsOuvertureChangement;
// While set, the numbers of the occupying courses met are collected (for the failure resolver).
extern bool CollecterCoursOccupants;
extern std::set<uint32_t> CoursOccupantsCollectes;
// The course whose places were evaluated last (0: none, or forgotten by a run before it displaces).
extern uint32_t DernierCoursEvalue;
// The second try of a placement run: occupying courses may cost instead of refusing.
extern bool EssaiDeplacementActif;
extern TypeDomaineHebdomadaire SemainesResolveur;

// Evaluates the current course into `ValeursPlaces` (made for the grid when missing) and, when
// diagnosing, into `Diagnostics`. The course table's cursor is left where it was. False when there
// is no current course.
bool EvaluerPlacesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool diagnostiquer, bool coutsTrous,
                               bool horsSemainesPropres, bool joursFeriesAutorises, int32_t& nombreRessources);

// Whether a course of that subject and duration, given to the resource for those weeks, could start
// at the place in one of them once the reasons of `masqueMotifs` count; `motifs` receives every
// reason refusing some of the weeks there. The timetable's place values and diagnostics are kept.
bool DiagnostiquerPlaceCours(uint32_t ressource, uint32_t matiere, int32_t place, int32_t duree,
                             const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises, int32_t& motifs,
                             int32_t masqueMotifs);
// The temporary course of a diagnosis, with its links; deleted again by `SupprimerCoursDiagnostic`.
bool CreerCoursDiagnostic(uint32_t matiere, int32_t duree, const TypeDomaineHebdomadaire& semaines,
                          uint32_t ressource, uint32_t& cours);
void SupprimerCoursDiagnostic(uint32_t cours);
