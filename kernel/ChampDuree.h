#pragma once
// The column of stored durations.

#include "kernel/ChampModele.h"
#include "kernel/ArrayOfDuree.h"
#include "kernel/ParametreDuree.h"

template <>
struct ParametreDuChamp<TraitsDuree> {
  using Type = TParametreDuree;
};

extern template class TChampModele<TraitsDuree>;

class TChampDuree : public TChampModele<TraitsDuree> {
  VELCOR_CLASSE_CHAMP(TChampDuree, TChampModele<TraitsDuree>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampDuree();
