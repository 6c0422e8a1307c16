/*
 * Converts integers and booleans to text and back, text that cannot be read giving 0 or false
 * instead of an error.
 */
#include "data/base/MethodesConversionChaine.h"

#include <charconv>

namespace {

// `majuscules` must hold capitals, since only `texte` is raised, and only from a to z: "Vrai"
// matches "VRAI", while "VRAIE" fails on the final length test.
bool EgalMajuscules(const std::string& texte, const char* majuscules) {
  size_t i = 0;
  for (; majuscules[i] != 0; ++i) {
    if (i >= texte.size()) return false;
    char c = texte[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != majuscules[i]) return false;
  }
  return i == texte.size();
}

}  // namespace

std::string TMethodesConversionChaine::EntierVersTexteZeros(int64_t valeur, int32_t largeur) {
  std::string texte = std::to_string(valeur);
  if (largeur > 0 && texte.size() < static_cast<size_t>(largeur))
    texte.insert(0, static_cast<size_t>(largeur) - texte.size(), '0');
  return texte;
}

bool TMethodesConversionChaine::TexteVersBooleen(const std::string& texte) {
  return texte == "1" || EgalMajuscules(texte, "TRUE") || EgalMajuscules(texte, "VRAI");
}

std::string TMethodesConversionChaine::BooleenVersTexte(bool valeur) { return valeur ? "vrai" : "faux"; }

int32_t TMethodesConversionChaine::TexteVersEntier(const std::string& texte) {
  const char* debut = texte.data();
  const char* fin = texte.data() + texte.size();
  // from_chars takes a minus sign but no plus, so a leading one is skipped: "+12" gives 12, while
  // "12a" stops early and gives 0.
  if (debut != fin && *debut == '+') ++debut;
  int32_t valeur = 0;
  const auto [ptr, erreur] = std::from_chars(debut, fin, valeur);
  if (erreur != std::errc() || ptr != fin || debut == fin) return 0;
  return valeur;
}
