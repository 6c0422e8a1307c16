#pragma once
// The log file of the base: plain text to which the repair reports are appended. It lies in the
// base's folder, named after the program with the extension ".LOG" (the base "D/N.SMP" run by the
// program "velcor" writes "D/velcor.LOG"); when that folder cannot be written, or no base file is
// open (a base held by a server), in the user's data folder ($XDG_DATA_HOME/Velcor, by default
// $HOME/.local/share/Velcor). The file is UTF-8 text with CRLF line ends, the callers supplying
// CP1252 texts and their "\r\n". While a client writes it, it holds an exclusive lock on it: another
// client cannot open it meanwhile and leaves it alone.

#include <string>

// The path the log is written to (created folders aside); empty when no folder can be found.
std::string CheminJournal();

// Opens (creating it when absent) and locks the log, at its end; false when it cannot.
bool OuvrirJournal();
void FermerJournal();
// Appends the text, converted to UTF-8, then closes the log; nothing for an empty text or a log that
// cannot be opened.
void AjouterAuJournal(const std::string& texte);
