#pragma once
// The Options menu's establishment settings: hours of the day (Tag 0), first Monday and public
// holidays (Tag 1), lunch break (Tag 2), locked period (Tag 3) and sites (Tag 4), each opening the
// establishment window on the page of its Tag (Tag mod 10), with no new site. The items belong to
// the menus form; the window is reached through the hook its unit fills.

#include <cstdint>

#include "foundation/Crochet.h"

namespace velcor::shell {

struct CrochetsMenuOptions {
  // Opens the establishment window modally on a page (0 hours .. 4 sites), with the new-site byte.
  TCrochet<void(uint8_t page, uint8_t nouveauSite)> EditerParametresEtablissement{
      "CrochetsOptions.EditerParametresEtablissement", "screens/establishment/FicheParametresPrincipale",
      SansEffet};
};
extern CrochetsMenuOptions CrochetsOptions;

// The items' handler: the establishment window on page Tag mod 10.
void CmdParametresClick(int tag);

}  // namespace velcor::shell
