#pragma once
// The steady state's idle update of the menus form (run on every idle turn once a base is
// loaded): the turn counted, the objects left for deferred freeing freed, the main window's
// placement saved when it moved or was resized, and a deferred action (an exclusive-use notice
// that arrived while an entry or a form was open) run. The items' own rules belong to the menus
// form and are called through RafraichirMenus.

#include <cstdint>
#include <functional>

#include "platform/core/Fenetres.h"

namespace velcor::shell {

class TEtatMenus {
 public:
  // The idle update: sets `fini`.
  void MettreAJourEtatMenus(bool& fini);
  uint64_t ToursInactifs() const { return tours_; }

  std::function<void()> LibererDifferes;
  // The items, tool buttons and week bar of the menus form (empty until that form exists).
  std::function<void()> RafraichirMenus;
  // The main window's bounds while it is shown; false when it is hidden.
  std::function<bool(platform::RectangleFenetre& bornes)> BornesFenetrePrincipale;
  std::function<void()> SauverFenetrePrincipale;
  // A deferred action waits, and running it.
  std::function<bool()> ActionDiffereeEnAttente;
  std::function<void()> ExecuterActionDifferee;

 private:
  uint64_t tours_ = 0;
  platform::RectangleFenetre sauvees_{};
};

}  // namespace velcor::shell
