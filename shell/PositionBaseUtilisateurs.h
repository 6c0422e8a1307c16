#pragma once
// The user base's position guard, under the shell's name.

#include "network/users/PositionBaseUtilisateurs.h"

namespace velcor::shell {

using reseau::PositionBase;

}  // namespace velcor::shell
