#pragma once
// `TOrzJourneeRessource`, one row of a timetable grid: one resource seen over one or more
// consecutive days of the week and over a set of weeks. The row knows which courses occupy each of
// its slots (a sorted set of course record numbers per slot), keeps the slot words of each of its days
// (unavailabilities and wishes) for the cell painter, and owns the blocks that show its courses, each
// block a run of slots of one day sharing courses. The grid creates and sizes its rows, sets their
// kind, resource, first day and weeks, and tells them when a course is added to them or taken off.
//
// Slots are counted from the row's first slot (`PremierCreneau` = first day × slots per day); a block
// keeps absolute places. A row that is not visible keeps no courses and no blocks.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "grid/MotsCreneaux.h"

class TBloc;
class TGrilleZoom;

// The courses each resource's links name, read once per resource for a whole batch of courses
// added to the rows (a server batch changes courses of many resources; the grids show a few): a
// row then tells a course it has no link to by one search instead of reading the course's links.
// Holds while no link changes: made for one batch's redraw and dropped after it.
class CoursLiesRessources {
 public:
  CoursLiesRessources() = default;
  CoursLiesRessources(const CoursLiesRessources&) = delete;
  CoursLiesRessources& operator=(const CoursLiesRessources&) = delete;
  ~CoursLiesRessources();
  // The record numbers of the courses linked to the resource (read at its first ask).
  const EnsembleCardinaux& Lies(uint32_t ressource);
  // Whether a link of the resource names the course (the rows of one grid, one resource over
  // several days, ask it in turn for each course: the last answer is kept).
  bool Lie(uint32_t ressource, uint32_t cours);

 private:
  std::vector<std::pair<uint32_t, EnsembleCardinaux>> lus_;
  uint32_t dernierRessource_ = 0, dernierCours_ = 0;
  bool dernierLie_ = false;
};

class TOrzJourneeRessource {
 public:
  explicit TOrzJourneeRessource(TGrilleZoom* grille = nullptr);
  ~TOrzJourneeRessource();
  TOrzJourneeRessource(const TOrzJourneeRessource&) = delete;
  TOrzJourneeRessource& operator=(const TOrzJourneeRessource&) = delete;

  TGrilleZoom* Grille() const { return grille_; }
  uint8_t Genre() const { return genre_; }
  // A change of kind first empties the resource.
  void SetGenre(uint8_t genre);
  uint32_t Ressource() const { return ressource_; }
  void SetRessource(uint32_t ressource);
  int32_t NombreJours() const { return nombreJours_; }
  void SetNombreJours(int32_t n);
  int32_t PremierJour() const { return premierJour_; }
  void SetPremierJour(int32_t jour);
  const TypeDomaineHebdomadaire& Semaines() const { return semaines_; }
  // Stores the weeks; the caller rebuilds.
  void SetSemaines(const TypeDomaineHebdomadaire& semaines);
  int32_t PremierCreneau() const { return premierCreneau_; }
  int32_t CreneauxParJour() const { return creneauxParJour_; }
  void SetCreneauxParJour(int32_t n);
  int32_t NombreCreneaux() const { return creneauxParJour_ * nombreJours_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // The courses of a slot of the row (relative); an empty set outside.
  const EnsembleCardinaux& CoursDuCreneau(int32_t creneau) const;
  // The slot word of a slot of a day of the row (both relative); 0 outside.
  TypeMotCreneau MotJour(int32_t jour, int32_t creneau) const;

  // The blocks, numbered from 1 by the block-list routines (position + 1 here).
  std::vector<std::unique_ptr<TBloc>>& Blocs() { return blocs_; }
  const std::vector<std::unique_ptr<TBloc>>& Blocs() const { return blocs_; }

  void Reconstruire();
  // Whether the row concerns the course (its resource takes part in it during the row's weeks).
  bool ConcerneCours(uint32_t cours) const;
  // Both answer whether the row's blocks changed (the row shows the course, or showed it).
  // With `lies`, a row whose presence test reads its own resource's links alone skips a course not
  // linked to that resource without reading the course.
  bool AjouterCours(uint32_t cours, CoursLiesRessources* lies = nullptr);
  bool RetirerCours(uint32_t cours);
  // The same with the course's fractions given (those of a whole split course, else none), so that
  // a grid asks for them once for all its rows.
  bool RetirerCours(uint32_t cours, const std::vector<uint32_t>& fractions);
  // `place` absolute; nothing for course 0 or when place + n leaves the row.
  void AjouterCoursCreneaux(uint32_t cours, int32_t place, int32_t n);
  // Notes a course the row's blocks hold (a block laid out from elsewhere than the row's slots).
  void NoterCoursTenu(uint32_t cours);
  void RetirerCoursCreneaux(uint32_t cours, int32_t place, int32_t n);
  // Lays out blocks over `nombre` slots from the absolute place `premier`.
  void DisposerBlocs(int32_t premier, int32_t nombre);
  // While a server batch runs (set by its start, cleared when its changed courses are drawn again): a
  // course taken off a row or put on it takes the blocks over it away at once, but the blocks of the
  // span are laid out again once, at the batch's end (DisposerBlocsEnAttente), rather than after each
  // order and each course drawn.
  static void DifererDispositions(bool differer) { differees_ = differer; }
  // Lays out the blocks a batch left to lay (shown), once; nothing when none wait.
  void DisposerBlocsEnAttente();
  void PositionnerBlocs();

  // The display switches of the grid (all true without a grid).
  bool ClasseSeule() const;
  bool PartieSeule() const;
  bool GroupeSeul() const;

 private:
  void Allouer();
  void Liberer();
  void ViderBlocs();
  void EtapeJour(uint32_t ressource, TypeMotsCreneaux travail);
  bool CoursDansLaRangee(int32_t place, int32_t duree) const;
  // The blocks over the span laid out again: at once, or at the batch's end while one runs.
  void Disposer(int32_t premier, int32_t nombre);
  // What the presence test of the row's resource takes in besides the resource's own links.
  void PresenceElargie(bool& avecLiees, bool& avecClasseOuParties) const;

  TGrilleZoom* grille_;
  uint8_t genre_ = 0;
  uint32_t ressource_ = 0;
  int32_t nombreJours_ = 1;
  int32_t premierJour_ = -1;
  TypeDomaineHebdomadaire semaines_{};
  int32_t premierCreneau_ = 0;
  int32_t creneauxParJour_ = 20;
  bool visible_ = true;
  std::vector<EnsembleCardinaux> coursParCreneau_;
  std::vector<std::vector<TypeMotCreneau>> motsJours_;
  std::vector<std::unique_ptr<TBloc>> blocs_;
  // Every course the row's slots or blocks may hold: each course put in a slot since the last
  // rebuild, less those taken off every slot and block since. A course outside it is no course of
  // the row, told by one search rather than by a search in each block (most courses of a server
  // batch are on rows of other resources).
  EnsembleCardinaux tenus_{};
  // The span (absolute places) whose blocks wait to be laid out again; empty when debut >= fin.
  int32_t attenteDebut_ = 0, attenteFin_ = 0;
  static inline bool differees_ = false;
};

// ---- Block lists of a row (blocks numbered from 1) --------------------------------------------------

void AfficherBlocListe(TOrzJourneeRessource& rangee, int32_t i, bool visible);
// The fractions of a whole split course; none for any other course.
std::vector<uint32_t> FractionsSiEntier(uint32_t cours);
// The slots the course (a whole split course: each fraction) stands on, as absolute [start, end) spans.
std::vector<std::pair<int32_t, int32_t>> EtenduesDuCours(uint32_t cours);
// The numbers of the blocks whose slots overlap the course's (for a whole split course, those of
// any of its fractions).
void BlocsChevauchantCours(uint32_t cours, const TOrzJourneeRessource& rangee, EnsembleCardinaux& numeros);
// The numbers of the blocks holding the course (or one of its fractions).
void BlocsContenantCours(uint32_t cours, const TOrzJourneeRessource& rangee, EnsembleCardinaux& numeros);
bool PremierBlocContenant(uint32_t cours, const TOrzJourneeRessource& rangee, int32_t& numero);
// The block's courses count among those the row may hold.
void AjouterBloc(std::unique_ptr<TBloc> bloc, TOrzJourneeRessource& rangee);
void RetirerBloc(int32_t i, TOrzJourneeRessource& rangee);
void ViderBlocs(TOrzJourneeRessource& rangee);
// Removes the blocks overlapping the course and gives the span (absolute place, length) they
// covered, or the course's own place and duration when none did.
void RetirerBlocsCours(uint32_t cours, TOrzJourneeRessource& rangee, int32_t& premier, int32_t& longueur);
