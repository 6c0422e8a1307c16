/*
 * Reads and writes named text and integer values through the platform's settings calls, keeping
 * the outcome in an error flag and message. The machine, user and explicit-path operations go
 * through the four "Cle" methods, which end in Lire or Ecrire. These two reset the flag and
 * message at their start, so after several operations Erreur() speaks for the last one. Defaults
 * work because a failed read leaves the receiving variable untouched.
 */
#include "foundation/VCLRegis.h"

namespace velcor::vclregis {

// A longer path is cut to its first 255 characters, for reads and writes alike, so both reach the
// same key.
std::string TRegistre::Cle() const { return Racine.substr(0, LongueurMaximale); }

void TRegistre::Echec(std::string message) {
  erreur_ = true;
  message_ = std::move(message);
}

// The caller sets valeur.type to the kind wanted and gets the value back only on success.
void TRegistre::Lire(TypeRacineRegistre racine, const std::string& chemin, const std::string& nom,
                     platform::ValeurReglage& valeur, std::size_t limite) {
  erreur_ = false;
  message_.clear();
  // Read into a separate variable, so that whatever a failed call leaves in it never reaches the
  // caller.
  platform::ValeurReglage lu;
  lu.type = valeur.type;
  switch (platform::LireReglage(racine, chemin, nom, lu, limite)) {
    case platform::ResultatReglage::Ok: valeur = lu; break;
    case platform::ResultatReglage::CleAbsente: Echec(registre::MessageOuvertureCle(chemin)); break;
    // Every other failure, not just a missing value, gets this message.
    default: Echec(registre::MessageValeurAbsente(chemin, nom)); break;
  }
}

void TRegistre::Ecrire(TypeRacineRegistre racine, const std::string& chemin,
                       const std::string& nom, const platform::ValeurReglage& valeur) {
  erreur_ = false;
  message_.clear();
  if (platform::EcrireReglage(racine, chemin, nom, valeur) != platform::ResultatReglage::Ok)
    Echec(registre::MessageCreationCle(chemin));
}

void TRegistre::LireChaineCle(TypeRacineRegistre racine, const std::string& chemin,
                              std::string& valeur, const std::string& nom) {
  platform::ValeurReglage v{platform::TypeReglage::Texte, {}, 0};
  Lire(racine, chemin, nom, v, LongueurMaximale);
  // Keeps the text before the first NUL; without one, find answers npos and substr keeps
  // everything.
  if (!erreur_) valeur = v.octets.substr(0, v.octets.find('\0'));
}

void TRegistre::LireEntierCle(TypeRacineRegistre racine, const std::string& chemin,
                              std::int32_t& valeur, const std::string& nom) {
  platform::ValeurReglage v{platform::TypeReglage::Entier, {}, 0};
  Lire(racine, chemin, nom, v, 0);
  // The stored value is unsigned: 0xFFFFFFFF comes back as -1, the reverse of the cast in
  // EcrireEntierCle.
  if (!erreur_) valeur = static_cast<std::int32_t>(v.entier);
}

void TRegistre::EcrireChaineCle(TypeRacineRegistre racine, const std::string& chemin,
                                const std::string& valeur, const std::string& nom) {
  Ecrire(racine, chemin, nom, {platform::TypeReglage::Texte, valeur, 0});
}

void TRegistre::EcrireEntierCle(TypeRacineRegistre racine, const std::string& chemin,
                                std::int32_t valeur, const std::string& nom) {
  Ecrire(racine, chemin, nom, {platform::TypeReglage::Entier, {}, static_cast<std::uint32_t>(valeur)});
}

void TRegistre::LireChaineMachine(const std::string& nom, const std::string& defaut,
                                  std::string& valeur) {
  // The default goes in first, since LireChaineCle overwrites it only on success.
  valeur = defaut;
  LireChaineCle(RacineMachine, Cle(), valeur, nom);
}

std::int32_t TRegistre::LireEntierMachine(const std::string& nom, std::int32_t defaut) {
  // The by-value parameter doubles as the result: it holds the default until a successful read
  // replaces it.
  LireEntierCle(RacineMachine, Cle(), defaut, nom);
  return defaut;
}

void TRegistre::EcrireChaineMachine(const std::string& nom, const std::string& valeur) {
  EcrireChaineCle(RacineMachine, Cle(), valeur, nom);
}

void TRegistre::EcrireEntierMachine(const std::string& nom, std::int32_t valeur) {
  EcrireEntierCle(RacineMachine, Cle(), valeur, nom);
}

void TRegistre::LireChaineUtilisateur(const std::string& nom, const std::string& defaut,
                                      std::string& valeur) {
  valeur = defaut;
  LireChaineCle(RacineUtilisateur, Cle(), valeur, nom);
}

std::int32_t TRegistre::LireEntierUtilisateur(const std::string& nom, std::int32_t defaut) {
  LireEntierCle(RacineUtilisateur, Cle(), defaut, nom);
  return defaut;
}

void TRegistre::EcrireChaineUtilisateur(const std::string& nom, const std::string& valeur) {
  EcrireChaineCle(RacineUtilisateur, Cle(), valeur, nom);
}

void TRegistre::EcrireEntierUtilisateur(const std::string& nom, std::int32_t valeur) {
  EcrireEntierCle(RacineUtilisateur, Cle(), valeur, nom);
}

void TRegistre::LireChaineUtilisateurDe(const std::string& chemin, const std::string& nom,
                                        std::string& valeur) {
  // Cleared first, so a failed read gives the empty text rather than the caller's previous
  // content.
  valeur.clear();
  LireChaineCle(RacineUtilisateur, chemin, valeur, nom);
}

void TRegistre::EcrireChaineUtilisateurDe(const std::string& chemin, const std::string& nom,
                                          const std::string& valeur) {
  EcrireChaineCle(RacineUtilisateur, chemin, valeur, nom);
}

// The scope of lower priority is read first and its result becomes the default of the second read.
// With order 0, default "a", machine "b" and no user value, premier becomes "b" and so does
// valeur. Erreur() is then true although a value was found, because it reflects the second read.
void TRegistre::LireChainePriorite(const std::string& nom, const std::string& defaut,
                                   std::string& valeur, int ordre) {
  erreur_ = false;
  message_.clear();
  std::string premier;
  if (ordre == 0) {
    LireChaineMachine(nom, defaut, premier);
    LireChaineUtilisateur(nom, premier, valeur);
  } else if (ordre == 1) {
    LireChaineUtilisateur(nom, defaut, premier);
    LireChaineMachine(nom, premier, valeur);
  } else {
    valeur = defaut;
  }
}

std::int32_t TRegistre::LireEntierPriorite(const std::string& nom, std::int32_t defaut,
                                           int ordre) {
  // Needed for an order other than 0 or 1, where no read follows to reset an earlier error.
  erreur_ = false;
  message_.clear();
  // The inner call runs first and supplies the default: with default 5, machine 7 and user 9 the
  // answer is 9, and without the user value it is 7.
  if (ordre == 0) return LireEntierUtilisateur(nom, LireEntierMachine(nom, defaut));
  if (ordre == 1) return LireEntierMachine(nom, LireEntierUtilisateur(nom, defaut));
  return defaut;
}

// The machine write comes second and resets the flag, so Erreur() afterwards tells the outcome of
// that write alone.
void TRegistre::EcrireChainePartout(const std::string& nom, const std::string& valeur) {
  EcrireChaineUtilisateur(nom, valeur);
  EcrireChaineMachine(nom, valeur);
}

// Same order as for texts, with the same meaning of Erreur() afterwards.
void TRegistre::EcrireEntierPartout(const std::string& nom, std::int32_t valeur) {
  EcrireEntierUtilisateur(nom, valeur);
  EcrireEntierMachine(nom, valeur);
}

}  // namespace velcor::vclregis
