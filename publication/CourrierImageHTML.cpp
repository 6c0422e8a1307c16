/*
 * Composes complete multipart/related messages, an HTML page with its images as parts of the mail,
 * and sends queues of them. Templates are filled by ProduirePage, which asks
 * SurRequeteParametreEMail for the value of each tag. An image adds both a tag for the page and a
 * base64 section, tied together by one name. TCourrierImageHTML then builds the text and passes it
 * to the shared SMTP client through EnvoyerMessageBrut. TListeCourrierHTML sends its mails over
 * one kept connection and reports the outcome once; the QrReport queue lets images be declared by
 * key first and their bytes be supplied later, before the sending.
 */
#include "publication/CourrierImageHTML.h"

#include <unistd.h>

#include <ctime>
#include <map>
#include <optional>

#include "controls/VclDialogue.h"
#include "kernel/Traduction.h"
#include "publication/CourrierHTML.h"
#include "publication/ProducteurPage.h"
#include "reports/engine/NoeudTexteHtml.h"

namespace velcor::publication {

namespace {

constexpr char kCrLf[] = "\r\n";

// The whole message; the HTML document goes in at CORPS_HTML, quoted-printable.
constexpr char kModeleEMail[] =
    "From: <#EXPEDITEUR>\r\n"
    "To: <#DESTINATAIRE>\r\n"
    "Subject: <#TITRE>\r\n"
    "MIME-Version: 1.0\r\n"
    "Content-Type: multipart/related; type=\"text/html\"; boundary=\"NouvelleSection<#IDENTIFIANT>\"\r\n"
    "Date: <#DATE>\r\n"
    "X-Mailer: <#VERSION>\r\n"
    "Message-Id: <#INF><#IDENTIFIANT>.<#PRODUIT>@<#NOM_RESEAU><#SUP>\r\n"
    "\r\n"
    "This is a multi-part message in MIME format.\r\n"
    "\r\n"
    "--NouvelleSection<#IDENTIFIANT>\r\n"
    "Content-Type: text/html; charset=\"iso-8859-1\"\r\n"
    "Content-Transfer-Encoding: quoted-printable\r\n"
    "\r\n"
    "<#CORPS_HTML>"
    "\r\n"
    "<#SECTIONS_IMAGES>\r\n"
    "\r\n"
    "--NouvelleSection<#IDENTIFIANT>--\r\n"
    "\r\n";

// The page carried by the message. Its TITRE is filled with escaped text, whereas the same tag in
// the message template gets the encoded header form.
constexpr char kModeleHtml[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
    "<html>\r\n"
    "  <head>\r\n"
    "    <meta http-equiv=\"Content-Type\"\r\n"
    "          content=\"text/html; charset=iso-8859-1\">\r\n"
    "    <title><#TITRE></title>\r\n"
    "  </head>\r\n"
    "  <body>\r\n"
    "    <!-- The images are parts of this message, named by cid: addresses (RFC 2111) -->\r\n"
    "  <#TEXTE_HTML>\r\n"
    "  <#BALISES_IMG>\r\n"
    "  </body>\r\n"
    "</html>\r\n";

// The second ">" after LARGEUR_IMAGE closes the img element. NOM_IMAGE has to equal the Content-ID
// of the image's section, or the reader cannot find the picture.
constexpr char kModeleBaliseImg[] =
    "    <div>\r\n"
    "      <img src=\"cid:<#NOM_IMAGE>\"\r\n"
    "           alt=\"<#HINT>\"\r\n"
    "           <#LARGEUR_IMAGE>><#LEGENDE_IMAGE>\r\n"
    "    </div>\r\n";

// The blank line ends the headers of the part. IDENTIFIANT must be the value used in the message's
// boundary, otherwise the part is not recognised.
constexpr char kModeleSectionImage[] =
    "--NouvelleSection<#IDENTIFIANT>\r\n"
    "Content-Type: <#TYPE_MIME>\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "Content-ID: <#INF><#NOM_IMAGE><#SUP>\r\n"
    "\r\n"
    "<#IMAGE_BASE64>\r\n";

std::string SansSauts(std::string texte) {
  // Breaks are removed, not replaced: "a", CR LF, "b" becomes "ab". That keeps a value from
  // starting a new header line.
  std::erase_if(texte, [](char c) { return c == '\r' || c == '\n'; });
  return texte;
}

// Without its trailing blanks and line ends.
std::string SansFin(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.pop_back();
  // Used on the accumulated image blocks, whose last line end would add to the ones the template
  // already writes.
  return s;
}

std::string NomReseau() {
  char nom[256] = {};
  // The buffer starts zeroed and its last byte is withheld from the call, so the name is
  // terminated even when truncated. A failure or an empty name gives "localhost".
  if (::gethostname(nom, sizeof nom - 1) != 0 || nom[0] == 0) return "localhost";
  // Restricted to plain characters because the name goes into the Message-Id.
  return NomImageSur(nom);
}

// Fourteen digits of local time, from the year down to the second. They serve both the section
// boundary and the Message-Id.
std::string Identifiant14() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char texte[32];
  std::strftime(texte, sizeof texte, "%Y%m%d%H%M%S", &local);
  return texte;
}

}  // namespace

std::string Base64EnLignes(const std::string& octets) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Bytes are read unsigned, since a negative char would spread its sign bits over the
  // neighbouring bytes of the group.
  const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
  const size_t n = octets.size();
  // Lines of 18 groups of 4 characters, then the last one (empty when the groups fill their lines:
  // 52 and 53 bytes fill a line as 54 do, padding included).
  const size_t groupes = (n + 2) / 3;
  // The exact final size, because the loop writes through a bare pointer without checks. For 100
  // bytes: 34 groups make 136 characters, plus 2 for one full line and 2 for the final break, 140
  // in all. Empty input gives just CR LF.
  std::string sortie(groupes * 4 + groupes / 18 * 2 + 2, '\0');
  char* s = sortie.data();
  for (size_t i = 0; i < n; i += 3) {
    // Bytes missing from the last group count as 0 and their characters become "=": the single
    // byte "A" (65) gives "QQ==".
    const uint32_t a = o[i], b = i + 1 < n ? o[i + 1] : 0, c = i + 2 < n ? o[i + 2] : 0;
    const uint32_t v = (a << 16) | (b << 8) | c;
    *s++ = kAlphabet[(v >> 18) & 63];
    *s++ = kAlphabet[(v >> 12) & 63];
    *s++ = i + 1 < n ? kAlphabet[(v >> 6) & 63] : '=';
    *s++ = i + 2 < n ? kAlphabet[v & 63] : '=';
    // 54 bytes make 18 groups, a line of 72 characters, below the 76 that MIME allows.
    if ((i + 3) % 54 == 0) *s++ = '\r', *s++ = '\n';
  }
  *s++ = '\r';
  *s++ = '\n';
  return sortie;
}

std::string EnQuotedPrintable(const std::string& texte) {
  static constexpr char kHexa[] = "0123456789ABCDEF";
  std::string sortie;
  // Only an estimate that saves reallocations; the string still grows if many bytes need a code.
  sortie.reserve(texte.size() + texte.size() / 8);
  size_t colonne = 0;
  const auto ajouter = [&](const std::string& code) {
    // Stops at 75 so that the "=" of the soft break makes 76, the most a quoted-printable line may
    // hold. The code is moved whole, so "=E9" is not cut in two.
    if (colonne + code.size() > 75) {
      sortie += "=\r\n";
      colonne = 0;
    }
    sortie += code;
    colonne += code.size();
  };
  for (size_t i = 0; i < texte.size(); ++i) {
    const auto c = static_cast<unsigned char>(texte[i]);
    // Only a CR LF pair is a real line end. A CR or LF alone is encoded as "=0D" or "=0A" further
    // down.
    if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') {
      sortie += kCrLf;
      colonne = 0;
      ++i;
      continue;
    }
    // A blank or tab in last position is encoded ("=20", "=09"), because mail servers may strip it
    // from the end of a line.
    const bool finDeLigne = i + 1 == texte.size() || texte[i + 1] == '\r';
    const bool sur = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !finDeLigne);
    if (sur) ajouter(std::string(1, static_cast<char>(c)));
    else ajouter(std::string{'=', kHexa[c >> 4], kHexa[c & 15]});
  }
  return sortie;
}

std::string DateRfc822(int64_t secondesUnix) {
  // Fixed English names, as the mail date format requires; strftime would follow the program's
  // locale.
  static constexpr const char* kJours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t t = static_cast<std::time_t>(secondesUnix);
  std::tm l{};
  localtime_r(&t, &l);
  // The offset from UTC in minutes, negative to the west.
  const long decalage = l.tm_gmtoff / 60;
  // The sign is printed apart from the digits. An offset of -12600 seconds is -210 minutes,
  // absolute value 210, written "-0330".
  const long absolu = decalage < 0 ? -decalage : decalage;
  char texte[64];
  std::snprintf(texte, sizeof texte, "%s, %d %s %04d %02d:%02d:%02d %c%02ld%02ld", kJours[l.tm_wday], l.tm_mday,
                kMois[l.tm_mon], l.tm_year + 1900, l.tm_hour, l.tm_min, l.tm_sec, decalage < 0 ? '-' : '+',
                absolu / 60, absolu % 60);
  return texte;
}

std::string NomImageSur(const std::string& nom) {
  std::string s = nom;
  for (char& c : s) {
    const bool garde = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '_' || c == '-';
    // Replaced one for one, so the length is kept: "plan 1.gif" becomes "plan_1.gif".
    if (!garde) c = '_';
  }
  return s;
}

std::string RognerTexte(const std::string& s) {
  // Line ends are trimmed too. Envoyer relies on this to drop the blank left when the first or the
  // last name is empty.
  const size_t d = s.find_first_not_of(" \t\r\n");
  if (d == std::string::npos) return std::string();
  return s.substr(d, s.find_last_not_of(" \t\r\n") - d + 1);
}

std::string TexteEnHtmlSurUneLigne(const std::string& texte, bool attribut) {
  std::string h;
  // The line breaks go before the escaping; `attribut` is handed on for text that sits inside a
  // quoted attribute, such as alt.
  rapports::TNoeudTexteHtml::EchapperTexte(nullptr, SansSauts(texte), h, attribut);
  return h;
}

std::string FormaterAdresse(const std::string& nom, const std::string& adresse) {
  // A readable form for the list of failures; the message's own headers use EnTeteAdresse, which
  // also encodes accents.
  const std::string a = "<" + SansSauts(adresse) + ">";
  return nom.empty() ? a : "\"" + SansSauts(nom) + "\" " + a;
}

std::string ListeEchecs(const std::vector<std::string>& echecs) {
  std::string texte;
  // At most ten names, to keep the dialogue small: with 12 failures, ten lines and then "...".
  for (size_t i = 0; i < echecs.size() && i < 10; ++i) {
    if (i > 0) texte += kCrLf;
    texte += " - " + echecs[i];
  }
  if (echecs.size() > 10) texte += std::string(kCrLf) + "...";
  return texte;
}

// ---- TCourrierImageHTML ----

TCourrierImageHTML::TCourrierImageHTML() : Identifiant(Identifiant14()) {}

bool TCourrierImageHTML::Preparer(bool forcer) {
  // A complete account is asked for once and then kept; `forcer` asks again.
  if (!compteObtenu_ || forcer) {
    TypeInfosInternet compte;
    const bool complet = DemanderInfosInternet(compte, false, false);
    UtiliserCompte(compte);
    // Must follow UtiliserCompte, which sets the flag to true whatever the account holds; an
    // incomplete one is put back to false here.
    compteObtenu_ = complet;
  }
  return compteObtenu_;
}

void TCourrierImageHTML::UtiliserCompte(const TypeInfosInternet& compte) {
  compte_ = compte;
  compteObtenu_ = true;
  // Derived values, to be recomputed whenever the account changes.
  expediteur_ = FormaterAdresse(compte_.Nom, compte_.Email);
  repondreA_ = compte_.RepondreA;
}

std::string TCourrierImageHTML::SurRequeteParametreEMail(const std::string& b) const {
  if (b == "IDENTIFIANT") return Identifiant;
  if (b == "EXPEDITEUR") {
    std::string e = EnTeteAdresse(compte_.Email, compte_.Nom);
    // The reply address adds a second header line inside the From value, so its own line breaks
    // are removed first. Without a reply address no such line appears.
    if (!repondreA_.empty()) e += std::string(kCrLf) + "Reply-To: " + SansSauts(repondreA_);
    return e;
  }
  if (b == "DESTINATAIRE") return EnTeteAdresse(adresseDestinataire_, nomDestinataire_);
  // The header form; Message intercepts this tag for the page.
  if (b == "TITRE") return EncoderEnTete(sujet_);
  if (b == "PRODUIT") return NomImageSur(produit_);
  if (b == "VERSION") return EncoderEnTete(version_);
  if (b == "TEXTE_HTML") return texteHtml_;
  if (b == "BALISES_IMG") return SansFin(balisesImg_);
  if (b == "SECTIONS_IMAGES") return SansFin(sectionsImages_);
  if (b == "NOM_IMAGE") return nomImage_;
  if (b == "LEGENDE_IMAGE") return legende_;
  if (b == "HINT") return TexteEnHtmlSurUneLigne(hint_, true);
  if (b == "TYPE_MIME") return typeMime_;
  if (b == "IMAGE_BASE64") return imageBase64_;
  if (b == "LARGEUR_IMAGE") return largeur_;
  // INF and SUP provide literal angle brackets where the templates need them right beside a tag.
  if (b == "INF") return "<";
  if (b == "SUP") return ">";
  // Computed when the message is produced, not when the object is created.
  if (b == "DATE") return DateRfc822(std::time(nullptr));
  if (b == "NOM_RESEAU") return NomReseau();
  // An unknown tag disappears from the result.
  return std::string();
}

void TCourrierImageHTML::AjouterImage(const std::string& nomImage, const std::string& hint, const std::string& typeMime,
                                      const std::string& octets, bool pleineLargeur, const std::string& legende) {
  AjouterImageBase64(nomImage, hint, typeMime, Base64EnLignes(octets), pleineLargeur, legende);
}

void TCourrierImageHTML::AjouterImageBase64(const std::string& nomImage, const std::string& hint,
                                            const std::string& typeMime, const std::string& base64, bool pleineLargeur,
                                            const std::string& legende) {
  // This member and those below hold the current image only and are read back through
  // SurRequeteParametreEMail, so they must be set before ProduirePage runs.
  nomImage_ = NomImageSur(nomImage);
  hint_ = hint;
  typeMime_ = SansSauts(typeMime);
  // Expected to be split into lines already, as Base64EnLignes does; it is inserted unchanged.
  imageBase64_ = base64;
  legende_ = legende;
  largeur_ = pleineLargeur ? "width = \"100%\"" : "";
  const auto valeur = [this](const std::string& b, const std::string&) { return SurRequeteParametreEMail(b); };
  // Tag and section are produced from the same cleaned name, which makes the cid address match the
  // Content-ID. Both texts accumulate in the order of the calls.
  balisesImg_ += ProduirePage(kModeleBaliseImg, valeur);
  sectionsImages_ += ProduirePage(kModeleSectionImage, valeur);
  // The section now holds the encoded bytes, so this second copy is released instead of staying in
  // memory with the mail.
  imageBase64_.clear();
  imageBase64_.shrink_to_fit();
}

std::string TCourrierImageHTML::Message() const {
  const auto valeur = [this](const std::string& b, const std::string&) -> std::string {
    if (b == "CORPS_HTML") {
      // In the document the subject is text of the page, not a header.
      const std::string html = ProduirePage(kModeleHtml, [this](const std::string& b2, const std::string&) {
        // Here the subject is escaped for HTML; the other tags take their usual values.
        return b2 == "TITRE" ? TexteEnHtmlSurUneLigne(sujet_, false) : SurRequeteParametreEMail(b2);
      });
      // Encoded after the page is complete, so the inserted texts are covered too. The image
      // sections stay outside, being base64 already.
      return EnQuotedPrintable(html);
    }
    return SurRequeteParametreEMail(b);
  };
  return ProduirePage(kModeleEMail, valeur);
}

int32_t TCourrierImageHTML::Envoyer(const std::string& prenom, const std::string& nom, const std::string& adresse,
                                    const std::string& sujet, const std::string& texteHtml, const std::string& produit,
                                    const std::string& version) {
  TexteErreur.clear();
  // Stops before any question or connection when the account lacks something.
  if (!Preparer(false)) return kCourrierCompteIncomplet;
  nomDestinataire_ = RognerTexte(prenom + " " + nom);
  adresseDestinataire_ = RognerTexte(adresse);
  sujet_ = sujet;
  texteHtml_ = texteHtml;
  produit_ = produit;
  version_ = version;
  // A sending the user declines gets the same code as a refusal, so a queue counts it among its
  // failures.
  if (!ConfirmerEnvoiExterne(compte_.Email, nomDestinataire_, adresseDestinataire_)) return kCourrierRefuse;
  // Has to precede EnvoyerMessageBrut, which does not create the client itself.
  ConfigurerClientSmtp(compte_);
  const int32_t resultat = EnvoyerMessageBrut(compte_.Email, adresseDestinataire_, Message(), TexteErreur);
  // A queue sets GarderConnexion so that its mails share one connection, and closes it itself at
  // the end.
  if (!GarderConnexion) TCourrierHTML::Fermer();
  return resultat;
}

// ---- Queues ----

TListeCourrierHTML::TListeCourrierHTML(std::string produit, std::string version)
    : produit_(std::move(produit)), version_(std::move(version)) {}

void TListeCourrierHTML::Ajouter(const std::string& prenom, const std::string& nom, const std::string& adresse,
                                 const std::string& sujet, const std::string& texteHtml) {
  // TypeMail takes the last name before the first name, the reverse of the parameters.
  mails_.push_back(TypeMail{nom, prenom, adresse, sujet, texteHtml, {}});
}

void TListeCourrierHTML::AjouterImages(const TTableauImage& images) {
  if (mails_.empty() || images.empty()) return;
  // The images go to the mail added last; without any mail the call has no effect.
  TTableauImage& cible = mails_.back().Images;
  cible.insert(cible.end(), images.begin(), images.end());
}

void TListeCourrierHTML::Vider() { mails_.clear(); }

bool TListeCourrierHTML::Envoyer() {
  // An empty queue answers false without showing a message.
  if (mails_.empty()) return false;
  const auto cle = [](const char* c) { return TraduireCle(c); };
  std::vector<std::string> echecs;
  // Each image's base64 text, made once for all the mails that share its bytes.
  std::map<const std::string*, std::string> encodees;
  std::optional<TypeInfosInternet> compte;
  try {
    for (const TypeMail& m : mails_) {
      TCourrierImageHTML courrier;
      courrier.GarderConnexion = true;
      // The first complete account obtained serves the following mails, so it is not asked for
      // again.
      if (compte) courrier.UtiliserCompte(*compte);
      else if (courrier.Preparer(false)) compte = courrier.Compte();
      for (const TypeImage& image : m.Images) {
        // An image declared but never supplied is left out, and the mail goes without it.
        if (!image.Donnees) continue;
        auto e = encodees.find(image.Donnees.get());
        if (e == encodees.end()) e = encodees.emplace(image.Donnees.get(), Base64EnLignes(*image.Donnees)).first;
        courrier.AjouterImageBase64(image.NomFichier, image.Hint, kTypeMimeGif, e->second, image.PleineLargeur != 0,
                                    image.Legende);
      }
      const int32_t r = courrier.Envoyer(m.Prenom, m.Nom, m.Adresse, m.Sujet, m.TexteHtml, produit_, version_);
      // These failures would strike the remaining mails as well, so the queue stops with one
      // message and is emptied.
      if (r == kCourrierCompteIncomplet || r == kCourrierConnexionImpossible) {
        TCourrierHTML::Fermer();
        controls::OrzMessageDlg(true,
                                cle("CourrierImageHTMLErrMsgVerifiez") + kCrLf + cle("CourrierImageHTMLErrMsgEtatConnexion") +
                                    kCrLf + cle("CourrierImageHTMLErrMsgConfigurationCompte"),
                                cle("CourrierImageHTMLErrMsgEnvoiEmailImpossible"), controls::GM_Information,
                                controls::mdbOk);
        Vider();
        return false;
      }
      // A refusal concerns one mail only: it is noted and the loop goes on.
      if (r == kCourrierRefuse) echecs.push_back(FormaterAdresse(RognerTexte(m.Prenom + " " + m.Nom), m.Adresse));
    }
  } catch (...) {
    // An exception must leave neither an open connection nor mails that a later call would send
    // again.
    TCourrierHTML::Fermer();
    Vider();
    throw;
  }
  TCourrierHTML::Fermer();
  // Taken before Vider, since the summary needs it. With 12 mails and 2 refused, the numbers shown
  // are 10 and 12.
  const int32_t total = Nombre();
  std::string resume = std::to_string(total - static_cast<int32_t>(echecs.size())) + " " +
                       cle("CourrierImageHTMLErrMsgEmailSur") + " " + std::to_string(total) + " " +
                       cle("CourrierImageHTMLErrMsgEnvoyes");
  // The outcome once: under the error title when some mail was refused.
  const bool succes = echecs.empty();
  if (!succes) resume += std::string(kCrLf) + cle("CourrierImageHTMLErrMsgListeEmail") + kCrLf + ListeEchecs(echecs);
  controls::OrzMessageDlg(true, resume,
                          cle(succes ? "CourrierImageHTMLEnvoiEmailReussi" : "CourrierImageHTMLErrMsgErreurEnvoiEmail"),
                          controls::GM_Information, controls::mdbOk);
  Vider();
  return succes;
}

void TListeCourrierImageHTMLQrReport::DeclarerImage(int32_t cle, const std::string& legende, const std::string& hint) {
  if (mails_.empty()) return;
  // A placeholder without bytes; FournirImage fills it in later.
  mails_.back().Images.push_back(TypeImage{legende, hint, std::string(), nullptr, 0});
  // Keeps the key lists parallel to the mails: those without images get an empty list, and each
  // key has the index of its image.
  cles_.resize(mails_.size());
  cles_.back().push_back(cle);
}

void TListeCourrierImageHTMLQrReport::FournirImage(int32_t cle, const std::string* octets, const std::string& nomFichier,
                                                   bool pleineLargeur) {
  if (octets == nullptr || cle <= 0) return;
  // One copy shared by all images with this key, which lets Envoyer encode the bytes only once.
  const auto partage = std::make_shared<const std::string>(*octets);
  // Goes through all the mails, since one key may be declared in several; both bounds are tested
  // because the last mails may have no key list yet.
  for (size_t m = 0; m < mails_.size() && m < cles_.size(); ++m)
    for (size_t i = 0; i < cles_[m].size() && i < mails_[m].Images.size(); ++i)
      if (cles_[m][i] == cle) {
        TypeImage& image = mails_[m].Images[i];
        image.Donnees = partage;
        image.NomFichier = nomFichier;
        image.PleineLargeur = pleineLargeur ? 1 : 0;
      }
}

void TListeCourrierImageHTMLQrReport::Vider() {
  TListeCourrierHTML::Vider();
  // Emptied along with the mails, or the old keys would be matched with the images of the next
  // batch.
  cles_.clear();
}

}  // namespace velcor::publication
