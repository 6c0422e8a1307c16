#pragma once
// What a course description computes from its courses: its week sets and each node's presence
// weeks (`CalculerDomainesDescription`); for the description of one course, or of the course being
// created, the slot sets of every resource node (unavailable, wished, occupied by other courses, by
// locked ones, by ones locked as always placed, by ones closed to the user) and their unions, and
// the slots of its subject already placed per day (`ChargerContraintesDescription`); and the slot
// words of a resource's unavailabilities, wishes and placed courses (`CalculerIndisponibilitesRessource`).
// A room standing for several units is computed once for all its equivalent nodes, by counting its
// units per week and slot.

#include <cstdint>

#include "foundation/Domaine.h"
#include "grid/MotsCreneaux.h"

struct TDescriptionCours;
struct TNoeudRessource;

// The computation's shared state (one thread).
extern TDescriptionCours* DescriptionCalculee;
extern TypeDomaineHebdomadaire SemainesCalculees;
extern uint32_t MatiereDescriptionCalculee;
extern int32_t DureeMatiereJour[7];
// Raised when the description's weeks were recomputed: the week bar redraws at its next update.
extern bool RedessinerBarreSemaines;

void CalculerDomainesDescription(TDescriptionCours* description);
void CalculerSemainesNoeud(TNoeudRessource*& noeud, TDescriptionCours* description);
void ChargerContraintesDescription(TDescriptionCours* description);
void CalculerContraintesNoeuds(TDescriptionCours* description);
// For the current resource (and, with `avecLiees`, the resources linked to it), into the words.
void CalculerIndisponibilitesRessource(TDescriptionCours* description, const TypeDomaineHebdomadaire& semaines,
                                       TypeMotsCreneaux mots, bool avecLiees);
void CalculerIndisponibilitesRessourceCourante(TypeMotsCreneaux mots);
// The own unavailabilities (kind 1) or wishes (kind 0) of the current course as a slot set.
void ChargerCreneauxCoursCourant(uint8_t genre, TypeEnsembleCreneaux creneaux);
