#include "platform/core/CalendrierFrancais.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace velcor::platform;

// Day counts from 30 December 1899, computed outside this code (Python's date arithmetic).
TEST(CalendrierFrancais, DayCountsOfKnownDates) {
  struct Cas { int a, m, j; double serie; };
  const Cas cas[] = {{1899, 12, 30, 0},     {1900, 1, 1, 2},      {2000, 2, 29, 36585},
                     {2024, 9, 2, 45537},   {2025, 9, 1, 45901},  {2026, 8, 31, 46265},
                     {1899, 12, 29, -1}};
  for (const Cas& c : cas) {
    EXPECT_EQ(EncoderDate(c.a, c.m, c.j), c.serie) << c.a << '-' << c.m << '-' << c.j;
    // The time of day does not move the day; before day 0 the fraction counts backwards.
    const DateCivile d = DecoderDate(c.serie + (c.serie < 0 ? -0.75 : 0.75));
    EXPECT_EQ(d.Annee, c.a);
    EXPECT_EQ(d.Mois, c.m);
    EXPECT_EQ(d.Jour, c.j);
  }
}

// ISO weeks and weekdays from `date +%G-%V-%u`, around year ends with 52 and 53 weeks.
TEST(CalendrierFrancais, IsoWeeksAtYearBoundaries) {
  struct Cas { int a, m, j, semaine, jour; };
  const Cas cas[] = {
      {2004, 12, 31, 53, 5}, {2005, 1, 1, 53, 6},  {2005, 1, 2, 53, 7},  {2005, 1, 3, 1, 1},
      {2008, 12, 29, 1, 1},  {2009, 12, 31, 53, 4}, {2010, 1, 3, 53, 7}, {2010, 1, 4, 1, 1},
      {2015, 12, 31, 53, 4}, {2016, 1, 3, 53, 7},  {2021, 1, 3, 53, 7},  {2021, 1, 4, 1, 1},
      {2024, 12, 29, 52, 7}, {2024, 12, 30, 1, 1}, {2026, 12, 31, 53, 4}, {2027, 1, 1, 53, 5},
      {2027, 1, 4, 1, 1},    {1900, 1, 1, 1, 1},   {2000, 2, 29, 9, 2},  {2024, 9, 2, 36, 1}};
  for (const Cas& c : cas) {
    const double date = EncoderDate(c.a, c.m, c.j);
    EXPECT_EQ(SemaineIso(date), c.semaine) << c.a << '-' << c.m << '-' << c.j;
    EXPECT_EQ(JourIsoDeLaSemaine(date), c.jour) << c.a << '-' << c.m << '-' << c.j;
  }
}

TEST(CalendrierFrancais, DaysOfMonth) {
  EXPECT_EQ(NombreJoursDuMois(2024, 2), 29);
  EXPECT_EQ(NombreJoursDuMois(1900, 2), 28);
  EXPECT_EQ(NombreJoursDuMois(2000, 2), 29);
  EXPECT_EQ(NombreJoursDuMois(2025, 4), 30);
  EXPECT_EQ(NombreJoursDuMois(2025, 12), 31);
  EXPECT_EQ(NombreJoursDuMois(2025, 13), 0);
}

TEST(CalendrierFrancais, FormatsWithFrenchNames) {
  const double lundi = EncoderDate(2024, 9, 2);
  const double fevrier = EncoderDate(2025, 2, 7);
  struct Cas { const char* format; double date; const char* attendu; };
  const Cas cas[] = {
      {"dddd dd mmmm yyyy", lundi, "lundi 02 septembre 2024"},
      {"ddd d mmm yy", lundi, "lun. 2 sept. 24"},
      {"dd/mm/yyyy", lundi, "02/09/2024"},
      {"d/m", lundi, "2/9"},
      {"dd mmmm", fevrier, "07 f\xE9vrier"},
      {"dddd d mmm", fevrier, "vendredi 7 f\xE9vr."},
      {"dd MMM y", EncoderDate(2025, 12, 25), "25 d\xE9" "c. 25"},
      {"mmmm", EncoderDate(2025, 8, 1), "ao\xFBt"},
      {"dd-mm", lundi, "02-09"},
  };
  for (const Cas& c : cas) EXPECT_EQ(FormaterDate(c.format, c.date), c.attendu) << c.format;
  EXPECT_EQ(DateCourte(lundi + 0.5), "02/09/2024");
}

TEST(CalendrierFrancais, NamesOutsideTheirRangeAreEmpty) {
  EXPECT_EQ(NomMoisLong(0), "");
  EXPECT_EQ(NomMoisCourt(13), "");
  EXPECT_EQ(NomJourLong(7), "dimanche");
  EXPECT_EQ(NomJourCourt(8), "");
}

TEST(CalendrierFrancais, ShortDatesReadBackAndMalformedOnesRefused) {
  struct Cas {
    const char* texte;
    double attendu;  // 0: refused
  };
  const Cas cas[] = {{"01/09/2025", 45901}, {" 1/9/2025 ", 45901}, {"1/9/25", 45901}, {"29/02/2000", 36585},
                     {"29/02/2025", 0},     {"31/04/2025", 0},     {"1/13/2025", 0},  {"01-09-2025", 0},
                     {"01/09", 0},          {"", 0},               {"a/9/2025", 0},   {"1/9/2025/1", 0},
                     // The two-two-four form at its edges.
                     {"31/12/1899", 1},     {"00/09/2025", 0},     {"32/01/2025", 0}, {"29/02/1900", 0},
                     {"15/00/2025", 0},     {"0a/09/2025", 0},     {"01/09/2 25", 0}, {"01/09/-025", 0},
                     {"01/09/20250", 0},    {"01/092/025", 0}};
  for (const Cas& c : cas) {
    const std::optional<double> d = EssayerTexteEnDate(c.texte);
    if (c.attendu == 0)
      EXPECT_FALSE(d) << c.texte;
    else
      EXPECT_EQ(d, c.attendu) << c.texte;
  }
  EXPECT_EQ(EssayerTexteEnDate(DateCourte(46265)), 46265);
  // Every day of some forty years read back from its short date, and from it without its zeros.
  for (double jour = EncoderDate(1990, 1, 1); jour <= EncoderDate(2031, 12, 31); ++jour) {
    const DateCivile c = DecoderDate(jour);
    ASSERT_EQ(EssayerTexteEnDate(DateCourte(jour)), jour) << DateCourte(jour);
    ASSERT_EQ(EssayerTexteEnDate(std::to_string(c.Jour) + "/" + std::to_string(c.Mois) + "/" + std::to_string(c.Annee)), jour);
  }
}

// A short date as its rules read it: blanks around it, three parts of one to four digits between
// two "/", a year of one or two digits in the 2000s, a month of the year and a day of the month.
std::optional<double> DateSelonSesRegles(std::string_view texte) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  int parties[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const size_t fin = i < 2 ? texte.find('/') : texte.size();
    if (fin == std::string_view::npos || fin == 0 || fin > 4) return std::nullopt;
    for (const char c : texte.substr(0, fin)) {
      if (c < '0' || c > '9') return std::nullopt;
      parties[i] = parties[i] * 10 + (c - '0');
    }
    if (i == 2 && fin <= 2) parties[2] += 2000;
    texte.remove_prefix(i < 2 ? fin + 1 : fin);
  }
  const int jour = parties[0], mois = parties[1], annee = parties[2];
  const bool bissextile = annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0);
  constexpr int kJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mois < 1 || mois > 12 || jour < 1 || jour > kJours[mois - 1] + (mois == 2 && bissextile)) return std::nullopt;
  return EncoderDate(annee, mois, jour);
}

// Texts of every form of day, month and year the short date reads or refuses (zeros before, one to
// five digits, 29 February of leap and common years, years of hundreds, blanks around and within,
// a part missing or one too many), and the ends of every month of the years 0 to 9999, read as
// their rules read them.
TEST(CalendrierFrancais, ShortDatesReadAsTheirRulesSay) {
  std::vector<std::string> textes;
  const char* const jours[] = {"", "0", "1", "01", "001", "0001", "00001", "9", "09", "28", "29", "30", "31", "32", "99", "1a", " 1"};
  const char* const mois[] = {"", "0", "00", "1", "01", "2", "02", "4", "12", "13", "012", "0012", "00012", "x"};
  const char* const annees[] = {"", "0", "00", "4", "1", "99", "000", "100", "0100", "1900", "2000", "2024", "2023", "2100",
                                "1600", "9999", "20245", "2 0", "-1", "0004", "004"};
  for (const char* j : jours)
    for (const char* m : mois)
      for (const char* a : annees) {
        const std::string t = std::string(j) + "/" + m + "/" + a;
        for (const std::string& u : {t, " " + t, t + "  ", "\t" + t, t + "/", t + "/1", std::string(j) + "/" + m + a,
                                     std::string(j) + "-" + m + "-" + a})
          textes.push_back(u);
      }
  for (int annee = 0; annee <= 9999; ++annee)
    for (int m = 1; m <= 12; ++m)
      for (const int j : {28, 29, 30, 31}) {
        char t[16];
        std::snprintf(t, sizeof t, "%02d/%02d/%04d", j, m, annee);
        textes.push_back(t);
      }
  for (const std::string& t : textes) {
    const std::optional<double> lue = EssayerTexteEnDate(t), attendue = DateSelonSesRegles(t);
    if (lue != attendue)
      FAIL() << '"' << t << "\": " << (lue ? std::to_string(*lue) : "refused") << " instead of "
             << (attendue ? std::to_string(*attendue) : "refused");
  }
}
