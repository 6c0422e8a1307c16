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
//     answer: the id of the course unplaced. 0x80190281 the same for a selection: parameter 0, the 9
//     bytes then the selection (int32 count and the courses' ids); answer: a selection.
//   0x80190300 deletion, 16 bytes: 0 whole-course byte, 1 states that may be deleted (bit n: state n),
//     2 weeks considered, 9..15 unused; no answer. 0x80190301 the same for a selection: the 16 bytes
//     with an int32 0 at 12, then the selection; answer: int32 number of courses not deleted.
//     Example, a whole course, states 1 and 5, weeks 3-4:
//     01 | 22 | 18 00 00 00 00 00 00 | 00 00 00 00 00 00 00
//   0x80190101 duplication, 7 bytes: the weeks copied onto; answer: the id of the copy (made current).
//     0x80190102 the same for a selection: parameter 0, the 7 bytes then the selection; answer: the
//     selection of the copies. Example, weeks 3-4: 18 00 00 00 00 00 00

#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_DUPLIQUER_COURS = 0x80190101;
inline constexpr uint32_t CM_DUPLIQUER_SELECTION_COURS = 0x80190102;
inline constexpr uint32_t CM_PLACER_COURS = 0x80190213;
inline constexpr uint32_t CM_DEPOSITIONNER_COURS = 0x80190280;
inline constexpr uint32_t CM_DEPOSITIONNER_SELECTION_COURS = 0x80190281;
inline constexpr uint32_t CM_SUPPRIMER_COURS = 0x80190300;
inline constexpr uint32_t CM_SUPPRIMER_SELECTION_COURS = 0x80190301;

// The connected user's right to delete courses; granted when unset.
extern bool (*DroitSupprimerCours)();

// Places the current course at the place with the target state on the weeks. A locked course stays
// locked, a soft-locked one placed with state 2 stays soft-locked. Unless forced, nothing happens
// (false) when the weeks meet those refused at the place (with `diagnostic`: refused for other
// reasons than occupation, or tolerated, as the diagnosis shows them).
bool PlacerCoursCourant(int32_t place, uint8_t etat, const TypeDomaineHebdomadaire& semaines, uint8_t option,
                        bool force, bool diagnostic);
// Unplaces the current course over the weeks considered, unless it is in a protected state (bit n:
// state n); a whole course through its fractions (true when all of them were unplaced).
bool DepositionnerCoursCourant(uint8_t portee, uint8_t etatsProteges);
// Unplaces every selected course not to place, then compacts their split courses once; the
// selection keeps the courses now standing for those unplaced. True when all were unplaced.
bool DepositionnerSelectionCours(EnsembleCardinaux& selection, uint8_t portee, uint8_t etatsProteges);

// Deletes the current course on the weeks considered (on every week with `toutesSemaines`): whole
// (its fractions first) when asked or when its weeks lie within them, else those weeks are taken out
// of it. A course locked or soft-locked is kept unless its state is in `etatsSupprimables`. Answers
// the number of fractions left as they were (locally; 0 once sent, 1 when refused).
int32_t SupprimerCoursCourant(bool coursEntier, uint8_t etatsSupprimables, bool toutesSemaines);
// The sum over the selection; a course that cannot be reached counts 1, and every course does
// without the right to delete courses.
int32_t SupprimerSelectionCours(EnsembleCardinaux& selection, bool coursEntier, uint8_t etatsSupprimables);

// What duplication needs of the grid floor; optional.
struct EnvironnementDuplicationHooks {
  // Copies the unavailability and wish slot sets of a course onto another (record numbers).
  TCrochet<void(uint32_t source, uint32_t copie)> CopierIndisponibilitesCours{"EnvironnementDuplication.CopierIndisponibilitesCours", "screens/courses/BrancherCours", SansEffet};
};
extern EnvironnementDuplicationHooks EnvironnementDuplication;

// Copies the current course onto the weeks (which become the weeks considered), as a course to
// place; with `coursEntier` (record number) the copy joins that whole course as a fraction. A whole
// course is copied with its fractions. Nothing is copied unless the weeks meet the course's domain
// and one of its resources there is not a room in limited access for the user, nor when the copy
// would want no week; refused without the right to create courses. The copy is current afterwards.
// Its links are copied on its weeks, rooms in limited access for the user left out.
bool DupliquerCoursCourant(const TypeDomaineHebdomadaire& semaines, uint32_t coursEntier = 0);
// Copies each selected course, compacts the copy and sets its grouping right; the selection becomes
// the copies. True when every course was copied.
bool DupliquerSelectionCours(EnsembleCardinaux& selection, const TypeDomaineHebdomadaire& semaines);
