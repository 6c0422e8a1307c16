#pragma once
// Extraction of courses by criteria: the "Extraire les cours" window fills a `TCriteresCours`, then
// `AppliquerCriteresCours` reconsiders every course that is not a fraction in the given mode. A
// criterion left empty (no weeks, no subject, duration 0...) lets every course pass. A whole course
// passes its own kind and placement tests, then when one of its fractions passes the rest; a
// fraction is never reconsidered alone (its whole course carries it).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "courses/Extraction.h"
#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

// States allowed (bits): "Verrouillés" covers states 1 and 5.
inline constexpr uint8_t kCritereVerrouilles = 1u << 0;
inline constexpr uint8_t kCriterePlaces = 1u << 1;
inline constexpr uint8_t kCritereNonPlaces = 1u << 2;
inline constexpr uint8_t kCritereNonPlacables = 1u << 3;
inline constexpr uint8_t kCritereEnEchec = 1u << 4;
inline constexpr uint8_t kCritereTousEtats = 0x1F;

// Grid cells: "Cours chevauchants la plage" or "Cours entièrement dans la plage".
inline constexpr uint8_t kCellulesChevauchantes = 0;
inline constexpr uint8_t kCellulesEntierement = 1;

struct TCriteresCours {
  // Kind: "Non fractionnés" (simple courses), "Fractionnés" (whole courses).
  bool NonFractionnes = true;
  bool Fractionnes = true;
  // Placement properties: "Place fixe" with "Séances non mobiles" and "Séances mobiles"; "Place
  // variable" with "Séances ni mobiles ni cumulables", "Séances mobiles" and "Séances cumulables".
  // With `ToutesProprietes` (neither parent box ticked) every course passes, the not-placeable ones
  // included; otherwise a not-placeable course never passes and the others need their pair.
  bool ToutesProprietes = true;
  bool PlaceFixe = true;
  bool FixeNonMobiles = true;
  bool FixeMobiles = true;
  bool PlaceVariable = true;
  bool VariableNiMobilesNiCumulables = true;
  bool VariableMobiles = true;
  bool VariableCumulables = true;
  // Weeks chosen (empty: none).
  TypeDomaineHebdomadaire Semaines;
  uint32_t Duree = 0;  // 0: any
  std::vector<uint32_t> Matieres;       // record numbers; empty: any
  uint8_t Etats = kCritereTousEtats;
  std::vector<uint32_t> Typologies;     // empty: any
  std::vector<uint32_t> Regroupements;  // empty: any
  uint32_t Ponderation = 0;             // 0: any
  std::string Proprietaire;             // 3 characters; empty: any
  std::string Utilisateur;              // empty: any
  int32_t MinimumEnseignants = 0;
  int32_t MinimumClasses = 0;
  std::vector<uint32_t> Cellules;       // places of the week grid; empty: any
  uint8_t ModeCellules = kCellulesChevauchantes;
  TSitesExtraction Sites;               // empty: any
  std::vector<uint32_t> Ressources;     // record numbers; empty: any
  bool ToutesLesRessources = false;     // "Toutes ces ressources", else "Au moins une de ces"
};

// Whether the chosen user may reach the current course (the users' floor); every course by default.
extern TCrochet<bool(const std::string& utilisateur)> CoursAccessiblePour;

// The current course against the criteria; the course table ends where it started.
bool CoursSatisfaitCriteres(const TCriteresCours& criteres);
// Every course other than a fraction, in course-table order: mode 0 sets its extraction to the
// answer (skipping the courses out of the extraction when `limite`), mode 1 puts in the courses out
// of it that pass, mode 2 takes out the courses in it that pass. Runs under the wait window.
void AppliquerCriteresCours(const TCriteresCours& criteres, uint8_t mode, bool limite);
