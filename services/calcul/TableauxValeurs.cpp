/*
 * Stores one 32-bit value per week or per month and fills, copies, adds, sums and filters those
 * arrays. Callers number weeks and months from 1, while the element accessors inherited from the
 * array base count from 0, so the code shifts by one at each access. Single reads and writes test
 * the range first; the other methods loop over the fixed size and select with a week domain or a
 * month bit set. Additions go through one wrapping helper.
 */
#include "services/calcul/TableauxValeurs.h"

#include <limits>

#include "platform/core/CalendrierFrancais.h"

namespace {

bool SemaineDansTableau(int32_t semaine) { return semaine >= 1 && semaine <= kNombreSemainesValeurs; }
bool MoisDansTableau(int32_t mois) { return mois >= 1 && mois <= kNombreMoisValeurs; }

// Plain 32-bit addition, wrapping as the accounting's integers do.
int32_t AjouterTableauxValeurs(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

int32_t TFixedArrayOfValeurHebdomadaire::Valeur(int32_t semaine) const {
  // A week outside 1 to kNombreSemainesValeurs reads as 0, which a caller can't tell from a stored
  // 0; the matching write is dropped silently.
  return SemaineDansTableau(semaine) ? Element(semaine - 1) : 0;
}

void TFixedArrayOfValeurHebdomadaire::ModifierValeur(int32_t semaine, int32_t valeur) {
  if (SemaineDansTableau(semaine)) ModifierElement(valeur, semaine - 1);
}

void TFixedArrayOfValeurHebdomadaire::RemplirSurDomaine(int32_t valeur, const TypeDomaineHebdomadaire& semaines) {
  // Weeks outside the domain are set to 0, not left as they were. ModifierElement takes the value
  // first and the index second.
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s) ModifierElement(semaines.Contient(s) ? valeur : 0, s - 1);
}

void TFixedArrayOfValeurHebdomadaire::Assigner(const TFixedArrayOfValeurHebdomadaire& autre) {
  for (int32_t i = 0; i < kNombreSemainesValeurs; ++i) ModifierElement(autre.Element(i), i);
}

void TFixedArrayOfValeurHebdomadaire::AjouterSurDomaine(const TFixedArrayOfValeurHebdomadaire& autre,
                                                        const TypeDomaineHebdomadaire& semaines) {
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s)
    if (semaines.Contient(s)) ModifierElement(AjouterTableauxValeurs(Element(s - 1), autre.Element(s - 1)), s - 1);
}

int32_t TFixedArrayOfValeurHebdomadaire::SommeSurDomaine(const TypeDomaineHebdomadaire& semaines) const {
  int32_t somme = 0;
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s)
    if (semaines.Contient(s)) somme = AjouterTableauxValeurs(somme, Element(s - 1));
  return somme;
}

void TFixedArrayOfValeurHebdomadaire::DomaineValeursPositives(const TypeDomaineHebdomadaire& semaines,
                                                              TypeDomaineHebdomadaire& resultat) const {
  // The result is emptied before the domain is read, so the two arguments must be different
  // objects.
  resultat = TypeDomaineHebdomadaire{};
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s)
    if (semaines.Contient(s) && Element(s - 1) > 0) resultat.Inclure(s);
}

int32_t TFixedArrayOfValeurHebdomadaire::Minimum() const {
  // The starting maximum gives way to the first smaller element. Weeks that hold 0 count too, so
  // the result exceeds 0 only when each week does.
  int32_t minimum = std::numeric_limits<int32_t>::max();
  for (int32_t i = 0; i < kNombreSemainesValeurs; ++i)
    if (Element(i) < minimum) minimum = Element(i);
  return minimum;
}

int32_t TFixedArrayOfValeurMensuelle::Valeur(int32_t mois) const { return MoisDansTableau(mois) ? Element(mois - 1) : 0; }

void TFixedArrayOfValeurMensuelle::ModifierValeur(int32_t mois, int32_t valeur) {
  if (MoisDansTableau(mois)) ModifierElement(valeur, mois - 1);
}

void TFixedArrayOfValeurMensuelle::RemplirDepuisSemaines(int32_t valeur, const TypeDomaineHebdomadaire& semaines,
                                                         int32_t decalageJours, TDateTime premiereDate) {
  for (int32_t i = 0; i < kNombreMoisValeurs; ++i) ModifierElement(0, i);
  if (decalageJours < 0) return;
  const TDateTime reference = premiereDate + decalageJours;
  const velcor::platform::DateCivile r = velcor::platform::DecoderDate(reference);
  for (int32_t s = 1; s <= kNombreSemainesValeurs; ++s) {
    if (!semaines.Contient(s)) continue;
    const velcor::platform::DateCivile d = velcor::platform::DecoderDate(reference + 7.0 * (s - 1));
    // Months count from the reference date's month, which is 1. With a reference of 28 December,
    // week 2 falls on 4 January: 12 * 1 + (1 - 12) + 1 = 2.
    const int32_t mois = 12 * (d.Annee - r.Annee) + (d.Mois - r.Mois) + 1;
    if (MoisDansTableau(mois)) ModifierElement(AjouterTableauxValeurs(Element(mois - 1), valeur), mois - 1);
  }
}

void TFixedArrayOfValeurMensuelle::Assigner(const TFixedArrayOfValeurMensuelle& autre) {
  for (int32_t i = 0; i < kNombreMoisValeurs; ++i) ModifierElement(autre.Element(i), i);
}

void TFixedArrayOfValeurMensuelle::AjouterSurMois(const TFixedArrayOfValeurMensuelle& autre, TypeEnsembleMois mois) {
  // Bit m stands for month m and bit 0 is unused: months 1 and 3 give 2 + 8 = 10.
  for (int32_t m = 1; m <= kNombreMoisValeurs; ++m)
    if ((mois >> m) & 1) ModifierElement(AjouterTableauxValeurs(Element(m - 1), autre.Element(m - 1)), m - 1);
}

int32_t TFixedArrayOfValeurMensuelle::SommeSurMois(TypeEnsembleMois mois) const {
  int32_t somme = 0;
  for (int32_t m = 1; m <= kNombreMoisValeurs; ++m)
    if ((mois >> m) & 1) somme = AjouterTableauxValeurs(somme, Element(m - 1));
  return somme;
}
