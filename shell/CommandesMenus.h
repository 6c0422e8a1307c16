#pragma once
// The handlers of the menu items, by the handler name the inventory gives each item
// ("CmdParametresClick"): the unit that builds a command installs it in the program's wiring, and
// an item whose handler is not installed stays disabled, so no click ever does nothing. A
// handler receives the clicked item's Tag. The commands other units are building at the same
// time are declared hooks here, with their owners; the form reaches them through the registry.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"

namespace velcor::shell {

using CommandeMenu = std::function<void(int32_t tag)>;

// Installs (or, with an empty routine, removes) the handler of that name. With `presente`, the
// handler counts as installed only for the Tags it answers true for (a command that calls a hook,
// a handler built for some of its items only).
void InstallerCommandeMenu(const std::string& gestionnaire, CommandeMenu commande,
                           std::function<bool(int32_t tag)> presente = nullptr);
// The handler of that name for an item of that Tag, empty when none is installed.
CommandeMenu CommandeMenuInstallee(const std::string& gestionnaire, int32_t tag = 0);
bool CommandeMenuPresente(const std::string& gestionnaire, int32_t tag = 0);
// Empties the registry (the end of the program's wiring).
void RetirerCommandesMenus();

struct CrochetsCommandesMenus {
  // Fichier: the general preferences window (its own unit).
  TCrochet<void()> PreferencesGenerales{"CommandesMenus.PreferencesGenerales", "shell/FichePreferencesGenerales",
                                        SansEffet};
  // Extraire: the list reduction (data filtering) window.
  TCrochet<void()> ReduireContenuListes{"CommandesMenus.ReduireContenuListes", "shell/FicheReductionListe",
                                        SansEffet};
};
extern CrochetsCommandesMenus CommandesMenus;

}  // namespace velcor::shell
