#pragma once
// One column of the column catalogue as it is held in memory and stored in the column block of the
// user configuration: the record is written byte for byte, so its layout is a file format. Two
// older layouts (92 and 96 bytes) are read and converted; only the current one is written.
//
// Current record, 108 bytes, integers little-endian:
//   0 Impression (0 screen kind, 1 print kind)  1 Genre (list kind 0..23)
//   2 Identifiant: length byte + 30 characters (CP1252)   33 Drapeaux (bits 0x01 offered, 0x02 shown,
//   0x04 editable in place, 0x08 removable; 4..7 zero)   34 TitreCourt: length byte + 8
//   43 TitreLong: length byte + 21   65 three bytes of padding (zero when new, ignored when read)
//   68 Position (uint32, 0 for the dummy column and a column not yet placed)
//   72 Famille (uint32; stored: the family's identifier, in memory its record number; 0 ordinary)
//   76 Largeurs: eight int32, 0..6 screen widths for width slots 0..6, 7 the printed width in mm
// 96-byte layout: the same up to 67, then Position at 68, Famille at 72, widths below 640 at 88,
//   640..799 at 84, 800..1023 at 80, 1024 and up at 76, printed at 92.
// 92-byte layout: 0..33 as now, TitreCourt at 34 (length byte + 5), TitreLong at 40 (length byte +
//   23), Position at 64, Famille at 68, widths below 640 at 84, 640..799 at 80, 800..1023 at 76,
//   1024 and up at 72, printed at 88.
// Example: the teachers' name column of the screen list, position 3, offered, shown and editable
// (0x07: it may not be removed), captions "Nom", widths 150 170 205 250 250 250 250 and 60 mm:
//   00 04 | 0A 43 6F 6C 50 72 6F 66 4E 6F 6D + 20 zeros | 07 | 03 4E 6F 6D + 5 zeros |
//   03 4E 6F 6D + 18 zeros | 00 00 00 | 03 00 00 00 | 00 00 00 00 | 96 00 00 00 AA 00 00 00
//   CD 00 00 00 FA 00 00 00 FA 00 00 00 FA 00 00 00 FA 00 00 00 3C 00 00 00
// A length byte above its field's room reads as the room (the text is cut, never read past its
// field); a kind above 23 is kept as read (no list knows it, so the catalogue drops the record).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace colonnes {

inline constexpr int32_t kTailleColonne = 108;
inline constexpr int32_t kTailleColonne96 = 96;
inline constexpr int32_t kTailleColonne92 = 92;
inline constexpr int32_t kLongueurIdentifiantColonne = 30;
inline constexpr int32_t kLongueurTitreCourt = 8;
inline constexpr int32_t kLongueurTitreLong = 21;
inline constexpr int32_t kNombreLargeurs = 8;
inline constexpr int32_t kLargeurImpression = 7;

inline constexpr uint8_t DrapeauColonneAffichable = 0x01;
inline constexpr uint8_t DrapeauColonneAffichee = 0x02;
inline constexpr uint8_t DrapeauColonneModifiable = 0x04;
inline constexpr uint8_t DrapeauColonneRetirable = 0x08;

}  // namespace colonnes

// The record as held by the catalogue table (the current layout, field for field).
struct TypeColonneListe {
  uint8_t Impression;
  uint8_t Genre;
  uint8_t Identifiant[colonnes::kLongueurIdentifiantColonne + 1];
  uint8_t Drapeaux;
  uint8_t TitreCourt[colonnes::kLongueurTitreCourt + 1];
  uint8_t TitreLong[colonnes::kLongueurTitreLong + 1];
  uint8_t Bourrage[3];
  uint32_t Position;
  uint32_t Famille;
  int32_t Largeurs[colonnes::kNombreLargeurs];
};
static_assert(sizeof(TypeColonneListe) == colonnes::kTailleColonne);
static_assert(offsetof(TypeColonneListe, Drapeaux) == 33 && offsetof(TypeColonneListe, TitreLong) == 43 &&
              offsetof(TypeColonneListe, Position) == 68 && offsetof(TypeColonneListe, Largeurs) == 76);

namespace colonnes {

inline uint32_t LireMotColonne(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

inline void EcrireMotColonne(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// A short string of `place` characters at `source` into a field of `longueur` characters: the length
// byte is cut to the smaller of the two; the bytes past the text are zero.
inline void CopierTexteColonne(uint8_t* champ, int32_t longueur, const uint8_t* source, int32_t place) {
  std::memset(champ, 0, static_cast<size_t>(longueur) + 1);
  int32_t n = source[0];
  if (n > place) n = place;
  if (n > longueur) n = longueur;
  champ[0] = static_cast<uint8_t>(n);
  std::memcpy(champ + 1, source + 1, static_cast<size_t>(n));
}

inline std::string TexteColonne(const uint8_t* champ, int32_t longueur) {
  const int32_t n = champ[0] > longueur ? longueur : champ[0];
  return std::string(reinterpret_cast<const char*>(champ + 1), static_cast<size_t>(n));
}

inline void FixerTexteColonne(uint8_t* champ, int32_t longueur, const std::string& texte) {
  std::memset(champ, 0, static_cast<size_t>(longueur) + 1);
  const size_t n = texte.size() > static_cast<size_t>(longueur) ? static_cast<size_t>(longueur) : texte.size();
  champ[0] = static_cast<uint8_t>(n);
  std::memcpy(champ + 1, texte.data(), n);
}

// The stored record of `taille` bytes (92, 96 or 108) as a current record; false for another size.
inline bool DecoderColonne(const uint8_t* octets, int32_t taille, TypeColonneListe& c) {
  if (taille != kTailleColonne && taille != kTailleColonne96 && taille != kTailleColonne92) return false;
  std::memset(&c, 0, sizeof c);
  c.Impression = octets[0];
  c.Genre = octets[1];
  CopierTexteColonne(c.Identifiant, kLongueurIdentifiantColonne, octets + 2, kLongueurIdentifiantColonne);
  c.Drapeaux = octets[33];
  // Offsets of the captions, position, family and the widths by slot group in each layout.
  struct Disposition {
    int32_t Court, PlaceCourt, Long, PlaceLong, Position, Famille, Moins640, De640, De800, De1024, Imprimee;
  };
  static constexpr Disposition k92{34, 5, 40, 23, 64, 68, 84, 80, 76, 72, 88};
  static constexpr Disposition k96{34, 8, 43, 21, 68, 72, 88, 84, 80, 76, 92};
  if (taille == kTailleColonne) {
    CopierTexteColonne(c.TitreCourt, kLongueurTitreCourt, octets + 34, kLongueurTitreCourt);
    CopierTexteColonne(c.TitreLong, kLongueurTitreLong, octets + 43, kLongueurTitreLong);
    c.Position = LireMotColonne(octets + 68);
    c.Famille = LireMotColonne(octets + 72);
    for (int32_t i = 0; i < kNombreLargeurs; ++i) c.Largeurs[i] = static_cast<int32_t>(LireMotColonne(octets + 76 + 4 * i));
    return true;
  }
  const Disposition& d = taille == kTailleColonne92 ? k92 : k96;
  CopierTexteColonne(c.TitreCourt, kLongueurTitreCourt, octets + d.Court, d.PlaceCourt);
  CopierTexteColonne(c.TitreLong, kLongueurTitreLong, octets + d.Long, d.PlaceLong);
  c.Position = LireMotColonne(octets + d.Position);
  c.Famille = LireMotColonne(octets + d.Famille);
  c.Largeurs[0] = static_cast<int32_t>(LireMotColonne(octets + d.Moins640));
  c.Largeurs[1] = static_cast<int32_t>(LireMotColonne(octets + d.De640));
  c.Largeurs[2] = static_cast<int32_t>(LireMotColonne(octets + d.De800));
  for (int32_t i = 3; i <= 6; ++i) c.Largeurs[i] = static_cast<int32_t>(LireMotColonne(octets + d.De1024));
  c.Largeurs[kLargeurImpression] = static_cast<int32_t>(LireMotColonne(octets + d.Imprimee));
  return true;
}

// The current stored form of a record (the padding as found in memory).
inline void EncoderColonne(const TypeColonneListe& c, uint8_t (&octets)[kTailleColonne]) {
  octets[0] = c.Impression;
  octets[1] = c.Genre;
  std::memcpy(octets + 2, c.Identifiant, sizeof c.Identifiant);
  octets[33] = c.Drapeaux;
  std::memcpy(octets + 34, c.TitreCourt, sizeof c.TitreCourt);
  std::memcpy(octets + 43, c.TitreLong, sizeof c.TitreLong);
  std::memcpy(octets + 65, c.Bourrage, sizeof c.Bourrage);
  EcrireMotColonne(octets + 68, c.Position);
  EcrireMotColonne(octets + 72, c.Famille);
  for (int32_t i = 0; i < kNombreLargeurs; ++i) EcrireMotColonne(octets + 76 + 4 * i, static_cast<uint32_t>(c.Largeurs[i]));
}

}  // namespace colonnes
