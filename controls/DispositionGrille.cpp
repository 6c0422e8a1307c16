/*
 * Computes the geometry of a grid with functions that keep no state: each reads its arguments and
 * returns or appends its result. CalculerDispositionGrille decides the scroll bars, places the
 * container, divides the room left into cells, and goes through those steps a second time when the
 * cells fall below their minimum size. The separator, scroll-message and cell-range functions
 * stand apart from it and work on plain pixel positions.
 */
#include "controls/DispositionGrille.h"

#include <algorithm>
#include <cstdlib>

namespace velcor::controls {

namespace {

// Depends on the visible counts, so it runs again when they change, and before LargeurUtile and
// HauteurUtile, which take the bars off the room.
void DeciderBarres(const EntreeDispositionGrille& e, DispositionGrille& d) {
  d.BarreHorizontale = d.VisibleCol < e.ColCount;
  d.BarreVerticale = d.VisibleRow < e.RowCount;
}

// With Largeur 400, a title of 30, bevels of 2 and no margin, the container runs from 32 to 394, a
// width of 362.
void PlacerConteneur(const EntreeDispositionGrille& e, DispositionGrille& d) {
  const int b = e.Biseaux;
  const int l = b + e.LargeurTitreLignes, h = b + e.HauteurTitreColonnes;
  d.Conteneur = TRect{l, h, l + e.Largeur - e.LargeurTitreLignes - 2 * b - e.MargeDroite - 4,
                      h + e.Hauteur - e.HauteurTitreColonnes - 2 * b - e.MargeBasse - 4};
}

// The vertical bar takes from the width and the horizontal one from the height, so a bar on one
// axis shrinks the cells of the other.
int LargeurUtile(const EntreeDispositionGrille& e, const DispositionGrille& d) {
  return d.Conteneur.Largeur() - (d.BarreVerticale ? e.LargeurBarreVerticale : 0);
}
int HauteurUtile(const EntreeDispositionGrille& e, const DispositionGrille& d) {
  return d.Conteneur.Hauteur() - (d.BarreHorizontale ? e.HauteurBarreHorizontale : 0);
}

// Integer division truncated toward zero, as the platform's div.
int Div(int a, int b) { return b == 0 ? 0 : a / b; }

}  // namespace

DispositionGrille CalculerDispositionGrille(const EntreeDispositionGrille& e, int colWidth, int rowHeight) {
  DispositionGrille d;
  d.ColWidth = colWidth;
  d.RowHeight = rowHeight;
  d.VisibleCol = e.VisibleCol;
  d.VisibleRow = e.VisibleRow;
  DeciderBarres(e, d);
  PlacerConteneur(e, d);
  int aw = LargeurUtile(e, d), ah = HauteurUtile(e, d);
  d.ColWidth = Div(aw, d.VisibleCol);
  d.RowHeight = Div(ah, d.VisibleRow);

  // With 345 pixels for 6 columns the width is 57; a minimum of 80 reduces the view to 345 / 80 =
  // 4 columns, later widened to 345 / 4 = 86.
  if ((d.ColWidth > 0 || e.MinColWidth > 0) && (d.RowHeight > 0 || e.MinRowHeight > 0) &&
      (d.ColWidth < e.MinColWidth || d.RowHeight < e.MinRowHeight)) {
    if (d.ColWidth < e.MinColWidth) {
      d.ColWidth = e.MinColWidth;
      d.VisibleCol = Div(aw, e.MinColWidth);
    }
    if (d.RowHeight < e.MinRowHeight) {
      d.RowHeight = e.MinRowHeight;
      d.VisibleRow = Div(ah, e.MinRowHeight);
    }
    // Fewer visible cells may call for a bar that was not needed before, so the bars, the
    // container and the room are all worked out again.
    DeciderBarres(e, d);
    PlacerConteneur(e, d);
    aw = LargeurUtile(e, d);
    ah = HauteurUtile(e, d);
    // Not even one whole cell of the minimum size fits: Complete stays false and the frames stay
    // unset.
    if (d.VisibleCol < 1 || d.VisibleRow < 1) {
      d.ConteneurVisible = false;
      return d;
    }
    d.ColWidth = Div(aw, d.VisibleCol);
    d.RowHeight = Div(ah, d.VisibleRow);
  }

  // The container shrinks to whole cells.
  d.Conteneur.Right = d.Conteneur.Left + d.ColWidth * d.VisibleCol + 2 + (d.BarreVerticale ? e.LargeurBarreVerticale : 0);
  // Six rows of 40 with a horizontal bar of 17 give 6 × 40 + 2 + 17 = 259, leaving out what the
  // division could not share.
  d.Conteneur.Bottom =
      d.Conteneur.Top + d.RowHeight * d.VisibleRow + 2 + (d.BarreHorizontale ? e.HauteurBarreHorizontale : 0);
  if (d.ColWidth < 1 || d.RowHeight < 1) {
    d.ConteneurVisible = false;
    return d;
  }
  d.ConteneurVisible = true;
  // The surface holds all the cells, not just the visible ones.
  d.LargeurSurface = e.ColCount * d.ColWidth + 2;
  d.HauteurSurface = e.RowCount * d.RowHeight + 2;

  const int b = e.Biseaux, wt = e.LargeurTitreLignes, ht = e.HauteurTitreColonnes;
  // The frame with priority takes the corner: it starts at the bevel and the other one starts
  // after its thickness.
  if (e.CadrePrioritaire == ssHorizontal) {
    d.CadreColonnes = TRect{b, b, b + e.Largeur - 2 * b - 6, b + ht};
    d.CadreLignes = TRect{b, b + ht, b + wt, b + ht + e.Hauteur - ht - 2 * b - 6};
  } else {
    d.CadreLignes = TRect{b, b, b + wt, b + e.Hauteur - 2 * b - 6};
    d.CadreColonnes = TRect{b + wt, b, b + wt + e.Largeur - wt - 2 * b - 6, b + ht};
  }
  d.Complete = true;
  return d;
}

// In groups of 4, indices 0 to 3 give ssPlein, ssTiers, ssDemi, ssTiers, and index 4 starts again
// with ssPlein.
TSeparateurGrille SeparateurParRythme(int indice, int cellulesParGroupe) {
  if (cellulesParGroupe <= 0) return ssPlein;
  const int r = indice % cellulesParGroupe;
  if (r == 0) return ssPlein;
  if (r == cellulesParGroupe / 2) return ssDemi;
  return ssTiers;
}

void TracerSeparateur(std::vector<TraitSeparateur>& traits, bool entreLignes, TSeparateurGrille genre, int position,
                      int longueur, int pas, TColor couleurLignes, bool cell3D, int depuis, int jusqua) {
  // Built along x for a separator between rows, then turned for one between columns.
  auto ajouter = [&](int a1, int a2, int p, TColor c) {
    if (entreLignes)
      traits.push_back({a1, p, a2, p, c});
    else
      traits.push_back({p, a1, p, a2, c});
  };
  if (genre == ssPlein) {
    // No full line is drawn on the edge of the surface; a full line also ignores `pas`, `depuis`
    // and `jusqua`.
    if (position == 0) return;
    ajouter(1, longueur - 1, position, couleurLignes);
    if (cell3D) ajouter(1, longueur - 1, position + 1, platform::clBlack);
    return;
  }
  const int segment = genre == ssDemi ? pas / 2 : pas / 4;
  if (pas <= 0) return;
  // Each dash is centred in its cell: with `pas` 20 an ssDemi dash covers 6 to 16, the next 26 to
  // 36.
  for (int debut = 1 + pas / 2 - segment / 2; debut <= longueur; debut += pas) {
    if (debut + segment <= depuis) continue;
    if (debut >= jusqua) break;
    if (genre == ssDemi) {
      ajouter(debut, debut + segment, position, couleurLignes);
      if (cell3D) ajouter(debut, debut + segment, position + 1, platform::clBlack);
    } else {
      // The shortest dashes are black and one pixel further, whatever couleurLignes and cell3D
      // say.
      ajouter(debut, debut + segment, position + 1, platform::clBlack);
    }
  }
}

ReponseDefilement TraiterMessageDefilement(std::uint8_t option, MessageDefilement message, int positionMessage,
                                           int positionBarre, int increment) {
  ReponseDefilement r;
  if (option != so_Increments) {
    r.Traite = true;
    return r;
  }
  switch (message) {
    case MessageDefilement::Piste:
      // With an increment of 20 and the bar at 40, a thumb at 65 is set to 60; at 55 the message
      // stays unhandled.
      if (increment > 0 && std::abs(positionMessage - positionBarre) >= increment) {
        r.Traite = true;
        r.PositionFixee = true;
        r.Position = positionMessage / increment * increment;
      }
      break;
    case MessageDefilement::Ligne:
    case MessageDefilement::Page:
      r.Traite = true;
      break;
    default:
      break;
  }
  return r;
}

PlageCellules CellulesDansIntervalle(int debut, int fin, int origine, int pas, int nombre) {
  PlageCellules p;
  if (pas <= 0 || nombre <= 0 || fin <= debut) return p;
  // Cell i meets [debut, fin) when origine + i·pas < fin and origine + (i + 1)·pas > debut.
  auto plancher = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  // The division must round down: an area ending before the first cell then gives Dernier -1,
  // where truncation would give cell 0.
  p.Premier = std::max(0, plancher(debut - origine, pas));
  p.Dernier = std::min(nombre - 1, plancher(fin - origine - 1, pas));
  return p;
}

TRect UnionRectangles(const TRect& a, const TRect& b) {
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}

}  // namespace velcor::controls
