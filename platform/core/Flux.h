#pragma once
// Byte streams of the class library: a stream reads and writes bytes at a position that
// moves forward; a short read or write answers the count transferred, and the *Buffer
// forms and CopyFrom raise EReadError / EWriteError instead. TMemoryStream keeps its bytes
// in memory and grows on write; TFileStream reads and writes a file.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace velcor::platform {

// Texts of the class library's stream errors (Windows-1252).
inline constexpr const char* kTexteErreurLectureFlux = "Erreur de lecture du flux";
inline constexpr const char* kTexteErreurEcritureFlux = "Erreur d'\xE9" "criture dans le flux";
// A stream reached below the bytes it released (TMemoryStream::LibererAvant).
inline constexpr const char* kTexteFluxLibere = "Octets du flux d\xE9j\xE0 lib\xE9r\xE9s";

class EStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EReadError : public EStreamError {
 public:
  EReadError() : EStreamError(kTexteErreurLectureFlux) {}
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
 public:
  EWriteError() : EStreamError(kTexteErreurEcritureFlux) {}
  using EStreamError::EStreamError;
};

enum class OrigineFlux { Debut, Courante, Fin };

class TStream {
 public:
  virtual ~TStream() = default;
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  // Transfers at most `nombre` bytes at the position; answers the count transferred
  // (0 for a negative count).
  virtual int64_t Read(void* octets, int64_t nombre) = 0;
  virtual int64_t Write(const void* octets, int64_t nombre) = 0;
  // Moves the position; answers the new position. A memory stream may be positioned past
  // its end (a later write fills the gap with zeros); a negative position is refused (-1).
  virtual int64_t Seek(int64_t decalage, OrigineFlux origine) = 0;
  virtual int64_t Size();
  virtual void SetSize(int64_t taille) = 0;
  // A hint from a writer that knows how many more bytes it is about to write: a memory stream
  // takes room for them at once instead of growing and copying as they come.
  virtual void Reserver(int64_t /*nombre*/) {}

  int64_t Position() { return Seek(0, OrigineFlux::Courante); }
  void SetPosition(int64_t position) { Seek(position, OrigineFlux::Debut); }
  // Bytes between the position and the end (0 when positioned past the end).
  int64_t Restant();

  void ReadBuffer(void* octets, int64_t nombre);         // EReadError when short
  void WriteBuffer(const void* octets, int64_t nombre);  // EWriteError when short
  // Copies `nombre` bytes from the source's position; 0 copies the whole source from its
  // first byte. Blocks of at most 61,440 bytes; raises as soon as a block is short.
  int64_t CopyFrom(TStream& source, int64_t nombre);
};

// Its room grows by doubling and is not cleared first: bytes are written once, by the writer (a
// base of tens of megabytes is written through it, and clearing then copying touched every byte
// twice). Bytes a seek past the end or SetSize add are zeros. From 2 MB up its room is a large
// block of the system's (GrandsBlocs.h).
//
// A reader that passes the bytes once, front to back, may release those it has passed
// (LibererAvant): a large block gives their memory back to the system as the reading goes. From
// then on nothing below the mark is reachable: a read, write or seek there, Memory() and Octets()
// raise EStreamError (kTexteFluxLibere) instead of answering released bytes; the bytes from the mark
// on are read in place through OctetsEnPlace. Clear() empties the stream and lifts the mark.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  ~TMemoryStream() override;
  int64_t Read(void* octets, int64_t nombre) override;
  int64_t Write(const void* octets, int64_t nombre) override;
  int64_t Seek(int64_t decalage, OrigineFlux origine) override;
  int64_t Size() override { return taille_; }
  void SetSize(int64_t taille) override;
  void Reserver(int64_t nombre) override;

  void Clear();
  // The bytes from the first; EStreamError once some were released.
  uint8_t* Memory();
  std::span<const uint8_t> Octets() const;

  // Releases the bytes below `marque`, at most up to the position and the size: the mark never
  // passes the position, which stays reachable. A mark below the current one changes nothing.
  void LibererAvant(int64_t marque);
  int64_t MarqueLiberee() const { return libere_; }
  // The `nombre` bytes from `debut`, in place; EReadError when they are not all held or some lie
  // below the mark.
  const uint8_t* OctetsEnPlace(int64_t debut, int64_t nombre) const;

 private:
  // Room for at least `capacite` bytes, the bytes held kept.
  void Agrandir(int64_t capacite);

  static uint8_t* Allouer(int64_t capacite);
  static void Liberer(uint8_t* octets, int64_t capacite);

  uint8_t* octets_ = nullptr;  // capacite_ bytes
  int64_t taille_ = 0;
  int64_t capacite_ = 0;
  int64_t position_ = 0;
  int64_t libere_ = 0;  // nothing below is reachable
  int64_t rendu_ = 0;   // the bytes below were given back to the system (whole large pages)
};

// A file opened for reading (ModeFichier::Lecture), for reading and writing an existing
// file (LectureEcriture) or created empty (Creation). Opening failures raise EStreamError.
enum class ModeFichier { Lecture, LectureEcriture, Creation };

class TFileStream : public TStream {
 public:
  TFileStream(const std::string& chemin, ModeFichier mode);
  ~TFileStream() override;
  int64_t Read(void* octets, int64_t nombre) override;
  int64_t Write(const void* octets, int64_t nombre) override;
  int64_t Seek(int64_t decalage, OrigineFlux origine) override;
  void SetSize(int64_t taille) override;
  // Hands the buffered bytes to the system; false when a write failed, now or earlier.
  bool Flush();

 private:
  std::FILE* fichier_ = nullptr;
};

// The bytes of a file of at most `tailleMax` bytes; nothing when it is absent, unreadable or
// larger (a larger file is not read past the limit). Files that come from outside are read
// through it.
std::optional<std::string> LireFichierBorne(const std::string& fichier, std::size_t tailleMax);

}  // namespace velcor::platform
