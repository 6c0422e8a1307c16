#pragma once
// The print-settings table: one record per report screen, found by the screen's print number.
// A record, 2004 bytes, integers little-endian:
//   0 print number (uint32, the key) | 4 the print panel's area (1000 bytes, layout in
//   reports/lists/QRVCLImprimante.h) | 1004 the report screen's own area (1000 bytes)
// Screens read a record by its number and write it back whole; a number is held once.
// The table lives in the user configuration as one block: int32 count, int32 record size (2004),
// then the records in ascending print number. Example, one record of number 9900001 (0x00970FE1):
//   01 00 00 00 | D4 07 00 00 | E1 0F 97 00 | 2000 bytes of the two areas

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace velcor::listes {

inline constexpr int32_t kTailleParametresImpression = 2004;
inline constexpr int32_t kDebutZonePanneau = 4;
inline constexpr int32_t kDebutZoneEcran = 1004;
inline constexpr int32_t kTailleZoneParametres = 1000;

using TEnregistrementParametresImpression = std::array<uint8_t, kTailleParametresImpression>;

// Created empty (an existing table is freed first); freed with its records.
void CreerTableParametresImpression();
void LibererTableParametresImpression();
bool TableParametresImpressionCreee();
// The record of a print number, when the table holds one.
std::optional<TEnregistrementParametresImpression> ChercherParametresImpression(uint32_t numero);
// Inserts the record, or modifies the one of its number; false without a table.
bool EcrireParametresImpression(const TEnregistrementParametresImpression& enregistrement);
int32_t NombreParametresImpression();

uint32_t NumeroParametresImpression(const TEnregistrementParametresImpression& enregistrement);

// The configuration block. Reading creates the table when there is none and adds the records whose
// number it does not hold yet (the table keeps what the screens stored); false when the header is
// not a count and a size of 2004, or the records stop short (those read in full are kept).
bool LireBlocParametresImpression(const std::vector<uint8_t>& bloc);
std::vector<uint8_t> BlocParametresImpression();
// Fills the user configuration's hooks with the two above.
void InstallerParametresImpression();

}  // namespace velcor::listes
