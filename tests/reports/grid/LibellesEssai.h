#pragma once
// What the grid print tests share: the base's hour labels "08h00" to "18h00", every half hour, the
// prints showing the whole hours (starts of even slots, ends of odd ones).
#include <string>

#include "data/base/LibellesHeures.h"

namespace velcor::rapports {

inline void LibellesDemiHeures() {
  const auto texte = [](int minutes) {
    const int h = 8 + minutes / 60, m = minutes % 60;
    return std::string(h < 10 ? "0" : "") + std::to_string(h) + "h" + (m < 10 ? "0" : "") + std::to_string(m);
  };
  for (int32_t i = 0; i < 20; ++i) {
    ModifierLibelleHeure(0, i, texte(30 * i), true);
    ModifierLibelleHeure(1, i, texte(30 * (i + 1)), true);
    ModifierVisibleImpressionLibelleHeure(0, i, i % 2 == 0 ? 1 : 0, true);
    ModifierVisibleImpressionLibelleHeure(1, i, i % 2 == 1 ? 1 : 0, true);
  }
}

}  // namespace velcor::rapports
