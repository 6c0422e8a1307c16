#pragma once
// Period and resource changes applied to the course table itself, while this client holds the
// exclusive use of the base (or works on a stand-alone base). A period change first runs a dry run
// on a copy of the course, which cuts the record's week sets to what can change; then the course is
// taken off its place, its weeks change, the presence weeks of its resources follow, the sisters of
// a mobile fraction give or take the weeks, the whole course is recomputed from its fractions, the
// course goes back on its place on the weeks it keeps and on the added weeks that are free there, and
// the split course is compacted. A resource change adjusts, adds or removes the relations of each
// course (or each fraction) with the resource, a room group being booked once per room needed.
//
// Everything here works on the current course of the course table and leaves it where it was,
// except where said.

#include <cstdint>

#include "courses/Cours.h"
#include "foundation/Domaine.h"
#include "screens/courses/ModificationPeriodeCours.h"

namespace velcor::ecrans {

// What may change in a course's weeks.
struct InformationsDomaineCours {
  bool DomaineModifiable = false;  // its week set may change (mobile sessions)
  bool PlaceesModifiables = false; // its placed weeks may change (it has placed weeks)
  int32_t Minimum = 1;             // least and greatest number of weeks it may take
  int32_t Maximum = 52;
  TypeDomaineHebdomadaire InterditesDomaine;  // weeks that may neither enter nor leave its week set
  TypeDomaineHebdomadaire InterditesPlacees;  // nor its placed weeks
};
InformationsDomaineCours InformationsDomaine(const TypeCours& cours);

// Answers of the dry run.
inline constexpr uint8_t kPeriodeApplicable = 0;
inline constexpr uint8_t kPeriodeRienAChanger = 1;
inline constexpr uint8_t kPeriodeRefusee = 2;
inline constexpr uint8_t kPeriodeRefuseeNombreSemaines = 3;

// The dry run on the current course: 0 the change applies, 1 nothing to change, 2 refused, 3 refused
// for the course's count of weeks. The course is not touched. The record's week sets are cut to what
// the change would really do; with `garder` they stay cut, else the record is given back as it came.
uint8_t TesterModificationPeriode(ModificationPeriode& p, bool garder);

// The period change of the current course; false when it is refused (nothing changed then).
bool ModifierPeriodeCoursCourant(const ModificationPeriode& p);
// Applies a period record to the current course's fields and adjusts each of its relations.
void AppliquerPeriodeCoursCourant(const ModificationPeriode& a);
// Adjusts the relation `relation` (record number) of the current course to a period record.
void AjusterPresenceRelation(uint32_t relation, const ModificationPeriode& a);
// The whole course of the current fraction or split course from its fractions (weeks, counts and its
// resources' presence); the current course is kept.
void RecalculerCoursEntierEtPresences();
// On the current whole course: each resource's relations, rank by rank, become the union of its
// fractions' relations of that rank.
void RecalculerPresencesRessourcesCours();
void RecalculerPresenceRessourceCours(uint32_t ressource);

// Consequence bits of placing the current course (every fraction of a split course) on the weeks at
// the place (the slot count: no place).
inline constexpr uint8_t kConsequenceUneNonPlacee = 0x01;
inline constexpr uint8_t kConsequencePlusieursNonPlacees = 0x02;
inline constexpr uint8_t kConsequenceUnePlacee = 0x04;
inline constexpr uint8_t kConsequencePlusieursPlacees = 0x08;
inline constexpr uint8_t kConsequenceUneFeriee = 0x10;
inline constexpr uint8_t kConsequencePlusieursFeriees = 0x20;
uint8_t ConsequencesAjoutSemaines(int32_t place, const TypeDomaineHebdomadaire& semaines, bool feriesAutorises);

// The local period change of a list: each course of `liste` changed or moved to `refuses`. Answers
// whether any course changed.
bool ModifierPeriodeListeLocale(const ModificationPeriode& p, TListeCours& liste, TListeCours& refuses);

// Resource changes (the resource as a record number of the resource table).
// The preparation for the current course and the resource: the sets cut by rights, the last-resource
// rule, the course's weeks and the locked weeks, and the free weeks; false when nothing is left or a
// week to add is not free while every one must be.
bool PreparerModificationRessource(uint32_t ressource, ModificationRessource& m);
// The change on the current course (not split); `m.NombreTraites` counts it when it is treated.
void AppliquerModificationRessource(uint32_t ressource, ModificationRessource& m);
// The change on the current course (each fraction of a split course), then its whole course's
// presences and compaction. True when a course was treated.
bool ModifierRessourceCoursCourantLocal(uint32_t ressource, ModificationRessource& m);
// The change on each course of the list (the vanished courses of the list replaced by their whole
// courses afterwards).
bool ModifierRessourceListeLocale(uint32_t ressource, ModificationRessource& m, TListeCours& liste);

// The course commands' change of a course's resources, done with the above: fills
// `ModifierRessourceCoursEcrans`.
void InstallerModificationRessourceLocale();
void RetirerModificationRessourceLocale();

}  // namespace velcor::ecrans
