#pragma once
// A chain of byte chunks: what a connection received until whole frames can be cut out of it,
// or what a socket has not accepted yet. Reads are all or nothing; a mark saves the read
// position so that a frame read only in part can be given back (Restaurer), and Valider
// releases the chunks read through. Received bytes are appended as whole chunks and copied
// again only when read; small pieces are gathered into the last unread chunk up to 64 KiB, so
// that a peer sending a byte per read holds a chunk per 64 KiB, not one per byte.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class QIODevice;

namespace velcor::reseau {

class TBufferDynamique {
 public:
  // Appends a copy of n bytes (to the last unread chunk while it stays within
  // kTailleMorceauReception, else as a new chunk); n <= 0 appends nothing.
  void Ajouter(const void* octets, int64_t n);
  // Appends what the socket holds as one chunk; nothing when it holds nothing or the read fails.
  void RecevoirDepuisSocket(QIODevice& socket);
  // Writes pieces of at most 1 024 bytes while the socket accepts them whole; a piece accepted
  // in part consumes what was accepted and stops; one refused stops with nothing consumed.
  void EnvoyerVersSocket(QIODevice& socket);

  int64_t Disponible() const;
  // Copies n bytes across chunks and consumes them; false, with nothing consumed, when fewer
  // than n are unread.
  bool Lire(void* destination, int64_t n);
  bool EstVide() const { return lecture_ >= chunks_.size(); }

  void Marquer();
  void Restaurer();
  // Releases every chunk before the read chunk (every chunk when nothing is left) and clears
  // the mark.
  void Valider();
  void Vider();

  // Chunks held: what a test watches to see them released.
  size_t NombreMorceaux() const { return chunks_.size(); }

  static constexpr int64_t kTailleMorceauEcriture = 1024;
  static constexpr int64_t kTailleMorceauReception = 65536;

 private:
  std::deque<std::vector<uint8_t>> chunks_;
  size_t lecture_ = 0;           // index of the read chunk
  int64_t decalage_ = 0;         // read offset inside it
  size_t lectureMarquee_ = 0;
  int64_t decalageMarque_ = -1;  // -1: no mark
  int64_t disponible_ = 0;

  void Avancer(int64_t n);
  // The last chunk when bytes can still be gathered into it: unread, with room for n more.
  std::vector<uint8_t>* DernierMorceauOuvert(int64_t n);
};

}  // namespace velcor::reseau
