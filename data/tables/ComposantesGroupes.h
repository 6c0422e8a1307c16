#pragma once
// The composition of a group of students: its components are classes and class parts, held by the
// resource relations (group, component), and the group's courses carry them among their resources.
// Adding a component checks that it is not already reached through the group, that its courses do
// not collide with the group's and that it is free when the group's courses are placed; the group's
// courses then take the component, and removing it takes it off them again. A course under limited
// access for the connected user only has its grouping adjusted.
//
// While another client may change the base the two operations are sent as commands (parameter 0,
// with the wait window) and change nothing here; the server's order makes the changes. Payload, 16
// bytes: 0 int32 component id, 4 int32 group id (stored ids of the resource table), 8 the 7-byte week
// set of the current course selection, 15 zero. Example: component id 560, group id 1120, weeks 1
// and 2: 30 02 00 00 | 60 04 00 00 | 06 00 00 00 00 00 00 | 00.

#include <cstdint>
#include <functional>

#include "foundation/Domaine.h"
#include "foundation/Crochet.h"

inline constexpr uint32_t CM_AJOUTER_COMPOSANTE_AU_GROUPE = 0x80230400;
inline constexpr uint32_t CM_SOUSTRAIRE_COMPOSANTE_DU_GROUPE = 0x80230500;
inline constexpr int32_t kTaillePayloadComposante = 16;

// Why a component cannot be added (TesterAjoutComposanteAuGroupe).
inline constexpr int32_t kAjoutComposantePossible = 0;
inline constexpr int32_t kAjoutComposanteGenre = 1;       // not a class or part, or not a group
inline constexpr int32_t kAjoutComposanteLiee = 2;        // already reached through the group
inline constexpr int32_t kAjoutComposanteCours = 3;       // a course of the component collides
inline constexpr int32_t kAjoutComposanteIndisponible = 4;// not free when the group's courses are
inline constexpr int32_t kAjoutComposanteAbsente = 5;     // missing, or the group itself

// What the group operations need of the courses and of the group screens, installed by those
// floors. Unset, a check refuses and no course is changed.
struct CrochetsComposantesGroupes {
  // The week set of the current course selection (the payload's weeks); unset, no week.
  TCrochet<TypeDomaineHebdomadaire()> SemainesSelectionCours{"CrochetsGroupes.SemainesSelectionCours", "grid/ModulesGrille",
                                                              TypeDomaineHebdomadaire{}};
  // Whether the component is free at the places of every course of the group on all its weeks;
  // unset, the check refuses.
  TCrochet<bool(uint32_t composante, uint32_t groupe)> SansConflitDisponibilite{
      "CrochetsGroupes.SansConflitDisponibilite", "courses/SemainesLibresCours", false};
  // The course table's position, kept around the changes.
  TCrochet<void()> SauverPointeurCours{"CrochetsGroupes.SauverPointeurCours", "courses/CommandesCours", SansEffet};
  TCrochet<void()> RestaurerPointeurCours{"CrochetsGroupes.RestaurerPointeurCours", "courses/CommandesCours", SansEffet};
  // The course is the parent of a split course (left alone); unset, every course is left alone.
  TCrochet<bool(uint32_t cours)> CoursParentDeCoupure{"CrochetsGroupes.CoursParentDeCoupure", "courses/CommandesCours", true};
  // The course is under limited access for the connected user; then only its grouping is adjusted.
  // Unset, every course counts as closed to the user.
  TCrochet<bool(uint32_t cours)> CoursEnAccesLimite{"CrochetsGroupes.CoursEnAccesLimite", "courses/CommandesCours", true};
  TCrochet<void(uint32_t cours)> AjusterRegroupementDuCours{"CrochetsGroupes.AjusterRegroupementDuCours",
                                                            "courses/GroupementsCours", NonBranche};
  // The resource added to or removed from the course over all weeks.
  TCrochet<void(uint32_t cours, uint32_t ressource)> AjouterRessourceCours{"CrochetsGroupes.AjouterRessourceCours",
                                                                          "courses/CommandesCours", SansEffet};
  TCrochet<void(uint32_t cours, uint32_t ressource)> RetirerRessourceCours{"CrochetsGroupes.RetirerRessourceCours",
                                                                          "courses/CommandesCours", SansEffet};
};
extern CrochetsComposantesGroupes CrochetsGroupes;

// 0 when the component (record number of a class or part) may be added to the group, else the
// reason above. The resource table's position is kept.
int32_t TesterAjoutComposanteAuGroupe(uint32_t composante, uint32_t groupe);
// True when the change was made here or the request succeeded; false for records of the wrong
// kinds or a refused addition. The request carries the weeks of the current course selection, or
// those given.
bool AjouterComposanteAuGroupe(uint32_t composante, uint32_t groupe);
bool AjouterComposanteAuGroupeSurSemaines(uint32_t composante, uint32_t groupe, const TypeDomaineHebdomadaire& semaines);
bool SoustraireComposanteDuGroupe(uint32_t composante, uint32_t groupe);
// False when the group has exactly one component and at least one course: its last component
// cannot go.
bool PeutSoustraireComposanteDuGroupe(uint32_t groupe);
// The current resource has no resource below it.
bool GroupeSansComposante();
// The group screens' tree walk: a node of the kinds 3 to 5 (class, parts) holding a resource adds
// that resource to the group. Never stops the walk (false).
bool AjouterComposanteDuNoeud(uint8_t genreNoeud, uint32_t ressource, uint32_t groupe);
// The current resource, when a group: its computed headcount becomes the sum of its components'.
void RecalculerEffectifGroupe();
