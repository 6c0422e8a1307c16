/*
 * Wraps libzip handles for writing and reading archives, each behind a private state struct that
 * keeps zip.h out of the header. On the writing side DefinirNomFichier opens, AjouterFichier
 * queues files and Fermer does the actual writing; the destructor closes too, so an archive left
 * open is still written. On the reading side Ouvrir comes first, then members are reached by
 * index, from 0 to Nombre() - 1.
 */
#include "exchange/ArchiveZip.h"

#include <zip.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Chemins.h"
#include "platform/core/Cp1252.h"

namespace velcor::echange {

std::string NomSansDossier(const std::string& chemin) {
  // Both separators count, so "base\tables/client.dbf" gives "client.dbf"; a path ending in a
  // separator gives an empty name.
  const size_t p = chemin.find_last_of("\\/");
  return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

struct TArchiveZip::Etat {
  zip_t* archive = nullptr;
};

TArchiveZip::TArchiveZip() : etat_(std::make_unique<Etat>()) {}

TArchiveZip::~TArchiveZip() { Fermer(); }

void TArchiveZip::DefinirNomFichier(const std::string& nom) {
  Fermer();
  ajoutes_ = 0;
  int erreur = 0;
  etat_->archive = zip_open(platform::VersChemin(nom).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
}

void TArchiveZip::AjouterFichier(const std::string& nom) {
  if (!etat_->archive) return;
  std::error_code e;
  const std::filesystem::path chemin = platform::VersChemin(nom);
  if (!std::filesystem::is_regular_file(chemin, e)) return;
  // The file is read when the archive is written.
  zip_source_t* source = zip_source_file(etat_->archive, chemin.c_str(), 0, 0);
  if (!source) return;
  const std::string membre = platform::Cp1252VersUtf8(NomSansDossier(nom));
  // The archive owns the source once this call succeeds; on failure it is still ours to free. Two
  // files of the same name from different folders share one member, and the later one replaces the
  // earlier.
  if (zip_file_add(etat_->archive, membre.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    return;
  }
  ++ajoutes_;
  if (SurFichier) SurFichier(nom);
}

bool TArchiveZip::Fermer() {
  if (!etat_->archive) return false;
  zip_t* archive = etat_->archive;
  // The handle is forgotten before closing, so a second call, or the destructor after it, finds
  // nothing to do. A failed zip_close leaves the handle allocated, hence the discard below.
  etat_->archive = nullptr;
  if (zip_close(archive) == 0) return true;
  zip_discard(archive);
  return false;
}

struct TExtracteurZip::Etat {
  zip_t* archive = nullptr;
};

TExtracteurZip::TExtracteurZip() : etat_(std::make_unique<Etat>()) {}

TExtracteurZip::~TExtracteurZip() {
  if (etat_->archive) zip_discard(etat_->archive);
}

bool TExtracteurZip::Ouvrir(const std::string& archive) {
  if (etat_->archive) zip_discard(etat_->archive);
  int erreur = 0;
  etat_->archive = zip_open(platform::VersChemin(archive).c_str(), ZIP_RDONLY, &erreur);
  return etat_->archive != nullptr;
}

int TExtracteurZip::Nombre() const {
  if (!etat_->archive) return 0;
  const zip_int64_t n = zip_get_num_entries(etat_->archive, 0);
  return n < 0 ? 0 : static_cast<int>(n);
}

std::string TExtracteurZip::Nom(int index) const {
  if (!etat_->archive || index < 0 || index >= Nombre()) return std::string();
  const char* nom = zip_get_name(etat_->archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
  return nom ? platform::Utf8VersCp1252(nom) : std::string();
}

bool TExtracteurZip::Extraire(int index, const std::string& destination) const {
  if (!etat_->archive || index < 0 || index >= Nombre() || destination.empty()) return false;
  // The member is opened before the output, so a bad index or an unreadable member leaves an
  // existing destination file untouched.
  zip_file_t* membre = zip_fopen_index(etat_->archive, static_cast<zip_uint64_t>(index), 0);
  if (!membre) return false;
  std::ofstream sortie(platform::VersChemin(destination), std::ios::binary | std::ios::trunc);
  bool ok = static_cast<bool>(sortie);
  char tampon[65536];
  while (ok) {
    const zip_int64_t lus = zip_fread(membre, tampon, sizeof tampon);
    if (lus < 0) ok = false;
    if (lus <= 0) break;
    sortie.write(tampon, lus);
    ok = static_cast<bool>(sortie);
  }
  zip_fclose(membre);
  return ok;
}

}  // namespace velcor::echange
