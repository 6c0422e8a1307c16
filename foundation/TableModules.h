#pragma once
// The start and end of the program's units, in an explicit order rather than the order of
// static constructors. Each floor lists its units, lowest first, in a table of
// DescriptionModule; main runs the floors' tables in subsystem order before the application
// object exists and ends them in reverse after it. The runner writes each unit's start text
// before calling its initialisation and its end text before calling its finalisation, so a
// unit's functions do not write them.

#include <initializer_list>
#include <span>

struct DescriptionModule {
  const char* nom;            // the unit's name, as in "Initialisation du module Xi."
  void (*initialiser)();      // either may be absent
  void (*finaliser)();
};

// The foundation's units, lowest first.
std::span<const DescriptionModule> ModulesFondation();

// Starts the units of the given tables in order and remembers them; a second call adds
// the units it starts after those already started.
void InitialiserModules(std::initializer_list<std::span<const DescriptionModule>> tables);
// Ends every started unit in reverse order of start, then forgets them.
void FinaliserModules();
