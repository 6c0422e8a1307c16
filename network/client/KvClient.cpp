#include "network/client/KvClient.h"

#include <cstring>

namespace velcor::reseau {

TKvClient::TKvClient() = default;

void TKvClient::EnregistrerMessages() {
  TKvClientServeur::EnregistrerMessages();
  ClientTcp()->SurDebutRequete = [this](TCommunicationTcp*) { NotifierDebutRequete(); };
  ClientTcp()->SurFinRequete = [this](TCommunicationTcp*) { NotifierFinRequete(); };
}

bool TKvClient::PeutEnvoyerStream(const AdresseConnexion&, uint8_t genre) {
  return genre == StreamInfosUtilisateur || (ClientTcp() != nullptr && ClientTcp()->ModeExclusifServeur);
}

void TKvClient::NotifierDebutRequete() {
  if (TraiterDebutRequete) TraiterDebutRequete(this);
}

void TKvClient::NotifierFinRequete() {
  if (TraiterFinRequete) TraiterFinRequete(this);
}

uint8_t TKvClient::RequeteAuServeur(uint32_t commande, int32_t parametre, void* reponse, int32_t capacite,
                                    bool attente, const void* donnees, int32_t taille) {
  if (occupe_) return 0;
  occupe_ = true;
  if (OnPreRequeteAuServeur) OnPreRequeteAuServeur(this, attente);
  repondu_ = false;
  resultat_ = 0;
  reponse_.clear();
  reponseRecue_ = false;
  TCommunicationTcpClient* tcp = ClientTcp();
  if (tcp != nullptr && tcp->Actif)
    tcp->EnvoyerRequete(tcp->AdresseLocale(), commande, parametre, donnees, taille);
  else
    repondu_ = true;  // nothing can answer
  Attendre();
  uint8_t resultat = reponseRecue_ ? resultat_ : 0;
  if (resultat != 0 && reponse != nullptr && !reponse_.empty()) {
    if (capacite < 0 || reponse_.size() > static_cast<size_t>(capacite))
      resultat = 0;  // the caller's buffer cannot hold what the server answered
    else
      std::memcpy(reponse, reponse_.data(), reponse_.size());
  }
  reponse_.clear();
  reponseRecue_ = false;
  if (OnPostRequeteAuServeur) OnPostRequeteAuServeur(this, attente);
  occupe_ = false;
  return resultat;
}

}  // namespace velcor::reseau
