#pragma once
// The column of 8-bit texts, compared without case.

#include "kernel/ChampModele.h"
#include "kernel/ArrayOfString.h"
#include "kernel/ParametreString.h"

template <>
struct ParametreDuChamp<TraitsString> {
  using Type = TParametreString;
};

extern template class TChampModele<TraitsString>;

class TChampString : public TChampModele<TraitsString> {
  VELCOR_CLASSE_CHAMP(TChampString, TChampModele<TraitsString>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampString();
