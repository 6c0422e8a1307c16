#pragma once
// One HTML e-mail and the SMTP client that sends it: sender, recipient, optional copy and blind
// copy, subject, HTML body lines, attached files. One client serves every message in turn: it
// connects once (Preparer), sends each message followed by a reset, and says goodbye when the
// caller is done (Fermer). While it waits for the server (15 seconds at most an answer) the
// message queue is pumped. Header values never carry a line break, so no typed text can add a
// header or a recipient.

#include <string>
#include <vector>

namespace velcor::publication {

// The organisation's own mail domain: a message from it to anyone outside it is confirmed first.
inline constexpr char kDomaineInterne[] = "velcor.example";

class TCourrierHTML {
 public:
  std::string AdresseExpediteur;
  std::string NomExpediteur;
  std::string AdresseDestinataire;
  std::string NomDestinataire;
  std::string AdresseCopie;
  std::string NomCopie;
  std::string AdresseCopieCachee;
  std::string Sujet;
  std::string TexteErreur;  // empty after a success
  std::vector<std::string> PiecesJointes;
  std::vector<std::string> Corps;

  // The shared client made, configured from the account and connected; false when the account
  // is incomplete (the error text left as it was) or the connection failed (its reason).
  bool Preparer();
  // Sends this message (reconnecting when needed); false with the reason in the error text.
  bool Envoyer();
  // Ends the SMTP dialogue and releases the shared client.
  static void Fermer();
  // Whether the shared client exists and is connected.
  static bool ClientExiste();
  static bool ClientConnecte();
};

// One HTML mail through the account, from start to end (prepared, sent, closed): false when the
// account is not usable or the sending failed. The senders that take a mail function get this.
bool EnvoyerCourrierHtml(const std::string& destinataire, const std::string& sujet,
                         const std::vector<std::string>& lignes, const std::string& pieceJointe);

// The body as it is sent: "CR LF . CR LF" inside a line doubled to "CR LF .. CR LF", then every
// line cut at its first line break or at 1000 characters, the rest carried to the front of the
// next line (or to a new last line).
std::vector<std::string> PreparerCorpsCourrier(std::vector<std::string> lignes);
// "<address>", preceded by the name in double quotes and a blank when there is one.
std::string EnTeteAdresse(const std::string& adresse, const std::string& nom);
// The text after the first "@" (the whole address without one), blanks trimmed.
std::string DomaineAdresse(const std::string& adresse);

}  // namespace velcor::publication
