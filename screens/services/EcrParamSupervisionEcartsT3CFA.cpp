/*
 * Offers two sets of three radio buttons in a dialog and stores each choice as soon as it is
 * clicked. The constructor reads both values once from the user's parameters to tick the right
 * buttons. A click then passes the button's number to one of the two methods, which write it to
 * the user's parameters and to ParametresCFA, so closing the window has nothing left to save.
 */
#include "screens/services/EcrParamSupervisionEcartsT3CFA.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <string>

#include "controls/OrzSpeedButton.h"
#include "data/base/ParametresUtilisateur.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "accounting/ServiceCFA.h"

namespace velcor::services {

TFicheParamSupervisionEcartsT3CFA::TFicheParamSupervisionEcartsT3CFA(QWidget* parent) : controls::TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheParamSupervisionEcartsT3CFA"));
  setWindowTitle(platform::VersQString(TraduireCle("EcrParamSupervisionEcartsT3CFATitre")));
  auto* d = new QVBoxLayout(this);
  GB_Options = new QGroupBox(platform::VersQString(" " + TraduireCle("SupConstPreferencesDAffichage") + " "), this);
  GB_Options->setObjectName(QStringLiteral("GB_Options"));
  auto* g = new QVBoxLayout(GB_Options);
  const TParametresUtilisateur& u = ParametresUtilisateur();
  // The label is taken by reference so that the member itself is set. All the radio buttons share
  // GB_Options as parent, where Qt would make them exclude one another; one QButtonGroup for each
  // set keeps a choice in both.
  auto groupe = [&](QLabel*& label, const char* nomLabel, const char* cleLabel) {
    label = new QLabel(platform::VersQString(TraduireCle(cleLabel)), GB_Options);
    label->setObjectName(QString::fromLatin1(nomLabel));
    g->addWidget(label);
    return new QButtonGroup(GB_Options);
  };
  auto radio = [&](QButtonGroup* boutons, const char* nom, const char* cle, uint8_t tag, bool coche, auto choisir) {
    auto* b = new QRadioButton(platform::VersQString(TraduireCle(cle)), GB_Options);
    b->setObjectName(QString::fromLatin1(nom));
    b->setProperty("Tag", tag);
    b->setChecked(coche);
    boutons->addButton(b);
    // clicked follows a user's action and not setChecked, so ticking the stored choice does not
    // write it back. tag and choisir are copied because the lambda outlives this call.
    connect(b, &QRadioButton::clicked, this, [this, tag, choisir] { (this->*choisir)(tag); });
    auto* ligne = new QHBoxLayout();
    ligne->addSpacing(20);
    ligne->addWidget(b);
    g->addLayout(ligne);
    return b;
  };
  QButtonGroup* semaines = groupe(LabelRealise, "LabelRealise", "EcrParamQuotiteCFACheckBoxRealise");
  const uint8_t periode = u.SemaineSuiviCFA(), volume = u.VolumeEcartsT3();
  const auto p = &TFicheParamSupervisionEcartsT3CFA::ChoisirPeriodeRealise;
  const auto v = &TFicheParamSupervisionEcartsT3CFA::ChoisirVolumeRestant;
  // A stored value other than 0, 1 or 2 leaves the set with no button ticked.
  RBSemainePrecedente = radio(semaines, "RBSemainePrecedente", "EcrParamQuotiteCFARBSemainePrecedente", 0, periode == 0, p);
  RBSemaineCourante = radio(semaines, "RBSemaineCourante", "EcrParamQuotiteCFARBSemaineCourante", 1, periode == 1, p);
  RBSemaineFiltre = radio(semaines, "RBSemaineFiltre", "EcrParamQuotiteCFARBSemaineFiltre", 2, periode == 2, p);
  QButtonGroup* volumes = groupe(LabelVolumeRestant, "LabelVolumeRestant", "EcrParamQuotiteCFALabelVolumeRestant");
  // The numbers run 1, 0, 2 from top to bottom, so a button's place cannot stand for its stored
  // value.
  RBVolumeRestantTheorique =
      radio(volumes, "RBVolumeRestantTheorique", "EcrParamQuotiteCFARBVolumeRestantTheorique", 1, volume == 1, v);
  RBVolumeRestantProgramme =
      radio(volumes, "RBVolumeRestantProgramme", "EcrParamQuotiteCFARBVolumeRestantProgramme", 0, volume == 0, v);
  RBVolumeRestantTheoriqueNonProgramme = radio(volumes, "RBVolumeRestantTheoriqueNonProgramme",
                                               "EcrParamQuotiteCFARBVolumeRestantTheoriqueNonProgramme", 2, volume == 2, v);
  d->addWidget(GB_Options);
  auto* bas = new QHBoxLayout();
  bas->addStretch(1);
  BtnFermer = controls::CreerBoutonDialogue(this, "BtnFermer", TraduireCle("SupConstFermer"), controls::mrOk);
  bas->addWidget(BtnFermer);
  d->addLayout(bas);
}

// The saved parameter and the copy in ParametresCFA must change together.
void TFicheParamSupervisionEcartsT3CFA::ChoisirPeriodeRealise(uint8_t periode) {
  ParametresUtilisateur().SetSemaineSuiviCFA(periode);
  ParametresCFA.PeriodeRealise = periode;
}

void TFicheParamSupervisionEcartsT3CFA::ChoisirVolumeRestant(uint8_t volume) {
  ParametresUtilisateur().SetVolumeEcartsT3(volume);
  ParametresCFA.VolumeRestant = volume;
}

}  // namespace velcor::services
