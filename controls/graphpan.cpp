/*
 * Runs the inherited painting first, then, when OnPaint is set, hands it a canvas bearing the
 * panel's font.
 */
#include "controls/graphpan.h"

#include <QPainter>

namespace velcor::controls {

void TGraphicPanel::paintEvent(QPaintEvent* e) {
  TOrzPanel::paintEvent(e);
  if (!OnPaint) return;
  QPainter peintre(this);
  platform::Canevas canevas(peintre);
  canevas.Font = Font();
  OnPaint(this, canevas);
}

}  // namespace velcor::controls
