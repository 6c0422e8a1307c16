/*
 * Keeps sorted lists of recipients by record number, looks up an address only when it is needed,
 * and sends one HTML mail to each recipient who has one. TMailAEnvoyer::Envoyer drives a sending:
 * it converts the plain text once, then reuses a single TCourrierHTML for the whole list.
 * Separately, the last subject and text are kept in a small cache file; OctetsMessageMemorise
 * builds its bytes and LireOctetsMessageMemorise parses them, so the two must change together.
 */
#include "publication/EnvoiMail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>

#include "data/tables/Eleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/KvPath.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/BaseUtilisateurs.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TexteQt.h"
#include "publication/CourrierHTML.h"

namespace velcor::publication {

namespace {

constexpr int32_t kLongueurEmailEleve = 60;
// Bound in bytes on a file that is read back, 1 MiB with its two length fields counted.
constexpr size_t kTailleMaximumMessageMemorise = 1 << 20;

// Low byte first whatever the machine's own order: 260 gives 04 01 00 00.
void AjouterInt32(std::string& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Moves `position` past the length and the text, so that a second call finds the next field.
// `texte` is untouched on false. `position` must not exceed the size, or the subtraction would
// wrap.
bool LireChaineMemorisee(const std::string& octets, size_t& position, std::string& texte) {
  if (octets.size() - position < 4) return false;
  uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(static_cast<uint8_t>(octets[position + i])) << (8 * i);
  position += 4;
  // With 10 bytes left, a length of 10 is accepted and 11 is refused as a cut field.
  if (n > octets.size() - position) return false;
  texte = octets.substr(position, n);
  position += n;
  return true;
}

}  // namespace

void TListeDestinataireMail::Ajouter(uint32_t numero) {
  // The search needs a sorted list, and inserting at the place found keeps it sorted: in 3, 7 the
  // number 5 goes before 7, and a second 7 changes nothing.
  const auto place = std::lower_bound(elements_.begin(), elements_.end(), numero);
  if (place == elements_.end() || *place != numero) elements_.insert(place, numero);
}

uint32_t TListeDestinataireMail::Element(int32_t position) const {
  return position >= 1 && position <= Nombre() ? elements_[static_cast<size_t>(position - 1)] : 0;
}

int32_t TListeDestinataireMail::NombreAvecAdresse() const {
  return static_cast<int32_t>(std::count_if(elements_.begin(), elements_.end(),
                                            [this](uint32_t n) { return !AdresseDestinataire(genre_, n).empty(); }));
}

// Any kind other than teachers is looked up among the students. A table that is not there gives an
// empty address, and so does a resource that is not a teacher.
std::string AdresseDestinataire(uint8_t genre, uint32_t numero) {
  if (genre == kGenreDestinatairesEnseignants) {
    const auto* r = TableRessources != nullptr ? static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, numero)) : nullptr;
    return r != nullptr && r->Genre == kGenreEnseignant ? texte_court::Lire(r->Enseignant.Email, kLongueurEmail) : std::string();
  }
  const auto* e = TableEleves != nullptr ? static_cast<const TypeEleve*>(XiEnregistrement(TableEleves, numero)) : nullptr;
  return e != nullptr ? texte_court::Lire(e->Email, kLongueurEmailEleve) : std::string();
}

std::vector<std::string> CorpsHtmlDuTexte(const std::vector<std::string>& lignes) {
  std::vector<std::string> corps;
  corps.reserve(lignes.size());
  for (const std::string& ligne : lignes) {
    std::string h;
    for (const char c : ligne) {
      // Unsigned, because where char is signed a byte such as 0x80 would be negative and miss the
      // range test below.
      const auto o = static_cast<uint8_t>(c);
      switch (c) {
        case '&': h += "&amp;"; break;
        case '<': h += "&lt;"; break;
        case '>': h += "&gt;"; break;
        case '"': h += "&quot;"; break;
        default:
          if (o >= 0x80 && o < 0xA0) {
            // A Windows-1252 character that Latin-1 lacks (the euro sign, curly quotes...).
            const std::string utf8 = platform::Cp1252VersUtf8(std::string(1, c));
            const QString q = QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
            // Byte 0x80, the euro sign, is U+20AC and so becomes numeric entity 8364; 63 is the
            // question mark, used when the conversion gives nothing.
            h += "&#" + std::to_string(q.isEmpty() ? 63 : q.at(0).unicode()) + ";";
          } else {
            // Bytes from 0xA0 up pass unchanged, being the same characters in Windows-1252 and
            // Latin-1.
            h += c;
          }
      }
    }
    corps.push_back(h + "<BR>");
  }
  return corps;
}

void TMailAEnvoyer::ViderDestinataires() {
  Enseignants.Vider();
  Etudiants.Vider();
}

// A refusal does not stop the run: the remaining recipients are still tried and the result stays
// at kEnvoiRefus. With three members, one without an address, one refused and one accepted,
// `nombre` is 1 and the result 3.
uint8_t TMailAEnvoyer::Envoyer(uint8_t genre, int32_t& nombre) {
  nombre = 0;
  const TListeDestinataireMail& liste = genre == kGenreDestinatairesEnseignants ? Enseignants : Etudiants;
  if (liste.Nombre() == 0) return kEnvoiAucunDestinataire;
  TCourrierHTML courrier;
  if (!courrier.Preparer()) return kEnvoiCompteInutilisable;
  courrier.Sujet = Objet;
  courrier.Corps = CorpsHtmlDuTexte(Corps);
  uint8_t resultat = kEnvoiFait;
  for (uint32_t n : liste.Elements()) {
    const std::string adresse = AdresseDestinataire(genre, n);
    // Neither counted nor treated as a refusal, so a list without a single address ends as
    // kEnvoiFait with `nombre` at 0.
    if (adresse.empty()) continue;
    courrier.AdresseDestinataire = adresse;
    courrier.NomDestinataire.clear();
    // The same object serves each mail: an error text left by one would otherwise count against
    // the next.
    courrier.TexteErreur.clear();
    if (!courrier.Envoyer() || !courrier.TexteErreur.empty()) resultat = kEnvoiRefus;
    else ++nombre;
  }
  TCourrierHTML::Fermer();
  return resultat;
}

std::string DecrireDestinataires(int32_t regroupements, int32_t diplomes, int32_t td, int32_t options, int32_t etudiants,
                                 bool avecParties) {
  std::string texte;
  const auto ajouter = [&texte](int32_t n, const char* un, const char* plusieurs) {
    if (n <= 0) return;
    if (!texte.empty()) texte += ", ";
    texte += std::to_string(n) + " " + TraduireCle(n == 1 ? un : plusieurs);
  };
  if (avecParties) {
    ajouter(regroupements, "SupConstRegroupement", "SupConstRegroupements");
    ajouter(diplomes, "SupConstDiplome1", "SupConstDiplomes1");
    ajouter(td, "SupConstTd2", "SupConstTd2");
    ajouter(options, "SupConstOption2", "SupConstOptions2");
  }
  // Taken before the students are added, so that the closing bracket is written exactly when the
  // opening one was.
  const bool avant = !texte.empty();
  texte += avant ? " (" : " ";
  if (etudiants <= 0) texte += TraduireCle("EcrEnvoiMailAucunEtudiant");
  else if (etudiants == 1) texte += "1 " + TraduireCle("SupConstEtudiant");
  else texte += std::to_string(etudiants) + " " + TraduireCle("SupConstEtudiants");
  if (avant) texte += ")";
  return texte;
}

std::string FichierMessageMemorise() {
  std::string code = reseau::CodeUtilisateurConnecte;
  // Shortened before the check below, which therefore judges the text that really enters the name.
  // An empty code gives "TSMel.txt".
  if (code.size() > 3) code.resize(3);
  // A code that could not stand as a file name alone names no file of its own.
  if (!code.empty() && !TPath::NomSimple(code)) code.clear();
  const QString dossier = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Velcor");
  return platform::DepuisQString(dossier) + "/TSMel" + code + ".txt";
}

std::string OctetsMessageMemorise(const std::string& objet, const std::string& texte) {
  std::string o;
  AjouterInt32(o, static_cast<uint32_t>(objet.size()));
  o += objet;
  AjouterInt32(o, static_cast<uint32_t>(texte.size()));
  o += texte;
  return o;
}

// The subject must be read first, since it leaves `position` at the text's length. Bytes after the
// text are ignored.
bool LireOctetsMessageMemorise(const std::string& octets, std::string& objet, std::string& texte) {
  size_t position = 0;
  return LireChaineMemorisee(octets, position, objet) && LireChaineMemorisee(octets, position, texte);
}

bool LireMessageMemorise(std::string& objet, std::string& texte) {
  const std::string chemin = FichierMessageMemorise();
  // O_NOFOLLOW makes the opening fail on a symbolic link. The checks that follow use the
  // descriptor, so they concern the very file that is read.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat s {};
  // Only the user's own regular file is read.
  if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || s.st_uid != ::getuid() ||
      static_cast<size_t>(s.st_size) > kTailleMaximumMessageMemorise) {
    ::close(fd);
    return false;
  }
  std::string octets(static_cast<size_t>(s.st_size), '\0');
  size_t lus = 0;
  // A read may return fewer bytes than asked for, hence the loop; the end of the file or an error
  // leaves it early.
  while (lus < octets.size()) {
    const ssize_t n = ::read(fd, octets.data() + lus, octets.size() - lus);
    if (n <= 0) break;
    lus += static_cast<size_t>(n);
  }
  ::close(fd);
  // Drops the part that was not filled, so the parser sees a short file as cut rather than padded
  // with zeros.
  octets.resize(lus);
  return LireOctetsMessageMemorise(octets, objet, texte);
}

bool EcrireMessageMemorise(const std::string& objet, const std::string& texte) {
  const std::string chemin = FichierMessageMemorise();
  QDir().mkpath(QString::fromStdString(chemin.substr(0, chemin.rfind('/'))));
  ::unlink(chemin.c_str());
  // O_EXCL accepts only a file that does not exist yet, which is why the previous one is unlinked
  // first. The mode given here is still subject to the umask; fchmod then sets it exactly.
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::fchmod(fd, 0600);
  const std::string octets = OctetsMessageMemorise(objet, texte);
  size_t ecrits = 0;
  while (ecrits < octets.size()) {
    const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
    if (n <= 0) break;
    ecrits += static_cast<size_t>(n);
  }
  ::close(fd);
  return ecrits == octets.size();
}

}  // namespace velcor::publication
