/*
 * Builds a fixed-size tool window entirely in its constructor, panel first, then picture and text
 * as the panel's children, so Qt's parent ownership destroys all three with the window.
 */
#include "controls/AttenteReponseServeur.h"

#include <QLabel>
#include <QScreen>

#include "controls/ImagesAttente.h"
#include "controls/OrzPanel.h"
#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"

namespace velcor::controls {

TAttenteReponseServeur::TAttenteReponseServeur(QWidget* principale)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool) {
  setObjectName(QStringLiteral("AttenteReponseServeur"));
  setFixedSize(kLargeur, kHauteur);
  Panneau = new TOrzPanel(this);
  Panneau->setGeometry(0, 0, kLargeur, kHauteur);
  Panneau->SetBevelOuter(platform::bvLowered);
  Panneau->SetColor(platform::clBlue);
  Image = new QLabel(Panneau);
  Image->setGeometry(6, 6, 38, 32);
  Image->setPixmap(QPixmap::fromImage(ImagePatience2()));
  Texte = new QLabel(Panneau);
  Texte->setGeometry(48, 2, kLargeur - 54, kHauteur - 4);
  Texte->setAlignment(Qt::AlignCenter);
  Texte->setWordWrap(true);
  QFont police = Texte->font();
  police.setBold(true);
  Texte->setFont(police);
  Texte->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  Texte->setText(platform::VersQString(TexteCle("NetClientTexteCaption")));
  // Without a main form the window is centred on the screen's available area instead. The position
  // is a top-left corner, so half the size is taken off: a centre of (960, 540) gives (812, 518).
  const QRect autour = principale != nullptr ? principale->frameGeometry() : screen()->availableGeometry();
  move(autour.center() - QPoint(kLargeur / 2, kHauteur / 2));
}

}  // namespace velcor::controls
