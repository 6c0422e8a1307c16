/*
 * Emits the array template code for TraitsString in this unit.
 */
#include "kernel/ArrayOfString.h"

VELCOR_DEFINIR_TABLEAUX(TraitsString);
