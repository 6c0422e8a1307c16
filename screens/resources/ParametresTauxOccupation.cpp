/*
 * Applies occupancy choices to shared settings while holding the excluded places in a working
 * copy. A choice that differs from its setting takes effect at once and marks the configuration
 * and base for saving; the places reach the shared set only on validation. A drag runs press,
 * moves, release, and the window must finish with the closing call, whether it was validated or
 * cancelled.
 */
#include "screens/resources/ParametresTauxOccupation.h"

#include <algorithm>

#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresUtilisateur.h"
#include "grid/PeintureDisponibilites.h"
#include "accounting/TotauxRessources.h"

namespace velcor::ecrans {

void MarquerOptionsOccupationModifiees() {
  ParametresUtilisateur().SetModifie(true);
  MarquerBaseModifiee();
}

// The display option is saved in the initialiser list, before the body forces it over the rooms,
// so closing can restore it. The forcing is not marked as a change to save.
TParametresTauxOccupation::TParametresTauxOccupation(bool salles)
    : Places(PlacesExcluesOccupation),
      salles_(salles),
      tauxInitial_(ReglagesOccupation.AffichageTauxOccupation),
      totaleInitiale_(ReglagesOccupation.OccupationTotale) {
  if (salles_) ReglagesOccupation.AffichageTauxOccupation = true;
}

void TParametresTauxOccupation::Enfoncer(int32_t place) {
  if (place < 0 || place >= kNombrePlacesMaximum) return;
  PlacesModifiees = true;
  // With no current place, the move called below accepts the pressed place instead of returning
  // early.
  premiere_ = courante_ = -1;
  ajoute_ = !Places.test(static_cast<size_t>(place));
  copie_ = Places;
  glissement_ = true;
  Deplacer(place);
}

std::vector<int32_t> TParametresTauxOccupation::Deplacer(int32_t place) {
  std::vector<int32_t> repeindre;
  if (!glissement_ || place < 0 || place >= kNombrePlacesMaximum || place == courante_) return repeindre;
  if (premiere_ < 0) premiere_ = place;
  // The former rectangle is listed for repainting because its places may revert; a place in both
  // rectangles is listed twice.
  if (courante_ >= 0) repeindre = CreneauxDuRectangle(premiere_, courante_);
  courante_ = place;
  // Starting again from the press-time copy lets a shrinking rectangle give back the places it
  // leaves.
  Places = copie_;
  for (int32_t p : CreneauxDuRectangle(premiere_, courante_))
    if (p >= 0 && p < kNombrePlacesMaximum) {
      Places.set(static_cast<size_t>(p), ajoute_);
      repeindre.push_back(p);
    }
  return repeindre;
}

void TParametresTauxOccupation::Relacher() {
  glissement_ = false;
  copie_.reset();
}

void TParametresTauxOccupation::ChoisirTaux(bool taux) {
  if (ReglagesOccupation.AffichageTauxOccupation == taux) return;
  ReglagesOccupation.AffichageTauxOccupation = taux;
  MarquerOptionsOccupationModifiees();
}

void TParametresTauxOccupation::ChoisirComptage(int32_t tag) {
  const bool totale = tag == 1;
  if (ReglagesOccupation.OccupationTotale == totale) return;
  ReglagesOccupation.OccupationTotale = totale;
  MarquerOptionsOccupationModifiees();
}

void TParametresTauxOccupation::CocherCoursExtraits(bool coche) {
  if (ReglagesOccupation.OccupationCoursExtraits == coche) return;
  ReglagesOccupation.OccupationCoursExtraits = coche;
  MarquerOptionsOccupationModifiees();
}

void TParametresTauxOccupation::CocherJoursFeries(bool coche) {
  if (ReglagesOccupation.OccupationJoursFeries == coche) return;
  ReglagesOccupation.OccupationJoursFeries = coche;
  MarquerOptionsOccupationModifiees();
}

void TParametresTauxOccupation::CocherCoursNonPlaces(bool coche) {
  if (ReglagesOccupation.OccupationCoursNonPlaces == coche) return;
  ReglagesOccupation.OccupationCoursNonPlaces = coche;
  MarquerOptionsOccupationModifiees();
}

void TParametresTauxOccupation::Valider() {
  if (PlacesExcluesOccupation != Places) {
    PlacesExcluesOccupation = Places;
    MarquerOptionsOccupationModifiees();
  }
  // Computed even when the places are unchanged, since the options applied at once do not
  // recompute the totals themselves.
  CalculerTotauxRessources();
}

void TParametresTauxOccupation::Annuler() {
  PlacesModifiees = false;
  ReglagesOccupation.OccupationTotale = totaleInitiale_;
  ReglagesOccupation.AffichageTauxOccupation = salles_ ? true : tauxInitial_;
  Places = PlacesExcluesOccupation;
}

void TParametresTauxOccupation::Terminer() {
  if (salles_) ReglagesOccupation.AffichageTauxOccupation = tauxInitial_;
}

}  // namespace velcor::ecrans
