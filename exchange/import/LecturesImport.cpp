#include "exchange/import/LecturesImport.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "data/base/TextesCourts.h"
#include "data/tables/Calendriers.h"
#include "foundation/Domaine.h"
#include "platform/core/CalendrierFrancais.h"

namespace velcor::echange {

namespace {

bool BlancEnBout(std::string_view texte) { return !texte.empty() && (texte.front() == ' ' || texte.back() == ' '); }

// The text without the blanks and control characters at its ends (as RognerTexte), in place.
std::string_view Rogne(std::string_view texte) {
  size_t debut = 0, fin = texte.size();
  while (debut < fin && static_cast<uint8_t>(texte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<uint8_t>(texte[fin - 1]) <= ' ') --fin;
  return texte.substr(debut, fin - debut);
}

// Steps 1 to 3 of the text readers: the text trimmed, cut to the maximum (the cut taken from the
// text as read, then trimmed). A view of the text read: every cell of a file passes here.
TypeResultatLecture Rogner(std::string_view texte, int32_t maximum, std::string_view& t) {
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

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TypeResultatLecture LireTexte(std::string_view texte, int32_t minimum, int32_t maximum, std::string& destination) {
  std::string_view t;
  const TypeResultatLecture resultat = Rogner(texte, maximum, t);
  if (t.size() < static_cast<size_t>(minimum < 0 ? 0 : minimum)) return RL_SousMinimum;
  destination.assign(t);
  return resultat;
}

TypeResultatLecture LireEMail(std::string_view texte, int32_t maximum, std::string& destination) {
  std::string_view t;
  const TypeResultatLecture resultat = Rogner(texte, maximum, t);
  // The text kept is tested however it was read: trimming or cutting never lets a malformed address in.
  if (!t.empty() && (t.find('@') == std::string_view::npos || t.find('.') == std::string_view::npos)) return RL_MalForme;
  destination.assign(t);
  return resultat;
}

TypeResultatLecture LireEntier(std::string_view texte, int32_t minimum, int32_t maximum, int32_t& destination) {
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

TypeResultatLecture LireReel(std::string_view texte, double& destination, double minimum, double maximum) {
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

TypeResultatLecture LireDate(std::string_view texte, TDateTime& destination, TDateTime minimum, TDateTime maximum,
                             TDateTime defaut) {
  const std::optional<double> date = platform::EssayerTexteEnDate(texte);
  if (!date) {
    destination = defaut;
    return RL_MalForme;
  }
  TDateTime d = *date;
  const TypeResultatLecture resultat = Borner(d, minimum, maximum);
  destination = d;
  return resultat;
}

TypeResultatLecture LireDuree(std::string_view texte, UniteDuree unite, int32_t creneauxParHeure, int32_t minimum,
                              int32_t maximum, int32_t& destination) {
  std::string_view t = Rogne(texte);
  if (t.empty()) return RL_Correct;
  int64_t signe = 1;
  if (t.front() == '+' || t.front() == '-') {
    signe = t.front() == '-' ? -1 : 1;
    t.remove_prefix(1);
  }
  const int64_t pas = creneauxParHeure > 0 ? 60 / creneauxParHeure : 60;
  int64_t heures = 0, fraction = 0, echelle = 0;
  bool separateur = false, decimal = false;
  TypeResultatLecture resultat = RL_Correct;
  for (size_t i = 0; i < t.size() && resultat == RL_Correct; ++i) {
    const char c = t[i];
    const bool dernier = i + 1 == t.size();
    if (Chiffre(c)) {
      if (!separateur) {
        heures = heures * 10 + (c - '0');
      } else {
        fraction = fraction * 10 + (c - '0');
        echelle /= 10;
      }
    } else if (separateur) {
      return RL_MalForme;
    } else {
      separateur = true;
      decimal = c == ',' || c == '.';
      echelle = 100;
    }
    int64_t minutes = heures * 60;
    if (separateur && decimal) {
      if (fraction > 99) return RL_MalForme;
      minutes += fraction * echelle * 60 / 100;
    } else if (separateur) {
      if (fraction > 59) return RL_MalForme;
      minutes += fraction;
    }
    int64_t valeur = minutes;
    if (unite == UniteDuree::Pas) {
      // Every character divides: in 32 bits while the minutes fit (they do but for long texts).
      const bool court = minutes <= UINT32_MAX;
      valeur = court ? static_cast<uint32_t>(minutes) / static_cast<uint32_t>(pas) : minutes / pas;
      if (dernier && minutes - valeur * pas != 0) resultat = RL_NonMultiplePas;
    }
    valeur *= signe;
    if ((signe > 0 || dernier) && valeur > maximum) {
      valeur = maximum;
      resultat = RL_SurMaximum;
    }
    if ((signe < 0 || dernier) && valeur < minimum) {
      valeur = minimum;
      resultat = RL_SousMinimum;
    }
    destination = static_cast<int32_t>(valeur);
  }
  return resultat;
}

TypeResultatLecture LireDomaine(std::string_view texte, bool semainesCalendaires, TDateTime premiereDate,
                                std::string& destination) {
  const TypeResultatLecture blancs = BlancEnBout(texte) ? RL_BlancsEnBout : RL_Correct;
  destination = RognerTexte(texte);
  const TypeDomaineHebdomadaire semaines =
      TMethodesDomaine::DepuisTexteCalendaire("[" + destination + "]", semainesCalendaires, premiereDate);
  return semaines.EstVide() ? RL_MalForme : blancs;
}

TypeResultatLecture LireDomaineCalendrier(std::string_view texte, std::string& destination) {
  const TypeResultatLecture blancs = BlancEnBout(texte) ? RL_BlancsEnBout : RL_Correct;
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
