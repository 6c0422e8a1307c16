#pragma once
// Period and resource changes of a list of courses, as one command each: the weeks of the courses
// (0x801c0200), a resource added to or removed from a list of courses (0x801c0201) or from the
// current course (0x801c0202). While no client holds the exclusive use of the base, the record and
// its two course lists go to the data server and come back in its answer, which is checked before it
// is believed: an answer whose list lengths do not match its size or its id counts is a refused
// request. A refused request leaves every course of the list refused.
//
// Payload (little-endian): the record (44 bytes for a period change, 24 for a resource change), then
// the courses to change and the refused courses, each an int32 byte length followed by an id list
// (int32 count, then one int32 course id per course). Example, a period change adding week 3 to the
// placed weeks of course id 102 at place 10, nothing refused:
//   00 x14 | 08 00 00 00 00 00 00 | 00 x7 | 00 | 00 00 00 | 00 00 00 00 | 00 | 00 | 00 | 00 |
//   0A 00 00 00 | 08 00 00 00 | 01 00 00 00 66 00 00 00 | 04 00 00 00 | 00 00 00 00
//
// In exclusive use the changes are applied here (screens/courses/ModificationPeriodeLocale.h).

#include <cstdint>
#include <vector>

#include "foundation/Domaine.h"
#include "screens/courses/SupAffCours.h"

namespace velcor::ecrans {

inline constexpr uint32_t CM_MODIFIER_PERIODE_COURS = 0x801C0200;
inline constexpr uint32_t CM_MODIFIER_RESSOURCE_LISTE_COURS = 0x801C0201;
inline constexpr uint32_t CM_MODIFIER_RESSOURCE_COURS_COURANT = 0x801C0202;

// The weeks of a list of courses. Week sets are those of weeks 1 to 52.
struct ModificationPeriode {
  TypeDomaineHebdomadaire AjoutDomaine;      // weeks added to the week set
  TypeDomaineHebdomadaire RetraitDomaine;    // weeks taken from the week set
  TypeDomaineHebdomadaire AjoutPlacees;      // weeks added to the placed weeks
  TypeDomaineHebdomadaire RetraitPlacees;    // weeks taken from the placed weeks
  bool Remplacer = false;                    // a course placed again keeps none of its placed weeks
  int32_t NombreSemaines = 0;                // new number of weeks; 0 unchanged
  bool Retirer = false;                      // weeks taken from a course leave its resources too
  uint8_t EtatsVerrouillesModifiables = 0;   // bit n: locked state n may change (1 and 5)
  bool FeriesAutorises = false;              // placing on public holidays allowed
  int32_t Place = 0;                         // where added weeks go; the slot count: the course's own
};
inline constexpr int32_t kTailleModificationPeriode = 44;

// A resource added to or removed from courses on weeks.
struct ModificationRessource {
  TypeDomaineHebdomadaire SemainesAjout;    // weeks in which the resource is added
  TypeDomaineHebdomadaire SemainesRetrait;  // weeks in which it is removed
  bool AjouterSiAbsente = false;            // a course without the resource receives it
  bool GarderLibres = false;                // keep only the free weeks (else all must be free)
  bool SansControleDerniere = false;        // the resource may lose all its presence in a course
  int32_t NombreTraites = 0;                // courses treated, set by the engine
};
inline constexpr int32_t kTailleModificationRessource = 24;

// The record's bytes and back.
void EcrireEnregistrementPeriode(const ModificationPeriode& m, uint8_t* octets);
void LireEnregistrementPeriode(const uint8_t* octets, ModificationPeriode& m);
void EcrireEnregistrementRessource(const ModificationRessource& m, uint8_t* octets);
void LireEnregistrementRessource(const uint8_t* octets, ModificationRessource& m);

// The payload: the record's bytes, then the two course lists (record numbers of the course table;
// courses gone are left out).
std::vector<uint8_t> EcrireListesModification(const std::vector<uint8_t>& enregistrement, const TListeCours& liste,
                                              const TListeCours& refuses);
// Reads an answer of `taille` bytes laid out as the payload with a record of `tailleEnregistrement`
// bytes: the record's bytes into `enregistrement`, the lists into `liste` and `refuses`. False, and
// nothing changed, when a list's byte length runs past the answer or differs from its id count's.
bool LireListesModification(const uint8_t* reponse, int32_t taille, int32_t tailleEnregistrement,
                            std::vector<uint8_t>& enregistrement, TListeCours& liste, TListeCours& refuses);

// The period change of the list `liste`; `refuses` receives the courses refused. True at once when
// the record asks for nothing. With `rendreCompte`, the counts are told and the selection taken
// again. Answers whether any course changed.
bool ModifierPeriodeListe(ModificationPeriode& m, TListeCours& liste, TListeCours& refuses, bool rendreCompte);

// The resource change (resource record number) of a list of courses, and of the current course.
// Answers whether a course was treated; `m.NombreTraites` is the count.
bool ModifierRessourceListe(uint32_t ressource, ModificationRessource& m, TListeCours& liste, TListeCours& refuses,
                            bool rendreCompte);
bool ModifierRessourceCoursCourant(uint32_t ressource, ModificationRessource& m, bool rendreCompte);

}  // namespace velcor::ecrans
