#pragma once
// The entries of the column-type registry: an upper-case type name and the column class that
// stores it, kept in a typed array sorted by name without case.

#include <string>

#include "kernel/Array.h"
#include "platform/core/Collation.h"

struct TClasseChamp;

struct TypeNomTypeEtClasseChamp {
  std::string Nom;
  const TClasseChamp* Classe = nullptr;
};

std::string NomDeClasseChamp(const TClasseChamp* classe);

struct TraitsNomTypeEtClasseChamp {
  using Element = TypeNomTypeEtClasseChamp;
  static constexpr const char* NomTableau = "TArrayOfTypeNomTypeEtClasseChamp";
  static constexpr const char* NomType = "TypeNomTypeEtClasseChamp";
  static int8_t Comparer(const Element& a, const Element& b, TypeCritere, TypeCritere) {
    return static_cast<int8_t>(velcor::platform::ComparerTexteSansCasse(a.Nom, b.Nom));
  }
  static Element Copier(const Element& e, TObject*) { return e; }
  static std::string TracerElement(const Element& e, bool, TCustomTraceur* traceur) {
    return traceur->EcrirePaire("Nom", e.Nom) + traceur->EcrirePaire("Classe", NomDeClasseChamp(e.Classe));
  }
};

extern template class TCustomArrayOf<TraitsNomTypeEtClasseChamp>;
extern template class TArrayOf<TraitsNomTypeEtClasseChamp>;
using TArrayOfTypeNomTypeEtClasseChamp = TArrayOf<TraitsNomTypeEtClasseChamp>;
