#pragma once
// The values of the base's general section that the tables and settings read everywhere: the grid
// geometry and the sequence counters of the tables. They hold their start-up values until a base is
// read, then the base's own. The reader and writer of the section fill them.

#include <cstdint>

// The grid: days per week, slots per day, hours per day, slots per hour, places per week and 32-bit
// words of a place bit set. A place is day × slots per day + slot.
struct GeometrieGrille {
  int32_t JoursParSemaine = 1;
  int32_t CreneauxParJour = 20;
  int32_t HeuresParJour = 10;
  int32_t CreneauxParHeure = 2;
  int32_t PlacesParSemaine = 20;
  int32_t MotsParPlaces = 1;
};
extern GeometrieGrille Geometrie;
// Back to the values before any base is loaded.
void GeometrieParDefaut();

// The 42 sequence counters of the general section: a table whose records carry a number of their
// own gives a new record the counter plus one. Position 15 is the sites', 16 the travel records'.
inline constexpr int32_t kNombreCompteursSequence = 42;
inline constexpr int32_t kCompteurSites = 15;
inline constexpr int32_t kCompteurTrajets = 16;
extern uint32_t CompteursSequence[kNombreCompteursSequence];
