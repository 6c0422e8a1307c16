/*
 * Instantiates and registers the interface column, whose value text is the same constant whatever
 * the row.
 */
#include "kernel/ChampInterface.h"

template class TChampModele<TraitsInterface>;

std::vector<std::string> TChampInterface::NomsDeTypesStatique() { return {"IInterface"}; }

std::string TChampInterface::ValeurEnTexte(int32_t) const { return "IInterface"; }

void InitialiserModuleChampInterface() { TCustomChamp::EnregistrerClasseChamp(TChampInterface::ClasseChampStatique()); }
