#pragma once
// The one SMTP account every e-mail of the client goes through: its settings record, where it is
// kept (the current user's "Software\Velcor\Internet" key), what fills an empty setting (the
// system's default mail account and proxy keys, then "25" for the port), and the check that the
// account can send (server, port and sender name given). The password is kept scrambled, as
// upper-case hexadecimal text. The window that edits these settings is FicheParametreInternet.

#include <functional>
#include <string>

#include "foundation/Crochet.h"

namespace velcor::publication {

inline constexpr char kCleInternet[] = "Software\\Velcor\\Internet";
inline constexpr char kCleComptesMessagerie[] = "Software\\Microsoft\\Internet Account Manager";
inline constexpr char kCleParametresProxy[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
// A password keeps at most this many characters through the scrambling.
inline constexpr int kLongueurMotDePasseSmtp = 12;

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
  std::string MotDePasseSmtp; // "MotDePasseSMTP", clear here
  bool operator==(const TypeInfosInternet&) const = default;
};

// Hexadecimal texts: two upper-case digits a byte, high nibble first.
std::string OctetEnHexa(unsigned char octet);
std::string TexteEnHexa(const std::string& octets);
std::string HexaEnTexte(const std::string& hexa);
// Even length and only "0"-"9", "A"-"F" (lower case refused); the empty text is valid.
bool EstHexaValide(const std::string& hexa);

// The system's default mail account (server, address, name, reply address) and proxy setting.
TypeInfosInternet LireRegistreWindows();
// The program's key, all eleven settings (a password that is not valid hexadecimal reads empty).
TypeInfosInternet LireRegistreVelcor();
// Writes all eleven; texts cut to 255 characters, the password freshly scrambled.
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
inline TCrochet<void(TypeInfosInternet& infos)> MontrerParametresInternet{"MontrerParametresInternet", "publication/FicheParametreInternet", NonBranche};

}  // namespace velcor::publication
