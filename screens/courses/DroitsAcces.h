#pragma once
// Who may change protected courses or rooms: the logic of the access-rights window, without its
// widgets. `TDroitsAcces` gathers the protection, the owners and the limited-access entries of the
// items (courses, or rooms), shows them as one row per user group of the modification category and
// per user of such a group, changes the rows as clicks and the protection box ask, and on
// validation sends, item by item, the protection and owner change and the entries to add and
// delete (courses 0x80190209, 0x80210100 and 0x80210300; rooms 0x80110215, 0x80200100 and
// 0x80200300). A protected item can then be changed only by an administrator, its owner and the
// users and groups that hold an entry for it.
//
// Row states: 0 untouched (the items keep what they have), 1 allowed, 2 allowed on the protected
// items only, 3 not allowed. A group row comes first, followed by its users.
//
// The course creation window uses the rows too: the default rows of a new course, the window in
// creation mode (the owner and rows it leaves, `DroitsDeCreation`) and the walk that writes them.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velcor::ecrans {

inline constexpr uint8_t kLigneGroupe = 0;
inline constexpr uint8_t kLigneUtilisateur = 1;

inline constexpr uint8_t kEtatIntact = 0;
inline constexpr uint8_t kEtatAutorise = 1;
inline constexpr uint8_t kEtatAutoriseSurProteges = 2;
inline constexpr uint8_t kEtatNonAutorise = 3;

// The marks of the list's first column.
enum class MarqueDroits : uint8_t { Aucune, Coche, CocheGrise };

struct LigneDroits {
  uint8_t Genre = kLigneGroupe;
  int32_t RangUtilisateur = 0;  // record number in the users table; 0 for a group
  int32_t Groupe = 0;           // record number of the group (the user's group for a user)
  std::string Nom;              // group name or user code
  uint8_t Etat = kEtatIntact;
  // Gathered over the items: owner of, entry on, no entry on a protected / an unprotected item.
  bool ProprietaireProtege = false, AccesProtege = false, SansAccesProtege = false;
  bool ProprietaireNonProtege = false, AccesNonProtege = false, SansAccesNonProtege = false;
};

// The rows, kept in their first order (group, user rank), each group's row before its users.
class TTableDroits {
 public:
  void Inserer(const LigneDroits& ligne);
  std::vector<LigneDroits>& Lignes() { return lignes_; }
  const std::vector<LigneDroits>& Lignes() const { return lignes_; }
  int32_t Nombre() const { return static_cast<int32_t>(lignes_.size()); }
  // The row of that name (a user's code or a group's name, case ignored); -1 when none.
  int32_t Trouver(const std::string& nom) const;
  // The user row of that rank (the second order: kind, rank); -1 when none.
  int32_t TrouverUtilisateur(int32_t rang) const;
  // The group row of the row's group; -1 when none.
  int32_t LigneDuGroupe(int32_t ligne) const;

 private:
  std::vector<LigneDroits> lignes_;
};

// Frees the table the reference holds, then makes an empty one.
void CreerTableDroits(std::unique_ptr<TTableDroits>& table);
void DetruireTableDroits(std::unique_ptr<TTableDroits>& table);
// For the current user of the users table: a user row when his group for the current server
// profile is of the modification category.
void AjouterLigneUtilisateur(TTableDroits& table);
// For the current group of the groups table: a group row.
void AjouterLigneGroupe(TTableDroits& table);
// The window's rows: every user who may work on the current server profile without administering
// it, whose group there is of the modification category, and every group of that category.
void RemplirLignesDroits(TTableDroits& table);
// The default rows of a new course: the rows above, the connected user's group and its users
// allowed.
void LignesDroitsParDefaut(TTableDroits& table);

// The entries of one item written from the rows: a group's entry kept while the group is allowed,
// a user's while he is allowed and neither the owner nor covered by his allowed group.
// `protege`: the item is protected once changed; `proprietaire`: its owner code.
void EcrireAccesCoursCourant(const TTableDroits& table, bool protege, const std::string& proprietaire);
void EcrireAccesRessourceCourante(const TTableDroits& table, bool protege, const std::string& proprietaire);

// The owner and rows the window leaves in creation mode, for the creation window; kept until the
// creation window takes them.
struct DroitsCreation {
  std::string Proprietaire;
  std::unique_ptr<TTableDroits> Lignes;
};
extern DroitsCreation DroitsDeCreation;
// A new creation starts without them.
void OublierDroitsCreation();

class TDroitsAcces {
 public:
  // Reads the items (record numbers of courses, or of resources with `pourRessources`). In
  // `creation`, there is no item: the rows come from `DroitsDeCreation` or are all refused but the
  // owner's group. `lectureSeule`: the user can only look.
  void Preparer(const std::vector<uint32_t>& elements, bool pourRessources, bool creation, bool lectureSeule);

  // The protection box: 0 unticked, 1 ticked, 2 grayed.
  void ChangerProtection(uint8_t caseProtection);
  void ChangerProprietaire(const std::string& code);
  void Cliquer(int32_t ligne);
  MarqueDroits Marque(int32_t ligne) const;
  // The list's name is gray (the user cannot change the rows); the row's name in bold.
  bool NomsGris() const;
  bool NomEnGras(int32_t ligne) const;
  // Whether the users' rows are shown (the items stay or become protected).
  bool UtilisateursVisibles() const;

  // The buttons' text keys and state.
  std::string CleBoutonValider() const;
  bool BoutonValiderActif() const;
  std::string CleBoutonAnnuler() const;
  std::string CleCaseProtection() const;

  // Writes what changed (the validate button acts only while it reads "SupConstValider1"); in
  // creation mode keeps the owner and the rows in `DroitsDeCreation`. True when it acted.
  bool Valider();

  uint8_t EtatProtection = 0;       // 1 all unprotected, 2 all protected, 3 mixed
  uint8_t ProtectionDemandee = 0;   // 0 no change, 1 protect, 3 unprotect
  std::string CodeProprietaire;     // the owner shown at opening
  std::set<int32_t> Proprietaires;  // ranks of the items' owners
  int32_t RangProprietaire = 0;     // rank of the owner box's user, 0 none
  bool PourRessources = false;
  bool LectureSeule = false;
  bool Creation = false;
  bool Administrateur = false;
  std::vector<uint32_t> Elements;
  TTableDroits Table;

  uint8_t CaseProtection = 0;  // 0 unticked, 1 ticked, 2 grayed
  bool CaseActive = true;
  std::string TexteProprietaire;  // the owner box's text
  bool ProprietaireModifiable = false;
  std::vector<std::string> ChoixProprietaires;  // the owner box's codes

 private:
  bool QuelqueChoseChange() const;
  uint8_t EtatAutorise() const;
  void CocherToutLesUtilisateursDuGroupe();
  void Basculer(int32_t ligne);
  void RassemblerDrapeaux();
};

}  // namespace velcor::ecrans
