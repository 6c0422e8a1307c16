#pragma once
// The column of signed 64-bit integers.

#include "kernel/ChampModele.h"
#include "kernel/ArrayOfInt64.h"
#include "kernel/ParametreInt64.h"

template <>
struct ParametreDuChamp<TraitsInt64> {
  using Type = TParametreInt64;
};

extern template class TChampModele<TraitsInt64>;

class TChampInt64 : public TChampModele<TraitsInt64> {
  VELCOR_CLASSE_CHAMP(TChampInt64, TChampModele<TraitsInt64>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampInt64();
