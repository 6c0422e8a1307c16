#pragma once
// Compaction of split courses: the fractions of a whole course that have become interchangeable
// (same attributes, same place, disjoint weeks) are merged back, the whole course's summary follows
// its fractions, a whole course left with one fraction becomes a simple course again, and the byte
// telling in what the fractions differ is kept on the whole course and on every fraction.
//
// Differences (`ComparerFractions`), by mask bit: 0 duration, 1 subject (6); 2 typology,
// 3 weighting, 4 second weighting, 5 protection, 6 owner, 7 memo text (2); 8 state class, 11 place,
// 12 overlapping placed weeks (1); 9 mobile, 10 place status, 14 site (2); 13 resources of a mobile
// course (6, ORed). Tested in the order 0-7, 14, 9, 10, 8, 11, 12, stopping at the first difference;
// 13 afterwards unless bit 2 is already set. Mask 0x7FFF decides a merge, 0x66FF recomputes the
// difference byte.

#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint16_t kMasqueFusion = 0x7FFF;
inline constexpr uint16_t kMasqueDifferences = 0x66FF;
inline constexpr uint32_t CM_COMPACTER_COURS = 0x80190400;
inline constexpr uint32_t CM_COMPACTER_TABLEAU_COURS = 0x80190401;

// What compaction needs of the placement and the screens; each optional.
struct CompactageHooks {
  // Places or unplaces the current course (state, weeks, place); by default the fields are written,
  // the course rewritten and its change notified.
  TCrochet<void(uint8_t etat, const TypeDomaineHebdomadaire& semaines, uint32_t place)> PoserCoursCourant{
      "Compactage.PoserCoursCourant", "screens/courses/BrancherCours", SansEffet};
  // The calculation window's hour counters follow every change of state while this is set.
  bool* MiseAJourFenetreCalcul = nullptr;
  // The current course's sort keys.
  TCrochet<void()> CalculerClesTri{"Compactage.CalculerClesTri", "screens/courses/ListeCours", SansEffet};
  // The grouping of the current course.
  TCrochet<void()> AjusterRegroupementDuCours{"Compactage.AjusterRegroupementDuCours", "courses/GroupementsCours",
                                              SansEffet};
  TCrochet<void(uint32_t cours)> SupprimerIndisponibilitesCours{"Compactage.SupprimerIndisponibilitesCours",
                                                                "courses/ModulesCours", SansEffet};
};
extern CompactageHooks Compactage;

void SuspendreCompactage();
void ReprendreCompactage();
int32_t SuspensionCompactage();

bool CompacterCoursCourant(bool forcer, bool majFenetre);
bool CompacterCours(EnsembleCardinaux& cours);

// Stand-ins. While someone follows them, each course that a compaction deletes is noted with the
// course now standing for it: the sister fraction it merged into, or its whole course become a simple
// course; a course compacted by the server, with the course the server made current. Following nests;
// the notes are forgotten when the last follower stops.
void SuivreRemplacantsCompactage();
void CesserSuiviRemplacantsCompactage();
// The course now standing for `cours`: itself while it exists, else the last of its chain of noted
// stand-ins when that one exists, else 0.
uint32_t RemplacantCompactage(uint32_t cours);
// Each value of the list, at its position, becomes the course now standing for it (0 when none).
void RemplacantsCompactage(EnsembleCardinaux& liste);
uint8_t ComparerFractions(uint32_t a, uint32_t b, uint16_t masque);
uint8_t CombinerEtats(uint8_t a, uint8_t b);
void RecalculerDifferencesFractions();
void RecalculerDomainesFractions();
void RecalculerCoursEntier();
bool FusionnerFractions(uint32_t a, uint32_t b, uint8_t& difference, bool forcer, bool majFenetre);
void SupprimerFractionCourante();
void FusionnerRelationsFraction(uint32_t cible);
