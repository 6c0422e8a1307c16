#include "screens/admin/FichePatienceConnexion.h"

#include <QLabel>

#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"

namespace velcor::ecrans {

TFichePatienceConnexion::TFichePatienceConnexion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FichePatienceConnexion"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(platform::VersQString(controls::TexteCle("EcrConnexionEnCoursPatientez")));
  setFixedSize(353, 38);
  setModal(false);
  PanelMessage = new QLabel(this);
  PanelMessage->setGeometry(0, 0, 353, 38);
  PanelMessage->setAlignment(Qt::AlignCenter);
  PanelMessage->setFrameShape(QFrame::Panel);
  PanelMessage->setFrameShadow(QFrame::Sunken);
}

void TFichePatienceConnexion::Afficher(const std::string& texte) {
  PanelMessage->setText(platform::VersQString(texte));
  if (QWidget* p = parentWidget()) move(p->geometry().center() - rect().center());
  show();
}

}  // namespace velcor::ecrans
