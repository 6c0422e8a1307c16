/*
 * Builds a small modal name window, runs it once per request and hands back the typed text as a
 * plain string.
 */
#include "screens/courses/EcrSsGrp.h"

#include <QLineEdit>

#include "controls/OrzSpeedButton.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/EcrFicheCours.h"

namespace velcor::ecrans {

std::function<int(TFicheSaisieGroupe&)> ExecuterFicheSaisieGroupe;

TFicheSaisieGroupe::TFicheSaisieGroupe(QWidget* parent) : TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheSaisieGroupe"));
  setWindowTitle(platform::VersQString(TraduireCle("EcrSSGrpSaisissezNomGroupe")));
  SaisieNomGroupe = new QLineEdit(this);
  SaisieNomGroupe->setObjectName(QStringLiteral("SaisieNomGroupe"));
  SaisieNomGroupe->setMaxLength(kLongueurNomGroupeSaisi);
  SaisieNomGroupe->setGeometry(12, 14, 260, 24);
  OKBtn = controls::CreerBoutonDialogue(this, "OKBtn", TraduireCle("SupConstValider"), controls::mrOk);
  CancelBtn = controls::CreerBoutonDialogue(this, "CancelBtn", TraduireCle("SupConstFermer"), controls::mrCancel);
  OKBtn->Default = true;
  CancelBtn->Cancel = true;
  // Both buttons are aligned on the right edge of the field, x = 12 + 260 = 272: with 75 for each
  // button and a gap of 6, they start at 116 and 197.
  OKBtn->move(272 - 2 * 75 - 6, 50);
  CancelBtn->move(272 - 75, 50);
  setFixedSize(284, 86);
}

std::string SaisirNomGroupe() {
  if (DescriptionSelection != nullptr) MasquerFicheCours(DescriptionSelection);
  TFicheSaisieGroupe fiche;
  fiche.SaisieNomGroupe->clear();
  fiche.SaisieNomGroupe->setFocus();
  // A replacement runner must answer mrOk for the text to be read; a validated empty field gives
  // the same empty string as a cancel.
  const int resultat = ExecuterFicheSaisieGroupe ? ExecuterFicheSaisieGroupe(fiche) : fiche.exec();
  if (resultat != controls::mrOk) return {};
  return platform::DepuisQString(fiche.SaisieNomGroupe->text());
}

}  // namespace velcor::ecrans
