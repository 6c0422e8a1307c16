#pragma once
// The arithmetic of the plannings, without widgets: the width asked of the data area and the grid's
// font size by width class, the smallest cells by slots per hour, how many rows or columns are asked
// to show at once, the day titles of a planning's slots, and the resources of the general planning.
//
// The general planning keeps its resources by the identifiers of each relation's two resources
// (stable across creations and deletions elsewhere) and takes their order, the display order of the
// resource relations (kind and name of the first resource, then of the second), only when it lays its
// rows out.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Domaine.h"

// Width classes 1 to 7 (the data area's): the planning of a kind's width and the grid's font size.
int32_t LargeurPlanningDuGenre(int32_t classeLargeur);
int32_t TaillePolicePlanning(int32_t classeLargeur);

// Smallest cell (MinColWidth, MinRowHeight) by slots per hour; none for a count other than 2, 4 or 6
// (the sizes set at creation stay).
std::optional<std::pair<int32_t, int32_t>> MinimumsCellulesGeneral(int32_t creneauxParHeure, int32_t classeLargeur);
std::optional<std::pair<int32_t, int32_t>> MinimumsCellulesDuGenre(int32_t creneauxParHeure, int32_t classeLargeur);
std::optional<std::pair<int32_t, int32_t>> MinimumsCellulesHebdomadaire(int32_t creneauxParHeure, bool joursVerticaux);

// Rows asked to show at once: every row that fits at `pas` pixels (at most all) beyond `seuil` rows,
// else `defaut`. General planning: seuil 11, pas 35, defaut 12; weekly planning's lines: 11, 25, 12.
int32_t LignesVisiblesPlanning(int32_t nombre, int32_t hauteur, int32_t seuil = 11, int32_t pas = 35,
                               int32_t defaut = 12);
// Columns asked to show at once in a planning of a kind or a weekly planning with vertical days.
int32_t ColonnesVisiblesPlanning(int32_t nombre, int32_t largeur);

// Days shown: (last − first + 1) of the 0-based positions among the working days, at least 1.
int32_t JoursAffichesPlanning(int32_t premierePosition, int32_t dernierePosition);

// A working day's title at a 0-based position: its name (long or short) or, when the weeks shown hold
// exactly one week, a blank and the date "dd mmm" of that day in that week.
std::string TitreJourPlanning(int32_t position, bool nomLong, const TypeDomaineHebdomadaire& semaines);
// One title per slot along `jours` days from the position: empty but at each day's middle slot.
std::vector<std::string> TitresCreneauxJours(int32_t premierePosition, int32_t jours, int32_t creneauxParJour,
                                             bool nomLong, const TypeDomaineHebdomadaire& semaines);

// The general planning's resources: each relation known by the identifiers of its two resources,
// which neither a record number reused after a deletion nor a locally made relation can change.
class TRessourcesPlanning {
 public:
  struct Paire {
    int32_t Premiere = 0, Seconde = 0;
    bool operator==(const Paire&) const = default;
  };
  // Adds the relation of a resource to itself, or for a part or option the relation of its class to
  // it; true when new, false when already there or when no relation stands for it.
  bool AjouterRessource(uint32_t ressource);
  // Adds or removes the relation of that record number; true when the set changed.
  bool AjouterRelation(uint32_t relation);
  bool RetirerRelation(uint32_t relation);
  bool Vider();
  int32_t Nombre() const { return static_cast<int32_t>(paires_.size()); }
  // The relations still in the base, as record numbers in display order; the vanished are dropped.
  std::vector<uint32_t> RelationsOrdonnees();

 private:
  static bool PaireDeRelation(uint32_t relation, Paire& paire);
  std::vector<Paire> paires_;
};

// The weekly planning's hint over week titles: told once per title the pointer reaches.
class TSuiviTitreSemaine {
 public:
  // True when the title under the pointer (-1 outside the titles) differs from the last one seen.
  bool Changer(int32_t titre) {
    if (titre == dernier_) return false;
    dernier_ = titre;
    return true;
  }
  int32_t Dernier() const { return dernier_; }

 private:
  int32_t dernier_ = -1;
};
