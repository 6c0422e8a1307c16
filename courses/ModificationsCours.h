#pragma once
// The course setters of fields that may change on part of a course's weeks: weighting, second
// weighting, typology, site, memo, subject and duration, and the groupings. Each pushes its command
// number; when a server holds the base it sends the command (the current course's id as parameter)
// and changes nothing here, the server's orders bringing the change back, the course it answers being
// made current; otherwise it changes the course table, notifies, marks the base modified and
// compacts the split course.
//
// The weeks considered (`SemainesConsiderees`): a change reaches only those weeks of a course. A
// course with weeks outside them is first split so that those weeks form a course of their own (a
// mobile course without place is changed whole). A fraction that changes carries the change to its
// whole course. On a whole course the change goes to every fraction, unless the fractions already
// differ in duration, subject or resources (bit 2 of `DifferencesFractions`): then nothing changes.
//
// Payloads (little-endian, packed; week sets 7 bytes):
//   0x80190201/02 weighting, 03/04 second weighting, 05/06 typology (0 none), 0D subject on weeks,
//     0E/10 subject, 1D/1E site, 12 bytes: 0 the record's id, 4 weeks considered, 11 unused.
//     Example, weighting id 36 on weeks 1-52:
//     24 00 00 00 | FE FF FF FF FF FF 1F | 00
//   0x8019020B/0C memo, 263 bytes: 0 the text (length byte, 255 characters), 256 weeks considered.
//   0x80190211/12 duration, 16 bytes: 0 duration, 4 from-the-start byte, 5 use-diagnostic byte,
//     6 weeks considered, 13..15 unused.
//   0x80190218 grouping, 4 bytes: the grouping's id (0 none). 0x80190219 the same for a selection:
//     parameter the grouping's id, payload the selection. 0x8019021A automatic groupings: the selection.
// Selection variants (parameter 0) send the single-course payload followed by the selection (int32
// count and the courses' ids). The server answers an int32 count then a selection for 02, 04, 06, 0C,
// 12 and 1E, a selection for 10 and 19, nothing for 1A; the selection is replaced by the courses
// answered.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_MODIFIER_PONDERATION_COURS = 0x80190201;
inline constexpr uint32_t CM_MODIFIER_PONDERATION_T2_COURS = 0x80190203;
inline constexpr uint32_t CM_MODIFIER_TYPOLOGIE_DU_COURS = 0x80190205;
inline constexpr uint32_t CM_MODIFIER_MEMO_COURS = 0x8019020B;
inline constexpr uint32_t CM_MODIFIER_MATIERE_COURS_SUR_SEMAINES = 0x8019020D;
inline constexpr uint32_t CM_MODIFIER_MATIERE_COURS = 0x8019020E;
inline constexpr uint32_t CM_MODIFIER_MATIERE_SELECTION_COURS = 0x80190210;
inline constexpr uint32_t CM_MODIFIER_DUREE_COURS = 0x80190211;
inline constexpr uint32_t CM_MODIFIER_REGROUPEMENT_COURS = 0x80190218;
inline constexpr uint32_t CM_MODIFIER_REGROUPEMENT_SELECTION_COURS = 0x80190219;
inline constexpr uint32_t CM_GENERER_REGROUPEMENTS_COURS = 0x8019021A;
inline constexpr uint32_t CM_MODIFIER_SITE_COURS = 0x8019021D;

// Bits of `DifferencesFractions`: the fractions differ in a property (typology, weightings,
// protection, owner, memo, site, mobility, place status); in duration, subject or resources.
inline constexpr uint8_t kDifferenceProprietes = 1u << 1;
inline constexpr uint8_t kDifferenceDureeMatiereRessources = 1u << 2;

// The duration change code of the current course over the considered weeks.
uint8_t CodeModificationDureeCoursCourant(uint32_t duree, bool depuisDebut, bool diagnostic);

// What these setters need of units above or beside them; each optional.
struct ServicesModificationsCours {
  // The precondition code of a duration change of the current course (2 or more refuses it).
  TCrochet<uint8_t(uint32_t duree, bool depuisDebut, bool diagnostic)> CodeModificationDuree{"ServicesModifications.CodeModificationDuree", "courses/ModificationsCours", Repli(&CodeModificationDureeCoursCourant)};
};
extern ServicesModificationsCours ServicesModifications;

// The typology the current course had before the typology setter last changed it.
extern uint32_t TypologiePrecedenteCours;

// Weighting, second weighting, typology and site, by record number of their tables (the typology
// and the site may be 0: none). The selection variants answer the number of courses changed.
bool ModifierPonderationCoursCourant(uint32_t ponderation);
int32_t ModifierPonderationSelectionCours(EnsembleCardinaux& selection, uint32_t ponderation);
bool ModifierPonderationT2CoursCourant(uint32_t ponderation);
int32_t ModifierPonderationT2SelectionCours(EnsembleCardinaux& selection, uint32_t ponderation);
bool ModifierTypologieCoursCourant(uint32_t typologie);
int32_t ModifierTypologieSelectionCours(EnsembleCardinaux& selection, uint32_t typologie);
bool ModifierSiteCoursCourant(uint32_t site);
int32_t ModifierSiteSelectionCours(EnsembleCardinaux& selection, uint32_t site);
// Memo text of at most 255 characters; an empty text deletes the memo.
bool ModifierMemoCoursCourant(const std::string& texte);
int32_t ModifierMemoSelectionCours(EnsembleCardinaux& selection, const std::string& texte);

// The subject: on the weeks considered (needs the right to modify courses, refused for a course in
// limited access; "SupCoursCertainsCoursNonTraites" when fractions were left as they were), or the
// current record of the subject table on the whole course (the selection variant on whole courses).
bool ModifierMatiereCoursCourantSurSemaines(uint32_t matiere);
bool ModifierMatiereCoursCourant();
bool ModifierMatiereSelectionCours(EnsembleCardinaux& selection);

// Duration in slots; from the start: a placed course keeps its end. Refused for 0, without the right,
// when the course's weeks miss the weeks considered or the precondition code is 2 or more.
bool ModifierDureeCoursCourant(uint32_t duree, bool depuisDebut, bool diagnostic);
int32_t ModifierDureeSelectionCours(EnsembleCardinaux& selection, uint32_t duree, bool depuisDebut, bool diagnostic);

// The grouping (record number, 0 none) of the whole course and every fraction; a grouping left
// without course is deleted. The selection variant sets whole and simple courses.
bool ModifierRegroupementCoursCourant(uint32_t regroupement);
bool ModifierRegroupementSelectionCours(EnsembleCardinaux& selection, uint32_t regroupement);
// Groups the selected courses of one subject that have the same classes and division parts.
bool GenererRegroupementsCours(EnsembleCardinaux& selection);

// Installs the groupings table's hooks on the course table (whether a grouping is used, removing
// it from every course) and the group operations' course hooks.
void InitialiserModuleModificationsCours();
void FinaliserModuleModificationsCours();
