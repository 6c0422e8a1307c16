/*
 * Decodes and encodes the elements of the timetable print record, and converts three title boxes
 * to one title mode and back. A row gets an element's address from Element, which throws on a slot
 * outside the row, and the specialisation for its type reads or writes the bytes there. The view
 * points into the record and owns nothing, so a write changes the shared settings at once.
 */
#include "reports/legacy/ParametresImpressionGrilles.h"

#include <algorithm>
#include <cstring>

#include "data/base/LibellesHeures.h"

namespace velcor::rapports::ancien {

namespace f = format_impression;

// Field 63 ends where field 64 starts; the short rows after the texts fill the gap to the title
// mode; the record ends on the last row and its pad.
static_assert(f::grilles::kValeurs63 + 13 * f::kSlotsGrilles == f::grilles::kValeur64a);
// Fields 56 to 61 are six rows of 7 one-byte elements, 42 bytes in all, and may not run into the
// title mode.
static_assert(f::grilles::kValeurTitre56 + 6 * f::kSlotsGrilles <= f::grilles::kModeTitre);
static_assert(f::grilles::kOptionGrille66 == f::grilles::kValeur64b + 1 + f::kSlotsGrilles);
static_assert(f::grilles::kOptionGrille69 == f::grilles::kValeur64b + 1 + 4 * f::kSlotsGrilles);
// Fields 65 to 75 are eleven such rows, 77 bytes.
static_assert(f::grilles::kValeur64b + 1 + 11 * f::kSlotsGrilles <= f::kTailleGrilles);

template <>
bool TRangeeParametres<bool>::operator[](int32_t slot) const {
  return *Element(slot) != 0;
}
template <>
void TRangeeParametres<bool>::Ecrire(int32_t slot, const bool& valeur) const {
  *Element(slot) = valeur ? 1 : 0;
}
template <>
uint8_t TRangeeParametres<uint8_t>::operator[](int32_t slot) const {
  return *Element(slot);
}
template <>
void TRangeeParametres<uint8_t>::Ecrire(int32_t slot, const uint8_t& valeur) const {
  *Element(slot) = valeur;
}
template <>
int32_t TRangeeParametres<int32_t>::operator[](int32_t slot) const {
  return f::Entier(Element(slot), 0);
}
template <>
void TRangeeParametres<int32_t>::Ecrire(int32_t slot, const int32_t& valeur) const {
  std::memcpy(Element(slot), &valeur, 4);
}
template <>
std::string TRangeeParametres<std::string>::operator[](int32_t slot) const {
  const uint8_t* champ = Element(slot);
  return std::string(reinterpret_cast<const char*>(champ) + 1, champ[0]);
}
// Cut to 255 characters; the bytes after the text are left as they are.
template <>
void TRangeeParametres<std::string>::Ecrire(int32_t slot, const std::string& valeur) const {
  uint8_t* champ = Element(slot);
  const size_t longueur = std::min<size_t>(valeur.size(), f::kTailleTexte - 1);
  champ[0] = static_cast<uint8_t>(longueur);
  std::memcpy(champ + 1, valeur.data(), longueur);
}

// Member order matters: bloc_ is set here before the initialisers of the rows, declared after it,
// copy the pointer.
TypeParametresImpressionGrilles::TypeParametresImpressionGrilles(uint8_t* bloc)
    : bloc_(bloc != nullptr ? bloc : ::ParametresImpressionGrilles) {}

TypeParametresImpressionGrilles ParametresGrilles() { return TypeParametresImpressionGrilles(); }

int32_t ModeTitreDesCases(bool code, bool nom, bool libelleLong) {
  // Name and long label without the code give 4. The long label alone gives 0, so 0 is a real mode
  // and not an unset one.
  if (libelleLong) return code && nom ? 6 : code ? 5 : nom ? 4 : 0;
  if (code && nom) return 3;
  return nom ? 2 : 1;
}
bool ModeTitreAvecCode(int32_t mode) { return mode == 1 || mode == 3 || mode == 5 || mode == 6; }
bool ModeTitreAvecNom(int32_t mode) { return mode == 2 || mode == 3 || mode == 4 || mode == 6; }
bool ModeTitreAvecLibelleLong(int32_t mode) { return mode == 0 || mode == 4 || mode == 5 || mode == 6; }

}  // namespace velcor::rapports::ancien
