/*
 * Reads, fills, adds and sums fixed arrays of weekly and monthly values. Callers number weeks and
 * months from 1 while the slots start at 0, so the loops and accessors shift by one. Weekly
 * operations pick their weeks through a set, monthly ones through a bit mask. The two kinds meet
 * where a value given per week is added up by month, using a small static table that gives the
 * month of each week.
 */
#include "accounting/TableauxValeurs.h"

#include <array>
#include <limits>

#include "platform/core/CalendrierFrancais.h"

namespace {

bool SemaineDansTableau(int32_t semaine) { return semaine >= 1 && semaine <= kNombreSemainesValeurs; }
bool MoisDansTableau(int32_t mois) { return mois >= 1 && mois <= kNombreMoisValeurs; }

// Plain 32-bit addition, wrapping as the accounting's integers do.
int32_t AjouterTableauxValeurs(int32_t a, int32_t b) {
  // Going through unsigned makes the overflow wrap, where a signed addition would be undefined:
  // 2147483647 + 1 gives -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The month (1..13) of each week counted from the calendar month of a reference date of week 1: the
// date of week w is the reference + 7 x (w - 1). The last references asked are kept, since a
// computation asks the same few (one per weekday of the school year's first week) for every course.
const std::array<int8_t, kNombreSemainesValeurs>& MoisDesSemaines(TDateTime reference) {
  struct Entree {
    // -1 marks an entry not yet filled, so it must not be asked as a real reference: it would
    // match and return months of 0.
    TDateTime Reference = -1;
    std::array<int8_t, kNombreSemainesValeurs> Mois{};
  };
  // Entries are replaced in turn. The reference returned points into this table and stays valid
  // until the eighth later miss rewrites its entry, so callers use it at once and do not keep it.
  static std::array<Entree, 8> cache;
  static size_t suivante = 0;
  for (const Entree& e : cache)
    if (e.Reference == reference) return e.Mois;
  Entree& e = cache[suivante];
  suivante = (suivante + 1) % cache.size();
  e.Reference = reference;
  const velcor::platform::DateCivile r = velcor::platform::DecoderDate(reference);
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s) {
    const velcor::platform::DateCivile d = velcor::platform::DecoderDate(reference + 7.0 * (s - 1));
    // The year difference keeps the count rising past December: from a September reference, a
    // January date gives 12 x 1 + (1 - 9) + 1 = 5.
    e.Mois[static_cast<size_t>(s - 1)] = static_cast<int8_t>(12 * (d.Annee - r.Annee) + (d.Mois - r.Mois) + 1);
  }
  return e.Mois;
}

}  // namespace

int32_t TFixedArrayOfValeurHebdomadaire::Valeur(int32_t semaine) const {
  return SemaineDansTableau(semaine) ? V(semaine - 1) : 0;
}

void TFixedArrayOfValeurHebdomadaire::ModifierValeur(int32_t semaine, int32_t valeur) {
  if (SemaineDansTableau(semaine)) V(semaine - 1) = valeur;
}

void TFixedArrayOfValeurHebdomadaire::RemplirSurDomaine(int32_t valeur, const TypeDomaineHebdomadaire& semaines) {
  // Writes all the slots, so an array can be reused without clearing it first.
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s) V(s - 1) = semaines.Contient(s) ? valeur : 0;
}

void TFixedArrayOfValeurHebdomadaire::Assigner(const TFixedArrayOfValeurHebdomadaire& autre) {
  for (int32_t i = 0; i < kNombreSemainesValeurs; ++i) V(i) = autre.V(i);
}

void TFixedArrayOfValeurHebdomadaire::AjouterSurDomaine(const TFixedArrayOfValeurHebdomadaire& autre,
                                                        const TypeDomaineHebdomadaire& semaines) {
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s)
    if (semaines.Contient(s)) V(s - 1) = AjouterTableauxValeurs(V(s - 1), autre.V(s - 1));
}

int32_t TFixedArrayOfValeurHebdomadaire::SommeSurDomaine(const TypeDomaineHebdomadaire& semaines) const {
  int32_t somme = 0;
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s)
    if (semaines.Contient(s)) somme = AjouterTableauxValeurs(somme, V(s - 1));
  return somme;
}

void TFixedArrayOfValeurHebdomadaire::DomaineValeursPositives(const TypeDomaineHebdomadaire& semaines,
                                                              TypeDomaineHebdomadaire& resultat) const {
  // Cleared before the set is read, so the result must not be the same object as the set.
  resultat = TypeDomaineHebdomadaire{};
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s)
    if (semaines.Contient(s) && V(s - 1) > 0) resultat.Inclure(s);
}

int32_t TFixedArrayOfValeurHebdomadaire::Minimum() const {
  int32_t minimum = std::numeric_limits<int32_t>::max();
  for (int32_t i = 0; i < kNombreSemainesValeurs; ++i)
    if (V(i) < minimum) minimum = V(i);
  return minimum;
}

int32_t TFixedArrayOfValeurMensuelle::Valeur(int32_t mois) const { return MoisDansTableau(mois) ? V(mois - 1) : 0; }

void TFixedArrayOfValeurMensuelle::ModifierValeur(int32_t mois, int32_t valeur) {
  if (MoisDansTableau(mois)) V(mois - 1) = valeur;
}

void TFixedArrayOfValeurMensuelle::RemplirDepuisSemaines(int32_t valeur, const TypeDomaineHebdomadaire& semaines,
                                                         int32_t decalageJours, TDateTime premiereDate) {
  // Done before the offset test, so a negative offset leaves an array of zeros rather than the old
  // values.
  for (int32_t i = 0; i < kNombreMoisValeurs; ++i) V(i) = 0;
  if (decalageJours < 0) return;
  // The offset moves the first date to the wanted day of week 1, and month 1 is the month of that
  // moved date.
  const std::array<int8_t, kNombreSemainesValeurs>& mois = MoisDesSemaines(premiereDate + decalageJours);
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s) {
    if (!semaines.Contient(s)) continue;
    const int32_t m = mois[static_cast<size_t>(s - 1)];
    // Weeks of the same month add up: a value of 60 with four weeks in one month gives 240.
    if (MoisDansTableau(m)) V(m - 1) = AjouterTableauxValeurs(V(m - 1), valeur);
  }
}

void TFixedArrayOfValeurMensuelle::Assigner(const TFixedArrayOfValeurMensuelle& autre) {
  for (int32_t i = 0; i < kNombreMoisValeurs; ++i) V(i) = autre.V(i);
}

void TFixedArrayOfValeurMensuelle::AjouterSurMois(const TFixedArrayOfValeurMensuelle& autre, TypeEnsembleMois mois) {
  // Bit m stands for month m, so bit 0 is not used.
  for (int32_t m = 1; m <= kNombreMoisValeurs; ++m)
    if ((mois >> m) & 1) V(m - 1) = AjouterTableauxValeurs(V(m - 1), autre.V(m - 1));
}

int32_t TFixedArrayOfValeurMensuelle::SommeSurMois(TypeEnsembleMois mois) const {
  int32_t somme = 0;
  for (int32_t m = 1; m <= kNombreMoisValeurs; ++m)
    if ((mois >> m) & 1) somme = AjouterTableauxValeurs(somme, V(m - 1));
  return somme;
}
