/*
 * Runs the peer on the Qt event loop: bytes read from a socket are cut into frames, decrypted when
 * the connection has a session key, inflated and parsed into a message, which goes to the Script
 * and, unless taken there, to the built-in answers. Replies go back through the mirror-image
 * codec. Identification has to precede authentication, because the second step checks against the
 * code, positions and value the first one stored in the connection; success then switches that
 * connection to encrypted frames. A closed connection stays listed and marked until RetirerFermees
 * drops it, so references held by running handlers survive a close.
 */
#include "tests/peer/PairServeur.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace pair_essai {

namespace {

constexpr uint32_t kIdentConnexion = 0x110002;
constexpr uint32_t kDemanderHost = 3, kEnvoyerHost = 6;
constexpr uint32_t kIdentification = 0x40101, kRepIdentification = 0x40102;
constexpr uint32_t kAuthentification = 0x40103, kRepAuthentification = 0x40104;
constexpr uint32_t kLogin = 0x40001, kRepLogin = 0x40003;
// 10 MiB, the bound on both sides of the compression: a frame may announce this much plus 64
// bytes, and inflating stops once its output passes this much plus the 15-byte message header.
constexpr int32_t kMax = 10485760;

// CTR mode XORs the data with a key stream, so this one function both encrypts and decrypts. The
// first counter is the zero block encrypted under the same key, which lets both ends derive it
// without sending it.
std::string Ctr(const std::string& cleTexte, const std::string& entree) {
  const std::string k = Md5(cleTexte);
  const auto* cle = reinterpret_cast<const unsigned char*>(k.data());
  unsigned char zero[16] = {}, iv[32] = {};
  int n = 0;
  EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(c, EVP_aes_128_ecb(), nullptr, cle, nullptr);
  EVP_CIPHER_CTX_set_padding(c, 0);
  EVP_EncryptUpdate(c, iv, &n, zero, 16);
  EVP_EncryptInit_ex(c, EVP_aes_128_ctr(), nullptr, cle, iv);
  std::string sortie(entree.size(), '\0');
  // CTR gives one output byte per input byte, so the update alone produces the whole result and no
  // final call is needed.
  EVP_EncryptUpdate(c, reinterpret_cast<unsigned char*>(sortie.data()), &n,
                    reinterpret_cast<const unsigned char*>(entree.data()), static_cast<int>(entree.size()));
  EVP_CIPHER_CTX_free(c);
  return sortie;
}

std::string Aleatoire(size_t n) {
  std::string s(n, '\0');
  RAND_bytes(reinterpret_cast<unsigned char*>(s.data()), static_cast<int>(n));
  return s;
}

// Whether the process has descriptors left for more connections. Qt retries an accept the system
// refuses for want of one at once and forever (its listener keeps the first error it met, the empty
// queue that ends any burst, and takes the refusal for that): accepting pauses before that. The
// count needs a descriptor of its own: when even that one is refused, none is left.
bool DescripteursLibres() {
  rlimit limite{};
  if (::getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) return true;
  std::error_code e;
  size_t ouverts = 0;
  // The iteration's own descriptor is listed too, so it is part of the count. An error leaves the
  // loop and is judged below.
  for (std::filesystem::directory_iterator i("/proc/self/fd", e), fin; !e && i != fin; i.increment(e)) ++ouverts;
  // An error other than descriptor exhaustion, such as a missing /proc, says nothing about the
  // limit, so accepting goes on.
  if (e) return e.value() != EMFILE && e.value() != ENFILE;
  // Keeps 16 descriptors in reserve: with a limit of 1024, 1007 open ones still pass (1023 < 1024)
  // and 1008 do not.
  return ouverts + 16 < limite.rlim_cur;
}

// A message shorter than what its code reads: the connection's handling stops there.
void Exiger(const MessageRecu& m, size_t n) {
  // Called before fixed offsets are read from a payload. Lire catches the exception and closes the
  // connection, with this text as the detail given to SurRefus.
  if (m.Donnees.size() < n)
    throw std::length_error("message " + std::to_string(m.Code) + " de " + std::to_string(m.Donnees.size()) +
                            " octets, " + std::to_string(n) + " attendus");
}

// True only if the zlib stream reached its end mark. Truncated or corrupt input gives false, as
// does output that passes the bound before the end; `sortie` may then hold a partial result that
// must not be used.
bool Inflater(const std::string& z, std::string& sortie) {
  z_stream f{};
  if (inflateInit(&f) != Z_OK) return false;
  f.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.data()));
  f.avail_in = static_cast<uInt>(z.size());
  sortie.clear();
  char morceau[65536];
  int r;
  do {
    f.next_out = reinterpret_cast<Bytef*>(morceau);
    f.avail_out = sizeof morceau;
    r = inflate(&f, Z_NO_FLUSH);
    sortie.append(morceau, sizeof morceau - f.avail_out);
  } while (r == Z_OK && sortie.size() <= static_cast<size_t>(kMax) + 15);
  inflateEnd(&f);
  return r == Z_STREAM_END;
}

}  // namespace

int64_t Maintenant() {
  // Started by the first call, so times are small numbers counted from there and are comparable
  // only within this process.
  static QElapsedTimer horloge = [] {
    QElapsedTimer h;
    h.start();
    return h;
  }();
  return horloge.elapsed();
}

// Little-endian, whatever the machine: 361 (0x169) is appended as 69 01 00 00. The shift is done
// on the unsigned value so that negative numbers keep their bit pattern.
void Int32(std::string& s, int32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
}

// Reads the bytes from the highest down to rebuild the little-endian value. There is no bounds
// check: the caller must have made sure that i + 4 bytes exist.
int32_t LireInt32(const std::string& s, size_t i) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<uint8_t>(s[i + static_cast<size_t>(k)]);
  return static_cast<int32_t>(v);
}

namespace {

// A five-letter name gives the byte 5, the five letters and 35 zeros. The cut to 40 keeps the
// field at 41 bytes and the length within what LireNom41Et accepts.
std::string Nom41(const std::string& nom) {
  const std::string coupe = nom.substr(0, 40);
  std::string n(1, static_cast<char>(coupe.size()));
  n += coupe;
  n.resize(41, '\0');
  return n;
}

bool LireNom41Et(const std::string& charge, size_t debut, std::string& nom, std::string& corps) {
  // 45 is the 41-byte name field plus the int32 size, which must both be present before either is
  // read.
  if (charge.size() < debut + 45) return false;
  const size_t l = static_cast<uint8_t>(charge[debut]);
  if (l > 40) return false;
  nom = charge.substr(debut + 1, l);
  const int32_t n = LireInt32(charge, debut + 41);
  // The announced size must match the rest exactly; surplus bytes are rejected as well as missing
  // ones. For a 55-byte payload read from offset 7, the header ends at 52 and the size must be 3.
  // `nom` has already been written when this fails.
  if (n < 0 || charge.size() - (debut + 45) != static_cast<size_t>(n)) return false;
  corps = charge.substr(debut + 45);
  return true;
}

}  // namespace

std::string ChargeOrdre(int32_t ident, const std::string& nomClasse, const std::string& corps) {
  // The explicit length is needed: without it the literal would end at its first NUL and give an
  // empty string. These two bytes, the id and the kind make the 7 bytes that LireChargeOrdre
  // skips.
  std::string p("\0\0", 2);
  Int32(p, ident);
  p.push_back(2);
  p += Nom41(nomClasse);
  Int32(p, static_cast<int32_t>(corps.size()));
  return p + corps;
}

std::string ChargeReponseOrdre(const std::string& nomClasse, const std::string& corps) {
  std::string p = Nom41(nomClasse);
  Int32(p, static_cast<int32_t>(corps.size()));
  return p + corps;
}

bool LireChargeOrdre(const std::string& charge, std::string& nomClasse, std::string& corps) {
  // The 7 leading bytes are skipped without being compared with anything; a caller that needs the
  // connection id has to read it at offset 2 itself.
  return LireNom41Et(charge, 7, nomClasse, corps);
}

bool LireChargeReponseOrdre(const std::string& charge, std::string& nomClasse, std::string& corps) {
  return LireNom41Et(charge, 0, nomClasse, corps);
}

// Gives the 16 raw bytes, not hexadecimal text, since they serve directly as a block's digest and
// as an AES-128 key.
std::string Md5(const std::string& octets) {
  unsigned char e[16];
  unsigned int n = 0;
  EVP_Digest(octets.data(), octets.size(), e, &n, EVP_md5(), nullptr);
  return std::string(reinterpret_cast<char*>(e), 16);
}

std::string ChiffrerBloc(const std::string& cle, const std::string& clair) {
  const int32_t p = static_cast<int32_t>(clair.size());
  // The length covers the whole block, its 24-byte header included. A clear text of 20 bytes gives
  // 56: a 32-byte area with 12 random bytes. One of 16 bytes also gives 56, with 16 random bytes,
  // so there is filler even on an exact multiple.
  const int32_t l = p - p % 16 + 40;
  std::string zone = clair + Aleatoire(static_cast<size_t>(l - 24 - p));
  // The digest covers the clear text without its filler, and the two sizes stay unencrypted so
  // that the receiver can check them before deciphering.
  std::string bloc = Md5(clair);
  Int32(bloc, l);
  Int32(bloc, p);
  return bloc + Ctr(cle, zone);
}

// A wrong key shows up as a digest mismatch, which is how the identification finds the account a
// block belongs to. `clair` is overwritten before that check, so its content means nothing when
// the answer is false.
bool DechiffrerBloc(const std::string& cle, const std::string& bloc, std::string& clair) {
  if (bloc.size() < 24) return false;
  const int32_t l = LireInt32(bloc, 16), p = LireInt32(bloc, 20);
  // The stored length must equal the real one; with that established, the clear length is bounded
  // by the area that follows the header.
  if (l != static_cast<int32_t>(bloc.size()) || p < 0 || p > l - 24) return false;
  clair = Ctr(cle, bloc.substr(24)).substr(0, static_cast<size_t>(p));
  return Md5(clair) == bloc.substr(0, 16);
}

// The header takes 15 bytes, with the code at 2, the id at 6, the kind at 10 and the payload size
// at 11. Lire reads these same offsets, so both must change together.
std::string Message(uint32_t code, int32_t ident, const std::string& donnees) {
  std::string m("\x01\x00", 2);
  Int32(m, static_cast<int32_t>(code));
  Int32(m, ident);
  m.push_back(2);
  Int32(m, static_cast<int32_t>(donnees.size()));
  return m + donnees;
}

std::string TrameClaire(const std::string& message) {
  // compressBound gives the worst-case size for the buffer; compress2 then replaces `n` with the
  // real size, to which the buffer is cut.
  uLongf n = compressBound(message.size());
  std::string z(n, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(message.data()), message.size(), 6);
  z.resize(n);
  std::string t("\x01\x01", 2);
  Int32(t, static_cast<int32_t>(n));
  return t + z;
}

std::string TrameChiffree(const std::string& cle, const std::string& message) {
  // What is encrypted is a complete clear frame, its 6-byte header included. Lire therefore skips
  // a second header after deciphering.
  const std::string bloc = ChiffrerBloc(cle, TrameClaire(message));
  std::string t("\x01\x02", 2);
  Int32(t, static_cast<int32_t>(bloc.size()));
  return t + bloc;
}

std::string CleIdentification(const std::string& code, const std::string& nom) { return "ID:" + code + "/" + nom; }

// This text is hashed into the key, so the client must build it byte for byte the same, separators
// and order included.
std::string CleAuthentification(const std::string& code, const Compte& compte) {
  return "AU:" + code + "/" + compte.MotDePasse + "/" + compte.Nom + "/" + compte.Second;
}

PairServeur::PairServeur(uint16_t port) {
  // A listen that fails, for instance on a port already taken, raises nothing here; Ecoute tells
  // whether it worked.
  serveur_.listen(QHostAddress::LocalHost, port);
  QObject::connect(&serveur_, &QTcpServer::newConnection, this, [this] { Accepter(); });
  // An accept the system refuses (no descriptor left) pauses accepting; it resumes a moment later
  // instead of never, or of retrying at once.
  reprise_.setSingleShot(true);
  reprise_.setInterval(500);
  QObject::connect(&reprise_, &QTimer::timeout, this, [this] { serveur_.resumeAccepting(); });
  QObject::connect(&serveur_, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
    serveur_.pauseAccepting();
    reprise_.start();
  });
  // The time limits are checked at this pace, so a connection can outlive its limit by about half
  // a second.
  surveillance_.setInterval(500);
  QObject::connect(&surveillance_, &QTimer::timeout, this, [this] { Surveiller(); });
  surveillance_.start();
}

PairServeur::~PairServeur() {
  for (auto& c : connexions_)
    if (c->Socket) {
      // The signals are cut first because abort can emit `disconnected`, whose handler would write
      // into the connection. The deletion is explicit since Accepter took these sockets away from
      // their Qt parent.
      c->Socket->disconnect();
      c->Socket->abort();
      delete c->Socket;
    }
}

void PairServeur::Accepter() {
  while (QTcpSocket* s = serveur_.nextPendingConnection()) {
    // Without this the QTcpServer would remain the owner and delete the socket with itself; from
    // here on its connection's removal decides its life.
    s->setParent(nullptr);
    auto c = std::make_unique<Connexion>();
    c->Ident = ProchainIdent++;
    c->Socket = s;
    c->Ouverte = Maintenant();
    // The handlers keep this raw pointer. It stays valid while the vector grows, since the object
    // itself does not move, and the socket's signals are cut before the object is freed.
    Connexion* brut = c.get();
    connexions_.push_back(std::move(c));
    QObject::connect(s, &QTcpSocket::readyRead, this, [this, brut] { Lire(*brut); });
    QObject::connect(s, &QTcpSocket::disconnected, this, [brut] {
      // When Fermer started the close, its date is kept; this one serves for a close begun by the
      // other side.
      if (!brut->Fermee) brut->FermeeA = Maintenant();
      brut->Fermee = true;
    });
    // The new connection is already in the list and counts itself: with a maximum of 2, the third
    // makes 3 > 2 and is the one refused.
    if (ConnexionsMax != 0 && Ouvertes() > ConnexionsMax) {
      if (!Refuser(*brut, Refus::TropDeConnexions, "")) Fermer(*brut);
    } else {
      if (EnvoyerIdentAuDemarrage) {
        std::string p;
        Int32(p, 0);
        Int32(p, brut->Ident);
        Envoyer(*brut, kIdentConnexion, p);
      }
      // A server introduces itself with its host record once the connection is open.
      if (!HostTcp.empty()) Envoyer(*brut, kEnvoyerHost, HostTcp);
    }
    if (!DescripteursLibres()) {
      serveur_.pauseAccepting();
      // Tells Surveiller that it has to resume accepting once descriptors are free. A pause after
      // an accept error is ended by reprise_ instead.
      enPause_ = true;
      return;
    }
  }
}

void PairServeur::Envoyer(Connexion& c, uint32_t code, const std::string& donnees) {
  const std::string m = Message(code, c.Ident, donnees);
  // The encryption state is read at the moment of sending, so the authentication answer leaves in
  // clear as long as it is sent before the flag is set.
  EnvoyerBrut(c, c.Chiffre ? TrameChiffree(c.Cle, m) : TrameClaire(m));
}

void PairServeur::EnvoyerPlusTard(Connexion& c, int ms, uint32_t code, const std::string& donnees) {
  // The id is captured rather than the reference, because the connection may be closed or removed
  // before the timer fires; the message is then dropped. The frame is built at that later moment,
  // with the key in force then.
  QTimer::singleShot(ms, this, [this, ident = c.Ident, code, donnees] {
    Connexion* x = Trouver(ident);
    if (x != nullptr && !x->Fermee) Envoyer(*x, code, donnees);
  });
}

Connexion* PairServeur::Trouver(int32_t ident) {
  for (auto& c : connexions_)
    if (c->Ident == ident) return c.get();
  return nullptr;
}

size_t PairServeur::Ouvertes() const {
  size_t n = 0;
  for (const auto& c : connexions_) n += !c->Fermee;
  return n;
}

// Frees the connections it removes, so it must not be called from a handler that still holds a
// reference to one, the Script and SurRefus included.
void PairServeur::RetirerFermees() {
  const int64_t t = Maintenant();
  std::erase_if(connexions_, [t](const std::unique_ptr<Connexion>& c) {
    if (!c->Fermee) return false;
    // What was written before the close still goes out, unless the other side does not read it.
    if (c->Socket != nullptr && c->Socket->state() != QAbstractSocket::UnconnectedState && t - c->FermeeA < 5000)
      return false;
    if (c->Socket != nullptr) {
      // Same order as in the destructor: the `disconnected` handler points to the connection being
      // freed, so it must be detached before abort.
      c->Socket->disconnect();
      c->Socket->abort();
      c->Socket->deleteLater();
    }
    return true;
  });
}

void PairServeur::Surveiller() {
  if (enPause_ && DescripteursLibres()) {
    enPause_ = false;
    serveur_.resumeAccepting();
  }
  if (DelaiIdentification <= 0 && DelaiTrame <= 0) return;
  const int64_t t = Maintenant();
  // Refuser calls SurRefus inside this loop, so that callback must not add or remove connections.
  for (auto& c : connexions_) {
    if (c->Fermee) continue;
    // Chiffre becomes true when authentication succeeds, so it doubles as the mark of an
    // authenticated connection. The limits are strict: with 3000 ms, a connection exactly 3000 ms
    // old is still kept.
    if (DelaiIdentification > 0 && !c->Chiffre && t - c->Ouverte > DelaiIdentification) {
      if (!Refuser(*c, Refus::NonIdentifiee, "")) Fermer(*c);
    } else if (DelaiTrame > 0 && c->DebutTrame >= 0 && t - c->DebutTrame > DelaiTrame) {
      if (!Refuser(*c, Refus::TrameInachevee, "")) Fermer(*c);
    }
  }
}

void PairServeur::EnvoyerBrut(Connexion& c, const std::string& octets) {
  // Sending on a closed connection does nothing, which lets a handler send several replies without
  // checking between them.
  if (c.Socket == nullptr || c.Fermee) return;
  c.Socket->write(octets.data(), static_cast<qint64>(octets.size()));
  c.Socket->flush();
}

void PairServeur::Fermer(Connexion& c) {
  if (c.Fermee) return;
  // The flag and date are set before disconnecting, since the `disconnected` signal may come
  // during that call and must find them in place. Qt still sends what is already written before it
  // closes the socket.
  c.Fermee = true;
  c.FermeeA = Maintenant();
  c.Recu.clear();
  c.Entrants.clear();
  if (c.Socket != nullptr) c.Socket->disconnectFromHost();
}

bool PairServeur::Attendre(const std::function<bool()>& condition, int ms) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // Evaluated once more so that a condition met during the last round of events counts even though
  // the time has run out.
  return condition();
}

size_t PairServeur::Nombre(uint32_t code) const {
  size_t n = 0;
  for (const auto& m : Recus) n += m.Code == code;
  return n;
}

bool PairServeur::Refuser(Connexion& c, Refus motif, const std::string& detail) {
  // Without SurRefus nothing is touched and the caller decides between closing, skipping the frame
  // and carrying on. After a true answer the connection is closed and the caller has to stop using
  // its buffer.
  if (!SurRefus) return false;
  c.Recu.clear();
  // Runs while the connection is still open, which is what allows it to send a reason before the
  // close.
  SurRefus(c, motif, detail);
  Fermer(c);
  return true;
}

void PairServeur::Lire(Connexion& c) {
  // Read even for a closed connection, so that late bytes do not pile up in the socket.
  const QByteArray lu = c.Socket->readAll();
  if (c.Fermee) return;  // what comes after the close is dropped
  c.Recu.append(lu);
  // Notes when the frame left incomplete began, for DelaiTrame.
  struct Suivi {
    // Its destructor runs on each way out of this method. Bytes left over date the frame if it has
    // no date yet, so a frame arriving in small pieces keeps its first date and cannot extend its
    // limit.
    Connexion& c;
    ~Suivi() {
      if (c.Recu.isEmpty()) c.DebutTrame = -1;
      else if (c.DebutTrame < 0) c.DebutTrame = Maintenant();
    }
  } suivi{c};
  // Six bytes make a frame header: a 1, the mode and the int32 length. One read may hold several
  // frames, or part of one.
  while (c.Recu.size() >= 6) {
    const std::string tete(c.Recu.constData(), 6);
    const int32_t l = LireInt32(tete, 2);
    if (tete[0] != 1 || l < 0 || l > kMax + 64) {  // the peer drops a broken stream and closes
      if (!Refuser(c, Refus::TrameInvalide, "")) Fermer(c);
      return;
    }
    // The frame is not whole yet: its bytes stay in the buffer and the next readyRead starts again
    // from its header.
    if (c.Recu.size() < 6 + l) return;
    std::string donnees(c.Recu.constData() + 6, static_cast<size_t>(l));
    c.Recu.remove(0, 6 + l);
    // The bytes that follow belong to another frame, which must not inherit this one's starting
    // date.
    c.DebutTrame = -1;
    MessageRecu m;
    m.Connexion = c.Ident;
    std::string zlib = donnees;
    // Mode 2 needs an established session key. Mode 1 is inflated as it stands, and so is another
    // mode when SurRefus is unset.
    if (tete[1] == 2) {
      std::string clair;
      if (!c.Chiffre || !DechiffrerBloc(c.Cle, donnees, clair) || clair.size() < 6 ||
          LireInt32(clair, 2) < 0 || static_cast<size_t>(LireInt32(clair, 2)) > clair.size() - 6) {
        // The frame has already left the buffer, so continuing resumes at the next header.
        if (!Refuser(c, Refus::TrameInvalide, "")) continue;
        return;
      }
      zlib = clair.substr(6, static_cast<size_t>(LireInt32(clair, 2)));
      m.Chiffre = true;
    } else if (tete[1] != 1 && Refuser(c, Refus::TrameInvalide, "")) {
      return;
    }
    std::string message;
    // 15 bytes is the message header; below that, the reads at offsets 2, 6 and 11 would go past
    // the end.
    if (!Inflater(zlib, message) || message.size() < 15) {
      if (!Refuser(c, Refus::TrameInvalide, "")) continue;
      return;
    }
    if ((LireInt32(message, 11) < 0 || static_cast<size_t>(LireInt32(message, 11)) > message.size() - 15) &&
        Refuser(c, Refus::MessageInvalide, "taille du message"))
      return;
    m.Code = static_cast<uint32_t>(LireInt32(message, 2));
    m.IdentAdresse = LireInt32(message, 6);
    // When a wrong size was let through for want of SurRefus, substr takes what exists: a size of
    // 500 with 20 bytes left gives 20.
    m.Donnees = message.substr(15, static_cast<size_t>(LireInt32(message, 11)));
    // Releases the inflated copy before the handling, which can be long and has the payload in
    // `m`.
    message = std::string();
    // Recorded before it is handled, so the Script already finds the message in Recus.
    if (Enregistrer) Recus.push_back(m);
    // One connection's message that cannot be handled ends that connection, never the peer.
    try {
      // Exceptions thrown by the Script or by SurFluxRecu are caught here too, not just those of
      // the size checks.
      Traiter(c, m);
    } catch (const std::exception& e) {
      if (!Refuser(c, Refus::MessageInvalide, e.what())) Fermer(c);
      return;
    }
    // The handling may have closed the connection and emptied its buffer, so no further frame is
    // read.
    if (c.Fermee) return;
  }
}

std::string PairServeur::AvisModeExclusif(uint8_t genre, bool pris, bool validation, uint8_t action,
                                         int32_t demandeur, const std::string& texte) {
  std::string p;
  p.push_back(static_cast<char>(genre));
  p.push_back(pris ? 1 : 0);
  p.push_back(validation ? 1 : 0);
  p.push_back(static_cast<char>(action));
  Int32(p, demandeur);
  // The cut to 200 keeps the length within one byte and the notice within 212: 4 single bytes, the
  // int32, the length byte, 200 of text and 3 zeros. For "abc", 12 bytes are written and 200 zeros
  // follow.
  const std::string t = texte.substr(0, 200);
  p.push_back(static_cast<char>(t.size()));
  p += t;
  p.resize(212, '\0');
  return p;
}

void PairServeur::DemanderStream(Connexion& c, uint8_t genre, bool garder) {
  // Forgets the previous stream of this kind, so a later reading of FluxRecus cannot mistake it
  // for the one asked now.
  if (Enregistrer) FluxRecus[genre].clear();
  FluxEntrant f;
  f.Demande = true;
  f.Garder = garder;
  // Replaces whatever was in progress for this kind on this connection; the total stays at -1
  // until the client announces it.
  c.Entrants[genre] = std::move(f);
  Envoyer(c, 0x50001, std::string(1, static_cast<char>(genre)));
}

// Streams: 0x50001 ask, 0x50002 ready (kind, 3, total), 0x50003 refused, 0x50004 next (kind, 3,
// offset, length), 0x50005 chunk (kind, 3, n, 4 100-byte area), 0x50006 received.
void PairServeur::TraiterStream(Connexion& c, const MessageRecu& m) {
  // An empty payload is taken as kind 0.
  const uint8_t genre = m.Donnees.empty() ? 0 : static_cast<uint8_t>(m.Donnees[0]);
  switch (m.Code) {
    case 0x50001: {
      std::string p(4, '\0');
      p[0] = static_cast<char>(genre);
      // A kind with nothing to serve gets an empty entry, hence an announced total of 0.
      Int32(p, static_cast<int32_t>(FluxAServir[genre].size()));
      Envoyer(c, 0x50002, p);
      break;
    }
    case 0x50004: {
      Exiger(m, 12);
      const int32_t position = LireInt32(m.Donnees, 4), longueur = LireInt32(m.Donnees, 8);
      if (Enregistrer) DemandesSuivantes.push_back(position);
      const std::string& flux = FluxAServir[genre];
      std::string morceau;
      // An offset at or past the end gives an empty chunk, where substr would throw for one past
      // it. In a stream of 10000 bytes, asking 4096 at 8192 gives the 1808 that remain.
      if (position >= 0 && static_cast<size_t>(position) < flux.size())
        morceau = flux.substr(static_cast<size_t>(position), static_cast<size_t>(std::min(longueur, 4100)));
      std::string p(4, '\0');
      p[0] = static_cast<char>(genre);
      Int32(p, static_cast<int32_t>(morceau.size()));
      p += morceau;
      // The chunk area has a fixed size, 4 + 4 + 4100 bytes; the count before it tells how many
      // bytes are real.
      p.resize(4108, '\0');
      Envoyer(c, 0x50005, p);
      break;
    }
    case 0x50002: {
      Exiger(m, 8);
      const int32_t total = LireInt32(m.Donnees, 4);
      if (total < 0 || total > TotalFluxMax) throw std::length_error("flux annoncé de " + std::to_string(total) + " octets");
      // Only the counters and bytes are reset: the choice to keep the bytes or not, made by
      // DemanderStream, has to survive the announcement.
      FluxEntrant& f = c.Entrants[genre];
      f.Total = total;
      f.Recu = 0;
      f.Octets.clear();
      std::string p(4, '\0');
      p[0] = static_cast<char>(genre);
      Int32(p, 0);
      Int32(p, 4096);
      Envoyer(c, 0x50004, p);
      break;
    }
    case 0x50005: {
      Exiger(m, 8);
      const int32_t n = LireInt32(m.Donnees, 4);
      if (n < 0 || static_cast<size_t>(n) > m.Donnees.size() - 8)
        throw std::length_error("morceau de flux de " + std::to_string(n) + " octets annoncés");
      FluxEntrant& f = c.Entrants[genre];
      if (f.Garder) f.Octets.append(m.Donnees, 8, static_cast<size_t>(n));
      // The count advances even when the bytes are dropped, because it drives the next offset and
      // the end. For a total of 10000 the offsets asked are 0, 4096 and 8192, if each request is
      // answered in full.
      f.Recu += n;
      std::string p(4, '\0');
      p[0] = static_cast<char>(genre);
      if (f.Recu < f.Total) {
        Int32(p, static_cast<int32_t>(f.Recu));
        Int32(p, 4096);
        Envoyer(c, 0x50004, p);
      } else {
        // Taken out before the erase, which destroys `f`. For a stream that is not kept, this text
        // is empty and SurFluxRecu receives it so.
        const std::string flux = std::move(f.Octets);
        c.Entrants.erase(genre);
        if (Enregistrer) FluxRecus[genre] = flux;
        // Leaving here also keeps SauvegardeEnCours set, so the release notice of a save is held
        // back with the received mark.
        if (SurFluxRecu && !SurFluxRecu(c, genre, flux)) break;
        Envoyer(c, 0x50006, std::string(1, static_cast<char>(genre)));
        if (genre == 0 && c.SauvegardeEnCours) {
          c.SauvegardeEnCours = false;
          Envoyer(c, 0x60005, AvisModeExclusif(2, false, false, 0, c.Ident, ""));
        }
      }
      break;
    }
    default:
      break;
  }
}

void PairServeur::Traiter(Connexion& c, const MessageRecu& m) {
  // The Script comes before stream handling as well; answering true suppresses the built-in reply
  // entirely.
  if (Script && Script(c, m)) return;
  Repondre(c, m);
}

void PairServeur::RepondreIdentification(Connexion& c, const std::string& reponse) {
  // Asked after the connection's code has been set or cleared, since the delay may depend on it.
  // Zero or a negative value sends at once.
  const int delai = DelaiReponseIdentification ? DelaiReponseIdentification(c) : 0;
  if (delai > 0) EnvoyerPlusTard(c, delai, kRepIdentification, reponse);
  else Envoyer(c, kRepIdentification, reponse);
}

void PairServeur::Repondre(Connexion& c, const MessageRecu& m) {
  if (m.Code >= 0x50001 && m.Code <= 0x50006) {
    TraiterStream(c, m);
    return;
  }
  switch (m.Code) {
    case kDemanderHost: {
      std::string host(361, '\0');
      host[0] = 2;  // GP_Serveur
      Envoyer(c, kEnvoyerHost, HostTcp.empty() ? host : HostTcp);
      break;
    }
    case 0x60001: {
      if (AccorderModeExclusif) {
        const uint8_t action = m.Donnees.empty() ? 0 : static_cast<uint8_t>(m.Donnees[0]);
        std::string texte;
        if (m.Donnees.size() >= 2) {
          // The length byte is limited to what follows it: 200 announced with 10 bytes present
          // gives 10.
          const size_t n = std::min<size_t>(static_cast<uint8_t>(m.Donnees[1]), m.Donnees.size() - 2);
          texte = m.Donnees.substr(2, n);
        }
        Envoyer(c, 0x60005, AvisModeExclusif(3, true, false, action, c.Ident, texte));
      }
      Envoyer(c, 0x60002, std::string(1, AccorderModeExclusif ? '\1' : '\0'));
      break;
    }
    case 0x60003: {
      const bool validation = !m.Donnees.empty() && m.Donnees[0] != 0;
      const uint8_t action = m.Donnees.size() >= 2 ? static_cast<uint8_t>(m.Donnees[1]) : 0;
      Envoyer(c, 0x60005, AvisModeExclusif(3, false, validation, action, c.Ident, ""));
      Envoyer(c, 0x60004, std::string(1, '\1'));
      break;
    }
    case 0x80001:
      if (Enregistrer) Sauvegardes.push_back(m.Donnees.empty() ? 0 : static_cast<uint8_t>(m.Donnees[0]));
      // Set before the stream is asked, because its completion in TraiterStream reads this flag to
      // send the closing notice.
      c.SauvegardeEnCours = true;
      Envoyer(c, 0x60005, AvisModeExclusif(2, true, false, 0, c.Ident, ""));
      DemanderStream(c, 0, !GarderSauvegarde || GarderSauvegarde(c));
      break;
    case kIdentification: {
      // The message names no account: each one's key is tried, and the block that deciphers with a
      // matching digest designates it. 56 bytes is the block size for 16 clear bytes, 24 of header
      // and 32 of area.
      for (const auto& [code, compte] : Comptes) {
        std::string positions;
        if (m.Donnees.size() == 56 && DechiffrerBloc(CleIdentification(code, compte.Nom), m.Donnees, positions) &&
            positions.size() == 16) {
          c.Positions = positions;
          c.Code = code;
          // Drawn afresh at each identification; the client must send these bytes back at the
          // places its own positions designate.
          c.Valeur = Aleatoire(16);
          std::string p(32, '\0');
          Int32(p, 77);  // extended id
          p.push_back(0);
          p += ChiffrerBloc(CleAuthentification(code, compte), c.Valeur);
          p += std::string(2, '\0');
          RepondreIdentification(c, p);
          return;
        }
      }
      if (CodeInconnuCommeMotDePasseFaux) {
        // Forgets an account found by an earlier identification, so that the authentication that
        // follows is not checked against it.
        c.Code.clear();
        std::string p(32, '\0');
        Int32(p, 77);
        p.push_back(0);
        p += ChiffrerBloc(Aleatoire(16), Aleatoire(16));
        p += std::string(2, '\0');
        RepondreIdentification(c, p);
        return;
      }
      c.Code.clear();
      // The status sits at offset 36 as in the other answers, and the length is the same 95 bytes:
      // 36 + 1 + 58 here, 32 + 4 + 1 + 56 + 2 there.
      std::string refus(36, '\0');
      refus.push_back(4);
      refus += std::string(58, '\0');
      RepondreIdentification(c, refus);
      break;
    }
    case kAuthentification: {
      std::string clair;
      const auto compte = Comptes.find(c.Code);
      // Code, Positions and Valeur are stored together, so finding the account means the other two
      // are filled. The deciphered text is tested for its 48 bytes before the loop indexes it.
      bool bon = compte != Comptes.end() &&
                 DechiffrerBloc(CleAuthentification(c.Code, compte->second), m.Donnees, clair) && clair.size() == 48;
      // The low five bits of position byte i give an index from 0 to 31, where byte i of the value
      // must be found: 0x45 & 31 is 5, so clair[5] is compared. The first mismatch ends the loop.
      for (int i = 0; bon && i < 16; ++i)
        bon = clair[static_cast<size_t>(c.Positions[static_cast<size_t>(i)] & 31)] == c.Valeur[static_cast<size_t>(i)];
      std::string p(1, bon ? 0 : 3);
      p += std::string(51, '\0');
      if (bon) {
        const std::string session = Aleatoire(16);
        const std::string bloc = ChiffrerBloc(CleAuthentification(c.Code, compte->second), session);
        Int32(p, static_cast<int32_t>(bloc.size()));
        p += bloc;
        Envoyer(c, kRepAuthentification, p);
        // Set after the answer has gone: it carries the session key under the account's key, and
        // the client could not read it in a frame encrypted with that session key.
        c.Cle = session;
        c.Chiffre = true;
      } else {
        Int32(p, 0);
        p += std::string(3, '\0');
        Envoyer(c, kRepAuthentification, p);
      }
      break;
    }
    case kLogin: {
      // Both bytes come from the peer's settings, whatever the log-in message contains, so a test
      // chooses the outcome in advance.
      std::string r(1, static_cast<char>(StatutLogin));
      r.push_back(static_cast<char>(ResultatLogin));
      Envoyer(c, kRepLogin, r);
      break;
    }
    case 0x10002:  // the user base, then its end mark
      // Sent in list order; an empty base gives just the end mark, on which the client can stop
      // waiting.
      for (const auto& [code, donnees] : BaseUtilisateurs) Envoyer(c, code, donnees);
      Envoyer(c, 0x10005, "");
      break;
    case 0xD0001:  // the server profiles, then their end mark
      for (const auto& profil : ProfilsServeurs) Envoyer(c, 0xD0002, profil);
      Envoyer(c, 0xD0003, "");
      break;
    default:
      break;
  }
}

}  // namespace pair_essai
