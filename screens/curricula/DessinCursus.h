#pragma once
// Cell painting shared by the curricula screens' lists.

#include <string>

#include "controls/OrzStringList.h"
#include "platform/ui/Canevas.h"

namespace velcor::ecrans {

// The creation row's invitation: the list's creation colour, the text (none: the colour alone) in
// bold navy at the size of the screen class, on the left.
void DessinerInvitationCreation(controls::TOrzStringList* l, const platform::TRect& r, const std::string& texte);

}  // namespace velcor::ecrans
