#pragma once
// Windows-1252 is the code page of every text the system stores, sends and receives.
// These routines convert it to and from Unicode (UTF-8, UTF-16, code points) with the
// full table, 0x80-0x9F included; the five bytes that code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as Windows does.

#include <cstdint>
#include <string>
#include <string_view>

namespace velcor::platform {

// Code point of one Windows-1252 byte.
char32_t Cp1252VersUnicode(unsigned char octet);

// Windows-1252 byte of a code point, or -1 when the code page has no such character.
int UnicodeVersCp1252(char32_t point);

std::string Cp1252VersUtf8(std::string_view texte);

// Appends the UTF-8 bytes of one code point.
void AjouterUtf8(std::string& sortie, char32_t point);
std::u16string Cp1252VersUtf16(std::string_view texte);

// Characters the code page lacks (and malformed UTF-8 sequences) become `remplacement`.
std::string Utf8VersCp1252(std::string_view texte, char remplacement = '?');
std::string Utf16VersCp1252(std::u16string_view texte, char remplacement = '?');

}  // namespace velcor::platform
