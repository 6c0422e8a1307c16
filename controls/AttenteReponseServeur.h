#pragma once
// The small window shown while a command waits for the data server's answer: borderless,
// 297 × 45 pixels, centred on the main form, a blue lowered panel filling it with a picture and
// the centred bold white text of "NetClientTexteCaption". It only shows: the wait itself, and the
// disabling of the other windows, belong to the channel.

#include <QWidget>

class QLabel;

namespace velcor::controls {

class TOrzPanel;

class TAttenteReponseServeur : public QWidget {
 public:
  explicit TAttenteReponseServeur(QWidget* principale = nullptr);

  TOrzPanel* Panneau = nullptr;
  QLabel* Image = nullptr;
  QLabel* Texte = nullptr;

  static constexpr int kLargeur = 297;
  static constexpr int kHauteur = 45;
};

}  // namespace velcor::controls
