#include "platform/core/MagasinReglages.h"

#include "platform/core/Collation.h"
#include "platform/core/Cp1252.h"

#include <QLockFile>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>
#include <vector>

namespace velcor::platform {

namespace {

struct Entree {
  std::string nom;  // Windows-1252
  ValeurReglage valeur;
};

struct Section {
  std::string chemin;  // Windows-1252, without leading or trailing '\'
  std::vector<Entree> entrees;
};

std::mutex verrouChemins;
std::filesystem::path cheminForce[2];

const char* Variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v && *v ? v : nullptr;
}

bool MemeTexte(std::string_view a, std::string_view b) {
  return ComparerTexteSansCasse(a, b) == 0;
}

std::string NormaliserCle(std::string_view cle) {
  while (!cle.empty() && cle.front() == '\\') cle.remove_prefix(1);
  while (!cle.empty() && cle.back() == '\\') cle.remove_suffix(1);
  return std::string(cle);
}

bool CleValide(std::string_view cle) {
  for (unsigned char c : cle)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

int ChiffreHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a double-quoted, escaped text starting at s[i] == '"'; leaves i after the closing quote.
bool LireEntreGuillemets(std::string_view s, std::size_t& i, std::string& sortie) {
  if (i >= s.size() || s[i] != '"') return false;
  ++i;
  sortie.clear();
  while (i < s.size()) {
    char c = s[i++];
    if (c == '"') return true;
    if (c != '\\') {
      sortie += c;
      continue;
    }
    if (i >= s.size()) return false;
    char e = s[i++];
    switch (e) {
      case '\\': sortie += '\\'; break;
      case '"': sortie += '"'; break;
      case 'n': sortie += '\n'; break;
      case 'r': sortie += '\r'; break;
      case 't': sortie += '\t'; break;
      case 'x': {
        if (i + 2 > s.size()) return false;
        int h = ChiffreHexa(s[i]), l = ChiffreHexa(s[i + 1]);
        if (h < 0 || l < 0) return false;
        sortie += static_cast<char>(h * 16 + l);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return false;
}

bool LireValeur(std::string_view s, ValeurReglage& v) {
  if (!s.empty() && s.front() == '"') {
    std::size_t i = 0;
    std::string utf8;
    if (!LireEntreGuillemets(s, i, utf8) || i != s.size()) return false;
    v.type = TypeReglage::Texte;
    v.octets = Utf8VersCp1252(utf8);
    return true;
  }
  if (s.starts_with("dword:")) {
    s.remove_prefix(6);
    if (s.size() != 8) return false;
    std::uint32_t n = 0;
    for (char c : s) {
      int d = ChiffreHexa(c);
      if (d < 0) return false;
      n = n * 16 + static_cast<std::uint32_t>(d);
    }
    v.type = TypeReglage::Entier;
    v.entier = n;
    return true;
  }
  if (s.starts_with("hex:")) {
    s.remove_prefix(4);
    v.type = TypeReglage::Binaire;
    v.octets.clear();
    for (std::size_t i = 0; i < s.size();) {
      if (i + 2 > s.size()) return false;
      int h = ChiffreHexa(s[i]), l = ChiffreHexa(s[i + 1]);
      if (h < 0 || l < 0) return false;
      v.octets += static_cast<char>(h * 16 + l);
      i += 2;
      if (i < s.size()) {
        if (s[i] != ',') return false;
        ++i;
      }
    }
    return true;
  }
  return false;
}

std::vector<Section> LireFichier(const std::filesystem::path& fichier) {
  std::vector<Section> sections;
  std::ifstream entree(fichier, std::ios::binary);
  if (!entree) return sections;
  std::string ligne;
  Section* courante = nullptr;
  while (std::getline(entree, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    std::string_view l = ligne;
    if (l.empty() || l.front() == ';' || l.front() == '#') continue;
    if (l.front() == '[') {
      courante = nullptr;
      if (l.back() != ']') continue;
      std::string chemin = NormaliserCle(Utf8VersCp1252(l.substr(1, l.size() - 2)));
      for (Section& s : sections)
        if (MemeTexte(s.chemin, chemin)) courante = &s;
      if (!courante) courante = &sections.emplace_back(Section{chemin, {}});
      continue;
    }
    if (!courante || l.front() != '"') continue;
    std::size_t i = 0;
    std::string nom;
    if (!LireEntreGuillemets(l, i, nom) || i >= l.size() || l[i] != '=') continue;
    Entree e{Utf8VersCp1252(nom), {}};
    if (!LireValeur(l.substr(i + 1), e.valeur)) continue;
    bool remplacee = false;
    for (Entree& x : courante->entrees)
      if (MemeTexte(x.nom, e.nom)) {
        x.valeur = e.valeur;
        remplacee = true;
      }
    if (!remplacee) courante->entrees.push_back(std::move(e));
  }
  return sections;
}

std::string EnTexteFichier(const std::vector<Section>& sections) {
  std::string sortie;
  char hexa[16];
  for (const Section& s : sections) {
    if (!sortie.empty()) sortie += '\n';
    sortie += '[' + Cp1252VersUtf8(s.chemin) + "]\n";
    for (const Entree& e : s.entrees) {
      sortie += '"' + EchapperTexteReglage(Cp1252VersUtf8(e.nom)) + "\"=";
      switch (e.valeur.type) {
        case TypeReglage::Texte:
          sortie += '"' + EchapperTexteReglage(Cp1252VersUtf8(e.valeur.octets)) + '"';
          break;
        case TypeReglage::Entier:
          std::snprintf(hexa, sizeof hexa, "dword:%08x", static_cast<unsigned>(e.valeur.entier));
          sortie += hexa;
          break;
        case TypeReglage::Binaire:
          sortie += "hex:";
          for (std::size_t i = 0; i < e.valeur.octets.size(); ++i) {
            std::snprintf(hexa, sizeof hexa, i ? ",%02x" : "%02x",
                          static_cast<unsigned char>(e.valeur.octets[i]));
            sortie += hexa;
          }
          break;
      }
      sortie += '\n';
    }
  }
  return sortie;
}

QString VersQStringChemin(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

std::string EchapperTexteReglage(std::string_view utf8) {
  std::string sortie;
  sortie.reserve(utf8.size());
  char hexa[8];
  for (char c : utf8) {
    unsigned char o = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': sortie += "\\\\"; break;
      case '"': sortie += "\\\""; break;
      case '\n': sortie += "\\n"; break;
      case '\r': sortie += "\\r"; break;
      case '\t': sortie += "\\t"; break;
      default:
        if (o < 0x20 || o == 0x7F) {
          std::snprintf(hexa, sizeof hexa, "\\x%02x", o);
          sortie += hexa;
        } else {
          sortie += c;
        }
    }
  }
  return sortie;
}

std::filesystem::path FichierReglages(PorteeReglages portee) {
  {
    std::lock_guard<std::mutex> garde(verrouChemins);
    const std::filesystem::path& force = cheminForce[portee == PorteeReglages::Machine ? 0 : 1];
    if (!force.empty()) return force;
  }
  if (portee == PorteeReglages::Machine) {
    if (const char* v = Variable("VELCOR_REGISTRE_MACHINE")) return v;
    std::string dossiers = Variable("XDG_CONFIG_DIRS") ? Variable("XDG_CONFIG_DIRS") : "";
    std::string premier = dossiers.substr(0, dossiers.find(':'));
    if (premier.empty() || premier.front() != '/') premier = "/etc/xdg";
    return std::filesystem::path(premier) / "Velcor" / "registre.ini";
  }
  std::filesystem::path base;
  if (const char* v = Variable("XDG_CONFIG_HOME"); v && v[0] == '/')
    base = v;
  else if (const char* h = Variable("HOME"); h && h[0] == '/')
    base = std::filesystem::path(h) / ".config";
  else
    return {};  // no folder of the user's: nothing is read, nothing is written
  return base / "Velcor" / "registre.ini";
}

void DefinirFichierReglages(PorteeReglages portee, const std::filesystem::path& fichier) {
  std::lock_guard<std::mutex> garde(verrouChemins);
  cheminForce[portee == PorteeReglages::Machine ? 0 : 1] = fichier;
}

ResultatReglage LireReglage(PorteeReglages portee, std::string_view cle, std::string_view nom,
                            ValeurReglage& valeur, std::size_t limite) {
  std::string chemin = NormaliserCle(cle);
  std::vector<Section> sections = LireFichier(FichierReglages(portee));
  const Section* section = nullptr;
  for (const Section& s : sections)
    if (MemeTexte(s.chemin, chemin)) section = &s;
  if (!section) return CleReglagesExiste(portee, cle) ? ResultatReglage::ValeurAbsente
                                                      : ResultatReglage::CleAbsente;
  for (const Entree& e : section->entrees) {
    if (!MemeTexte(e.nom, nom)) continue;
    if (e.valeur.type != valeur.type) return ResultatReglage::TypeDifferent;
    if (e.valeur.type != TypeReglage::Entier && e.valeur.octets.size() > limite)
      return ResultatReglage::TropLong;
    valeur = e.valeur;
    return ResultatReglage::Ok;
  }
  return ResultatReglage::ValeurAbsente;
}

ResultatReglage EcrireReglage(PorteeReglages portee, std::string_view cle, std::string_view nom,
                              const ValeurReglage& valeur) {
  std::string chemin = NormaliserCle(cle);
  if (!CleValide(chemin)) return ResultatReglage::EcritureImpossible;
  const std::filesystem::path fichier = FichierReglages(portee);
  if (fichier.empty()) return ResultatReglage::EcritureImpossible;
  std::error_code erreur;
  std::filesystem::create_directories(fichier.parent_path(), erreur);
  if (erreur) return ResultatReglage::EcritureImpossible;

  QLockFile verrou(VersQStringChemin(fichier) + QStringLiteral(".lock"));
  verrou.setStaleLockTime(10000);
  if (!verrou.tryLock(5000)) return ResultatReglage::EcritureImpossible;

  std::vector<Section> sections = LireFichier(fichier);
  Section* section = nullptr;
  for (Section& s : sections)
    if (MemeTexte(s.chemin, chemin)) section = &s;
  if (!section) section = &sections.emplace_back(Section{chemin, {}});
  bool remplacee = false;
  for (Entree& e : section->entrees)
    if (MemeTexte(e.nom, nom)) {
      e.valeur = valeur;
      remplacee = true;
    }
  if (!remplacee) section->entrees.push_back(Entree{std::string(nom), valeur});

  const std::string texte = EnTexteFichier(sections);
  QSaveFile sortie(VersQStringChemin(fichier));
  if (!sortie.open(QIODevice::WriteOnly)) return ResultatReglage::EcritureImpossible;
  if (sortie.write(texte.data(), static_cast<qint64>(texte.size())) !=
      static_cast<qint64>(texte.size()))
    return ResultatReglage::EcritureImpossible;
  return sortie.commit() ? ResultatReglage::Ok : ResultatReglage::EcritureImpossible;
}

bool CleReglagesExiste(PorteeReglages portee, std::string_view cle) {
  std::string chemin = NormaliserCle(cle);
  std::vector<Section> sections = LireFichier(FichierReglages(portee));
  if (chemin.empty()) return true;
  for (const Section& s : sections) {
    if (MemeTexte(s.chemin, chemin)) return true;
    if (s.chemin.size() > chemin.size() && s.chemin[chemin.size()] == '\\' &&
        MemeTexte(std::string_view(s.chemin).substr(0, chemin.size()), chemin))
      return true;
  }
  return false;
}

}  // namespace velcor::platform
