#pragma once
// `TGrilleSemaine`: the week grid of the availability windows, one column per working day and one
// line per slot of the day, the days' names above and the slots' start labels on the left. Cells are
// whole pixels wide and high (so that stripes can be phased from cell to cell). It only draws and
// forwards: each cell is painted by its owner, and the mouse's press (with its keys), moves over
// cells and release go to the owner's logic by day and slot.

#include <QWidget>
#include <cstdint>
#include <functional>

class QFont;
class QPainter;
class QRadioButton;

class TGrilleSemaine : public QWidget {
 public:
  explicit TGrilleSemaine(QWidget* parent = nullptr);

  std::function<void(QPainter& p, const QRect& r, int32_t jour, int32_t creneau)> PeindreCellule;
  std::function<void(int32_t jour, int32_t creneau, Qt::KeyboardModifiers touches)> SurMouseDown;
  std::function<void(int32_t jour, int32_t creneau)> SurMouseMove;
  std::function<void()> SurMouseUp;
  // The smallest line height (pixels).
  int32_t HauteurMinimaleLigne = 5;

  int32_t NombreJours() const;
  int32_t NombreCreneaux() const;
  int32_t LargeurColonne() const;
  int32_t HauteurLigne() const;
  bool CelluleEn(const QPoint& point, int32_t& jour, int32_t& creneau) const;
  QRect RectangleCellule(int32_t jour, int32_t creneau) const;
  // Repaints the cells of the rectangle between two places of the week.
  void InvaliderRectangle(int32_t place1, int32_t place2);
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool enfonce_ = false;
  int32_t dernierJour_ = -1, dernierCreneau_ = -1;
};

// The two choices above an availability grid, "Indisponibilités" and "Voeux": white bold radio
// buttons on panels of the all-weeks colours, side by side in `parent` (its layout made here).
struct ChoixDisponibilites {
  QWidget* PanelIndisp = nullptr;
  QRadioButton* Indisp = nullptr;
  QWidget* PanelVoeux = nullptr;
  QRadioButton* Voeux = nullptr;
};
ChoixDisponibilites CreerChoixDisponibilites(QWidget* parent, const QFont& gras);
