/*
 * Runs the chores of an idle turn in a fixed order through callbacks; an unset one is skipped or
 * replaced by a default. The routine a screen leaves sits in one static record, shared by the free
 * functions and the idle update, which looks at it last.
 */
#include "shell/EtatMenus.h"

#include <utility>

#include "controls/SaisieSurPlace.h"

namespace velcor::shell {

namespace {

struct ActionDiffereeEcran {
  std::function<void()> Action;
  bool Forcee = false;
};
ActionDiffereeEcran& ActionEcran() {
  static ActionDiffereeEcran action;
  return action;
}

}  // namespace

void LaisserActionDifferee(std::function<void()> action, bool forcee) { ActionEcran() = {std::move(action), forcee}; }
void EffacerActionDifferee() { ActionEcran() = {}; }
bool ActionDiffereeLaissee() { return static_cast<bool>(ActionEcran().Action); }

void TEtatMenus::MettreAJourEtatMenus(bool& fini) {
  fini = true;
  ++tours_;
  if (LibererDifferes) LibererDifferes();
  if (RafraichirMenus) RafraichirMenus();
  else if (CrochetRafraichirMenus) CrochetRafraichirMenus();
  platform::RectangleFenetre bornes;
  if (BornesFenetrePrincipale && BornesFenetrePrincipale(bornes) && !(bornes == sauvees_)) {
    if (SauverFenetrePrincipale) SauverFenetrePrincipale();
    sauvees_ = bornes;
  }
  if (ActionDiffereeEnAttente && ActionDiffereeEnAttente() && ExecuterActionDifferee) ExecuterActionDifferee();
  ActionDiffereeEcran& a = ActionEcran();
  if (a.Action) {
    const bool saisie = SaisieOuverte ? SaisieOuverte() : controls::EstSaisieSurPlaceEnCours();
    // An unforced routine stays in the record while an entry is open, so the next idle turn tries
    // it again.
    if (a.Forcee || !saisie) {
      // Taken before it runs: the routine may leave another one.
      auto action = std::exchange(a.Action, nullptr);
      action();
    }
  }
}

}  // namespace velcor::shell
