/*
 * Compiles the shared instance of the 4-byte float column template and registers its class as
 * "Single".
 */
#include "kernel/ChampSingle.h"

template class TChampModele<TraitsSingle>;

std::vector<std::string> TChampSingle::NomsDeTypesStatique() { return {"Single"}; }

void InitialiserModuleChampSingle() { TCustomChamp::EnregistrerClasseChamp(TChampSingle::ClasseChampStatique()); }
