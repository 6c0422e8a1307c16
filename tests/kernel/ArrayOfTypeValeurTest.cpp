/*
 * Tests an array of one 32-bit amount for each of the 52 weeks, read and changed through week
 * sets. Fills, sums, extremes and copies touch or look at the weeks of a set, and sums are held
 * within limits that are not symmetrical. The last tests cover a single element's comparison,
 * trace and byte form, then rebuilding a whole array from its class name or from a stream.
 */
#include "foundation/Formateur.h"
#include "kernel/ArrayOfTypeValeur.h"
#include "kernel/ParametreInteger.h"
#include "FixtureParametres.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

namespace {

using D = TypeDomaineHebdomadaire;
// The lowest int32 is written -kMax - 1, because 2147483648 does not fit an int32 before the sign
// is applied.
constexpr int32_t kMax = 2147483647;

D S(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

// Week s ends up at index s - 1, which is why the expected vectors below are set one lower than
// their weeks.
std::vector<int32_t> Valeurs(const TFixedArrayOfTypeValeur& t) {
  std::vector<int32_t> v;
  for (int s = 1; s <= 52; ++s) v.push_back(t.Valeur(s));
  return v;
}

using ArrayOfTypeValeur = FixtureParametres;

}  // namespace

TEST_F(ArrayOfTypeValeur, ANewArrayHoldsZeroOnEveryWeek) {
  TFixedArrayOfTypeValeur t;
  EXPECT_EQ(t.NombreElements(), 52);
  EXPECT_EQ(t.NombreMaxElements(), 52);
  EXPECT_EQ(Valeurs(t), std::vector<int32_t>(52, 0));
  EXPECT_EQ(t.ValeurExtreme(kDomaineComplet, false), 0);
  EXPECT_EQ(t.ValeurExtreme(kDomaineComplet, true), 0);
  // With no week to look at, the starting values come back: kMax for the smallest, -kMax for the
  // largest.
  EXPECT_EQ(t.ValeurExtreme(kDomaineVide, false), kMax);
  EXPECT_EQ(t.ValeurExtreme(kDomaineVide, true), -kMax);
}

TEST_F(ArrayOfTypeValeur, WeeksAreSlotsAndOutsideWeeksAreIgnored) {
  TFixedArrayOfTypeValeur t;
  // Week 1 is slot 0 and week 52 slot 51. Writes to weeks 0 and 53 are dropped, and reading them
  // gives 0.
  t.ModifierValeur(1, -3);
  t.ModifierValeur(52, 9);
  t.ModifierValeur(0, 100);
  t.ModifierValeur(53, 100);
  EXPECT_EQ(t.Element(0), -3);
  EXPECT_EQ(t.Element(51), 9);
  EXPECT_EQ(t.Valeur(0), 0);
  EXPECT_EQ(t.Valeur(53), 0);
  EXPECT_EQ(t.ValeurExtreme(S("[1..52]"), false), -3);
  EXPECT_EQ(t.ValeurExtreme(S("[1..52]"), true), 9);
  EXPECT_EQ(t.ValeurExtreme(S("[2..51]"), true), 0);
}

TEST_F(ArrayOfTypeValeur, FillPutsTheValueOnTheWeeksAndZeroElsewhere) {
  TFixedArrayOfTypeValeur t;
  t.Remplir(3, kDomaineComplet);
  // The weeks outside [2,5] go back to 0 instead of keeping the 3 of the first fill.
  t.Remplir(7, S("[2,5]"));
  std::vector<int32_t> attendu(52, 0);
  attendu[1] = attendu[4] = 7;
  EXPECT_EQ(Valeurs(t), attendu);
}

TEST_F(ArrayOfTypeValeur, AddsOnTheWeeksOfTheSetOnly) {
  TFixedArrayOfTypeValeur t, cinq;
  cinq.Remplir(5, kDomaineComplet);
  t.AjouterValeurs(cinq, kDomaineVide);
  EXPECT_EQ(Valeurs(t), std::vector<int32_t>(52, 0));
  t.AjouterValeurs(cinq, S("[3,4]"));
  std::vector<int32_t> attendu(52, 0);
  attendu[2] = attendu[3] = 5;
  EXPECT_EQ(Valeurs(t), attendu);
  // Where the other holds 0 the week keeps whatever it holds, even beyond the limits.
  TFixedArrayOfTypeValeur zero;
  // The lowest int32 lies below the floor of -kMax, so any clamping here would show.
  t.ModifierValeur(10, -2147483647 - 1);
  t.AjouterValeurs(zero, kDomaineComplet);
  EXPECT_EQ(t.Valeur(10), -2147483647 - 1);
}

TEST_F(ArrayOfTypeValeur, SumsSaturateAtTheLimits) {
  struct Cas {
    int32_t b, a, somme;
  };
  // The order of the two amounts matters. The ceiling can be left again: kMax - 5 is 2147483642.
  // An amount at or below the floor of -kMax stays put, even with 100 added. A negative amount
  // whose sum reaches the floor stops one above it: -1000000000 - 2000000000 gives -2147483646.
  const Cas cas[] = {
      {kMax - 1, 5, kMax},
      {kMax, 1, kMax},
      {2147483640, 7, kMax},
      {kMax, -5, 2147483642},
      {-kMax, -1, -kMax},            // at the floor: never changed
      {-kMax, 100, -kMax},
      {-kMax - 1, 5, -kMax - 1},
      {-2147483646, -1, -2147483646},  // falls to the floor: one above it
      {-1, -2147483646, -2147483646},
      {-1000000000, -2000000000, -2147483646},
      {-5, 3, -2},
      {5, -8, -3},
      {0, -kMax, -kMax},  // from a non-negative amount nothing is clamped below
      {12, 0, 12},
  };
  for (const Cas& c : cas) EXPECT_EQ(AjouterValeurSaturee(c.b, c.a), c.somme) << c.b << " + " << c.a;

  TFixedArrayOfTypeValeur t, autre;
  // Week 1 would pass the ceiling by 9 and stops at kMax; week 2 would fall below the floor and
  // stays at -2147483646.
  t.ModifierValeur(1, kMax - 1);
  t.ModifierValeur(2, -2147483646);
  autre.Remplir(-2, kDomaineComplet);
  autre.ModifierValeur(1, 10);
  t.AjouterValeurs(autre, S("[1,2]"));
  EXPECT_EQ(t.Valeur(1), kMax);
  EXPECT_EQ(t.Valeur(2), -2147483646);
}

TEST_F(ArrayOfTypeValeur, ElementOperations) {
  EXPECT_EQ(TraitsTypeValeur::Comparer(-1, 1, 0, 0), -1);
  EXPECT_EQ(TraitsTypeValeur::Comparer(7, 7, 0, 0), 0);
  // Comparing by subtraction would overflow on this pair.
  EXPECT_EQ(TraitsTypeValeur::Comparer(kMax, -kMax - 1, 0, 0), 1);

  struct Cas {
    int32_t element;
    const char* trace;
  };
  // The same 32 bits are shown as a number, a bit set and two signed 16-bit halves. 65537 is 65536
  // + 1: bits 0 and 16, and 1 in each half.
  const Cas cas[] = {
      {65537, "Val = 65537\r\n, Ens = [0,16]\r\n, Mots = (1, 1)\r\n"},
      {-1, "Val = -1\r\n, Ens = [0..31]\r\n, Mots = (-1, -1)\r\n"},
      {0, "Val = 0\r\n, Ens = []\r\n, Mots = (0, 0)\r\n"},
  };
  TCustomTraceur traceur;
  for (const Cas& c : cas) EXPECT_EQ(TraitsTypeValeur::TracerElement(c.element, false, &traceur), c.trace);

  TBinaryFormatter f;
  TraitsTypeValeur::Ecrire(258, f);
  ASSERT_EQ(f.Taille(), 4);
  // 258 is 0x0102 and goes out in four bytes, the lowest first.
  EXPECT_EQ(std::vector<uint8_t>(f.Memoire(), f.Memoire() + 4), (std::vector<uint8_t>{0x02, 0x01, 0x00, 0x00}));
  f.SetPosition(0);
  EXPECT_EQ(TraitsTypeValeur::Lire(f), 258);
  // The read before it used up the four bytes, so this one runs past the end.
  EXPECT_THROW(TraitsTypeValeur::Lire(f), velcor::platform::EReadError);
}

TEST_F(ArrayOfTypeValeur, CopyIsRestrictedByTheContext) {
  TFixedArrayOfTypeValeur source;
  source.Remplir(5, kDomaineComplet);
  source.ModifierValeur(2, 8);

  TParametreDomaineInteger contexte("", false);
  contexte.Domaine = S("[1..3]");
  contexte.Valeur = kMax;  // every value of the weeks goes through
  TFixedArrayOfTypeValeur copie;
  // Starting from 1 everywhere shows that weeks outside the context's set are reset to 0, not left
  // alone.
  copie.Remplir(1, kDomaineComplet);
  copie.Assigner(source, &contexte);
  std::vector<int32_t> attendu(52, 0);
  attendu[0] = 5;
  attendu[1] = 8;
  attendu[2] = 5;
  EXPECT_EQ(Valeurs(copie), attendu);

  contexte.Valeur = 5;  // only that value
  copie.Assigner(source, &contexte);
  // Week 2 holds 8, not 5, so it is copied as 0.
  attendu[1] = 0;
  EXPECT_EQ(Valeurs(copie), attendu);

  TParametreInteger autre("", false);
  EXPECT_THROW(copie.Assigner(source, &autre), std::bad_cast);
}

TEST_F(ArrayOfTypeValeur, TheClassIsRegisteredAndMakesAFullArray) {
  const TClasse* classe = TGestionnaireNomsDeClasse::TrouverClasse("TFixedArrayOfTypeValeur");
  // The registry must hand back the very object that ClasseStatique returns, not an equal one.
  ASSERT_EQ(classe, &TFixedArrayOfTypeValeur::ClasseStatique());
  // The caller owns the new object.
  std::unique_ptr<TObject> objet(classe->CreerVierge());
  auto* t = dynamic_cast<TFixedArrayOfTypeValeur*>(objet.get());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Valeurs(*t), std::vector<int32_t>(52, 0));
}

TEST_F(ArrayOfTypeValeur, AWholeArrayReadsBackByItsClassName) {
  TFixedArrayOfTypeValeur t;
  t.ModifierValeur(1, 258);
  t.ModifierValeur(52, -kMax - 1);
  TBinaryFormatter f;
  f.WriteObject(&t, nullptr);
  f.SetPosition(0);
  // No class is passed in: ReadObject finds it from the stream alone, and the caller owns the
  // result.
  std::unique_ptr<TObject> lu(f.ReadObject());
  auto* copie = dynamic_cast<TFixedArrayOfTypeValeur*>(lu.get());
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(Valeurs(*copie), Valeurs(t));
  EXPECT_EQ(copie->NombreElements(), 52);
}
