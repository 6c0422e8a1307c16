// The 1-based pointer list: its growth steps, its positions, its three range errors.
#include <gtest/gtest.h>

#include <string>

#include "publication/CourrierHTML.h"

namespace velcor::publication {
namespace {

// Makes a fake pointer from a small number. The tests only compare these values and never
// dereference them, and P(0) is the null entry that compaction removes.
void* P(intptr_t n) { return reinterpret_cast<void*>(n); }

TEST(OrzList, GrowsByFourSixteenOrAQuarterWhenFull) {
  // capacity before the append, then after it
  const struct {
    // Up to a capacity of 8 the step is 4, from 9 to 64 it is 16, and above that a quarter in
    // whole numbers: 65 / 4 gives 16, hence 81, and 100 / 4 gives 25, hence 125.
    int32_t avant, apres;
  } cas[] = {{0, 4}, {4, 8}, {8, 12}, {9, 25}, {64, 80}, {65, 81}, {100, 125}};
  for (const auto& c : cas) {
    TOrzList l;
    l.SetCapacite(c.avant);
    // A count equal to the capacity leaves no free slot, so the append below has to grow the list.
    l.SetNombre(c.avant);
    EXPECT_EQ(l.Ajouter(P(7)), c.avant + 1);
    EXPECT_EQ(l.Capacite(), c.apres) << c.avant;
    EXPECT_EQ(l.Element(c.avant + 1), P(7));
  }
}

TEST(OrzList, PositionsFromOneRemovalAndCompaction) {
  TOrzList l;
  for (intptr_t n : {1, 0, 3, 0, 5}) l.Ajouter(P(n));
  EXPECT_EQ(l.Element(1), P(1));
  // Liste() is the raw array and counts from 0, so its index 4 is position 5.
  EXPECT_EQ(l.Liste()[4], P(5));
  l.Supprimer(1);
  EXPECT_EQ(l.Nombre(), 4);
  EXPECT_EQ(l.Element(1), nullptr);
  EXPECT_EQ(l.Element(2), P(3));
  // The entries are now null, 3, null, 5; compaction drops both nulls and keeps the order of the
  // others.
  l.Compacter();
  ASSERT_EQ(l.Nombre(), 2);
  EXPECT_EQ(l.Element(1), P(3));
  EXPECT_EQ(l.Element(2), P(5));
  // A longer count fills nil slots and grows the capacity to exactly that count.
  l.SetNombre(10);
  // An append growing from 8 would have given 12.
  EXPECT_EQ(l.Capacite(), 10);
  EXPECT_EQ(l.Element(10), nullptr);
  l.Vider();
  EXPECT_EQ(l.Nombre(), 0);
  EXPECT_EQ(l.Capacite(), 0);
}

TEST(OrzList, OutOfRangeRaisesTheListErrorWithItsNumber) {
  TOrzList l;
  l.Ajouter(P(1));
  l.Ajouter(P(2));
  const auto message = [](auto&& appel) -> std::string {
    try {
      appel();
    } catch (const EListeErreur& e) {
      return e.what();
    }
    // Reached when the call does not throw, so a missing error shows up as a wrong text.
    return "aucune erreur";
  };
  EXPECT_EQ(message([&] { l.Element(0); }), "Indice de liste hors limites (0)");
  EXPECT_EQ(message([&] { l.Supprimer(3); }), "Indice de liste hors limites (3)");
  // A capacity below the current count of 2 is refused rather than cutting the list.
  EXPECT_EQ(message([&] { l.SetCapacite(1); }), "Capacit\xE9 de liste hors limites (1)");
  EXPECT_EQ(message([&] { l.SetCapacite(TOrzList::kLimiteOrzList + 1); }),
            "Capacit\xE9 de liste hors limites (134217728)");
  EXPECT_EQ(message([&] { l.SetNombre(-1); }), "Compte de liste hors limites (-1)");
  EXPECT_EQ(message([&] { l.SetNombre(TOrzList::kLimiteOrzList + 1); }), "Compte de liste hors limites (134217728)");
  EXPECT_EQ(l.Nombre(), 2);  // nothing changed
}

}  // namespace
}  // namespace velcor::publication
