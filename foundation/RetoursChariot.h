#pragma once
// Rewrites the line ends of a text for its destination. Modes: 0 CR LF (Windows text),
// 1 LF (Unix text), 2 CR (old Macintosh text), 3 HTML ("<BR/>"), 4 escaped (backslash and
// "n", a one-line form). Every line end read (CR LF, lone CR, lone LF) counts as one.

#include <cstdint>
#include <string>
#include <string_view>

using TypeModeRetourChariot = uint8_t;

inline constexpr TypeModeRetourChariot RetourChariotWindows = 0;
inline constexpr TypeModeRetourChariot RetourChariotUnix = 1;
inline constexpr TypeModeRetourChariot RetourChariotMac = 2;
inline constexpr TypeModeRetourChariot RetourChariotHtml = 3;
inline constexpr TypeModeRetourChariot RetourChariotEchappe = 4;

// A mode outside 0 to 4 leaves the text as it is.
std::string ConvertirRetoursChariot(std::string_view texte, TypeModeRetourChariot mode);

// The mode's line-end text as two characters: CR LF, LF, CR, "BR", backslash "n"; the empty
// text for a mode outside 0 to 4.
std::string TexteRetourChariot(TypeModeRetourChariot mode);
