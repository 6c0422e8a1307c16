/*
 * Converts between texts and fixed-width fields led by a length byte, and capitalises or trims
 * texts byte by byte without any locale.
 */
#include "data/base/TextesCourts.h"

#include <cstring>

// longueurMax must lie within 0 to 255, the range the length byte can hold.
void EcrireChampCourt(uint8_t* champ, int32_t longueurMax, std::string_view texte) {
  const size_t n = texte.size() > static_cast<size_t>(longueurMax) ? static_cast<size_t>(longueurMax) : texte.size();
  std::memset(champ, 0, static_cast<size_t>(longueurMax) + 1);
  champ[0] = static_cast<uint8_t>(n);
  // An empty view may carry a null pointer, which memcpy must not receive.
  if (n != 0) std::memcpy(champ + 1, texte.data(), n);
}

std::string LireChampCourt(const uint8_t* champ, int32_t longueurMax) {
  const size_t n = champ[0] > longueurMax ? static_cast<size_t>(longueurMax) : champ[0];
  return std::string(reinterpret_cast<const char*>(champ + 1), n);
}

std::string MajusculesCp1252(std::string_view texte) {
  std::string resultat(texte);
  for (char& c : resultat) {
    const auto o = static_cast<uint8_t>(c);
    // 0xF7 is the division sign and has no capital; 0xE9 becomes 0xC9. The three letters below
    // 0xA0 lie only 0x10 from their capitals, and 0xFF has its capital at 0x9F.
    if ((o >= 'a' && o <= 'z') || (o >= 0xE0 && o <= 0xFE && o != 0xF7)) {
      c = static_cast<char>(o - 0x20);
    } else if (o == 0x9A || o == 0x9C || o == 0x9E) {
      c = static_cast<char>(o - 0x10);
    } else if (o == 0xFF) {
      c = static_cast<char>(0x9F);
    }
  }
  return resultat;
}

// Bytes are compared unsigned, so accented letters above 0x7F are not taken for control
// characters. A text of blanks alone gives an empty one.
std::string RognerTexte(std::string_view texte) {
  size_t debut = 0;
  size_t fin = texte.size();
  while (debut < fin && static_cast<uint8_t>(texte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<uint8_t>(texte[fin - 1]) <= ' ') --fin;
  return std::string(texte.substr(debut, fin - debut));
}
