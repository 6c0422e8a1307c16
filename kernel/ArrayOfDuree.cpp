#include "kernel/ArrayOfDuree.h"

VELCOR_DEFINIR_TABLEAUX(TraitsDuree);
