#pragma once
// TFixedArrayOfTypeValeur: one signed 32-bit amount per week of the school year, week w in
// slot w - 1, 52 slots all occupied and 0 at creation. It reads and writes single weeks, gives
// the least or greatest amount over a week set, fills a week set with one amount, and adds
// another array's amounts on a week set with saturation:
//   - a sum above 2147483647 is 2147483647;
//   - an amount of -2147483647 or below is never changed by an addition;
//   - a negative amount whose sum falls to -2147483647 or below becomes -2147483646 (a sum
//     from an amount of 0 or more is never clamped from below).
// Weeks outside 1..52 are ignored (reading one answers 0).
//
// Stream form of one element: the int32, little-endian (258 is 02 01 00 00).

#include "foundation/Domaine.h"
#include "kernel/CustomParametre.h"
#include "kernel/PagedArray.h"

#include <cstdint>
#include <string>

using TypeValeur = int32_t;

// The context of a copy of weekly value arrays: a week's amount is copied only when the week
// is in Domaine and, unless Valeur is 2147483647, the amount equals Valeur; other slots get 0.
class TParametreDomaineInteger : public TCustomParametre {
  VELCOR_CLASSE(TParametreDomaineInteger, TCustomParametre)
 public:
  using TCustomParametre::TCustomParametre;
  TypeDomaineHebdomadaire Domaine{};
  int32_t Valeur = 0;
};

struct TraitsTypeValeur {
  using Element = TypeValeur;
  static constexpr const char* NomTableau = "_ARRAY_CLASS_";
  static constexpr const char* NomTableauPagine = "_PAGED_ARRAY_CLASS_";
  static constexpr const char* NomTableauFixe = "_FIXED_ARRAY_CLASS_";
  static constexpr const char* NomPage = "_PAGE_CLASS_";
  // An element is traced as its three texts, without a block of its own.
  static constexpr const char* NomType = "";

  static int8_t Comparer(TypeValeur a, TypeValeur b, TypeCritere, TypeCritere) { return a < b ? -1 : (a > b ? 1 : 0); }
  // The element, restricted by a TParametreDomaineInteger context (any other context raises
  // std::bad_cast); the slot being copied is the context's IndiceCourant.
  static TypeValeur Copier(TypeValeur e, TObject* contexte);
  // "Val = 65537", ", Ens = [0,16]", ", Mots = (1, 1)": three lines of the tracer, joined.
  static std::string TracerElement(TypeValeur e, bool detail, TCustomTraceur* traceur);
  // The element as one int32; reading it short is a read error (EReadError).
  static void Ecrire(const TypeValeur& e, IFormatter& formateur);
  static TypeValeur Lire(IFormatter& formateur);
};

extern template class TCustomArrayOf<TraitsTypeValeur>;
extern template class TArrayOf<TraitsTypeValeur>;
extern template class TFixedArrayOf<TraitsTypeValeur>;

// b + a with the saturation of weekly sums (the rules above); a = 0 gives b.
TypeValeur AjouterValeurSaturee(TypeValeur b, TypeValeur a);

class TFixedArrayOfTypeValeur : public TFixedArrayOf<TraitsTypeValeur> {
  VELCOR_CLASSE(TFixedArrayOfTypeValeur, TFixedArrayOf<TraitsTypeValeur>)
 public:
  static constexpr int32_t kNombreSemaines = 52;

  TFixedArrayOfTypeValeur();

  TypeValeur Valeur(int semaine) const;
  void ModifierValeur(int semaine, TypeValeur valeur);
  // The least (maximum false) or greatest amount of the set's weeks; 2147483647, or
  // -2147483647 for the greatest, when the set is empty.
  TypeValeur ValeurExtreme(const TypeDomaineHebdomadaire& semaines, bool maximum) const;
  // valeur on the set's weeks, 0 elsewhere.
  void Remplir(TypeValeur valeur, const TypeDomaineHebdomadaire& semaines);
  // Adds the other array's amounts on the set's weeks, with saturation; a week where the
  // other array holds 0 is left as it is.
  void AjouterValeurs(const TFixedArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& semaines);
};

void InitialiserModuleArrayOfTypeValeur();
