#pragma once
// `TGrilleExtraction`: the slot grid of the extraction windows, one column per day of the week and
// one row per slot of a day, with the days' names above and the slots' start labels on the left.
// It only draws and forwards: a cell's colour comes from `CouleurCellule`, and the mouse's press,
// moves over cells and release go to the window's logic by day and slot.

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace velcor::ecrans {

class TGrilleExtraction : public QWidget {
 public:
  explicit TGrilleExtraction(QWidget* parent = nullptr);

  // The colour of the cell of a place; an invalid colour leaves it white.
  std::function<QColor(uint32_t place)> CouleurCellule;
  std::function<void(int32_t jour, int32_t creneau)> SurMouseDown;
  std::function<void(int32_t jour, int32_t creneau)> SurMouseMove;
  std::function<void()> SurMouseUp;

  int32_t NombreJours() const;
  int32_t NombreCreneaux() const;
  // The cell under a point of the widget; false outside the cells.
  bool CelluleEn(const QPoint& point, int32_t& jour, int32_t& creneau) const;
  QRect RectangleCellule(int32_t jour, int32_t creneau) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  double LargeurCellule() const;
  double HauteurCellule() const;
  bool enfonce_ = false;
  int32_t dernierJour_ = -1, dernierCreneau_ = -1;
};

}  // namespace velcor::ecrans
