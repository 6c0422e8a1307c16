#pragma once
// The client's connection state machine: the state byte (0 to 26) that the start window holds,
// its one setter, and the step that the main window's idle handler runs for the current state.
// It takes the client from the search of the controller to the steady state: 2 (re)connect,
// 3-7 controller searched, reached, connected and ready, 9 choice of a data server, 10-15
// administrator log-in on the controller, 16-18 data server connected, 19-22 identification and
// log-in, 23-24 loading, 25 loaded, 26 steady state; 0 asks a disconnection and 1 waits for the
// user. The network data module's events set states too (through the same setter).
//
// Everything the machine acts on (windows, channels, messages) is an EnvironnementConnexion of
// functions, filled by the program with the real windows and channels and by the tests with a
// recorder; an empty function does nothing (a question of it answers false).

#include <cstdint>
#include <functional>
#include <string>

namespace velcor::shell {

// The server profile that a choice found.
struct ProfilChoisi {
  bool Actif = false;       // a data server has it in service
  std::string PortTcp;      // a number or a service name
  std::string Adresse;      // dotted IPv4 address of its host
};

struct EnvironnementConnexion {
  // Windows.
  std::function<bool()> EcranClientExiste;
  std::function<bool()> MessageAffiche;  // the program's message box shows a message
  std::function<void()> RafraichirEcranClient;
  // Start view: main window hidden, start window shown (enabled or not), identification hidden.
  std::function<void(bool actif)> VueDemarrage;
  // Identification view: main window shown disabled, start window hidden, identification shown
  // (enabled with its validation control, or disabled).
  std::function<void(bool actif)> VueIdentification;
  // Main window shown (enabled or not); start, identification and wait windows hidden.
  std::function<void(bool actif)> VuePrincipale;
  std::function<void(bool actif)> ActiverFenetrePrincipale;
  std::function<void(const std::string& texte)> AfficherAttente;
  std::function<void()> MasquerAttente;
  // The controller identification window (administrator log-in).
  std::function<void(bool actif)> ActiverLicenceServeur;  // with its validation control
  std::function<void()> ValiderLicenceServeur;            // closed with the modal result OK
  // True when an in-place entry was open (now cancelled).
  std::function<bool()> TerminerSaisieSurPlace;
  // True when a form other than the start window, the profile window and the server-answer wait
  // window had to be closed.
  std::function<bool()> FermerAutresFiches;
  std::function<void(const std::string& texte, const std::string& titre, uint32_t delai)> MessageTemporise;
  std::function<void(const std::string& texte, const std::string& titre)> Message;
  // The steady state's idle update of the menus.
  std::function<void(bool& fini)> MettreAJourEtatMenus;
  std::function<void()> OuvrirChoixServeur;
  std::function<void()> FermerPages;

  // The network data module and its channels.
  std::function<uint8_t()> ModeConnexion;
  std::function<bool()> ControleurRefuse;
  std::function<bool()> DonneesRefuse;
  std::function<void()> DesactiverControleur;          // UDP and TCP
  std::function<void()> ActiverRechercheControleur;    // UDP
  std::function<bool()> ActiverConnexionControleur;    // TCP; false when it cannot
  std::function<void()> DesactiverRechercheControleur; // UDP
  std::function<void()> ActiverConnexionDonnees;       // TCP
  std::function<void(const std::string& port, const std::string& adresse)> DonnerServeurDonnees;
  std::function<void()> DemanderProfilsControleur;
  std::function<void()> DemanderProfilsDonnees;
  std::function<void(const std::string& code, const std::string& motDePasse, const std::string& nom,
                     const std::string& second)> LoginControleur;
  std::function<void(const std::string& code, const std::string& motDePasse, const std::string& nom,
                     const std::string& second)> LoginDonnees;
  std::function<void()> AnnulerModeUsage;  // use mode 0
  std::function<void()> DemanderBase;      // database stream, kind 0
  std::function<void()> FermerBase;
  std::function<void()> AfficherMessageDeconnexion;
  // The server profiles by exact name or by id; false when none matches.
  std::function<bool(const std::string& nom, ProfilChoisi& profil)> TrouverProfilParNom;
  std::function<bool(uint32_t id, ProfilChoisi& profil)> TrouverProfilParNumero;
  std::function<std::string(const char* cle)> Traduire;
};

// Credentials of the pending log-in, in the order the log-in steps pass them.
struct IdentifiantsConnexion {
  std::string CodeUtilisateur, MotDePasse, Nom, SecondIdentifiant;
};

class TMachineConnexion {
 public:
  TMachineConnexion() = default;

  EnvironnementConnexion Env;
  IdentifiantsConnexion Identifiants;
  // The server to choose automatically (at most 32 characters), cleared once used.
  std::string ServeurAChoisir;

  uint8_t EtatClient() const { return etat_; }
  // The only writer of the state; refreshes the start window.
  void SetEtatClient(int etat);

  // One step of the machine; `fini` becomes false when the state changed, so that the idle
  // handler is called again at once.
  void Idle(bool& fini);

  // The data server chosen by its profile's name (exact, at most 32 characters) or id.
  void ChoisirServeurParNom(const std::string& nom);
  void ChoisirServeurParNumero(uint32_t id);

 private:
  void Etape();
  // True when the turn may go on (nothing had to be ended or closed).
  bool VerifierDeconnexion();
  void Choisir(bool trouve, const ProfilChoisi& profil);

  uint8_t etat_ = 0;
};

}  // namespace velcor::shell
