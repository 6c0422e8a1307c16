#pragma once
// How a list scrolls, and which direction a grid lays out first: one enumeration for both, so
// that a source may use a list and a grid together.

#include <cstdint>

namespace velcor::controls {

enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

}  // namespace velcor::controls
