#include "data/base/GlobalesBase.h"

GeometrieGrille Geometrie;
uint32_t CompteursSequence[kNombreCompteursSequence] = {};

void GeometrieParDefaut() { Geometrie = GeometrieGrille{}; }
