/*
 * Keeps one pointer to the data channel and three optional hooks, and forwards commands and
 * notifications to those that are set.
 */
#include "network/client/CommandeServeur.h"

#include "network/client/KvClient.h"

namespace velcor::reseau {

namespace {
// Borrowed, not owned: nothing here frees it, so it must be set back to null before the channel is
// destroyed.
TKvClient* canalDonnees = nullptr;
}

Crochet CrochetApresOrdre = nullptr;
Crochet CrochetDebutRequete = nullptr;
Crochet CrochetFinRequete = nullptr;

void FixerCanalDonnees(TKvClient* canal) { canalDonnees = canal; }
TKvClient* CanalDonnees() { return canalDonnees; }

uint8_t EnvoyerCommandeServeur(uint32_t commande, int32_t parametre, int32_t taillePayload, const void* payload,
                               bool attente, void* reponse, int32_t capaciteReponse) {
  // A caller cannot tell this 0 from a refusal by the server.
  if (canalDonnees == nullptr) return 0;
  return canalDonnees->RequeteAuServeur(commande, parametre, reponse, capaciteReponse, attente, payload,
                                        taillePayload);
}

void DebutTraitementServeur() {
  if (CrochetDebutRequete) CrochetDebutRequete();
}

void FinTraitementServeur() {
  if (CrochetFinRequete) CrochetFinRequete();
}

void ApresOrdreApplique() {
  if (CrochetApresOrdre) CrochetApresOrdre();
}

}  // namespace velcor::reseau
