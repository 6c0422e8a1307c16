#pragma once
// The client's network data module: it owns the two channel components (the data channel to the
// data server of the chosen base, the controller channel to the directory server) and the
// connection settings, and ties their events to the rest of the program: the connection states of
// the start window, the loading of the base (database stream, user information, replay of the
// orders that arrived meanwhile), the server's settings changes, the messages shown on refusals
// and disconnections, the exclusive use of the base, and the close, save and copy of a connected
// base. The main window, the control library's windows and the screens come later or sit above:
// what the module asks of them goes through CrochetsNetClient, which the shell fills (tests fill
// it too); an empty hook does nothing (questions answer "no", closings close nothing).
//
// Connection states set here (the start window's machine reads them): 0 start, 2 search,
// 4 controller TCP open, 6 controller connected, 7 controller ready, 10 controller log-in refused,
// 15 controller log-in accepted, 18 data server connected, 19 identification, 20 log-in refused,
// 23 logged in (base to load), 25 base loaded.
//
// Server message (CM_ENVOYER_MESSAGE, 288 bytes): 0 kind | 16 date-time (double) | 24 string[255]
// text | 280 int32 minutes. Kind 0 a text, 1 the data server lost its controller (the text says
// in how many minutes, and at what time, it stops), 2 the controller is back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/Crochet.h"
#include "network/client/KvClient.h"
#include "network/users/DroitsUtilisateur.h"

class QTimer;

namespace velcor::reseau {

// Answers of a question box.
inline constexpr int kReponseOui = 6;
inline constexpr int kReponseNon = 7;
inline constexpr int kReponseAnnuler = 2;

// Reasons for taking the exclusive use (RaisonUsageExclusif), which choose the question's text.
inline constexpr int kRaisonCetteCommande = 0;
inline constexpr int kRaisonPlacementAutomatique = 1;
inline constexpr int kRaisonExport = 2;
inline constexpr int kRaisonRepartitionSalles = 3;

// The version this program puts in its host record: 5, 0, 6, 1 at offsets 289, 293, 297 and 301.
inline constexpr int kDecalageVersionHostClient = 289;

// What the client does without the program's screens: the tables tell whether a base is loaded,
// the disk its free space, the clock the time; a question gets its negative answer.
bool BaseChargeeParTables();
int64_t EspaceLibreDuDossier(const std::string& dossier);
double MaintenantHorloge();
std::string NomBaseOuverteParDefaut();
int QuestionSansReponse(const std::string& texte, const std::string& titre, bool annuler);
std::string TexteVersionSansControleur(const TypeVersion& version, bool controleur);

struct CrochetsNetClient {
  // The start window and the main window.
  TCrochet<void(int etat)> FixerEtatClient{"CrochetsNet.FixerEtatClient", "screens/admin/BrancherClient", SansEffet};
  TCrochet<int()> EtatClient{"CrochetsNet.EtatClient", "screens/admin/BrancherClient", 0};
  TCrochet<bool()> EcranClientExiste{"CrochetsNet.EcranClientExiste", "screens/admin/BrancherClient", true};
  TCrochet<bool()> EcranClientVisible{"CrochetsNet.EcranClientVisible", "screens/admin/BrancherClient", true};
  TCrochet<void()> RafraichirEcranClient{"CrochetsNet.RafraichirEcranClient", "screens/admin/BrancherClient", NonBranche};
  TCrochet<void()> RafraichirListesAdministration{"CrochetsNet.RafraichirListesAdministration", "screens/admin/BrancherClient", NonBranche};  // server profiles and users' administration
  TCrochet<void()> RafraichirParametresClient{"CrochetsNet.RafraichirParametresClient", "screens/admin/BrancherClient", NonBranche};
  TCrochet<void(bool visible)> AfficherPanneauDemarrage{"CrochetsNet.AfficherPanneauDemarrage", "shell/EcranPrincipal", SansEffet};
  TCrochet<void(const std::string& nomFichier)> MarquerBaseChargee{"CrochetsNet.MarquerBaseChargee", "shell/EcranPrincipal", SansEffet};  // TFichier: name, loaded
  TCrochet<void()> MarquerBaseNonChargee{"CrochetsNet.MarquerBaseNonChargee", "shell/EcranPrincipal", NonBranche};
  TCrochet<bool()> BaseChargee{"CrochetsNet.BaseChargee", "shell/EcranPrincipal", Repli(&BaseChargeeParTables)};
  TCrochet<void()> EffacerMarquesModificationFichier{"CrochetsNet.EffacerMarquesModificationFichier", "shell/EcranPrincipal", NonBranche};  // the base file's own mark
  TCrochet<void()> RafraichirBasesRecentes{"CrochetsNet.RafraichirBasesRecentes", "shell/EcranPrincipal", NonBranche};
  TCrochet<int()> OngletCourant{"CrochetsNet.OngletCourant", "shell/EcranPrincipal", 0};
  TCrochet<void(int onglet, bool force)> ActiverOngletPrincipal{"CrochetsNet.ActiverOngletPrincipal", "shell/EcranPrincipal", SansEffet};
  TCrochet<void()> AfficherFiltreSemaines{"CrochetsNet.AfficherFiltreSemaines", "shell/BarreSemaines", NonBranche};
  TCrochet<void()> ViderCalendriers{"CrochetsNet.ViderCalendriers", "shell/EcranPrincipal", NonBranche};
  TCrochet<void()> DesactiverCommandesModification{"CrochetsNet.DesactiverCommandesModification", "shell/FicheMenus", NonBranche};
  TCrochet<void()> RafraichirAffichageCourant{"CrochetsNet.RafraichirAffichageCourant", "shell/EcranPrincipal", SansEffet};
  TCrochet<void()> RafraichirFenetrePrincipale{"CrochetsNet.RafraichirFenetrePrincipale", "shell/EcranPrincipal", NonBranche};
  // The idle loop is asked to call AppliquerAvisDiffere on a later turn.
  TCrochet<void()> DemanderTourInactif{"CrochetsNet.DemanderTourInactif", "screens/admin/BrancherClient", NonBranche};
  // The profiles' records of the data visibility defaults (the access-rights relation of users and
  // groups): removed before a group's deletion is applied, added after a group's creation.
  TCrochet<void(uint32_t groupe)> RetirerGroupeDesDroitsAcces{"CrochetsNet.RetirerGroupeDesDroitsAcces", "shell/VisibiliteDonnees", SansEffet};
  TCrochet<void(uint32_t groupe, bool marque)> AjouterGroupeAuxDroitsAcces{"CrochetsNet.AjouterGroupeAuxDroitsAcces", "shell/VisibiliteDonnees", SansEffet};

  // The control library's messages and windows.
  TCrochet<void(const std::string& texte, const std::string& titre, uint32_t delai)> MessageTemporise{"CrochetsNet.MessageTemporise", "screens/admin/BrancherClient", SansEffet};
  TCrochet<void(const std::string& texte, const std::string& titre)> Message{"CrochetsNet.Message", "screens/admin/BrancherClient", SansEffet};
  // kReponseOui, kReponseNon or (with `annuler`) kReponseAnnuler.
  TCrochet<int(const std::string& texte, const std::string& titre, bool annuler)> Question{"CrochetsNet.Question", "screens/admin/BrancherClient", Repli(&QuestionSansReponse)};
  // True when an in-place entry was open (and is now ended, validated or cancelled).
  TCrochet<bool(bool valider)> TerminerSaisieSurPlace{"CrochetsNet.TerminerSaisieSurPlace", "screens/admin/BrancherClient", false};
  // True when a form other than the main ones was open (and is now closed).
  TCrochet<bool()> FermerToutesLesFiches{"CrochetsNet.FermerToutesLesFiches", "screens/admin/BrancherClient", false};
  TCrochet<void(const std::string& texte)> AfficherAttente{"CrochetsNet.AfficherAttente", "screens/admin/BrancherClient", SansEffet};
  TCrochet<void()> FermerAttente{"CrochetsNet.FermerAttente", "screens/admin/BrancherClient", NonBranche};
  // Shows the exclusive-use request's wait window modally until FermerAttenteModale; unset, the
  // module handles messages itself until the answer, the close of the connection or the end.
  TCrochet<void()> AttendreModal{"CrochetsNet.AttendreModal", "screens/admin/BrancherClient", SansEffet};
  TCrochet<void()> FermerAttenteModale{"CrochetsNet.FermerAttenteModale", "screens/admin/BrancherClient", NonBranche};
  TCrochet<void(const std::string& texte, int32_t maximum)> AfficherProgression{"CrochetsNet.AfficherProgression", "screens/admin/BrancherClient", SansEffet};
  TCrochet<void(int32_t maximum, int32_t position)> Progresser{"CrochetsNet.Progresser", "screens/admin/BrancherClient", SansEffet};
  TCrochet<void()> FermerProgression{"CrochetsNet.FermerProgression", "screens/admin/BrancherClient", NonBranche};
  TCrochet<void()> ReinitialiserFiltresListes{"CrochetsNet.ReinitialiserFiltresListes", "shell/FicheSelection", NonBranche};

  // The identification windows.
  TCrochet<void(const std::string& nomServeur)> AfficherIdentification{"CrochetsNet.AfficherIdentification", "screens/admin/BrancherClient", SansEffet};
  TCrochet<void()> ReactiverIdentification{"CrochetsNet.ReactiverIdentification", "screens/admin/BrancherClient", NonBranche};
  TCrochet<void()> AnnulerIdentification{"CrochetsNet.AnnulerIdentification", "screens/admin/BrancherClient", NonBranche};
  TCrochet<void()> ValiderIdentificationControleur{"CrochetsNet.ValiderIdentificationControleur", "screens/admin/BrancherClient", NonBranche};  // modal result OK

  // Screens and services above this floor.
  TCrochet<void()> ReinitialiserEtatCours{"CrochetsNet.ReinitialiserEtatCours", "screens/courses", NonBranche};
  TCrochet<void()> CreerFicheCours{"CrochetsNet.CreerFicheCours", "screens/courses", NonBranche};
  TCrochet<void()> ConstruireCatalogueColonnes{"CrochetsNet.ConstruireCatalogueColonnes", "screens/admin/BrancherClient", NonBranche};
  TCrochet<void()> CalculerTotauxRessources{"CrochetsNet.CalculerTotauxRessources", "accounting", NonBranche};
  TCrochet<void()> AppliquerVisibiliteRessources{"CrochetsNet.AppliquerVisibiliteRessources", "shell/VisibiliteDonnees", NonBranche};
  // A version's text; `controleur` picks the word of a controller, else of a server.
  TCrochet<std::string(const TypeVersion& version, bool controleur)> TexteVersion{"CrochetsNet.TexteVersion", "screens/admin/BrancherClient", Repli(&TexteVersionSansControleur)};
  TCrochet<std::string()> TexteVersionClient{"CrochetsNet.TexteVersionClient", "screens/admin/BrancherClient", std::string("5.0.6.1")};

  // Copies: the save dialog (false when cancelled), the open base's full name without extension,
  // the free bytes of a folder's disk.
  TCrochet<bool(const std::string& titre, const std::string& propose, std::string& choisi)> ChoisirFichierCopie{"CrochetsNet.ChoisirFichierCopie", "screens/admin/BrancherClient", false};
  TCrochet<std::string()> NomBaseOuverte{"CrochetsNet.NomBaseOuverte", "shell/EcranPrincipal", Repli(&NomBaseOuverteParDefaut)};
  TCrochet<int64_t(const std::string& dossier)> EspaceLibre{"CrochetsNet.EspaceLibre", "screens/admin/BrancherClient", Repli(&EspaceLibreDuDossier)};

  // The clock (a TDateTime: days since 30 December 1899); unset, the system's.
  TCrochet<double()> Maintenant{"CrochetsNet.Maintenant", "screens/admin/BrancherClient", Repli(&MaintenantHorloge)};
};
extern CrochetsNetClient CrochetsNet;

// The session's right to administer that the user may take (a potential administrator whose
// category for the profile is not administration).
extern bool DroitAdministrationPotentiel;

class TFicheNetClient {
 public:
  // DataModuleCreate: both channels made, wired and given their settings.
  explicit TFicheNetClient(std::string premierParametre = {});
  ~TFicheNetClient();
  TFicheNetClient(const TFicheNetClient&) = delete;
  TFicheNetClient& operator=(const TFicheNetClient&) = delete;

  TKvClientDonnees ClientDonnees;
  TKvClientLicences ClientLicences;

  uint8_t ModeConnexionServeur = 0;
  std::string PremierParametre;
  bool ReconnexionBloqueeControleur = false;
  bool ReconnexionBloqueeDonnees = false;
  double FinDeBlocageControleur = 0;
  double FinDeBlocageDonnees = 0;
  bool BaseDejaRecue = false;
  int RaisonUsageExclusif = kRaisonCetteCommande;
  // The search timer (30 minutes, started when the controller's channel opens): when it fires,
  // the controller's TCP connection closes.
  bool TimerRechercheActif() const;
  void SurTimerRecherche();
  // The data connection has ended (once per connection): back to the search or to the start, by
  // the connection mode; nothing when the start window does not exist.
  void DonneesFermees();

  const std::string& MessageDeconnexion() const { return messageDeconnexion_; }
  const std::string& TitreMessageDeconnexion() const { return titreDeconnexion_; }
  bool AvisDiffere() const { return avisDiffere_; }
  bool VerificationDroitsEnCours() const { return verificationDroits_; }

  void FermerBase(bool notifier);
  bool QuitterConnexion(bool changementConnexion);
  // True when the server saved the base (the modified marks are cleared only then).
  bool EnregistrerBase();
  void CreerCopieBase();
  void CopierBase(const std::string& nomFichier, bool demander, const std::string& titre, const std::string& texte);
  bool ChangerModeUsageExclusif(bool quitter, uint8_t action, bool requis);
  void AfficherMessageDeconnexion();
  void LireParametres();
  void EcrireParametres();
  void AfficherTrace() { ClientDonnees.AfficherTrace(); }
  bool DemandeModeExclusifPossible() const;
  void EffacerBlocagesReconnexion();
  void SignalerPerteDeConnexion(const std::string& texte);
  // The deferred exclusive-use notice, from the main window's idle loop: repeats the closings and
  // applies the notice once nothing was left to close.
  void AppliquerAvisDiffere();

  // Handlers (public for the shell and the tests).
  bool VerifierVersionServeur(TKvClient* canal, const TypeVersion& version);
  void ReponseLoginDonnees(int32_t ident, int32_t identEtendu, uint8_t statut, uint8_t resultat);
  void ReponseLoginControleur(uint8_t resultat);
  // Takes the stream's bytes: they are freed once copied into the stream the readers read.
  void LireStream(std::string flux, uint8_t genre);
  bool PreparerStream(std::string& flux, uint8_t genre);
  void ExecuterRequete(uint32_t commande, int32_t parametre, const uint8_t* donnees, int32_t taille);
  void DeconnexionDonnees(uint8_t cause, double date);
  void DeconnexionControleur(uint8_t cause, double date);
  void ErreurSocket(TKvClient* canal, TErrorEvent genre, int32_t& code);
  bool MessageServeur(const uint8_t* message, int32_t taille);
  void VerifierDroits();
  void ChangementModeExclusif(bool pris, uint8_t genre, bool validation, uint8_t action, int32_t demandeur,
                              const std::string& infos);
  bool ReceptionHostServeur(const uint8_t* host);

 private:
  void Brancher();
  void AfficherRefusLogin(uint8_t resultat, const std::string& identifiantsIncorrects, const std::string& code,
                          int32_t profil);
  void AccepterLogin(const std::string& code, int32_t profil);
  void BrancherCommun(TKvClient& canal);
  void FixerEtat(int etat);
  void FermerBaseInterne(bool notifier);
  void AppliquerAvis();
  double Maintenant() const;

  std::unique_ptr<QTimer> timerRecherche_;
  std::string messageDeconnexion_, titreDeconnexion_;
  bool verificationDroits_ = false;
  // The last exclusive-use notice.
  bool avisPris_ = false;
  uint8_t avisGenre_ = 0, avisAction_ = 0;
  bool avisValidation_ = false;
  std::string avisDemandeur_;
  bool avisDiffere_ = false;
  // Set once the current data connection's end was handled; cleared when the channel opens.
  bool fermetureDonneesVue_ = false;
  // Set when the server has told the user why the current data connection ends (a refused log-in,
  // a message of its own); its closing is then no network error to show.
  bool fermetureAnnoncee_ = false;
  bool attenteExclusif_ = false;  // a request for the exclusive use waits for its answer
  bool droitsConnus_ = false;
  EnsembleDroits droitsGroupe_{};
};

}  // namespace velcor::reseau
