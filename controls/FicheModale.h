#pragma once
// The base of the library's modal forms: a dialog whose keys go to its speed buttons (Enter to the
// Default one, Escape to the Cancel one, accelerator letters) and whose close box answers 2 (Cancel),
// as a form's modal result does.

#include <QDialog>
#include <string>

namespace velcor::controls {

enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7, mrNoToAll = 9, mrYesToAll = 10 };

class TFicheModale : public QDialog {
 public:
  explicit TFicheModale(QWidget* parent = nullptr);
  void reject() override { done(mrCancel); }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

class TOrzSpeedButton;
// A dialog button of the library's look: Arial 12 pixels bold, centred caption, 75 by 25.
TOrzSpeedButton* CreerBoutonDialogue(QWidget* parent, const char* nom, const std::string& caption, int resultat);

}  // namespace velcor::controls
