#pragma once
// The column of 4-byte floats, shown as their widened value.

#include "kernel/ChampModele.h"
#include "kernel/ArrayOfSingle.h"
#include "kernel/ParametreSingle.h"

template <>
struct ParametreDuChamp<TraitsSingle> {
  using Type = TParametreSingle;
};

extern template class TChampModele<TraitsSingle>;

class TChampSingle : public TChampModele<TraitsSingle> {
  VELCOR_CLASSE_CHAMP(TChampSingle, TChampModele<TraitsSingle>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampSingle();
