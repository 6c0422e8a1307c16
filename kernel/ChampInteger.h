#pragma once
// The column of signed 32-bit integers (row numbers among them).

#include "kernel/ChampModele.h"
#include "kernel/ArrayOfInteger.h"
#include "kernel/ParametreInteger.h"

template <>
struct ParametreDuChamp<TraitsInteger> {
  using Type = TParametreInteger;
};

extern template class TChampModele<TraitsInteger>;

class TChampInteger : public TChampModele<TraitsInteger> {
  VELCOR_CLASSE_CHAMP(TChampInteger, TChampModele<TraitsInteger>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampInteger();
