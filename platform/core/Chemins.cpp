/*
 * Converts between code-page texts and native paths, and creates files that are unlinked again
 * when writing them fails.
 */
#include "platform/core/Chemins.h"

#include "platform/core/Cp1252.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace velcor::platform {

std::filesystem::path VersChemin(std::string_view texte) {
  std::string utf8 = Cp1252VersUtf8(texte);
  // Replacing after the conversion is sound: UTF-8 multibyte sequences hold no byte below 0x80, so
  // only real backslashes match.
  for (char& c : utf8)
    if (c == '\\') c = SeparateurChemin;
  return std::filesystem::path(std::move(utf8));
}

std::string DepuisChemin(const std::filesystem::path& chemin) {
  return Utf8VersCp1252(chemin.native());
}

ResultatCreationFichier CreerFichierNeuf(const std::filesystem::path& chemin,
                                         std::string_view contenu, unsigned permissions) {
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        static_cast<mode_t>(permissions));
  if (fd < 0) return errno == EEXIST ? ResultatCreationFichier::Existe : ResultatCreationFichier::Echec;
  bool ok = true;
  std::size_t ecrit = 0;
  while (ok && ecrit < contenu.size()) {
    // A write may take fewer bytes than asked: after 4096 of 10000, the next starts at offset 4096
    // with 5904 left.
    const ssize_t n = ::write(fd, contenu.data() + ecrit, contenu.size() - ecrit);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) ecrit += static_cast<std::size_t>(n);
  }
  // close stands first so that it runs even after a failed write; its own error also counts as
  // failure.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(chemin.c_str());
    return ResultatCreationFichier::Echec;
  }
  return ResultatCreationFichier::Cree;
}

}  // namespace velcor::platform
