#pragma once
// IPv4 addresses and endpoints. TIPAddress holds the address as the socket layer keeps it
// (network byte order) with its family (2, IPv4). TIPEndPoint is an address and a port, written
// by the binary formatter as: the address as a 32-bit integer (network order as held), then,
// for family 2, the port in network order as a 16-bit word. Its socket address is 16 bytes:
// family (uint16, 2), port (network order), address (network order), 8 zero bytes.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Serialisable.h"

class TErreur;

namespace velcor::reseau {

inline constexpr int32_t kFamilleIPv4 = 2;

class TIPAddress {
 public:
  // `adresse` in network byte order.
  explicit TIPAddress(uint32_t adresse = 0) : adresse_(adresse) {}
  static TIPAddress Any() { return TIPAddress(0); }
  static TIPAddress Loopback();
  static TIPAddress Broadcast() { return TIPAddress(0xFFFFFFFFu); }
  // Spaces removed; "255.255.255.255" is the broadcast address; otherwise four decimal groups
  // of 0 to 255. None for anything else.
  static std::optional<TIPAddress> Parse(std::string_view texte);
  // None when valid; else an error whose text names the text (the caller owns it).
  static TErreur* TryParse(std::string_view texte);
  static uint16_t HostToNetwork(uint16_t port);
  static uint16_t NetworkToHost(uint16_t port);

  uint32_t Adresse() const { return adresse_; }  // network order
  uint32_t AdresseHote() const;                  // host order: 127.0.0.1 is 0x7F000001
  int32_t Famille() const { return kFamilleIPv4; }
  bool IsLoopback() const { return (AdresseHote() >> 24) == 127; }
  std::string ToString() const;

 private:
  uint32_t adresse_;
};

class TIPEndPoint : public TCustomSerializable {
  VELCOR_CLASSE(TIPEndPoint, TCustomSerializable)
 public:
  TIPEndPoint() = default;
  TIPEndPoint(const TIPAddress& adresse, uint16_t port) : adresse_(adresse), port_(port) {}

  const TIPAddress& Adresse() const { return adresse_; }
  uint16_t Port() const { return port_; }
  int32_t Family() const { return adresse_.Famille(); }
  std::array<uint8_t, 16> ToSockAddr() const;

  void Serialize(IFormatter& formateur, const TClasse* serialiseur) override;
  void Deserialize(IFormatter& formateur, const TClasse* serialiseur) override;

 private:
  TIPAddress adresse_;
  uint16_t port_ = 0;
};

void InitialiserModuleKvIPAddress();

}  // namespace velcor::reseau
