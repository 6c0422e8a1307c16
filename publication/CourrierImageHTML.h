#pragma once
// HTML e-mails that show images inline: one message per recipient, a multipart/related document
// of our own (one HTML part, quoted-printable, and one base64 part per image, each referenced by
// its content identifier) handed as it stands to the shared SMTP client; and the queues that
// collect recipients with their images, send them on one connection and show the outcome.
//
// Outside texts never shape the message: names and the subject travel without line breaks and
// encoded when not ASCII, an image name keeps only letters, digits, ".", "_" and "-" (it is also a
// Content-ID), the alternative text is escaped as an attribute. MAIL FROM carries the account's
// address.
//
// An image's bytes are shared by every mail of a queue that shows it: a timetable sent to a
// whole teaching team is held once.
//
// Base64 lines: 72 characters (54 bytes) each ended by CR LF, then a last shorter line, empty when
// the length is a multiple of 54: 55 bytes give 72 characters and 4 ending in "==", 54 bytes
// give 72 characters and an empty line.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "publication/ParametresInternet.h"

namespace velcor::publication {

// Send results.
inline constexpr int32_t kCourrierEnvoye = 0;
inline constexpr int32_t kCourrierCompteIncomplet = 1;
inline constexpr int32_t kCourrierConnexionImpossible = 2;
inline constexpr int32_t kCourrierRefuse = 3;

inline constexpr char kTypeMimeGif[] = "image/gif";

struct TypeImage {
  std::string Legende;  // may hold HTML
  std::string Hint;
  std::string NomFichier;
  std::shared_ptr<const std::string> Donnees;  // none: left out of the message
  uint8_t PleineLargeur = 0;
};
using TTableauImage = std::vector<TypeImage>;

// The bytes in base64 lines as above.
std::string Base64EnLignes(const std::string& octets);
// The text quoted-printable: lines of 76 characters at most (soft breaks "="), CR LF kept as the
// line breaks, "=", bytes outside printable ASCII and a blank ending a line written "=XX".
std::string EnQuotedPrintable(const std::string& texte);
// "ddd, d mmm yyyy hh:mm:ss +hhmm" in English, the local offset from UTC.
std::string DateRfc822(int64_t secondesUnix);
// The letters, digits, ".", "_" and "-" of a name, "_" for anything else.
std::string NomImageSur(const std::string& nom);
// Without surrounding blanks and line ends.
std::string RognerTexte(const std::string& texte);
// The text escaped for HTML ("&", "<", ">", and '"' in an attribute), its line breaks dropped.
std::string TexteEnHtmlSurUneLigne(const std::string& texte, bool attribut);
// "<address>", preceded by the name in double quotes and a blank when there is one; line breaks
// dropped. The failure list shows it.
std::string FormaterAdresse(const std::string& nom, const std::string& adresse);
// The first 10 entries, each after " - ", separated by CR LF, then CR LF and "..." past 10.
std::string ListeEchecs(const std::vector<std::string>& echecs);

class TCourrierImageHTML {
 public:
  // The identifier from the date and time (local, "yyyymmddhhnnss").
  TCourrierImageHTML();
  // The account, read once (or again when forced); whether it is complete.
  bool Preparer(bool forcer);
  // The account another mail of the queue obtained: not read again for each mail.
  void UtiliserCompte(const TypeInfosInternet& compte);
  const TypeInfosInternet& Compte() const { return compte_; }
  void AjouterImage(const std::string& nomImage, const std::string& hint, const std::string& typeMime,
                    const std::string& octets, bool pleineLargeur, const std::string& legende);
  // The same with the bytes already in base64 lines (an image shared by the mails of a queue is
  // encoded once).
  void AjouterImageBase64(const std::string& nomImage, const std::string& hint, const std::string& typeMime,
                          const std::string& base64, bool pleineLargeur, const std::string& legende);
  // 0 sent, 1 account incomplete, 2 connection or authentication failed, 3 refused, timed out or
  // cancelled at the confirmation of a mail leaving the organisation.
  int32_t Envoyer(const std::string& prenom, const std::string& nom, const std::string& adresse,
                  const std::string& sujet, const std::string& texteHtml, const std::string& produit,
                  const std::string& version);
  // The whole message as it is sent (after Envoyer's values are set).
  std::string Message() const;
  // The value of a tag of the three templates.
  std::string SurRequeteParametreEMail(const std::string& balise) const;

  std::string Identifiant;
  // Left open after sending, for the next mail of a queue (which closes it at the end).
  bool GarderConnexion = false;
  std::string TexteErreur;

 private:
  TypeInfosInternet compte_;
  bool compteObtenu_ = false;
  std::string expediteur_, repondreA_;
  std::string nomDestinataire_, adresseDestinataire_, sujet_, produit_, version_, texteHtml_;
  std::string balisesImg_, sectionsImages_;
  std::string nomImage_, legende_, hint_, typeMime_, imageBase64_, largeur_;
};

class TListeCourrierHTML {
 public:
  struct TypeMail {
    std::string Nom, Prenom, Adresse, Sujet, TexteHtml;
    TTableauImage Images;
  };

  TListeCourrierHTML(std::string produit, std::string version);
  virtual ~TListeCourrierHTML() = default;
  TListeCourrierHTML(const TListeCourrierHTML&) = delete;
  TListeCourrierHTML& operator=(const TListeCourrierHTML&) = delete;

  void Ajouter(const std::string& prenom, const std::string& nom, const std::string& adresse, const std::string& sujet,
               const std::string& texteHtml);
  // Appends the images to the last mail (their bytes shared, not copied); nothing when the queue
  // or the array is empty.
  void AjouterImages(const TTableauImage& images);
  // Sends every mail on one connection and shows the outcome; true when every mail went.
  bool Envoyer();
  virtual void Vider();

  int32_t Nombre() const { return static_cast<int32_t>(mails_.size()); }
  const TypeMail& Mail(int32_t i) const { return mails_[static_cast<size_t>(i)]; }

 protected:
  std::vector<TypeMail> mails_;

 private:
  std::string produit_, version_;
};

class TListeCourrierImageHTML : public TListeCourrierHTML {
 public:
  using TListeCourrierHTML::TListeCourrierHTML;
};

// The queue of a report whose pages come after its recipients: images declared by key (a page
// number) and supplied page by page.
class TListeCourrierImageHTMLQrReport : public TListeCourrierHTML {
 public:
  using TListeCourrierHTML::TListeCourrierHTML;
  // An image without data on the last mail, with that key; nothing when the queue is empty.
  void DeclarerImage(int32_t cle, const std::string& legende, const std::string& hint);
  // Every declared image of that key gets the bytes, the name and the flag; nothing for a key
  // of 0 or less or without bytes.
  void FournirImage(int32_t cle, const std::string* octets, const std::string& nomFichier, bool pleineLargeur);
  void Vider() override;

 private:
  std::vector<std::vector<int32_t>> cles_;  // per mail, in the order of its images
};

}  // namespace velcor::publication
