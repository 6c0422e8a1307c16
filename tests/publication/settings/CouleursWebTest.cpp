// The web-safe colours of the colour window (cells by formula and by the grid's walk, hover, choice
// and cancel through the window), the colour texts a colour edit accepts and the addresses the
// logo's test may open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <string>

#include "data/tables/PublicationSurInternet.h"
#include "platform/core/TexteQt.h"
#include "publication/settings/EcrPubliNet.h"
#include "publication/settings/FenetreCouleurWeb.h"

namespace velcor::publication {
namespace {

TEST(CouleursWeb, CellsFollowTheFormulaAndTheGridsWalk) {
  struct Cas {
    int cellule;
    const char* texte;
  };
  // The cell number is read in base 6, each digit being a step of 0x33: the units give blue, the
  // sixes red and the thirty-sixes green. Cell 215 is 5 x 36 + 5 x 6 + 5, so all three are 5 x
  // 0x33 = 0xFF.
  const Cas cas[] = {{0, "#000000"}, {5, "#0000FF"}, {6, "#330000"}, {36, "#003300"}, {215, "#FFFFFF"}};
  for (const Cas& c : cas)
    EXPECT_EQ(CouleurEnTexteWeb(CouleurDeCellule(c.cellule % kColonnesGrilleCouleurs, c.cellule / kColonnesGrilleCouleurs)),
              c.texte)
        << c.cellule;
  int32_t couleur = 0;
  for (int k = 0; k < kColonnesGrilleCouleurs * kLignesGrilleCouleurs; ++k) {
    // Each colour is computed from the one before, so the loop stops at the first difference: all
    // later cells would be wrong as well.
    ASSERT_EQ(couleur, CouleurDeCellule(k % kColonnesGrilleCouleurs, k / kColonnesGrilleCouleurs)) << k;
    couleur = CouleurSuivanteGrille(couleur);
  }
}

TEST(CouleursWeb, TheWindowShowsTheCellUnderTheMouseAndAClickChoosesIt) {
  TFicheSelectionCouleurWeb* f = CreerFicheSelectionCouleurWeb();
  ASSERT_EQ(CreerFicheSelectionCouleurWeb(), f) << "one window at a time";
  f->CouleurChoisie = 0x3366CC;
  f->show();
  // The number keeps red in its low byte and blue in its high one, so 0x3366CC is written #CC6633.
  EXPECT_EQ(platform::DepuisQString(f->PanelAffichageValeurHexa->text()), "#CC6633");
  // Cell (5, 0): blue; the mouse over it shows it, a click chooses it.
  const QPoint cellule(5 * kCoteCelluleCouleur + 3, 3);
  // No button is held in this event, and sendEvent delivers it before returning, so the panel can
  // be checked straight away.
  QMouseEvent survol(QEvent::MouseMove, cellule, f->ImageGrilleCouleur->mapToGlobal(cellule), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
  QApplication::sendEvent(f->ImageGrilleCouleur, &survol);
  EXPECT_EQ(platform::DepuisQString(f->PanelAffichageValeurHexa->text()), "#0000FF");
  EXPECT_EQ(f->CouleurChoisie, 0x3366CC) << "hovering chooses nothing";
  QTest::mouseClick(f->ImageGrilleCouleur, Qt::LeftButton, Qt::NoModifier, cellule);
  EXPECT_EQ(f->result(), QDialog::Accepted);
  EXPECT_EQ(f->CouleurChoisie, CouleurDeCellule(5, 0));
  // A known value before the second showing, so that the cancel can be seen to leave it alone.
  f->CouleurChoisie = 0;
  f->show();
  QTest::mouseClick(f->OrzSpeedButton1, Qt::LeftButton);
  EXPECT_EQ(f->result(), QDialog::Rejected);
  EXPECT_EQ(f->CouleurChoisie, 0);
  // Frees the single shared window; the accessor must then give null rather than the old pointer.
  LibererFicheSelectionCouleurWeb();
  EXPECT_EQ(FicheSelectionCouleurWeb(), nullptr);
}

TEST(CouleursWeb, AColourTextIsAHashAndSixHexadecimalDigits) {
  struct Cas {
    const char* texte;
    bool valide;
  };
  // "12AB3F0" and "#12 B3F" both have the right length of seven, so they fail on the missing hash
  // and on the space, not on the length.
  const Cas cas[] = {{"#12AB3F", true}, {"#12ab3f", true}, {"#12AB3", false}, {"#GGGGGG", false},
                     {"12AB3F0", false}, {"#12AB3F0", false}, {"", false}, {"#12 B3F", false}};
  for (const Cas& c : cas) EXPECT_EQ(TexteCouleurWebValide(c.texte), c.valide) << c.texte;
}

TEST(CouleursWeb, OnlyWebAddressesOpen) {
  struct Cas {
    const char* texte;
    bool ouvrable;
  };
  const Cas cas[] = {{"http://www.ecole.fr/logo.png", true}, {"https://ecole.fr", true}, {"http://", false},
                     {"file:///etc/passwd", false},         {"C:\\x.exe", false},        {"javascript:alert(1)", false},
                     {"/usr/bin/xterm", false},              {"ftp://ecole.fr/logo.png", false}};
  for (const Cas& c : cas) EXPECT_EQ(AdressePublicationOuvrable(c.texte), c.ouvrable) << c.texte;
}

}  // namespace
}  // namespace velcor::publication
