#include "kernel/ArrayOfBooleen.h"

VELCOR_DEFINIR_TABLEAUX(TraitsBooleen);
