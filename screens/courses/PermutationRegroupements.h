#pragma once
// The course menu's hidden command that exchanges the groupings of two courses sharing a place: the
// current course and another at its place, of its duration, taught to another grouping. The
// candidates are listed grouping by grouping with their components; the chosen course and the
// current one are taken off their places, swap their groupings with the classes and parts that
// make them up, have their grouping adjusted and go back to their places in their states. The
// candidates are shown in the selection pop-up, beside the zoom window's grids when they are shown.

#include <cstdint>
#include <string>
#include <vector>

namespace velcor::ecrans {

// A row of the list: a grouping (with the course taught to it) or one of its components.
struct LignePermutation {
  uint32_t Regroupement = 0;  // record number of the grouping
  uint8_t Genre = 0;          // 0 the grouping itself, 1 one of its components
  uint32_t Ressource = 0;     // the grouping, or the component
  uint32_t Cours = 0;         // grouping rows: the course taught to it
};

// The groupings of the courses at the place and of the duration of `cours` other than its own
// (`regroupement`, 0 when the course has none: then no row), each row followed by its components;
// one row per grouping, in the resources' order.
std::vector<LignePermutation> LignesPermutation(uint32_t cours, uint32_t& regroupement);
// The text of a row: the grouping's or the component's name.
std::string TexteLignePermutation(const LignePermutation& ligne);

// On the current course; true when two groupings were exchanged.
bool PermuterRegroupements();

}  // namespace velcor::ecrans
