#include "kernel/ChampTDateTime.h"

template class TChampModele<TraitsTDateTime>;

std::vector<std::string> TChampTDateTime::NomsDeTypesStatique() { return {"TDateTime"}; }
