/*
 * Builds and orders a record table of short names, each with an integer beside it. CreerTableNoms
 * makes the table and ties each sort order to a field of the record buffer and a comparator.
 * FixerNomTable writes a name in the layout that the comparators read back, a length byte and then
 * the characters.
 */
#include "shell/TableNoms.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "platform/core/Collation.h"

namespace velcor::shell {

namespace {

std::string_view NomCourtTableNoms(const void* p) {
  const auto* octets = static_cast<const uint8_t*>(p);
  // A length byte above 123 is cut to 123, so that the view stays inside the 124-byte field.
  return {reinterpret_cast<const char*>(octets + 1), std::min<std::size_t>(octets[0], kLongueurNomTable)};
}

}  // namespace

int32_t ComparerNomsLocale(const void* a, const void* b, int32_t) {
  const std::string_view na = NomCourtTableNoms(a), nb = NomCourtTableNoms(b);
  const int sansCasse = platform::ComparerTexteSansCasse(na, nb);
  if (sansCasse != 0) return sansCasse;
  // Equal without case: the first difference of case decides, lower case first (a greater
  // Windows-1252 code is the lower-case letter in every case pair).
  const std::size_t n = std::min(na.size(), nb.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<uint8_t>(na[i]), cb = static_cast<uint8_t>(nb[i]);
    // The greater code sorts first: "abc" against "Abc" compares 97 with 65 and gives -1.
    if (ca != cb) return ca > cb ? -1 : 1;
  }
  return na.size() == nb.size() ? 0 : (na.size() < nb.size() ? -1 : 1);
}

int32_t ComparerNomsDecroissantSansCasse(const void* a, const void* b, int32_t) {
  return -platform::ComparerTexteSansCasse(NomCourtTableNoms(a), NomCourtTableNoms(b));
}

void CreerTableNoms(TypeEnregistrementNom*& table) {
  XiCreerTable(table, 0, static_cast<int32_t>(sizeof(TypeEnregistrementNom)), 3);
  // The key segments are addresses inside the record buffer, so no order can be defined without
  // it.
  if (!table) return;
  XiDefinirIndexSegments(table, kIndexNomsParNom, false, {{table->Nom, 124, &ComparerNomsLocale}});
  XiDefinirIndexSegments(table, kIndexNomsParEntier, false, {{&table->Entier, 4, &ComparerEntier}});
  XiDefinirIndexSegments(table, kIndexNomsParNomDecroissant, false,
                         {{table->Nom, 124, &ComparerNomsDecroissantSansCasse}});
}

void LibererTableNoms(TypeEnregistrementNom*& table) {
  if (!table) return;
  XiDetruireTable(table);
  table = nullptr;
}

void FixerNomTable(TypeEnregistrementNom& enregistrement, const char* texte, int32_t longueur) {
  const int32_t n = std::clamp(longueur, 0, kLongueurNomTable);
  // The whole field is cleared, so that a short name leaves no bytes of a longer one behind it.
  std::memset(enregistrement.Nom, 0, sizeof enregistrement.Nom);
  enregistrement.Nom[0] = static_cast<uint8_t>(n);
  // With a length of 0 or less texte is not read, and may be null.
  if (n > 0) std::memcpy(enregistrement.Nom + 1, texte, static_cast<std::size_t>(n));
}

}  // namespace velcor::shell
