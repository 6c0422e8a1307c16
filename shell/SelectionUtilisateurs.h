#pragma once
// The logic of the users selection pop-up, which serves twice: to add users to a profile on a
// server, and to choose the administrators of a server. It builds the pop-up's table (users in id
// order), validates it as assignment requests to the controller, and places the pop-up beside the
// control it belongs to. Nothing is applied locally; an empty candidate list is a message and no
// pop-up. Only potential administrators are ever offered for, or assigned to, the administration
// profile.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velcor::shell {

struct LigneSelection {
  uint32_t Utilisateur = 0;
  std::string Code, Nom;
  bool Selectionnee = false;
};

// The assignment requests (the user base's by default) and the message box.
struct RequetesAffectation {
  RequetesAffectation();
  // The user gets that profile on that server: modified when he has another there, created when he
  // has none, nothing sent when he has it already. Answers the controller's result.
  std::function<bool(uint32_t utilisateur, uint32_t groupe, uint32_t serveur)> Affecter;
  std::function<bool(uint32_t affectation)> Effacer;
  std::function<void(const std::string& texte, const std::string& titre)> Information;
  std::function<std::string(const char* cle)> Traduire;
  std::string T(const char* cle) const { return Traduire ? Traduire(cle) : std::string(cle); }
};

// The administration profile (its id, 0 when the base has none) and a group's category (0: the
// administration category; 0xFF when the group does not exist).
uint32_t GroupeAdministration();
uint8_t CategorieGroupe(uint32_t groupe);
// The assignment of a user on a server (0: none) and its profile.
uint32_t AffectationDe(uint32_t utilisateur, uint32_t serveur, uint32_t* groupe = nullptr);
bool EstAdministrateurPotentiel(uint32_t utilisateur);

// Adding users to a profile on a server: every user but the supervisor and the guest without an
// assignment there (only potential administrators for a profile of the administration category).
// False, after the message, when nobody qualifies or the profile or server does not exist.
bool CandidatsAjout(RequetesAffectation& r, uint32_t groupe, uint32_t serveur, std::vector<LigneSelection>& table);
// The selected users, in the order of the selection, get the profile on the server; a user gone
// meanwhile, or no longer a potential administrator for the administration category, is skipped.
void ValiderAjout(RequetesAffectation& r, uint32_t groupe, uint32_t serveur, const std::vector<uint32_t>& selection);

// The administrators of a server: potential administrators without an assignment there or assigned
// to the administration profile, ticked when they administer it. Without administration profile
// the table is empty (and the pop-up opens empty); with one and nobody, the message and false.
bool CandidatsAdministrateurs(RequetesAffectation& r, uint32_t serveur, std::vector<LigneSelection>& table);
// Ticked: assigned to the administration profile; unticked and assigned to it: that assignment
// deleted. Rows whose user is gone are skipped.
void ValiderAdministrateurs(RequetesAffectation& r, uint32_t serveur, const std::vector<LigneSelection>& table);

// A user assigned to the administration profile on a server (the creator of a new server):
// nothing when the base has no administration profile or the user is no potential administrator.
void AffecterAdministrateurServeur(uint32_t utilisateur, uint32_t serveur);

// The pop-up's place on a screen of `ecranL` × `ecranH` beside the rectangle (screen coordinates):
// `x` and `y` hold its current place and receive the new one.
void PlacerSelection(int gauche, int haut, int droite, int largeur, int hauteur, int ecranL, int ecranH, int& x, int& y);

}  // namespace velcor::shell
