/*
 * Draws a grid of days by slots and turns the left button's press, drag and release into calls
 * carrying a day and a slot. Painting and hit testing share the same cell sizes, recomputed from
 * the widget's current size and `Geometrie`, so a resize needs no stored layout. A press inside a
 * cell starts the drag and records that cell; moves then report each change of cell, and the
 * release ends the drag. Every reported step asks for a repaint, which reads the colours again
 * through `CouleurCellule`.
 */
#include "screens/courses/GrilleExtraction.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <string>

#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "platform/core/TexteQt.h"

namespace velcor::ecrans {

namespace {
constexpr int kLargeurTitres = 44;
constexpr int kHauteurTitres = 18;
}  // namespace

TGrilleExtraction::TGrilleExtraction(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GrilleExtraction"));
  setMouseTracking(false);
}

// At least 1, as are the slots below: the cell sizes divide by these counts, and an empty
// `Geometrie` would otherwise divide by zero.
int32_t TGrilleExtraction::NombreJours() const { return std::max(Geometrie.JoursParSemaine, 1); }
int32_t TGrilleExtraction::NombreCreneaux() const { return std::max(Geometrie.CreneauxParJour, 1); }

double TGrilleExtraction::LargeurCellule() const {
  // The pixel taken off leaves room for the last cell's right border, which `drawRect` paints one
  // pixel past the rectangle.
  return static_cast<double>(width() - kLargeurTitres - 1) / NombreJours();
}
double TGrilleExtraction::HauteurCellule() const {
  return static_cast<double>(height() - kHauteurTitres - 1) / NombreCreneaux();
}

// Both edges are truncated from the same products, so neighbours meet without gap or overlap. With
// a width of 345 and 7 days a cell measures 42.86: day 0 covers x 44 to 85 and day 1 starts at 86.
QRect TGrilleExtraction::RectangleCellule(int32_t jour, int32_t creneau) const {
  const int x1 = kLargeurTitres + static_cast<int>(jour * LargeurCellule());
  const int x2 = kLargeurTitres + static_cast<int>((jour + 1) * LargeurCellule());
  const int y1 = kHauteurTitres + static_cast<int>(creneau * HauteurCellule());
  const int y2 = kHauteurTitres + static_cast<int>((creneau + 1) * HauteurCellule());
  return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

bool TGrilleExtraction::CelluleEn(const QPoint& p, int32_t& jour, int32_t& creneau) const {
  // Tested before the division, because the cast truncates towards zero: x = 40 would give -4 /
  // 42.86, hence day 0.
  if (p.x() < kLargeurTitres || p.y() < kHauteurTitres) return false;
  jour = static_cast<int32_t>((p.x() - kLargeurTitres) / LargeurCellule());
  creneau = static_cast<int32_t>((p.y() - kHauteurTitres) / HauteurCellule());
  return jour >= 0 && jour < NombreJours() && creneau >= 0 && creneau < NombreCreneaux();
}

void TGrilleExtraction::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  QFont f = font();
  f.setPointSize(7);
  p.setFont(f);
  const TParametresBase& parametres = ParametresDeLaBase();
  p.setPen(Qt::black);
  for (int32_t j = 0; j < NombreJours(); ++j) {
    const QRect c = RectangleCellule(j, 0);
    const int32_t jour = parametres.JourOuvreDIndice(j);
    p.drawText(QRect(c.left(), 0, c.width(), kHauteurTitres), Qt::AlignCenter,
               platform::VersQString(TJourTS::NomDuJour(jour, false, false, true)));
  }
  for (int32_t s = 0; s < NombreCreneaux(); ++s) {
    const QRect c = RectangleCellule(0, s);
    p.drawText(QRect(0, c.top(), kLargeurTitres - 3, c.height()), Qt::AlignRight | Qt::AlignVCenter,
               platform::VersQString(LibelleHeure(0, s)));
  }
  for (int32_t j = 0; j < NombreJours(); ++j)
    for (int32_t s = 0; s < NombreCreneaux(); ++s) {
      const QRect c = RectangleCellule(j, s);
      // Places run day after day: with 10 slots a day, day 2 and slot 3 make place 23.
      const QColor couleur =
          CouleurCellule ? CouleurCellule(static_cast<uint32_t>(j * Geometrie.CreneauxParJour + s)) : QColor();
      p.fillRect(c, couleur.isValid() ? couleur : QColor(Qt::white));
      p.setPen(QColor(160, 160, 160));
      p.drawRect(c);
    }
}

void TGrilleExtraction::mousePressEvent(QMouseEvent* e) {
  int32_t j = 0, s = 0;
  if (e->button() != Qt::LeftButton || !CelluleEn(e->position().toPoint(), j, s)) return;
  enfonce_ = true;
  dernierJour_ = j;
  dernierCreneau_ = s;
  if (SurMouseDown) SurMouseDown(j, s);
  update();
}

void TGrilleExtraction::mouseMoveEvent(QMouseEvent* e) {
  int32_t j = 0, s = 0;
  if (!enfonce_) return;
  const QPoint p = e->position().toPoint();
  // Outside the cells the rectangle stops at the nearest one.
  j = std::clamp(static_cast<int32_t>((p.x() - kLargeurTitres) / LargeurCellule()), 0, NombreJours() - 1);
  s = std::clamp(static_cast<int32_t>((p.y() - kHauteurTitres) / HauteurCellule()), 0, NombreCreneaux() - 1);
  // Moves within one cell are dropped, so the logic hears of a cell once per entry.
  if (j == dernierJour_ && s == dernierCreneau_) return;
  dernierJour_ = j;
  dernierCreneau_ = s;
  if (SurMouseMove) SurMouseMove(j, s);
  update();
}

void TGrilleExtraction::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !enfonce_) return;
  enfonce_ = false;
  if (SurMouseUp) SurMouseUp();
  update();
}

}  // namespace velcor::ecrans
