#pragma once
// One HTML e-mail and the SMTP client that sends it: sender, recipient, optional copy and blind
// copy, subject, HTML body lines, attached files. One client serves every message in turn: it
// connects once (Preparer), sends each message followed by a reset, and says goodbye when the
// caller is done (Fermer). While it waits for the server (15 seconds at most an answer) the
// message queue is pumped. Header values never carry a line break, so no typed text can add a
// header or a recipient; the subject and the display names travel encoded (RFC 2047,
// iso-8859-1), and an address must be plain ASCII.
//
// The link: TLS from the first byte on port 465, else STARTTLS whenever the server offers it,
// the server's certificate checked. The password is sent over a clear link only when the account
// allows it; otherwise a server that offers no STARTTLS is refused before AUTH.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/ObjetInterfacable.h"

namespace velcor::publication {

// The organisation's own mail domain: a message from it to anyone outside it is confirmed first.
inline constexpr char kDomaineInterne[] = "velcor.example";

// What the client waits for and trusts: 15 seconds for each answer, the system's certificate
// authorities (a file of them when given), and the port where TLS starts with the first byte. The
// tests shorten the wait, trust their server and move that port to theirs.
struct ReglagesSmtp {
  long AttenteSecondes = 15;
  std::string FichierAutorites;
  std::string PortTlsImplicite = "465";
};
ReglagesSmtp& ReglagesClientSmtp();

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
// "<address>", preceded by the name and a blank when there is one: in double quotes when it is
// ASCII, else as RFC 2047 encoded words.
std::string EnTeteAdresse(const std::string& adresse, const std::string& nom);
// A header text as it travels: unchanged when it is printable ASCII, else RFC 2047 encoded words
// ("=?iso-8859-1?Q?...?=", 75 characters at most each) separated by blanks.
std::string EncoderEnTete(const std::string& texte);
// The text after the first "@" (the whole address without one), blanks trimmed.
std::string DomaineAdresse(const std::string& adresse);
// A message from the organisation's domain to an outside address is confirmed first: true when it
// may go (not such a message, or the user confirmed).
bool ConfirmerEnvoiExterne(const std::string& adresseExpediteur, const std::string& nomDestinataire,
                           const std::string& adresseDestinataire);

struct TypeInfosInternet;
// The shared client configured from the account (made when missing), not connected yet.
void ConfigurerClientSmtp(const TypeInfosInternet& compte);
// A complete message (headers and body, lines ended by CR LF) sent as it stands through the shared
// client, which must be configured: connecting first when needed, then MAIL FROM the sender,
// RCPT TO the recipient, DATA, and RSET after. Answers 0 sent, 2 the connection could not be
// opened (a kept connection found dead is opened again once), 3 refused or timed out; the reason
// in `erreur`.
int32_t EnvoyerMessageBrut(const std::string& expediteur, const std::string& destinataire, const std::string& message,
                           std::string& erreur);

// The list of mails of the list report: it owns its objects.
class TListeMails : public std::vector<std::unique_ptr<TObject>> {};

// The error of a position, count or capacity out of a TOrzList's limits; its message is the
// text formatted with the faulty number.
class EListeErreur : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// A list of untyped pointers numbered from 1. Appending to a full list grows it by a quarter
// above a capacity of 64, by 16 above 8, by 4 otherwise. Count and capacity stay within 0 and
// kLimiteOrzList.
class TOrzList {
 public:
  static constexpr int32_t kLimiteOrzList = 134217727;

  TOrzList() = default;
  virtual ~TOrzList();
  TOrzList(const TOrzList&) = delete;
  TOrzList& operator=(const TOrzList&) = delete;

  // Appends the item; answers the new count, the item's position.
  int32_t Ajouter(void* element);
  void* Element(int32_t position) const;
  // Removes the item and closes the gap.
  void Supprimer(int32_t position);
  // Removes every nil item.
  void Compacter();
  void SetCapacite(int32_t capacite);
  // New slots are nil; the capacity grows to exactly the count when needed.
  void SetNombre(int32_t nombre);
  void Vider();
  void** Liste() { return elements_.data(); }
  int32_t Nombre() const { return nombre_; }
  int32_t Capacite() const { return static_cast<int32_t>(elements_.size()); }

 protected:
  virtual void Agrandir();
  // Raises the list error: `texte` holds "%d", replaced by `valeur`.
  [[noreturn]] virtual void Erreur(const char* texte, int32_t valeur) const;

 private:
  std::vector<void*> elements_;  // its size is the capacity
  int32_t nombre_ = 0;
};

}  // namespace velcor::publication
