#pragma once
// Sending a change to the data server: the command (0x80EEOOVV), the record concerned as
// parameter and its payload go as a request on the program's data channel, which waits for the
// server's verdict. The change itself comes back later as a modification order. The signature is
// that of the data floor's link to the server, so that the start-up can install it there.
// Hooks run around the server's processing and after each applied order.

#include <cstdint>

namespace velcor::reseau {

class TKvClient;

// The data channel, remembered when the network data module is created; none before.
void FixerCanalDonnees(TKvClient* canal);
TKvClient* CanalDonnees();

// The server's result byte (0: refused, or nothing sent). 0 without a data channel.
uint8_t EnvoyerCommandeServeur(uint32_t commande, int32_t parametre, int32_t taillePayload, const void* payload,
                               bool attente, void* reponse, int32_t capaciteReponse);

using Crochet = void (*)();
extern Crochet CrochetApresOrdre;
extern Crochet CrochetDebutRequete;
extern Crochet CrochetFinRequete;

void DebutTraitementServeur();
void FinTraitementServeur();
void ApresOrdreApplique();

}  // namespace velcor::reseau
