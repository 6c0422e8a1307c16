#pragma once
// The e-mail settings window that the menus open: the settings window's controls shown inside
// it, and a close button. Closing it, by whatever means, stores the settings at once (the
// settings window is released then); it stays open while authentication is asked without an
// account name.

#include <QDialog>

class QPushButton;

namespace velcor::publication {

class TFicheParametreInternet;

class TFicheMessagerieElectronique : public QDialog {
 public:
  explicit TFicheMessagerieElectronique(QWidget* parent = nullptr);
  ~TFicheMessagerieElectronique() override;

  QWidget* PanelInternetMessagerie = nullptr;
  QPushButton* Button1 = nullptr;
  TFicheParametreInternet* Parametres() const { return parametres_; }

  void done(int r) override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  TFicheParametreInternet* parametres_ = nullptr;
};

// Shows the e-mail settings window modally.
void MontrerMessagerieElectronique(QWidget* parent = nullptr);

}  // namespace velcor::publication
