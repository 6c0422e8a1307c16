#pragma once
// The US-ASCII stand-in of every UTF-16 code unit, used when a text goes to code page 20127:
// units 0 to 127 stand for themselves, a Latin letter with diacritics for its base letter
// (é → e, Ç → C), the no-break space for a blank, « for <, the right single quotation mark
// for ', and every other unit for '?'. Built on first use and kept for the run.

#include <array>

const std::array<char, 65536>& TableUsAscii();
