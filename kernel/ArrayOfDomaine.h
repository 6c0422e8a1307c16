#pragma once
// Typed arrays of week sets: TArrayOfDomaine, TPagedArrayOfTypeDomaine and
// TFixedArrayOfTypeDomaine, the one compilation of the container template for this type.
// Two sets compare by the highest week that only one of them holds (that set first), then by
// bit 0; a copy
// made with a context keeps only the weeks of the context's week set.

#include <cstdint>
#include <string>

#include "foundation/Domaine.h"
#include "kernel/PagedArray.h"

struct TraitsDomaine {
  using Element = TypeDomaineHebdomadaire;
  static constexpr const char* NomTableau = "TArrayOfDomaine";
  static constexpr const char* NomTableauPagine = "TPagedArrayOfTypeDomaine";
  static constexpr const char* NomTableauFixe = "TFixedArrayOfTypeDomaine";
  static constexpr const char* NomPage = "TPageOfTypeDomaine";
  static constexpr const char* NomType = "TypeDomaineHebdomadaire";
  // Weeks 52 down to 1 decide as in ComparerDepuisLaFin; when they agree, bit 0 decides, so a set
  // holding only bit 0 is not taken for the empty set (bits 53 to 55 are not looked at).
  static int8_t Comparer(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b, TypeCritere,
                         TypeCritere) {
    if (const int ordre = TMethodesDomaine::ComparerDepuisLaFin(a, b); ordre != 0) return static_cast<int8_t>(ordre);
    if (a.Contient(0) == b.Contient(0)) return 0;
    return a.Contient(0) ? -1 : 1;
  }
  // The week set a copy context carries; set by the unit that defines that context. A context
  // it does not recognise is refused with std::bad_cast.
  static inline TypeDomaineHebdomadaire (*DomaineDuContexte)(TObject* contexte) = nullptr;
  static TypeDomaineHebdomadaire Copier(const TypeDomaineHebdomadaire& e, TObject* contexte);
  // The number of weeks, then each week as an int32, ascending; reading keeps only weeks 1..52.
  static void Ecrire(const TypeDomaineHebdomadaire& e, IFormatter& f);
  static TypeDomaineHebdomadaire Lire(IFormatter& f);
  // One line: the set as "[1..5,8]".
  static std::string TracerElement(const TypeDomaineHebdomadaire& e, bool detail, TCustomTraceur* traceur);
};

VELCOR_DECLARER_TABLEAUX(TraitsDomaine);

using TArrayOfDomaine = TArrayOf<TraitsDomaine>;
using TPagedArrayOfTypeDomaine = TPagedArrayOf<TraitsDomaine>;
using TFixedArrayOfTypeDomaine = TFixedArrayOf<TraitsDomaine>;
