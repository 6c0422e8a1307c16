#pragma once
// The layout of the courses that share a printed timetable cell in the older path: the groups of a
// day's overlapping placements, the courses of a group laid out side by side in lanes (a greedy
// interval layout on an occupancy grid of half-slot cells), which blocks show their start and end
// times, and the rectangle of a block in the grid.
//
// A group needing more lanes than the grid holds is marked crowded (its courses are then referred
// to in the overflow list, as for a group above `MaxCoursSuperposes`) instead of being laid out
// past the grid.

#include <cstdint>
#include <vector>

#include "foundation/Domaine.h"

namespace velcor::rapports::ancien {

inline constexpr int kCouloirsMax = 100;
inline constexpr int kCellulesCouloir = 289;  // two per slot of a day of 144 slots, and one more

// One placement of the day: its first printed place, its printed length and its course.
struct TPlacementJour {
  int32_t Debut = 0;
  int32_t Longueur = 0;
  uint32_t Cours = 0;
};

// A group of overlapping placements; numbered from 1 in creation order.
struct TGroupePlacements {
  int32_t Numero = 0;
  int32_t Debut = 0;
  int32_t Etendue = 0;
  bool Fin = true;
  std::vector<uint32_t> Cours;  // sorted, each once
  bool Encombre = false;
  int32_t FinGroupe() const { return Debut + Etendue; }
};

// The day's groups, in creation order.
inline std::vector<TGroupePlacements> TableGroupes;

void CreerTableGroupes();
void LibererTableGroupes();
// Adds the placement to the first group it overlaps, which widens to hold it, or to a new group
// when it overlaps none and ends within the week (`placesParSemaine`).
void AjouterAuGroupe(const TPlacementJour& placement, int32_t placesParSemaine);
// A group ending at a day boundary or where another starts shows its end time when the day has
// pauses; the others always.
void MarquerFinsGroupes(int32_t creneauxParJour, bool avecPauses);

// One course of a group in the grid layout.
struct TBlocGrille {
  uint32_t Matiere = 0;
  uint32_t Cours = 0;
  int32_t NombreCouloirs = 1;
  int32_t Couloir = 1;
  int32_t Largeur = 1;       // lanes covered
  int32_t Marge = 0;         // group extent - duration
  int32_t CreneauxApres = 0; // group end - course end
  int32_t PremiereSemaine = 0;
  int32_t Duree = 0;
  int32_t Debut = 0;
  bool AfficherDebut = false;
  bool AfficherFin = false;
  bool Encombre = false;
  TypeDomaineHebdomadaire Semaines;
};

// Lays the blocks out in lanes (first week, start, slack order); answers false, every block marked
// crowded, when the grid has no lane left for one of them.
bool AttribuerCouloirs(std::vector<TBlocGrille>& blocs, int32_t creneauxParJour);
// Blocks starting (ending) together, or one ending where another starts, show their times when the
// day has pauses.
void MarquerLibellesHoraires(std::vector<TBlocGrille>& blocs, bool avecPauses);

// The courses of the current group laid out in lanes, and the same for the planning layout.
inline std::vector<TBlocGrille> TableBlocsGrille;
struct TBlocPlanning {
  uint32_t Matiere = 0;
  int32_t Typologie = 0;
  int32_t Memo = 0;
  uint32_t Cours = 0;
  int32_t NombreGroupe = 1;
  int32_t Position = 1;
  int32_t Largeur = 1;
  int32_t EtendueGroupe = 0;
  int32_t DebutGroupe = 0;
  int32_t PremiereSemaine = 0;
  int32_t Duree = 0;
  int32_t Debut = 0;
  bool AvantFinJournee = false;
  TypeDomaineHebdomadaire Semaines;
};
inline std::vector<TBlocPlanning> TableBlocsPlanning;
void CreerTableBlocsGrille();
void LibererTableBlocsGrille();
void CreerTableBlocsPlanning();
void LibererTableBlocsPlanning();
// Fills `TableBlocsGrille` from the group (each course clipped to it, the printed resource's weeks
// in it) and lays it out; false when the group's lanes overflow the grid (blocks marked crowded).
bool RemplirBlocsGrille(const TGroupePlacements& groupe, int32_t creneauxParJour, bool avecPauses);
// Fills `TableBlocsPlanning` from the group.
void RemplirBlocsPlanning(const TGroupePlacements& groupe, int32_t creneauxParJour);

// Days shown in a compacted print (`JoursCompactes`): one entry per working day, 0 when the day
// takes no column.
inline bool JoursCompactes = false;
inline uint8_t JoursAffiches[7] = {1, 1, 1, 1, 1, 1, 1};
int32_t JoursMasquesAvant(int32_t jour);
// The block's rectangle in the grid, page-relative.
void RectangleBlocGrille(const TBlocGrille& bloc, int32_t creneauxParJour, int32_t& x1, int32_t& x2, int32_t& y1,
                         int32_t& y2);

// The block's rectangle in a planning row (slots across, the row's top and bottom given).
void RectangleBlocLigne(const TBlocGrille& bloc, int32_t creneauxParJour, int32_t haut, int32_t bas, int32_t& x1,
                        int32_t& x2, int32_t& y1, int32_t& y2);
// The same for the planning layout: the block's position among the group's courses takes the
// place of the lane.
void RectangleBlocPlanning(const TBlocPlanning& bloc, int32_t creneauxParJour, int32_t& x1, int32_t& x2, int32_t& y1,
                           int32_t& y2);
void RectangleBlocPlanningLigne(const TBlocPlanning& bloc, int32_t creneauxParJour, int32_t haut, int32_t bas,
                                int32_t& x1, int32_t& x2, int32_t& y1, int32_t& y2);

// Weeks 1..55 held by the set.
int32_t NombreSemainesDomaine(const TypeDomaineHebdomadaire& semaines);
// A placement clipped to the printed slots `PremierCreneau` .. `DernierCreneau` of its day; false when
// it lies outside them.
bool PlacementDansCreneaux(int32_t place, int32_t duree, uint32_t cours, int32_t creneauxParJour, TPlacementJour& placement);

}  // namespace velcor::rapports::ancien
