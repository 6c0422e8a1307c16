// The folder of files a fuzz driver writes its inputs to: one per process, under the system's
// temporary folder (TMPDIR when set, never a fixed one), made at the first call and removed with
// its files when the process ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

inline const std::filesystem::path& DossierProcessus(const char* prefixe) {
  static const std::filesystem::path dossier = [prefixe] {
    std::string modele = (std::filesystem::temp_directory_path() / (std::string(prefixe) + "-XXXXXX")).string();
    if (::mkdtemp(modele.data()) == nullptr) std::abort();
    return std::filesystem::path(modele);
  }();
  // Registered once the path is whole, so that the removal runs before the path is destroyed
  // (a removal registered while the path was being made would run after it, on freed memory).
  static const bool retire = (std::atexit([] {
                                std::error_code erreur;
                                std::filesystem::remove_all(dossier, erreur);
                              }),
                              true);
  (void)retire;
  return dossier;
}
