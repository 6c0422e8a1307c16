/*
 * Finds a writable place for the log, opens it under an exclusive lock and appends text to it. One
 * descriptor is shared by the open, append and close routines, and an append runs through all
 * three steps, so the lock lasts no longer than the write.
 */
#include "courses/Journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "foundation/NetBases.h"
#include "platform/core/Chemins.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Programme.h"

namespace fs = std::filesystem;

namespace {

// Negative while the log is closed; OuvrirJournal and FermerJournal rely on it to do nothing when
// called twice.
int descripteurJournal = -1;

std::string NomJournal() {
  const std::string programme = velcor::platform::CheminProgramme();
  std::string nom = programme.empty() ? std::string("velcor") : velcor::platform::VersChemin(programme).stem().string();
  if (nom.empty()) nom = "velcor";
  return nom + ".LOG";
}

// The error code overload keeps a missing folder from throwing.
bool DossierInscriptible(const fs::path& dossier) {
  std::error_code e;
  return !dossier.empty() && fs::is_directory(dossier, e) && ::access(dossier.c_str(), W_OK) == 0;
}

fs::path DossierDonneesUtilisateur() {
  // A relative path is ignored, and HOME is tried next.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x != nullptr && x[0] == '/') return fs::path(x) / "Velcor";
  if (const char* h = std::getenv("HOME"); h != nullptr && h[0] == '/') return fs::path(h) / ".local/share/Velcor";
  return {};
}

}  // namespace

std::string CheminJournal() {
  if (!NomFichierBase.empty()) {
    const fs::path dossier = velcor::platform::VersChemin(NomFichierBase).parent_path();
    if (DossierInscriptible(dossier)) return velcor::platform::DepuisChemin(dossier / NomJournal());
  }
  const fs::path utilisateur = DossierDonneesUtilisateur();
  if (utilisateur.empty()) return {};
  return velcor::platform::DepuisChemin(utilisateur / NomJournal());
}

bool OuvrirJournal() {
  if (descripteurJournal >= 0) return true;
  const std::string chemin = CheminJournal();
  if (chemin.empty()) return false;
  const fs::path p = velcor::platform::VersChemin(chemin);
  std::error_code e;
  // A failure here is left to show up in the open that follows.
  fs::create_directories(p.parent_path(), e);
  const int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // LOCK_NB makes a log held by another client fail at once instead of waiting.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::lseek(fd, 0, SEEK_END) < 0) {
    ::close(fd);
    return false;
  }
  descripteurJournal = fd;
  return true;
}

void FermerJournal() {
  if (descripteurJournal < 0) return;
  ::flock(descripteurJournal, LOCK_UN);
  ::close(descripteurJournal);
  descripteurJournal = -1;
}

void AjouterAuJournal(const std::string& texte) {
  if (texte.empty() || !OuvrirJournal()) return;
  const std::string utf8 = velcor::platform::Cp1252VersUtf8(texte);
  const char* p = utf8.data();
  size_t reste = utf8.size();
  // One write may take part of the text, so the loop resumes after the bytes accepted and gives up
  // on an error.
  while (reste > 0) {
    const ssize_t n = ::write(descripteurJournal, p, reste);
    if (n <= 0) break;
    p += n;
    reste -= static_cast<size_t>(n);
  }
  FermerJournal();
}
