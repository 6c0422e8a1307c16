/*
 * Turns the messages a TCP peer sends into calls on the events the owner has assigned, and builds
 * the stream and answer messages sent back. The constructor registers one handler per message code
 * with the base endpoint, whose receive loop calls them; a handler answering true lets that loop
 * go on, while the disconnection handler answers false to stop it. Exclusive-use changes are
 * stored first and announced only when the flag really moved. The defaults here refuse requests
 * and orders and hold no connection record, so those paths come alive only in a derived endpoint
 * that overrides them.
 */
#include "network/transport/CommunicationTcp.h"

#include <cstring>

#include "foundation/FormatBinaire.h"
#include "kernel/Traduction.h"

namespace velcor::reseau {

using format_binaire::DecoderLE;
using format_binaire::EncoderLE;

// Does not check a length: the caller must hold 272 readable bytes. The product takes one length
// byte and 255 characters, which is why the integers begin at 256, and the last one ends at 272.
TypeVersion DecoderVersion(const uint8_t* o) {
  TypeVersion v;
  v.Produit = DecoderChaineCourte(o, 255);
  v.Majeure = DecoderLE<int32_t>(o + 256);
  v.Mineure = DecoderLE<int32_t>(o + 260);
  v.Revision = DecoderLE<int32_t>(o + 264);
  v.Construction = DecoderLE<int32_t>(o + 268);
  return v;
}

std::string EncoderVersion(const TypeVersion& v) {
  // Starts from an all-zero record, so no byte is left undefined whatever the length of the
  // product name.
  std::string s(kTailleVersion, '\0');
  auto* o = reinterpret_cast<uint8_t*>(s.data());
  EncoderChaineCourte(v.Produit, 255, o);
  EncoderLE<int32_t>(v.Majeure, o + 256);
  EncoderLE<int32_t>(v.Mineure, o + 260);
  EncoderLE<int32_t>(v.Revision, o + 264);
  EncoderLE<int32_t>(v.Construction, o + 268);
  return s;
}

// The timer is only configured here; RedemarrerMaintien starts it. The timeout calls a virtual
// method that does nothing at this level, so the derived endpoint decides what a keep-alive is.
TCommunicationTcp::TCommunicationTcp() : timerMaintien_(std::make_unique<QTimer>()) {
  timerMaintien_->setInterval(kDelaiMaintienConnexion);
  QObject::connect(timerMaintien_.get(), &QTimer::timeout, [this] { EnvoyerMaintienConnexion(); });

  // Adapts a four-argument body to the registry's handler signature. The message code is dropped
  // because each body is registered for a single code.
  auto lier = [this](auto corps) {
    return [this, corps](const AdresseSocket& p, const AdresseConnexion& a, uint32_t, const uint8_t* d, int32_t n) {
      return corps(p, a, d, n);
    };
  };
  EnregistrerMessage(CM_ENVOYER_REQUETE, "CM_ENVOYER_REQUETE", kTailleEnteteRequete, kTailleMaxDonnees,
                     lier([this](auto&, const AdresseConnexion& a, const uint8_t* d, int32_t n) {
                       Requete r;
                       // A request that does not decode is dropped without an answer, and true
                       // keeps the loop going to the next message.
                       if (!DecoderRequete(std::string_view(reinterpret_cast<const char*>(d), n), r)) return true;
                       if (PeutExecuterRequete(a.Ident, r.Commande)) {
                         if (ExecuterRequete)
                           ExecuterRequete(this, a.Ident, r.Commande, r.Parametre,
                                           reinterpret_cast<const uint8_t*>(r.Donnees.data()),
                                           static_cast<int32_t>(r.Donnees.size()));
                       } else {
                         // A refused request still gets an answer, a single zero byte under the
                         // ordinary answer code, so the peer is not left waiting for one.
                         const uint8_t refus = 0;
                         EnvoyerReponseRequete(AdresseDestinataire(a.Ident), &refus, 1);
                       }
                       return true;
                     }));
  EnregistrerMessage(CM_REPONDRE_REQUETE, "CM_REPONDRE_REQUETE", 0, kTailleMaxDonnees,
                     lier([this](auto&, const AdresseConnexion& a, const uint8_t* d, int32_t n) {
                       if (OnReceptionReponseRequete) OnReceptionReponseRequete(this, a.Ident, d, n);
                       return true;
                     }));
  EnregistrerMessage(CM_ENVOYER_OrdreReseau, "CM_ENVOYER_OrdreReseau", kTailleEnteteOrdre, kTailleMaxDonnees,
                     lier([this](auto&, const AdresseConnexion& a, const uint8_t* d, int32_t n) {
                       OrdreReseau o;
                       if (!DecoderOrdre(std::string_view(reinterpret_cast<const char*>(d), n), o)) return true;
                       // Unlike a refused request, a refused order is dropped without an answer.
                       if (PeutExecuterOrdre(a.Ident, o.NomClasse) && ExecuterOrdreReseau)
                         ExecuterOrdreReseau(this, a.Ident, o.NomClasse,
                                             reinterpret_cast<const uint8_t*>(o.Donnees.data()),
                                             static_cast<int32_t>(o.Donnees.size()));
                       return true;
                     }));
  EnregistrerMessage(CM_REPONDRE_OrdreReseau, "CM_REPONDRE_OrdreReseau", kTailleEnteteReponseOrdre,
                     kTailleMaxDonnees, lier([this](auto&, const AdresseConnexion& a, const uint8_t* d, int32_t n) {
                       OrdreReseau o;
                       if (!DecoderReponseOrdre(std::string_view(reinterpret_cast<const char*>(d), n), o)) return true;
                       if (OnReceptionReponseOrdre)
                         OnReceptionReponseOrdre(this, a.Ident, o.NomClasse,
                                                 reinterpret_cast<const uint8_t*>(o.Donnees.data()),
                                                 static_cast<int32_t>(o.Donnees.size()));
                       return true;
                     }));
  EnregistrerMessage(CM_DEBUT_REQUETE, "CM_DEBUT_REQUETE", 0, 0, lier([this](auto&, auto&, auto*, int32_t) {
                       if (SurDebutRequete) SurDebutRequete(this);
                       return true;
                     }));
  EnregistrerMessage(CM_FIN_REQUETE, "CM_FIN_REQUETE", 0, 0, lier([this](auto&, auto&, auto*, int32_t) {
                       if (SurFinRequete) SurFinRequete(this);
                       return true;
                     }));
  // Minimum and maximum are the same 202 bytes, because the subscriber receives the pointer alone,
  // with no size.
  EnregistrerMessage(CM_TRAITEMENT_LONG_MODIFIE, "CM_TRAITEMENT_LONG_MODIFIE", kTailleEtatTraitementLong,
                     kTailleEtatTraitementLong, lier([this](auto&, auto&, const uint8_t* d, int32_t) {
                       if (SurEtatTraitementLong) SurEtatTraitementLong(this, d);
                       return true;
                     }));
}

TCommunicationTcp::~TCommunicationTcp() = default;

// Reports the cause and date only when the payload has its exact size, but answers false in every
// case: a malformed disconnection still stops the receive loop.
bool TCommunicationTcp::TraiterDeconnexion(const AdresseSocket&, const AdresseConnexion& a, uint32_t,
                                           const uint8_t* d, int32_t n) {
  if (n == kTailleDeconnexion && OnDeconnexionApplicatif)
    OnDeconnexionApplicatif(this, a.Ident, d[0], format_binaire::DecoderDouble(d + kDecalageDateDeconnexion));
  return false;
}

// Answers whether the value moved, which decides if anyone is notified: setting true twice answers
// true, then false.
bool TCommunicationTcp::FixerModeExclusif(bool valeur) {
  const bool change = ModeExclusifClient != valeur;
  ModeExclusifClient = valeur;
  return change;
}
// No server flag is kept at this level, so AppliquerModeExclusif for GP_Serveur changes and
// announces nothing until a derived class overrides this.
bool TCommunicationTcp::FixerModeExclusifServeur(bool) { return false; }
bool TCommunicationTcp::FixerVerrouExclusif(bool valeur) {
  const bool change = VerrouExclusif != valeur;
  VerrouExclusif = valeur;
  return change;
}
bool TCommunicationTcp::FixerVerrouExclusifServeur(bool) { return false; }

// The requester, action and validation come from the fields as they stand, so they must be filled
// before the change is applied. The information text is cut at 200 characters.
void TCommunicationTcp::NotifierModeExclusif(bool valeur, uint8_t genre, int32_t ident) {
  if (SurChangementModeExclusif)
    SurChangementModeExclusif(this, valeur, genre, ident, ValidationExclusive, ActionExclusive, IdentDemandeur,
                              InfosDemandeur.substr(0, 200));
}

void TCommunicationTcp::NotifierVerrouModeExclusif(bool valeur, uint8_t genre, int32_t ident) {
  if (SurChangementVerrouModeExclusif) SurChangementVerrouModeExclusif(this, valeur, genre, ident);
}

// A kind other than server or client touches no flag and answers false. The flag is stored before
// the event, so a subscriber reading it sees the new value, and the hook runs after the
// subscriber. With the client flag at false, applying true for GP_Client notifies once; applying
// it again does not.
bool TCommunicationTcp::AppliquerModeExclusif(bool valeur, uint8_t genre, int32_t ident) {
  bool change = false;
  if (genre == GP_Serveur)
    change = FixerModeExclusifServeur(valeur);
  else if (genre == GP_Client)
    change = FixerModeExclusif(valeur);
  if (change) {
    NotifierModeExclusif(valeur, genre, ident);
    ApresNotifierModeExclusif();
  }
  return change;
}

// Follows the same order as AppliquerModeExclusif, but its event carries nothing about the
// requester.
bool TCommunicationTcp::AppliquerVerrouExclusif(bool valeur, uint8_t genre, int32_t ident) {
  bool change = false;
  if (genre == GP_Serveur)
    change = FixerVerrouExclusifServeur(valeur);
  else if (genre == GP_Client)
    change = FixerVerrouExclusif(valeur);
  if (change) {
    NotifierVerrouModeExclusif(valeur, genre, ident);
    ApresNotifierVerrouModeExclusif();
  }
  return change;
}

bool TCommunicationTcp::LireEnregistrementConnexion(int, TBufferDynamique*&, ModeLiaison*&) { return false; }
bool TCommunicationTcp::PeutExecuterRequete(int32_t, uint32_t) { return false; }
bool TCommunicationTcp::PeutExecuterOrdre(int32_t, const std::string&) { return false; }
void TCommunicationTcp::FermerConnexion() {}

AdresseConnexion TCommunicationTcp::AdresseDestinataire(int32_t ident) { return {ident, kGenreConnexion}; }

// Each direction is read on its own; one without a record leaves the caller's value as it was. The
// buffer pointer is only there because the lookup fills both.
void TCommunicationTcp::LireCles(ModeLiaison& envoi, ModeLiaison& reception) {
  TBufferDynamique* b = nullptr;
  ModeLiaison* m = nullptr;
  if (LireEnregistrementConnexion(0, b, m)) envoi = *m;
  if (LireEnregistrementConnexion(1, b, m)) reception = *m;
}

// Writes through the pointers into the live records, so the next frame built or read uses the new
// mode and key.
void TCommunicationTcp::EcrireCles(const ModeLiaison& envoi, const ModeLiaison& reception) {
  TBufferDynamique* b = nullptr;
  ModeLiaison* m = nullptr;
  if (LireEnregistrementConnexion(0, b, m)) *m = envoi;
  if (LireEnregistrementConnexion(1, b, m)) *m = reception;
}

// The bit is set before the message leaves, so the request is already on record when the stream
// arrives. Starting from 0, kind 1 gives 2, then kind 0 gives 3. A kind of 8 or more has no bit in
// the byte: it is sent but not recorded.
void TCommunicationTcp::DemanderStream(const AdresseConnexion& adresse, uint8_t genre) {
  if (genre == StreamBase) DebutChargementBase();
  if (genre < 8) StreamsDemandes = static_cast<uint8_t>(StreamsDemandes | (1u << genre));
  EnvoyerMessageAvecDonnees(adresse, CM_DEMANDER_STREAM, 1, &genre);
}

void TCommunicationTcp::EnvoyerStreamPret(const AdresseConnexion& a, uint8_t genre, int32_t total) {
  // The kind sits at 0 and the total at 4; the initialiser zeroes the three bytes between, so no
  // stray stack content is sent.
  uint8_t p[8] = {genre};
  EncoderLE<int32_t>(total, p + 4);
  EnvoyerMessageAvecDonnees(a, CM_STREAM_PRET, 8, p);
}

void TCommunicationTcp::EnvoyerStreamRefuse(const AdresseConnexion& a, uint8_t genre) {
  uint8_t p[8] = {genre};
  EnvoyerMessageAvecDonnees(a, CM_STREAM_REFUSE, 8, p);
}

// Position 8192 puts 8192 at offset 4 and the piece size, 4096, at offset 8.
void TCommunicationTcp::EnvoyerDemanderStreamSuivant(const AdresseConnexion& a, uint8_t genre, int32_t position) {
  uint8_t p[12] = {genre};
  EncoderLE<int32_t>(position, p + 4);
  EncoderLE<int32_t>(kTailleMorceauStream, p + 8);
  EnvoyerMessageAvecDonnees(a, CM_DEMANDER_STREAM_SUIVANT, 12, p);
}

// The message has the same 4108 bytes whatever n is: 8 of header and a 4100-byte zone. A last
// piece of 100 bytes writes 100 at offset 4 and leaves the other 4000 bytes zero, so the receiver
// must go by that count.
void TCommunicationTcp::EnvoyerStream(const AdresseConnexion& a, uint8_t genre, const void* donnees, int32_t n) {
  std::string p(kTailleEnvoiStream, '\0');
  auto* o = reinterpret_cast<uint8_t*>(p.data());
  if (n < 0) n = 0;
  // A larger n is cut without telling the caller: 5000 sends 4100 bytes. A negative n became 0
  // above, and then donnees is not read.
  if (n > kTailleZoneStream) n = kTailleZoneStream;
  o[0] = genre;
  EncoderLE<int32_t>(n, o + 4);
  if (n > 0) std::memcpy(o + 8, donnees, static_cast<size_t>(n));
  EnvoyerMessageAvecDonnees(a, CM_ENVOYER_STREAM, kTailleEnvoiStream, p.data());
}

void TCommunicationTcp::EnvoyerStreamBienRecu(const AdresseConnexion& a, uint8_t genre) {
  EnvoyerMessageAvecDonnees(a, CM_STREAM_BIEN_RECU, 1, &genre);
}

void TCommunicationTcp::EnvoyerReponseRequete(const AdresseConnexion& a, const void* donnees, int32_t taille) {
  EnvoyerMessageAvecDonnees(a, CM_REPONDRE_REQUETE, taille, donnees);
}

void TCommunicationTcp::EnvoyerReponseOrdre(const AdresseConnexion& a, std::string_view classe, const void* donnees,
                                            int32_t taille) {
  const std::string p = EncoderReponseOrdre(classe, donnees, taille);
  EnvoyerMessageAvecDonnees(a, CM_REPONDRE_OrdreReseau, static_cast<int32_t>(p.size()), p.data());
}

const char* TCommunicationTcp::CleErreur(TErrorEvent evenement) {
  // There is no default case, so a compiler can warn when an enumerator is added without a key; a
  // value outside the enumeration reaches the last return.
  switch (evenement) {
    case eeGeneral: return "VclCommTcpErreurGenerale";
    case eeSend: return "VclCommTcpErreurEnvoi";
    case eeReceive: return "VclCommTcpErreurLecture";
    case eeConnect: return "VclCommTcpErreurConnexion";
    case eeDisconnect: return "VclCommTcpErreurFermetureConnexion";
    case eeAccept: return "VclCommTcpErreurAcceptationConnexion";
  }
  return "VclCommTcpErreurInconnue";
}

// The error is stored before the subscriber runs. The subscriber gets the local code by reference,
// so changing it there leaves CodeErreur as it was. Once assigned, it replaces the default
// handling entirely and must drop the socket itself, through DeconnecterApresErreur, if it wants
// that.
void TCommunicationTcp::TraiterErreurSocket(TErrorEvent evenement, int32_t code, const std::string& nomHote) {
  CodeErreur = code;
  ErreurEvenement = evenement;
  if (SurErreurSocket) {
    SurErreurSocket(this, evenement, code);
    return;
  }
  // The socket goes before the message is shown, so the loss has been handled by the time the user
  // reads it.
  if (evenement != eeSend) DeconnecterSocket();
  if (evenement != eeDisconnect && AfficherMessageTemporiseReseau) {
    const std::string texte = TraduireFormat("VclCommTcpErreurReseauFormat", {Traduire(CleErreur(evenement)), nomHote}) +
                              "\n" + Traduire("VclTcpIpV");
    AfficherMessageTemporiseReseau(texte, 5000);
  }
}

// Stopping first makes the full interval run again: with 60 000 ms, activity at second 50 moves
// the next keep-alive to second 110. An inactive endpoint stays stopped.
void TCommunicationTcp::RedemarrerMaintien() {
  timerMaintien_->stop();
  if (MaintienConnexion && Actif) timerMaintien_->start();
}

}  // namespace velcor::reseau
