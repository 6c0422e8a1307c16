#pragma once
// The annual recapitulation print (print 21200): one row per teacher with the annual base
// (statutory or updated) and the year's results, with the optional overtime columns.

#include "reports/resources/ImpressionEnseignantsCFA.h"

namespace velcor::ressources {

TDescriptionImpressionCFA DescriptionRecapitulatifAnnuel();

}  // namespace velcor::ressources
