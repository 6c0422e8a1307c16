/*
 * Runs the client end of a connection over a Qt socket whose signals drive connecting, reading,
 * writing and error handling. Outgoing frames are encrypted as the sending direction requires,
 * written as far as the socket accepts them, and the rest queued until it has room. Incoming bytes
 * gather in a buffer that the base class cuts into messages and dispatches. Calls that need an
 * answer send their message, then run the event loop until a handler, a failure or a deadline
 * marks the shared answer flag, so one wait is served at a time. Closing resets both directions to
 * plain frames and reports the loss once.
 */
#include "network/transport/CommunicationTcpClient.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <netdb.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "foundation/FormatBinaire.h"
#include "platform/core/Conversions.h"
#include "platform/core/PompeMessages.h"

namespace velcor::reseau {

using format_binaire::DecoderLE;
using format_binaire::EncoderLE;

namespace {

// What Qt's socket is given at most beyond what it has already sent: past it, the socket is
// treated as one that would block, and the rest waits in the send buffer.
constexpr qint64 kPlafondSocket = 256 * 1024;

// The socket as the send buffer sees it: it takes nothing while not connected and no more than
// kPlafondSocket pending bytes.
class SocketLimitee : public QIODevice {
 public:
  // QIODevice refuses writes on a device that is not open, hence the open here. The socket is
  // borrowed, so this object must not outlive it.
  explicit SocketLimitee(QTcpSocket* s) : socket_(s) { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  // Answers 0 rather than -1 when nothing can be taken, so the caller sees a full socket and not
  // an error. With 262 000 bytes pending, 144 remain under the limit of 262 144, and a write of
  // 1024 takes 144.
  qint64 writeData(const char* d, qint64 n) override {
    if (socket_ == nullptr || socket_->state() != QAbstractSocket::ConnectedState) return 0;
    const qint64 place = kPlafondSocket - socket_->bytesToWrite();
    if (place <= 0) return 0;
    return socket_->write(d, std::min(n, place));
  }
  // Declared sequential like the socket itself, so QIODevice keeps no seek position for it.
  bool isSequential() const override { return true; }

 private:
  QTcpSocket* socket_;
};

// The generator is seeded once per thread and kept there, so callers on different threads share no
// state.
uint8_t OctetAleatoire() {
  thread_local std::mt19937 generateur{std::random_device{}()};
  return static_cast<uint8_t>(generateur() & 0xFF);
}

}  // namespace

// The prefix keeps this key text apart from the authentication one: code "abc" and name "nom" give
// "ID:abc/nom". Changing the order or the separators changes the key.
std::string CleIdentification(const std::string& code, const std::string& nom) { return "ID:" + code + "/" + nom; }

std::string CleAuthentification(const Identifiants& i) {
  return "AU:" + i.Code + "/" + i.MotDePasse + "/" + i.Nom + "/" + i.Second;
}

// Most of these handlers store the answer in a member and call ReponseRecue, which only sets
// flags. A caller blocked in Attendre resumes after the handler has returned and finds the member
// filled.
TCommunicationTcpClient::TCommunicationTcpClient() {
  auto lier = [this](auto corps) {
    return [this, corps](const AdresseSocket&, const AdresseConnexion& a, uint32_t, const uint8_t* d, int32_t n) {
      return corps(a, d, n);
    };
  };
  EnregistrerMessage(CM_ENVOYER_INFOS_VERSION, "CM_ENVOYER_INFOS_VERSION", kTailleVersion, kTailleVersion,
                     lier([this](auto&, const uint8_t* d, int32_t) {
                       VersionServeur = DecoderVersion(d);
                       ReponseRecue();
                       return true;
                     }));
  EnregistrerMessage(CM_ENVOYER_IDENT_CONNEXION, "CM_ENVOYER_IDENT_CONNEXION", 8, 8,
                     lier([this](const AdresseConnexion& adresse, const uint8_t* d, int32_t) {
                       const int32_t a = DecoderLE<int32_t>(d), b = DecoderLE<int32_t>(d + 4);
                       if (a == 0) {
                         if (b == identConnexion_) return true;  // a repeat
                         identConnexion_ = adresse.Ident;
                       }
                       // Both events are raised whatever the first integer is, but the host record
                       // goes out only when it is 0, after the subscribers have run.
                       if (SurIdentConnexion) SurIdentConnexion(this, a, b);
                       if (SurCommunicationPrete) SurCommunicationPrete(this, b);
                       if (a == 0) RepondreHost(AdresseLocale());
                       return true;
                     }));
  EnregistrerMessage(CM_REPONDRE_ORDRE_UTIL, "CM_REPONDRE_ORDRE_UTIL", 5, 5,
                     lier([this](const AdresseConnexion& a, const uint8_t* d, int32_t) {
                       // The value starts at offset 1, unaligned, so it is decoded byte-wise.
                       // ReponseRecue marks the wait as answered even when the result byte is 0,
                       // which is why EnvoyerOrdreUtilisateur tests that byte as well.
                       ResultatOrdreUtilisateur = d[0];
                       ValeurOrdreUtilisateur = DecoderLE<int32_t>(d + 1);
                       ReponseRecue();
                       if (SurReponseOrdreUtilisateur)
                         SurReponseOrdreUtilisateur(this, a.Ident, ResultatOrdreUtilisateur, ValeurOrdreUtilisateur);
                       return true;
                     }));
  EnregistrerMessage(CM_REPONDRE_TRAITEMENT_LONG, "CM_REPONDRE_TRAITEMENT_LONG", 1, 1,
                     lier([this](auto&, const uint8_t* d, int32_t) {
                       ResultatTraitementLong = d[0];
                       ReponseRecue();
                       return true;
                     }));
}

TCommunicationTcpClient::~TCommunicationTcpClient() {
  // An endpoint going away tells no one of its close: its subscribers may be going away too.
  fermetureSignalee_ = true;
  // Closed here because the base destructor could no longer reach this class's overrides, which
  // cut the socket and empty the buffers.
  if (Actif) Fermer(0, true);
  if (socket_) {
    // The signals are disconnected first, so the abort cannot call back into an object being
    // destroyed.
    socket_->disconnect();
    socket_->abort();
  }
}

// The socket is the context object of its own connections, so they and any queued read vanish with
// it.
void TCommunicationTcpClient::BrancherSocket() {
  socket_ = std::make_unique<QTcpSocket>();
  QTcpSocket* s = socket_.get();
  // Until this signal the socket takes nothing, so frames sent while connecting are in the queue.
  // They leave after the subscriber has run, and ahead of any it added.
  QObject::connect(s, &QTcpSocket::connected, s, [this] {
    SurConnexionEtablie();
    EcrireEnAttente();
  });
  QObject::connect(s, &QTcpSocket::disconnected, s, [this] { SurConnexionFermee(); });
  // Read from the queue rather than inside the signal: a handler that waits for the server
  // handles messages itself, and the socket signals no new bytes while its slot is running.
  QObject::connect(s, &QTcpSocket::readyRead, s,
                   [this, s] { QMetaObject::invokeMethod(s, [this] { Lecture(); }, Qt::QueuedConnection); });
  // Bytes that left make room under the socket limit, so the queue is drained further each time.
  QObject::connect(s, &QTcpSocket::bytesWritten, s, [this] { EcrireEnAttente(); });
  QObject::connect(s, &QTcpSocket::errorOccurred, s, [this, s](QAbstractSocket::SocketError e) {
    TErrorEvent evenement = eeGeneral;
    switch (e) {
      case QAbstractSocket::ConnectionRefusedError:
      case QAbstractSocket::HostNotFoundError:
      case QAbstractSocket::SocketTimeoutError:
      case QAbstractSocket::NetworkError:
        // The same Qt error counts as a reading error on a live connection and as a connection
        // error before one exists.
        evenement = s->state() == QAbstractSocket::ConnectedState ? eeReceive : eeConnect;
        break;
      // The peer's close becomes eeDisconnect, for which the default handling drops the socket but
      // shows no message.
      case QAbstractSocket::RemoteHostClosedError:
        evenement = eeDisconnect;
        break;
      default:
        break;
    }
    // 0 stays "no error": Qt numbers its first error 0.
    TraiterErreurSocket(evenement, static_cast<int32_t>(e) + 1, s->peerName().toStdString());
  });
}

// True means the attempt has started, not that the peer answered: success or failure comes later
// through the socket's signals. The port may be a number or a service name, and one that is
// neither answers false before the old socket is touched.
bool TCommunicationTcpClient::Activer() {
  try {
    identConnexion_ = 0;
    const std::string portTexte = LirePortDistant();
    int port = 0;
    if (const auto n = platform::EssayerTexteEnEntier(portTexte)) {
      port = *n;
    } else if (const servent* service = getservbyname(portTexte.c_str(), "tcp")) {
      // The service port comes in network byte order. Without the conversion, port 80 would read
      // as 20480 on a little-endian machine.
      port = ntohs(static_cast<uint16_t>(service->s_port));
    } else {
      return false;
    }
    std::string adresse = AdresseDistanteTexte;
    adresse.erase(std::remove(adresse.begin(), adresse.end(), ' '), adresse.end());
    if (socket_) {
      // The old socket is silenced before the abort, so replacing it is not reported as a loss.
      // Deletion is deferred because this may run inside one of its own signals, for instance when
      // a subscriber reopens the connection.
      socket_->disconnect();
      socket_->abort();
      socket_.release()->deleteLater();
    }
    BrancherSocket();
    // Clears what the last connection left. A raised fermetureSignalee_ would hide the next loss,
    // and half an old frame in a buffer would corrupt the start of the new exchange.
    fermetureSignalee_ = false;
    connexionEtablie_ = false;
    bufferEnvoi_.Vider();
    bufferReception_.Vider();
    QHostAddress ip;
    // A literal IPv4 address connects without a name lookup; any other text goes to the overload
    // that resolves host names.
    if (ip.setAddress(QString::fromStdString(adresse)) && ip.protocol() == QAbstractSocket::IPv4Protocol)
      socket_->connectToHost(ip, static_cast<quint16>(port));
    else
      socket_->connectToHost(QString::fromStdString(AdresseDistanteTexte), static_cast<quint16>(port));
    Actif = true;
    socket_->setSocketOption(QAbstractSocket::KeepAliveOption, 0);
    return true;
  } catch (...) {
    return false;
  }
}

// The raised fermetureEnCours_ makes SurConnexionFermee return at once if the teardown reaches it.
// Both directions go back to plain frames, so keys must be agreed again on the next connection.
bool TCommunicationTcpClient::Desactiver(uint8_t cause) {
  fermetureEnCours_ = true;
  TCommunicationTcp::Desactiver(cause);
  TimerMaintien().stop();
  ModeExclusifClient = false;
  CouperSocket();
  envoi_ = ModeLiaison{};
  reception_ = ModeLiaison{};
  bufferEnvoi_.Vider();
  bufferReception_.Vider();
  fermetureEnCours_ = false;
  // No answer can come any more: this releases a caller blocked in Attendre, which then gets 0.
  ReponseEchouee();
  // Our own close ends an established connection as the peer's does, and is told once: a peer's
  // close already told it before closing the endpoint.
  if (connexionEtablie_ && !fermetureSignalee_) {
    fermetureSignalee_ = true;
    // Raised only while the event runs, so a subscriber can tell our own close from the peer's.
    fermeturePropre_ = true;
    if (SurDeconnexion) SurDeconnexion(this, identConnexion_, 0);
    fermeturePropre_ = false;
  }
  return true;
}

void TCommunicationTcpClient::CouperSocket() {
  if (!socket_) return;
  // Our own close is not the peer's: no disconnection event for it.
  const bool bloque = socket_->blockSignals(true);
  socket_->abort();
  socket_->blockSignals(bloque);
}

// CouperSocket blocks the socket's signals, so the loss has to be handled by hand here or nobody
// would be told.
void TCommunicationTcpClient::DeconnecterSocket() {
  CouperSocket();
  SurConnexionFermee();
}

// Moves the queue into Qt's socket, then pushes it to the system, waiting at most 100 ms. What
// exceeds the socket limit or that delay stays behind.
void TCommunicationTcpClient::LaisserPartirTrames() {
  if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) {
    EcrireEnAttente();
    socket_->flush();
    socket_->waitForBytesWritten(100);
  }
}

// connexionEtablie_ is set before the event, so a subscriber that closes at once still gets its
// disconnection event. The timer comes last: after such a close Actif is false and it stays
// stopped.
void TCommunicationTcpClient::SurConnexionEtablie() {
  CodeErreur = 0;
  connexionEtablie_ = true;
  if (SurConnexion) SurConnexion(this, identConnexion_, 0);
  RedemarrerMaintien();
}

// A peer's close can arrive twice, as an error and then as the disconnected signal; the second
// finds fermetureSignalee_ raised and returns. Raising it before Fermer also keeps Desactiver from
// sending its own event, so subscribers are told once, after the endpoint has closed.
void TCommunicationTcpClient::SurConnexionFermee() {
  if (fermetureEnCours_ || fermetureSignalee_) return;
  fermetureSignalee_ = true;
  if (Actif) Fermer(0, false);
  if (SurDeconnexion) SurDeconnexion(this, identConnexion_, 0);
}

void TCommunicationTcpClient::Lecture() {
  if (!socket_) return;
  // Reading counts as activity, so the keep-alive interval starts again from here.
  TimerMaintien().stop();
  const int64_t avant = bufferReception_.Disponible();
  bufferReception_.RecevoirDepuisSocket(*socket_);
  RedemarrerMaintien();
  // Several readyRead signals can each queue a call; one that finds no new bytes has nothing to
  // dispatch.
  if (bufferReception_.Disponible() == avant) return;
  const QHostAddress ip = socket_->peerAddress();
  const AdresseSocket pair{ip.toIPv4Address(), socket_->peerPort()};
  if (!TraiterDonneesRecues(bufferReception_, pair, reception_)) {
    // A plain frame on an encrypted direction: whoever sent it is not the authenticated peer.
    bufferReception_.Vider();
    Fermer(0, true);
  }
}

// An address of another kind is ignored without an error. Encryption happens before queuing, so a
// later key change does not touch frames already waiting.
void TCommunicationTcpClient::EmettreTrame(const AdresseConnexion& adresse, const std::string& trame) {
  if (adresse.Genre != kGenreConnexion) return;
  EcrireSurSocket(ChiffrerTrame(trame, envoi_, Codec));
}

void TCommunicationTcpClient::EcrireSurSocket(const std::string& octets) {
  TimerMaintien().stop();
  size_t fait = 0;
  try {
    // Writes directly only when the queue is empty, otherwise these bytes would overtake older
    // ones. With room for 1500 bytes, a frame of 3000 gives 1024, then 476 of the next 1024; the
    // short write ends the loop and 1500 bytes are queued.
    if (bufferEnvoi_.EstVide() && socket_) {
      SocketLimitee sortie(socket_.get());
      while (fait < octets.size()) {
        const qint64 n = static_cast<qint64>(std::min<size_t>(octets.size() - fait, 1024));
        const qint64 pris = sortie.write(octets.data() + fait, n);
        if (pris > 0) fait += static_cast<size_t>(pris);
        if (pris != n) break;
      }
    }
  } catch (...) {
    // Part of a frame may have left: the peer would read what follows as garbage.
    Fermer(0, true);
    return;
  }
  bufferEnvoi_.Ajouter(octets.data() + fait, static_cast<int64_t>(octets.size() - fait));
  if (bufferEnvoi_.Disponible() > kPlafondEnvoi) {
    FermerConnexion();
    return;
  }
  RedemarrerMaintien();
}

void TCommunicationTcpClient::EcrireEnAttente() {
  if (!socket_ || bufferEnvoi_.EstVide()) return;
  SocketLimitee sortie(socket_.get());
  bufferEnvoi_.EnvoyerVersSocket(sortie);
}

void TCommunicationTcpClient::EnvoyerMaintienConnexion() { EnvoyerMessage(AdresseLocale(), 0); }

// A record of the wrong size is ignored and reading goes on; for a whole one, the answer of the
// notification decides whether it does.
bool TCommunicationTcpClient::TraiterEnvoyerHost(const AdresseSocket&, const AdresseConnexion& a, uint32_t,
                                                 const uint8_t* d, int32_t n) {
  if (n != kTailleHostServeur) return true;
  return NotifierReceptionHostServeur(a.Ident, d);
}

bool TCommunicationTcpClient::TraiterDemanderHost(const AdresseSocket&, const AdresseConnexion&, uint32_t,
                                                  const uint8_t*, int32_t) {
  RepondreHost(AdresseLocale());
  return true;
}

// Unlike the base version, this one keeps a flag, so AppliquerModeExclusif for GP_Serveur can
// report a change on a client.
bool TCommunicationTcpClient::FixerModeExclusifServeur(bool valeur) {
  const bool change = ModeExclusifServeur != valeur;
  ModeExclusifServeur = valeur;
  return change;
}

bool TCommunicationTcpClient::FixerVerrouExclusifServeur(bool valeur) {
  const bool change = VerrouExclusifServeur != valeur;
  VerrouExclusifServeur = valeur;
  return change;
}

// Always succeeds, and takes any direction other than 0 as receiving. The pointers lead to the
// members themselves, which is how EcrireCles changes the keys in use.
bool TCommunicationTcpClient::LireEnregistrementConnexion(int direction, TBufferDynamique*& buffer,
                                                          ModeLiaison*& mode) {
  buffer = direction == 0 ? &bufferEnvoi_ : &bufferReception_;
  mode = direction == 0 ? &envoi_ : &reception_;
  return true;
}

// Releasing the stream being sent also counts as an answer, so a caller waiting for the transfer
// to end resumes.
void TCommunicationTcpClient::LibererStreamEmis() {
  TCommunicationTcp::LibererStreamEmis();
  ReponseRecue();
}

void TCommunicationTcpClient::DebutChargementBase() {
  BaseDemandee = true;
  if (SurDebutChargementBase) SurDebutChargementBase(this);
}

void TCommunicationTcpClient::FinChargementBase() {
  // FinChargementEnCours is true only during the event, and BaseDemandee is cleared after it, so
  // the subscriber still sees the base as requested.
  FinChargementEnCours = true;
  if (SurFinChargementBase) SurFinChargementBase(this);
  FinChargementEnCours = false;
  BaseDemandee = false;
}

// A result of 1 says that an answer arrived, not that it was favourable.
void TCommunicationTcpClient::ReponseRecue() {
  reponseArrivee_ = true;
  resultat_ = 1;
}

void TCommunicationTcpClient::ReponseEchouee() {
  reponseArrivee_ = true;
  resultat_ = 0;
}

// Runs the message loop, so handlers, timers and further reads execute inside this call and state
// may have changed on return. A delay of 0 sets no deadline. The timer is local: once the wait
// ends it cannot fail a later one.
void TCommunicationTcpClient::Attendre(int delai) {
  std::unique_ptr<QTimer> minuteur;
  if (delai > 0) {
    minuteur = std::make_unique<QTimer>();
    minuteur->setSingleShot(true);
    QObject::connect(minuteur.get(), &QTimer::timeout, [this] { ReponseEchouee(); });
    minuteur->start(delai);
  }
  while (!reponseArrivee_ && !SeTermine()) platform::AttendreMessage();
}

uint8_t TCommunicationTcpClient::EnvoyerDonneesEtAttendre(const AdresseConnexion& adresse, uint32_t code,
                                                          const void* donnees, int32_t taille, int delai) {
  Attendre(0);  // a wait still pending is waited for first
  // A closed connection could never answer: the wait would never end.
  if (!Actif || SeTermine()) return 0;
  const uint8_t sauve = resultat_;
  // The flag is lowered before sending because a failed write closes the endpoint, which raises it
  // again; lowered afterwards, that failure would be lost and the wait would not end.
  reponseArrivee_ = false;
  EnvoyerMessageAvecDonnees(adresse, code, taille, donnees);
  Attendre(delai);
  // When the wait ended because the application is terminating, no answer came and resultat_ is
  // stale, hence 0. Raising the flag again lets the next call pass its opening wait.
  const uint8_t resultat = reponseArrivee_ ? resultat_ : 0;
  reponseArrivee_ = true;
  resultat_ = sauve;
  return resultat;
}

uint8_t TCommunicationTcpClient::EnvoyerEtAttendre(const AdresseConnexion& adresse, uint32_t code, int delai) {
  return EnvoyerDonneesEtAttendre(adresse, code, nullptr, 0, delai);
}

// The profile takes bytes 0 to 3 and the status byte 4; the last three stay zero.
void TCommunicationTcpClient::EnvoyerLogin(int32_t ident, int32_t profilServeur, uint8_t statut) {
  uint8_t p[8] = {};
  EncoderLE<int32_t>(profilServeur, p);
  p[4] = statut;
  EnvoyerMessageAvecDonnees(AdresseConnexionClient(ident), CM_LOGIN, 8, p);
}

void TCommunicationTcpClient::EnvoyerLogout(int32_t ident) {
  EnvoyerMessage(AdresseConnexionClient(ident), CM_LOGOUT);
  // The flags are cleared directly, not through AppliquerModeExclusif, so no change event is
  // raised.
  ModeExclusifClient = false;
  ModeExclusifServeur = false;
}

// Draws 16 different positions among 32 and sends them encrypted under a key text made from the
// code, cut to 3 characters, and the name, cut to 30. positions_ is kept because DisperserValeur
// places its bytes by it, so this call must come first.
void TCommunicationTcpClient::EnvoyerIdentification(int32_t ident, const std::string& code, const std::string& nom) {
  bool pris[32] = {};
  positions_.assign(16, '\0');
  thread_local std::mt19937 generateur{std::random_device{}()};
  for (int i = 0; i < 16; ++i) {
    // k counts free positions only, and its range shrinks with each draw, so the search ends
    // before 32. With 0 and 2 taken and k = 1, position 1 brings k to 0 and position 3 is chosen.
    int k = std::uniform_int_distribution<int>(0, 31 - i)(generateur);
    int position = 0;
    for (;; ++position)
      if (!pris[position] && k-- == 0) break;
    pris[position] = true;
    // The position fills the low five bits and random bits the top three: position 3 with 0xA0 is
    // stored as 0xA3, and masking with 31 gives 3 back.
    positions_[static_cast<size_t>(i)] = static_cast<char>(position | (OctetAleatoire() & 0xE0));
  }
  const std::string bloc =
      TClassCryptageClientServeur::ChiffrerBloc(CleIdentification(code.substr(0, 3), nom.substr(0, 30)), positions_);
  EnvoyerMessageAvecDonnees(AdresseDestinataireClient(ident), CM_IDENTIFICATION, static_cast<int32_t>(bloc.size()),
                            bloc.data());
}

// Hides up to 16 bytes of the value among 32 random ones, at the positions last drawn: if
// positions_[0] is 0xA3, the first byte goes to index 3. A shorter value, or missing positions,
// places fewer bytes and leaves random ones in their stead.
std::string TCommunicationTcpClient::DisperserValeur(const std::string& valeur) const {
  std::string disperses(32, '\0');
  for (char& c : disperses) c = static_cast<char>(OctetAleatoire());
  for (size_t i = 0; i < 16 && i < valeur.size() && i < positions_.size(); ++i)
    disperses[static_cast<uint8_t>(positions_[i]) & 31] = valeur[i];
  return disperses;
}

void TCommunicationTcpClient::EnvoyerAuthentification(int32_t ident, const std::string& disperses,
                                                      const Identifiants& identifiants) {
  // Draws 16 new random bytes for each attempt and keeps them in the member after sending. The
  // clear text is always 48 bytes: the dispersed value, cut or zero-padded to 32, then these 16.
  aleatoireAuthentification_.assign(16, '\0');
  for (char& c : aleatoireAuthentification_) c = static_cast<char>(OctetAleatoire());
  std::string clair = disperses.substr(0, 32);
  clair.resize(32, '\0');
  clair += aleatoireAuthentification_;
  const std::string bloc = TClassCryptageClientServeur::ChiffrerBloc(CleAuthentification(identifiants), clair);
  EnvoyerMessageAvecDonnees(AdresseDestinataireClient(ident), CM_AUTHENTIFICATION, static_cast<int32_t>(bloc.size()),
                            bloc.data());
}

void TCommunicationTcpClient::DemanderModeExclusif(const AdresseConnexion& adresse, uint8_t action,
                                                   const std::string& infos) {
  // One action byte, one length byte and 200 characters make the 202 bytes; the rest of the record
  // starts at zero.
  uint8_t p[202] = {action};
  EncoderChaineCourte(infos, 200, p + 1);
  EnvoyerMessageAvecDonnees(adresse, CM_DEMANDER_MODE_EXCLUSIF, 202, p);
}

// Without waiting, true only means the message was handed over for sending. With waiting, it means
// an answer arrived before the wait failed.
bool TCommunicationTcpClient::LibererModeExclusif(const AdresseConnexion& adresse, bool validation, uint8_t action,
                                                  bool attendre) {
  const uint8_t p[2] = {static_cast<uint8_t>(validation ? 1 : 0), action};
  if (!attendre) {
    EnvoyerMessageAvecDonnees(adresse, CM_LIBERER_MODE_EXCLUSIF, 2, p);
    return true;
  }
  return EnvoyerDonneesEtAttendre(adresse, CM_LIBERER_MODE_EXCLUSIF, p, 2) != 0;
}

uint8_t TCommunicationTcpClient::DemanderSauvegarde(const AdresseConnexion& adresse, uint8_t octet) {
  return EnvoyerDonneesEtAttendre(adresse, CM_DEMANDER_SAUVEGARDE, &octet, 1);
}

bool TCommunicationTcpClient::EnvoyerOrdreUtilisateur(uint32_t code, const void* donnees, int32_t taille,
                                                      bool attendre, int32_t* valeur) {
  if (!attendre) {
    EnvoyerMessageAvecDonnees(AdresseLocale(), code, taille, donnees);
    return true;
  }
  // The arrival of an answer is tested first, because ResultatOrdreUtilisateur still holds the
  // previous order's result until a new one comes. On failure *valeur is left untouched.
  const bool reussi = EnvoyerDonneesEtAttendre(AdresseLocale(), code, donnees, taille) != 0 &&
                      ResultatOrdreUtilisateur != 0;
  if (reussi && valeur != nullptr) *valeur = ValeurOrdreUtilisateur;
  return reussi;
}

}  // namespace velcor::reseau
