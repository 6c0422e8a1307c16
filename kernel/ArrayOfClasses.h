#pragma once
// TArrayOfClasses: a typed array of class references, compared by class name without case,
// written as the class name and read back through the class registry (an unknown name gives
// no class). The one compilation of the container template for this type; plain form only.

#include <cstdint>
#include <string>

#include "kernel/Array.h"

struct TraitsClasses {
  using Element = const TClasse*;
  static constexpr const char* NomTableau = "TArrayOfClasses";
  static constexpr const char* NomType = "TClass";
  static int8_t Comparer(const TClasse* a, const TClasse* b, TypeCritere, TypeCritere);
  static const TClasse* Copier(const TClasse* e, TObject*) { return e; }
  static void Ecrire(const TClasse* e, IFormatter& f);
  static const TClasse* Lire(IFormatter& f);
  static std::string TracerElement(const TClasse* e, bool detail, TCustomTraceur* traceur) {
    (void)detail;
    return traceur->EcrirePaire("Classe", e != nullptr ? e->Nom : "");
  }
};

extern template class TCustomArrayOf<TraitsClasses>;
extern template class TArrayOf<TraitsClasses>;

using TArrayOfClasses = TArrayOf<TraitsClasses>;
