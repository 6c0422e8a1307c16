// Before any Qt header: the kernel's arrays use the name `slots`, which Qt defines as a macro.
#include "network/orders/OrdreReseau.h"

#include "network/client/KvClientServeur.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "foundation/Arbre.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "foundation/Serialisable.h"
#include "platform/core/PompeMessages.h"

namespace velcor::reseau {

using format_binaire::DecoderLE;

namespace {

// The size goes in as the worst case from compressBound and comes back from compress2 as the real
// length, so the resize trims the unused tail. An empty input still gives a short non-empty zlib
// stream.
std::string Deflater(const std::string& octets) {
  uLongf n = compressBound(static_cast<uLong>(octets.size()));
  std::string z(n, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(octets.data()),
            static_cast<uLong>(octets.size()), Z_DEFAULT_COMPRESSION);
  z.resize(n);
  return z;
}

// Returns the static pointer by reference, so callers assign through it. The channel is not owned:
// its destructor resets this slot when it still points to it.
TKvClientServeur*& CanalLicences() {
  static TKvClientServeur* canal = nullptr;
  return canal;
}
TKvClientServeur*& CanalDonneesServeur() {
  static TKvClientServeur* canal = nullptr;
  return canal;
}

}  // namespace

// Any kind other than StreamBase gets the smaller limit, including kinds that are not known here.
int64_t TailleMaxFluxInflate(uint8_t genre) {
  return genre == StreamBase ? kTailleMaxFluxBase : kTailleMaxFluxInfosUtilisateur;
}

// For 16 MiB this gives 16,777,216 + 4,096 + 1,024 + 0 + 13 = 16,782,349 bytes. For 256 MiB it
// gives 268,517,397, so a total accepted against either limit fits the int32 of the messages.
int64_t TailleMaxFluxDeflate(uint8_t genre) {
  const int64_t n = TailleMaxFluxInflate(genre);
  return n + (n >> 12) + (n >> 14) + (n >> 25) + 13;
}

// Inflates through a fixed 64 KiB buffer and appends each piece to `sortie`. Truncated or empty
// input ends in Z_BUF_ERROR, once inflate can make no more progress, and returns false. Output of
// exactly `maximum` bytes is accepted.
bool InflaterBorne(const std::string& z, int64_t maximum, std::string& sortie) {
  sortie.clear();
  z_stream f{};
  if (inflateInit(&f) != Z_OK) return false;
  f.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.data()));
  f.avail_in = static_cast<uInt>(z.size());
  char morceau[65536];
  int r;
  do {
    f.next_out = reinterpret_cast<Bytef*>(morceau);
    f.avail_out = sizeof morceau;
    r = inflate(&f, Z_NO_FLUSH);
    const size_t produit = sizeof morceau - f.avail_out;
    // Checked before the bytes are kept: the output never grows past the limit.
    if (static_cast<int64_t>(produit) > maximum - static_cast<int64_t>(sortie.size())) {
      // Any code other than Z_STREAM_END would do: it makes the common exit below drop the partial
      // output, after inflateEnd has freed zlib's state.
      r = Z_BUF_ERROR;
      break;
    }
    sortie.append(morceau, produit);
  } while (r == Z_OK);
  inflateEnd(&f);
  // A partial result is never handed out: callers may ignore the return value and treat an empty
  // string as a failed read.
  if (r != Z_STREAM_END) sortie.clear();
  return r == Z_STREAM_END;
}

TKvClientServeur::TKvClientServeur() { PortsParDefaut(); }

// The shared slots are cleared first, so ClientActif cannot return a component that is closing.
// The endpoints are then closed while the events their callbacks use still exist.
TKvClientServeur::~TKvClientServeur() {
  if (CanalLicences() == this) CanalLicences() = nullptr;
  if (CanalDonneesServeur() == this) CanalDonneesServeur() = nullptr;
  if (clientUdp_ && clientUdp_->Actif) clientUdp_->Fermer(0, false);
  if (clientTcp_ && clientTcp_->Actif) clientTcp_->Fermer(0, false);
}

// Replaces and destroys any earlier endpoint; null just detaches it. Ports and application name
// live in the endpoint and are not carried over, so they are set after this call.
void TKvClientServeur::FixerClientUdp(std::unique_ptr<TCommunicationIp> udp) {
  clientUdp_ = std::move(udp);
  if (clientUdp_) BrancherEvenements();
}

void TKvClientServeur::FixerClientTcp(std::unique_ptr<TCommunicationTcpClient> tcp) {
  clientTcp_ = std::move(tcp);
  if (clientTcp_) EnregistrerMessages();
}

void TKvClientServeur::FixerNomApplication(std::string nom) {
  // Keeps at most ten bytes, not characters. The local copy is kept even without endpoints, but
  // only the endpoints present now receive it.
  nomApplication_ = nom.substr(0, 10);
  if (clientUdp_) clientUdp_->NomApplication = nomApplication_;
  if (clientTcp_) clientTcp_->NomApplication = nomApplication_;
}

void TKvClientServeur::FixerKeepSocketTcpAlive(bool valeur) {
  if (clientTcp_) clientTcp_->MaintienConnexion = valeur;
}

// Needs clientUdp_ set. Each callback looks at the event when it fires, so handlers can be
// assigned after the wiring. A request without a handler counts as consent.
void TKvClientServeur::BrancherEvenements() {
  TCommunicationIp& u = *clientUdp_;
  u.SurRequeteActivation = [this](TCommunicationIp*) {
    return !SurRequeteActivationUdp || SurRequeteActivationUdp(this);
  };
  u.SurRequeteDesactivation = [this](TCommunicationIp*) {
    return !SurRequeteDesactivationUdp || SurRequeteDesactivationUdp(this);
  };
  u.SurActivation = [this](TCommunicationIp*) {
    if (SurActivationUdp) SurActivationUdp(this);
  };
  u.SurDesactivation = [this](TCommunicationIp*) {
    if (SurDesactivationUdp) SurDesactivationUdp(this);
  };
}

// Needs clientTcp_ set. Connection events and answers pass through the virtual methods, so a
// derived channel changes the behaviour by overriding them rather than by wiring the endpoint
// again.
void TKvClientServeur::EnregistrerMessages() {
  TCommunicationTcpClient& t = *clientTcp_;
  t.SurRequeteActivation = [this](TCommunicationIp*) {
    return !SurRequeteActivationTcp || SurRequeteActivationTcp(this);
  };
  t.SurRequeteDesactivation = [this](TCommunicationIp*) {
    return !SurRequeteDesactivationTcp || SurRequeteDesactivationTcp(this);
  };
  t.SurActivation = [this](TCommunicationIp*) {
    if (SurActivationTcp) SurActivationTcp(this);
  };
  // Goes through the method rather than straight to the event, because losing the connection must
  // also release a waiting synchronous exchange.
  t.SurDesactivation = [this](TCommunicationIp*) { NotifierDesactivationTcp(); };
  t.SurConnexion = [this](TCommunicationTcp*, int32_t, int32_t) { NotifierConnexionServeur(); };
  t.SurDeconnexion = [this](TCommunicationTcp*, int32_t, int32_t) { NotifierDeconnexionServeur(); };
  t.SurCommunicationPrete = [this](TCommunicationTcp*, int32_t ident) { NotifierCommunicationPrete(ident); };
  t.SurChangementModeExclusif = [this](TCommunicationTcp*, bool v, uint8_t g, int32_t i, bool val, uint8_t a,
                                       int32_t d, const std::string& infos) {
    if (SurChangementModeExclusif) SurChangementModeExclusif(this, v, g, i, val, a, d, infos.substr(0, 200));
  };
  t.SurChangementVerrouModeExclusif = [this](TCommunicationTcp*, bool v, uint8_t g, int32_t i) {
    if (SurChangementVerrouModeExclusif) SurChangementVerrouModeExclusif(this, v, g, i);
  };
  t.OnDeconnexionApplicatif = [this](TCommunicationTcp*, int32_t i, uint8_t c, double d) {
    NotifierDeconnexionApplicatif(i, c, d);
  };
  // The server's requests, orders and answers.
  t.ExecuterRequete = [this](TCommunicationTcp*, int32_t i, uint32_t c, int32_t p, const uint8_t* d, int32_t n) {
    ExecuterRequeteRecue(i, c, p, d, n);
  };
  t.ExecuterOrdreReseau = [this](TCommunicationTcp*, int32_t i, const std::string& c, const uint8_t* d, int32_t n) {
    ExecuterOrdreReseauRecu(i, c, d, n);
  };
  t.OnReceptionReponseRequete = [this](TCommunicationTcp*, int32_t i, const uint8_t* d, int32_t n) {
    RecevoirReponseRequeteRelais(i, d, n);
  };
  t.OnReceptionReponseOrdre = [this](TCommunicationTcp*, int32_t, const std::string& c, const uint8_t* d, int32_t n) {
    RecevoirReponseOrdre(c, d, n);
  };

  // Wraps a stream handler so that it runs on a data channel only; a controller channel still
  // reports the message as handled. The length is dropped: the bodies read fixed offsets, which
  // match the sizes given at each registration.
  auto lier = [this](auto corps) {
    return [this, corps](const AdresseSocket&, const AdresseConnexion& a, uint32_t, const uint8_t* d, int32_t) {
      if (Genre != 0) return true;  // a controller channel does nothing with streams
      corps(a, d);
      return true;
    };
  };
  // Not wrapped by `lier`, because a refusal is sent whatever the channel's Genre.
  // PeutEnvoyerStream answers false unless overridden, so the base class refuses every request.
  t.EnregistrerMessage(CM_DEMANDER_STREAM, "CM_DEMANDER_STREAM", 1, 1,
                       [this](const AdresseSocket&, const AdresseConnexion& a, uint32_t, const uint8_t* d, int32_t) {
                         if (!PeutEnvoyerStream(a, d[0])) {
                           clientTcp_->EnvoyerStreamRefuse(clientTcp_->AdresseDestinataire(a.Ident), d[0]);
                           return true;
                         }
                         if (Genre == 0) PreparerStream(a, d[0]);
                         return true;
                       });
  t.EnregistrerMessage(CM_STREAM_PRET, "CM_STREAM_PRET", 8, 8,
                       lier([this](const AdresseConnexion& a, const uint8_t* d) { RecevoirStreamPret(a, d); }));
  t.EnregistrerMessage(CM_STREAM_REFUSE, "CM_STREAM_REFUSE", 8, 8, lier([this](auto&, const uint8_t* d) {
                         if (SurStreamRefuse) SurStreamRefuse(this, d[0]);
                       }));
  t.EnregistrerMessage(CM_DEMANDER_STREAM_SUIVANT, "CM_DEMANDER_STREAM_SUIVANT", 12, 12,
                       lier([this](const AdresseConnexion& a, const uint8_t* d) { EnvoyerStreamDemande(a, d); }));
  t.EnregistrerMessage(CM_ENVOYER_STREAM, "CM_ENVOYER_STREAM", kTailleEnvoiStream, kTailleEnvoiStream,
                       lier([this](const AdresseConnexion& a, const uint8_t* d) { RecevoirStream(a, d); }));
  t.EnregistrerMessage(CM_STREAM_BIEN_RECU, "CM_STREAM_BIEN_RECU", 1, 1,
                       lier([this](const AdresseConnexion& a, const uint8_t* d) { TraiterStreamBienRecu(a, d[0]); }));
}

// Fills the outgoing record and announces its size; the peer then pulls the bytes chunk by chunk
// through EnvoyerStreamDemande. Without a handler an empty stream is prepared and announced. When
// the handler returns false, nothing is announced.
void TKvClientServeur::PreparerStream(const AdresseConnexion& a, uint8_t genre) {
  clientTcp_->CreerStreamEmis();
  StreamEchange* s = clientTcp_->LireStreamEmis();
  std::string flux;
  const bool accord = !SurPreparerStream || SurPreparerStream(this, flux, s->CodeUtilisateur, genre);
  s->Octets = Deflater(flux);
  s->Fait = 0;
  // The announced total counts deflated bytes, the ones that travel, and not the size of the
  // original stream.
  s->Total = static_cast<int32_t>(s->Octets.size());
  s->Position = 0;
  if (accord) clientTcp_->EnvoyerStreamPret(clientTcp_->AdresseDestinataire(a.Ident), genre, s->Total);
}

// Answers one chunk request from the prepared record. The offset comes from the peer, so the same
// part can be asked for again while the record exists.
void TKvClientServeur::EnvoyerStreamDemande(const AdresseConnexion& a, const uint8_t* d) {
  StreamEchange* s = clientTcp_->LireStreamEmis();
  // No prepared stream: the request is dropped without an answer.
  if (s == nullptr) return;
  const int32_t position = DecoderLE<int32_t>(d + 4), longueur = DecoderLE<int32_t>(d + 8);
  const auto taille = static_cast<int64_t>(s->Octets.size());
  // Offset and length as the peer gave them, added in 64 bits: any pair of int32 is answered.
  int64_t n = 0;
  // With 10,000 bytes prepared, offset 8,192 and length 4,096, n is min(4,096, 4,100, 1,808) =
  // 1,808. An offset or length out of range leaves n at 0, and an empty chunk is sent.
  if (position >= 0 && position < taille && longueur > 0)
    n = std::min<int64_t>({longueur, kTailleZoneStream, taille - position});
  // The offset is added only when there is data to send: for a refused offset the pointer would
  // otherwise fall outside the buffer.
  clientTcp_->EnvoyerStream(clientTcp_->AdresseDestinataire(a.Ident), d[0], s->Octets.data() + (n > 0 ? position : 0),
                            static_cast<int32_t>(n));
  // Progress is worked out from the request, not accumulated. In the same example 8,192 + 4,096 =
  // 12,288 is brought back to 10,000, and asking for an earlier chunk again moves it back.
  const int64_t fin = static_cast<int64_t>(position) + std::max<int32_t>(longueur, 0);
  s->Fait = static_cast<int32_t>(std::clamp<int64_t>(fin, 0, taille));
}

// The peer's acknowledgement is what releases the outgoing record. Until then it has to stay,
// since each chunk is read from it on demand.
bool TKvClientServeur::TraiterStreamBienRecu(const AdresseConnexion&, uint8_t) {
  clientTcp_->LibererStreamEmis();
  return true;
}

// StreamsDemandes holds one bit per kind: kind 2 is tested with 4. The kind is a raw byte from the
// message, so the bound must come before the shift, which is undefined for 32 and above.
bool TKvClientServeur::StreamAttendu(uint8_t genre) const {
  return genre < 8 && (clientTcp_->StreamsDemandes & (1u << genre)) != 0;
}

void TKvClientServeur::TerminerStream(uint8_t genre, std::string flux, const std::string& code) {
  // The bit is cleared and the record freed before the reader is called, so a handler that asks
  // for another stream finds the state already closed. `flux` is passed by value and does not
  // depend on the record.
  clientTcp_->StreamsDemandes = static_cast<uint8_t>(clientTcp_->StreamsDemandes & ~(1u << genre));
  clientTcp_->LibererStreamRecu();
  NotifierLireStream(flux, code, genre);
  // Signalled after the reader has run, and for the user information only. It also happens when
  // that stream could not be read and was handed on empty.
  if (genre == StreamInfosUtilisateur) clientTcp_->FinChargementBase();
}

// Starts a reception: checks the announcement, opens a fresh record and asks for the first chunk.
// From there RecevoirStream drives the transfer, one request for each chunk.
void TKvClientServeur::RecevoirStreamPret(const AdresseConnexion& a, const uint8_t* d) {
  const uint8_t genre = d[0];
  const int32_t total = DecoderLE<int32_t>(d + 4);
  // A stream this client did not ask for on this connection is not taken.
  if (!StreamAttendu(genre)) return;
  // The total is a deflated size, so it is compared with the deflated bound: user information
  // announced at 16,782,349 bytes passes, one byte more does not.
  if (total < 0 || total > TailleMaxFluxDeflate(genre)) {
    // More than the stream may hold: read as a stream that does not inflate.
    TerminerStream(genre, std::string(), std::string());
    return;
  }
  clientTcp_->CreerStreamRecu();
  // Remembered so that RecevoirStream can drop a chunk of another kind, even one that was also
  // asked for.
  genreRecu_ = genre;
  StreamEchange* s = clientTcp_->LireStreamRecu();
  if (SurProgressionStream) SurProgressionStream(this, genre, total, s->Fait);
  s->Total = total;
  s->Fait = 0;
  s->Position = 0;
  // The bytes grow with what arrives, never past the announced total.
  s->Octets.clear();
  // Nothing arrives without a request. An announced total of 0 also takes this path: the first
  // empty chunk ends it, and the failed inflate hands on an empty stream.
  clientTcp_->EnvoyerDemanderStreamSuivant(clientTcp_->AdresseDestinataire(a.Ident), genre, 0);
}

// Stores one chunk, then asks for the next or finishes the stream. A chunk carries no offset of
// its own, so its place depends on having a single request outstanding and on Position.
void TKvClientServeur::RecevoirStream(const AdresseConnexion& a, const uint8_t* d) {
  StreamEchange* s = clientTcp_->LireStreamRecu();
  const uint8_t genre = d[0];
  if (s == nullptr || genre != genreRecu_ || !StreamAttendu(genre)) return;
  int32_t n = DecoderLE<int32_t>(d + 4);
  if (n < 0 || n > kTailleZoneStream) return;  // beyond the data area: not a chunk we can take
  // Bytes past the announced total are not kept.
  n = std::min(n, s->Total - s->Fait);
  if (n != 0) {
    if (s->Octets.size() < s->Position + static_cast<size_t>(n)) s->Octets.resize(s->Position + static_cast<size_t>(n));
    // The data starts at byte 8, after the kind, three reserved bytes and the int32 count. The
    // resize just above must come first, since memcpy does not grow the string.
    std::memcpy(s->Octets.data() + s->Position, d + 8, static_cast<size_t>(n));
    s->Position += static_cast<size_t>(n);
    s->Fait += n;
    if (SurProgressionStream) SurProgressionStream(this, genre, s->Total, s->Fait);
  }
  const AdresseConnexion destinataire = clientTcp_->AdresseDestinataire(a.Ident);
  if (s->Fait < s->Total) {
    // Fait is both the count received and the offset of the next byte wanted.
    clientTcp_->EnvoyerDemanderStreamSuivant(destinataire, genre, s->Fait);
    return;
  }
  // Sent once the bytes are all here and before they are inflated: it confirms the transfer, not
  // that the content is readable, and lets the sender free its record.
  clientTcp_->EnvoyerStreamBienRecu(destinataire, genre);
  std::string flux;
  // The result is not tested because a failure leaves `flux` empty, which is how an unreadable
  // stream reaches the reader.
  InflaterBorne(s->Octets, TailleMaxFluxInflate(genre), flux);
  // A copy is needed: TerminerStream takes the code by reference and frees the record before using
  // it.
  const std::string code = s->CodeUtilisateur;
  TerminerStream(genre, std::move(flux), code);
}

void TKvClientServeur::NotifierDesactivationTcp() {
  // Releases Attendre. reponseRecue_ stays as it was, so an exchange with no answer yet ends in an
  // error and not as an empty success.
  repondu_ = true;
  // What was asked of that server is not taken from the next one.
  if (clientTcp_) {
    clientTcp_->StreamsDemandes = 0;
    clientTcp_->LibererStreamRecu();
  }
  if (SurDesactivationTcp) SurDesactivationTcp(this);
}

void TKvClientServeur::NotifierLireStream(std::string& flux, const std::string& code, uint8_t genre) {
  if (SurLireStream) SurLireStream(this, flux, code, genre);
}

// Splits an answer into its result byte and the rest: five bytes give resultat_ and a four-byte
// reponse_. An empty answer counts as received, with result 0. Outside an exchange the answer is
// dropped.
void TKvClientServeur::RecevoirReponseRequete(const uint8_t* donnees, int32_t taille) {
  if (!occupe_) return;
  if (taille >= 1) {
    resultat_ = donnees[0];
    reponse_.assign(reinterpret_cast<const char*>(donnees) + 1, static_cast<size_t>(taille - 1));
  } else {
    resultat_ = 0;
    reponse_.clear();
  }
  // Two flags, because repondu_ alone only ends the wait, which a lost connection does too;
  // reponseRecue_ says that an answer really came.
  reponseRecue_ = true;
  repondu_ = true;
}

void TKvClientServeur::NotifierConnexionServeur() {
  if (SurConnexionServeur) SurConnexionServeur(this);
}
void TKvClientServeur::NotifierDeconnexionServeur() {
  if (SurDeconnexionServeur) SurDeconnexionServeur(this);
}
void TKvClientServeur::NotifierDeconnexionApplicatif(int32_t ident, uint8_t cause, double date) {
  if (DeconnexionApplicatif) DeconnexionApplicatif(this, ident, cause, date);
}
void TKvClientServeur::NotifierCommunicationPrete(int32_t ident) {
  if (SurCommunicationPrete) SurCommunicationPrete(this, ident);
}

void TKvClientServeur::ExecuterRequeteRecue(int32_t ident, uint32_t commande, int32_t parametre,
                                            const uint8_t* donnees, int32_t taille) {
  if (Genre == 0 && ExecuterRequete) ExecuterRequete(this, ident, commande, parametre, donnees, taille);
}

// Rebuilds the order from its class name and bytes, runs it here, then sends the same object back
// in its response form, so whatever Traiter stored in it travels to the sender. A controller
// channel ignores orders.
void TKvClientServeur::ExecuterOrdreReseauRecu(int32_t ident, const std::string& classe, const uint8_t* donnees,
                                               int32_t taille) {
  if (Genre != 0) return;
  std::string refus;
  std::unique_ptr<TOrdreReseau> ordre =
      LireOrdreRecu(classe, std::string(reinterpret_cast<const char*>(donnees), static_cast<size_t>(taille)), refus);
  if (!ordre) {
    // Nothing is made of a class that is not a registered order: the sender gets the reason.
    if (clientTcp_) {
      const std::string corps = CorpsRefusOrdre(classe, refus);
      clientTcp_->EnvoyerReponseOrdre(clientTcp_->AdresseDestinataire(ident), classe,
                                      reinterpret_cast<const uint8_t*>(corps.data()),
                                      static_cast<int32_t>(corps.size()));
    }
    return;
  }
  ordre->Traiter(&TComportementLocal::ClasseStatique());
  // Sent after Traiter has returned; the order is destroyed when this method ends.
  RepondreOrdreReseau(ordre.get(), ident);
}

void TKvClientServeur::RecevoirReponseRequeteRelais(int32_t, const uint8_t* donnees, int32_t taille) {
  if (Genre == 0) RecevoirReponseRequete(donnees, taille);
}

// Unlike the answer to a request, the body has no leading result byte: it is kept whole and
// resultat_ is left alone. The busy flag is what ties the answer to an exchange.
void TKvClientServeur::RecevoirReponseOrdre(const std::string&, const uint8_t* donnees, int32_t taille) {
  if (Genre != 0 || !occupe_) return;
  reponse_.assign(reinterpret_cast<const char*>(donnees), static_cast<size_t>(taille));
  reponseRecue_ = true;
  repondu_ = true;
}

// Ports are text because the endpoints may also hold a service name. Endpoints that are not set
// yet are skipped, so this has an effect only after FixerClientUdp and FixerClientTcp.
void TKvClientServeur::PortsParDefaut() {
  FixerPortLocalUdp("0");
  FixerPortServeurUdp("0");
  FixerPortLocalTcp("0");
  FixerPortServeurTcp("0");
}

void TKvClientServeur::FixerPortLocalUdp(const std::string& p) {
  if (clientUdp_) clientUdp_->PortLocal = p;
}
void TKvClientServeur::FixerPortServeurUdp(const std::string& p) {
  if (clientUdp_) clientUdp_->PortDistant = p;
}
void TKvClientServeur::FixerPortLocalTcp(const std::string& p) {
  if (clientTcp_) clientTcp_->PortLocal = p;
}
void TKvClientServeur::FixerPortServeurTcp(const std::string& p) {
  if (clientTcp_) clientTcp_->PortDistant = p;
}

// A channel that is already open or has no endpoint is passed over and does not count as a
// failure, so true does not mean that a connection exists.
bool TKvClientServeur::ActiverCanaux(uint8_t canaux) {
  if ((canaux & kCanalUdp) && clientUdp_ && !clientUdp_->Actif && !clientUdp_->Ouvrir()) return false;
  if ((canaux & kCanalTcp) && clientTcp_ && !clientTcp_->Actif && !clientTcp_->Ouvrir()) {
    // A failed TCP opening leaves no channel half up: UDP is closed again, even if it was already
    // open before this call.
    if (clientUdp_ && clientUdp_->Actif) clientUdp_->Fermer(0, false);
    return false;
  }
  return true;
}

void TKvClientServeur::DesactiverCanaux(uint8_t cause, uint8_t canaux, bool force) {
  // An empty set means both channels.
  if (canaux == 0) canaux = kCanalUdp | kCanalTcp;
  if ((canaux & kCanalUdp) && clientUdp_) clientUdp_->Fermer(cause, force);
  // When both are asked for, TCP closes only if UDP is absent or no longer active after its own
  // Fermer. A UDP endpoint that stays open therefore keeps the TCP connection too.
  if ((canaux & kCanalTcp) && clientTcp_ && (!(canaux & kCanalUdp) || !clientUdp_ || !clientUdp_->Actif))
    clientTcp_->Fermer(cause, force);
}

// Runs the message loop until an answer, a lost connection or the end of the application. Handlers
// can run inside it, which is why occupe_ must be set before the call. If repondu_ is already true
// it returns without waiting.
void TKvClientServeur::Attendre() {
  if (DesactiverAutresFenetres) DesactiverAutresFenetres(true);
  while (!repondu_ && !SeTermine()) platform::AttendreMessage();
  if (DesactiverAutresFenetres) DesactiverAutresFenetres(false);
}

// Clears the answer, so callers must have read it first. occupe_ is lowered last, which opens the
// way to the next exchange; resultat_ keeps its value.
void TKvClientServeur::FinEchange() {
  reponse_.clear();
  reponseRecue_ = false;
  occupe_ = false;
}

TErreur* TKvClientServeur::EnvoyerOrdreReseauSynchrone(TObject* ordre) {
  // Leaves before anything is reset: the exchange under way keeps its flags and its answer.
  if (occupe_) return new TErreur("TKvClientServeur.EnvoyerOrdreReseauSynchrone : un autre échange est en cours");
  occupe_ = true;
  // The whole state is reset before the send, so an answer that arrives early is neither erased
  // nor mistaken for an older one.
  repondu_ = false;
  resultat_ = 0;
  reponse_.clear();
  reponseRecue_ = false;
  const std::string requete = CorpsRequeteOrdre(ordre);
  if (clientTcp_ && clientTcp_->Actif)
    clientTcp_->EnvoyerOrdreReseau(clientTcp_->AdresseLocale(), ordre->ClassName(),
                                   reinterpret_cast<const uint8_t*>(requete.data()),
                                   static_cast<int32_t>(requete.size()));
  else
    repondu_ = true;  // nothing can answer
  Attendre();
  TErreur* resultat = nullptr;
  // An empty answer is treated like none at all. Otherwise it is read back into the caller's own
  // order, which then carries the results as well as any error to extract.
  if (reponseRecue_ && !reponse_.empty()) {
    if (!LireReponseDansOrdre(ordre, reponse_))
      resultat = new TErreur("TKvClientServeur.EnvoyerOrdreReseauSynchrone : r\xE9ponse illisible");
    else if (auto* o = dynamic_cast<TOrdreReseau*>(ordre))
      resultat = o->ExtraireErreur();
  } else {
    resultat = new TErreur("TKvClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse = NIL");
  }
  // Comes after the answer has been read and the error extracted, since it empties reponse_.
  FinEchange();
  return resultat;
}

// Leaves the exchange state alone: nothing waits, and an answer that comes while no synchronous
// exchange is running is dropped by RecevoirReponseOrdre.
void TKvClientServeur::EnvoyerOrdreReseauAsynchrone(TObject* ordre) {
  if (!clientTcp_) return;
  const std::string corps = CorpsRequeteOrdre(ordre);
  clientTcp_->EnvoyerOrdreReseau(clientTcp_->AdresseLocale(), ordre->ClassName(),
                                 reinterpret_cast<const uint8_t*>(corps.data()), static_cast<int32_t>(corps.size()));
}

void TKvClientServeur::RepondreOrdreReseau(TObject* ordre, int32_t ident) {
  if (!clientTcp_) return;
  const std::string corps = CorpsReponseOrdre(ordre);
  clientTcp_->EnvoyerReponseOrdre(clientTcp_->AdresseDestinataire(ident), ordre->ClassName(),
                                  reinterpret_cast<const uint8_t*>(corps.data()), static_cast<int32_t>(corps.size()));
}

void* TKvClientServeur::ObtenirInterface(const TGUID& iid) {
  // The cast matters: IInterlocuteurReseau is the second base, so its address can differ from
  // `this`, and the void* result would lose that adjustment.
  if (iid == IInterlocuteurReseau::IID) return static_cast<IInterlocuteurReseau*>(this);
  return TObjetInterfacable::ObtenirInterface(iid);
}

// Null withdraws the channel. The slots do not keep a channel alive.
void ClientBaseUtilisateur::FixerClientLicences(TKvClientServeur* canal) { CanalLicences() = canal; }
void ClientBaseUtilisateur::FixerClientDonnees(TKvClientServeur* canal) { CanalDonneesServeur() = canal; }

// Evaluated at each call, so the choice follows connections as they open and close. Callers must
// accept null.
TKvClientServeur* ClientBaseUtilisateur::ClientActif() {
  if (CanalLicences() && CanalLicences()->TcpActif()) return CanalLicences();
  if (CanalDonneesServeur() && CanalDonneesServeur()->TcpActif()) return CanalDonneesServeur();
  return nullptr;
}

}  // namespace velcor::reseau
