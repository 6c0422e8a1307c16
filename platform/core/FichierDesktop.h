#pragma once
// The freedesktop desktop-entry file that stands for a shortcut: a launcher of a program with
// its arguments. Every text is escaped, so no value can add a line, a key or a field code.
//
// Layout (UTF-8, one "key=value" per line):
//   [Desktop Entry]
//   Type=Application
//   Name=<name>                 string escapes: \\ \n \t \r, and \s for a leading blank
//   Comment=<description>       only when given
//   Exec=<"target"> <"arg">...  every argument in double quotes with " ` $ \ escaped by '\',
//                               '%' doubled, then the whole value string-escaped
//   Path=<working folder>       only when given
//   Icon=<icon file>            only when given
//   Terminal=false
// Control characters other than newline, tab and carriage return become blanks.

#include <string>
#include <string_view>
#include <vector>

namespace velcor::platform {

struct ContenuFichierDesktop {  // all UTF-8
  std::string nom;
  std::string cible;
  std::vector<std::string> arguments;
  std::string dossierTravail;
  std::string description;
  std::string icone;
};

std::string TexteFichierDesktop(const ContenuFichierDesktop& contenu);

// One value of type string, escaped.
std::string EchapperValeurDesktop(std::string_view utf8);
// One argument of Exec, quoted (before the string escaping of the whole value).
std::string ArgumentExecDesktop(std::string_view utf8);

// Splits a command line written for the Windows convention: blanks separate arguments outside
// double quotes, 2n backslashes before a quote give n and the quote delimits, 2n+1 give n and a
// literal quote; other backslashes are literal.
std::vector<std::string> DecouperLigneDeCommande(std::string_view ligne);

}  // namespace velcor::platform
