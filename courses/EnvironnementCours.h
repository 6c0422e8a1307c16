#pragma once
// What the course tables need of the rest of the system, in one place: the connected user, the
// week grid's size, the clock, the base's locked weeks, the user's rights, and the reference tables
// that courses and subjects name (weightings, typologies, groupings, sites, course fractions).
// Each is a hook that the unit owning it installs at start-up; with none installed the default
// below answers, so a base opened without a server works from the tables alone.
//
// A reference table is reached through the persistent-table registry: a record is found by id with
// the table's own positioning routine, and a record's id is the int32 that opens every in-memory
// record of a table unit (the pass-through unit's included).

#include <cstdint>
#include <functional>
#include <string>

#include "data/base/Emplacements.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ponderations.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Calendrier.h"
#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "data/base/Emplacements.h"

// Without the program's wiring: the connected user's code, the clock, the resource table's access.
std::string CodeUtilisateurConnecteCours();
TDateTime MaintenantHorlogeCours();
bool RessourceEnAccesLimiteParTable(uint32_t ressource);

struct EnvironnementCoursHooks {
  // The connected user's 3-character code (by default the resource services' one) and owner code
  // ("" by default).
  TCrochet<std::string()> CodeUtilisateur{"EnvironnementCours.CodeUtilisateur", "shell/BrancherUtilisateurs", Repli(&CodeUtilisateurConnecteCours)};
  TCrochet<std::string()> CodeProprietaire{"EnvironnementCours.CodeProprietaire", "shell/BrancherUtilisateurs", std::string()};
  // Places of the week grid (working days x slots per day): the place value meaning "no place".
  TCrochet<uint32_t()> NombrePlacesSemaine{"EnvironnementCours.NombrePlacesSemaine", "screens/courses/BrancherCours", uint32_t{0}};
  // The current time; the system clock by default.
  TCrochet<TDateTime()> Maintenant{"EnvironnementCours.Maintenant", "shell/ApplicationClient", Repli(&MaintenantHorlogeCours)};
  // The base parameters' locked weeks; none by default.
  TCrochet<TypeDomaineHebdomadaire()> SemainesVerrouillees{"EnvironnementCours.SemainesVerrouillees", "screens/courses/BrancherCours", kDomaineVide};
  // User rights on subjects (create, delete, modify); granted by default.
  TCrochet<bool()> DroitCreerMatieres{"EnvironnementCours.DroitCreerMatieres", "screens/courses/BrancherCours", false};
  TCrochet<bool()> DroitSupprimerMatieres{"EnvironnementCours.DroitSupprimerMatieres", "screens/courses/BrancherCours", false};
  TCrochet<bool()> DroitModifierMatieres{"EnvironnementCours.DroitModifierMatieres", "screens/courses/BrancherCours", false};
  // The rights to modify and to delete courses; granted by default.
  TCrochet<bool()> DroitModifierCours{"EnvironnementCours.DroitModifierCours", "screens/courses/BrancherCours", false};
  TCrochet<bool()> DroitSupprimerCours{"EnvironnementCours.DroitSupprimerCours", "screens/courses/BrancherCours", false};
  // Whether a resource is in limited access for the connected user; by default the rooms'
  // limited-access lists say (data/tables/AccesLimitesRessources.h).
  TCrochet<bool(uint32_t ressource)> RessourceEnAccesLimitePour{"EnvironnementCours.RessourceEnAccesLimitePour", "data/tables/AccesLimitesRessources", Repli(&RessourceEnAccesLimiteParTable)};
};
extern EnvironnementCoursHooks EnvironnementCours;

std::string UtilisateurConnecteCours();
std::string CodeProprietaireConnecte();
uint32_t NombrePlacesSemaine();
TDateTime MaintenantCours();
TypeDomaineHebdomadaire SemainesVerrouilleesBase();
// Whether the resource is closed to the connected user (the hook when installed).
bool RessourceEnAccesLimiteCours(uint32_t ressource);
// The weighting of value 36000 (0 when absent); the default typology is the typologies' own
// `TypologieCoursParDefaut`.
uint32_t PonderationNeutre();
// The reference tables by slot (data/base/Emplacements.h; the weightings' is kEmplacementPonderations).
inline constexpr int32_t kEmplacementTypologies = 10;
inline constexpr int32_t kEmplacementRegroupements = 25;
inline constexpr int32_t kEmplacementMemos = 26;
inline constexpr int32_t kEmplacementRelationsCours = 28;
inline constexpr int32_t kEmplacementFractions = 29;

// The record number of the id in the slot's table (its current record unchanged), or 0. Inline: a
// base's reading asks it for every reference of every course and link read, which a table read by
// positions answers at once (NumeroLuPositionnable); any other is searched (NumeroReferenceCherchee).
uint32_t NumeroReferenceCherchee(int32_t emplacement, int32_t ident);
inline uint32_t NumeroReference(int32_t emplacement, int32_t ident) {
  uint32_t lu = 0;
  if (emplacement >= 0 && emplacement < kNombreEmplacements &&
      NumeroLuPositionnable(NumerosTables[emplacement], ident, lu))
    return lu;
  return NumeroReferenceCherchee(emplacement, ident);
}
// The id of the record number in the slot's table (its current record unchanged), or 0.
int32_t IdentReference(int32_t emplacement, uint32_t numero);
// Whether the record number is a record of the slot's table.
bool ReferenceExiste(int32_t emplacement, uint32_t numero);
// The slot's record count; 0 without a table.
int32_t NombreReferences(int32_t emplacement);

// A short string (length byte, then up to `longueur` characters) from and to a field of
// longueur + 1 bytes; the bytes past the text are written as 0 and a length past the field is cut.
std::string LireTexteCourt(const uint8_t* champ, int32_t longueur);
void EcrireTexteCourt(uint8_t* champ, int32_t longueur, const std::string& texte);
