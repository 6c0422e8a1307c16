#pragma once
// The scorings a placement run keeps. A course's place values, best place and order score depend on
// its own record and links and on the courses of the resources its evaluation walks: its resources,
// the resources linked to them (a class's parts, a part's class and linked parts, a group's
// components), the rooms of a room group and the group of a room, the parts of a division. While a
// run lasts, each scoring of a simple course is kept with the resources it read, on two week sets at
// most (the run scores the marked courses on every week but the locked ones, and a course it places
// or reclassifies on its own run weeks); every change that placing or unplacing makes is noted
// against the resources of the courses it touched. A re-scoring of the marked courses gives back the
// kept result of a course when none of the resources it read has changed since and its own record is
// the same, without evaluating it again.
//
// Only the re-scoring of the marked courses and the reclassification reuse a kept result; each
// evaluates again the last course it scored when that one was given back (the reclassification also a
// course it moves), so that the place values left behind (`ValeursPlaces`, `DernierCoursEvalue`) are
// the ones an evaluation of every course would leave. Outside a run nothing is kept.

#include <cstdint>
#include <span>
#include <vector>

#include "data/base/GlobalesBase.h"
#include "foundation/Domaine.h"

struct TypeCours;

// The run's start and end: every kept scoring forgotten, keeping on or off.
void DemarrerScoresMemorises();
void ArreterScoresMemorises();
bool ScoresMemorisesActifs();
// Everything kept is forgotten (after work that changes courses outside placing, like the resolver's
// compaction).
void OublierScoresMemorises();

// The evaluation of the current course notes each resource whose courses it walks (also into the
// list given to `CapturerRessourcesLues`, when one is given: nullptr stops).
void NoterRessourceLue(uint32_t ressource);
void CapturerRessourcesLues(std::vector<uint32_t>* liste);

// The generation of the kept scorings (it grows at each closed change of placement and when
// everything is forgotten), and whether none of the resources has changed since a generation.
uint32_t GenerationScores();
bool RessourcesInchangeesDepuis(const std::vector<uint32_t>& ressources, uint32_t generation);
bool RessourceInchangeeDepuis(uint32_t ressource, uint32_t generation);
// Whether a change of placement is open (the changed resources are not marked before it closes).
bool ChangementPlacementOuvert();

// Every rule but the weekly limits acts on the day of the occupying course only (the subject-per-day
// rule also on the days either side), so each resource also keeps the generation of its last change
// per day of the grid. `kJoursSuivis` days are followed; a grid of more days counts every change as
// made on every day.
inline constexpr int32_t kJoursSuivis = 8;
using GenerationsJours = uint32_t[kJoursSuivis];
// Every day of the grid (bit d for day d); inline, as every part's update asks it several times.
inline uint32_t TousLesJours() {
  const int32_t jours = Geometrie.JoursParSemaine;
  return jours <= 0 ? 0u : jours >= kJoursSuivis ? (1u << kJoursSuivis) - 1 : (1u << jours) - 1;
}
// The days a course record acts on in the evaluations of its resources' courses: the days its place
// and duration cover; none for a course off the grid that holds no place, every day for a placed one
// (and for any course on a grid of more days than are followed).
uint32_t JoursDuCours(const TypeCours& c);
// The days on which one of the resources changed after the generation kept for that day.
uint32_t JoursChangesDepuis(std::span<const uint32_t> ressources, const GenerationsJours& generations);

// Placing and unplacing: a change of the placement of courses opens (counting nested calls); every
// course it touches is noted, with its whole course and that course's fractions, by their resources;
// when the outermost change closes, those resources are marked changed.
void OuvrirChangementPlacement();
void NoterCoursTouche(uint32_t cours);
void FermerChangementPlacement();

// Whether the re-scoring of the marked courses may give back kept results (set by that re-scoring
// around each course of its set).
extern bool RepriseScoresPermise;
// The course whose scoring was given back last, when no evaluation came after it (0 otherwise).
uint32_t DernierScoreRepris();
void OublierDernierScoreRepris();

// The outcome of a scoring: what it writes into the course record, and what the reclassification
// reads of its place values: the values of the course's place and of its best place (0 unless both
// are places of the week).
struct ResultatScore {
  uint32_t MeilleurePlace = 0;
  TypeDomaineHebdomadaire SemainesMeilleurePlace{};
  int32_t MeilleureValeur = 0;
  int32_t ScoreOrdre = 0;
  int32_t ValeurPlace = 0;
  int32_t ValeurMeilleurePlace = 0;
  friend bool operator==(const ResultatScore&, const ResultatScore&) = default;
};

// Whether a scoring of the course (its record `c` as it stands) over those weeks with those flags can
// be kept or given back: a simple course, keeping on, no diagnosis, no displacement try, no
// collection of occupants, the site rules the placement's own.
bool ScoreMemorisable(const TypeCours& c, bool diagnostiquer, bool complet);
// Starts noting the resources read by the evaluation of the course; `MemoriserScore` keeps the result
// with them (a nested evaluation keeps nothing).
void DebuterLectureScore();
void MemoriserScore(uint32_t cours, const TypeCours& c, const TypeDomaineHebdomadaire& semaines, bool horsSemainesPropres,
                    bool joursFeriesAutorises, const ResultatScore& resultat);
// The evaluation begun ended without a result to keep.
void AbandonnerLectureScore();
// The kept result for the course when it still holds; nullptr otherwise.
const ResultatScore* ScoreRepris(uint32_t cours, const TypeCours& c, const TypeDomaineHebdomadaire& semaines,
                                 bool horsSemainesPropres, bool joursFeriesAutorises);

// The re-scoring of the marked courses passes over a course that it left clean: its kept scoring on
// the re-scoring's weeks was given back or made at its last visit and stands written in its record,
// and since then no resource it read changed, no change of placement touched its record and it was
// not scored again (on any weeks). A clean course is answered without reading its record: given back,
// and collected for reclassification when its record was then misplaced. Each clean course is noted
// against the resources it read, and made unclean when one of them changes; a course's note may
// outlive what it reads (it only makes the course visited again). While checking, a clean course is
// visited all the same, and counted apart when its kept scoring no longer holds as written.
// -1: not clean (to visit); else whether the clean course is to be reclassified.
int32_t EtatScorePropre(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises);
// A clean course given back counts as a given-back scoring (`DernierScoreRepris` included).
void CompterScorePropreRepris(uint32_t cours);
// Whether the clean courses would be passed over now (by `PasserScoresPropresEnFin`) in a re-scoring
// on those weeks: every course noted clean (`ScorePropreNote`) is then passed where it stands, until
// something is evaluated or changed.
bool ScoresPropresPassables(const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises);
bool ScorePropreNote(uint32_t cours);
// The clean states of the 64 courses from course 64 * `mot` as bits (bit i for course 64 * mot + i):
// those noted clean, and among them those to reclassify.
void ScoresPropresEnBits(uint32_t mot, uint64_t& propres, uint64_t& aReclasser);
// The course given back last is that one (the re-scoring passes its clean courses out of their order
// of visit, and names which of them came last).
void NoterDernierScoreRepris(uint32_t cours);
// The clean courses at the end of the values (record numbers, visited from the last), passed over
// as `EtatScorePropre` and `CompterScorePropreRepris` pass each of them in turn: how many, those to
// reclassify appended to `aReclasser`. Nothing is evaluated or changed between them, so what decides
// whether a course may be passed holds for them all. None while checking (every course is visited).
int32_t PasserScoresPropresEnFin(const uint32_t* valeurs, int32_t nombre, const TypeDomaineHebdomadaire& semaines,
                                 bool joursFeriesAutorises, std::vector<uint32_t>& aReclasser);
// The same for the courses marked in `marques` (bit n of word n / 64 for course n) above `bas` and
// below `haut`, from the highest, up to the first one no longer clean: how many; `haut` becomes the
// lowest one passed (it stays when none is).
int32_t PasserScoresPropresMarques(const uint64_t* marques, uint32_t bas, uint32_t& haut,
                                   const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises,
                                   std::vector<uint32_t>& aReclasser);
// Whether the kept scoring of the course on those weeks holds for its record `c` and is written there
// (what a clean course must meet; checking compares).
bool ScorePropreTenu(uint32_t cours, const TypeCours& c, const TypeDomaineHebdomadaire& semaines,
                     bool joursFeriesAutorises);
// After a visit of the re-scoring: the course is clean when its kept scoring on those weeks holds for
// its record as it stands and is written there; `aReclasser` as the collection of misplaced courses
// judges the record.
void NoterScorePropre(uint32_t cours, const TypeCours& c, const TypeDomaineHebdomadaire& semaines,
                      bool joursFeriesAutorises, bool aReclasser);
// The course is scored again or its scoring rewritten: no longer clean.
void OublierScorePropre(uint32_t cours);
// Asks for the lines of the course's kept scorings ahead of their reading (the re-scoring knows the
// courses it visits next). Nothing is changed.
void PrechargerScoreGarde(uint32_t cours);
// What the re-scoring's visit of the course will likely read, for what it asks ahead (nothing else
// depends on it): 2 the course is clean (nothing of it is read), 1 a kept scoring of it read no
// resource changed since (given back from its record and kept scoring, unless the record changed),
// 0 it will be evaluated.
int32_t VisiteProbable(uint32_t cours);

// Counts of the current run: scorings evaluated while keeping was on, results given back, and, while
// `VerifierScoresMemorises` is set (tests), results that an evaluation made anyway found different
// and evaluations from the resources' parts that differed from the usual evaluation, or parts kept
// that differed from the same part computed afresh.
struct StatistiquesScoresMemorises {
  int64_t Evaluations = 0;
  int64_t Reprises = 0;
  int64_t Ecarts = 0;
};
extern bool VerifierScoresMemorises;
extern StatistiquesScoresMemorises StatsScoresMemorises;
