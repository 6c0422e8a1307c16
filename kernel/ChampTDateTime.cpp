/*
 * Compiles the shared instance of the date and time column template, registered as "TDateTime".
 */
#include "kernel/ChampTDateTime.h"

template class TChampModele<TraitsTDateTime>;

std::vector<std::string> TChampTDateTime::NomsDeTypesStatique() { return {"TDateTime"}; }

void InitialiserModuleChampTDateTime() { TCustomChamp::EnregistrerClasseChamp(TChampTDateTime::ClasseChampStatique()); }
