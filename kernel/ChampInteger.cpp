/*
 * Instantiates the signed 32-bit column template; plain integers and "TypeNumeroArticle" share its
 * class.
 */
#include "kernel/ChampInteger.h"

template class TChampModele<TraitsInteger>;

std::vector<std::string> TChampInteger::NomsDeTypesStatique() { return {"INTEGER", "Int32", "TypeNumeroArticle"}; }

void InitialiserModuleChampInteger() { TCustomChamp::EnregistrerClasseChamp(TChampInteger::ClasseChampStatique()); }
