/*
 * Instantiates the stored duration column template and registers its class under
 * "TypeDureeStockee".
 */
#include "kernel/ChampDuree.h"

template class TChampModele<TraitsDuree>;

std::vector<std::string> TChampDuree::NomsDeTypesStatique() { return {"TypeDureeStockee"}; }

void InitialiserModuleChampDuree() { TCustomChamp::EnregistrerClasseChamp(TChampDuree::ClasseChampStatique()); }
