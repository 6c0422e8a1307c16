// Linked multi-lists: the layout order and shares of the height, the shared selection, and the
// numbering of lists in the relayed events.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/DispositionMultiListes.h"
#include "controls/MultiListes.h"
#include "platform/core/TexteQt.h"

using namespace velcor::controls;
using namespace velcor::platform;

using V = std::vector<int>;

// Each position trades with the last list after it that has strictly more rows. For {3, 5, 2}, 5
// beats 3, so indices 0 and 1 change places; then 3 faces only 2 and stays. Equal counts keep
// their order, and no lists give an empty order.
TEST(DispositionMultiListes, LayoutOrderExchangesTheLastLargerListAfterEachPosition) {
  EXPECT_EQ(OrdreDisposition({3, 5, 2}), (V{1, 0, 2}));
  EXPECT_EQ(OrdreDisposition({1, 4, 6}), (V{2, 1, 0}));
  EXPECT_EQ(OrdreDisposition({2, 2, 2}), (V{0, 1, 2}));
  EXPECT_EQ(OrdreDisposition({}), V{});
}

// Shares are listed by list index, not by layout position. With {3, 20, 20} and 10 rows, list 2
// takes ceil(10/3) = 4, list 1 ceil(6/2) = 3 and list 0 the last 3. With {1, 20, 20}, list 0 can
// use only 1 of its 3, and the 2 left over go one each to lists 2 and 1, giving {1, 4, 5}.
TEST(DispositionMultiListes, SharesOfTheRoom) {
  struct Cas {
    V lignes;
    int place;
    V parts;
  };
  for (const Cas& c : std::vector<Cas>{
           {{3, 5, 2}, 20, {3, 5, 2}},     // room for every row: each its own rows, the rest stays empty
           {{3, 20, 20}, 10, {3, 3, 4}},   // shortage: ceil(R / lists left) in layout order (2, 1, 0)
           {{1, 20, 20}, 10, {1, 4, 5}},   // a full list's excess goes round again to the others
           {{1, 1}, 1, {1, 0}},            // a list without data row gets its creation row only with a share
           {{4, 6}, 0, {0, 0}},
       }) {
    EXPECT_EQ(PartsLignes(c.lignes, OrdreDisposition(c.lignes), c.place), c.parts) << c.place;
  }
}

namespace {

// Three lists of two columns, stacked in 400 pixels. The multi-list is a child of the window,
// which destroys it, so the raw pointer must not be deleted.
struct Pile {
  QWidget fenetre;
  TMultiListes* m;
  Pile() {
    fenetre.resize(320, 420);
    m = new TMultiListes(&fenetre);
    m->setGeometry(10, 10, 300, 400);
    m->SetListCount(3);
    for (const char* nom : {"Ressource", "Type"}) {
      // The painters run long after this turn of the loop, so each one keeps its own copy of the
      // name.
      const std::string n = nom;
      m->AjouterColonne(
          n, 120,
          [n](TOrzStringList* l, int, int, const TRect& r, TListOrzDrawState) {
            l->Canvas()->drawText(VersQRect(r).adjusted(4, 0, 0, 0), Qt::AlignVCenter, VersQString(n));
          },
          nullptr,
          [n](TOrzStringList* l, int, int row, const TRect& r, TListOrzDrawState) {
            l->Canvas()->drawText(VersQRect(r).adjusted(4, 0, 0, 0), Qt::AlignVCenter,
                                  VersQString(n + " " + std::to_string(row)));
          },
          nullptr);
    }
    fenetre.show();
  }
};

}  // namespace

TEST(TMultiListes, ColumnsAndCountsAreSharedByEveryList) {
  TMultiListes m;
  EXPECT_EQ(m.ListCount(), 1);
  EXPECT_EQ(m.ColCount(), 2);
  EXPECT_EQ(m.DefaultColWidth(), 64);
  EXPECT_EQ(m.DefaultRowHeight(), 24);
  m.SetListCount(2);
  m.SetColCount(3);
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(m.GetListe(n)->NombreColonnes(), 3);
    EXPECT_EQ(m.GetListe(n)->NomColonne(3), "3");
    EXPECT_EQ(m.GetListe(n)->LargeurColonne(2), 64);
  }
  // Lists are numbered from 1; a number past the count gives null, and a list belonging to another
  // control has number 0.
  EXPECT_EQ(m.GetListe(3), nullptr);
  EXPECT_EQ(m.NumeroListe(m.GetListe(2)), 2);
  TMultiListes autre;
  EXPECT_EQ(m.NumeroListe(autre.GetListe(1)), 0);
  std::vector<std::pair<int, int>> retailles;
  m.SurRetaillerColonne = [&](TMultiListes* s, int liste, int col) {
    EXPECT_EQ(s, &m);
    retailles.push_back({liste, col});
  };
  // One call sets the width in every list and is told once per list, in list order.
  m.FixerLargeurColonne(2, 90);
  EXPECT_EQ(retailles, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
  EXPECT_EQ(m.GetListe(2)->LargeurColonne(2), 90);
  m.SupprimerColonnes();
  EXPECT_EQ(m.ColCount(), 0);
  // With no column left, the width asked for is the one the first list's grid holds for its column
  // 0.
  EXPECT_EQ(m.LargeurColonne(1), m.GetListe(1)->GetColWidths(0));
}

TEST(TMultiListes, HeightIsSharedByRows) {
  Pile p;
  std::vector<std::pair<int, int>> changes;
  p.m->SurNombreLignesChange = [&](TMultiListes* s, int liste, int valeur) {
    EXPECT_EQ(s, p.m);
    changes.push_back({liste, valeur});
  };
  // 400 / 25 = 16 rows of room.
  p.m->FixerNombreLignes(1, 4);
  p.m->FixerNombreLignes(2, 3);
  p.m->FixerNombreLignes(3, 2);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 4}, {2, 3}, {3, 2}}));
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(p.m->GetListe(n)->height(), p.m->NombreLignes(n) * 25) << n;
  // Each list starts where the one above ends: 4 * 25 = 100, then (4 + 3) * 25 = 175.
  EXPECT_EQ(p.m->GetListe(2)->y(), 100);
  EXPECT_EQ(p.m->GetListe(3)->y(), 175);
  // Now 36 rows want 16 places. List 2 takes ceil(16/3) = 6, list 1 is offered 5 and uses 4, list
  // 3 is offered 6 and uses 2; the 4 places left return to list 2, which ends with 10. The order
  // is given in list numbers from 1.
  p.m->FixerNombreLignes(2, 30);
  EXPECT_EQ(p.m->OrdreDisposition(), (V{2, 1, 3}));
  EXPECT_EQ(p.m->GetListe(1)->Part, 4);
  EXPECT_EQ(p.m->GetListe(2)->Part, 10);
  EXPECT_EQ(p.m->GetListe(3)->Part, 2);
  EXPECT_EQ(p.m->GetListe(3)->y() + p.m->GetListe(3)->height(), 400);
  Capturer(p.fenetre, "multilistes");
}

TEST(TMultiListes, SelectionIsSharedAndEventsNameTheirList) {
  Pile p;
  for (int n = 1; n <= 3; ++n) p.m->FixerNombreLignes(n, 4);
  std::vector<TOrzCustomList*> selections;
  p.m->SurSelection = [&](TOrzCustomList* s) { selections.push_back(s); };
  TMListe* l1 = p.m->GetListe(1);
  TMListe* l2 = p.m->GetListe(2);
  TMListe* l3 = p.m->GetListe(3);
  l1->Presser({0, 1}, 0, false, {});
  l3->Presser({0, 2}, 0, false, {});
  // Forgets the two preparatory presses, so that the next one alone is counted: emptying list 3's
  // selection must not add a second event.
  selections.clear();
  l2->Presser({0, 2}, 0, false, {});
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0], l2);
  EXPECT_EQ(l1->NombreSelectionnes(), 0);
  EXPECT_EQ(l3->NombreSelectionnes(), 0);
  EXPECT_EQ(p.m->NombreSelectionnesTotal(), 1);

  // Lists count from 0 in mouse moves and from 1 elsewhere.
  int noSouris = -9;
  TMListe* emetteur = nullptr;
  p.m->SurListeMouseMove = [&](TMListe* s, velcor::platform::TShiftState, int no, int, int) {
    emetteur = s;
    noSouris = no;
  };
  QMouseEvent deplacement(QEvent::MouseMove, QPointF(5, 30), QPointF(5, 30), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(l2->viewport(), &deplacement);
  EXPECT_EQ(noSouris, 1);
  EXPECT_EQ(emetteur, l2);
  int noTop = 0;
  p.m->SurTopLeftChange = [&](TOrzCustomList* s, int no) {
    EXPECT_EQ(s, l3);
    noTop = no;
  };
  // Twelve rows fitted in the 16 places; 40 rows exceed list 3's share, so its top row can really
  // move.
  p.m->FixerNombreLignes(3, 40);
  l3->SetTopRow(5);
  EXPECT_EQ(noTop, 3);

  // Delete asks leave with the member list as Sender, then empties that list's selection.
  std::vector<TOrzCustomList*> suppressions;
  p.m->SurRequeteSuppression = [&](TOrzCustomList* s, TListCoord) {
    suppressions.push_back(s);
    return true;
  };
  p.m->SurSuppression = [&](TOrzCustomList* s) { suppressions.push_back(s); };
  QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(l2, &suppr);
  // The request comes first and the notice follows only because the request returned true.
  EXPECT_EQ(suppressions, (std::vector<TOrzCustomList*>{l2, l2}));
  EXPECT_EQ(l2->NombreSelectionnes(), 0);
  // The drag caption is held as single-byte text, with é as the one byte E9.
  EXPECT_EQ(l2->SurAccederInfoFantome(l2, 0, 1), "S\xE9lection");
}
