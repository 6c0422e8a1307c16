#pragma once
// The column of 16-bit texts, shown converted to 8 bits.

#include "kernel/ChampModele.h"
#include "kernel/ArrayOfWideString.h"
#include "kernel/ParametreWideString.h"

template <>
struct ParametreDuChamp<TraitsWideString> {
  using Type = TParametreWideString;
};

extern template class TChampModele<TraitsWideString>;

class TChampWideString : public TChampModele<TraitsWideString> {
  VELCOR_CLASSE_CHAMP(TChampWideString, TChampModele<TraitsWideString>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampWideString();
