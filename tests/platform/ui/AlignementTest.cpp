/*
 * Gives six children of one 200 by 100 parent different alignments, then checks the rectangle each
 * has after a single alignment call.
 */
#include "platform/ui/Alignement.h"

#include <gtest/gtest.h>

using namespace velcor::platform;

TEST(Alignement, TopsAndBottomsTakeTheWidthThenSidesThenTheRest) {
  QWidget parent;
  parent.resize(200, 100);
  auto enfant = [&](TAlign a, int l, int h) {
    auto* w = new QWidget(&parent);
    w->resize(l, h);
    FixerAlignement(w, a);
    return w;
  };
  // Created first on purpose: placed in creation order, it would take the whole area.
  QWidget* client = enfant(TAlign::alClient, 1, 1);
  QWidget* haut = enfant(TAlign::alTop, 10, 20);
  QWidget* bas = enfant(TAlign::alBottom, 10, 15);
  QWidget* gauche = enfant(TAlign::alLeft, 30, 1);
  QWidget* droite = enfant(TAlign::alRight, 40, 1);
  QWidget* libre = enfant(TAlign::alNone, 5, 5);
  libre->move(7, 7);
  AlignerControles(&parent, QRect(2, 2, 196, 96));
  EXPECT_EQ(haut->geometry(), QRect(2, 2, 196, 20));
  EXPECT_EQ(bas->geometry(), QRect(2, 83, 196, 15));
  // Height left between top and bottom: 96 - 20 - 15 = 61, from y = 2 + 20.
  EXPECT_EQ(gauche->geometry(), QRect(2, 22, 30, 61));
  EXPECT_EQ(droite->geometry(), QRect(158, 22, 40, 61));
  // Width: 196 - 30 - 40 = 126.
  EXPECT_EQ(client->geometry(), QRect(32, 22, 126, 61));
  EXPECT_EQ(libre->geometry(), QRect(7, 7, 5, 5));
}
