#pragma once
// The placement mode of a course: placed on fixed weeks, or mobile (it takes `NombreSemaines` of its
// `DomaineSemaines` when placed), and for a split course variable or cumulative (its fractions
// sharing the whole course's weeks). Two record fields hold it, `StatutPlace` (0 fixed, 1 variable,
// 2 cumulative) and `Mobile`. The commands below change them for a course or a selection, keeping a
// split course's fractions consistent; a fraction never changes mode by itself.
//
// Payloads (parameter: the current course's id for the single-course commands, 0 for a selection,
// which then follows as an int32 count and the courses' ids; the reply is a selection of that form):
//   0x80190207 status, 1 byte: variable.          0x80190208 the same for a selection.
//   0x80190214 mobility, 1 byte: mode 0, 1 or 2.   0x80190215 the same for a selection.
//   0x8019021B both, 2 bytes: variable, mode.      0x8019021C the same for a selection.
// Example: mobility mode 2 for the selection of ids 102 and 204: 02 | 02 00 00 00 | 66 00 00 00 | CC 00 00 00

#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_MODIFIER_STATUT_PLACE_COURS = 0x80190207;
inline constexpr uint32_t CM_MODIFIER_STATUT_PLACE_SELECTION = 0x80190208;
inline constexpr uint32_t CM_MODIFIER_MOBILITE_COURS = 0x80190214;
inline constexpr uint32_t CM_MODIFIER_MOBILITE_SELECTION = 0x80190215;
inline constexpr uint32_t CM_MODIFIER_MODE_PLACEMENT_COURS = 0x8019021B;
inline constexpr uint32_t CM_MODIFIER_MODE_PLACEMENT_SELECTION = 0x8019021C;

// Mobility modes: 0 fixed weeks, 1 mobile, 2 mobile and cumulative.
inline constexpr uint8_t kModeFixe = 0;
inline constexpr uint8_t kModeMobile = 1;
inline constexpr uint8_t kModeCumulatif = 2;

// What the commands need of the floors above; each optional.
struct ModePlacementHooks {
  // Sets the current course to place (state 3, its domain, no place); by default the fields are
  // written and the course rewritten and notified.
  TCrochet<void()> MettreAPlacer{"ModePlacement.MettreAPlacer", "screens/courses/BrancherCours", SansEffet};
};
extern ModePlacementHooks ModePlacement;

// Queries on the current course.
uint8_t ModeMobiliteCoursCourant();
uint8_t StatutPlaceVariable();
// Bit n for mode n.
uint8_t ModesMobiliteAutorises();
bool TransitionModePlacementPermise(uint8_t variable, uint8_t mode);
bool StatutPlaceModifiable();

// Commands on the current course (true when it changed) and on a selection (true when every course
// changed; the selection becomes the courses changed).
bool ModifierStatutPlaceCoursCourant(uint8_t variable);
bool ModifierMobiliteCoursCourant(uint8_t mode);
bool ModifierModePlacementCoursCourant(uint8_t variable, uint8_t mode);
bool ModifierStatutPlaceCours(EnsembleCardinaux& cours, uint8_t variable);
bool ModifierMobiliteCours(EnsembleCardinaux& cours, uint8_t mode);
bool ModifierModePlacementCours(EnsembleCardinaux& cours, uint8_t variable, uint8_t mode);

// Rewrites the weeks of the current simple or whole course (and its fractions) for the mobility
// given, then sets `Mobile`.
void BasculerSemainesMobilite(bool mobile);
