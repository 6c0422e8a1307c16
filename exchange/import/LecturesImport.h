#pragma once
// The value readers of imported cells: each turns the text of a cell into a value of the line being
// imported (a text, a whole or real number, a date, a duration, a week set's text, a calendar period's
// text), trimming, cutting, bounding or defaulting it by rules of its own, and answers how the value
// was read, from which the field readers make the notes shown on the preview's cells.
//
// Trimming removes every character of code 32 or less at both ends. Texts are Windows-1252.
// A duration is written as hours ("3"), hours and minutes with any one separator that is not a digit
// ("3h30", "3:30"), or decimal hours with a comma or a point ("3,5", "3.25"); it is evaluated after
// every character, so that a positive value stops at its maximum as soon as it passes it and a
// malformed text leaves the value of the characters before the fault. With 2 steps an hour: "1,5" is
// 90 minutes or 3 steps, "1.05" 63 minutes, "1:5" 65, "1h" and "1x" 60, "h30" 30; "1h75" and
// "1h30x" are malformed; "0h45" in steps is 1 step, not a whole number of steps.

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Calendrier.h"
#include "platform/core/CalendrierFrancais.h"

namespace velcor::echange {

enum TypeResultatLecture : uint8_t {
  RL_Correct = 0,         // read unchanged
  RL_SousMinimum = 1,     // a number set to the minimum; a text too short not stored
  RL_SurMaximum = 2,      // a number set to the maximum; a text cut to the maximum length
  RL_MalForme = 3,        // the text does not convert
  RL_NonMultiplePas = 4,  // a duration not a whole number of time steps
  RL_BlancsEnBout = 5,    // blanks removed at either end
};

enum class UniteDuree : uint8_t { Minutes, Pas };

// Trimmed, cut to the maximum (the cut taken from the text as read, then trimmed); a text shorter
// than the minimum leaves the destination as it was (RL_SousMinimum).
inline TypeResultatLecture LireTexte(std::string_view texte, int32_t minimum, int32_t maximum, std::string& destination);
// As LireTexte up to the maximum; the text kept must hold an "@" and a "." unless it is empty
// (otherwise RL_MalForme, destination unchanged), whether or not it was trimmed or cut.
TypeResultatLecture LireEMail(std::string_view texte, int32_t maximum, std::string& destination);
inline TypeResultatLecture LireEntier(std::string_view texte, int32_t minimum, int32_t maximum, int32_t& destination);
// A real number with a comma or a point as its decimal separator, whatever the system's.
inline TypeResultatLecture LireReel(std::string_view texte, double& destination, double minimum, double maximum);
// A short date (day/month/year); a text that does not convert gives the default.
inline TypeResultatLecture LireDate(std::string_view texte, TDateTime& destination, TDateTime minimum, TDateTime maximum,
                                    TDateTime defaut);
// In time steps a step lasts 60 div `creneauxParHeure` minutes.
inline TypeResultatLecture LireDuree(std::string_view texte, UniteDuree unite, int32_t creneauxParHeure, int32_t minimum,
                                     int32_t maximum, int32_t& destination);
// The week numbers of a course ("1..5,8"; calendar weeks when `semainesCalendaires`): the
// destination becomes the trimmed text; an empty week set (an empty text, a format error) is
// RL_MalForme.
TypeResultatLecture LireDomaine(std::string_view texte, bool semainesCalendaires, TDateTime premiereDate,
                                std::string& destination);
// A calendar period "<Calendar>Period": both names present, the calendar existing with that period.
// The destination becomes the trimmed text.
TypeResultatLecture LireDomaineCalendrier(std::string_view texte, std::string& destination);

// The text reader's steps, inline: nearly every cell of a file is read by it.
namespace lectures {

// A number brought within its bounds: the bound it passed, and how.
template <class T>
TypeResultatLecture Borner(T& valeur, T minimum, T maximum) {
  TypeResultatLecture resultat = RL_Correct;
  if (valeur < minimum) {
    valeur = minimum;
    resultat = RL_SousMinimum;
  }
  if (valeur > maximum) {
    valeur = maximum;
    resultat = RL_SurMaximum;
  }
  return resultat;
}

// Whole and real numbers read from any text, as LireEntier and LireReel read it (they read most
// numbers of a file at once, and hand these any other text).
TypeResultatLecture LireEntierTexte(std::string_view texte, int32_t minimum, int32_t maximum, int32_t& destination);
TypeResultatLecture LireReelTexte(std::string_view texte, double& destination, double minimum, double maximum);

// A number of at most 15 digits, a sign before them maybe, and a separator (a comma or a point)
// between two of them maybe: its value, as from_chars reads the same text with a point. The digits
// make a whole number below 2^53 and their power of ten is exact, so that their quotient, rounded
// once, is the nearest value to the decimal, which from_chars answers. Nothing for any other text.
inline bool LireDecimalCourt(std::string_view texte, double& valeur) {
  static constexpr double kPuissances[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negatif = !texte.empty() && texte.front() == '-';
  size_t i = negatif ? 1 : 0;
  const size_t debut = i;
  uint64_t chiffres = 0;
  size_t separateur = 0;  // the place just after it, 0 for none
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
    if (d <= 9) {
      chiffres = chiffres * 10 + d;
    } else if ((c == ',' || c == '.') && separateur == 0 && i > debut) {
      separateur = i + 1;
    } else {
      return false;
    }
  }
  const size_t decimales = separateur == 0 ? 0 : texte.size() - separateur;
  const size_t nombre = texte.size() - debut - (separateur == 0 ? 0 : 1);
  if (nombre == 0 || nombre > 15 || (separateur != 0 && decimales == 0)) return false;
  const double v = static_cast<double>(chiffres) / kPuissances[decimales];
  valeur = negatif ? -v : v;
  return true;
}

// A duration read character by character, as LireDuree reads any text.
TypeResultatLecture LireDureeParCaractere(std::string_view texte, UniteDuree unite, int32_t creneauxParHeure,
                                          int32_t minimum, int32_t maximum, int32_t& destination);

// The minutes of a step by the steps an hour (60 div them), 0 for more steps than minutes.
inline constexpr auto kMinutesDuPas = [] {
  std::array<uint8_t, 61> m{};
  for (int c = 1; c <= 60; ++c) m[c] = static_cast<uint8_t>(60 / c);
  return m;
}();

inline bool BlancEnBout(std::string_view texte) { return !texte.empty() && (texte.front() == ' ' || texte.back() == ' '); }

// The text without the blanks and control characters at its ends (as RognerTexte), in place.
inline std::string_view Rogne(std::string_view texte) {
  size_t debut = 0, fin = texte.size();
  while (debut < fin && static_cast<uint8_t>(texte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<uint8_t>(texte[fin - 1]) <= ' ') --fin;
  return texte.substr(debut, fin - debut);
}

// The text trimmed and cut to the maximum, as a view of the text read.
inline TypeResultatLecture Rogner(std::string_view texte, int32_t maximum, std::string_view& t) {
  // Most texts: nothing to trim at either end, within the maximum.
  if (texte.empty() || (static_cast<uint8_t>(texte.front()) > ' ' && static_cast<uint8_t>(texte.back()) > ' ')) {
    t = texte;
    if (maximum < 0 || t.size() <= static_cast<size_t>(maximum)) [[likely]]
      return RL_Correct;
  }
  TypeResultatLecture resultat = RL_Correct;
  t = {};
  if (!texte.empty()) {
    if (BlancEnBout(texte)) resultat = RL_BlancsEnBout;
    t = Rogne(texte);
  }
  if (maximum >= 0 && t.size() > static_cast<size_t>(maximum)) {
    t = Rogne(texte.substr(0, static_cast<size_t>(maximum)));
    resultat = RL_SurMaximum;
  }
  return resultat;
}

// A text of at most 16 characters held in two words, read whole before it is written, so that it
// may be written over where it lay: the first and last 8 or 4 of its characters (overlapping), or
// its first, middle and last one. Most texts of a file are short, and a copy's call cost more than
// their characters.
struct TexteCourt {
  uint64_t Debut = 0, Fin = 0;
  size_t Taille = 0;
  [[gnu::always_inline]] static TexteCourt Lire(const char* s, size_t n) {
    TexteCourt t;
    t.Taille = n;
    if (n >= 8) {
      std::memcpy(&t.Debut, s, 8);
      std::memcpy(&t.Fin, s + n - 8, 8);
    } else if (n >= 4) {
      uint32_t a, b;
      std::memcpy(&a, s, 4);
      std::memcpy(&b, s + n - 4, 4);
      t.Debut = a;
      t.Fin = b;
    } else if (n > 0) {
      t.Debut = static_cast<uint8_t>(s[0]);
      t.Fin = static_cast<uint8_t>(s[n / 2]) | uint64_t{static_cast<uint8_t>(s[n - 1])} << 8;
    }
    return t;
  }
  [[gnu::always_inline]] void Ecrire(char* d) const {
    const size_t n = Taille;
    if (n >= 8) {
      std::memcpy(d, &Debut, 8);
      std::memcpy(d + n - 8, &Fin, 8);
    } else if (n >= 4) {
      const auto a = static_cast<uint32_t>(Debut), b = static_cast<uint32_t>(Fin);
      std::memcpy(d, &a, 4);
      std::memcpy(d + n - 4, &b, 4);
    } else if (n > 0) {
      d[0] = static_cast<char>(Debut);
      d[n / 2] = static_cast<char>(Fin);
      d[n - 1] = static_cast<char>(Fin >> 8);
    }
  }
};

// n (at most 16) characters copied inline.
[[gnu::always_inline]] inline void CopierCourt(char* d, const char* s, size_t n) { TexteCourt::Lire(s, n).Ecrire(d); }

// The text read into its field: a short text that the field's length holds is read whole before
// the field is shortened and written (so that it may lie in the field itself); most fields hold a
// text as long as the one the line before left. The field is shortened before it is written, so
// that no room is ever asked here.
[[gnu::always_inline]] inline void Affecter(std::string& destination, std::string_view t) {
  const size_t n = t.size();
  if (n > 16 || n > destination.size()) {
    destination.assign(t);
    return;
  }
  const TexteCourt lu = TexteCourt::Lire(t.data(), n);
  destination.resize(n);
  lu.Ecrire(destination.data());
}

}  // namespace lectures

inline TypeResultatLecture LireTexte(std::string_view texte, int32_t minimum, int32_t maximum, std::string& destination) {
  std::string_view t;
  const TypeResultatLecture resultat = lectures::Rogner(texte, maximum, t);
  if (t.size() < static_cast<size_t>(minimum < 0 ? 0 : minimum)) return RL_SousMinimum;
  lectures::Affecter(destination, t);
  return resultat;
}

inline TypeResultatLecture LireEntier(std::string_view texte, int32_t minimum, int32_t maximum, int32_t& destination) {
  // Most whole numbers of a file: up to 9 digits (no sign, no overflow), read here; any other text
  // by the whole reader.
  const size_t n = texte.size();
  if (n - 1 < 9) {
    unsigned valeur = 0;
    bool chiffres = true;
    for (size_t i = 0; i < n; ++i) {
      const unsigned c = static_cast<unsigned>(static_cast<unsigned char>(texte[i])) - '0';
      chiffres = chiffres && c <= 9;
      valeur = valeur * 10 + c;
    }
    if (chiffres) {
      auto v = static_cast<int32_t>(valeur);
      const TypeResultatLecture resultat = lectures::Borner(v, minimum, maximum);
      destination = v;
      return resultat;
    }
  }
  return lectures::LireEntierTexte(texte, minimum, maximum, destination);
}

inline TypeResultatLecture LireReel(std::string_view texte, double& destination, double minimum, double maximum) {
  // Most real numbers of a file: read at once, as from_chars reads them; any other text by the
  // whole reader.
  if (double valeur = 0; lectures::LireDecimalCourt(texte, valeur)) {
    const TypeResultatLecture resultat = lectures::Borner(valeur, minimum, maximum);
    destination = valeur;
    return resultat;
  }
  return lectures::LireReelTexte(texte, destination, minimum, maximum);
}

inline TypeResultatLecture LireDate(std::string_view texte, TDateTime& destination, TDateTime minimum, TDateTime maximum,
                                    TDateTime defaut) {
  const std::optional<double> date = platform::EssayerTexteEnDate(texte);
  if (!date) {
    destination = defaut;
    return RL_MalForme;
  }
  TDateTime d = *date;
  const TypeResultatLecture resultat = lectures::Borner(d, minimum, maximum);
  destination = d;
  return resultat;
}

inline TypeResultatLecture LireDuree(std::string_view texte, UniteDuree unite, int32_t creneauxParHeure, int32_t minimum,
                                     int32_t maximum, int32_t& destination) {
  // Most durations of a file: one or two digits of hours, then maybe a separator and one or two
  // digits, nothing to trim, within the maximum. Their value after each character is at most the
  // whole text's (a digit more or a separator never lowers it), so that none stops before the last
  // character: the whole text's value is the reading's. Any other text is read character by
  // character.
  const char* const p = texte.data();
  const size_t n = texte.size();
  const auto chiffre = [p](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(p[i])) - '0'; };
  if (n - 1 < 5 && chiffre(0) <= 9 && static_cast<uint8_t>(p[n - 1]) > ' ') {
    const bool deuxChiffres = n >= 2 && chiffre(1) <= 9;
    unsigned minutes = (deuxChiffres ? chiffre(0) * 10 + chiffre(1) : chiffre(0)) * 60;
    const size_t separateur = deuxChiffres ? 2 : 1;
    // The digits after the separator: none, one or two.
    bool court = true;
    if (separateur < n) {
      const bool decimal = p[separateur] == ',' || p[separateur] == '.';
      const size_t apres = n - separateur - 1;
      court = chiffre(separateur) > 9;
      if (apres == 1) {
        const unsigned c = chiffre(separateur + 1);
        court = court && c <= 9;
        minutes += decimal ? c * 6 : c;
      } else if (apres == 2) {
        const unsigned c = chiffre(separateur + 1), d = chiffre(separateur + 2);
        const unsigned fraction = c * 10 + d;
        court = court && c <= 9 && d <= 9 && (decimal || fraction <= 59);
        minutes += decimal ? fraction * 60 / 100 : fraction;
      } else if (apres != 0) {
        court = false;
      }
    }
    // The steps of the minutes: a multiplication where the step is a whole divisor of the hour.
    const unsigned pasHeure = creneauxParHeure > 0 ? static_cast<unsigned>(creneauxParHeure) : 1;
    const unsigned pas = unite == UniteDuree::Minutes ? 1 : pasHeure <= 60 ? lectures::kMinutesDuPas[pasHeure] : 0;
    if (court && pas != 0) {
      const unsigned entiers = pas * pasHeure == 60 ? minutes * pasHeure / 60 : minutes / pas;
      if (maximum >= 0 && entiers <= static_cast<unsigned>(maximum)) [[likely]] {
        TypeResultatLecture resultat = minutes != entiers * pas ? RL_NonMultiplePas : RL_Correct;
        auto v = static_cast<int32_t>(entiers);
        if (v < minimum) {
          v = minimum;
          resultat = RL_SousMinimum;
        }
        destination = v;
        return resultat;
      }
    }
  }
  return lectures::LireDureeParCaractere(texte, unite, creneauxParHeure, minimum, maximum, destination);
}

}  // namespace velcor::echange
