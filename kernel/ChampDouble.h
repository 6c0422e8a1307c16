#pragma once
// The column of 8-byte floats; null within 1e-9 of 0.

#include "kernel/ChampModele.h"
#include "kernel/ArrayOfDouble.h"
#include "kernel/ParametreDouble.h"

template <>
struct ParametreDuChamp<TraitsDouble> {
  using Type = TParametreDouble;
};

extern template class TChampModele<TraitsDouble>;

class TChampDouble : public TChampModele<TraitsDouble> {
  VELCOR_CLASSE_CHAMP(TChampDouble, TChampModele<TraitsDouble>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampDouble();
