#pragma once
// The extraction of a day: the courses placed on one date of the school year, or the resources
// that have a course that date, become the extraction. A date is a day of the week (Monday 0 ..
// Sunday 6) and a school week (week 1 begins on the base's first date); a course is on that date
// when it is placed (locked, placed or soft-locked), its place falls on the day and the week is
// among its placed weeks. A fraction is never put in alone: its whole course goes in when the
// whole course is placed on the week and one of its fractions is on the date.
//
// The walks run on the records and their extraction flags only; the window that asks the date is
// `FicheCoursDuJour.h`.

#include <cstdint>

#include "foundation/Calendrier.h"

namespace velcor::commandes {

// The two modes of the window.
inline constexpr uint8_t kExtraireCoursDuJour = 1;
inline constexpr uint8_t kExtraireRessourcesDuJour = 2;

struct JourScolaire {
  int32_t Jour = 0;     // Monday 0 .. Sunday 6
  int32_t Semaine = 0;  // (date − first date) div 7 + 1
};
JourScolaire JourDeLaDate(TDateTime date, TDateTime premiereDate);

// Why a date is refused: outside first date .. first date + 363 days, or a Sunday.
enum class RefusDate : uint8_t { Aucun, HorsLimites, Dimanche };
RefusDate VerifierDateJour(TDateTime date, TDateTime premiereDate);
// The date the window opens on: today, or the first date when today is not within the year
// (first date .. first date + 364 days).
TDateTime DateInitialeJour(TDateTime aujourdhui, TDateTime premiereDate);

// Whether the current course of the course table is on the day (`creneauxParJour` slots a day):
// placed, its place on the day and the week among its placed weeks.
bool CoursCourantSurLeJour(const JourScolaire& jour, uint32_t creneauxParJour);

// Mode 1: every course of the table, fractions left to their whole course, takes its extraction
// flag; the table's current record is kept. Answers how many courses are in.
int32_t ExtraireCoursDuJour(const JourScolaire& jour, uint32_t creneauxParJour);
// Mode 2: every resource of the resource kind reached through its relations leaves the extraction,
// then it and each resource linked to it enter when one of their courses is on the day; a linked
// resource leaves only when it is itself one of the resources walked.
void ExtraireRessourcesDuJour(int32_t genreRessource, const JourScolaire& jour, uint32_t creneauxParJour);

}  // namespace velcor::commandes
