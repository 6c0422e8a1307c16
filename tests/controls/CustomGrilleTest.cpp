#include "controls/CustomGrille.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "Capture.h"
#include "Souris.h"
#include "controls/CadreLibelles.h"
#include "platform/ui/Systeme.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

// A 400 × 300 grid of 6 columns of 57 pixels and 20 rows of 42 (6 visible), as laid out by hand in
// the layout tests.
struct GrilleEssai {
  TCustomGrille grille;
  GrilleEssai() {
    grille.resize(400, 300);
    grille.show();
  }
  QScrollBar* Verticale() { return grille.GetScrollBox()->verticalScrollBar(); }
  QScrollBar* Horizontale() { return grille.GetScrollBox()->horizontalScrollBar(); }
};

std::string Texte(TCoordonneeGrille c) { return std::to_string(c.X) + "," + std::to_string(c.Y); }

void Peindre(TCustomGrille& g, const TRect& zone) {
  QImage image(g.Surface()->size(), QImage::Format_RGB32);
  QPainter peintre(&image);
  Canevas canevas(peintre);
  g.PeindreSurface(canevas, zone);
}

}  // namespace

TEST(CustomGrille, LayoutAppliedToThePartsAndCountsOfZeroHideTheCells) {
  GrilleEssai e;
  TCustomGrille& g = e.grille;
  EXPECT_EQ(g.ColWidth(), (400 - 30 - 2 - 4 - MetriqueSysteme(Metrique::LargeurDefilementV)) / 6);
  EXPECT_EQ(g.Surface()->size(), QSize(6 * g.ColWidth() + 2, 20 * g.RowHeight() + 2));
  EXPECT_EQ(g.GetScrollBox()->geometry().topLeft(), QPoint(31, 42));
  EXPECT_TRUE(g.BarreVisible(false));
  EXPECT_FALSE(g.BarreVisible(true));
  EXPECT_EQ(g.IncrementDefilement(false), g.RowHeight());
  EXPECT_TRUE(g.GetScrollBox()->isVisible());

  g.SetTopLeft(0, 5);
  EXPECT_EQ(g.GetTopLeft().Y, 5);
  g.SetColCount(0);
  EXPECT_FALSE(g.GetScrollBox()->isVisible());
  g.SetColCount(-1);  // ignored
  EXPECT_EQ(g.ColCount(), 0);
  g.SetColCount(4);
  EXPECT_TRUE(g.GetScrollBox()->isVisible());
  EXPECT_EQ(g.GetTopLeft(), (TGrilleCoord{0, 0}));

  // Narrower than one cell of the minimum width: no cell can show.
  g.SetMinColWidth(50);
  g.resize(80, 300);
  EXPECT_FALSE(g.GetScrollBox()->isVisible());
  g.resize(400, 300);
  EXPECT_TRUE(g.GetScrollBox()->isVisible());
  g.SetVisibleCol(0);  // below 1: ignored
  EXPECT_EQ(g.VisibleColDemande(), 6);
}

TEST(CustomGrille, PaintAsksTheOwnerOnlyForThePaintedRowsAndCells) {
  GrilleEssai e;
  TCustomGrille& g = e.grille;
  g.SetColCount(3);
  std::vector<std::string> journal;
  g.SurSauverPointeursLigne = [&](QWidget* s) {
    EXPECT_EQ(s, g.Surface());
    journal.push_back("SL");
  };
  g.SurSauverPointeursColonne = [&](QWidget*) { journal.push_back("SC"); };
  g.SurAccederAuPremierLigne = [&](QWidget*, TCoordonneeGrille c) { journal.push_back("PL" + Texte(c)); };
  g.SurAccederAuPremierColonne = [&](QWidget*, TCoordonneeGrille c) { journal.push_back("PC" + Texte(c)); };
  g.SurAvancerLigne = [&](QWidget*, TCoordonneeGrille c) { journal.push_back("AL" + Texte(c)); };
  g.SurAvancerColonne = [&](QWidget*, TCoordonneeGrille c) { journal.push_back("AC" + Texte(c)); };
  g.SurRestaurerPointeursLigne = [&](QWidget*) { journal.push_back("RL"); };
  g.SurRestaurerPointeursColonne = [&](QWidget*) { journal.push_back("RC"); };
  std::vector<std::string> cellules;
  g.OnDrawCell = [&](QWidget*, Canevas&, int col, int row, const TRect& r) {
    cellules.push_back(std::to_string(col) + "," + std::to_string(row));
    EXPECT_EQ(r, (TRect{1 + col * g.ColWidth(), 1 + row * g.RowHeight(), 1 + (col + 1) * g.ColWidth(),
                        1 + (row + 1) * g.RowHeight()}));
  };
  const int cw = g.ColWidth(), rh = g.RowHeight();
  // Rows 2 and 3, columns 1 and 2 of a grid of 20 rows.
  Peindre(g, TRect{cw + 5, 2 * rh + 5, 3 * cw, 3 * rh + 10});
  EXPECT_EQ(journal, (std::vector<std::string>{"SL", "PL0,2", "SC", "PC1,2", "AC2,2", "AL0,3", "AC1,3", "AC2,3", "RL",
                                               "RC"}));
  EXPECT_EQ(cellules, (std::vector<std::string>{"1,2", "2,2", "1,3", "2,3"}));

  // Columns outer: the column pointers are restored first.
  journal.clear();
  g.SetPrioriteAffichage(paColonnes);
  Peindre(g, TRect{0, 0, cw, 2 * rh});
  EXPECT_EQ(journal, (std::vector<std::string>{"SC", "PC0,0", "SL", "PL0,0", "AL0,1", "RC", "RL"}));

  // An area that meets no cell (the frame's edge) asks for nothing.
  journal.clear();
  Peindre(g, TRect{0, 0, 1, 1});
  EXPECT_TRUE(journal.empty());
}

TEST(CustomGrille, SeparatorsFollowTheRhythmOrTheOwnerAndScreenshot) {
  GrilleEssai e;
  TCustomGrille& g = e.grille;
  g.SetLinesColor(clRed);
  g.SetGrilleColor(clWhite);
  g.SetTitreColonnes({"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"});
  g.SetTitreLignes({"8h", "", "9h", "", "10h", "", "11h"});
  g.OnDrawCell = [](QWidget*, Canevas& c, int col, int row, const TRect& r) {
    if ((col + row) % 3 != 0) return;
    c.Brush.Couleur = RGB(200, 220, 255);
    c.FillRect(Gonfler(r, -2, -2));
  };
  const QImage image = g.Surface()->grab().toImage();
  const int cw = g.ColWidth(), rh = g.RowHeight();
  // Two cells per line: a full line above row 2, a half dash above row 1, each with its black shadow.
  EXPECT_EQ(image.pixelColor(5, 2 * rh), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(5, 2 * rh + 1), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(1 + cw / 2, rh), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(5, rh), QColor(Qt::white));
  // One cell per column: full lines between columns.
  EXPECT_EQ(image.pixelColor(cw, 10), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(cw + 1, 10), QColor(Qt::black));
  // Frame: black at the top and left, highlight at the bottom and right.
  EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(image.width() - 1, 10), VersQColor(clBtnHighlight));
  Capturer(g, "grille_base");

  std::vector<std::string> demandes;
  g.SurRequeteSeparateurGrille = [&](QWidget*, TDirectionStyle d, TCoordonneeGrille c) {
    demandes.push_back((d == ssHorizontal ? "H" : "V") + Texte(c));
    return ssTiers;
  };
  const QImage tiers = g.Surface()->grab().toImage();
  EXPECT_EQ(tiers.pixelColor(5, 2 * rh), QColor(Qt::white));  // the owner asked for thirds everywhere
  EXPECT_EQ(tiers.pixelColor(1 + cw / 2, 2 * rh + 1), QColor(Qt::black));
  EXPECT_NE(std::find(demandes.begin(), demandes.end(), "H0,2"), demandes.end());
  EXPECT_NE(std::find(demandes.begin(), demandes.end(), "V1,0"), demandes.end());
}

TEST(CustomGrille, ScrollMessagesMoveByWholeCellsAndTellTheFirstCell) {
  GrilleEssai e;
  TCustomGrille& g = e.grille;
  int deplacements = 0, changements = 0;
  TGrilleCoord dernierAncien{-1, -1}, dernierNouveau{-1, -1};
  g.OnTopLeftMoved = [&](QWidget*, TGrilleCoord a, TGrilleCoord n) {
    ++deplacements;
    dernierAncien = a;
    dernierNouveau = n;
  };
  g.OnTopLeftChanged = [&](QWidget*) { ++changements; };
  const int rh = g.RowHeight();
  QScrollBar* barre = e.Verticale();

  // Setting a position through the grid tells nothing.
  g.SetTopLeft(0, 1);
  EXPECT_EQ(deplacements, 0);
  g.SetTopLeft(0, 0);

  barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(barre->value(), rh);
  EXPECT_EQ(deplacements, 1);
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(dernierAncien, (TGrilleCoord{0, 0}));
  EXPECT_EQ(dernierNouveau, (TGrilleCoord{0, 1}));

  g.SetScrollingOption(so_Increments);
  barre->setSliderDown(true);
  barre->setSliderPosition(rh + rh / 2);  // less than a cell: nothing moves
  EXPECT_EQ(barre->value(), rh);
  EXPECT_EQ(deplacements, 1);
  barre->setSliderPosition(3 * rh + 7);  // whole cells only
  EXPECT_EQ(barre->value(), 3 * rh);
  EXPECT_EQ(deplacements, 2);
  barre->setSliderDown(false);  // releasing the thumb is ignored
  EXPECT_EQ(barre->value(), 3 * rh);
  EXPECT_EQ(deplacements, 2);

  g.SetScrollingOption(so_Continu);
  barre->setSliderDown(true);
  barre->setSliderPosition(3 * rh + 7);
  EXPECT_EQ(barre->value(), 3 * rh + 7);
  EXPECT_EQ(deplacements, 3);
  EXPECT_EQ(changements, 2);  // the nearest first cell is still row 3
  barre->setSliderDown(false);
  EXPECT_EQ(deplacements, 4);  // told even though nothing moved
  EXPECT_EQ(changements, 2);
}

TEST(CustomGrille, VisibleCellsAndZonesScrollTheLeastNeeded) {
  GrilleEssai e;
  TCustomGrille& g = e.grille;
  const int rh = g.RowHeight();
  g.RendreCelluleVisible({0, 10});
  EXPECT_EQ(g.PositionDefilement(false), 5 * rh);  // row 10 becomes the last visible one
  g.RendreCelluleVisible({0, 7});
  EXPECT_EQ(g.PositionDefilement(false), 5 * rh);  // already visible
  g.RendreCelluleVisible({0, 2});
  EXPECT_EQ(g.PositionDefilement(false), 2 * rh);
  g.RendreCelluleVisible({0, -1});  // a negative row leaves the axis alone
  EXPECT_EQ(g.PositionDefilement(false), 2 * rh);
  // A zone longer than the view keeps its first cell in sight.
  g.RendreZoneVisible(TRect{0, 4, 0, 15});
  EXPECT_EQ(g.PositionDefilement(false), 4 * rh);

  EXPECT_EQ(g.CelluleEnPoint(-5, 100000), (TCoordonneeGrille{0, 19}));
  EXPECT_EQ(g.RectangleZone(TRect{1, 2, 2, 3}),
            (TRect{1 + g.ColWidth(), 1 + 2 * rh, 1 + 3 * g.ColWidth(), 1 + 3 * rh + rh + 2}));
}

TEST(CustomGrille, DraggingOnTheSurfaceSelectsAndScrollsToThePointer) {
  GrilleEssai e;
  TCustomGrille& g = e.grille;
  g.SetGrilleOption(go_Selection);
  std::vector<std::string> journal;
  g.SurRowSelectionChange = [&](QWidget*, TCoordonneeGrille c) { journal.push_back("ligne " + Texte(c)); };
  g.SurColSelectionChange = [&](QWidget*, TCoordonneeGrille c) { journal.push_back("colonne " + Texte(c)); };
  g.SurGrilleMouseDown = [&](QWidget*, Qt::MouseButton, TShiftState, int, int, TCoordonneeGrille c) {
    journal.push_back("bas " + Texte(c));
  };
  g.SurGrilleMouseUp = [&](QWidget*, Qt::MouseButton, TShiftState, int, int, TCoordonneeGrille c) {
    journal.push_back("haut " + Texte(c));
  };
  const int cw = g.ColWidth(), rh = g.RowHeight();
  souris::Presser(g.Surface(), QPoint(2 * cw + 3, rh + 3));
  EXPECT_TRUE(g.Enfonce());
  EXPECT_EQ(g.LigneSelectionnee(), 2);
  EXPECT_EQ(g.ColonneSelectionnee(), 3);
  // Dragging below the visible rows brings the row under the pointer into view.
  souris::Deplacer(g.Surface(), QPoint(2 * cw + 3, 9 * rh + 3));
  EXPECT_EQ(g.PositionDefilement(false), 4 * rh);
  souris::Relacher(g.Surface(), QPoint(2 * cw + 3, 9 * rh + 3));
  EXPECT_FALSE(g.Enfonce());
  EXPECT_EQ(journal, (std::vector<std::string>{"ligne -1,1", "colonne 2,1", "bas 2,1", "haut 2,9"}));

  // Rows only: the column selection goes.
  g.SetGrilleOption(go_RowSelection);
  EXPECT_EQ(g.ColonneSelectionnee(), 0);
  EXPECT_EQ(g.LigneSelectionnee(), 2);
  journal.clear();
  g.SelectionnerColonne(1);
  g.SelectionnerLigne(2);  // already selected
  EXPECT_TRUE(journal.empty());
  // A release without a press on the surface tells nothing.
  souris::Relacher(g.Surface(), QPoint(3, 3));
  EXPECT_TRUE(journal.empty());
}

TEST(CustomGrille, ClicksElsewhereAndEscapeKeyRaiseSurEscapeWhenAsked) {
  GrilleEssai e;
  TCustomGrille& g = e.grille;
  std::vector<int> echappements;
  int clics = 0;
  g.SurEscape = [&](QWidget*, TEscapeOption o) { echappements.push_back(o); };
  g.OnClick = [&](QWidget*) { ++clics; };
  souris::Relacher(g.CadreColonnes()->Shape(), QPoint(5, 5));
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(echappements.empty());
  g.SetEscapeOptions(EnsembleEscape(es_ClickAilleurs) | EnsembleEscape(es_Clavier));
  souris::Presser(g.Surface(), QPoint(5, 5));
  souris::Relacher(g.Surface(), QPoint(5, 5));
  // A control lying on the surface is not "elsewhere".
  QWidget surSurface(g.Surface());
  g.ClicGrille(&surSurface);
  EXPECT_EQ(clics, 3);
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&g, &echap);
  EXPECT_EQ(echappements, (std::vector<int>{es_ClickAilleurs, es_Clavier}));
}
