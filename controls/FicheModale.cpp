/*
 * Offers a modal dialog's key presses to its speed buttons before Qt handles them, and builds
 * dialog buttons that each carry a modal result.
 */
#include "controls/FicheModale.h"

#include <QKeyEvent>

#include "controls/OrzSpeedButton.h"

namespace velcor::controls {

using namespace platform;

TOrzSpeedButton* CreerBoutonDialogue(QWidget* parent, const char* nom, const std::string& caption, int resultat) {
  auto* b = new TOrzSpeedButton(parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->SetCaption(caption);
  b->Font.Nom = "Arial";
  b->Font.Hauteur = 12;
  b->Font.Gras = true;
  b->CaptionAlignment = taCenter;
  b->ModalResult = resultat;
  b->setFixedSize(75, 25);
  return b;
}


TFicheModale::TFicheModale(QWidget* parent) : QDialog(parent) {}

void TFicheModale::keyPressEvent(QKeyEvent* e) {
  // A key the buttons took stops here, so QDialog does not act on it as well.
  if (TOrzSpeedButton::TraiterToucheDialogue(this, e)) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace velcor::controls
