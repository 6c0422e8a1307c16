#pragma once
// The inert backdrop that covers the main window while a print of the older path runs, and the
// run of such a print as its drivers make it: under the backdrop, the print goes to the
// destination as the dialog left it (printer or page-by-page preview); when a preview page asked
// to print, the same print runs again on the printer without zoom.

#include <QDialog>
#include <QFrame>
#include <functional>

namespace velcor::rapports::ancien {

class TFichePrevoirPanel : public QDialog {
 public:
  explicit TFichePrevoirPanel(QWidget* parent = nullptr);
  QFrame* PanelPrevoir;

 protected:
  void showEvent(QShowEvent* e) override;
};

inline TFichePrevoirPanel* FichePrevoirPanel = nullptr;

// Runs the print under the backdrop; true when the print dialog is to be shown again (the last run
// went to the screen). The backdrop is gone afterwards, also when the print raises.
bool ExecuterImpressionAncienne(const std::function<void()>& impression);

}  // namespace velcor::rapports::ancien
