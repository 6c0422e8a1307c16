#include "shell/EtatMenus.h"

namespace velcor::shell {

void TEtatMenus::MettreAJourEtatMenus(bool& fini) {
  fini = true;
  ++tours_;
  if (LibererDifferes) LibererDifferes();
  if (RafraichirMenus) RafraichirMenus();
  platform::RectangleFenetre bornes;
  if (BornesFenetrePrincipale && BornesFenetrePrincipale(bornes) && !(bornes == sauvees_)) {
    if (SauverFenetrePrincipale) SauverFenetrePrincipale();
    sauvees_ = bornes;
  }
  if (ActionDiffereeEnAttente && ActionDiffereeEnAttente() && ExecuterActionDifferee) ExecuterActionDifferee();
}

}  // namespace velcor::shell
