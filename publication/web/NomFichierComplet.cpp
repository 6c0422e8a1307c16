/*
 * Splits a stored root page name at its last separator, "\" or "/", and turns stored names into
 * the form the file system takes.
 */
#include "publication/web/NomFichierComplet.h"

#include "data/base/GlobalesBase.h"

namespace velcor::publication {

namespace {

size_t DernierSeparateur(const std::string& s) { return s.find_last_of("\\/"); }

}  // namespace

std::string TNomFichierComplet::Repertoire() const {
  const size_t p = DernierSeparateur(NomFichier);
  return p == std::string::npos ? std::string() : NomFichier.substr(0, p);
}

std::string TNomFichierComplet::Extension() const {
  const size_t s = DernierSeparateur(NomFichier);
  const size_t point = NomFichier.find_last_of('.');
  // A dot before the last separator belongs to a folder: "D:\Pub.v2\index" has no extension, while
  // "D:\Pub.v2\index.htm" gives ".htm".
  if (point == std::string::npos || (s != std::string::npos && point < s)) return std::string();
  return NomFichier.substr(point);
}

std::string TNomFichierCompletHTML::RacineParDefaut(const std::string& nomBase) { return RacineHTMLDeBase(nomBase); }

std::string CheminSysteme(const std::string& nom) {
  std::string c = nom;
  for (char& ch : c)
    if (ch == '\\') ch = '/';
  return c;
}

}  // namespace velcor::publication
