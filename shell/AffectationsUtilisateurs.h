#pragma once
// The logic of the assignment tab of the users administration: on the left the servers the
// administering user administers (the supervisor all of them), in name order; on the right, for the
// selected server, every profile in name order, each followed by the users assigned to it there in
// code order. A user dragged onto a profile is assigned to it, a user row deleted loses its
// assignment on that server, and a click on a profile row adds users through the selection pop-up.
// Every change is a request to the controller; the lists are rebuilt from the base it sends.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/SelectionUtilisateurs.h"

namespace velcor::shell {

struct LigneServeurAdministre {
  uint32_t Id = 0;
  std::string Nom;
};

// A row of the right list: a profile (Id the profile's) or a user under it (Id the user's).
struct LigneAffectation {
  uint32_t Id = 0;
  bool EstProfil = false;
  std::string Code, Nom;
  uint32_t Groupe = 0;  // the profile of the row, or of the user's assignment
};

class TListesAffectation {
 public:
  RequetesAffectation Requetes;
  uint32_t Administrateur = 0;

  // Both selections emptied.
  void Ouvrir(uint32_t administrateur);
  uint32_t Serveur() const { return serveur_; }
  uint32_t Profil() const { return profil_; }

  std::vector<LigneServeurAdministre> Serveurs() const;
  std::vector<LigneAffectation> Lignes() const;
  std::string TitreGauche() const;
  std::string TitreDroite() const;

  // A server selected (0, or one that no longer exists: none); the profile selection is emptied.
  void SelectionnerServeur(uint32_t serveur);
  // The right list's selection: a profile row whose profile exists selects it, anything else none.
  void SelectionnerLigne(const LigneAffectation* ligne);

  // A drag released on another row; true when the controller accepted the change. The user must
  // have an assignment on the selected server and the target be another existing profile (onto his
  // own, nothing is sent); onto a profile of the administration category only a potential
  // administrator may go.
  bool Deposer(const LigneAffectation& source, const LigneAffectation& cible);
  // A user row deleted: his assignment on the selected server goes; a profile row: nothing.
  bool Supprimer(const LigneAffectation& ligne);
  static std::string TexteFantome(const LigneAffectation& ligne);

 private:
  uint32_t serveur_ = 0;
  uint32_t profil_ = 0;
};

}  // namespace velcor::shell
