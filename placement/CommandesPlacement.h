#pragma once
// The course commands that place and unplace by hand, on the common path of the course commands:
// sent to the server with their payload when it holds the base, applied here otherwise.
//
//   0x80190213 placement, 24 bytes: 0 place (int32), 4 target state, 5 weeks to place on (7),
//     12 weeks considered (7), 19 placement option, 20 forced, 21 use-diagnostic (1 whenever
//     forced), 22..23 unused; answer: the id of the course placed (made current).
//     Example, place 14, state 2, weeks 1-2, weeks considered 1-52, not forced:
//     0E 00 00 00 | 02 | 06 00 00 00 00 00 00 | FE FF FF FF FF FF 1F | 00 | 00 | 00 | 00 00
//   0x80190280 unplacing, 9 bytes: 0 scope, 1 protected states (bit n: state n), 2 weeks considered;
//     answer: the id of the course unplaced.

#include <cstdint>

#include "foundation/Domaine.h"

inline constexpr uint32_t CM_PLACER_COURS = 0x80190213;
inline constexpr uint32_t CM_DEPOSITIONNER_COURS = 0x80190280;

// Places the current course at the place with the target state on the weeks. A locked course stays
// locked, a soft-locked one placed with state 2 stays soft-locked. Unless forced, nothing happens
// (false) when the weeks meet those refused at the place (with `diagnostic`: refused for other
// reasons than occupation, or tolerated, as the diagnosis shows them).
bool PlacerCoursCourant(int32_t place, uint8_t etat, const TypeDomaineHebdomadaire& semaines, uint8_t option,
                        bool force, bool diagnostic);
// Unplaces the current course over the weeks considered, unless it is in a protected state (bit n:
// state n); a whole course through its fractions (true when all of them were unplaced).
bool DepositionnerCoursCourant(uint8_t portee, uint8_t etatsProteges);
