#include "platform/core/CalendrierFrancais.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace velcor::platform {
namespace {

// Day 0 of the class library (30 December 1899) counted from 1 January 1970.
constexpr int64_t kDecalageEpoque = -25569;

// Days from 1 January 1970 of a civil date, and back (era-based, exact for every year).
constexpr int64_t JoursDepuisCivil(int64_t a, int m, int j) {
  a -= m <= 2;
  const int64_t ere = (a >= 0 ? a : a - 399) / 400;
  const int64_t ae = a - ere * 400;
  const int64_t ja = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
  const int64_t je = ae * 365 + ae / 4 - ae / 100 + ja;
  return ere * 146097 + je - 719468;
}

DateCivile CivilDepuisJours(int64_t z) {
  z += 719468;
  const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t je = z - ere * 146097;
  const int64_t ae = (je - je / 1460 + je / 36524 - je / 146096) / 365;
  const int64_t ja = je - (365 * ae + ae / 4 - ae / 100);
  const int64_t mp = (5 * ja + 2) / 153;
  const int jour = static_cast<int>(ja - (153 * mp + 2) / 5 + 1);
  const int mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return DateCivile{static_cast<int>(ae + ere * 400 + (mois <= 2)), mois, jour};
}

constexpr std::array<std::string_view, 12> kMoisLongs = {
    "janvier", "f\xE9vrier", "mars", "avril", "mai", "juin",
    "juillet", "ao\xFBt", "septembre", "octobre", "novembre", "d\xE9" "cembre"};
constexpr std::array<std::string_view, 12> kMoisCourts = {
    "janv.", "f\xE9vr.", "mars", "avr.", "mai", "juin",
    "juil.", "ao\xFBt", "sept.", "oct.", "nov.", "d\xE9" "c."};
constexpr std::array<std::string_view, 7> kJoursLongs = {
    "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
constexpr std::array<std::string_view, 7> kJoursCourts = {
    "lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};

// A date of the years 0 to 9999 (those of a short date) from its parts, checked: a month 1..12, a day
// of the month. Its day counted from the first of January of year 0 (a leap year) as the days
// before the year, those of the months before, and the day in the month.
std::optional<double> DateDesParties(unsigned annee, unsigned mois, unsigned jour) {
  static constexpr uint16_t kJoursAvantMois[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  static constexpr uint8_t kJoursMois[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  static constexpr int64_t kPremierJanvierAn0 = JoursDepuisCivil(0, 1, 1) - kDecalageEpoque;
  if (mois - 1 >= 12 || jour == 0) return std::nullopt;
  // A year of hundreds is a leap year when it is one of four hundreds, which of them are of sixteen.
  const bool bissextile = annee % 4 == 0 && (annee % 100 != 0 || annee % 16 == 0);
  if (jour > kJoursMois[mois - 1] + static_cast<unsigned>(mois == 2 && bissextile)) return std::nullopt;
  const unsigned bissextilesAvant = (annee + 3) / 4 - (annee + 99) / 100 + (annee + 399) / 400;
  const unsigned jours = 365 * annee + bissextilesAvant + kJoursAvantMois[mois - 1] +
                         static_cast<unsigned>(bissextile && mois > 2) + jour - 1;
  return static_cast<double>(kPremierJanvierAn0 + jours);
}

void AjouterDeuxChiffres(std::string& texte, int valeur) {
  texte += static_cast<char>('0' + valeur / 10 % 10);
  texte += static_cast<char>('0' + valeur % 10);
}

}  // namespace

int32_t JourEntier(double date) { return static_cast<int32_t>(std::trunc(date)); }

double EncoderDate(int annee, int mois, int jour) {
  return static_cast<double>(JoursDepuisCivil(annee, mois, jour) - kDecalageEpoque);
}

DateCivile DecoderDate(double date) { return CivilDepuisJours(JourEntier(date) + kDecalageEpoque); }

bool EstBissextile(int annee) { return annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0); }

int NombreJoursDuMois(int annee, int mois) {
  static constexpr std::array<int, 12> kJours = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mois < 1 || mois > 12) return 0;
  return kJours[mois - 1] + (mois == 2 && EstBissextile(annee) ? 1 : 0);
}

int JourIsoDeLaSemaine(double date) {
  // Day 0 was a Saturday (6).
  const int64_t r = (static_cast<int64_t>(JourEntier(date)) + 5) % 7;
  return static_cast<int>(r < 0 ? r + 7 : r) + 1;
}

int SemaineIso(double date) {
  // The ISO week belongs to the year of its Thursday.
  const double jeudi = JourEntier(date) - JourIsoDeLaSemaine(date) + 4;
  const double premierJanvier = EncoderDate(DecoderDate(jeudi).Annee, 1, 1);
  return static_cast<int>((jeudi - premierJanvier) / 7) + 1;
}

std::string_view NomMoisLong(int mois) { return mois >= 1 && mois <= 12 ? kMoisLongs[mois - 1] : ""; }
std::string_view NomMoisCourt(int mois) { return mois >= 1 && mois <= 12 ? kMoisCourts[mois - 1] : ""; }
std::string_view NomJourLong(int jour) { return jour >= 1 && jour <= 7 ? kJoursLongs[jour - 1] : ""; }
std::string_view NomJourCourt(int jour) { return jour >= 1 && jour <= 7 ? kJoursCourts[jour - 1] : ""; }

std::string FormaterDate(std::string_view format, double date) {
  const DateCivile c = DecoderDate(date);
  std::string texte;
  size_t i = 0;
  while (i < format.size()) {
    const char lettre = static_cast<char>(format[i] | 0x20);
    if (lettre != 'd' && lettre != 'm' && lettre != 'y') {
      texte += format[i] == '/' ? SeparateurDateFrancais : format[i];
      ++i;
      continue;
    }
    size_t n = 1;
    while (i + n < format.size() && static_cast<char>(format[i + n] | 0x20) == lettre) ++n;
    i += n;
    switch (lettre) {
      case 'd':
        if (n == 1) texte += std::to_string(c.Jour);
        else if (n == 2) AjouterDeuxChiffres(texte, c.Jour);
        else if (n == 3) texte += NomJourCourt(JourIsoDeLaSemaine(date));
        else texte += NomJourLong(JourIsoDeLaSemaine(date));
        break;
      case 'm':
        if (n == 1) texte += std::to_string(c.Mois);
        else if (n == 2) AjouterDeuxChiffres(texte, c.Mois);
        else if (n == 3) texte += NomMoisCourt(c.Mois);
        else texte += NomMoisLong(c.Mois);
        break;
      default:
        if (n <= 2) {
          AjouterDeuxChiffres(texte, c.Annee % 100);
        } else {
          std::string annee = std::to_string(c.Annee);
          texte += std::string(annee.size() < 4 ? 4 - annee.size() : 0, '0') + annee;
        }
        break;
    }
  }
  return texte;
}

std::string DateCourte(double date) { return FormaterDate(FormatDateCourteFrancais, date); }

std::optional<double> EssayerTexteEnDate(std::string_view texte) {
  // The short date's own form, two digits, two digits and four (most dates of an imported file),
  // read at its places, tested as two words; any other text trimmed and read character by character.
  if (texte.size() == 10) {
    // The first eight characters, the first in the low byte, and the last two.
    uint64_t huit = 0;
    std::memcpy(&huit, texte.data(), 8);
    if constexpr (std::endian::native == std::endian::big) huit = __builtin_bswap64(huit);
    const uint64_t deux = static_cast<unsigned char>(texte[8]) | uint64_t{static_cast<unsigned char>(texte[9])} << 8;
    // Each character less its '0' or its separator: a byte at most 9 at a digit's place and 0 at a
    // separator's. Adding 0x76 (0x7F at a separator) sets the high bit of any other byte below 0x80
    // without carrying into the next one, and a byte of 0x80 or more shows by itself.
    constexpr auto kSeparateur = static_cast<uint64_t>(static_cast<unsigned char>(SeparateurDateFrancais));
    constexpr uint64_t kForme = 0x3030003030003030 | kSeparateur << 16 | kSeparateur << 40;
    const uint64_t a = huit ^ kForme, b = deux ^ 0x3030;
    if ((((a + 0x76767F76767F7676) | a) & 0x8080808080808080) == 0 && (((b + 0x7676) | b) & 0x8080) == 0) {
      const auto chiffre = [a](int i) { return static_cast<unsigned>(a >> (8 * i)) & 0xFF; };
      return DateDesParties(chiffre(6) * 1000 + chiffre(7) * 100 + static_cast<unsigned>(b & 0xFF) * 10 +
                                static_cast<unsigned>(b >> 8),
                            chiffre(3) * 10 + chiffre(4), chiffre(0) * 10 + chiffre(1));
    }
  }
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  unsigned parties[3] = {0, 0, 0};
  int chiffres[3] = {0, 0, 0};
  int n = 0;
  for (char c : texte) {
    if (c == SeparateurDateFrancais) {
      if (++n > 2) return std::nullopt;
    } else if (c >= '0' && c <= '9') {
      if (++chiffres[n] > 4) return std::nullopt;
      parties[n] = parties[n] * 10 + static_cast<unsigned>(c - '0');
    } else {
      return std::nullopt;
    }
  }
  if (n != 2 || chiffres[0] == 0 || chiffres[1] == 0 || chiffres[2] == 0) return std::nullopt;
  // A year of one or two digits is of the 2000s.
  return DateDesParties(parties[2] + (chiffres[2] <= 2 ? 2000 : 0), parties[1], parties[0]);
}

}  // namespace velcor::platform
