#pragma once
// The timetable print runs of the older path: the resources chosen in the timetable dialog (the
// selection, the extraction or all of the kind), the print week set cut into periods (runs of
// consecutive weeks, or single weeks), one grid per resource and period placed several to a page,
// page breaks, the useful range of each grid, and the week-lines layout (one row per week, a page
// per window of weeks). Pages go to the printer or to the page-by-page preview; a run always ends
// its document and puts back the table positions, the day and slot range and the weeks considered,
// also when it is interrupted or raises.

#include <cstdint>
#include <vector>

namespace velcor::rapports::ancien {

// One period to print: weeks `Premiere`..`Derniere`; `HorsEnsemble` marks a week-lines row whose
// week is not in the print set.
struct TPeriodeImpression {
  int32_t Mois = 0;
  int32_t Premiere = 0;
  int32_t Derniere = 0;
  bool HorsEnsemble = false;
};
// The periods of the resource being printed, in order of first then last week.
inline std::vector<TPeriodeImpression> TablePeriodes;
// Grids placed on the current page, and a page break pending before the next grid.
inline int32_t GrillesSurPage = 0;
inline bool SautPageEnAttente = false;
// Grids drawn by the run (the first grid of a one-grid page starts no new page).
inline int32_t GrillesDessinees = 0;
// What draws a placed grid: the whole grid (title, axes, blocks, frame). The benchmark of the runs
// draws the frame alone, to weigh the placement against plain drawing.
inline void (*DessinerGrilleImprimee)() = nullptr;

// The entry of the timetable print (tag 0 or 9 prints): the settings' hour range checked, the
// weeks considered replaced by the print weeks for the run, under the print wait window.
void ImprimerEmploisDuTemps(int32_t tag);
// The two layouts for the resource kind printed.
void ImprimerEmploisParPeriode(uint8_t genre);
void ImprimerEmploisSemainesEnLigne(uint8_t genre);
// `SemainesTravail` cut into `TablePeriodes`: runs of consecutive weeks (single weeks with one
// grid per week), a period without course of the printed resource dropped.
void DecouperPeriodes();
// Every week from the first to the last of the print set as one record, those outside the set
// marked, then the runs of the set merged into the record they start.
void DecouperSemainesEnLigne(int32_t premiere, int32_t derniere);
// The printed days and slots of the grid narrowed to what the printed resource's courses use; the
// empty days inside the range skipped (at most all but one).
void ReduireAPlageUtile();
// The next grid placed on the page (a new page when it is full or a break is pending), then drawn.
void PlacerEtDessinerGrille();
// The user interrupted the run in the wait window, or closed the preview.
bool ImpressionArretee();

// Page steps of a run: start, font set-up of a new page, decorations (once per page), end of a page
// (the preview waits for the user), end of the document.
void CommencerDocument();
void PreparerPage();
void DecorerPage();
void TerminerPage(bool derniere);
void TerminerDocument();

}  // namespace velcor::rapports::ancien
