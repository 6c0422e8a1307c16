#pragma once
// How a subject is written wherever lists, prints and exports show one: its label (the code and
// " - " before the name while the list preferences show subject codes), the label with the long
// name, and its maxima per day and per week as durations. The routines read the subject table's
// current record, or the record given with the table's cursor kept; a missing record writes "".

#include <cstdint>
#include <string>

namespace velcor::ecrans {

// The label of the current subject: empty without a name; with the codes shown and a code, the
// code and " - " (at most 19 characters together) then the name, at most 49 characters in all;
// otherwise the name.
std::string LibelleMatiereCourante();
// The same for a subject record, the table's cursor kept.
std::string LibelleMatiere(uint32_t matiere);
// The label (with `avecCode` and `libelleComplet`: as above; with the code alone: the code), then,
// with `avecLibelleLong` and a long name, " - " and the long name (the long name alone when there
// is no text before it).
std::string LibelleMatiereEtLibelleLong(bool avecCode, bool libelleComplet, bool avecLibelleLong);
// The current subject's maximum per day or per week as a duration: `decimal`, hours "," and
// hundredths of an hour; otherwise hours, the separator (the text of "SupConstH" when empty) and two
// digits of minutes; the hours on "#0", or "0" with `masqueZero`. No maximum writes 0 hours.
std::string TexteMaxHeuresJourMatiere(bool decimal = false, bool masqueZero = false, const std::string& separateur = {});
std::string TexteMaxHeuresHebdoMatiere(bool decimal = false, bool masqueZero = false,
                                       const std::string& separateur = {});
// A subject's label in the four forms the resource texts ask: 0 label with code, 1 name, 2 full
// label with the long name, 3 code.
std::string LibelleMatiereSelonForme(uint32_t matiere, int32_t forme);

}  // namespace velcor::ecrans
