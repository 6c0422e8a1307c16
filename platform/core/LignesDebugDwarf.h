#pragma once
// The source lines of the running program as its DWARF debug information gives them (the
// .debug_line tables the compiler writes with -g), cut into units: a unit is one run of
// consecutive line rows of a single source file inside one address sequence, so units never
// overlap and a sorted list of them answers "which file and line holds this address" by binary
// search. A program built without line information gives no unit; callers then name frames by
// routine only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velcor::platform {

struct LigneDwarf {
  std::uint64_t adresse = 0;  // relative to where the program is loaded, as symbol values are
  int ligne = 0;
};

struct UniteDwarf {
  std::string nom;  // the source file's name, without its folder
  // The run's rows in address order, then one more row: the address where the run ends (its
  // line is not the unit's and is never shown).
  std::vector<LigneDwarf> lignes;
};

// Units of every compilation unit, in no particular order; empty when the file is missing, is
// not ELF or carries no line table. Sequences of code the linker discarded (address 0) are skipped.
std::vector<UniteDwarf> LireUnitesDwarf(const std::filesystem::path& fichier);

}  // namespace velcor::platform
