#include "kernel/ArrayOfInteger.h"

VELCOR_DEFINIR_TABLEAUX(TraitsInteger);
