#pragma once
// The place values, best place and order score of a course: the evaluation of the current course,
// then the number of weeks it needs, its best place with the weeks to use there, and its order score,
// written into the course record (locally, without a command). A low score means an urgent course:
// few candidate places, a large loss between its best and second place, many weeks to place.

#include <cstdint>

#include "courses/PeriodeTravail.h"
#include "foundation/Domaine.h"
#include "placement/CoursARecalculer.h"

// While set (the grid sets it during a drag), no evaluation is made.
extern bool EvaluationSuspendue;
// Whether the last completed course needed no week at all (read by the grid).
extern bool SemainesRequisesNulles;
// The weeks a placement run computes on while it lasts; the weeks considered otherwise.
extern bool SemainesCalculDefinies;
extern TypeDomaineHebdomadaire SemainesCalcul;
// The set where it is kept, read in place: a run reads it at every course it scores, and a copy
// handed back went through memory in two overlapping halves that the reads after it waited for.
inline const TypeDomaineHebdomadaire& SemainesDeCalcul() {
  return SemainesCalculDefinies ? SemainesCalcul : SemainesConsiderees;
}
// While a run collects them, the whole courses to reclassify.
extern bool CollecterCoursAReclasser;
extern EnsembleCoursAReclasser CoursAReclasser;

void CalculerValeursPlacesCours(const TypeDomaineHebdomadaire& semaines, bool diagnostiquer, bool complet,
                                bool horsSemainesPropres, bool joursFeriesAutorises);
void CalculerValeursPlacesSemainesCalcul(bool diagnostiquer, bool joursFeriesAutorises);
// The current course without diagnosis, then each fraction of a split parent.
void CalculerScoreCoursEtFils(bool joursFeriesAutorises);
// The re-scoring of the marked courses during a run: a course it left clean (placement/ScoresMemorises.h)
// is given back without reading its record, collected for reclassification when it was misplaced
// (false: to visit); after a visit, the course is noted clean when its kept scoring holds as written.
bool PasserScorePropre(uint32_t numero, const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises);
// `PasserScorePropre` for each clean course at the end of the values (visited from the last) until
// one is to be visited: how many were passed.
int32_t PasserScoresPropres(const uint32_t* valeurs, int32_t nombre, const TypeDomaineHebdomadaire& semaines,
                            bool joursFeriesAutorises);
void NoterScorePropreCours(uint32_t numero, const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises);
void CalculerValeursPlacesCoursEtFils(const TypeDomaineHebdomadaire& semaines, bool diagnostiquer,
                                      bool joursFeriesAutorises);
// What `CalculerValeursPlacesCoursEtFils` does for the course (record number) without diagnosis when
// it gives back a kept scoring, done from the stored record without making it current (a re-scoring
// of many courses mostly gives results back); false, nothing done, when it would evaluate.
bool ReprendreScoreEnPlace(uint32_t numero, const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises);
struct ResultatScore;
// The same, answering the scoring given back (nullptr when it would evaluate); the place values are
// not made.
const ResultatScore* ReprendreScoreCours(uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                                         bool joursFeriesAutorises);
