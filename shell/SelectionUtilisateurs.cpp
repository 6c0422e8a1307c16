#include "shell/SelectionUtilisateurs.h"

#include "network/users/BaseUtilisateurs.h"
#include "network/users/OperationsUtilisateurs.h"
#include "shell/PositionBaseUtilisateurs.h"

namespace velcor::shell {

RequetesAffectation::RequetesAffectation()
    : Affecter(reseau::AffecterGroupeServeur), Effacer([](uint32_t affectation) {
        PositionBase garde(reseau::TableAffectations);
        return reseau::ChercherAffectationParId(affectation) && reseau::SupprimerAffectationServeur();
      }) {}

uint32_t GroupeAdministration() {
  if (!reseau::TableGroupesUtilisateurs) return 0;
  PositionBase garde(reseau::TableGroupesUtilisateurs);
  return reseau::ChercherGroupeParNom(reseau::NomGroupeAdministration) ? reseau::TableGroupesUtilisateurs->Ident : 0;
}

uint8_t CategorieGroupe(uint32_t groupe) {
  if (!reseau::TableGroupesUtilisateurs) return 0xFF;
  PositionBase garde(reseau::TableGroupesUtilisateurs);
  return reseau::ChercherGroupeParId(groupe) ? reseau::TableGroupesUtilisateurs->Categorie : 0xFF;
}

uint32_t AffectationDe(uint32_t utilisateur, uint32_t serveur, uint32_t* groupe) {
  if (!reseau::TableAffectations) return 0;
  PositionBase garde(reseau::TableAffectations);
  reseau::TableAffectations->ProfilServeur = serveur;
  reseau::TableAffectations->Utilisateur = utilisateur;
  XiChercher(reseau::TableAffectations, reseau::kIndexAffectationProfilUtilisateur);
  if (StatutXi != XiTrouve) return 0;
  if (groupe) *groupe = reseau::TableAffectations->Groupe;
  return reseau::TableAffectations->Ident;
}

bool EstAdministrateurPotentiel(uint32_t utilisateur) {
  if (!reseau::TableUtilisateurs) return false;
  PositionBase garde(reseau::TableUtilisateurs);
  return reseau::ChercherUtilisateurParId(utilisateur) && reseau::UtilisateurCourantAdministrateurPotentiel();
}

namespace {

bool ServeurExiste(uint32_t serveur) {
  if (!reseau::TableProfilsServeurs) return false;
  PositionBase garde(reseau::TableProfilsServeurs);
  return reseau::ChercherProfilServeurParId(serveur);
}

// Every user in id order but the supervisor and the guest, with `garder` deciding.
template <typename F>
std::vector<LigneSelection> UtilisateursRetenus(F garder) {
  std::vector<LigneSelection> table;
  if (!reseau::TableUtilisateurs) return table;
  PositionBase garde(reseau::TableUtilisateurs);
  for (bool ok = XiPremier(reseau::TableUtilisateurs, reseau::kIndexUtilisateurIdent); ok;
       ok = XiSuivant(reseau::TableUtilisateurs, reseau::kIndexUtilisateurIdent)) {
    if (reseau::UtilisateurCourantEstSPR() || reseau::UtilisateurCourantEstInvite()) continue;
    LigneSelection l;
    l.Utilisateur = reseau::TableUtilisateurs->Ident;
    l.Code = reseau::LireChaineCourte(reseau::TableUtilisateurs->Code, reseau::kLongueurCodeUtilisateur);
    l.Nom = reseau::LireChaineCourte(reseau::TableUtilisateurs->Nom, reseau::kLongueurNomUtilisateur);
    if (garder(l)) table.push_back(l);
  }
  return table;
}

bool UtilisateurExiste(uint32_t utilisateur) {
  if (!reseau::TableUtilisateurs) return false;
  PositionBase garde(reseau::TableUtilisateurs);
  return reseau::ChercherUtilisateurParId(utilisateur);
}

}  // namespace

bool CandidatsAjout(RequetesAffectation& r, uint32_t groupe, uint32_t serveur, std::vector<LigneSelection>& table) {
  table.clear();
  const uint8_t categorie = CategorieGroupe(groupe);
  if (categorie == 0xFF || !ServeurExiste(serveur)) return false;
  const bool administration = categorie == reseau::CP_Administration;
  table = UtilisateursRetenus([&](LigneSelection& l) {
    if (AffectationDe(l.Utilisateur, serveur) != 0) return false;
    return !administration || reseau::TableUtilisateurs->AdministrateurPotentiel == 1;
  });
  if (!table.empty()) return true;
  if (r.Information)
    r.Information(r.T(administration ? "EcranSelectionAucunAdministrateurDisponible" : "EcranSelectionAucunUtilisateurDisponible"),
                  r.T("EcranSelectionAffectationImpossible"));
  return false;
}

void ValiderAjout(RequetesAffectation& r, uint32_t groupe, uint32_t serveur, const std::vector<uint32_t>& selection) {
  const bool administration = CategorieGroupe(groupe) == reseau::CP_Administration;
  for (uint32_t utilisateur : selection) {
    if (!UtilisateurExiste(utilisateur)) continue;
    if (administration && !EstAdministrateurPotentiel(utilisateur)) continue;
    if (r.Affecter) r.Affecter(utilisateur, groupe, serveur);
  }
}

bool CandidatsAdministrateurs(RequetesAffectation& r, uint32_t serveur, std::vector<LigneSelection>& table) {
  table.clear();
  if (!ServeurExiste(serveur)) return false;
  const uint32_t administration = GroupeAdministration();
  if (administration == 0) return true;
  table = UtilisateursRetenus([&](LigneSelection& l) {
    if (reseau::TableUtilisateurs->AdministrateurPotentiel != 1) return false;
    uint32_t groupe = 0;
    const uint32_t affectation = AffectationDe(l.Utilisateur, serveur, &groupe);
    if (affectation != 0 && groupe != administration) return false;
    l.Selectionnee = reseau::UtilisateurCourantAdministre(serveur);
    return true;
  });
  if (!table.empty()) return true;
  if (r.Information)
    r.Information(r.T("EcranSelectionAucunAdministrateurDisponible"), r.T("EcranSelectionAffectationImpossible"));
  return false;
}

void ValiderAdministrateurs(RequetesAffectation& r, uint32_t serveur, const std::vector<LigneSelection>& table) {
  const uint32_t administration = GroupeAdministration();
  if (administration == 0) return;
  for (const LigneSelection& l : table) {
    if (!UtilisateurExiste(l.Utilisateur)) continue;
    uint32_t groupe = 0;
    const uint32_t affectation = AffectationDe(l.Utilisateur, serveur, &groupe);
    if (l.Selectionnee) {
      if (EstAdministrateurPotentiel(l.Utilisateur) && r.Affecter) r.Affecter(l.Utilisateur, administration, serveur);
    } else if (affectation != 0 && groupe == administration && r.Effacer) {
      r.Effacer(affectation);
    }
  }
}

void AffecterAdministrateurServeur(uint32_t utilisateur, uint32_t serveur) {
  const uint32_t administration = GroupeAdministration();
  if (administration == 0 || !EstAdministrateurPotentiel(utilisateur)) return;
  RequetesAffectation r;
  r.Affecter(utilisateur, administration, serveur);
}

void PlacerSelection(int gauche, int haut, int droite, int largeur, int hauteur, int ecranL, int ecranH, int& x, int& y) {
  const int centreX = (ecranL - largeur) / 2, centreY = (ecranH - hauteur) / 2;
  if (haut > 0) {
    y = haut - 12;
    if (y + hauteur > ecranH) {
      x = centreX;
      y = centreY;
    }
  }
  if (gauche != 0) {
    if (droite + largeur <= ecranL) x = droite;
    else if (gauche - largeur >= 0) x = gauche - largeur;
    else x = centreX;
  }
}

}  // namespace velcor::shell
