// TOrzCustomList's painting (OrzCustomList.h): the painting of its zones and the paint event.
#include "controls/OrzCustomList.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "controls/ExceptionApplication.h"
#include "platform/ui/Canevas.h"

namespace velcor::controls {

using namespace platform;

// ---- painting ----

void TOrzCustomList::PeindreZone(QPainter& p, const QRect& clip, int col0, int col1, int x0, int xMax, int row0,
                                 int row1, int y0, int yMax, bool colonnesFixes, bool lignesFixes,
                                 const TInfosDessin& i) {
  if (x0 >= xMax || y0 >= yMax) return;
  const TColor fondZone = colonnesFixes || lignesFixes ? FixedColor : Color;
  const TColor couleurLigne =
      colonnesFixes || lignesFixes ? clBlack : (Color == clSilver ? clGray : clSilver);
  const bool vert = colonnesFixes || lignesFixes ? (options_ & goFixedVertLine) : (options_ & goVertLine);
  const bool horz = colonnesFixes || lignesFixes ? (options_ & goFixedHorzLine) : (options_ & goHorzLine);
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
  int y = y0;
  for (int r = row0; r < row1 && y < yMax; ++r) {
    const int h = GetRowHeights(r);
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
    int x = x0;
    for (int c = col0; c < col1 && x < xMax; ++c) {
      const int w = GetColWidths(c);
      const QRect cellule(x, y, std::min(w, xMax - x), std::min(h, yMax - y));
      if (cellule.intersects(clip)) {
        TListOrzDrawState etat = (colonnesFixes || lignesFixes) ? gdFixed : 0;
        const int ligneDonnee = r - fixedRows_ + 1;
        const bool selectionnee = donnee && !(orzOptions_ & SansSelection) && LigneEstSelectionnee(ligneDonnee);
        if (selectionnee) etat |= gdSelected;
        const bool creation = (orzOptions_ & AvecCreation) && r == fixedRows_ - 1;
        QColor texte = texteZone;
        if (DefaulTOrzDrawing) {
          TColor fond = fondZone;
          if (selectionnee && c >= fixedCols_ && c < colCount_ - rightFixedCols_) {
            fond = clHighlight;
            texte = VersQColor(clHighlightText);
          } else if (creation) {
            fond = CreateColor;
          }
          p.fillRect(cellule, VersQColor(fond));
        }
        fixerPlume(texte);
        p.save();
        p.setClipRect(cellule);
        DessinerCellule(c, r, DepuisQRect(cellule), etat);
        p.restore();
        if (DefaulTOrzDrawing && (etat & gdFixed) && !creation) {
          fixerPlume(VersQColor(clBtnHighlight));
          p.drawLine(cellule.left(), cellule.top(), cellule.right(), cellule.top());
          if ((options_ & goFixedVertLine) || c == col0) p.drawLine(cellule.left(), cellule.top(), cellule.left(), cellule.bottom());
        }
      }
      // Lines in the gap after the cell.
      if (i.LigneH > 0) {
        p.fillRect(QRect(x + w, y, i.LigneH, std::min(h + i.LigneV, yMax - y)),
                   VersQColor(vert ? couleurLigne : fondZone));
      }
      x += w + i.LigneH;
    }
    if (i.LigneV > 0) {
      p.fillRect(QRect(x0, y + h, std::min(x, xMax) - x0, i.LigneV), VersQColor(horz ? couleurLigne : fondZone));
    }
    y += h + i.LigneV;
  }
  if (!premiereDonnee && SurRestaurerPointeurs) SurRestaurerPointeurs(this);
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
