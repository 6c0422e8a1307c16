#pragma once
// The logic of the controller identification window: a person logs in to the controller as an
// administrator before the start window opens the administration of servers or of users. The
// window proposes the supervisor's code "SPR" and an empty password; its validation hands the
// credentials to the connection state machine (state 12 sends the log-in on the controller
// channel) and warns when the typed user has no profile on the current server. The dialog
// (screens/admin) shows and forwards.

#include <cstdint>
#include <functional>
#include <string>

namespace velcor::shell {

inline constexpr char kCodeLicenceParDefaut[] = "SPR";
// The requested connection status sent with an administrator log-in (TypeStatutConnection).
inline constexpr uint8_t kStatutDemandeModif = 3;

class TLicenceServeur {
 public:
  std::string Code = kCodeLicenceParDefaut;
  std::string MotDePasse;

  // Showing: the default code, an empty password, the profile check.
  void Afficher();
  // Leaving an edit upper-cases its text (at most 3 characters for the code).
  static std::string Majuscules(const std::string& texte);
  // The validation: credentials to the machine, state 12, status asked of the controller, the
  // user base's last code, then the profile check.
  void Valider(const std::string& code, const std::string& motDePasse);
  // The warning for a user without profile on the current server; empty when none is due.
  std::string TexteAvertissement() const;

  // What the program provides.
  std::function<void(const std::string& code, const std::string& motDePasse)> DonnerIdentifiants;
  std::function<void(int etat)> FixerEtatClient;
  std::function<void(uint8_t statut)> FixerStatutDemande;
  std::function<void(const std::string& code)> FixerDernierCode;
  // The user of that code exists, is not the supervisor and has no profile on the current server
  // (which exists); gives that server's name.
  std::function<bool(const std::string& code, std::string& nomServeur)> SansProfilSurServeur;
  std::function<void(const std::string& texte)> Avertir;
  std::function<std::string(const char* cle)> Traduire;

 private:
  void ReactualiserCheckBoxes();
};

}  // namespace velcor::shell
