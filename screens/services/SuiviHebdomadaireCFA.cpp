/*
 * Turns the computed apprenticeship service and the teachers' weekly contributions into the cells,
 * totals, tooltips and red marks of the weekly follow-up. The contributions are first merged into
 * one structure for the chosen teachers; the other functions combine it with the results in the
 * global ::ServiceCFA, which they read without computing it. Contributions are in hundredths of an
 * hour and the results' weekly values in minutes, so comparisons convert one side. Totals go
 * through one summing routine, whose weeks are given as a bit mask, then through a text or a limit
 * test. Routines that move the cursors of the shared tables save and restore them, including the
 * last one, which writes new contributions.
 */
#include "screens/services/SuiviHebdomadaireCFA.h"

#include "data/base/CommandesParametresBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "data/tables/Statuts.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Calendrier.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "accounting/QuotitesProfesseurs.h"
#include "accounting/ServiceCFA.h"

namespace velcor::services {

namespace {

// Weeks run from 1 to 52 and arrays from 0. Week 0 would wrap to a huge index, so a week received
// from outside must be checked first.
size_t IndiceSuivi(int32_t semaine) { return static_cast<size_t>(semaine - 1); }
bool SemaineSuiviValide(int32_t semaine) { return semaine >= 1 && semaine <= 52; }

std::string CentiemesSuivi(int32_t centiemes) { return TCustomTime::CentiemesEnTexte(centiemes, false, true, {}); }
// Zero and negative values give an empty cell.
std::string MinutesPositivesSuivi(int32_t minutes) { return minutes > 0 ? TCustomTime::MinutesEnTexte(minutes) : std::string(); }

// The status share of a teacher: its status's contribution over the status's application weeks.
int32_t PartStatutSuivi(uint32_t enseignant) {
  // The answer is 0 without tables, for a record that is not a teacher, for a teacher without
  // status and for a status without application weeks. The division drops the remainder: 65000
  // hundredths over 36 weeks gives 1805.
  if (TableRessources == nullptr || TableStatuts == nullptr) return 0;
  SauverPositionRessources();
  int32_t part = 0;
  if (XiAllerA(TableRessources, enseignant) && TableRessources->Genre == kGenreEnseignant) {
    SauverPointeurStatut();
    const uint32_t statut = TableRessources->Enseignant.Statut;
    if (statut != 0 && XiAllerA(TableStatuts, statut)) {
      const int32_t n = TMethodesDomaine::NombreSemaines(TableStatuts->DomaineApplication);
      part = n > 0 ? TableStatuts->Apport / n : 0;
    }
    // Restored even when the status was not found; the two restorations run in the reverse order
    // of the saves.
    RestaurerPointeurStatut();
  }
  RestaurerPositionRessources();
  return part;
}

}  // namespace

TypeAffichageSuiviHebdomadaireProfesseur PreparerApportsSuiviHebdomadaire(const std::vector<uint32_t>& enseignants) {
  TypeAffichageSuiviHebdomadaireProfesseur a;
  if (TableRessources == nullptr) return a;
  SauverPositionRessources();
  // Both cursors are saved because reaching a teacher's contributions moves the second table as
  // well.
  SauverPositionQuotites();
  bool premier = true;
  for (uint32_t e : enseignants) {
    // A teacher who is not found is skipped, so the title and first values come from the first one
    // found, which need not be the first in the list.
    if (!XiAllerA(TableRessources, e)) continue;
    // Starts at zero, so a teacher without contribution records counts as 0 in each week and can
    // still differ from the others.
    std::array<int32_t, 52> apports{};
    // Works on the teacher the previous move made current, so the order of the two calls matters.
    if (AllerAuxQuotitesEnseignantCourant())
      for (int32_t w = 1; w <= 52; ++w) apports[IndiceSuivi(w)] = QuotiteSemaineCourante(w);
    if (premier) {
      a.Titre = NomCompletEnseignant(true, true);
      a.Apports = apports;
      premier = false;
      continue;
    }
    a.Titre = TraduireCle("SupConstLa_s\xE9lection2");
    // A week marked as different stays marked: with 1800, 1500 and 1500, the second teacher sets
    // the mark and the third compares with the mark, not with 1500.
    for (size_t i = 0; i < 52; ++i)
      if (a.Apports[i] != apports[i]) a.Apports[i] = kApportsDifferents;
  }
  RestaurerPositionQuotites();
  RestaurerPositionRessources();
  return a;
}

std::vector<ColonneSuivi> ColonnesSuivi(int32_t options, bool avecHCM) {
  // The order of insertion is the order of the columns. With only the programmed T2 chosen and no
  // HCM there are ten: these three, T2, then the six from T3 to Total2.
  std::vector<ColonneSuivi> c{ColonneSuivi::Semaine, ColonneSuivi::Quotite, ColonneSuivi::T1};
  if (options & kSuiviT2Theorique) c.push_back(ColonneSuivi::T2Th);
  if (options & kSuiviT2Programme) c.push_back(ColonneSuivi::T2);
  if (options & kSuiviT2Realise) c.push_back(ColonneSuivi::T2Realise);
  if (options & kSuiviEcartT2) c.push_back(ColonneSuivi::EcartT2);
  for (ColonneSuivi x : {ColonneSuivi::T3, ColonneSuivi::A1, ColonneSuivi::Total1, ColonneSuivi::HSS, ColonneSuivi::A2,
                         ColonneSuivi::Total2})
    c.push_back(x);
  if (avecHCM) c.push_back(ColonneSuivi::HCM);
  return c;
}

const char* CleColonneSuivi(ColonneSuivi c) {
  switch (c) {
    case ColonneSuivi::Semaine: return "SupConstSem.2";
    case ColonneSuivi::Quotite: return "SupConstApport1";
    case ColonneSuivi::T1: return "SupConstT12";
    case ColonneSuivi::T2Th: return "SupConstT2_conv.5";
    case ColonneSuivi::T2: return "SupConstT2_prog.5";
    // The literal is cut after the escape because a hexadecimal escape takes in each hex digit
    // that follows, and the "a" is one.
    case ColonneSuivi::T2Realise: return "SupConstT2_r\xE9""al.6";
    case ColonneSuivi::EcartT2: return "SupConstEcart_t24";
    case ColonneSuivi::T3: return "SupConstT32";
    case ColonneSuivi::A1: return "SupConstA12";
    case ColonneSuivi::Total1: return "SupConstTotal12";
    case ColonneSuivi::HSS: return "SupConstHs/s4";
    case ColonneSuivi::A2: return "SupConstA22";
    case ColonneSuivi::Total2: return "EcrQuotiteCFATotal2";
    case ColonneSuivi::HCM: return "SupConstHc/m4";
  }
  return "";
}

const char* NomColonneSuivi(ColonneSuivi c) {
  switch (c) {
    case ColonneSuivi::Semaine: return "N\xDD Semaine";
    case ColonneSuivi::Quotite: return "Quotit\xE9";
    case ColonneSuivi::T1: return "T1";
    case ColonneSuivi::T2Th: return "T2 Th\xE9orique";
    case ColonneSuivi::T2: return "T2";
    case ColonneSuivi::T2Realise: return "T2 R\xE9" "alis\xE9";
    case ColonneSuivi::EcartT2: return "Ecart T2";
    case ColonneSuivi::T3: return "T3";
    case ColonneSuivi::A1: return "A1";
    case ColonneSuivi::Total1: return "Total 1";
    case ColonneSuivi::HSS: return "HSS";
    case ColonneSuivi::A2: return "A2";
    case ColonneSuivi::Total2: return "Total 2";
    case ColonneSuivi::HCM: return "HCM";
  }
  return "";
}

std::string BulleColonneSuivi(ColonneSuivi c) {
  // The setting is in hundredths of an hour, so it passes through minutes to read like the times
  // in the cells.
  const std::string seuil = TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(Reglages.SeuilHSSProfesseur));
  switch (c) {
    case ColonneSuivi::T2Th: return TraduireCle("EcrQuotiteCFAHintT2TheoriqueHebdo");
    case ColonneSuivi::T2Realise:
      return TraduireCle("SupConstSi_(t1_+_t2_programm\xE9_+_t3_+_a1)_>25") + " " + seuil + "\n" +
             TraduireCle("EcrQuotiteCFAHintT2RealiseHebdo2") + "\n" + TraduireCle("EcrQuotiteCFAHintT2RealiseHebdo3");
    case ColonneSuivi::EcartT2:
      return TraduireCle("EcrQuotiteCFAHintEcartT2Hebdo1") + "\n" + TraduireCle("EcrQuotiteCFAHintEcartT2Hebdo2");
    case ColonneSuivi::Total1: return TraduireCle("EcrQuotiteCFAHintTotal1Hebdo");
    case ColonneSuivi::HSS:
      return TraduireCle("EcrQuotiteCFAHintHSHebdo") + " " + seuil + " " + TraduireCle("EcrQuotiteCFAHintHSHebdo2") + " " +
             TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(Reglages.MaxHSSProfesseur)) + " ]";
    case ColonneSuivi::Total2: return TraduireCle("EcrQuotiteCFAHintTotal2Hebdo");
    case ColonneSuivi::HCM: return TraduireCle("EcrQuotiteCFAHintHCM");
    default: return {};
  }
}

std::string CategorieColonneSuivi(ColonneSuivi c) {
  switch (c) {
    case ColonneSuivi::T1: return "T1";
    case ColonneSuivi::T2: return "T2";
    case ColonneSuivi::T3: return "T3";
    case ColonneSuivi::A1: return "A1";
    case ColonneSuivi::A2: return "A2";
    // The theoretical and realised T2, like the gap and the totals, have no category.
    default: return {};
  }
}

bool ColonneHCMSuivi(const std::vector<uint32_t>& enseignants) {
  // The column needs exactly one teacher; an empty or multiple selection goes without it.
  if (enseignants.size() != 1 || TableRessources == nullptr) return false;
  SauverPositionRessources();
  // The order of the tests matters: the record is read only after the move succeeded, and its
  // teacher part only once its kind is known.
  const bool avec = XiAllerA(TableRessources, enseignants.front()) && TableRessources->Genre == kGenreEnseignant &&
                    TableRessources->Enseignant.QuotiteMensuelle > 0;
  RestaurerPositionRessources();
  return avec;
}

std::vector<int32_t> LignesTotauxSuivi(int32_t options) {
  // These numbers are the row kinds that SemainesLigneTotauxSuivi turns into weeks, so both must
  // change together.
  std::vector<int32_t> lignes;
  if (options & kSuiviTotalRealise) lignes.push_back(1);
  if (options & kSuiviTotalSelection) lignes.push_back(2);
  if (options & kSuiviTotalAnnee) lignes.push_back(3);
  return lignes;
}

std::string TexteApportSemaineSuivi(const TypeAffichageSuiviHebdomadaireProfesseur& a, int32_t semaine) {
  if (!SemaineSuiviValide(semaine)) return {};
  return TexteApportSuivi(a.Apports[IndiceSuivi(semaine)]);
}

std::string TexteCelluleSuivi(ColonneSuivi c, int32_t semaine) {
  const SemainesCFA* t = TableauSuivi(c);
  // The week, contribution and HCM columns have no weekly table and give an empty text here.
  if (t == nullptr || !SemaineSuiviValide(semaine)) return {};
  return TexteValeurSuivi(c, (*t)[IndiceSuivi(semaine)]);
}


namespace {

inline bool Total2Rouge(int32_t total2, int32_t apport) {
  // The texts are "H<letter>MM", the contribution's minutes rounded from its hundredths, the total
  // written only above 0 and the contribution always (with "-" below 0, "xx" where it differs):
  // they read the same exactly when both are the same positive hours and minutes. Compared as
  // numbers so that the weekly print's rows need not write either text.
  if (apport < 0 || total2 <= 0) return true;
  // Minutes are rounded to the nearest: 1833 hundredths are 18 hours and (33 * 60 + 50) / 100 = 20
  // minutes, equal to a total of 1100. Even 99 hundredths give 59 minutes, so no carry into the
  // hours is needed.
  return apport / 100 != total2 / 60 || (apport % 100 * 60 + 50) / 100 != total2 % 60;
}

// A week cell's red mark; `maxT1` the teacher's T1 limit per week in minutes, 0 without one.
inline bool RougeSemaineSuivi(ColonneSuivi c, size_t i, int32_t maxT1, const TypeAffichageSuiviHebdomadaireProfesseur& a) {
  // A week that just reaches the limit is not marked, and without a limit none is.
  if (c == ColonneSuivi::T1) return maxT1 > 0 && ::ServiceCFA.T1[i] > maxT1;
  if (c == ColonneSuivi::Total2) return Total2Rouge(::ServiceCFA.Total2[i], a.Apports[i]);
  return false;
}

int32_t MaxT1SemaineSuivi(ColonneSuivi c) {
  // Found once per column, not per week; the limit comes in hundredths and is turned into minutes
  // to compare with the T1 values.
  if (c != ColonneSuivi::T1) return 0;
  const int32_t max = T1MaxSemaineEnseignantCFA();
  return max > 0 ? TCustomTime::CentiemesEnMinutes(max) : 0;
}

}  // namespace

bool CelluleSuiviRouge(ColonneSuivi c, int32_t semaine, const TypeAffichageSuiviHebdomadaireProfesseur& a) {
  if (!SemaineSuiviValide(semaine)) return false;
  return RougeSemaineSuivi(c, IndiceSuivi(semaine), MaxT1SemaineSuivi(c), a);
}

bool Total2SuiviRouge(int32_t total2, int32_t apport) { return Total2Rouge(total2, apport); }

uint64_t RougesSemainesSuivi(ColonneSuivi c, const TypeAffichageSuiviHebdomadaireProfesseur& a) {
  const int32_t maxT1 = MaxT1SemaineSuivi(c);
  // Week w is bit w - 1, so week 52 is bit 51 and the 52 marks fit in 64 bits.
  uint64_t bits = 0;
  // One loop per column, so that each runs without the column's test.
  const auto marquer = [&](ColonneSuivi x) {
    // The cast must come before the shift: shifting a 32-bit value by 32 or more is undefined,
    // which would spoil the weeks from 33 on.
    for (size_t i = 0; i < 52; ++i) bits |= static_cast<uint64_t>(RougeSemaineSuivi(x, i, maxT1, a)) << i;
  };
  if (c == ColonneSuivi::T1)
    marquer(ColonneSuivi::T1);
  else if (c == ColonneSuivi::Total2)
    marquer(ColonneSuivi::Total2);
  return bits;
}

const SemainesCFA* TableauSuivi(ColonneSuivi c) {
  // The pointers lead into the global results, so they stay valid after the return but show the
  // values of whichever computation came last.
  const ResultatsCFA& r = ::ServiceCFA;
  switch (c) {
    case ColonneSuivi::T1: return &r.T1;
    case ColonneSuivi::T2Th: return &r.T2Conv;
    case ColonneSuivi::T2: return &r.T2Prog;
    case ColonneSuivi::T2Realise: return &r.T2Reel;
    case ColonneSuivi::EcartT2: return &r.EcartT2;
    case ColonneSuivi::T3: return &r.T3;
    case ColonneSuivi::A1: return &r.A1;
    case ColonneSuivi::Total1: return &r.Total1;
    case ColonneSuivi::HSS: return &r.HSS;
    case ColonneSuivi::A2: return &r.A2;
    case ColonneSuivi::Total2: return &r.Total2;
    default: return nullptr;
  }
}


// The realised T2 and the gap are written also when 0 (the gap also when negative).
std::string TexteValeurSuivi(ColonneSuivi c, int32_t minutes) {
  // A realised T2 of 0 is written, unlike the other durations, but a negative one gives an empty
  // text.
  if (c == ColonneSuivi::T2Realise) return minutes >= 0 ? TCustomTime::MinutesEnTexte(minutes) : std::string();
  if (c == ColonneSuivi::EcartT2) return TCustomTime::MinutesEnTexte(minutes);
  return MinutesPositivesSuivi(minutes);
}

std::string TexteApportSuivi(int32_t apport) {
  // The mark for differing teachers is tested before any conversion, since it is not a duration.
  return apport == kApportsDifferents ? std::string("xx") : CentiemesSuivi(apport);
}


TypeDomaineHebdomadaire SemainesLigneTotauxSuivi(int32_t genre, const TypeDomaineHebdomadaire& selection) {
  switch (genre) {
    // The realised weeks are those of the computed results, not the user's setting read afresh. An
    // unknown kind gives no weeks, hence empty totals.
    case 1: return ::ServiceCFA.Periode;
    case 2: return selection;
    case 3: return kDomaineComplet;
    default: return {};
  }
}

TypeEnsembleMois MoisCompletsSuivi(const TypeDomaineHebdomadaire& semaines) {
  return TMethodesDomaine::MoisComplets(semaines, true, ParametresDeLaBase().PremiereDate());
}

SemainesCFA MasqueSemainesSuivi(const TypeDomaineHebdomadaire& semaines) {
  SemainesCFA masque;
  // The value -1 has all its bits set, so "value & mask" keeps the value, negative ones included,
  // and 0 removes it.
  for (int32_t w = 1; w <= 52; ++w) masque[IndiceSuivi(w)] = semaines.Contient(w) ? -1 : 0;
  return masque;
}

SommesSuivi SommesTotalSuivi(const TypeDomaineHebdomadaire& semaines, const TypeAffichageSuiviHebdomadaireProfesseur& a,
                             TypeEnsembleMois mois) {
  // A caller with several totals over the same weeks can build the mask once and use the other
  // overload directly.
  return SommesTotalSuivi(MasqueSemainesSuivi(semaines), a, mois);
}

SommesSuivi SommesTotalSuivi(const SemainesCFA& masque, const TypeAffichageSuiviHebdomadaireProfesseur& a,
                             TypeEnsembleMois mois) {
  // All sums start at 0, and the week column's stays there. The entries are indexed by the value
  // of the column's enumerator.
  SommesSuivi s{};
  const auto x = [](ColonneSuivi c) { return static_cast<size_t>(c); };
  constexpr ColonneSuivi kValeurs[] = {ColonneSuivi::T1,      ColonneSuivi::T2Th, ColonneSuivi::T2,     ColonneSuivi::T2Realise,
                                       ColonneSuivi::EcartT2, ColonneSuivi::T3,   ColonneSuivi::A1,     ColonneSuivi::Total1,
                                       ColonneSuivi::HSS,     ColonneSuivi::A2,   ColonneSuivi::Total2};
  // Every column sums through the mask, without a branch.
  int32_t apports = 0;
  // Contributions of 0 or less add nothing, so negative entries cannot lower the total. The result
  // stays in hundredths while the sums below are in minutes.
  for (size_t i = 0; i < 52; ++i) apports += (a.Apports[i] > 0 ? a.Apports[i] : 0) & masque[i];
  s[x(ColonneSuivi::Quotite)] = apports;
  for (ColonneSuivi c : kValeurs) {
    // The pointer is used without a test because each column of kValeurs has a table in
    // TableauSuivi; a column added to one needs its entry in the other.
    const SemainesCFA& t = *TableauSuivi(c);
    int32_t somme = 0;
    // Weeks of 120, 90 and 60 minutes under the mask -1, 0, -1 give 180. A gap of -30 in a kept
    // week is subtracted as it should be.
    for (size_t i = 0; i < 52; ++i) somme += t[i] & masque[i];
    s[x(c)] = somme;
  }
  // HCM is summed by school month, not by week, and does not look at the mask: bit m - 1 stands
  // for month m, so a set of 5 adds months 1 and 3. With an empty set the sum stays 0.
  for (int32_t m = 1; m <= 13; ++m)
    if (mois & (1u << (m - 1))) s[x(ColonneSuivi::HCM)] += ::ServiceCFA.HCM[static_cast<size_t>(m - 1)];
  return s;
}

std::string TexteSommeTotalSuivi(ColonneSuivi c, int32_t somme) {
  switch (c) {
    case ColonneSuivi::Semaine: return {};
    case ColonneSuivi::Quotite: return somme > 0 ? CentiemesSuivi(somme) : std::string();
    // A total gap is written even when 0 or negative, as in the weekly cells.
    case ColonneSuivi::EcartT2: return TCustomTime::MinutesEnTexte(somme);
    default: return MinutesPositivesSuivi(somme);
  }
}

std::string TexteApportSemainesSuivi(const TypeAffichageSuiviHebdomadaireProfesseur& a,
                                     const TypeDomaineHebdomadaire& semaines) {
  // No months are passed, since only the contribution sum is read.
  return TexteSommeTotalSuivi(ColonneSuivi::Quotite, SommesTotalSuivi(semaines, a, 0)[static_cast<size_t>(ColonneSuivi::Quotite)]);
}

std::string TexteHCMMoisCompletsSuivi(const TypeDomaineHebdomadaire& semaines) {
  return TexteSommeTotalSuivi(ColonneSuivi::HCM,
                              SommesTotalSuivi(semaines, {}, MoisCompletsSuivi(semaines))[static_cast<size_t>(ColonneSuivi::HCM)]);
}

std::string TexteTotalSuivi(ColonneSuivi c, const TypeDomaineHebdomadaire& semaines,
                            const TypeAffichageSuiviHebdomadaireProfesseur& a) {
  // Without this test a total over no weeks would still show a zero gap, as that column writes 0.
  if (TMethodesDomaine::NombreSemaines(semaines) == 0) return {};
  // The whole months are worked out only for the column that sums by month.
  const TypeEnsembleMois mois = c == ColonneSuivi::HCM ? MoisCompletsSuivi(semaines) : 0;
  return TexteSommeTotalSuivi(c, SommesTotalSuivi(semaines, a, mois)[static_cast<size_t>(c)]);
}

LimitesTotauxSuivi LimitesTotauxSuiviCourantes() {
  const ResultatsCFA& r = ::ServiceCFA;
  auto C = [](int32_t centiemes) { return TCustomTime::CentiemesEnMinutes(centiemes); };
  LimitesTotauxSuivi l;
  // The three adjusted limits become minutes like the sums they face. The service limit stays in
  // hundredths, because it is compared with the contribution sum.
  l.T1 = C(r.T1Ajuste);
  l.T2 = C(r.T2Ajuste);
  l.T3 = C(r.T3Ajuste);
  l.Service = r.ServiceAjuste;
  l.SA1 = r.SA1;
  l.SA2 = r.SA2;
  return l;
}

bool TotalSuiviRouge(ColonneSuivi c, const SommesSuivi& s, const LimitesTotauxSuivi& l) {
  const auto somme = [&s](ColonneSuivi x) { return s[static_cast<size_t>(x)]; };
  switch (c) {
    case ColonneSuivi::Quotite: return somme(ColonneSuivi::Quotite) > l.Service;
    case ColonneSuivi::T1: return somme(ColonneSuivi::T1) > l.T1;
    // Here the limit is another column's sum over the same weeks, not a fixed one.
    case ColonneSuivi::T2Realise: return somme(ColonneSuivi::T2Realise) > somme(ColonneSuivi::T2Th);
    case ColonneSuivi::T3: return somme(ColonneSuivi::T3) > l.T3;
    // With T1, T2 and T3 at 36000, 6000 and 3000 minutes and SA1 at 600, the limit is 45600: a
    // total of 45600 is not marked, 45601 is.
    case ColonneSuivi::Total1: return somme(ColonneSuivi::Total1) > l.T1 + l.T2 + l.T3 + l.SA1;
    default: return false;
  }
}

bool TotalSuiviRouge(ColonneSuivi c, const TypeDomaineHebdomadaire& semaines,
                     const TypeAffichageSuiviHebdomadaireProfesseur& a) {
  if (TMethodesDomaine::NombreSemaines(semaines) == 0) return false;
  // The month set may be empty because the HCM column is never marked red.
  return TotalSuiviRouge(c, SommesTotalSuivi(semaines, a, 0), LimitesTotauxSuiviCourantes());
}

std::vector<MoisSuiviCFA> MoisHCMSuivi() {
  std::vector<MoisSuiviCFA> mois;
  const TDateTime premier = ParametresDeLaBase().PremiereDate();
  // The loop advances by whole months: each turn starts at the week after the last one stored.
  for (int32_t w = 1; w <= 52;) {
    int premiere = 0, scolaire = 0, calendaire = 0, derniere = 0;
    TMethodesCalendrier::MoisDeLaSemaine(w, premiere, scolaire, calendaire, derniere, premier);
    MoisSuiviCFA m;
    // A week shared by two months stays with the earlier one: after a month ending in week 5, a
    // month given as weeks 5 to 9 is stored as 6 to 9.
    m.Premiere = std::max(w, premiere);
    // The last week is capped at 52 and never falls before the first, so each turn moves forward
    // and the loop ends.
    m.Derniere = std::max(m.Premiere, std::min(derniere, 52));
    m.MoisScolaire = scolaire;
    m.Nom = TMethodesCalendrier::NomDuMois(calendaire, true, true);
    m.Realise = true;
    // A month counts as realised only when all its stored weeks are in the realised period.
    for (int32_t s = m.Premiere; s <= m.Derniere; ++s) m.Realise = m.Realise && ::ServiceCFA.Periode.Contient(s);
    m.HCM = scolaire >= 1 && scolaire <= 13 ? ::ServiceCFA.HCM[static_cast<size_t>(scolaire - 1)] : 0;
    mois.push_back(m);
    w = m.Derniere + 1;
  }
  return mois;
}

int32_t ApportInitialSuivi(const TypeAffichageSuiviHebdomadaireProfesseur& a, int32_t semaine, uint32_t premier) {
  if (!SemaineSuiviValide(semaine)) return 0;
  const int32_t v = a.Apports[IndiceSuivi(semaine)];
  // With differing contributions there is no common value to start from, so the given teacher's
  // status share is proposed.
  return v == kApportsDifferents ? PartStatutSuivi(premier) : v;
}

int32_t ApportInitialSemainesSuivi(const TypeAffichageSuiviHebdomadaireProfesseur& a,
                                   const TypeDomaineHebdomadaire& semaines, uint32_t premier) {
  // Several weeks go straight to the status share, even when their contributions agree.
  if (TMethodesDomaine::NombreSemaines(semaines) == 1) {
    // Exactly one week is present, so the index is in range without a further check.
    const int32_t w = TMethodesDomaine::PremiereSemaine(semaines);
    if (a.Apports[IndiceSuivi(w)] != kApportsDifferents) return a.Apports[IndiceSuivi(w)];
  }
  return PartStatutSuivi(premier);
}

bool AffecterApportSuivi(const std::vector<uint32_t>& enseignants, int32_t valeur, const TypeDomaineHebdomadaire& semaines) {
  // A teacher's weekly contributions are his to change only with the right to modify teachers, as
  // the contributions table asks.
  if (reseau::ModeAccesCourant == reseau::ModeConsultation || !reseau::DroitModifierEnseignants()) return false;
  if (TableRessources == nullptr || TMethodesDomaine::NombreSemaines(semaines) == 0) return false;
  // True as soon as one teacher was changed; those who are not found or not changed do not stop
  // the others.
  bool fait = false;
  SauverPositionRessources();
  // The change applies to the current record, so the move must succeed before it is attempted.
  for (uint32_t e : enseignants)
    if (XiAllerA(TableRessources, e) && ModifierQuotiteHebdomadaireProfesseur(valeur, semaines)) fait = true;
  RestaurerPositionRessources();
  return fait;
}

}  // namespace velcor::services
