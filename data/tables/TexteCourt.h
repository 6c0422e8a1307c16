#pragma once
// Short texts of stored and in-memory records: a length byte, then at most N characters, the
// field holding N + 1 bytes. Bytes past the length are 0 in what is written here; a length byte
// above N read from outside is taken as N.

#include <cstdint>
#include <cstring>
#include <string>

namespace texte_court {

inline void Ecrire(uint8_t* champ, int32_t maximum, const std::string& texte) {
  const size_t n = texte.size() < static_cast<size_t>(maximum) ? texte.size() : static_cast<size_t>(maximum);
  std::memset(champ, 0, static_cast<size_t>(maximum) + 1);
  champ[0] = static_cast<uint8_t>(n);
  std::memcpy(champ + 1, texte.data(), n);
}

inline std::string Lire(const uint8_t* champ, int32_t maximum) {
  const size_t n = champ[0] > maximum ? static_cast<size_t>(maximum) : champ[0];
  return std::string(reinterpret_cast<const char*>(champ + 1), n);
}

// The n characters at `de` (from one piece's size to two) read as a first and a last piece that
// meet or overlap, before the field's characters at `vers` are cleared, then written over the zeros.
template <class Piece>
[[gnu::always_inline]] inline void CopierEnDeuxPieces(uint8_t* vers, const uint8_t* de, size_t n, int32_t maximum) {
  Piece debut, fin;
  std::memcpy(&debut, de, sizeof debut);
  std::memcpy(&fin, de + n - sizeof fin, sizeof fin);
  std::memset(vers, 0, static_cast<size_t>(maximum));
  std::memcpy(vers, &debut, sizeof debut);
  std::memcpy(vers + n - sizeof fin, &fin, sizeof fin);
}

// Copies a field read from outside into a record's field, cutting a length above N: what Ecrire
// writes of Lire's text, without the text (a base's reading copies every text of every record).
// The fields may be one. A field of at most 8 characters (an owner's or a user's code) takes each
// character or a zero in a loop the compiler unrolls for a known size, rather than two calls to
// move a byte or three. A text of at most 16 characters in a longer field (names, codes, most
// addresses) is read in two pieces that meet or overlap, covering its characters only, before the
// field is cleared, then written back over the zeros: no call to move a handful of bytes, and the
// clearing of a field of known size is a few wide stores.
[[gnu::always_inline]] inline void Copier(uint8_t* champ, const uint8_t* source, int32_t maximum) {
  const size_t n = source[0] > maximum ? static_cast<size_t>(maximum) : source[0];
  if (maximum <= 8) {
    for (int32_t i = 1; i <= maximum; ++i) champ[i] = static_cast<size_t>(i) <= n ? source[i] : uint8_t{0};
  } else if (n <= 16) {
    const uint8_t* de = source + 1;
    uint8_t* vers = champ + 1;
    if (n >= 8) {
      CopierEnDeuxPieces<uint64_t>(vers, de, n, maximum);
    } else if (n >= 4) {
      CopierEnDeuxPieces<uint32_t>(vers, de, n, maximum);
    } else {
      // 0 to 3 characters: the first, the middle and the last (the same one for a single one).
      const uint8_t premier = n != 0 ? de[0] : uint8_t{0}, milieu = n != 0 ? de[n / 2] : uint8_t{0};
      const uint8_t dernier = n != 0 ? de[n - 1] : uint8_t{0};
      std::memset(vers, 0, static_cast<size_t>(maximum));
      if (n != 0) {
        vers[0] = premier;
        vers[n / 2] = milieu;
        vers[n - 1] = dernier;
      }
    }
  } else {
    std::memmove(champ + 1, source + 1, n);
    std::memset(champ + 1 + n, 0, static_cast<size_t>(maximum) - n);
  }
  champ[0] = static_cast<uint8_t>(n);
}

}  // namespace texte_court
