#include "kernel/Haut.h"
#include "controls/Fenetre.h"
