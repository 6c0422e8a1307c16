/*
 * Keeps the dialog's boxes consistent with one another while it is open. Montrer turns the stored
 * properties into boxes, the click methods change only boxes and memories, and Valider alone turns
 * the boxes back into properties, so the stored answers stay as they were until it is called.
 */
#include "placement/EtatFichePlacement.h"

#include <initializer_list>

TEtatFichePlacement::TEtatFichePlacement(bool placeModifiable, uint8_t permises, bool placeVariable, uint8_t mobilite)
    : placeModifiable_(placeModifiable),
      permises_(permises),
      placeVariable_(placeVariable),
      mobilite_(mobilite > 2 ? 0 : mobilite) {}

void TEtatFichePlacement::Montrer() {
  PlaceFixe = {!placeVariable_, placeModifiable_};
  PlaceVariableChoisie = {placeVariable_, placeModifiable_};
  MobilesFixe = {};
  MobilesVariable = {};
  Cumulables = {};
  if (placeVariable_) {
    Cumulables.Cochee = mobilite_ == 2;
    MobilesVariable.Cochee = mobilite_ == 1;
  } else {
    MobilesFixe.Cochee = mobilite_ == 1;
    // As when the fixed place is chosen: the box changes the mobility between 0 and 1.
    MobilesFixe.Active = Permise(0) && Permise(1);
  }
  MettreAJourBoutonsPlaceVariable();
}

// With mobilities 1 and 2 allowed (permises_ 6), a ticked box is locked while the unticked one
// stays enabled.
void TEtatFichePlacement::MettreAJourBoutonsPlaceVariable() {
  if (PlaceVariableChoisie.Cochee) {
    // A ticked box may be unticked only towards mobility 0, an unticked one ticked only towards 1.
    for (CaseProprietes* c : {&MobilesVariable, &Cumulables}) c->Active = c->Cochee ? Permise(0) : Permise(1);
  } else {
    MobilesVariable.Active = Cumulables.Active = false;
  }
}

void TEtatFichePlacement::CliquerPlaceFixe() {
  PlaceFixe.Cochee = true;
  PlaceVariableChoisie.Cochee = false;
  // Saved before the two boxes are cleared; either one ticks the single box of the fixed place.
  memoireCumulables_ = Cumulables.Cochee;
  memoireMobilesVariable_ = MobilesVariable.Cochee;
  Cumulables = {};
  MobilesVariable = {};
  MobilesFixe.Active = Permise(0) && Permise(1);
  MobilesFixe.Cochee = memoireCumulables_ || memoireMobilesVariable_;
}

void TEtatFichePlacement::CliquerPlaceVariable() {
  PlaceFixe.Cochee = false;
  PlaceVariableChoisie.Cochee = true;
  memoireMobilesFixe_ = MobilesFixe.Cochee;
  MobilesFixe = {};
  // The fixed place's box says only whether sessions are mobile; memoireCumulables_ picks which
  // box gets the tick back. Cumulable, then fixed, then variable gives cumulable again, unless the
  // fixed box was unticked in between: then neither is ticked.
  MobilesVariable.Cochee = memoireMobilesFixe_ && !memoireCumulables_;
  Cumulables.Cochee = memoireMobilesFixe_ && memoireCumulables_;
  MettreAJourBoutonsPlaceVariable();
}

void TEtatFichePlacement::CliquerMobilesVariable(bool cochee) {
  MobilesVariable.Cochee = cochee;
  // The two boxes exclude each other, but both may be unticked, which Valider reads as mobility 0.
  if (cochee) Cumulables.Cochee = false;
  MettreAJourBoutonsPlaceVariable();
}

void TEtatFichePlacement::CliquerCumulables(bool cochee) {
  Cumulables.Cochee = cochee;
  if (cochee) MobilesVariable.Cochee = false;
  MettreAJourBoutonsPlaceVariable();
}

void TEtatFichePlacement::Valider() {
  placeVariable_ = PlaceVariableChoisie.Cochee;
  if (placeVariable_)
    mobilite_ = Cumulables.Cochee ? 2 : MobilesVariable.Cochee ? 1 : 0;
  else
    mobilite_ = MobilesFixe.Cochee ? 1 : 0;
}
