/*
 * Reads the published server profiles and the codes of their administrators from the user base,
 * and decides which buttons of the server choice are enabled. The listing walks the profile table
 * first and the user table afterwards, each under its own position guard. Both walks use the
 * tables' current record, so a field read belongs to the record last reached.
 */
#include "shell/ProfilsServeur.h"

#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/PositionBaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"

namespace velcor::shell {

namespace {

// Accepts both separators; a path that has neither is returned whole.
std::string NomDeFichier(const std::string& chemin) {
  const size_t p = chemin.find_last_of("\\/");
  return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

}  // namespace

std::string AdministrateursServeur(uint32_t profil) {
  using namespace reseau;
  if (!TableUtilisateurs) return std::string();
  std::string liste;
  reseau::PositionBase garde(TableUtilisateurs);
  for (bool ok = XiPremier(TableUtilisateurs, kIndexUtilisateurIdent); ok;
       ok = XiSuivant(TableUtilisateurs, kIndexUtilisateurIdent)) {
    // Both tests look at the user the walk stands on, so they take no user argument.
    if (UtilisateurCourantEstSPR() || !UtilisateurCourantAdministre(profil)) continue;
    if (!liste.empty()) liste += ", ";
    liste += LireChaineCourte(TableUtilisateurs->Code, sizeof(TableUtilisateurs->Code) - 1);
  }
  return liste;
}

std::vector<LigneProfilServeur> ProfilsPublies() {
  using namespace reseau;
  std::vector<LigneProfilServeur> lignes;
  if (!TableProfilsServeurs) return lignes;
  {
    reseau::PositionBase garde(TableProfilsServeurs);
    for (bool ok = XiPremier(TableProfilsServeurs, kIndexProfilNom); ok;
         ok = XiSuivant(TableProfilsServeurs, kIndexProfilNom)) {
      const TypeProfilServeur& p = *TableProfilsServeurs;
      if (!p.EnService) continue;
      LigneProfilServeur l;
      l.Id = p.Ident;
      l.Nom = LireChaineCourte(p.Nom, 32);
      l.Chemin = LireChaineCourte(p.Chemin, 255);
      l.Base = NomDeFichier(l.Chemin);
      l.Charge = p.BaseChargee != 0;
      l.Publie = true;
      lignes.push_back(std::move(l));
    }
  }
  // Filled in once the profile walk is over and its guard released, so the user walks are not
  // nested inside it.
  for (LigneProfilServeur& l : lignes) l.Administrateurs = AdministrateursServeur(l.Id);
  return lignes;
}

BoutonsChoixServeur EtatBoutonsChoix(int selectionnes, bool profilExiste, bool publie) {
  if (selectionnes != 1 || !profilExiste) return {};
  return {true, publie};
}

}  // namespace velcor::shell
