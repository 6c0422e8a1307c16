#include "controls/DispositionGrille.h"

#include <gtest/gtest.h>

using namespace velcor::controls;
using velcor::platform::clBlack;
using velcor::platform::clWhite;

namespace {

EntreeDispositionGrille Grille400x300() {
  EntreeDispositionGrille e;
  e.Largeur = 400;
  e.Hauteur = 300;
  e.Biseaux = 1;
  e.LargeurBarreVerticale = 17;
  e.HauteurBarreHorizontale = 17;
  return e;
}

}  // namespace

TEST(DispositionGrille, CellsFitTheRequestedColumnsAndRowsWithMinimaAndBars) {
  struct Cas {
    const char* nom;
    int largeur, colCount, minCol, minRow;
    bool complete, barreH, barreV;
    int visibleCol, visibleRow, colWidth, rowHeight;
    TRect conteneur;
  };
  // Container at (B + Wt, B + Ht) = (31, 42), 364 × 253 before it shrinks to whole cells; the vertical
  // bar (17) is shown since 6 rows of 20 are visible.
  const Cas cas[] = {
      {"defaults", 400, 6, 0, 0, true, false, true, 6, 6, 57, 42, {31, 42, 31 + 57 * 6 + 2 + 17, 42 + 42 * 6 + 2}},
      // 57 < 70: 347 div 70 = 4 columns, so the horizontal bar comes; cells are sized again on 4 × 6.
      {"minimum width", 400, 6, 70, 0, true, true, true, 4, 6, 86, 39, {31, 42, 31 + 86 * 4 + 2 + 17, 42 + 39 * 6 + 2 + 17}},
      // 42 < 50: 253 div 50 = 5 rows.
      {"minimum height", 400, 6, 0, 50, true, false, true, 6, 5, 57, 50, {31, 42, 31 + 57 * 6 + 2 + 17, 42 + 50 * 5 + 2}},
      // 80 wide: 27 pixels for the cells, not one column of 50.
      {"narrower than one minimum cell", 80, 6, 50, 0, false, true, true, 0, 6, 50, 42, {31, 42, 31 + 44, 42 + 253}},
      // Fewer columns than visible ones: no horizontal bar.
      {"few columns", 400, 3, 0, 0, true, false, true, 6, 6, 57, 42, {31, 42, 31 + 57 * 6 + 2 + 17, 42 + 42 * 6 + 2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EntreeDispositionGrille e = Grille400x300();
    e.Largeur = c.largeur;
    e.ColCount = c.colCount;
    e.MinColWidth = c.minCol;
    e.MinRowHeight = c.minRow;
    const DispositionGrille d = CalculerDispositionGrille(e, 50, 10);
    EXPECT_EQ(d.Complete, c.complete);
    EXPECT_EQ(d.ConteneurVisible, c.complete);
    EXPECT_EQ(d.BarreHorizontale, c.barreH);
    EXPECT_EQ(d.BarreVerticale, c.barreV);
    EXPECT_EQ(d.VisibleCol, c.visibleCol);
    EXPECT_EQ(d.VisibleRow, c.visibleRow);
    EXPECT_EQ(d.ColWidth, c.colWidth);
    EXPECT_EQ(d.RowHeight, c.rowHeight);
    if (c.complete) EXPECT_EQ(d.Conteneur, c.conteneur);
  }
}

TEST(DispositionGrille, SurfaceAndFramesFollowTheCellsAndThePriorityFrame) {
  EntreeDispositionGrille e = Grille400x300();
  DispositionGrille d = CalculerDispositionGrille(e, 0, 0);
  EXPECT_EQ(d.LargeurSurface, 6 * 57 + 2);
  EXPECT_EQ(d.HauteurSurface, 20 * 42 + 2);
  // The column frame owns the top-left corner: full width at (B, B); the row frame below it.
  EXPECT_EQ(d.CadreColonnes, (TRect{1, 1, 1 + 400 - 2 - 6, 1 + 41}));
  EXPECT_EQ(d.CadreLignes, (TRect{1, 42, 1 + 30, 42 + 300 - 41 - 2 - 6}));
  e.CadrePrioritaire = ssVertical;
  d = CalculerDispositionGrille(e, 0, 0);
  EXPECT_EQ(d.CadreLignes, (TRect{1, 1, 31, 1 + 300 - 2 - 6}));
  EXPECT_EQ(d.CadreColonnes, (TRect{31, 1, 31 + 400 - 30 - 2 - 6, 42}));
  // Margins take room from the cells.
  e.MargeDroite = 60;
  e.MargeBasse = 30;
  d = CalculerDispositionGrille(e, 0, 0);
  EXPECT_EQ(d.ColWidth, (364 - 60 - 17) / 6);
  EXPECT_EQ(d.RowHeight, (253 - 30) / 6);
}

TEST(DispositionGrille, SeparatorKindFollowsTheRhythmOfLogicalLines) {
  struct Cas {
    int indice, parGroupe;
    TSeparateurGrille attendu;
  };
  const Cas cas[] = {{0, 2, ssPlein}, {1, 2, ssDemi}, {2, 2, ssPlein}, {0, 1, ssPlein}, {5, 1, ssPlein},
                     {1, 4, ssTiers}, {2, 4, ssDemi}, {3, 4, ssTiers}, {4, 4, ssPlein}, {7, 3, ssDemi}, {5, 6, ssTiers}};
  for (const Cas& c : cas)
    EXPECT_EQ(SeparateurParRythme(c.indice, c.parGroupe), c.attendu) << c.indice << " / " << c.parGroupe;
}

TEST(DispositionGrille, SeparatorLinesFullHalfAndThird) {
  std::vector<TraitSeparateur> t;
  const TColor bleu = velcor::platform::RGB(0, 0, 255);
  // A full line is never drawn on the surface's edge.
  TracerSeparateur(t, true, ssPlein, 0, 200, 40, bleu, true);
  EXPECT_TRUE(t.empty());
  TracerSeparateur(t, true, ssPlein, 30, 200, 40, bleu, true);
  EXPECT_EQ(t, (std::vector<TraitSeparateur>{{1, 30, 199, 30, bleu}, {1, 31, 199, 31, clBlack}}));
  // Half: a 20-pixel dash centred in each 40-pixel column, from 1 + 20 - 10 = 11, while it starts ≤ 90.
  t.clear();
  TracerSeparateur(t, true, ssDemi, 30, 90, 40, bleu, false);
  EXPECT_EQ(t, (std::vector<TraitSeparateur>{{11, 30, 31, 30, bleu}, {51, 30, 71, 30, bleu}}));
  // Third: only the black dash, one pixel lower, 10 pixels from 1 + 20 - 5 = 16; between columns the axes turn.
  t.clear();
  TracerSeparateur(t, false, ssTiers, 50, 90, 40, bleu, false);
  EXPECT_EQ(t, (std::vector<TraitSeparateur>{{51, 16, 51, 26, clBlack}, {51, 56, 51, 66, clBlack}}));
  // Dashes outside the painted band are left out.
  t.clear();
  TracerSeparateur(t, true, ssDemi, 30, 400, 40, bleu, false, 100, 140);
  EXPECT_EQ(t, (std::vector<TraitSeparateur>{{91, 30, 111, 30, bleu}, {131, 30, 151, 30, bleu}}));
}

TEST(DispositionGrille, ThumbMovesByWholeCellsWithIncrements) {
  struct Cas {
    std::uint8_t option;
    MessageDefilement message;
    int positionMessage, positionBarre;
    bool traite, fixee;
    int position;
  };
  const Cas cas[] = {
      {so_Continu, MessageDefilement::Piste, 13, 0, true, false, 0},
      {so_Continu, MessageDefilement::PisteRelachee, 13, 0, true, false, 0},
      {so_Increments, MessageDefilement::Piste, 49, 0, false, false, 0},   // less than a cell: nothing
      {so_Increments, MessageDefilement::Piste, 50, 0, true, true, 50},
      {so_Increments, MessageDefilement::Piste, 137, 0, true, true, 100},  // down to whole cells
      {so_Increments, MessageDefilement::Piste, 60, 100, false, false, 0},
      {so_Increments, MessageDefilement::Piste, 40, 100, true, true, 0},
      {so_Increments, MessageDefilement::Ligne, 0, 0, true, false, 0},
      {so_Increments, MessageDefilement::Page, 0, 0, true, false, 0},
      {so_Increments, MessageDefilement::PisteRelachee, 137, 100, false, false, 0},
      {so_Increments, MessageDefilement::Debut, 0, 100, false, false, 0},
      {so_Increments, MessageDefilement::FinDefilement, 0, 100, false, false, 0},
  };
  for (const Cas& c : cas) {
    const ReponseDefilement r = TraiterMessageDefilement(c.option, c.message, c.positionMessage, c.positionBarre, 50);
    EXPECT_EQ(r.Traite, c.traite) << static_cast<int>(c.message) << " " << c.positionMessage;
    EXPECT_EQ(r.PositionFixee, c.fixee) << static_cast<int>(c.message) << " " << c.positionMessage;
    if (c.fixee) EXPECT_EQ(r.Position, c.position);
  }
}

TEST(DispositionGrille, CellsMeetingAPaintedBand) {
  // Cells [1 + 10i, 11 + 10i).
  struct Cas {
    int debut, fin, premier, dernier;
  };
  const Cas cas[] = {{0, 1000, 0, 19}, {0, 1, 0, -1}, {1, 2, 0, 0}, {10, 12, 0, 1}, {11, 21, 1, 1}, {195, 400, 19, 19},
                     {300, 400, 20, 19}};
  for (const Cas& c : cas) {
    const PlageCellules p = CellulesDansIntervalle(c.debut, c.fin, 1, 10, 20);
    if (c.premier > c.dernier) {
      EXPECT_GT(p.Premier, p.Dernier) << c.debut;
    } else {
      EXPECT_EQ(p.Premier, c.premier) << c.debut;
      EXPECT_EQ(p.Dernier, c.dernier) << c.debut;
    }
  }
}
