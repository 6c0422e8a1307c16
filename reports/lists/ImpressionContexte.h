#pragma once
// The print in context: the report screen for what the data area shows, picked by the kind of data
// and the sub-view (display mode) of that kind's page. Each report floor registers the screens it
// builds for their (kind, sub-view); a combination nobody registered answers false, so that the
// menu command falls back to the older print path. In the planning display mode and the teaching
// services window the services print registered apart is picked, whatever the page's sub-view.

#include <cstdint>
#include <functional>

namespace velcor::listes {

// Opens its screen (or only answers whether it can, with `requeteSeule`); true when handled.
using TLanceurContexte = std::function<bool(bool requeteSeule)>;

// The screen of one (kind of data, sub-view); a second registration replaces the first.
void EnregistrerImpressionContexte(uint8_t genre, uint8_t vue, TLanceurContexte lanceur);
void OublierImpressionsContexte();
// The screen of the teaching-services window, whatever the page (nil: none).
void EnregistrerImpressionServices(TLanceurContexte lanceur);

// The kind of data shown and its page's sub-view (0 when the page shows none).
struct ContexteImpression {
  uint8_t Genre = 0;
  uint8_t Vue = 0;
  bool Planning = false;
  bool Services = false;
};
ContexteImpression ContexteCourant();

bool ChoisirImpressionContexte(bool requeteSeule);
bool ImprimerContexte(bool requeteSeule);

}  // namespace velcor::listes
