#pragma once
// The splash picture that fills the main window while no base is loaded: its panel is moved into
// the main window's data area at creation and shown; the connection hides it once the user's
// information is read after log-in and shows it again on a change of connection.

#include <QLabel>
#include <QWidget>

namespace velcor::shell {

class TFicheLogo : public QWidget {
 public:
  // `zone`: where the panel goes (the main window's data area); nullptr keeps it in the form.
  explicit TFicheLogo(QWidget* zone = nullptr);
  ~TFicheLogo() override;

  QWidget* Panel;
  QLabel* Image;

  void AfficherPanel() { Panel->show(); }
  void MasquerPanel() { Panel->hide(); }

 private:
  class PanelLogo;
};

// The splash of the run, nullptr outside it.
inline TFicheLogo* FicheLogo = nullptr;

}  // namespace velcor::shell
