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
// per day times the days; 8 no day of the week left without a course of an incompatible subject.
//
// A resource's load adds the loads of the resources related to it: for a class, its groups and the
// most loaded of its parts and options that can all meet at once (parts of different partitions;
// two parts of one partition never do), taken in decreasing order of the total concerned.

#include <cstdint>
#include <string>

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

// The weeks of the current course (within its week set and the working weeks) on which no start of
// the week can hold it.
TypeDomaineHebdomadaire SemainesSansPlaceLibre();

// For the current (failed) course: true when a cause was found and written into its record.
bool AnalyserCauseEchec();

// The text of a cause for the course lists; causes 3 to 5 name the responsible resource, of that kind.
std::string TexteCauseEchec(uint8_t cause, int32_t genreRessource, const std::string& nomRessource);
