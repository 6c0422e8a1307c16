#pragma once
// `TFicheEtatCours`: the modal window "Modifier l'état du cours" that offers the state changes the
// selected courses allow, one radio button and its state picture per action, and answers the one
// chosen. It shows and forwards; the actions themselves are screens/courses/SupAffCours.h.
//
// Setting the allowed actions selects each allowed button in the order make placeable, make not
// placeable, unlock, lock at the same place, lock always placed, unplace, so that the last one
// selected stays: the first allowed action of the reverse order is preselected. Only the allowed
// buttons are enabled.

#include <QLabel>
#include <QRadioButton>

#include "controls/FicheModale.h"
#include "screens/courses/SupAffCours.h"

namespace velcor::controls {
class TOrzSpeedButton;
}

namespace velcor::ecrans {

class TFicheEtatCours : public controls::TFicheModale {
 public:
  explicit TFicheEtatCours(QWidget* parent = nullptr);

  QRadioButton* BtnDepositionner;
  QRadioButton* BtnVerrouiller;
  QRadioButton* BtnVerrouillerSouple;
  QRadioButton* BtnDeverrouiller;
  QRadioButton* BtnRenreNonPlacable;
  QRadioButton* BtnRendrePlacable;
  controls::TOrzSpeedButton* BtnValider;
  controls::TOrzSpeedButton* BtnAnnule;

  void SetActionsAutorisees(TypeSetModificationsEtatCours actions);
  TypeModificationEtatCours GetActionSelectionnee() const;

 private:
  QRadioButton* BoutonDe(TypeModificationEtatCours action) const;
};

// Shows the window modally with the allowed actions; true and the chosen action when validated.
bool ChoisirModificationEtatCours(TypeSetModificationsEtatCours autorisees, TypeModificationEtatCours& choisie);

// Replaces how the window is run once made and prepared (tests drive it offscreen); unset, it is
// shown modally.
extern std::function<int(TFicheEtatCours&)> ExecuterFicheEtatCours;

}  // namespace velcor::ecrans
