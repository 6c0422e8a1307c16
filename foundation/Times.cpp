/*
 * Converts durations held as seconds, minutes or hundredths of an hour to text, reads minutes and
 * hundredths back, and checks typed times. The signed writers work on the magnitude and put the
 * minus in front at the end, so rounding is the same on both sides of zero and a value under one
 * hour keeps its sign. Writers and readers use the same global hour letter and decimal separator,
 * so a change to either acts in both directions until InitialiserModuleTimes puts the defaults
 * back.
 */
#include "foundation/Times.h"

#include <cstdint>
#include <cstdlib>

#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Conversions.h"

namespace pf = velcor::platform;

std::string LettreHeure = "h";
std::string SeparateurDecimal(1, pf::SeparateurDecimalFrancais);
std::string SuffixeMinutes = "mn";
std::string LettreSeconde = "s";

void InitialiserModuleTimes() {
  LettreHeure = "h";
  SeparateurDecimal = std::string(1, pf::SeparateurDecimalFrancais);
  SuffixeMinutes = "mn";
  LettreSeconde = "s";
}

namespace {

// Pads but does not cut: 5 gives "05" and 123 stays "123". The callers pass values without sign.
std::string DeuxChiffres(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string TroisChiffres(int64_t n) { return (n < 100 ? (n < 10 ? "00" : "0") : "") + std::to_string(n); }

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void PasUnEntier(std::string_view texte) {
  throw pf::EConvertError("'" + std::string(texte) + "' n'est pas une valeur enti\xE8re correcte");
}

// A part of a time text: an integer without sign (a sign inside the text is not a time).
int64_t LirePartie(std::string_view partie) {
  // Without this test "1h-5" could pass as 60 - 5 = 55.
  if (partie.find_first_of("+-") != std::string_view::npos) PasUnEntier(partie);
  return pf::TexteEnEntier(partie);
}

// Reads "[-]avant<separateur>apres" whole: a "-" in front only, negative; an absent or
// leading separator leaves only the units after it. A text that is not all read, or whose
// value passes the int32 range, is a conversion error.
int32_t LireDeuxParties(std::string_view texte, std::string_view separateur, std::string_view alternatif,
                        int64_t facteur) {
  const std::string_view entier = texte;
  bool negatif = false;
  // The minus is taken off here and put back on the result, so it covers both parts: "-1h30" gives
  // -(60 + 30) = -90.
  if (const size_t debut = texte.find_first_not_of(' ');
      debut != std::string_view::npos && texte[debut] == '-') {
    texte.remove_prefix(debut + 1);
    negatif = true;
  }
  size_t position = texte.find(separateur);
  size_t longueur = separateur.size();
  // The alternative counts just when the main separator is absent: with "h" as hour letter, "1.30"
  // also reads as 90 minutes.
  if (position == std::string_view::npos && !alternatif.empty()) {
    position = texte.find(alternatif);
    longueur = alternatif.size();
  }
  int64_t valeur;
  if (position == std::string_view::npos) {
    valeur = LirePartie(texte);
  } else if (position == 0) {
    valeur = LirePartie(texte.substr(longueur));
  } else {
    valeur = facteur * LirePartie(texte.substr(0, position)) + LirePartie(texte.substr(position + longueur));
  }
  // The magnitude is tested before the sign returns, so the accepted range is -2147483647 to
  // 2147483647 and the cast below loses nothing.
  if (valeur > INT32_MAX) PasUnEntier(entier);
  return static_cast<int32_t>(negatif ? -valeur : valeur);
}

// |v| without overflow, for the lowest value too.
uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

}  // namespace

std::string TCustomTime::SeparateurAlternatif() { return LettreHeure == "h" ? "." : "h"; }

// Reads the mask and the digits together from the right. '0' writes a digit even when none is
// left, '#' a blank instead, and digits beyond the mask are still written. Mask "00" turns 5 into
// "05" and 123 into "123"; "##" turns 5 into " 5". The sign is dropped, for the caller to add.
std::string TCustomTime::AppliquerMasque(std::string_view masque, int64_t valeur) {
  std::string texte;  // built backwards, reversed at the end
  uint64_t v = Magnitude(valeur);
  int i = static_cast<int>(masque.size()) - 1;
  while (v != 0 || i >= 0) {
    // A used-up mask reads as "*" while digits remain.
    const char c = i >= 0 ? masque[i] : '*';
    switch (c) {
      case '0':
        texte += static_cast<char>('0' + v % 10);
        v /= 10;
        --i;
        break;
      case '#':
        texte += v != 0 ? static_cast<char>('0' + v % 10) : ' ';
        v /= 10;
        --i;
        break;
      case '*':
        if (v != 0) {
          texte += static_cast<char>('0' + v % 10);
          v /= 10;
        }
        if (v == 0 && i >= 0) {
          // No digits left: nothing more of the run of "*" is written.
          i = static_cast<int>(masque.find('*')) - 1;
        } else {
          --i;
        }
        break;
      // A bracketed group appears when digits remain on reaching it from the right: "[0 ]00"
      // writes 1234 as "12 34" but 5 as "05".
      case ']':
        if (v != 0) {
          --i;
        } else {
          // No digits left: the whole bracketed group is skipped.
          int profondeur = 0;
          for (; i >= 0; --i) {
            if (masque[i] == ']') ++profondeur;
            else if (masque[i] == '[' && --profondeur == 0) break;
          }
          --i;
        }
        break;
      case '[':
        --i;
        break;
      default:
        texte += c;
        --i;
        break;
    }
  }
  return std::string(texte.rbegin(), texte.rend());
}

std::string TCustomTime::SecondesEnTexteMasque(int mode, std::string_view separateur, int64_t secondes,
                                               std::string_view masqueHeures, std::string_view masqueMinutes,
                                               std::string_view masqueSecondes) {
  if (masqueHeures.empty()) masqueHeures = "0";
  if (masqueMinutes.empty()) masqueMinutes = "00";
  if (masqueSecondes.empty()) masqueSecondes = "00";
  const uint64_t s = Magnitude(secondes);
  const int64_t h = static_cast<int64_t>(s / 3600), m = static_cast<int64_t>(s % 3600 / 60),
                sec = static_cast<int64_t>(s % 60);
  std::string texte;
  switch (mode) {
    case 0:
      texte = AppliquerMasque(masqueHeures, h) + std::string(separateur) + AppliquerMasque(masqueMinutes, m) +
              std::string(separateur) + AppliquerMasque(masqueSecondes, sec);
      break;
    case 1:
      texte = AppliquerMasque(masqueHeures, h) + std::string(separateur) + AppliquerMasque(masqueMinutes, m);
      break;
    default: {
      if (separateur.empty()) separateur = ",";
      // Hundredths of an hour, cut rather than rounded, so they stop at 3599 * 100 / 3600 = 99;
      // 1800 s give 50.
      const int64_t centiemes = (m * 60 + sec) * 100 / 3600;
      texte = AppliquerMasque(masqueHeures, h) + std::string(separateur) + AppliquerMasque(masqueMinutes, centiemes);
      break;
    }
  }
  return secondes < 0 ? "-" + texte : texte;
}

std::string TCustomTime::SecondesEnTexte(std::string_view prefixe, bool centiemes, int64_t secondes, bool unites,
                                         std::string_view separateur, bool groupes) {
  const std::string sep = separateur.empty() ? LettreHeure : std::string(separateur);
  const uint64_t s = Magnitude(secondes);
  // Rounding comes before the split into hours, so the carry reaches them: 3599 s become 60
  // minutes, then 1h00 and not 0h60.
  const int64_t minutes = static_cast<int64_t>(s / 60 + (s % 60 > 30 ? 1 : 0));  // exactly 30 s rounds down
  int64_t h = minutes / 60;
  int64_t reste = minutes % 60;
  if (centiemes) reste = reste * 10 / 6;

  std::string heures;
  if (groupes) {
    // Peels off three digits at a time from the right, keeping inner zeros: 1005 hours give "1
    // 005".
    while (h >= 1000) {
      heures = " " + TroisChiffres(h % 1000) + heures;
      h /= 1000;
    }
  }
  heures = std::to_string(h) + heures;

  std::string texte = centiemes ? heures + SeparateurDecimal + DeuxChiffres(reste) : heures + sep + DeuxChiffres(reste);
  if (!centiemes && unites) texte += SuffixeMinutes + "00" + LettreSeconde;
  if (h < 10) texte = std::string(prefixe) + texte;
  return secondes < 0 ? "-" + texte : texte;
}

std::string TCustomTime::CentiemesEnTexte(int32_t centiemes, bool decimal, bool avecSeparateur,
                                          std::string_view separateur) {
  std::string sep;
  if (avecSeparateur) sep = decimal ? SeparateurDecimal : (separateur.empty() ? LettreHeure : std::string(separateur));
  const int64_t n = std::llabs(centiemes);
  const int64_t h = n / 100, r = n % 100;
  // The 50 rounds the minutes to the nearest: 99 hundredths give (5940 + 50) / 100 = 59, so 60
  // cannot appear.
  const std::string texte = std::to_string(h) + sep + DeuxChiffres(decimal ? r : (r * 60 + 50) / 100);
  return centiemes < 0 ? "-" + texte : texte;
}

std::string TCustomTime::CentiemesEnTexteDecimal(int32_t centiemes, bool compact) {
  const int64_t n = std::llabs(centiemes);
  const int64_t h = n / 100, r = n % 100;
  std::string texte = std::to_string(h);
  // With a comma as separator, the compact form writes 100 as "1", 150 as "1,5" and 105 as "1,05";
  // the full form keeps two decimals.
  if (!compact) texte += SeparateurDecimal + DeuxChiffres(r);
  else if (r % 10 == 0 && r != 0) texte += SeparateurDecimal + std::to_string(r / 10);
  else if (r != 0) texte += SeparateurDecimal + DeuxChiffres(r);
  return centiemes < 0 ? "-" + texte : texte;
}

std::string TCustomTime::MinutesEnTexte(int32_t minutes) {
  const int64_t m = std::llabs(minutes);
  const std::string texte = std::to_string(m / 60) + LettreHeure + DeuxChiffres(m % 60);
  return minutes < 0 ? "-" + texte : texte;
}

int32_t TCustomTime::TexteEnMinutes(std::string_view texte) {
  // A text without a separator counts as minutes: "45" gives 45, "1h30" gives 90.
  return LireDeuxParties(texte, LettreHeure, SeparateurAlternatif(), 60);
}

int32_t TCustomTime::TexteEnCentiemes(std::string_view texte) {
  return LireDeuxParties(texte, SeparateurDecimal, "", 100);
}

int32_t TCustomTime::CentiemesEnMinutes(int32_t centiemes) {
  const int64_t c = std::llabs(centiemes);
  const int64_t m = c / 100 * 60 + (c % 100 * 60 + 50) / 100;
  return static_cast<int32_t>(centiemes < 0 ? -m : m);
}

int32_t TCustomTime::MinutesEnCentiemes(int32_t minutes) {
  const int64_t m = std::llabs(minutes);
  // Adding 30 rounds to the nearest hundredth: 20 minutes give 2030 / 60 = 33, which
  // CentiemesEnMinutes turns back into 20.
  const int64_t c = m / 60 * 100 + (m % 60 * 100 + 30) / 60;
  return static_cast<int32_t>(minutes < 0 ? -c : c);
}

// Repairs in place a fixed-width entry: two characters for hours, a separator in either case, two
// for minutes; anything after the fifth is left alone. "9 h3 " becomes " 9h30". A refused text may
// already be altered, so a caller that needs the original keeps a copy.
bool TCustomTime::NormaliserSaisieHeure(std::string& t, char separateur) {
  if (t.size() < 5) return false;
  auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (minuscule(t[2]) != minuscule(separateur)) return false;
  if (t[0] == ' ' && t[1] == ' ' && t[3] == ' ' && t[4] == ' ') return false;
  if (EstChiffre(t[0]) && t[1] == ' ') {
    t[1] = t[0];
    t[0] = ' ';
  } else if (t[0] != '0' && t[0] != '1' && t[0] != '2' && t[0] != ' ' && t[1] != '0') {
    return false;
  }
  if (t[1] == ' ') t[1] = '0';
  else if (!EstChiffre(t[1]) || (t[0] == '2' && t[1] > '3')) return false;
  if (t[3] == ' ') t[3] = '0';
  else if (t[3] < '0' || t[3] > '5') return false;
  // A missing last digit becomes 0, so a lone 3 in the tens place means 30 minutes.
  if (t[4] == ' ') {
    t[4] = '0';
    return true;
  }
  return EstChiffre(t[4]);
}

bool TCustomTime::ViderSaisieHeureBlanche(std::string& t) {
  if (t.size() < 5 || t[0] != ' ' || t[1] != ' ' || t[3] != ' ' || t[4] != ' ') return false;
  t.clear();
  return true;
}

double TCustomTime::HeureMinuteEnTemps(int heure, int minute) {
  // An hour of 24 or more stands for the end of the day and returns before the minutes are
  // checked; below that the result is a fraction of a day, 12:00 giving 720 / 1440 = 0.5.
  if (heure > 23) return 1.0;
  if (heure < 0 || minute < 0 || minute > 59) throw pf::EConvertError("Argument incorrect pour le codage de l'heure");
  return (heure * 60 + minute) / 1440.0;
}
