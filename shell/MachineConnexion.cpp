/*
 * Runs the client's connection as a state machine stepped from the idle handler. Idle filters the
 * turn and calls Etape, which does the work of the current state and moves it on through
 * SetEtatClient. States without a case in Etape wait until something outside the step sets the
 * next one, such as a choice of server. Windows and channels are reached through the functions in
 * Env, which may be empty.
 */
#include "shell/MachineConnexion.h"

namespace velcor::shell {

namespace {

// The arguments are forwarded, so `fini` reaches the menu update as a reference it can write to.
template <typename F, typename... A>
void AppelerEnv(const F& f, A&&... a) {
  if (f) f(std::forward<A>(a)...);
}

// An empty question answers false: without EcranClientExiste, for example, Idle does nothing at
// all.
template <typename F>
bool VraiEnv(const F& f) {
  return f && f();
}

// Without a translator the key itself becomes the text shown.
std::string TexteEnv(const EnvironnementConnexion& env, const char* cle) {
  return env.Traduire ? env.Traduire(cle) : std::string(cle);
}

}  // namespace

void TMachineConnexion::SetEtatClient(int etat) {
  etat_ = static_cast<uint8_t>(etat);
  AppelerEnv(Env.RafraichirEcranClient);
}

void TMachineConnexion::Idle(bool& fini) {
  if (!VraiEnv(Env.EcranClientExiste)) return;
  // A displayed message holds the machine, except in states 0 and 2, so a disconnection or
  // reconnection goes through without waiting for it.
  if (etat_ != 0 && etat_ != 2 && VraiEnv(Env.MessageAffiche)) return;
  const uint8_t avant = etat_;
  if (etat_ == 26) {
    AppelerEnv(Env.MettreAJourEtatMenus, fini);
    return;
  }
  Etape();
  if (etat_ != avant) fini = false;
}

bool TMachineConnexion::VerifierDeconnexion() {
  // An open in-place entry is cancelled first; whatever had to be closed ends the turn, so the
  // step goes on only once the user's windows are gone.
  if (VraiEnv(Env.TerminerSaisieSurPlace)) {
    AppelerEnv(Env.FermerAutresFiches);
    return false;
  }
  return !VraiEnv(Env.FermerAutresFiches);
}

void TMachineConnexion::Etape() {
  const IdentifiantsConnexion& id = Identifiants;
  switch (etat_) {
    case 0:
      AppelerEnv(Env.VueDemarrage, true);
      AppelerEnv(Env.MasquerAttente);
      AppelerEnv(Env.DesactiverControleur);
      SetEtatClient(1);
      if (!VerifierDeconnexion()) return;
      AppelerEnv(Env.FermerBase);
      AppelerEnv(Env.AfficherMessageDeconnexion);
      break;
    case 2: {
      AppelerEnv(Env.VueDemarrage, true);
      AppelerEnv(Env.MasquerAttente);
      // The state is still 2 on this return, so the next idle turn tries again, and FermerBase
      // waits until nothing was left to close.
      if (!VerifierDeconnexion()) return;
      AppelerEnv(Env.FermerBase);
      switch (Env.ModeConnexion ? Env.ModeConnexion() : 0) {
        case 0:
          if (VraiEnv(Env.ControleurRefuse)) {
            SetEtatClient(0);
          } else {
            SetEtatClient(3);
            AppelerEnv(Env.ActiverRechercheControleur);
          }
          break;
        case 1:
          if (VraiEnv(Env.ControleurRefuse)) {
            SetEtatClient(0);
          } else {
            SetEtatClient(3);
            if (!VraiEnv(Env.ActiverConnexionControleur)) AppelerEnv(Env.DesactiverRechercheControleur);
          }
          break;
        case 2: SetEtatClient(VraiEnv(Env.DonneesRefuse) ? 0 : 16); break;
        default: break;
      }
      AppelerEnv(Env.AfficherMessageDeconnexion);
      break;
    }
    case 4:
      SetEtatClient(5);
      AppelerEnv(Env.VueDemarrage, false);
      AppelerEnv(Env.AfficherAttente, TexteEnv(Env, "EcrParamConnexionAuControleurEnCours"));
      break;
    case 7:
      // State 9 comes first because the choice below can replace it with 16 or 7.
      SetEtatClient(9);
      AppelerEnv(Env.VueDemarrage, true);
      AppelerEnv(Env.MasquerAttente);
      AppelerEnv(Env.DemanderProfilsControleur);
      if (!ServeurAChoisir.empty()) {
        const std::string nom = ServeurAChoisir;
        // Cleared before the choice: an inactive server sends the state back to 7, and the next
        // step then finds no name and opens the choice window instead of trying the same server
        // again.
        ServeurAChoisir.clear();
        ChoisirServeurParNom(nom);
      } else {
        AppelerEnv(Env.OuvrirChoixServeur);
      }
      break;
    case 10:
      SetEtatClient(11);
      AppelerEnv(Env.VueDemarrage, false);
      AppelerEnv(Env.ActiverLicenceServeur, true);
      AppelerEnv(Env.MasquerAttente);
      break;
    case 12:
      SetEtatClient(13);
      AppelerEnv(Env.ActiverFenetrePrincipale, false);
      AppelerEnv(Env.ActiverLicenceServeur, false);
      AppelerEnv(Env.MasquerAttente);
      AppelerEnv(Env.LoginControleur, id.CodeUtilisateur, id.MotDePasse, id.Nom, id.SecondIdentifiant);
      break;
    case 14:
      AppelerEnv(Env.ActiverFenetrePrincipale, true);
      AppelerEnv(Env.MasquerAttente);
      SetEtatClient(15);
      AppelerEnv(Env.ValiderLicenceServeur);
      break;
    case 16:
      // State 17 is set before the connection is opened, so that a state set during that call is
      // not overwritten.
      SetEtatClient(17);
      AppelerEnv(Env.VueDemarrage, false);
      AppelerEnv(Env.AfficherAttente, TexteEnv(Env, "EcrParamConnexionAuServeurEnCours"));
      AppelerEnv(Env.ActiverConnexionDonnees);
      break;
    case 19:
      SetEtatClient(20);
      AppelerEnv(Env.DemanderProfilsDonnees);
      AppelerEnv(Env.VueIdentification, true);
      AppelerEnv(Env.MasquerAttente);
      break;
    case 21:
      AppelerEnv(Env.VueIdentification, false);
      AppelerEnv(Env.MasquerAttente);
      SetEtatClient(22);
      AppelerEnv(Env.AnnulerModeUsage);
      AppelerEnv(Env.LoginDonnees, id.CodeUtilisateur, id.MotDePasse, id.Nom, id.SecondIdentifiant);
      break;
    case 23:
      AppelerEnv(Env.VuePrincipale, false);
      SetEtatClient(24);
      AppelerEnv(Env.DemanderBase);
      break;
    case 25:
      AppelerEnv(Env.VuePrincipale, true);
      SetEtatClient(26);
      break;
    default: break;
  }
}

void TMachineConnexion::ChoisirServeurParNom(const std::string& nom) {
  ProfilChoisi profil;
  // A name of 33 bytes or more fails without a lookup.
  const bool trouve = nom.size() <= 32 && Env.TrouverProfilParNom && Env.TrouverProfilParNom(nom, profil);
  Choisir(trouve, profil);
}

void TMachineConnexion::ChoisirServeurParNumero(uint32_t id) {
  ProfilChoisi profil;
  Choisir(Env.TrouverProfilParNumero && Env.TrouverProfilParNumero(id, profil), profil);
}

void TMachineConnexion::Choisir(bool trouve, const ProfilChoisi& profil) {
  if (!trouve) return;
  if (profil.Actif) {
    AppelerEnv(Env.FermerPages);
    AppelerEnv(Env.DesactiverControleur);
    // Given before state 16, whose step opens the connection to this server.
    AppelerEnv(Env.DonnerServeurDonnees, profil.PortTcp, profil.Adresse);
    SetEtatClient(16);
  } else {
    AppelerEnv(Env.MessageTemporise, TexteEnv(Env, "EcrClientNouveauServeurNonActif"), std::string(), 10000u);
    // Idle holds state 7 while the message is displayed; its step then offers the choice again.
    SetEtatClient(7);
  }
}

}  // namespace velcor::shell
