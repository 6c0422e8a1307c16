#pragma once
// The published properties of our classes, declared once per class as a table (C++ has no
// run-time information of this kind): each entry gives the property's index specifier (its
// column position for an article class), name, type name, type kind and, for a property of
// class type, its class. A class hands its table over with DeclarerProprietes (the article
// classes do it on the first use of their class descriptor); ProprietesPubliees walks a class
// and its ancestors, ancestors first, each class's entries in declaration order.
//
//   VELCOR_PROPRIETES(TMonArticle,
//       Propriete(0, "Numero", "INTEGER", tkInteger),
//       ProprieteObjet<TFoo>(1, "Objet"))

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "foundation/ObjetInterfacable.h"

// The kinds of the class library's type information.
enum TTypeKind : uint8_t {
  tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
  tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray
};

// "tkUnknown" … "tkDynArray"; the empty text outside 0..17.
std::string NomTypeKind(uint8_t kind);

class TInfosAcces;

// A property without an index specifier carries the lowest integer.
inline constexpr int32_t SansIndex = std::numeric_limits<int32_t>::min();

struct TDeclarationPropriete {
  int32_t Index = SansIndex;
  const char* Nom = "";
  const char* NomDuType = "";
  uint8_t Type = tkUnknown;
  // For tkClass, the property's class (makes it known first when it is an article class).
  const TClasse& (*Classe)() = nullptr;
  bool Stockee = true;
  // For a derived field, makes its access path (a new one each time; the field takes it).
  TInfosAcces* (*InfosAcces)() = nullptr;
};

constexpr TDeclarationPropriete Propriete(int32_t index, const char* nom, const char* nomDuType, uint8_t type,
                                          bool stockee = true) {
  return TDeclarationPropriete{index, nom, nomDuType, type, nullptr, stockee};
}

// A property of class type; its type name is the class name.
template <class C>
TDeclarationPropriete ProprieteObjet(int32_t index, const char* nom, bool stockee = true) {
  return TDeclarationPropriete{index, nom, C::ClasseStatique().Nom, tkClass,
                               []() -> const TClasse& { return C::ClasseStatique(); }, stockee};
}

// The property derived through the access path that `chemin` makes:
//   AvecChemin(Propriete(2, "NomClasse", "STRING", tkLString), &CheminNomClasse)
constexpr TDeclarationPropriete AvecChemin(TDeclarationPropriete propriete, TInfosAcces* (*chemin)()) {
  propriete.InfosAcces = chemin;
  return propriete;
}

using TFonctionProprietes = std::span<const TDeclarationPropriete> (*)();

// Records the class's own table (a second declaration of the same class replaces the first).
void DeclarerProprietes(const TClasse& classe, TFonctionProprietes proprietes);
// The class's own entries, empty when it declared none.
std::span<const TDeclarationPropriete> ProprietesDeclarees(const TClasse& classe);
// Every published property of the class and its ancestors, ancestors first.
std::vector<const TDeclarationPropriete*> ProprietesPubliees(const TClasse& classe);

// Defines the class's static ProprietesPropres() over the listed entries.
#define VELCOR_PROPRIETES(NomClasse, ...)                                  \
  std::span<const TDeclarationPropriete> NomClasse::ProprietesPropres() {  \
    static const std::vector<TDeclarationPropriete> liste{__VA_ARGS__};    \
    return liste;                                                          \
  }
