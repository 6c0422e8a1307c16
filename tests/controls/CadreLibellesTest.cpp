/*
 * Tests the title strips along the columns and lines of a grid: how many titles they draw, how
 * they follow scrolling, and how clicks select or report a label. The tests set up the grid, drive
 * it with simulated mouse or scroll bar actions, then read the strips through CadreColonnes and
 * CadreLignes. Painting is part of the sequence, since a grab runs the drawing handler and records
 * the labels. Title numbers and selections count from 1, while the column given to the hover
 * handler counts from 0.
 */
#include "controls/CadreLibelles.h"

#include <QScrollBar>
#include <gtest/gtest.h>

#include "Capture.h"
#include "Souris.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

struct GrilleTitree {
  TCustomGrille grille;
  GrilleTitree() {
    grille.resize(400, 300);
    // The grid starts with six columns, all visible, so without this there would be nothing to
    // scroll sideways.
    grille.SetVisibleCol(3);
    grille.show();
    grille.SetTitreColonnes({"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche", "Huitième"});
  }
  TShapeLibelles* Colonnes() { return grille.CadreColonnes()->Shape(); }
  TShapeLibelles* Lignes() { return grille.CadreLignes()->Shape(); }
};

}  // namespace

TEST(CadreLibelles, OneTitlePerColumnOrPerLineBetweenColumnsUpToTheTitlesGiven) {
  GrilleTitree e;
  std::vector<int> dessines;
  e.grille.OnDrawLabelTitreColonne = [&](QWidget* s, Canevas&, TRect& r, int i, bool) {
    EXPECT_EQ(s, e.Colonnes());
    dessines.push_back(i);
    // Title 3 starts at 1 + 2 * ColWidth. This holds under caBarre too, because there the window
    // around the strip shifts, not the labels within the strip.
    EXPECT_EQ(r.Left, 1 + (i - 1) * e.grille.ColWidth());
    return false;
  };
  struct Cas {
    TCadreAdjust ajustement;
    std::vector<std::string> titres;
    std::vector<int> attendus;
  };
  // Eight titles for six columns stop at 6, or at 7 with caBarre, since six columns have seven
  // lines around them; three titles stop at 3.
  const Cas cas[] = {
      {caLeft, {"a", "b", "c", "d", "e", "f", "g", "h"}, {1, 2, 3, 4, 5, 6}},
      {caBarre, {"a", "b", "c", "d", "e", "f", "g", "h"}, {1, 2, 3, 4, 5, 6, 7}},
      {caCenter, {"a", "b", "c"}, {1, 2, 3}},
  };
  for (const Cas& c : cas) {
    e.grille.SetHorzCadreAdjust(c.ajustement);
    e.grille.SetTitreColonnes(c.titres);
    dessines.clear();
    e.Colonnes()->grab();
    EXPECT_EQ(dessines, c.attendus) << static_cast<int>(c.ajustement);
  }
  // With caBarre the strip's window starts half a cell to the left, one cell longer.
  e.grille.SetHorzCadreAdjust(caBarre);
  EXPECT_EQ(e.grille.CadreColonnes()->PanelInterieur()->geometry(),
            QRect(30 + 1 - e.grille.ColWidth() / 2, 1, 4 * e.grille.ColWidth(), 41 - 2));
}

TEST(CadreLibelles, StripsFollowTheCellsWhenTheyScroll) {
  GrilleTitree e;
  const int cw = e.grille.ColWidth(), rh = e.grille.RowHeight();
  EXPECT_EQ(e.Colonnes()->x(), 0);
  // The strip is as wide as the cell surface, so moving both by the same offset keeps titles over
  // their columns.
  EXPECT_EQ(e.Colonnes()->width(), e.grille.Surface()->width());
  e.grille.GetScrollBox()->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  e.grille.GetScrollBox()->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(e.Colonnes()->x(), -2 * cw);
  e.grille.SetTitreLignes({"8h", "", "9h", "", "10h", "", "11h", "", "12h"});
  e.grille.SetTopLeft(2, 3);
  EXPECT_EQ(e.Colonnes()->x(), -2 * cw);
  EXPECT_EQ(e.Lignes()->y(), -3 * rh);
  Capturer(e.grille, "titres_defiles");
}

TEST(CadreLibelles, ClickSelectsDoubleClickOnALabelIsReportedInGridCoordinates) {
  GrilleTitree e;
  e.grille.SetGrilleOption(go_Selection);
  const int cw = e.grille.ColWidth();
  std::vector<int> survols;
  e.grille.SurTitreColonneMouseMove = [&](QWidget*, TShiftState, int, int, int c) { survols.push_back(c); };
  // 2 * cw + 5 lies in the third column, reported as 2; the press at cw + 5 lies in the second and
  // also gives 2, because selection counts from 1.
  souris::Deplacer(e.Colonnes(), QPoint(2 * cw + 5, 20), Qt::NoButton);
  EXPECT_EQ(survols, (std::vector<int>{2}));

  souris::Presser(e.Colonnes(), QPoint(cw + 5, 20));
  EXPECT_EQ(e.grille.ColonneSelectionnee(), 2);
  souris::Presser(e.Lignes(), QPoint(5, 3 * e.grille.RowHeight() + 2));
  EXPECT_EQ(e.grille.LigneSelectionnee(), 4);
  souris::Presser(e.Colonnes(), QPoint(5, 20), Qt::LeftButton, Qt::ControlModifier);  // not a plain click
  EXPECT_EQ(e.grille.ColonneSelectionnee(), 2);

  // Labels are remembered only once someone listens for double clicks on them.
  e.Colonnes()->grab();
  EXPECT_EQ(e.grille.CadreColonnes()->InfosLibelle(0), nullptr);
  int doubles = 0;
  TRect recu;
  const TInfosLibelle* infos = nullptr;
  e.grille.SurTitreColonneDblClickOnLibelle = [&](QWidget* s, const TRect& r, const TInfosLibelle* i) {
    EXPECT_EQ(s, &e.grille);
    ++doubles;
    recu = r;
    infos = i;
    return true;
  };
  // The first painting kept no label, so the strip is painted again now that a handler is set; the
  // rectangle read below depends on it.
  e.Colonnes()->grab();
  const TRect libelle = e.grille.CadreColonnes()->RectangleLibelle(1);
  ASSERT_GT(libelle.Largeur(), 0);
  EXPECT_EQ(e.grille.CadreColonnes()->LibelleEnPoint(libelle.Left + 2, libelle.Top + 2), 1);
  souris::DoubleCliquer(e.Colonnes(), QPoint(libelle.Left + 2, libelle.Top + 2));
  EXPECT_EQ(doubles, 1);
  ASSERT_NE(infos, nullptr);
  EXPECT_EQ(infos->Numero, 1);
  // The handler receives grid coordinates while RectangleLibelle answers in the strip's own, so
  // the corner is converted before comparing.
  const QPoint dansGrille = e.Colonnes()->mapTo(&e.grille, QPoint(libelle.Left, libelle.Top));
  EXPECT_EQ(recu.Left, dansGrille.x());
  EXPECT_EQ(recu.Top, dansGrille.y());
  // A double click beside every label tells nothing.
  souris::DoubleCliquer(e.Colonnes(), QPoint(libelle.Left + 2, 1));
  EXPECT_EQ(doubles, 1);
}

TEST(CadreLibelles, ScreenshotOfTitlesOnTheLinesWithSeparatorsAndSelection) {
  TCustomGrille g;
  g.resize(420, 260);
  g.SetColCount(8);
  g.SetVisibleCol(8);
  g.SetRowCount(6);
  g.SetVisibleRow(6);
  g.SetEpaisseurTitreLignes(40);
  g.SetGrilleColor(clWhite);
  g.SetHorzCadreAdjust(caBarre);
  g.SetTitreColonnes({"8h", "9h", "10h", "11h", "12h", "13h", "14h", "15h", "16h"});
  g.SetVertCadreAdjust(caCenter);
  g.SetTitreLignes({"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"});
  g.SetGrilleOption(go_Selection);
  g.SelectionnerColonne(3);
  g.SelectionnerLigne(2);
  g.show();
  const QImage image = Capturer(g, "titres_barre_selection");
  // The selected column title is framed in black.
  const TShapeLibelles* s = g.CadreColonnes()->Shape();
  const int bas = s->y() + s->height() - 4;
  // Column 3 starts after two cells, and its last pixel is ColWidth - 1 further right. One cell to
  // the left is title 2, which is not selected and so has no black edge.
  const QPoint gauche = s->mapTo(&g, QPoint(1 + 2 * g.ColWidth(), bas - 3));
  EXPECT_EQ(image.pixelColor(gauche), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(gauche + QPoint(g.ColWidth() - 1, 0)), QColor(Qt::black));
  EXPECT_NE(image.pixelColor(gauche - QPoint(g.ColWidth(), 0)), QColor(Qt::black));
}
