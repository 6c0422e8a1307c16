/*
 * Checks the conversions between dates, school weeks, ISO weeks and months, all against one school
 * year whose first day is a Monday. Dates are day counts with the time of day as fraction, so the
 * cases are written as offsets from that first day. Most tests loop over a small table and print
 * the failing case.
 */
#include "foundation/Calendrier.h"

#include <gtest/gtest.h>

#include "platform/core/CalendrierFrancais.h"

using velcor::platform::EncoderDate;

namespace {
// The school year 2024-2025 starts on Monday 2 September 2024 (ISO week 36).
const TDateTime kRentree = EncoderDate(2024, 9, 2);
}  // namespace

TEST(Calendrier, SchoolWeekOfADate) {
  struct Cas { double decalage; int attendu; };
  // The week is the offset divided by 7, rounded down, plus 1: 363 gives 51 + 1 = 52. Rounding
  // down matters before the first day: -1 and -7 give week 0, -8 gives -1, while rounding towards
  // zero would put -1 in week 1.
  const Cas cas[] = {{-1, 0}, {-7, 0}, {-8, -1}, {-14, -1}, {-15, -2}, {0, 1}, {6, 1}, {6.9, 1}, {7, 2}, {363, 52}, {364, 53}};
  for (const Cas& c : cas)
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(false, kRentree + c.decalage, kRentree), c.attendu) << c.decalage;
}

// ISO weeks from `date +%G-%V`.
TEST(Calendrier, CalendarWeeksAndLabels) {
  // A Sunday that still belongs to the last ISO week of 2026.
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(true, EncoderDate(2027, 1, 3), kRentree), 53);
  // The Thursday of this week is 2 January 2025, so it already counts as week 1.
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(true, EncoderDate(2024, 12, 30), kRentree), 1);
  struct Cas { int semaine; const char* iso; };
  const Cas cas[] = {{1, "36"}, {17, "52"}, {18, "1"}, {52, "35"}};  // weeks of 2024-09-02, 12-23, 12-30, 2025-08-25
  for (const Cas& c : cas) {
    EXPECT_EQ(TMethodesCalendrier::LibelleSemaine(c.semaine, true, kRentree), c.iso) << c.semaine;
    EXPECT_EQ(TMethodesCalendrier::LibelleSemaine(c.semaine, false, kRentree), std::to_string(c.semaine));
  }
}

TEST(Calendrier, MondayOfTheWeek) {
  // 2 September 2024 is a Monday.
  struct Cas { int jour; int lundi; };
  // Monday to Thursday go back to their own Monday, Friday to Sunday go on to the next one. The
  // half day added below must vanish from the result.
  const Cas cas[] = {{0, 0}, {1, 0}, {3, 0}, {4, 7}, {5, 7}, {6, 7}, {7, 7}};
  for (const Cas& c : cas)
    EXPECT_EQ(TMethodesCalendrier::LundiDeLaSemaine(kRentree + c.jour + 0.5), kRentree + c.lundi) << c.jour;
}

TEST(Calendrier, SchoolYearMonths) {
  // School month 1 is September, so month 5 is January and month 13 is September of the following
  // year.
  EXPECT_EQ(TMethodesCalendrier::NumeroMois(1, kRentree), 9);
  EXPECT_EQ(TMethodesCalendrier::NumeroMois(4, kRentree), 12);
  EXPECT_EQ(TMethodesCalendrier::NumeroMois(5, kRentree), 1);
  EXPECT_EQ(TMethodesCalendrier::NumeroMois(13, kRentree), 9);
  EXPECT_EQ(TMethodesCalendrier::DebutDuMois(1, false, kRentree), EncoderDate(2024, 9, 1));
  EXPECT_EQ(TMethodesCalendrier::DebutDuMois(5, false, kRentree), EncoderDate(2025, 1, 1));
  // With true the date goes back to the Monday of the week holding the first: 1 January 2025 is a
  // Wednesday, hence 30 December.
  EXPECT_EQ(TMethodesCalendrier::DebutDuMois(5, true, kRentree), EncoderDate(2024, 12, 30));
  EXPECT_EQ(TMethodesCalendrier::DebutDuMois(13, false, kRentree), EncoderDate(2025, 9, 1));
  EXPECT_EQ(TMethodesCalendrier::NombreJoursDuMois(2024, 2), 29);
}

TEST(Calendrier, DateAndMonthTexts) {
  EXPECT_EQ(TMethodesCalendrier::DateDeLaSemaine(0, kRentree), "02/09/2024");
  // This index starts at 0: 17 * 7 = 119 days after the first day. LibelleSemaine counts the same
  // Monday as week 18.
  EXPECT_EQ(TMethodesCalendrier::DateDeLaSemaine(17, kRentree), "30/12/2024");
  // The month is a calendar month here, not a school month. The first flag asks for the full name,
  // the second for a capital.
  EXPECT_EQ(TMethodesCalendrier::NomDuMois(2, true, true), "F\xE9vrier");
  EXPECT_EQ(TMethodesCalendrier::NomDuMois(8, false, false), "ao\xFBt");
  // The literal is split because the c would otherwise be read as part of the hex escape.
  EXPECT_EQ(TMethodesCalendrier::NomDuMois(12, false, true), "D\xE9" "c.");
}

TEST(Calendrier, WeeksOfAMonth) {
  struct Cas { int mois; bool plafond; int premiere, derniere; };
  // Weeks astride two months are listed in both: week 5 ends September and begins October. The
  // first week is held at 1 although 1 September falls in week 0. With the cap, month 13 gives 53
  // to 52, an empty range.
  const Cas cas[] = {{1, true, 1, 5},      // September starts the day before the first day
                     {2, true, 5, 9},      // 1..31 October = days 29..59
                     {3, true, 9, 13},
                     {13, false, 53, 57},  // September 2025
                     {13, true, 53, 52}};
  for (const Cas& c : cas) {
    int premiere = -1, derniere = -1;
    TMethodesCalendrier::SemainesDuMois(c.mois, premiere, kRentree, derniere, c.plafond);
    EXPECT_EQ(premiere, c.premiere) << c.mois;
    EXPECT_EQ(derniere, c.derniere) << c.mois;
  }
}

TEST(Calendrier, MonthOfAWeek) {
  struct Cas { int semaine, premiere, scolaire, calendaire, derniere; };
  // A week goes to the month holding at least four of its days, so month ranges do not overlap as
  // they do in SemainesDuMois. Week 9 has four days in October and stays there.
  const Cas cas[] = {
      {1, 1, 1, 9, 4},      // 30 September is a Monday: week 5 goes to October
      {5, 5, 2, 10, 9},     // 30 Sep - 6 Oct: six days in October
      {9, 5, 2, 10, 9},     // 28 Oct - 3 Nov: three days in November only
      {10, 10, 3, 11, 13},  // 1 November is a Friday: week 9 stays in October
      {18, 18, 5, 1, 22},   // 30 Dec - 5 Jan belongs to January 2025
      {52, 49, 12, 8, 52},  // 1 August 2025 is a Friday, 31 August a Sunday
  };
  for (const Cas& c : cas) {
    int premiere, scolaire, calendaire, derniere;
    TMethodesCalendrier::MoisDeLaSemaine(c.semaine, premiere, scolaire, calendaire, derniere, kRentree);
    EXPECT_EQ(premiere, c.premiere) << c.semaine;
    EXPECT_EQ(scolaire, c.scolaire) << c.semaine;
    EXPECT_EQ(calendaire, c.calendaire) << c.semaine;
    EXPECT_EQ(derniere, c.derniere) << c.semaine;
  }
}
