#include "publication/web/NomFichierComplet.h"

#include <cstdlib>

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
  if (point == std::string::npos || (s != std::string::npos && point < s)) return std::string();
  return NomFichier.substr(point);
}

std::string TNomFichierCompletHTML::RacineParDefaut(const std::string& nomBase) {
  std::string donnees;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') donnees = xdg;
  else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != 0) donnees = std::string(home) + "/.local/share";
  std::string nom = nomBase;
  if (const size_t s = DernierSeparateur(nom); s != std::string::npos) nom = nom.substr(s + 1);
  if (const size_t point = nom.find_last_of('.'); point != std::string::npos) nom.resize(point);
  while (!nom.empty() && nom.back() == ' ') nom.pop_back();
  return donnees + "/Velcor/Dossier_HTML/" + nom + "/index.htm";
}

std::string CheminSysteme(const std::string& nom) {
  std::string c = nom;
  for (char& ch : c)
    if (ch == '\\') ch = '/';
  return c;
}

}  // namespace velcor::publication
