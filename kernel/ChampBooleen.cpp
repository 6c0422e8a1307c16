/*
 * Instantiates the boolean column template here and registers its class under one type name.
 */
#include "kernel/ChampBooleen.h"

template class TChampModele<TraitsBooleen>;

std::vector<std::string> TChampBooleen::NomsDeTypesStatique() { return {"BOOLEAN"}; }

void InitialiserModuleChampBooleen() { TCustomChamp::EnregistrerClasseChamp(TChampBooleen::ClasseChampStatique()); }
