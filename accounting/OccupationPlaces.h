#pragma once
// Occupancy counting over a week set, for the occupancy-rate screen and the free-room search: the
// places of the weeks, the places the user left out of occupancy counts (the excluded places, one bit
// per place of the week), the unavailable places of a resource with its lunch-break places, and the
// minutes of a course on the places that are not excluded. Also the two blocks of the user
// configuration that belong here.
//
// Excluded-places block, little-endian: from configuration version 4.0.4 on an int32 length (1008 as
// written), then one byte per place 0..1007 (1 excluded, 0 not; 0 past the places of the week).
// Older files have the 1008 bytes without length. A declared length is read as declared: a shorter
// block leaves the places it does not reach not excluded, a longer one is skipped past its 1008th
// byte, so the blocks after it stay aligned.
// Legacy block of configuration files older than 3.1.99: 6984 bytes read and kept, never used.

#include <bitset>
#include <cstdint>

#include "foundation/Domaine.h"

namespace velcor::platform {
class TStream;
}

inline constexpr int32_t kNombrePlacesMaximum = 1008;
inline constexpr int32_t kTailleBlocAncienneConfiguration = 6984;

extern std::bitset<kNombrePlacesMaximum> PlacesExcluesOccupation;

uint32_t NombrePlacesSemaines(const TypeDomaineHebdomadaire& semaines);
// Excluded places of the current resource over the weeks: the whole day of a public holiday in the
// partial counting mode when holidays do not count, and in that mode a teacher's or a class's lunch
// allowance of excluded lunch places a day left out.
uint32_t NombrePlacesExclues(const TypeDomaineHebdomadaire& semaines);
// Unavailable places of the current resource over the weeks (a division part's are its class's), with
// the lunch places of a teacher or a class whose kind has a lunch break.
uint32_t NombrePlacesIndisponibles(const TypeDomaineHebdomadaire& semaines);
// Minutes of the current course over the weeks, less its slots on excluded places.
int32_t DureeOccupeeCoursPlacesRetenues(const TypeDomaineHebdomadaire& semaines);

void InitialiserPlacesExclues();
void LibererPlacesExclues();
// `avecLongueur`: the file is of version 4.0.4 or later. False when the block could not be read whole;
// the set then holds what was read.
bool LirePlacesExclues(velcor::platform::TStream& flux, bool avecLongueur);
bool EcrirePlacesExclues(velcor::platform::TStream& flux);

void InitialiserBlocAncienneConfiguration();
// `ancienne`: the file is older than 3.1.99 (else nothing is read and the answer is true).
bool LireBlocAncienneConfiguration(velcor::platform::TStream& flux, bool ancienne);
const uint8_t* BlocAncienneConfiguration();
