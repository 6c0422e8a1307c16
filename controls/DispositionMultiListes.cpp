/*
 * Orders the lists of a stack, then shares the rows of room among them in that order.
 */
#include "controls/DispositionMultiListes.h"

#include <algorithm>

namespace velcor::controls {

std::vector<int> OrdreDisposition(const std::vector<int>& lignes) {
  std::vector<int> ordre(lignes.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(i);
  for (std::size_t p = 0; p < ordre.size(); ++p) {
    std::size_t dernier = p;
    // Compares with the list at p, not with the longest found so far: row counts 1, 3, 2 end as 2,
    // 3, 1.
    for (std::size_t q = p + 1; q < ordre.size(); ++q)
      if (lignes[static_cast<std::size_t>(ordre[q])] > lignes[static_cast<std::size_t>(ordre[p])]) dernier = q;
    std::swap(ordre[p], ordre[dernier]);
  }
  return ordre;
}

// `ordre` must name each list once. Row counts 5, 1, 5 in the order 0, 2, 1 with 7 rows of room:
// the first pass gives 3, 2 and 1, the second gives the last row to list 0, so the shares are 4,
// 1, 2.
std::vector<int> PartsLignes(const std::vector<int>& lignes, const std::vector<int>& ordre, int place) {
  std::vector<int> parts(lignes.size(), 0);
  std::vector<bool> prend(lignes.size(), true);
  int restantes = static_cast<int>(lignes.size());
  while (place > 0 && restantes > 0) {
    int passe = restantes;  // lists still to serve in this pass
    for (int l : ordre) {
      const auto i = static_cast<std::size_t>(l);
      if (!prend[i] || place <= 0) continue;
      const int part = (place + passe - 1) / passe;
      const int donne = std::min(part, std::max(0, lignes[i] - parts[i]));
      parts[i] += donne;
      place -= donne;
      --passe;
      if (parts[i] >= lignes[i]) {
        prend[i] = false;
        --restantes;
      }
    }
  }
  return parts;
}

}  // namespace velcor::controls
