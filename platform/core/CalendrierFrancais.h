#pragma once
// Dates of the class library and the French names and formats of the calendar.
// A date is a day count from 30 December 1899 (day 0) whose fraction is the time of day;
// the names, the short date format and the separators are those of the French user locale,
// fixed here so that texts never depend on the machine's own locale. Names are Windows-1252.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velcor::platform {

struct DateCivile {
  int Annee;
  int Mois;  // 1..12
  int Jour;  // 1..31
};

inline constexpr char SeparateurDateFrancais = '/';
inline constexpr char SeparateurDecimalFrancais = ',';
inline constexpr std::string_view FormatDateCourteFrancais = "dd/mm/yyyy";

// The whole day of a date (its fraction dropped, as the class library truncates).
int32_t JourEntier(double date);

// Proleptic Gregorian calendar; no check of the parts.
double EncoderDate(int annee, int mois, int jour);
DateCivile DecoderDate(double date);

bool EstBissextile(int annee);
// Days of the month, February 29 in leap years; 0 for a month outside 1..12.
int NombreJoursDuMois(int annee, int mois);

// 1 for Monday .. 7 for Sunday.
int JourIsoDeLaSemaine(double date);
// ISO 8601 week number (1..53) of the date.
int SemaineIso(double date);

// Month 1..12 and day 1..7 (Monday first); the empty text outside those ranges.
std::string_view NomMoisLong(int mois);   // "janvier"
std::string_view NomMoisCourt(int mois);  // "janv."
std::string_view NomJourLong(int jour);   // "lundi"
std::string_view NomJourCourt(int jour);  // "lun."

// Formats a date by the class library's date-format letters: d, dd (day), ddd, dddd
// (short and long day name), m, mm (month), mmm, mmmm (short and long month name), yy
// (two-digit year; also a lone y), yyy and longer (four-digit year), "/" (the date
// separator). Every other character is written as it is.
std::string FormaterDate(std::string_view format, double date);

// The short date of the French locale, "dd/mm/yyyy".
std::string DateCourte(double date);
// Reads a short date: day, month and year separated by "/", blanks around it allowed; a year of one
// or two digits is taken in the 2000s. Empty when the text is not a valid date.
std::optional<double> EssayerTexteEnDate(std::string_view texte);

}  // namespace velcor::platform
