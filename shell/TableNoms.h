#pragma once
// The table of names: a record table the list screens build to sort names with a number beside
// each. A record is a short string of up to 123 characters (length byte first), a signed 32-bit
// integer and a 32-bit word, 132 bytes, fields at offsets 0, 124 and 128. Three sort orders:
//   1 the name in the locale's order (case decides only between names equal without case,
//     lower case first),
//   2 the integer,
//   3 the name in descending order, without case.
// The table is the screen's: it creates and frees it through these two routines.

#include <cstdint>

namespace velcor::shell {

#pragma pack(push, 1)
struct TypeEnregistrementNom {
  uint8_t Nom[124];  // length byte, up to 123 characters
  int32_t Entier;
  uint32_t Mot;
};
#pragma pack(pop)
static_assert(sizeof(TypeEnregistrementNom) == 132);

inline constexpr int32_t kLongueurNomTable = 123;
inline constexpr int32_t kIndexNomsParNom = 1;
inline constexpr int32_t kIndexNomsParEntier = 2;
inline constexpr int32_t kIndexNomsParNomDecroissant = 3;

// Makes the table (no maximum) with its three orders; `table` points at its record buffer.
void CreerTableNoms(TypeEnregistrementNom*& table);
// Frees it; `table` becomes nullptr. Nothing for nullptr.
void LibererTableNoms(TypeEnregistrementNom*& table);
// Fills the buffer's name from a text cut to 123 characters.
void FixerNomTable(TypeEnregistrementNom& enregistrement, const char* texte, int32_t longueur);

// The comparators of orders 1 and 3, on the short strings of two records.
int32_t ComparerNomsLocale(const void* a, const void* b, int32_t longueur);
int32_t ComparerNomsDecroissantSansCasse(const void* a, const void* b, int32_t longueur);

}  // namespace velcor::shell
