#include "kernel/ArrayOfInt64.h"

VELCOR_DEFINIR_TABLEAUX(TraitsInt64);
