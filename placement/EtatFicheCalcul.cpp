/*
 * Maps the stop button's answer to an action and drives the resolver gauge: BasculerResolution
 * stores the start and end ticks, from which AvancerHorloge derives a fresh reading without
 * changing the stored clock.
 */
#include "placement/EtatFicheCalcul.h"

#include <algorithm>
#include <cstdio>

ActionAbandon DecisionAbandon(uint8_t etat, int reponse) {
  if (etat != kCalculResolution) return ActionAbandon::DemanderArret;
  if (reponse == 6) return ActionAbandon::InterrompreEtArreter;
  if (reponse == 7) return ActionAbandon::InterrompreResolution;
  return ActionAbandon::Rien;
}

void TEtatFicheCalcul::BasculerResolution(bool actif, uint32_t maintenant) {
  if (!actif) {
    // Back to placing, not to idle: the run goes on and the window still may not close.
    etat_ = kCalculPlacement;
    horloge_ = {};
    return;
  }
  etat_ = kCalculResolution;
  horloge_ = {};
  horloge_.Depart = maintenant;
  horloge_.Fin = maintenant > UINT32_MAX - kDureeHorlogeResolution ? UINT32_MAX : maintenant + kDureeHorlogeResolution;
  horloge_.Progression = maintenant;
}

AffichageHorloge TEtatFicheCalcul::AvancerHorloge(bool termine, uint32_t maintenant) const {
  AffichageHorloge h = horloge_;
  if (termine) {
    h.Progression = h.Fin;
    h.Ecoule = true;
    return h;
  }
  // The tick counter may have wrapped since the start: elapsed time is taken modulo 2^32.
  const uint32_t ecoule = maintenant - h.Depart;
  // Summed in 64 bits so that a start near the counter's top stops at Fin instead of wrapping;
  // Ecoule still waits for the full 300000 ms.
  h.Progression = std::min<uint64_t>(static_cast<uint64_t>(h.Depart) + ecoule, h.Fin);
  h.Visible = ecoule >= kDelaiAffichageHorloge;
  h.Ecoule = ecoule >= kDureeHorlogeResolution;
  return h;
}

std::string TextePasseCalcul(uint32_t fait, uint32_t total) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%u/%u", fait, total);
  return texte;
}
