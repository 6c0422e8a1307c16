#pragma once
// What the placement windows need of the screens above them (the course sheet, the course list, the
// main window, the user configuration), as hooks the program fills. Unset, each does nothing: the
// course sheet is taken as hidden, the selection as empty, the list as not sorted.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/Crochet.h"

namespace velcor::ecrans {

struct CrochetsFichesPlacement {
  // The course sheet: whether it shows, and showing or hiding it.
  TCrochet<bool()> FicheCoursVisible{"ServicesFichesPlacement.FicheCoursVisible", "screens/courses/FicheCours", false};
  TCrochet<void(bool visible)> MontrerFicheCours{"ServicesFichesPlacement.MontrerFicheCours", "screens/courses/FicheCours",
                                                SansEffet};
  // The selected courses of the course list (record numbers), and a list made the selection.
  TCrochet<std::vector<uint32_t>()> ListeCoursSelectionnes{"ServicesFichesPlacement.ListeCoursSelectionnes",
                                                           "screens/courses/ListeCours", std::vector<uint32_t>{}};
  TCrochet<void(const std::vector<uint32_t>& cours)> SelectionnerListeCours{
      "ServicesFichesPlacement.SelectionnerListeCours", "screens/courses/ListeCours", SansEffet};
  // The course list: whether both its sort flags are set, and a sort on criterion 6 (the run's order).
  TCrochet<bool()> TriCoursFixe{"ServicesFichesPlacement.TriCoursFixe", "screens/courses/ListeCours", false};
  TCrochet<void()> TrierCoursApresCalcul{"ServicesFichesPlacement.TrierCoursApresCalcul", "screens/courses/ListeCours",
                                         SansEffet};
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
