/*
 * Reads a decimal text into 32 bits by accumulating in 64; the raising form wraps the optional
 * one, so both accept the same texts.
 */
#include "platform/core/Conversions.h"

#include <string>

namespace velcor::platform {

std::optional<int32_t> EssayerTexteEnEntier(std::string_view texte) {
  size_t i = 0;
  while (i < texte.size() && texte[i] == ' ') ++i;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) negatif = texte[i++] == '-';
  // Refuses "", blanks alone and a lone sign.
  if (i == texte.size()) return std::nullopt;
  int64_t valeur = 0;
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + (c - '0');
    // Tested at each digit, so valeur cannot overflow; 2147483648 itself passes because
    // "-2147483648" is valid.
    if (valeur > INT64_C(2147483648)) return std::nullopt;
  }
  if (negatif) valeur = -valeur;
  if (valeur > INT32_MAX || valeur < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(valeur);
}

int32_t TexteEnEntier(std::string_view texte) {
  if (const auto valeur = EssayerTexteEnEntier(texte)) return *valeur;
  throw EConvertError("'" + std::string(texte) + "' n'est pas une valeur enti\xE8re correcte");
}

}  // namespace velcor::platform
