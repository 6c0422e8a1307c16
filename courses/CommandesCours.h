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
//   0x80190501 adding a resource, 28 bytes: 0 resource id, 4 presence weeks, 11..23 unused, 24 option
//     A, 25 option B, 26..27 unused. 0x80190503 removing one, 28 bytes: 0 resource id, 4 the resource's
//     weeks, 11 weeks considered, 18..19 unused, 20 id of the link (0 none), 24 option B, 25 option A.
//     Example, adding resource id 560 on weeks 1-2, options 1 and 0:
//     30 02 00 00 | 06 00 00 00 00 00 00 | 00 x13 | 01 | 00 | 00 00
//   0x80190502 replacing a resource in a selection of courses: parameter 0, a 24-byte header (0 id of
//     the resource taken out or 0, 4 option C, 5 weeks, 12 option B, 13..15 unused, 16 int32 number of
//     passes, 20 option A, 21..23 unused), then the courses (int32 count and their ids), then the
//     resources put in (int32 count and their ids); answer: the selection of the courses changed.
//     Example, taking out resource id 560 on weeks 1-52 for one course (id 102), one pass, putting in
//     resource id 1120, options A 1, B 0, C 0:
//     30 02 00 00 | 00 | FE FF FF FF FF FF 1F | 00 | 00 00 00 | 01 00 00 00 | 01 | 00 00 00 |
//     01 00 00 00 66 00 00 00 | 01 00 00 00 60 04 00 00
//
// A command that changes several courses (a whole course through its fractions, a selection)
// answers whether every one of them changed.

#include <cstdint>
#include <vector>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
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
inline constexpr uint32_t CM_AJOUTER_RESSOURCE_COURS_COURANT = 0x80190501;
inline constexpr uint32_t CM_REMPLACER_RESSOURCE_COURS = 0x80190502;
inline constexpr uint32_t CM_RETIRER_RESSOURCE_COURS_COURANT = 0x80190503;

// The course screens' change of a course's resources (adding or removing the resource on the weeks
// with option A); answers the number of courses changed. By default the link commands on the
// current course.
extern TCrochet<int32_t(bool ajouter, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                             uint8_t optionA)>
    ModifierRessourceCoursEcrans;

// The course screens' free weeks: of the weeks given, those in which the current resource and the
// resources linked to it are free at the current course's place, the link given (record number, 0
// none) left out of the search. Unset, no week counts as free.
extern TCrochet<TypeDomaineHebdomadaire(const TypeDomaineHebdomadaire& semaines, uint32_t lienExclu)>
    SemainesLibresALaPlaceDuCours;

// The connected user's right to create courses; granted when unset.
extern bool (*DroitCreerCours)();

// Sends a selection command (the header bytes, then the selection's ids); the selection becomes the
// courses answered, after an int32 count when `avecCompte`. Answers that count, else the number of
// courses answered; -1 when the request was refused. `suite` follows the selection in the payload.
int32_t EnvoyerSelectionCours(uint32_t commande, int32_t parametre, const std::vector<uint8_t>& entete,
                              EnsembleCardinaux& selection, bool avecCompte, const std::vector<uint8_t>& suite = {});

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

// Adds the resource (record number) to the current course on the weeks, narrowed to the course's
// (or its whole course's) domain. Refused for a missing resource or one in limited access. Option A
// is used here and sent, option B only sent.
bool AjouterRessourceCoursCourant(uint32_t ressource, const TypeDomaineHebdomadaire& semaines, uint8_t optionA,
                                  uint8_t optionB);
// Removes it on the weeks (the link only travels in the request); true when exactly one course
// changed.
bool RetirerRessourceCoursCourant(uint32_t ressource, const TypeDomaineHebdomadaire& semaines, uint32_t lien,
                                  uint8_t optionA, uint8_t optionB);
// Takes resource `aRetirer` (record number, 0 none) out of the selected courses and puts in each
// resource of `aMettre` (record numbers), `passes` times over the selection per resource put in, on
// the weeks. A resource put in goes where it is free at the course's place (`SemainesLibresALaPlace-
// DuCours`), or anywhere with option B; without a resource to put in, a course left without any
// resource takes `aRetirer` back (with option B). Option C 1 adds a resource already present on all
// the weeks anyway. The selection becomes the courses changed. False when there is nothing to take
// out nor to put in, or the request was refused.
bool RemplacerRessourceCours(uint32_t aRetirer, const EnsembleCardinaux& aMettre, EnsembleCardinaux& cours,
                             uint8_t optionA, int32_t passes, uint8_t optionB, const TypeDomaineHebdomadaire& semaines,
                             uint8_t optionC);
// Fills the group operations' course hooks (a resource added to or removed from a course on every
// week) when they are unset.
void InstallerCrochetsGroupesCours();
