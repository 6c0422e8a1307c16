/*
 * Picks a print launcher from what the data area shows at the moment of the call. Launchers sit in
 * a map keyed by kind and sub-view, with one more held apart for services. `ImprimerContexte`
 * tests planning first and answers false for it, then services, then the map.
 */
#include "reports/lists/ImpressionContexte.h"

#include <map>
#include <utility>

#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"

namespace velcor::listes {

namespace {

// A local static is built on first use, so registering works even during the start-up of other
// units.
std::map<std::pair<uint8_t, uint8_t>, TLanceurContexte>& Lanceurs() {
  static std::map<std::pair<uint8_t, uint8_t>, TLanceurContexte> lanceurs;
  return lanceurs;
}

TLanceurContexte& LanceurServices() {
  static TLanceurContexte lanceur;
  return lanceur;
}

}  // namespace

void EnregistrerImpressionServices(TLanceurContexte lanceur) { LanceurServices() = std::move(lanceur); }

void EnregistrerImpressionContexte(uint8_t genre, uint8_t vue, TLanceurContexte lanceur) {
  Lanceurs()[{genre, vue}] = std::move(lanceur);
}

void OublierImpressionsContexte() {
  Lanceurs().clear();
  LanceurServices() = nullptr;
}

ContexteImpression ContexteCourant() {
  ContexteImpression c;
  c.Genre = shell::ZoneDonnees.GenreCourant;
  if (const int32_t page = shell::PageDuGenre(c.Genre); page >= 0) {
    const shell::HotePageDonnees hote = shell::CrochetsZone.Hotes[static_cast<std::size_t>(page)]();
    if (hote.ModeCourant) c.Vue = hote.ModeCourant();
  }
  c.Planning = shell::EntreesMenusCrochets.Planning();
  c.Services = shell::CrochetsZone.ServicesAffiches();
  return c;
}

bool ChoisirImpressionContexte(bool requeteSeule) {
  const ContexteImpression c = ContexteCourant();
  const auto it = Lanceurs().find({c.Genre, c.Vue});
  // The stored function is tested before the call because calling an empty `std::function` throws.
  return it != Lanceurs().end() && it->second && it->second(requeteSeule);
}

bool ImprimerContexte(bool requeteSeule) {
  const ContexteImpression c = ContexteCourant();
  if (c.Planning) return false;
  if (c.Services) return LanceurServices() && LanceurServices()(requeteSeule);
  return ChoisirImpressionContexte(requeteSeule);
}

}  // namespace velcor::listes
