#pragma once
// The registry component that forms keep beside them: it reads and writes text and 32-bit
// integer values of one key, `Racine`, under the machine or the current-user scope, with
// defaults and an order of priority between the two. Failures never raise: each operation
// clears, then sets, the error flag and message of the component.

#include "foundation/Registre.h"

#include <cstdint>
#include <string>

namespace velcor::vclregis {

class TRegistre {
 public:
  static constexpr std::size_t LongueurMaximale = 255;  // of `Racine` and of a text read

  std::string Racine;  // TypeNomCle: the key path of the "machine" and "user" operations

  // On failure the value keeps what it held.
  void LireChaineCle(TypeRacineRegistre racine, const std::string& chemin, std::string& valeur,
                     const std::string& nom);
  void LireEntierCle(TypeRacineRegistre racine, const std::string& chemin, std::int32_t& valeur,
                     const std::string& nom);
  void EcrireChaineCle(TypeRacineRegistre racine, const std::string& chemin,
                       const std::string& valeur, const std::string& nom);
  void EcrireEntierCle(TypeRacineRegistre racine, const std::string& chemin, std::int32_t valeur,
                       const std::string& nom);

  void LireChaineMachine(const std::string& nom, const std::string& defaut, std::string& valeur);
  std::int32_t LireEntierMachine(const std::string& nom, std::int32_t defaut);
  void EcrireChaineMachine(const std::string& nom, const std::string& valeur);
  void EcrireEntierMachine(const std::string& nom, std::int32_t valeur);

  void LireChaineUtilisateur(const std::string& nom, const std::string& defaut,
                             std::string& valeur);
  std::int32_t LireEntierUtilisateur(const std::string& nom, std::int32_t defaut);
  void EcrireChaineUtilisateur(const std::string& nom, const std::string& valeur);
  void EcrireEntierUtilisateur(const std::string& nom, std::int32_t valeur);

  // Under the current user at an explicit path; empty when absent.
  void LireChaineUtilisateurDe(const std::string& chemin, const std::string& nom,
                               std::string& valeur);
  void EcrireChaineUtilisateurDe(const std::string& chemin, const std::string& nom,
                                 const std::string& valeur);

  // Order 0: the user's value wins over the machine's; 1: the machine's wins; else the default.
  void LireChainePriorite(const std::string& nom, const std::string& defaut, std::string& valeur,
                          int ordre);
  std::int32_t LireEntierPriorite(const std::string& nom, std::int32_t defaut, int ordre);

  // Under the current user, then under the machine.
  void EcrireChainePartout(const std::string& nom, const std::string& valeur);
  void EcrireEntierPartout(const std::string& nom, std::int32_t valeur);

  bool Erreur() const { return erreur_; }
  const std::string& MessageErreur() const { return message_; }

 private:
  std::string Cle() const;
  void Echec(std::string message);
  void Lire(TypeRacineRegistre racine, const std::string& chemin, const std::string& nom,
            platform::ValeurReglage& valeur, std::size_t limite);
  void Ecrire(TypeRacineRegistre racine, const std::string& chemin, const std::string& nom,
              const platform::ValeurReglage& valeur);

  bool erreur_ = false;
  std::string message_;
};

}  // namespace velcor::vclregis
