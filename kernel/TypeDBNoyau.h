#pragma once
// The kernel's small shared types: the instance state of tables and indexes, the uniqueness
// rule of an index, the deletion rule of a reference column, the row reference
// `TypeReferenceArticle` and the set of column positions, with their name and text functions.

#include <bitset>
#include <cstdint>
#include <limits>
#include <string>

class TCustomTable;

inline constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();

using TypeEtatInstance = uint8_t;
inline constexpr TypeEtatInstance EI_Valide = 0;
inline constexpr TypeEtatInstance EI_EnChargement = 1;
inline constexpr TypeEtatInstance EI_Detruite = 2;

using TypeRegleUniciteIndex = uint8_t;
inline constexpr TypeRegleUniciteIndex ruiSansRegle = 0;
inline constexpr TypeRegleUniciteIndex ruiCleUnique = 1;
inline constexpr TypeRegleUniciteIndex ruiCleUniqueSiNonNulle = 2;

using TypeRegleSuppressionReference = uint8_t;
inline constexpr TypeRegleSuppressionReference RSR_Suppression = 0;
inline constexpr TypeRegleSuppressionReference RSR_SuppressionInterdite = 1;
inline constexpr TypeRegleSuppressionReference RSR_ValeurParDefaut = 2;

// A row of a kernel table: row number from 0 and the table. The interface slot is carried
// along and never set by the kernel. Null when the row is MaxInt or the table is missing.
struct TypeReferenceArticle {
  void* Interface = nullptr;
  int32_t NumeroArticle = MaxInt;
  TCustomTable* Table = nullptr;

  friend bool operator==(const TypeReferenceArticle& a, const TypeReferenceArticle& b) {
    return a.NumeroArticle == b.NumeroArticle && a.Table == b.Table;
  }
};

inline constexpr TypeReferenceArticle ReferenceArticleNulle{nullptr, MaxInt, nullptr};

bool EstReferenceArticleNulle(const TypeReferenceArticle& reference);

// Column positions 0 to 255 (bit n = position n).
using TypeEnsembleChamps = std::bitset<256>;

// Texts of the enumerations; "Inconnu" for any other value.
std::string NomEtatInstance(TypeEtatInstance etat);
std::string NomRegleUnicite(TypeRegleUniciteIndex regle);
std::string NomRegleSuppression(TypeRegleSuppressionReference regle);

// "[0..2,5]": ascending runs, a run of one as its number, longer runs as "first..last".
std::string TexteEnsembleChamps(const TypeEnsembleChamps& ensemble);
