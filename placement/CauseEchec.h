#pragma once
// Why a failed course cannot be placed. Before searching a failed course, the failure resolver asks
// whether the answer is definite: weeks on which no place of the week can hold the course (holidays,
// the course's and its resources' unavailabilities), or a resource of the course whose weeks are
// saturated. The cause and the responsible resource are written into the course record
// (`CauseEchec`, `RessourceEchec`), and the course lists show the cause's text.
//
// Causes: 1 the resolver found no solution; 2 no free range of places can hold the course; 3 not
// enough available places for the resource; 4 its weekly maximum of hours, 5 its daily maximum times
// the days of the week, would be exceeded; 6 too many hours of the course's subject in the week, 7
// per day times the days; 8 no day of the week left without a course of an incompatible subject;
// 9 every start left to the course is held by courses of its resources, which the cause names.
//
// A resource's load adds the loads of the resources related to it: for a class, its groups and the
// most loaded of its parts and options that can all meet at once (parts of different partitions;
// two parts of one partition never do), taken in decreasing order of the total concerned.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Domaine.h"

inline constexpr uint8_t kCauseEchecAucune = 0;
inline constexpr uint8_t kCauseEchecAucuneSolution = 1;
inline constexpr uint8_t kCauseEchecAucunePlage = 2;
inline constexpr uint8_t kCauseEchecPlaces = 3;
inline constexpr uint8_t kCauseEchecMaxHebdo = 4;
inline constexpr uint8_t kCauseEchecMaxJour = 5;
inline constexpr uint8_t kCauseEchecMatiereSemaine = 6;
inline constexpr uint8_t kCauseEchecMatiereJour = 7;
inline constexpr uint8_t kCauseEchecJoursIncompatibles = 8;
inline constexpr uint8_t kCauseEchecPlacesOccupees = 9;

// The weeks of the current course (within its week set and the working weeks) on which no start of
// the week can hold it.
TypeDomaineHebdomadaire SemainesSansPlaceLibre();

// For the current (failed) course: true when a cause was found and written into its record.
bool AnalyserCauseEchec();

// For the current (failed) course: the resources of the course whose placed courses (their own, or
// those of the resources linked to them) hold every start that its unavailabilities, its resources'
// and the holidays leave it, on the weeks left to it; the fewest that hold them all, the one holding
// the most first. Empty when some start is held by none of them: the course fails for another reason.
std::vector<uint32_t> RessourcesOccupantLesPlaces();
// A failed course that no definite cause explains (cause 0, or a cause 9 named before): when its
// resources' courses hold every start left to it, cause 9 is written with the resource holding the
// most of them (the others are found again by RessourcesOccupantLesPlaces). True when written.
bool NommerPlacesOccupees();

// The text of a cause for the course lists; causes 3 to 5 name the responsible resource, of that
// kind; cause 9 names the resources given (one name or several, as the caller joins them).
std::string TexteCauseEchec(uint8_t cause, int32_t genreRessource, const std::string& nomRessource);
