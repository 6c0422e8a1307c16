#include "foundation/Times.h"

#include <gtest/gtest.h>

#include "platform/core/Conversions.h"

using velcor::platform::EConvertError;

TEST(Times, Masks) {
  struct Cas { const char* masque; int64_t valeur; const char* attendu; };
  const Cas cas[] = {{"0", 5, "5"},     {"0", 0, "0"},           {"00", 5, "05"},
                     {"#0", 5, " 5"},   {"#0", 0, " 0"},         {"*", 123, "123"},
                     {"*", 0, ""},      {"[0 ]000", 5, "005"},   {"[0 ]000", 1234, "1 234"},
                     {"0", 123, "123"},  // a used-up mask reads as "*"
                     {"x0", 7, "x7"},   {"[[0]-]0", 5, "5"},      {"[[0]-]0", 42, "4-2"},
                     {"0", INT64_MIN, "9223372036854775808"}};  // written as its magnitude
  for (const Cas& c : cas) EXPECT_EQ(TCustomTime::AppliquerMasque(c.masque, c.valeur), c.attendu) << c.masque << ' ' << c.valeur;
}

TEST(Times, SecondsThroughMasks) {
  struct Cas { int mode; const char* sep; int64_t s; const char *mh, *mm, *ms, *attendu; };
  const Cas cas[] = {{0, ":", 3725, "", "", "", "1:02:05"},
                     {0, ":", -3725, "", "", "", "-1:02:05"},
                     {0, ":", 3725, "00", "00", "00", "01:02:05"},
                     {1, ":", 3725, "", "", "", "1:02"},
                     {1, "h", 3599, "", "", "", "0h59"},  // seconds dropped, not rounded
                     {2, "", 5400, "", "", "", "1,50"},
                     {2, "", 5430, "", "", "", "1,50"},   // hundredths truncated
                     {2, ".", 3600 + 1200, "", "", "", "1.33"},
                     {0, ":", INT64_MIN, "", "", "", "-2562047788015215:30:08"}};
  for (const Cas& c : cas)
    EXPECT_EQ(TCustomTime::SecondesEnTexteMasque(c.mode, c.sep, c.s, c.mh, c.mm, c.ms), c.attendu) << c.mode << ' ' << c.s;
}

TEST(Times, SecondsRoundedToMinutes) {
  struct Cas { const char* prefixe; bool centiemes; int64_t s; bool unites; const char* sep; bool groupes; const char* attendu; };
  const Cas cas[] = {
      {"", false, 5400, false, "", false, "1h30"},
      {"", false, 5430, false, "", false, "1h30"},  // exactly 30 s rounds down
      {"", false, 5431, false, "", false, "1h31"},
      {"", false, 30, false, "", false, "0h00"},
      {"", false, 31, false, "", false, "0h01"},
      {"", false, 3599 - 29, false, "", false, "0h59"},
      {"", false, 3570 + 31, false, "", false, "1h00"},
      {"", false, -5400, false, "", false, "-1h30"},
      {"", true, 5400, false, "", false, "1,50"},
      {"", true, 4800, false, "", false, "1,33"},
      {"", false, 5400, true, "", false, "1h30mn00s"},
      {"", false, 5400, false, ":", false, "1:30"},
      {"", false, INT64_C(1234567) * 3600, false, "", true, "1 234 567h00"},
      {"", false, INT64_C(1234567) * 3600, false, "", false, "1234567h00"},
      {"", false, INT64_C(1000) * 3600, false, "", true, "1 000h00"},
      {" ", false, 5400, false, "", false, " 1h30"},
      {" ", false, 36000, false, "", false, "10h00"},
      {" ", false, INT64_C(1005) * 3600, false, "", true, " 1 005h00"},
      {" ", false, -5400, false, "", false, "- 1h30"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TCustomTime::SecondesEnTexte(c.prefixe, c.centiemes, c.s, c.unites, c.sep, c.groupes), c.attendu) << c.s;
}

TEST(Times, HundredthsAndMinutesTexts) {
  struct Cas { int32_t n; bool decimal, avecSep; const char* sep; const char* attendu; };
  const Cas cas[] = {{150, false, true, "", "1h30"}, {150, true, true, "", "1,50"}, {199, false, true, "", "1h59"},
                     {-1, false, true, "", "-0h01"}, {0, true, true, "", "0,00"},   {150, false, false, "", "130"},
                     {150, false, true, ":", "1:30"}, {150, true, true, ":", "1,50"}, {5, false, true, "", "0h03"}};
  for (const Cas& c : cas) EXPECT_EQ(TCustomTime::CentiemesEnTexte(c.n, c.decimal, c.avecSep, c.sep), c.attendu) << c.n;

  struct CasDecimal { int32_t n; bool compact; const char* attendu; };
  const CasDecimal decimaux[] = {{150, false, "1,50"}, {150, true, "1,5"}, {100, false, "1,00"}, {100, true, "1"},
                                 {5, false, "0,05"},  {5, true, "0,05"},  {-150, true, "-1,5"}, {1234, true, "12,34"}};
  for (const CasDecimal& c : decimaux) EXPECT_EQ(TCustomTime::CentiemesEnTexteDecimal(c.n, c.compact), c.attendu) << c.n;

  struct CasMinutes { int32_t m; const char* attendu; };
  const CasMinutes minutes[] = {{90, "1h30"}, {5, "0h05"}, {-75, "-1h15"}, {6000, "100h00"}, {0, "0h00"}};
  for (const CasMinutes& c : minutes) EXPECT_EQ(TCustomTime::MinutesEnTexte(c.m), c.attendu) << c.m;
}

TEST(Times, ParsingMinutesAndHundredths) {
  struct Cas { const char* texte; int32_t attendu; };
  const Cas minutes[] = {{"1h30", 90}, {"-1h30", -90}, {"45", 45}, {"h45", 45}, {"1.30", 90}, {"1h90", 150}, {"0h05", 5}};
  for (const Cas& c : minutes) EXPECT_EQ(TCustomTime::TexteEnMinutes(c.texte), c.attendu) << c.texte;
  // A text read only in part, or past the int32 range, is not a time.
  for (const char* faux : {"2h", "abc", "", "1h3x", "1H30", "-", "12h-30", "--5", "1h+5", "1-h30", "+5",
                           "40000000h00", "2147483648"})
    EXPECT_THROW(TCustomTime::TexteEnMinutes(faux), EConvertError) << faux;
  EXPECT_EQ(TCustomTime::TexteEnMinutes("35791394h07"), 2147483647);

  const Cas centiemes[] = {{"1,50", 150}, {"1,5", 105}, {",25", 25}, {"-1,50", -150}, {"3", 3}};
  for (const Cas& c : centiemes) EXPECT_EQ(TCustomTime::TexteEnCentiemes(c.texte), c.attendu) << c.texte;
  for (const char* faux : {"1,", "1.50", "x", "99999999,99", "1,-5", "5-"})
    EXPECT_THROW(TCustomTime::TexteEnCentiemes(faux), EConvertError) << faux;
}

TEST(Times, TheHourLetterDecidesTheAlternativeSeparator) {
  EXPECT_EQ(TCustomTime::SeparateurAlternatif(), ".");
  LettreHeure = ":";
  EXPECT_EQ(TCustomTime::SeparateurAlternatif(), "h");
  EXPECT_EQ(TCustomTime::TexteEnMinutes("1h30"), 90);
  EXPECT_EQ(TCustomTime::MinutesEnTexte(90), "1:30");
  InitialiserModuleTimes();
  EXPECT_EQ(LettreHeure, "h");
  EXPECT_EQ(SeparateurDecimal, ",");
}

TEST(Times, HundredthsMinutesConversions) {
  EXPECT_EQ(TCustomTime::CentiemesEnMinutes(150), 90);
  EXPECT_EQ(TCustomTime::CentiemesEnMinutes(33), 20);
  EXPECT_EQ(TCustomTime::CentiemesEnMinutes(-150), -90);
  EXPECT_EQ(TCustomTime::MinutesEnCentiemes(90), 150);
  EXPECT_EQ(TCustomTime::MinutesEnCentiemes(20), 33);
  EXPECT_EQ(TCustomTime::MinutesEnCentiemes(-20), -33);
}

TEST(Times, HourEntries) {
  struct Cas { const char* saisie; char sep; bool attendu; const char* apres; };
  const Cas cas[] = {{"9 h30", 'h', true, " 9h30"}, {" 9h 5", 'h', true, " 9h05"}, {"2 h  ", 'h', true, " 2h00"},
                     {"09h45", 'h', true, "09h45"}, {"12H30", 'h', true, "12H30"}, {"23h59", 'h', true, "23h59"},
                     {"24h00", 'h', false, nullptr}, {"23h60", 'h', false, nullptr}, {"  h  ", 'h', false, nullptr},
                     {"12:30", 'h', false, nullptr}, {"a1h00", 'h', false, nullptr}, {"1xh00", 'h', false, nullptr}, {"12h3x", 'h', false, nullptr},
                     {"12h", 'h', false, nullptr}};
  for (const Cas& c : cas) {
    std::string t = c.saisie;
    EXPECT_EQ(TCustomTime::NormaliserSaisieHeure(t, c.sep), c.attendu) << c.saisie;
    if (c.apres) {
      EXPECT_EQ(t, c.apres) << c.saisie;
    }
  }
  std::string vide = "  h  ", pleine = " 9h00";
  EXPECT_TRUE(TCustomTime::ViderSaisieHeureBlanche(vide));
  EXPECT_EQ(vide, "");
  EXPECT_FALSE(TCustomTime::ViderSaisieHeureBlanche(pleine));
  EXPECT_EQ(pleine, " 9h00");
}

TEST(Times, TimeOfDay) {
  EXPECT_EQ(TCustomTime::HeureMinuteEnTemps(24, 0), 1.0);
  EXPECT_EQ(TCustomTime::HeureMinuteEnTemps(12, 0), 0.5);
  EXPECT_DOUBLE_EQ(TCustomTime::HeureMinuteEnTemps(6, 30), 390.0 / 1440);
  EXPECT_THROW(TCustomTime::HeureMinuteEnTemps(10, 60), EConvertError);
}
