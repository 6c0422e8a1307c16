#pragma once
// Wire layouts of a message and of the outer frame that carries it, stated once. Integers are
// little-endian. Both layouts open with the marker byte 0x01.
//
//   outer frame      marker 01 | mode (1) | data length L (int32, 0 .. 10 485 760) | L data bytes
//                    mode 1 (0 read as 1): the data are one zlib stream (RFC 1950) of a message;
//                    mode 2: the data are an encrypted block whose plaintext is a mode-1 frame
//   message          marker 01 | 00 | code (uint32) | address (5) | payload length n (int32) |
//                    n payload bytes
//   address          connection id (int32) | kind (1): 2 one connection, 5 broadcast, 0 every peer
//
// Example: the message with code 6, address (id 7, kind 2) and payload "AB" is the 17 bytes
//   01 00 06 00 00 00 07 00 00 00 02 02 00 00 00 41 42
// and its mode-1 frame is 01 01 | L | zlib stream of those 17 bytes at level 9.
//
// Reading is bounded: a frame's data length is checked before its bytes are taken, and a
// message inflates to at most kTailleMaxMessage bytes; a message whose announced payload length
// is not exactly what its inflated bytes hold is broken.

#include <cstdint>
#include <string>
#include <string_view>

namespace velcor::reseau {

inline constexpr uint8_t kMarqueur = 0x01;

// Outer frame.
inline constexpr int kTailleEnteteTrame = 6;
inline constexpr int kDecalageModeTrame = 1;
inline constexpr int kDecalageLongueurTrame = 2;
inline constexpr uint8_t kModeAncien = 0;      // read as kModeCompresse, never written
inline constexpr uint8_t kModeCompresse = 1;
inline constexpr uint8_t kModeChiffre = 2;
inline constexpr int32_t kTailleMaxDonnees = 10485760;  // 0xA00000

// Message.
inline constexpr int kTailleEnteteMessage = 15;
inline constexpr int kDecalageCode = 2;
inline constexpr int kDecalageAdresse = 6;
inline constexpr int kDecalageLongueurMessage = 11;
// The largest message a frame may inflate to: a header and the largest payload.
inline constexpr int64_t kTailleMaxMessage = kTailleEnteteMessage + int64_t{kTailleMaxDonnees};

// Address.
inline constexpr int kTailleAdresse = 5;
inline constexpr uint8_t kGenreTousPairs = 0;
inline constexpr uint8_t kGenreConnexion = 2;
inline constexpr uint8_t kGenreDiffusion = 5;

struct AdresseConnexion {
  int32_t Ident = 0;
  uint8_t Genre = 0;
  bool operator==(const AdresseConnexion&) const = default;
};

void EncoderAdresse(const AdresseConnexion& adresse, uint8_t* octets);
AdresseConnexion DecoderAdresse(const uint8_t* octets);

// The message bytes (header and payload).
std::string ConstruireMessage(uint32_t code, const AdresseConnexion& adresse, const void* donnees, int32_t taille);

// A message cut out of its bytes.
struct MessageLu {
  uint32_t Code = 0;
  AdresseConnexion Adresse;
  std::string Donnees;  // the payload
};

// Reads a whole message: false when the bytes are shorter than a header or do not hold exactly
// the announced payload.
bool DecoderMessage(std::string_view octets, MessageLu& message);
// The same, the payload taking over the bytes' buffer (no copy of a large message).
bool DecoderMessage(std::string&& octets, MessageLu& message);

// A mode-1 frame of the message, compressed at level 9; false when the message cannot be
// compressed or its frame would exceed the data limit.
bool CompresserTrame(std::string_view message, std::string& trame);

// Inflates the data of a mode-1 frame into its message: false for a stream that does not
// inflate, that does not end, or whose message would pass kTailleMaxMessage bytes.
bool DecompresserDonnees(std::string_view donnees, std::string& message);

// The 6-byte header of a frame.
void EncoderEnteteTrame(uint8_t mode, int32_t longueur, uint8_t* octets);

}  // namespace velcor::reseau
