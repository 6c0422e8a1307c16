/*
 * Turns a locale number into language and country names, from the user's environment for 0 and
 * from a fixed table for the rest.
 */
#include "platform/core/Locales.h"

#include <QLocale>

namespace velcor::platform {
namespace {

struct Locale {
  int identifiant;
  const char* langue;
  const char* pays;
};

// Searched from the start, so order does not matter while numbers are unique. The low ten bits
// carry the language and the higher ones the variant: 1036 is 1024 + 12 and 3084 is 3072 + 12,
// both French. Two numbers may share names, as 1034 and 3082 do.
constexpr Locale kLocales[] = {
    {1036, "fr", "FR"}, {2060, "fr", "BE"}, {3084, "fr", "CA"}, {4108, "fr", "CH"}, {5132, "fr", "LU"},
    {6156, "fr", "MC"}, {1033, "en", "US"}, {2057, "en", "GB"}, {3081, "en", "AU"}, {4105, "en", "CA"},
    {6153, "en", "IE"}, {1031, "de", "DE"}, {2055, "de", "CH"}, {3079, "de", "AT"}, {4103, "de", "LU"},
    {1040, "it", "IT"}, {2064, "it", "CH"}, {1034, "es", "ES"}, {3082, "es", "ES"}, {2058, "es", "MX"},
    {1043, "nl", "NL"}, {2067, "nl", "BE"}, {2070, "pt", "PT"}, {1046, "pt", "BR"}, {1045, "pl", "PL"},
    {1053, "sv", "SE"}, {1030, "da", "DK"}, {1044, "nb", "NO"}, {1035, "fi", "FI"}, {1032, "el", "GR"},
    {1055, "tr", "TR"}, {1049, "ru", "RU"}, {1025, "ar", "SA"}, {5121, "ar", "DZ"}, {6145, "ar", "MA"},
    {7169, "ar", "TN"}, {1027, "ca", "ES"}, {1069, "eu", "ES"}, {1110, "gl", "ES"}, {1029, "cs", "CZ"},
    {1038, "hu", "HU"}, {1048, "ro", "RO"}, {1041, "ja", "JP"}, {2052, "zh", "CN"}, {1042, "ko", "KR"},
};

}  // namespace

NomsLocale NomsIsoLocale(int locale) {
  if (locale == 0) {
    // "fr_FR" → fr, FR; the C locale has no country.
    const std::string nom = QLocale::system().name().toStdString();
    const size_t souligne = nom.find('_');
    // Without an underscore the whole name becomes the language, so "C" gives "C" and an empty
    // country.
    if (souligne == std::string::npos) return {nom, {}};
    return {nom.substr(0, souligne), nom.substr(souligne + 1)};
  }
  for (const Locale& l : kLocales)
    if (l.identifiant == locale) return {l.langue, l.pays};
  return {};
}

}  // namespace velcor::platform
