/*
 * Converts line ends in one pass over the text, with the mode choosing only the replacement that
 * Remplacer writes. Characters other than CR and LF are copied unchanged.
 */
#include "foundation/RetoursChariot.h"

namespace {

// Every CR LF, then every remaining CR, becomes `fin`; a lone LF too.
std::string Remplacer(std::string_view texte, std::string_view fin) {
  std::string sortie;
  sortie.reserve(texte.size() + texte.size() / 8);
  for (size_t i = 0; i < texte.size(); ++i) {
    char c = texte[i];
    if (c == '\r') {
      // Skips the LF of a CR LF pair so that the pair counts once: CR LF LF gives two line ends,
      // one for the pair and one for the lone LF.
      if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
      sortie += fin;
    } else if (c == '\n') {
      sortie += fin;
    } else {
      sortie += c;
    }
  }
  return sortie;
}

}  // namespace

std::string ConvertirRetoursChariot(std::string_view texte, TypeModeRetourChariot mode) {
  switch (mode) {
    case RetourChariotWindows: return Remplacer(texte, "\r\n");
    case RetourChariotUnix: return Remplacer(texte, "\n");
    case RetourChariotMac: return Remplacer(texte, "\r");
    case RetourChariotHtml: return Remplacer(texte, "<BR/>");
    case RetourChariotEchappe: return Remplacer(texte, "\\n");
    default: return std::string(texte);
  }
}

std::string TexteRetourChariot(TypeModeRetourChariot mode) {
  switch (mode) {
    case RetourChariotWindows: return "\r\n";
    case RetourChariotUnix: return "\n";
    case RetourChariotMac: return "\r";
    case RetourChariotHtml: return "BR";
    case RetourChariotEchappe: return "\\n";
    default: return std::string();
  }
}
