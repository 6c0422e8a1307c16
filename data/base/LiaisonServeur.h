#pragma once
// What the setters of the tables need of the data channel and of the main window, as hooks that
// the program installs at start-up (the network layer sits beside this one, the main window above).
// With nothing installed, changes are applied locally: that is the road of a base opened without
// a server.
//
// For the network layer: install `Liaison.EstHorsModeExclusif` with TKvClient.EstHorsModeExclusif
// (1 while no client holds the exclusive use of the base) and `Liaison.EnvoyerCommandeServeur` with
// the command sending of the data channel: it sends the command (code 0x80EEOOVV, parameter, payload)
// and waits for the answer, copies at most `capaciteReponse` bytes of the answer into `reponse`
// (none when nil), and answers the server's result byte (0 refused, also when nothing could be sent
// or the answer did not fit).

#include <cstdint>
#include <functional>

#include "foundation/Crochet.h"

struct LiaisonServeur {
  TCrochet<int32_t()> EstHorsModeExclusif{"Liaison.EstHorsModeExclusif", "session/FicheNetClient", int32_t{0}};
  TCrochet<uint8_t(uint32_t commande, int32_t parametre, int32_t taillePayload, const void* payload,
                        bool attente, void* reponse, int32_t capaciteReponse)>
      EnvoyerCommandeServeur{"Liaison.EnvoyerCommandeServeur", "session/FicheNetClient", uint8_t{0}};
  // TFicheGlobales.MarquerBaseModifiee: the open base has unsaved changes.
  TCrochet<void()> MarquerBaseModifiee{"Liaison.MarquerBaseModifiee", "shell/EcranPrincipal", SansEffet};
};
extern LiaisonServeur Liaison;

// 1 when changes go to the server; 0 when they are applied here (no hook installed).
int32_t EstHorsModeExclusif();
// The server's result byte; 0 when no channel is installed.
uint8_t EnvoyerCommandeServeur(uint32_t commande, int32_t parametre, int32_t taillePayload, const void* payload,
                               bool attente, void* reponse, int32_t capaciteReponse);
void MarquerBaseModifiee();
