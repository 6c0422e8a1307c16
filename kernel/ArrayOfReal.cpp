/*
 * Emits the array template code for TraitsReal in this unit.
 */
#include "kernel/ArrayOfReal.h"

VELCOR_DEFINIR_TABLEAUX(TraitsReal);
