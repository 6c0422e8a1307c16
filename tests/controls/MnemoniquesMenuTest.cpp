#include "controls/MnemoniquesMenu.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace velcor::controls;

namespace {

QStringList Legendes(const QMenu& m) {
  QStringList l;
  for (QAction* a : m.actions()) l << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return l;
}

TEST(MnemoniquesMenu, EachItemGetsAFreeLetterWordStartsFirstAndTheDictionarysKept) {
  struct Cas {
    QStringList items;
    QStringList attendu;
  } cas[] = {
      // First letters while free, then a word's start, then any letter.
      {{"Ouvrir une base...", "Enregistrer", "Enregistrer sous...", "Fermer"},
       {"&Ouvrir une base...", "&Enregistrer", "Enregistrer &sous...", "&Fermer"}},
      // A letter the dictionary marked is kept and taken from the items before it too.
      {{"Copier", "&Coller", "Couper"}, {"C&opier", "&Coller", "Co&uper"}},
      // Letters compared without case; a caption with a plain ampersand, or without letters, left.
      {{"état", "Étiquettes", "Entrées && sorties", "--", "1024 * 768"},
       {"&état", "É&tiquettes", "Entrées && sorties", "--", "&1024 * 768"}},
      // The shortcut column after a tab is never marked.
      {{"Aa\tCtrl+A", "Ab\tCtrl+B"}, {"&Aa\tCtrl+A", "A&b\tCtrl+B"}},
      // Every letter of a caption taken: its first one is shared.
      {{"Ab", "Ba", "ba"}, {"&Ab", "&Ba", "&ba"}},
  };
  for (const Cas& c : cas) {
    QMenu m;
    for (const QString& t : c.items) t == "--" ? (void)m.addSeparator() : (void)m.addAction(t);
    QStringList attendu = c.attendu;
    for (qsizetype i = 0; i < c.items.size(); ++i)
      if (c.items[i] == "--") attendu[i] = QStringLiteral("-");
    AttribuerMnemoniques(m);
    EXPECT_EQ(Legendes(m), attendu) << c.items.join('|').toStdString();
    // Done again, it is the same: nothing is marked twice.
    AttribuerMnemoniques(m);
    EXPECT_EQ(Legendes(m), attendu) << c.items.join('|').toStdString();
  }
}

TEST(MnemoniquesMenu, HiddenItemsAndSectionTitlesTakeNoLetterAndACaptionChangedIsMarkedAgain) {
  QMenu m;
  QAction* cache = m.addAction(QStringLiteral("Placer"));
  cache->setVisible(false);
  QAction* titre = m.addAction(QStringLiteral("Pour la sélection"));
  titre->setProperty("titreSection", true);
  QAction* poser = m.addAction(QStringLiteral("Poser"));
  AttribuerMnemoniques(m);
  EXPECT_EQ(cache->text(), QStringLiteral("Placer"));
  EXPECT_EQ(titre->text(), QStringLiteral("Pour la sélection"));
  EXPECT_EQ(poser->text(), QStringLiteral("&Poser"));
  EXPECT_EQ(LegendeSansMnemonique(*poser), QStringLiteral("Poser"));
  // The hidden item shows: letters are given again from the bare captions, in the items' order.
  cache->setVisible(true);
  AttribuerMnemoniques(m);
  EXPECT_EQ(cache->text(), QStringLiteral("&Placer"));
  EXPECT_EQ(poser->text(), QStringLiteral("P&oser"));
  // A caption written by its owner since is its own: given back as it stands, then marked.
  poser->setText(QStringLiteral("Déposer"));
  EXPECT_EQ(LegendeSansMnemonique(*poser), QStringLiteral("Déposer"));
  AttribuerMnemoniques(m);
  EXPECT_EQ(poser->text(), QStringLiteral("&Déposer"));
}

TEST(MnemoniquesMenu, TheLetterTypedOnADroppedMenuChoosesItsItem) {
  QMenu m;
  m.addAction(QStringLiteral("Ouvrir"));
  QAction* fermer = m.addAction(QStringLiteral("Fermer"));
  QSignalSpy choisi(fermer, &QAction::triggered);
  AttribuerMnemoniques(m);
  m.popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  QTest::keyClick(&m, Qt::Key_F);
  EXPECT_EQ(choisi.count(), 1);
  EXPECT_FALSE(m.isVisible());
}

}  // namespace
