#pragma once
// The texts of the current course that lists, sheets and prints show beside its own fields: its place
// and dates, subject, typology, weightings, grouping, computed headcount, and its teachers, groups and
// rooms over some weeks. Every routine reads the course table's current record and leaves the tables
// where it found them; without a current course a text is empty.
//
// The labels of weightings belong to the reference lists' screens above this floor: they come
// through `ServicesTextesCours`, and a hook left empty gives an empty text.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "courses/RequetesCours.h"
#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

struct TextesCoursHooks {
  // The label of a weighting record (record number of the weightings table).
  TCrochet<std::string(uint32_t ponderation)> LibellePonderation{"ServicesTextesCours.LibellePonderation", "screens/resources", std::string()};
};
extern TextesCoursHooks ServicesTextesCours;

// A fraction or simple course placed: the day's name, a blank and the start slot's label; with the end,
// " - " and the last slot's end label. Not placeable: empty; otherwise not placed: the text of
// "SupConstNon_placé3". A whole course: empty.
std::string TextePlaceCoursCourant(bool avecFin);
// The dated text ("du ... au ..." form) of the placed weeks within the weeks, on the day of its place,
// or from the first to the last working day when it has none.
std::string TexteDatesCoursCourant(const TypeDomaineHebdomadaire& semaines);
// Empty below subject 2, else the subject's label.
std::string TexteMatiereCoursCourant();
// The label of its weighting, of its second weighting; with `videSiNeutre`, empty for the neutral
// weighting (one hour).
std::string TextePonderationCoursCourant(bool videSiNeutre = false);
std::string TextePonderationT2CoursCourant(bool videSiNeutre = false);
std::string TexteTypologieCoursCourant();
// The typology's colour; the button face (the typologies' default) when it has none.
uint32_t CouleurTypologieCoursCourant();
std::string TexteRegroupementCoursCourant();
// The computed headcount in decimal, "-" when 0; the headcount shown: `Effectif`, else the computed
// one, else "-".
std::string TexteEffectifCalculeCoursCourant();
std::string TexteEffectifAfficheCoursCourant();

// The teachers present over the weeks (its placed weeks within them; all of them for a mobile course),
// each once, in the resources' first index order, separated by ", ". Modes 0 to 3: the name, with the
// civility from mode 2, with the first name in modes 1 and 3; 4 the code, 5 the identifier, 6 the
// e-mail address.
std::string TexteEnseignantsCoursCourant(const TypeDomaineHebdomadaire& semaines, int32_t mode);
// The groups, classes and parts present over its domain within the weeks, separated by ", " (the
// classes and parts left out when it has groups); `genres` gets bit n for each kind n written.
std::string TexteGroupesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool avecCode, bool avecPartition,
                                     bool avecClasse, uint8_t* genres = nullptr);
// The rooms present over the weeks in the resources' first index order, separated by ", "; a room
// linked several times is written once followed by "(" count ")". `accesLimite`, cleared first, is set
// when one of them is closed to the user. Modes: 0 the label, 1 with its room group, 2 the code,
// 3 the sites of the rooms (each once), 4 the identifier.
std::string TexteSallesCoursCourant(const TypeDomaineHebdomadaire& semaines, int32_t mode, bool* accesLimite = nullptr);
// The students of its groups (through their classes and parts) present over its domain within the
// weeks, else of its classes, parts and options, each once, separated by ", ": the full name (name and
// first names), or in the second form the name and the first first name.
std::string TexteElevesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool secondeForme);
// The same names, or the students' identifiers, from the current course's links already read
// (LiensCoursCourant), for a caller writing several lines of one course.
std::string TexteElevesDesLiensCours(const std::vector<LienCoursCourant>& liens, const TypeDomaineHebdomadaire& semaines,
                                     bool identifiants);
