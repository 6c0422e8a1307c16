#pragma once
// The actions on courses as commands: each menu handler of the state changes and of the bulk
// actions, with its Tag, runs one action and has its enabled test (a plain function of the state:
// access mode, the user's rights, a selection or extracted courses to act on). The menus form calls
// them by handler name and Tag; the courses page offers the same commands in its context menu.
// `InstallerActionsCours` fills the hooks the actions leave for their windows (the state window, the
// duration pop-up, the grouping name, the memo entry) and what the course floor asks of the course
// selection.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

class QMenu;
class QWidget;

namespace velcor::ecrans {

struct CommandeActionCours {
  const char* Gestionnaire;  // the menu handler's name
  int32_t Tag;               // -1: any Tag
  const char* CleLegende;    // the caption of the courses page's context menu, nullptr: not offered there
  std::function<void(QWidget* controle)> Executer;
  std::function<bool()> Permise;
};

std::span<const CommandeActionCours> CommandesActionsCours();
// The command of a handler and Tag; nullptr when none is built.
const CommandeActionCours* CommandeActionCoursDe(const std::string& gestionnaire, int32_t tag);
// Runs it when it exists; true when it ran. The menus enable their items by their own rules, and a
// click always runs its action, which asks, refuses and tells as its frame says (an empty selection
// still asks its question); the enabled test serves the courses page's context menu.
bool ExecuterCommandeActionCours(const std::string& gestionnaire, int32_t tag, QWidget* controle = nullptr);
bool CommandeActionCoursPermise(const std::string& gestionnaire, int32_t tag);

// The context menu of the courses page: the commands offered there, each enabled by its test.
void RemplirMenuActionsCours(QMenu& menu, QWidget* controle);
// Gives the widget that context menu.
void AttacherMenuActionsCours(QWidget* widget);

void InstallerActionsCours();
void RetirerActionsCours();

}  // namespace velcor::ecrans
