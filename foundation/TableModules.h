#pragma once
// The start and end of the program's units, in an explicit order rather than the order of
// static constructors. Each folder lists its units, lowest first, in a table of
// DescriptionModule, and offers one start-up chain: the chains of the folders it builds on,
// then its own table. A folder above names the chains below it; a folder below never names
// one above. The program starts the chain of its top folder before the application object
// exists and ends it in reverse after it; a test starts the chain of the folder it tests.
// The runner writes each unit's start text before calling its initialisation and its end
// text before calling its finalisation, so a unit's functions do not write them. No unit
// starts itself on first use or from a constructor: what a unit sets up exists only once its
// folder's chain has started.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

struct DescriptionModule {
  const char* nom;            // the unit's name, as in "Initialisation du module Xi."
  void (*initialiser)();      // either may be absent
  void (*finaliser)();
};

// The tables of the folders a program or a test needs, in layering order, each table once.
class ChaineDemarrage {
 public:
  ChaineDemarrage() = default;
  // The chains below (in the order given, a table met twice kept at its first place), then
  // the folder's own table. Two folders of one floor (network and data) both chain the
  // kernel's; a folder above them chains both, and the kernel's table still starts once.
  ChaineDemarrage(std::initializer_list<ChaineDemarrage> dessous, std::span<const DescriptionModule> propres);

  const std::vector<std::span<const DescriptionModule>>& Tables() const { return tables_; }

 private:
  void Ajouter(std::span<const DescriptionModule> table);
  std::vector<std::span<const DescriptionModule>> tables_;
};

// The foundation's units, lowest first, and its chain (that table alone).
std::span<const DescriptionModule> ModulesFondation();
ChaineDemarrage DemarrageFondation();

// Starts the units of the chain in order and remembers them; units already started are
// passed over, so a second call starts only what the first did not.
void InitialiserModules(const ChaineDemarrage& chaine);
// The same for a list of tables (the chain of those tables).
void InitialiserModules(std::initializer_list<std::span<const DescriptionModule>> tables);
// How many units are started: a mark for FinaliserModulesJusqua.
std::size_t NombreModulesDemarres();
// Ends every started unit in reverse order of start, then forgets them.
void FinaliserModules();
// Ends, in reverse order of start, the units started after the first `garder` ones.
void FinaliserModulesJusqua(std::size_t garder);
