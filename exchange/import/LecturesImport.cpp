#include "exchange/import/LecturesImport.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "data/base/TextesCourts.h"
#include "data/tables/Calendriers.h"
#include "foundation/Domaine.h"
#include "platform/core/CalendrierFrancais.h"

namespace velcor::echange {

namespace {

using lectures::Borner;

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TypeResultatLecture LireEMail(std::string_view texte, int32_t maximum, std::string& destination) {
  std::string_view t;
  const TypeResultatLecture resultat = lectures::Rogner(texte, maximum, t);
  // The text kept is tested however it was read: trimming or cutting never lets a malformed address in.
  if (!t.empty() && (t.find('@') == std::string_view::npos || t.find('.') == std::string_view::npos)) return RL_MalForme;
  lectures::Affecter(destination, t);
  return resultat;
}

TypeResultatLecture lectures::LireEntierTexte(std::string_view texte, int32_t minimum, int32_t maximum,
                                              int32_t& destination) {
  std::string_view t = texte;
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty() || t.front() == '+') return RL_MalForme;
  int64_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
  if (erreur != std::errc() || fin != t.data() + t.size() || valeur < std::numeric_limits<int32_t>::min() ||
      valeur > std::numeric_limits<int32_t>::max())
    return RL_MalForme;
  auto v = static_cast<int32_t>(valeur);
  const TypeResultatLecture resultat = Borner(v, minimum, maximum);
  destination = v;
  return resultat;
}

TypeResultatLecture lectures::LireReelTexte(std::string_view texte, double& destination, double minimum, double maximum) {
  // A comma and a point both stand for the decimal separator, as in durations (a number's few
  // characters copied on the stack, a longer text into a string).
  char pile[64];
  std::string longue;
  char* copie = pile;
  if (texte.size() > sizeof pile) {
    longue.resize(texte.size());
    copie = longue.data();
  }
  for (size_t i = 0; i < texte.size(); ++i) copie[i] = texte[i] == ',' ? '.' : texte[i];
  std::string_view v(copie, texte.size());
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  if (v.empty() || v.front() == '+' || v.find_first_of("eEnNiIxX") != std::string_view::npos) return RL_MalForme;
  double valeur = 0;
  const auto [fin, erreur] = std::from_chars(v.data(), v.data() + v.size(), valeur);
  if (erreur != std::errc() || fin != v.data() + v.size()) return RL_MalForme;
  const TypeResultatLecture resultat = Borner(valeur, minimum, maximum);
  destination = valeur;
  return resultat;
}

TypeResultatLecture lectures::LireDureeParCaractere(std::string_view texte, UniteDuree unite, int32_t creneauxParHeure,
                                                    int32_t minimum, int32_t maximum, int32_t& destination) {
  std::string_view t = lectures::Rogne(texte);
  if (t.empty()) return RL_Correct;
  int64_t signe = 1;
  if (t.front() == '+' || t.front() == '-') {
    signe = t.front() == '-' ? -1 : 1;
    t.remove_prefix(1);
  }
  const int64_t pas = unite == UniteDuree::Pas ? (creneauxParHeure > 0 ? 60 / creneauxParHeure : 60) : 1;
  // The value after each character but the last is only compared with its bound (the maximum for
  // a positive value, the minimum for a negative one): the minutes from which it passes it, so that
  // no character divides; a value is worked out only where the reading stops.
  const int64_t seuil = signe > 0 ? (maximum < 0 ? 0 : (int64_t{maximum} + 1) * pas)
                                  : (minimum > 0 ? 0 : (1 - int64_t{minimum}) * pas);
  // The steps of the minutes, divided in 32 bits while they fit (they do but for long texts): a
  // 64-bit division takes several times as long.
  const auto pasEntiers = [&](int64_t minutes) {
    if (pas == 1) return minutes;
    return minutes <= UINT32_MAX ? int64_t{static_cast<uint32_t>(minutes) / static_cast<uint32_t>(pas)} : minutes / pas;
  };
  // The reading stops on a malformed character: the value of the characters before it stays, if
  // any (`avant`, the minutes of the characters before, -1 before the first).
  int64_t avant = -1;
  const auto malForme = [&] {
    if (avant >= 0) destination = static_cast<int32_t>(signe * pasEntiers(avant));
    return RL_MalForme;
  };
  // The last character: the value, its steps and both bounds.
  const auto fin = [&](int64_t minutes) {
    const int64_t entiers = pasEntiers(minutes);
    int64_t v = signe * entiers;
    TypeResultatLecture resultat = RL_Correct;
    if (minutes != entiers * pas) resultat = RL_NonMultiplePas;
    if (v > maximum) {
      v = maximum;
      resultat = RL_SurMaximum;
    }
    if (v < minimum) {
      v = minimum;
      resultat = RL_SousMinimum;
    }
    destination = static_cast<int32_t>(v);
    return resultat;
  };
  // Any character but the last: the bound passed stops the reading there.
  const auto borne = [&] {
    destination = signe > 0 ? maximum : minimum;
    return signe > 0 ? RL_SurMaximum : RL_SousMinimum;
  };
  // The text in its three parts, each read in a loop of its own: the hours' digits, one separator,
  // the digits after it (the minutes, or the hour's fraction after a comma or a point); the value
  // after each character is that of the text up to it.
  const char* p = t.data();
  const char* const bout = p + t.size();
  if (p == bout) return RL_Correct;
  int64_t heures = 0;
  for (; Chiffre(*p); avant = heures * 60) {
    heures = heures * 10 + (*p - '0');
    if (++p == bout) return fin(heures * 60);
    if (heures * 60 >= seuil) return borne();
  }
  const bool decimal = *p == ',' || *p == '.';
  const int64_t minutesHeures = heures * 60;
  if (++p == bout) return fin(minutesHeures);
  if (minutesHeures >= seuil) return borne();
  avant = minutesHeures;
  int64_t fraction = 0, echelle = 100;
  for (;;) {
    const char c = *p;
    if (!Chiffre(c)) return malForme();
    fraction = fraction * 10 + (c - '0');
    echelle /= 10;
    int64_t minutes = minutesHeures;
    if (decimal) {
      if (fraction > 99) return malForme();
      minutes += fraction * echelle * 60 / 100;
    } else {
      if (fraction > 59) return malForme();
      minutes += fraction;
    }
    if (++p == bout) return fin(minutes);
    if (minutes >= seuil) return borne();
    avant = minutes;
  }
}

TypeResultatLecture LireDomaine(std::string_view texte, bool semainesCalendaires, TDateTime premiereDate,
                                std::string& destination) {
  const TypeResultatLecture blancs = lectures::BlancEnBout(texte) ? RL_BlancsEnBout : RL_Correct;
  destination = RognerTexte(texte);
  const TypeDomaineHebdomadaire semaines =
      TMethodesDomaine::DepuisTexteCalendaire("[" + destination + "]", semainesCalendaires, premiereDate);
  return semaines.EstVide() ? RL_MalForme : blancs;
}

TypeResultatLecture LireDomaineCalendrier(std::string_view texte, std::string& destination) {
  const TypeResultatLecture blancs = lectures::BlancEnBout(texte) ? RL_BlancsEnBout : RL_Correct;
  destination = RognerTexte(texte);
  const size_t fin = destination.find('>');
  if (destination.empty() || fin == std::string::npos) return RL_MalForme;
  const std::string calendrier = RognerTexte(std::string_view(destination).substr(1, fin == 0 ? 0 : fin - 1));
  const std::string periode = RognerTexte(std::string_view(destination).substr(fin + 1));
  TypeDomaineHebdomadaire semaines;
  if (calendrier.empty() || periode.empty() || !PeriodeDeCalendrierParNoms(periode, calendrier, semaines))
    return RL_MalForme;
  return blancs;
}

}  // namespace velcor::echange
