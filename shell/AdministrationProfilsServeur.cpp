/*
 * Checks and sends changes to server profiles on behalf of the user whose id is in Administrateur.
 * The Peut... methods answer the question of rights, while the methods that make a change test the
 * profile's state and the new value, so the question of rights has to be asked separately and
 * first. A change works on a copy of the profile record, which is handed whole to a replaceable
 * request function. The searches move the current record of shared tables, and the functions about
 * the current user read that record, so a successful search must come before them.
 */
#include "shell/AdministrationProfilsServeur.h"

#include <algorithm>
#include <cstring>

#include "foundation/Xi.h"
#include "network/users/PositionBaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "shell/SelectionUtilisateurs.h"

namespace velcor::shell {

namespace {

// Strips spaces at both ends, not tabs or other blanks. A text of spaces alone gives an empty
// string, which Nommer then refuses.
std::string Rogner(const std::string& s) {
  const size_t d = s.find_first_not_of(' ');
  if (d == std::string::npos) return std::string();
  return s.substr(d, s.find_last_not_of(' ') - d + 1);
}

// Another profile than `sauf` has this name (or, with `champPort`, this port).
bool Pris(const std::string& texte, uint32_t sauf, bool champPort) {
  if (!reseau::TableProfilsServeurs) return false;
  reseau::PositionBase garde(reseau::TableProfilsServeurs);
  for (bool ok = XiPremier(reseau::TableProfilsServeurs, reseau::kIndexProfilIdent); ok;
       ok = XiSuivant(reseau::TableProfilsServeurs, reseau::kIndexProfilIdent)) {
    // The profile being edited is no rival to itself, so a name can be changed in its letter case
    // alone. Creation passes 0 here.
    if (reseau::TableProfilsServeurs->Ident == sauf) continue;
    const std::string valeur = champPort ? reseau::LireChaineCourte(reseau::TableProfilsServeurs->PortTcp, 30)
                                         : reseau::LireChaineCourte(reseau::TableProfilsServeurs->Nom, 32);
    // Names are compared without regard to case, ports as exact text.
    if (champPort ? valeur == texte : reseau::MajusculesCp1252(valeur) == reseau::MajusculesCp1252(texte)) return true;
  }
  return false;
}

}  // namespace

// The address is the four bytes at offsets 4 to 7 of PointAcces, printed in stored order. When
// they are all zero the result is empty, even if a machine name is present.
std::string TexteHoteProfil(const reseau::TypeProfilServeur& p) {
  const uint8_t* ip = p.PointAcces + 4;
  if ((ip[0] | ip[1] | ip[2] | ip[3]) == 0) return std::string();
  return reseau::LireChaineCourte(p.Machine, 30) + " (" + std::to_string(ip[0]) + "." + std::to_string(ip[1]) + "." +
         std::to_string(ip[2]) + "." + std::to_string(ip[3]) + ")";
}

// The requests go to the user base's functions unless replaced. Deletion takes no id: it acts on
// the current record, so the search comes first and its failure stops the request. The dialogs,
// the port check and the translation start empty and are tested before use.
TAdministrationProfilsServeur::TAdministrationProfilsServeur()
    : Creer(reseau::CreerProfilServeurSurServeur),
      Modifier([](const reseau::TypeProfilServeur& p) { return reseau::ModifierProfilServeurSurServeur(p); }),
      Effacer([](uint32_t profil) { return reseau::ChercherProfilServeurParId(profil) && reseau::SupprimerProfilServeurSurServeur(); }),
      AffecterAdministrateur(AffecterAdministrateurServeur) {}

// Without a translation function the key itself is shown.
std::string TAdministrationProfilsServeur::T(const char* cle) const { return Traduire ? Traduire(cle) : std::string(cle); }

bool TAdministrationProfilsServeur::AdministrateurExiste() {
  if (!reseau::TableUtilisateurs || Administrateur == 0) return false;
  reseau::PositionBase garde(reseau::TableUtilisateurs);
  return reseau::ChercherUtilisateurParId(Administrateur);
}

std::string TAdministrationProfilsServeur::CodeAdministrateur() {
  if (!reseau::TableUtilisateurs) return std::string();
  reseau::PositionBase garde(reseau::TableUtilisateurs);
  return reseau::ChercherUtilisateurParId(Administrateur) ? reseau::LireChaineCourte(reseau::TableUtilisateurs->Code, 3) : std::string();
}

// True for the supervisor or for an administrator of this profile. The search comes first in the
// condition because the two tests after it take no user and read the current record.
bool TAdministrationProfilsServeur::Administre(uint32_t profil) {
  if (!reseau::TableUtilisateurs) return false;
  reseau::PositionBase garde(reseau::TableUtilisateurs);
  return reseau::ChercherUtilisateurParId(Administrateur) && (reseau::UtilisateurCourantEstSPR() || reseau::UtilisateurCourantAdministre(profil));
}

// Copies the record, so that callers can alter p without touching the table. On failure p is left
// as it was.
bool TAdministrationProfilsServeur::Lire(uint32_t profil, reseau::TypeProfilServeur& p) {
  if (!reseau::TableProfilsServeurs) return false;
  reseau::PositionBase garde(reseau::TableProfilsServeurs);
  if (!reseau::ChercherProfilServeurParId(profil)) return false;
  p = *reseau::TableProfilsServeurs;
  return true;
}

void TAdministrationProfilsServeur::Refuser(const char* cle) {
  if (Information)
    Information(T("ListeProfilsServeurLUtilisateur") + " " + CodeAdministrateur() + " " + T(cle), std::string());
}

bool TAdministrationProfilsServeur::PeutCreer() {
  bool permis = false;
  if (reseau::TableUtilisateurs && Administrateur != 0) {
    reseau::PositionBase garde(reseau::TableUtilisateurs);
    permis = reseau::ChercherUtilisateurParId(Administrateur) &&
             (reseau::UtilisateurCourantEstSPR() || reseau::UtilisateurCourantAdministrateurPotentiel());
  }
  // A missing table or an Administrateur of 0 also ends here, with the same message.
  if (!permis) Refuser("ListeProfilsServeurNetUserUtilisateurNEstPasAdministrateur");
  return permis;
}

bool TAdministrationProfilsServeur::PeutModifier(uint32_t profil, ColonneProfil colonne) {
  if (colonne == ColonneProfil::Etat) return false;
  if (Administre(profil)) return true;
  Refuser("ListeProfilsServeurNEstPasAdministrateurDuServeur");
  return false;
}

bool TAdministrationProfilsServeur::PeutSupprimer(uint32_t profil) {
  reseau::TypeProfilServeur p;
  // A profile that is unknown or has its base loaded is refused without a message, before the
  // rights are looked at.
  if (!Lire(profil, p) || p.BaseChargee) return false;
  if (Administre(profil)) return true;
  Refuser("ListeProfilsServeurNEstPasAdministrateurDuServeur");
  return false;
}

bool TAdministrationProfilsServeur::CelluleGrisee(uint32_t profil, ColonneProfil c) {
  reseau::TypeProfilServeur p;
  if (!Lire(profil, p)) return false;
  // Without a known administrator the rights are passed over and the server's state alone decides.
  if (AdministrateurExiste()) {
    reseau::PositionBase garde(reseau::TableUtilisateurs);
    reseau::ChercherUtilisateurParId(Administrateur);
    if (!reseau::UtilisateurCourantEstSPR() && !reseau::UtilisateurCourantAdministre(profil)) return true;
  }
  // The states are tested from the most restrictive down. In service, just the administrators stay
  // ungreyed; with the base loaded, the name and port do too; otherwise base and host alone are
  // grey. Grey does not mean refused: DissocierHote accepts an idle server whose host cell is
  // grey.
  if (p.EnService) return c != ColonneProfil::Administrateurs;
  if (p.BaseChargee) return c != ColonneProfil::Nom && c != ColonneProfil::Administrateurs && c != ColonneProfil::Port;
  return c == ColonneProfil::Base || c == ColonneProfil::Hote;
}

// Creates a profile when profil is 0, otherwise renames it. A server in service and an empty name
// are refused without a message.
bool TAdministrationProfilsServeur::Nommer(uint32_t profil, const std::string& texte) {
  reseau::TypeProfilServeur p;
  if (profil != 0 && (!Lire(profil, p) || p.EnService)) return false;
  // The name is cut to the 32 bytes of the field before the search for duplicates, so that the
  // comparison uses what would be stored.
  const std::string nom = Rogner(texte).substr(0, 32);
  if (nom.empty()) return false;
  if (Pris(nom, profil, false)) {
    if (Information) Information(T("ListeProfilsServeurEslEditionProfilsServeurNomDejaUtilise"), std::string());
    return false;
  }
  if (profil != 0) {
    reseau::EcrireChaineCourte(p.Nom, 32, nom);
    return Modifier && Modifier(p);
  }
  reseau::TypeProfilServeur neuf;
  reseau::InitialiserProfilServeur(neuf);
  reseau::EcrireChaineCourte(neuf.Nom, 32, nom);
  // The new profile gets its port here, as decimal text, because the user has typed just a name.
  reseau::EcrireChaineCourte(neuf.PortTcp, 30, std::to_string(reseau::ProchainPortTcpLibre(reseau::kPortProfilParDefaut)));
  if (!Creer || !Creer(neuf)) return false;
  // The administering user (not the supervisor) administers the server he created.
  if (AffecterAdministrateur && AdministrateurExiste() && reseau::TableProfilsServeurs) {
    // Creer reports success but no id, so the new profile is looked up by its name. If it is not
    // found, id stays 0 and no assignment is asked for; the creation still counts as done.
    uint32_t id = 0;
    {
      reseau::PositionBase garde(reseau::TableProfilsServeurs);
      if (reseau::ChercherProfilServeurParNom(nom)) id = reseau::TableProfilsServeurs->Ident;
    }
    bool superviseur = false;
    {
      reseau::PositionBase garde(reseau::TableUtilisateurs);
      superviseur = reseau::ChercherUtilisateurParId(Administrateur) && reseau::UtilisateurCourantEstSPR();
    }
    // The two inner blocks have closed by now, so neither PositionBase object is still alive
    // during this call.
    if (id != 0 && !superviseur) AffecterAdministrateur(Administrateur, id);
  }
  return true;
}

bool TAdministrationProfilsServeur::ChangerPort(uint32_t profil, const std::string& texte) {
  reseau::TypeProfilServeur p;
  if (!Lire(profil, p)) return false;
  if (p.EnService) {
    if (Information) Information(T("ListeProfilsServeurPlanningEnService"), T("SupEditeModificationImpossible"));
    return false;
  }
  std::string port = texte;
  // Spaces are removed inside the text as well: "60 01" becomes "6001".
  port.erase(std::remove(port.begin(), port.end(), ' '), port.end());
  if (ValiderPort) {
    std::string valeur, message;
    // Here `garde` is the verdict, not a position guard. A message and a refusal are independent:
    // a port can be commented on and still kept, and `valeur` then replaces the typed text.
    const bool garde = ValiderPort(port, valeur, message);
    if (!message.empty() && Information) Information(message, std::string());
    if (!garde) return false;
    port = valeur;
  }
  // An unchanged port sends nothing and returns false, without a message.
  if (port == reseau::LireChaineCourte(p.PortTcp, 30)) return false;
  if (Pris(port, profil, true)) {
    if (Information) Information(T("ListeProfilsServeurEslEditionProfilsServeurPortTCPDejaUtilise"), std::string());
    return false;
  }
  reseau::EcrireChaineCourte(p.PortTcp, 30, port);
  return Modifier && Modifier(p);
}

bool TAdministrationProfilsServeur::DissocierHote(uint32_t profil) {
  reseau::TypeProfilServeur p;
  if (!Lire(profil, p)) return false;
  if (p.BaseChargee) {
    if (Information) Information(T("ListeProfilsServeurPlanningCharge"), T("SupEditeModificationImpossible"));
    return false;
  }
  const std::string explication = T("ListeProfilsServeurEslPrincipalExplicationsPosteAssocie");
  const std::string titre = T("ListeProfilsServeurEslPrincipalImpossibleModiferPoste");
  if (reseau::LireChaineCourte(p.Machine, 30).empty()) {
    if (Information) Information(explication, titre);
    return false;
  }
  // With no Question function the answer counts as no, so nothing is changed unconfirmed.
  if (!Question || !Question(explication + " " + T("ListeProfilsServeurEslPrincipalVoulezVousSupprimer"), titre))
    return false;
  // Name and address are cleared together: TexteHoteProfil looks at the address bytes alone and
  // would go on showing a host if they stayed.
  reseau::EcrireChaineCourte(p.Machine, 30, std::string());
  std::memset(p.PointAcces, 0, sizeof p.PointAcces);
  return Modifier && Modifier(p);
}

// Unlike PeutSupprimer, a loaded base is explained by a message here. The request leaves after the
// user has confirmed.
bool TAdministrationProfilsServeur::Supprimer(uint32_t profil) {
  reseau::TypeProfilServeur p;
  if (!Lire(profil, p)) return false;
  if (p.BaseChargee) {
    if (Information) Information(T("ListeProfilsServeurImpossibleSupprimerProfilUtilise"), std::string());
    return false;
  }
  if (!Question || !Question(T("ListeProfilsServeurConfirmezSuppressionDuServeurSelectionne"), std::string()))
    return false;
  return Effacer && Effacer(profil);
}

}  // namespace velcor::shell
