#pragma once
// The print of the time not yet used (print 21100): one row per teacher with the hours realised to
// the end of the realised period, the T2 gap and the remaining volumes of the kind chosen.

#include "reports/resources/ImpressionEnseignantsCFA.h"

namespace velcor::ressources {

TDescriptionImpressionCFA DescriptionTempsNonUtilise();

}  // namespace velcor::ressources
