/*
 * Runs the editing of a user list cell by cell. Ouvrir comes first, as it records whether the
 * administering user is the supervisor, on which later decisions depend. Activer then either
 * describes the input field to open, refuses with a message, or flips a yes/no cell at once;
 * Valider takes the typed text, sends the change and names the cell to edit next. Records travel
 * as copies with the password held apart: Lire takes them out of the shared table and Envoyer puts
 * the two together again for the request.
 */
#include "shell/AdministrationUtilisateurs.h"

#include "foundation/Xi.h"
#include "network/transport/Codage.h"
#include "network/users/UtilisateurConnecte.h"
#include "shell/PositionBaseUtilisateurs.h"

namespace velcor::shell {

// Activer fills the field with this text in place of an existing password, and Valider recognises
// it coming back unchanged. The string is static, so the returned reference stays valid.
const std::string& TexteSubstitutMotDePasse() {
  // The no-password text itself: typed as it stands it would mean "no password" anyway.
  static const std::string substitut = reseau::kSansMotDePasse;
  return substitut;
}

namespace {

// No password has two forms, an empty text and the kSansMotDePasse marker, and both must be
// recognised.
bool SansMotDePasse(const std::string& clair) { return clair.empty() || clair == reseau::kSansMotDePasse; }

// Reads the table's current record, so the caller must have a table and a successful search or
// step behind it.
LigneUtilisateur LigneCourante() {
  const reseau::TypeUtilisateur& u = *reseau::TableUtilisateurs;
  LigneUtilisateur l;
  l.Id = u.Ident;
  l.Code = reseau::LireChaineCourte(u.Code, reseau::kLongueurCodeUtilisateur);
  l.Nom = reseau::LireChaineCourte(u.Nom, reseau::kLongueurNomUtilisateur);
  l.Superviseur = reseau::UtilisateurCourantEstSPR();
  l.AdministrateurPotentiel = u.AdministrateurPotentiel != 0;
  l.AvecMotDePasse = !SansMotDePasse(reseau::MotDePasseClair(u));
  l.MotDePasseModifiable = u.MotDePasseModifiable != 0;
  return l;
}

bool LigneDe(uint32_t id, LigneUtilisateur& l) {
  if (!reseau::TableUtilisateurs) return false;
  PositionBase garde(reseau::TableUtilisateurs);
  if (!reseau::ChercherUtilisateurParId(id)) return false;
  l = LigneCourante();
  return true;
}

}  // namespace

TAdministrationUtilisateurs::TAdministrationUtilisateurs()
    : Creer([](const std::string& code, uint32_t& nouveau) {
        // The id stays 0 when the request succeeds but the new code cannot be found in the table;
        // ValiderCode takes that as not created.
        nouveau = 0;
        if (!reseau::CreerUtilisateurServeur(code)) return false;
        PositionBase garde(reseau::TableUtilisateurs);
        if (reseau::ChercherUtilisateurParCode(code)) nouveau = reseau::TableUtilisateurs->Ident;
        return true;
      }),
      Modifier([](const reseau::TypeUtilisateur& u) { return reseau::ModifierUtilisateurServeur(u); }),
      Effacer([](uint32_t id) {
        PositionBase garde(reseau::TableUtilisateurs);
        // The deletion has no parameter and acts on the current record, hence the search in front
        // of it.
        return reseau::ChercherUtilisateurParId(id) && reseau::SupprimerUtilisateurServeur();
      }) {}

std::string TAdministrationUtilisateurs::T(const char* cle) const { return Traduire ? Traduire(cle) : std::string(cle); }

void TAdministrationUtilisateurs::Refuser(const char* cle, const std::string& nom, bool avecNom) {
  if (Information) Information(avecNom ? T(cle) + " '" + nom + "' !" : T(cle));
}

// The supervisor status is read once and kept; a later change of the user's record has no effect
// here until the next call. An unknown id counts as not supervisor.
void TAdministrationUtilisateurs::Ouvrir(uint32_t administrateur) {
  administrateur_ = administrateur;
  LigneUtilisateur l;
  superviseur_ = LigneDe(administrateur, l) && l.Superviseur;
}

// Gives the users in the order of the code index, leaving out guests. SuivantVide depends on this
// order.
std::vector<LigneUtilisateur> TAdministrationUtilisateurs::Lignes() const {
  std::vector<LigneUtilisateur> lignes;
  if (!reseau::TableUtilisateurs) return lignes;
  PositionBase garde(reseau::TableUtilisateurs);
  for (bool ok = XiPremier(reseau::TableUtilisateurs, reseau::kIndexUtilisateurCode); ok;
       ok = XiSuivant(reseau::TableUtilisateurs, reseau::kIndexUtilisateurCode))
    if (!reseau::UtilisateurCourantEstInvite()) lignes.push_back(LigneCourante());
  return lignes;
}

// In the supervisor's own row everything is grey but the password, and that too unless the
// supervisor is logged in. In other rows just the potential administrator column is grey, for
// anyone but the supervisor.
bool TAdministrationUtilisateurs::CelluleGrisee(const LigneUtilisateur& l, ColonneUtilisateur c) const {
  if (l.Superviseur) return c != ColonneUtilisateur::MotDePasse || !superviseur_;
  return c == ColonneUtilisateur::Administrateur && !superviseur_;
}

std::string TAdministrationUtilisateurs::TexteCellule(const LigneUtilisateur& l, ColonneUtilisateur c) {
  switch (c) {
    case ColonneUtilisateur::Code: return l.Code;
    case ColonneUtilisateur::Nom: return l.Nom;
    // The mask is the same for any password, so it does not show the length.
    case ColonneUtilisateur::MotDePasse: return l.AvecMotDePasse ? kMasqueMotDePasse : std::string();
    default: return std::string();
  }
}

std::string TAdministrationUtilisateurs::TexteFantome(const LigneUtilisateur& l) { return l.Nom.empty() ? l.Code : l.Nom; }

bool TAdministrationUtilisateurs::Lire(uint32_t id, reseau::TypeUtilisateur& u, std::string& motDePasse) const {
  if (!reseau::TableUtilisateurs) return false;
  PositionBase garde(reseau::TableUtilisateurs);
  if (!reseau::ChercherUtilisateurParId(id)) return false;
  u = *reseau::TableUtilisateurs;
  motDePasse = reseau::MotDePasseClair(*reseau::TableUtilisateurs);
  // The copied record would otherwise share the password object with the table. From here the
  // password lives in motDePasse, and u must go through Envoyer to be sent with one.
  u.MotDePasse = nullptr;  // the stored record keeps its own
  return true;
}

// The whole record is sent, so even a change of name carries the password. The password object is
// local to this call: Modifier must be finished with the pointer when it returns.
bool TAdministrationUtilisateurs::Envoyer(const reseau::TypeUtilisateur& u, const std::string& motDePasse) {
  reseau::TMotDePasse mdp(motDePasse);
  reseau::TypeUtilisateur envoi = u;
  envoi.MotDePasse = &mdp;
  return Modifier && Modifier(envoi);
}

// An id of 0 stands for the row of a user still to be created, where the code is the one cell that
// can be opened. Ouvrir is set just where an input field is wanted; refusals and flipped cells
// return without it.
SaisieUtilisateur TAdministrationUtilisateurs::Activer(uint32_t id, ColonneUtilisateur colonne) {
  SaisieUtilisateur s;
  LigneUtilisateur l;
  const bool creation = id == 0;
  if (!creation && !LigneDe(id, l)) return s;
  switch (colonne) {
    case ColonneUtilisateur::Code:
      if (!creation && l.Superviseur) {
        Refuser("ListeUtilisateursEcrAdminModifCodeUtilImpossible", l.Nom, true);
        return s;
      }
      s.Ouvrir = true;
      s.Texte = creation ? std::string() : l.Code;
      s.Longueur = 2;
      s.Requise = true;
      return s;
    case ColonneUtilisateur::Nom:
      if (creation) return s;
      if (l.Superviseur) {
        Refuser("ListeUtilisateursEcrAdminModifNomUtilImpossible", l.Nom, true);
        return s;
      }
      s.Ouvrir = true;
      s.Texte = l.Nom;
      s.Longueur = reseau::kLongueurNomUtilisateur;
      return s;
    case ColonneUtilisateur::Administrateur: {
      if (creation) return s;
      if (l.Superviseur) {
        Refuser("ListeUtilisateursEcrAdminLeSPREstToujoursAdministrateurs");
        return s;
      }
      if (!superviseur_) {
        Refuser("ListeUtilisateursEcrAdminSeulSPRPeutAffecterAdminPotentiel");
        return s;
      }
      bool administre;
      {
        PositionBase garde(reseau::TableUtilisateurs);
        administre = reseau::ChercherUtilisateurParId(id) && reseau::UtilisateurCourantAdministreUnProfil();
      }
      // This blocks withdrawal, not granting: a user with the flag who administers a profile is
      // refused, while one without it goes on and receives it.
      if (l.AdministrateurPotentiel && administre) {
        Refuser("ListeUtilisateursEcrAdminUtilisateurEstAdministrateurDAuMoinsUnServeur");
        return s;
      }
      reseau::TypeUtilisateur u;
      std::string mdp;
      // The record is read afresh so that the request carries its other fields as they are, with
      // just this flag turned over.
      if (Lire(id, u, mdp)) {
        u.AdministrateurPotentiel = l.AdministrateurPotentiel ? 0 : 1;
        Envoyer(u, mdp);
      }
      return s;
    }
    case ColonneUtilisateur::MotDePasse:
      if (creation) return s;
      if (l.Superviseur && !superviseur_) {
        Refuser("ListeUtilisateursEcrAdminModifMotPasseImpossible", l.Nom, true);
        return s;
      }
      s.Ouvrir = true;
      s.MotDePasse = true;
      s.Longueur = 12;
      // The field receives the placeholder, never the real password; it is empty when there is
      // none.
      s.Texte = l.AvecMotDePasse ? TexteSubstitutMotDePasse() : std::string();
      return s;
    case ColonneUtilisateur::Verrou: {
      if (creation) return s;
      if (l.Superviseur) {
        Refuser("ListeUtilisateursEcrAdminModifMDPModifiableUtilImpossible", l.Nom, true);
        return s;
      }
      reseau::TypeUtilisateur u;
      std::string mdp;
      if (Lire(id, u, mdp)) {
        u.MotDePasseModifiable = u.MotDePasseModifiable ? 0 : 1;
        Envoyer(u, mdp);
      }
      return s;
    }
  }
  return s;
}

// Creates a user or changes a code. `continuer` tells Valider to move on to another cell, and
// `cible` is the new user's id, left at 0 when an existing user is changed.
bool TAdministrationUtilisateurs::ValiderCode(uint32_t id, const std::string& texte, bool& continuer, uint32_t& cible) {
  continuer = false;
  cible = 0;
  // The code is put in upper case before the search, so "ab" meets an existing "AB".
  const std::string code = reseau::MajusculesCp1252(texte);
  {
    PositionBase garde(reseau::TableUtilisateurs);
    // A user's own code is no duplicate; for a creation id is 0, so a match on another id is
    // refused.
    if (reseau::TableUtilisateurs && reseau::ChercherUtilisateurParCode(code) && reseau::TableUtilisateurs->Ident != id) {
      Refuser("ListeUtilisateursEcrAdminLoginDejaExistant");
      return false;
    }
  }
  reseau::TypeUtilisateur u;
  std::string mdp;
  if (id == 0) {
    uint32_t nouveau = 0;
    // Only a creation the controller confirmed is followed by the rest of the new user's record.
    if (!Creer || !Creer(code, nouveau) || nouveau == 0 || !Lire(nouveau, u, mdp)) return false;
    u.AdministrateurPotentiel = 0;
    Envoyer(u, mdp);
    continuer = true;
    cible = nouveau;
    return true;
  }
  if (!Lire(id, u, mdp)) return false;
  // This must be read before the next line overwrites the code: editing moves on when a blank was
  // filled, not when an existing code was corrected.
  const bool sansCode = reseau::LireChaineCourte(u.Code, reseau::kLongueurCodeUtilisateur).empty();
  reseau::EcrireChaineCourte(u.Code, reseau::kLongueurCodeUtilisateur, code);
  const bool fait = Envoyer(u, mdp);
  continuer = fait && sansCode;
  return fait;
}

SuiteSaisie TAdministrationUtilisateurs::Valider(uint32_t id, ColonneUtilisateur colonne, const std::string& texte) {
  SuiteSaisie suite;
  suite.Colonne = colonne;
  switch (colonne) {
    case ColonneUtilisateur::Code: {
      bool continuer;
      uint32_t nouveau;
      // The result can be ignored because `continuer` is set just when the request succeeded.
      ValiderCode(id, texte, continuer, nouveau);
      if (!continuer) return suite;
      if (id == 0) {
        // A new user's row goes on with its own name; for an existing user the move is down the
        // same column.
        suite.Id = nouveau;
        suite.Colonne = ColonneUtilisateur::Nom;
      } else {
        suite.Id = SuivantVide(id, colonne);
      }
      return suite;
    }
    case ColonneUtilisateur::Nom: {
      reseau::TypeUtilisateur u;
      std::string mdp;
      if (id == 0 || !Lire(id, u, mdp)) return suite;
      const bool vide = reseau::LireChaineCourte(u.Nom, reseau::kLongueurNomUtilisateur).empty();
      reseau::EcrireChaineCourte(u.Nom, reseau::kLongueurNomUtilisateur, texte);
      if (Envoyer(u, mdp) && vide) suite.Id = SuivantVide(id, colonne);
      return suite;
    }
    case ColonneUtilisateur::MotDePasse: {
      reseau::TypeUtilisateur u;
      std::string ancien;
      if (id == 0 || !Lire(id, u, ancien)) return suite;
      // The old state decides two things: the placeholder is recognised just where a password
      // existed, and editing moves on just where there was none.
      const bool sans = SansMotDePasse(ancien);
      // The placeholder validated as it opened: the password stays as it is.
      if (!sans && texte == TexteSubstitutMotDePasse()) return suite;
      // An emptied field removes the password by sending the marker; other text is stored in upper
      // case.
      const std::string nouveau = texte.empty() ? std::string(reseau::kSansMotDePasse) : reseau::MajusculesCp1252(texte);
      if (Envoyer(u, nouveau) && sans) suite.Id = SuivantVide(id, colonne);
      return suite;
    }
    default:
      return suite;
  }
}

// Looks down the column for the next blank below the given row, without wrapping round. With
// blanks at ids 5 and 8 in that order, a start from 5 gives 8 and a start from 8 gives 0, meaning
// none. An id not in the list, such as a guest's, also gives 0.
uint32_t TAdministrationUtilisateurs::SuivantVide(uint32_t id, ColonneUtilisateur colonne) const {
  if (colonne != ColonneUtilisateur::Code && colonne != ColonneUtilisateur::Nom && colonne != ColonneUtilisateur::MotDePasse)
    return 0;
  const std::vector<LigneUtilisateur> lignes = Lignes();
  bool apres = false;
  for (const LigneUtilisateur& l : lignes) {
    if (apres) {
      const bool vide = colonne == ColonneUtilisateur::Code  ? l.Code.empty()
                        : colonne == ColonneUtilisateur::Nom ? l.Nom.empty()
                                                             : !l.AvecMotDePasse;
      if (vide) return l.Id;
    }
    // Set after the test above, so the starting row itself is never returned.
    if (l.Id == id) apres = true;
  }
  return 0;
}

bool TAdministrationUtilisateurs::Supprimer(uint32_t id) {
  LigneUtilisateur l;
  if (!LigneDe(id, l)) return false;
  if (l.Superviseur) {
    Refuser("ListeUtilisateursImpossibleSupprimerSPR");
    return false;
  }
  bool affecte;
  {
    PositionBase garde(reseau::TableUtilisateurs);
    affecte = reseau::ChercherUtilisateurParId(id) && reseau::UtilisateurCourantAUneAffectation();
  }
  // A user who has an assignment can be deleted by the supervisor alone; the supervisor's own
  // record was already refused above.
  if (!superviseur_ && affecte) {
    Refuser("ListeUtilisateursImpossibleSupprimerUtilisateurAffecte");
    return false;
  }
  // Without a Question function nothing is deleted. The user is named by code, which is what the
  // list is sorted by.
  if (!Question || !Question(T("ListeUtilisateursConfirmerSuppression") + " '" + l.Code + "'?")) return false;
  return Effacer && Effacer(id);
}

}  // namespace velcor::shell
