/*
 * Moves bytes through one position shared by reads, writes and seeks, over either a growing memory
 * buffer or a C FILE. The base class builds its exact transfers, block copy and size query on the
 * virtual Read, Write and Seek, so they serve both kinds of stream. In memory, growth goes through
 * Agrandir, and the capacity decides which allocator owns the buffer. A reader may release the
 * bytes it has passed; the mark then bars access below it until Clear.
 */
#include "platform/core/Flux.h"

#include "platform/core/GrandsBlocs.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include <sys/types.h>
#include <unistd.h>

namespace velcor::platform {

namespace {
constexpr int64_t kBlocCopie = 61440;
// Room from this size up is a large block of the system's.
constexpr auto kGrandeCapacite = static_cast<int64_t>(kTailleGrandBloc);
}

// Measures by seeking to the end and back, so the caller's position is kept; the stream has to be
// seekable.
int64_t TStream::Size() {
  const int64_t position = Seek(0, OrigineFlux::Courante);
  const int64_t taille = Seek(0, OrigineFlux::Fin);
  Seek(position, OrigineFlux::Debut);
  return taille;
}

int64_t TStream::Restant() {
  const int64_t reste = Size() - Position();
  return reste > 0 ? reste : 0;
}

void TStream::ReadBuffer(void* octets, int64_t nombre) {
  if (nombre != 0 && Read(octets, nombre) != nombre) throw EReadError();
}

void TStream::WriteBuffer(const void* octets, int64_t nombre) {
  if (nombre != 0 && Write(octets, nombre) != nombre) throw EWriteError();
}

int64_t TStream::CopyFrom(TStream& source, int64_t nombre) {
  if (nombre == 0) {
    source.SetPosition(0);
    nombre = source.Size();
  }
  if (nombre < 0) throw EReadError();
  const int64_t total = nombre;
  // The buffer is no larger than the copy needs: 100,000 bytes pass as 61,440 then 38,560. A short
  // block raises after the earlier ones were written, so the destination may be left partly
  // filled.
  std::vector<uint8_t> bloc(static_cast<size_t>(std::min(nombre, kBlocCopie)));
  while (nombre > 0) {
    const int64_t n = std::min(nombre, kBlocCopie);
    source.ReadBuffer(bloc.data(), n);
    WriteBuffer(bloc.data(), n);
    nombre -= n;
  }
  return total;
}

int64_t TMemoryStream::Read(void* octets, int64_t nombre) {
  // Seek refuses to go below the mark, but SetSize can pull the position back under it, hence a
  // test here too.
  if (position_ < libere_) throw EReadError(kTexteFluxLibere);
  if (nombre <= 0 || position_ >= taille_) return 0;
  const int64_t n = std::min(nombre, taille_ - position_);
  std::memcpy(octets, octets_ + position_, static_cast<size_t>(n));
  position_ += n;
  return n;
}

TMemoryStream::~TMemoryStream() { Liberer(octets_, capacite_); }

// The capacity alone picks the allocator and Liberer repeats the same test, so a buffer must be
// freed with exactly the capacity it was allocated with.
uint8_t* TMemoryStream::Allouer(int64_t capacite) {
  if (capacite >= kGrandeCapacite) return static_cast<uint8_t*>(AllouerGrandBloc(static_cast<size_t>(capacite)));
  return new uint8_t[static_cast<size_t>(capacite)];
}

void TMemoryStream::Liberer(uint8_t* octets, int64_t capacite) {
  if (octets == nullptr) return;
  if (capacite >= kGrandeCapacite) LibererGrandBloc(octets, static_cast<size_t>(capacite));
  else delete[] octets;
}

void TMemoryStream::Agrandir(int64_t capacite) {
  if (capacite <= capacite_) return;
  // Doubling keeps the copying low when bytes come in small pieces: from 256, a need of 300 gives
  // 512, while a need of 5,000 gives 5,000.
  const int64_t nouvelle = std::max({capacite, capacite_ * 2, int64_t{256}});
  uint8_t* octets = Allouer(nouvelle);
  // Released bytes are not copied: nothing reaches them again.
  if (taille_ > libere_) std::memcpy(octets + libere_, octets_ + libere_, static_cast<size_t>(taille_ - libere_));
  // Nothing of the new block has been given back yet, so the next release starts again from its
  // first page.
  rendu_ = 0;
  Liberer(octets_, capacite_);
  octets_ = octets;
  capacite_ = nouvelle;
}

int64_t TMemoryStream::Write(const void* octets, int64_t nombre) {
  if (position_ < libere_) throw EWriteError(kTexteFluxLibere);
  if (nombre <= 0) return 0;
  const int64_t fin = position_ + nombre;
  // This may move the buffer: a pointer from Memory() or OctetsEnPlace does not survive a write
  // that grows the stream.
  Agrandir(fin);
  // A position past the end: the gap reads as zeros.
  if (position_ > taille_) std::memset(octets_ + taille_, 0, static_cast<size_t>(position_ - taille_));
  std::memcpy(octets_ + position_, octets, static_cast<size_t>(nombre));
  position_ = fin;
  taille_ = std::max(taille_, fin);
  return nombre;
}

int64_t TMemoryStream::Seek(int64_t decalage, OrigineFlux origine) {
  int64_t base = 0;
  if (origine == OrigineFlux::Courante) base = position_;
  if (origine == OrigineFlux::Fin) base = taille_;
  const int64_t cible = base + decalage;
  // Refused with the position unchanged, whereas a target under the released mark raises.
  if (cible < 0) return -1;
  if (cible < libere_) throw EReadError(kTexteFluxLibere);
  position_ = cible;
  return position_;
}

void TMemoryStream::SetSize(int64_t taille) {
  taille = std::max<int64_t>(taille, 0);
  if (taille > taille_) {
    Agrandir(taille);
    std::memset(octets_ + taille_, 0, static_cast<size_t>(taille - taille_));
  }
  taille_ = taille;
  position_ = std::min(position_, taille_);
}

void TMemoryStream::Reserver(int64_t nombre) {
  if (nombre > 0) Agrandir(std::max(position_, taille_) + nombre);
}

// Keeps the buffer for reuse. The mark can drop to 0 because the size does too: bytes are written
// or zeroed again before a read can reach them.
void TMemoryStream::Clear() {
  taille_ = 0;
  position_ = 0;
  libere_ = 0;
  rendu_ = 0;
}

uint8_t* TMemoryStream::Memory() {
  if (libere_ > 0) throw EStreamError(kTexteFluxLibere);
  return octets_;
}

std::span<const uint8_t> TMemoryStream::Octets() const {
  if (libere_ > 0) throw EStreamError(kTexteFluxLibere);
  return {octets_, static_cast<size_t>(taille_)};
}

void TMemoryStream::LibererAvant(int64_t marque) {
  marque = std::min({marque, position_, taille_});
  if (marque <= libere_) return;
  libere_ = marque;
  if (capacite_ < kGrandeCapacite) return;
  // With 2 MB pages, a mark at 5 MB gives back the first 4 MB and sets rendu_ to 4 MB; a later
  // mark at 7 MB gives back the page from 4 to 6 MB.
  RendrePagesGrandBloc(octets_, static_cast<size_t>(capacite_), static_cast<size_t>(rendu_), static_cast<size_t>(libere_));
  // Only whole large pages go back: what is left of the last one goes with the next release.
  rendu_ = libere_ / kGrandeCapacite * kGrandeCapacite;
}

const uint8_t* TMemoryStream::OctetsEnPlace(int64_t debut, int64_t nombre) const {
  if (debut < libere_) throw EReadError(kTexteFluxLibere);
  // Comparing with taille_ - debut, once debut is known to be within the size, avoids the overflow
  // that debut + nombre could have.
  if (nombre < 0 || debut > taille_ || nombre > taille_ - debut) throw EReadError();
  return octets_ + debut;
}

TFileStream::TFileStream(const std::string& chemin, ModeFichier mode) {
  const char* ouverture = mode == ModeFichier::Lecture          ? "rb"
                          : mode == ModeFichier::LectureEcriture ? "r+b"
                                                                 : "w+b";
  fichier_ = std::fopen(chemin.c_str(), ouverture);
  if (fichier_ == nullptr) throw EStreamError("Impossible d'ouvrir le fichier " + chemin);
}

TFileStream::~TFileStream() {
  if (fichier_ != nullptr) std::fclose(fichier_);
}

int64_t TFileStream::Read(void* octets, int64_t nombre) {
  if (nombre <= 0) return 0;
  return static_cast<int64_t>(std::fread(octets, 1, static_cast<size_t>(nombre), fichier_));
}

int64_t TFileStream::Write(const void* octets, int64_t nombre) {
  if (nombre <= 0) return 0;
  return static_cast<int64_t>(std::fwrite(octets, 1, static_cast<size_t>(nombre), fichier_));
}

int64_t TFileStream::Seek(int64_t decalage, OrigineFlux origine) {
  const int base = origine == OrigineFlux::Debut      ? SEEK_SET
                   : origine == OrigineFlux::Courante ? SEEK_CUR
                                                      : SEEK_END;
  if (fseeko(fichier_, static_cast<off_t>(decalage), base) != 0) return -1;
  return static_cast<int64_t>(ftello(fichier_));
}

bool TFileStream::Flush() { return std::fflush(fichier_) == 0 && std::ferror(fichier_) == 0; }

void TFileStream::SetSize(int64_t taille) {
  // Buffered writes must reach the file before the cut, or a later flush could write them past the
  // new end.
  std::fflush(fichier_);
  if (ftruncate(fileno(fichier_), static_cast<off_t>(taille)) != 0) throw EWriteError();
  if (Position() > taille) Seek(taille, OrigineFlux::Debut);
}

std::optional<std::string> LireFichierBorne(const std::string& fichier, std::size_t tailleMax) {
  std::ifstream flux(fichier, std::ios::binary);
  if (!flux) return std::nullopt;
  // One byte past the limit tells a larger file, whatever its size said before the read.
  std::string octets;
  char tampon[65536];
  while (flux) {
    flux.read(tampon, sizeof tampon);
    const std::size_t lus = static_cast<std::size_t>(flux.gcount());
    // octets never exceeds tailleMax, so the subtraction cannot wrap. With a limit of 100,000, a
    // first block of 65,536 leaves 34,464, and a next block of 40,000 is refused.
    if (lus > tailleMax - octets.size()) return std::nullopt;
    octets.append(tampon, lus);
  }
  if (flux.bad()) return std::nullopt;
  return octets;
}

}  // namespace velcor::platform
