/*
 * Instantiates the column template for reals and registers the class under "Real".
 */
#include "kernel/ChampReal.h"

template class TChampModele<TraitsReal>;

std::vector<std::string> TChampReal::NomsDeTypesStatique() { return {"Real"}; }

void InitialiserModuleChampReal() { TCustomChamp::EnregistrerClasseChamp(TChampReal::ClasseChampStatique()); }
