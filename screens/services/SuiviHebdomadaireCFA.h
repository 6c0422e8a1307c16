#pragma once
// The weekly follow-up of apprenticeship-centre teachers without its window: the option bits of its
// columns and total rows, the contributions shown for the selected teachers ("xx" where they
// differ), the cell texts of a week and their red marks, the total rows over the realised period,
// the selected weeks and the year with their red rules, the month cells of the monthly
// complementary hours, and the change of the contributions of one week or of several weeks.
//
// Values are the centre's accounting of the first selected teacher (accounting/ServiceCFA.h):
// minutes, except the contributions and the teacher's yearly values, in hundredths of an hour.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Domaine.h"

namespace velcor::services {

// Option bits (a set of bits numbered from 0; only 1 to 7 are used).
inline constexpr int32_t kSuiviTotalRealise = 1 << 1;
inline constexpr int32_t kSuiviTotalSelection = 1 << 2;
inline constexpr int32_t kSuiviTotalAnnee = 1 << 3;
inline constexpr int32_t kSuiviT2Theorique = 1 << 4;
inline constexpr int32_t kSuiviT2Realise = 1 << 5;
inline constexpr int32_t kSuiviEcartT2 = 1 << 6;
inline constexpr int32_t kSuiviT2Programme = 1 << 7;
inline constexpr int32_t OptionsSuiviHebdomadaireParDefaut = 255;

// The shown contribution of a week where the selected teachers differ.
inline constexpr int32_t kApportsDifferents = -1;

struct TypeAffichageSuiviHebdomadaireProfesseur {
  std::string Titre;
  std::array<int32_t, 52> Apports{};  // hundredths, by week - 1
};

// The title and the contributions of the selected teachers (in selection order): the first one's
// name and contributions, then, for each further teacher, "la sélection" as title and every week
// whose contribution differs marked. A teacher without contributions counts as all zero.
TypeAffichageSuiviHebdomadaireProfesseur PreparerApportsSuiviHebdomadaire(const std::vector<uint32_t>& enseignants);

enum class ColonneSuivi : uint8_t { Semaine, Quotite, T1, T2Th, T2, T2Realise, EcartT2, T3, A1, Total1, HSS, A2, Total2, HCM };
// The columns shown, in their order.
std::vector<ColonneSuivi> ColonnesSuivi(int32_t options, bool avecHCM);
const char* CleColonneSuivi(ColonneSuivi c);
const char* NomColonneSuivi(ColonneSuivi c);
// The hint of a column's title; empty without one.
std::string BulleColonneSuivi(ColonneSuivi c);
// The category of the centre whose courses a click on a value cell of the column opens ("T1", "T2",
// "T3", "A1", "A2"); empty for the other columns.
std::string CategorieColonneSuivi(ColonneSuivi c);
// The HCM column is shown for one selected teacher whose monthly quotity is above 0.
bool ColonneHCMSuivi(const std::vector<uint32_t>& enseignants);

// The total rows' kinds in order: 1 realised period, 2 selected weeks, 3 whole year.
std::vector<int32_t> LignesTotauxSuivi(int32_t options);

// Cell texts of a week (the accounting of the current teacher must have been computed).
std::string TexteApportSemaineSuivi(const TypeAffichageSuiviHebdomadaireProfesseur& a, int32_t semaine);
std::string TexteCelluleSuivi(ColonneSuivi c, int32_t semaine);
bool CelluleSuiviRouge(ColonneSuivi c, int32_t semaine, const TypeAffichageSuiviHebdomadaireProfesseur& a);
// The same for every week at once: bit week - 1.
uint64_t RougesSemainesSuivi(ColonneSuivi c, const TypeAffichageSuiviHebdomadaireProfesseur& a);
// The same from the numbers: a value column's minutes by week - 1 (nullptr for the other
// columns), a value cell's text by its column's rule, a shown contribution's text ("xx" where the
// teachers differ), and whether a week's Total 2 is red: its text differs from the contribution's.
const std::array<int32_t, 52>* TableauSuivi(ColonneSuivi c);
std::string TexteValeurSuivi(ColonneSuivi c, int32_t minutes);
std::string TexteApportSuivi(int32_t apport);
bool Total2SuiviRouge(int32_t total2, int32_t apport);

// The week set of a total row kind.
TypeDomaineHebdomadaire SemainesLigneTotauxSuivi(int32_t genre, const TypeDomaineHebdomadaire& selection);
// A total cell over weeks: the text and whether it is red.
std::string TexteApportSemainesSuivi(const TypeAffichageSuiviHebdomadaireProfesseur& a, const TypeDomaineHebdomadaire& semaines);
std::string TexteTotalSuivi(ColonneSuivi c, const TypeDomaineHebdomadaire& semaines,
                            const TypeAffichageSuiviHebdomadaireProfesseur& a);
bool TotalSuiviRouge(ColonneSuivi c, const TypeDomaineHebdomadaire& semaines,
                     const TypeAffichageSuiviHebdomadaireProfesseur& a);
std::string TexteHCMMoisCompletsSuivi(const TypeDomaineHebdomadaire& semaines);
// The same made in two steps, for rows that keep their totals as numbers: every sum of a total row
// over weeks by column (the positive contributions in hundredths, the values and the complementary
// hours of the months wholly within the weeks, `mois`, in minutes), a total cell's text from its
// sum, and its red mark from the row's sums.
using SommesSuivi = std::array<int32_t, static_cast<size_t>(ColonneSuivi::HCM) + 1>;
TypeEnsembleMois MoisCompletsSuivi(const TypeDomaineHebdomadaire& semaines);
SommesSuivi SommesTotalSuivi(const TypeDomaineHebdomadaire& semaines, const TypeAffichageSuiviHebdomadaireProfesseur& a,
                             TypeEnsembleMois mois);
// The same over the weeks as a mask (all ones in a week of the set, by week - 1), for rows that sum
// over the same weeks teacher after teacher.
std::array<int32_t, 52> MasqueSemainesSuivi(const TypeDomaineHebdomadaire& semaines);
SommesSuivi SommesTotalSuivi(const std::array<int32_t, 52>& masque, const TypeAffichageSuiviHebdomadaireProfesseur& a,
                             TypeEnsembleMois mois);
std::string TexteSommeTotalSuivi(ColonneSuivi c, int32_t somme);
// The limits of the marks (minutes; the adjusted service in hundredths), from the accounting of the
// current teacher.
struct LimitesTotauxSuivi {
  int32_t T1 = 0, T2 = 0, T3 = 0, Service = 0, SA1 = 0, SA2 = 0;
};
LimitesTotauxSuivi LimitesTotauxSuiviCourantes();
bool TotalSuiviRouge(ColonneSuivi c, const SommesSuivi& sommes, const LimitesTotauxSuivi& limites);

// A month of the HCM column: its weeks (one merged cell), its name, whether every week of it is in
// the realised period and its complementary hours.
struct MoisSuiviCFA {
  int32_t Premiere = 0, Derniere = 0, MoisScolaire = 0;
  std::string Nom;
  bool Realise = false;
  int32_t HCM = 0;
};
std::vector<MoisSuiviCFA> MoisHCMSuivi();

// The first value of the in-place entry of a week: its shown contribution, or, where the teachers
// differ, the first teacher's status share (annual contribution over its application weeks).
int32_t ApportInitialSuivi(const TypeAffichageSuiviHebdomadaireProfesseur& a, int32_t semaine, uint32_t premier);
// The first value of the entry for the selected weeks: the one selected week's contribution when it
// is shown, else the first teacher's status share.
int32_t ApportInitialSemainesSuivi(const TypeAffichageSuiviHebdomadaireProfesseur& a,
                                   const TypeDomaineHebdomadaire& semaines, uint32_t premier);
// Gives every teacher the contribution (hundredths) on the weeks. Refused (false, nothing sent)
// without the right to modify teachers or in consultation.
bool AffecterApportSuivi(const std::vector<uint32_t>& enseignants, int32_t valeur, const TypeDomaineHebdomadaire& semaines);

}  // namespace velcor::services
