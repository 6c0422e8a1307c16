/*
 * Sends changes to users and server profiles to the server, answers who administers or may use a
 * profile, and helps the profile screens with ports, names and desktop shortcuts. The changes
 * follow one pattern: pack the record or id, send it, and after a creation seek the new id in the
 * local table. The questions depend on the tables' current records and on the profile in use;
 * where a lookup would disturb a caller, a PositionBase guard puts the record back.
 */
#include "network/users/UtilisateurConnecte.h"

#include <netdb.h>

#include <algorithm>
#include <cstring>

#include "foundation/BureauWindows.h"
#include "foundation/Formateur.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/transport/CommunicationIp.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/OperationsUtilisateurs.h"
#include "network/users/PositionBaseUtilisateurs.h"
#include "platform/core/Programme.h"

namespace velcor::reseau {

namespace {

std::string OctetsDe(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }

}  // namespace

// The code travels as a fixed-size short string. The new user is then sought locally, and true is
// returned whether or not he is there yet.
bool CreerUtilisateurServeur(std::string_view code) {
  uint8_t champ[kLongueurCodeUtilisateur + 1];
  EcrireChaineCourte(champ, kLongueurCodeUtilisateur, code);
  int32_t ident = 0;
  if (!EnvoyerRequeteBaseUtilisateurs(CM_CREER_UTILISATEUR, OctetsDe(champ, sizeof champ), &ident)) return false;
  ChercherUtilisateurParId(static_cast<uint32_t>(ident));
  return true;
}

bool ModifierUtilisateurServeur(const TypeUtilisateur& utilisateur) {
  return EnvoyerRequeteBaseUtilisateurs(CM_MODIFIER_UTILISATEUR, FormeUtilisateurCrypte(utilisateur));
}

bool SupprimerUtilisateurServeur() {
  if (!TableUtilisateurs) return false;
  return EnvoyerRequeteBaseUtilisateurs(CM_SUPPRIMER_UTILISATEUR, OctetsIdent(TableUtilisateurs->Ident));
}

bool CreerProfilServeurSurServeur(const TypeProfilServeur& profil) {
  int32_t ident = 0;
  if (!EnvoyerRequeteBaseUtilisateurs(CM_CREER_PROFIL_SRV, OctetsDe(&profil, sizeof profil), &ident)) return false;
  ChercherProfilServeurParId(static_cast<uint32_t>(ident));
  return true;
}

// The profile is taken by value, so the completion alters this copy and not the caller's. It draws
// on the table's current record, which must therefore be the profile being modified.
bool ModifierProfilServeurSurServeur(TypeProfilServeur profil) {
  CompleterProfilServeur(profil);
  return EnvoyerRequeteBaseUtilisateurs(CM_MODIFIER_PROFIL_SRV, OctetsDe(&profil, sizeof profil));
}

bool SupprimerProfilServeurSurServeur() {
  if (!TableProfilsServeurs) return false;
  return EnvoyerRequeteBaseUtilisateurs(CM_SUPPRIMER_PROFIL_SRV, OctetsIdent(TableProfilsServeurs->Ident));
}

// A longer code is cut to its first three characters, so two texts with the same beginning find
// the same user.
bool TrouverUtilisateurParCode(std::string_view code) { return ChercherUtilisateurParCode(code.substr(0, 3)); }
bool UtilisateurCourantEstSuperviseur() { return UtilisateurCourantEstSPR(); }

bool UtilisateurConnecteEstSuperviseur() {
  PositionBase p(TableUtilisateurs);
  // The lookup has to succeed first, because the second test reads the current user record.
  return TrouverUtilisateurParCode(CodeUtilisateurConnecte) && UtilisateurCourantEstSPR();
}

bool UtilisateurCourantEstAdministrateur() {
  if (!TableProfilsServeurs) return false;
  // The profile the client works on decides whenever there is one: the table's current record is
  // only wherever the last order or screen left it (the user-base load leaves it on the last
  // profile received), so an administrator of the working profile was refused the base's check
  // and the users' administration once the base held a second profile.
  uint32_t profil = static_cast<uint32_t>(IdentProfilServeurCourant);
  if (profil != 0) {
    // This guard ends with the branch: the profile only has to exist, and its id is enough for the
    // test on the user below.
    PositionBase garde(TableProfilsServeurs);
    if (!ChercherProfilServeurParId(profil)) return false;
  } else if (XiNumeroCourant(TableProfilsServeurs) != 0) {
    profil = TableProfilsServeurs->Ident;
  } else {
    return false;
  }
  PositionBase p(TableUtilisateurs);
  return TrouverUtilisateurParCode(CodeUtilisateurConnecte) && UtilisateurCourantAdministre(profil);
}

// Asks about the user the table stands on, not the connected one;
// UtilisateurAdministreProfilServeur seeks a user by code and then calls this.
bool UtilisateurCourantAdministreProfilServeur() {
  if (!TableProfilsServeurs) return false;
  bool existe;
  {
    // The inner block restores the profile table as soon as the existence of the profile is known.
    PositionBase p(TableProfilsServeurs);
    existe = ChercherProfilServeurParId(static_cast<uint32_t>(IdentProfilServeurCourant));
  }
  return existe && UtilisateurCourantAdministre(static_cast<uint32_t>(IdentProfilServeurCourant));
}

bool UtilisateurAdministreProfilServeur(std::string_view code) {
  PositionBase p(TableUtilisateurs);
  return TrouverUtilisateurParCode(code) && UtilisateurCourantAdministreProfilServeur();
}

// Follows the same steps as UtilisateurCourantAdministreProfilServeur, but asks for access instead
// of administration.
bool UtilisateurCourantAAccesProfilServeur() {
  if (!TableProfilsServeurs) return false;
  bool existe;
  {
    PositionBase p(TableProfilsServeurs);
    existe = ChercherProfilServeurParId(static_cast<uint32_t>(IdentProfilServeurCourant));
  }
  return existe && UtilisateurCourantAAcces(static_cast<uint32_t>(IdentProfilServeurCourant));
}

bool VerifierIdentifiants(std::string_view code, std::string_view motDePasse, uint8_t& resultat) {
  // Starts at the value for an unknown log-in, so a check that leaves it alone is reported as
  // such. Of the results, 0 gives LoginOk, 1 gives LoginInconnu and others give
  // MotDePasseIncorrect.
  int statut = 1;
  const bool ok = VerifierMotDePasse(code, motDePasse, false, statut);
  resultat = statut == 0 ? LoginOk : statut == 1 ? LoginInconnu : MotDePasseIncorrect;
  return ok;
}

// Overwrites the fields an edit may not change with those of the stored record. How many are held
// back depends on the stored state: the machine and access point while the base is loaded, the
// port, name and path while the profile is in service.
void CompleterProfilServeur(TypeProfilServeur& profil) {
  if (!TableProfilsServeurs) return;
  const TypeProfilServeur& stocke = *TableProfilsServeurs;
  auto* r = reinterpret_cast<uint8_t*>(&profil);
  const auto* s = reinterpret_cast<const uint8_t*>(&stocke);
  profil.Ident = stocke.Ident;
  // Takes bytes 380 to 451 from the stored record in every state; the offsets rest on the layout
  // of TypeProfilServeur.
  std::memcpy(r + 380, s + 380, 72);
  if (stocke.BaseChargee != 0) {
    std::memcpy(profil.Machine, stocke.Machine, sizeof profil.Machine);
    uint8_t point[kTaillePointAcces];
    std::memcpy(point, stocke.PointAcces, sizeof point);
    AccepterPointAccesProfil(profil, point);
  }
  if (stocke.EnService != 0) {
    std::memcpy(profil.PortTcp, stocke.PortTcp, sizeof profil.PortTcp);
    std::memcpy(profil.Nom, stocke.Nom, sizeof profil.Nom);
    std::memcpy(profil.Chemin, stocke.Chemin, sizeof profil.Chemin);
  }
  if (stocke.BaseChargee == 0) r[377] = s[377];
  // Comes last because it tests the path as restored above: a profile without a path or without a
  // loaded base cannot stay in service.
  if (profil.Chemin[0] == 0 || profil.BaseChargee == 0) profil.EnService = 0;
}

// Accepts a number or a TCP service name: "8080" gives 8080, and a name goes to the system's
// services list. Zero means no usable port, as for an empty text, an unknown name or more than
// five digits; that length limit also keeps stoul from overflowing.
uint16_t PortDuTexte(const std::string& texte) {
  if (!texte.empty() && std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return texte.size() <= 5 ? static_cast<uint16_t>(std::stoul(texte) & 0xFFFF) : 0;
  }
  if (texte.empty()) return 0;
  const servent* service = getservbyname(texte.c_str(), "tcp");
  // The services list gives the port in network byte order, hence ntohs.
  return service ? ntohs(static_cast<uint16_t>(service->s_port)) : 0;
}

// Proposes a port above the highest in use, else below the lowest, else the first gap. Ports 50000
// and 50010 give 50011; 60000 and 65535 give 59999. If 8080 is the only one, the starting value
// 49152 stands as highest and the answer is 49153.
uint16_t ProchainPortTcpLibre(uint16_t parDefaut) {
  if (!TableProfilsServeurs || XiNombre(TableProfilsServeurs) == 0) return parDefaut;
  // The gap search writes its key into the record buffer, so the record's contents are kept here
  // as well as its position.
  const TypeProfilServeur tampon = *TableProfilsServeurs;
  XiSauverPosition(TableProfilsServeurs);
  uint16_t plusBas = 65535, plusHaut = 49152;
  for (bool ok = XiPremier(TableProfilsServeurs, 0); ok; ok = XiSuivant(TableProfilsServeurs, 0)) {
    const uint16_t port = PortDuTexte(LireChaineCourte(TableProfilsServeurs->PortTcp, 30));
    plusBas = std::min(plusBas, port);
    plusHaut = std::max(plusHaut, port);
  }
  uint16_t reponse = parDefaut;
  if (plusHaut < 65535) {
    reponse = static_cast<uint16_t>(plusHaut + 1);
  } else if (plusBas > 49152) {
    reponse = static_cast<uint16_t>(plusBas - 1);
  } else {
    // Port 0 is no port; every port from the lowest to 65535 taken: the default is proposed
    // (the editor checks it).
    for (uint32_t p = std::max<uint32_t>(plusBas, 1); p <= 65535; ++p) {
      // The candidate port is written as text because the index is searched on that field; the
      // first one not found is free among the profiles.
      EcrireChaineCourte(TableProfilsServeurs->PortTcp, 30, std::to_string(p));
      XiChercher(TableProfilsServeurs, kIndexProfilPort);
      if (StatutXi != XiTrouve) {
        reponse = static_cast<uint16_t>(p);
        break;
      }
    }
  }
  // The position goes back first and the saved contents are then copied over the buffer, which
  // removes the last search key.
  XiRestaurerPosition(TableProfilsServeurs);
  *TableProfilsServeurs = tampon;
  return reponse;
}

std::string NomProfilServeur(uint32_t profil) {
  if (!TableProfilsServeurs) return std::string();
  PositionBase p(TableProfilsServeurs);
  // The name is copied into the returned string before the guard moves the table back.
  return ChercherProfilServeurParId(profil) ? LireChaineCourte(TableProfilsServeurs->Nom, kLongueurNomProfil)
                                            : std::string();
}

// Makes a file name from a profile name, byte by byte. "../A:B " first becomes ".._A_B ", then
// loses its leading dots and final space and ends as "_A_B".
std::string NomFichierRaccourciSur(const std::string& nom) {
  std::string sur;
  for (const char c : nom) {
    const unsigned char u = static_cast<unsigned char>(c);
    // From 0xC0 up, Windows-1252 has accented letters except at 0xD7 and 0xF7, the multiplication
    // and division signs.
    const bool garde = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == ' ' ||
                       c == '-' || c == '_' || c == '.' || (u >= 0xC0 && u != 0xD7 && u != 0xF7);
    sur += garde ? c : '_';
  }
  const size_t debut = sur.find_first_not_of(". ");
  sur = debut == std::string::npos ? std::string() : sur.substr(debut);
  // The cut comes before the trimming of the end, since it can leave a space as the last
  // character.
  if (sur.size() > 64) sur.resize(64);
  while (!sur.empty() && sur.back() == ' ') sur.pop_back();
  return sur.empty() ? std::string("_") : sur;
}

int CreerRaccourciServeur(const std::string& nomProfil, const std::string& programme) {
  // The name is only ever data: one argument for the command-line convention that CreerRaccourci
  // splits (quoted, a quote escaped with the backslashes before it doubled), every text escaped
  // in the launcher file, and a file name of safe characters only.
  std::string argument = "\"";
  // Counts the backslashes directly before the current character, as they need doubling only in
  // front of a quote.
  size_t barres = 0;
  for (char c : nomProfil) {
    if (c == '\\') {
      ++barres;
    } else {
      // The run is already copied once, so adding its length plus one doubles it and escapes the
      // quote: one backslash and a quote become three backslashes and a quote.
      if (c == '"') argument.append(barres + 1, '\\');
      barres = 0;
    }
    argument += c;
  }
  // Backslashes at the end of the name would otherwise escape the closing quote: a name ending in
  // one gets a second.
  argument.append(barres, '\\');
  argument += '"';
  const int r = CreerRaccourci(TraduireFormat("ProfilServeurEcrClientFormatNomRaccourci", {NomFichierRaccourciSur(nomProfil)}),
                               programme, argument, std::string(), EmplacementBureau, std::string(),
                               TraduireFormat("ProfilServeurEcrClientFormatDescriptionRaccourci", {nomProfil}),
                               std::string());
  // A result other than created or already existing is told as a system error, and the code itself
  // goes back to the caller.
  const char* cle = r == RaccourciCree         ? "ProfilServeurListeSimpleProfilsServeurRaccourciOK"
                    : r == RaccourciExisteDeja ? "ProfilServeurListeSimpleProfilsServeurErreurDoublonRaccourci"
                                               : "ProfilServeurListeSimpleProfilsServeurErreurSystemRaccourci";
  if (AfficherInformationReseau) AfficherInformationReseau(Traduire(cle), std::string());
  return r;
}

// Returns -1 without a message when there is no table or the profile is unknown; otherwise the
// result is that of CreerRaccourciServeur.
int CreerRaccourciProfilServeur(uint32_t profil) {
  if (!TableProfilsServeurs) return -1;
  std::string nom;
  {
    PositionBase p(TableProfilsServeurs);
    if (!ChercherProfilServeurParId(profil)) return -1;
    // Copied out inside the block, because the table stands on another record once the guard has
    // ended.
    nom = LireChaineCourte(TableProfilsServeurs->Nom, kLongueurNomProfil);
  }
  return CreerRaccourciServeur(nom, velcor::platform::CheminProgramme());
}

}  // namespace velcor::reseau
