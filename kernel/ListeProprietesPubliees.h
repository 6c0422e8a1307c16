#pragma once
// The published properties of a class in column order: element i is the property at position
// i. Properties are taken ancestors first, each class's in declaration order; a property
// whose index specifier is above the current position is preceded by placeholders (empty
// name, kind 0, class TObject, not stored) up to its index. The list does not own its
// elements: whoever builds it frees them (LibererProprietes) or hands them on.

#include "kernel/ArrayOfObject.h"
#include "kernel/ProprietePubliee.h"

class TListeProprietesPubliees : public TArrayOfTObject {
  VELCOR_CLASSE(TListeProprietesPubliees, TArrayOfTObject)
 public:
  TListeProprietesPubliees() : TArrayOfTObject(32, true, false) {}
  // A nullptr described class gives an empty list; a nullptr element class is TProprietePubliee.
  TListeProprietesPubliees(const TClasse* classeDecrite, const TClasse* classeElement);

  const TClasse* ClasseDecrite() const { return classeDecrite_; }
  const TClasse* ClasseElement() const { return classeElement_; }
  TProprietePubliee* Propriete(int32_t position) const;

  // Frees every element and empties the list.
  void LibererProprietes();

  // The array (settings and elements), then the names of the described and element classes,
  // found back by name when read (nullptr when unknown; the element class then stays as it is).
  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;

 protected:
  void Construire();

  const TClasse* classeDecrite_ = nullptr;
  const TClasse* classeElement_ = &TProprietePubliee::ClasseStatique();
};
