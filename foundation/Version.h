#pragma once
// The four-part version record of the client, its servers and its stored bases, and the
// comparisons the client makes on it. Parts compare as unsigned 32-bit numbers, major first,
// lexicographically; a part outside the range asked counts as equal.

#include <cstdint>
#include <string>

namespace velcor {

struct TypeVersion {
  std::string Produit;  // product name, at most 255 characters
  std::int32_t Majeure = 0;
  std::int32_t Mineure = 0;
  std::int32_t Release = 0;
  std::int32_t Build = 0;
};

// Strictly below the four given parts on parts 0..i (false when i < 0).
bool VersionInferieure(const TypeVersion& r, const std::int32_t (&parties)[4], int i);
// Below or equal on parts 0..i.
bool VersionInferieureOuEgale(const TypeVersion& r, const std::int32_t (&parties)[4], int i);
// Equal on parts 0..i.
bool VersionEgale(const TypeVersion& r, const std::int32_t (&parties)[4], int i);

// The same on the first n parts (n from 1 to 4; false for 0).
bool VersionInferieureA(const TypeVersion& r, std::int32_t majeure, std::int32_t mineure,
                        std::int32_t release, std::int32_t build, int n);
bool VersionEgaleA(const TypeVersion& r, std::int32_t majeure, std::int32_t mineure,
                   std::int32_t release, std::int32_t build, int n);
bool VersionsEgales(const TypeVersion& a, const TypeVersion& b, int n);

// "<product> <word> " when asked and the product is named, then the first n parts joined by ".".
void VersionEnTexte(const TypeVersion& r, bool avecNom, int n, const std::string& mot,
                    std::string& texte);

}  // namespace velcor
