#pragma once
// The legend of the week bar's markings, opened by the bar's information button: what each mark of
// a week cell says about the place under the placement template (blocking, other reasons, tolerated
// or holiday, placeable, no room free) and about the selection (weeks that differ between the
// selected courses, locked weeks). The program carries no drawn legend: the picture is built once from
// sample rows painted by the week-set editor itself, so the legend always looks like the bar.

#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;
class QPushButton;

namespace velcor::shell {

class TFicheLegendeDiagnosticDomaine : public QDialog {
 public:
  explicit TFicheLegendeDiagnosticDomaine(QWidget* parent = nullptr);

  QWidget* Panel;
  QLabel* ImageLegende;
  QPushButton* BtnFermer;

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage image_;
};

// The legend's picture: the program's own when it carries one, else sample rows of the editor.
QImage ImageLegendeDiagnostic();

// Opens the legend modally, unless an in-place entry had to be ended first.
void OuvrirLegendeDiagnosticDomaine();

// Runs once the window is shown (tests close it there).
inline std::function<void(TFicheLegendeDiagnosticDomaine&)> SurLegendeDiagnosticMontree;

}  // namespace velcor::shell
