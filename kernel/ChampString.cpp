/*
 * Compiles the shared instance of the 8-bit text column template and registers its class as
 * "STRING".
 */
#include "kernel/ChampString.h"

template class TChampModele<TraitsString>;

std::vector<std::string> TChampString::NomsDeTypesStatique() { return {"STRING"}; }

void InitialiserModuleChampString() { TCustomChamp::EnregistrerClasseChamp(TChampString::ClasseChampStatique()); }
