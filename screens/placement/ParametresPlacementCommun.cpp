/*
 * Shows the common placement settings and writes each change straight back, with no confirm step.
 * Relire fills the controls from the calculation options and the spacing functions, and the
 * handlers carry a user's change the other way. Filling the lists raises the same signals as a
 * user's choice, so relecture_ marks the time when the spacing handlers must stay silent.
 * AutoriserParametres decides separately what may be edited; the constructor does not call it, so
 * the controls start enabled.
 */
#include "screens/placement/ParametresPlacementCommun.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <initializer_list>

#include "controls/TexteCle.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/TextesHeures.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "placement/PoidsPlacement.h"
#include "platform/core/TexteQt.h"
#include "screens/placement/ServicesFichesPlacement.h"

namespace velcor::ecrans {

using controls::TexteCle;
using platform::VersQString;

// An administrator in consultation mode gets false, as does any other user outside it.
bool ParametresCommunsModifiables(bool actif, bool administrateur, bool consultation) {
  return actif && administrateur && !consultation;
}

// The administrator's role does not count here: the holidays choice is also kept through
// ParametresUtilisateur, unlike the spacing and grouping.
bool FeriesModifiables(bool actif, bool consultation) { return actif && !consultation; }

TFicheParametresPlacementCommun::TFicheParametresPlacementCommun(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheParametresPlacementCommun"));
  resize(600, 190);
  CheckBoxAutoriserCalculateur = new QCheckBox(VersQString(TexteCle("SupConstAutoriser_le_placement_des_cours_sur_les7")), this);
  CheckBoxAutoriserCalculateur->setGeometry(12, 10, 576, 22);
  LabelEspacement = new QLabel(
      VersQString(TexteCle("EcrParametrePreferencePlacementEspacementMin") + " " + TexteCle("ecrCriCaInterCours")), this);
  LabelEspacement->setGeometry(12, 42, 576, 20);
  LabelDiplomes = new QLabel(VersQString(TexteCle("EcrParametrePreferencePlacementDiplomes")), this);
  LabelDiplomes->setGeometry(30, 68, 160, 22);
  ComboBoxEspacementMinimumClasse = new QComboBox(this);
  ComboBoxEspacementMinimumClasse->setGeometry(190, 68, 100, 22);
  LabelEnseignants = new QLabel(VersQString(TexteCle("EcrParametrePreferencePlacementEnseignants")), this);
  LabelEnseignants->setGeometry(310, 68, 160, 22);
  ComboBoxEspacementMinimumProfesseur = new QComboBox(this);
  ComboBoxEspacementMinimumProfesseur->setGeometry(470, 68, 100, 22);
  LabelRegrouper = new QLabel(VersQString(TexteCle("EcrParametrePreferencePlacementRegrouperCours")), this);
  LabelRegrouper->setGeometry(12, 102, 576, 20);
  RadioButtonAutourDemiJournee = new QRadioButton(VersQString(TexteCle("EcrParametrePreferencePlacementAutourDP")), this);
  RadioButtonAutourDemiJournee->setGeometry(30, 126, 558, 22);
  RadioButtonAuPlusTot = new QRadioButton(VersQString(TexteCle("EcrParametrePreferencePlacementAuPlusTot")), this);
  RadioButtonAuPlusTot->setGeometry(30, 150, 558, 22);
  // Done before the signals are connected; the lists and buttons must all exist by now.
  Relire();
  connect(CheckBoxAutoriserCalculateur, &QCheckBox::clicked, this, [this] { CheckBoxAutoriserCalculateurClick(); });
  connect(ComboBoxEspacementMinimumClasse, &QComboBox::currentIndexChanged, this,
          [this] { ComboBoxEspacementMinimumClasseChange(); });
  connect(ComboBoxEspacementMinimumProfesseur, &QComboBox::currentIndexChanged, this,
          [this] { ComboBoxEspacementMinimumProfesseurChange(); });
  connect(RadioButtonAutourDemiJournee, &QRadioButton::clicked, this, [this] { RadioButtonAutourDemiJourneeClick(); });
  // Both buttons share one handler: they exclude each other as siblings, so the state of the first
  // tells which one is chosen.
  connect(RadioButtonAuPlusTot, &QRadioButton::clicked, this, [this] { RadioButtonAutourDemiJourneeClick(); });
}

// An entry's index is the spacing in slots, which the change handlers rely on. With 10 slots a day
// the lists hold entries 0 to 10, and entry 3 shows TexteHeure(6). A stored spacing of 12 would
// show as entry 10; the clamp touches only the display, not the setting.
void TFicheParametresPlacementCommun::Relire() {
  // clear() moves the index to -1 and the first addItem moves it to 0. Without this flag the
  // handler would take that 0 for a choice and overwrite the spacing before it is read below.
  relecture_ = true;
  // A negative count would leave the lists empty and give std::clamp an upper bound below its
  // lower one, which is undefined. With 0 there is still one entry.
  const int32_t n = std::max(0, Geometrie.CreneauxParJour);
  for (QComboBox* liste : {ComboBoxEspacementMinimumClasse, ComboBoxEspacementMinimumProfesseur}) {
    liste->clear();
    for (int32_t i = 0; i <= n; ++i) liste->addItem(VersQString(TexteHeure(2 * i)));
  }
  ComboBoxEspacementMinimumClasse->setCurrentIndex(std::clamp(EspacementMinimum(false), 0, n));
  ComboBoxEspacementMinimumProfesseur->setCurrentIndex(std::clamp(EspacementMinimum(true), 0, n));
  CheckBoxAutoriserCalculateur->setChecked(OptionsPlacementCalcul.JoursFeriesAutorises);
  RadioButtonAutourDemiJournee->setChecked(OptionsPlacementCalcul.RegrouperAutourDemiJournee);
  // Both calls are needed. Qt ignores unchecking the checked button of an exclusive group, so
  // going from half-day to earliest takes effect only here, where checking this button releases
  // the other.
  RadioButtonAuPlusTot->setChecked(!OptionsPlacementCalcul.RegrouperAutourDemiJournee);
  relecture_ = false;
}

// Reads the access mode and the user at the time of the call, so it has to be called again when
// either changes.
void TFicheParametresPlacementCommun::AutoriserParametres(bool actif) {
  const bool consultation = reseau::ModeAccesCourant == reseau::ModeConsultation;
  const bool modifiables = ParametresCommunsModifiables(actif, reseau::UtilisateurCourantEstAdministrateur(), consultation);
  // The element type is spelled out because the list mixes labels, lists and buttons.
  for (QWidget* w : std::initializer_list<QWidget*>{LabelEspacement, LabelDiplomes, LabelEnseignants,
                                                   ComboBoxEspacementMinimumClasse, ComboBoxEspacementMinimumProfesseur,
                                                   LabelRegrouper, RadioButtonAutourDemiJournee, RadioButtonAuPlusTot})
    w->setEnabled(modifiables);
  CheckBoxAutoriserCalculateur->setEnabled(FeriesModifiables(actif, consultation));
}

// The choice goes to three places: the option used by the calculation, the user's parameters as 1
// or 0, and the week panel when its hook is set.
void TFicheParametresPlacementCommun::CheckBoxAutoriserCalculateurClick() {
  const bool autorises = CheckBoxAutoriserCalculateur->isChecked();
  OptionsPlacementCalcul.JoursFeriesAutorises = autorises;
  ParametresUtilisateur().SetPlacementSurJoursFeries(autorises ? 1 : 0);
  if (ServicesFichesPlacement.MontrerFeries) ServicesFichesPlacement.MontrerFeries(autorises);
}

void TFicheParametresPlacementCommun::ComboBoxEspacementMinimumClasseChange() {
  // An index of -1 means an empty list, not a spacing.
  if (relecture_ || ComboBoxEspacementMinimumClasse->currentIndex() < 0) return;
  // The base is marked only when the command reports true.
  if (ModifierEspacementMinimumClasse(ComboBoxEspacementMinimumClasse->currentIndex(), false)) MarquerBaseModifiee();
}

void TFicheParametresPlacementCommun::ComboBoxEspacementMinimumProfesseurChange() {
  if (relecture_ || ComboBoxEspacementMinimumProfesseur->currentIndex() < 0) return;
  if (ModifierEspacementMinimumProfesseur(ComboBoxEspacementMinimumProfesseur->currentIndex(), false))
    MarquerBaseModifiee();
}

// Needs no relecture_ test: clicked comes from a user's action, not from the setChecked calls in
// Relire.
void TFicheParametresPlacementCommun::RadioButtonAutourDemiJourneeClick() {
  OptionsPlacementCalcul.RegrouperAutourDemiJournee = RadioButtonAutourDemiJournee->isChecked();
  MarquerBaseModifiee();
}

}  // namespace velcor::ecrans
