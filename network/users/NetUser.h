#pragma once
// The log-in dialog's logic: asks a user for his code and password, checks them against the
// local user base (three attempts; an empty code costs none) and, when a server profile is in
// use, that the user has a profile for it. The dialog itself is shown through AfficherDialogueIdentification,
// which the window floor fills; failures are told through AfficherInformationReseau.
// ControlerUtilisateur confirms a user before an administration task.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Crochet.h"
#include "network/transport/CommunicationTcp.h"

namespace velcor::reseau {

// What the dialog shows: its caption, the proposed code, whether the code may be changed.
struct EtatDialogueIdentification {
  std::string Titre;
  std::string Code;
  bool CodeVerrouille = false;
};
// What the user gave: OK or not, and the two texts (capitals).
struct SaisieIdentification {
  bool Valide = false;
  std::string Code;
  std::string MotDePasse;
};

// Shows the dialog modally once.
inline TCrochet<SaisieIdentification(const EtatDialogueIdentification&)> AfficherDialogueIdentification{"AfficherDialogueIdentification", "controls/PasswordDlg", SaisieIdentification{}};
// The program's version record, for the caption when no title is given.
inline TCrochet<TypeVersion()> VersionProduit{"VersionProduit", "shell/VersionProduit", TypeVersion{}};

extern std::string DernierCodeSaisi;  // "SPR" at program start

void FixerDernierCode(std::string_view code);
// The caption of the dialog: the title, else the connection text with the program's version.
std::string TitreDialogueIdentification(const std::string& titre);
// The id of the accepted user, or none (cancelled, or three failed attempts).
std::optional<uint32_t> DemanderIdentification(const std::string& titre, const std::string& code, bool codeVerrouille);
// Mode 0: the supervisor's password; 1: an administrator of the server profile; 2: a potential
// administrator.
bool ControlerUtilisateur(uint32_t profilServeur, int mode);
// The same check for the server profile in use, the dialog proposing `code` (empty: the last
// code typed); kind 2 (a potential administrator) guards the sending of a base to support.
bool ConfirmerMotDePasse(const std::string& code, int genre);

}  // namespace velcor::reseau
