/*
 * Runs the log-in loop and the confirmations built on it. DemanderIdentification shows the dialog,
 * checks the answer and, on success, records the connected user and returns his id.
 * ControlerAvecCode then finds that user again by id and applies the rule of the requested mode.
 * The later steps read the current records of the user and group tables, so the lookups must come
 * before the fields are used.
 */
#include "network/users/NetUser.h"

#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/transport/CommunicationIp.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/OperationsUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"

namespace velcor::reseau {

std::string DernierCodeSaisi = kCodeSuperviseur;

namespace {

void MessageNetUser(const std::string& texte) {
  // The text is dropped when no display hook is filled.
  if (AfficherInformationReseau) AfficherInformationReseau(texte, std::string());
}

}  // namespace

void FixerDernierCode(std::string_view code) { DernierCodeSaisi = std::string(code.substr(0, kLongueurCodeUtilisateur)); }

std::string TitreDialogueIdentification(const std::string& titre) {
  if (!titre.empty()) return titre;
  const TypeVersion v = VersionProduit();
  return TraduireFormat("NetUserFormatConnexion", {v.Produit, v.Majeure, v.Mineure, v.Revision, v.Construction});
}

std::optional<uint32_t> DemanderIdentification(const std::string& titre, const std::string& code, bool codeVerrouille) {
  EtatDialogueIdentification etat;
  etat.Titre = TitreDialogueIdentification(titre);
  etat.Code = code.empty() ? DernierCodeSaisi : code;
  etat.CodeVerrouille = codeVerrouille;
  // Looks the proposed code up before the dialog opens; the result is not tested, so an unknown
  // code is still proposed.
  ChercherUtilisateurParCode(etat.Code);

  std::optional<uint32_t> accepte;
  int tentatives = 3;
  while (!accepte && tentatives > 0) {
    SaisieIdentification saisie = AfficherDialogueIdentification(etat);
    if (!saisie.Valide) break;
    // With a locked code, whatever the dialog returns as code is ignored. Capitals are made before
    // the cut to the code's length.
    const std::string codeSaisi =
        MajusculesCp1252(codeVerrouille ? etat.Code : saisie.Code).substr(0, kLongueurCodeUtilisateur);
    const std::string motDePasse = MajusculesCp1252(saisie.MotDePasse);
    // Kept in the dialog's state so that a retry proposes the code just typed.
    etat.Code = codeSaisi;
    // Goes back to the dialog without using up one of the three attempts.
    if (codeSaisi.empty()) continue;
    int resultat = 1;
    bool ok = VerifierMotDePasse(codeSaisi, motDePasse, false, resultat);
    bool sansProfil = false;
    // Tested only once the password is right, and only when a profile is in use. Such a refusal
    // has its own message but costs an attempt like a wrong password.
    if (ok && IdentProfilServeurCourant != 0 && !UtilisateurCourantAProfil(static_cast<uint32_t>(IdentProfilServeurCourant))) {
      ok = false;
      sansProfil = true;
    }
    if (ok) {
      // Reads the current user record, so the check above must leave the table on the accepted
      // user.
      const std::string codeUtilisateur = LireChaineCourte(TableUtilisateurs->Code, kLongueurCodeUtilisateur);
      DernierCodeSaisi = codeUtilisateur;
      CodeUtilisateurConnecte = codeUtilisateur;
      accepte = TableUtilisateurs->Ident;
    } else {
      MessageNetUser(Traduire(sansProfil ? "NetUserUtilisateurAffecteAAucunProfilsUtilisdation" : "NetUserLoginIncorrect"));
      --tentatives;
    }
  }
  return accepte;
}

namespace {

bool ControlerAvecCode(uint32_t profilServeur, int mode, const std::string& codePropose) {
  const std::string titre = Traduire("NetUserConfirmationMotDePasse");
  // Mode 0 locks the dialog on the supervisor's code; the other modes propose a code that may be
  // changed.
  const std::optional<uint32_t> ident =
      mode == 0 ? DemanderIdentification(titre, kCodeSuperviseur, true) : DemanderIdentification(titre, codePropose, false);
  if (!ident || !ChercherUtilisateurParId(*ident)) return false;
  // The supervisor passes in every mode. Mode 0 has no other way to succeed and otherwise reaches
  // the final false.
  if (UtilisateurCourantEstSPR()) return true;
  const std::string code = LireChaineCourte(TableUtilisateurs->Code, kLongueurCodeUtilisateur);
  if (mode == 1) {
    bool administre = false, groupe = false;
    {
      XiSauverPosition(TableGroupesUtilisateurs);
      groupe = TrouverGroupeDeLUtilisateur(*ident, profilServeur);
      // The category is read before the position is restored, since afterwards the table stands on
      // the earlier group again. Whether a group was found is kept too, because it chooses between
      // the two messages.
      administre = groupe && TableGroupesUtilisateurs->Categorie == CP_Administration;
      XiRestaurerPosition(TableGroupesUtilisateurs);
    }
    if (administre) return true;
    MessageNetUser(groupe ? Traduire("NetUserUtilisateurNonAutorise")
                          : Traduire("NetUserUtilisateurLUtilisateur") + " " + code + " " +
                                Traduire("NetUserUtilisateurSansDoitsPourceServeur"));
    return false;
  }
  if (mode == 2) {
    // This flag belongs to the user record, so neither a group nor the server profile counts in
    // mode 2.
    if (TableUtilisateurs->AdministrateurPotentiel == 1) return true;
    MessageNetUser(Traduire("NetUserUtilisateurLUtilisateur") + " " + code + " " +
                   Traduire("NetUserUtilisateurNEstPasAdministrateur"));
    return false;
  }
  return false;
}

}  // namespace

// The empty code makes the dialog propose the last code typed.
bool ControlerUtilisateur(uint32_t profilServeur, int mode) { return ControlerAvecCode(profilServeur, mode, std::string()); }

bool ConfirmerMotDePasse(const std::string& code, int genre) {
  return ControlerAvecCode(static_cast<uint32_t>(IdentProfilServeurCourant), genre, code);
}

}  // namespace velcor::reseau
