#pragma once
// What the teaching-services window does, apart from its widgets: the state shared with the menus
// and the other screens while it is open, the view chosen from the kind of data shown, the refresh
// sequence, the period's days, the expansion of the hierarchy and of one row, the swap of two
// resource columns, the family and weighting choices, and the passage from selected rows to whole
// courses. The window (FicheAffichageServices) only shows and forwards; a test drives these routines
// directly.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/Times.h"
#include "accounting/TableServices.h"

namespace velcor::services {

// The window is open in the data area.
extern bool AffichageServicesOuvert;
// Record numbers of the selected course rows of the table.
extern std::set<uint32_t> LignesServicesSelectionnees;
// Set only while the column button shows the list preferences on the resource-list pages.
extern bool EditionColonnesRessources;

// The view of a kind of data (subjects 0, teachers 1, diplomas 2, rooms 3); another kind keeps the
// current view.
uint8_t VueDuGenreDonnees(uint8_t genreDonnees);
// The resource kind of the view (teacher 0, class 2, room 5; 0xFF for subjects).
uint8_t GenreRessourceDeLaVue(uint8_t vue);

// Opening: the view from the kind of data, the default steps when none was chosen, then the refresh.
void InitialiserVueServices(uint8_t genreDonnees);
// The refresh: unplaced column, periods moved onto the working weeks, selection emptied, columns,
// combos, computation. Nothing when the window is not open.
void ActualiserAffichageServices();
// The menu's "extract all" while the window is open: the default steps, then the refresh.
void ExtraireToutServices();
// Computes under the wait window (interrupt button); when interrupted, the data area goes back to the
// kind's list, which closes the window. Then, when still open, the selection is emptied and the
// window redisplayed. True when the window is still open.
bool RecalculerServices();
// The computation under its wait window; false when it was interrupted (the window is then closed).
bool CalculerServicesAvecAttente();

// The dates of the working days of a week (Monday first), in order; empty for week 0.
std::vector<TDateTime> JoursDeLaSemaineServices(int32_t semaine);
// The first or last date chosen at a position of its combo (the days of the first or last working
// week): the other end follows so that the period never runs backwards.
void ChoisirDebutPeriodeServices(int32_t position);
void ChoisirFinPeriodeServices(int32_t position);

// Expansion of every row to a level (0..3), kept for the view; nothing is recomputed.
void DeployerServicesAuNiveau(int32_t niveau);
// A click on a row at a rank of the display order: a total row opens (its direct children shown) or,
// when open, closes (every descendant hidden); a course row does nothing.
void BasculerLigneService(int32_t rang);

// The view's pair of swappable columns and their positions in `ColonnesServices` (from 0).
struct PaireColonnesServices {
  const char* Premiere;
  const char* Seconde;
  int32_t PositionPremiere;
  int32_t PositionSeconde;
};
PaireColonnesServices PaireInversableServices(uint8_t vue);
// Exchanges the two kinds of the view's pair and recomputes.
void InverserColonnesServices();

// The family menu's choice (rank from 1) for the view's element kind; recomputes.
void ChoisirFamilleServices(int32_t rang);
// The weighting menu: 1 the gaps, 2 the labels. True when that changed what is shown.
bool ChoisirPonderationServices(int32_t tag);

// The selected list rows (ranks of the display order): their course rows, the whole courses with
// all their fractions in the shared course description, and every row of those courses selected.
// Answers the courses put in the description.
std::vector<uint32_t> SelectionnerLignesServices(const std::vector<int32_t>& rangs);
// Selects again the rows of the courses the shared description holds (after a redisplay).
void ReselectionnerLignesServices();

// The texts of the title bar's labels.
std::string TexteLabelAuServices();
std::string TexteLabelDetailServices();
std::string TexteLabelRessourceServices();

}  // namespace velcor::services
