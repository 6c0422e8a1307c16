/*
 * Works out whether a course falls in the weeks being worked on and keeps the answer in the
 * course's flag. Two rules exist: DansPeriodeDe fills the flag in the buffer, while
 * DansPeriodeSemaines serves when the flag is rewritten in the table, and they differ on courses
 * without weeks and on placed whole courses. A fraction can take the flag of its whole course when
 * AfficherTousLesFils is set.
 */
#include "courses/PeriodeTravail.h"

#include <cstdint>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "foundation/BitsSemaines.h"
#include "foundation/Xi.h"

TypeDomaineHebdomadaire SemainesPeriode = kDomaineComplet;
TypeDomaineHebdomadaire SemainesConsiderees = kDomaineComplet;
bool AfficherTousLesFils = false;

namespace {

bool Rencontre(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

using bits_semaines::Mot;

// A course with no possible weeks counts as inside, and so does a placed one with no placed weeks.
// With a period of weeks 10 to 20, a course allowed in weeks 1 to 30 gives 1 while unplaced, and 0
// once placed in week 5.
uint8_t DansPeriodeDe(const TypeCours& c) {
  const uint64_t domaine = Mot(c.DomaineSemaines);
  if (domaine == 0) return 1;
  const uint64_t periode = Mot(SemainesPeriode);
  if (EtatPlace(c.Etat)) {
    const uint64_t placees = Mot(c.SemainesPlacees);
    return (placees == 0 || (placees & periode) != 0) ? 1 : 0;
  }
  return (domaine & periode) != 0 ? 1 : 0;
}

// A whole course is judged on its possible weeks even when placed. An empty set of weeks meets
// nothing and gives 0 here, unlike in DansPeriodeDe.
uint8_t DansPeriodeSemaines(const TypeCours& c) {
  const bool placees = EtatPlace(c.Etat) && c.Genre != kGenreCoursEntier;
  return Rencontre(placees ? c.SemainesPlacees : c.DomaineSemaines, SemainesPeriode) ? 1 : 0;
}

}  // namespace

void DefinirSemainesPeriode(const TypeDomaineHebdomadaire& semaines) {
  SemainesPeriode = semaines;
  // The locked weeks are taken as they stand at this call: a period of weeks 1 to 10 with 1 to 3
  // locked leaves 4 to 10.
  SemainesConsiderees = semaines - SemainesVerrouilleesBase();
}

bool SemainesDansPeriode(const TypeDomaineHebdomadaire& semaines) {
  return Rencontre(semaines - SemainesVerrouilleesBase(), SemainesConsiderees);
}

namespace {

// A fraction shown with its whole course takes the whole course's flag, when the whole course is
// found (false otherwise). Out of line: the flag of most courses, read with the base, is their own.
[[gnu::noinline]] bool DansPeriodeDuCoursEntier(TypeCours& c) {
  const uint32_t entier = CoursEntierDeIdent(c.Identifiant);
  if (entier == 0) return false;
  // The buffer may hold a record being read: kept aside while the whole course is read.
  const TypeCours tampon = c;
  SauverPointeurCours();
  // c refers to the table's buffer, which holds another record after the move, so the fallback
  // must read the copy. The restore reloads the buffer too, which is why the copy is put back
  // after it and the flag set last.
  const uint8_t valeur = XiAllerA(TableCours, entier) ? DansPeriodeDe(*TableCours) : DansPeriodeDe(tampon);
  RestaurerPointeurCours();
  *TableCours = tampon;
  TableCours->DansPeriode = valeur;
  return true;
}

}  // namespace

void CalculerDansPeriodeCoursCourant() {
  if (TableCours == nullptr) return;
  TypeCours& c = *TableCours;
  if (c.Genre == kGenreFraction && AfficherTousLesFils && !c.DomaineSemaines.EstVide() && DansPeriodeDuCoursEntier(c))
    return;
  c.DansPeriode = DansPeriodeDe(c);
}

void EcrireDansPeriode(bool avecValeur, uint8_t valeur) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  TableCours->DansPeriode = avecValeur ? valeur : DansPeriodeSemaines(*TableCours);
  XiModifier(TableCours);
}

void RecalculerDansPeriodeCours() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  SauverPointeurCours();
  uint32_t entier = XiNumeroCourant(TableCours);
  if (TableCours->Genre == kGenreFraction) {
    const uint32_t e = CoursEntierDe(entier);
    if (e != 0 && XiAllerA(TableCours, e)) entier = e;
  }
  // entier still holds the starting course if its whole course was not found, so that course is
  // then treated alone.
  XiAllerA(TableCours, entier);
  EcrireDansPeriode(false);
  if (TableCours->Genre == kGenreCoursEntier) {
    // Read before the loop, since moving to a fraction replaces the buffer.
    const uint8_t valeur = TableCours->DansPeriode;
    for (uint32_t f : FractionsDuCours(entier)) {
      if (!XiAllerA(TableCours, f)) continue;
      if (AfficherTousLesFils) {
        EcrireDansPeriode(true, valeur);
      } else {
        EcrireDansPeriode(false);
      }
    }
  }
  RestaurerPointeurCours();
}
