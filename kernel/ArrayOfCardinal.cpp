#include "kernel/ArrayOfCardinal.h"

VELCOR_DEFINIR_TABLEAUX(TraitsCardinal);
