#pragma once
// Standard ZIP archives of a base's files, over libzip. The writer is the archive a base is added
// to (foundation/NetBases.h): each file is stored under its own file name, without its folders,
// compressed with deflate, and the archive is written when it is closed. The reader lists the
// members in the archive's order and extracts one member to a file named by the caller. Names
// travel in the archive as UTF-8 (flagged so), and are Windows-1252 bytes on our side.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/NetBases.h"

namespace velcor::echange {

// The file name of a path, without its folders ("/" or "\\" separated).
std::string NomSansDossier(const std::string& chemin);

class TArchiveZip : public IArchiveBase {
 public:
  TArchiveZip();
  ~TArchiveZip() override;
  TArchiveZip(const TArchiveZip&) = delete;
  TArchiveZip& operator=(const TArchiveZip&) = delete;

  // Called once for each file added (the progress of the work).
  std::function<void(const std::string& fichier)> SurFichier;

  // Starts a new archive under that name (an existing file is replaced when the archive is
  // closed); an archive in progress is closed first.
  void DefinirNomFichier(const std::string& nom) override;
  // Adds the file under its own name; a missing file or no archive in progress adds nothing.
  void AjouterFichier(const std::string& nom) override;
  // Writes the archive; true when it was written (false without one or on a write error).
  bool Fermer();
  int NombreAjoutes() const { return ajoutes_; }

 private:
  struct Etat;
  std::unique_ptr<Etat> etat_;
  int ajoutes_ = 0;
};

class TExtracteurZip {
 public:
  TExtracteurZip();
  ~TExtracteurZip();
  TExtracteurZip(const TExtracteurZip&) = delete;
  TExtracteurZip& operator=(const TExtracteurZip&) = delete;

  // Opens the archive for reading; false when it is missing or not a ZIP archive.
  bool Ouvrir(const std::string& archive);
  // The number of members (0 without an open archive).
  int Nombre() const;
  // A member's stored name, as the archive gives it (folders included, "/" separated).
  std::string Nom(int index) const;
  // Writes the member to that file (replaced); false when it cannot be read or written.
  bool Extraire(int index, const std::string& destination) const;

 private:
  struct Etat;
  std::unique_ptr<Etat> etat_;
};

}  // namespace velcor::echange
