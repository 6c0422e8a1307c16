#pragma once
// The teacher's service table under a printed timetable: a row of 52 week boxes marking the
// printed weeks (when they are a run, or printed without the band's date and number rows), then
// nine columns, the row labels and the hours of each category of the apprenticeship-centre
// accounting over the printed weeks and, with the cumulation, from week 1 to the last printed one.

#include <cstdint>

namespace velcor::rapports::ancien {

// The cumulated row is printed.
inline bool AvecCumul = false;

// Draws the table from y down for `RessourceImprimee` (left current) and sets y below the footer
// block.
void ImprimerService(int32_t& y);

}  // namespace velcor::rapports::ancien
