#pragma once
// `TFicheTexte` and `SaisirTexte`: a modal dialog to enter one line of text.

#include <QLineEdit>
#include <string>

#include "controls/FicheModale.h"
#include "controls/OrzSpeedButton.h"

namespace velcor::controls {

class TFicheTexte : public TFicheModale {
 public:
  explicit TFicheTexte(QWidget* parent = nullptr);
  QLineEdit* EditTexte;
  TOrzSpeedButton* BtnValider;
  TOrzSpeedButton* BtnAnnule;

 protected:
  void showEvent(QShowEvent* e) override;
};

// The second argument is not read. True when validated; the text is then the edit's.
bool SaisirTexte(const std::string& caption, const std::string& nonLu, std::string& texte);

}  // namespace velcor::controls
