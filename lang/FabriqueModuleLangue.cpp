// Builds the language module and "Config.lng" from the texts of lang/:
//   fabrique_module_langue <textes.txt> <module> <Config.lng>
// The texts are one "key=text" line each (UTF-8; "#" starts a comment line; in a text,
// \n is a line end and \\ a backslash). The module is a resource container holding the
// resource "CHAINES": one <chaine cle="key">text</chaine> element per key, in file order.
// A key given twice, or a line without "=", stops the build.

#include "platform/core/ConteneurRessources.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Echapper(const std::string& texte, bool guillemets) {
  std::string sortie;
  for (char c : texte) {
    switch (c) {
      case '&': sortie += "&amp;"; break;
      case '<': sortie += "&lt;"; break;
      case '>': sortie += "&gt;"; break;
      case '"': sortie += guillemets ? "&quot;" : "\""; break;
      default: sortie += c;
    }
  }
  return sortie;
}

// A key as written in the file, its "\=" back to "=".
std::string CleSansEchappement(const std::string& cle) {
  std::string sortie;
  for (size_t i = 0; i < cle.size(); ++i) {
    if (cle[i] == '\\' && i + 1 < cle.size() && cle[i + 1] == '=') continue;
    sortie += cle[i];
  }
  return sortie;
}

std::string Deseclater(const std::string& texte) {
  std::string sortie;
  for (size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\\' && i + 1 < texte.size() && (texte[i + 1] == 'n' || texte[i + 1] == '\\')) {
      sortie += texte[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      sortie += texte[i];
    }
  }
  return sortie;
}

std::string EnMajuscules(std::string texte) {
  for (char& c : texte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return texte;
}

bool Ecrire(const std::string& fichier, const std::string& octets) {
  std::ofstream flux(fichier, std::ios::binary | std::ios::trunc);
  flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  return static_cast<bool>(flux);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage : fabrique_module_langue <textes.txt> <module> <Config.lng>\n";
    return 2;
  }
  std::ifstream source(argv[1], std::ios::binary);
  if (!source) {
    std::cerr << argv[1] << " : lecture impossible\n";
    return 1;
  }
  std::string chaines = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<chaines>\r\n";
  std::set<std::string> cles;
  std::string ligne;
  int numero = 0;
  while (std::getline(source, ligne)) {
    ++numero;
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == '#') continue;
    // A key holding "=" writes it "\=": the first "=" not escaped ends the key.
    size_t egal = ligne.find('=');
    while (egal != std::string::npos && egal > 0 && ligne[egal - 1] == '\\') egal = ligne.find('=', egal + 1);
    if (egal == std::string::npos || egal == 0) {
      std::cerr << argv[1] << ":" << numero << " : ligne sans \"cl\xC3\xA9=texte\"\n";
      return 1;
    }
    const std::string cle = CleSansEchappement(ligne.substr(0, egal));
    if (!cles.insert(EnMajuscules(cle)).second) {
      std::cerr << argv[1] << ":" << numero << " : cl\xC3\xA9 en double : " << cle << "\n";
      return 1;
    }
    chaines += "<chaine cle=\"" + Echapper(cle, true) + "\">" + Echapper(Deseclater(ligne.substr(egal + 1)), false) +
               "</chaine>\r\n";
  }
  chaines += "</chaines>\r\n";

  auto module = velcor::platform::EncoderConteneur({{velcor::platform::kTypeDonnees, "CHAINES", chaines}});
  const std::string nomModule = std::filesystem::path(argv[2]).filename().string();
  const std::string config = "fr-FR=" + nomModule + "\r\nfr=" + nomModule + "\r\nDefaut=" + nomModule + "\r\n";
  if (!module || !Ecrire(argv[2], *module) || !Ecrire(argv[3], config)) {
    std::cerr << "\xC3\xA9" "criture impossible de " << argv[2] << " ou " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
