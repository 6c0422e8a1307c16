#pragma once
// The hooks the program still leaves unset because the unit that fills them is not built yet,
// each with that owner as its declaration names it. The list only shrinks: the unit that fills a
// hook removes its line in the same commit, and the wiring test fails on any other unset hook.

#include <array>

struct CrochetEnAttente {
  const char* nom;
  const char* proprietaire;
};

// Every hook has its owner now.
inline constexpr std::array<CrochetEnAttente, 0> kCrochetsEnAttente{};
