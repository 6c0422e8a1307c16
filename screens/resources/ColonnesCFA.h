#pragma once
// The apprenticeship-centre hour columns of the teacher lists: what each cell shows for the current
// teacher (text, whether it is shaded as read-only, whether it is red), the period texts of the
// categories summed over a week set, the edit routines of the teacher's own values (months, monthly
// quota, calculation mode, T1, T3 and the two T1 maxima) and the openers of the course detail of a
// category (T1, T2, T3, A1, A2). No widget here: the lists paint what these answer.
//
// Values are read from the teacher's record (stored, hundredths of an hour) or from the centre's
// accounting of the current teacher (accounting/ServiceCFA.h, minutes), which each cell
// recomputes for its row. T1, conventional T2 and T3 show the computed values only while the
// centre's display is on and the annual recapitulation is open; otherwise the stored ones.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "screens/resources/EditionListes.h"

namespace velcor::ecrans {

// What a cell shows. `Ombre`: the read-only shading (never in consultation mode, never on a
// selected row: the painter decides the latter).
struct CelluleCFA {
  std::string Texte;
  bool Droite = true;
  bool Ombre = false;
  bool Rouge = false;
};

// What the weekly follow-up and the annual recapitulation (their screens are above this floor)
// and the course detail window tell these routines.
struct ServicesColonnesCFAType {
  TCrochet<bool()> RecapitulatifAnnuelAffiche{"ServicesColonnesCFA.RecapitulatifAnnuelAffiche", "screens/services/ServicesCFA",
                                              false};
  // The week of the first selected row of the follow-up's list when `liste` is that list and the
  // follow-up is open; 0 otherwise.
  TCrochet<int32_t(const controls::TOrzStringList* liste)> SemaineSuiviDeListe{
      "ServicesColonnesCFA.SemaineSuiviDeListe", "screens/services/ServicesCFA", 0};
  // The course detail window of a heading over weeks, for a teacher (0: everybody), in its weekly
  // follow-up form when opened from the follow-up's list. Unset, no detail opens.
  TCrochet<void(uint32_t rubrique, const TypeDomaineHebdomadaire& semaines, uint32_t enseignant, bool suivi)> OuvrirDetailCours{
      "ServicesColonnesCFA.OuvrirDetailCours", "screens/resources/EcrDetailCours", SansEffet};
};
extern ServicesColonnesCFAType ServicesColonnesCFA;

// The category columns the routines below draw (the centre's list and the teacher list's period
// columns).
bool EstColonneCFA(std::string_view identifiant);
// Whether T1, conventional T2 and T3 show the computed values.
bool ValeursCFACalculees();
// The cell of a category column for the current teacher of the resource table (recomputing its
// accounting first); an empty cell for another column or when the current resource is no teacher.
CelluleCFA CelluleColonneCFA(std::string_view identifiant);

// Period texts of the current teacher, from the accounting's weekly arrays (minutes) summed over
// the weeks: empty for a zero sum; `decimal` writes hours and hundredths, else hours, the separator
// (the hour letter when empty) and two-digit minutes; `masque` pads the hours ("#0").
std::string TexteT1PeriodeEnseignant(const TypeDomaineHebdomadaire& semaines, bool decimal, bool masque,
                                     std::string_view separateur);
std::string TexteT2ThPeriodeEnseignant(const TypeDomaineHebdomadaire& semaines, bool decimal, bool masque,
                                       std::string_view separateur);
std::string TexteT2ThRealisePeriodeEnseignant(const TypeDomaineHebdomadaire& semaines, bool decimal, bool masque,
                                              std::string_view separateur);
std::string TexteT3RealisePeriodeEnseignant(const TypeDomaineHebdomadaire& semaines, bool decimal, bool masque,
                                            std::string_view separateur);
// Hours and minutes, empty below one minute.
std::string TexteT2PeriodeEnseignant(const TypeDomaineHebdomadaire& semaines);
std::string TexteA1PeriodeEnseignant(const TypeDomaineHebdomadaire& semaines);
// The teacher's weekly contribution summed (a zero sum is written as a zero duration).
std::string TexteApportPeriodeEnseignant(const TypeDomaineHebdomadaire& semaines);
// A sum of minutes as the period cells write it.
std::string TexteSommePeriode(int32_t minutes, bool decimal, bool masque, std::string_view separateur);

// A typed number of months: blanks removed, the current number when the text is no number; 0 when
// outside 1..12 (refused).
int32_t NombreMoisSaisi(const std::string& texte, int32_t actuel);

// The edit routines (nothing on the creation row).
ResultatEdition EditerNbMoisEnseignant(const ContexteEdition& c);
ResultatEdition EditerQuotiteMensuelleEnseignant(const ContexteEdition& c);
ResultatEdition BasculerModeCalculEnseignant(const ContexteEdition& c);
ResultatEdition EditerT1Enseignant(const ContexteEdition& c);
ResultatEdition EditerT3Enseignant(const ContexteEdition& c);
ResultatEdition EditerT1MaxHebdoEnseignant(const ContexteEdition& c);
ResultatEdition EditerT1MaxCycleEnseignant(const ContexteEdition& c);

// The weeks of a category's course detail: the follow-up row's week when given (1..52), else weeks
// 1 to 52 while the annual recapitulation is open, else the working weeks.
TypeDomaineHebdomadaire SemainesDetailCFA(int32_t semaineSuivi, bool recapitulatif,
                                          const TypeDomaineHebdomadaire& travail);
// The heading (sub-family record) of a category code in the subject family "CFA"; 0 when missing.
uint32_t RubriqueCFA(const std::string& code);
// The course detail of a category for the list's current teacher (chain stopped; nothing on the
// creation row, without the "CFA" family or the category, or without a current teacher).
ResultatEdition OuvrirDetailT1(const ContexteEdition& c);
ResultatEdition OuvrirDetailT2(const ContexteEdition& c);
ResultatEdition OuvrirDetailT3(const ContexteEdition& c);
ResultatEdition OuvrirDetailA1(const ContexteEdition& c);
ResultatEdition OuvrirDetailA2(const ContexteEdition& c);

// The edit (or detail) routine of a category column; none for the others.
RoutineEdition RoutineEditionCFA(std::string_view identifiant);

}  // namespace velcor::ecrans
