/*
 * Decides the start window's look from the connection state and keeps at most one page shown, with
 * every effect going through callbacks that may be unset. A click on an administration page passes
 * through Clic, then either the identity confirmation or the controller log-in, before OuvrirPage.
 */
#include "shell/ClientNouveau.h"

namespace velcor::shell {

AspectClientNouveau AspectParEtat(int etat) {
  if (etat <= 2) return {"RECH_CONTR_SUSPENDUE", 302, "", false, false, true};
  if (etat <= 6) return {"RECHERCHE_CONTROLEUR", 302, "", true, false, true};
  return {"CONNEXION_CONTROLEUR", 50, "SupConstConnect\xE9_au_contr\xF4leur_tessaly8", false, true, false};
}

int PositionSuivante(int position) { return (position + 1) % 200; }

// The bar enters from beyond the left edge and leaves at the right: with a background of 400 and a
// bar of 100, position 0 gives -100, 100 gives 150 and 199 gives 397.
int GaucheBarre(int position, int largeurFond, int largeurBarre) {
  return position * (largeurFond + largeurBarre) / 200 - largeurBarre;
}

void TPagesClient::FermerPages() {
  if (montree_ != PageClient::Aucune && Fermer) Fermer(montree_);
  montree_ = PageClient::Aucune;
}

void TPagesClient::OuvrirPage(PageClient page) {
  FermerPages();
  montree_ = page;
  if (Ouvrir) Ouvrir(page);
}

void TPagesClient::Clic(PageClient page) {
  if (TerminerSaisieSurPlace && TerminerSaisieSurPlace()) return;
  if (page == montree_) return;
  if (page == PageClient::Parametres || page == PageClient::ChoixServeur) {
    OuvrirPage(page);
    return;
  }
  // The administration pages: a controller log-in first (state 9), or, once logged in (15), the
  // identity of a potential administrator.
  const int etat = EtatClient ? EtatClient() : 0;
  // In states other than 9 and 15 the click does nothing and the shown page stays.
  std::string code;
  if (etat == 15) {
    if (!ConfirmerIdentite || !ConfirmerIdentite(code)) return;
    CodeAdministrateur = code;
    OuvrirPage(page);
  } else if (etat == 9) {
    if (LicenceServeur && LicenceServeur(code)) LicenceServeurAcceptee(page, code);
  }
}

void TPagesClient::LicenceServeurAcceptee(PageClient page, const std::string& code) {
  if (!EstAdministrateurPotentielParLogin || !EstAdministrateurPotentielParLogin(code)) {
    if (FixerEtatClient) FixerEtatClient(9);
    const std::string texte = Traduire ? Traduire("EcrClientNouveauUtilisateurNonAdministrateur")
                                       : std::string("EcrClientNouveauUtilisateurNonAdministrateur");
    if (Message) Message(texte, texte);
    return;
  }
  // Set before the page opens, so Ouvrir can already read it.
  CodeAdministrateur = code;
  OuvrirPage(page);
}

}  // namespace velcor::shell
