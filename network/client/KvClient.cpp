/*
 * Runs a program's connections to its servers: discovery by UDP, log-in and exchanges by TCP.
 * Identification, authentication and login follow in turn, each good answer sending the next
 * message, and an accepted login fetches the users. Incoming messages reach handlers registered by
 * code, which update the user tables or pass orders to callbacks. Requests that need an answer
 * wait until a handler releases them. The data channel also holds back modification orders while a
 * base loads and replays them at the end.
 */
#include "network/client/KvClient.h"

#include <QHostInfo>

#include <cstring>

#include "foundation/Formateur.h"
#include "foundation/Xi.h"
#include "network/transport/CommunicationUdp.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/NetUser.h"
#include "platform/core/Flux.h"

namespace velcor::reseau {

namespace {

// Reads four bytes, lowest first: 10 27 00 00 in hexadecimal gives 10000. Each byte is widened to
// unsigned before the shift, so a high top byte does not overflow a signed int.
int32_t Int32De(const uint8_t* d) {
  return static_cast<int32_t>(uint32_t{d[0]} | (uint32_t{d[1]} << 8) | (uint32_t{d[2]} << 16) | (uint32_t{d[3]} << 24));
}

std::string OctetsDe(const uint8_t* d, int32_t n) { return std::string(reinterpret_cast<const char*>(d), static_cast<size_t>(n)); }

}  // namespace

TKvClient::TKvClient() {
  FixerClientUdp(std::make_unique<TCommunicationUdpClient>());
  FixerClientTcp(std::make_unique<TCommunicationTcpClient>());
  PortsParDefaut();
}

void TKvClient::PortsParDefaut() {
  FixerPortLocalUdp("0");
  FixerPortServeurUdp("49200");
  FixerPortLocalTcp("0");
  FixerPortServeurTcp("49300");
  FixerRoleTcp(0);
}

// The base class connects its events first, then the client's own are added. The handlers capture
// this object, so the channel must not call them once it is gone.
void TKvClient::BrancherEvenements() {
  TKvClientServeur::BrancherEvenements();
  TCommunicationIp* u = ClientUdp();
  if (auto* client = dynamic_cast<TCommunicationUdpClient*>(u))
    client->SurChangementPairs = [this](TCommunicationUdpClient*) {
      if (SurChangementServeursPresents) SurChangementServeursPresents(this);
    };
  u->RemplirHost = [this](TCommunicationIp*, int32_t ident, uint8_t* host) { RemplirHostClient(ident, host); };
  u->SurReceptionHostServeur = [this](TCommunicationIp* e, int32_t ident, const uint8_t* host) {
    return SurReceptionHost(e, ident, host);
  };
}

// Ties each message code to its length bounds and its handler. Handlers that copy a fixed record
// or read single bytes do not test the length themselves: they rely on the bounds given here,
// which must follow any change of a record's size.
void TKvClient::EnregistrerMessages() {
  TKvClientServeur::EnregistrerMessages();
  TCommunicationTcpClient& t = *ClientTcp();
  t.SurDebutRequete = [this](TCommunicationTcp*) { NotifierDebutRequete(); };
  t.SurFinRequete = [this](TCommunicationTcp*) { NotifierFinRequete(); };
  t.RemplirHost = [this](TCommunicationIp*, int32_t ident, uint8_t* host) { RemplirHostClient(ident, host); };
  t.SurReceptionHostServeur = [this](TCommunicationIp* e, int32_t ident, const uint8_t* host) {
    return SurReceptionHost(e, ident, host);
  };
  t.SurDebutChargementBase = [this](TCommunicationTcpClient*) { SurDebutChargementBase(); };
  t.SurFinChargementBase = [this](TCommunicationTcpClient*) { RejouerOrdresDifferes(); };

  using Corps = std::function<bool(const AdresseConnexion&, const uint8_t*, int32_t)>;
  // Handlers need only the connection, the bytes and the length, so the wrapper drops the socket
  // address and the code. It keeps its own copy of the handler, since the local one ends with this
  // function.
  auto enregistrer = [&t](uint32_t code, const char* nom, uint32_t min, uint32_t max, Corps corps) {
    t.EnregistrerMessage(code, nom, min, max,
                         [corps](const AdresseSocket&, const AdresseConnexion& a, uint32_t, const uint8_t* d,
                                 int32_t n) { return corps(a, d, n); });
  };
  // The server asks for a new log-in: the remembered credentials are sent through the normal path
  // again, starting with the identification.
  enregistrer(CM_RECONNEXION, "CM_RECONNEXION", 0, 0, [this](auto&, auto, auto) {
    SeConnecter(0, CodeUtilisateur, SecondIdentifiant, Nom, MotDePasse);
    return true;
  });
  enregistrer(CM_ENVOYER_PROFIL_SRV, "CM_ENVOYER_PROFIL_SRV", sizeof(TypeProfilServeur), sizeof(TypeProfilServeur),
              [this](auto&, const uint8_t* d, int32_t) {
                TypeProfilServeur p;
                std::memcpy(&p, d, sizeof p);
                // The presence mark is set here, whatever value the record carried when it
                // arrived.
                p.Presence = 1;
                if (!TableProfilsServeurs) CreerTableProfilsServeurs();
                // The same message serves for new and known profiles, so receiving a profile twice
                // updates its row instead of adding a second one.
                const bool existe = ChercherProfilServeurParId(p.Ident);
                if (existe) ModifierProfilServeur(p);
                else CreerProfilServeur(p);
                if (OnChangementUtilisateur) OnChangementUtilisateur(this);
                return true;
              });
  enregistrer(CM_FIN_ENVOI_PROFILS_SRV, "CM_FIN_ENVOI_PROFILS_SRV", 0, 0,
              [this](auto&, auto, auto) { return TraiterFinEnvoiProfilsServeurs(0); });
  enregistrer(CM_ENVOYER_PROFIL_UTIL, "CM_ENVOYER_PROFIL_UTIL", 0, 0xFFFFFFFF,
              [this](auto&, const uint8_t* d, int32_t n) {
                TypeGroupeUtilisateurs g;
                try {
                  velcor::platform::TMemoryStream flux;
                  flux.WriteBuffer(d, n);
                  // Writing left the position at the end of the stream; without this return to the
                  // start the formatter would find nothing to read.
                  flux.Seek(0, velcor::platform::OrigineFlux::Debut);
                  TBinaryFormatter f(&flux);
                  LireFormeGroupeCrypte(f, g);
                } catch (const velcor::platform::EReadError&) {
                  return true;  // a group that does not read whole changes nothing
                }
                g.Presence = 1;
                if (ChercherGroupeParId(g.Ident)) ModifierGroupe(g);
                else CreerGroupe(g);
                if (OnChangementGroupeUtilisateurs) OnChangementGroupeUtilisateurs(this);
                return true;
              });
  enregistrer(CM_ENVOYER_UTILISATEUR, "CM_ENVOYER_UTILISATEUR", 0, 0xFFFFFFFF,
              [this](auto&, const uint8_t* d, int32_t n) {
                TypeUtilisateur u;
                std::string motDePasse;
                try {
                  velcor::platform::TMemoryStream flux;
                  flux.WriteBuffer(d, n);
                  flux.Seek(0, velcor::platform::OrigineFlux::Debut);
                  TBinaryFormatter f(&flux);
                  LireFormeUtilisateurCrypte(f, u, motDePasse);
                } catch (const velcor::platform::EReadError&) {
                  // The message counts as handled although no row changed, and the change event is
                  // not raised.
                  return true;
                }
                u.Presence = 1;
                // The password travels beside the record, not inside it, so both calls take it as
                // a separate argument.
                if (ChercherUtilisateurParId(u.Ident)) ModifierUtilisateur(u, motDePasse);
                else CreerUtilisateur(u, motDePasse);
                if (OnChangementUtilisateur) OnChangementUtilisateur(this);
                return true;
              });
  enregistrer(CM_ENVOYER_AFFECTATION_UTIL, "CM_ENVOYER_AFFECTATION_UTIL", sizeof(TypeAffectation),
              sizeof(TypeAffectation), [this](auto&, const uint8_t* d, int32_t) {
                TypeAffectation a;
                std::memcpy(&a, d, sizeof a);
                a.Presence = 1;
                if (ChercherAffectationParId(a.Ident)) ModifierAffectation(a);
                else CreerAffectation(a);
                if (OnChangementUtilisateur) OnChangementUtilisateur(this);
                return true;
              });
  // Carries no data. The 0 handed on is what makes the channel classes release the waiting
  // request.
  enregistrer(CM_FIN_ENVOI_INFOS_UTILISATEURS, "CM_FIN_ENVOI_INFOS_UTILISATEURS", 0, 0,
              [this](auto&, auto, auto) { return TraiterFinEnvoiInfosUtilisateurs(0); });
  enregistrer(CM_REPONDRE_IDENTIFICATION, "CM_REPONDRE_IDENTIFICATION", 39, 539,
              [this](const AdresseConnexion& a, const uint8_t* d, int32_t n) { return TraiterReponseIdentification(a, d, n); });
  enregistrer(CM_REPONDRE_AUTHENTIFICATION, "CM_REPONDRE_AUTHENTIFICATION", 59, 559,
              [this](const AdresseConnexion& a, const uint8_t* d, int32_t n) {
                return TraiterReponseAuthentification(a, d, n);
              });
  enregistrer(CM_REPONDRE_LOGIN, "CM_REPONDRE_LOGIN", 2, 2,
              [this](const AdresseConnexion& a, const uint8_t* d, int32_t n) { return TraiterReponseLogin(a, d, n); });
  enregistrer(CM_ENVOYER_ORDRE_MODIF, "CM_ENVOYER_ORDRE_MODIF", 0, 0xFFFFFFFF,
              [this](auto&, const uint8_t* d, int32_t n) { return TraiterEnvoyerOrdreModif(d, n); });
  enregistrer(CM_ENVOYER_ORDRES_MODIFS, "CM_ENVOYER_ORDRES_MODIFS", 0, 0xFFFFFFFF,
              [this](auto&, const uint8_t* d, int32_t n) { return TraiterEnvoyerOrdresModifs(d, n); });
  enregistrer(CM_ENVOYER_ORDRE_MODIF_UTIL, "CM_ENVOYER_ORDRE_MODIF_UTIL", 0, 0xFFFFFFFF,
              [this](auto&, const uint8_t* d, int32_t n) {
                // The order is applied to the local tables first, so the callback sees their new
                // state. It gets the same bytes even when the order could not be applied.
                AppliquerOrdreUtilisateur(d, n);
                if (TraiterOrdreModifUtilisateur) TraiterOrdreModifUtilisateur(this, d, n);
                return true;
              });
  enregistrer(CM_REPONDRE_DEM_MODE_EXCLUSIF, "CM_REPONDRE_DEM_MODE_EXCLUSIF", 1, 1,
              [this](auto&, const uint8_t* d, int32_t) { return TraiterReponseDemandeModeExclusif(d); });
  enregistrer(CM_REPONDRE_LIB_MODE_EXCLUSIF, "CM_REPONDRE_LIB_MODE_EXCLUSIF", 1, 1,
              [this](auto&, const uint8_t* d, int32_t) { return TraiterReponseLiberationModeExclusif(d); });
  enregistrer(CM_MODE_EXCLUSIF_MODIFIE, "CM_MODE_EXCLUSIF_MODIFIE", kTailleModeExclusifModifie,
              kTailleModeExclusifModifie,
              [this](const AdresseConnexion& a, const uint8_t* d, int32_t) { return TraiterModeExclusifModifie(a, d); });
  enregistrer(CM_VERROU_MODE_EXCLUSIF_MODIFIE, "CM_VERROU_MODE_EXCLUSIF_MODIFIE", 2, 2,
              [this](const AdresseConnexion& a, const uint8_t* d, int32_t) {
                return TraiterVerrouModeExclusifModifie(a, d);
              });
}

// Ident 0 addresses whoever receives the message; any other value must be this client's own
// connection. Without a TCP channel only 0 passes.
bool TKvClient::PourMoi(const AdresseConnexion& a) const {
  return a.Ident == 0 || (ClientTcp() && a.Ident == ClientTcp()->IdentConnexion());
}

// Filled by position: code, password, name, second identifier. This is not the order of
// SeConnecter's parameters, so the two lists must not be copied from each other.
Identifiants TKvClient::IdentifiantsMemorises() const { return {CodeUtilisateur, MotDePasse, Nom, SecondIdentifiant}; }

// A callback, when set, decides alone. Otherwise the three numbers must be equal: a program at
// 3.2.1 accepts a server at 3.2.1 and refuses one at 3.2.2.
bool TKvClient::VerifierVersion(const TypeVersion& serveur) {
  if (OnVerifierVersionServeur) return OnVerifierVersionServeur(this, serveur);
  // Without the program's own version (all zeros while unset) no server can be judged compatible.
  const TypeVersion moi = VersionProduit();
  if (moi.Majeure == 0 && moi.Mineure == 0 && moi.Revision == 0) return false;
  return serveur.Majeure == moi.Majeure && serveur.Mineure == moi.Mineure && serveur.Revision == moi.Revision;
}

// Handles the host record a server sends on either channel. The version is judged on TCP alone; a
// record that came by UDP can instead serve to open the TCP channel.
bool TKvClient::SurReceptionHost(TCommunicationIp* emetteur, int32_t ident, const uint8_t* host) {
  HostServeur h;
  DecoderHostServeur(host, kTailleHostServeur, h);
  if (emetteur == ClientTcp() && !VerifierVersion(h.Version)) {
    // An incompatible server closes both channels before its profile identifier is taken over, so
    // nothing of it is remembered.
    DesactiverCanaux(MDA_VersionsIncompatibles, kCanalUdp | kCanalTcp, false);
    return true;
  }
  // Only a channel of kind 0, the data channel, takes its server profile from the host record.
  if (Genre == 0) {
    IdentProfilServeur = h.IdentProfilServeur;
    SurChangementIdentProfilServeur();
  }
  if (ConnexionTcpAutomatique && emetteur == ClientUdp()) {
    auto* udp = dynamic_cast<TCommunicationUdpClient*>(ClientUdp());
    const PairUdp* pair = udp ? udp->ChercherPairParNumero(ident) : nullptr;
    // Discovery leads to the connection here: the port comes from the host record and the IP
    // address from the pair that answered. The pair is looked up in the UDP channel, so its
    // address is read before that channel is closed. Without a pair the record goes to the
    // ordinary callback.
    if (pair) {
      FixerPortServeurTcp(std::to_string(h.PortTcp));
      ClientTcp()->AdresseDistanteTexte = pair->Adresse.TexteIp();
      ActiverCanaux(kCanalTcp);
      ClientUdp()->Fermer(0, false);
      return false;
    }
  }
  return SurReceptionHostServeur ? SurReceptionHostServeur(this, emetteur, ident, host) : true;
}

// The callback fills the record first; the application kind in byte 0 and the machine name from
// byte 1 are then written over whatever it put there. The name is cut to the 31 bytes its field
// can hold.
void TKvClient::RemplirHostClient(int32_t ident, uint8_t* host) {
  if (RemplirHost) RemplirHost(this, ident, host);
  host[0] = GenreApplication;
  EncoderChaineCourte(QHostInfo::localHostName().toStdString().substr(0, 31), 31, host + 1);
}

// A non-zero ident that is not this client's connection changes nothing. An empty password or
// second identifier is stored as one fixed constant, so every caller that gives none leads to the
// same key.
void TKvClient::MemoriserIdentifiants(int32_t ident, const std::string& code, const std::string& second,
                                      const std::string& nom, const std::string& motDePasse) {
  if (ident != 0 && ClientTcp() && ident != ClientTcp()->IdentConnexion()) return;
  CodeUtilisateur = code.substr(0, kLongueurCodeUtilisateur);
  MotDePasse = motDePasse.empty() ? std::string(kSansMotDePasse) : motDePasse;
  Nom = nom.substr(0, 30);
  SecondIdentifiant = second.empty() ? std::string(kSansMotDePasse) : second;
}

void TKvClient::SeConnecter(int32_t ident, const std::string& code, const std::string& second, const std::string& nom,
                            const std::string& motDePasse) {
  // Must come before the sending, which uses the stored code and name, already cut to length. The
  // password is not passed on here; it serves later, when the answers are deciphered.
  MemoriserIdentifiants(ident, code, second, nom, motDePasse);
  if (ClientTcp()) ClientTcp()->EnvoyerIdentification(ident, CodeUtilisateur, Nom);
}

void TKvClient::EnvoyerLogin(int32_t ident, uint8_t statut) {
  if (ClientTcp()) ClientTcp()->EnvoyerLogin(ident, IdentProfilServeur, statut);
}

void TKvClient::NotifierReponseLogin(int32_t ident, uint8_t statut, uint8_t resultat) {
  if (SurReponseLogin) SurReponseLogin(this, ident, IdentEtendu, statut, resultat);
}

// Second step of the log-in. Status 0 brings the extended identifier and an enciphered value;
// status 4 ends the attempt with a notification; any other status is passed over.
bool TKvClient::TraiterReponseIdentification(const AdresseConnexion& a, const uint8_t* d, int32_t n) {
  if (!PourMoi(a) || n < 39) return true;
  const uint8_t statut = d[36];
  if (statut == 0) {
    IdentEtendu = Int32De(d + 32);
    std::string valeur;
    if (TClassCryptageClientServeur::DechiffrerBloc(CleAuthentification(IdentifiantsMemorises()),
                                                    OctetsDe(d + 37, n - 39), valeur) &&
        valeur.size() == 16)
      ClientTcp()->EnvoyerAuthentification(0, ClientTcp()->DisperserValeur(valeur), IdentifiantsMemorises());
  } else if (statut == 4) {
    NotifierReponseLogin(a.Ident, NonAutorise, 4 /* LoginInconnu */);
  }
  return true;
}

// Third step of the log-in. Status 0 brings the session key, enciphered under the same
// credentials: its length stands at byte 52 and its bytes from 56. Status 3 ends the attempt with
// a notification.
bool TKvClient::TraiterReponseAuthentification(const AdresseConnexion& a, const uint8_t* d, int32_t n) {
  if (!PourMoi(a) || n < 56) return true;
  const uint8_t statut = d[0];
  if (statut == 0) {
    // The length is checked against what arrived before the enciphered bytes are read.
    const int32_t l = Int32De(d + 52);
    // With 88 bytes received, a length up to 32 is accepted, while 33 or a negative one drops the
    // message and the login is not sent.
    if (l < 0 || l > n - 56) return true;
    std::string session;
    if (TClassCryptageClientServeur::DechiffrerBloc(CleAuthentification(IdentifiantsMemorises()), OctetsDe(d + 56, l),
                                                    session) &&
        session.size() == 16) {
      ModeLiaison envoi, reception;
      ClientTcp()->LireCles(envoi, reception);
      envoi = {kModeLiaisonChiffre, session};
      reception = {kModeLiaisonChiffre, session};
      // Both directions change to the session key before the login goes out, so the login is the
      // first message sent under it.
      ClientTcp()->EcrireCles(envoi, reception);
      EnvoyerLogin(0, StatutDemande);
    }
  } else if (statut == 3) {
    NotifierReponseLogin(a.Ident, NonAutorise, 3 /* MotDePasseIncorrect */);
  }
  return true;
}

// Last step of the log-in. The users are fetched before the notification, so a callback told of
// success finds the tables already refreshed.
bool TKvClient::TraiterReponseLogin(const AdresseConnexion& a, const uint8_t* d, int32_t) {
  if (!PourMoi(a)) return true;
  const uint8_t statut = d[0], resultat = d[1];
  // Set from each answer, so a later refusal also withdraws the right to ask for streams.
  loginAccepte_ = resultat == 0;
  if (resultat == 0) DemanderInfosUtilisateurs();
  NotifierReponseLogin(a.Ident, statut, resultat);
  return true;
}

// The table must exist before the request, because the profiles arrive as separate messages during
// the wait. The message that ends the list releases it through ReponseRecue.
bool TKvClient::DemanderProfilsServeurs() {
  CreerTableProfilsServeurs();
  return ClientTcp() && ClientTcp()->EnvoyerEtAttendre(ClientTcp()->AdresseLocale(), CM_DEMANDER_PROFILS_SRV) != 0;
}

// Refreshes the three tables by marking: the rows are marked first, the server's rows come in
// during the wait, and the rows still unmarked as present are deleted last. Changing this order
// would delete rows just received or keep those the server no longer has.
bool TKvClient::DemanderInfosUtilisateurs() {
  MarquerUtilisateurs();
  MarquerGroupes();
  MarquerAffectations();
  const bool ok =
      ClientTcp() && ClientTcp()->EnvoyerEtAttendre(ClientTcp()->AdresseLocale(), CM_DEMANDER_INFOS_UTILISATEURS) != 0;
  SupprimerUtilisateursNonMarques();
  SupprimerGroupesNonMarques();
  SupprimerAffectationsNonMarquees();
  return ok;
}

void TKvClient::DemanderStream(uint8_t genre) {
  if (ClientTcp() && loginAccepte_) ClientTcp()->DemanderStream(ClientTcp()->AdresseLocale(), genre);
}

void TKvClient::NotifierDesactivationTcp() {
  // Dropped before the base class is told, so a stream asked for during its notification is
  // already refused.
  loginAccepte_ = false;
  TKvClientServeur::NotifierDesactivationTcp();
}

uint8_t TKvClient::EnregistrerBaseServeur(bool fermeture) {
  return ClientTcp() ? ClientTcp()->DemanderSauvegarde(ClientTcp()->AdresseLocale(), fermeture ? 1 : 0) : 0;
}

void TKvClient::DemanderModeExclusif(uint8_t action, const std::string& demandeur) {
  // The cut to 200 bytes matches the length at which the requester's text is read back in
  // TraiterModeExclusifModifie.
  if (ClientTcp()) ClientTcp()->DemanderModeExclusif(ClientTcp()->AdresseLocale(), action, demandeur.substr(0, 200));
}

bool TKvClient::LibererModeExclusif(bool valider, uint8_t action, bool attendre) {
  return ClientTcp() && ClientTcp()->LibererModeExclusif(ClientTcp()->AdresseLocale(), valider, action, attendre);
}

void TKvClient::Deconnecter(int32_t ident) {
  TCommunicationTcpClient* t = ClientTcp();
  if (!t) return;
  t->EnvoyerLogout(ident);
  // Another connection's ident leaves this client's login and stream requests as they are.
  if (ident == 0 || ident == t->IdentConnexion()) {
    loginAccepte_ = false;
    t->StreamsDemandes = 0;
  }
  t->ModeExclusifClient = false;
  t->ModeExclusifServeur = false;
}

bool TKvClient::TraiterEnvoyerOrdreModif(const uint8_t* ordre, int32_t taille) {
  if (TraiterOrdreModif) TraiterOrdreModif(this, ordre, taille);
  return true;
}

// Splits a batch into orders, each preceded by its length on four bytes. With n = 15 and lengths 3
// and 4, the orders start at 4 and 11 and i ends at 15. Fewer than four bytes left over are
// ignored.
bool TKvClient::TraiterEnvoyerOrdresModifs(const uint8_t* d, int32_t n) {
  int32_t i = 0;
  while (n - i >= 4) {
    const int32_t l = Int32De(d + i);
    i += 4;
    // Compared with what remains instead of adding to i, so a huge length cannot overflow. A bad
    // length stops the batch, but the orders before it have already been handled.
    if (l < 0 || l > n - i) break;
    // A virtual call: on the data channel each order of the batch can be held back separately
    // while a base loads.
    TraiterEnvoyerOrdreModif(d + i, l);
    i += l;
  }
  return true;
}

// Applies one user order to the local tables and tells whether a row changed. Byte 0 is the
// operation (0 create, 1 modify, 2 delete), byte 1 the table from 1 to 4, bytes 5 to 8 the
// identifier, and the record starts at 9. An order for a table that does not exist yet is refused.
bool TKvClient::AppliquerOrdreUtilisateur(const uint8_t* d, int32_t n) {
  if (n < 9) return false;
  const uint8_t operation = d[0], genre = d[1];
  const auto ident = static_cast<uint32_t>(Int32De(d + 5));
  const uint8_t* e = d + 9;
  const int32_t taille = n - 9;
  void* table = genre == 1 ? static_cast<void*>(TableProfilsServeurs)
                : genre == 2 ? static_cast<void*>(TableUtilisateurs)
                : genre == 3 ? static_cast<void*>(TableGroupesUtilisateurs)
                : genre == 4 ? static_cast<void*>(TableAffectations)
                             : nullptr;
  if (!table || operation > 2) return false;
  // Indexed by the table's number, which the null test above has already limited to 1 to 4. Users
  // have 0 because their form varies in length; theirs is checked by reading it.
  const size_t tailles[] = {0, sizeof(TypeProfilServeur), 0, sizeof(TypeGroupeUtilisateurs), sizeof(TypeAffectation)};
  // Protects the fixed-size copies below from a short record. A deletion needs no record at all.
  if (operation != 2 && genre != 2 && static_cast<size_t>(taille) < tailles[genre]) return false;
  // The searches below move the current row. Every return from here on must pass the restoring
  // call at the end.
  XiSauverPosition(table);
  bool trouve = true;
  // A creation has no row to find. For the others the search also makes the row current, and the
  // deletions act on that current row.
  if (operation != 0) {
    switch (genre) {
      case 1: trouve = ChercherProfilServeurParId(ident); break;
      case 2: trouve = ChercherUtilisateurParId(ident); break;
      case 3: trouve = ChercherGroupeParId(ident); break;
      default: trouve = ChercherAffectationParId(ident); break;
    }
  }
  bool fait = false;
  if (trouve) {
    // The callbacks come in pairs: once this one has run, the closing one runs too, even when the
    // user's form cannot be read. Neither runs when the row is not found.
    if (AvantOrdreUtilisateur) AvantOrdreUtilisateur(genre, operation);
    try {
      if (operation == 2) {
        switch (genre) {
          case 1: SupprimerProfilServeurCourant(); break;
          case 2: SupprimerUtilisateurCourant(); break;
          case 3: SupprimerGroupeCourant(); break;
          default: SupprimerAffectationCourante(); break;
        }
        fait = true;
      } else if (genre == 2) {
        TypeUtilisateur u;
        std::string motDePasse;
        velcor::platform::TMemoryStream flux;
        flux.WriteBuffer(e, taille);
        flux.Seek(0, velcor::platform::OrigineFlux::Debut);
        TBinaryFormatter f(&flux);
        LireFormeUtilisateur(f, u, motDePasse);
        // For a modification the identifier in the order's header wins over the one inside the
        // record, so the row found is the row changed. A creation keeps the record's own.
        if (operation == 1) u.Ident = ident;
        u.Presence = 1;
        fait = operation == 0 ? CreerUtilisateur(u, motDePasse) : ModifierUtilisateur(u, motDePasse);
      } else if (genre == 1) {
        TypeProfilServeur p;
        std::memcpy(&p, e, sizeof p);
        if (operation == 1) p.Ident = ident;
        fait = operation == 0 ? CreerProfilServeur(p) : ModifierProfilServeur(p);
      } else if (genre == 3) {
        TypeGroupeUtilisateurs g;
        std::memcpy(&g, e, sizeof g);
        if (operation == 1) g.Ident = ident;
        fait = operation == 0 ? CreerGroupe(g) : ModifierGroupe(g);
      } else {
        TypeAffectation a;
        std::memcpy(&a, e, sizeof a);
        if (operation == 1) a.Ident = ident;
        fait = operation == 0 ? CreerAffectation(a) : ModifierAffectation(a);
      }
    } catch (const velcor::platform::EReadError&) {
      fait = false;  // a user that does not read whole changes nothing
    }
    if (ApresOrdreUtilisateur) ApresOrdreUtilisateur(genre, operation);
  }
  XiRestaurerPosition(table);
  return fait;
}

// User information may be sent at any time; other streams need the server's exclusive mode.
bool TKvClient::PeutEnvoyerStream(const AdresseConnexion&, uint8_t genre) {
  return genre == StreamInfosUtilisateur || (ClientTcp() != nullptr && ClientTcp()->ModeExclusifServeur);
}

void TKvClient::NotifierDebutRequete() {
  if (TraiterDebutRequete) TraiterDebutRequete(this);
}

void TKvClient::NotifierFinRequete() {
  if (TraiterFinRequete) TraiterFinRequete(this);
}

// Sends one request and blocks until it is answered, turning the exchange into a plain call. The
// answer arrives through the reply members, which are copied to the caller before they are
// emptied.
uint8_t TKvClient::RequeteAuServeur(uint32_t commande, int32_t parametre, void* reponse, int32_t capacite,
                                    bool attente, const void* donnees, int32_t taille) {
  // Only one request can be in progress, since there is a single set of reply members. A second
  // call made during the wait or from a callback gets 0 at once and sends nothing.
  if (occupe_) return 0;
  occupe_ = true;
  if (OnPreRequeteAuServeur) OnPreRequeteAuServeur(this, attente);
  // Reset before the sending, so that what an earlier request left behind cannot pass for the new
  // answer.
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
  // When the wait ends without an answer the result is 0, the same as a refusal.
  uint8_t resultat = reponseRecue_ ? resultat_ : 0;
  if (resultat != 0 && reponse != nullptr && !reponse_.empty()) {
    // A reply of 12 bytes for a capacity of 8 gives 0 and leaves the caller's buffer untouched; no
    // partial copy is made.
    if (capacite < 0 || reponse_.size() > static_cast<size_t>(capacite))
      resultat = 0;  // the caller's buffer cannot hold what the server answered
    else
      std::memcpy(reponse, reponse_.data(), reponse_.size());
  }
  reponse_.clear();
  reponseRecue_ = false;
  if (OnPostRequeteAuServeur) OnPostRequeteAuServeur(this, attente);
  // Freed after the closing callback, so a request made from inside that callback is still turned
  // away.
  occupe_ = false;
  return resultat;
}

}  // namespace velcor::reseau

namespace velcor::reseau {

// ---- data channel ----

TKvClientDonnees::TKvClientDonnees() { Genre = 0; }

bool TKvClientDonnees::TraiterFinEnvoiProfilsServeurs(int32_t premier) {
  // Releases the wait begun in DemanderProfilsServeurs; without it the request would not be seen
  // as answered.
  if (premier == 0 && ClientTcp()) ClientTcp()->ReponseRecue();
  return true;
}

bool TKvClientDonnees::TraiterFinEnvoiInfosUtilisateurs(int32_t premier) {
  if (premier == 0 && ClientTcp()) ClientTcp()->ReponseRecue();
  return true;
}

// The channel is closed whichever ident is named, unlike on the controller channel, and before the
// base class passes the event on.
void TKvClientDonnees::NotifierDeconnexionApplicatif(int32_t ident, uint8_t cause, double date) {
  if (ClientTcp()) ClientTcp()->Fermer(0, true);
  TKvClient::NotifierDeconnexionApplicatif(ident, cause, date);
}

bool TKvClientDonnees::TraiterReponseDemandeModeExclusif(const uint8_t* d) {
  if (SurReponseDemandeModeExclusif) SurReponseDemandeModeExclusif(this, d[0] != 0);
  return true;
}

bool TKvClientDonnees::TraiterReponseLiberationModeExclusif(const uint8_t* d) {
  if (SurReponseLiberationModeExclusif) SurReponseLiberationModeExclusif(this, d[0] != 0);
  if (ClientTcp()) {
    // The callback has already run when the waiting request is released, and the server's verdict
    // decides between success and failure.
    if (d[0] != 0) ClientTcp()->ReponseRecue();
    else ClientTcp()->ReponseEchouee();
  }
  return true;
}

bool TKvClientDonnees::TraiterModeExclusifModifie(const AdresseConnexion& a, const uint8_t* d) {
  TCommunicationTcpClient* t = ClientTcp();
  if (!t) return true;
  // The details of the request are stored before AppliquerModeExclusif, so that whatever reacts to
  // the change can already read them.
  t->ValidationExclusive = d[2] != 0;
  t->ActionExclusive = d[3];
  t->IdentDemandeur = Int32De(d + 4);
  t->InfosDemandeur = DecoderChaineCourte(d + 8, 200);
  t->AppliquerModeExclusif(d[1] != 0, d[0], a.Ident);
  return true;
}

bool TKvClientDonnees::TraiterVerrouModeExclusifModifie(const AdresseConnexion& a, const uint8_t* d) {
  if (ClientTcp()) ClientTcp()->AppliquerVerrouExclusif(d[1] != 0, d[0], a.Ident);
  return true;
}

// While a base loads, an order could concern rows that are not there yet, so it is kept. The bytes
// are copied because the message's buffer belongs to the caller. Orders of 10 and 6 bytes leave 16
// bytes in one string, the sizes 10 and 6, and a total of 16.
bool TKvClientDonnees::TraiterEnvoyerOrdreModif(const uint8_t* ordre, int32_t taille) {
  if (ClientTcp() && ClientTcp()->ChargementBaseEnCours()) {
    ordresDifferes_.append(reinterpret_cast<const char*>(ordre), static_cast<size_t>(taille));
    totalDiffere_ += taille;
    taillesDifferees_.push_back(taille);
    return true;
  }
  return TKvClient::TraiterEnvoyerOrdreModif(ordre, taille);
}

// A new loading starts with an empty queue; orders kept for an earlier one are dropped.
void TKvClientDonnees::SurDebutChargementBase() {
  taillesDifferees_.clear();
  ordresDifferes_.clear();
  totalDiffere_ = 0;
}

void TKvClientDonnees::OublierOrdresDifferes() {
  taillesDifferees_.clear();
  ordresDifferes_.clear();
  totalDiffere_ = 0;
  // Besides emptying the queue, this withdraws the request for the base itself.
  if (ClientTcp()) ClientTcp()->BaseDemandee = false;
}

void TKvClientDonnees::RejouerOrdresDifferes() {
  if (totalDiffere_ != 0) {
    // Taken out first: a replayed order may lead to another loading.
    const std::string octets = std::move(ordresDifferes_);
    const std::vector<int32_t> tailles = std::move(taillesDifferees_);
    size_t position = 0;
    for (int32_t t : tailles) {
      // The sizes cut the joined bytes back into orders in their order of arrival: sizes 10 and 6
      // give pieces starting at 0 and 10.
      const std::string ordre = octets.substr(position, static_cast<size_t>(t));
      position += static_cast<size_t>(t);
      // The base class's method is named explicitly: the virtual one could put the order back in
      // the queue instead of applying it.
      TKvClient::TraiterEnvoyerOrdreModif(reinterpret_cast<const uint8_t*>(ordre.data()), t);
    }
  }
  taillesDifferees_.clear();
  ordresDifferes_.clear();
  totalDiffere_ = 0;
}

void TKvClientDonnees::MemoriserIdentifiants(int32_t, const std::string& code, const std::string& second,
                                             const std::string& nom, const std::string& motDePasse) {
  // The ident is replaced by 0, which skips the comparison with the own connection, so the
  // credentials are stored in every case.
  TKvClient::MemoriserIdentifiants(0, code, second, nom, motDePasse);
}

void TKvClientDonnees::Deconnecter(int32_t ident) {
  TKvClient::Deconnecter(ident);
  // The link returns to its default modes only after the base class has sent the logout, which
  // therefore still goes out under the session key. The next identification then starts without
  // the old key.
  if (ClientTcp()) ClientTcp()->EcrireCles(ModeLiaison{}, ModeLiaison{});
}

// ---- controller channel ----

TKvClientLicences::TKvClientLicences() { Genre = 1; }

bool TKvClientLicences::TraiterFinEnvoiProfilsServeurs(int32_t premier) {
  // Same release of the waiting request as on the data channel; a non-zero argument leaves it
  // waiting.
  if (premier == 0 && ClientTcp()) ClientTcp()->ReponseRecue();
  return true;
}

bool TKvClientLicences::TraiterFinEnvoiInfosUtilisateurs(int32_t premier) {
  if (premier == 0 && ClientTcp()) ClientTcp()->ReponseRecue();
  return true;
}

void TKvClientLicences::NotifierDeconnexionApplicatif(int32_t ident, uint8_t cause, double date) {
  // Closes only when the message names everyone (0) or this connection; the departure of another
  // client leaves the channel open. The base class is told in both cases.
  if (ClientTcp() && (ident == 0 || ident == ClientTcp()->IdentConnexion())) ClientTcp()->Fermer(0, false);
  TKvClient::NotifierDeconnexionApplicatif(ident, cause, date);
}

}  // namespace velcor::reseau
