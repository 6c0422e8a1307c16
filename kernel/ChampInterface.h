#pragma once
// The column of interface references, compared by identity: only a nil reference is null.
// Every row's text is "IInterface".

#include "kernel/ArrayOfInterface.h"
#include "kernel/ChampModele.h"
#include "kernel/ParametreInterface.h"

template <>
struct ParametreDuChamp<TraitsInterface> {
  using Type = TParametreInterface;
};

extern template class TChampModele<TraitsInterface>;

class TChampInterface : public TChampModele<TraitsInterface> {
  VELCOR_CLASSE_CHAMP(TChampInterface, TChampModele<TraitsInterface>)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
  std::string ValeurEnTexte(int32_t ligne) const override;
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampInterface();
