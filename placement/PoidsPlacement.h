#pragma once
// The settings that steer automatic placement. The nine weights of the placement criteria are kept
// with the base (the placement options of data/base/LibellesHeures.h, reset by command 0x80050000);
// placement reads them here, each clamped to the range it may take, so that no stored or received
// value can push a cost past what the evaluation's arithmetic holds. The grid of the parameters shows
// w1..w8 under their label keys, w2 and w3 negated.
//
// Ranges: w0 any; w1, w5, w8 [0, 1000] as shown (w8 also down to -1000: its stored default is -10);
// w2 [0, 1000] and w3 [0, 500] negated; w4 and w7 [0, 100]; w6 [0, 500].

#include <cstdint>
#include <string>

inline constexpr int32_t kPoidsScoreOrdre = 0;
inline constexpr int32_t kPoidsDemiJourneesLibres = 1;
inline constexpr int32_t kPoidsTrousProfesseur = 2;
inline constexpr int32_t kPoidsTrousClasse = 3;
inline constexpr int32_t kPoidsJourneesLibres = 4;
inline constexpr int32_t kPoidsTrousDemiHeure = 5;
inline constexpr int32_t kPoidsVoeuxRessource = 6;
inline constexpr int32_t kPoidsVoeuxCours = 7;
inline constexpr int32_t kPoidsRepartitionMatieres = 8;
inline constexpr int32_t kNombrePoids = 9;

struct DescriptionPoids {
  const char* Cle;         // label key of the grid row; nullptr for w0
  const char* Intervalle;  // range text of the grid
  bool Negatif;            // shown negated
  int32_t Minimum;         // range of the stored value
  int32_t Maximum;
};
const DescriptionPoids& DescriptionDuPoids(int32_t indice);

// The stored weight, clamped to its range; 0 for an index out of range.
int32_t Poids(int32_t indice);
// The weight as the grid shows it, and its change from a shown value (clamped; sent or applied as the
// base's options are; a change marks the base modified).
int32_t PoidsAffiche(int32_t indice);
bool ModifierPoidsAffiche(int32_t indice, int32_t valeurAffichee);
// The value typed in a weight's cell: a decimal integer between optional blanks, with an optional
// sign (held to 32 bits); `precedente` when the text is not one.
int32_t LireSaisiePoids(const std::string& texte, int32_t precedente);
// A weight typed in the grid: parsed (the shown weight kept for a text that is no integer), clamped to
// the weight's range and changed through the weights' own command, sent to the server unless the
// exclusive use is held. False when nothing was changed or sent.
bool SaisirPoidsAffiche(int32_t indice, const std::string& texte);
// Command 0x80050000: the nine weights back to 10, 30, -10, -10, 50, 0, 15, 50, -10.
bool RemettrePoidsParDefaut();
// The label of a weight's row, read once when the unit starts.
const std::string& LibellePoids(int32_t indice);

// Placement parameters and run options other than the weights.
struct OptionsPlacementAuto {
  bool JoursFeriesAutorises = false;        // holidays allowed (user parameter)
  bool ArretPremierEchec = false;           // stop at the first failure
  bool TraiterFixesSurFiltre = false;       // fixed courses on the working weeks only
  bool ResoudreEnDeuxPasses = false;        // resolve failures in two passes
  bool RegrouperAutourDemiJournee = false;  // group courses around the half-day, else early in the day
};
extern OptionsPlacementAuto OptionsPlacementCalcul;
// Minimum spacing between two courses, in slots (0 = none), from the base settings.
int32_t EspacementMinimum(bool professeurs);

void InitialiserModulePoidsPlacement();
void FinaliserModulePoidsPlacement();
