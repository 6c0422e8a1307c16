#pragma once
// A resource container is the file form of a language module: named resources, each a
// type number and a name, read whole when the module is opened as data. Decoding checks
// every count, offset and size against the file, so a damaged or foreign file is refused
// rather than read past its end.
//
// Layout (all integers little-endian):
//   header, 16 bytes:  magic "VRES" | version u16 = 1 | reserved u16 = 0 |
//                      entry count u32 | table offset u32 (16)
//   table, count entries of 32 bytes:
//                      type u32 | name 20 bytes (ASCII, zero-padded) | offset u32 | size u32
//   data:              the bytes of each resource at its offset; offset + size <= file size

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velcor::platform {

inline constexpr char kMagieConteneur[4] = {'V', 'R', 'E', 'S'};
inline constexpr std::uint16_t kVersionConteneur = 1;
inline constexpr std::size_t kTailleEnteteConteneur = 16;
inline constexpr std::size_t kTailleEntreeConteneur = 32;
inline constexpr std::size_t kTailleNomRessource = 20;
inline constexpr std::uint32_t kMaxEntreesConteneur = 65536;

// Resource types, numbered as the system's resource compiler numbers them.
inline constexpr std::uint32_t kTypeChaines = 6;   // string table: name = decimal identifier
inline constexpr std::uint32_t kTypeDonnees = 10;  // raw data (RCDATA)

struct RessourceConteneur {
  std::uint32_t type = kTypeDonnees;
  std::string nom;  // at most kTailleNomRessource ASCII characters; compared without case
  std::string octets;
};

// Empty when a name is too long or the container would exceed 4 GiB.
std::optional<std::string> EncoderConteneur(const std::vector<RessourceConteneur>& ressources);

// Empty when the bytes are not a well-formed container.
std::optional<std::vector<RessourceConteneur>> DecoderConteneur(std::string_view octets);

}  // namespace velcor::platform
