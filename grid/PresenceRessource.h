#pragma once
// Whether a resource takes part in a course during given weeks: the test the timetable grids use to
// decide whether a course belongs to the resource a row shows. A resource takes part through its link
// to the course, whose presence weeks must meet the weeks considered for the course (its placed weeks
// when placed, else its week set) within the weeks asked. A group never takes part on its own: only
// through its members, when the linked resources are asked. A class may also take part through its
// parts and options, and a part or option through its class, when asked.
//
// The resource and course tables' current records are put back before returning.

#include <cstdint>

#include "foundation/Domaine.h"

bool RessourceOccupeeALaPlace(bool avecLiees, bool avecClasseOuParties, uint32_t ressource,
                              const TypeDomaineHebdomadaire& semaines, uint32_t cours);

// The same test for the resource a walk stands on (a walk over a student's classes, parts and
// options); `parcours` is a ParcoursOccupation. Answers true to stop the walk.
struct ParcoursOccupation {
  bool AvecLiees = false;
  bool AvecClasseOuParties = false;
  uint32_t Cours = 0;
  TypeDomaineHebdomadaire Semaines;
};
bool RessourceOccupeeALaPlaceParcours(void* parcours);

// The weeks among `semaines` in which the resource is in the course through its own link (its
// presence weeks), and for a class through its parts' and options' links, for a part or option
// through its class's. A group has none of its own. Unlike the presence test, the course's own
// weeks do not cut them.
TypeDomaineHebdomadaire SemainesPresenceRessourceDansCours(uint32_t ressource, uint32_t cours,
                                                           const TypeDomaineHebdomadaire& semaines);

// Whether a student follows a course during the weeks: one of the classes, TD parts or options he
// belongs to takes part in it.
bool EleveSuitCours(uint32_t eleve, const TypeDomaineHebdomadaire& semaines, uint32_t cours);
