#pragma once
// Course commands of family 0x8019 that need nothing of the placement: creation, protection,
// headcount and the state changes. Each setter pushes its command number; when a server holds the
// base it sends the command with its payload (the current course's id as parameter) and changes
// nothing here, the server's modification orders bringing the change back; otherwise it changes the
// course table, notifies the change and marks the base modified.
//
// Payloads (little-endian, packed; week sets 7 bytes):
//   0x80190100 creation, 28 bytes: 0 subject id, 4 duration, 8 wanted weeks, 12 week domain,
//     19 placed weeks, 26 Mobile byte, 27 unused; answer: the new course's id. Example, subject
//     id 228, 2 slots, 3 weeks of weeks 1-3, not mobile:
//     E4 00 00 00 | 02 00 00 00 | 03 00 00 00 | 0E 00 00 00 00 00 00 | 0E 00 00 00 00 00 00 | 00 | 00
//   0x80190209 protection, 5 bytes: 0 level, 1 owner (length byte and 3 characters).
//   0x80190216 headcount, 4 bytes: the headcount; 0x80190217 the same for a selection: parameter 0,
//     the headcount then the selection (int32 count and the courses' ids); answer: a selection.
//   0x80190282/84/86/88/8A lock, unlock, make placeable, make not placeable, soft lock: no payload;
//     the selection variants (+1) send the selection and answer the selection of changed courses.
//
// A command that changes several courses (a whole course through its fractions, a selection)
// answers whether every one of them changed.

#include <cstdint>
#include <string>

#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_COURS = 0x80190100;
inline constexpr uint32_t CM_MODIFIER_PROTECTION_COURS = 0x80190209;
inline constexpr uint32_t CM_MODIFIER_EFFECTIF_COURS = 0x80190216;
inline constexpr uint32_t CM_MODIFIER_EFFECTIF_SELECTION_COURS = 0x80190217;
inline constexpr uint32_t CM_VERROUILLER_COURS = 0x80190282;
inline constexpr uint32_t CM_DEVERROUILLER_COURS = 0x80190284;
inline constexpr uint32_t CM_RENDRE_PLACABLE_COURS = 0x80190286;
inline constexpr uint32_t CM_RENDRE_NON_PLACABLE_COURS = 0x80190288;
inline constexpr uint32_t CM_VERROUILLER_SOUPLE_COURS = 0x8019028A;

// The connected user's right to create courses; granted when unset.
extern bool (*DroitCreerCours)();

// A new course (current once made): subject record number, duration, wanted weeks, week domain,
// placed weeks, Mobile. Refused for a duration of 0 or without the right.
bool CreerCours(uint32_t matiere, uint32_t duree, uint32_t semainesVoulues, const TypeDomaineHebdomadaire& domaine,
                const TypeDomaineHebdomadaire& placees, bool mobile);

// Level and owner code (at most 3 characters); a whole course's fractions follow.
bool ModifierProtectionCoursCourant(uint8_t niveau, const std::string& proprietaire);

bool ModifierEffectifCoursCourant(int32_t effectif);
bool ModifierEffectifSelectionCours(EnsembleCardinaux& selection, int32_t effectif);

// State changes: a whole course through every fraction; a fraction or simple course only from the
// states allowed (lock from 2, 5; soft lock from 2, 1; unlock from 1, 5; not placeable from 0, 3;
// placeable from 4).
bool VerrouillerCoursCourant();
bool VerrouillerSoupleCoursCourant();
bool DeverrouillerCoursCourant();
bool RendreNonPlacableCoursCourant();
bool RendrePlacableCoursCourant();
bool VerrouillerSelectionCours(EnsembleCardinaux& selection);
bool VerrouillerSoupleSelectionCours(EnsembleCardinaux& selection);
bool DeverrouillerSelectionCours(EnsembleCardinaux& selection);
bool RendreNonPlacableSelectionCours(EnsembleCardinaux& selection);
bool RendrePlacableSelectionCours(EnsembleCardinaux& selection);

// The whole course's state from its fractions': the highest ranking of failed, to place, placed,
// soft-locked, locked, not placeable (from not placeable); written when it differs. For the current
// whole course; true when it changed.
bool EtatCoursEntierDepuisFractions();

// After a placement, an unplacing or a duration change: the presence weeks of each resource linked
// to the current course on its weeks (placed weeks when placed, else its domain), and of the
// resources linked to it, are added to that resource's modified weeks. Only for a placed course
// unless `demande`.
void MarquerSemainesRessourcesModifiees(bool demande);
