/*
 * Loads, creates and rewrites the account file that sits beside a base. ChargerComptes either
 * makes the file with one administrator or parses it section by section into a map keyed by
 * account code, then checks the result as a whole. Creation and EcrireComptes share one text form,
 * built by TexteComptes, which the parser reads back. Nothing is kept between calls: the map
 * belongs to the caller, who passes it back to have changes written.
 */
#include "tools/ComptesServeurLocal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "network/users/BaseUtilisateurs.h"

namespace fs = std::filesystem;

namespace serveur_local {

namespace {

std::string Majuscules(std::string t) {
  // toupper is only defined for unsigned char values and EOF, so a negative char from an accented
  // byte must be converted first.
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

std::string SansBlancs(const std::string& t) {
  const size_t debut = t.find_first_not_of(" \t\r");
  if (debut == std::string::npos) return {};
  // One character that is not blank is known to exist here, so the second search cannot fail: "  a
  // b " starts at 2, ends at 4 and gives the three characters "a b".
  return t.substr(debut, t.find_last_not_of(" \t\r") - debut + 1);
}

std::string TexteComptes(const std::map<std::string, CompteLocal>& comptes) {
  std::string texte = "# Comptes du serveur local : un compte par section, son code entre crochets.\n"
                      "# Droits=administrateur ou consultation.\n";
  // The map yields accounts in code order. Only its contents are written, so notes added to the
  // file by hand do not survive a rewrite.
  for (const auto& [code, c] : comptes)
    texte += "[" + code + "]\nNom=" + c.Nom + "\nMotDePasse=" + c.MotDePasse + "\nDroits=" +
             (c.Administrateur ? "administrateur" : "consultation") + "\n";
  return texte;
}

}  // namespace

std::string FichierComptes(const std::string& base) {
  fs::path p(base);
  // Only the last extension is dropped: D/N.v2.SMP gives D/N.v2.comptes.
  return (p.parent_path() / (p.stem().string() + ".comptes")).string();
}

std::string MotDePasseAleatoire(size_t longueur) {
  static constexpr char kSignes[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string mot;
  while (mot.size() < longueur) {
    unsigned char octet = 0;
    // A failed draw returns an empty string, never a shorter password; ChargerComptes tests for
    // that.
    if (RAND_bytes(&octet, 1) != 1) return {};
    // 256 is a multiple of the 32 signs: every sign is as likely.
    mot.push_back(kSignes[octet % 32]);
  }
  return mot;
}

bool ChargerComptes(const std::string& fichier, std::map<std::string, CompteLocal>& comptes, bool& cree,
                    std::string& motDePasse, std::string& erreur) {
  comptes.clear();
  cree = false;
  struct stat etat {};
  if (::stat(fichier.c_str(), &etat) != 0) {
    motDePasse = MotDePasseAleatoire(kLongueurMotDePasseMin);
    if (motDePasse.empty()) {
      erreur = "aucune source d'aléa disponible pour le mot de passe";
      return false;
    }
    // Made owner-only from the start, never readable by others even for a moment.
    const int f = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    // O_EXCL makes the open fail if the file exists after all, for instance when stat failed for
    // another reason than absence.
    if (f < 0) {
      erreur = "création impossible de " + fichier;
      return false;
    }
    const std::map<std::string, CompteLocal> administrateur = {{"ADM", {"Administrateur", motDePasse, true}}};
    const std::string texte = TexteComptes(administrateur);
    const bool ecrit = ::write(f, texte.data(), texte.size()) == static_cast<ssize_t>(texte.size()) && ::fsync(f) == 0;
    ::close(f);
    if (!ecrit) {
      erreur = "écriture impossible de " + fichier;
      return false;
    }
    comptes = administrateur;
    cree = true;
    return true;
  }
  if (!S_ISREG(etat.st_mode)) {
    erreur = fichier + " n'est pas un fichier ordinaire";
    return false;
  }
  // Tests every group and other permission bit: 0600 passes, while 0640 leaves 040 and is refused.
  if ((etat.st_mode & 077) != 0) {
    erreur = fichier + " est lisible par d'autres utilisateurs (chmod 600 attendu)";
    return false;
  }
  std::ifstream flux(fichier);
  std::string ligne, code;
  bool premiere = true;
  while (std::getline(flux, ligne)) {
    // A file saved by an editor that marks UTF-8 starts with its byte-order mark.
    if (premiere && ligne.rfind("\xEF\xBB\xBF", 0) == 0) ligne.erase(0, 3);
    premiere = false;
    ligne = SansBlancs(ligne);
    if (ligne.empty() || ligne[0] == '#' || ligne[0] == ';') continue;
    if (ligne.front() == '[' && ligne.back() == ']') {
      code = Majuscules(SansBlancs(ligne.substr(1, ligne.size() - 2)));
      // Indexing creates the account even if no setting follows. A repeated code reopens the same
      // account, and its later values win. Empty brackets leave no current code, so the lines
      // below are skipped until the next section.
      if (!code.empty()) comptes[code];
      continue;
    }
    const size_t egal = ligne.find('=');
    if (code.empty() || egal == std::string::npos) continue;
    // The split is at the first equals sign, so a value may hold others: "MotDePasse = ab=cd" is
    // stored as AB=CD.
    const std::string cle = SansBlancs(ligne.substr(0, egal)), valeur = SansBlancs(ligne.substr(egal + 1));
    CompteLocal& c = comptes[code];
    if (cle == "Nom") c.Nom = valeur;
    else if (cle == "MotDePasse") c.MotDePasse = Majuscules(valeur);
    else if (cle == "Droits") c.Administrateur = valeur == "administrateur";
  }
  // An account without a password is kept, never identified; one at least must have one.
  if (std::none_of(comptes.begin(), comptes.end(), [](const auto& c) { return !c.second.MotDePasse.empty(); })) {
    comptes.clear();
    erreur = fichier + " ne déclare aucun compte avec un mot de passe";
    return false;
  }
  // The identification window takes no more characters than a user code has: a longer code could
  // never log in.
  for (const auto& [c, compte] : comptes)
    if (c.size() > static_cast<size_t>(velcor::reseau::kLongueurCodeUtilisateur)) {
      // The message is built before the map is cleared, because c refers to a key inside it.
      erreur = "le code du compte " + c + " de " + fichier + " a plus de " +
               std::to_string(velcor::reseau::kLongueurCodeUtilisateur) + " caractères";
      comptes.clear();
      return false;
    }
  // The identification's answer lets a short password be found offline: none is served.
  for (const auto& [c, compte] : comptes)
    if (!compte.MotDePasse.empty() && compte.MotDePasse.size() < kLongueurMotDePasseMin) {
      erreur = "le mot de passe du compte " + c + " de " + fichier + " a moins de " +
               std::to_string(kLongueurMotDePasseMin) + " caractères";
      comptes.clear();
      return false;
    }
  return true;
}

// The limits on codes and passwords are not checked here: the caller must respect them, or the
// next ChargerComptes refuses the file.
bool EcrireComptes(const std::string& fichier, const std::map<std::string, CompteLocal>& comptes, std::string& erreur) {
  const std::string texte = TexteComptes(comptes);
  // Being in the same directory keeps both names on one file system, which rename needs. Any
  // leftover from an interrupted write is removed first, since O_EXCL would fail on it.
  const std::string provisoire = fichier + ".nouveau";
  ::unlink(provisoire.c_str());
  const int f = ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (f < 0) {
    erreur = "création impossible de " + provisoire;
    return false;
  }
  // A short write counts as a failure, and the data is flushed to disk before the rename can put
  // it in place of the old file.
  const bool ecrit = ::write(f, texte.data(), texte.size()) == static_cast<ssize_t>(texte.size()) && ::fsync(f) == 0;
  ::close(f);
  if (!ecrit || ::rename(provisoire.c_str(), fichier.c_str()) != 0) {
    ::unlink(provisoire.c_str());
    erreur = "écriture impossible de " + fichier;
    return false;
  }
  return true;
}

}  // namespace serveur_local
