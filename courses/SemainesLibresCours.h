#pragma once
// In which weeks a resource is free at a course's place, so that resources are put on courses
// without double-booking them: the resource itself and the resources linked to it (a class's
// parts, a part's classes and the parts joined to it, a grouping's components) are walked; a
// resource is busy on the weeks in which it is already on the course through another link, in which
// another placed course of it overlaps the course's place, and, when asked, in which it is
// unavailable there. A room standing for several rooms is busy only when its units run out. The
// parent of a split course is answered for its fractions.
//
// Built on this answer, installed when the unit starts: the course commands' free weeks
// (`SemainesLibresALaPlaceDuCours`), the base verification's conflicting weeks of a resource, and
// the students' conflict checks of the data floor (`SansConflitDeCours` of part links, links by
// students and group composition; `CrochetsGroupes.SansConflitDisponibilite`).

#include <cstdint>
#include <vector>

#include "foundation/Domaine.h"

// On the current resource and the current course: the weeks of `semaines` in which the resource is
// free at the course's place. `unites` is the number of units wanted of a room (0: the resource's
// own link to the course is not counted as busy); `lienExclu` a link left out of the search (0:
// none). The tables keep their current records.
TypeDomaineHebdomadaire SemainesLibresALaPlace(bool avecIndisponibilites, const TypeDomaineHebdomadaire& semaines,
                                               int32_t unites, uint32_t lienExclu);

// The same with a set of links left out of the search (record numbers).
TypeDomaineHebdomadaire SemainesLibresALaPlaceHors(bool avecIndisponibilites, const TypeDomaineHebdomadaire& semaines,
                                                   int32_t unites, const std::vector<uint32_t>& liensExclus);

// How a candidate resource (the current resource) fits a list of courses, on the weeks asked of each:
// the courses considered (the list, split courses by their fractions, less those that vanished, whose
// resource may not be changed (`droitModifier` on the current course and resource, when given), or that lack the resource being replaced), those
// where it is free on every week it needs, those where it is free on some only; a course that already
// holds it on every week it needs is in neither. `semainesLibres` gets the free weeks of each course
// intersected (`intersection`) or united. The tables keep their current records.
struct TClassementCours {
  std::vector<uint32_t> Consideres;
  std::vector<uint32_t> PartiellementLibres;
  std::vector<uint32_t> ToutLibres;
  TypeDomaineHebdomadaire SemainesLibres;
};
TClassementCours ClasserCoursPourRessource(const std::vector<uint32_t>& cours, uint32_t remplacee,
                                           const TypeDomaineHebdomadaire& semaines, bool (*droitModifier)(),
                                           bool avecIndisponibilites, bool intersection);

// Whether no course of resource `a` (all weeks) collides with resource `b`: a placed course where b
// is busy at its place on the course's link weeks, an unplaced one that b is already in.
bool RessourcesSansConflitDeCours(uint32_t a, uint32_t b);
// Whether the component is free, unavailabilities counted, at the place of every course of the
// group on all of the course's weeks.
bool ComposanteSansConflitDisponibilite(uint32_t composante, uint32_t groupe);
// Whether no placed course of b falls, in one of its placed weeks, on an unavailability of a (of
// a's class when a is a part or an option). False when either resource is missing.
bool IndisponibilitesCompatibles(uint32_t a, uint32_t b);
// A resource walk's test against the resource `*x` (a uint32_t): whether the current resource
// cannot be brought together with it: never for itself; when a group holds both; or when one of
// its courses clashes with it.
bool RessourcesIncompatibles(void* x);

void InitialiserModuleSemainesLibresCours();
void FinaliserModuleSemainesLibresCours();
