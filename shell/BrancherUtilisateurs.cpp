#include "shell/BrancherUtilisateurs.h"

#include <string>

#include "columns/CatalogueColonnes.h"
#include "columns/ColonnesListeEnseignants.h"
#include "courses/AccesLimitesCours.h"
#include "courses/EnvironnementCours.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/OperationsUtilisateurs.h"
#include "network/users/PositionBaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"

namespace velcor::shell {

namespace {

// The name of the group the user of that code has for the current server profile; empty when the
// user is unknown or has none there. The users' and groups' cursors are kept.
std::string GroupeDeLUtilisateurPourLeProfil(const std::string& code) {
  if (reseau::TableUtilisateurs == nullptr || reseau::TableGroupesUtilisateurs == nullptr) return std::string();
  reseau::PositionBase utilisateurs(reseau::TableUtilisateurs);
  reseau::PositionBase groupes(reseau::TableGroupesUtilisateurs);
  if (!reseau::TrouverUtilisateurParCode(code) ||
      !reseau::TrouverGroupeDeLUtilisateur(reseau::TableUtilisateurs->Ident,
                                           static_cast<uint32_t>(reseau::IdentProfilServeurCourant)))
    return std::string();
  return reseau::LireChaineCourte(reseau::TableGroupesUtilisateurs->Nom, reseau::kLongueurNomGroupe);
}

// The user profile's right behind each right the resource setters ask for.
bool DroitDuProfil(DroitRessource droit) {
  switch (droit) {
    case DroitRessource::CreerEnseignants: return reseau::DroitCreerEnseignants();
    case DroitRessource::CreerDiplomes: return reseau::DroitCreerDiplomes();
    case DroitRessource::CreerTD: return reseau::DroitCreerTD();
    case DroitRessource::CreerSalles: return reseau::DroitCreerSalles();
    case DroitRessource::ModifierEnseignants: return reseau::DroitModifierEnseignants();
    case DroitRessource::ModifierDiplomes: return reseau::DroitModifierDiplomes();
    case DroitRessource::ModifierTD: return reseau::DroitModifierTD();
    case DroitRessource::ModifierSalles: return reseau::DroitModifierSalles();
    case DroitRessource::SupprimerEnseignants: return reseau::DroitSupprimerEnseignants();
    case DroitRessource::SupprimerDiplomes: return reseau::DroitSupprimerDiplomes();
    case DroitRessource::SupprimerTD: return reseau::DroitSupprimerTD();
    case DroitRessource::SupprimerSalles: return reseau::DroitSupprimerSalles();
  }
  return false;
}

// -1 the code is no known user, 0 the supervisor, 1 another user; the users' cursor is kept.
int32_t StatutDeLUtilisateur(const std::string& code) {
  if (reseau::TableUtilisateurs == nullptr) return -1;
  reseau::PositionBase utilisateurs(reseau::TableUtilisateurs);
  if (!reseau::TrouverUtilisateurParCode(code)) return -1;
  return code == reseau::kCodeSuperviseur ? 0 : 1;
}

bool DroitElevesDuProfil(DroitEleve droit) {
  switch (droit) {
    case DroitEleve::Creer: return reseau::DroitCreerEleves();
    case DroitEleve::Modifier: return reseau::DroitModifierEleves();
    case DroitEleve::Supprimer: return reseau::DroitSupprimerEleves();
  }
  return false;
}

}  // namespace

void InstallerServicesUtilisateurs() {
  ServicesRessources.CodeUtilisateurConnecte = [] { return std::string(reseau::CodeUtilisateurConnecte); };
  // Unset, the resource setters would take every right as held.
  ServicesRessources.Droit = DroitDuProfil;
  // The same for students, curricula and modules (their links and subject contributions under the
  // curricula's modification right) and the long labels of classes, parts and rooms.
  ServicesEleves.Droit = DroitElevesDuProfil;
  ServicesCursus.DroitCreerCursus = [] { return reseau::DroitCreerCursus(); };
  ServicesCursus.DroitModifierCursus = [] { return reseau::DroitModifierCursus(); };
  ServicesCursus.DroitSupprimerCursus = [] { return reseau::DroitSupprimerCursus(); };
  ServicesLibelles.DroitModifierTD = [] { return reseau::DroitModifierTD(); };
  ServicesLibelles.DroitModifierDiplomes = [] { return reseau::DroitModifierDiplomes(); };
  ServicesLibelles.DroitModifierSalles = [] { return reseau::DroitModifierSalles(); };
  ServicesAccesLimites.GroupeAdministrateur = [](const std::string& code) {
    return reseau::UtilisateurAdministreProfilServeur(code);
  };
  ServicesAccesLimites.GroupeDeLUtilisateur = GroupeDeLUtilisateurPourLeProfil;
  ServicesAccesLimites.UtilisateurCourantEstAdministrateur = [] { return reseau::UtilisateurCourantEstAdministrateur(); };
  // A course or subject created here names the connected user as its owner.
  EnvironnementCours.CodeUtilisateur = [] { return std::string(reseau::CodeUtilisateurConnecte); };
  EnvironnementCours.CodeProprietaire = [] { return std::string(reseau::CodeUtilisateurConnecte); };
  // The lists' columns: the session's mode and whether the user administers the server profile.
  colonnes::ServicesCatalogueColonnes.ModeConsultation = [] {
    return reseau::ModeAccesCourant == reseau::ModeConsultation;
  };
  colonnes::ServicesEnseignantsListe.EstAdministrateur = [] { return reseau::UtilisateurCourantEstAdministrateur(); };
  // The default visibility of a new resource asks who its owner is and his group on this server.
  Visibilites.StatutUtilisateur = &StatutDeLUtilisateur;
  Visibilites.GroupeUtilisateur = &GroupeDeLUtilisateurPourLeProfil;

  // The rights on a course's resources ask whether the room or the course is closed to the user.
  reseau::AccesRessources& a = reseau::AccesRessourcesCours;
  a.GenreRessourceCourante = []() -> uint8_t {
    return TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0 ? TableRessources->Genre : 0;
  };
  a.RessourceEnAccesLimite = [] { return ::RessourceEnAccesLimite(); };
  a.CoursEnAccesLimite = [] { return ::CoursEnAccesLimite(); };
  a.SauverPositionRessources = [] { ::SauverPositionRessources(); };
  a.RestaurerPositionRessources = [] { ::RestaurerPositionRessources(); };
  a.AllerARessource = [](uint32_t numero) { return TableRessources != nullptr && XiAllerA(TableRessources, numero); };
}

void RetirerServicesUtilisateurs() {
  ServicesRessources.CodeUtilisateurConnecte = nullptr;
  ServicesRessources.Droit = nullptr;
  ServicesEleves.Droit = nullptr;
  ServicesCursus.DroitCreerCursus = nullptr;
  ServicesCursus.DroitModifierCursus = nullptr;
  ServicesCursus.DroitSupprimerCursus = nullptr;
  ServicesLibelles.DroitModifierTD = nullptr;
  ServicesLibelles.DroitModifierDiplomes = nullptr;
  ServicesLibelles.DroitModifierSalles = nullptr;
  ServicesAccesLimites = {};
  EnvironnementCours.CodeUtilisateur = nullptr;
  EnvironnementCours.CodeProprietaire = nullptr;
  colonnes::ServicesCatalogueColonnes.ModeConsultation = nullptr;
  colonnes::ServicesEnseignantsListe.EstAdministrateur = nullptr;
  Visibilites.StatutUtilisateur = nullptr;
  Visibilites.GroupeUtilisateur = nullptr;
  reseau::AccesRessourcesCours = {};
}

}  // namespace velcor::shell
