#pragma once
// What the placement windows need of the screens above them (the course sheet, the course list, the
// main window, the user configuration), as hooks the program fills. Unset, each does nothing: the
// course sheet is taken as hidden, the selection as empty.

#include <cstdint>
#include <functional>
#include <vector>

namespace velcor::ecrans {

struct CrochetsFichesPlacement {
  // The course sheet: whether it shows, and showing or hiding it.
  std::function<bool()> FicheCoursVisible;
  std::function<void(bool visible)> MontrerFicheCours;
  // The selected courses of the course list (record numbers), and a list made the selection.
  std::function<std::vector<uint32_t>()> ListeCoursSelectionnes;
  std::function<void(const std::vector<uint32_t>& cours)> SelectionnerListeCours;
  // The course list: whether both its sort flags are set, and a sort on criterion 6 (the run's order).
  std::function<bool()> TriCoursFixe;
  std::function<void()> TrierCoursApresCalcul;
  // The shown display refreshed after a change.
  std::function<void()> RafraichirAffichageCourant;
  // The user configuration file has changes to save.
  std::function<void()> MarquerConfigurationModifiee;
  // The main window's week panel: holidays shown as soft crosses when they are not allowed.
  std::function<void(bool feriesAutorises)> MontrerFeries;
};
extern CrochetsFichesPlacement ServicesFichesPlacement;

// The tick count in milliseconds (32 bits, wraps); replaceable in tests.
extern uint32_t (*TickPlacement)();

}  // namespace velcor::ecrans
