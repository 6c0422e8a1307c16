/*
 * Keeps settings in a text file per scope, with bracketed key headers followed by quoted names and
 * typed values. Text is UTF-8 on disk and Windows-1252 in memory, converted as lines are parsed or
 * written. Reads and writes share one path: the file is split into lines, each line is classified,
 * and one search finds the key and value. A write changes or adds lines in that list under a lock
 * file, then replaces the whole file at once. Nothing is cached between calls; the only shared
 * state is the pair of forced paths.
 */
#include "platform/core/MagasinReglages.h"

#include "platform/core/Collation.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Flux.h"

#include <QLockFile>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

namespace velcor::platform {

namespace {

// Guards cheminForce, where index 0 is the machine's file and 1 the user's; an empty path means no
// override.
std::mutex verrouChemins;
std::filesystem::path cheminForce[2];

// A variable set to nothing counts as unset, so callers fall through to their default.
const char* Variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v && *v ? v : nullptr;
}

bool MemeTexte(std::string_view a, std::string_view b) {
  return ComparerTexteSansCasse(a, b) == 0;
}

// Strips backslashes at both ends only: "\A\B\" becomes "A\B", while a doubled one in the middle
// stays and makes a different key.
std::string NormaliserCle(std::string_view cle) {
  while (!cle.empty() && cle.front() == '\\') cle.remove_prefix(1);
  while (!cle.empty() && cle.back() == '\\') cle.remove_suffix(1);
  return std::string(cle);
}

// Headers are written without escapes, so a line feed in a key would split its header in two. A
// ']' inside is no trouble, as AnalyserLigne looks only at the first and last characters.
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
    // A backslash as the last character has nothing to escape, so the text counts as damaged.
    if (i >= s.size()) return false;
    char e = s[i++];
    switch (e) {
      case '\\': sortie += '\\'; break;
      case '"': sortie += '"'; break;
      case 'n': sortie += '\n'; break;
      case 'r': sortie += '\r'; break;
      case 't': sortie += '\t'; break;
      case 'x': {
        // Both digits must be present: \x41 gives 'A', while \x4 at the end of the text is
        // refused.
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

// On failure v may be partly filled; AnalyserLigne then leaves the line as Autre, and its value is
// not used.
bool LireValeur(std::string_view s, ValeurReglage& v) {
  if (!s.empty() && s.front() == '"') {
    std::size_t i = 0;
    std::string utf8;
    // The closing quote must end the line, so anything after it, even a space, makes the value
    // unreadable.
    if (!LireEntreGuillemets(s, i, utf8) || i != s.size()) return false;
    v.type = TypeReglage::Texte;
    v.octets = Utf8VersCp1252(utf8);
    return true;
  }
  if (s.starts_with("dword:")) {
    s.remove_prefix(6);
    // Exactly eight digits, which also means n cannot overflow its 32 bits: "0000001f" gives 31.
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
    // "0a,ff" gives two bytes and an empty list gives none. A comma is required between pairs, and
    // one left at the end is accepted.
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

// The file's lines as they are on disk (UTF-8, line ends removed but a '\r' kept), so that a
// write changes its own line only and keeps every other, understood or not, byte for byte.
// Absent or empty: no line. Larger than kTailleMaximaleFichierReglages: nothing (a write then
// fails rather than lose the file).
std::optional<std::vector<std::string>> LireLignes(const std::filesystem::path& fichier) {
  std::error_code erreur;
  if (fichier.empty() || !std::filesystem::exists(fichier, erreur)) return std::vector<std::string>();
  std::optional<std::string> texte = LireFichierBorne(fichier.string(), kTailleMaximaleFichierReglages);
  if (!texte) return std::nullopt;
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  // A final line feed adds no empty line: "a\nb" and "a\nb\n" both give two lines.
  while (debut < texte->size()) {
    std::size_t fin = texte->find('\n', debut);
    if (fin == std::string::npos) fin = texte->size();
    lignes.emplace_back(*texte, debut, fin - debut);
    debut = fin + 1;
  }
  return lignes;
}

std::string_view SansRetour(std::string_view ligne) {
  if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
  return ligne;
}

// What a line is: the header of a key (its path, Windows-1252), a value of the current key, or
// anything else (comments, blank and damaged lines), kept as it is.
enum class GenreLigne { Autre, EnTete, EnTeteAbime, Valeur };

struct LigneLue {
  GenreLigne genre = GenreLigne::Autre;
  std::string chemin;         // EnTete
  std::string nom;            // Valeur, Windows-1252
  std::size_t finNom = 0;     // Valeur: where the value starts, after the '='
  ValeurReglage valeur;       // Valeur
};

LigneLue AnalyserLigne(std::string_view ligne) {
  LigneLue lue;
  const std::string_view l = SansRetour(ligne);
  if (l.empty()) return lue;
  if (l.front() == '[') {
    // A header not closed ends the key before it: what follows belongs to none.
    if (l.back() != ']') {
      lue.genre = GenreLigne::EnTeteAbime;
      return lue;
    }
    lue.genre = GenreLigne::EnTete;
    lue.chemin = NormaliserCle(Utf8VersCp1252(l.substr(1, l.size() - 2)));
    return lue;
  }
  // Anything not starting with a quote, such as a comment, stays Autre and is carried through a
  // write untouched.
  if (l.front() != '"') return lue;
  std::size_t i = 0;
  std::string nom;
  if (!LireEntreGuillemets(l, i, nom) || i >= l.size() || l[i] != '=') return lue;
  if (!LireValeur(l.substr(i + 1), lue.valeur)) return lue;
  lue.genre = GenreLigne::Valeur;
  lue.nom = Utf8VersCp1252(nom);
  // Also valid in the raw line, since SansRetour trims only the end. For "a"=dword:00000001 the
  // closing quote leaves i at 3, so the value starts at 4.
  lue.finNom = i + 1;
  return lue;
}

// One walk over the lines for one key and one value name: whether the key is there, the last
// line of that value (the one a read takes) and the last line of the key's last block.
struct Recherche {
  // Both positions are line indexes, -1 for none. finCle is at least the header's index once the
  // key is found, so a key without values still has a place to insert after.
  bool cle = false;
  std::ptrdiff_t valeur = -1;
  std::ptrdiff_t finCle = -1;
  ValeurReglage lue;
};

// The walk does not stop at the first match: a key may have several blocks and a value several
// lines, and the last one wins for reading and for writing alike.
Recherche Chercher(const std::vector<std::string>& lignes, std::string_view chemin, std::string_view nom) {
  Recherche r;
  bool dansCle = false;
  for (std::size_t k = 0; k < lignes.size(); ++k) {
    LigneLue l = AnalyserLigne(lignes[k]);
    switch (l.genre) {
      case GenreLigne::EnTete:
        dansCle = MemeTexte(l.chemin, chemin);
        if (dansCle) {
          r.cle = true;
          r.finCle = static_cast<std::ptrdiff_t>(k);
        }
        break;
      case GenreLigne::EnTeteAbime:
        dansCle = false;
        break;
      case GenreLigne::Valeur:
        if (!dansCle) break;
        // Only headers and readable values move this mark, so a new value goes before the blank
        // line or comments that trail the block.
        r.finCle = static_cast<std::ptrdiff_t>(k);
        if (MemeTexte(l.nom, nom)) {
          r.valeur = static_cast<std::ptrdiff_t>(k);
          r.lue = std::move(l.valeur);
        }
        break;
      case GenreLigne::Autre:
        break;
    }
  }
  return r;
}

// The text of a value after the '=' of its line.
std::string TexteValeur(const ValeurReglage& valeur) {
  std::string sortie;
  char hexa[16];
  switch (valeur.type) {
    case TypeReglage::Texte:
      sortie = '"' + EchapperTexteReglage(Cp1252VersUtf8(valeur.octets)) + '"';
      break;
    case TypeReglage::Entier:
      // "dword:" and eight digits take 14 characters and a terminator, which fits in hexa. The
      // zero padding is needed because LireValeur refuses any other length.
      std::snprintf(hexa, sizeof hexa, "dword:%08x", static_cast<unsigned>(valeur.entier));
      sortie = hexa;
      break;
    case TypeReglage::Binaire:
      sortie = "hex:";
      for (std::size_t i = 0; i < valeur.octets.size(); ++i) {
        // The cast to unsigned char avoids sign extension, which would turn the byte ff into
        // ffffffff where char is signed.
        std::snprintf(hexa, sizeof hexa, i ? ",%02x" : "%02x", static_cast<unsigned char>(valeur.octets[i]));
        sortie += hexa;
      }
      break;
  }
  return sortie;
}

QString VersQStringChemin(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

// The reverse of LireEntreGuillemets: what is escaped here reads back the same. Bytes from 0x80 up
// pass as they are, so UTF-8 sequences stay whole, while a byte 1 becomes \x01.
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
    // A forced path wins over the environment. It is copied out while the lock is held, as
    // DefinirFichierReglages may change it from another thread.
    const std::filesystem::path& force = cheminForce[portee == PorteeReglages::Machine ? 0 : 1];
    if (!force.empty()) return force;
  }
  if (portee == PorteeReglages::Machine) {
    if (const char* v = Variable("VELCOR_REGISTRE_MACHINE")) return v;
    std::string dossiers = Variable("XDG_CONFIG_DIRS") ? Variable("XDG_CONFIG_DIRS") : "";
    // Only the first folder of the list is used: "/a:/b" gives "/a". Without a colon the whole
    // text is taken, and an empty or relative entry falls back to /etc/xdg.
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

// An empty path removes the override and brings back the environment's choice.
void DefinirFichierReglages(PorteeReglages portee, const std::filesystem::path& fichier) {
  std::lock_guard<std::mutex> garde(verrouChemins);
  cheminForce[portee == PorteeReglages::Machine ? 0 : 1] = fichier;
}

// On entry valeur.type states the type the caller expects; valeur is changed only when the result
// is Ok.
ResultatReglage LireReglage(PorteeReglages portee, std::string_view cle, std::string_view nom,
                            ValeurReglage& valeur, std::size_t limite) {
  const std::optional<std::vector<std::string>> lignes = LireLignes(FichierReglages(portee));
  if (!lignes) return ResultatReglage::CleAbsente;
  const Recherche r = Chercher(*lignes, NormaliserCle(cle), nom);
  // A key may exist only through its subkeys: with just [A\B] in the file, reading from A gives
  // ValeurAbsente, not CleAbsente. This second look reads the file again.
  if (!r.cle) return CleReglagesExiste(portee, cle) ? ResultatReglage::ValeurAbsente : ResultatReglage::CleAbsente;
  if (r.valeur < 0) return ResultatReglage::ValeurAbsente;
  if (r.lue.type != valeur.type) return ResultatReglage::TypeDifferent;
  // The limit counts Windows-1252 bytes, not those of the UTF-8 on disk, and does not apply to
  // integers.
  if (r.lue.type != TypeReglage::Entier && r.lue.octets.size() > limite) return ResultatReglage::TropLong;
  valeur = r.lue;
  return ResultatReglage::Ok;
}

ResultatReglage EcrireReglage(PorteeReglages portee, std::string_view cle, std::string_view nom,
                              const ValeurReglage& valeur) {
  std::string chemin = NormaliserCle(cle);
  if (!CleValide(chemin)) return ResultatReglage::EcritureImpossible;
  const std::filesystem::path fichier = FichierReglages(portee);
  if (fichier.empty()) return ResultatReglage::EcritureImpossible;
  std::error_code erreur;
  // Must come before the lock, whose file is created in this same folder.
  std::filesystem::create_directories(fichier.parent_path(), erreur);
  if (erreur) return ResultatReglage::EcritureImpossible;

  // A separate file carries the lock because the commit replaces the settings file itself. Waiting
  // is limited to five seconds, after which the write fails and changes nothing.
  QLockFile verrou(VersQStringChemin(fichier) + QStringLiteral(".lock"));
  verrou.setStaleLockTime(10000);
  if (!verrou.tryLock(5000)) return ResultatReglage::EcritureImpossible;

  // Read only once the lock is held: lines read earlier could lack another process's change, and
  // writing them back would erase it.
  std::optional<std::vector<std::string>> lues = LireLignes(fichier);
  if (!lues) return ResultatReglage::EcritureImpossible;
  std::vector<std::string>& lignes = *lues;
  const Recherche r = Chercher(lignes, chemin, nom);
  if (r.valeur >= 0) {
    // The value's own line: its name as it is spelt there, the new value after it.
    std::string& ligne = lignes[static_cast<std::size_t>(r.valeur)];
    // TexteValeur gives no carriage return, so the line's own must be noted before it is replaced.
    const bool retour = !ligne.empty() && ligne.back() == '\r';
    ligne = ligne.substr(0, AnalyserLigne(ligne).finNom) + TexteValeur(valeur) + (retour ? "\r" : "");
  } else {
    const std::string ligne = '"' + EchapperTexteReglage(Cp1252VersUtf8(nom)) + "\"=" + TexteValeur(valeur);
    if (r.finCle >= 0) {
      lignes.insert(lignes.begin() + r.finCle + 1, ligne);
    } else {
      // A blank line sets the new block apart from what precedes it; a new file starts directly
      // with the header.
      if (!lignes.empty()) lignes.emplace_back();
      lignes.push_back('[' + Cp1252VersUtf8(chemin) + ']');
      lignes.push_back(ligne);
    }
  }
  std::string texte;
  for (const std::string& ligne : lignes) texte += ligne + '\n';
  QSaveFile sortie(VersQStringChemin(fichier));
  if (!sortie.open(QIODevice::WriteOnly)) return ResultatReglage::EcritureImpossible;
  // Leaving before the commit drops the temporary file QSaveFile writes to, so the previous
  // settings remain whole.
  if (sortie.write(texte.data(), static_cast<qint64>(texte.size())) !=
      static_cast<qint64>(texte.size()))
    return ResultatReglage::EcritureImpossible;
  return sortie.commit() ? ResultatReglage::Ok : ResultatReglage::EcritureImpossible;
}

// Holds for a key with its own header and for one that is merely a parent in another header's
// path. The empty key is the root and exists even when the file is absent or unreadable.
bool CleReglagesExiste(PorteeReglages portee, std::string_view cle) {
  std::string chemin = NormaliserCle(cle);
  const std::optional<std::vector<std::string>> lignes = LireLignes(FichierReglages(portee));
  if (chemin.empty()) return true;
  if (!lignes) return false;
  for (const std::string& ligne : *lignes) {
    const LigneLue l = AnalyserLigne(ligne);
    if (l.genre != GenreLigne::EnTete) continue;
    if (MemeTexte(l.chemin, chemin)) return true;
    // The backslash must fall right after the prefix: "Soft" is a parent of "Soft\Vue" but not of
    // "Software". The length test comes first so that the index stays inside the path.
    if (l.chemin.size() > chemin.size() && l.chemin[chemin.size()] == '\\' &&
        MemeTexte(std::string_view(l.chemin).substr(0, chemin.size()), chemin))
      return true;
  }
  return false;
}

}  // namespace velcor::platform
