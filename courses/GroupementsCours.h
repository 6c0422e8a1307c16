#pragma once
// The rule that keeps a course's grouping consistent with its classes and parts: a course taught to
// a grouping carries the grouping and the classes or parts that make it up. A course with two
// groupings on its weeks, or a grouping and no class or part, loses its groupings; a grouping whose
// components are not exactly the course's classes and parts goes; a right grouping is kept only on
// the weeks where all of them are there. The corrections go through the link commands (sent to the
// server, or applied here under the exclusive use).
//
// Installed when the unit starts: the base verification's grouping check, the compaction's and the
// group composition's adjustment of a course.

#include <cstdint>
#include <set>

// On the current course: whether its grouping is not the one its classes and parts give; with
// `appliquer`, it is corrected. The parent of a split course is never adjusted (its fractions are).
bool AjusterRegroupementDuCours(bool appliquer);
// The two groupings have exactly the same components.
bool MemesComposantes(uint32_t a, uint32_t b);
// The first grouping, in the resources' order, other than `exclu`, whose class and part components
// are exactly `composantes`; 0 when none.
uint32_t TrouverRegroupementDesComposantes(const std::set<uint32_t>& composantes, uint32_t exclu);
// The grouping's class and part components are exactly `composantes`.
bool ComposantesEgales(const std::set<uint32_t>& composantes, uint32_t groupement);
// The grouping whose class and part components are exactly the course's classes and parts present
// on its weeks; 0 when none. The course table's position is kept.
uint32_t RegroupementDesPartiesDuCours(uint32_t cours);
// The current resource is a class or part that the grouping holds among its components.
bool EstComposanteDuRegroupement(uint32_t groupement);
// The fraction walk's routine: adjusts the current course (a fraction) when `donnee` points to a
// true bool; never stops the walk.
bool AjusterRegroupementFraction(void* donnee);

void InitialiserModuleGroupementsCours();
void FinaliserModuleGroupementsCours();
