#pragma once
// The column of unsigned 32-bit integers.

#include "kernel/ChampModele.h"
#include "kernel/ArrayOfCardinal.h"
#include "kernel/ParametreCardinal.h"

template <>
struct ParametreDuChamp<TraitsCardinal> {
  using Type = TParametreCardinal;
};

extern template class TChampModele<TraitsCardinal>;

class TChampCardinal : public TChampModele<TraitsCardinal> {
  VELCOR_CLASSE_CHAMP(TChampCardinal, TChampModele<TraitsCardinal>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampCardinal();
