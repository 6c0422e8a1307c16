#include "network/transport/CommunicationIp.h"

#include <QHostInfo>

#include <chrono>
#include <cstring>
#include <thread>

#include "foundation/FormatBinaire.h"
#include "kernel/Traduction.h"
#include "network/transport/BufferDynamique.h"

namespace velcor::reseau {

using format_binaire::DecoderLE;
using format_binaire::Octets;

namespace {


// The message of a mode-1 frame's data; false for a broken one.
bool ExtraireMessage(std::string_view donnees, MessageLu& message) {
  std::string clair;
  return DecompresserDonnees(donnees, clair) && DecoderMessage(std::move(clair), message);
}

}  // namespace

ResultatLecture LireMessage(TBufferDynamique& buffer, const ModeLiaison& reception, TClassCryptageClientServeur& codec,
                            MessageLu& message) {
  message = MessageLu{};
  buffer.Marquer();
  bool erreur = false, consomme = false;
  ResultatLecture resultat = ResultatLecture::Rien;
  uint8_t entete[kTailleEnteteTrame];
  [&] {
    if (!buffer.Lire(entete, 1)) return;
    if (entete[0] != kMarqueur) { erreur = true; return; }
    if (!buffer.Lire(entete + 1, 1)) return;
    const uint8_t mode = entete[kDecalageModeTrame];
    if (mode != kModeAncien && mode != kModeCompresse && mode != kModeChiffre) { erreur = true; return; }
    if (!buffer.Lire(entete + 2, 4)) return;
    const int32_t longueur = DecoderLE<int32_t>(entete + kDecalageLongueurTrame);
    if (longueur < 0 || longueur > kTailleMaxDonnees) { erreur = true; return; }  // "Taille erronée !"
    if (buffer.Disponible() < longueur) return;
    std::string donnees(static_cast<size_t>(longueur), '\0');
    buffer.Lire(donnees.data(), longueur);
    consomme = true;
    resultat = ResultatLecture::Message;
    if (mode != kModeChiffre) {
      if (reception.Mode == kModeLiaisonChiffre) {
        resultat = ResultatLecture::EnClair;
        return;
      }
      if (!ExtraireMessage(donnees, message)) erreur = true;
      return;
    }
    // Encrypted: dropped (code 0) unless this direction expects it and the digest holds.
    if (reception.Mode != kModeLiaisonChiffre) return;
    codec.CleTexte = reception.CleTexte;
    codec.Dechiffrer = true;
    codec.FixerEntree(donnees.data(), longueur);
    std::string trame;
    if (!codec.Traiter(trame)) return;
    if (trame.size() < static_cast<size_t>(kTailleEnteteTrame) || Octets(trame)[0] != kMarqueur ||
        (Octets(trame)[1] != kModeCompresse && Octets(trame)[1] != kModeAncien)) {
      erreur = true;
      return;
    }
    const int32_t interieure = DecoderLE<int32_t>(Octets(trame) + kDecalageLongueurTrame);
    if (interieure < 0 || static_cast<size_t>(interieure) > trame.size() - kTailleEnteteTrame ||
        !ExtraireMessage(std::string_view(trame).substr(kTailleEnteteTrame, static_cast<size_t>(interieure)),
                         message))
      erreur = true;
  }();
  if (erreur) {
    message = MessageLu{};
    buffer.Vider();
    return ResultatLecture::Rien;
  }
  if (consomme)
    buffer.Valider();
  else
    buffer.Restaurer();
  return resultat;
}

std::string ChiffrerTrame(const std::string& trame, const ModeLiaison& envoi, TClassCryptageClientServeur& codec) {
  if (envoi.Mode != kModeLiaisonChiffre) return trame;
  codec.CleTexte = envoi.CleTexte;
  codec.Dechiffrer = false;
  codec.FixerEntree(trame.data(), static_cast<int32_t>(trame.size()));
  std::string bloc;
  codec.Traiter(bloc);
  std::string sortie(kTailleEnteteTrame, '\0');
  EncoderEnteteTrame(kModeChiffre, static_cast<int32_t>(bloc.size()), reinterpret_cast<uint8_t*>(sortie.data()));
  return sortie + bloc;
}

TCommunicationIp::TCommunicationIp() {
  NomHoteLocal = QHostInfo::localHostName().toStdString().substr(0, 30);
  CreerRegistreMessages(registre_);
  using namespace std::placeholders;
  auto lier = [this](auto membre) {
    return [this, membre](const AdresseSocket& p, const AdresseConnexion& a, uint32_t c, const uint8_t* d,
                          int32_t t) { return (this->*membre)(p, a, c, d, t); };
  };
  EnregistrerMessage(CM_DEMANDER_HOST, "CM_DEMANDER_HOST", 0, 0, lier(&TCommunicationIp::TraiterDemanderHost));
  EnregistrerMessage(CM_ENVOYER_HOST, "CM_ENVOYER_HOST", kTailleMinHostServeur, kTailleHostServeur,
                     lier(&TCommunicationIp::TraiterEnvoyerHost));
  EnregistrerMessage(CM_DECONNEXION, "CM_DECONNEXION", kTailleDeconnexion, kTailleDeconnexion,
                     lier(&TCommunicationIp::TraiterDeconnexion));
  EnregistrerMessage(CM_ENVOYER_MESSAGE, "CM_ENVOYER_MESSAGE", kTailleMessageServeur, kTailleMessageServeur,
                     lier(&TCommunicationIp::TraiterEnvoyerMessage));
}

TCommunicationIp::~TCommunicationIp() { DetruireRegistreMessages(registre_); }

void TCommunicationIp::DecompterEnvoiTunnel(const AdresseSocket&, const AdresseConnexion&, uint32_t) {}
void TCommunicationIp::EmettreTrame(const AdresseConnexion&, const std::string&) {}

bool TCommunicationIp::TraiterEnvoyerHost(const AdresseSocket&, const AdresseConnexion&, uint32_t, const uint8_t*,
                                          int32_t) {
  return true;
}

bool TCommunicationIp::TraiterDeconnexion(const AdresseSocket&, const AdresseConnexion&, uint32_t, const uint8_t*,
                                          int32_t) {
  return false;
}

bool TCommunicationIp::TraiterEnvoyerMessage(const AdresseSocket&, const AdresseConnexion&, uint32_t,
                                             const uint8_t* donnees, int32_t taille) {
  if (taille < kTailleMessageServeur) return true;
  if (SurReceptionMessageServeur && SurReceptionMessageServeur(this, donnees, taille)) return true;
  const std::string texte = DecoderChaineCourte(donnees + kDecalageTexteMessageServeur, 255);
  if (SurReceptionMessage && SurReceptionMessage(this, texte)) return true;
  if (AfficherInformationReseau) AfficherInformationReseau(texte, Traduire("VclCommIpMessageDuServeur"));
  return true;
}

bool TCommunicationIp::TraiterDemanderHost(const AdresseSocket&, const AdresseConnexion&, uint32_t, const uint8_t*,
                                           int32_t) {
  return true;
}

bool TCommunicationIp::Activer() {
  Actif = true;
  return true;
}

bool TCommunicationIp::Desactiver(uint8_t cause) {
  if (cause != 0) EnvoyerDeconnexion(AdresseLocale(), cause, 0);
  Actif = false;
  return true;
}

AdresseConnexion TCommunicationIp::AdresseLocale() { return {0, kGenreTousPairs}; }

bool TCommunicationIp::Ouvrir() {
  if (Actif) return false;
  if (!SurRequeteActivation || SurRequeteActivation(this)) {
    Actif = Activer();
    if (Actif && SurActivation) SurActivation(this);
  }
  return Actif;
}

bool TCommunicationIp::Fermer(uint8_t cause, bool force) {
  if (!Actif) return false;
  if (force || !SurRequeteDesactivation || SurRequeteDesactivation(this)) {
    Actif = !Desactiver(cause);
    if (!Actif && SurDesactivation) SurDesactivation(this);
  }
  return !Actif;
}

void TCommunicationIp::EnvoyerMessage(const AdresseConnexion& adresse, uint32_t code) {
  EnvoyerMessageAvecDonnees(adresse, code, 0, nullptr);
}

void TCommunicationIp::EnvoyerMessageAvecDonnees(const AdresseConnexion& adresse, uint32_t code, int32_t taille,
                                                 const void* donnees) {
  std::string trame;
  if (!CompresserTrame(ConstruireMessage(code, adresse, donnees, taille), trame)) return;
  EmettreTrame(adresse, trame);
}

void TCommunicationIp::EnvoyerRequete(const AdresseConnexion& adresse, uint32_t commande, int32_t parametre,
                                      const void* donnees, int32_t taille) {
  const std::string p = EncoderRequete(commande, adresse, parametre, donnees, taille);
  EnvoyerMessageAvecDonnees(adresse, CM_ENVOYER_REQUETE, static_cast<int32_t>(p.size()), p.data());
}

void TCommunicationIp::EnvoyerOrdreReseau(const AdresseConnexion& adresse, std::string_view nomClasse,
                                          const void* donnees, int32_t taille) {
  const std::string p = EncoderOrdre(adresse, nomClasse, donnees, taille);
  EnvoyerMessageAvecDonnees(adresse, CM_ENVOYER_OrdreReseau, static_cast<int32_t>(p.size()), p.data());
}

void TCommunicationIp::EnvoyerDeconnexion(const AdresseConnexion& adresse, uint8_t cause, double date) {
  const std::string p = EncoderDeconnexion(cause, date);
  EnvoyerMessageAvecDonnees(adresse, CM_DECONNEXION, static_cast<int32_t>(p.size()), p.data());
  LaisserPartirTrames();
}

void TCommunicationIp::LaisserPartirTrames() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

void TCommunicationIp::DemanderHost(const AdresseConnexion& adresse) { EnvoyerMessage(adresse, CM_DEMANDER_HOST); }

void TCommunicationIp::RepondreHost(const AdresseConnexion& adresse) {
  uint8_t host[kTailleHostClient] = {};
  if (RemplirHost) RemplirHost(this, adresse.Ident, host);
  EnvoyerMessageAvecDonnees(adresse, CM_ENVOYER_HOST, kTailleHostClient, host);
}

bool TCommunicationIp::NotifierReceptionHostServeur(int32_t ident, const uint8_t* host) {
  return SurReceptionHostServeur ? SurReceptionHostServeur(this, ident, host) : true;
}

bool TCommunicationIp::AccepterConnexion(const AdresseSocket& pair) {
  return SurRequeteConnexion ? SurRequeteConnexion(this, pair) : true;
}

void TCommunicationIp::NotifierPerteConnexion(int32_t pair) {
  if (SurPerteConnexion) SurPerteConnexion(this, pair);
}

bool TCommunicationIp::DistribuerMessage(const AdresseSocket& pair, const MessageLu& message) {
  DecompterEnvoiTunnel(pair, message.Adresse, message.Code);
  if (message.Code == 0) return true;
  TRegistreMessages& registre = Registre();
  if (!ChercherTypeMessage(registre, message.Code)) return true;
  const TypeMessage& type = registre.Types[registre.Courant];
  const uint64_t taille = message.Donnees.size();
  if (taille < type.Minimum || taille > type.Maximum) return true;
  return ExecuterTypeMessage(registre, pair, message.Adresse, static_cast<int32_t>(taille), Octets(message.Donnees),
                             message.Code);
}

bool TCommunicationIp::TraiterDonneesRecues(TBufferDynamique& buffer, const AdresseSocket& pair,
                                            const ModeLiaison& reception) {
  MessageLu message;
  while (true) {
    const ResultatLecture r = LireMessage(buffer, reception, Codec, message);
    if (r == ResultatLecture::EnClair) return false;
    if (r == ResultatLecture::Rien) return true;
    if (!DistribuerMessage(pair, message)) return true;
  }
}

void TCommunicationIp::EnregistrerMessage(uint32_t code, std::string_view nom, uint32_t minimum, uint32_t maximum,
                                          GestionnaireMessage gestionnaire) {
  AjouterTypeMessage(Registre(), code, nom, std::move(gestionnaire), maximum, minimum);
}

bool TCommunicationIp::MessageEnregistre(uint32_t code) { return ChercherTypeMessage(Registre(), code); }

}  // namespace velcor::reseau
