/*
 * Reads both lists afresh from the shared tables on each call and keeps only two ids between
 * calls, the selected server and profile, so rows handed out earlier are snapshots. While no
 * server is selected, the right list is empty and both a drop and a deletion are turned down.
 * Accepted changes leave through the callbacks of Requetes; no table is written here.
 */
#include "shell/AffectationsUtilisateurs.h"

#include <algorithm>
#include <map>

#include "network/users/BaseUtilisateurs.h"
#include "shell/PositionBaseUtilisateurs.h"

namespace velcor::shell {

void TListesAffectation::Ouvrir(uint32_t administrateur) {
  Administrateur = administrateur;
  serveur_ = 0;
  profil_ = 0;
}

std::vector<LigneServeurAdministre> TListesAffectation::Serveurs() const {
  std::vector<LigneServeurAdministre> lignes;
  if (!reseau::TableProfilsServeurs || !reseau::TableUtilisateurs) return lignes;
  PositionBase gardeU(reseau::TableUtilisateurs);
  // Makes the administering user the current record, which UtilisateurCourantAdministre tests
  // against each profile of the walk below. An id that is not found gives an empty list.
  if (!reseau::ChercherUtilisateurParId(Administrateur)) return lignes;
  PositionBase gardeP(reseau::TableProfilsServeurs);
  for (bool ok = XiPremier(reseau::TableProfilsServeurs, reseau::kIndexProfilNom); ok; ok = XiSuivant(reseau::TableProfilsServeurs, reseau::kIndexProfilNom)) {
    const uint32_t id = reseau::TableProfilsServeurs->Ident;
    const std::string nom = reseau::LireChaineCourte(reseau::TableProfilsServeurs->Nom, reseau::kLongueurNomProfil);
    if (reseau::UtilisateurCourantAdministre(id)) lignes.push_back({id, nom});
  }
  return lignes;
}

std::vector<LigneAffectation> TListesAffectation::Lignes() const {
  std::vector<LigneAffectation> lignes;
  if (serveur_ == 0 || !reseau::TableGroupesUtilisateurs || !reseau::TableUtilisateurs || !reseau::TableAffectations) return lignes;
  // The users of the server by profile, in code order.
  std::map<uint32_t, std::vector<LigneAffectation>> parGroupe;
  {
    PositionBase garde(reseau::TableUtilisateurs);
    for (bool ok = XiPremier(reseau::TableUtilisateurs, reseau::kIndexUtilisateurCode); ok;
         ok = XiSuivant(reseau::TableUtilisateurs, reseau::kIndexUtilisateurCode)) {
      // These users are left out even when they have an assignment on the server.
      if (reseau::UtilisateurCourantEstSPR() || reseau::UtilisateurCourantEstInvite()) continue;
      LigneAffectation l;
      l.Id = reseau::TableUtilisateurs->Ident;
      l.Code = reseau::LireChaineCourte(reseau::TableUtilisateurs->Code, reseau::kLongueurCodeUtilisateur);
      l.Nom = reseau::LireChaineCourte(reseau::TableUtilisateurs->Nom, reseau::kLongueurNomUtilisateur);
      // A result of 0 means no assignment on this server; otherwise the call has also filled
      // l.Groupe, the key the row is filed under.
      if (AffectationDe(l.Id, serveur_, &l.Groupe) == 0) continue;
      parGroupe[l.Groupe].push_back(l);
    }
  }
  PositionBase garde(reseau::TableGroupesUtilisateurs);
  // This second walk sets the order of the profiles, while each group keeps the code order of the
  // first walk. With profile 7 named "A" holding users X and Y, and profile 3 named "B" empty, the
  // rows are A, X, Y, B. Users filed under a profile absent from this table are not listed.
  for (bool ok = XiPremier(reseau::TableGroupesUtilisateurs, reseau::kIndexGroupeNom); ok;
       ok = XiSuivant(reseau::TableGroupesUtilisateurs, reseau::kIndexGroupeNom)) {
    LigneAffectation p;
    p.Id = p.Groupe = reseau::TableGroupesUtilisateurs->Ident;
    p.EstProfil = true;
    p.Nom = reseau::LireChaineCourte(reseau::TableGroupesUtilisateurs->Nom, reseau::kLongueurNomGroupe);
    lignes.push_back(p);
    const auto it = parGroupe.find(p.Id);
    if (it != parGroupe.end()) lignes.insert(lignes.end(), it->second.begin(), it->second.end());
  }
  return lignes;
}

std::string TListesAffectation::TitreGauche() const {
  // A selected server that has since left the table falls through to the title asking for a
  // selection.
  if (serveur_ != 0 && reseau::TableProfilsServeurs) {
    PositionBase garde(reseau::TableProfilsServeurs);
    if (reseau::ChercherProfilServeurParId(serveur_))
      return " " + Requetes.T("ListesAffectationUtilisateursConfiguration") + " " +
             reseau::LireChaineCourte(reseau::TableProfilsServeurs->Nom, reseau::kLongueurNomProfil);
  }
  return " " + Requetes.T("ListesAffectationUtilisateursSelectionnerConfiguration");
}

std::string TListesAffectation::TitreDroite() const {
  return " " + Requetes.T("ListesAffectationUtilisateursAffectationUtilisateursDansLesProfils");
}

void TListesAffectation::SelectionnerServeur(uint32_t serveur) {
  // Both are cleared before any test, so each early exit leaves nothing selected.
  profil_ = 0;
  serveur_ = 0;
  if (serveur == 0 || !reseau::TableProfilsServeurs) return;
  PositionBase garde(reseau::TableProfilsServeurs);
  if (reseau::ChercherProfilServeurParId(serveur)) serveur_ = serveur;
}

void TListesAffectation::SelectionnerLigne(const LigneAffectation* ligne) {
  // A null row, a user row and a profile whose category reads 0xFF all give 0.
  profil_ = ligne && ligne->EstProfil && CategorieGroupe(ligne->Id) != 0xFF ? ligne->Id : 0;
}

bool TListesAffectation::Deposer(const LigneAffectation& source, const LigneAffectation& cible) {
  if (source.EstProfil || !cible.EstProfil || serveur_ == 0) return false;
  uint32_t groupe = 0;
  if (AffectationDe(source.Id, serveur_, &groupe) == 0 || groupe == cible.Id) return false;
  const uint8_t categorie = CategorieGroupe(cible.Id);
  if (categorie == 0xFF) return false;
  // The same rule as the pop-ups: the administration category takes potential administrators only.
  if (categorie == reseau::CP_Administration && !EstAdministrateurPotentiel(source.Id)) {
    // Without an Information callback the drop is still refused, only silently.
    if (Requetes.Information)
      Requetes.Information(Requetes.T("NetUserUtilisateurLUtilisateur") + " " + source.Code + " " +
                               Requetes.T("NetUserUtilisateurNEstPasAdministrateur"),
                           Requetes.T("EcranSelectionAffectationImpossible"));
    return false;
  }
  // An unset callback counts as a refusal.
  return Requetes.Affecter && Requetes.Affecter(source.Id, cible.Id, serveur_);
}

bool TListesAffectation::Supprimer(const LigneAffectation& ligne) {
  if (ligne.EstProfil || serveur_ == 0) return false;
  // The request carries the id of the assignment, not the user's, so his assignments on other
  // servers are not touched.
  const uint32_t affectation = AffectationDe(ligne.Id, serveur_);
  return affectation != 0 && Requetes.Effacer && Requetes.Effacer(affectation);
}

std::string TListesAffectation::TexteFantome(const LigneAffectation& l) {
  // The condition groups as (profile or named) before the choice: a nameless user of code "AB"
  // shows "AB", while a nameless profile shows an empty text.
  return l.EstProfil || !l.Nom.empty() ? l.Nom : l.Code;
}

}  // namespace velcor::shell
