/*
 * Keeps three check boxes in step with OptionsPlacementCalcul: the constructor loads them, and a
 * click writes its box back, then tells whoever depends on it. The boxes sit in a panel of their
 * own, which PreterPanneauOptions moves into another window and ReprendrePanneauOptions brings
 * home. Their clicks stay connected to this object wherever the panel is, so they are still stored
 * during a loan.
 */
#include "screens/placement/ParametresPlacementAutomatique.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "controls/TexteCle.h"
#include "data/base/LiaisonServeur.h"
#include "network/users/DroitsUtilisateur.h"
#include "placement/PoidsPlacement.h"
#include "platform/core/TexteQt.h"
#include "screens/placement/ServicesFichesPlacement.h"

namespace velcor::ecrans {

using controls::TexteCle;
using platform::VersQString;

TFicheParametresPlacementAutomatique::TFicheParametresPlacementAutomatique(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheParametresPlacementAutomatique"));
  PanneauOptions = new QWidget(this);
  PanneauOptions->setObjectName(QStringLiteral("PanneauOptions"));
  auto* disposition = new QVBoxLayout(PanneauOptions);
  disposition->setContentsMargins(8, 4, 8, 4);
  CBArretSur1Echec = new QCheckBox(VersQString(TexteCle("EcrCalcuArret1Echec")), PanneauOptions);
  CBFractionnerFixes = new QCheckBox(VersQString(TexteCle("EcrCalcuEcrSolutFractionnerCoursFixes")), PanneauOptions);
  CBPlacementAutoAvecResoluteur = new QCheckBox(VersQString(TexteCle("EcrCalcuPlacementAutoAvecResoluteur")), PanneauOptions);
  CBArretSur1Echec->setObjectName(QStringLiteral("CBArretSur1Echec"));
  CBFractionnerFixes->setObjectName(QStringLiteral("CBFractionnerFixes"));
  CBPlacementAutoAvecResoluteur->setObjectName(QStringLiteral("CBPlacementAutoAvecResoluteur"));
  for (QCheckBox* c : {CBArretSur1Echec, CBFractionnerFixes, CBPlacementAutoAvecResoluteur}) disposition->addWidget(c);
  CBArretSur1Echec->setChecked(OptionsPlacementCalcul.ArretPremierEchec);
  CBFractionnerFixes->setChecked(OptionsPlacementCalcul.TraiterFixesSurFiltre);
  CBPlacementAutoAvecResoluteur->setChecked(OptionsPlacementCalcul.ResoudreEnDeuxPasses);
  connect(CBArretSur1Echec, &QCheckBox::clicked, this, [this] { CBArretSur1EchecClick(); });
  connect(CBFractionnerFixes, &QCheckBox::clicked, this, [this] { CBFractionnerFixesClick(); });
  connect(CBPlacementAutoAvecResoluteur, &QCheckBox::clicked, this, [this] { CBPlacementAutoAvecResoluteurClick(); });
}

// The user's right is not looked at here; PreterPanneauOptions has already combined it with the
// host's wish.
void TFicheParametresPlacementAutomatique::AutoriserOptions(bool actif) {
  for (QCheckBox* c : {CBArretSur1Echec, CBFractionnerFixes, CBPlacementAutoAvecResoluteur}) c->setEnabled(actif);
}

// The host has to give the panel back before it is destroyed, since Qt deletes children with their
// parent.
void TFicheParametresPlacementAutomatique::PreterPanneauOptions(QWidget* hote, bool actif) {
  PanneauOptions->setParent(hote);
  // Measured once, from the host's size at this moment: a contents rectangle of 300 by 120 at (0,
  // 0) gives a panel of 292 by 102 at (4, 14).
  PanneauOptions->setGeometry(hote->contentsRect().adjusted(4, 14, -4, -4));
  // A change of parent leaves a widget hidden, so it must be shown again.
  PanneauOptions->show();
  // The hook, when set, replaces the network right; it does not add to it.
  const bool droit = DroitsModifierOptionsPlacement ? DroitsModifierOptionsPlacement() : reseau::DroitPlacementAutomatique();
  AutoriserOptions(actif && droit);
}

void TFicheParametresPlacementAutomatique::ReprendrePanneauOptions() {
  if (PanneauOptions->parent() == this) return;
  PanneauOptions->hide();
  PanneauOptions->setParent(this);
  // The callback belongs to the host just left, so the next host sets its own.
  Recompter = nullptr;
}

void TFicheParametresPlacementAutomatique::CBArretSur1EchecClick() {
  OptionsPlacementCalcul.ArretPremierEchec = CBArretSur1Echec->isChecked();
  if (ServicesFichesPlacement.MarquerConfigurationModifiee) ServicesFichesPlacement.MarquerConfigurationModifiee();
  MarquerBaseModifiee();
}

void TFicheParametresPlacementAutomatique::CBFractionnerFixesClick() {
  // Stored before the recount, so that a recount reading the option finds the new choice.
  OptionsPlacementCalcul.TraiterFixesSurFiltre = CBFractionnerFixes->isChecked();
  if (ServicesFichesPlacement.MarquerConfigurationModifiee) ServicesFichesPlacement.MarquerConfigurationModifiee();
  if (Recompter) Recompter();
}

void TFicheParametresPlacementAutomatique::CBPlacementAutoAvecResoluteurClick() {
  OptionsPlacementCalcul.ResoudreEnDeuxPasses = CBPlacementAutoAvecResoluteur->isChecked();
  if (ServicesFichesPlacement.MarquerConfigurationModifiee) ServicesFichesPlacement.MarquerConfigurationModifiee();
}

}  // namespace velcor::ecrans
