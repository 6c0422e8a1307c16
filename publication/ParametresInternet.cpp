/*
 * Reads, completes and stores the SMTP settings, keeping the password apart from the rest.
 * InfosInternetInitiales takes the program's own values and fills the empty ones from the
 * system's; DemanderInfosInternet builds on it, may show the window through its hook, and stores
 * the result. The password goes to the Secret Service when there is a session bus and the service
 * answers, else to an owner-only file. The hexadecimal helpers serve the scrambled password of the
 * registry key, which LireRegistreVelcor moves to the new place.
 */
#include "publication/ParametresInternet.h"

#include <fcntl.h>
// glib names members "signals", a word Qt's headers (precompiled with every unit) define.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "foundation/VCLRegis.h"
#include "network/transport/Codage.h"
#include "platform/core/MagasinReglages.h"

namespace velcor::publication {

namespace fs = std::filesystem;

namespace {

constexpr char kChiffres[] = "0123456789ABCDEF";

// Expects a digit that EstHexaValide accepts: "7" gives 7 and "C" gives 12, but a lower-case "a"
// would give 42.
int ValeurChiffre(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// Counts bytes: a text of 300 is cut to its first 255, a shorter one comes back whole.
std::string Court(const std::string& texte) { return texte.substr(0, 255); }

// Names both the registry value of the scrambled password and the file that replaces it.
constexpr char kValeurMotDePasse[] = "MotDePasseSMTP";

// The Secret Service is reached over the session bus; without one it is not tried (the library
// would try to start a bus of its own).
bool BusSession() {
  const char* adresse = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return adresse != nullptr && *adresse != '\0';
}

// The schema name and the attribute pair identify the stored item, so changing either one makes a
// password already kept impossible to find. The entry with a null name ends the attribute list.
const SecretSchema* Schema() {
  static const SecretSchema schema = {"org.velcor.Messagerie.SMTP",
                                      SECRET_SCHEMA_NONE,
                                      {{"compte", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

// false when the service could not be asked.
bool LireSecret(std::string& motDePasse, bool& trouve) {
  GError* erreur = nullptr;
  // A null result means either an error or no such password, and erreur tells them apart. The
  // attribute value is a constant, so there is one password whatever account name is set.
  gchar* valeur = secret_password_lookup_sync(Schema(), nullptr, &erreur, "compte", "smtp", nullptr);
  if (erreur != nullptr) {
    g_error_free(erreur);
    return false;
  }
  trouve = valeur != nullptr;
  if (valeur != nullptr) {
    motDePasse = valeur;
    // libsecret allocated this text, and its own function wipes the memory before freeing it.
    secret_password_free(valeur);
  }
  return true;
}

bool EcrireSecret(const std::string& motDePasse) {
  GError* erreur = nullptr;
  // Clearing answers false when there was nothing to remove, so success is judged there by the
  // absence of an error.
  const bool ok = motDePasse.empty()
                      ? (secret_password_clear_sync(Schema(), nullptr, &erreur, "compte", "smtp", nullptr), erreur == nullptr)
                      : secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Velcor : mot de passe SMTP",
                                                   motDePasse.c_str(), nullptr, &erreur, "compte", "smtp", nullptr);
  if (erreur != nullptr) g_error_free(erreur);
  return ok;
}

// The file is read only when it is a plain file of this user that no one else may read.
bool LireFichierSecret(std::string& motDePasse) {
  const fs::path fichier = FichierMotDePasseSmtp();
  if (fichier.empty()) return false;
  // O_NOFOLLOW makes the open fail on a symbolic link, and the checks use fstat on the open
  // descriptor, so they concern the very file that is read.
  const int fd = ::open(fichier.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat etat {};
  // The mask 077 covers the rights of group and others: mode 0600 leaves 0 and passes, mode 0640
  // leaves 040 and is refused.
  const bool sur = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid() &&
                   (etat.st_mode & 077) == 0 && etat.st_size < 65536;
  std::string lu;
  if (sur) {
    char tampon[4096];
    for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) > 0;) lu.append(tampon, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!sur) return false;
  motDePasse = lu;
  return true;
}

// Written whole under a temporary name made owner-only from the start, then renamed over.
bool EcrireFichierSecret(const std::string& motDePasse) {
  const fs::path fichier = FichierMotDePasseSmtp();
  if (fichier.empty()) return false;
  std::error_code e;
  if (motDePasse.empty()) {
    fs::remove(fichier, e);
    return !e;
  }
  fs::create_directories(fichier.parent_path(), e);
  fs::path provisoire = fichier;
  provisoire += ".tmp";
  // A temporary file left by an interrupted write would make the O_EXCL open fail.
  fs::remove(provisoire, e);
  const int fd = ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The umask can take bits away from the mode given to open; this sets exactly 0600.
  bool ok = ::fchmod(fd, 0600) == 0;
  // write may take fewer bytes than asked, so the loop goes on from what was written.
  for (size_t ecrit = 0; ok && ecrit < motDePasse.size();) {
    const ssize_t n = ::write(fd, motDePasse.data() + ecrit, motDePasse.size() - ecrit);
    ok = n > 0;
    if (ok) ecrit += static_cast<size_t>(n);
  }
  // The call stands before "&& ok" here and on the next line, so the descriptor is closed after a
  // failed write too. The data reaches the disk before the rename makes it the current file.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) fs::rename(provisoire, fichier, e);
  if (!ok || e) {
    fs::remove(provisoire, e);
    return false;
  }
  return true;
}

}  // namespace

fs::path FichierMotDePasseSmtp() {
  const fs::path reglages = platform::FichierReglages(platform::PorteeReglages::Utilisateur);
  return reglages.empty() ? fs::path() : reglages.parent_path() / kValeurMotDePasse;
}

// A service that answers without a password leads to the file as well, which finds one written
// while no bus was there.
std::string LireMotDePasseSmtp() {
  std::string motDePasse;
  bool trouve = false;
  if (BusSession() && LireSecret(motDePasse, trouve) && trouve) return motDePasse;
  motDePasse.clear();
  LireFichierSecret(motDePasse);
  return motDePasse;
}

bool EcrireMotDePasseSmtp(const std::string& motDePasse) {
  if (BusSession() && EcrireSecret(motDePasse)) {
    // Kept by the service: no copy stays in the file.
    EcrireFichierSecret(std::string());
    return true;
  }
  return EcrireFichierSecret(motDePasse);
}

std::string OctetEnHexa(unsigned char octet) { return {kChiffres[octet >> 4], kChiffres[octet & 0x0F]}; }

std::string TexteEnHexa(const std::string& octets) {
  std::string hexa;
  hexa.reserve(octets.size() * 2);
  for (char c : octets) hexa += OctetEnHexa(static_cast<unsigned char>(c));
  return hexa;
}

// "4A" gives 4 * 16 + 10 = 74, the letter J. A last digit without its pair is dropped, and the
// empty text gives an empty one.
std::string HexaEnTexte(const std::string& hexa) {
  std::string octets;
  for (size_t i = 0; i + 1 < hexa.size(); i += 2)
    octets += static_cast<char>(ValeurChiffre(hexa[i]) * 16 + ValeurChiffre(hexa[i + 1]));
  return octets;
}

bool EstHexaValide(const std::string& hexa) {
  if (hexa.size() % 2 != 0) return false;
  for (char c : hexa)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

TypeInfosInternet LireRegistreWindows() {
  TypeInfosInternet infos;
  vclregis::TRegistre r;
  std::string compte;
  r.LireChaineUtilisateurDe(kCleComptesMessagerie, "Default Mail Account", compte);
  if (!compte.empty()) {
    const std::string cle = std::string(kCleComptesMessagerie) + "\\Accounts\\" + compte;
    r.LireChaineUtilisateurDe(cle, "Smtp Server", infos.ServeurSmtp);
    r.LireChaineUtilisateurDe(cle, "SMTP Email Address", infos.Email);
    r.LireChaineUtilisateurDe(cle, "SMTP Display Name", infos.Nom);
    r.LireChaineUtilisateurDe(cle, "SMTP Reply To Email Address", infos.RepondreA);
  }
  std::string proxy;
  r.LireChaineUtilisateurDe(kCleParametresProxy, "ProxyServer", proxy);
  // "proxy:8080" gives the server "proxy" and the port "8080"; "proxy" alone gives the port "80";
  // an empty value leaves both empty.
  const size_t deuxPoints = proxy.find(':');
  if (deuxPoints != std::string::npos) {
    infos.ServeurProxy = proxy.substr(0, deuxPoints);
    infos.PortProxy = proxy.substr(deuxPoints + 1);
  } else {
    infos.ServeurProxy = proxy;
    infos.PortProxy = proxy.empty() ? std::string() : std::string("80");
  }
  return infos;
}

TypeInfosInternet LireRegistreVelcor() {
  TypeInfosInternet infos;
  vclregis::TRegistre r;
  r.Racine = kCleInternet;
  r.LireChaineUtilisateur("SMTP", "", infos.ServeurSmtp);
  r.LireChaineUtilisateur("PortSMTP", "", infos.PortSmtp);
  r.LireChaineUtilisateur("Email", "", infos.Email);
  r.LireChaineUtilisateur("Name", "", infos.Nom);
  r.LireChaineUtilisateur("ReplyTo", "", infos.RepondreA);
  r.LireChaineUtilisateur("ServeurProxy", "", infos.ServeurProxy);
  r.LireChaineUtilisateur("PortProxy", "", infos.PortProxy);
  r.LireChaineUtilisateur("CompteSMTP", "", infos.CompteSmtp);
  infos.UtiliserProxy = r.LireEntierUtilisateur("UtiliserProxy", 0) == 1;
  infos.UtiliserAuthentificationSmtp = r.LireEntierUtilisateur("UtiliserAuthentificationSMTP", 0) == 1;
  infos.AutoriserNonChiffre = r.LireEntierUtilisateur("AutoriserAuthentificationNonChiffree", 0) == 1;
  infos.MotDePasseSmtp = LireMotDePasseSmtp();
  // An older version's scrambled value: moved once where the password is kept, then cleared
  // (left in place when it could be kept nowhere, so that it is not lost).
  std::string hexa;
  r.LireChaineUtilisateur(kValeurMotDePasse, "", hexa);
  if (!hexa.empty()) {
    // An invalid text leaves ancien empty and deplace true, so the value is simply cleared. The
    // same happens when a password is already kept, as that one wins over the old value.
    const std::string ancien = EstHexaValide(hexa) ? reseau::TCustomCodage::Decoder(HexaEnTexte(hexa)) : std::string();
    bool deplace = true;
    if (infos.MotDePasseSmtp.empty() && !ancien.empty()) {
      infos.MotDePasseSmtp = ancien;
      deplace = EcrireMotDePasseSmtp(ancien);
    }
    if (deplace) r.EcrireChaineUtilisateur(kValeurMotDePasse, "");
  }
  return infos;
}

void EcrireRegistreVelcor(const TypeInfosInternet& infos) {
  vclregis::TRegistre r;
  r.Racine = kCleInternet;
  r.EcrireChaineUtilisateur("SMTP", Court(infos.ServeurSmtp));
  r.EcrireChaineUtilisateur("PortSMTP", Court(infos.PortSmtp));
  r.EcrireChaineUtilisateur("Email", Court(infos.Email));
  r.EcrireChaineUtilisateur("Name", Court(infos.Nom));
  r.EcrireChaineUtilisateur("ReplyTo", Court(infos.RepondreA));
  r.EcrireChaineUtilisateur("ServeurProxy", Court(infos.ServeurProxy));
  r.EcrireChaineUtilisateur("PortProxy", Court(infos.PortProxy));
  r.EcrireChaineUtilisateur("CompteSMTP", Court(infos.CompteSmtp));
  r.EcrireEntierUtilisateur("UtiliserProxy", infos.UtiliserProxy ? 1 : 0);
  r.EcrireEntierUtilisateur("UtiliserAuthentificationSMTP", infos.UtiliserAuthentificationSmtp ? 1 : 0);
  r.EcrireEntierUtilisateur("AutoriserAuthentificationNonChiffree", infos.AutoriserNonChiffre ? 1 : 0);
  EcrireMotDePasseSmtp(infos.MotDePasseSmtp);
}

// Each field is completed on its own. The account name, the password and the three flags come from
// the program's settings alone.
TypeInfosInternet InfosInternetInitiales() {
  const TypeInfosInternet windows = LireRegistreWindows();
  TypeInfosInternet infos = LireRegistreVelcor();
  auto completer = [](std::string& valeur, const std::string& autre) {
    if (valeur.empty()) valeur = autre;
  };
  completer(infos.ServeurSmtp, windows.ServeurSmtp);
  completer(infos.Email, windows.Email);
  completer(infos.Nom, windows.Nom);
  completer(infos.RepondreA, windows.RepondreA);
  completer(infos.ServeurProxy, windows.ServeurProxy);
  completer(infos.PortProxy, windows.PortProxy);
  completer(infos.PortSmtp, "25");
  return infos;
}

bool InfosInternetNonVide(const TypeInfosInternet& infos) {
  return !infos.ServeurSmtp.empty() && !infos.PortSmtp.empty() && !infos.Nom.empty();
}

// jamais wins over forcer. Without a window the settings are still written back, with the values
// that were filled in.
bool DemanderInfosInternet(TypeInfosInternet& infos, bool forcer, bool jamais) {
  TypeInfosInternet lues = InfosInternetInitiales();
  // Stored however the window ends, an error included.
  struct Stockage {
    TypeInfosInternet& valeurs;
    // Runs on return and when an exception passes. lues is declared first and so outlives this
    // object, which refers to it.
    ~Stockage() { EcrireRegistreVelcor(valeurs); }
  } stockage{lues};
  if (!jamais && (forcer || !InfosInternetNonVide(lues)) && MontrerParametresInternet) MontrerParametresInternet(lues);
  infos = lues;
  return InfosInternetNonVide(lues);
}

}  // namespace velcor::publication
