// The sort cursors' rules: where a cursor lands, when the owner sorts again, swap and reverse.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "controls/EtatTris.h"

using namespace velcor::controls;

namespace {

// Columns 1..n in a column order, some hidden; ColCount counts the displayed ones.
struct Colonnes : IColonnesTri {
  std::vector<int> ordre;
  std::vector<bool> affichee;  // by number - 1
  explicit Colonnes(int n) {
    for (int i = 1; i <= n; ++i) ordre.push_back(i);
    affichee.assign(static_cast<std::size_t>(n), true);
  }
  int NombreColonnes() const override { return static_cast<int>(ordre.size()); }
  int NombreColonnesGrille() const override {
    return static_cast<int>(std::count(affichee.begin(), affichee.end(), true));
  }
  int RangColonne(int n) const override {
    const auto it = std::find(ordre.begin(), ordre.end(), n);
    return it == ordre.end() ? 0 : static_cast<int>(it - ordre.begin()) + 1;
  }
  int NumeroColonneAuRang(int r) const override {
    return r >= 1 && r <= NombreColonnes() ? ordre[static_cast<std::size_t>(r - 1)] : -1;
  }
  bool EstAffichee(int n) const override { return n >= 1 && n <= NombreColonnes() && affichee[static_cast<std::size_t>(n - 1)]; }
};

struct Tris {
  Colonnes colonnes{5};
  TEtatTris etat{colonnes};
  std::vector<TypeTrisChanges> tris, inversions;
  Tris() {
    etat.SurTrierColonnes = [this](TypeTrisChanges c) { tris.push_back(c); };
    etat.SurInverserTri = [this](TypeTrisChanges c) { inversions.push_back(c); };
  }
};

constexpr TypeTrisChanges N1 = NiveauTri(1), N2 = NiveauTri(2);

}  // namespace

TEST(TEtatTris, NumberOfLevelsIsClipped) {
  Tris t;
  EXPECT_TRUE(t.etat.FixerNombreTris(3));
  EXPECT_EQ(t.etat.NombreTris(), 2);
  EXPECT_FALSE(t.etat.FixerNombreTris(5));
  EXPECT_TRUE(t.etat.FixerNombreTris(-1));
  EXPECT_EQ(t.etat.NombreTris(), 0);
}

TEST(TEtatTris, ProgramPlacementSortsOnlyOnceEveryCursorStands) {
  Tris t;
  t.etat.FixerNombreTris(2);
  t.etat.FixerColonneTriee(1, 2);
  EXPECT_EQ(t.etat.Colonne(1), 2);
  EXPECT_TRUE(t.tris.empty());  // cursor 2 stands nowhere yet
  t.etat.FixerColonneTriee(2, 4);
  ASSERT_EQ(t.tris.size(), 1u);
  EXPECT_EQ(t.tris[0], N1 | N2);
  t.etat.FixerColonneTriee(2, 5);  // cursor 2 stood on a column: the set starts again
  ASSERT_EQ(t.tris.size(), 2u);
  EXPECT_EQ(t.tris[1], N2);
  t.etat.FixerColonneTriee(2, 5);  // unchanged, not a drop
  t.etat.FixerColonneTriee(1, 0);  // out of range: the cursor stays
  t.etat.FixerColonneTriee(3, 1);  // no such level
  EXPECT_EQ(t.tris.size(), 2u);
  EXPECT_EQ(t.etat.Colonne(1), 2);
  EXPECT_EQ(t.etat.Colonne(3), 0);
}

TEST(TEtatTris, OneLevelSortsAtOnceAndIgnoresTheSecondCursor) {
  Tris t;
  t.etat.FixerNombreTris(1);
  t.etat.FixerColonneTriee(1, 3);
  ASSERT_EQ(t.tris.size(), 1u);
  EXPECT_EQ(t.tris[0], N1);
  t.etat.FixerColonneTriee(2, 4);
  EXPECT_EQ(t.tris.size(), 1u);
  t.etat.FixerNombreTris(0);
  t.etat.FixerColonneTriee(1, 4);
  EXPECT_EQ(t.tris.size(), 1u);
}

TEST(TEtatTris, DropOnTheOtherCursorSwapsThemAndSortsOnce) {
  Tris t;
  t.etat.FixerNombreTris(2);
  t.etat.FixerColonneTriee(1, 1);
  t.etat.FixerColonneTriee(2, 3);
  t.tris.clear();
  t.etat.Deposer(2, 1);
  EXPECT_EQ(t.etat.Colonne(2), 1);
  EXPECT_EQ(t.etat.Colonne(1), 3);
  ASSERT_EQ(t.tris.size(), 1u);
  EXPECT_EQ(t.tris[0], N1 | N2);
  EXPECT_TRUE(t.inversions.empty());
  EXPECT_FALSE(t.etat.DeposeEnCours());
}

TEST(TEtatTris, DropBackOnItsColumnReversesThatLevelOnly) {
  Tris t;
  t.etat.FixerNombreTris(2);
  t.etat.FixerColonneTriee(1, 1);
  t.etat.FixerColonneTriee(2, 3);
  t.tris.clear();
  t.etat.Deposer(1, 1);
  ASSERT_EQ(t.inversions.size(), 1u);
  EXPECT_EQ(t.inversions[0], N1);
  EXPECT_TRUE(t.tris.empty());
  // A double click sorts that level again on the same column.
  t.etat.DoubleClic(2);
  ASSERT_EQ(t.tris.size(), 1u);
  EXPECT_EQ(t.tris[0], N2);
}

TEST(TEtatTris, DropOverNoColumnChangesNothingAndLeavesNoDropPending) {
  Tris t;
  t.etat.FixerNombreTris(1);
  t.etat.FixerColonneTriee(1, 2);
  t.tris.clear();
  t.etat.Deposer(1, -1);
  EXPECT_EQ(t.etat.Colonne(1), 2);
  EXPECT_FALSE(t.etat.DeposeEnCours());
  t.etat.Replacer();  // a later layout is not taken for a drop
  EXPECT_TRUE(t.tris.empty());
  EXPECT_TRUE(t.inversions.empty());
}

TEST(TEtatTris, HiddenColumnSendsTheCursorToTheNearestDisplayedOne) {
  struct Cas {
    std::vector<int> cachees;
    int colonne, attendue;
  };
  // Before it in the column order first, then after it; kept when no column is displayed.
  for (const Cas& c : std::vector<Cas>{{{3}, 3, 2}, {{2, 3}, 3, 1}, {{1, 2}, 2, 3}, {{1, 2, 3, 4, 5}, 3, 3}}) {
    Tris t;
    t.etat.FixerNombreTris(1);
    t.etat.FixerColonneTriee(1, c.colonne);
    t.tris.clear();
    for (int n : c.cachees) t.colonnes.affichee[static_cast<std::size_t>(n - 1)] = false;
    t.etat.Replacer();
    EXPECT_EQ(t.etat.Colonne(1), c.attendue) << c.colonne;
    EXPECT_EQ(t.tris.size(), c.attendue != c.colonne ? 1u : 0u);
  }
  // The column order decides, not the numbers.
  Tris t;
  t.colonnes.ordre = {5, 4, 3, 2, 1};
  t.etat.FixerNombreTris(1);
  t.etat.FixerColonneTriee(1, 3);
  t.colonnes.affichee[2] = false;
  t.etat.Replacer();
  EXPECT_EQ(t.etat.Colonne(1), 4);
}

TEST(TEtatTris, ReplacingNeverPutsBothCursorsOnOneColumn) {
  Tris t;
  t.etat.FixerNombreTris(2);
  t.etat.FixerColonneTriee(1, 2);
  t.etat.FixerColonneTriee(2, 3);
  t.colonnes.affichee[2] = false;  // column 3 hidden: cursor 2 looks before it, passes column 2 (held)
  t.etat.Replacer();
  EXPECT_EQ(t.etat.Colonne(1), 2);
  EXPECT_EQ(t.etat.Colonne(2), 1);
}
