#pragma once
// A folder listed inside another, at a floor of its own above controls.
#include "controls/Fenetre.h"
#include "screens/courses/Ecran.h"
