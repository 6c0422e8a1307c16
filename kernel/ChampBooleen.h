#pragma once
// The column of booleans ("True" or "False").

#include "kernel/ChampModele.h"
#include "kernel/ArrayOfBooleen.h"
#include "kernel/ParametreBooleen.h"

template <>
struct ParametreDuChamp<TraitsBooleen> {
  using Type = TParametreBooleen;
};

extern template class TChampModele<TraitsBooleen>;

class TChampBooleen : public TChampModele<TraitsBooleen> {
  VELCOR_CLASSE_CHAMP(TChampBooleen, TChampModele<TraitsBooleen>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampBooleen();
