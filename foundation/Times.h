#pragma once
// TCustomTime turns the program's three time units into texts and back: minutes ("1h30"),
// hundredths of an hour ("1,50") and seconds ("12 345h00"). The hour letter, decimal
// separator, minute suffix and second letter are program-wide settings set when the unit
// starts (French: "h", ",", "mn", "s"). Conversions from text raise EConvertError on a
// part that is not an integer.

#include <cstdint>
#include <string>
#include <string_view>

extern std::string LettreHeure;
extern std::string SeparateurDecimal;
extern std::string SuffixeMinutes;
extern std::string LettreSeconde;

// Sets the four settings; the decimal separator is the French locale's.
void InitialiserModuleTimes();

class TCustomTime {
 public:
  TCustomTime() = delete;

  // "." when the hour letter is "h", else "h".
  static std::string SeparateurAlternatif();

  // Writes v (≥ 0) through a mask read from right to left: "0" a digit, "#" a digit or a
  // blank, "*" the remaining digits, "[…]" a group kept only while digits remain, any other
  // character as it is. "[0 ]000" gives "005" for 5 and "1 234" for 1234.
  static std::string AppliquerMasque(std::string_view masque, int64_t valeur);

  // Mode 0 hours, minutes and seconds; mode 1 hours and minutes (seconds dropped); mode 2
  // hours and truncated hundredths of an hour (separator "," when empty). Empty masks
  // default to "0", "00", "00".
  static std::string SecondesEnTexteMasque(int mode, std::string_view separateur, int64_t secondes,
                                           std::string_view masqueHeures, std::string_view masqueMinutes,
                                           std::string_view masqueSecondes);

  // Seconds rounded to minutes (31 s and more round up) as hours and minutes ("1h30"), or
  // hours and hundredths ("1,50"); "mn00s" after the minutes with unites; hours grouped by
  // thousands with blanks with groupes; the prefix goes in front of hours below 10.
  static std::string SecondesEnTexte(std::string_view prefixe, bool centiemes, int64_t secondes, bool unites,
                                     std::string_view separateur, bool groupes);

  // Hundredths of an hour as hours and hundredths (decimal) or hours and rounded minutes.
  static std::string CentiemesEnTexte(int32_t centiemes, bool decimal, bool avecSeparateur,
                                      std::string_view separateur);
  // "1,50"; compact drops trailing zeros of the hundredths ("1,5", "1").
  static std::string CentiemesEnTexteDecimal(int32_t centiemes, bool compact);
  // "1h30" for 90.
  static std::string MinutesEnTexte(int32_t minutes);

  // "1h30", "1.30", "h45", "45", "-1h30" → minutes.
  static int32_t TexteEnMinutes(std::string_view texte);
  // "1,50" → 150; the part after the separator counts hundredths ("1,5" → 105).
  static int32_t TexteEnCentiemes(std::string_view texte);

  static int32_t CentiemesEnMinutes(int32_t centiemes);
  static int32_t MinutesEnCentiemes(int32_t minutes);

  // Checks and completes a five-character hour entry "HH?MM" whose third character is the
  // separator: blanks become zeros, a lone first digit moves to second place.
  static bool NormaliserSaisieHeure(std::string& texte, char separateur);
  // An entry whose hour and minute places are all blanks becomes the empty text.
  static bool ViderSaisieHeureBlanche(std::string& texte);

  // The time of day hour:minute as a fraction of a day; 1.0 for an hour above 23.
  static double HeureMinuteEnTemps(int heure, int minute);
};
