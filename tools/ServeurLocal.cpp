#include "tools/ServeurLocal.h"

#include "data/base/Commandes.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "network/users/BaseUtilisateurs.h"
#include "tools/CommandesServeurLocal.h"
#include "tools/CommandesServeurPublication.h"

namespace serveur_local {

using pair_essai::Connexion;
using pair_essai::Int32;
using pair_essai::LireInt32;
using pair_essai::Maintenant;
using pair_essai::MessageRecu;
using Refus = pair_essai::PairServeur::Refus;

namespace {

constexpr uint32_t kDemanderHost = 3, kEnvoyerHost = 6, kEnvoyerMessage = 0x12;
constexpr uint32_t kIdentification = 0x40101, kAuthentification = 0x40103;
constexpr uint32_t kLogin = 0x40001, kRepLogin = 0x40003;
constexpr uint32_t kDemanderInfosUtilisateurs = 0x10002, kFinInfosUtilisateurs = 0x10005;
constexpr uint32_t kEnvoyerUtilisateur = 0x10004, kEnvoyerGroupe = 0xE0004, kEnvoyerAffectation = 0xF0002;
constexpr uint32_t kDemanderStream = 0x50001, kSuiteStream = 0x50004;
constexpr uint32_t kRequete = 0x70001, kReponseRequete = 0x70002;
constexpr uint32_t kOrdreModif = 0x90001;
constexpr uint32_t kDemanderExclusif = 0x60001, kReponseExclusif = 0x60002;
constexpr uint32_t kLibererExclusif = 0x60003, kReponseLiberation = 0x60004, kExclusifModifie = 0x60005;
constexpr uint8_t kAutoriseModif = 0, kAutoriseConsult = 2;
constexpr int32_t kVersion[4] = {5, 0, 6, 1};
constexpr uint32_t kGroupeAdministrateurs = 11, kGroupeConsultation = 12;
constexpr int kDelaiAuthentification = 3000;
constexpr uint32_t kSauvegarder = 0x80001;
// A failed guess delays the next identifications of its code and address: 250 ms, doubled with each
// further failure, at most 5 s; forgotten 10 minutes after the last.
constexpr int kDelaiEchec = 250, kDelaiEchecMax = 5000;
constexpr int64_t kOubliEchecs = 600000;

// Inflates a stream a client sent, at most 256 MB; one zlib stream and nothing after it.
bool Inflater(const std::string& z, std::string& sortie) {
  z_stream f{};
  if (inflateInit(&f) != Z_OK) return false;
  f.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.data()));
  f.avail_in = static_cast<uInt>(z.size());
  sortie.clear();
  char morceau[65536];
  int r = Z_OK;
  while (r == Z_OK && sortie.size() <= (256u << 20)) {
    f.next_out = reinterpret_cast<Bytef*>(morceau);
    f.avail_out = sizeof morceau;
    r = inflate(&f, Z_NO_FLUSH);
    sortie.append(morceau, sizeof morceau - f.avail_out);
  }
  inflateEnd(&f);
  return r == Z_STREAM_END && f.avail_in == 0;
}

std::string Deflater(const std::string& octets) {
  uLongf n = compressBound(static_cast<uLong>(octets.size()));
  std::string sortie(n, '\0');
  compress2(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(octets.data()),
            static_cast<uLong>(octets.size()), Z_DEFAULT_COMPRESSION);
  sortie.resize(n);
  return sortie;
}

// The server profile of the base: loaded, in service, at 127.0.0.1.
std::string Profil(const std::string& nom, uint16_t port) {
  std::string p = pair_essai::ProfilServeur(kIdentProfilServeur, nom, std::to_string(port));
  p[360] = 127, p[361] = 0, p[362] = 0, p[363] = 1;
  p[372] = 1;
  p[373] = 1;
  return p;
}

// Messages a client may send before it is authenticated: its presence, the host records, the
// list of server profiles (their names and ports, what discovery tells anyway), the
// identification and the authentication.
bool AvantAuthentification(uint32_t code) {
  return code == kDemanderHost || code == kEnvoyerHost || code == kIdentification || code == kAuthentification ||
         code == 1 || code == 2 || code == 0xD0001;
}

// The user-base requests of the users administration, and its order.
bool RequeteAdministration(uint32_t code) {
  return code == 0x10008 || code == 0x10009 || code == 0x10010 || (code >= 0xE0001 && code <= 0xE0003) ||
         (code >= 0xF0004 && code <= 0xF0006);
}
constexpr uint8_t kGenreUtilisateur = 2, kGenreGroupe = 3, kGenreAffectation = 4;
const std::string kSansMotDePasse(velcor::reseau::kSansMotDePasse);

// The rights of the consultation profile: the services (bits 50 to 53), the marker of the current
// layout (54) and the consultation of teachers, courses, their occupation and the room bookings.
const std::vector<int> kDroitsConsultation = {50, 51, 52, 53, 54, 100, 101, 102, 103};

// A code the accounts file and the identification window both take: letters and digits, at most a
// user code long.
bool CodeValide(const std::string& code) {
  if (code.empty() || code.size() > static_cast<size_t>(velcor::reseau::kLongueurCodeUtilisateur)) return false;
  for (char ch : code)
    if (!std::isalnum(static_cast<unsigned char>(ch))) return false;
  return code != "SPR" && code != "INV";
}

// A text the accounts file keeps as it is: no control character, no blank at its ends.
bool TexteValide(const std::string& t) {
  for (char ch : t)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) return false;
  return t.empty() || (t.front() != ' ' && t.back() != ' ');
}

std::string Adresse(const Connexion& c) {
  return c.Socket != nullptr ? c.Socket->peerAddress().toString().toStdString() : std::string();
}

}  // namespace

TServeurLocal::TServeurLocal(TBaseServie& base, std::map<std::string, CompteLocal> comptes,
                             const ReglagesServeur& reglages)
    : base_(base), serveur_(reglages.PortServeur) {
  journal_ = reglages.Journal;
  fichierComptes_ = reglages.FichierComptes;
  // The user base: every account a user, assigned to the administrators' profile or to the
  // consultation one for the base's server profile.
  std::vector<int> tous;
  for (int b = 1; b < 256; ++b) tous.push_back(b);
  utilisateurs_.Groupes = {{kGroupeAdministrateurs, "Administrateurs", 0, tous},
                           {kGroupeConsultation, "Consultation", 2, kDroitsConsultation}};
  uint32_t ident = 2, affectation = 20;
  for (const auto& [code, compte] : comptes) {
    pair_essai::UtilisateurPair u;
    u.Ident = ident;
    u.Nom = compte.Nom.empty() ? code : compte.Nom;
    u.Code = code;
    u.Identifiant = code;
    u.MotDePasse = compte.MotDePasse.empty() ? kSansMotDePasse : compte.MotDePasse;
    // The client takes a user into an administration group only when the user may administer.
    u.Potentiel = compte.Administrateur ? 1 : 0;
    utilisateurs_.Utilisateurs.push_back(u);
    utilisateurs_.Affectations.push_back(
        {affectation++, kIdentProfilServeur, compte.Administrateur ? kGroupeAdministrateurs : kGroupeConsultation, ident});
    ++ident;
  }
  utilisateurs_.ProchainIdent = 1000;
  utilisateurs_.Diffusion = [this](uint8_t operation, uint8_t genre, uint32_t id, const std::string& ordre) {
    DiffuserBaseUtilisateurs(operation, genre, id, ordre);
  };
  ComptesDepuisBase();
  serveur_.HostTcp = pair_essai::HostPair("velcor-serveur-local", "Serveur", serveur_.Port(), kVersion,
                                          static_cast<int32_t>(kIdentProfilServeur));
  serveur_.ProfilsServeurs = {Profil(base_.Nom(), serveur_.Port())};
  serveur_.FluxAServir[1] = Deflater(std::string(4, '\0'));  // the user information: none yet
  // What both ports share: nothing recorded, the bounds, the refusals said, the guesses delayed.
  auto durcir = [this, &reglages](pair_essai::PairServeur& p) {
    p.Enregistrer = false;
    p.CodeInconnuCommeMotDePasseFaux = true;
    p.ConnexionsMax = reglages.ConnexionsMax;
    p.DelaiIdentification = kDelaiIdentification;
    p.DelaiTrame = kDelaiTrame;
    p.SurRefus = [this](Connexion& c, Refus motif, const std::string& detail) { Refuse(c, motif, detail); };
    p.DelaiReponseIdentification = [this, &p](Connexion& c) { return Identification(p, c); };
  };
  durcir(serveur_);
  serveur_.Script = [this](Connexion& c, const MessageRecu& m) { return Script(c, m); };
  serveur_.SurFluxRecu = [this](Connexion& c, uint8_t genre, const std::string& octets) {
    return FluxRecu(c, genre, octets);
  };
  // Only the base of a save by the holder of the exclusive use is kept; another client's save is
  // taken and dropped (the server's own base, already written, stands).
  serveur_.GarderSauvegarde = [this](Connexion& c) {
    const bool garder = exclusif_ != 0 && c.Ident == exclusif_;
    if (garder) sauvegardeGardee_ = c.Ident;
    return garder;
  };
  if (reglages.Controleur) {
    controleur_ = std::make_unique<pair_essai::PairServeur>(reglages.PortControleur);
    ComptesDepuisBase();
    controleur_->HostTcp = pair_essai::HostPair("velcor-serveur-local", "Controleur", controleur_->Port(), kVersion, 0);
    controleur_->ProfilsServeurs = serveur_.ProfilsServeurs;
    durcir(*controleur_);
    controleur_->Script = [this](Connexion& c, const MessageRecu& m) {
      if (m.Code == kAuthentification) {
        Authentification(*controleur_, c, m);
        return true;
      }
      // The controller lists its one server and keeps the user base; it serves no base and takes
      // no command.
      if (AvantAuthentification(m.Code) || (c.Chiffre && m.Code == kLogin)) return false;
      if (c.Chiffre && m.Chiffre && Compte(c) != nullptr) {
        if (m.Code == kDemanderInfosUtilisateurs) {
          EnvoyerBaseUtilisateurs(*controleur_, c);
          return true;
        }
        if (RequeteAdministration(m.Code)) {
          RequeteBaseUtilisateurs(*controleur_, c, m);
          return true;
        }
      }
      Refuser(c, "Le contr\xF4leur local ne sert aucune base ; la connexion est ferm\xE9" "e.");
      return true;
    };
    decouverte_ = std::make_unique<pair_essai::DecouverteServeur>(*controleur_, reglages.PortDecouverte);
    decouverte_->Enregistrer = false;
    decouverte_->NomHote = "velcor-serveur-local";
    decouverte_->NomApplication = "Controleur";
  }
  surveillance_.setInterval(200);
  QObject::connect(&surveillance_, &QTimer::timeout, this, [this] { Surveiller(); });
  surveillance_.start();
}

TServeurLocal::~TServeurLocal() = default;

bool TServeurLocal::Pret(std::string& erreur) const {
  if (!serveur_.Ecoute()) {
    erreur = "le port TCP du serveur est déjà pris";
    return false;
  }
  if (controleur_ && !controleur_->Ecoute()) {
    erreur = "le port TCP du contrôleur est déjà pris";
    return false;
  }
  return true;
}

const CompteLocal* TServeurLocal::Compte(const Connexion& c) const {
  if (!c.Chiffre) return nullptr;
  const auto it = comptes_.find(c.Code);
  return it == comptes_.end() ? nullptr : &it->second;
}

void TServeurLocal::Refuser(Connexion& c, const std::string& texte) {
  if (c.Fermee) return;
  // The server message: its text a string[255] at offset 24 of 288 bytes.
  std::string p(288, '\0');
  const std::string t = texte.substr(0, 255);
  p[24] = static_cast<char>(t.size());
  p.replace(25, t.size(), t);
  serveur_.Envoyer(c, kEnvoyerMessage, p);
  serveur_.Fermer(c);
}

void TServeurLocal::Refuse(Connexion& c, Refus motif, const std::string& detail) {
  static const char* const kTextes[] = {
      "Le serveur local refuse un message illisible ; la connexion est ferm\xE9" "e.",
      "Le serveur local refuse un message mal form\xE9 ; la connexion est ferm\xE9" "e.",
      "Le serveur local a atteint son nombre de connexions ; la connexion est ferm\xE9" "e.",
      "Identification non faite \xE0 temps ; la connexion est ferm\xE9" "e.",
      "Message inachev\xE9 ; la connexion est ferm\xE9" "e.",
  };
  static const char* const kMotifs[] = {"trame illisible", "message mal formé", "trop de connexions",
                                        "non identifiée à temps", "trame inachevée"};
  const auto i = static_cast<size_t>(motif);
  std::fprintf(stderr, "velcor-serveur-local : connexion %d fermée (%s%s%s)\n", c.Ident, kMotifs[i],
               detail.empty() ? "" : " : ", detail.c_str());
  Refuser(c, kTextes[i]);
}

// Each identification answered counts as a failed guess of its code and its address until its
// authentication succeeds; the answer waits for the failures counted before it.
int TServeurLocal::Identification(pair_essai::PairServeur& pair, Connexion& c) {
  const std::string adresse = Adresse(c), code = c.Code;
  const int delai = Delai(code, adresse);
  Echec(code, adresse);
  // A client whose password is wrong cannot open the answer and stays silent: without its
  // authentication in a few seconds, it is told and the connection closed.
  QTimer::singleShot(delai + kDelaiAuthentification, this, [this, &pair, ident = c.Ident] {
    Connexion* x = pair.Trouver(ident);
    if (x != nullptr && !x->Fermee && !x->Chiffre)
      Refuser(*x, "Identification non aboutie : code ou mot de passe incorrect. La connexion est ferm\xE9" "e.");
  });
  return delai;
}

void TServeurLocal::Authentification(pair_essai::PairServeur& pair, Connexion& c, const MessageRecu& m) {
  const std::string code = c.Code;
  pair.Repondre(c, m);
  if (!c.Chiffre) {
    // Another guess takes another identification, and waits for it.
    c.Code.clear();
    c.Valeur.clear();
    return;
  }
  echecsCodes_.erase(code);
  const auto a = echecsAdresses_.find(Adresse(c));
  if (a != echecsAdresses_.end() && --a->second.Nombre <= 0) echecsAdresses_.erase(a);
}

void TServeurLocal::Echec(const std::string& code, const std::string& adresse) {
  const int64_t t = Maintenant();
  for (auto* echecs : {&echecsCodes_, &echecsAdresses_})
    std::erase_if(*echecs, [t](const auto& e) { return t - e.second.Dernier > kOubliEchecs; });
  if (!code.empty()) echecsCodes_[code] = {echecsCodes_[code].Nombre + 1, t};
  echecsAdresses_[adresse] = {echecsAdresses_[adresse].Nombre + 1, t};
}

int TServeurLocal::Delai(const std::string& code, const std::string& adresse) {
  int n = 0;
  const int64_t t = Maintenant();
  for (const auto& [echecs, cle] : {std::pair{&echecsCodes_, code}, std::pair{&echecsAdresses_, adresse}}) {
    const auto e = echecs->find(cle);
    if (e != echecs->end() && t - e->second.Dernier <= kOubliEchecs) n = std::max(n, e->second.Nombre);
  }
  return n == 0 ? 0 : static_cast<int>(std::min<int64_t>(kDelaiEchecMax, int64_t{kDelaiEchec} << std::min(n - 1, 16)));
}

void TServeurLocal::Diffuser(uint32_t code, const std::string& donnees) {
  for (auto& c : serveur_.Connexions()) {
    if (c->Fermee || connectes_.count(c->Ident) == 0) continue;
    // The planning passwords reach only the accounts that administer.
    const CompteLocal* compte = Compte(*c);
    const bool administrateur = compte != nullptr && compte->Administrateur;
    serveur_.Envoyer(*c, code, code == kOrdreModif && !administrateur ? OrdreSansMotDePasse(donnees) : donnees);
  }
}

bool TServeurLocal::Script(Connexion& c, const MessageRecu& m) {
  if (!AvantAuthentification(m.Code) && (!c.Chiffre || !m.Chiffre || Compte(c) == nullptr)) {
    std::fprintf(stderr, "velcor-serveur-local : message %#x refusé avant l'authentification (connexion %d)\n",
                 m.Code, c.Ident);
    Refuser(c, "Le serveur local ne r\xE9pond qu'aux utilisateurs identifi\xE9s ; la connexion est ferm\xE9" "e.");
    return true;
  }
  switch (m.Code) {
    case kAuthentification:
      Authentification(serveur_, c, m);
      return true;
    case 0x50002:
    case 0x50005: {
      // A stream is taken only when the server asked it of this connection.
      const uint8_t genre = m.Donnees.empty() ? 0 : static_cast<uint8_t>(m.Donnees[0]);
      const auto f = c.Entrants.find(genre);
      if (f == c.Entrants.end() || !f->second.Demande || (m.Code == 0x50005 && f->second.Total < 0)) {
        std::fprintf(stderr, "velcor-serveur-local : flux %u non demandé refusé (connexion %d)\n", genre, c.Ident);
        Refuser(c, "Le serveur local refuse un flux qu'il n'a pas demand\xE9 ; la connexion est ferm\xE9" "e.");
        return true;
      }
      return false;
    }
    case kSauvegarder:
      if (connectes_.count(c.Ident) == 0) {
        Refuser(c, "La base n'est enregistr\xE9" "e qu'apr\xE8s la connexion ; la connexion est ferm\xE9" "e.");
        return true;
      }
      return false;
    case kLogin:
      Login(c);
      return true;
    case kDemanderInfosUtilisateurs:
      EnvoyerBaseUtilisateurs(serveur_, c);
      return true;
    case kDemanderStream:
      if (connectes_.count(c.Ident) == 0) {
        Refuser(c, "La base n'est servie qu'apr\xE8s la connexion ; la connexion est ferm\xE9" "e.");
        return true;
      }
      // Each connection is served its own copy of the base, without the planning passwords unless
      // it administers; its pieces are taken from that copy.
      if (!m.Donnees.empty() && m.Donnees[0] == 0) {
        const std::string flux = base_.Flux();
        fluxServis_[c.Ident] = Deflater(Compte(c)->Administrateur ? flux : FluxSansMotsDePasse(flux));
        serveur_.FluxAServir[0] = fluxServis_[c.Ident];
      }
      return false;
    case kSuiteStream:
      if (m.Donnees.empty() || m.Donnees[0] != 0) return false;
      if (const auto it = fluxServis_.find(c.Ident); it != fluxServis_.end()) {
        serveur_.FluxAServir[0] = it->second;
      } else {
        serveur_.FluxAServir[0].clear();
      }
      return false;
    case kRequete:
      Requete(c, m);
      return true;
    case kDemanderExclusif:
      DemanderExclusif(c, m);
      return true;
    case kLibererExclusif:
      LibererExclusif(c, m, false);
      return true;
    default:
      if (RequeteAdministration(m.Code)) {
        RequeteBaseUtilisateurs(serveur_, c, m);
        return true;
      }
      return false;
  }
}

void TServeurLocal::Login(Connexion& c) {
  const CompteLocal* compte = Compte(c);
  connectes_[c.Ident] = true;
  std::string r(1, static_cast<char>(compte->Administrateur ? kAutoriseModif : kAutoriseConsult));
  r.push_back(0);
  serveur_.Envoyer(c, kRepLogin, r);
}

namespace {

// A user as a connection is told of it: the password only to its own account (none stays none).
pair_essai::UtilisateurPair PourConnexion(pair_essai::UtilisateurPair u, const Connexion& c) {
  if (u.Code != c.Code && u.MotDePasse != kSansMotDePasse) u.MotDePasse.clear();
  return u;
}

}  // namespace

// The profiles, every user and each assignment; then the end mark.
void TServeurLocal::EnvoyerBaseUtilisateurs(pair_essai::PairServeur& pair, Connexion& c) {
  for (const auto& g : utilisateurs_.Groupes) pair.Envoyer(c, kEnvoyerGroupe, pair_essai::FormeGroupe(g));
  for (const auto& u : utilisateurs_.Utilisateurs)
    pair.Envoyer(c, kEnvoyerUtilisateur, pair_essai::FormeUtilisateur(PourConnexion(u, c)));
  for (const auto& a : utilisateurs_.Affectations)
    pair.Envoyer(c, kEnvoyerAffectation, pair_essai::Affectation(a.Ident, a.Profil, a.Groupe, a.Utilisateur));
  pair.Envoyer(c, kFinInfosUtilisateurs, "");
}

std::vector<Connexion*> TServeurLocal::Connectes() {
  std::vector<Connexion*> r;
  for (auto& c : serveur_.Connexions())
    if (!c->Fermee && connectes_.count(c->Ident) != 0) r.push_back(c.get());
  if (controleur_)
    for (auto& c : controleur_->Connexions())
      if (!c->Fermee && c->Chiffre && Compte(*c) != nullptr) r.push_back(c.get());
  return r;
}

void TServeurLocal::DiffuserBaseUtilisateurs(uint8_t operation, uint8_t genre, uint32_t ident, const std::string& ordre) {
  pair_essai::UtilisateurPair* u = genre == kGenreUtilisateur ? utilisateurs_.Utilisateur(ident) : nullptr;
  // A modification that sends no password keeps the one the user has: a client is told only its own.
  if (u != nullptr && operation == 1 && u->MotDePasse.empty()) u->MotDePasse = motDePasseAvant_;
  for (Connexion* c : Connectes()) {
    pair_essai::PairServeur& pair = serveur_.Trouver(c->Ident) == c ? serveur_ : *controleur_;
    pair.Envoyer(*c, pair_essai::kOrdreModifUtilisateur,
                 u != nullptr ? pair_essai::OrdreBaseUtilisateurs(operation, genre, ident,
                                                                  pair_essai::FormeUtilisateurClaire(PourConnexion(*u, *c)))
                              : ordre);
  }
  // A user made in the window starts in consultation.
  if (u != nullptr && operation == 0) {
    const pair_essai::AffectationPair a{utilisateurs_.ProchainIdent++, kIdentProfilServeur, kGroupeConsultation, ident};
    utilisateurs_.Affectations.push_back(a);
    DiffuserBaseUtilisateurs(0, kGenreAffectation, a.Ident,
                             pair_essai::OrdreBaseUtilisateurs(0, kGenreAffectation, a.Ident,
                                                               pair_essai::EnregistrementAffectation(a)));
  }
  // A user deleted takes his assignments with him.
  if (genre == kGenreUtilisateur && operation == 2) {
    std::vector<uint32_t> siennes;
    for (const auto& a : utilisateurs_.Affectations)
      if (a.Utilisateur == ident) siennes.push_back(a.Ident);
    std::erase_if(utilisateurs_.Affectations, [ident](const auto& a) { return a.Utilisateur == ident; });
    for (uint32_t a : siennes)
      DiffuserBaseUtilisateurs(2, kGenreAffectation, a, pair_essai::OrdreBaseUtilisateurs(2, kGenreAffectation, a, ""));
  }
}

bool TServeurLocal::RequeteBaseUtilisateursValide(const Connexion& c, const MessageRecu& m, std::string& motif) {
  const CompteLocal* compte = Compte(c);
  if (compte == nullptr || !compte->Administrateur) {
    motif = "le compte n'administre pas";
    return false;
  }
  const std::string& d = m.Donnees;
  pair_essai::BaseUtilisateursPair& base = utilisateurs_;
  const auto codePris = [&](const std::string& code, uint32_t sauf) {
    for (const auto& u : base.Utilisateurs)
      if (u.Ident != sauf && u.Code == code) return true;
    return false;
  };
  const auto id = [&] { return d.size() >= 4 ? static_cast<uint32_t>(LireInt32(d, 0)) : 0u; };
  switch (m.Code) {
    case 0x10008: {
      const std::string code = d.size() == 4 ? d.substr(1, std::min<size_t>(static_cast<uint8_t>(d[0]), 3)) : "";
      if (!CodeValide(code) || codePris(code, 0)) motif = "code refusé ou déjà pris";
      break;
    }
    case 0x10009: {
      pair_essai::UtilisateurPair u;
      if (!pair_essai::LireFormeUtilisateur(d, u) || base.Utilisateur(u.Ident) == nullptr) motif = "utilisateur inconnu";
      else if (!CodeValide(u.Code) || codePris(u.Code, u.Ident)) motif = "code refusé ou déjà pris";
      else if (!TexteValide(u.Nom) || !TexteValide(u.MotDePasse)) motif = "texte refusé";
      else if (!u.MotDePasse.empty() && u.MotDePasse != kSansMotDePasse && u.MotDePasse.size() < kLongueurMotDePasseMin)
        motif = "mot de passe de moins de " + std::to_string(kLongueurMotDePasseMin) + " caractères";
      break;
    }
    case 0x10010:
      if (base.Utilisateur(id()) == nullptr) motif = "utilisateur inconnu";
      else if (base.Utilisateur(id())->Code == c.Code) motif = "son propre compte";
      break;
    case 0xE0001:
      if (d.size() != 33 || !TexteValide(d.substr(1, std::min<size_t>(static_cast<uint8_t>(d[0]), 32)))) motif = "nom refusé";
      break;
    case 0xE0003:
      if (std::any_of(base.Affectations.begin(), base.Affectations.end(), [&](const auto& a) { return a.Groupe == id(); }))
        motif = "profil encore affecté";
      break;
    case 0xF0004:
    case 0xF0005: {
      if (d.size() != 20) {
        motif = "affectation mal formée";
        break;
      }
      const auto profil = static_cast<uint32_t>(LireInt32(d, 4)), groupe = static_cast<uint32_t>(LireInt32(d, 8)),
                 utilisateur = static_cast<uint32_t>(LireInt32(d, 12));
      if (profil != kIdentProfilServeur || base.Groupe(groupe) == nullptr || base.Utilisateur(utilisateur) == nullptr)
        motif = "affectation à ce qui n'existe pas";
      else if (std::any_of(base.Affectations.begin(), base.Affectations.end(), [&](const auto& a) {
                 return a.Utilisateur == utilisateur && a.Profil == profil && (m.Code == 0xF0004 || a.Ident != id());
               }))
        motif = "l'utilisateur a déjà un profil pour ce serveur";
      break;
    }
    default:
      break;
  }
  return motif.empty();
}

void TServeurLocal::RequeteBaseUtilisateurs(pair_essai::PairServeur& pair, Connexion& c, const MessageRecu& m) {
  std::string motif;
  if (&pair == &serveur_ && connectes_.count(c.Ident) == 0) motif = "avant la connexion";
  if (!motif.empty() || !RequeteBaseUtilisateursValide(c, m, motif)) {
    std::fprintf(stderr, "velcor-serveur-local : requête %#x de l'administration des utilisateurs refusée (%s)\n",
                 m.Code, motif.c_str());
    std::string reponse(1, '\0');
    pair_essai::Int32(reponse, 0);
    pair.Envoyer(c, pair_essai::kReponseOrdreUtilisateur, reponse);
    return;
  }
  motDePasseAvant_.clear();
  pair_essai::UtilisateurPair u;
  if (m.Code == 0x10009 && pair_essai::LireFormeUtilisateur(m.Donnees, u))
    if (const auto* avant = utilisateurs_.Utilisateur(u.Ident)) motDePasseAvant_ = avant->MotDePasse;
  utilisateurs_.Traiter(pair, c, m);
  motDePasseAvant_.clear();
  utilisateurs_.Requetes.clear();
  ComptesDepuisBase();
  if (fichierComptes_.empty()) return;
  std::string erreur;
  if (!EcrireComptes(fichierComptes_, comptes_, erreur))
    std::fprintf(stderr, "velcor-serveur-local : les comptes n'ont pas pu être écrits (%s)\n", erreur.c_str());
}

void TServeurLocal::ComptesDepuisBase() {
  comptes_.clear();
  for (const auto& u : utilisateurs_.Utilisateurs) {
    CompteLocal& compte = comptes_[u.Code];
    compte.Nom = u.Nom;
    compte.MotDePasse = u.MotDePasse == kSansMotDePasse ? std::string() : u.MotDePasse;
    for (const auto& a : utilisateurs_.Affectations)
      if (a.Utilisateur == u.Ident && a.Profil == kIdentProfilServeur)
        if (const auto* g = utilisateurs_.Groupe(a.Groupe)) compte.Administrateur = g->Categorie <= 1;
  }
  // An account without a password is listed but never identified.
  serveur_.Comptes.clear();
  for (const auto& [code, compte] : comptes_)
    if (!compte.MotDePasse.empty()) serveur_.Comptes[code] = {compte.MotDePasse, "", velcor::reseau::kSansMotDePasse};
  if (controleur_) controleur_->Comptes = serveur_.Comptes;
}

// Request: 00 00 | command | sender address (5) | parameter | m | m bytes. The answer is the result
// byte and what the command answers.
void TServeurLocal::Requete(Connexion& c, const MessageRecu& m) {
  const std::string& d = m.Donnees;
  if (d.size() < 19 || LireInt32(d, 15) < 0 || static_cast<size_t>(LireInt32(d, 15)) != d.size() - 19) {
    Refuser(c, "Le serveur local refuse une requ\xEAte mal form\xE9" "e ; la connexion est ferm\xE9" "e.");
    return;
  }
  const auto commande = static_cast<uint32_t>(LireInt32(d, 2));
  const int32_t parametre = LireInt32(d, 11);
  const CompteLocal* compte = Compte(c);
  if (connectes_.count(c.Ident) == 0 || !compte->Administrateur || (exclusif_ != 0 && exclusif_ != c.Ident)) {
    serveur_.Envoyer(c, kReponseRequete, std::string(1, '\0'));
    return;
  }
  codeCourant_ = c.Code;
  ExecutionCommande e = ExecuterCommande(base_, commande, parametre, d.substr(19));
  if (journal_) {
    static const char* const kVerdicts[] = {"acceptee", "refusee", "malformee"};
    std::printf("commande 0x%08X %s ordres=%zu %s\n", commande,
                kVerdicts[e.Resultat == Verdict::Accepte ? 0 : e.Resultat == Verdict::Refuse ? 1 : 2], e.Ordres.size(),
                NomCommande(commande).c_str());
    std::fflush(stdout);
  }
  if (e.Resultat == Verdict::Malforme) {
    serveur_.Envoyer(c, kReponseRequete, std::string(1, '\0'));
    Refuser(c, "Le serveur local refuse une commande mal form\xE9" "e ; rien n'est chang\xE9 et la connexion est ferm\xE9" "e.");
    return;
  }
  if (e.Resultat == Verdict::Refuse) {
    serveur_.Envoyer(c, kReponseRequete, std::string(1, '\0'));
    return;
  }
  // Written back before anyone hears of it: a change a client was told of is on disk.
  if (!e.Ordres.empty() || e.Renvoyer) {
    modifiee_ = true;
    EcrireSiModifiee();
  }
  for (const auto& ordre : e.Ordres) Diffuser(kOrdreModif, ordre);
  if (e.Renvoyer) Diffuser(kRequete, d);
  serveur_.Envoyer(c, kReponseRequete, std::string(1, '\1') + e.Reponse);
  ++acceptees_;
}

void TServeurLocal::DemanderExclusif(Connexion& c, const MessageRecu& m) {
  const CompteLocal* compte = Compte(c);
  const bool accorde = connectes_.count(c.Ident) != 0 && compte->Administrateur && exclusif_ == 0;
  if (accorde) {
    exclusif_ = c.Ident;
    const uint8_t action = m.Donnees.empty() ? 0 : static_cast<uint8_t>(m.Donnees[0]);
    std::string texte;
    if (m.Donnees.size() >= 2)
      texte = m.Donnees.substr(2, std::min<size_t>(static_cast<uint8_t>(m.Donnees[1]), m.Donnees.size() - 2));
    Diffuser(kExclusifModifie, pair_essai::PairServeur::AvisModeExclusif(3, true, false, action, c.Ident, texte));
  }
  serveur_.Envoyer(c, kReponseExclusif, std::string(1, accorde ? '\1' : '\0'));
}

void TServeurLocal::LibererExclusif(Connexion& c, const MessageRecu& m, bool depart) {
  if (exclusif_ != c.Ident) {
    if (!depart) serveur_.Envoyer(c, kReponseLiberation, std::string(1, '\0'));
    return;
  }
  exclusif_ = 0;
  const bool validation = !m.Donnees.empty() && m.Donnees[0] != 0;
  const uint8_t action = m.Donnees.size() >= 2 ? static_cast<uint8_t>(m.Donnees[1]) : 0;
  Diffuser(kExclusifModifie, pair_essai::PairServeur::AvisModeExclusif(3, false, validation, action, c.Ident, ""));
  if (!depart) serveur_.Envoyer(c, kReponseLiberation, std::string(1, '\1'));
}

// A base a client sends back is taken only from the client that holds the exclusive use, whose
// changes were made on its side: it replaces the server's, is written back, and the other clients,
// whose records no longer match, are told and disconnected. From any other client the server's own
// base, already written, stands.
bool TServeurLocal::FluxRecu(Connexion& c, uint8_t genre, const std::string& octets) {
  if (genre != 0 || sauvegardeGardee_ != c.Ident || sauvegardeGardee_ == 0) return true;
  sauvegardeGardee_ = 0;
  // The exclusive use given back (or gone to another client) before the base came: it is dropped.
  if (c.Ident != exclusif_) return true;
  std::string flux;
  std::string erreur;
  if (!Inflater(octets, flux) || !base_.Remplacer(flux, erreur)) {
    std::fprintf(stderr, "velcor-serveur-local : base renvoyée par la connexion %d refusée (%s)\n", c.Ident,
                 erreur.empty() ? "flux illisible" : erreur.c_str());
    Refuser(c, "Le serveur local n'a pas pu lire la base envoy\xE9" "e ; elle n'est pas enregistr\xE9" "e et la connexion est ferm\xE9" "e.");
    return false;
  }
  modifiee_ = true;
  EcrireSiModifiee();
  for (auto& autre : serveur_.Connexions())
    if (autre->Ident != c.Ident && !autre->Fermee && connectes_.count(autre->Ident) != 0)
      Refuser(*autre, "La base a \xE9t\xE9 remplac\xE9" "e par un enregistrement en usage exclusif ; reconnectez-vous pour la recharger.");
  return true;
}

// Connections that closed leave the logged-in list and give back the exclusive use.
void TServeurLocal::Surveiller() {
  for (auto& c : serveur_.Connexions()) {
    if (c->Ident > dernierVu_) {
      dernierVu_ = c->Ident;
      std::fprintf(stderr, "velcor-serveur-local : connexion %d ouverte\n", c->Ident);
    }
    if (!c->Fermee) continue;
    if (sauvegardeGardee_ == c->Ident) sauvegardeGardee_ = 0;
    if (connectes_.count(c->Ident) == 0) continue;
    connectes_.erase(c->Ident);
    fluxServis_.erase(c->Ident);
    if (exclusif_ == c->Ident) LibererExclusif(*c, MessageRecu{}, true);
  }
  // Closed connections are forgotten once their last words are out.
  serveur_.RetirerFermees();
  if (controleur_) controleur_->RetirerFermees();
}

bool TServeurLocal::EcrireSiModifiee() {
  if (!modifiee_) return true;
  std::string erreur;
  if (!base_.Ecrire(erreur)) {
    std::fprintf(stderr, "velcor-serveur-local : la base n'a pas pu être écrite (%s) ; nouvel essai au prochain changement.\n",
                 erreur.c_str());
    return false;
  }
  modifiee_ = false;
  return true;
}

}  // namespace serveur_local
