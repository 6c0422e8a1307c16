#pragma once
// The Placement menu's commands: the assisted manual placement (the courses page's zoom grid, the
// first selected course picked on its block), place and rearrange at the template, the placement
// calculator, the failure resolver and the placement criteria window.

#include <cstdint>

namespace velcor::commandes {

// Tag 3: the zoom grid display of the course page.
void CmdPlacementManuelClick(int32_t tag);
void CmdPlacerAmenagerClick();
void CmdLancerCalculClick();
void CmdResoudreEchecsClick();

}  // namespace velcor::commandes
