#pragma once
// The logic of the identification window: the user gives his code and password for the planning
// (the base) that the data server serves, and may choose a connection mode. Valider stores the
// credentials, the requested status in the data channel, and moves the main window's connection
// state to 21 (log-in); Annuler closes the data channel's connection and goes back to the search
// (state 2) or to the start (state 0). The window (controls/EcranLicence.h) shows and forwards.

#include <cstdint>
#include <functional>
#include <string>

namespace velcor::reseau {

class TKvClient;

class TIdentificationPlanning {
 public:
  explicit TIdentificationPlanning(TKvClient& donnees) : donnees_(donnees) {}

  uint8_t StatutDemande = 9;  // 3 modification, 5 consultation, 9 automatic
  std::string CodeUtilisateur;
  std::string MotDePasse;
  std::string NomServeur;      // set when the host record arrives

  // The profile's name (or "???"), " - " and the server's name.
  std::string TexteNomPlanning() const;
  // FormShow: status 9, empty code and password.
  void Afficher();
  // The radio button of the status: 0 modification/administrator, 1 consultation, 2 automatic;
  // any other status becomes 3 (modification).
  int BoutonDuStatut();
  void ChoisirStatut(uint8_t statut) { StatutDemande = statut; }
  // Upper-cases both texts (given back); false and nothing more without a chosen server profile;
  // true when the window may close (the base was received meanwhile).
  bool Valider(std::string& code, std::string& motDePasse, bool& fait);
  void Annuler(uint8_t modeConnexionServeur);

  // What the main window and the data module provide.
  std::function<void(int etat)> FixerEtatClient;
  std::function<void(bool)> FixerBaseDejaRecue;
  std::function<bool()> BaseDejaRecue;
  std::function<void(const std::string& code, const std::string& motDePasse)> DonnerIdentifiants;

 private:
  TKvClient& donnees_;
};

}  // namespace velcor::reseau
