#pragma once
// Two records of print settings kept as raw bytes: the planning print settings, carried whole in
// the user configuration, and the timetable print settings, which live in memory and are read only
// from configurations older than 4.0.99. The print screens give the fields their meaning; this
// header states where each lies, little-endian, so the defaults and the older layouts put bytes
// where the screens will look for them.
//
// Planning print settings, 2844 bytes, four slots (0 teachers, 1 diplomas, 2 rooms, 3 general): a
// row "4 x byte" holds one byte per slot, "4 x int32" one int32 per slot. Rows used here:
//   0..24    one row per day, Monday to Sunday (print that day)
//   28,32,36 teachers / diplomas / rooms are the data shown
//   40..300  content rows of the teachers', diplomas', "TD", options' and rooms' boxes (hide flags)
//   304..368 option rows (unavailabilities 308, date and time 312, page numbers 316, uniform
//            background 324, subject colour 344, slot labels 348, ...)
//   372 blocks across, 388 down, 404 per page, 420/436/452/468 margins (left, top, right, bottom,
//   tenths of a cm), 484 a value of the driver, 500 first day, 516 last day (positions among the
//   working days), 532 first slot, 548 last slot, 564 standard font size, 580 legend width, 596
//   name font size, 612 minimum font size, 628, 644 resources per block, 660, 676   (4 x int32 each)
//   692      4 x 256: footer, short text (length byte, up to 255 characters)
//   1716     4 x 256: font name, short text
//   2740..2759  4 x byte rows; 2760/2776/2792 naming modes (4 x int32); 2808..2843 4 x byte rows
// Example: the defaults start 01 01 01 01 | 00 00 00 00 (Monday printed in every slot, Tuesday
// not), and with 20 slots per day the row at 548 is 13 00 00 00 four times.
//
// Timetable print settings, 4536 bytes, seven slots (resource kinds 0..5, and 6): every field is
// an array of seven elements, laid out in declaration order with int32 arrays on 4-byte
// boundaries and the record rounded to 4 bytes:
//   0..258     37 rows of 7 bytes (field n at (n - 1) x 7; date and time 13 x 7 = 91, ...)
//   260..707   16 rows of 7 int32 (grids per page 260, a value 288, margins 316/344/372/400, 428,
//              first day 456, last day 484, first slot 512, last slot 540, standard size 568,
//              minimum size 596, 624, grids across 652, down 680)
//   708        7 x 256 footer;  2500  7 x 256 font name (short texts)
//   4292..4333 six rows of 7 bytes (title value 4292, subject codes 4299, ...)
//   4336       7 int32: title mode
//   4364       7 x 13 bytes;  4455, 4456 two bytes;  4457..4533 eleven rows of 7 bytes;  4534 pad
// The older sizes of this record (4460 ... 4520) end on these field boundaries.

#include <cstdint>
#include <cstring>

namespace format_impression {

inline constexpr int32_t kTaillePlannings = 2844;
inline constexpr int32_t kSlotsPlannings = 4;
inline constexpr int32_t kTailleGrilles = 4536;
inline constexpr int32_t kSlotsGrilles = 7;
inline constexpr int32_t kTailleTexte = 256;  // short text [255]

// Planning print settings: offsets of the rows this floor sets.
namespace plannings {
inline constexpr int32_t kLundi = 0;
inline constexpr int32_t kEnseignantsAffiches = 28, kDiplomesAffiches = 32, kSallesAffichees = 36;
// The rows whose default is 1 among the content and option rows (4 x byte each).
inline constexpr int32_t kOctetsAUn[] = {76,  80,  84,  100, 124, 132, 136, 172, 176, 180, 184, 220, 224,
                                         228, 232, 292, 296, 300, 308, 312, 316, 324, 344, 348};
inline constexpr int32_t kBlocsLargeur = 372, kBlocsHauteur = 388, kBlocsParPage = 404;
inline constexpr int32_t kMarges = 420;  // four rows of 4 x int32: left, top, right, bottom
inline constexpr int32_t kValeur484 = 484;
inline constexpr int32_t kPremierJour = 500, kDernierJour = 516;
inline constexpr int32_t kPremierCreneau = 532, kDernierCreneau = 548;
inline constexpr int32_t kTaillePoliceStandard = 564, kLargeurLegende = 580, kTaillePoliceNoms = 596;
inline constexpr int32_t kTaillePoliceMinimale = 612, kValeur628 = 628, kRessourcesParBloc = 644;
inline constexpr int32_t kValeur660 = 660, kValeur676 = 676;
inline constexpr int32_t kPiedDePage = 692, kNomPolice = 1716;
inline constexpr int32_t kValeur2740 = 2740;
inline constexpr int32_t kModesTitre = 2760;  // three rows of 4 x int32 (2760, 2776, 2792)
}  // namespace plannings

// Timetable print settings: offsets of the fields this floor sets (each an array of 7).
namespace grilles {
// A row of 7 bytes among the first 37: field n (1-based) starts at (n - 1) x 7.
constexpr int32_t Octets(int32_t champ) { return (champ - 1) * kSlotsGrilles; }
inline constexpr int32_t kAvecDateHeure = Octets(14), kAvecNumeroPage = Octets(15);
inline constexpr int32_t kFondCouleurCours = Octets(18), kOptionCours19 = Octets(19);
inline constexpr int32_t kCouleurDeLaMatiere = Octets(22), kLibellesHoraires = Octets(23);
inline constexpr int32_t kOptionGrille25 = Octets(25), kOptionGrille37 = Octets(37);
// Rows of 7 int32 (fields 38 to 53).
constexpr int32_t Entiers(int32_t champ) { return 260 + (champ - 38) * kSlotsGrilles * 4; }
inline constexpr int32_t kGrillesParPage = Entiers(38);
inline constexpr int32_t kMarges = Entiers(40);  // four rows: left, top, right, bottom
inline constexpr int32_t kValeur44 = Entiers(44);
inline constexpr int32_t kPremierJour = Entiers(45), kDernierJour = Entiers(46);
inline constexpr int32_t kPremierCreneau = Entiers(47), kDernierCreneau = Entiers(48);
inline constexpr int32_t kTaillePoliceStandard = Entiers(49), kTaillePoliceMinimale = Entiers(50);
inline constexpr int32_t kValeur51 = Entiers(51);
inline constexpr int32_t kGrillesLargeur = Entiers(52), kGrillesHauteur = Entiers(53);
inline constexpr int32_t kPiedDePage = 708, kNomPolice = 2500;
inline constexpr int32_t kValeurTitre56 = 4292;
inline constexpr int32_t kModeTitre = 4336;
inline constexpr int32_t kValeurs63 = 4364;  // 7 x 13 bytes
inline constexpr int32_t kValeur64a = 4455, kValeur64b = 4456;
inline constexpr int32_t kOptionGrille66 = 4464, kOptionGrille69 = 4485;
static_assert(kGrillesHauteur + kSlotsGrilles * 4 == kPiedDePage);
static_assert(kNomPolice + kSlotsGrilles * kTailleTexte == kValeurTitre56);
}  // namespace grilles

// Writers of a row: `n` consecutive elements from `offset`.
inline void OctetsRangee(uint8_t* bloc, int32_t offset, int32_t n, uint8_t valeur) {
  std::memset(bloc + offset, valeur, static_cast<size_t>(n));
}
inline void EntiersRangee(uint8_t* bloc, int32_t offset, int32_t n, int32_t valeur) {
  for (int32_t i = 0; i < n; ++i) std::memcpy(bloc + offset + 4 * i, &valeur, 4);
}
inline int32_t Entier(const uint8_t* bloc, int32_t offset) {
  int32_t v;
  std::memcpy(&v, bloc + offset, 4);
  return v;
}
// A short text in each of `n` fields of 256 bytes: the length byte and the characters only (the
// bytes after them are left as they are).
inline void TextesRangee(uint8_t* bloc, int32_t offset, int32_t n, const char* texte) {
  const size_t longueur = std::strlen(texte);
  for (int32_t i = 0; i < n; ++i) {
    uint8_t* champ = bloc + offset + i * kTailleTexte;
    champ[0] = static_cast<uint8_t>(longueur);
    std::memcpy(champ + 1, texte, longueur);
  }
}

}  // namespace format_impression
