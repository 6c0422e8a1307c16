#pragma once
// How a stack of linked lists shares the height of its panel, in rows. The layout order puts lists
// with more rows first (one exchange per position); the distribution then hands out the room R
// (panel height div (row height + 1)) in passes over the lists still taking rows, each receiving
// ceil(R / lists left in the pass) up to its row count; what a full list cannot take goes round
// again to the others. Lists count from 0 here; row counts include the creation row.

#include <vector>

namespace velcor::controls {

// The layout order: for each position, the last list after it with more rows than the list there is
// exchanged with it.
std::vector<int> OrdreDisposition(const std::vector<int>& lignes);

// Each list's share in rows for `place` rows of room, in the given layout order.
std::vector<int> PartsLignes(const std::vector<int>& lignes, const std::vector<int>& ordre, int place);

}  // namespace velcor::controls
