#pragma once
// The logic of the administration of server profiles (a page of the start window, after an
// administrator log-in on the controller): who may create, modify or delete which server
// profile, which cells are greyed, and the changes themselves. No change is applied here: each
// is a request to the controller, and the list redraws when the controller's broadcast has
// changed the user base. Every refusal is a message or a silent refusal, and then nothing is
// sent.

#include <cstdint>
#include <functional>
#include <string>

#include "network/users/BaseUtilisateurs.h"

namespace velcor::shell {

// The list's columns: state, name, base, host, administrators, TCP port.
enum class ColonneProfil { Etat, Nom, Base, Hote, Administrateurs, Port };

// "%s (%d.%d.%d.%d)" with the host's name and address, empty without an address.
std::string TexteHoteProfil(const reseau::TypeProfilServeur& profil);

class TAdministrationProfilsServeur {
 public:
  TAdministrationProfilsServeur();

  // The user who logged in to administer (0: none).
  uint32_t Administrateur = 0;

  // Creation needs the supervisor or a potential administrator.
  bool PeutCreer();
  // Modification: the state column refused silently, the others need an administrator of that
  // server. Deletion: a loaded server refused silently, then the same rule.
  bool PeutModifier(uint32_t profil, ColonneProfil colonne);
  bool PeutSupprimer(uint32_t profil);
  // A cell painted grey: by the server's state, or every cell of a server the user does not
  // administer.
  bool CelluleGrisee(uint32_t profil, ColonneProfil colonne);

  // Creation (profil 0) or renaming; true when a request was sent.
  bool Nommer(uint32_t profil, const std::string& texte);
  bool ChangerPort(uint32_t profil, const std::string& texte);
  bool DissocierHote(uint32_t profil);
  bool Supprimer(uint32_t profil);

  // The controller requests (the user base's by default) and the dialogs.
  std::function<bool(const reseau::TypeProfilServeur&)> Creer;
  std::function<bool(const reseau::TypeProfilServeur&)> Modifier;
  std::function<bool(uint32_t profil)> Effacer;
  // The administering user assigned to the administration profile of a new server.
  std::function<void(uint32_t utilisateur, uint32_t profil)> AffecterAdministrateur;
  std::function<void(const std::string& texte, const std::string& titre)> Information;
  std::function<bool(const std::string& texte, const std::string& titre)> Question;  // Yes
  // A port's verdict: its message (empty when valid) and whether it is kept.
  std::function<bool(const std::string& texte, std::string& valeur, std::string& message)> ValiderPort;
  std::function<std::string(const char* cle)> Traduire;

 private:
  std::string T(const char* cle) const;
  bool AdministrateurExiste();
  std::string CodeAdministrateur();
  bool Administre(uint32_t profil);
  bool Lire(uint32_t profil, reseau::TypeProfilServeur& p);
  void Refuser(const char* cle);
};

}  // namespace velcor::shell
