/*
 * Instantiates the signed 64-bit column template and registers its class under "Int64".
 */
#include "kernel/ChampInt64.h"

template class TChampModele<TraitsInt64>;

std::vector<std::string> TChampInt64::NomsDeTypesStatique() { return {"Int64"}; }

void InitialiserModuleChampInt64() { TCustomChamp::EnregistrerClasseChamp(TChampInt64::ClasseChampStatique()); }
