#pragma once
// The logic of the user profiles tab of the users administration: the profiles in name order with
// their category, the refusals (the administration profile is never edited; a profile someone is
// assigned to only by the supervisor), creation, renaming, the switch between modification and
// consultation, deletion, the topics of the selected profile's layout and its 42 rights with their
// dependencies. Each change is a request to the controller; what is shown comes from the base.
//
// Layouts: a profile of the administration or modification category shows the rights of layout M
// in seven topics; a consultation profile (category 3, and 2 drawn like it) those of layout C in
// five. Topics: 0 general, 1 subjects, 2 teachers, 3 diplomas, 4 rooms, 5 courses, 6 curricula.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"

namespace velcor::shell {

inline constexpr uint8_t kCategorieAdministration = 0;
inline constexpr uint8_t kCategorieModification = 1;
inline constexpr uint8_t kCategorieConsultation = 3;

// One right's button in one layout and topic (a right may have a button in each of two places).
struct BoutonDroit {
  int Droit;
  char Disposition;  // 'M' or 'C'
  int Theme;
  const char* Nom;
  const char* Legende;  // the caption key (the caption is a space and its text)
};
extern const std::array<BoutonDroit, 47> kBoutonsDroits;

// A topic's group box in a layout.
struct CadreTheme {
  char Disposition;
  int Theme;
  const char* Ligne;  // the topic row's caption key
  const char* Nom;
  const char* Legende;
};
extern const std::array<CadreTheme, 12> kCadresThemes;

char DispositionDeCategorie(uint8_t categorie);
const CadreTheme* CadreDe(char disposition, int theme);

struct LigneProfil {
  uint32_t Id = 0;
  std::string Nom;
  uint8_t Categorie = 0;
};

// How a right's button shows: down, its twin (a tick) visible, enabled.
struct EtatBoutonDroit {
  bool Enfonce = false;
  bool Jumeau = false;
  bool Actif = false;
};

class TProfilsUtilisateurs {
 public:
  TProfilsUtilisateurs();

  void Ouvrir(uint32_t administrateur);

  std::vector<LigneProfil> Lignes() const;
  std::string TexteCategorie(uint8_t categorie) const;
  bool CelluleGrisee(const LigneProfil& ligne) const { return ligne.Categorie == kCategorieAdministration; }

  // The list's modification and deletion requests: true when allowed, else the message.
  bool RequeteModification(uint32_t profil);
  // Creation (profil 0) or renaming; true when the controller accepted it.
  bool Nommer(uint32_t profil, const std::string& nom);
  // Modification and consultation swapped after the confirmation; the first topic of the new
  // layout becomes the shown one.
  bool BasculerCategorie(uint32_t profil);
  bool Supprimer(uint32_t profil);

  // The selection: the selected profile (0 none) and the topic shown.
  void SelectionnerProfil(uint32_t profil);
  uint32_t Profil() const { return profil_; }
  bool ProfilExiste() const;
  int ThemeMemorise() const { return theme_; }
  char Disposition() const;
  int NombreThemes() const { return Disposition() == 'C' ? 5 : 7; }
  // A topic row (0-based) selected in the current layout.
  void SelectionnerLigneTheme(int ligne);
  int LigneDuTheme() const { return Disposition() == 'C' ? theme_ - 1 : theme_; }

  std::string TitreAutorisations() const;
  std::string Commentaire() const;

  // The selected profile's rights and how each button shows.
  reseau::TDroitsUtilisateur Droits() const;
  bool Editable() const;
  EtatBoutonDroit EtatBouton(int droit) const;
  // A right's button clicked to `enfonce`; true when the controller accepted the new set.
  bool CliquerDroit(int droit, bool enfonce);

  // The controller requests (the user base's by default) and the message box.
  std::function<bool(const std::string& nom)> Creer;
  std::function<bool(const reseau::TypeGroupeUtilisateurs& groupe)> Modifier;
  std::function<bool(uint32_t profil)> Effacer;
  std::function<void(const std::string& texte)> Information;
  std::function<bool(const std::string& texte)> Question;  // Yes
  std::function<std::string(const char* cle)> Traduire;

 private:
  std::string T(const char* cle) const;
  bool Lire(uint32_t profil, reseau::TypeGroupeUtilisateurs& g) const;
  bool Affecte(uint32_t profil) const;
  void AjusterTheme();

  uint32_t administrateur_ = 0;
  bool superviseur_ = false;
  uint32_t profil_ = 0;
  int theme_ = 0;
};

}  // namespace velcor::shell
