#pragma once
// The loaded modules of the process and their resources. The program itself is module
// kModuleProgramme; its resources are supplied by code at start-up. Language modules are
// resource containers opened as data: each opening gives a new handle, closed by
// LibererModule. The module list names, for each loaded module, the module its resources
// are taken from (0 while not yet decided). Everything runs on the main thread; a mutex
// guards the tables all the same.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velcor::platform {

using HandleModule = std::uint32_t;

inline constexpr HandleModule kModuleProgramme = 1;

struct EntreeListeModules {
  HandleModule Instance = 0;
  HandleModule ResInstance = 0;  // 0 while not decided
};

// The module list, the program first. Callers change ResInstance in place.
std::vector<EntreeListeModules>& ListeModules();
// Adds a module of the program (the program is always there).
void AjouterModuleProgramme(HandleModule instance);
// Back to the state at program load: only the program, no resource module decided.
void ReinitialiserListeModules();

// The largest file opened as a language module: modules are downloaded data, read whole.
inline constexpr std::size_t kTailleMaximaleModuleDonnees = 32u << 20;

// Opens a resource container as data; 0 when the file is absent, larger than
// kTailleMaximaleModuleDonnees or is not a container.
HandleModule ChargerModuleDonnees(const std::string& fichier);
// Closes a module opened as data; false for an unknown handle or the program.
bool LibererModule(HandleModule module);
// Number of modules opened as data and not yet closed.
std::size_t NombreModulesDonneesOuverts();
std::string NomFichierModule(HandleModule module);

// A resource of the program: its bytes are produced on request.
void DefinirRessourceProgramme(std::uint32_t type, std::string nom, std::function<std::string()> fournisseur);
// A numbered string of a program module's string table.
void DefinirChaineNumerotee(HandleModule module, std::uint32_t identifiant, std::string texte);

// The bytes of a resource (name compared without case), or nothing.
std::optional<std::string> RessourceModule(HandleModule module, std::uint32_t type, std::string_view nom);
// A numbered string of the module's string table; empty when absent.
std::string ChargerChaineNumerotee(HandleModule module, std::uint32_t identifiant);

}  // namespace velcor::platform
