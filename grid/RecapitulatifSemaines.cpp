/*
 * Summarises the weeks and sessions of the current course, then combines such summaries over
 * several courses. CalculerRecapitulatifCoursCourant builds one from the record TableCours stands
 * on, looking up the whole course when that record is a fraction. AjouterRecapitulatifCoursCourant
 * merges it into a running total, RetirerRecapitulatifCoursCourant lowers the counters again, and
 * RecapitulatifsDifferents compares two totals. The caller has to place TableCours on the right
 * course before adding or removing.
 */
#include "grid/RecapitulatifSemaines.h"

#include <algorithm>
#include <vector>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "foundation/Xi.h"
#include "grid/MotsCreneaux.h"
#include "network/users/DroitsUtilisateur.h"

namespace {

bool EnConsultationRecap() { return velcor::reseau::ModeAccesCourant == velcor::reseau::ModeConsultation; }

// The fields of a course read by the summary.
struct CoursRecap {
  uint8_t Genre = kGenreCoursSimple, Etat = 0, Mobile = 0, Fractionnement = 0;
  TypeDomaineHebdomadaire Placees, Domaine;
  uint32_t Seances = 0;
};

// Copies the values out, so they stay valid when the table moves to another course. The list
// follows the member order of CoursRecap: swapping the two week sets would still compile.
CoursRecap LireCoursRecap(const TypeCours& c) {
  return {c.Genre, c.Etat, c.Mobile, c.StatutPlace, c.SemainesPlacees, c.DomaineSemaines, c.NombreSemaines};
}

// The whole course of the current course (itself when it is not a fraction).
CoursRecap CoursEntierRecap(const CoursRecap& c) {
  if (c.Genre != kGenreFraction) return c;
  const uint32_t entier = CoursEntierDe(XiNumeroCourant(TableCours));
  if (entier == 0) return c;
  SauverPointeurCours();
  // If the whole course cannot be reached, the fraction stands in for it.
  CoursRecap e = XiAllerA(TableCours, entier) ? LireCoursRecap(*TableCours) : c;
  RestaurerPointeurCours();
  return e;
}

uint32_t SeancesPlaceesRecap(const CoursRecap& c) {
  // A course not placed counts as one session; one placed in five weeks counts as five.
  return EtatPlace(c.Etat) ? static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.Placees)) : 1u;
}

}  // namespace

// 1 selects the placed weeks and 2 the possible weeks; other values give an empty set. It starts
// from the current course's own weeks and intersects each fraction's. Own weeks 1 to 4, with
// fractions on 1 to 3 and 2 to 4, leave 2 and 3. Without fractions, the own weeks come back
// unchanged.
TypeDomaineHebdomadaire SemainesCommunesFractions(uint8_t lequel) {
  if ((lequel != 1 && lequel != 2) || TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return kDomaineVide;
  TypeDomaineHebdomadaire communes = lequel == 1 ? TableCours->SemainesPlacees : TableCours->DomaineSemaines;
  const std::vector<uint32_t> fractions = FractionsDuCours(XiNumeroCourant(TableCours));
  SauverPointeurCours();
  for (uint32_t f : fractions) {
    if (SemainesVides(communes)) break;
    if (XiAllerA(TableCours, f)) communes &= lequel == 1 ? TableCours->SemainesPlacees : TableCours->DomaineSemaines;
  }
  RestaurerPointeurCours();
  return communes;
}

void CalculerRecapitulatifCoursCourant(TRecapitulatifSemaines& r) {
  r = TRecapitulatifSemaines{};
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  const CoursRecap c = LireCoursRecap(*TableCours);
  const uint32_t numero = XiNumeroCourant(TableCours);
  const bool mobile = c.Mobile != 0;
  const bool entier = c.Genre == kGenreCoursEntier;
  const bool fraction = c.Genre == kGenreFraction;
  const bool consultation = EnConsultationRecap();
  const TypeDomaineHebdomadaire verrouillees = SemainesVerrouilleesBase();
  const uint32_t nombreFractions = entier ? static_cast<uint32_t>(FractionsDuCours(numero).size()) : 0;
  // For a course that is not a fraction, e equals c, so the formulas on e below also serve simple
  // and whole courses. The lookup puts the table back on the current course, which later steps
  // still read.
  const CoursRecap e = CoursEntierRecap(c);

  // 1. Mobile courses and their potential weeks.
  if (mobile) {
    // A whole course counts as its fractions: with three fractions it adds 3, not 1.
    r.Mobiles += entier ? nombreFractions : 1;
    r.Potentiel = c.Domaine;
  }
  // 2. Sessions shown and the weeks still free.
  if (!consultation) {
    if (mobile && !fraction) {
      r.SeancesAffichees = c.Fractionnement == 2
                               ? std::max<uint32_t>(1, static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.Placees)))
                               : c.Seances;
      r.PotentielLibre = kDomaineComplet - verrouillees - c.Placees;
    } else {
      // Fractions and fixed courses are measured on e, so weeks placed by a sister fraction are
      // not offered as free.
      r.SeancesAffichees = c.Fractionnement == 2
                               ? std::max<uint32_t>(1, static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(e.Placees)))
                               : std::max<uint32_t>(1, e.Seances);
      r.PotentielLibre = kDomaineComplet - e.Placees - verrouillees;
    }
  }
  // 3. Placed courses.
  const bool placee = !SemainesVides(c.Placees);
  if (placee) {
    if (!entier) r.Placees += 1;
    else r.Placees += mobile ? static_cast<uint32_t>(NombreFractionsPlacees()) : nombreFractions;
    r.SemainesPlaceesRecap = c.Placees;
  }
  // 4. Weeks to which the placed course may still move.
  if (!consultation && !entier && placee) {
    // A mobile course stays within its possible weeks; a fixed one may use the full set.
    const TypeDomaineHebdomadaire base = mobile ? c.Domaine : kDomaineComplet;
    if (c.Genre == kGenreCoursSimple || c.Fractionnement == 2) r.PlaceesLibres = base - verrouillees;
    else r.PlaceesLibres = (c.Placees | (base - e.Placees)) - verrouillees;
  }
  // 5. Sessions of the mobile courses.
  r.Seances = -1;
  if (mobile) {
    r.MobilesSeances += entier ? nombreFractions : 1;
    r.Seances = static_cast<int32_t>(c.Seances);
    if (entier) {
      r.SeancesPlacees = r.SeancesMax = c.Seances;
    } else {
      r.SeancesPlacees = SeancesPlaceesRecap(c);
      if (!fraction) {
        r.SeancesMax = c.Fractionnement == 2 ? kSeancesIllimitees
                                             : static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.Domaine));
      } else if (c.Fractionnement == 2) {
        const int32_t soeurs = NombreSeancesDesFractionsSoeurs();
        // The subtraction is signed and floored at 0, since an unsigned one would wrap to a huge
        // maximum.
        r.SeancesMax = static_cast<uint32_t>(std::max<int32_t>(0, static_cast<int32_t>(kSeancesIllimitees) - soeurs));
      } else {
        // The sessions of the other fractions are taken off the whole course's possible weeks.
        // With 12 weeks and 10 sessions, 4 of them here, the maximum is 12 - 10 + 4 = 6.
        const int32_t max = TMethodesDomaine::NombreSemaines(e.Domaine) - static_cast<int32_t>(e.Seances) +
                            static_cast<int32_t>(c.Seances);
        r.SeancesMax = static_cast<uint32_t>(std::max<int32_t>(0, max));
      }
    }
  }
  // 6. The period outside the locked weeks.
  if (!consultation) r.Periode = (mobile ? e.Domaine : c.Domaine) - verrouillees;
  // 7. Weeks not shared by the fractions of a whole course.
  if (entier) {
    // Keeps the weeks that at least one fraction lacks: own weeks 1 to 4 with 2 and 3 in common
    // give 1 and 4.
    r.PlaceesDiffer = c.Placees - SemainesCommunesFractions(1);
    if (mobile) r.PotentielDiffer = c.Domaine - SemainesCommunesFractions(2);
  }
}

void AjouterRecapitulatifCoursCourant(TRecapitulatifSemaines& s, bool seulCours) {
  if (seulCours) {
    // The summary is overwritten here, not merged.
    CalculerRecapitulatifCoursCourant(s);
    return;
  }
  TRecapitulatifSemaines l;
  CalculerRecapitulatifCoursCourant(l);
  const bool entier = TableCours != nullptr && TableCours->Genre == kGenreCoursEntier;
  if (l.Mobiles > 0) {
    s.Mobiles += l.Mobiles;
    // Must be taken before the union on the next line, after which no week would look new.
    const TypeDomaineHebdomadaire nouvelles = l.Potentiel - s.Potentiel;
    s.Potentiel |= l.Potentiel;
    s.PotentielLibre |= l.PotentielLibre;
    // Marks weeks held on one side only. A total on 1 to 3 merged with a simple course on 2 to 4
    // gives 4 as new and 1 as missing from the course.
    s.PotentielDiffer |= entier ? (l.PotentielDiffer | nouvelles) : ((s.Potentiel - l.Potentiel) | nouvelles);
    s.SeancesAffichees = std::max(s.SeancesAffichees, l.SeancesAffichees);
  }
  if (l.Placees > 0) {
    s.Placees += l.Placees;
    const TypeDomaineHebdomadaire nouvelles = l.SemainesPlaceesRecap - s.SemainesPlaceesRecap;
    s.SemainesPlaceesRecap |= l.SemainesPlaceesRecap;
    s.PlaceesLibres |= l.PlaceesLibres;
    s.PlaceesDiffer |= entier ? (l.PlaceesDiffer | nouvelles) : ((s.SemainesPlaceesRecap - l.SemainesPlaceesRecap) | nouvelles);
  }
  if (l.MobilesSeances > 0) {
    // The first mobile course sets the values, since there is nothing to compare with. The counter
    // is therefore raised only after this test.
    if (s.MobilesSeances == 0) {
      s.Seances = l.Seances;
      s.SeancesPlacees = l.SeancesPlacees;
      s.SeancesMax = l.SeancesMax;
    } else {
      // Once two counts disagree, -1 stays for the later courses too.
      if (s.Seances != l.Seances) s.Seances = -1;
      // The bounds narrow to what suits every course: 4 placed with a maximum of 10, and 6 placed
      // with a maximum of 8, give 6 to 8.
      s.SeancesPlacees = std::max(s.SeancesPlacees, l.SeancesPlacees);
      s.SeancesMax = std::min(s.SeancesMax, l.SeancesMax);
    }
    s.MobilesSeances += l.MobilesSeances;
  }
  s.Periode |= l.Periode;
}

// Only the counters go down. The week sets are unions, which do not tell which course brought a
// week, so they stay as they are until the total is rebuilt.
void RetirerRecapitulatifCoursCourant(TRecapitulatifSemaines& s) {
  TRecapitulatifSemaines l;
  CalculerRecapitulatifCoursCourant(l);
  // Stops at 0 instead of wrapping round, for instance when the course now has more fractions than
  // when it was added.
  auto baisser = [](uint32_t& a, uint32_t b) { a = a > b ? a - b : 0; };
  baisser(s.Mobiles, l.Mobiles);
  baisser(s.Placees, l.Placees);
  baisser(s.MobilesSeances, l.MobilesSeances);
}

bool RecapitulatifsDifferents(const TRecapitulatifSemaines& a, const TRecapitulatifSemaines& b) {
  // Counts matter only as zero or not: 2 and 5 mobile courses are alike here. Past this line both
  // sides agree on that, so testing a alone is enough below.
  if ((a.Mobiles == 0) != (b.Mobiles == 0) || (a.Placees == 0) != (b.Placees == 0)) return true;
  if (a.Mobiles != 0 && (a.Potentiel != b.Potentiel || a.PotentielLibre != b.PotentielLibre ||
                         a.PotentielDiffer != b.PotentielDiffer))
    return true;
  if (a.Placees != 0 && (a.SemainesPlaceesRecap != b.SemainesPlaceesRecap || a.PlaceesLibres != b.PlaceesLibres ||
                         a.PlaceesDiffer != b.PlaceesDiffer))
    return true;
  // Session counts are compared only when nothing is placed; the period, the displayed sessions
  // and the session bounds are not compared.
  if (a.Placees == 0 && ((a.MobilesSeances == 0) != (b.MobilesSeances == 0) ||
                         (a.MobilesSeances != 0 && a.Seances != b.Seances)))
    return true;
  return false;
}
