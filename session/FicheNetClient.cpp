/*
 * Links the data channel and the controller channel to the rest of the client, turning their
 * events into state numbers, messages, base loads, rights checks and exclusive-use changes. The
 * constructor installs the callbacks, and the screen is reached through the CrochetsNet hooks. On
 * the data channel, the host frame leads to identification, an accepted log-in to state 23 or 25,
 * and a received base to a second stream of user information that ends in state 25. Flags shared
 * between callbacks make a close count once and keep an explained disconnection from being
 * reported again.
 */
#include "session/FicheNetClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "courses/Cours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/FluxBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Sites.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/client/CommandeServeur.h"
#include "network/client/ParametresClient.h"
#include "network/transport/CommunicationUdp.h"
#include "network/transport/FormatRequete.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/OperationsUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/Flux.h"

namespace velcor::reseau {

// Hooks that return nothing are mostly tested before use. Others, such as Maintenant, Question,
// OngletCourant and FermerToutesLesFiches, are called without a test, so they are expected to hold
// a value by the time a channel event or a command arrives.
CrochetsNetClient CrochetsNet;
bool DroitAdministrationPotentiel = false;

namespace {

// The title of the copy's save dialog (its key holds an accented letter).
constexpr char kCleCreerCopie[] = "SupConstCr\xE9" "er_une_copie_de_la_base7";

// The channel's request for the exclusive use is refused: a fixed text, never looked up.
constexpr char kRefusModeExclusif[] =
    "Impossible de passer en mode exclusif pour l'instant. Veuillez r\xE9it\xE9rer votre demande un peu plus tard.";

// Builds the number from the lowest byte up, whatever the machine's own byte order: the bytes 10
// 27 00 00 in hexadecimal give 16 + 39 * 256 = 10000. The caller must guarantee four readable
// bytes.
int32_t Int32Message(const uint8_t* d) {
  return static_cast<int32_t>(uint32_t{d[0]} | (uint32_t{d[1]} << 8) | (uint32_t{d[2]} << 16) | (uint32_t{d[3]} << 24));
}

void Appeler(const TCrochet<void()>& f) {
  if (f) f();
}

void Temporise(const std::string& texte, const std::string& titre, uint32_t delai) {
  if (CrochetsNet.MessageTemporise) CrochetsNet.MessageTemporise(texte, titre, delai);
}

// The text of a key used as a format with one text value.
std::string Formater(const char* cle, const std::string& valeur) { return TraduireFormat(cle, {valeur}); }

std::string TexteVersionParDefaut(const TypeVersion& v) {
  return std::to_string(v.Majeure) + "." + std::to_string(v.Mineure) + "." + std::to_string(v.Revision) + "." +
         std::to_string(v.Construction);
}

// The file-name part of a full name, without its extension.
std::string NomSansExtension(const std::string& nom) {
  // The folder goes first, so a dot in a folder name has no effect, and only the last extension is
  // cut: "ecole.v2.dat" gives "ecole.v2". A name without a dot comes back unchanged.
  std::string fichier = std::filesystem::path(nom).filename().string();
  const size_t point = fichier.rfind('.');
  return point == std::string::npos ? fichier : fichier.substr(0, point);
}

std::string EnMajuscules(std::string texte) { return MajusculesCp1252(texte); }

// Whether the connected user is the supervisor.
bool EstSuperviseur() { return std::string(CodeUtilisateurConnecte) == kCodeSuperviseur; }

}  // namespace

// The order matters here. The local address is put on both channels before LireParametres runs on
// them, so whatever it assigns replaces that default. The channels are registered with the data
// floor and the user base, then wired by Brancher, and the reconnection blocks are cleared last.
// The search interval is in milliseconds: 1800000 is 30 minutes.
TFicheNetClient::TFicheNetClient(std::string premierParametre) : timerRecherche_(std::make_unique<QTimer>()) {
  timerRecherche_->setInterval(1800000);
  QObject::connect(timerRecherche_.get(), &QTimer::timeout, [this] { SurTimerRecherche(); });
  ClientDonnees.FixerNomApplication("TS");
  ClientLicences.FixerNomApplication("TS");
  for (TKvClient* canal : {static_cast<TKvClient*>(&ClientDonnees), static_cast<TKvClient*>(&ClientLicences)}) {
    canal->GenreApplication = GP_Client;
    canal->ConnexionTcpAutomatique = true;
    canal->ClientTcp()->AdresseDistanteTexte = "127.0.0.1";
  }
  FixerCanalDonnees(&ClientDonnees);
  ClientBaseUtilisateur::FixerClientLicences(&ClientLicences);
  ClientBaseUtilisateur::FixerClientDonnees(&ClientDonnees);
  // The data floor's setters reach the server through this channel.
  Liaison.EstHorsModeExclusif = [this] { return static_cast<int32_t>(ClientDonnees.EstHorsModeExclusif()); };
  Liaison.EnvoyerCommandeServeur = velcor::reseau::EnvoyerCommandeServeur;
  LireParametres();
  avisDiffere_ = false;
  PremierParametre = std::move(premierParametre);
  ClientDonnees.FixerKeepSocketTcpAlive(true);

  // The deletion is handled before the order because the group's identifier is read from the
  // current record of the groups table, which must still be the group about to go.
  AvantOrdreUtilisateur = [](uint8_t genre, uint8_t operation) {
    if (genre == 3 && operation == GM_Suppression && TableGroupesUtilisateurs != nullptr &&
        CrochetsNet.RetirerGroupeDesDroitsAcces)
      CrochetsNet.RetirerGroupeDesDroitsAcces(TableGroupesUtilisateurs->Ident);
  };
  ApresOrdreUtilisateur = [](uint8_t genre, uint8_t operation) {
    if (genre == 1) {
      if (CrochetsNet.EcranClientVisible()) Appeler(CrochetsNet.RafraichirEcranClient);
    } else if (genre == 3 && operation == GM_Creation && TableGroupesUtilisateurs != nullptr) {
      const uint32_t nouveau = TableGroupesUtilisateurs->Ident;
      // Decides whether the new group is added to the access rights as marked. It stays true for
      // the supervisor, for a user whose own group is the new one, and when the user or the group
      // isn't found. It turns false only when the user belongs to another group.
      bool marque = true;
      if (!EstSuperviseur()) {
        // The two searches move the current records of both tables, so the positions are saved
        // first and restored in reverse order. The new group's identifier was copied beforehand
        // for the same reason.
        XiSauverPosition(TableUtilisateurs);
        XiSauverPosition(TableGroupesUtilisateurs);
        if (TrouverUtilisateurParCode(std::string(CodeUtilisateurConnecte)) &&
            TrouverGroupeDeLUtilisateur(TableUtilisateurs->Ident, static_cast<uint32_t>(IdentProfilServeurCourant)) &&
            TableGroupesUtilisateurs->Ident != nouveau)
          marque = false;
        XiRestaurerPosition(TableGroupesUtilisateurs);
        XiRestaurerPosition(TableUtilisateurs);
      }
      if (CrochetsNet.AjouterGroupeAuxDroitsAcces) CrochetsNet.AjouterGroupeAuxDroitsAcces(nouveau, marque);
    }
  };
  Brancher();
  EffacerBlocagesReconnexion();
}

TFicheNetClient::~TFicheNetClient() {
  // The channels close as they go: their ends no longer reach this module.
  for (TKvClientServeur* canal : {static_cast<TKvClientServeur*>(&ClientDonnees), static_cast<TKvClientServeur*>(&ClientLicences)}) {
    canal->SurActivationTcp = nullptr;
    canal->SurDesactivationTcp = nullptr;
    canal->SurDeconnexionServeur = nullptr;
  }
  AvantOrdreUtilisateur = nullptr;
  ApresOrdreUtilisateur = nullptr;
  // The global pointer is cleared only if it still designates this object's channel, so a channel
  // registered since by someone else stays in place. The Liaison callback below captures this
  // object and must not outlive it.
  if (CanalDonnees() == &ClientDonnees) FixerCanalDonnees(nullptr);
  ClientBaseUtilisateur::FixerClientLicences(nullptr);
  ClientBaseUtilisateur::FixerClientDonnees(nullptr);
  Liaison.EstHorsModeExclusif = nullptr;
  Liaison.EnvoyerCommandeServeur = nullptr;
}

double TFicheNetClient::Maintenant() const {
  return CrochetsNet.Maintenant();
}

bool BaseChargeeParTables() { return NombreTablesPersistantes() > 0; }

std::string NomBaseOuverteParDefaut() { return ChangerExtension(NomFichierBase, ""); }

int64_t EspaceLibreDuDossier(const std::string& dossier) {
  std::error_code erreur;
  // An empty folder means the current directory, which is what the parent path of a bare file name
  // yields. When the query fails, the library reports the largest unsigned value, which becomes -1
  // after the cast, so a test such as the one in CopierBase finds too little room even for a total
  // of 0.
  return static_cast<int64_t>(std::filesystem::space(dossier.empty() ? std::filesystem::path(".") : std::filesystem::path(dossier), erreur).available);
}

// Never answers yes. In this file a no or a cancel leaves an existing file alone in CopierBase,
// keeps the current mode in ChangerModeUsageExclusif, and ends the connection in
// ReponseLoginDonnees when consultation was offered instead of modification.
int QuestionSansReponse(const std::string&, const std::string&, bool annuler) {
  return annuler ? kReponseAnnuler : kReponseNon;
}

std::string TexteVersionSansControleur(const TypeVersion& version, bool) { return TexteVersionParDefaut(version); }

// Gives local time as days since 30 December 1899 at midnight, the fraction being the time of day:
// 36 hours after that origin is 1.5. Blocking ends are computed in the same unit, by adding days
// to the current time.
double MaintenantHorloge() {
  const QDateTime origine(QDate(1899, 12, 30), QTime(0, 0));
  return static_cast<double>(origine.msecsTo(QDateTime::currentDateTime())) / 86400000.0;
}

// The state isn't stored in this class: it is handed to the screen's hook and read back through
// EtatClient. Without the hook, the change is simply dropped.
void TFicheNetClient::FixerEtat(int etat) {
  if (CrochetsNet.FixerEtatClient) CrochetsNet.FixerEtatClient(etat);
}

// ---- wiring ----

void TFicheNetClient::BrancherCommun(TKvClient& canal) {
  canal.SurRequeteActivationTcp = [](TKvClientServeur*) { return true; };
  // A lost server moves the connection state; a close this client made itself (leaving the
  // controller, choosing another server, the end of the search) moves it where its caller says.
  canal.SurDeconnexionServeur = [this, &canal](TKvClientServeur*) {
    if (canal.ClientTcp()->FermeturePropre()) return;
    if (!CrochetsNet.EcranClientExiste()) return;
    FixerEtat(ModeConnexionServeur == 0 ? 2 : 0);
  };
  auto rafraichir = [](TKvClient*) {
    if (CrochetsNet.EcranClientVisible()) Appeler(CrochetsNet.RafraichirEcranClient);
    Appeler(CrochetsNet.RafraichirListesAdministration);
    Appeler(CrochetsNet.RafraichirParametresClient);
  };
  canal.OnChangementUtilisateur = rafraichir;
  canal.OnChangementGroupeUtilisateurs = rafraichir;
  canal.OnVerifierVersionServeur = [this](TKvClient* c, const TypeVersion& v) { return VerifierVersionServeur(c, v); };
  canal.RemplirHost = [](TKvClient*, int32_t, uint8_t* host) {
    // These four numbers go into the host frame as consecutive 32-bit integers, lowest byte first.
    // The third, 6, lands 8 bytes after kDecalageVersionHostClient as 06 00 00 00.
    // VerifierVersionServeur compares the first three with what the server announces, so both
    // places must change together.
    const int32_t version[4] = {5, 0, 6, 1};
    for (int i = 0; i < 4; ++i) {
      const auto v = static_cast<uint32_t>(version[i]);
      uint8_t* p = host + kDecalageVersionHostClient + 4 * i;
      p[0] = static_cast<uint8_t>(v);
      p[1] = static_cast<uint8_t>(v >> 8);
      p[2] = static_cast<uint8_t>(v >> 16);
      p[3] = static_cast<uint8_t>(v >> 24);
    }
  };
  canal.TraiterOrdreModifUtilisateur = [this](TKvClient*, const uint8_t*, int32_t) { VerifierDroits(); };
  canal.ClientTcp()->SurErreurSocket = [this, &canal](TCommunicationTcp*, TErrorEvent genre, int32_t& code) {
    ErreurSocket(&canal, genre, code);
  };
}

// The common wiring must come first, because the data channel then replaces its
// SurDeconnexionServeur with one that goes through DonneesFermees. In the opposite order, the
// common callback would win and a close could set the state twice.
void TFicheNetClient::Brancher() {
  BrancherCommun(ClientDonnees);
  BrancherCommun(ClientLicences);

  TKvClientDonnees& d = ClientDonnees;
  // The end of a data connection reaches the module once, however it ended: the server closed it
  // (a disconnection, then the endpoint's close), or the endpoint closed itself (this client's
  // close, a plain frame on an encrypted direction, a send buffer past its limit: its close alone).
  d.SurActivationTcp = [this](TKvClientServeur*) {
    fermetureDonneesVue_ = false;
    fermetureAnnoncee_ = false;
  };
  d.SurDesactivationTcp = [this](TKvClientServeur*) { DonneesFermees(); };
  d.SurDeconnexionServeur = [this](TKvClientServeur*) {
    // The endpoint's own close is told by its deactivation, once it is closed.
    if (!ClientDonnees.ClientTcp()->FermeturePropre()) DonneesFermees();
  };
  d.SurConnexionServeur = [this](TKvClientServeur*) { FixerEtat(18); };
  d.SurReceptionHostServeur = [this](TKvClient*, TCommunicationIp*, int32_t, const uint8_t* host) {
    return ReceptionHostServeur(host);
  };
  d.SurReponseLogin = [this](TKvClient*, int32_t ident, int32_t etendu, uint8_t statut, uint8_t resultat) {
    ReponseLoginDonnees(ident, etendu, statut, resultat);
  };
  d.SurPreparerStream = [this](TKvClientServeur*, std::string& flux, const std::string&, uint8_t genre) {
    return PreparerStream(flux, genre);
  };
  d.SurLireStream = [this](TKvClientServeur*, std::string& flux, const std::string&, uint8_t genre) {
    LireStream(std::move(flux), genre);
  };
  d.SurProgressionStream = [](TKvClientServeur*, uint8_t, int32_t total, int32_t fait) {
    if (CrochetsNet.Progresser) CrochetsNet.Progresser(total, fait);
  };
  d.SurChangementModeExclusif = [this](TKvClientServeur*, bool pris, uint8_t genre, int32_t, bool validation,
                                       uint8_t action, int32_t demandeur, const std::string& infos) {
    ChangementModeExclusif(pris, genre, validation, action, demandeur, infos);
  };
  // Either answer ends the wait begun in ChangerModeUsageExclusif: clearing the flag stops its
  // event loop, and the hook closes the modal variant. The answer itself isn't kept, since that
  // method asks the channel afterwards whether it holds the exclusive use.
  d.SurReponseDemandeModeExclusif = [this](TKvClient*, bool accorde) {
    if (!accorde && CrochetsNet.Message) CrochetsNet.Message(kRefusModeExclusif, "");
    attenteExclusif_ = false;
    Appeler(CrochetsNet.FermerAttenteModale);
  };
  d.DeconnexionApplicatif = [this](TKvClientServeur*, int32_t, uint8_t cause, double date) {
    DeconnexionDonnees(cause, date);
  };
  d.ExecuterRequete = [this](TKvClientServeur*, int32_t, uint32_t commande, int32_t parametre, const uint8_t* donnees,
                             int32_t taille) { ExecuterRequete(commande, parametre, donnees, taille); };
  d.TraiterReponseRequete = [](TKvClientServeur*) {};
  d.ClientTcp()->SurReceptionMessageServeur = [this](TCommunicationIp*, const uint8_t* m, int32_t n) {
    return MessageServeur(m, n);
  };
  d.TraiterOrdreModif = [](TKvClient*, const uint8_t* ordre, int32_t taille) {
    RecevoirOrdreModification(ordre, taille);
  };
  d.TraiterDebutRequete = [](TKvClient*) { DebutTraitementServeur(); };
  d.TraiterFinRequete = [](TKvClient*) { FinTraitementServeur(); };
  d.OnPreRequeteAuServeur = [](TKvClient*, bool attente) {
    if (attente && CrochetsNet.AfficherAttente) CrochetsNet.AfficherAttente(Traduire("NetClientTexteCaption"));
  };
  d.OnPostRequeteAuServeur = [](TKvClient*, bool attente) {
    if (attente) Appeler(CrochetsNet.FermerAttente);
  };

  TKvClientLicences& l = ClientLicences;
  auto rafraichirEcran = [] {
    if (CrochetsNet.EcranClientVisible()) Appeler(CrochetsNet.RafraichirEcranClient);
  };
  // Starting a QTimer that is already running restarts its count, so the 30 minutes run from the
  // latest UDP or TCP activation of the controller channel.
  l.SurActivationUdp = [this, rafraichirEcran](TKvClientServeur*) {
    rafraichirEcran();
    timerRecherche_->start();
  };
  l.SurDesactivationUdp = [rafraichirEcran](TKvClientServeur*) { rafraichirEcran(); };
  l.SurDesactivationTcp = [rafraichirEcran](TKvClientServeur*) { rafraichirEcran(); };
  l.SurActivationTcp = [this, rafraichirEcran](TKvClientServeur*) {
    rafraichirEcran();
    timerRecherche_->start();
    FixerEtat(4);
  };
  l.SurConnexionServeur = [this](TKvClientServeur*) { FixerEtat(6); };
  l.SurCommunicationPrete = [this](TKvClientServeur*, int32_t) { FixerEtat(7); };
  l.DeconnexionApplicatif = [this](TKvClientServeur*, int32_t, uint8_t cause, double date) {
    DeconnexionControleur(cause, date);
  };
  l.SurChangementServeursPresents = [](TKvClient*) {};
  l.SurReponseLogin = [this](TKvClient*, int32_t, int32_t, uint8_t, uint8_t resultat) { ReponseLoginControleur(resultat); };
}

void TFicheNetClient::DonneesFermees() {
  if (fermetureDonneesVue_) return;
  // The flag is raised before the screen is tested, so a close that arrives while no screen exists
  // is used up and isn't reported later. The next TCP activation lowers it again.
  fermetureDonneesVue_ = true;
  if (!CrochetsNet.EcranClientExiste()) return;
  FixerEtat(ModeConnexionServeur == 0 ? 2 : 0);
}

bool TFicheNetClient::TimerRechercheActif() const { return timerRecherche_->isActive(); }

void TFicheNetClient::SurTimerRecherche() {
  // QTimer repeats by default, so it is stopped here to fire once per activation. Closing the
  // controller's TCP channel is the only other effect; the data channel is untouched.
  timerRecherche_->stop();
  ClientLicences.DesactiverCanaux(0, kCanalTcp, false);
}

// ---- connection ----

bool TFicheNetClient::ReceptionHostServeur(const uint8_t* host) {
  HostServeur h;
  DecoderHostServeur(host, kTailleHostServeur, h);
  // A server profile of 0 means there is nothing to log in to: the state returns to 0 and the user
  // is told to check the connection settings. With another value, identification opens under the
  // host's file name, stripped of folder and extension. Both paths return true.
  if (h.IdentProfilServeur != 0) {
    FixerEtat(19);
    if (CrochetsNet.AfficherIdentification) CrochetsNet.AfficherIdentification(NomSansExtension(h.NomHote));
  } else {
    FixerEtat(0);
    const std::string texte =
        TraduireFormat("VclCommTcpErreurReseauFormat",
                       {Traduire("VclCommTcpErreurConnexion"), ClientDonnees.ClientTcp()->AdresseDistanteTexte}) +
        "\n" + Traduire("EcrNetClientVerifierParametresConnexion");
    Temporise(texte, Traduire("EcrNetClientParametresConnexionIncorrects"), 10000);
  }
  return true;
}

bool TFicheNetClient::VerifierVersionServeur(TKvClient* canal, const TypeVersion& version) {
  if (version.Majeure == 5 && version.Mineure == 0 && version.Revision == 6) return true;
  const bool controleur = canal == &ClientLicences;
  if (controleur) ReconnexionBloqueeControleur = true;
  else ReconnexionBloqueeDonnees = true;
  const std::string serveur =
      CrochetsNet.TexteVersion(version, controleur);
  std::string client;
  client = CrochetsNet.TexteVersionClient();
  Temporise(TraduireFormat("EcrNetClientVersionServeurIncompatibleFormat", {serveur, client}),
            Traduire("EcrNetClientConnexionImpossibleTitre"), 5000);
  return false;
}

void TFicheNetClient::ReponseLoginDonnees(int32_t, int32_t, uint8_t statut, uint8_t resultat) {
  bool accepte = resultat == LoginOk;
  if (accepte) {
    const bool trouve = TrouverUtilisateurParCode(ClientDonnees.CodeUtilisateur);
    // Asks only when the request left the access mode to the server, the server granted
    // consultation alone, and the user's category would allow more. A user who can only consult
    // anyway enters without a question. Declining disconnects and ends in state 20, with no
    // refusal message, because the log-in itself had succeeded.
    if (ClientDonnees.StatutDemande == DemandeAutomatique && statut == AutoriseConsult && trouve) {
      const uint8_t categorie = CategorieUtilisateurCourantPour(static_cast<uint32_t>(ClientDonnees.IdentProfilServeur));
      if (categorie == CP_Administration || categorie == CP_Modification) {
        const int reponse =
            CrochetsNet.Question(Traduire("EcrNetClientConfirmationEntreeEnConsultation"),
                                                        Traduire("EcrNetClientTitreEntreeEnConsultation"), false);
        if (reponse != kReponseOui) {
          ClientDonnees.Deconnecter(0);
          accepte = false;
        }
      }
    }
  } else {
    // The server closes the connection after a refusal. Raising this flag lets ErreurSocket skip
    // the disconnection message, as the refusal shown next already explains it.
    fermetureAnnoncee_ = true;
    AfficherRefusLogin(resultat, Traduire("TsServeurPrincipalNouveauLoginIncorrect"), ClientDonnees.CodeUtilisateur,
                       ClientDonnees.IdentProfilServeur);
  }
  if (accepte) {
    // A status of 0 or 1 grants modification, and 2 or more gives consultation only. It is stored
    // before AccepterLogin, which chooses the access mode.
    ModificationAccordee = statut < 2;
    // A session starts with nothing remembered of an earlier connection's exclusive use: what was
    // held before it must not come back when this one hears of a release.
    ModificationAccordeeAvantExclusif = false;
    avisDiffere_ = false;
    AccepterLogin(ClientDonnees.CodeUtilisateur, ClientDonnees.IdentProfilServeur);
    // On a reconnection with the base already received, the client goes straight to state 25, the
    // one LireStream sets at the end of a full load. Otherwise it stops at 23, with the base still
    // to come.
    FixerEtat(BaseDejaRecue ? 25 : 23);
  } else {
    FixerEtat(20);
  }
  Appeler(CrochetsNet.ReactiverIdentification);
}

void TFicheNetClient::ReponseLoginControleur(uint8_t resultat) {
  if (resultat != LoginOk) {
    AfficherRefusLogin(resultat,
                       Traduire("EcrNetClientIdentifiantOuMotDePasseIncorrect") + "\r" +
                           Traduire("EcrNetClientVeuillezRecommencer"),
                       ClientLicences.CodeUtilisateur, ClientLicences.IdentProfilServeur);
    FixerEtat(10);
    return;
  }
  // The controller's answer carries no status that is used here, so a successful log-in always
  // grants modification. The identification is validated last, once the rights and state 15 are in
  // place.
  ModificationAccordee = true;
  AccepterLogin(ClientLicences.CodeUtilisateur, ClientLicences.IdentProfilServeur);
  FixerEtat(15);
  Appeler(CrochetsNet.ValiderIdentificationControleur);
}

// A refused log-in of either channel: the message of its cause; the wrong identifiers' text is the
// channel's own.
void TFicheNetClient::AfficherRefusLogin(uint8_t resultat, const std::string& identifiantsIncorrects,
                                         const std::string& code, int32_t profil) {
  const std::string titreRefus = Traduire("EcrNetClientAccesBaseImpossible");
  // A wrong password and an unknown log-in share one text, so the message doesn't say which of the
  // two was wrong. A result with no case of its own shows nothing, and the caller still sets its
  // refusal state.
  switch (resultat) {
    case UtilisateurDejaLogue:
      Temporise(Traduire("EcrNetClientLoginDejaLogue"), "", 10000);
      break;
    case MotDePasseIncorrect:
    case LoginInconnu:
      Temporise(identifiantsIncorrects, titreRefus, 10000);
      break;
    case GroupeInconnu:
      Temporise(TraduireFormat("EcrLicencesGroupeInconnu1", {code, NomProfilServeur(static_cast<uint32_t>(profil))}) +
                    "\n" + Traduire("EcrLicencesGroupeInconnu2"),
                titreRefus, 10000);
      break;
    case ConnexionInternetInterdite:
      Temporise(Traduire("EcrLicencesConnexionInternetInterdite"), "", 10000);
      break;
    case ConnexionRefusee:
      Temporise(Traduire("EcrLicencesConnexionRefusee"), "", 10000);
      break;
    default:
      break;
  }
}

// An accepted log-in: the access mode, and whether the user could administer the server without
// holding its administration profile.
void TFicheNetClient::AccepterLogin(const std::string& code, int32_t profil) {
  ChoisirModeAcces();
  // The search comes first because it places the users table on the connected user, whom the next
  // two tests concern. If the code is unknown, the evaluation stops there and the right is false.
  DroitAdministrationPotentiel = TrouverUtilisateurParCode(code) && UtilisateurCourantAdministrateurPotentiel() &&
                                 CategorieUtilisateurCourantPour(static_cast<uint32_t>(profil)) != CP_Administration;
}

// ---- loading ----

bool TFicheNetClient::PreparerStream(std::string& flux, uint8_t genre) {
  if (CrochetsNet.AfficherProgression)
    CrochetsNet.AfficherProgression(" " + Traduire(genre == StreamBase ? "EcranSupTransfertBaseServeurEnCours"
                                                                        : "EcranSupStreamInfosutilisateurVersServeur"),
                                    100);
  velcor::platform::TMemoryStream ecrit;
  // Both writers fill a memory stream, which is copied into the outgoing text whole. A failed
  // write of the user information doesn't stop the sending; only a failed base does.
  const bool fait = genre == StreamBase ? EcrireBaseDansFlux(ecrit) : EcrireInfosUtilisateurDansFlux(ecrit);
  flux.assign(ecrit.Octets().begin(), ecrit.Octets().end());
  Appeler(CrochetsNet.FermerProgression);
  // A base that cannot be written (none loaded) is refused rather than sent empty.
  return genre != StreamBase || fait;
}

void TFicheNetClient::LireStream(std::string flux, uint8_t genre) {
  velcor::platform::TMemoryStream lu;
  // Loading takes two passes through this method. The base stream replaces the tables and asks for
  // the user information; that second stream then enters the other branch, completes the courses
  // and refreshes the screen. Until it arrives, state 25 isn't set by this method.
  lu.WriteBuffer(flux.data(), static_cast<int64_t>(flux.size()));
  // A base's reader gives the stream's pages back as it passes its tables; the received copy would
  // otherwise stay whole beside them until the end.
  std::string().swap(flux);
  lu.Seek(0, velcor::platform::OrigineFlux::Debut);
  if (genre == StreamBase) {
    // The orders that arrived since the base was asked stay queued for the replay.
    FermerBaseInterne(true);
    // Raised before the read and lowered again if the read fails. ReponseLoginDonnees relies on it
    // to choose between states 25 and 23, so it must not stay true with nothing loaded.
    BaseDejaRecue = true;
    Appeler(CrochetsNet.ReinitialiserFiltresListes);
    if (CrochetsNet.AfficherProgression) CrochetsNet.AfficherProgression(Traduire("EcranSupLectureDeLaBase"), 100);
    const bool charge = LireBaseDepuisFlux(lu);
    if (charge) Appeler(CrochetsNet.CreerFicheCours);
    Appeler(CrochetsNet.FermerProgression);
    if (charge) {
      Appeler(CrochetsNet.ConstruireCatalogueColonnes);
      MarquerBaseRecue();
      ClientDonnees.DemanderStream(StreamInfosUtilisateur);
    } else {
      // Nothing was loaded (the reader told why): no user information, no replay onto nothing;
      // the start window may ask again.
      BaseDejaRecue = false;
      ClientDonnees.OublierOrdresDifferes();
      FixerEtat(20);
    }
  } else {
    LireInfosUtilisateurDepuisFlux(lu);
    // Courses without a duration get the base's default one and go back to be placed.
    if (TableCours != nullptr) {
      // The record numbers are gathered first and the courses changed in a second loop, so that
      // rewriting records can't disturb the index walk in progress. The table's current position
      // is saved around both loops.
      std::vector<uint32_t> sansDuree;
      XiSauverPosition(TableCours);
      for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0))
        if (TableCours->Duree == 0) sansDuree.push_back(XiNumeroCourant(TableCours));
      // The base's default course duration: one hour of its grid.
      const uint32_t duree = static_cast<uint32_t>(std::max<int32_t>(1, Geometrie.CreneauxParHeure));
      for (uint32_t numero : sansDuree) {
        if (!XiAllerA(TableCours, numero)) continue;
        // The duration is at least 1 even if the grid gives 0 slots per hour, so a treated course
        // can't be picked up as having none at the next load. With 4 slots per hour, the course
        // gets 4.
        TableCours->Duree = duree;
        TableCours->Etat = 0;
        TableCours->DansExtraction = 1;
        XiModifier(TableCours);
      }
      XiRestaurerPosition(TableCours);
      if (!sansDuree.empty()) MarquerBaseModifiee();
    }
    Appeler(CrochetsNet.CalculerTotauxRessources);
    Appeler(CrochetsNet.FermerProgression);
    if (CrochetsNet.AfficherPanneauDemarrage) CrochetsNet.AfficherPanneauDemarrage(false);
    if (CrochetsNet.MarquerBaseChargee)
      CrochetsNet.MarquerBaseChargee(std::filesystem::path(NomFichierBase).filename().string());
    Appeler(CrochetsNet.AfficherFiltreSemaines);
    Appeler(CrochetsNet.RafraichirBasesRecentes);
    if (CrochetsNet.ActiverOngletPrincipal)
      CrochetsNet.ActiverOngletPrincipal(CrochetsNet.OngletCourant(), false);
    Appeler(CrochetsNet.AppliquerVisibiliteRessources);
    FixerEtat(25);
  }
  // Rights checks were suspended by SignalerPerteDeConnexion. Receiving either stream, even a base
  // that failed to load, turns them back on.
  verificationDroits_ = false;
}

// ---- the server's requests ----

void TFicheNetClient::ExecuterRequete(uint32_t commande, int32_t parametre, const uint8_t* donnees, int32_t taille) {
  // The mask keeps bits 16 to 27, which select the family; the top four bits and the low sixteen
  // reach the handler inside the command. For example, 0x10020003 becomes 0x020000 and goes to the
  // working days. An unlisted family is ignored. The handlers don't agree on argument order: the
  // first takes the size before the data, and the sites' one takes the parameter last.
  switch (commande & 0x0FFF0000u) {
    case 0x010000:
      TraiterCommandeParametresBase(commande, parametre, taille, donnees);
      break;
    case 0x020000:
      ParametresDeLaBase().TraiterCommandeJoursOuvres(commande, donnees, taille);
      break;
    case 0x030000:
      TraiterCommandePauseDejeuner(commande, parametre, donnees, taille);
      break;
    case 0x040000:
      TraiterCommandeLibellesHeures(commande, donnees, taille);
      break;
    case 0x050000:
      TraiterCommandeOptions(commande, donnees, taille);
      break;
    case 0x320000:
      TraiterCommandeParametresSites(commande, donnees, taille, parametre);
      break;
    default:
      break;
  }
}

// ---- disconnections and errors ----

void TFicheNetClient::DeconnexionDonnees(uint8_t cause, double date) {
  // Any entry in progress is ended for every cause. The text is only stored here and shown later
  // by AfficherMessageDeconnexion; as long as it is pending, ErreurSocket says nothing about the
  // disconnection that follows.
  CrochetsNet.TerminerSaisieSurPlace(true);
  switch (cause) {
    case MDA_DeconnexionParAdministrateur:
    case MDA_ArretFonctionServeur:
      messageDeconnexion_ = Traduire("EcrNetClientConnexionInterrompue");
      titreDeconnexion_.clear();
      break;
    case MDA_AdresseIpInterdite:
      ReconnexionBloqueeDonnees = true;
      // The same cause has two wordings. While the current time is before the blocking end
      // recorded by an earlier blacklisting, the user reads the blacklist text; after it, or if
      // none was recorded, the plain refusal of the address.
      if (Maintenant() >= FinDeBlocageDonnees) {
        messageDeconnexion_ = Traduire("EcrNetClientAdresseIpNonAutoriseeSurServeur");
        titreDeconnexion_ = Traduire("EcrNetClientAdresseIpNonAutoriseeSurServeurTitre");
      } else {
        messageDeconnexion_ = Formater("EcrNetClientBlacklistageSurServeur", "");
        titreDeconnexion_ = Traduire("EcrNetClientBlacklistageSurServeurTitre");
      }
      break;
    case MDA_AdresseIpInterditeACeTypeDeClient:
      ReconnexionBloqueeDonnees = true;
      messageDeconnexion_ =
          Formater("EcrNetClientBlacklistageSurServeur", Traduire("EcrNetClientAdresseIpNonAutoriseeLeClient"));
      titreDeconnexion_.clear();
      break;
    case MDA_AdresseIpBlacklistee:
      ReconnexionBloqueeDonnees = true;
      // The value received is a length in days, not a moment: at 100.0, a value of 0.5 sets the
      // end at 100.5, twelve hours later.
      FinDeBlocageDonnees = Maintenant() + date;
      messageDeconnexion_ = Formater("EcrNetClientBlacklistageSurServeur", "");
      titreDeconnexion_ = Traduire("EcrNetClientBlacklistageSurServeurTitre");
      break;
    default:
      break;
  }
}

void TFicheNetClient::DeconnexionControleur(uint8_t cause, double date) {
  switch (cause) {
    case MDA_DeconnexionParAdministrateur:
    case MDA_ArretFonctionServeur:
      Temporise(Traduire("EcrNetClientConnexionInterrompue"), "", 5000);
      break;
    case MDA_AdresseIpInterdite:
      ReconnexionBloqueeControleur = true;
      if (Maintenant() >= FinDeBlocageControleur)
        Temporise(Traduire("EcrNetClientAdresseIpNonAutoriseeSurControleur"),
                  Traduire("EcrNetClientAdresseIpNonAutoriseeSurControleurTitre"), 5000);
      else
        Temporise(Formater("EcrNetClientBlacklistageSurControleur", ""),
                  Traduire("EcrNetClientBlacklistageSurControleurTitre"), 10000);
      break;
    case MDA_AdresseIpInterditeACeTypeDeClient:
      ReconnexionBloqueeControleur = true;
      Temporise(Formater("EcrNetClientAdresseIpNonAutoriseeFormat", Traduire("EcrNetClientAdresseIpNonAutoriseeLeClient")),
                "", 5000);
      break;
    case MDA_AdresseIpBlacklistee:
      ReconnexionBloqueeControleur = true;
      FinDeBlocageControleur = Maintenant() + date;
      Temporise(Formater("EcrNetClientBlacklistageSurControleur", ""), Traduire("EcrNetClientBlacklistageSurControleurTitre"),
                10000);
      break;
    default:
      break;
  }
  // Unlike the data channel, the controller shows its message at once, then closes the base and
  // the open forms for every cause, including those without a message.
  FermerBase(true);
  CrochetsNet.FermerToutesLesFiches();
}

void TFicheNetClient::AfficherMessageDeconnexion() {
  // The stored text is cleared after use, so a second call shows nothing and later disconnection
  // errors are reported again. It is cleared even when no message hook is set.
  if (messageDeconnexion_.empty()) return;
  if (CrochetsNet.Message) CrochetsNet.Message(messageDeconnexion_, titreDeconnexion_);
  messageDeconnexion_.clear();
  titreDeconnexion_.clear();
}

void TFicheNetClient::ErreurSocket(TKvClient* canal, TErrorEvent genre, int32_t& code) {
  TCommunicationTcpClient* tcp = canal->ClientTcp();
  // A failed send leaves the connection up; other kinds of error close it. The caller's error code
  // is set to zero in each case, including when the method returns without a message.
  if (genre != eeSend) tcp->DeconnecterApresErreur();
  code = 0;
  const bool donnees = canal == &ClientDonnees;
  // A server that refused the log-in, or said why it ends the session, closes the connection
  // next: that closing is already explained, and one message is enough.
  if (donnees && genre == eeDisconnect && (fermetureAnnoncee_ || !messageDeconnexion_.empty())) return;
  std::string texte = TraduireFormat("VclCommTcpErreurReseauFormat",
                                     {Traduire(TCommunicationTcp::CleErreur(genre)), tcp->AdresseDistanteTexte}) +
                      "\n" + Traduire("VclCommTcpVerifierParametresReseau");
  if (donnees && genre == eeConnect && ModeConnexionServeur != 2)
    texte += "\n" + Formater("EcrNetClientFormatConfigurerCnxServeur", Traduire("EcrNetClientClient"));
  Temporise(texte, "", donnees ? 25000 : 10000);
}

bool TFicheNetClient::MessageServeur(const uint8_t* m, int32_t taille) {
  // A frame that is too short is skipped without a message, yet true is returned as for a full
  // one. The fixed offsets read below rely on this test.
  if (taille < kTailleMessageServeur) return true;
  std::string texte;
  switch (m[0]) {
    case 0:
      texte = DecoderChaineCourte(m + kDecalageTexteMessageServeur, 255);
      break;
    case 1: {
      ReconnexionBloqueeControleur = true;
      const int32_t minutes = Int32Message(m + 280);
      double date = 0;
      // The date is copied byte by byte because its place in the frame needn't be aligned for a
      // double. It is read in the machine's own byte order, whereas the minutes go through
      // Int32Message.
      std::memcpy(&date, m + 16, sizeof date);
      const double fin = date + minutes / 1440.0;
      // "h:nn" of the time of day, rounded to the minute.
      const double jour = fin - static_cast<double>(static_cast<int64_t>(fin));
      // Adding 0.5 rounds to the nearest minute, and the remainder brings 1440 back to 0, so
      // 23:59:40 shows as 0:00 and not 24:00. A date ending in .5 with 90 minutes gives 0.5625 of
      // a day, 810 minutes, hence "13:30".
      const int64_t totalMinutes = static_cast<int64_t>(jour * 1440.0 + 0.5) % 1440;
      char heure[16];
      std::snprintf(heure, sizeof heure, "%d:%02d", static_cast<int>(totalMinutes / 60), static_cast<int>(totalMinutes % 60));
      texte = TraduireFormat("TSServeurPrincipalNouveauAvertissementPerteConnexionControleur", {minutes, std::string(heure)});
      break;
    }
    case 2:
      // Undoes the block set by kind 1, so the controller can be reached again once the server
      // announces that its link is back.
      ReconnexionBloqueeControleur = false;
      texte = Traduire("TSServeurPrincipalNouveauConnexionContoleurRetablie");
      break;
    default:
      break;
  }
  fermetureAnnoncee_ = true;
  if (CrochetsNet.Message) CrochetsNet.Message(texte, Traduire("VclCommIpMessageDuServeur"));
  return true;
}

// ---- rights ----

void TFicheNetClient::VerifierDroits() {
  EnsembleDroits nouveaux{};
  bool groupe = false;
  uint8_t categorie = CP_SansProfil;
  const bool connu = TrouverUtilisateurParCode(std::string(CodeUtilisateurConnecte));
  if (connu && TrouverGroupeDeLUtilisateur(TableUtilisateurs->Ident, static_cast<uint32_t>(IdentProfilServeurCourant))) {
    // Rights and category are copied out of the table at once, because the hooks and searches that
    // follow may move its current record. Without a user or a group, the set stays empty and the
    // category stays CP_SansProfil.
    std::memcpy(nouveaux.data(), TableGroupesUtilisateurs->Droits, nouveaux.size());
    categorie = TableGroupesUtilisateurs->Categorie;
    groupe = true;
  }
  // The first call has nothing to compare with, so it never counts as a change. The new set is
  // remembered even when the method returns early below, so a change seen outside states 23 to 26
  // isn't signalled at the next call.
  const bool change = droitsConnus_ && nouveaux != droitsGroupe_;
  droitsGroupe_ = nouveaux;
  droitsConnus_ = true;
  Appeler(CrochetsNet.RafraichirListesAdministration);
  const int etat = CrochetsNet.EtatClient();
  if (!connu || etat < 23 || etat > 26) return;
  DroitAdministrationPotentiel =
      TrouverUtilisateurParCode(std::string(CodeUtilisateurConnecte)) && UtilisateurCourantAdministrateurPotentiel() &&
      CategorieUtilisateurCourantPour(static_cast<uint32_t>(IdentProfilServeurCourant)) != CP_Administration;
  // No check is made while a loss of rights is being handled, and the supervisor is exempt.
  if (verificationDroits_ || EstSuperviseur()) return;
  // Access is lost when the user has no group, or when the group has no profile while the session
  // is in modification mode. A group without a profile in consultation mode stays connected, and
  // the display is refreshed only if its rights changed.
  if (!groupe || (categorie == CP_SansProfil && ModeAccesCourant == ModeModification))
    SignalerPerteDeConnexion(Traduire("EcrNetClientLUtilisateurCourantAPerduSesDroits"));
  else if (change)
    Appeler(CrochetsNet.RafraichirAffichageCourant);
}

void TFicheNetClient::SignalerPerteDeConnexion(const std::string& texte) {
  if (!ClientDonnees.TcpActif()) return;
  // The order below matters. The flag is raised first so that orders arriving meanwhile don't
  // start a second loss. The base is closed while the link is still up, since FermerBaseInterne
  // contacts the server only over an active connection. State 19 is set after the disconnection,
  // so it replaces any state DonneesFermees sets on the way.
  verificationDroits_ = true;
  CrochetsNet.TerminerSaisieSurPlace(false);
  CrochetsNet.FermerToutesLesFiches();
  FermerBase(true);
  Appeler(CrochetsNet.AnnulerIdentification);
  ClientDonnees.Deconnecter(0);
  if (CrochetsNet.AfficherPanneauDemarrage) CrochetsNet.AfficherPanneauDemarrage(true);
  FixerEtat(19);
  Temporise(texte, "", 5000);
}

// ---- exclusive use ----

void TFicheNetClient::ChangementModeExclusif(bool pris, uint8_t genre, bool validation, uint8_t action, int32_t demandeur,
                                             const std::string& infos) {
  // The server's notice also reaches the client that asked for the change. That client recognises
  // its own connection number and leaves the work to ChangerModeUsageExclusif.
  if (ClientDonnees.ClientTcp() && demandeur == ClientDonnees.ClientTcp()->IdentConnexion()) return;
  // The notice is kept in fields because it may be applied later. A newer notice overwrites one
  // still waiting, so only the latest is carried out.
  avisPris_ = pris;
  avisGenre_ = genre;
  avisValidation_ = validation;
  avisAction_ = action;
  avisDemandeur_ = infos.substr(0, 200);
  // Both results are taken before the test. With the calls placed inside the condition, ending an
  // entry would skip the closing of the forms. If either had something to close, the notice waits
  // for an idle turn, which gives the closing time to finish.
  const bool saisie = CrochetsNet.TerminerSaisieSurPlace(false);
  const bool fiches = CrochetsNet.FermerToutesLesFiches();
  if (saisie || fiches) {
    avisDiffere_ = true;
    Appeler(CrochetsNet.DemanderTourInactif);
    return;
  }
  AppliquerAvis();
  Appeler(CrochetsNet.RafraichirFenetrePrincipale);
}

void TFicheNetClient::AppliquerAvisDiffere() {
  if (!avisDiffere_) return;
  const bool saisie = CrochetsNet.TerminerSaisieSurPlace(false);
  const bool fiches = CrochetsNet.FermerToutesLesFiches();
  // Something was still open, so the flag stays raised and another idle turn is requested. This
  // repeats until nothing is left to close or a new log-in drops the notice.
  if (saisie || fiches) {
    Appeler(CrochetsNet.DemanderTourInactif);
    return;
  }
  AppliquerAvis();
  Appeler(CrochetsNet.RafraichirFenetrePrincipale);
}

void TFicheNetClient::AppliquerAvis() {
  avisDiffere_ = false;
  const int onglet = CrochetsNet.OngletCourant();
  const std::string titre = Traduire("EcranSupUsageExclusif");
  const bool manuelOuConnexion = avisAction_ == AE_ChangementManuelMode || avisAction_ == AE_ChangementConnexion;
  bool sansDroit = false;
  if (avisPris_) {
    CrochetsNet.TerminerSaisieSurPlace(false);
    const bool avait = ModificationAccordee;
    // Taking and releasing form a pair. A user with modification goes to false with the earlier
    // right remembered as true; the release restores true and clears the memory. A consultant
    // stays at false throughout.
    ModificationAccordeeAvantExclusif = ModificationAccordee;
    ModificationAccordee = false;
    sansDroit = !avait;
    if (manuelOuConnexion) {
      if (avait) {
        Appeler(CrochetsNet.DesactiverCommandesModification);
        Temporise(Traduire("EcranSupModeSPR"), titre, 10000);
      } else {
        Temporise(Traduire("EcranSupModeSPRPourConsultant"), titre, 10000);
      }
    } else if (avisAction_ == AE_CopieDeBase && CrochetsNet.AfficherAttente) {
      CrochetsNet.AfficherAttente(Traduire("EcranSupCopieDeBaseEnCours"));
    }
  } else {
    if (manuelOuConnexion)
      Temporise(Traduire(ModificationAccordeeAvantExclusif ? "EcranSupModeNormal" : "EcranSupModeNormalPourConsultants"),
                titre, 10000);
    else if (avisAction_ == AE_CopieDeBase)
      Appeler(CrochetsNet.FermerAttente);
    // The exclusive user's changes were validated, so this client's copy is out of date and the
    // base is requested again. Without validation, the copy in memory is kept.
    if (avisValidation_) ClientDonnees.DemanderStream(StreamBase);
    ModificationAccordee = ModificationAccordeeAvantExclusif;
    ModificationAccordeeAvantExclusif = false;
  }
  // A consultant loses nothing when another client takes the exclusive use, so the access mode and
  // the tab are left as they are. In the other cases the mode is chosen again and the tab noted at
  // the start is reselected.
  if (!sansDroit) {
    ChoisirModeAcces();
    if (CrochetsNet.ActiverOngletPrincipal) CrochetsNet.ActiverOngletPrincipal(onglet, true);
  }
}

bool TFicheNetClient::ChangerModeUsageExclusif(bool quitter, uint8_t action, bool requis) {
  if (action == AE_ChangementConnexion && CrochetsNet.ActiverOngletPrincipal) CrochetsNet.ActiverOngletPrincipal(0, false);
  if (action == AE_ChangementManuelMode && !DroitActiverUsageExclusif()) return false;
  // Success is returned when there is nothing to change: no connection, or already in the mode
  // asked for. Leaving while outside exclusive use compares true with true, and entering while
  // already holding it compares false with false.
  if (!ClientDonnees.TcpActif() || (ClientDonnees.EstHorsModeExclusif() != 0) == quitter) return true;
  auto question = [](const std::string& texte, const std::string& titre, bool annuler) {
    return CrochetsNet.Question(texte, titre, annuler);
  };
  if (quitter) {
    bool valider = false;
    // Leaving offers three outcomes: yes saves and validates, no gives up the changes, and
    // anything else cancels and keeps the exclusive use. For a base copy no question is put and
    // nothing is validated.
    if (action != AE_CopieDeBase) {
      const int reponse = question(Traduire("EcranSupUsageExclusif") + "\n" + Traduire("EcranSupChangerEnModeNormal") +
                                       "\n" + Traduire("EcranSupChangerEnModeNormal2"),
                                   Traduire("EcranSupUsageExclusif"), true);
      if (reponse != kReponseOui && reponse != kReponseNon) return false;
      valider = reponse == kReponseOui;
    }
    if (CrochetsNet.AfficherAttente) CrochetsNet.AfficherAttente(Traduire("SupConstVeuillez_patienter_...6"));
    // Saving or asking for the server's base happens before the release, while this client still
    // holds the exclusive use. On a change of connection the base isn't requested, because
    // QuitterConnexion closes it right after.
    if (valider) EnregistrerBase();
    else if (action != AE_ChangementConnexion) ClientDonnees.DemanderStream(StreamBase);
    ClientDonnees.LibererModeExclusif(valider, action, true);
    Appeler(CrochetsNet.FermerAttente);
    return true;
  }
  const char* raison = "EcranSupCetteCommande";
  switch (RaisonUsageExclusif) {
    case kRaisonPlacementAutomatique: raison = "EcranSupLePlacementAutomatique"; break;
    case kRaisonExport: raison = "EcranSupLExportVersMarquel"; break;
    case kRaisonRepartitionSalles: raison = "EcranSupLaRepartitionDesSalles"; break;
    default: break;
  }
  std::string titre, texte;
  if (requis) {
    titre = Traduire("EcranSupUsageExclusifRequis");
    texte = Traduire(raison) + Traduire("EcranSupChangerEnModeSPR") + "\n" + Traduire("EcranSupChangerEnModeSPR3");
  } else {
    titre = Traduire("EcranSupUsageExclusif");
    texte = Traduire("EcranSupChangerEnModeSPR3");
  }
  const int reponse = question(texte, titre, false);
  // The reason serves one question only. It returns to the general wording whatever the answer, so
  // the next request doesn't show an old reason.
  RaisonUsageExclusif = kRaisonCetteCommande;
  if (reponse != kReponseOui) return false;
  // Raised before the request is sent, because the answer may arrive during that call. Set
  // afterwards, it would overwrite the answer and the wait would begin with nothing left to end
  // it.
  attenteExclusif_ = true;
  ClientDonnees.DemanderModeExclusif(action, "");
  if (!attenteExclusif_) {
    // Answered already, while the request went out.
  } else if (CrochetsNet.AttendreModal) {
    CrochetsNet.AttendreModal();
  } else {
    // No modal window: the answer, the loss of the connection or the end of the application.
    while (attenteExclusif_ && ClientDonnees.TcpActif() && !(ApplicationSeTermine()))
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  }
  attenteExclusif_ = false;
  // The wait can also end through a refusal, a lost connection or the end of the application, so
  // the result is read from the channel and not assumed.
  return ClientDonnees.ModeExclusifClient();
}

bool TFicheNetClient::QuitterConnexion(bool changementConnexion) {
  // A cancelled question leaves both the connection and the base as they are. The exclusive use is
  // released before the base is closed, in that order, because the release may still have to save
  // the base.
  if (!ChangerModeUsageExclusif(true, changementConnexion ? AE_ChangementConnexion : AE_ChangementManuelMode, false))
    return false;
  FermerBase(true);
  return true;
}

bool TFicheNetClient::DemandeModeExclusifPossible() const {
  return !(ClientDonnees.VerrouServeurExclusif() || ClientDonnees.VerrouExclusif());
}

void TFicheNetClient::EffacerBlocagesReconnexion() {
  ReconnexionBloqueeControleur = false;
  ReconnexionBloqueeDonnees = false;
}

// ---- close, save, copy ----

void TFicheNetClient::FermerBase(bool notifier) {
  // Orders queued while a base was loading belong to that base: none is applied after a close.
  ClientDonnees.OublierOrdresDifferes();
  FermerBaseInterne(notifier);
}

// Closes the base without touching the queued orders, which LireStream needs to replay on the base
// it is about to read. Other closings go through FermerBase, which drops them first.
void TFicheNetClient::FermerBaseInterne(bool notifier) {
  const bool chargee = CrochetsNet.BaseChargee();
  if (chargee) {
    Appeler(CrochetsNet.MarquerBaseNonChargee);
    ParametresDeLaBase().SetModifie(false);
    ParametresUtilisateur().SetModifie(false);
    // The server is told only if the caller wants it, the link is up and this client is outside
    // exclusive use. This comes before the tables are freed.
    if (notifier && ClientDonnees.TcpActif() && ClientDonnees.EstHorsModeExclusif() != 0)
      ClientDonnees.EnregistrerBaseServeur(true);
    LibererToutesLesTables();
    EcritureTablesActive = true;
    Appeler(CrochetsNet.ViderCalendriers);
  }
  // These resets run even when no base was loaded, so the options and display choices return to
  // their defaults after each call.
  Appeler(CrochetsNet.ReinitialiserEtatCours);
  OptionsParDefaut();
  ReinitialiserChoixAffichage();
}

bool TFicheNetClient::EnregistrerBase() {
  if (CrochetsNet.AfficherAttente) CrochetsNet.AfficherAttente(Traduire("SupConstEnregistrement_en_cours_...7"));
  const bool enregistre = ClientDonnees.EnregistrerBaseServeur(false) != 0;
  Appeler(CrochetsNet.FermerAttente);
  // A save the server did not confirm leaves the marks: the changes are still unsaved.
  if (enregistre) {
    Appeler(CrochetsNet.EffacerMarquesModificationFichier);
    ParametresDeLaBase().SetModifie(false);
    ParametresUtilisateur().SetModifie(false);
  }
  return enregistre;
}

void TFicheNetClient::CreerCopieBase() {
  const std::string ouverte = CrochetsNet.NomBaseOuverte();
  std::string choisi;
  if (!CrochetsNet.ChoisirFichierCopie(Traduire(kCleCreerCopie), ouverte + kExtensionBase, choisi))
    return;
  const std::string sansExtension = ChangerExtension(choisi, "");
  // Refuses a copy whose backup name would be the open base: with "Lycee_ancien" open, choosing
  // "Lycee" would produce a "Lycee_ancien" backup. Both forms are compared, with and without the
  // extension, and in capitals so that letter case makes no difference. The open name must come
  // without its extension, as it is added here.
  if (EnMajuscules(sansExtension + kSuffixeAncien + kExtensionBase) == EnMajuscules(ouverte + kExtensionBase) ||
      EnMajuscules(sansExtension + kSuffixeAncien) == EnMajuscules(ouverte)) {
    if (CrochetsNet.Message)
      CrochetsNet.Message(Traduire("SupFichiImpossibleDeCopier") + choisi + ")! \n" +
                              Traduire("SupFichiChoisirAutreNomOuEnregistrerSous"),
                          "");
    return;
  }
  const std::string complet = sansExtension + kExtensionBase;
  if (EnMajuscules(complet) == EnMajuscules(ouverte + kExtensionBase)) {
    if (CrochetsNet.Message) CrochetsNet.Message(Traduire("SupFichiCopieImpossible"), "");
    return;
  }
  CopierBase(complet, true, Traduire("SupFichiCopieDeBase"), Traduire("SupFichiCopieImpossiblePlusPlace"));
}

void TFicheNetClient::CopierBase(const std::string& nomFichier, bool demander, const std::string& titre,
                                 const std::string& texte) {
  namespace fs = std::filesystem;
  std::error_code erreur;
  // Noted before anything is deleted, because it also decides at the end whether the backups left
  // by the save are removed. With the question turned off, an existing copy is replaced without
  // asking.
  const bool existe = fs::exists(nomFichier, erreur);
  if (existe && demander) {
    const int reponse =
        CrochetsNet.Question(Traduire("SupFichiFichierExisteDeja"), titre, false);
    if (reponse != kReponseOui) return;
  }
  // Opening the copy changes the global name of the open base. It is kept here and put back on the
  // last line, including when the opening fails.
  const std::string ouverte = NomFichierBase;
  if (existe && !SupprimerFichiersBase(nomFichier)) {
    if (CrochetsNet.Message) CrochetsNet.Message(Traduire("SupFichiCopieImpossibleBaseDejaUtilisee"), titre);
    return;
  }
  // Every file named like the open base, whatever its extension.
  uintmax_t total = 0;
  const fs::path base(ouverte);
  const std::string souche = base.stem().string();
  // The comparison uses the name without its last extension: next to "ecole.a", the file "ecole.b"
  // is counted and "ecole2.a" isn't. A base named without a folder is looked for in the current
  // directory.
  for (const auto& entree : fs::directory_iterator(base.parent_path().empty() ? fs::path(".") : base.parent_path(), erreur))
    if (entree.is_regular_file(erreur) && entree.path().stem().string() == souche) total += entree.file_size(erreur);
  const fs::path dossier = fs::path(nomFichier).parent_path();
  const int64_t libre = CrochetsNet.EspaceLibre(dossier.string());
  if (libre < static_cast<int64_t>(total)) {
    if (CrochetsNet.Message) CrochetsNet.Message(texte, titre);
    return;
  }
  const bool ecriture = EcritureTablesActive;
  // Table writing is forced on for the opening, then again for the save, and the caller's setting
  // is restored after each. A client whose writing is off can therefore still make a copy.
  EcritureTablesActive = true;
  const bool ouvert = OuvrirBase(nomFichier, 0, true);
  EcritureTablesActive = ecriture;
  if (ouvert) {
    if (CrochetsNet.AfficherAttente) CrochetsNet.AfficherAttente(Traduire("SupFichiCopieEnCours"));
    EcritureTablesActive = true;
    SauvegarderBase();
    EcritureTablesActive = ecriture;
    Appeler(CrochetsNet.FermerAttente);
    if (!existe) {
      // The save left "_ancien" backups of a base that did not exist before: they go.
      std::string ancien = nomFichier;
      NomFichierAncien(ancien);
      fs::remove(ancien, erreur);
      for (int32_t n = 1; n <= NombreTablesPersistantes(); ++n) {
        std::string table = NomFichierTable(n);
        NomFichierAncien(table);
        fs::remove(table, erreur);
      }
    }
  }
  NomFichierBase = ouverte;
}

// ---- settings ----

void TFicheNetClient::LireParametres() { LireParametresConnexion(ClientLicences, ClientDonnees, ModeConnexionServeur); }

void TFicheNetClient::EcrireParametres() { EcrireParametresConnexion(ClientLicences, ClientDonnees, ModeConnexionServeur); }

}  // namespace velcor::reseau
