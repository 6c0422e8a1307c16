#pragma once
// What the course creation window decides, without widgets: the description it composes
// (`DescriptionCreation`) and the choices remembered from one creation to the next; the placement
// properties as a state machine over the check boxes (fixed or variable place, mobile or cumulable
// sessions, not placeable, with the ticks remembered while a box is unusable); the computed headcount
// and the places missing per week; the weeks added to or taken off the course or a resource and
// spread over the nodes; the creation check; the pre-fill from the current list; and the creation of
// the copies with their site, grouping, sort keys, memo and access rows. `EcrCreat` shows it.
//
// Placement properties as the description keeps them:
//   choice                               Fractionnable  Mobilite  week editors
//   fixed place                          0              0         period, resource
//   fixed place, mobile sessions         0              1         potential, sessions, resource
//   variable place                       1              0         period, resource
//   variable place, mobile sessions      1              1         potential, sessions, resource
//   variable place, cumulable sessions   2              2         potential, sessions, resource

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

struct TDescriptionCours;
struct TNoeudRessource;

namespace velcor::ecrans {

// ---- Module state --------------------------------------------------------------------------------

// The description the creation window composes (made when the unit starts, freed at its end).
extern TDescriptionCours* DescriptionCreation;

// The choices of the last creation, which the next one starts with (for this run of the program).
struct TChoixCreation {
  bool Memorises = false;
  int32_t Duree = 0;        // the duration combo's item
  uint32_t Typologie = 0;   // record number
  uint32_t Site = 0;        // record number, 0 none
  uint32_t Ponderation = 0; // record number
};
extern TChoixCreation ChoixCreation;

// The site chosen in the open creation window (0 none, and while it is closed): the rooms the
// selection pop-up offers are compared with it.
extern uint32_t SiteEnCreation;

// ---- Weeks ---------------------------------------------------------------------------------------

// The working weeks less the locked weeks of the base.
TypeDomaineHebdomadaire SemainesActivesCreation();

// ---- Placement properties ------------------------------------------------------------------------

struct TCaseCreation {
  bool Cochee = false;
  bool Active = false;
};

class TProprietesPlacementCreation {
 public:
  explicit TProprietesPlacementCreation(TDescriptionCours* description) : d_(description) {}

  // The window is shown: fixed place, no box ticked, nothing remembered.
  void Reinitialiser();
  void ChoisirPlaceFixe();
  void ChoisirPlaceVariable();
  // A box ticked or unticked, by the user or by the program alike (nothing when unchanged).
  void CocherMobilesFixe(bool cochee);
  void CocherMobilesVariable(bool cochee);
  void CocherCumulables(bool cochee);
  void CocherNonPlacable(bool cochee);

  bool PlaceVariable() const { return variable_; }
  bool PlaceActive() const { return !nonPlacable_; }
  bool NonPlacable() const { return nonPlacable_; }
  const TCaseCreation& MobilesFixe() const { return mobilesFixe_; }
  const TCaseCreation& MobilesVariable() const { return mobilesVariable_; }
  const TCaseCreation& Cumulables() const { return cumulables_; }
  // The sessions are mobile (the week panel shows the potential and the session count).
  bool SeancesMobiles() const;
  // 3 with mobile sessions (potential, sessions, resource), else 2 (period, resource).
  int NombreEditeurs() const { return SeancesMobiles() ? 3 : 2; }
  int32_t SeancesMemorisees = 0;

 private:
  void Mobiles(bool cochee, uint8_t fractionnable);
  TDescriptionCours* d_;
  bool variable_ = false;
  bool nonPlacable_ = false;
  TCaseCreation mobilesFixe_{false, true}, mobilesVariable_, cumulables_;
  bool memoMobiles_ = false, memoCumulables_ = false;
};

// ---- Headcount, places, check --------------------------------------------------------------------

// The headcount the grouping, class and part nodes give over the course's weeks (the potential with
// mobile sessions, else the period): a grouping's components are not counted again; 0 when none.
int32_t EffectifCalculeCreation(const TDescriptionCours* description);
// "-" for 0, else the number.
std::string TexteEffectifCreation(int32_t effectif);
// For each week 1..52, the places missing to hold the course's headcount in its rooms; the room given
// (0 none) is left out; a room whose capacity is 0 leaves nothing missing.
void PlacesManquantesCreation(const TDescriptionCours* description, uint32_t salle, std::array<int32_t, 53>& manques);
// More mobile sessions than potential weeks (cumulable sessions may exceed them).
bool AlerteSeancesCreation(const TDescriptionCours* description);
// One subject, a resource other than a grouping present on some week, potential weeks, no alert.
bool CreationPossible(const TDescriptionCours* description);

// ---- Weeks of the course and of a resource -------------------------------------------------------

// Weeks added to or taken off the course (its potential, or its period without mobile sessions),
// carried to every resource node.
void AppliquerSemainesCours(TDescriptionCours* description, const TypeDomaineHebdomadaire& ajoutees,
                            const TypeDomaineHebdomadaire& retirees, bool seancesMobiles);
// Weeks added to or taken off the node's resource (and what goes with it).
void AppliquerSemainesRessource(TDescriptionCours* description, TNoeudRessource* noeud,
                                const TypeDomaineHebdomadaire& ajoutees, const TypeDomaineHebdomadaire& retirees);

// ---- Opening and creating ------------------------------------------------------------------------

// Opening without the window: false, after telling the user, when no week is active; otherwise the
// description made for the active weeks and pre-filled from the current list's selection. Answers
// through `premier` the node to make current.
bool PreparerCreationCours(TNoeudRessource*& premier);
// The description for the working weeks again (the window hides).
void TerminerCreationCours();

struct TParametresCreation {
  int32_t Duree = 1;        // slots
  uint32_t Typologie = 0;
  uint32_t Site = 0;
  uint32_t Ponderation = 0;
  int32_t Effectif = 0;
  int32_t Exemplaires = 1;
  std::string Memo;
  bool Protection = false;
  // The owner and rows the access-rights window left in creation mode (`DroitsDeCreation`), else
  // the default rows: the connected user's group and its users allowed.
  bool Personnalise = false;
};
struct TResultatCreationCopies {
  std::vector<uint32_t> Cours;
  bool SemainesElargies = false;
};
// Creates the copies of the description (the working weeks widened first when they miss its weeks).
TResultatCreationCopies CreerCoursDeCreation(TDescriptionCours* description, const TParametresCreation& p);

// Whether the resource may be chosen for the description being composed.
bool RessourceLibrePourCreation(uint32_t ressource);

// What the creation window asks of the screens above it; unset, the help is not shown.
struct ServicesCreationCoursType {
  // The placement-properties information window, modal.
  TCrochet<void()> AfficherAideProprietesPlacement{"ServicesCreationCours.AfficherAideProprietesPlacement",
                                                   "screens/placement/FichePlacement", SansEffet};
};
extern ServicesCreationCoursType ServicesCreationCours;

// The window's idle update, run by the menu state (set by `EcrCreat` while it is open).
extern std::function<void()> MiseAJourFicheCreation;
void MettreAJourEditeursCreation();

void InitialiserModuleCreationCours();
void FinaliserModuleCreationCours();

}  // namespace velcor::ecrans
