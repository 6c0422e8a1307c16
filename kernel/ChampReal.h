#pragma once
// The column of 8-byte floats; null within the relative tolerance of their array.

#include "kernel/ChampModele.h"
#include "kernel/ArrayOfReal.h"
#include "kernel/ParametreReal.h"

template <>
struct ParametreDuChamp<TraitsReal> {
  using Type = TParametreReal;
};

extern template class TChampModele<TraitsReal>;

class TChampReal : public TChampModele<TraitsReal> {
  VELCOR_CLASSE_CHAMP(TChampReal, TChampModele<TraitsReal>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampReal();
