/*
 * Compares four-part versions and writes them as text. The public tests reduce to Comparer, which
 * stops at the first differing part; callers give either the index i of the last part, turned into
 * i + 1, or a count n. The product name takes no part in comparisons.
 */
#include "foundation/Version.h"

#include <algorithm>

namespace velcor {

namespace {

void Parties(const TypeVersion& r, std::uint32_t (&p)[4]) {
  // The conversion wraps modulo 2^32: a part of -1 becomes 4294967295, the highest value.
  p[0] = static_cast<std::uint32_t>(r.Majeure);
  p[1] = static_cast<std::uint32_t>(r.Mineure);
  p[2] = static_cast<std::uint32_t>(r.Release);
  p[3] = static_cast<std::uint32_t>(r.Build);
}

// -1, 0 or +1: a against b on their first n parts.
int Comparer(const TypeVersion& r, const std::uint32_t (&b)[4], int n) {
  std::uint32_t a[4];
  Parties(r, a);
  n = std::min(n, 4);
  // For 2.10 against 2.9, the first parts are equal, then 10 > 9 gives 1; with n = 1 the answer is
  // 0. A zero or negative n also gives 0.
  for (int k = 0; k < n; ++k)
    if (a[k] != b[k]) return a[k] < b[k] ? -1 : 1;
  return 0;
}

int Comparer(const TypeVersion& r, const std::int32_t (&parties)[4], int n) {
  const std::uint32_t b[4] = {static_cast<std::uint32_t>(parties[0]),
                              static_cast<std::uint32_t>(parties[1]),
                              static_cast<std::uint32_t>(parties[2]),
                              static_cast<std::uint32_t>(parties[3])};
  return Comparer(r, b, n);
}

}  // namespace

bool VersionInferieure(const TypeVersion& r, const std::int32_t (&parties)[4], int i) {
  return i >= 0 && Comparer(r, parties, i + 1) < 0;
}

bool VersionInferieureOuEgale(const TypeVersion& r, const std::int32_t (&parties)[4], int i) {
  // A negative i leaves nothing to compare, so the answer is true here and in VersionEgale, unlike
  // VersionInferieure.
  return Comparer(r, parties, i + 1) <= 0;
}

bool VersionEgale(const TypeVersion& r, const std::int32_t (&parties)[4], int i) {
  return Comparer(r, parties, i + 1) == 0;
}

bool VersionInferieureA(const TypeVersion& r, std::int32_t majeure, std::int32_t mineure,
                        std::int32_t release, std::int32_t build, int n) {
  const std::int32_t p[4] = {majeure, mineure, release, build};
  return n > 0 && Comparer(r, p, n) < 0;
}

bool VersionEgaleA(const TypeVersion& r, std::int32_t majeure, std::int32_t mineure,
                   std::int32_t release, std::int32_t build, int n) {
  const std::int32_t p[4] = {majeure, mineure, release, build};
  return n > 0 && Comparer(r, p, n) == 0;
}

bool VersionsEgales(const TypeVersion& a, const TypeVersion& b, int n) {
  std::uint32_t p[4];
  Parties(b, p);
  return n > 0 && Comparer(a, p, n) == 0;
}

void VersionEnTexte(const TypeVersion& r, bool avecNom, int n, const std::string& mot,
                    std::string& texte) {
  texte.clear();
  // An empty product drops the word too. With "Client", "version", parts 7, 2, 0, 15 and n = 3,
  // the text ends as "Client version 7.2.0".
  if (avecNom && !r.Produit.empty()) texte = r.Produit + " " + mot + " ";
  const std::int32_t p[4] = {r.Majeure, r.Mineure, r.Release, r.Build};
  n = std::min(n, 4);
  for (int k = 0; k < n; ++k) {
    if (k) texte += '.';
    texte += std::to_string(p[k]);
  }
}

}  // namespace velcor
