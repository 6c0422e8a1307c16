#include "foundation/Duree.h"

#include <algorithm>
#include <cmath>

int TypeDureeStockee::Comparer(double a, double b) {
  // Exact equality first, and no tolerance next to an infinity: the tolerance test alone
  // finds +inf unequal to itself and equal to -inf.
  if (a == b) return 0;
  if (std::isinf(a) || std::isinf(b)) return a < b ? -1 : 1;
  const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

bool TypeDureeStockee::EstInfinie() const { return std::isinf(ValeurJours); }

bool TypeDureeStockee::EstNaN() const { return std::isnan(ValeurJours); }
