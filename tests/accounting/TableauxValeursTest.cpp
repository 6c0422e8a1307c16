// The weekly and monthly value arrays: the week-set operations and the month of each week counted
// from a reference date of week 1.

#include "accounting/TableauxValeurs.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/CalendrierFrancais.h"

namespace {

// Both bounds are included and the set starts empty, so (3, 5) yields exactly weeks 3, 4 and 5.
TypeDomaineHebdomadaire SemainesTableaux(int premiere, int derniere) {
  TypeDomaineHebdomadaire d;
  d.Inclure(premiere, derniere);
  return d;
}

TEST(TableauxValeurs, ANewWeeklyArrayHoldsZerosAndFillingOnAnEmptySetClearsIt) {
  TFixedArrayOfValeurHebdomadaire t;
  EXPECT_EQ(t.Minimum(), 0);
  EXPECT_EQ(t.SommeSurDomaine(kDomaineComplet), 0);
  for (int s = 1; s <= 52; ++s) EXPECT_EQ(t.Valeur(s), 0);
  t.RemplirSurDomaine(7, SemainesTableaux(3, 5));
  EXPECT_EQ(t.Valeur(2), 0);
  EXPECT_EQ(t.Valeur(3), 7);
  EXPECT_EQ(t.SommeSurDomaine(kDomaineComplet), 21);
  // Filling also writes 0 to the weeks outside the set: weeks 3 to 5 held 7 each (sum 21), and an
  // empty set leaves 0 in the whole array.
  t.RemplirSurDomaine(9, TypeDomaineHebdomadaire{});
  EXPECT_EQ(t.SommeSurDomaine(kDomaineComplet), 0);
  // Outside 1..52 nothing is read or written.
  t.ModifierValeur(0, 5);
  t.ModifierValeur(53, 5);
  EXPECT_EQ(t.Valeur(53), 0);
  EXPECT_EQ(t.SommeSurDomaine(kDomaineComplet), 0);
}

TEST(TableauxValeurs, AddingOnASetPositiveWeeksAndTheMinimum) {
  TFixedArrayOfValeurHebdomadaire a, b;
  for (int s = 1; s <= 52; ++s) b.ModifierValeur(s, s);
  // Unlike filling, adding over an empty set leaves the target as it was.
  a.AjouterSurDomaine(b, TypeDomaineHebdomadaire{});
  EXPECT_EQ(a.SommeSurDomaine(kDomaineComplet), 0);
  // Starting week 1 at 100 tells an addition (100 + 1 = 101) from an overwrite (1).
  a.ModifierValeur(1, 100);
  a.AjouterSurDomaine(b, kDomaineComplet);
  EXPECT_EQ(a.Valeur(1), 101);
  EXPECT_EQ(a.Valeur(52), 52);
  a.ModifierValeur(10, 0);
  a.ModifierValeur(11, -4);
  TypeDomaineHebdomadaire positives = kDomaineComplet;  // cleared first
  // Weeks 9 to 12 hold 9, 0, -4 and 12. Zero is not positive, so weeks 9 and 12 remain, and the
  // complete set passed in must be emptied first.
  a.DomaineValeursPositives(SemainesTableaux(9, 12), positives);
  EXPECT_EQ(positives, SemainesTableaux(9, 9) | SemainesTableaux(12, 12));
  EXPECT_EQ(a.Minimum(), -4);
  TFixedArrayOfValeurHebdomadaire c;
  c.Assigner(a);
  EXPECT_EQ(c.SommeSurDomaine(kDomaineComplet), a.SommeSurDomaine(kDomaineComplet));
  // Plain 32-bit additions wrap.
  TFixedArrayOfValeurHebdomadaire d;
  d.RemplirSurDomaine(INT_MAX, SemainesTableaux(1, 2));
  // 2 x 2147483647 = 4294967294, which is -2 once wrapped to 32 bits.
  EXPECT_EQ(d.SommeSurDomaine(SemainesTableaux(1, 2)), -2);
}

struct CasMois {
  int annee, mois, jour, decalage, semaine, attendu;
};

TEST(TableauxValeurs, EachWeekCountsInTheMonthOfItsDateFromTheReferenceDate) {
  // Month 1 is the month of the date plus the day offset. From 28 September 2009 with offset 4,
  // week 1 falls on 2 October, so October is month 1 and week 52 (24 September 2010) is month 12.
  // With offset 0, September is month 1 and week 52 (20 September 2010) reaches month 13, which is
  // why thirteen months are needed.
  const CasMois cas[] = {
      {2008, 9, 1, 0, 1, 1},   {2008, 9, 1, 0, 5, 1},   {2008, 9, 1, 0, 6, 2},   {2008, 9, 1, 0, 52, 12},
      {2009, 9, 28, 4, 1, 1},  {2009, 9, 28, 4, 5, 1},  {2009, 9, 28, 4, 52, 12}, {2009, 9, 28, 0, 5, 2},
      {2009, 9, 28, 0, 52, 13},
  };
  for (const CasMois& c : cas) {
    TFixedArrayOfValeurMensuelle m;
    m.RemplirDepuisSemaines(10, SemainesTableaux(c.semaine, c.semaine), c.decalage,
                            velcor::platform::EncoderDate(c.annee, c.mois, c.jour));
    EXPECT_EQ(m.Valeur(c.attendu), 10) << c.annee << "-" << c.mois << " +" << c.decalage << " week " << c.semaine;
    // 0x3FFE sets bits 1 to 13, one per month, so a sum of 10 proves that no other month received
    // the value.
    EXPECT_EQ(m.SommeSurMois(0x3FFE), 10);
  }
  TFixedArrayOfValeurMensuelle m;
  m.RemplirDepuisSemaines(10, kDomaineComplet, 0, velcor::platform::EncoderDate(2008, 9, 1));
  EXPECT_EQ(m.Valeur(1), 50);  // weeks 1..5 in September
  EXPECT_EQ(m.SommeSurMois(0x3FFE), 520);
  // No weekday: every month stays 0, whatever the array held.
  m.RemplirDepuisSemaines(10, kDomaineComplet, -1, velcor::platform::EncoderDate(2008, 9, 1));
  EXPECT_EQ(m.SommeSurMois(0x3FFE), 0);
}

TEST(TableauxValeurs, MonthlyAdditionsAndSumsFollowTheMonthSet) {
  TFixedArrayOfValeurMensuelleTS a;
  TFixedArrayOfValeurMensuelle b;
  for (int m = 1; m <= 13; ++m) b.ModifierValeur(m, m);
  // Bit m selects month m, so only months 2 and 13 are added: 2 + 13 = 15.
  a.AjouterSurMois(b, (1 << 2) | (1 << 13));
  EXPECT_EQ(a.Valeur(2), 2);
  EXPECT_EQ(a.Valeur(13), 13);
  EXPECT_EQ(a.Valeur(3), 0);
  EXPECT_EQ(a.SommeSurMois(0x3FFE), 15);
  EXPECT_EQ(b.SommeSurMois(0), 0);
  // Assigning replaces the earlier content: 1 + 2 + ... + 13 = 91, not 91 + 15.
  a.Assigner(b);
  EXPECT_EQ(a.SommeSurMois(0x3FFE), 91);
}

}  // namespace
