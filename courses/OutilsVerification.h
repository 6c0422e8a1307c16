#pragma once
// What the stages of a base's verification share (VerificationBase.h): the findings under way, the
// stop of a quick check, the course, link and resource rewrites with their notifications, and the
// look-ups of a course's links and fraction records.

#include <cstdint>
#include <vector>

#include "courses/Cours.h"
#include "courses/VerificationBase.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

namespace verification_vb {

using DomaineVB = TypeDomaineHebdomadaire;
inline EtatVerification& V = DerniereVerification;
// The caller's set of courses to which the verification adds the courses found wrong; nil when none.
extern EnsembleCardinaux* ensembleCoursVB;

// A quick check stops at its first anomaly.
bool ArretVB();
uint32_t AucunePlaceVB();
int NbVB(const DomaineVB& d);
// The current course, resource or link written back, its change notified (NotifierModificationTable).
bool ReecrireCoursVB();
bool ReecrireRessourceVB();
void ReecrireLienVB(const DomaineVB& semaines);
bool CoursExisteVB(uint32_t c);
uint8_t GenreCoursVB(uint32_t c);
// The links of a course, in index 2 order (course, kind, resource).
std::vector<uint32_t> LiensDuCoursVB(uint32_t cours);
// The fraction records that name the course, as a whole course (index 2) or as a fraction (index 3).
std::vector<uint32_t> RecordsFractionsVB(uint32_t cours);
void SupprimerRecordFractionVB(uint32_t numero);
// Deletes a course, a whole course with its fractions; with `compacter` the whole course of a
// deleted fraction is compacted, so that one left with a single fraction becomes a simple course.
// The course table ends nowhere in particular.
void SupprimerCoursVB(uint32_t cours, bool compacter);
void MarquerAnomalieCoursVB(uint8_t n);
void SignalerRessourceVB(uint8_t n);
// The record numbers of a table in index 0 order, listed before a walk that may delete.
std::vector<uint32_t> NumerosVB(void* table);

// Compares a field of the current course with its expected value: a difference is the anomaly, set
// in repair mode.
template <typename T>
void CorrigerVB(uint8_t n, T TypeCours::*champ, const T& attendu) {
  if (TableCours->*champ == attendu) return;
  SignalerAnomalie(n, kCibleCours, 1);
  if (V.Reparer) {
    TableCours->*champ = attendu;
    ReecrireCoursVB();
  }
}

}  // namespace verification_vb
