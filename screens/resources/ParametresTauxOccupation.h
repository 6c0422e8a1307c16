#pragma once
// The logic of the occupancy parameter window, without its widgets: the working copy of the excluded
// places edited by dragging rectangles on the week grid (a drag that starts on a free place excludes
// every place of the rectangle, one that starts on an excluded place frees them), the display
// option and the counting mode found at the opening, put back by Cancel, and the three counting
// boxes, which take effect at once. Validation makes the working copy the excluded places.

#include <bitset>
#include <cstdint>
#include <vector>

#include "accounting/OccupationPlaces.h"

namespace velcor::ecrans {

// An option kept in the user configuration changed: the configuration and the open base are to be
// saved.
void MarquerOptionsOccupationModifiees();

class TParametresTauxOccupation {
 public:
  // `salles`: the window is opened over the rooms, which always show rates.
  explicit TParametresTauxOccupation(bool salles);

  std::bitset<kNombrePlacesMaximum> Places;
  bool PlacesModifiees = false;

  // The drag: mouse down on a place, moves over places (the places whose cells change), release.
  void Enfoncer(int32_t place);
  std::vector<int32_t> Deplacer(int32_t place);
  void Relacher();
  bool EnGlissement() const { return glissement_; }

  void ChoisirTaux(bool taux);
  // Tag 1 counts over every place, any other tag over the available places.
  void ChoisirComptage(int32_t tag);
  void CocherCoursExtraits(bool coche);
  void CocherJoursFeries(bool coche);
  void CocherCoursNonPlaces(bool coche);

  // The working places become the excluded places and the hour totals are computed again.
  void Valider();
  // The counting mode and the display option found at the opening come back; the boxes keep their
  // state and the working places are dropped.
  void Annuler();
  // The window closes: over the rooms the display option forced to rates goes back.
  void Terminer();

 private:
  bool salles_;
  bool tauxInitial_;
  bool totaleInitiale_;
  bool glissement_ = false;
  bool ajoute_ = false;
  int32_t premiere_ = -1, courante_ = -1;
  std::bitset<kNombrePlacesMaximum> copie_;
};

}  // namespace velcor::ecrans
