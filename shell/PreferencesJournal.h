#pragma once
// What the journal page of the general preferences shows: the name of today's journal file of a
// base, and the list of the days journal files are kept (1 to 30; 5 when the stored value is not
// one of them).
//
// The journal file lies in the base's folder, in a folder named "Journal_" and the base's file
// name up to its first '.', named by the date as "yy-mm-dd.Txt": a base /ecole/C2007.smp gives
// /ecole/Journal_C2007/07-09-03.Txt on 3 September 2007.

#include <cstdint>
#include <string>
#include <vector>

namespace velcor::shell {

inline constexpr int32_t kJoursJournalMin = 1, kJoursJournalMax = 30, kJoursJournalParDefaut = 5;

std::string NomFichierJournal(const std::string& cheminBase, int annee, int mois, int jour);
// The days list's entries: "1 " and the singular key's text, then "n " and the plural key's text.
std::vector<std::string> EntreesJoursJournal();
// The entry shown for a stored number of days, and the number an entry stands for.
int IndexJoursJournal(int32_t jours);
int32_t JoursDeLIndex(int index);

}  // namespace velcor::shell
