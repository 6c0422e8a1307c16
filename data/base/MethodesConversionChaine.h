#pragma once
// Text conversions shared by the table units that read and write fields as text (the courses, the
// internet publication settings). Class operations only.

#include <cstdint>
#include <string>

class TMethodesConversionChaine {
 public:
  TMethodesConversionChaine() = delete;

  // Decimal text left-padded with "0" up to `largeur` characters; a text already as wide is unchanged.
  static std::string EntierVersTexteZeros(int64_t valeur, int32_t largeur);
  // True for "1" and, without regard to case, "TRUE" and "VRAI".
  static bool TexteVersBooleen(const std::string& texte);
  // "vrai" or "faux".
  static std::string BooleenVersTexte(bool valeur);
  // A decimal integer (optional sign); 0 when the text is not one or does not fit 32 bits.
  static int32_t TexteVersEntier(const std::string& texte);
};
