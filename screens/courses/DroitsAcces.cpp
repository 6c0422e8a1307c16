/*
 * Carries access rights from the item tables into rows held in memory and back. Preparer builds
 * the rows and sums up the items' protection, RassemblerDrapeaux notes what each row has on them,
 * and Marque works out a tick from those flags and the row's state, which Basculer changes.
 * Valider visits the items again and has EcrireAcces compare rows with stored entries, adding or
 * deleting the difference. Lookups work on the current record, so an item must be made current
 * first. Several steps rely on a group's row standing before its users' rows.
 */
#include "screens/courses/DroitsAcces.h"

#include <algorithm>
#include <tuple>

#include "courses/AccesLimitesCours.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/OperationsUtilisateurs.h"
#include "network/users/PositionBaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/Collation.h"

namespace velcor::ecrans {

// Shared between two uses of the window: Valider fills it in creation mode and the next Preparer
// in that mode starts from it. Preparer works on a copy of the rows, so clicks that are not
// validated leave this one unchanged.
DroitsCreation DroitsDeCreation;

// Once both parts are empty, Preparer falls back to the connected user as owner and to ticking
// that owner's group.
void OublierDroitsCreation() {
  DroitsDeCreation.Proprietaire.clear();
  DetruireTableDroits(DroitsDeCreation.Lignes);
}

namespace {

using namespace velcor::reseau;

bool MemeNom(const std::string& a, const std::string& b) { return platform::ComparerTexteSansCasse(a, b) == 0; }

uint32_t ProfilCourant() { return static_cast<uint32_t>(IdentProfilServeurCourant); }

// The rank of the user of that code in the users table; 0 when none.
int32_t RangDuCode(const std::string& code) {
  // An empty code gives 0 without a search. That is the normal case when the items have different
  // owners, because the owner text is then empty.
  if (TableUtilisateurs == nullptr || code.empty()) return 0;
  PositionBase p(TableUtilisateurs);
  return TrouverUtilisateurParCode(code) ? static_cast<int32_t>(XiNumeroCourant(TableUtilisateurs)) : 0;
}

std::string NomDuGroupe(int32_t groupe) {
  if (TableGroupesUtilisateurs == nullptr) return {};
  PositionBase p(TableGroupesUtilisateurs);
  return XiAllerA(TableGroupesUtilisateurs, static_cast<uint32_t>(groupe))
             ? LireChaineCourte(TableGroupesUtilisateurs->Nom, kLongueurNomGroupe)
             : std::string();
}

// An item as the window reads it: protected, its owner.
struct Element {
  bool Existe = false;
  bool Protege = false;
  std::string Proprietaire;
};

// Positions the course or resource table on the item.
Element AllerElement(bool ressource, uint32_t numero) {
  Element e;
  if (ressource) {
    if (TableRessources == nullptr || !XiAllerA(TableRessources, numero)) return e;
    // The protection field is read for rooms only; a resource of another kind counts as
    // unprotected.
    e.Protege = TableRessources->Genre == kGenreSalle && TableRessources->Salle.Protection != 0;
    e.Proprietaire = LireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire);
  } else {
    if (TableCours == nullptr || !XiAllerA(TableCours, numero)) return e;
    e.Protege = TableCours->NiveauProtection != 0;
    e.Proprietaire = LireChaineCourte(TableCours->Proprietaire, 3);
  }
  // Set last, so a failed move returns an element that callers skip. On success the table stays on
  // the item, which EntreeExiste, the protection change and EcrireAcces all depend on.
  e.Existe = true;
  return e;
}

// An entry of the current item for (kind, name); the access table's position is kept.
bool EntreeExiste(bool ressource, uint8_t genre, const std::string& nom) {
  if (ressource) {
    if (TableAccesLimitesRessources == nullptr) return false;
    SauverPositionAccesLimitesRessources();
    const bool trouve = ChercherAccesRessource(genre, nom);
    RestaurerPositionAccesLimitesRessources();
    return trouve;
  }
  if (TableAccesLimitesCours == nullptr) return false;
  SauverPositionAccesLimitesCours();
  const bool trouve = ChercherAccesCours(genre, nom);
  RestaurerPositionAccesLimitesCours();
  return trouve;
}

// The walk that writes an item's entries from the rows; the item is the current record.
void EcrireAcces(bool ressource, const TTableDroits& table, bool protege, const std::string& proprietaire) {
  const uint32_t element = ressource ? XiNumeroCourant(TableRessources) : XiNumeroCourant(TableCours);
  if (element == 0) return;
  // A fraction's entries are never read: they belong to its whole course.
  uint32_t porteur = element;
  // Only additions go through this number; lookups take no item number and start from the current
  // record. When no whole course is found, the entry goes to the course itself.
  if (!ressource && TableCours->Genre != kGenreCoursEntier) {
    const uint32_t entier = CoursEntierDe(element);
    if (entier != 0) porteur = entier;
  }
  auto chercher = [&](uint8_t genre, const std::string& nom) {
    return ressource ? ChercherAccesRessource(genre, nom) : ChercherAccesCours(genre, nom);
  };
  // Takes no argument: it deletes the entry chercher has just found, so no other search may come
  // between the two.
  auto supprimer = [&] { ressource ? SupprimerAccesRessource() : SupprimerAccesCours(); };
  auto ajouter = [&](uint8_t genre, const std::string& nom) {
    ressource ? AjouterAccesRessource(porteur, genre, nom) : AjouterAccesCours(porteur, genre, nom);
  };
  // Carries the state of the latest group row down to the user rows below it. This holds only
  // because Inserer keeps a group's row directly ahead of its users.
  uint8_t g = 0;
  for (const LigneDroits& l : table.Lignes()) {
    const bool existe = chercher(l.Genre == kLigneGroupe ? kEntreeGroupeUtilisateurs : kEntreeUtilisateur, l.Nom);
    if (l.Genre == kLigneGroupe) {
      // State 2 is settled item by item. With a protected item it becomes 1 and the group's entry
      // is added; with an unprotected one g stays 2 and nothing is added.
      g = l.Etat == kEtatAutoriseSurProteges && protege ? kEtatAutorise : l.Etat;
      // An untouched row (0) neither deletes nor adds, so the item keeps the group entry it had.
      if (existe && l.Etat == kEtatNonAutorise) supprimer();
      else if (!existe && g == kEtatAutorise) ajouter(kEntreeGroupeUtilisateurs, l.Nom);
    } else {
      const bool estProprietaire = MemeNom(l.Nom, proprietaire);
      if (existe) {
        // A user's entry is also dropped when it is redundant. Example: a group is allowed by a
        // click, so its users are too, and one group entry is written. If one user is then
        // unticked, the group row becomes refused, its entry is deleted, and each user still
        // allowed gets an entry of his own.
        if (l.Etat == kEtatNonAutorise || estProprietaire || g == kEtatAutorise) supprimer();
      } else if ((l.Etat == kEtatAutorise || (l.Etat == kEtatAutoriseSurProteges && protege)) && !estProprietaire &&
                 g != kEtatAutorise) {
        ajouter(kEntreeUtilisateur, l.Nom);
      }
    }
    // The setters may move the item's table; the walk stays on the item.
    if (ressource) XiAllerA(TableRessources, element);
    else XiAllerA(TableCours, element);
  }
}

}  // namespace

// ---- Rows ---------------------------------------------------------------------------------------

void TTableDroits::Inserer(const LigneDroits& ligne) {
  // A group row has user rank 0 and user rows have record numbers from 1, so the group sorts
  // first. Group 3 with users 5 and 2 gives (3,0), (3,2), (3,5), whatever the order of insertion.
  auto cle = [](const LigneDroits& l) { return std::make_tuple(l.Groupe, l.RangUtilisateur); };
  // The upper bound places a row after those with an equal key; duplicates are kept, not merged.
  const auto ou = std::upper_bound(lignes_.begin(), lignes_.end(), ligne,
                                   [&](const LigneDroits& a, const LigneDroits& b) { return cle(a) < cle(b); });
  lignes_.insert(ou, ligne);
}

// Group names and user codes are compared in the same pass, so the first match in row order wins,
// whichever kind it is.
int32_t TTableDroits::Trouver(const std::string& nom) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (MemeNom(lignes_[i].Nom, nom)) return static_cast<int32_t>(i);
  return -1;
}

int32_t TTableDroits::TrouverUtilisateur(int32_t rang) const {
  // The kind is tested as well as the rank, because group rows carry rank 0 and would otherwise
  // answer a search for 0.
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Genre == kLigneUtilisateur && lignes_[i].RangUtilisateur == rang) return static_cast<int32_t>(i);
  return -1;
}

// Accepts -1 and returns -1, so the result of Trouver can be passed straight in. A group row
// returns its own index; a user row walks upwards, since its group lies above it.
int32_t TTableDroits::LigneDuGroupe(int32_t ligne) const {
  if (ligne < 0 || ligne >= Nombre()) return -1;
  for (int32_t i = ligne; i >= 0; --i) {
    const LigneDroits& l = lignes_[static_cast<size_t>(i)];
    if (l.Genre == kLigneGroupe && l.Groupe == lignes_[static_cast<size_t>(ligne)].Groupe) return i;
  }
  return -1;
}

void DetruireTableDroits(std::unique_ptr<TTableDroits>& table) { table.reset(); }

void CreerTableDroits(std::unique_ptr<TTableDroits>& table) {
  DetruireTableDroits(table);
  table = std::make_unique<TTableDroits>();
}

void AjouterLigneUtilisateur(TTableDroits& table) {
  if (TableUtilisateurs == nullptr || TableGroupesUtilisateurs == nullptr || XiNumeroCourant(TableUtilisateurs) == 0)
    return;
  PositionBase p(TableGroupesUtilisateurs);
  // The search also moves the groups table to the user's group for this profile; the category
  // tested here and the group number stored below are read from that record.
  if (!TrouverGroupeDeLUtilisateur(TableUtilisateurs->Ident, ProfilCourant()) ||
      TableGroupesUtilisateurs->Categorie != CP_Modification)
    return;
  LigneDroits l;
  l.Genre = kLigneUtilisateur;
  l.RangUtilisateur = static_cast<int32_t>(XiNumeroCourant(TableUtilisateurs));
  l.Groupe = static_cast<int32_t>(XiNumeroCourant(TableGroupesUtilisateurs));
  l.Nom = LireChaineCourte(TableUtilisateurs->Code, kLongueurCodeUtilisateur);
  table.Inserer(l);
}

void AjouterLigneGroupe(TTableDroits& table) {
  if (TableGroupesUtilisateurs == nullptr || XiNumeroCourant(TableGroupesUtilisateurs) == 0) return;
  LigneDroits l;
  l.Genre = kLigneGroupe;
  l.Groupe = static_cast<int32_t>(XiNumeroCourant(TableGroupesUtilisateurs));
  l.Nom = LireChaineCourte(TableGroupesUtilisateurs->Nom, kLongueurNomGroupe);
  table.Inserer(l);
}

void RemplirLignesDroits(TTableDroits& table) {
  if (TableUtilisateurs == nullptr || TableGroupesUtilisateurs == nullptr) return;
  PositionBase pu(TableUtilisateurs);
  PositionBase pg(TableGroupesUtilisateurs);
  const uint32_t profil = ProfilCourant();
  // Users are added before groups, which is harmless because Inserer sorts. A group of the right
  // category gets its row even if none of its users qualifies.
  for (bool ok = XiPremier(TableUtilisateurs, 0); ok; ok = XiSuivant(TableUtilisateurs, 0))
    if (UtilisateurCourantAAcces(profil) && !UtilisateurCourantAdministre(profil)) AjouterLigneUtilisateur(table);
  for (bool ok = XiPremier(TableGroupesUtilisateurs, 0); ok; ok = XiSuivant(TableGroupesUtilisateurs, 0))
    if (TableGroupesUtilisateurs->Categorie == CP_Modification) AjouterLigneGroupe(table);
}

void LignesDroitsParDefaut(TTableDroits& table) {
  RemplirLignesDroits(table);
  // The connected user may have no row, for instance when he administers the profile. Both calls
  // then give -1 and the rows stay untouched, which makes EcrireAcces add no entry.
  const int32_t groupe = table.LigneDuGroupe(table.Trouver(CodeUtilisateurConnecte));
  if (groupe < 0) return;
  // The group row and its users are all set to allowed; on writing, the group's single entry
  // covers them.
  for (LigneDroits& l : table.Lignes())
    if (l.Groupe == table.Lignes()[static_cast<size_t>(groupe)].Groupe) l.Etat = kEtatAutorise;
}

void EcrireAccesCoursCourant(const TTableDroits& table, bool protege, const std::string& proprietaire) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  EcrireAcces(false, table, protege, proprietaire);
}

void EcrireAccesRessourceCourante(const TTableDroits& table, bool protege, const std::string& proprietaire) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  EcrireAcces(true, table, protege, proprietaire);
}

// ---- The window's logic ---------------------------------------------------------------------------

void TDroitsAcces::Preparer(const std::vector<uint32_t>& elements, bool pourRessources, bool creation,
                            bool lectureSeule) {
  // Creation has no items, so the walks below run zero times and the protection state stays 0.
  Elements = creation ? std::vector<uint32_t>{} : elements;
  PourRessources = pourRessources;
  Creation = creation;
  LectureSeule = lectureSeule && !creation;
  Administrateur = UtilisateurCourantEstAdministrateur();
  // The table must start empty: RemplirLignesDroits only inserts, and the gathered flags are only
  // ever raised, never cleared.
  Table = TTableDroits{};
  RemplirLignesDroits(Table);

  // The protection and the owners, over the items.
  EtatProtection = 0;
  Proprietaires.clear();
  std::set<std::string> codes;
  if (pourRessources) SauverPositionRessources();
  else SauverPointeurCours();
  for (uint32_t n : Elements) {
    const Element e = AllerElement(pourRessources, n);
    if (!e.Existe) continue;
    const uint8_t etat = e.Protege ? 2 : 1;
    // The first item found sets the state and a differing one turns it to 3, where it stays:
    // protected, unprotected, protected gives 2, 3, 3. Items that cannot be reached do not count.
    if (EtatProtection == 0) EtatProtection = etat;
    else if (EtatProtection != etat) EtatProtection = 3;
    codes.insert(e.Proprietaire);
    if (const int32_t rang = RangDuCode(e.Proprietaire); rang != 0) Proprietaires.insert(rang);
  }
  if (pourRessources) RestaurerPositionRessources();
  else RestaurerPointeurCours();
  if (Elements.empty()) CodeProprietaire = CodeUtilisateurConnecte;
  else CodeProprietaire = codes.size() == 1 ? *codes.begin() : std::string();
  // State 1 unticks the box, 3 grays it, and 2 ticks it. State 0, with no item read, also ticks
  // it, which suits a creation.
  CaseProtection = EtatProtection == 1 ? 0 : EtatProtection == 3 ? 2 : 1;
  ProtectionDemandee = 0;

  // The owner box: every user but the guest who may change data here, for an administrator.
  ChoixProprietaires.clear();
  if (Administrateur && TableUtilisateurs != nullptr) {
    PositionBase p(TableUtilisateurs);
    for (bool ok = XiPremier(TableUtilisateurs, kIndexUtilisateurCode); ok;
         ok = XiSuivant(TableUtilisateurs, kIndexUtilisateurCode)) {
      const std::string code = LireChaineCourte(TableUtilisateurs->Code, kLongueurCodeUtilisateur);
      if (code == kCodeInvite) continue;
      const uint8_t c = CategorieUtilisateurCourantPour(ProfilCourant());
      if (code == kCodeSuperviseur || (c != CP_Consultation && c != CP_SansProfil)) ChoixProprietaires.push_back(code);
    }
  }
  ProprietaireModifiable = Administrateur && !LectureSeule;
  TexteProprietaire = CodeProprietaire;
  if (creation && !DroitsDeCreation.Proprietaire.empty()) TexteProprietaire = DroitsDeCreation.Proprietaire;
  // Must follow the choice of the text just above, since the rank has to belong to the owner
  // finally shown.
  RangProprietaire = RangDuCode(TexteProprietaire);

  if (creation) {
    // The course about to be made is protected: the rows say who besides its owner may change it.
    CaseActive = false;
    // Set before the rows are ticked: EtatAutorise reads it and would otherwise give state 2
    // instead of 1, which Marque does not tick in creation mode.
    ProtectionDemandee = 1;
    if (DroitsDeCreation.Lignes) Table = *DroitsDeCreation.Lignes;
    else CocherToutLesUtilisateursDuGroupe();
  } else {
    CaseActive = !LectureSeule;
    RassemblerDrapeaux();
  }
}

void TDroitsAcces::RassemblerDrapeaux() {
  if (PourRessources) SauverPositionRessources();
  else SauverPointeurCours();
  for (uint32_t n : Elements) {
    const Element e = AllerElement(PourRessources, n);
    if (!e.Existe) continue;
    // For each item found, exactly one of the three flags on its side is raised in a row; flags
    // add up over the items. A user who owns one protected course and has no entry on another ends
    // with both ProprietaireProtege and SansAccesProtege.
    for (LigneDroits& l : Table.Lignes()) {
      bool& proprietaire = e.Protege ? l.ProprietaireProtege : l.ProprietaireNonProtege;
      bool& acces = e.Protege ? l.AccesProtege : l.AccesNonProtege;
      bool& sansAcces = e.Protege ? l.SansAccesProtege : l.SansAccesNonProtege;
      if (l.Genre == kLigneUtilisateur) {
        if (MemeNom(l.Nom, e.Proprietaire)) proprietaire = true;
        else if (EntreeExiste(PourRessources, kEntreeUtilisateur, l.Nom) ||
                 EntreeExiste(PourRessources, kEntreeGroupeUtilisateurs, NomDuGroupe(l.Groupe)))
          acces = true;
        else sansAcces = true;
      } else {
        (EntreeExiste(PourRessources, kEntreeGroupeUtilisateurs, l.Nom) ? acces : sansAcces) = true;
      }
    }
  }
  if (PourRessources) RestaurerPositionRessources();
  else RestaurerPointeurCours();
}

MarqueDroits TDroitsAcces::Marque(int32_t ligne) const {
  if (ligne < 0 || ligne >= Table.Nombre()) return MarqueDroits::Aucune;
  const LigneDroits& l = Table.Lignes()[static_cast<size_t>(ligne)];
  const bool rangeeProprietaire =
      l.Genre == kLigneUtilisateur && RangProprietaire != 0 && l.RangUtilisateur == RangProprietaire;
  // In creation the owner's row looks ticked even when refused, because an owner needs no entry.
  if (Creation)
    return l.Etat == kEtatAutorise || (rangeeProprietaire && l.Etat == kEtatNonAutorise) ? MarqueDroits::Coche
                                                                                          : MarqueDroits::Aucune;
  switch (l.Etat) {
    case kEtatAutorise: return MarqueDroits::Coche;
    case kEtatAutoriseSurProteges:
      return ProtectionDemandee == 0 && EtatProtection == 3 ? MarqueDroits::Coche : MarqueDroits::CocheGrise;
    case kEtatNonAutorise:
      if (rangeeProprietaire) return MarqueDroits::Coche;
      // No single owner is known here, so a user who owns at least one of the items gets a gray
      // tick: refusing him an entry does not take away what he owns.
      if (RangProprietaire == 0 && l.Genre == kLigneUtilisateur && Proprietaires.count(l.RangUtilisateur) != 0)
        return MarqueDroits::CocheGrise;
      return MarqueDroits::Aucune;
    default: break;
  }
  if (rangeeProprietaire) return MarqueDroits::Coche;
  // The protection as it will be after validation: a request to protect counts as 2, a request to
  // unprotect as 1, and no request keeps the present state. Only untouched rows get this far.
  const uint8_t effective = ProtectionDemandee == 1 ? 2 : ProtectionDemandee == 3 ? 1 : EtatProtection;
  // The owner's own row has already returned, so a row that owns something while k is true is
  // about to lose it to the owner named in the box.
  const bool k = RangProprietaire != 0;
  const bool possede = l.ProprietaireProtege || l.ProprietaireNonProtege;
  if (effective == 2) {
    // A full tick needs access to all the items. A user owning one and holding an entry on the
    // other is fully ticked while no owner is named; once someone else is named, the entry alone
    // leaves him a gray tick.
    if (!l.SansAccesProtege && !l.SansAccesNonProtege && !(possede && k)) return MarqueDroits::Coche;
    if ((possede && !k) || l.AccesProtege || l.AccesNonProtege) return MarqueDroits::CocheGrise;
    return MarqueDroits::Aucune;
  }
  if (effective == 3) {
    // With mixed items only the protected side is examined, as unprotected items are open without
    // an entry.
    if (!l.SansAccesProtege && !(l.ProprietaireProtege && k)) return MarqueDroits::Coche;
    if (l.ProprietaireProtege || l.AccesProtege) return MarqueDroits::CocheGrise;
    return MarqueDroits::Aucune;
  }
  return MarqueDroits::CocheGrise;  // the items are or stay unprotected: open to all
}

bool TDroitsAcces::NomsGris() const { return LectureSeule || (!CaseActive && !Creation); }

bool TDroitsAcces::NomEnGras(int32_t ligne) const {
  if (ligne < 0 || ligne >= Table.Nombre()) return false;
  const LigneDroits& l = Table.Lignes()[static_cast<size_t>(ligne)];
  return l.Genre == kLigneGroupe || (RangProprietaire != 0 && l.RangUtilisateur == RangProprietaire);
}

// Rows are pointless once all items are, or are about to be, unprotected. ChangerProtection uses
// the same test to decide whether to reset them.
bool TDroitsAcces::UtilisateursVisibles() const {
  return !(ProtectionDemandee == 3 || (ProtectionDemandee == 0 && EtatProtection == 1));
}

// State 1 applies when all items will be protected, by request or already. Otherwise 2 is used, so
// that with one protected and one unprotected course EcrireAcces adds the entry to the first only.
uint8_t TDroitsAcces::EtatAutorise() const {
  return ProtectionDemandee != 0 || EtatProtection == 2 ? kEtatAutorise : kEtatAutoriseSurProteges;
}

void TDroitsAcces::ChangerProtection(uint8_t caseProtection) {
  CaseProtection = caseProtection;
  // Choosing what the items already have is not a request. With all items protected (2), unticking
  // gives 3 and ticking again gives 0.
  if (caseProtection == 0) ProtectionDemandee = EtatProtection == 1 ? 0 : 3;
  else if (caseProtection == 1) ProtectionDemandee = EtatProtection == 2 ? 0 : 1;
  else ProtectionDemandee = 0;
  // Comes after the request is set, because both the visibility and the allowed state depend on
  // it. Earlier clicks on the rows are replaced by the owner's group alone.
  if (UtilisateursVisibles()) CocherToutLesUtilisateursDuGroupe();
}

// Row states are left alone; only the marks and the bold name follow the new rank.
void TDroitsAcces::ChangerProprietaire(const std::string& code) {
  TexteProprietaire = code;
  if (!code.empty()) RangProprietaire = RangDuCode(code);
}

void TDroitsAcces::CocherToutLesUtilisateursDuGroupe() {
  for (LigneDroits& l : Table.Lignes()) l.Etat = kEtatNonAutorise;
  // When the owner has no row, all rows stay refused. Otherwise the group has just been refused,
  // so Basculer turns it and its users to allowed.
  const int32_t groupe = Table.LigneDuGroupe(Table.Trouver(TexteProprietaire));
  if (groupe >= 0) Basculer(groupe);
}

void TDroitsAcces::Cliquer(int32_t ligne) {
  // Creation passes although its protection box is disabled. CocherToutLesUtilisateursDuGroupe
  // calls Basculer directly and so skips this test.
  if (LectureSeule || (!CaseActive && !Creation)) return;
  if (ligne < 0 || ligne >= Table.Nombre()) return;
  Basculer(ligne);
}

// The index must be valid; callers check it. A changed row never returns to untouched, it only
// alternates between allowed and refused.
void TDroitsAcces::Basculer(int32_t ligne) {
  std::vector<LigneDroits>& lignes = Table.Lignes();
  LigneDroits& l = lignes[static_cast<size_t>(ligne)];
  switch (l.Etat) {
    case kEtatIntact:
      // The first click reverses what the user sees, so the mark is computed while the state is
      // still untouched: an empty mark becomes allowed, while a full or gray tick on existing
      // items becomes refused.
      l.Etat = Marque(ligne) == MarqueDroits::Aucune ? EtatAutorise() : Creation ? kEtatAutorise : kEtatNonAutorise;
      break;
    case kEtatAutorise:
    case kEtatAutoriseSurProteges: l.Etat = kEtatNonAutorise; break;
    default: l.Etat = EtatAutorise(); break;
  }
  if (l.Genre == kLigneGroupe) {
    // A group imposes its new state on its users, replacing their own clicks. Starting below the
    // group row is enough given the sort order.
    for (size_t i = static_cast<size_t>(ligne) + 1; i < lignes.size(); ++i)
      if (lignes[i].Genre == kLigneUtilisateur && lignes[i].Groupe == l.Groupe) lignes[i].Etat = l.Etat;
  } else if (l.Etat == kEtatIntact || l.Etat == kEtatNonAutorise) {
    // Refusing one user refuses the group row too, since a group entry would still let him in.
    // Allowing a user leaves the group row as it is, even if all its users are now allowed.
    const int32_t groupe = Table.LigneDuGroupe(ligne);
    if (groupe >= 0) lignes[static_cast<size_t>(groupe)].Etat = l.Etat == kEtatIntact ? kEtatIntact : kEtatNonAutorise;
  }
}

bool TDroitsAcces::QuelqueChoseChange() const {
  if (ProtectionDemandee != 0) return true;
  if (TexteProprietaire != CodeProprietaire) return true;
  // A row clicked twice still counts as a change, because its state is no longer 0.
  for (const LigneDroits& l : Table.Lignes())
    if (l.Etat != kEtatIntact) return true;
  return false;
}

std::string TDroitsAcces::CleBoutonValider() const {
  // The button offers to go on only for a single resource with nothing changed; Valider then does
  // nothing and returns false.
  return !QuelqueChoseChange() && PourRessources && Elements.size() == 1 ? "SupConstSuivant1" : "SupConstValider1";
}

bool TDroitsAcces::BoutonValiderActif() const {
  return CleBoutonValider() == "SupConstSuivant1" || QuelqueChoseChange();
}

std::string TDroitsAcces::CleBoutonAnnuler() const {
  return QuelqueChoseChange() ? "SupConstAnnuler" : "SupConstFermer";
}

std::string TDroitsAcces::CleCaseProtection() const {
  // Any count other than one takes the plural key, including the zero items of a creation.
  if (PourRessources) return Elements.size() == 1 ? "EcrProteLaSalleProtegee" : "EcrProteSallesProtegees";
  // The literal is cut before the 4 because a hexadecimal escape takes in all the hex digits that
  // follow it: joined, E94 would be read as one character value.
  return Elements.size() == 1 ? "SupConstCours_prot\xE9g\xE9" "4" : "EcrProteCoursProteges";
}

bool TDroitsAcces::Valider() {
  if (CleBoutonValider() != "SupConstValider1" || !BoutonValiderActif()) return false;
  if (Creation) {
    DroitsDeCreation.Proprietaire = TexteProprietaire;
    // A full copy, so that later clicks in the window cannot alter what the creation will use.
    DroitsDeCreation.Lignes = std::make_unique<TTableDroits>(Table);
    return true;
  }
  if (PourRessources) SauverPositionRessources();
  else SauverPointeurCours();
  const std::string saisi = TexteProprietaire.substr(0, kLongueurCodeUtilisateur);
  for (uint32_t n : Elements) {
    const Element e = AllerElement(PourRessources, n);
    if (!e.Existe) continue;
    // A user who is not an administrator changes only the items he owns; the others are passed
    // over silently.
    if (!Administrateur && e.Proprietaire != CodeUtilisateurConnecte) continue;
    const std::string proprietaire = saisi.empty() ? e.Proprietaire : saisi;
    bool protege = e.Protege;
    const bool changerProtection = ProtectionDemandee != 0;
    if (changerProtection || proprietaire != e.Proprietaire) {
      if (changerProtection) protege = ProtectionDemandee == 1;
      if (PourRessources) ModifierProtectionRessource(protege, proprietaire);
      else ModifierProtectionCoursCourant(protege ? 1 : 0, TexteProprietaire);
      // The change may move the table, so the item is made current again before its entries are
      // written, and left alone if it can no longer be reached.
      if (!AllerElement(PourRessources, n).Existe) continue;
    }
    // Receives the new protection, not the one read, because state 2 depends on it. It also runs
    // when no row was touched: nothing is added then, but an entry held by the new owner is
    // removed as redundant.
    EcrireAcces(PourRessources, Table, protege, proprietaire);
  }
  if (PourRessources) RestaurerPositionRessources();
  else RestaurerPointeurCours();
  MarquerBaseModifiee();
  return true;
}

}  // namespace velcor::ecrans
