#pragma once
// The column of object references. It does not own the objects it holds; every row's text is
// "objet".

#include "kernel/ArrayOfObject.h"
#include "kernel/ChampModele.h"
#include "kernel/ParametreObject.h"

template <>
struct ParametreDuChamp<TraitsObject> {
  using Type = TParametreObject;
};

using TChampModeleObject = TChampModele<TraitsObject, TArrayOfTObject>;
extern template class TChampModele<TraitsObject, TArrayOfTObject>;

class TChampObject : public TChampModeleObject {
  VELCOR_CLASSE_CHAMP(TChampObject, TChampModeleObject)
 public:
  using TChampModele::TChampModele;
  static std::vector<std::string> NomsDeTypesStatique();
  std::string ValeurEnTexte(int32_t ligne) const override;
};
