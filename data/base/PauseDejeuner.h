#pragma once
// The lunch-break settings: whether a lunch break is preserved, the range of slots in which it is
// (start and end slots), its length in slots and the resource kinds concerned (bit n = kind n: 1
// teachers only, 28 classes and class parts, 29 both, 0 none). Setters follow the settings pattern
// (entity 0x03): an equal value answers false; forced or applied here they store it, else they send
// it: the activation and the kinds as a 1-byte payload, the three slot values as the parameter.

#include <cstdint>

inline constexpr uint32_t CM_MODIFIER_ACTIVATIONDEMIPENSION = 0x80030000;
inline constexpr uint32_t CM_MODIFIER_DEBUTDEMIPENSION = 0x80030001;
inline constexpr uint32_t CM_MODIFIER_FINDEMIPENSION = 0x80030002;
inline constexpr uint32_t CM_MODIFIER_DUREESERVICEDEMIPENSION = 0x80030003;
inline constexpr uint32_t CM_MODIFIER_GENRESRESSOURCES_DEMIPENSION = 0x80030004;

struct ReglagesPauseDejeuner {
  uint8_t Activation = 0;
  uint32_t Debut = 0;
  int32_t Fin = 0;
  uint32_t Duree = 0;
  uint8_t Genres = 0;
};
extern ReglagesPauseDejeuner PauseDejeuner;

bool ModifierActivationPauseDejeuner(uint8_t valeur, bool force);
bool ModifierDebutPauseDejeuner(uint32_t creneau, bool force);
bool ModifierFinPauseDejeuner(int32_t creneau, bool force);
bool ModifierDureePauseDejeuner(uint32_t creneaux, bool force);
// Also sets the activation to (kinds ≠ 0).
bool ModifierGenresPauseDejeuner(uint8_t genres, bool force);
// Family 0x0003 from the server; false for any other number.
bool TraiterCommandePauseDejeuner(uint32_t commande, int32_t parametre, const void* payload, int32_t taille);
// Brings the values back inside the grid: keep 0 resets them all (bases that do not hold them), keep 1
// only mends those that do not fit.
void ValiderPauseDejeuner(int32_t garder);

// Start-up: the values of a base that holds none.
void InitialiserModulePauseDejeuner();
