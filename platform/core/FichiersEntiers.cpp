/*
 * Reads a whole file into a string, replaces one by way of a temporary neighbour and a rename, and
 * finds the running program's folder through /proc/self/exe. Failures come back as nullopt, false
 * or "./".
 */
#include "platform/core/FichiersEntiers.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace velcor::platform {

std::optional<std::string> LireFichierEntier(const std::string& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  if (!flux) return std::nullopt;
  std::ostringstream tampon;
  tampon << flux.rdbuf();
  if (flux.bad()) return std::nullopt;
  return tampon.str();
}

bool RemplacerFichierEntier(const std::string& chemin, const std::string& octets) {
  // The process number keeps two programs refreshing the same file from sharing the temporary.
  const std::string temporaire = chemin + ".telechargement." + std::to_string(::getpid());
  {
    std::ofstream flux(temporaire, std::ios::binary | std::ios::trunc);
    flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    // Pushes the buffered bytes out while the stream can still report it: a full disk may show
    // only here, and an error met by the destructor's close would be lost.
    flux.flush();
    if (!flux) {
      std::error_code ignore;
      std::filesystem::remove(temporaire, ignore);
      return false;
    }
  }
  // The block above has closed the temporary, so the rename moves a finished file.
  std::error_code erreur;
  std::filesystem::rename(temporaire, chemin, erreur);
  if (erreur) {
    std::error_code ignore;
    std::filesystem::remove(temporaire, ignore);
    return false;
  }
  return true;
}

std::string RepertoireDuProcessus() {
  std::error_code erreur;
  const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return erreur ? std::string("./") : programme.parent_path().string() + "/";
}

}  // namespace velcor::platform
