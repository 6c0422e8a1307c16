#pragma once
// The column of object references. It does not own the objects it holds, except when its field
// is derived: it then owns the lists and arrays it computes, freed when replaced. Every row's
// text is "objet".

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
  TChampObject(const std::string& nom, TCustomTable* table, const void* argument, int32_t entier,
               bool possedeValeurs);
  static std::vector<std::string> NomsDeTypesStatique();
  std::string ValeurEnTexte(int32_t ligne) const override;
  // The copy of a derived column takes its rows, each holding nil: the computed lists and
  // arrays stay the source's, which frees them.
  void Assigner(const TCustomChamp& source, const TParametreAssignationChamp& contexte) override;
  // An object the column owns is first taken back from the collector.
  void SetValeur(int32_t ligne, TObject* const& valeur) override;
  // nullptr for an empty list; the list itself (taken back from the collector) when the column
  // at that position is a reference column; else an array of that column's kind holding the
  // value of each article of the list, in order.
  TObject* ValeurReferencee(TListeArticles& liste, int32_t position) const override;
};

// Registers the column class under its type names (start of the unit).
void InitialiserModuleChampObject();
