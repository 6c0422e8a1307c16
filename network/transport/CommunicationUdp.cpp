/*
 * Exchanges framed messages over one UDP socket and keeps a table of the peers heard from. An
 * incoming datagram goes from `Lecture` to `RecevoirDatagramme`, which checks its framing, has
 * `LireEnregistrementPair` find or create the sender, then hands the bytes to the message handling
 * of the base class. Outgoing frames pass through `EmettreTrame`, which picks the broadcast
 * address, one peer or all peers. `pairs_` owns the peers by number and `numerosParAdresse_` maps
 * an address to that number, so both must change together. The timers run from a successful
 * `Activer` until `Desactiver`, one announcing presence, the other expiring silent peers.
 */
#include "network/transport/CommunicationUdp.h"

#include <netdb.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

#include "network/transport/FormatRequete.h"
#include "network/transport/FormatTrame.h"
#include "platform/core/Collation.h"
#include "platform/core/Conversions.h"
#include "platform/core/Format.h"

namespace velcor::reseau {

namespace {

constexpr int32_t kErreurBloquante = 10035, kErreurAdresseUtilisee = 10048, kErreurNomInconnu = 11004;

// A port text as a number, else as a "udp" service name; -1 when neither.
int PortUdp(const std::string& texte) {
  // A numeric text is settled here: "70000" gives -1 and is not tried as a service name.
  if (const auto n = platform::EssayerTexteEnEntier(texte)) return (*n >= 0 && *n <= 65535) ? *n : -1;
  // The service table holds the port in network byte order, hence `ntohs`.
  if (const servent* s = getservbyname(texte.c_str(), "udp")) return ntohs(static_cast<uint16_t>(s->s_port));
  return -1;
}

// Little-endian: bytes 0x30, 0xC0 give 0xC030, or 49200.
uint16_t LireMot(const uint8_t* d) { return static_cast<uint16_t>(d[0] | (d[1] << 8)); }

// The port fills the low 16 bits and the address the bits above, so distinct pairs never collide:
// address 1 with port 2 gives 65538.
uint64_t CleAdresse(const AdresseSocket& a) { return (uint64_t{a.Ipv4} << 16) | a.Port; }

}  // namespace

// The length is read little-endian from bytes 2 to 5 and must equal what follows the 6-byte
// header: a 10-byte datagram must announce 4. Going through `int32_t` turns 0xFFFFFFFF into -1,
// which is refused.
bool DatagrammeEstUneTrame(const uint8_t* d, int64_t n) {
  if (n < 6) return false;
  const int64_t longueur = static_cast<int32_t>(d[2] | (d[3] << 8) | (d[4] << 16) | (uint32_t{d[5]} << 24));
  return longueur >= 0 && longueur == n - 6;
}

// The size alone selects the layout, and any other size returns false with `h` untouched. Both
// layouts start with the same two names; the older one has its port one byte further on and
// carries no version or profile, which get default values.
bool DecoderHostServeur(const uint8_t* d, int32_t n, HostServeur& h) {
  if (n != kTailleHostServeur && n != kTailleHostServeurAncien) return false;
  h.NomHote = DecoderChaineCourte(d, 50);
  h.NomApplication = DecoderChaineCourte(d + 51, 30);
  if (n == kTailleHostServeur) {
    h.PortTcp = LireMot(d + 83);
    h.Version = DecoderVersion(d + 85);
    h.IdentProfilServeur = static_cast<int32_t>(d[357] | (d[358] << 8) | (d[359] << 16) | (uint32_t{d[360]} << 24));
  } else {
    h.PortTcp = LireMot(d + 84);
    h.Version = TypeVersion{};
    h.IdentProfilServeur = 0;
  }
  return true;
}

std::string EncoderHostServeur(const HostServeur& h) {
  // Zero-filled first, so bytes that no field writes, such as byte 82, go out as zero.
  std::string s(kTailleHostServeur, '\0');
  auto* d = reinterpret_cast<uint8_t*>(s.data());
  EncoderChaineCourte(h.NomHote, 50, d);
  EncoderChaineCourte(h.NomApplication, 30, d + 51);
  d[83] = static_cast<uint8_t>(h.PortTcp);
  d[84] = static_cast<uint8_t>(h.PortTcp >> 8);
  const std::string v = EncoderVersion(h.Version);
  // The version has bytes 85 to 356, so its encoding must not exceed 272 bytes or it runs into the
  // profile number.
  std::copy(v.begin(), v.end(), s.begin() + 85);
  // Low byte first, as the decoder reads it: 0x01020304 is stored as 04 03 02 01.
  for (int i = 0; i < 4; ++i) d[357 + i] = static_cast<uint8_t>(static_cast<uint32_t>(h.IdentProfilServeur) >> (8 * i));
  return s;
}

// ---- TCommunicationUdp ----

TCommunicationUdp::TCommunicationUdp() = default;

TCommunicationUdp::~TCommunicationUdp() {
  if (socket_) socket_->close();
}

// The texts are Latin-1 bytes. A hexadecimal escape absorbs every hex digit after it, so an accent
// followed by a letter from a to f would need the literal split in two.
std::string TCommunicationUdp::TexteErreur(int32_t code) const {
  if (code == kErreurAdresseUtilisee)
    return platform::Format("Impossible d'activer le port udp '%s' car il est utilis\xE9 par une autre application.",
                            {PortLocal});
  if (code == kErreurNomInconnu)
    return platform::Format("R\xE9solution du port udp '%s' impossible. V\xE9rifier la configuration r\xE9seau.",
                            {PortLocal});
  return "Une erreur r\xE9seau est survenue sur la communication UDP";
}

// An unresolved port skips the socket altogether. On any failure `socket_` ends up null, which the
// other methods read as inactive, and the base class is activated only once the bind has
// succeeded.
bool TCommunicationUdp::Activer() {
  DerniereErreur = 0;
  const int port = PortUdp(PortLocal);
  const auto adresse = QHostAddress(QString::fromStdString(AdresseLocaleTexte.empty() ? "0.0.0.0" : AdresseLocaleTexte));
  if (port < 0) {
    DerniereErreur = kErreurNomInconnu;
  } else {
    socket_ = std::make_unique<QUdpSocket>();
    // Broadcasts are allowed on a Qt UDP socket; binding without sharing makes a port in use an error.
    if (!socket_->bind(adresse, static_cast<quint16>(port), QAbstractSocket::DontShareAddress))
      DerniereErreur = socket_->error() == QAbstractSocket::AddressInUseError ? kErreurAdresseUtilisee : 1;
  }
  if (DerniereErreur != 0) {
    if (DerniereErreur != kErreurBloquante && AfficherInformationReseau)
      AfficherInformationReseau(TexteErreur(DerniereErreur), std::string());
    socket_.reset();
    return false;
  }
  // With the socket as context object, the connection disappears when the socket is destroyed.
  QObject::connect(socket_.get(), &QUdpSocket::readyRead, socket_.get(), [this] { Lecture(); });
  return TCommunicationIp::Activer();
}

bool TCommunicationUdp::Desactiver(uint8_t cause) {
  TCommunicationIp::Desactiver(cause);
  if (socket_) {
    socket_->close();
    // Closing may come from a handler of this socket's own datagram: freed once it returns.
    socket_.release()->deleteLater();
  }
  return true;
}

void TCommunicationUdp::EnvoyerDatagramme(const std::string& octets, uint32_t ipv4, uint16_t port) {
  if (!socket_) return;
  // `QHostAddress` takes the address in host byte order, the same form `toIPv4Address` gave on
  // reception, so no swap is needed.
  socket_->writeDatagram(octets.data(), static_cast<qint64>(octets.size()), QHostAddress(ipv4), port);
}

void TCommunicationUdp::Lecture() {
  // `socket_` is tested on each turn because a message handler may call `Desactiver`, which
  // empties it in the middle of the loop.
  while (socket_ && socket_->hasPendingDatagrams()) {
    // Anything beyond the maximum size is cut off; the shortened datagram then fails the length
    // check in `RecevoirDatagramme`.
    const QNetworkDatagram recu = socket_->receiveDatagram(kTailleMaxDatagramme);
    const QByteArray octets = recu.data();
    const AdresseSocket pair{recu.senderAddress().toIPv4Address(), static_cast<uint16_t>(recu.senderPort())};
    // Our own broadcast coming back.
    if (pair.Port == socket_->localPort()) {
      bool propre = false;
      // Interfaces are listed only when the sender's port equals ours. Both port and address must
      // match, so another machine using the same port is still heard.
      for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && a.toIPv4Address() == pair.Ipv4) propre = true;
      if (propre) continue;
    }
    RecevoirDatagramme(pair, reinterpret_cast<const uint8_t*>(octets.constData()), octets.size());
  }
}

void TCommunicationUdp::RecevoirDatagramme(const AdresseSocket& pair, const uint8_t* octets, int64_t taille) {
  if (!PeutRecevoir() || taille <= 0) return;
  // Each datagram stands alone: a frame announcing more (or less) than its datagram holds is
  // dropped with it, and never takes the sender's next datagrams as its data.
  if (!DatagrammeEstUneTrame(octets, taille)) return;
  TBufferDynamique* buffer = nullptr;
  ModeLiaison* mode = nullptr;
  // Comes after the framing check, so a malformed datagram neither creates a peer nor refreshes
  // its activity. Only `mode` is used from the record.
  if (!LireEnregistrementPair(pair, 1, buffer, mode)) return;
  // Read from a buffer of its own: nothing of it stays with the peer.
  TBufferDynamique datagramme;
  datagramme.Ajouter(octets, taille);
  TraiterDonneesRecues(datagramme, pair, *mode);
}

// ---- TCommunicationUdpClient ----

TCommunicationUdpClient::TCommunicationUdpClient()
    : timerPresence_(std::make_unique<QTimer>()), timerExpiration_(std::make_unique<QTimer>()) {
  timerPresence_->setInterval(kDelaiPresence);
  QObject::connect(timerPresence_.get(), &QTimer::timeout, timerPresence_.get(), [this] { EnvoyerPresence(); });
  timerExpiration_->setInterval(1000);
  QObject::connect(timerExpiration_.get(), &QTimer::timeout, timerExpiration_.get(), [this] { ExpirerPairs(); });
  // Shared ownership keeps the timer alive inside `Horloge`, since `std::function` needs a
  // copyable callable. It yields elapsed milliseconds, unaffected by changes to the system time.
  auto horloge = std::make_shared<QElapsedTimer>();
  horloge->start();
  Horloge = [horloge] { return horloge->elapsed(); };
  EnregistrerMessage(CM_SIGNALER_PRESENCE, "CM_SIGNALER_PRESENCE", 0, 0,
                     [this](const AdresseSocket&, const AdresseConnexion&, uint32_t, const uint8_t*, int32_t) {
                       return TraiterSignalerPresence();
                     });
}

TCommunicationUdpClient::~TCommunicationUdpClient() {
  pairs_.clear();
  numerosParAdresse_.clear();
}

bool TCommunicationUdpClient::Activer() {
  // Peers left from an earlier activation go through `SupprimerPair`, so their loss is told before
  // the table starts afresh.
  ViderPairs();
  if (!TCommunicationUdp::Activer()) return false;
  timerPresence_->start();
  timerExpiration_->start();
  // Announces at once instead of waiting for the first timer interval.
  EnvoyerPresence();
  return true;
}

bool TCommunicationUdpClient::Desactiver(uint8_t cause) {
  timerPresence_->stop();
  timerExpiration_->stop();
  TCommunicationUdp::Desactiver(cause);
  // Cleared directly, without the per-peer loss notification of `SupprimerPair`; a single change
  // notification follows.
  pairs_.clear();
  numerosParAdresse_.clear();
  NotifierChangementPairs();
  return true;
}

void TCommunicationUdpClient::EnvoyerPresence() {
  uint8_t p[kTaillePresence] = {};
  p[0] = GenreProcess;
  EncoderChaineCourte(NomApplication, 10, p + 1);
  EnvoyerMessageAvecDonnees({0, kGenreDiffusion}, CM_PRESENCE, kTaillePresence, p);
}

void TCommunicationUdpClient::EmettreTrame(const AdresseConnexion& adresse, const std::string& trame) {
  // Encrypted once, with the one sending mode shared by all peers, so each recipient gets
  // identical bytes.
  const std::string octets = ChiffrerTrame(trame, envoi_, Codec);
  if (adresse.Genre == kGenreDiffusion) {
    const int port = PortUdp(PortDistant);
    const auto cible = QHostAddress(QString::fromStdString(AdresseDiffusion));
    // An unresolvable remote port falls back to 49200.
    EnvoyerDatagramme(octets, cible.toIPv4Address(), static_cast<uint16_t>(port < 0 ? 49200 : port));
  } else if (adresse.Genre == kGenreConnexion) {
    if (PairUdp* p = ChercherPairParNumero(adresse.Ident)) EnvoyerDatagramme(octets, p->Adresse.Ipv4, p->Adresse.Port);
  } else if (adresse.Genre == kGenreTousPairs) {
    for (const auto& [n, p] : pairs_) EnvoyerDatagramme(octets, p->Adresse.Ipv4, p->Adresse.Port);
  }
}

PairUdp* TCommunicationUdpClient::ChercherPair(const AdresseSocket& a) {
  const auto it = numerosParAdresse_.find(CleAdresse(a));
  return it == numerosParAdresse_.end() ? nullptr : ChercherPairParNumero(it->second);
}

// When the table is full, evicts the least recently active peer whose host is still unknown. With
// activity times 200 (host known), 300 and 500 (unknown), the one at 300 goes. If every host is
// known, nothing is evicted and the newcomer is refused.
bool TCommunicationUdpClient::FairePlace() {
  if (pairs_.size() < kNombreMaxPairs) return true;
  const PairUdp* plusAncien = nullptr;
  for (const auto& [n, p] : pairs_)
    if (!p->HoteConnu && (!plusAncien || p->DerniereActivite < plusAncien->DerniereActivite)) plusAncien = p.get();
  if (!plusAncien) return false;
  // No change notification here: the caller sends one after adding the new peer, covering both
  // changes.
  SupprimerPair(plusAncien->Numero, false);
  return true;
}

PairUdp* TCommunicationUdpClient::ChercherPairParNumero(int32_t numero) {
  const auto it = pairs_.find(numero);
  return it == pairs_.end() ? nullptr : it->second.get();
}

bool TCommunicationUdpClient::LireEnregistrementPair(const AdresseSocket& adresse, int, TBufferDynamique*& buffer,
                                                     ModeLiaison*& mode) {
  PairUdp* p = ChercherPair(adresse);
  if (p) {
    p->DerniereActivite = Horloge();
  } else {
    // Acceptance is tested first, so a refused address never costs an existing peer its place.
    if (!AccepterConnexion(adresse) || !FairePlace()) return false;
    auto nouveau = std::make_unique<PairUdp>();
    nouveau->Adresse = adresse;
    nouveau->Numero = prochainPair_++;
    nouveau->DerniereActivite = Horloge();
    // The raw pointer stays valid after the move below, since only ownership passes to the map.
    p = nouveau.get();
    numerosParAdresse_[CleAdresse(adresse)] = p->Numero;
    pairs_[p->Numero] = std::move(nouveau);
    NotifierChangementPairs();
    // Must follow the insertion: `EmettreTrame` resolves a `kGenreConnexion` address through
    // `pairs_`.
    DemanderHost({p->Numero, kGenreConnexion});
  }
  buffer = &p->Reception;
  mode = &reception_;
  return true;
}

void TCommunicationUdpClient::SupprimerPair(int32_t numero, bool notifier) {
  if (!pairs_.count(numero)) return;
  // Told while the peer is still in the table, so a handler can look it up. The handler may also
  // remove it, hence the fresh search afterwards.
  NotifierPerteConnexion(numero);
  const auto it = pairs_.find(numero);
  if (it == pairs_.end()) return;
  // Erased first because the key is computed from the record that the next line destroys.
  numerosParAdresse_.erase(CleAdresse(it->second->Adresse));
  pairs_.erase(it);
  if (notifier) NotifierChangementPairs();
}

void TCommunicationUdpClient::ViderPairs() {
  // Numbers are copied out because `SupprimerPair` erases from `pairs_`, which would invalidate a
  // loop running over it.
  std::vector<int32_t> numeros;
  for (const auto& [n, p] : pairs_) numeros.push_back(n);
  for (int32_t n : numeros) SupprimerPair(n, false);
}

void TCommunicationUdpClient::NotifierChangementPairs() {
  if (SurChangementPairs) SurChangementPairs(this);
}

// Collects first, then removes, for the same reason as `ViderPairs`. A peer silent for exactly the
// delay is already lost.
void TCommunicationUdpClient::ExpirerPairs() {
  const int64_t maintenant = Horloge();
  std::vector<int32_t> perdus;
  for (const auto& [n, p] : pairs_)
    if (maintenant - p->DerniereActivite >= kDelaiExpirationPair) perdus.push_back(n);
  for (int32_t n : perdus) SupprimerPair(n, true);
}

// Known hosts come first, then names in order regardless of case; ties keep the order of `pairs_`.
// The pointers belong to the table and last only until their peer is removed.
std::vector<const PairUdp*> TCommunicationUdpClient::PairsParHote() const {
  std::vector<const PairUdp*> liste;
  for (const auto& [n, p] : pairs_) liste.push_back(p.get());
  std::stable_sort(liste.begin(), liste.end(), [](const PairUdp* a, const PairUdp* b) {
    if (a->HoteConnu != b->HoteConnu) return a->HoteConnu;
    return platform::ComparerTexteSansCasse(a->NomHote, b->NomHote) < 0;
  });
  return liste;
}

bool TCommunicationUdpClient::TraiterEnvoyerHost(const AdresseSocket& pair, const AdresseConnexion& adresse, uint32_t,
                                                 const uint8_t* donnees, int32_t taille) {
  HostServeur h;
  // A block of unexpected size is ignored but still counts as handled.
  if (!DecoderHostServeur(donnees, taille, h)) return true;
  PairUdp* p = ChercherPair(pair);
  if (!p) return true;
  p->NomHote = h.NomHote;
  p->NomApplication = h.NomApplication;
  p->PortTcp = h.PortTcp;
  p->Version = h.Version;
  p->HoteConnu = true;
  // Encoded again rather than passed through, so listeners get the current layout even when the
  // peer sent the older one.
  const std::string forme = EncoderHostServeur(h);
  (void)adresse;
  const bool r = NotifierReceptionHostServeur(p->Numero, reinterpret_cast<const uint8_t*>(forme.data()));
  NotifierChangementPairs();
  return r;
}

bool TCommunicationUdpClient::TraiterDemanderHost(const AdresseSocket& pair, const AdresseConnexion&, uint32_t,
                                                  const uint8_t*, int32_t) {
  // `RecevoirDatagramme` has already registered the sender, so a first-time asker is found here
  // too.
  if (PairUdp* p = ChercherPair(pair)) RepondreHost({p->Numero, kGenreConnexion});
  return true;
}

}  // namespace velcor::reseau
