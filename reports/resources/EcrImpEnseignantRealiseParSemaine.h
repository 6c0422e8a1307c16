#pragma once
// The weekly realised-hours print of a teacher (print 21000): a page per teacher, one row per week
// (or per selected week of the follow-up with the stored option), the follow-up's totals rows, and
// for a teacher with a monthly quota the complementary hours per month, spanned over the month's
// week rows.

#include "reports/resources/ImpressionEnseignantsCFA.h"

namespace velcor::ressources {

TDescriptionImpressionCFA DescriptionRealiseParSemaine();
// The columns of a page (the field of each is its column number 1..15).
std::vector<TColonneImpressionCFA> ColonnesPageRealise(int32_t options, bool mensuel);
// The painter of the weekly print's cells.
void CelluleRealise(listes::TQRVCLBande* b, uint32_t j, listes::TEtatLigne& etat, platform::Canevas& c,
                    platform::TRect& r, int32_t colonne);

}  // namespace velcor::ressources
