#pragma once
// Room groups: a room resource counting more than one room stands for the rooms linked to it. The
// commands attach rooms to a group, give a course a group for some weeks, dissociate a group from its
// rooms, and distribute the rooms of a group to its placed courses: each course's group link is
// replaced, week by week, by real rooms of the group chosen for continuity (a room already held on
// the neighbouring weeks, a room whose previous course shares the course's resources). Each command
// is sent to the server when no client holds the exclusive use of the base, else applied here.
//
// Payload of CM_GENERER_SALLES_DU_GROUPE_DE_SALLES (0x80240501, parameter 0), 416 bytes, little-endian:
//   0   int32  group id
//   4   int32  number of rooms n (at most 100)
//   8   int32  room ids [100], unused slots 0
//   408 7 bytes the calculation weeks (week set)
//   415 byte   0
// Example: group id 3360, rooms 560 and 1120, weeks 1..4:
//   20 0D 00 00 | 02 00 00 00 | 30 02 00 00 | 60 04 00 00 | 00 x 392 | 1E 00 00 00 00 00 00 | 00
#include <array>
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

class TTableauCardinaux;

inline constexpr uint32_t CM_AFFECTER_GROUPE_DE_SALLES_A_SALLE = 0x80240100;
inline constexpr uint32_t CM_MODIFIER_GROUPE_DE_SALLE_DU_TABLEAU_SALLE = 0x80240101;
inline constexpr uint32_t CM_AJOUTER_GROUPE_DE_SALLES_A_COURS = 0x80240400;
inline constexpr uint32_t CM_DISSOCIER_SALLES_DU_GROUPE_DE_SALLES = 0x80240500;
inline constexpr uint32_t CM_GENERER_SALLES_DU_GROUPE_DE_SALLES = 0x80240501;

inline constexpr int32_t kTaillePayloadGenererSalles = 416;
inline constexpr int32_t kMaximumSallesDistribuees = 100;
using PayloadGenererSalles = std::array<uint8_t, kTaillePayloadGenererSalles>;

// The payload from ids (rooms beyond the hundredth are not sent).
PayloadGenererSalles EcrirePayloadGenererSalles(int32_t groupe, const int32_t* salles, int32_t nombre,
                                                const TypeDomaineHebdomadaire& semaines);

// On the current room: its group becomes `groupe` (0: none).
bool AffecterGroupeDeSallesASalle(uint32_t groupe);
// The rooms of the set join the group (0: leave theirs). Sent to the server, the set becomes the rooms
// its answer names (empty when it refused).
bool ModifierGroupeDeSallesDesSalles(EnsembleCardinaux& salles, uint32_t groupe);
// Copies the set first; false when it is empty.
bool ModifierGroupeDeSallesListe(const EnsembleCardinaux& salles, uint32_t groupe);
// On the current course: the group for the weeks.
bool AjouterGroupeDeSallesACours(uint32_t groupe, const TypeDomaineHebdomadaire& semaines);
// On the current resource (a room group): every relation to its rooms is deleted.
bool DissocierSallesDuGroupe();
// On the current room group: the rooms it needs (the most links one of its courses has to it in
// one week, or the rooms attached below it when more), and what its courses say of bringing it back
// to one room: 4 nothing against it, 8 a course holds it twice in one week, 9 two of its placed
// courses meet on a common week.
int32_t NombreSallesNecessairesGroupe();
int32_t AnalyseCoursGroupeDeSalles();
// The resource commands' room-group cascades (deleting a group, changing a room's count), given
// when the placement starts.
void InstallerCascadesGroupesSalles();
void RetirerCascadesGroupesSalles();
// Distributes the rooms `salles` (1-based, at most 100 used) of the group to its placed courses.
bool GenererSallesDuGroupe(uint32_t groupe, const TTableauCardinaux& salles);

// Where the last distribution stood (read by the tests): the choices scored, the walks made, the
// weeks left on the group because no room offered them.
struct BilanDistribution {
  int32_t Parcours = 0;
  int32_t SemainesSansSalle = 0;
};
extern BilanDistribution BilanDerniereDistribution;
