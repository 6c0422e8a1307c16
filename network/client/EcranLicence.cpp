/*
 * Carries the log-in dialogue without any window: it resets the entries, names the planning and
 * hands the credentials and status on. The world outside is reached through optional callbacks,
 * each tested before its call.
 */
#include "network/client/EcranLicence.h"

#include "foundation/Xi.h"
#include "network/client/KvClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/NetUser.h"

namespace velcor::reseau {

std::string TIdentificationPlanning::TexteNomPlanning() const {
  std::string nom = "???";
  if (TableProfilsServeurs) {
    // The search moves the table's current row, so the position is saved here and put back for the
    // table's other users.
    XiSauverPosition(TableProfilsServeurs);
    if (ChercherProfilServeurParId(static_cast<uint32_t>(donnees_.IdentProfilServeur)))
      nom = LireChaineCourte(TableProfilsServeurs->Nom, kLongueurNomProfil);
    XiRestaurerPosition(TableProfilsServeurs);
  }
  return nom + " - " + NomServeur;
}

void TIdentificationPlanning::Afficher() {
  StatutDemande = 9;
  CodeUtilisateur.clear();
  MotDePasse.clear();
}

int TIdentificationPlanning::BoutonDuStatut() {
  if (StatutDemande == 5) return 1;
  if (StatutDemande == 9) return 2;
  StatutDemande = 3;
  return 0;
}

bool TIdentificationPlanning::Valider(std::string& code, std::string& motDePasse, bool& fait) {
  code = MajusculesCp1252(code);
  motDePasse = MajusculesCp1252(motDePasse);
  fait = false;
  if (IdentProfilServeurCourant == 0) return false;
  fait = true;
  // Cleared before the log-in starts, so that the answer returned at the end speaks of a base
  // received since then.
  if (FixerBaseDejaRecue) FixerBaseDejaRecue(false);
  CodeUtilisateur = code.substr(0, kLongueurCodeUtilisateur);
  MotDePasse = motDePasse;
  CodeUtilisateurConnecte = CodeUtilisateur;
  FixerDernierCode(CodeUtilisateur);
  if (DonnerIdentifiants) DonnerIdentifiants(CodeUtilisateur, MotDePasse);
  donnees_.StatutDemande = StatutDemande;
  // Comes after the credentials and the status are stored, because the log-in that this state
  // stands for uses them.
  if (FixerEtatClient) FixerEtatClient(21);
  return BaseDejaRecue && BaseDejaRecue();
}

void TIdentificationPlanning::Annuler(uint8_t modeConnexionServeur) {
  donnees_.DesactiverCanaux(0, kCanalTcp, false);
  if (!FixerEtatClient) return;
  if (modeConnexionServeur <= 1) FixerEtatClient(2);
  else if (modeConnexionServeur == 2) FixerEtatClient(0);
}

}  // namespace velcor::reseau
