#pragma once
// The week summary of a selection of courses: what the week bar shows of the selected courses
// (weeks placed, weeks still free to them, potential weeks and session counts of the mobile ones).
// Every course description keeps one; the summary of one course is computed from its record,
// summaries are accumulated as courses join a description, and a comparison tells the week bar
// whether it must redraw. Consultation access leaves the free weeks, the period and the sessions
// shown empty.

#include <cstdint>

#include "foundation/Domaine.h"

struct TRecapitulatifSemaines {
  uint32_t Mobiles = 0;          // mobile courses (a whole split course counts its fractions)
  uint32_t Placees = 0;          // courses that have placed weeks
  uint32_t MobilesSeances = 0;   // mobile courses taken into the session values
  uint32_t SeancesPlacees = 0;
  uint32_t SeancesMax = 0;       // 999 when unbounded
  uint32_t SeancesAffichees = 0;
  int32_t Seances = 0;           // -1 when none or when they differ
  TypeDomaineHebdomadaire Potentiel;
  TypeDomaineHebdomadaire PotentielLibre;
  TypeDomaineHebdomadaire PotentielDiffer;
  TypeDomaineHebdomadaire SemainesPlaceesRecap;
  TypeDomaineHebdomadaire PlaceesLibres;
  TypeDomaineHebdomadaire PlaceesDiffer;
  TypeDomaineHebdomadaire Periode;
};

inline constexpr uint32_t kSeancesIllimitees = 999;

// The summary of the current course of the course table.
void CalculerRecapitulatifCoursCourant(TRecapitulatifSemaines& recapitulatif);
// The current course's summary replaces (seulCours) or is accumulated into the summary.
void AjouterRecapitulatifCoursCourant(TRecapitulatifSemaines& recapitulatif, bool seulCours);
// Lowers the three counts by the current course's (never below 0).
void RetirerRecapitulatifCoursCourant(TRecapitulatifSemaines& recapitulatif);
// Whether the week bar, showing `affiche`, must redraw for `courant`.
bool RecapitulatifsDifferents(const TRecapitulatifSemaines& affiche, const TRecapitulatifSemaines& courant);
// Of the placed weeks (1) or of the week domain (2): the weeks common to the current course and all
// its fractions; empty for another value.
TypeDomaineHebdomadaire SemainesCommunesFractions(uint8_t lequel);
