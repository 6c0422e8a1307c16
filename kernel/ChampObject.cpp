#include "kernel/ChampObject.h"

template class TChampModele<TraitsObject, TArrayOfTObject>;

std::vector<std::string> TChampObject::NomsDeTypesStatique() { return {"TOBJECT"}; }

std::string TChampObject::ValeurEnTexte(int32_t) const { return "objet"; }
