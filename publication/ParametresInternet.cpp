#include "publication/ParametresInternet.h"

#include "foundation/VCLRegis.h"
#include "network/transport/Codage.h"

namespace velcor::publication {

namespace {

constexpr char kChiffres[] = "0123456789ABCDEF";

int ValeurChiffre(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

std::string Court(const std::string& texte) { return texte.substr(0, 255); }

}  // namespace

std::string OctetEnHexa(unsigned char octet) { return {kChiffres[octet >> 4], kChiffres[octet & 0x0F]}; }

std::string TexteEnHexa(const std::string& octets) {
  std::string hexa;
  hexa.reserve(octets.size() * 2);
  for (char c : octets) hexa += OctetEnHexa(static_cast<unsigned char>(c));
  return hexa;
}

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
  std::string hexa;
  r.LireChaineUtilisateur("MotDePasseSMTP", "", hexa);
  if (!hexa.empty() && EstHexaValide(hexa)) infos.MotDePasseSmtp = reseau::TCustomCodage::Decoder(HexaEnTexte(hexa));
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
  const reseau::TMotDePasse codage;
  r.EcrireChaineUtilisateur("MotDePasseSMTP", TexteEnHexa(codage.Coder(infos.MotDePasseSmtp)));
}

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

bool DemanderInfosInternet(TypeInfosInternet& infos, bool forcer, bool jamais) {
  TypeInfosInternet lues = InfosInternetInitiales();
  // Stored however the window ends, an error included.
  struct Stockage {
    TypeInfosInternet& valeurs;
    ~Stockage() { EcrireRegistreVelcor(valeurs); }
  } stockage{lues};
  if (!jamais && (forcer || !InfosInternetNonVide(lues)) && MontrerParametresInternet) MontrerParametresInternet(lues);
  infos = lues;
  return InfosInternetNonVide(lues);
}

}  // namespace velcor::publication
