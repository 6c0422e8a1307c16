#pragma once
// Conversions between 8-bit texts of a numbered code page and UTF-16, standing for the
// system's code-page services. The installed code pages: 0 (the system's, Windows-1252),
// 1252, 28591 (ISO-8859-1) and 65001 (UTF-8). Any other number is not installed: the
// conversions answer nothing rather than a text, so the caller can report it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velcor::platform {

inline constexpr uint32_t kPageDeCodeSysteme = 0;  // the system's code page
inline constexpr uint32_t kPageDeCodeAnsi = 1252;  // what the system's code page is here
inline constexpr uint32_t kPageDeCodeLatin1 = 28591;
inline constexpr uint32_t kPageDeCodeUtf8 = 65001;

bool PageDeCodeInstallee(uint32_t page);

// Malformed UTF-8 becomes U+FFFD.
std::optional<std::u16string> PageDeCodeVersUtf16(std::string_view texte, uint32_t page);
// Characters the code page lacks become `remplacement`.
std::optional<std::string> Utf16VersPageDeCode(std::u16string_view texte, uint32_t page,
                                               char remplacement = '?');

std::u16string Utf8VersUtf16(std::string_view texte);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16VersUtf8(std::u16string_view texte);

}  // namespace velcor::platform
