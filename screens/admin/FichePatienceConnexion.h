#pragma once
// The connection wait window: one line while a connection opens, not modal, without border
// icons, 353 × 38, centred on the main form.

#include <QDialog>
#include <string>

class QLabel;

namespace velcor::ecrans {

class TFichePatienceConnexion : public QDialog {
 public:
  explicit TFichePatienceConnexion(QWidget* parent = nullptr);
  QLabel* PanelMessage = nullptr;
  // Puts the text in the message panel and shows the window.
  void Afficher(const std::string& texte);
};

}  // namespace velcor::ecrans
