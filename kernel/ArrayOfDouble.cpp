#include "kernel/ArrayOfDouble.h"

VELCOR_DEFINIR_TABLEAUX(TraitsDouble);
