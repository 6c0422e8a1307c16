/*
 * Chooses a conversion by code page number, with UTF-16 as the common form between pages. Pages 0
 * and 1252 share the Windows-1252 tables, Latin-1 is converted here byte by byte, and UTF-8 goes
 * through Qt on the way in and through a surrogate-joining loop on the way out. An unknown number
 * gives nullopt, which differs from the empty text an empty input gives.
 */
#include "platform/core/PageDeCode.h"

#include "platform/core/Cp1252.h"

#include <QString>

namespace velcor::platform {

bool PageDeCodeInstallee(uint32_t page) {
  return page == kPageDeCodeSysteme || page == kPageDeCodeAnsi || page == kPageDeCodeLatin1 ||
         page == kPageDeCodeUtf8;
}

std::u16string Utf8VersUtf16(std::string_view texte) {
  QString s = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}

std::string Utf16VersUtf8(std::u16string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  auto ajouter = [&](char32_t c) { AjouterUtf8(sortie, c); };
  for (size_t i = 0; i < texte.size(); ++i) {
    char32_t u = texte[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < texte.size() && texte[i + 1] >= 0xDC00 &&
        texte[i + 1] < 0xE000) {
      // Joins a high and a low surrogate: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
      // 0x1F600. The extra increment then skips the low half.
      ajouter(0x10000 + ((u - 0xD800) << 10) + (texte[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u < 0xE000) {
      ajouter(0xFFFD);
    } else {
      ajouter(u);
    }
  }
  return sortie;
}

std::optional<std::u16string> PageDeCodeVersUtf16(std::string_view texte, uint32_t page) {
  switch (page) {
    case kPageDeCodeSysteme:
    case kPageDeCodeAnsi:
      return Cp1252VersUtf16(texte);
    case kPageDeCodeLatin1: {
      std::u16string sortie;
      sortie.reserve(texte.size());
      // The byte must be read as unsigned: 0xE9 has to give U+00E9, not a sign-extended U+FFE9.
      for (unsigned char o : texte) sortie += static_cast<char16_t>(o);
      return sortie;
    }
    case kPageDeCodeUtf8:
      return Utf8VersUtf16(texte);
    default:
      return std::nullopt;
  }
}

std::optional<std::string> Utf16VersPageDeCode(std::u16string_view texte, uint32_t page,
                                               char remplacement) {
  switch (page) {
    case kPageDeCodeSysteme:
    case kPageDeCodeAnsi:
      return Utf16VersCp1252(texte, remplacement);
    case kPageDeCodeLatin1: {
      std::string sortie;
      sortie.reserve(texte.size());
      for (char16_t u : texte) sortie += u < 0x100 ? static_cast<char>(u) : remplacement;
      return sortie;
    }
    case kPageDeCodeUtf8:
      // `remplacement` plays no part here, since UTF-8 can hold every character.
      return Utf16VersUtf8(texte);
    default:
      return std::nullopt;
  }
}

}  // namespace velcor::platform
