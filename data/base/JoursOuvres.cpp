/*
 * Turns dates into weekdays and back, and answers questions about one byte of working days: how
 * many, which one holds a given index, what span they cover. The span and index methods build on
 * one another down to JourEstOuvre, the one place where a bit is read. Changes enter through
 * FixerJoursOuvres, directly or from TraiterCommande, whose flag makes the change apply here
 * instead of being sent. The grid's slots per day come from the shared Geometrie.
 */
#include "data/base/JoursOuvres.h"

#include <algorithm>
#include <cmath>

#include "data/base/Commandes.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/TextesCourts.h"
#include "kernel/Traduction.h"

namespace {

// Days from 1 January of year 1 to 30 December 1899, both counted.
constexpr int64_t kJoursAvantOrigine = 693594;

// Both tables are read at jour - 1, so they must stay in Monday-to-Sunday order.
constexpr const char* kNomsLongs[7] = {"SupConstLundi",    "SupConstMardi", "SupConstMercredi", "SupConstJeudi",
                                       "SupConstVendredi", "SupConstSamedi", "SupConstDimanche"};
constexpr const char* kNomsCourts[7] = {"SupConstLun.4", "SupConstMar.4", "SupConstMer.4", "SupConstJeu.4",
                                        "SupConstVen.4", "SupConstSam.4", "SupConstDim.4"};

}  // namespace

int32_t TJourTS::JourDeLaDate(TDateTime date) {
  // Truncating drops the time of day. Date 2 (1 January 1900) gives 693596, remainder 0, hence 1,
  // a Monday.
  const int64_t jours = static_cast<int64_t>(std::trunc(date)) + kJoursAvantOrigine;
  int64_t reste = (jours - 1) % 7;
  // The remainder takes the dividend's sign in C++, so days before year 1 need bringing back to
  // 0..6.
  if (reste < 0) reste += 7;
  return static_cast<int32_t>(reste + 1);
}

// Shifts by whole days, so the time of day is kept.
TDateTime TJourTS::DateDuJour(int32_t jour, TDateTime date) { return date + (jour - JourDeLaDate(date)); }

// Week 1 is the week holding the first date, so its Monday can fall before that date.
TDateTime TJourTS::DateDuJourDeSemaine(int32_t jour, int32_t semaine, TDateTime premiereDate) {
  return DateDuJour(jour, premiereDate) + 7.0 * (semaine - 1);
}

std::string TJourTS::NomDuJour(int32_t jour, bool nomLong, bool majuscules, bool premiereMajuscule) {
  if (jour < 1 || jour > 7) return std::string();
  std::string nom = TraduireCle(nomLong ? kNomsLongs[jour - 1] : kNomsCourts[jour - 1]);
  if (majuscules) return MajusculesCp1252(nom);
  if (premiereMajuscule && !nom.empty()) nom.replace(0, 1, MajusculesCp1252(nom.substr(0, 1)));
  return nom;
}

// The result is not wrapped to 1..7: from first day 3, day 5 moved by 7 is cut to 4 and gives 9.
// The day must already lie in the seven-day window.
int32_t TJourTS::DecalerJour(int32_t jour, int32_t decalage, int32_t premierJour, int32_t& decalageFait) {
  if (decalage > 0) {
    decalageFait = std::min(decalage, premierJour + 6 - jour);
  } else if (decalage < 0) {
    decalageFait = std::max(decalage, premierJour - jour);
  } else {
    decalageFait = 0;
  }
  return jour + decalageFait;
}

// The inherited text methods receive 0-based days, so Monday goes in as 0; the range is not
// checked here.
std::string TMethodesDomaineTS::TexteDomaineDuJour(const TypeDomaineHebdomadaire& domaine, int32_t jour,
                                                   std::string_view format, TDateTime premiereDate) {
  return PremiereDateEnTexte(domaine, TJourTS::IndiceJour(jour), format, premiereDate);
}

std::string TMethodesDomaineTS::TexteDomaineEntreJours(const TypeDomaineHebdomadaire& domaine, int32_t premierJour,
                                                       std::string_view format, int32_t dernierJour,
                                                       TDateTime premiereDate) {
  return PeriodeEnTexte(domaine, TJourTS::IndiceJour(premierJour), format, TJourTS::IndiceJour(dernierJour),
                        premiereDate);
}

std::string TMethodesDomaineTS::TexteDatesDomaineEntreJours(const TypeDomaineHebdomadaire& domaine,
                                                            int32_t premierJour, std::string_view format,
                                                            int32_t dernierJour, TDateTime premiereDate) {
  return DomaineEnTexteDates(domaine, TJourTS::IndiceJour(premierJour), format, TJourTS::IndiceJour(dernierJour),
                             premiereDate);
}

bool TJoursOuvres::TraiterCommande(uint32_t commande, const void* payload, int32_t taille) {
  // Must be set before FixerJoursOuvres, which would otherwise send a received command out again.
  enTraitement_ = true;
  bool traitee = false;
  if (commande == CM_MODIFIER_JOURSOUVRES && payload != nullptr && taille >= 1) {
    FixerJoursOuvres(*static_cast<const uint8_t*>(payload));
    traitee = true;
  }
  // Cleared whatever its earlier value, even after a refused command.
  enTraitement_ = false;
  return traitee;
}

void TJoursOuvres::FixerJoursOuvres(uint8_t jours) {
  // The whole byte is compared, so 126 and 127 differ though bit 0 stands for no day.
  if (jours == jours_) return;
  CommandeEnCours commande(CM_MODIFIER_JOURSOUVRES);
  if (envoieCommandes_ && !enTraitement_ && EstHorsModeExclusif() == 1) {
    EnvoyerCommandeServeur(CM_MODIFIER_JOURSOUVRES, 0, 1, &jours, false, nullptr, 0);
    // A sent change leaves the stored days and the modified flag untouched.
    return;
  }
  jours_ = jours;
  modifie_ = true;
}

int32_t TJoursOuvres::NombreJoursOuvres() const {
  int32_t n = 0;
  for (int32_t j = 1; j <= 7; ++j) n += JourEstOuvre(j) ? 1 : 0;
  return n;
}

int32_t TJoursOuvres::PremierJourOuvre() const {
  for (int32_t j = 1; j <= 7; ++j)
    if (JourEstOuvre(j)) return j;
  // The same answer as for a working Monday; only NombreJoursOuvres tells the two apart.
  return 1;
}

int32_t TJoursOuvres::DernierJourOuvre() const {
  for (int32_t j = 7; j >= 1; --j)
    if (JourEstOuvre(j)) return j;
  return 1;
}

// With Monday, Tuesday, Thursday and Friday working (54), index 2 gives 4, Thursday.
int32_t TJoursOuvres::JourOuvreDIndice(int32_t indice) const {
  int32_t rang = 0;
  for (int32_t j = 1; j <= 7; ++j) {
    if (!JourEstOuvre(j)) continue;
    if (rang == indice) return j;
    ++rang;
  }
  return 1;
}

// With days 54, Friday from Monday is 5 - 1 less one for Wednesday, so 3. Counted from day 1, this
// reverses JourOuvreDIndice for a working day.
int32_t TJoursOuvres::IndiceDuJourOuvre(int32_t jour, int32_t depuis) const {
  if (jour <= depuis) return jour - depuis;
  int32_t chomes = 0;
  for (int32_t j = depuis; j < jour; ++j) chomes += JourEstOuvre(j) ? 0 : 1;
  return jour - depuis - chomes;
}

// With 20 slots per day and premierIndice 1, place 45 is index 2, Wednesday for days 126. The
// fallback to 1 avoids dividing by zero.
int32_t TJoursOuvres::JourDuCreneauDepuis(int32_t place, int32_t premierIndice) const {
  const int32_t parJour = Geometrie.CreneauxParJour > 0 ? Geometrie.CreneauxParJour : 1;
  return JourOuvreDIndice(place / parJour + premierIndice - 1);
}

bool TJoursOuvres::JourEstOuvre(int32_t jour) const {
  // Keeps bit 0 from counting as a day and lets callers step past the week.
  if (jour < 1 || jour > 7) return false;
  return ((jours_ >> jour) & 1) != 0;
}

// The outputs mean something only when the result is true; the last test can fail after both are
// filled.
bool TJoursOuvres::EtendueJoursOuvres(int32_t depuis, int32_t jusqua, int32_t reference, int32_t& premier,
                                      int32_t& dernier) const {
  premier = 0;
  dernier = 0;
  if (NombreJoursOuvres() == 0) return false;
  int32_t jour = depuis;
  // Two weeks of steps always reach a working day or the last day.
  for (int pas = 0; !JourEstOuvre(jour); ++pas) {
    if (jour == jusqua || pas > 14) return false;
    jour = jour >= 7 ? 1 : jour + 1;
  }
  premier = IndiceDuJourOuvre(jour, reference);
  jour = jusqua;
  // Walks backwards from the end: with days 126, Monday to Sunday from reference 1 stops at
  // Saturday and gives indexes 0 to 5.
  for (int pas = 0; !JourEstOuvre(jour) && pas <= 14; ++pas) jour = jour <= 1 ? 7 : jour - 1;
  dernier = IndiceDuJourOuvre(jour, reference);
  return dernier >= premier;
}

bool TJoursOuvres::EtendueFenetre(int32_t nombre, bool apres, int32_t reference, int32_t& premier,
                                  int32_t& dernier) const {
  premier = 0;
  dernier = 0;
  if (nombre <= 0) return false;
  // Both ends are included, so three days add 2, and the window never exceeds one week. From
  // reference 1, that is days 1 to 3 after, or 5 to 7 before the end.
  const int32_t n = std::min(nombre - 1, 6);
  if (apres) return EtendueJoursOuvres(reference, reference + n, reference, premier, dernier);
  return EtendueJoursOuvres(reference + 6 - n, reference + 6, reference, premier, dernier);
}
