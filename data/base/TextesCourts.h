#pragma once
// Short texts of records (a length byte, then up to n characters, stored at their full width) and the
// few text operations the table units need on Windows-1252 bytes.

#include <cstdint>
#include <string>
#include <string_view>

// Writes the text cut to `longueurMax` characters into a field of longueurMax + 1 bytes; the bytes past
// the text are 0.
void EcrireChampCourt(uint8_t* champ, int32_t longueurMax, std::string_view texte);
// The field's text; a length byte above `longueurMax` reads as `longueurMax` characters.
std::string LireChampCourt(const uint8_t* champ, int32_t longueurMax);
// Capitals of Windows-1252 (accented letters included).
std::string MajusculesCp1252(std::string_view texte);
// Without the blanks and control characters at both ends.
std::string RognerTexte(std::string_view texte);
