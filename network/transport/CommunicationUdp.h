#pragma once
// The UDP endpoint of discovery, over a QUdpSocket on the main thread. The client form
// announces itself every 5 seconds (message 1 to the broadcast target) and keeps a table of the
// peers it hears from: a peer appears with its first datagram (and is asked its host record),
// is refreshed by every datagram and is removed after 20 seconds of silence.
//
// Presence announcement, message 1, 12 bytes: 0 process kind | 1 string[10] application name.
// Server host record, CM_ENVOYER_HOST, 361 bytes: 0 string[50] host | 51 string[30] application |
//   82 not read | 83 uint16 TCP port | 85 version record (272) | 357 int32 server-profile id.
//   The older 360-byte form: host at 0, application at 51, TCP port at 84, no version.
//
// The broadcast target is a setting (AdresseDiffusion, default 255.255.255.255), so that a test
// or a site can aim the announcement at a narrower address.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "network/transport/BufferDynamique.h"
#include "network/transport/CommunicationTcp.h"

class QUdpSocket;
class QTimer;

namespace velcor::reseau {

inline constexpr uint32_t CM_PRESENCE = 1;
inline constexpr uint32_t CM_SIGNALER_PRESENCE = 2;
inline constexpr int kTaillePresence = 12;
inline constexpr int kTailleHostServeurAncien = 360;
inline constexpr int kDelaiPresence = 5000;
inline constexpr int kDelaiExpirationPair = 20000;
inline constexpr int kTailleMaxDatagramme = 10241;
// The most peers kept at once: discovery hears from the servers of a site, a few dozen at most.
// A newcomer beyond it takes the place of the peer silent longest among those that never sent
// a host record, and is dropped when every peer has sent one.
inline constexpr size_t kNombreMaxPairs = 256;
// A datagram is one whole frame: its 6-byte header announces exactly the bytes that follow.
bool DatagrammeEstUneTrame(const uint8_t* octets, int64_t taille);
inline constexpr char kAdresseDiffusionParDefaut[] = "255.255.255.255";

// The host record of a server, decoded from its 361- or 360-byte form.
struct HostServeur {
  std::string NomHote;
  std::string NomApplication;
  uint16_t PortTcp = 0;
  TypeVersion Version;
  int32_t IdentProfilServeur = 0;
};
// False for any other size.
bool DecoderHostServeur(const uint8_t* donnees, int32_t taille, HostServeur& host);
// The 361-byte form.
std::string EncoderHostServeur(const HostServeur& host);

class TCommunicationUdp : public TCommunicationIp {
 public:
  TCommunicationUdp();
  ~TCommunicationUdp() override;

  QUdpSocket* Socket() { return socket_.get(); }
  int32_t DerniereErreur = 0;
  std::string AdresseDiffusion = kAdresseDiffusionParDefaut;

  std::string LirePortDistant() override { return PortDistant; }
  bool Activer() override;
  bool Desactiver(uint8_t cause) override;

  virtual bool PeutRecevoir() = 0;
  // The receive buffer of the peer at that address and the shared direction record.
  virtual bool LireEnregistrementPair(const AdresseSocket&, int, TBufferDynamique*&, ModeLiaison*&) { return false; }
  virtual bool TraiterSignalerPresence() { return true; }
  // One datagram received from that sender (the socket's reading, and the fuzz target's).
  void RecevoirDatagramme(const AdresseSocket& pair, const uint8_t* octets, int64_t taille);

  // The text of a socket error (the three messages of the endpoint).
  std::string TexteErreur(int32_t code) const;

 protected:
  void EnvoyerDatagramme(const std::string& octets, uint32_t ipv4, uint16_t port);
  ModeLiaison envoi_, reception_;
  int32_t prochainPair_ = 1;
  std::unique_ptr<QUdpSocket> socket_;

 private:
  void Lecture();
};

// One peer heard from.
struct PairUdp {
  AdresseSocket Adresse;
  int32_t Numero = 0;
  uint16_t PortTcp = 0;
  std::string NomApplication;  // at most 30
  std::string NomHote;         // at most 50
  TBufferDynamique Reception;
  TypeVersion Version;
  int64_t DerniereActivite = 0;  // on the endpoint's clock, ms
  bool HoteConnu = false;
};

class TCommunicationUdpClient : public TCommunicationUdp {
 public:
  TCommunicationUdpClient();
  ~TCommunicationUdpClient() override;

  // The clock of the expiry, in ms (monotonic by default); tests give their own.
  std::function<int64_t()> Horloge;
  QTimer& TimerPresence() { return *timerPresence_; }
  std::function<void(TCommunicationUdpClient*)> SurChangementPairs;

  bool Activer() override;
  bool Desactiver(uint8_t cause) override;
  bool PeutRecevoir() override { return true; }
  bool LireEnregistrementPair(const AdresseSocket& adresse, int direction, TBufferDynamique*& buffer,
                              ModeLiaison*& mode) override;
  void EmettreTrame(const AdresseConnexion& adresse, const std::string& trame) override;
  bool TraiterEnvoyerHost(const AdresseSocket& pair, const AdresseConnexion& adresse, uint32_t code,
                          const uint8_t* donnees, int32_t taille) override;
  bool TraiterDemanderHost(const AdresseSocket& pair, const AdresseConnexion& adresse, uint32_t code,
                           const uint8_t* donnees, int32_t taille) override;

  PairUdp* ChercherPair(const AdresseSocket& adresse);
  PairUdp* ChercherPairParNumero(int32_t numero);
  void SupprimerPair(int32_t numero, bool notifier);
  void ViderPairs();
  void NotifierChangementPairs();
  void EnvoyerPresence();
  // Removes every peer silent for 20 seconds or more on the clock (the expiry timer's tick).
  void ExpirerPairs();
  // The peers, those whose host is known first, by host name (without case).
  std::vector<const PairUdp*> PairsParHote() const;
  size_t NombrePairs() const { return pairs_.size(); }

 private:
  std::unique_ptr<QTimer> timerPresence_, timerExpiration_;
  std::map<int32_t, std::unique_ptr<PairUdp>> pairs_;
  std::unordered_map<uint64_t, int32_t> numerosParAdresse_;  // the peers by socket address
  // Room for one more peer: answers false when every place is taken by a peer whose host is known.
  bool FairePlace();
};

}  // namespace velcor::reseau
