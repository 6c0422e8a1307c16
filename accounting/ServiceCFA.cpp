/*
 * Computes the yearly service of the current teacher, from the accumulated weekly and monthly
 * rows, the weekly contributions and the teacher's record, and presents it as values and texts.
 * CalculerServiceEnseignantCFA fills the shared ServiceCFA, and most of the getters read that
 * structure without recomputing, so it must be called first and again when the teacher changes.
 * Getters of unadjusted quotas read the current record instead. Amounts in the record and settings
 * are hundredths of an hour while sums are minutes, so conversions mark each crossing. A full
 * computation is kept and reused as long as its key matches.
 */
#include "accounting/ServiceCFA.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Statuts.h"
#include "courses/PeriodeTravail.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "accounting/CumulsSousFamilles.h"
#include "accounting/QuotitesProfesseurs.h"
#include "accounting/TextesStatuts.h"

// The user's choices: PeriodeRealise selects the weeks counted as done, VolumeRestant the kind of
// remainder shown by the texts.
ParametresCFAType ParametresCFA;
// Results of the last computation, for whichever teacher was current then; moving the resource
// cursor does not refresh them.
ResultatsCFA ServiceCFA;

namespace {

constexpr const char* kFamilleCFA = "CFA";

// Hundredths of an hour to minutes: 150 becomes 90. H goes the other way.
int32_t C(int32_t centiemes) { return TCustomTime::CentiemesEnMinutes(centiemes); }
int32_t H(int32_t minutes) { return TCustomTime::MinutesEnCentiemes(minutes); }

bool EnseignantCourantCFA() {
  return TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0 && TableRessources->Genre == kGenreEnseignant;
}

// The teacher's record (an empty one when the current resource is no teacher).
const TypeEnseignantRessource& Enseignant() {
  // The static empty record lets getters return zeros when there is no teacher. Otherwise the
  // reference is to the live row buffer and follows the resource cursor.
  static const TypeEnseignantRessource vide{};
  return EnseignantCourantCFA() ? TableRessources->Enseignant : vide;
}

// The day a living `JourServiceCFA` holds (read at its first use), else none.
struct JourFige {
  bool Actif = false, Lu = false;
  TDateTime Jour = 0;
};
JourFige jourFige;

TDateTime AujourdhuiCFA() {
  if (!jourFige.Actif) return DateDuJour();
  // The date is read once and then kept, so a series of computations that runs past midnight stays
  // on the same week.
  if (!jourFige.Lu) {
    jourFige.Jour = DateDuJour();
    jourFige.Lu = true;
  }
  return jourFige.Jour;
}

// Modes 0 and 1 stop at the previous and the current week, mode 2 at the last week of
// SemainesPeriode. Any other mode leaves the set as the caller passed it.
void PeriodeRealiseeCFA(TypeDomaineHebdomadaire& periode) {
  const int32_t mode = ParametresCFA.PeriodeRealise;
  if (mode == 0 || mode == 1) {
    // Ten days after the first date, 10 / 7 + 1 = 2.43 is cut to week 2: mode 1 gives weeks 1 to
    // 2, mode 0 week 1 alone. The day before the first date gives 0 and an empty set. Beyond week
    // 52 the year is complete.
    const int32_t k = static_cast<int32_t>((AujourdhuiCFA() - ParametresDeLaBase().PremiereDate()) / 7.0 + 1.0);
    const int32_t derniere = mode == 0 ? k - 1 : k;
    periode = TypeDomaineHebdomadaire{};
    if (k > 52) {
      periode = kDomaineComplet;
    } else if (k > 0) {
      periode.Inclure(1, derniere);
    }
  } else if (mode == 2) {
    periode = TypeDomaineHebdomadaire{};
    const int32_t derniere = TMethodesDomaine::DerniereSemaine(SemainesPeriode);
    if (derniere > 0) periode.Inclure(1, derniere);
  }
}

// A whole stored row (every week or month), zeros without one.
template <size_t N>
void CopierCumul(std::array<int32_t, N>& cible, const TFixedArrayOfInteger* source) {
  for (size_t i = 0; i < N; ++i) cible[i] = source != nullptr ? source->Element(static_cast<int32_t>(i)) : 0;
}

int32_t SommeCFA(const SemainesCFA& t, const TypeDomaineHebdomadaire& semaines) {
  int32_t s = 0;
  // Weeks count from 1 and the arrays from 0, so week w is at index w - 1.
  for (int32_t w = 1; w <= 52; ++w)
    if (semaines.Contient(w)) s += t[static_cast<size_t>(w - 1)];
  return s;
}

TypeDomaineHebdomadaire ApresPeriodeCFA() {
  TypeDomaineHebdomadaire apres = kDomaineComplet;
  apres -= ServiceCFA.Periode;
  return apres;
}

// Kind 0 is what is already placed after the period, kind 1 the yearly quota less what is done,
// kind 2 the quota less both. With a quota of 60000 hundredths (36000 minutes), 20000 minutes done
// and 10000 placed later, they give 10000, 16000 and 6000. A quota that is exceeded gives a
// negative result for kinds 1 and 2.
int32_t VolumeRestantCFA(int32_t genre, const SemainesCFA& t, int32_t annuel, bool planifiable) {
  const int32_t apres = SommeCFA(t, ApresPeriodeCFA());
  const int32_t fait = SommeCFA(t, ServiceCFA.Periode);
  switch (genre) {
    case 0: return apres;
    case 1: return planifiable ? C(annuel) - fait : 0;
    case 2: return planifiable ? C(annuel) - fait - apres : 0;
    default: return 0;
  }
}

std::string MinutesCFA(int32_t minutes) { return TCustomTime::MinutesEnTexte(minutes); }
// Zero and negative amounts become an empty text, which leaves the cell blank; use MinutesCFA
// where the sign or a zero matters.
std::string MinutesPositivesCFA(int32_t minutes) { return minutes > 0 ? MinutesCFA(minutes) : std::string(); }
std::string CentiemesCFA(int32_t centiemes) { return TCustomTime::CentiemesEnTexte(centiemes, false, true, std::string()); }
std::string CentiemesPositifsCFA(int32_t centiemes) { return centiemes > 0 ? CentiemesCFA(centiemes) : std::string(); }

// What a whole computation read besides the records: the results stay good while the same teacher
// is asked again and none of it, no record and no accumulated row has changed since.
struct CleServiceCFA {
  const void* Table = nullptr;
  uint32_t Enseignant = 0;
  uint64_t Modifications = 0, Cumuls = 0;
  // A full copy of the teacher's record, so a changed field is noticed even when nothing else in
  // the key moved.
  TypeEnseignantRessource Fiche{};
  int32_t PeriodeRealise = 0, T3Min = 0, Cycle = 0, SeuilHSS = 0, MaxHSS = 0, SeuilHSA = 0;
  TypeDomaineHebdomadaire Periode;

  // The record is compared byte for byte, padding included; a difference there costs a
  // recomputation at worst, not a wrong match.
  bool operator==(const CleServiceCFA& a) const {
    return Table == a.Table && Enseignant == a.Enseignant && Modifications == a.Modifications && Cumuls == a.Cumuls &&
           std::memcmp(&Fiche, &a.Fiche, sizeof Fiche) == 0 && PeriodeRealise == a.PeriodeRealise && T3Min == a.T3Min &&
           Cycle == a.Cycle && SeuilHSS == a.SeuilHSS && MaxHSS == a.MaxHSS && SeuilHSA == a.SeuilHSA &&
           Periode == a.Periode;
  }
};
bool resultatsValides = false;
CleServiceCFA cleResultats;
// Counts computations really carried out; a request answered from the kept results does not raise
// it.
uint64_t calculsEffectues = 0;

// Needs a current resource, which the caller has checked. A setting newly read by the computation
// must be added here and in the comparison, or old results would be served after it changes.
CleServiceCFA CleCourante(const TypeDomaineHebdomadaire& periode) {
  CleServiceCFA c;
  c.Table = TableRessources;
  c.Enseignant = XiNumeroCourant(TableRessources);
  c.Modifications = XiCompteurModifications();
  c.Cumuls = GenerationCumuls();
  c.Fiche = TableRessources->Enseignant;
  c.PeriodeRealise = ParametresCFA.PeriodeRealise;
  c.T3Min = Reglages.T3MinHSProfesseur;
  c.Cycle = Reglages.CycleT1Professeur;
  c.SeuilHSS = Reglages.SeuilHSSProfesseur;
  c.MaxHSS = Reglages.MaxHSSProfesseur;
  c.SeuilHSA = Reglages.SeuilHSAProfesseur;
  c.Periode = periode;
  return c;
}

}  // namespace

uint64_t CalculsServiceCFAEffectues() { return calculsEffectues; }

// Only the outermost instance fixes the day. The flag is taken in the initialiser, before the body
// activates the day, and a nested instance leaves the day already in force.
JourServiceCFA::JourServiceCFA() : exterieur_(!jourFige.Actif) {
  if (exterieur_) jourFige = JourFige{true, false, 0};
}

JourServiceCFA::JourServiceCFA(TDateTime jour) : exterieur_(!jourFige.Actif) {
  // The second flag marks the day as already read, so the given date is used and the clock is not
  // consulted.
  if (exterieur_) jourFige = JourFige{true, true, jour};
}

TDateTime JourCourantServiceCFA() { return AujourdhuiCFA(); }

JourServiceCFA::~JourServiceCFA() {
  // A nested instance must not clear the day, or the enclosing one would lose it halfway.
  if (exterieur_) jourFige = JourFige{};
}

// With the argument true, the accumulated rows are read again, or the kept results reused. With
// false, the figures are derived anew from the arrays now in ServiceCFA, which lets a caller
// change them beforehand. Without a current teacher nothing is touched.
void CalculerServiceEnseignantCFA(bool reinitialiser) {
  if (!EnseignantCourantCFA()) return;
  ResultatsCFA& r = ServiceCFA;
  TypeDomaineHebdomadaire periode;
  PeriodeRealiseeCFA(periode);
  // The key holds the resolved week set and not just the mode, so the passage to a new week
  // invalidates the results by itself.
  const CleServiceCFA cle = CleCourante(periode);
  if (reinitialiser && resultatsValides && cle == cleResultats) return;
  ++calculsEffectues;
  // A partial computation starts from the arrays of the last one, whatever teacher they were for.
  resultatsValides = reinitialiser;
  cleResultats = cle;
  // Copied by value, so nothing done to the resource row buffer by the calls below can alter it
  // midway.
  const TypeEnseignantRessource e = TableRessources->Enseignant;
  r.Periode = periode;
  SauverPointeurQuotite();
  const bool avecQuotites = AllerAuxQuotitesEnseignantCourant();
  SauverPointeurStatut();
  // T2ConventionnelStatut is given no status, so the cursor is placed on the teacher's own one
  // before it is called.
  if (TableStatuts != nullptr) XiAllerA(TableStatuts, e.Statut);
  if (reinitialiser) {
    // The reset also wipes the period, which has to be set again right after.
    r = ResultatsCFA{};
    r.Periode = periode;
    // Each sub-family's row read once, in place, for its weeks and months.
    const LigneCumulLue t1 = LigneCumulSousFamille(kFamilleCFA, "T1");
    const LigneCumulLue t3 = LigneCumulSousFamille(kFamilleCFA, "T3");
    const LigneCumulLue a1 = LigneCumulSousFamille(kFamilleCFA, "A1");
    const LigneCumulLue a2 = LigneCumulSousFamille(kFamilleCFA, "A2");
    CopierCumul(r.T1, t1.Semaines);
    CopierCumul(r.T2Prog, LigneCumulSousFamille(kFamilleCFA, "T2").Semaines);
    CopierCumul(r.T3, t3.Semaines);
    CopierCumul(r.A1, a1.Semaines);
    CopierCumul(r.A2, a2.Semaines);
    CopierCumul(r.T1T2, t1.SemainesT2);
    CopierCumul(r.MT1, t1.Mois);
    CopierCumul(r.MT3, t3.Mois);
    CopierCumul(r.MA1, a1.Mois);
    CopierCumul(r.MA2, a2.Mois);
  }
  const int32_t seuilSemaine = C(Reglages.SeuilHSSProfesseur);
  const int32_t maxSemaine = C(Reglages.MaxHSSProfesseur);
  const int32_t seuilAnnee = C(Reglages.SeuilHSAProfesseur);
  const int32_t quotiteMensuelle = C(e.QuotiteMensuelle);
  r.ST1 = SommeCFA(r.T1, kDomaineComplet);
  r.ST3 = SommeCFA(r.T3, kDomaineComplet);
  r.SA1 = SommeCFA(r.A1, kDomaineComplet);
  r.SA2 = SommeCFA(r.A2, kDomaineComplet);
  // Absences in minutes reduce the quotas in proportion. With a service of 36000 minutes and 3600
  // of absence, a T1 of 40000 hundredths becomes 40000 x 32400 / 36000 = 36000. T2 is derived from
  // the reduced T1 and not scaled itself. Absences above the service would turn T1 and T3
  // negative, hence the floor at 0.
  const int32_t absences = r.SA1 + r.SA2;
  if (absences != 0) {
    const int32_t s = C(e.QuotiteService);
    r.T1Ajuste = std::max(0, MulDiv(e.QuotiteT1, s - absences, s));
    r.T2Ajuste = T2ConventionnelStatut(r.T1Ajuste);
    r.T3Ajuste = std::max(0, MulDiv(e.QuotiteT3, s - absences, s));
  } else {
    r.T1Ajuste = std::max(0, e.QuotiteT1);
    r.T2Ajuste = e.QuotiteT2;
    r.T3Ajuste = std::max(0, e.QuotiteT3);
  }
  // The service stays in hundredths, so the minutes of absence are converted back before the
  // subtraction.
  r.ServiceAjuste = e.QuotiteService - H(absences);
  // Scaled twice, by the months worked and then by the share of the annual threshold. A setting of
  // 6000 minutes over 6 months gives 3000, and a service of half the threshold brings it to 1500.
  // A monthly quota takes the place of the service, which brings the minimum down to a month for
  // the loop over months.
  r.T3Min = MulDiv(C(Reglages.T3MinHSProfesseur), e.NombreMois, 12);
  r.T3Min = MulDiv(r.T3Min, quotiteMensuelle != 0 ? quotiteMensuelle : C(r.ServiceAjuste), seuilAnnee);
  // Mode 1 counts T3 as it really is, with no minimum, though r.T3Min still reports the computed
  // value.
  const int32_t minimum = e.ModeCalculHS == 1 ? 0 : r.T3Min;
  if (reinitialiser) CopierCumul(r.T2Conv, LigneCumulT2Converti(kGenreCumulEnseignant, kFamilleCFA).Semaines);
  const int32_t n = Reglages.CycleT1Professeur;
  for (size_t i = 0; i < 52; ++i) {
    const int32_t w = static_cast<int32_t>(i) + 1;
    const int32_t contribution = avecQuotites ? C(QuotiteSemaineCourante(w)) : 0;
    const int32_t base = r.T1[i] + r.T3[i] + r.A1[i];
    // A week whose load passes the threshold leaves neither T2 nor free time.
    if (base + r.T2Prog[i] > seuilSemaine) {
      r.T2Reel[i] = 0;
      r.Disponible[i] = 0;
    } else {
      // With a contribution of 2100 minutes, a base of 1200, 120 of A2, 600 of converted T2 and
      // none programmed, real T2 is 780, the time available 180 and the T2 gap 180. Real T2 stops
      // at 0, while the available time may go negative and so shows an overloaded week.
      r.T2Reel[i] = std::max(0, contribution - base - r.A2[i]);
      r.Disponible[i] = contribution - base - r.T2Conv[i] - r.T2Prog[i] - r.A2[i];
    }
    r.EcartT2[i] = r.T2Reel[i] - r.T2Conv[i];
    r.Total1[i] = r.T2Reel[i] + base;
    r.Total2[i] = r.Total1[i] + r.A2[i];
    // Weekly overtime exists only when no real T2 is left, so the excess is that of the base
    // alone. A base of 2700 against a threshold of 2400 exceeds it by 300, cut to 240 under a
    // maximum of 240. A week that passed the threshold only through programmed T2 has no positive
    // excess.
    const int32_t exces = r.T2Reel[i] > 0 ? 0 : r.Total1[i] - seuilSemaine;
    // With a monthly quota the surplus is counted by month further down, so counting it here too
    // would pay it twice.
    if (exces > 0 && quotiteMensuelle == 0) r.HSS[i] = std::min(exces, maxSemaine);
    if (e.MaxT1Cycle > 0) {
      // The cycle is a sliding window of n weeks starting at week w and must end by week 52: with
      // n = 4 the last start is week 49. Later starts hold 0, which also keeps the inner loop
      // within the array.
      if (n < 1 || w + n - 1 > 52) {
        r.CycleT1[i] = 0;
      } else {
        int32_t cycle = 0;
        for (int32_t k = 0; k < n; ++k) cycle += r.T1[i + static_cast<size_t>(k)];
        r.CycleT1[i] = cycle;
        // An excess is recorded on the first week of its window, not on all the weeks it covers.
        if (cycle > C(e.MaxT1Cycle)) r.DepassementT1Cycle.Inclure(w);
      }
    }
    if (e.MaxT1Hebdo > 0 && r.T1T2[i] > C(e.MaxT1Hebdo)) r.DepassementT1Semaine.Inclure(w);
  }
  r.ST2Conv = SommeCFA(r.T2Conv, kDomaineComplet);
  // The retained T3 is raised to the minimum for the overtime figures only; TotalFait keeps the
  // actual T3.
  r.T3Retenu = std::max(r.ST3, minimum);
  r.TotalFait = r.ST1 + r.ST2Conv + r.ST3 + r.SA1;
  const int32_t totalRetenu = r.ST1 + r.ST2Conv + r.T3Retenu + r.SA1;
  r.ResteT1 = C(r.T1Ajuste) - r.ST1;
  r.ResteT3 = C(r.T3Ajuste) - r.ST3;
  const int32_t hss = SommeCFA(r.HSS, kDomaineComplet);
  if (quotiteMensuelle == 0) {
    // Weekly overtime is taken out first so it is not counted again. With 100000 minutes retained,
    // 600 of weekly overtime, a threshold of 96000 and a service of 90000 without A2, HSA is 3400
    // and HC the 6000 between service and threshold. HC uses HSA, so the order matters.
    r.HSA = std::max(0, totalRetenu - hss - seuilAnnee);
    r.HC = std::max(0, totalRetenu - hss - r.HSA - (C(e.QuotiteService) - r.SA2));
  } else {
    if (reinitialiser) CopierCumul(r.MT2Conv, LigneCumulT2Converti(kGenreCumulEnseignant, kFamilleCFA).Mois);
    int32_t hc = 0;
    // Each month is judged alone: with a quota of 7200 and no A2, totals of 7500 and 6900 give 300
    // and 0, so a light month does not offset a heavy one. HC is the sum, and HSA stays 0 in this
    // case.
    for (size_t m = 0; m < 13; ++m) {
      r.MT3Retenu[m] = std::max(r.MT3[m], minimum);
      r.MTotal[m] = r.MT1[m] + r.MT2Conv[m] + r.MT3Retenu[m] + r.MA1[m];
      r.HCM[m] = std::max(0, r.MTotal[m] - (quotiteMensuelle - r.MA2[m]));
      hc += r.HCM[m];
    }
    r.HSA = 0;
    r.HC = hc;
  }
  // Restored in the reverse order of the saves, so the caller finds both cursors where they were.
  RestaurerPointeurStatut();
  RestaurerPointeurQuotite();
}

TypeDomaineHebdomadaire DepassementT1EnseignantCourant(bool parCycle) {
  CalculerServiceEnseignantCFA(true);
  // The computation returns early without a teacher and leaves the former results in place; this
  // test keeps them from being returned as the answer.
  if (!EnseignantCourantCFA()) return TypeDomaineHebdomadaire{};
  return parCycle ? ServiceCFA.DepassementT1Cycle : ServiceCFA.DepassementT1Semaine;
}

// The adjusted value comes from the last computation, the other from the live record, so the two
// agree on a teacher only if the computation followed the last cursor move.
int32_t ApportEnseignantCFA(bool ajuste) { return ajuste ? ServiceCFA.ServiceAjuste : Enseignant().QuotiteService; }
int32_t NombreMoisEnseignantCFA() { return Enseignant().NombreMois; }
int32_t QuotiteMensuelleEnseignantCFA() { return Enseignant().QuotiteMensuelle; }
int32_t ModeCalculHSEnseignantCFA() { return Enseignant().ModeCalculHS; }
int32_t T1EnseignantCFA(bool ajuste) { return ajuste ? ServiceCFA.T1Ajuste : Enseignant().QuotiteT1; }
int32_t T2EnseignantCFA(bool ajuste) { return ajuste ? ServiceCFA.T2Ajuste : Enseignant().QuotiteT2; }
int32_t T3EnseignantCFA(bool ajuste) { return ajuste ? ServiceCFA.T3Ajuste : Enseignant().QuotiteT3; }
int32_t T1MaxSemaineEnseignantCFA() { return Enseignant().MaxT1Hebdo; }
int32_t T1MaxCycleEnseignantCFA() { return Enseignant().MaxT1Cycle; }
int32_t TotalT1CFA() { return ServiceCFA.ST1; }
int32_t TotalT2ConventionnelCFA() { return ServiceCFA.ST2Conv; }
int32_t TotalT3CFA() { return ServiceCFA.ST3; }
int32_t TotalA1CFA() { return ServiceCFA.SA1; }
int32_t T3MinimumCFA() { return ServiceCFA.T3Min; }
int32_t TotalT3RetenuCFA() { return ServiceCFA.T3Retenu; }
int32_t TotalServiceCFA() { return ServiceCFA.TotalFait; }
int32_t ResteT1CFA() { return ServiceCFA.ResteT1; }
int32_t ResteT3CFA() { return ServiceCFA.ResteT3; }
int32_t HeuresSupAnneeCFA() { return ServiceCFA.HSA; }
int32_t HeuresComplementairesCFA() { return ServiceCFA.HC; }
int32_t HeuresSupSemainesCFA(const TypeDomaineHebdomadaire& semaines) { return SommeCFA(ServiceCFA.HSS, semaines); }
int32_t HeuresA2SemainesCFA(const TypeDomaineHebdomadaire& semaines) { return SommeCFA(ServiceCFA.A2, semaines); }
// The sums of what is done use the period fixed by the last computation, so a change of
// ParametresCFA.PeriodeRealise shows only after a new one.
int32_t T1RealiseCFA() { return SommeCFA(ServiceCFA.T1, ServiceCFA.Periode); }
int32_t T2RealiseCFA() { return SommeCFA(ServiceCFA.T2Reel, ServiceCFA.Periode); }
int32_t T2ConventionnelRealiseCFA() { return SommeCFA(ServiceCFA.T2Conv, ServiceCFA.Periode); }
int32_t T3RealiseCFA() { return SommeCFA(ServiceCFA.T3, ServiceCFA.Periode); }
int32_t A1RealiseCFA() { return SommeCFA(ServiceCFA.A1, ServiceCFA.Periode); }
int32_t Total1RealiseCFA() { return SommeCFA(ServiceCFA.Total1, ServiceCFA.Periode); }
int32_t A2RealiseCFA() { return SommeCFA(ServiceCFA.A2, ServiceCFA.Periode); }
int32_t EcartT2RealiseCFA() { return SommeCFA(ServiceCFA.EcartT2, ServiceCFA.Periode); }
int32_t TempsNonUtiliseRealiseCFA() { return SommeCFA(ServiceCFA.Disponible, ServiceCFA.Periode); }

// The remainders start from the quota of the record, before any reduction for absences.
int32_t VolumeRestantT1CFA(int32_t genre) { return VolumeRestantCFA(genre, ServiceCFA.T1, Enseignant().QuotiteT1, true); }
int32_t VolumeRestantT2CFA(int32_t genre) { return VolumeRestantCFA(genre, ServiceCFA.T2Conv, Enseignant().QuotiteT2, true); }
int32_t VolumeRestantT3CFA(int32_t genre) { return VolumeRestantCFA(genre, ServiceCFA.T3, Enseignant().QuotiteT3, true); }
// A1 and A2 have no yearly quota, so kinds 1 and 2 give 0 and only the hours placed after the
// period are reported.
int32_t VolumeRestantA1CFA(int32_t genre) { return VolumeRestantCFA(genre, ServiceCFA.A1, 0, false); }
int32_t VolumeRestantA2CFA(int32_t genre) { return VolumeRestantCFA(genre, ServiceCFA.A2, 0, false); }
// A2 is left out of the total, as it is from TotalFait.
int32_t VolumeRestantTotalCFA(int32_t genre) {
  return VolumeRestantT1CFA(genre) + VolumeRestantT2CFA(genre) + VolumeRestantT3CFA(genre) + VolumeRestantA1CFA(genre);
}

std::string TexteApportEnseignantCFA(bool ajuste) { return CentiemesCFA(ApportEnseignantCFA(ajuste)); }
std::string TexteNombreMoisEnseignantCFA() { return std::to_string(NombreMoisEnseignantCFA()); }
std::string TexteQuotiteMensuelleEnseignantCFA() { return CentiemesPositifsCFA(QuotiteMensuelleEnseignantCFA()); }
std::string TexteModeCalculHSEnseignantCFA() {
  return TraduireCle(ModeCalculHSEnseignantCFA() == 1 ? "EcrRessoT3reel" : "SupConstT3_min3");
}
std::string TexteCoefficientT2EnseignantCFA() { return TexteCoefficientT2StatutNumero(Enseignant().Statut); }
std::string TexteT1EnseignantCFA(bool ajuste) { return CentiemesCFA(T1EnseignantCFA(ajuste)); }
std::string TexteT2EnseignantCFA(bool ajuste) { return CentiemesCFA(T2EnseignantCFA(ajuste)); }
std::string TexteT3EnseignantCFA(bool ajuste) { return CentiemesCFA(T3EnseignantCFA(ajuste)); }
std::string TexteT1MaxSemaineEnseignantCFA() { return CentiemesPositifsCFA(T1MaxSemaineEnseignantCFA()); }
std::string TexteT1MaxCycleEnseignantCFA() { return CentiemesPositifsCFA(T1MaxCycleEnseignantCFA()); }
std::string TexteTotalT1CFA() { return MinutesPositivesCFA(TotalT1CFA()); }
std::string TexteTotalT2ConventionnelCFA() { return MinutesPositivesCFA(TotalT2ConventionnelCFA()); }
std::string TexteTotalT3RetenuCFA() { return MinutesPositivesCFA(TotalT3RetenuCFA()); }
std::string TexteTotalA1CFA() { return MinutesPositivesCFA(TotalA1CFA()); }
// Shown even at zero or below, since a negative remainder tells that the quota is exceeded.
std::string TexteResteT1CFA() { return MinutesCFA(ResteT1CFA()); }
std::string TexteResteT3CFA() { return MinutesCFA(ResteT3CFA()); }
std::string TexteHeuresSupSemainesCFA(const TypeDomaineHebdomadaire& semaines) {
  return MinutesPositivesCFA(HeuresSupSemainesCFA(semaines));
}
std::string TexteHeuresA2Semaines(const TypeDomaineHebdomadaire& semaines) {
  return MinutesPositivesCFA(HeuresA2SemainesCFA(semaines));
}
std::string TexteHeuresSupAnneeCFA() { return MinutesPositivesCFA(HeuresSupAnneeCFA()); }
std::string TexteHeuresComplementairesCFA() { return MinutesPositivesCFA(HeuresComplementairesCFA()); }
std::string TexteT1RealiseCFA() { return MinutesPositivesCFA(T1RealiseCFA()); }
std::string TexteT2RealiseCFA() { return MinutesPositivesCFA(T2RealiseCFA()); }
std::string TexteT3RealiseCFA() { return MinutesPositivesCFA(T3RealiseCFA()); }
std::string TexteA1RealiseCFA() { return MinutesPositivesCFA(A1RealiseCFA()); }
std::string TexteTotal1RealiseCFA() { return MinutesPositivesCFA(Total1RealiseCFA()); }
std::string TexteA2RealiseCFA() { return MinutesPositivesCFA(A2RealiseCFA()); }
std::string TexteEcartT2RealiseCFA() {
  const int32_t ecart = EcartT2RealiseCFA();
  // The sign is written by hand and the text made from the absolute value, so a gap of -90 is a
  // dash, a space and the text of 90 minutes.
  return ecart < 0 ? "- " + MinutesCFA(-ecart) : MinutesCFA(ecart);
}
std::string TexteVolumeRestantT1CFA() { return MinutesCFA(VolumeRestantT1CFA(ParametresCFA.VolumeRestant)); }
std::string TexteVolumeRestantT2CFA() { return MinutesCFA(VolumeRestantT2CFA(ParametresCFA.VolumeRestant)); }
std::string TexteVolumeRestantT3CFA() { return MinutesCFA(VolumeRestantT3CFA(ParametresCFA.VolumeRestant)); }
std::string TexteVolumeRestantA1CFA() { return MinutesCFA(VolumeRestantA1CFA(ParametresCFA.VolumeRestant)); }
std::string TexteVolumeRestantA2CFA() { return MinutesCFA(VolumeRestantA2CFA(ParametresCFA.VolumeRestant)); }
