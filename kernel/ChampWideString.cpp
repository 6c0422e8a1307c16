/*
 * Compiles the shared instance of the 16-bit text column template and registers its class as
 * "WideString".
 */
#include "kernel/ChampWideString.h"

template class TChampModele<TraitsWideString>;

std::vector<std::string> TChampWideString::NomsDeTypesStatique() { return {"WideString"}; }

void InitialiserModuleChampWideString() { TCustomChamp::EnregistrerClasseChamp(TChampWideString::ClasseChampStatique()); }
