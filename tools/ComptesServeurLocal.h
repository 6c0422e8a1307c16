#pragma once
// The accounts of a local server, kept in a small settings file beside its base (D/N.SMP gives
// D/N.comptes), readable and writable by its owner only. No account is built in: the file is made
// on the first start with one administrator, "ADM", whose password is drawn from the system's
// random source; the caller prints it once. One section per account, its code in brackets:
//
//   [ADM]
//   Nom=Administrateur
//   MotDePasse=K7QP2MXW9D
//   Droits=administrateur        (or "consultation": the account reads the base, changes nothing)
//
// Codes and passwords are kept in capitals, as the client sends them. A code longer than a user
// code (kLongueurCodeUtilisateur) or a password shorter than kLongueurMotDePasseMin makes the file
// refused, the account named; an account without a password is kept but never identified. A UTF-8
// byte-order mark at its start is passed over. The users administration's changes are written
// back in the same form.

#include <map>
#include <string>

namespace serveur_local {

struct CompteLocal {
  std::string Nom;
  std::string MotDePasse;
  bool Administrateur = false;
};

inline constexpr size_t kLongueurMotDePasseMin = 10;

std::string FichierComptes(const std::string& base);

// Reads the file, or makes it with its administrator when it does not exist (`cree` then true and
// `motDePasse` holds the password drawn). False with the reason when the file cannot be read, is
// open to other users, holds no account with a password, holds a code too long or a password too
// short, or cannot be made.
bool ChargerComptes(const std::string& fichier, std::map<std::string, CompteLocal>& comptes, bool& cree,
                    std::string& motDePasse, std::string& erreur);

// Writes the accounts in the form above, owner-only: a new file renamed over the old one, so that a
// failure leaves the old one whole. False with the reason.
bool EcrireComptes(const std::string& fichier, const std::map<std::string, CompteLocal>& comptes, std::string& erreur);

// A password of `longueur` capitals and digits (no 0, O, 1 or I) from the system's random source.
std::string MotDePasseAleatoire(size_t longueur);

}  // namespace serveur_local
