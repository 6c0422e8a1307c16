#pragma once
// Frames built by hand for the tests, with zlib directly, so that the reader is checked against
// bytes our own writer did not make.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace essai {

inline std::string Octets(std::initializer_list<int> octets) {
  std::string s;
  for (int o : octets) s.push_back(static_cast<char>(o));
  return s;
}

inline void Int32(std::string& s, int32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
}

// A message: 01 00 code address(5) n payload.
inline std::string Message(uint32_t code, int32_t ident, uint8_t genre, const std::string& payload) {
  std::string m = Octets({0x01, 0x00});
  Int32(m, static_cast<int32_t>(code));
  Int32(m, ident);
  m.push_back(static_cast<char>(genre));
  Int32(m, static_cast<int32_t>(payload.size()));
  return m + payload;
}

inline std::string Zlib(const std::string& octets, int niveau = 6) {
  uLongf taille = compressBound(octets.size());
  std::string z(taille, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &taille, reinterpret_cast<const Bytef*>(octets.data()),
            octets.size(), niveau);
  z.resize(taille);
  return z;
}

inline std::string Entete(uint8_t mode, int32_t longueur) {
  std::string t = Octets({0x01, mode});
  Int32(t, longueur);
  return t;
}

// A mode-1 frame of a message.
inline std::string Trame(const std::string& message) {
  const std::string z = Zlib(message);
  return Entete(1, static_cast<int32_t>(z.size())) + z;
}

inline std::string TrameDe(uint32_t code, const std::string& payload, int32_t ident = 0) {
  return Trame(Message(code, ident, 2, payload));
}

}  // namespace essai
