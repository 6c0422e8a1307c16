/*
 * Joins the connection's windows, the network module and the state machine by filling tables of
 * callbacks, so that none of them has to know the others directly. InstallerFichesConnexion stores
 * the creation and release functions; the application's hooks later run them, the module first,
 * since the start window and the identification window are built on it. From then on a server
 * event goes from the module through CrochetsNet to a window or to the client state, and the state
 * machine acts through its Env callbacks on windows and channels. The pointers in the unnamed
 * namespace are the shared state: a null one means that the object does not exist at the moment,
 * and most callbacks test for it before acting.
 */
#include "screens/admin/BrancherClient.h"

#include "columns/CatalogueColonnes.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <filesystem>
#include <memory>

#include "controls/EcranLicence.h"
#include "controls/FicheParametresClient.h"
#include "controls/Patienc3.h"
#include "controls/Progression.h"
#include "controls/PasswordDlg.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/FluxBase.h"
#include "data/base/NetXi.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/CompositionGroupe.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "foundation/Fiches.h"
#include "foundation/NetBases.h"
#include "foundation/Registre.h"
#include "foundation/Xi.h"
#include "network/client/EcranLicence.h"
#include "session/FicheNetClient.h"
#include "network/client/KvClientServeur.h"
#include "network/transport/CommunicationIp.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/NetUser.h"
#include "screens/admin/EcranClientNouveau.h"
#include "screens/admin/EcranLicenceServeur.h"
#include "screens/admin/FicheAdminUtilisateurs.h"
#include "screens/admin/FichePatienceConnexion.h"
#include "screens/admin/FicheProtocole.h"
#include "screens/admin/ListeProfilsServeur.h"
#include "screens/admin/ListeSimpleProfilsServeur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Boucle.h"
#include "platform/ui/ServicesFenetresQt.h"
#include "shell/ApplicationClient.h"
#include "shell/EcranPrincipal.h"
#include "shell/EtatMenus.h"
#include "shell/VersionProduit.h"

namespace velcor::ecrans {

namespace {

// Set and cleared by the Creer and Liberer hooks at the end of the file. The start window is not
// kept here: its own constructor and destructor maintain the global EcranClientNouveau.
reseau::TFicheNetClient* module = nullptr;
reseau::TIdentificationPlanning* identification = nullptr;
controls::TEcranLicence* ecranLicence = nullptr;
TFichePatienceConnexion* patience = nullptr;
// This object and etatMenus outlive the windows, while the callbacks stored in them capture the
// start window or the module by reference. BrancherEcranClient must therefore fill them again for
// a new window before they are used.
shell::TLicenceServeur licenceServeur;
shell::TEtatMenus etatMenus;

void MasquerIdentification() {
  if (ecranLicence) ecranLicence->hide();
}

void MasquerAttenteConnexion() {
  if (patience) patience->hide();
}

// While a synchronous request waits for its answer, the windows take no input; nested waits
// share the outer one's disabling.
std::unique_ptr<platform::DesactivationFenetres> fenetresDesactivees;
// Counts the nested requests. Two nested calls with true take it from 0 to 2 and create a single
// disabling object; the first false brings it to 1 and changes nothing, the second brings it to 0
// and releases the object.
int profondeurDesactivation = 0;

// Calls must come in pairs, since a missing false would leave the windows disabled. A false
// without a matching true is ignored, so the depth does not go below zero.
void DesactiverSaisie(bool desactiver) {
  if (desactiver) {
    if (profondeurDesactivation++ == 0) fenetresDesactivees = std::make_unique<platform::DesactivationFenetres>();
  } else if (profondeurDesactivation > 0 && --profondeurDesactivation == 0) {
    fenetresDesactivees.reset();
  }
}

// The exclusive-use request's wait: the wait window until the module closes it, the data
// connection ends or the application ends.
bool attenteModale = false;

// Runs a local event loop, so the caller stays blocked while network events and timers are still
// handled. The answer arrives through those events, and FermerAttenteModale then lowers the flag
// that this loop reads.
void AttendreReponseModale() {
  attenteModale = true;
  if (patience) patience->Afficher(controls::TexteCle("SupConstVeuillez_patienter_...6"));
  // The module is tested again on each pass because an event handled inside the loop may change
  // the pointer or end the connection.
  while (attenteModale && module && module->ClientDonnees.TcpActif() &&
         !(reseau::ApplicationSeTermine()))
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  // The loop can also end by a lost connection or the end of the application, with the flag still
  // raised, so it is lowered here for these exits too.
  attenteModale = false;
  MasquerAttenteConnexion();
}

// The counting wait window of the subject's links to its teachers.
std::unique_ptr<controls::TPatienceCompteur> patienceRelations;

std::string TexteVersionClient() {
  std::string texte;
  shell::FormaterVersion(shell::VersionProduit(), 4, true, false, shell::GenreProduitClient, texte);
  return texte;
}

// The profile found by the server-profile table's current record.
shell::ProfilChoisi ProfilCourant() {
  // TableProfilsServeurs is dereferenced without a test: callers check the pointer and run a
  // successful search first, which chooses the record read here.
  const reseau::TypeProfilServeur& p = *reseau::TableProfilsServeurs;
  shell::ProfilChoisi profil;
  profil.Actif = p.EnService != 0;
  profil.PortTcp = reseau::LireChaineCourte(p.PortTcp, 30);
  // The address is the four bytes at offsets 4 to 7, written in decimal in the order they are
  // stored, the byte at offset 4 being the leftmost number.
  const uint8_t* ip = p.PointAcces + 4;
  profil.Adresse = std::to_string(ip[0]) + "." + std::to_string(ip[1]) + "." + std::to_string(ip[2]) + "." +
                   std::to_string(ip[3]);
  return profil;
}

}  // namespace

// Both arguments are captured by reference in callbacks that stay installed after the return, so
// the window and the module must live as long as these callbacks can run. The window's constructor
// has already filled a few other entries of the same Env, which are left alone here.
void BrancherEcranClient(TEcranClientNouveau& ecran, reseau::TFicheNetClient& m) {
  shell::EnvironnementConnexion& e = ecran.Machine.Env;
  shell::TEcranPrincipalClient* principal = shell::EcranPrincipal;
  // Hands over the server chosen in the main window before the machine runs; without a main window
  // the machine keeps its own value.
  if (principal) ecran.Machine.ServeurAChoisir = principal->ServeurAChoisir;
  e.MessageAffiche = [] { return controls::MessageEnCours(); };
  // The three Vue callbacks each set the visibility of the main, start and identification windows
  // together, so going from one view to another leaves no window of the former view behind. The
  // flag enables or disables the window that the view is about.
  e.VueDemarrage = [&ecran](bool actif) {
    if (shell::EcranPrincipal) shell::EcranPrincipal->hide();
    ecran.show();
    ecran.setEnabled(actif);
    MasquerIdentification();
  };
  // The main window is displayed but disabled, as a background to the identification window. The
  // start window is hidden before the null test, so this happens even when there is no
  // identification window.
  e.VueIdentification = [&ecran](bool actif) {
    if (shell::EcranPrincipal) {
      shell::EcranPrincipal->show();
      shell::EcranPrincipal->setEnabled(false);
    }
    ecran.hide();
    if (!ecranLicence) return;
    ecranLicence->show();
    ecranLicence->setEnabled(actif);
    // The button has its own enabled state, so enabling the window alone would not bring back a
    // button that was disabled by itself.
    if (actif && ecranLicence->BtnValider) ecranLicence->BtnValider->setEnabled(true);
  };
  e.VuePrincipale = [&ecran](bool actif) {
    if (shell::EcranPrincipal) {
      shell::EcranPrincipal->show();
      shell::EcranPrincipal->setEnabled(actif);
    }
    ecran.hide();
    MasquerIdentification();
    MasquerAttenteConnexion();
  };
  e.ActiverFenetrePrincipale = [](bool actif) {
    if (shell::EcranPrincipal) shell::EcranPrincipal->setEnabled(actif);
  };
  e.AfficherAttente = [](const std::string& texte) {
    if (patience) patience->Afficher(texte);
  };
  e.MasquerAttente = &MasquerAttenteConnexion;
  // The two directions are not symmetrical: switching back on goes through the dialog's Reactiver,
  // while switching off merely disables the window.
  e.ActiverLicenceServeur = [](bool actif) {
    if (!EcranLicenceServeur) return;
    if (actif) EcranLicenceServeur->Reactiver();
    else EcranLicenceServeur->setEnabled(false);
  };
  // Ends the exec of the dialog opened by Pages.LicenceServeur below with mrOk, which that page
  // reads as a successful log-in.
  e.ValiderLicenceServeur = [] {
    if (EcranLicenceServeur) EcranLicenceServeur->done(controls::mrOk);
  };
  e.TerminerSaisieSurPlace = [] { return controls::TerminerSaisieSurPlace(true); };
  e.FermerAutresFiches = [&ecran] { return FermerToutesLesFiches(platform::EnFenetre(&ecran)); };
  e.MessageTemporise = [](const std::string& texte, const std::string& titre, uint32_t delai) {
    controls::OrzMessageTemporise(texte, titre, delai, controls::GM_Information, controls::mdbOk);
  };
  e.Message = [](const std::string& texte, const std::string& titre) {
    controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbYes);
  };
  e.ModeConnexion = [&m] { return m.ModeConnexionServeur; };
  e.ControleurRefuse = [&m] { return m.ReconnexionBloqueeControleur; };
  e.DonneesRefuse = [&m] { return m.ReconnexionBloqueeDonnees; };
  e.DesactiverControleur = [&m] { m.ClientLicences.DesactiverCanaux(0, reseau::kCanalUdp | reseau::kCanalTcp, false); };
  e.ActiverRechercheControleur = [&m] { m.ClientLicences.ActiverCanaux(reseau::kCanalUdp); };
  e.ActiverConnexionControleur = [&m] { return m.ClientLicences.ActiverCanaux(reseau::kCanalTcp); };
  e.DesactiverRechercheControleur = [&m] { m.ClientLicences.DesactiverCanaux(0, reseau::kCanalUdp, false); };
  e.ActiverConnexionDonnees = [&m] { m.ClientDonnees.ActiverCanaux(reseau::kCanalTcp); };
  // The port is set on the channel itself, but the address belongs to its TCP client object and is
  // set when that object exists.
  e.DonnerServeurDonnees = [&m](const std::string& port, const std::string& adresse) {
    m.ClientDonnees.FixerPortServeurTcp(port);
    if (m.ClientDonnees.ClientTcp()) m.ClientDonnees.ClientTcp()->AdresseDistanteTexte = adresse;
  };
  e.DemanderProfilsControleur = [&m] { m.ClientLicences.DemanderProfilsServeurs(); };
  e.DemanderProfilsDonnees = [&m] { m.ClientDonnees.DemanderProfilsServeurs(); };
  // The parameters change places on the way: the machine gives c, p, n, s and the channel takes c,
  // s, n, p. All four are strings, so a mistake in the order would compile without a word.
  e.LoginControleur = [&m](const std::string& c, const std::string& p, const std::string& n, const std::string& s) {
    // The controller's log-in carries the identifier of the current TCP connection, or 0 when the
    // channel has no client object of that type. The data server's log-in below passes 0 every
    // time.
    const auto* tcp = dynamic_cast<const reseau::TCommunicationTcpClient*>(m.ClientLicences.ClientTcp());
    m.ClientLicences.SeConnecter(tcp ? tcp->IdentConnexion() : 0, c, s, n, p);
  };
  e.LoginDonnees = [&m](const std::string& c, const std::string& p, const std::string& n, const std::string& s) {
    m.ClientDonnees.SeConnecter(0, c, s, n, p);
  };
  e.AnnulerModeUsage = [] { reseau::ModeAccesCourant = 0; };
  e.DemanderBase = [&m] { m.ClientDonnees.DemanderStream(0); };
  e.FermerBase = [&m] { m.FermerBase(true); };
  e.AfficherMessageDeconnexion = [&m] { m.AfficherMessageDeconnexion(); };
  e.TrouverProfilParNom = [](const std::string& nom, shell::ProfilChoisi& profil) {
    if (!reseau::TableProfilsServeurs || !reseau::ChercherProfilServeurParNom(nom)) return false;
    // The name of the record found is compared with the name asked for, so a search that stops on
    // another record is not taken for a match. On failure the caller's profile is left untouched.
    if (reseau::LireChaineCourte(reseau::TableProfilsServeurs->Nom, 32) != nom) return false;
    profil = ProfilCourant();
    return true;
  };
  e.TrouverProfilParNumero = [](uint32_t id, shell::ProfilChoisi& profil) {
    if (!reseau::TableProfilsServeurs || !reseau::ChercherProfilServeurParId(id)) return false;
    // The search has just made the wanted record current, and ProfilCourant reads that record;
    // another search placed between the two would give another server's address.
    profil = ProfilCourant();
    return true;
  };
  e.Traduire = [](const char* cle) { return controls::TexteCle(cle); };
  // The steady state's idle update.
  etatMenus = shell::TEtatMenus{};
  etatMenus.LibererDifferes = [] { LibererDifferes(); };
  // Returns false, with the bounds untouched, while the main window is missing or hidden.
  etatMenus.BornesFenetrePrincipale = [](platform::RectangleFenetre& bornes) {
    if (!shell::EcranPrincipal || !shell::EcranPrincipal->isVisible()) return false;
    const QRect g = shell::EcranPrincipal->geometry();
    // Right and bottom are one past the last pixel: a window at left 100 with a width of 800 gives
    // 900, where QRect::right would give 899.
    bornes = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    return true;
  };
  etatMenus.SauverFenetrePrincipale = [] { SauverFenetrePrincipale(platform::EnFenetre(shell::EcranPrincipal)); };
  etatMenus.ActionDiffereeEnAttente = [&m] { return m.AvisDiffere(); };
  etatMenus.ExecuterActionDifferee = [&m] { m.AppliquerAvisDiffere(); };
  e.MettreAJourEtatMenus = [](bool& fini) { etatMenus.MettreAJourEtatMenus(fini); };

  // The administrator log-in of the administration buttons.
  licenceServeur.DonnerIdentifiants = [&ecran](const std::string& code, const std::string& motDePasse) {
    // The last two of the four identifiers are emptied, so values from an earlier log-in are not
    // sent along with this code and password.
    ecran.Machine.Identifiants = {code, motDePasse, std::string(), std::string()};
  };
  licenceServeur.FixerEtatClient = [&ecran](int etat) { ecran.SetEtatClient(etat); };
  licenceServeur.FixerStatutDemande = [&m](uint8_t statut) { m.ClientLicences.StatutDemande = statut; };
  // Answers true, with the server's name, when the user is known but has no access to the profile
  // of the connected server. An unknown user, an unknown profile or missing tables all give false,
  // so false does not prove that the user has access.
  licenceServeur.SansProfilSurServeur = [&m](const std::string& code, std::string& serveur) {
    using namespace reseau;
    if (!TableUtilisateurs || !TableProfilsServeurs || !ChercherUtilisateurParCode(code)) return false;
    // This test and UtilisateurCourantAProfil below look at the user record that the search by
    // code has just made current, so the search must come first.
    if (UtilisateurCourantEstSPR()) return false;
    const uint32_t profil = static_cast<uint32_t>(m.ClientLicences.IdentProfilServeur);
    if (!ChercherProfilServeurParId(profil) || UtilisateurCourantAProfil(profil)) return false;
    serveur = LireChaineCourte(TableProfilsServeurs->Nom, 32);
    return true;
  };
  licenceServeur.Avertir = [](const std::string& texte) {
    controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Information, controls::mdbOk);
  };
  licenceServeur.Traduire = [](const char* cle) { return controls::TexteCle(cle); };
  // The dialog lives on the stack and blocks in exec until it is answered or ended by one of the
  // hooks that call done. The code is copied out even when the dialog is cancelled, so callers
  // must look at the result before using it.
  ecran.Pages.LicenceServeur = [&ecran](std::string& code) {
    TEcranLicenceServeur dialogue(licenceServeur, &ecran);
    // The modal dialog has a loop of its own; this callback lets the main window's idle work go on
    // meanwhile. The resulting fini value is dropped.
    dialogue.TourInactif = [] {
      bool fini = true;
      if (shell::EcranPrincipal) shell::EcranPrincipal->Idle(fini);
    };
    const bool ok = dialogue.exec() == controls::mrOk;
    code = licenceServeur.Code;
    return ok;
  };
  // Logged in already (state 15): the identity of a potential administrator, asked through the
  // user base's log-in dialog.
  ecran.Pages.ConfirmerIdentite = [&m](std::string& code) {
    // On refusal the function leaves before writing, so code keeps the caller's value.
    if (!reseau::ControlerUtilisateur(static_cast<uint32_t>(m.ClientLicences.IdentProfilServeur), 2)) return false;
    code = reseau::CodeUtilisateurConnecte;
    return true;
  };
  ecran.Pages.EstAdministrateurPotentielParLogin = [](const std::string& login) {
    return reseau::IdentifiantEstAdministrateurPotentiel(login);
  };
  // Copies the callback assigned above, so this line must stay after the assignment of e.Message;
  // earlier it would copy an empty function.
  ecran.Pages.Message = e.Message;
  ecran.MessagerieElectronique = [] {
    if (OuvrirMessagerieElectronique) OuvrirMessagerieElectronique();
  };
  ecran.EnvoiBaseAssistance = [] {
    if (OuvrirEnvoiBaseAssistance) OuvrirEnvoiBaseAssistance();
  };
  ecran.TerminerApplication = [] {
    if (shell::SurFermetureFichePrincipale) shell::SurFermetureFichePrincipale();
  };
  BrancherAdministrationUtilisateurs(ecran);
}

namespace {

// Fills the module's hooks, then wraps the version check of its two channels. The module pointer
// must already be set, because the loop at the end dereferences it. It must run once for a given
// module, since a second run would wrap the check twice.
void BrancherModule() {
  reseau::CrochetsNetClient& c = reseau::CrochetsNet;
  // The start window is looked up through the global at each call, not captured, because the
  // module is created before it and these hooks must work, doing nothing, while it does not exist.
  c.FixerEtatClient = [](int etat) {
    if (EcranClientNouveau) EcranClientNouveau->SetEtatClient(etat);
  };
  // Returns 0 when there is no start window, so a caller that must tell this from a real state 0
  // has to ask EcranClientExiste.
  c.EtatClient = [] { return EcranClientNouveau ? static_cast<int>(EcranClientNouveau->EtatClient()) : 0; };
  c.EcranClientExiste = [] { return EcranClientNouveau != nullptr; };
  c.EcranClientVisible = [] { return EcranClientNouveau && EcranClientNouveau->isVisible(); };
  c.RafraichirEcranClient = [] {
    if (EcranClientNouveau) EcranClientNouveau->Rafraichir();
    ActualiserChoixServeur();
  };
  c.RafraichirListesAdministration = [] {
    ActualiserChoixServeur();
    ActualiserProfilsServeur();
  };
  c.RafraichirParametresClient = [] { controls::RafraichirParametresClient(); };
  // Another idle turn soon: a posted call wakes the run loop.
  c.DemanderTourInactif = [] { QTimer::singleShot(0, qApp, [] {}); };
  // Records the server's name for the identification object and displays nothing; the window
  // itself is shown by the machine's VueIdentification.
  c.AfficherIdentification = [](const std::string& nomServeur) {
    if (identification) identification->NomServeur = nomServeur;
  };
  c.ReactiverIdentification = [] {
    if (ecranLicence) {
      ecranLicence->setEnabled(true);
      if (ecranLicence->BtnValider) ecranLicence->BtnValider->setEnabled(true);
    }
  };
  c.AnnulerIdentification = [] { MasquerIdentification(); };
  c.ValiderIdentificationControleur = [] {
    if (EcranLicenceServeur) EcranLicenceServeur->done(controls::mrOk);
  };
  c.MessageTemporise = [](const std::string& texte, const std::string& titre, uint32_t delai) {
    controls::OrzMessageTemporise(texte, titre, delai, controls::GM_Information, controls::mdbOk);
  };
  c.Message = [](const std::string& texte, const std::string& titre) {
    controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
  };
  // The cancel button is offered when annuler is true. Any result other than yes or no becomes
  // kReponseAnnuler, even when that button was not offered, so callers must handle this third
  // answer in both cases.
  c.Question = [](const std::string& texte, const std::string& titre, bool annuler) {
    const int r = controls::OrzMessageDlg(true, texte, titre, controls::GM_Confirmation,
                                          controls::mdbYes | controls::mdbNo | (annuler ? controls::mdbCancel : 0));
    return r == controls::mrYes ? reseau::kReponseOui : r == controls::mrNo ? reseau::kReponseNon : reseau::kReponseAnnuler;
  };
  c.TerminerSaisieSurPlace = [](bool valider) { return controls::TerminerSaisieSurPlace(!valider); };
  c.FermerToutesLesFiches = [] { return FermerToutesLesFiches(platform::EnFenetre(EcranClientNouveau)); };
  c.AfficherAttente = [](const std::string& texte) {
    if (patience) patience->Afficher(texte);
  };
  c.FermerAttente = &MasquerAttenteConnexion;
  c.AttendreModal = &AttendreReponseModale;
  // Lowers the flag and leaves the rest to AttendreReponseModale, which sees it at its next test,
  // leaves its loop and hides the wait window.
  c.FermerAttenteModale = [] { attenteModale = false; };
  // The base's transfer and reading show the program's one progress window.
  c.AfficherProgression = [](const std::string& texte, int32_t) {
    controls::AfficherProgression(shell::EcranPrincipal, texte);
  };
  // The module gives the maximum first and the position second, and the progress window takes them
  // the other way round. Both are integers, so the compiler would not notice a swap.
  c.Progresser = [](int32_t maximum, int32_t position) {
    controls::MettreAJourProgression(std::string(), position, maximum, false);
  };
  c.FermerProgression = [] { controls::FermerProgression(); };
  c.ChoisirFichierCopie = [](const std::string& titre, const std::string& propose, std::string& choisi) {
    const QString nom = QFileDialog::getSaveFileName(shell::EcranPrincipal, platform::VersQString(titre),
                                                     platform::VersQString(propose));
    // Qt returns an empty name when the user cancels; choisi is then left as it was.
    if (nom.isEmpty()) return false;
    choisi = platform::DepuisQString(nom);
    return true;
  };
  c.EspaceLibre = [](const std::string& dossier) {
    std::error_code erreur;
    // An empty folder stands for the current directory. The error_code form of space reports a
    // failure through erreur instead of throwing, and available counts the room this process may
    // use, which can be less than what is free.
    const auto espace = std::filesystem::space(dossier.empty() ? std::filesystem::path(".") : std::filesystem::path(dossier), erreur);
    // A disk that cannot be asked has no room for a copy.
    return erreur ? int64_t{0} : static_cast<int64_t>(espace.available);
  };
  c.Maintenant = &shell::MaintenantLocal;
  c.TexteVersion = [](const reseau::TypeVersion& v, bool controleur) {
    std::string texte;
    // The network layer has a version type of its own, so the five fields are copied one by one
    // into the one that FormaterVersion takes; their order must follow that type's declaration.
    shell::FormaterVersion(TypeVersion{v.Produit, v.Majeure, v.Mineure, v.Revision, v.Construction}, 4, true, false,
                           controleur ? shell::GenreProduitControleur : shell::GenreProduitServeur, texte);
    return texte;
  };
  c.TexteVersionClient = &TexteVersionClient;
  c.ViderCalendriers = [] {
    if (shell::EcranPrincipal) shell::EcranPrincipal->ViderCalendriers();
  };
  // The open base's full name without its extension, where a copy is proposed.
  c.NomBaseOuverte = [] { return ChangerExtension(NomFichierBase, ""); };
  // A received base gets the lists' column catalogue built from the static column tables.
  c.ConstruireCatalogueColonnes = [] { colonnes::ConstruireCatalogueColonnes(false); };
  // A server of another version is refused and its channel closed by this client, which the
  // channel does not report as a disconnection: the state moves as for one, so the machine
  // leaves the connecting states and, the refusal flag set, does not reconnect by itself.
  for (reseau::TKvClient* canal : {static_cast<reseau::TKvClient*>(&module->ClientDonnees),
                                   static_cast<reseau::TKvClient*>(&module->ClientLicences)}) {
    // The handler already in place is copied before it is replaced, and the lambda keeps its own
    // copy. Reading the channel's member from inside the lambda would make it call itself without
    // end.
    auto verifier = canal->OnVerifierVersionServeur;
    canal->OnVerifierVersionServeur = [verifier](reseau::TKvClient* k, const reseau::TypeVersion& version) {
      // A channel without an earlier handler accepts any version, and an existing handler alone
      // decides.
      const bool accepte = !verifier || verifier(k, version);
      // With connection mode 0 a refusal moves the client to state 2, the one the start window
      // also takes when it is built; with any other mode it moves to state 0. Both channels share
      // this rule.
      if (!accepte && module && reseau::CrochetsNet.FixerEtatClient)
        reseau::CrochetsNet.FixerEtatClient(module->ModeConnexionServeur == 0 ? 2 : 0);
      return accepte;
    };
  }
}

}  // namespace

reseau::TFicheNetClient* ModuleConnexion() { return module; }

// Mostly stores functions: the module and the windows are created later, when the application runs
// the Creer hooks. The message callbacks capture nothing, so they stay valid whatever windows
// exist.
void InstallerFichesConnexion() {
  // The network floor's information messages (log-in refusals, the shortcut's outcome, the
  // server's texts) and the user base's log-in dialog.
  reseau::AfficherInformationReseau = [](const std::string& texte, const std::string& titre) {
    controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
  };
  // The data floor's boxes (the tables' confirmations and information, the group composition's
  // titled messages) are the control library's: same kinds, buttons and answers.
  MessageDlgDonnees = [](const std::string& texte, uint8_t genre, uint8_t boutons) {
    return static_cast<int32_t>(controls::OrzMessageDlg(true, texte, std::string(), genre, boutons));
  };
  ServicesComposition.Message = [](const std::string& titre, const std::string& texte, uint8_t genre,
                                   uint8_t boutons) {
    return static_cast<int32_t>(controls::OrzMessageDlg(true, texte, titre, genre, boutons));
  };
  // A group's composition changed while some of its courses are closed to the user: how many kept
  // their former components.
  ServicesComposition.AvertirCoursNonModifies = [](int32_t nombre, const std::string& texte) {
    // With zero courses kept, nothing is displayed.
    if (nombre <= 0) return;
    // One course has a sentence of its own, without a number. For 3 courses the heading is two
    // texts, then 3, then a closing text, separated by spaces; in both cases the caller's text
    // follows on a new line.
    const std::string tete =
        nombre == 1 ? controls::TexteCle("SupAffCoursProtegeAucuneModifAffectee")
                    : controls::TexteCle("SupConstAttention_:3") + " " +
                          controls::TexteCle("SupConstVous_navez_pas_de_droit_dacc\xE9s_sur8") + " " +
                          std::to_string(nombre) + " " + controls::TexteCle("SupAffCoursDesCoursProtegesAucuneModifAffectees");
    controls::OrzMessageDlg(true, tete + "\n" + texte, std::string(), controls::GM_Information, controls::mdbOk);
  };
  // A resource change refused for lack of a right is told.
  CascadesRessources.MessageRefus = [](const std::string& texte, const std::string& titre) {
    controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
  };
  // A server's order this client refused is told for 15 s without waiting for the user.
  MessageTemporiseRegistre = [](const std::string& texte, const std::string& titre, uint32_t delai) {
    controls::OrzMessageTemporise(texte, titre, delai, controls::GM_Information, controls::mdbOk);
  };
  // The stand-alone base files' refusals (a read-only base or table file) are told to the user.
  AfficherMessageFichiers = [](const std::string& texte, const std::string& titre) {
    controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
  };
  // A socket error outside a channel's own handler: five seconds, without title.
  reseau::AfficherMessageTemporiseReseau = [](const std::string& texte, uint32_t delai) {
    controls::OrzMessageTemporise(texte, std::string(), delai, controls::GM_Information, controls::mdbOk);
  };
  // The network layer calls this with true and then false around a synchronous wait; the depth
  // counter lets such waits be nested.
  reseau::DesactiverAutresFenetres = &DesactiverSaisie;
  // The base stream's reading moves the progress window the module opened.
  ProgressionFluxBase = [](int32_t total, int32_t position) {
    controls::MettreAJourProgression(std::string(), position, total, false);
  };
  // Linking a subject to several teachers counts down in the counting wait window.
  ServicesRelationsRM.AfficherMessage = [](const std::string& texte) {
    controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Alerte, controls::mdbOk);
  };
  // The counter starts at the total and goes down: with 4 links it displays 4, then 3 after the
  // first step. Starting again replaces any window left from an earlier wait.
  ServicesRelationsRM.DebutAttente = [](int32_t total) {
    patienceRelations = std::make_unique<controls::TPatienceCompteur>(
        shell::EcranPrincipal, controls::TexteCle("SupConstTraitement_en_cours_...7"));
    patienceRelations->FixerCompteur(static_cast<uint32_t>(total));
    patienceRelations->AfficherEtPeindre();
  };
  // The position received is ignored and one is taken off at each call, so the count is right when
  // the caller reports each link once.
  ServicesRelationsRM.ProgressionAttente = [](int32_t) {
    if (patienceRelations) patienceRelations->Decrementer();
  };
  ServicesRelationsRM.FinAttente = [] { patienceRelations.reset(); };
  // Leaving the exclusive use (with its questions) closes the base; closing without it.
  shell::CrochetsPrincipal.QuitterExclusifEtFermerBase = [] { return module && module->QuitterConnexion(true); };
  shell::CrochetsPrincipal.FermerBase = [] {
    if (module) module->FermerBase(true);
  };
  controls::InstallerDialogueIdentification();
  // The protocol trace window, which the start window's command shows.
  InstallerFicheProtocole();
  shell::CrochetsClient& f = shell::Crochets;
  f.ModuleReseau.Creer = [] {
    const QStringList arguments = QCoreApplication::arguments();
    // The first argument after the program's name goes to the module, or an empty string when
    // there is none. The pointer is assigned before BrancherModule, which uses it.
    module = new reseau::TFicheNetClient(arguments.size() > 1 ? arguments[1].toStdString() : std::string());
    BrancherModule();
  };
  // The trace window goes before the module. The hooks stay in place while the module is destroyed
  // and are then replaced by an empty set, so none of the lambdas above remains reachable through
  // CrochetsNet.
  f.ModuleReseau.Liberer = [] {
    LibererFicheProtocole();
    delete module;
    module = nullptr;
    reseau::CrochetsNet = reseau::CrochetsNetClient{};
  };
  f.EcranClient.Creer = [] {
    // The constructor records the window in EcranClientNouveau, so the local pointer need not be
    // kept. BrancherEcranClient runs after the constructor, which has by then already put the
    // client in state 2.
    auto* ecran = new TEcranClientNouveau(*module);
    BrancherEcranClient(*ecran, *module);
  };
  // The destructor itself clears the global pointer, and deleting a null pointer does nothing, so
  // no test is needed.
  f.EcranClient.Liberer = [] { delete EcranClientNouveau; };
  f.EcranLicence.Creer = [] {
    // Needs the module, whose data channel and connection mode are used here. The lambdas below
    // read module without a test, so this object must not be used after the module is released.
    identification = new reseau::TIdentificationPlanning(module->ClientDonnees);
    identification->FixerEtatClient = [](int etat) {
      if (EcranClientNouveau) EcranClientNouveau->SetEtatClient(etat);
    };
    identification->FixerBaseDejaRecue = [](bool b) { module->BaseDejaRecue = b; };
    identification->BaseDejaRecue = [] { return module->BaseDejaRecue; };
    // The code and password go to two places, the state machine and the main window. The other two
    // identifiers are emptied in both, so that the two copies agree.
    identification->DonnerIdentifiants = [](const std::string& code, const std::string& motDePasse) {
      if (EcranClientNouveau) EcranClientNouveau->Machine.Identifiants = {code, motDePasse, std::string(), std::string()};
      if (shell::EcranPrincipal) {
        shell::EcranPrincipal->CodeUtilisateur = code;
        shell::EcranPrincipal->MotDePasse = motDePasse;
        shell::EcranPrincipal->NomLogin.clear();
        shell::EcranPrincipal->SecondIdentifiant.clear();
      }
    };
    ecranLicence = new controls::TEcranLicence(*identification, module->ModeConnexionServeur, shell::EcranPrincipal);
  };
  f.EcranLicence.Liberer = [] {
    // The window was built on *identification, so it is deleted first; the reverse order would
    // leave it holding a dead reference during its own destruction.
    delete ecranLicence;
    ecranLicence = nullptr;
    delete identification;
    identification = nullptr;
  };
  f.PatienceConnexion.Creer = [] { patience = new TFichePatienceConnexion(shell::EcranPrincipal); };
  f.PatienceConnexion.Liberer = [] {
    delete patience;
    patience = nullptr;
  };
  // Shown for the identification, the main window takes the data server's profile as current.
  shell::CrochetsPrincipal.PrendreProfilServeur = [] {
    if (module) reseau::IdentProfilServeurCourant = module->ClientDonnees.IdentProfilServeur;
  };
  shell::CrochetsPrincipal.MachineEtats = [](bool& fini) {
    // Without a start window, fini keeps the value that the caller gave it.
    if (EcranClientNouveau) EcranClientNouveau->Machine.Idle(fini);
  };
}

}  // namespace velcor::ecrans
