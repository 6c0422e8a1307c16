/*
 * Composes mail text and sends it through one libcurl client shared by every caller.
 * ConfigurerClientSmtp has to fill that client before anything connects; a NOOP then opens the
 * connection, and each message is one transfer followed by RSET. TCourrierHTML::Envoyer lets
 * libcurl assemble the MIME parts, while EnvoyerMessageBrut streams a message its caller has
 * already composed. Each exchange sets its options afresh in Base and runs in Executer, whose
 * result decides whether the next message reconnects first. TOrzList, at the end, is independent
 * of the mail: a list of pointers it does not own.
 */
#include "publication/CourrierHTML.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <memory>

#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "publication/ParametresInternet.h"

namespace velcor::publication {

namespace {

constexpr size_t kLongueurLigne = 1000;
constexpr size_t kLongueurSujet = 100;

// A header value on one line: a line break would start another header.
std::string SurUneLigne(std::string texte) {
  // Each break character becomes a blank rather than vanishing, so the length stays the same: CR
  // LF turns into two blanks.
  for (char& c : texte)
    if (c == '\r' || c == '\n') c = ' ';
  return texte;
}

std::string Rogner(const std::string& s) {
  const size_t d = s.find_first_not_of(" \t");
  // A text of blanks alone gives an empty string; past this test the search from the end is sure
  // to find a character.
  if (d == std::string::npos) return std::string();
  return s.substr(d, s.find_last_not_of(" \t") - d + 1);
}

bool Ascii(const std::string& texte) {
  // Read as unsigned char: with a signed char, the bytes from 0x80 up would be negative and pass
  // for ASCII.
  for (unsigned char c : texte)
    if (c >= 0x80) return false;
  return true;
}

// Inside double quotes, a quote or a backslash is escaped.
std::string EntreGuillemets(const std::string& texte) {
  std::string q = "\"";
  for (char c : texte) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

// Swallows the server's answers, which libcurl would otherwise write to standard output. The full
// size must be returned, since a smaller count makes libcurl abort the transfer.
size_t Ignorer(char*, size_t taille, size_t nombre, void*) { return taille * nombre; }

// The shared SMTP client: one connection, kept in its multi handle between messages.
struct ClientSmtp {
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  // libcurl keeps this address and writes into it during a transfer, so the buffer lives as long
  // as the handle.
  char erreur[CURL_ERROR_SIZE] = {};
  std::string url, utilisateur, motDePasse, repondreA;
  bool authentification = false;
  // The port of implicit TLS (465): TLS from the first byte. Otherwise STARTTLS when offered, required when the
  // password must not cross a clear link.
  bool implicite = false, tlsExige = false;

  ClientSmtp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    easy = curl_easy_init();
    multi = curl_multi_init();
  }
  ~ClientSmtp() {
    // Freeing the multi handle closes its connection with a QUIT.
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
  }
  // Set by the last exchange: a failure may have lost the connection, so the next message opens
  // it again (the library reuses it when it is still alive).
  bool connecte = false;
  // The outcome of the last exchange, not a probe: a server that has hung up since then shows only
  // at the next command.
  bool Connecte() const { return connecte; }
  void Base() {
    // Clears the options of the previous exchange, such as its recipients or MIME body, but not
    // the live connection. Whatever an exchange needs must therefore be set after Base.
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, erreur);
    const ReglagesSmtp& reglages = ReglagesClientSmtp();
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, reglages.AttenteSecondes);
    // Limits the wait for each server response, not the whole transfer, so a large attachment may
    // take longer than this.
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, reglages.AttenteSecondes);
    // Left out for implicit TLS, where the smtps scheme already encrypts the link and there is no
    // STARTTLS to ask for.
    if (!implicite) curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(tlsExige ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!reglages.FichierAutorites.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, reglages.FichierAutorites.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Ignorer);
    // Keeps libcurl from using signals for its timeouts, which would be process-wide in a GUI
    // program.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (authentification) {
      curl_easy_setopt(easy, CURLOPT_USERNAME, utilisateur.c_str());
      curl_easy_setopt(easy, CURLOPT_PASSWORD, motDePasse.c_str());
    }
  }
  // Runs the transfer set on the easy handle, pumping the message queue meanwhile.
  CURLcode Executer() {
    // Emptied first so that Erreur cannot report the text of an earlier failure.
    erreur[0] = 0;
    curl_multi_add_handle(multi, easy);
    CURLcode resultat = CURLE_OK;
    bool fini = false;
    while (!fini) {
      int actifs = 0;
      curl_multi_perform(multi, &actifs);
      int restants = 0;
      // The end of a transfer is announced only through this queue; it is drained fully, and the
      // result kept is that of our own handle.
      while (CURLMsg* m = curl_multi_info_read(multi, &restants)) {
        if (m->msg == CURLMSG_DONE && m->easy_handle == easy) {
          resultat = m->data.result;
          fini = true;
        }
      }
      if (fini) break;
      // Sleeps until the socket is active or 20 ms have passed, so the window's events are served
      // during a slow answer without a busy loop.
      curl_multi_poll(multi, nullptr, 0, 20, nullptr);
      QCoreApplication::processEvents();
    }
    // The handle must leave the multi handle before it can be added again; the connection stays in
    // the multi handle's cache for the next exchange.
    curl_multi_remove_handle(multi, easy);
    connecte = resultat == CURLE_OK;
    return resultat;
  }
  // A command alone on the connection (connecting first when needed).
  CURLcode Commande(const char* commande) {
    // With no recipient set after Base, libcurl sends the custom request as a bare SMTP command
    // once connected and logged in.
    Base();
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, commande);
    curl_easy_setopt(easy, CURLOPT_NOBODY, 0L);
    return Executer();
  }
  std::string Erreur(CURLcode code) const {
    // The specific cases come first; otherwise libcurl's detailed text is preferred, and its
    // generic text for the code serves when the buffer is empty.
    if (code == CURLE_OPERATION_TIMEDOUT) return "426 Timeout";
    if (code == CURLE_USE_SSL_FAILED && tlsExige) return controls::TexteCle("CourrierHTMLConnexionNonChiffree");
    return erreur[0] ? std::string(erreur) : std::string(curl_easy_strerror(code));
  }
};

// Null until ConfigurerClientSmtp creates it, and null again after Fermer or a failed Preparer.
// Every TCourrierHTML object works on this one instance.
std::unique_ptr<ClientSmtp> client;

// The client must exist. NOOP changes nothing on the server, yet forces the connection, TLS and
// login, so account errors appear before any message is built.
bool Ouvrir(TCourrierHTML& courrier) {
  const CURLcode code = client->Commande("NOOP");
  if (code == CURLE_OK) return true;
  courrier.TexteErreur = client->Erreur(code);
  return false;
}

struct ListeCurl {
  // libcurl stores the pointer to the list without copying it, so a ListeCurl has to outlive the
  // transfer that uses it.
  curl_slist* l = nullptr;
  void Ajouter(const std::string& s) { l = curl_slist_append(l, s.c_str()); }
  ~ListeCurl() { curl_slist_free_all(l); }
};

}  // namespace

std::vector<std::string> PreparerCorpsCourrier(std::vector<std::string> lignes) {
  for (std::string& l : lignes) {
    // The search resumes at the CR LF that ends the match, since it may also begin the next one:
    // in CR LF . CR LF . CR LF both dots are doubled.
    for (size_t p = l.find("\r\n.\r\n"); p != std::string::npos; p = l.find("\r\n.\r\n", p + 4)) l.insert(p + 2, ".");
  }
  for (size_t i = 0; i < lignes.size(); ++i) {
    std::string& l = lignes[i];
    const size_t crlf = l.find("\r\n");
    size_t coupure = kLongueurLigne, saut = 0;
    // A break found within the first 1000 characters is the cut point, and its two characters are
    // dropped because the caller puts CR LF after each line.
    if (crlf != std::string::npos && crlf <= kLongueurLigne) coupure = crlf, saut = 2;
    // Nothing lies beyond the cut: a line of exactly 1000 characters without a break stays whole.
    if (coupure >= l.size()) continue;
    std::string reste = l.substr(coupure + saut);
    l.resize(coupure);
    // The loop then meets the carried text as part of the next line and cuts it again if needed: a
    // single line of 2500 characters ends as 1000, 1000 and 500.
    if (i + 1 < lignes.size()) lignes[i + 1].insert(0, reste);
    else lignes.push_back(std::move(reste));
  }
  return lignes;
}

std::string EncoderEnTete(const std::string& brut) {
  const std::string texte = SurUneLigne(brut);
  if (Ascii(texte)) return texte;
  // Q encoding with the characters allowed in a display name too.
  constexpr char kDebut[] = "=?iso-8859-1?Q?";
  // The limit of RFC 2047 for a whole encoded word. The opening takes 15 characters and the
  // closing 2, which leaves 58 for the codes.
  constexpr size_t kMot = 75;
  std::string resultat, mot;
  const auto fermer = [&] {
    // Closes the word being filled. The blank put between two words is ignored by mail readers, so
    // real blanks travel as "_" inside them.
    if (mot.empty()) return;
    if (!resultat.empty()) resultat += ' ';
    resultat += kDebut + mot + "?=";
    mot.clear();
  };
  for (unsigned char c : texte) {
    std::string code;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '!' || c == '*' ||
        c == '+' || c == '-' || c == '/')
      code = static_cast<char>(c);
    else if (c == ' ')
      code = "_";
    else
      code = "=" + OctetEnHexa(c);
    // Checked before the code is added, and the code goes in whole, so an "=XX" is never split
    // over two words.
    if (sizeof kDebut - 1 + mot.size() + code.size() + 2 > kMot) fermer();
    mot += code;
  }
  fermer();
  return resultat;
}

std::string EnTeteAdresse(const std::string& adresse, const std::string& nom) {
  const std::string a = "<" + SurUneLigne(adresse) + ">";
  if (nom.empty()) return a;
  const std::string n = SurUneLigne(nom);
  // Encoded words stay outside quotes, because RFC 2047 does not allow them in a quoted string and
  // readers would show them undecoded.
  return (Ascii(n) ? EntreGuillemets(n) : EncoderEnTete(n)) + " " + a;
}

std::string DomaineAdresse(const std::string& adresse) {
  const size_t p = adresse.find('@');
  return Rogner(p == std::string::npos ? adresse : adresse.substr(p + 1));
}

ReglagesSmtp& ReglagesClientSmtp() {
  // One instance for the whole program. The port is read when the client is configured and the
  // other settings at each exchange, so a change applies from then on.
  static ReglagesSmtp reglages;
  return reglages;
}

bool TCourrierHTML::ClientExiste() { return client != nullptr; }
bool TCourrierHTML::ClientConnecte() { return client && client->Connecte(); }

void ConfigurerClientSmtp(const TypeInfosInternet& compte) {
  if (!client) client = std::make_unique<ClientSmtp>();
  // The ports are compared as text. A match selects the smtps scheme below; port 587, with the
  // default settings, gives a plain smtp URL.
  client->implicite = compte.PortSmtp == ReglagesClientSmtp().PortTlsImplicite;
  client->url = (client->implicite ? "smtps://" : "smtp://") + compte.ServeurSmtp + ":" + compte.PortSmtp;
  client->repondreA = compte.RepondreA;
  // An account that asks for authentication but has no login name is treated as anonymous, and
  // Base then passes no credentials.
  client->authentification = compte.UtiliserAuthentificationSmtp && !compte.CompteSmtp.empty();
  client->utilisateur = compte.CompteSmtp;
  client->motDePasse = compte.MotDePasseSmtp;
  // TLS is compulsory only when there is a password to protect and the account does not accept a
  // clear link.
  client->tlsExige = client->authentification && !compte.AutoriserNonChiffre;
}

bool TCourrierHTML::Preparer() {
  TypeInfosInternet compte;
  bool ok = DemanderInfosInternet(compte, false, false);
  if (ok) {
    ConfigurerClientSmtp(compte);
    // The account replaces any sender the caller had set.
    AdresseExpediteur = compte.Email;
    NomExpediteur = compte.Nom;
    if (!client->Connecte()) ok = Ouvrir(*this);
  }
  // A failure leaves no half-configured client behind, so ClientExiste answers false and the next
  // Envoyer prepares again.
  if (!ok) client.reset();
  return ok;
}

bool ConfirmerEnvoiExterne(const std::string& adresseExpediteur, const std::string& nomDestinataire,
                           const std::string& adresseDestinataire) {
  // No question unless the sender is inside the organisation's domain and the recipient outside
  // it.
  if (DomaineAdresse(adresseExpediteur) != kDomaineInterne || DomaineAdresse(adresseDestinataire) == kDomaineInterne)
    return true;
  const int r = controls::OrzMessageDlg(
      true,
      "Confirmez l'envoi de cet email uniquement si le destinataire n'est pas un client : " + nomDestinataire + " \"" +
          adresseDestinataire + "\".",
      "Message interne : Envoi d'email \xE0 partir d'une base client !", controls::GM_Alerte,
      controls::mdbOk | controls::mdbCancel);
  return r == controls::mrOk;
}

namespace {

// Reading cursor over a message that is pointed to, not copied: the text must stay alive and
// unchanged during the transfer.
struct Lecture {
  const std::string* texte;
  size_t position = 0;
};

size_t LireMessage(char* tampon, size_t taille, size_t nombre, void* donnees) {
  auto* l = static_cast<Lecture*>(donnees);
  // Copies what fits in the buffer or what is left, whichever is smaller; at the end this is 0,
  // which libcurl takes as the end of the message.
  const size_t n = std::min(taille * nombre, l->texte->size() - l->position);
  std::memcpy(tampon, l->texte->data() + l->position, n);
  l->position += n;
  return n;
}

// The failures that tell the connection is gone rather than the message refused.
bool ConnexionPerdue(CURLcode code) {
  // A timeout is not among these codes, so it ends the sending instead of causing a second
  // attempt.
  return code == CURLE_COULDNT_CONNECT || code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR ||
         code == CURLE_GOT_NOTHING || code == CURLE_COULDNT_RESOLVE_HOST;
}

}  // namespace

int32_t EnvoyerMessageBrut(const std::string& expediteur, const std::string& destinataire, const std::string& message,
                           std::string& erreur) {
  erreur.clear();
  // Without a configured client the answer is 2 with an empty reason.
  if (!client) return 2;
  // Serves only to receive the error text that Ouvrir writes into a TCourrierHTML.
  TCourrierHTML ouverture;
  if (!client->Connecte() && !Ouvrir(ouverture)) {
    erreur = ouverture.TexteErreur;
    return 2;
  }
  const std::string de = "<" + SurUneLigne(expediteur) + ">";
  ListeCurl destinataires;
  destinataires.Ajouter("<" + SurUneLigne(destinataire) + ">");
  CURLcode code = CURLE_OK;
  for (int essai = 0; essai < 2; ++essai) {
    // A new cursor for each attempt, so the second one sends the message from its first byte.
    Lecture lecture{&message};
    client->Base();
    CURL* e = client->easy;
    curl_easy_setopt(e, CURLOPT_MAIL_FROM, de.c_str());
    curl_easy_setopt(e, CURLOPT_MAIL_RCPT, destinataires.l);
    curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, LireMessage);
    curl_easy_setopt(e, CURLOPT_READDATA, &lecture);
    // Gives libcurl the length in advance, which it can announce to servers that support the SIZE
    // extension.
    curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    code = client->Executer();
    curl_easy_setopt(e, CURLOPT_UPLOAD, 0L);
    // Leaves on success, after the second attempt, or on a failure that reconnecting would not
    // cure.
    if (code == CURLE_OK || essai > 0 || !ConnexionPerdue(code)) break;
    // A kept connection the server has closed: opened once more, or the server is gone.
    if (!Ouvrir(ouverture)) {
      erreur = ouverture.TexteErreur;
      return 2;
    }
  }
  if (code != CURLE_OK) {
    // Read before the RSET below, which clears the error buffer and stores its own result.
    erreur = client->Erreur(code);
    // The failed transfer left the client marked as disconnected; a RSET that succeeds abandons
    // the transaction and marks it connected again.
    client->Commande("RSET");
    return 3;
  }
  client->Commande("RSET");
  return 0;
}

bool TCourrierHTML::Envoyer() {
  if (!ConfirmerEnvoiExterne(AdresseExpediteur, NomDestinataire, AdresseDestinataire)) {
    TexteErreur = "Envoi annul\xE9";
    return false;
  }
  TexteErreur.clear();
  // An address travels as it is written: only ASCII goes through.
  for (const std::string* adresse : {&AdresseExpediteur, &AdresseDestinataire, &AdresseCopie, &AdresseCopieCachee}) {
    if (Ascii(*adresse)) continue;
    TexteErreur = controls::TexteCle("CourrierHTMLAdresseNonAscii");
    const size_t p = TexteErreur.find("%s");
    // The offending address takes the place of "%s" in the translated text, put on one line first.
    if (p != std::string::npos) TexteErreur.replace(p, 2, SurUneLigne(*adresse));
    return false;
  }
  if (!client && !Preparer()) return false;
  if (!client->Connecte() && !Ouvrir(*this)) return false;

  ListeCurl entetes, destinataires;
  entetes.Ajouter("From: " + EnTeteAdresse(AdresseExpediteur, NomExpediteur));
  entetes.Ajouter("Sender: " + EnTeteAdresse(AdresseExpediteur, NomExpediteur));
  if (!client->repondreA.empty()) entetes.Ajouter("Reply-To: <" + SurUneLigne(client->repondreA) + ">");
  entetes.Ajouter("To: " + EnTeteAdresse(AdresseDestinataire, NomDestinataire));
  if (!AdresseCopie.empty()) entetes.Ajouter("Cc: " + EnTeteAdresse(AdresseCopie, NomCopie));
  // Cut at 100 bytes before the encoding, so the cut cannot fall inside an encoded word.
  entetes.Ajouter("Subject: " + EncoderEnTete(Sujet.substr(0, kLongueurSujet)));
  destinataires.Ajouter("<" + SurUneLigne(AdresseDestinataire) + ">");
  if (!AdresseCopie.empty()) destinataires.Ajouter("<" + SurUneLigne(AdresseCopie) + ">");
  // The blind copy goes only into the envelope recipients; a header line would reveal it to the
  // others.
  if (!AdresseCopieCachee.empty()) destinataires.Ajouter("<" + SurUneLigne(AdresseCopieCachee) + ">");

  std::string corps;
  for (const std::string& l : PreparerCorpsCourrier(Corps)) corps += l + "\r\n";

  client->Base();
  CURL* e = client->easy;
  const std::string expediteur = "<" + SurUneLigne(AdresseExpediteur) + ">";
  curl_easy_setopt(e, CURLOPT_MAIL_FROM, expediteur.c_str());
  curl_easy_setopt(e, CURLOPT_MAIL_RCPT, destinataires.l);
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, entetes.l);
  curl_mime* mime = curl_mime_init(e);
  curl_mimepart* texte = curl_mime_addpart(mime);
  curl_mime_data(texte, corps.data(), corps.size());
  curl_mime_type(texte, "text/html; charset=iso-8859-1");
  // Turns the body's Latin-1 bytes into ASCII and keeps the transmitted lines short.
  curl_mime_encoder(texte, "quoted-printable");
  for (const std::string& f : PiecesJointes) {
    if (f.empty()) continue;
    curl_mimepart* piece = curl_mime_addpart(mime);
    curl_mime_filedata(piece, f.c_str());
    curl_mime_encoder(piece, "base64");
  }
  curl_easy_setopt(e, CURLOPT_MIMEPOST, mime);
  const CURLcode code = client->Executer();
  // Detached before it is freed, so the handle does not keep a pointer to released memory.
  curl_easy_setopt(e, CURLOPT_MIMEPOST, nullptr);
  curl_mime_free(mime);
  // Taken before the RSET, which overwrites the error buffer.
  if (code != CURLE_OK) TexteErreur = client->Erreur(code);
  // Reset, success or not, so the next message follows on the same connection.
  client->Commande("RSET");
  return code == CURLE_OK;
}

void TCourrierHTML::Fermer() { client.reset(); }

bool EnvoyerCourrierHtml(const std::string& destinataire, const std::string& sujet,
                         const std::vector<std::string>& lignes, const std::string& pieceJointe) {
  TCourrierHTML courrier;
  // Comes before the fields are filled because it supplies the sender from the account.
  if (!courrier.Preparer()) return false;
  courrier.AdresseDestinataire = destinataire;
  courrier.Sujet = sujet;
  courrier.Corps = lignes;
  if (!pieceJointe.empty()) courrier.PiecesJointes.push_back(pieceJointe);
  const bool envoye = courrier.Envoyer();
  // Releases the shared client even if it already existed before this call.
  TCourrierHTML::Fermer();
  return envoye;
}

// ---- TOrzList ----

namespace {
constexpr char kCapaciteHorsLimites[] = "Capacit\xE9 de liste hors limites (%d)";
constexpr char kCompteHorsLimites[] = "Compte de liste hors limites (%d)";
constexpr char kIndiceHorsLimites[] = "Indice de liste hors limites (%d)";
}  // namespace

TOrzList::~TOrzList() { Vider(); }

void TOrzList::Erreur(const char* texte, int32_t valeur) const {
  // The "%d" is replaced by hand, so the texts are not used as printf formats.
  std::string message = texte;
  const size_t p = message.find("%d");
  if (p != std::string::npos) message.replace(p, 2, std::to_string(valeur));
  throw EListeErreur(message);
}

void TOrzList::Agrandir() {
  const int32_t capacite = Capacite();
  // From empty the capacity goes 0, 4, 8, 12, 28, 44, 60, 76, 95: steps of 4, then 16, then a
  // quarter.
  const int32_t pas = capacite > 64 ? capacite / 4 : capacite > 8 ? 16 : 4;
  SetCapacite(capacite + pas);
}

int32_t TOrzList::Ajouter(void* element) {
  // When the growth would pass the limit, SetCapacite throws before anything has changed.
  if (nombre_ == Capacite()) Agrandir();
  elements_[static_cast<size_t>(nombre_)] = element;
  return ++nombre_;
}

void* TOrzList::Element(int32_t position) const {
  if (position < 1 || position > nombre_) Erreur(kIndiceHorsLimites, position);
  return elements_[static_cast<size_t>(position - 1)];
}

void TOrzList::Supprimer(int32_t position) {
  if (position < 1 || position > nombre_) Erreur(kIndiceHorsLimites, position);
  elements_.erase(elements_.begin() + (position - 1));
  // The erase shortened the vector, whose size is the capacity, so an empty slot is added back at
  // the end. The object pointed to is not freed.
  elements_.push_back(nullptr);  // the capacity stays
  --nombre_;
}

void TOrzList::Compacter() {
  // Goes backwards because Supprimer shifts the later items down; those still to be examined keep
  // their positions.
  for (int32_t i = nombre_; i >= 1; --i)
    if (elements_[static_cast<size_t>(i - 1)] == nullptr) Supprimer(i);
}

void TOrzList::SetCapacite(int32_t capacite) {
  // A capacity below the count is refused rather than dropping items.
  if (capacite < nombre_ || capacite > kLimiteOrzList) Erreur(kCapaciteHorsLimites, capacite);
  elements_.resize(static_cast<size_t>(capacite), nullptr);
  elements_.shrink_to_fit();
}

void TOrzList::SetNombre(int32_t nombre) {
  if (nombre < 0 || nombre > kLimiteOrzList) Erreur(kCompteHorsLimites, nombre);
  if (nombre > Capacite()) SetCapacite(nombre);
  // A reduced count leaves old pointers in the slots beyond it. Going from 5 to 2 and then to 4
  // clears slots 3 and 4 here, so they do not reappear.
  for (int32_t i = nombre_; i < nombre; ++i) elements_[static_cast<size_t>(i)] = nullptr;
  nombre_ = nombre;
}

void TOrzList::Vider() {
  // The count goes first: SetCapacite(0) would throw while items remain.
  SetNombre(0);
  SetCapacite(0);
}

}  // namespace velcor::publication
