/*
 * Emits the array template code for TraitsSingle in this unit.
 */
#include "kernel/ArrayOfSingle.h"

VELCOR_DEFINIR_TABLEAUX(TraitsSingle);
