/*
 * Orders 16-byte identifiers half by half, the second half deciding only when the first halves
 * tie.
 */
#include "foundation/Association.h"

namespace {
int64_t Entier64(const std::array<uint8_t, 16>& o, size_t debut) {
  uint64_t v = 0;
  for (size_t i = 0; i < 8; ++i) v |= static_cast<uint64_t>(o[debut + i]) << (8 * i);
  // Signed: a half whose last byte is 0x80 or more sorts before zero.
  return static_cast<int64_t>(v);
}
}  // namespace

int ComparerIdentifiants(const TypeIdentifiant& a, const TypeIdentifiant& b) {
  int c = ComparerOrdre(Entier64(a.Octets, 0), Entier64(b.Octets, 0));
  return c != 0 ? c : ComparerOrdre(Entier64(a.Octets, 8), Entier64(b.Octets, 8));
}
