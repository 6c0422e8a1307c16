/*
 * Runs a fixed-size modal dialog around one line edit. `SaisirTexte` fills the edit from the
 * caller's string, centres the dialog and copies the edit's text back when the dialog ends with
 * mrOk.
 */
#include "controls/SaisirTexte.h"

#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

namespace velcor::controls {

using namespace platform;

TFicheTexte::TFicheTexte(QWidget* parent) : TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheTexte"));
  setFixedSize(313, 96);
  EditTexte = new QLineEdit(this);
  EditTexte->setObjectName(QStringLiteral("EditTexte"));
  EditTexte->setGeometry(12, 14, 289, 24);
  BtnAnnule = CreerBoutonDialogue(this, "BtnAnnule", TexteCle("SaisirTexteSupConstAnnuler"), mrCancel);
  BtnAnnule->Cancel = true;
  BtnAnnule->move(144, 58);
  BtnValider = CreerBoutonDialogue(this, "BtnValider", TexteCle("SaisirTexteSupConstValider"), mrOk);
  BtnValider->Default = true;
  BtnValider->move(226, 58);
}

void TFicheTexte::showEvent(QShowEvent* e) {
  TFicheModale::showEvent(e);
  // Gives the edit the focus at each showing, so that typing can start without a click.
  EditTexte->setFocus();
}

bool SaisirTexte(const std::string& caption, const std::string& /*nonLu*/, std::string& texte) {
  TFicheTexte fiche;
  fiche.setWindowTitle(VersQString(caption));
  fiche.EditTexte->setText(VersQString(texte));
  CentrerSur(&fiche);
  // Any other result leaves `texte` untouched; on mrOk an empty edit is accepted and empties it.
  if (fiche.exec() != mrOk) return false;
  texte = DepuisQString(fiche.EditTexte->text());
  return true;
}

}  // namespace velcor::controls
