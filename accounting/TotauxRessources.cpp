/*
 * Recomputes the totals kept in each resource record from the courses linked to it. The full pass
 * empties the cumulated hours, then walks the resources and runs the single-resource computation
 * on each. That computation walks the courses, adds up minutes for the current period and for all
 * the linked weeks, and writes the totals to the record; teachers also get weighted hours by week
 * and month, and rooms an occupation rate or a peak. Everything works through the cursors of
 * shared tables, so positions are saved before the walks and restored after. The occupation
 * settings decide whether holidays and unplaced courses count.
 */
#include "accounting/TotauxRessources.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Ponderations.h"
#include "data/tables/Ressources.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "accounting/CumulsSousFamilles.h"

ReglagesOccupationType ReglagesOccupation;
// Raised after a resource's totals are rewritten, whether or not the figures changed.
RetrisListesType RetrisListes;

namespace {

// The coefficient that leaves minutes unchanged; 18000 would halve them.
constexpr int32_t kCoefficientNeutreTotaux = 36000;

bool EtatPlaceTotaux(uint8_t etat) { return etat == kEtatVerrouille || etat == kEtatPlace || etat == kEtatVerrouilleSouple; }

// The place is unsigned, so the upper bound alone is tested; a value at or beyond the week's
// number of places means the course has none.
bool AUnePlaceTotaux(const TypeCours& c) { return c.Place < static_cast<uint32_t>(Geometrie.PlacesParSemaine); }

int32_t MinutesHebdoTotaux(const TypeCours& c) {
  // The fallback to 1 avoids a division by zero. The duration is in slots: 3 slots at 2 per hour
  // give 3 x 60 / 2 = 90 minutes.
  const int32_t parHeure = Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1;
  return static_cast<int32_t>(c.Duree) * 60 / parHeure;
}

// The working day (1..7) of a place.
int32_t JourDeLaPlaceTotaux(uint32_t place) { return ParametresDeLaBase().JourDuCreneau(static_cast<int32_t>(place)); }

int32_t SemainesFerieesTotaux(int32_t jour, const TypeDomaineHebdomadaire& semaines) {
  if (NombreJoursFeries() == 0) return 0;
  const TParametresBase& p = ParametresDeLaBase();
  return NombreSemainesFerieesDuJour(jour, semaines, p.JoursOuvres(), p.PremiereDate());
}

// The weightings' coefficients asked within one resource's computation (every course asks its own).
struct CachePonderations {
  const void* Table = nullptr;
  uint32_t Version = 0;
  std::unordered_map<uint32_t, int32_t> Coefficients;
};
CachePonderations cachePonderations;

// The coefficient of a weighting record, the neutral one standing in for a record not found.
int32_t CoefficientPonderationTotaux(uint32_t ponderation) {
  if (TablePonderations == nullptr) return kCoefficientNeutreTotaux;
  const void*& table = cachePonderations.Table;
  uint32_t& version = cachePonderations.Version;
  std::unordered_map<uint32_t, int32_t>& coefficients = cachePonderations.Coefficients;
  const uint32_t v = XiEntete(TablePonderations)->Version;
  // The kept coefficients hold for one table at one version; a change of either empties them.
  if (table != TablePonderations || version != v) {
    coefficients.clear();
    table = TablePonderations;
    version = v;
  }
  if (const auto i = coefficients.find(ponderation); i != coefficients.end()) return i->second;
  XiSauverPosition(TablePonderations);
  // Three steps: the record asked, else the neutral weighting's record, else the neutral constant.
  // The outcome is kept under the number asked, so a missing record is searched once.
  uint32_t numero = ponderation;
  if (!XiAllerA(TablePonderations, numero)) numero = PonderationNeutre();
  const int32_t c = numero != 0 && XiAllerA(TablePonderations, numero) ? static_cast<int32_t>(TablePonderations->Valeur)
                                                                       : kCoefficientNeutreTotaux;
  XiRestaurerPosition(TablePonderations);
  coefficients[ponderation] = c;
  return c;
}

int32_t Ponderer(int32_t minutes, int32_t coefficient) {
  // The neutral value is the divisor: 60 minutes at 54000 give 60 x 54000 / 36000 = 90.
  const int32_t v = MulDiv(minutes, coefficient, kCoefficientNeutreTotaux);
  return v;
}

// The unavailable places of the current room over the period (partial counting mode).
uint32_t PlacesIndisponiblesSalleTotaux(const TypeDomaineHebdomadaire& periode) {
  uint32_t u = 0;
  const int32_t parJour = Geometrie.CreneauxParJour > 0 ? Geometrie.CreneauxParJour : 1;
  ParcourirIndisponibilitesRessource(
      [&](void*) {
        const TypeIndisponibilite& i = *TableIndisponibilitesRessources;
        TypeDomaineHebdomadaire semaines = periode;
        semaines &= i.Semaines;
        const int32_t n = TMethodesDomaine::NombreSemaines(semaines);
        int32_t jourPrecedent = -1, h = 0;
        for (uint32_t p = i.Premier; p <= i.Dernier; ++p) {
          const int32_t jour = static_cast<int32_t>(p) / parJour;
          // Holidays depend on the day, so they are counted again only when the place passes to
          // another day: with 24 slots per day, places 20 to 30 need two counts.
          if (jour != jourPrecedent) {
            jourPrecedent = jour;
            h = ReglagesOccupation.OccupationJoursFeries ? 0 : SemainesFerieesTotaux(JourDeLaPlaceTotaux(p), semaines);
          }
          // A holiday week is left out because the capacity has already lost it: 10 weeks with 1
          // holiday add 9 for this place.
          u += static_cast<uint32_t>(n - h);
        }
        return false;
      },
      nullptr, 1, periode, false);
  return u;
}

// Minutes of one resource: P over the current period, A over all the weeks linked to it, PW and AW
// the same after weighting.
struct Accumulateurs {
  int32_t P = 0, A = 0, PW = 0, AW = 0;
};

// Adds the current course to the totals. Both the course and relation cursors must be on the pair
// being visited.
void EtapeCoursTotaux(Accumulateurs& acc, bool enseignant) {
  const TypeCours& c = *TableCours;
  if (c.Genre == kGenreCoursEntier) return;
  // A course counts for the resource only in the weeks that both the relation and the course's own
  // domain hold; the period then narrows this for P, not for A.
  TypeDomaineHebdomadaire y = TableRelationsCours->Semaines;
  y &= c.DomaineSemaines;
  TypeDomaineHebdomadaire t = SemainesPeriode;
  t &= y;
  const int32_t p = DureeCoursSurSemaines(t, ReglagesOccupation.OccupationCoursNonPlaces);
  const int32_t a = DureeCoursSurSemaines(y, ReglagesOccupation.OccupationCoursNonPlaces);
  acc.P += p;
  acc.A += a;
  if (!enseignant) return;
  const int32_t coefficient = CoefficientPonderationTotaux(c.Ponderation);
  // The weighting is applied here to the whole sum, but week by week in the arrays below, so
  // rounding can make the two differ slightly.
  acc.PW += Ponderer(p, coefficient);
  acc.AW += Ponderer(a, coefficient);
  // Scratch arrays of one course step, reused: each step fills them whole.
  static TFixedArrayOfValeurHebdomadaire h1, h2;
  static TFixedArrayOfValeurMensuelleTS m1, m2;
  const uint32_t matiere = c.Matiere;
  CalculerValeursHebdoMensuellesCours(y, h1, h2, m1, m2);
  CumulerHeuresCoursEnseignant(matiere, h1, h2, m1, m2);
}

}  // namespace

void AjouterSemainesAuxMois(TFixedArrayOfValeurMensuelle& mois, int32_t valeur, const TypeDomaineHebdomadaire& semaines,
                            bool sansPlace, int32_t jour, TDateTime premiereDate) {
  // Day 1 is the first date itself, hence offset 0, and day 3 gives offset 2. A course without a
  // place has no day, and the -1 leaves all its months at 0.
  mois.RemplirDepuisSemaines(valeur, semaines, sansPlace ? -1 : jour - 1, premiereDate);
}

// Gives the minutes of the current course over a set of weeks, as n weeks of m minutes plus e
// weeks of m + 1. For a course without a place the set must already lie within the course's
// domain, since its weeks are counted as they are.
int32_t DureeCoursSurSemaines(const TypeDomaineHebdomadaire& semaines, bool nonPlaces) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return 0;
  const TypeCours& c = *TableCours;
  if (!EtatPlaceTotaux(c.Etat) && !nonPlaces) return 0;
  int32_t n = 0, e = 0, m = MinutesHebdoTotaux(c);
  TypeDomaineHebdomadaire placees = semaines;
  if (AUnePlaceTotaux(c)) {
    placees &= c.SemainesPlacees;
    n = TMethodesDomaine::NombreSemaines(placees);
  } else {
    n = TMethodesDomaine::NombreSemaines(semaines);
    if (n == 0) return 0;
    const int32_t d = TMethodesDomaine::NombreSemaines(c.DomaineSemaines);
    if (d == 0) return 0;
    // Without a place, the course's total is spread over its domain. 60 minutes for 10 weeks over
    // a 36-week domain make 600: 16 per week with 24 left over, so 24 weeks get 17 and 12 get 16,
    // 408 + 192 = 600.
    const int32_t total = m * static_cast<int32_t>(c.NombreSemaines);
    m = total / d;
    const int32_t r = total % d;
    if (r > 0) {
      TypeDomaineHebdomadaire premieres;
      // The longer weeks are the first of the whole domain, before narrowing to the set asked, so
      // separate parts of the domain add up to the exact total.
      TMethodesDomaine::PremieresSemaines(c.DomaineSemaines, r, premieres);
      premieres &= semaines;
      e = TMethodesDomaine::NombreSemaines(premieres);
      n -= e;
    }
  }
  if (n == 0 && e == 0) return 0;
  // The holidays are looked up among the placed weeks just counted. e is 0 here, as it is set only
  // for a course without a place.
  if (EtatPlaceTotaux(c.Etat) && AUnePlaceTotaux(c) && !ReglagesOccupation.OccupationJoursFeries)
    n -= SemainesFerieesTotaux(JourDeLaPlaceTotaux(c.Place), placees);
  return n * m + e * (m + 1);
}

// Splits the current course by week and by month: h1 and m1 with the course's weighting, h2 and m2
// with the T2 weighting applied on top. A current course is required, as it is not checked here.
// The four outputs are overwritten, not added to.
void CalculerValeursHebdoMensuellesCours(const TypeDomaineHebdomadaire& y, TFixedArrayOfValeurHebdomadaire& h1,
                                         TFixedArrayOfValeurHebdomadaire& h2, TFixedArrayOfValeurMensuelle& m1,
                                         TFixedArrayOfValeurMensuelle& m2) {
  const TypeCours& c = *TableCours;
  const TDateTime premiereDate = ParametresDeLaBase().PremiereDate();
  const bool sansPlace = !AUnePlaceTotaux(c);
  TypeDomaineHebdomadaire w = y, feriees;
  int32_t jour = 1, m = MinutesHebdoTotaux(c), r = 0;
  if (!sansPlace) {
    w &= c.SemainesPlacees;
    jour = JourDeLaPlaceTotaux(c.Place);
    if (NombreJoursFeries() != 0) feriees = SemainesFerieesDuJour(jour, w, premiereDate);
  } else if (c.Mobile != 0) {
    w &= c.DomaineSemaines;
    const int32_t d = TMethodesDomaine::NombreSemaines(c.DomaineSemaines);
    if (d > 0) {
      const int32_t total = m * static_cast<int32_t>(c.NombreSemaines);
      m = total / d;
      r = total % d;
    }
  } else {
    w &= c.SemainesPlacees;
  }
  // The holiday set is filled only for a course with a place, so this changes nothing for the
  // others.
  if (!ReglagesOccupation.OccupationJoursFeries) w -= feriees;
  const int32_t coefficient = CoefficientPonderationTotaux(c.Ponderation);
  const int32_t coefficientT2 = CoefficientPonderationTotaux(c.PonderationT2);
  TypeDomaineHebdomadaire e;
  if (r > 0) TMethodesDomaine::PremieresSemaines(w, r, e);
  // The remainder's weeks (an unplaced course only), in scratch arrays reused and filled whole.
  static TFixedArrayOfValeurHebdomadaire eh1, eh2;
  static TFixedArrayOfValeurMensuelle em1, em2;
  if (!e.EstVide()) {
    const int32_t pw = Ponderer(m + 1, coefficient);
    // The T2 coefficient applies to the weighted minutes, not the raw ones: 60 at 54000 gives 90,
    // then 90 at 18000 gives 45.
    const int32_t pt = Ponderer(pw, coefficientT2);
    eh1.RemplirSurDomaine(pw, e);
    eh2.RemplirSurDomaine(pt, e);
    AjouterSemainesAuxMois(em1, pw, e, sansPlace, jour, premiereDate);
    AjouterSemainesAuxMois(em2, pt, e, sansPlace, jour, premiereDate);
    // The weeks with the extra minute leave the main set, so the fill below writes 0 there and the
    // later addition puts in their value without counting them twice.
    w -= e;
  }
  const int32_t pw = Ponderer(m, coefficient);
  const int32_t pt = Ponderer(pw, coefficientT2);
  h1.RemplirSurDomaine(pw, w);
  h2.RemplirSurDomaine(pt, w);
  AjouterSemainesAuxMois(m1, pw, w, sansPlace, jour, premiereDate);
  AjouterSemainesAuxMois(m2, pt, w, sansPlace, jour, premiereDate);
  if (!e.EstVide()) {
    h1.AjouterSurDomaine(eh1, e);
    h2.AjouterSurDomaine(eh2, e);
    const TypeEnsembleMois mois = TMethodesDomaine::MoisTouches(e, premiereDate);
    m1.AjouterSurMois(em1, mois);
    m2.AjouterSurMois(em2, mois);
  }
}

// Finds the largest number of rooms of the current group in use at the same place of the same
// week, over the period's weeks.
int32_t PicOccupationGroupeDeSalles() {
  if (TableRessources == nullptr || TableCours == nullptr) return 0;
  const uint32_t groupe = XiNumeroCourant(TableRessources);
  const int32_t places = Geometrie.PlacesParSemaine;
  if (places <= 0) return 0;
  // One row of places per week: with 240 places, week 3 and place 10 fall at 2 x 240 + 10 = 490.
  std::vector<int32_t> occupation(static_cast<size_t>(52 * places), 0);
  int32_t pic = 0;
  ParcourirCoursRessourceCouranteParMethode(
      [&](void*) {
        const TypeCours& c = *TableCours;
        if (c.Genre == kGenreCoursEntier || !EtatPlaceTotaux(c.Etat) || !AUnePlaceTotaux(c)) return false;
        int32_t parSemaine[52];
        OccupationSalleCoursCourantParSemaine(groupe, parSemaine);
        TypeDomaineHebdomadaire semaines = SemainesPeriode;
        semaines &= c.SemainesPlacees;
        for (int32_t s = 1; s <= 52; ++s) {
          if (!semaines.Contient(s) || parSemaine[s - 1] == 0) continue;
          // Stopping at the last place keeps a long course from running into the next week's row.
          for (uint32_t p = c.Place; p < c.Place + c.Duree && p < static_cast<uint32_t>(places); ++p) {
            int32_t& o = occupation[static_cast<size_t>((s - 1) * places) + p];
            o += parSemaine[s - 1];
            pic = std::max(pic, o);
          }
        }
        return false;
      },
      nullptr, false, kDomaineComplet, true);
  return pic;
}

// Gives the room's occupation as a whole percentage: the minutes, turned back into slots, over the
// slots available in the period.
int32_t TauxOccupationSalle(int32_t minutesPeriode) {
  const TParametresBase& parametres = ParametresDeLaBase();
  const TypeDomaineHebdomadaire& periode = SemainesPeriode;
  const uint32_t semaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(periode));
  uint32_t n = semaines * static_cast<uint32_t>(Geometrie.PlacesParSemaine);
  if (!ReglagesOccupation.OccupationJoursFeries) {
    const uint32_t feries = static_cast<uint32_t>(
        NombreJoursOuvresFeriesDansSemaines(periode, parametres.DerniereDate(), parametres.PremiereDate()));
    const uint32_t retires = static_cast<uint32_t>(Geometrie.CreneauxParJour) * feries;
    // The figures are unsigned, so a plain subtraction of too many holiday slots would wrap to a
    // huge capacity; it stops at 0 instead.
    n = retires < n ? n - retires : 0;
  }
  const uint32_t o = static_cast<uint32_t>(minutesPeriode) * static_cast<uint32_t>(Geometrie.CreneauxParHeure) / 60u;
  // In total mode the unavailable places stay in the capacity: 1800 minutes at 2 slots per hour
  // are 60 slots, and over 240 give 25. An empty capacity reads as 100.
  if (ReglagesOccupation.OccupationTotale) return n == 0 ? 100 : static_cast<int32_t>(o * 100u / n);
  const uint32_t u = PlacesIndisponiblesSalleTotaux(periode);
  // In partial mode the unavailable places are taken out first. A room with nothing left reads 0,
  // which also avoids a division by zero or a wrapped difference.
  return n > u ? static_cast<int32_t>(o * 100u / (n - u)) : 0;
}

// Recomputes the current resource and rewrites its record. The caller's table positions are given
// back on both ways out once they have been saved.
void CalculerTotauxRessourceCourante() {
  if (TableRessources == nullptr) return;
  const uint32_t numero = XiNumeroCourant(TableRessources);
  // What was kept of the reference tables may belong to another base's tables at the same address.
  cachePonderations = CachePonderations{};
  OublierCachesCumuls();
  SauverPositionsTables();
  // Taken off the update list before the record is checked, so the failure exit below comes after
  // this removal.
  if (MiseAJourRessources != nullptr) RetirerRessourceCouranteAMettreAJour(MiseAJourRessources);
  if (numero == 0 || !XiAllerA(TableRessources, numero)) {
    RestaurerPositionsTables();
    return;
  }
  TypeRessource& r = *TableRessources;
  // For a group of several rooms the volume is a peak number of rooms, not minutes or a rate, and
  // the course accumulators are not used.
  if (r.Genre == kGenreSalle && r.Salle.NombreSalles > 1) {
    r.Volume = PicOccupationGroupeDeSalles();
  } else {
    const bool enseignant = r.Genre == kGenreEnseignant;
    // Must precede the walk, because each course step adds to the teacher's cumulated hours.
    if (enseignant) ReinitialiserCumulsEnseignant();
    Accumulateurs acc;
    if (TableCours != nullptr && TableRelationsCours != nullptr)
      ParcourirCoursRessourceCouranteParMethode(
          [&](void*) {
            EtapeCoursTotaux(acc, enseignant);
            return false;
          },
          nullptr, true, kDomaineComplet, true);
    // Returns to the resource before writing, so that the totals do not depend on where the course
    // walk left the cursor.
    XiAllerA(TableRessources, numero);
    TypeRessource& t = *TableRessources;
    const bool annuel = Reglages.ApportProfesseurAnnuel != 0;
    // The annual setting swaps the two fields: with 900 minutes over all weeks and 200 in the
    // period, the volume is 900 and the complement 200, or the reverse when it is off.
    t.Volume = annuel ? acc.A : acc.P;
    t.VolumeComplementaire = annuel ? acc.P : acc.A;
    if (enseignant) {
      t.Enseignant.ServiceRealise = annuel ? acc.AW : acc.PW;
      t.Enseignant.ServiceRealiseComplementaire = annuel ? acc.PW : acc.AW;
      RetrisListes.Enseignants = true;
    }
    if (t.Genre == kGenreClasse) RetrisListes.Classes = true;
    if (t.Genre == kGenreSalle) {
      // Replaces the minutes just stored by the rate, computed from the period's minutes whatever
      // the annual setting; the complementary volume stays in minutes.
      t.Volume = TauxOccupationSalle(acc.P);
      RetrisListes.Salles = true;
    }
  }
  // A local cache: the record is rewritten in memory only, no command.
  XiModifier(TableRessources);
  RestaurerPositionsTables();
}

void CalculerTotauxRessources() {
  if (TableRessources == nullptr) return;
  // Emptied once for the whole pass, before the walk, since each teacher's computation fills its
  // own part.
  ViderCumuls();
  PreparerFamillesCFA();
  ParcourirRessources(
      [](void*) {
        // Each call restores the table positions it saved, so the walk finds its cursor where it
        // left it.
        CalculerTotauxRessourceCourante();
        return false;
      },
      nullptr);
}
