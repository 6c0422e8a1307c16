#pragma once
// `TGraphicPanel`: a panel that paints as a panel, then lets its owner draw over it through OnPaint
// on the same canvas.

#include <functional>

#include "controls/OrzPanel.h"

namespace velcor::controls {

class TGraphicPanel : public TOrzPanel {
 public:
  explicit TGraphicPanel(QWidget* parent = nullptr) : TOrzPanel(parent) {}
  std::function<void(TGraphicPanel* sender, platform::Canevas& canvas)> OnPaint;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace velcor::controls
