#include "kernel/ArrayOfTDateTime.h"

VELCOR_DEFINIR_TABLEAUX(TraitsTDateTime);
