/*
 * Instantiates the unsigned 32-bit column template and registers its class under three type names.
 */
#include "kernel/ChampCardinal.h"

template class TChampModele<TraitsCardinal>;

std::vector<std::string> TChampCardinal::NomsDeTypesStatique() { return {"CARDINAL", "LONGCARD", "UINT32"}; }

void InitialiserModuleChampCardinal() { TCustomChamp::EnregistrerClasseChamp(TChampCardinal::ClasseChampStatique()); }
