#pragma once
// The channel component through which the client talks to one server. This unit holds its
// request to the server (RequeteAuServeur): the command goes as CM_ENVOYER_REQUETE from the
// connection's own address, and the component handles messages until the answer (its first byte
// the result, the rest copied to the caller), the loss of the connection or the end of the
// application. The server's begin and end of processing reach TraiterDebutRequete and
// TraiterFinRequete.

#include <cstdint>
#include <functional>

#include "network/client/KvClientServeur.h"

namespace velcor::reseau {

class TKvClient : public TKvClientServeur {
 public:
  TKvClient();

  // Fired around each request, told whether the caller asked for the wait window.
  std::function<void(TKvClient*, bool afficherAttente)> OnPreRequeteAuServeur;
  std::function<void(TKvClient*, bool afficherAttente)> OnPostRequeteAuServeur;
  std::function<void(TKvClient*)> TraiterDebutRequete;
  std::function<void(TKvClient*)> TraiterFinRequete;

  // The server's result byte; 0 at once, with nothing sent and no event, while another exchange
  // is under way. The answer after the result byte is copied into `reponse` when given; an answer
  // longer than `capacite` is a failure (0) and nothing is copied.
  uint8_t RequeteAuServeur(uint32_t commande, int32_t parametre, void* reponse, int32_t capacite, bool attente,
                           const void* donnees, int32_t taille);

  void EnregistrerMessages() override;
  // The user information is always sent; the base only while the server holds the exclusive use.
  bool PeutEnvoyerStream(const AdresseConnexion& adresse, uint8_t genre) override;
  virtual void NotifierDebutRequete();
  virtual void NotifierFinRequete();
};

}  // namespace velcor::reseau
