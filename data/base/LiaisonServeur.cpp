/*
 * Defines the one Liaison object and plain functions that forward to its hooks, so that the table
 * setters can call the server or the main window without depending on them.
 */
#include "data/base/LiaisonServeur.h"

LiaisonServeur Liaison;

int32_t EstHorsModeExclusif() { return Liaison.EstHorsModeExclusif(); }

uint8_t EnvoyerCommandeServeur(uint32_t commande, int32_t parametre, int32_t taillePayload, const void* payload,
                               bool attente, void* reponse, int32_t capaciteReponse) {
  return Liaison.EnvoyerCommandeServeur(commande, parametre, taillePayload, payload, attente, reponse,
                                        capaciteReponse);
}

void MarquerBaseModifiee() {
  if (Liaison.MarquerBaseModifiee) Liaison.MarquerBaseModifiee();
}
