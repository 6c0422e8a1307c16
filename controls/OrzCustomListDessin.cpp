// TOrzCustomList's painting (OrzCustomList.h): the painting of its zones and the paint event.
#include "controls/OrzCustomList.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "controls/ExceptionApplication.h"
#include "platform/ui/Canevas.h"

namespace velcor::controls {

using namespace platform;

// ---- painting ----

QRect TOrzCustomList::EtendueZone(int col0, int col1, int x0, int xMax, int row0, int row1, int y0, int yMax,
                                  const TInfosDessin& i) const {
  if (x0 >= xMax || y0 >= yMax) return {};
  int x = x0;
  for (int c = col0; c < col1 && x < xMax; ++c) {
    const int w = GetColWidths(c);
    if (w < 0) return {};
    x += w + i.LigneH;
  }
  int y = y0;
  for (int r = row0; r < row1 && y < yMax; ++r) {
    const int h = GetRowHeights(r);
    if (h < 0) return {};
    y += h + i.LigneV;
  }
  return QRect(QPoint(x0, y0), QPoint(std::min(x, xMax) - 1, std::min(y, yMax) - 1));
}

void TOrzCustomList::PeindreZone(QPainter& p, const QRect& clip, int col0, int col1, int x0, int xMax, int row0,
                                 int row1, int y0, int yMax, bool colonnesFixes, bool lignesFixes,
                                 const TInfosDessin& i) {
  if (x0 >= xMax || y0 >= yMax) return;
  const TColor fondZone = colonnesFixes || lignesFixes ? FixedColor : Color;
  const TColor couleurLigne =
      colonnesFixes || lignesFixes ? clBlack : (Color == clSilver ? clGray : clSilver);
  const bool vert = colonnesFixes || lignesFixes ? (options_ & goFixedVertLine) : (options_ & goVertLine);
  const bool horz = colonnesFixes || lignesFixes ? (options_ & goFixedHorzLine) : (options_ & goHorzLine);
  const QColor couleurVert = VersQColor(vert ? couleurLigne : fondZone);
  const QColor couleurHorz = VersQColor(horz ? couleurLigne : fondZone);
  // Grouped, a row's cells are filled by one rectangle (its cells only differ by the selection's
  // colour, filled again over the selected columns) and the lines between cells are drawn once for
  // the zone after its rows: a cell's painter draws inside its cell only (it is clipped), so the
  // gaps end with the same pixels, and every cell is filled before its painter draws as before.
  // Where the zone's columns stand, the same for every row.
  std::vector<std::pair<int, int>>& colonnes = positionsZone_;
  colonnes.clear();
  int xFin = x0;
  bool tailles = true;  // no negative width or height, so that rows and columns follow each other
  for (int c = col0; c < col1 && xFin < xMax; ++c) {
    const int w = GetColWidths(c);
    tailles = tailles && w >= 0;
    colonnes.emplace_back(xFin, w);
    xFin += w + i.LigneH;
  }
  for (int r = row0, y = y0; tailles && r < row1 && y < yMax; ++r) {
    const int h = GetRowHeights(r);
    tailles = h >= 0;
    y += h + i.LigneV;
  }
  const bool groupee = PeintureGroupee && tailles;
  // The selected cells of a row: the scrolling columns among the zone's.
  int premiereSelection = -1, finSelection = -1;
  for (std::size_t k = 0; k < colonnes.size(); ++k) {
    const int c = col0 + static_cast<int>(k);
    if (c < fixedCols_ || c >= colCount_ - rightFixedCols_) continue;
    if (premiereSelection < 0) premiereSelection = colonnes[k].first;
    finSelection = std::min(colonnes[k].first + colonnes[k].second, xMax);
  }
  const int finCellules = colonnes.empty() ? x0 : std::min(colonnes.back().first + colonnes.back().second, xMax);
  bool premiereDonnee = true;
  // The painter's font and text pen, the same for every cell: each cell's painter draws between a
  // save and a restore, so they are set once, and the pen again only when a cell's differs from the
  // one set (setting a pen makes one and compares it, for every cell of a paint).
  const QColor texteZone = palette().color(QPalette::WindowText);
  p.setFont(font());
  std::optional<QColor> plume;
  const auto fixerPlume = [&](const QColor& c) {
    if (plume && *plume == c) return;
    p.setPen(c);
    plume = c;
  };
  // The heading cells' light lines as one-pixel fills, the pixels the painter's one-pixel pen puts
  // for an opaque colour on a device of whole points, without its stroke.
  const QColor clair = VersQColor(clBtnHighlight);
  const QTransform& m = p.deviceTransform();
  const bool pointsEntiers = m.type() <= QTransform::TxTranslate && m.dx() == std::floor(m.dx()) &&
                             m.dy() == std::floor(m.dy()) && p.opacity() == 1.0 &&
                             p.compositionMode() == QPainter::CompositionMode_SourceOver &&
                             !p.testRenderHint(QPainter::Antialiasing);
  const bool traitsPleins = clair.alpha() == 255 && pointsEntiers;
  // A row filled with the zone's colour, grouped, is filled with its lines at once from one scanline
  // (the zone's colour, the vertical lines' in the gaps), copied on each of its scanlines: a fill of a
  // one-pixel-wide line is one fill per scanline, for every column. The cells cannot change the gaps'
  // pixels, so the lines filled before them end as those drawn after them; the other rows' lines are
  // drawn after their cells, over those rows only; the lines' pixels in the gaps between rows are those
  // of the lines along the rows, drawn over them after. Opaque colours on a raster device of whole
  // points only, where a copied pixel is the filled one. The scanline ends after the last column's
  // gap when the zone holds it whole, else at the last cell, that gap's line drawn down the zone.
  const QColor couleurFond = VersQColor(fondZone);
  const bool derniereDansLigne = xFin <= xMax;
  const int finLigne = derniereDansLigne ? xFin : finCellules;
  const bool ligneEntiere = groupee && DefaulTOrzDrawing && i.LigneH > 0 && finLigne > x0 && pointsEntiers &&
                            couleurFond.alpha() == 255 && couleurVert.alpha() == 255 && p.paintEngine() != nullptr &&
                            p.paintEngine()->type() == QPaintEngine::Raster;
  QBrush brosseLigne;
  std::vector<std::pair<int, int>>& bandes = bandesZone_;
  bandes.clear();
  if (ligneEntiere) {
    const int largeur = finLigne - x0;
    if (ligneZone_.width() != largeur) ligneZone_ = QImage(largeur, 1, QImage::Format_RGB32);
    auto* pixels = reinterpret_cast<QRgb*>(ligneZone_.scanLine(0));
    std::fill(pixels, pixels + largeur, couleurFond.rgb());
    for (const auto& [x, w] : colonnes)
      std::fill(pixels + std::min(x + w - x0, largeur), pixels + std::min(x + w + i.LigneH - x0, largeur),
                couleurVert.rgb());
    brosseLigne = QBrush(ligneZone_);
    brosseLigne.setTransform(QTransform::fromTranslate(x0, 0));
  }
  int y = y0;
  for (int r = row0; r < row1 && y < yMax; ++r) {
    const int h = GetRowHeights(r);
    const int hauteur = std::min(h, yMax - y);
    const bool donnee = fixedRows_ == 0 || r >= fixedRows_;
    if (donnee) {
      if (premiereDonnee) {
        if (SurSauverPointeurs) SurSauverPointeurs(this);
        if (SurAccederAuPremier) SurAccederAuPremier(this, {col0, r});
        premiereDonnee = false;
      } else if (SurAvancer) {
        SurAvancer(this, {col0, r});
      }
    }
    const bool selectionnee = donnee && !(orzOptions_ & SansSelection) && LigneEstSelectionnee(r - fixedRows_ + 1);
    const bool creation = (orzOptions_ & AvecCreation) && r == fixedRows_ - 1;
    if (groupee && DefaulTOrzDrawing) {
      const bool surlignee = selectionnee && premiereSelection >= 0;
      if (ligneEntiere && !creation && !surlignee) {
        p.fillRect(QRect(x0, y, finLigne - x0, hauteur), brosseLigne);
      } else {
        p.fillRect(QRect(x0, y, finCellules - x0, hauteur), creation ? VersQColor(CreateColor) : couleurFond);
        if (surlignee)
          p.fillRect(QRect(premiereSelection, y, finSelection - premiereSelection, hauteur), VersQColor(clHighlight));
        if (ligneEntiere) {
          if (!bandes.empty() && bandes.back().second + i.LigneV >= y) bandes.back().second = y + hauteur;
          else bandes.emplace_back(y, y + hauteur);
        }
      }
    }
    for (std::size_t k = 0; k < colonnes.size(); ++k) {
      const int c = col0 + static_cast<int>(k);
      const auto [x, w] = colonnes[k];
      const QRect cellule(x, y, std::min(w, xMax - x), hauteur);
      if (cellule.intersects(clip)) {
        TListOrzDrawState etat = (colonnesFixes || lignesFixes) ? gdFixed : 0;
        if (selectionnee) etat |= gdSelected;
        QColor texte = texteZone;
        const bool surligne = selectionnee && c >= fixedCols_ && c < colCount_ - rightFixedCols_;
        if (surligne) texte = VersQColor(clHighlightText);
        if (DefaulTOrzDrawing && !groupee)
          p.fillRect(cellule, VersQColor(surligne ? clHighlight : creation ? CreateColor : fondZone));
        fixerPlume(texte);
        if (DessinDansLaCellule(c, r)) {
          DessinerCellule(c, r, DepuisQRect(cellule), etat);
        } else {
          p.save();
          p.setClipRect(cellule);
          DessinerCellule(c, r, DepuisQRect(cellule), etat);
          p.restore();
        }
        if (DefaulTOrzDrawing && (etat & gdFixed) && !creation) {
          const bool gauche = (options_ & goFixedVertLine) || c == col0;
          if (traitsPleins) {
            p.fillRect(QRect(cellule.left(), cellule.top(), cellule.width(), 1), clair);
            if (gauche) p.fillRect(QRect(cellule.left(), cellule.top(), 1, cellule.height()), clair);
          } else {
            fixerPlume(clair);
            p.drawLine(cellule.left(), cellule.top(), cellule.right(), cellule.top());
            if (gauche) p.drawLine(cellule.left(), cellule.top(), cellule.left(), cellule.bottom());
          }
        }
      }
      // Lines in the gap after the cell.
      if (i.LigneH > 0 && !groupee) p.fillRect(QRect(x + w, y, i.LigneH, std::min(h + i.LigneV, yMax - y)), couleurVert);
    }
    if (i.LigneV > 0 && !groupee) p.fillRect(QRect(x0, y + h, std::min(xFin, xMax) - x0, i.LigneV), couleurHorz);
    y += h + i.LigneV;
  }
  if (!premiereDonnee && SurRestaurerPointeurs) SurRestaurerPointeurs(this);
  if (!groupee || y == y0) return;
  // The lines of the zone: down every column's gap, then along every row's (over the columns' at
  // their crossings, as row by row).
  if (ligneEntiere) {
    for (const auto& [haut, bas] : bandes)
      for (const auto& [x, w] : colonnes) p.fillRect(QRect(x + w, haut, i.LigneH, bas - haut), couleurVert);
    if (!derniereDansLigne) {
      const auto& [x, w] = colonnes.back();
      p.fillRect(QRect(x + w, y0, i.LigneH, std::min(y, yMax) - y0), couleurVert);
    }
  } else if (i.LigneH > 0) {
    for (const auto& [x, w] : colonnes) p.fillRect(QRect(x + w, y0, i.LigneH, std::min(y, yMax) - y0), couleurVert);
  }
  if (i.LigneV > 0)
    for (int r = row0, yl = y0; r < row1 && yl < yMax; ++r) {
      const int h = GetRowHeights(r);
      p.fillRect(QRect(x0, yl + h, std::min(xFin, xMax) - x0, i.LigneV), couleurHorz);
      yl += h + i.LigneV;
    }
}

std::optional<TColor> TOrzCustomList::FondDessine(TListOrzDrawState etat) const {
  // As PeindreZone fills a cell that is not the creation row's.
  if (!DefaulTOrzDrawing || (etat & gdSelected)) return std::nullopt;
  return (etat & gdFixed) ? FixedColor : Color;
}

void TOrzCustomList::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  peintre_ = &p;
  const QRect clip = e->rect();
  const TInfosDessin i = CalculerInfosDessin();
  const int finScroll = colCount_ - rightFixedCols_;
  // The viewport does not fill its own background: the list fills it where its cells do not cover
  // it (the bands left of the grid, a hole between columns), and everywhere when the cells are
  // not filled by the list or not grouped, before the cells as the viewport did.
  QRegion fondVue = e->region();
  if (PeintureGroupee && DefaulTOrzDrawing) {
    fondVue -= EtendueZone(0, fixedCols_, 0, i.LargeurFixe, 0, fixedRows_, 0, i.HauteurFixe, i);
    fondVue -= EtendueZone(topLeft_.X, finScroll, i.LargeurFixe - pixelOffset_, i.LimiteFixesDroite, 0, fixedRows_, 0,
                        i.HauteurFixe, i);
    fondVue -= EtendueZone(0, fixedCols_, 0, i.LargeurFixe, topLeft_.Y, rowCount_, i.HauteurFixe, i.HauteurClient, i);
    fondVue -= EtendueZone(topLeft_.X, finScroll, i.LargeurFixe - pixelOffset_, i.LimiteFixesDroite, topLeft_.Y,
                        rowCount_, i.HauteurFixe, i.HauteurClient, i) &
            QRect(i.LargeurFixe, 0, i.LimiteFixesDroite - i.LargeurFixe, i.HauteurClient);
    if (rightFixedCols_ > 0) {
      fondVue -= EtendueZone(finScroll, colCount_, i.LimiteFixesDroite, i.LargeurClient, 0, fixedRows_, 0, i.HauteurFixe, i);
      fondVue -= EtendueZone(finScroll, colCount_, i.LimiteFixesDroite, i.LargeurClient, topLeft_.Y, rowCount_,
                          i.HauteurFixe, i.HauteurClient, i);
    }
  }
  if (!fondVue.isEmpty()) {
    const QBrush pinceau = viewport()->palette().brush(viewport()->backgroundRole());
    const bool motif = pinceau.style() != Qt::SolidPattern;
    if (motif) p.setBrushOrigin(-viewport()->mapToGlobal(QPoint(0, 0)));
    for (const QRect& r : fondVue) p.fillRect(r, pinceau);
    if (motif) p.setBrushOrigin(QPointF());
  }
  try {
    // Header rows: fixed, scrolling, right fixed columns; then the scrolling rows the same way.
    PeindreZone(p, clip, 0, fixedCols_, 0, i.LargeurFixe, 0, fixedRows_, 0, i.HauteurFixe, true, true, i);
    PeindreZone(p, clip, topLeft_.X, finScroll, i.LargeurFixe - pixelOffset_, i.LimiteFixesDroite, 0, fixedRows_, 0,
                i.HauteurFixe, false, true, i);
    PeindreZone(p, clip, 0, fixedCols_, 0, i.LargeurFixe, topLeft_.Y, rowCount_, i.HauteurFixe, i.HauteurClient, true,
                false, i);
    p.save();
    p.setClipRect(QRect(i.LargeurFixe, 0, i.LimiteFixesDroite - i.LargeurFixe, i.HauteurClient));
    PeindreZone(p, clip, topLeft_.X, finScroll, i.LargeurFixe - pixelOffset_, i.LimiteFixesDroite, topLeft_.Y,
                rowCount_, i.HauteurFixe, i.HauteurClient, false, false, i);
    p.restore();
    if (rightFixedCols_ > 0) {
      PeindreZone(p, clip, finScroll, colCount_, i.LimiteFixesDroite, i.LargeurClient, 0, fixedRows_, 0, i.HauteurFixe,
                  true, true, i);
      PeindreZone(p, clip, finScroll, colCount_, i.LimiteFixesDroite, i.LargeurClient, topLeft_.Y, rowCount_,
                  i.HauteurFixe, i.HauteurClient, true, false, i);
    }
  } catch (...) {
    peintre_ = nullptr;
    TraiterExceptionApplication(std::current_exception());
    return;
  }
  // The sizing line, or the 5-pixel mark of the drop position.
  if (etatGrille_ == 3) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(positionGrille_, 0, positionGrille_, i.HauteurClient);
  } else if (etatGrille_ == 4 || etatGrille_ == 5) {
    const bool avant = positionGrille_ < numeroGrille_;
    p.setPen(QPen(Qt::black, 5, Qt::DotLine));
    if (etatGrille_ == 5) {
      const int x = ColX(positionGrille_, i) + (avant ? 0 : GetColWidths(positionGrille_));
      p.drawLine(x, 0, x, i.HauteurClient);
    } else {
      const int y = RowY(positionGrille_, i) + (avant ? 0 : GetRowHeights(positionGrille_));
      p.drawLine(0, y, i.LargeurClient, y);
    }
  }
  // The bands the grid does not cover.
  const QColor fond = VersQColor(Color);
  if (i.BordDroit < i.LimiteFixesDroite) p.fillRect(QRect(i.BordDroit, 0, i.LimiteFixesDroite - i.BordDroit, i.BordBas), fond);
  if (i.BordBas < i.HauteurClient) p.fillRect(QRect(0, i.BordBas, i.LargeurClient, i.HauteurClient - i.BordBas), fond);
  peintre_ = nullptr;
}

}  // namespace velcor::controls
