/*
 * Converts between Windows-1252, code points, UTF-8 and UTF-16, with one table serving both
 * directions. Going out, each byte becomes a code point and then its encoded form. Coming in, a
 * sequence is decoded to a point, checked and looked up; what cannot be converted leaves a
 * replacement character and the loop goes on to the end of the text.
 */
#include "platform/core/Cp1252.h"

#include <array>

namespace velcor::platform {
namespace {

// 0x80-0x9F; the other bytes are their own code point.
constexpr std::array<char16_t, 32> kPlage80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char VersOctet(char32_t c, char remplacement) {
  int o = UnicodeVersCp1252(c);
  return o < 0 ? remplacement : static_cast<char>(o);
}

}  // namespace

// The range of the point sets the length, one to four bytes; U+20AC gives E2 82 AC. The point is
// not checked here, so callers must pass a valid one.
void AjouterUtf8(std::string& sortie, char32_t c) {
  if (c < 0x80) {
    sortie += static_cast<char>(c);
  } else if (c < 0x800) {
    sortie += static_cast<char>(0xC0 | (c >> 6));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    sortie += static_cast<char>(0xE0 | (c >> 12));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    sortie += static_cast<char>(0xF0 | (c >> 18));
    sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t Cp1252VersUnicode(unsigned char octet) {
  if (octet >= 0x80 && octet < 0xA0) return kPlage80[octet - 0x80];
  return octet;
}

// Points 0x80-0x9F go through the table too: 0x81 is found there and maps to itself, while 0x85 is
// absent and gives -1.
int UnicodeVersCp1252(char32_t point) {
  if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<int>(point);
  for (int i = 0; i < 32; ++i)
    if (kPlage80[i] == point) return 0x80 + i;
  return -1;
}

std::string Cp1252VersUtf8(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size() + texte.size() / 4);
  for (unsigned char o : texte) AjouterUtf8(sortie, Cp1252VersUnicode(o));
  return sortie;
}

std::u16string Cp1252VersUtf16(std::string_view texte) {
  std::u16string sortie;
  sortie.reserve(texte.size());
  for (unsigned char o : texte) sortie += static_cast<char16_t>(Cp1252VersUnicode(o));
  return sortie;
}

std::string Utf8VersCp1252(std::string_view texte, char remplacement) {
  std::string sortie;
  sortie.reserve(texte.size());
  size_t i = 0;
  const size_t n = texte.size();
  while (i < n) {
    unsigned char o = static_cast<unsigned char>(texte[i]);
    if (o < 0x80) {
      sortie += static_cast<char>(o);
      ++i;
      continue;
    }
    // Number of continuation bytes the lead byte announces. A stray continuation byte, or 0xC0 and
    // 0xC1, which could only start overlong forms, gives -1.
    int suite = o >= 0xF0 && o < 0xF5 ? 3 : o >= 0xE0 ? 2 : o >= 0xC2 ? 1 : -1;
    // Needed because bytes from 0xF5 up fall into the two-byte branch above.
    if (o >= 0xF5) suite = -1;
    char32_t c = suite == 3 ? (o & 0x07) : suite == 2 ? (o & 0x0F) : (o & 0x1F);
    bool valide = suite > 0 && i + suite < n;
    if (valide) {
      for (int k = 1; k <= suite; ++k) {
        unsigned char s = static_cast<unsigned char>(texte[i + k]);
        if ((s & 0xC0) != 0x80) { valide = false; break; }
        // For E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC, which is stored as byte 0x80.
        c = (c << 6) | (s & 0x3F);
      }
    }
    // Reject overlong forms, surrogates and points past U+10FFFF.
    if (valide && ((suite == 2 && (c < 0x800 || (c >= 0xD800 && c < 0xE000))) ||
                   (suite == 3 && (c < 0x10000 || c > 0x10FFFF))))
      valide = false;
    if (!valide) {
      sortie += remplacement;
      // Skips the continuation bytes left behind, so a bad sequence yields one replacement, not
      // one per byte: E2 82 41 becomes "?A".
      ++i;
      while (i < n && (static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) ++i;
      continue;
    }
    sortie += VersOctet(c, remplacement);
    i += suite + 1;
  }
  return sortie;
}

std::string Utf16VersCp1252(std::u16string_view texte, char remplacement) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (size_t i = 0; i < texte.size(); ++i) {
    char16_t u = texte[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < texte.size() && texte[i + 1] >= 0xDC00 &&
        texte[i + 1] < 0xE000) {
      ++i;  // a pair stands for a point above U+FFFF, which the code page never has
      sortie += remplacement;
    } else if (u >= 0xD800 && u < 0xE000) {
      // A surrogate without its partner counts as one lacking character.
      sortie += remplacement;
    } else {
      sortie += VersOctet(u, remplacement);
    }
  }
  return sortie;
}

}  // namespace velcor::platform
