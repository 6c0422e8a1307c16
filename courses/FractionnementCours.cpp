/*
 * Splits a course in two over a set of weeks: one fraction keeps those weeks, another takes the
 * rest, both under a whole course. `FractionnerCoursSurSemaines` checks the request, then either
 * sends it to the server or does the work here: a simple course becomes the whole course of two
 * new fractions, while an existing fraction is reduced and gains a sister. Everything acts on the
 * current record of `TableCours`, which the helpers move, so record numbers are kept aside and the
 * position is set again between steps.
 */
#include "courses/FractionnementCours.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/Deplacements.h"
#include "courses/FractionsCours.h"
#include "courses/MemosCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "foundation/Xi.h"

EnvironnementFractionnementHooks EnvironnementFractionnement;

namespace {

using DP = TypeDomaineHebdomadaire;

int32_t SemainesComptees(const DP& d) { return TMethodesDomaine::NombreSemaines(d); }
// For such a course the split goes by the number of weeks alone: no overlap of week sets is
// required and its domain is not cut.
bool EstCumulatif(const TypeCours& c) { return c.StatutPlace == 2; }

void ReecrireCoursFractionne() {
  if (XiModifier(TableCours))
    NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
}

// Resumes compacting in the destructor, so the early returns after a failed creation resume it
// too.
struct CompactageSuspendu {
  CompactageSuspendu() { SuspendreCompactage(); }
  ~CompactageSuspendu() { ReprendreCompactage(); }
};

// The weeks a split of the current course is measured against: its domain while its weeks are still
// to choose, else its placed weeks.
DP SemainesMesurees(const TypeCours& c) {
  return c.Mobile != 0 && !EtatPlace(c.Etat) ? c.DomaineSemaines : c.SemainesPlacees;
}

}  // namespace

bool PeutFractionnerSurSemaines(const DP& semaines, int32_t n) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  const TypeCours& c = *TableCours;
  // Both parts must keep at least one week: a course of 4 weeks accepts 1 to 3.
  if (n <= 0 || n >= static_cast<int32_t>(c.NombreSemaines)) return false;
  if (EstCumulatif(c)) return true;
  const DP base = SemainesMesurees(c);
  // The chosen weeks must take some of the measured ones and leave some. Against weeks 1-4,
  // choosing 3-6 takes 3-4 and leaves 1-2; choosing 1-6 leaves nothing and is refused.
  return !semaines.EstVide() && !(semaines & base).EstVide() && !(base - semaines).EstVide();
}

// `k` and `s` are what the copy does not receive: from a course of 10 weeks, k = 4 makes a
// fraction of 6. On success the new fraction is the current record; after a failed insertion the
// original is current again.
bool CreerFractionComplementaire(uint32_t coursEntier, int32_t k, const DP& s, bool transmettre) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  const uint32_t origine = XiNumeroCourant(TableCours);
  // Taken by value, because moving in the table and preparing the copy both overwrite the record
  // buffer.
  const TypeCours o = *TableCours;
  if (k < 0 || k >= static_cast<int32_t>(o.NombreSemaines)) return false;
  DP placeesEntier{}, domaineEntier{};
  SauverPointeurCours();
  if (XiAllerA(TableCours, coursEntier)) {
    placeesEntier = TableCours->SemainesPlacees;
    domaineEntier = TableCours->DomaineSemaines;
  }
  RestaurerPointeurCours();
  XiAllerA(TableCours, origine);
  const std::string memo = TexteMemoCours();

  TypeCours f = o;
  f.Identifiant = IdentProvisoireCours();
  f.Genre = kGenreFraction;
  f.NombreSemaines = o.NombreSemaines - static_cast<uint32_t>(k);
  f.SemainesPlacees = o.SemainesPlacees - s;
  // The copy keeps its remaining placed weeks plus the domain weeks the whole course does not
  // occupy. With domain 1-10, placed weeks 1-4 for both courses and s = 1-2, it gets 3-4 and 5-10,
  // so 3-10.
  if (!EstCumulatif(o)) f.DomaineSemaines = f.SemainesPlacees | (o.DomaineSemaines - placeesEntier);
  const bool resolveur = EnvironnementFractionnement.ResolveurEnCours();
  // A placed copy left without placed weeks must be placed again. So must a failed one with no
  // domain week among those considered, unless the solver is running.
  if ((EtatPlace(o.Etat) && f.SemainesPlacees.EstVide()) ||
      (o.Etat == kEtatEchec && !resolveur && (f.DomaineSemaines & SemainesConsiderees).EstVide()))
    f.Etat = kEtatAPlacer;
  // Without this the copy would refer to the original's own memo record.
  f.Memo = 0;
  *TableCours = f;
  if (!XiInserer(TableCours) || XiNumeroCourant(TableCours) == 0) {
    XiAllerA(TableCours, origine);
    return false;
  }
  const uint32_t nouvelle = XiNumeroCourant(TableCours);
  // The split of a simple course creates two copies but asks for this on the first only.
  if (transmettre && f.Etat != o.Etat && EnvironnementFractionnement.MettreAJourHeures)
    EnvironnementFractionnement.MettreAJourHeures(o.Etat, o.SemainesPlacees);
  // The copy's own memo, with the original's text.
  if (!memo.empty() && ModifierTexteMemoCours(memo)) XiModifier(TableCours);
  NotifierModificationTable(kOperationInsertion, NumeroTableCours(), 0);
  DupliquerRessourcesCours(origine, nouvelle, domaineEntier, false);
  // Course unavailabilities belong to the whole course and are shared by its fractions: the copy
  // has them already.
  LierFractionAuCoursEntier(coursEntier, nouvelle);
  RenommerCoursDeplacements(static_cast<uint32_t>(o.Identifiant), static_cast<uint32_t>(f.Identifiant));
  XiAllerA(TableCours, nouvelle);
  return true;
}

void ReduireFractionCourante(int32_t k, const DP& s) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  const uint32_t cours = XiNumeroCourant(TableCours);
  if (!EstCumulatif(*TableCours)) {
    DP soeurs{};
    // The sister just created is already linked to the whole course, so its placed weeks are
    // removed from this domain as well.
    const uint32_t entier = CoursEntierDe(cours);
    for (uint32_t soeur : FractionsDuCours(entier))
      if (soeur != cours && XiAllerA(TableCours, soeur) && EtatPlace(TableCours->Etat))
        soeurs |= TableCours->SemainesPlacees;
    XiAllerA(TableCours, cours);
    TableCours->DomaineSemaines -= soeurs;
  }
  // The count is unsigned: taking 5 from 3 would wrap to a huge number, so at most the present
  // count is removed.
  TableCours->NombreSemaines -= static_cast<uint32_t>(std::min<int64_t>(k, TableCours->NombreSemaines));
  TableCours->SemainesPlacees -= s;
  const bool mobile = TableCours->Mobile != 0;
  // A course that is not mobile has no weeks left to choose, so its domain follows its placed
  // weeks; the presences are narrowed once the record is written.
  if (!mobile) TableCours->DomaineSemaines = TableCours->SemainesPlacees;
  ReecrireCoursFractionne();
  if (!mobile) RestreindrePresencesAuxSemainesDuCours();
  XiAllerA(TableCours, cours);
}

// `sortie[0]` receives the fraction on the chosen weeks, `sortie[1]` the one with the rest; a
// refused request leaves both at 0.
bool FractionnerCoursSurSemaines(const DP& semaines, int32_t n, uint32_t sortie[2]) {
  sortie[0] = sortie[1] = 0;
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  const uint32_t cours = XiNumeroCourant(TableCours);
  const TypeCours c = *TableCours;
  const DP d = semaines & c.DomaineSemaines;
  int32_t nombre = SemainesComptees(d);
  // `n` counts only for a mobile course not yet placed, and there as an upper limit. Otherwise the
  // number comes from the chosen weeks themselves, within the placed weeks if the course is
  // mobile, else within the domain.
  if (c.Mobile != 0 && EtatPlace(c.Etat)) {
    nombre = SemainesComptees(semaines & c.SemainesPlacees);
  } else if (c.Mobile != 0) {
    nombre = std::min(n, SemainesComptees(d));
  }
  if (d.EstVide() || !PeutFractionnerSurSemaines(d, nombre)) return false;

  CommandeEnCours enCours(CM_FRACTIONNER_COURS_SUR_SEMAINES);
  if (EstHorsModeExclusif() == 1) {
    // The week set starts at byte 0 and the count at byte 8. The 8-byte reply holds the two record
    // numbers in the order of `sortie`.
    uint8_t payload[kTailleFractionnement] = {};
    std::memcpy(payload, d.Octets, kTailleDomaine);
    std::memcpy(payload + 8, &nombre, 4);
    uint8_t reponse[8] = {};
    const bool accepte = EnvoyerCommandeServeur(CM_FRACTIONNER_COURS_SUR_SEMAINES, c.Identifiant, sizeof payload,
                                                payload, false, reponse, sizeof reponse) != 0;
    std::memcpy(sortie, reponse, sizeof reponse);
    return accepte;
  }

  // A whole course is split through its fractions.
  if (c.Genre == kGenreCoursEntier) return false;
  CompactageSuspendu sansCompactage;
  const DP x = SemainesMesurees(c) & d;
  const int32_t a = EstCumulatif(c) ? nombre : std::min(nombre, SemainesComptees(x));
  if (c.Genre == kGenreCoursSimple) {
    TableCours->Genre = kGenreCoursEntier;
    ReecrireCoursFractionne();
    if (!CreerFractionComplementaire(cours, a, x, true)) return false;
    sortie[1] = XiNumeroCourant(TableCours);
    XiAllerA(TableCours, cours);
    // Complement of the first copy: with 10 weeks and a = 4, the first call removed 4 and made a
    // fraction of 6, this one removes 6 and makes the fraction of 4.
    if (!CreerFractionComplementaire(cours, static_cast<int32_t>(TableCours->NombreSemaines) - a,
                                     TableCours->DomaineSemaines - x, false))
      return false;
    sortie[0] = XiNumeroCourant(TableCours);
  } else {
    const uint32_t entier = CoursEntierDe(cours);
    if (entier == 0 || !CreerFractionComplementaire(entier, a, x, true)) return false;
    sortie[1] = XiNumeroCourant(TableCours);
    XiAllerA(TableCours, cours);
    // The existing fraction keeps its record and gives up everything outside the chosen weeks,
    // which its new sister has just taken.
    ReduireFractionCourante(static_cast<int32_t>(TableCours->NombreSemaines) - a, TableCours->DomaineSemaines - x);
    sortie[0] = cours;
  }
  MarquerBaseModifiee();
  XiAllerA(TableCours, cours);
  RecalculerDansPeriodeCours();
  XiAllerA(TableCours, cours);
  return true;
}
