/*
 * Keeps a map from handler name to routine, with an optional test on the Tag, and answers the
 * menu's lookups from it. Two names are served by the hooks in CommandesMenus instead.
 */
#include "shell/CommandesMenus.h"

#include <unordered_map>

namespace velcor::shell {

CrochetsCommandesMenus CommandesMenus;

namespace {

struct EntreeCommande {
  CommandeMenu Commande;
  std::function<bool(int32_t)> Presente;
};

// A local static is built on first use, so a command can be installed at any point of the
// program's start.
std::unordered_map<std::string, EntreeCommande>& Registre() {
  static std::unordered_map<std::string, EntreeCommande> registre;
  return registre;
}

// Handlers that stand for a declared hook: present only while the hook is set.
CommandeMenu CommandeDeCrochet(const std::string& gestionnaire) {
  if (gestionnaire == "cmdPreferencesGeneralesClick" && CommandesMenus.PreferencesGenerales)
    return [](int32_t) { CommandesMenus.PreferencesGenerales(); };
  if (gestionnaire == "CmdReduireContenuListesClick" && CommandesMenus.ReduireContenuListes)
    return [](int32_t) { CommandesMenus.ReduireContenuListes(); };
  return nullptr;
}

}  // namespace

void InstallerCommandeMenu(const std::string& gestionnaire, CommandeMenu commande,
                           std::function<bool(int32_t)> presente) {
  // Installing under a name already taken replaces both the routine and its test.
  if (commande) Registre()[gestionnaire] = {std::move(commande), std::move(presente)};
  else Registre().erase(gestionnaire);
}

CommandeMenu CommandeMenuInstallee(const std::string& gestionnaire, int32_t tag) {
  if (CommandeMenu c = CommandeDeCrochet(gestionnaire)) return c;
  const auto it = Registre().find(gestionnaire);
  // An unknown name and a refused Tag both give an empty routine.
  if (it == Registre().end() || (it->second.Presente && !it->second.Presente(tag))) return {};
  return it->second.Commande;
}

bool CommandeMenuPresente(const std::string& gestionnaire, int32_t tag) {
  if (gestionnaire == "cmdPreferencesGeneralesClick") return static_cast<bool>(CommandesMenus.PreferencesGenerales);
  if (gestionnaire == "CmdReduireContenuListesClick") return static_cast<bool>(CommandesMenus.ReduireContenuListes);
  const auto it = Registre().find(gestionnaire);
  return it != Registre().end() && (!it->second.Presente || it->second.Presente(tag));
}

// The hooks in CommandesMenus keep their routines.
void RetirerCommandesMenus() { Registre().clear(); }

}  // namespace velcor::shell
