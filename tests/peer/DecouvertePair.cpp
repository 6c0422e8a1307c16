/*
 * Builds the payloads the test peer sends for its user base and host description, and answers
 * discovery datagrams. The scrambler seeds a generator with a text's first four characters and
 * XORs the rest, so Xor4 both scrambles and restores. The form builders pass names and passwords
 * through Brouiller, and ServirBaseUtilisateurs queues the finished forms on the peer.
 * DecouverteServeur checks and inflates each datagram, then answers from its own fields and the
 * peer's port.
 */
#include "tests/peer/DecouvertePair.h"

#include <QNetworkDatagram>
#include <zlib.h>

#include <cstring>

namespace pair_essai {

namespace {

struct Generateur {
  uint16_t A, B, C, D, K1, K2;
  uint16_t Pool[146];
};

// Adds the two words and the counter, swaps the bytes of the sum, then shifts: 1, 2 and counter 0
// sum to 3, leaving x = 2, y = 0x0300 and k = 1. Each call changes its arguments, so the order of
// calls matters.
uint16_t S(uint16_t& x, uint16_t& y, uint16_t& k) {
  const uint16_t t = static_cast<uint16_t>(x + y + k);
  x = y;
  y = static_cast<uint16_t>((t >> 8) | (t << 8));
  k = static_cast<uint16_t>(k + 1);
  return y;
}

Generateur Semer(const std::string& cle) {
  Generateur g{0x5A3C, 0x9E17, 0x2B8D, 0xC461, 0, 1, {}};
  for (unsigned char ch : cle) {
    g.A = static_cast<uint16_t>(S(g.A, g.C, g.K1) + ch);
    g.B = static_cast<uint16_t>(S(g.A, g.D, g.K1) + ch);
    g.C = static_cast<uint16_t>(S(g.B, g.C, g.K1) + ch);
    g.D = static_cast<uint16_t>(S(g.B, g.D, g.K1) + ch);
  }
  for (uint16_t& p : g.Pool) p = S(g.A, g.C, g.K1);
  return g;
}

uint16_t Tirer(Generateur& g) {
  if (g.K1 == 0xFFFE) g.K1 = 0;
  const int i = S(g.B, g.D, g.K2) % 146;
  const uint16_t r = g.Pool[i];
  // The slot just drawn gets a new word, so the pool changes with each draw.
  g.Pool[i] = S(g.A, g.C, g.K1);
  return r;
}

// The first 4 characters kept, the rest XORed with the generator seeded by them.
std::string Xor4(const std::string& t) {
  std::string r = t;
  if (r.size() <= 4) return r;
  // The four kept characters are the key, so a second pass rebuilds the same stream and undoes the
  // first.
  Generateur g = Semer(r.substr(0, 4));
  const size_t n = r.size() - 4;
  for (size_t j = 0; j < n; ++j) {
    const uint16_t v = Tirer(g);
    // Each draw covers two bytes, low byte first; for n = 5, draws 0 to 2 cover all five and later
    // ones change nothing.
    if (2 * j < n) r[4 + 2 * j] = static_cast<char>(r[4 + 2 * j] ^ (v & 0xFF));
    if (2 * j + 1 < n) r[4 + 2 * j + 1] = static_cast<char>(r[4 + 2 * j + 1] ^ (v >> 8));
  }
  return r;
}

void Texte(std::string& s, const std::string& t) {
  Int32(s, static_cast<int32_t>(t.size()));
  s += t;
}

void Mot(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

std::string Courte(const std::string& t, size_t largeur) {
  std::string s(largeur + 1, '\0');
  const size_t n = std::min(t.size(), largeur);
  s[0] = static_cast<char>(n);
  std::memcpy(s.data() + 1, t.data(), n);
  return s;
}

}  // namespace

std::string Brouiller(const std::string& clair, size_t longueur) {
  // Key, text, a zero and filler, brought to longueur + 4 bytes: "AB" with 12 gives 16, nine of
  // them filler. A text of full length leaves no room for the zero.
  std::string corps = "Pq4z" + clair.substr(0, longueur) + std::string(1, '\0') + "46000.5,46000,46000.5";
  corps.resize(longueur + 4, '0');
  return Xor4(corps);
}

std::string DebrouillerTexte(const std::string& code) {
  const std::string clair = Xor4(code);
  // With no zero found, npos - 4 is still far larger than the text, so substr takes all that is
  // left.
  return clair.size() <= 4 ? std::string() : clair.substr(4, clair.find('\0', 4) - 4);
}

std::string FormeUtilisateur(const UtilisateurPair& u) {
  std::string s;
  Int32(s, static_cast<int32_t>(u.Ident));
  Texte(s, Brouiller(u.Nom, 32));
  Texte(s, Brouiller(u.Code, 32));
  Texte(s, Brouiller(u.Identifiant, 32));
  Texte(s, Brouiller(u.MotDePasse, 12));
  s.push_back(static_cast<char>(u.Modifiable));
  Texte(s, u.Second);
  s.push_back(static_cast<char>(u.Potentiel));
  return s;
}

std::string FormeGroupe(const GroupePair& g) {
  std::string s;
  Int32(s, static_cast<int32_t>(g.Ident));
  Texte(s, Brouiller(g.Nom, 32));
  Mot(s, g.Categorie);
  std::string droits(256, '\0');
  for (int b : g.Bits) droits[static_cast<size_t>(b)] = 1;
  return s + droits;
}

std::string Affectation(uint32_t id, uint32_t profil, uint32_t groupe, uint32_t utilisateur) {
  std::string s;
  for (uint32_t v : {id, profil, groupe, utilisateur}) Int32(s, static_cast<int32_t>(v));
  return s + std::string("\x01\x00\x00\x00", 4);
}

std::string ProfilServeur(uint32_t id, const std::string& nom, const std::string& port) {
  std::string s;
  Int32(s, static_cast<int32_t>(id));
  s += Courte(nom, 32) + Courte(port, 30);
  // 4 + 33 + 31 = 68 bytes so far, padded with zeros to a fixed 640.
  s.resize(640, '\0');
  s[632] = 1;
  return s;
}

void ServirBaseUtilisateurs(PairServeur& pair, const std::vector<UtilisateurPair>& utilisateurs,
                            const std::vector<GroupePair>& groupes, const std::vector<std::string>& affectations) {
  pair.BaseUtilisateurs.clear();
  for (const auto& u : utilisateurs) pair.BaseUtilisateurs.push_back({0x10004, FormeUtilisateur(u)});
  for (const auto& g : groupes) pair.BaseUtilisateurs.push_back({0xE0004, FormeGroupe(g)});
  for (const auto& a : affectations) pair.BaseUtilisateurs.push_back({0xF0002, a});
}

std::string HostPair(const std::string& nomHote, const std::string& nomApplication, uint16_t portTcp,
                     const int32_t (&version)[4], int32_t identProfil) {
  // The port lands at offset 83 and the whole comes to 361 bytes; the HostAncien form in Lire has
  // it at 84 and ends at 360.
  std::string h = Courte(nomHote, 50) + Courte(nomApplication, 30);
  h.push_back('\0');
  Mot(h, portTcp);
  h += Courte("Velcor", 255);
  for (int32_t v : version) Int32(h, v);
  Int32(h, identProfil);
  return h;
}

DecouverteServeur::DecouverteServeur(PairServeur& pair, uint16_t port) : pair_(pair) {
  socket_.bind(QHostAddress(QStringLiteral("127.0.0.1")), port);
  QObject::connect(&socket_, &QUdpSocket::readyRead, this, [this] { Lire(); });
}

void DecouverteServeur::Lire() {
  // Empties the queue, since readyRead may come once for several datagrams.
  while (socket_.hasPendingDatagrams()) {
    const QNetworkDatagram d = socket_.receiveDatagram();
    const std::string t = d.data().toStdString();
    if (t.size() < 6 || t[0] != 1 || t[1] != 1) continue;
    const int32_t l = LireInt32(t, 2);
    // The length must match the bytes after the 6-byte header exactly; anything else is dropped
    // unanswered.
    if (l < 0 || static_cast<size_t>(l) != t.size() - 6) continue;
    std::string message(16 + 10241, '\0');
    uLongf n = message.size();
    // Output larger than the buffer fails here and is dropped; 15 bytes is the fixed head before
    // the payload.
    if (uncompress(reinterpret_cast<Bytef*>(message.data()), &n, reinterpret_cast<const Bytef*>(t.data() + 6),
                   static_cast<uLong>(l)) != Z_OK || n < 15)
      continue;
    message.resize(n);
    MessageRecu m;
    m.Code = static_cast<uint32_t>(LireInt32(message, 2));
    m.IdentAdresse = LireInt32(message, 6);
    m.Donnees = message.substr(15);
    if (Enregistrer) Recus.push_back(m);
    std::string reponse;
    // Code 1 is answered with code 2 and code 3 with code 6; other codes are at most recorded.
    if (m.Code == 1) {
      reponse = TrameClaire(Message(2, 0, ""));
    } else if (m.Code == 3) {
      std::string h = Courte(NomHote, 50) + Courte(NomApplication, 30);
      if (HostAncien) {
        h += std::string(2, '\0');
        Mot(h, pair_.Port());
        h.resize(360, '\0');
      } else {
        h = HostPair(NomHote, NomApplication, pair_.Port(), Version, IdentProfil);
      }
      reponse = TrameClaire(Message(6, 0, h));
    }
    if (!reponse.empty()) socket_.writeDatagram(reponse.data(), static_cast<qint64>(reponse.size()), d.senderAddress(),
                                                static_cast<quint16>(d.senderPort()));
  }
}

}  // namespace pair_essai
