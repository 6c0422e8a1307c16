#pragma once
// The logic of the users list of the users administration: its rows (every user but the guest, in
// code order), which cells the administering user may not change, and what each cell's activation
// does. Nothing here changes the user base: every change is a request to the controller, the base
// changes when the controller's order comes back, and the list is rebuilt from the base. A refusal
// is an information message and sends nothing.
//
// A password is never read back into the list: its cell shows a fixed mask when one is set, and
// the entry opens on a placeholder that, validated unchanged, changes nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "network/users/BaseUtilisateurs.h"

namespace velcor::shell {

enum class ColonneUtilisateur : int { Code = 0, Nom = 1, Administrateur = 2, MotDePasse = 3, Verrou = 4 };
inline constexpr int kNombreColonnesUtilisateurs = 5;

struct LigneUtilisateur {
  uint32_t Id = 0;
  std::string Code, Nom;
  bool Superviseur = false;
  bool AdministrateurPotentiel = false;
  bool AvecMotDePasse = false;
  bool MotDePasseModifiable = true;
};

// What an activated cell asks the list to open: nothing, or an in-place text entry.
struct SaisieUtilisateur {
  bool Ouvrir = false;
  std::string Texte;
  int Longueur = 0;
  bool Requise = false;
  bool MotDePasse = false;
};

// Where a chained edit goes on after a validated entry (Id 0: the chain stops).
struct SuiteSaisie {
  uint32_t Id = 0;
  ColonneUtilisateur Colonne = ColonneUtilisateur::Nom;
};

// The mask drawn in a password cell that has a password, and the placeholder the entry opens on.
inline constexpr char kMasqueMotDePasse[] = "********";
const std::string& TexteSubstitutMotDePasse();

class TAdministrationUtilisateurs {
 public:
  TAdministrationUtilisateurs();

  // The administering user; the supervisor flag is computed once here.
  void Ouvrir(uint32_t administrateur);
  uint32_t Administrateur() const { return administrateur_; }
  bool AdministrateurEstSuperviseur() const { return superviseur_; }

  // The display table, rebuilt from the base.
  std::vector<LigneUtilisateur> Lignes() const;
  bool CelluleGrisee(const LigneUtilisateur& ligne, ColonneUtilisateur colonne) const;
  static std::string TexteCellule(const LigneUtilisateur& ligne, ColonneUtilisateur colonne);
  // The drag text: the name, or the code when it is empty.
  static std::string TexteFantome(const LigneUtilisateur& ligne);

  // A cell activated (id 0: the creation row). The flags are switched here; a refusal is shown.
  SaisieUtilisateur Activer(uint32_t id, ColonneUtilisateur colonne);
  // The entry of that cell validated with `texte`; answers where the chain goes on.
  SuiteSaisie Valider(uint32_t id, ColonneUtilisateur colonne, const std::string& texte);
  // The deletion of a user asked (after the list's own request).
  bool Supprimer(uint32_t id);

  // The controller requests (the user base's by default; each answers the controller's result)
  // and the message box.
  std::function<bool(const std::string& code, uint32_t& nouveau)> Creer;
  std::function<bool(const reseau::TypeUtilisateur& utilisateur)> Modifier;
  std::function<bool(uint32_t id)> Effacer;
  std::function<void(const std::string& texte)> Information;
  std::function<bool(const std::string& texte)> Question;  // Yes
  std::function<std::string(const char* cle)> Traduire;

 private:
  std::string T(const char* cle) const;
  void Refuser(const char* cle, const std::string& nom = std::string(), bool avecNom = false);
  bool Lire(uint32_t id, reseau::TypeUtilisateur& u, std::string& motDePasse) const;
  bool Envoyer(const reseau::TypeUtilisateur& u, const std::string& motDePasse);
  // The first user below `id` (code order) whose cell in that column is empty.
  uint32_t SuivantVide(uint32_t id, ColonneUtilisateur colonne) const;
  bool ValiderCode(uint32_t id, const std::string& texte, bool& continuer, uint32_t& cible);

  uint32_t administrateur_ = 0;
  bool superviseur_ = false;
};

}  // namespace velcor::shell
