/*
 * Keeps the entered code and password, passes them to the program through optional hooks, and ends
 * both showing and validation with the same profile check, which only warns.
 */
#include "shell/LicenceServeur.h"

#include "network/users/BaseUtilisateurs.h"

namespace velcor::shell {

void TLicenceServeur::Afficher() {
  Code = kCodeLicenceParDefaut;
  MotDePasse.clear();
  ReactualiserCheckBoxes();
}

std::string TLicenceServeur::Majuscules(const std::string& texte) { return reseau::MajusculesCp1252(texte); }

void TLicenceServeur::Valider(const std::string& code, const std::string& motDePasse) {
  // Cut after upper-casing: "spr1" becomes "SPR". The hooks and the profile check below all use
  // this shortened code.
  Code = Majuscules(code).substr(0, 3);
  MotDePasse = motDePasse;
  if (DonnerIdentifiants) DonnerIdentifiants(Code, MotDePasse);
  if (FixerEtatClient) FixerEtatClient(12);
  if (FixerStatutDemande) FixerStatutDemande(kStatutDemandeModif);
  if (FixerDernierCode) FixerDernierCode(Code);
  ReactualiserCheckBoxes();
}

std::string TLicenceServeur::TexteAvertissement() const {
  std::string serveur;
  // An unset hook counts as no warning due; without a translator, the keys themselves form the
  // text.
  if (!SansProfilSurServeur || !SansProfilSurServeur(Code, serveur)) return std::string();
  auto t = [this](const char* cle) { return Traduire ? Traduire(cle) : std::string(cle); };
  return t("SupConstLutilisateur1") + " " + Code + " " + t("EcrLicencesAffecteAAuncunProfil") + " " + serveur + ".\n" +
         t("EcrLicencesEffectuerOperation");
}

void TLicenceServeur::ReactualiserCheckBoxes() {
  const std::string texte = TexteAvertissement();
  if (!texte.empty() && Avertir) Avertir(texte);
}

}  // namespace velcor::shell
