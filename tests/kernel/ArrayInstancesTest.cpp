/*
 * Checks the element traits behind the typed arrays, first by calling their comparison and text
 * functions directly, then by letting arrays sort and filter with them. A comparison gives -1, 0
 * or 1, and the arrays build on that result: it sets the rank of an element and decides whether an
 * added one counts as a duplicate. Tolerances, letter case and ignored bits therefore change what
 * an array keeps, not just its order.
 */
#include "kernel/ArrayOfBooleen.h"
#include "kernel/ArrayOfCardinal.h"
#include "kernel/ArrayOfDomaine.h"
#include "kernel/ArrayOfDouble.h"
#include "kernel/ArrayOfDuree.h"
#include "kernel/ArrayOfInt64.h"
#include "kernel/ArrayOfReal.h"
#include "kernel/ArrayOfSingle.h"
#include "kernel/ArrayOfString.h"
#include "kernel/ArrayOfTDateTime.h"
#include "kernel/ArrayOfWideString.h"

#include <gtest/gtest.h>

namespace {

// Passes 0 for the last two arguments, so the element values alone decide. Tr cannot be deduced
// from these parameters and must be named in the call; the arguments then convert to its element
// type.
template <class Tr>
int Cmp(const typename Tr::Element& a, const typename Tr::Element& b) {
  return Tr::Comparer(a, b, 0, 0);
}

TEST(ArrayInstances, ElementComparisons) {
  // Read as signed, 0xFFFFFFFF would be -1 and sort before 1.
  EXPECT_EQ(Cmp<TraitsCardinal>(0xFFFFFFFFu, 1), 1);  // unsigned
  EXPECT_EQ(Cmp<TraitsInt64>(-1, INT64_MAX), -1);
  EXPECT_EQ(Cmp<TraitsBooleen>(false, true), -1);
  EXPECT_EQ(Cmp<TraitsBooleen>(true, true), 0);
  // Near 1.0 the tolerance lies between these two gaps: 1e-10 still counts as equal, 2e-9 does
  // not.
  EXPECT_EQ(Cmp<TraitsDouble>(1.0, 1.0 + 1e-10), 0);
  EXPECT_EQ(Cmp<TraitsDouble>(1.0, 1.0 + 2e-9), -1);
  EXPECT_EQ(Cmp<TraitsReal>(1e6, 1e6 + 1e-7), 0);     // relative: 1e6 × 1e-12 = 1e-6
  EXPECT_EQ(Cmp<TraitsReal>(1e6, 1e6 + 1e-5), -1);
  EXPECT_EQ(Cmp<TraitsReal>(0.0, 5e-13), 0);          // absolute floor 1e-12
  EXPECT_EQ(Cmp<TraitsSingle>(0.1f, 0.1f), 0);
  EXPECT_EQ(Cmp<TraitsSingle>(2.0f, 1.0f), 1);
  EXPECT_EQ(Cmp<TraitsTDateTime>(45000.5, 45000.5 + 1e-9), -1);  // exact, where a Double would say equal
  EXPECT_EQ(Cmp<TraitsString>("\xC9t\xE9", "\xE9T\xC9"), 0);      // "Été" and "éTÉ"
  EXPECT_EQ(Cmp<TraitsString>("abc", "ABD"), -1);
  EXPECT_EQ(Cmp<TraitsWideString>(u"\u00C9t\u00E9", u"\u00E9T\u00C9"), 0);
  EXPECT_NE(Cmp<TraitsWideString>(u"a\u4E00", u"a\u4E01"), 0);  // outside the code page: still distinct
}

TEST(ArrayInstances, BooleansAndTextsInArrays) {
  TArrayOfBooleen b;
  b.SetToujoursTrie(true);
  for (bool v : {true, false, true}) b.Ajouter(v);
  EXPECT_FALSE(b.ElementAuRang(0));
  EXPECT_TRUE(b.ElementAuRang(2));
  TPagedArrayOfString s(2);
  s.SetAvecDoublons(false);
  // "ALAIN" equals the "alain" already held and is refused, leaving three texts. Sorting is
  // switched on only afterwards, so it has to reorder what is already there: Zoé, alain, Bruno
  // becomes alain, Bruno, Zoé.
  for (const char* t : {"Zoé", "alain", "ALAIN", "Bruno"}) s.Ajouter(t);
  EXPECT_EQ(s.NombreElements(), 3);
  s.SetToujoursTrie(true);
  EXPECT_EQ(s.ElementAuRang(0), "alain");
  EXPECT_EQ(s.ElementAuRang(2), "Zoé");
}

}  // namespace

namespace {

TEST(ArrayInstances, ElementTexts) {
  EXPECT_EQ(TraitsBooleen::Texte(true), "True");
  EXPECT_EQ(TraitsCardinal::Texte(0xFFFFFFFFu), "4294967295");
  EXPECT_EQ(TraitsInt64::Texte(INT64_MIN), "-9223372036854775808");
  // The decimal sign is a comma, whole numbers have none, and exponents carry neither a plus sign
  // nor padding.
  const struct {
    double valeur;
    const char* texte;
  } flottants[] = {{0.1, "0,1"}, {1234.5, "1234,5"}, {-2, "-2"}, {1e20, "1E20"}, {1.5e-7, "1,5E-7"}, {0, "0"}};
  for (const auto& c : flottants) EXPECT_EQ(TexteFlottant(c.valeur), c.texte);
  EXPECT_EQ(TraitsSingle::Texte(0.5f), "0,5");
  EXPECT_EQ(TraitsTDateTime::Texte(2.0), "01/01/1900");
  // The fraction is the time of day: 0.75 of 24 hours is 18:00:00. A whole number, as above,
  // prints the date alone.
  EXPECT_EQ(TraitsTDateTime::Texte(45639.75), "13/12/2024 18:00:00");
  // Day 0 is 30/12/1899, so day -1 is the 29th. The fraction counts forward even on negative
  // values: 0.5 gives noon of that same day.
  EXPECT_EQ(TraitsTDateTime::Texte(-1.5), "29/12/1899 12:00:00");
  EXPECT_EQ(TraitsWideString::Texte(u"\u00E9t\u00E9"), "\xE9t\xE9");
}

}  // namespace


namespace {

TypeDomaineHebdomadaire Semaines(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int s : semaines) d.Inclure(s);
  return d;
}

TEST(ArrayInstances, WeekSetsAndDurations) {
  // The highest week held by one set only decides: that set first.
  EXPECT_EQ(TraitsDomaine::Comparer(Semaines({1, 40}), Semaines({2, 30}), 0, 0), -1);
  EXPECT_EQ(TraitsDomaine::Comparer(Semaines({2, 30}), Semaines({1, 40}), 0, 0), 1);
  // Week 52 is in both sets and cancels out, leaving week 2 against week 1.
  EXPECT_EQ(TraitsDomaine::Comparer(Semaines({2, 52}), Semaines({1, 52}), 0, 0), -1);
  EXPECT_EQ(TraitsDomaine::Comparer(Semaines({3}), Semaines({3}), 0, 0), 0);
  // Bit 0 decides after the weeks: a set of bit 0 alone is not the empty set; bits 53..55 never decide.
  TypeDomaineHebdomadaire bit0, bit0Et3 = Semaines({3}), haut = Semaines({3});
  bit0.Inclure(0);
  bit0Et3.Inclure(0);
  haut.Inclure(54);
  EXPECT_EQ(TraitsDomaine::Comparer(bit0, TypeDomaineHebdomadaire{}, 0, 0), -1);
  EXPECT_EQ(TraitsDomaine::Comparer(TypeDomaineHebdomadaire{}, bit0, 0, 0), 1);
  EXPECT_EQ(TraitsDomaine::Comparer(bit0Et3, Semaines({3}), 0, 0), -1);
  // Week 4 is in one set only and settles it before bit 0 is considered.
  EXPECT_EQ(TraitsDomaine::Comparer(Semaines({4}), bit0Et3, 0, 0), -1);
  EXPECT_EQ(TraitsDomaine::Comparer(haut, Semaines({3}), 0, 0), 0);
  TArrayOfDomaine uniques;
  uniques.SetToujoursTrie(true);
  uniques.SetAvecDoublons(false);
  uniques.Ajouter(TypeDomaineHebdomadaire{});
  // Ajouter returns -1 for a refused duplicate.
  EXPECT_NE(uniques.Ajouter(bit0), -1);  // not a duplicate of the empty set
  EXPECT_EQ(uniques.NombreElements(), 2);
  TArrayOfDomaine a;
  a.SetToujoursTrie(true);
  a.Ajouter(Semaines({1, 2}));
  a.Ajouter(Semaines({5}));
  a.Ajouter(Semaines({3}));
  // Highest weeks 5, 3 and 2 give the order [5], [3], [1..2], whatever the order of adding.
  EXPECT_EQ(a.ElementAuRang(0), Semaines({5}));
  TCustomTraceur traceur;
  EXPECT_EQ(a.TracerElements(false, &traceur),
            "TypeDomaineHebdomadaire\r\n  [5]\r\nTypeDomaineHebdomadaire\r\n  [3]\r\nTypeDomaineHebdomadaire\r\n  [1..2]\r\n");

  // A copy context without a known week set is refused as a bad cast.
  TArrayOfDomaine b;
  TObject contexte;
  EXPECT_THROW(b.Assigner(a, &contexte), std::bad_cast);

  TArrayOfDuree d;
  d.SetToujoursTrie(true);
  TypeDureeStockee x, y;
  x.Initialiser(1.0 / 24);
  y.Initialiser(1.0 / 24 + 1e-14);
  d.SetAvecDoublons(false);
  d.Ajouter(x);
  EXPECT_EQ(d.Ajouter(y), -1);  // equal within the tolerance
}

}  // namespace
