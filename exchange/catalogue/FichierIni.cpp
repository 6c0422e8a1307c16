/*
 * Holds INI text in memory as ordered sections of ordered key and value pairs, and moves it
 * between that form and disk. Charger reads a whole file and hands it to LireTexte; the Lire and
 * Ecrire methods then work on memory alone, and nothing reaches the disk until Sauver writes what
 * Texte builds. Section and key lookups compare through NomsIniEgaux, so case is ignored.
 * Comments, blank lines and lines before the first section are dropped in parsing, so loading and
 * then saving removes them from the file.
 */
#include "exchange/catalogue/FichierIni.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velcor::echange {

namespace {

// Works on single bytes and ignores the locale: 0xC9 (É) becomes 0xE9 (é). The multiplication sign
// is excluded because 0xD7 + 32 is 0xF7, the division sign.
unsigned char Minuscule(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // The upper-case letters of Windows-1252 (À to Þ, × aside).
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

// The trailing '\r' must go too, since getline cuts at '\n' and leaves it on CRLF lines. An
// all-blank string gives an empty one.
std::string SansBlancs(const std::string& s) {
  size_t debut = 0;
  size_t fin = s.size();
  while (debut < fin && (s[debut] == ' ' || s[debut] == '\t')) ++debut;
  while (fin > debut && (s[fin - 1] == ' ' || s[fin - 1] == '\t' || s[fin - 1] == '\r')) --fin;
  return s.substr(debut, fin - debut);
}

}  // namespace

bool NomsIniEgaux(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Minuscule(static_cast<unsigned char>(a[i])) != Minuscule(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

TFichierIni::Section* TFichierIni::Trouver(const std::string& nom) {
  for (Section& s : sections_) {
    if (NomsIniEgaux(s.Nom, nom)) return &s;
  }
  return nullptr;
}

const TFichierIni::Section* TFichierIni::Trouver(const std::string& nom) const {
  // The other overload only searches, so casting const away modifies nothing.
  return const_cast<TFichierIni*>(this)->Trouver(nom);
}

bool TFichierIni::Charger(const std::string& nomFichier) {
  sections_.clear();
  std::error_code erreur;
  // A file that does not exist counts as a successful load with no sections; only a failed
  // existence test returns false.
  if (!std::filesystem::exists(nomFichier, erreur)) return !erreur;
  if (!std::filesystem::is_regular_file(nomFichier, erreur)) return false;
  std::ifstream flux(nomFichier, std::ios::binary);
  if (!flux) return false;
  std::stringstream tampon;
  tampon << flux.rdbuf();
  if (flux.bad()) return false;
  LireTexte(tampon.str());
  return true;
}

void TFichierIni::LireTexte(const std::string& texte) {
  sections_.clear();
  Section* courante = nullptr;
  std::istringstream lignes(texte);
  std::string ligne;
  while (std::getline(lignes, ligne)) {
    ligne = SansBlancs(ligne);
    if (ligne.empty() || ligne[0] == ';') continue;
    if (ligne[0] == '[') {
      const size_t fin = ligne.find(']');
      // "[Abc] x" gives "Abc"; without a closing bracket the rest of the line is the name.
      const std::string nom = SansBlancs(ligne.substr(1, fin == std::string::npos ? std::string::npos : fin - 1));
      courante = Trouver(nom);
      // A section header met again reopens the earlier section, so its keys are merged there.
      if (courante == nullptr) {
        sections_.push_back({nom, {}});
        courante = &sections_.back();
      }
      continue;
    }
    // Only the first '=' separates: "a=b=c" is key "a" with value "b=c".
    const size_t egal = ligne.find('=');
    if (courante == nullptr || egal == std::string::npos) continue;
    const std::string cle = SansBlancs(ligne.substr(0, egal));
    const std::string valeur = SansBlancs(ligne.substr(egal + 1));
    bool vue = false;
    for (const auto& [c, v] : courante->Valeurs) vue = vue || NomsIniEgaux(c, cle);
    // The first line of a key is the one read, as the system's reader does.
    if (!vue) courante->Valeurs.emplace_back(cle, valeur);
  }
}

std::string TFichierIni::Texte() const {
  std::string texte;
  for (const Section& s : sections_) {
    texte += "[" + s.Nom + "]\r\n";
    for (const auto& [cle, valeur] : s.Valeurs) texte += cle + "=" + valeur + "\r\n";
  }
  return texte;
}

bool TFichierIni::Sauver(const std::string& nomFichier) const {
  const std::filesystem::path cible(nomFichier);
  std::filesystem::path temporaire = cible;
  // The temporary file sits beside the target, so the rename stays within one file system and a
  // failed write leaves the previous file intact.
  temporaire += ".~" + std::to_string(::getpid());
  const std::string texte = Texte();
  {
    std::ofstream flux(temporaire, std::ios::binary | std::ios::trunc);
    if (!flux) return false;
    flux.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    // Flushing brings out buffered write errors before the test below.
    flux.flush();
    if (!flux) {
      flux.close();
      std::error_code ignore;
      std::filesystem::remove(temporaire, ignore);
      return false;
    }
  }
  std::error_code erreur;
  std::filesystem::rename(temporaire, cible, erreur);
  if (erreur) {
    std::error_code ignore;
    std::filesystem::remove(temporaire, ignore);
    return false;
  }
  return true;
}

// An absent key gives nullopt, while "key=" gives an empty string.
std::optional<std::string> TFichierIni::Lire(const std::string& section, const std::string& cle) const {
  const Section* s = Trouver(section);
  if (s == nullptr) return std::nullopt;
  for (const auto& [c, v] : s->Valeurs) {
    if (NomsIniEgaux(c, cle)) return v;
  }
  return std::nullopt;
}

std::optional<int32_t> TFichierIni::LireEntier(const std::string& section, const std::string& cle) const {
  const std::optional<std::string> texte = Lire(section, cle);
  if (!texte || texte->empty()) return std::nullopt;
  size_t i = 0;
  const bool negatif = (*texte)[0] == '-';
  if ((*texte)[0] == '-' || (*texte)[0] == '+') i = 1;
  if (i == texte->size()) return std::nullopt;
  int64_t valeur = 0;
  for (; i < texte->size(); ++i) {
    const char c = (*texte)[i];
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + (c - '0');
    // Checked at each digit, so valeur cannot overflow. 2147483648 passes here because it is valid
    // after a minus sign; without one, the later test refuses it.
    if (valeur > 2147483648LL) return std::nullopt;
  }
  if (negatif) valeur = -valeur;
  if (valeur > 2147483647LL) return std::nullopt;
  return static_cast<int32_t>(valeur);
}

void TFichierIni::Ecrire(const std::string& section, const std::string& cle, const std::string& valeur) {
  Section* s = Trouver(section);
  if (s == nullptr) {
    sections_.push_back({section, {}});
    s = &sections_.back();
  }
  for (auto& [c, v] : s->Valeurs) {
    if (NomsIniEgaux(c, cle)) {
      // An existing key keeps its place and its spelling; only the value changes.
      v = valeur;
      return;
    }
  }
  s->Valeurs.emplace_back(cle, valeur);
}

void TFichierIni::EcrireEntier(const std::string& section, const std::string& cle, int32_t valeur) {
  Ecrire(section, cle, std::to_string(valeur));
}

void TFichierIni::EcrireBooleen(const std::string& section, const std::string& cle, bool valeur) {
  Ecrire(section, cle, valeur ? "1" : "0");
}

std::vector<std::string> TFichierIni::Sections() const {
  std::vector<std::string> noms;
  for (const Section& s : sections_) noms.push_back(s.Nom);
  return noms;
}

}  // namespace velcor::echange
