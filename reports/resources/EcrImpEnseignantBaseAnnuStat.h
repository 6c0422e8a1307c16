#pragma once
// The statutory base print of the apprenticeship-centre teachers (print 20900): one row per teacher
// with civility, name, first name and the statutory annual base; no service computation.

#include "reports/resources/ImpressionEnseignantsCFA.h"

namespace velcor::ressources {

TDescriptionImpressionCFA DescriptionBaseAnnuStat();

}  // namespace velcor::ressources
