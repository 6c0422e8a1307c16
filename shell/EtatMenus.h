#pragma once
// The steady state's idle update of the menus form (run on every idle turn once a base is
// loaded): the turn counted, the objects left for deferred freeing freed, the items of the menus
// form recomputed, the main window's placement saved when it moved or was resized (once per
// change), and the deferred actions run: an exclusive-use notice that arrived while an entry or a
// form was open, and any routine a screen left with LaisserActionDifferee (run once no in-place
// entry is open, or at once when it was left as forced).

#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"
#include "platform/core/Fenetres.h"

namespace velcor::shell {

// The items of the menus form, filled while the program is wired.
inline TCrochet<void()> CrochetRafraichirMenus{"RafraichirMenus", "shell/FicheMenus", SansEffet};

// A routine a screen leaves for the next idle turn (a display switch after a creation, say); a
// new one replaces the one waiting. EffacerActionDifferee forgets it (the display switch does).
void LaisserActionDifferee(std::function<void()> action, bool forcee = false);
void EffacerActionDifferee();
bool ActionDiffereeLaissee();

class TEtatMenus {
 public:
  // The idle update: sets `fini`.
  void MettreAJourEtatMenus(bool& fini);
  uint64_t ToursInactifs() const { return tours_; }

  std::function<void()> LibererDifferes;
  // The items, tool buttons and week bar; empty, the menus form's (CrochetRafraichirMenus).
  std::function<void()> RafraichirMenus;
  // An in-place entry is open; empty, the control library answers.
  std::function<bool()> SaisieOuverte;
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
