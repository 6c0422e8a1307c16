#pragma once
// Splitting a course on a set of weeks: the weeks given become a course of their own. A simple
// course becomes a whole course with two fractions (the weeks asked, then the other weeks); a
// fraction is reduced to the weeks asked and a sister fraction takes the others. The command goes to
// the server when another client may change the base, and is applied here otherwise.
//
//   0x80190402 split, parameter the course's id, 12 bytes: 0 weeks (7), 7 not filled, 8 int32 number
//     of weeks; reply 8 bytes: the two courses produced (as the server numbers them).
//     Example, weeks 1-4 and 4 weeks:
//     1E 00 00 00 00 00 00 | 00 | 04 00 00 00
//
// Locally the two courses produced are record numbers of the course table: for a simple course the
// fraction of the weeks asked first and the fraction of the other weeks second; for a fraction, the
// fraction itself (reduced) first and its new sister second.

#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"

inline constexpr uint32_t CM_FRACTIONNER_COURS_SUR_SEMAINES = 0x80190402;
inline constexpr int32_t kTailleFractionnement = 12;

// What splitting needs of the placement; each optional.
struct EnvironnementFractionnementHooks {
  // Whether the failure resolver is running (a failed copy then stays failed).
  TCrochet<bool()> ResolveurEnCours{"EnvironnementFractionnement.ResolveurEnCours", "screens/courses/BrancherCours", false};
  // Set while the calculation window is open: moves a copy's hours between that window's state
  // counters, from the state and placed weeks it had before (over the weeks considered).
  TCrochet<void(uint8_t ancienEtat, const TypeDomaineHebdomadaire& anciennesPlacees)> MettreAJourHeures{"EnvironnementFractionnement.MettreAJourHeures", "screens/placement/BrancherPlacement", SansEffet};
};
extern EnvironnementFractionnementHooks EnvironnementFractionnement;

// The current course may be split so that `semaines` hold n of its weeks.
bool PeutFractionnerSurSemaines(const TypeDomaineHebdomadaire& semaines, int32_t n);

// Splits the current course on the weeks, n weeks of it (for a mobile unplaced course) going to the
// weeks asked. `sortie` receives the two courses produced (0, 0 when nothing was split). By request
// the answer is the server's and `sortie` its reply as it came. The current course stays current.
bool FractionnerCoursSurSemaines(const TypeDomaineHebdomadaire& semaines, int32_t n, uint32_t sortie[2]);

// A new fraction of the whole course `coursEntier` copied from the current course O: O's wanted weeks
// less k, O's placed weeks less `s`. False (nothing made) unless k is below O's wanted weeks. The
// new fraction is current afterwards; `transmettre` lets the calculation window's counters follow.
bool CreerFractionComplementaire(uint32_t coursEntier, int32_t k, const TypeDomaineHebdomadaire& s, bool transmettre);

// The current fraction gives up k wanted weeks and the placed weeks `s`.
void ReduireFractionCourante(int32_t k, const TypeDomaineHebdomadaire& s);
