#pragma once
// Locale identifiers (the numbers the system's language menu and language modules use,
// 1036 for French of France) and their ISO 639 language and ISO 3166 country names.
// Locale 0 is the user's default locale, taken from the process environment.

#include <string>

namespace velcor::platform {

struct NomsLocale {
  std::string langue;  // "fr"
  std::string pays;    // "FR"
};

// Names of a locale; both empty for an identifier the table does not know.
NomsLocale NomsIsoLocale(int locale);

}  // namespace velcor::platform
