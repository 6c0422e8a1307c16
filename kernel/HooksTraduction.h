#pragma once
// How the program loads its resource strings, numbered strings and component resources,
// and decides each module's resource module. Every caller goes through these functions:
// resource strings come from the translation dictionary by identifier (with a guard so that
// a lookup never re-enters the dictionary from itself), numbered strings from the string
// tables of the program's own modules, component resources from the module that defines
// the component, and the resource module from the language switch.

#include "platform/core/ChainesRessource.h"
#include "platform/core/Format.h"
#include "platform/core/Modules.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A resource string: a message a unit declares with its name, its identifier (five decimal
// digits; the program's run from 64768 to 65535) and its default text (UTF-8 in the source).
struct TChaineRessource {
  const char* Nom;
  std::int32_t Identifiant;
  const char* TexteParDefaut;
};

// Adds a unit's resource strings to the program's "DRC" description. A unit registers
// them in its initialisation, before the dictionary is built; the kernel's own are always
// there. Raises std::logic_error for an identifier that is not five digits or that another
// name already holds.
void EnregistrerChainesRessources(std::span<const TChaineRessource* const> chaines);

// The program's "DRC" text (Windows-1252): "#define Nom 65193" lines, then a STRINGTABLE
// block with one tab, name, comma, tab, quoted text line per resource string, in the same order.
std::string TexteDRCProgramme();

// Start of the unit HooksTraduction (before the dictionary is built): makes the program's
// "DRC" resource available. The program's loaders are plain functions, so nothing is patched.
void ActiverHooksTraduction();

// The resource module of a module, decided on first request: the language switch for the
// user's default locale runs, and a module that gets none is its own resource module.
velcor::platform::HandleModule FindResourceHInstance(velcor::platform::HandleModule instance);
// The resource-module loader: runs the language switch (locale 0), then answers the
// resource module of the list entry of that module, or 0.
velcor::platform::HandleModule LoadResourceModuleModifiee(velcor::platform::HandleModule instance);

// The text of a resource string in the system's code page, from the dictionary; while
// another resource-string lookup runs, the default text of the program's table.
std::string LoadResString(const TChaineRessource& chaine);
// The translator of the lower floors' resource strings (a name and a default text, no
// identifier), installed by the translation unit's initialisation: the module's text of the
// key of that name when it has one, else the default text; the default text too while the
// dictionary is being built or another resource string is being looked up.
std::string TraduireChaineRessource(const velcor::platform::ChaineRessource& chaine);

// A numbered string: the first program module whose own string table has it (never the
// language module); empty when none does.
std::string LoadStr(std::uint32_t identifiant);
std::string FmtLoadStr(std::uint32_t identifiant, std::initializer_list<velcor::platform::ArgumentFormat> arguments);
// A component's stored resource (RCDATA of that name) from the module that defines the
// component's class, whatever the language module; nothing when absent.
std::optional<std::string> InternalReadComponentRes(std::string_view nom, velcor::platform::HandleModule moduleDeLaClasse);

