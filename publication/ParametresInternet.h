#pragma once
// The one SMTP account every e-mail of the client goes through: its settings record, where it is
// kept (the current user's "Software\Velcor\Internet" key), what fills an empty setting (the
// system's default mail account and proxy keys, then "25" for the port), and the check that the
// account can send (server, port and sender name given). The password is kept scrambled, as
// The password is kept apart from the other settings, in the desktop's Secret Service when a
// session bus is there, else in a file of the user's settings folder that only its owner may read
// ("MotDePasseSMTP" beside the settings file); a value an older version left scrambled in the key
// is read once, moved there and cleared. The window that edits these settings is
// FicheParametreInternet.

#include <filesystem>
#include <functional>
#include <string>

#include "foundation/Crochet.h"

namespace velcor::publication {

inline constexpr char kCleInternet[] = "Software\\Velcor\\Internet";
inline constexpr char kCleComptesMessagerie[] = "Software\\Microsoft\\Internet Account Manager";
inline constexpr char kCleParametresProxy[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

struct TypeInfosInternet {
  std::string ServeurSmtp;    // "SMTP"
  std::string PortSmtp;       // "PortSMTP"
  std::string Email;          // "Email"
  std::string Nom;            // "Name"
  std::string RepondreA;      // "ReplyTo"
  std::string ServeurProxy;   // "ServeurProxy"
  std::string PortProxy;      // "PortProxy"
  bool UtiliserProxy = false;              // "UtiliserProxy"
  bool UtiliserAuthentificationSmtp = false;  // "UtiliserAuthentificationSMTP"
  std::string CompteSmtp;     // "CompteSMTP"
  std::string MotDePasseSmtp; // clear here; kept apart (LireMotDePasseSmtp)
  // The password may cross a link the server does not encrypt.
  bool AutoriserNonChiffre = false;  // "AutoriserAuthentificationNonChiffree"
  bool operator==(const TypeInfosInternet&) const = default;
};

// Hexadecimal texts: two upper-case digits a byte, high nibble first.
std::string OctetEnHexa(unsigned char octet);
std::string TexteEnHexa(const std::string& octets);
std::string HexaEnTexte(const std::string& hexa);
// Even length and only "0"-"9", "A"-"F" (lower case refused); the empty text is valid.
bool EstHexaValide(const std::string& hexa);

// The SMTP password where it is kept (empty when none), and its keeping (an empty one removed);
// false when it could be kept nowhere.
std::string LireMotDePasseSmtp();
bool EcrireMotDePasseSmtp(const std::string& motDePasse);
// The owner-only file that keeps the password without a Secret Service.
std::filesystem::path FichierMotDePasseSmtp();

// The system's default mail account (server, address, name, reply address) and proxy setting.
TypeInfosInternet LireRegistreWindows();
// The program's key and the kept password (an older version's scrambled value in the key moved
// to where the password is kept, then cleared; one that is not valid hexadecimal reads empty).
TypeInfosInternet LireRegistreVelcor();
// Writes every setting; texts cut to 255 characters, the password kept apart whole.
void EcrireRegistreVelcor(const TypeInfosInternet& infos);
// The program's values, an empty one taken from the system's, the SMTP port "25" when empty.
TypeInfosInternet InfosInternetInitiales();
// Server, SMTP port and sender name given.
bool InfosInternetNonVide(const TypeInfosInternet& infos);

// The settings for a sender: shows the settings window when asked (`forcer`) or when the
// settings are incomplete, unless `jamais`; answers whether they are complete, in `infos`.
bool DemanderInfosInternet(TypeInfosInternet& infos, bool forcer, bool jamais);
// The settings window, shown modally with the settings; answers them as they stand when it
// closed (the window floor fills it; without it the settings stay as read).
inline TCrochet<void(TypeInfosInternet& infos)> MontrerParametresInternet{"MontrerParametresInternet", "publication/FicheParametreInternet", SansEffet};

}  // namespace velcor::publication
