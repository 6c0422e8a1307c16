#pragma once
// The column of dates and times (days since 30/12/1899).

#include "kernel/ChampModele.h"
#include "kernel/ArrayOfTDateTime.h"
#include "kernel/ParametreTDateTime.h"

template <>
struct ParametreDuChamp<TraitsTDateTime> {
  using Type = TParametreTDateTime;
};

extern template class TChampModele<TraitsTDateTime>;

class TChampTDateTime : public TChampModele<TraitsTDateTime> {
  VELCOR_CLASSE_CHAMP(TChampTDateTime, TChampModele<TraitsTDateTime>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampTDateTime();
