/*
 * Instantiates the 8-byte float column template and registers its class under "Double".
 */
#include "kernel/ChampDouble.h"

template class TChampModele<TraitsDouble>;

std::vector<std::string> TChampDouble::NomsDeTypesStatique() { return {"Double"}; }

void InitialiserModuleChampDouble() { TCustomChamp::EnregistrerClasseChamp(TChampDouble::ClasseChampStatique()); }
