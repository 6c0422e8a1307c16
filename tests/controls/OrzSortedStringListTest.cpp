// The sorted list: its cursors over the column headers, dragged and dropped, and the inner list's
// events raised with the control as Sender.
#include <QApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/OrzSortedStringList.h"
#include "platform/core/TexteQt.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

// Records the sort and inversion events with their sender and level mask. The handlers capture
// this, so a Triee must stay where it was built and not be copied.
struct Triee {
  QWidget fenetre;
  TOrzSortedStringList* t;
  std::vector<std::pair<TOrzSortedStringList*, TypeTrisChanges>> tris, inversions;

  Triee() {
    fenetre.resize(460, 260);
    t = new TOrzSortedStringList(&fenetre);
    t->setGeometry(5, 5, 450, 250);
    t->SetFixedCols(0);
    for (const char* nom : {"Code", "Nom", "Prenom", "Ville", "Pays"}) {
      // The column lambdas each copy this string, so they own their text after the loop has ended.
      const std::string n = nom;
      t->AjouterColonne(
          n, 90,
          [n](TOrzStringList* l, int, int, const TRect& r, TListOrzDrawState) {
            l->Canvas()->drawText(VersQRect(r).adjusted(4, 0, 0, 0), Qt::AlignVCenter, VersQString(n));
          },
          nullptr,
          [n](TOrzStringList* l, int, int row, const TRect& r, TListOrzDrawState) {
            l->Canvas()->drawText(VersQRect(r).adjusted(4, 0, 0, 0), Qt::AlignVCenter,
                                  VersQString(n + " " + std::to_string(row)));
          },
          nullptr, "");
    }
    t->ActualiserLignes(6, 0, 0);
    t->SurTrierColonnes = [this](TOrzSortedStringList* s, TypeTrisChanges c) { tris.push_back({s, c}); };
    t->SurInverserTri = [this](TOrzSortedStringList* s, TypeTrisChanges c) { inversions.push_back({s, c}); };
    t->SetNombreTris(2);
    t->SetLibelleTri(1, "Tri 1");
    t->SetLibelleTri(2, "Tri 2");
    fenetre.show();
    // Pending layout and show events are handled here, before any position is measured.
    QApplication::processEvents();
  }
  // The centre of a column's header in the strip's coordinates.
  int Centre(const std::string& nom) const {
    // The column's position is taken back by the horizontal scroll, then half the width is added:
    // 45 for a column of 90.
    return t->Liste->PositionXColonne(nom) - t->DefilementHorizontal() + t->LargeurColonneParNom(nom) / 2;
  }
  int CentreCurseur(int niveau) const {
    const TCurseurTri* c = t->Curseur(niveau);
    return c->x() + c->Image().width() / 2;
  }
  // Presses at the cursor's own centre, then moves and releases at x. A failed ASSERT_TRUE leaves
  // only this helper, not the calling test.
  void Glisser(int niveau, int x) {
    TCurseurTri* c = t->Curseur(niveau);
    ASSERT_TRUE(c->Presser(CentreCurseur(niveau)));
    c->Deplacer(x);
    c->Relacher(x);
  }
};

constexpr TypeTrisChanges N1 = NiveauTri(1), N2 = NiveauTri(2);

}  // namespace

TEST(TOrzSortedStringList, StripTakesRoomOnlyWithLevels) {
  Triee f;
  // The control is 250 high: the strip takes 20 and the list keeps 230. With no level left, the
  // list gets all 250 back.
  EXPECT_EQ(f.t->Liste->y(), 20);
  EXPECT_EQ(f.t->Liste->height(), 230);
  EXPECT_TRUE(f.t->Curseur2->isVisible());
  f.t->SetNombreTris(1);
  EXPECT_FALSE(f.t->Curseur2->isVisible());
  // A negative count is brought to 0, which hides the strip as well as its cursors.
  f.t->SetNombreTris(-1);
  EXPECT_EQ(f.t->NombreTris(), 0);
  EXPECT_FALSE(f.t->Bande->isVisible());
  EXPECT_EQ(f.t->Liste->y(), 0);
  EXPECT_EQ(f.t->Liste->height(), 250);
}

TEST(TOrzSortedStringList, CursorsStandOverTheirColumnsAndSwapWhenDropped) {
  Triee f;
  f.t->SetColonneTriee(1, "Nom");
  f.t->SetColonneTriee(2, "Ville");
  // Two assignments end in one event, whose mask names both levels.
  ASSERT_EQ(f.tris.size(), 1u);
  EXPECT_EQ(f.tris[0].first, f.t);
  EXPECT_EQ(f.tris[0].second, N1 | N2);
  // Both centres come from integer halves, hence the tolerance of one pixel.
  EXPECT_NEAR(f.CentreCurseur(1), f.Centre("Nom"), 1);
  EXPECT_NEAR(f.CentreCurseur(2), f.Centre("Ville"), 1);
  Capturer(f.fenetre, "liste-triee");

  f.tris.clear();
  // 20 is less than the half width of 45, so the drop is still over Nom. Level 1 held that column
  // and receives Ville in exchange.
  f.Glisser(2, f.Centre("Nom") + 20);  // anywhere over the header
  EXPECT_EQ(f.t->ColonneTriee(2), "Nom");
  EXPECT_EQ(f.t->ColonneTriee(1), "Ville");
  ASSERT_EQ(f.tris.size(), 1u);
  EXPECT_EQ(f.tris[0].second, N1 | N2);
  EXPECT_NEAR(f.CentreCurseur(1), f.Centre("Ville"), 1);
  EXPECT_NEAR(f.CentreCurseur(2), f.Centre("Nom"), 1);
  EXPECT_TRUE(f.t->Curseur2->cursor().shape() != Qt::BlankCursor);  // the pointer is back

  // Level 1 already stands over Ville, and 30 to the left is still the same header. A drop on its
  // own column inverts the order and raises no sort event, so tris keeps its single entry.
  f.Glisser(1, f.Centre("Ville") - 30);
  ASSERT_EQ(f.inversions.size(), 1u);
  EXPECT_EQ(f.inversions[0].second, N1);
  EXPECT_EQ(f.tris.size(), 1u);
  Capturer(f.fenetre, "liste-triee-echange");
}

TEST(TOrzSortedStringList, CursorFollowsItsColumnWhenColumnsChange) {
  Triee f;
  f.t->SetColonneTriee(1, "Prenom");
  f.t->SetColonneTriee(2, "Code");
  f.tris.clear();
  f.t->AfficherColonne("Prenom", false);  // nearest displayed before it: Nom
  EXPECT_EQ(f.t->ColonneTriee(1), "Nom");
  EXPECT_NEAR(f.CentreCurseur(1), f.Centre("Nom"), 1);
  ASSERT_EQ(f.tris.size(), 1u);  // the set still holds what changed since the last emptying
  EXPECT_EQ(f.tris[0].second, N1 | N2);
  // Code shrinks from 90 to 40, so Nom starts 50 further left and its cursor has to move with it.
  f.t->FixerLargeurColonneParNom("Code", 40);
  EXPECT_NEAR(f.CentreCurseur(1), f.Centre("Nom"), 1);
  EXPECT_NEAR(f.CentreCurseur(2), f.Centre("Code"), 1);
}

TEST(TOrzSortedStringList, DraggingAgainstTheRightEdgeScrollsOneColumnPerMove) {
  Triee f;
  // Five columns of 90 need 450 pixels, so at a width of 250 the list has columns to scroll.
  f.t->setGeometry(5, 5, 250, 250);
  f.t->SetColonneTriee(1, "Code");
  TCurseurTri* c = f.t->Curseur1;
  ASSERT_TRUE(c->Presser(f.CentreCurseur(1)));
  const int gauche = f.t->Liste->TopLeft().X;
  c->Deplacer(400);
  EXPECT_EQ(f.t->Liste->TopLeft().X, gauche + 1);
  EXPECT_EQ(c->x() + c->Image().width(), f.t->Bande->width());  // held at the strip's end
  // The same x again still scrolls: each call past the edge counts, not the distance covered.
  c->Deplacer(400);
  EXPECT_EQ(f.t->Liste->TopLeft().X, gauche + 2);
  c->Deplacer(-50);
  EXPECT_EQ(f.t->Liste->TopLeft().X, gauche + 1);
  EXPECT_EQ(c->x(), 0);
  // The list now starts at 0-based column gauche + 1, while NomColonneAffichee counts from 1,
  // hence gauche + 2 below. If gauche is 0, that is the second column shown.
  c->Relacher(-50);
  // Dropped at the strip's left edge: on the first scrolling column shown there.
  EXPECT_EQ(f.t->ColonneTriee(1), f.t->NomColonneAffichee(gauche + 2));
}

TEST(TOrzSortedStringList, InnerEventsComeWithTheControlAsSender) {
  Triee f;
  std::vector<QObject*> emetteurs;
  f.t->SurSelection = [&](TOrzSortedStringList* s) { emetteurs.push_back(s); };
  f.t->SurRequeteSelection = [&](TOrzSortedStringList* s, TListCoord) {
    emetteurs.push_back(s);
    return true;
  };
  // This is the second data row. The press raises two events, the request and the selection, both
  // sent by the control.
  f.t->Liste->Presser({1, f.t->FixedRows() + 1}, 0, false, {});
  ASSERT_EQ(emetteurs.size(), 2u);
  EXPECT_EQ(emetteurs[0], f.t);
  EXPECT_EQ(emetteurs[1], f.t);
  EXPECT_EQ(f.t->LigneSelectionnee(1), 2);
  // Unassigned own events answer as the inner list would alone.
  f.t->SurRequeteSelection = nullptr;
  // The inner list's handlers are called directly. They stay installed when the control's own
  // events are empty and then give these fixed answers.
  EXPECT_TRUE(f.t->Liste->SurRequeteSelection(f.t->Liste, {0, 1}));
  EXPECT_FALSE(f.t->Liste->SurAvancer(f.t->Liste, {0, 1}));
  EXPECT_EQ(f.t->Liste->SurParseur(f.t->Liste, "x"), -1);
  EXPECT_TRUE(f.t->Liste->SurTerminerCreation(f.t->Liste));
}
