/*
 * Gives each test an empty base in the program's global tables, and puts the wiring, the grid and
 * the loading flag back when the test ends. `SetUp` keeps the wiring in `programme_` and clears
 * it, so changes stay local until `VersLePair` installs functions that send them to the loopback
 * server. That server's script fills `requetes` and takes its answers from `Reponse`, while the
 * message hook fills `messages` and uses up `reponses`. The builders insert rows into the tables
 * `SetUp` makes and return the current row's number, so they have to run after it.
 */
#include "tests/app/BaseProgramme.h"

#include <cstring>

#include "controls/VclDialogue.h"
#include "courses/PeriodeTravail.h"
#include "data/base/Emplacements.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "courses/Matieres.h"
#include "data/tables/Ressources.h"
#include "courses/RelationsCours.h"
#include "data/tables/RelationsRessources.h"
#include "accounting/TableServices.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "shell/ModesAffichage.h"
#include "grid/DescriptionCours.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "reports/lists/ParametresImpression.h"

namespace velcor::essai {

// The bytes are copied in the machine's own order, so the result is little-endian on a
// little-endian machine: 250 gives FA 00 00 00.
std::string Int32Octets(int32_t x) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &x, 4);
  return s;
}

// The stream goes back to decimal after each hexadecimal part, because the rest of the failure
// message shares it. Bytes are taken as unsigned, so 0xFF prints as ff and not as a sign-extended
// ffffffff; there is no padding, so 0x0C prints as c.
std::ostream& operator<<(std::ostream& o, const RequeteRecue& r) {
  o << std::hex << r.commande << std::dec << " (" << r.parametre << ") ";
  for (unsigned char c : r.payload) o << std::hex << int(c) << ' ';
  return o << std::dec;
}

// The flag and the block are read in the member initialisers, before the body makes the empty
// table: read after it, they would describe the new table and the program's settings would be
// lost.
ParametresImpressionMisDeCote::ParametresImpressionMisDeCote()
    : table_(listes::TableParametresImpressionCreee()), bloc_(listes::BlocParametresImpression()) {
  listes::CreerTableParametresImpression();
}

ParametresImpressionMisDeCote::~ParametresImpressionMisDeCote() {
  // With no table at the start there is nothing to give back, so the one made here is simply
  // released and the next user finds none, as before.
  if (!table_) {
    listes::LibererTableParametresImpression();
    return;
  }
  listes::CreerTableParametresImpression();
  listes::LireBlocParametresImpression(bloc_);
}

void BaseProgramme::SetUp() {
  programme_.emplace(Liaison);
  Liaison = {};
  // The cleared wiring has no function in its members; this one gets an empty body so that code
  // reporting a change still has something to call.
  Liaison.MarquerBaseModifiee = [] {};
  geometrie_ = Geometrie;
  // The base's settings are the test's own, given as a base being read gives them: nobody is told
  // of their change, whatever base an earlier test opened and finished reading.
  chargement_ = ParametresDeLaBase().Chargement();
  ParametresDeLaBase().SetChargement(true);
  VersionBaseCourante();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  DefinirSemainesPeriode(kDomaineComplet);
  // Each box records its text and takes the front of `reponses`. With `reponses` = {6, 7}, the
  // first two boxes get 6 and 7 and later ones get `reponseMessage`.
  controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*,
                                       int32_t, int32_t, int32_t, bool) {
    messages.push_back(texte);
    if (reponses.empty()) return reponseMessage;
    const int32_t reponse = reponses.front();
    reponses.erase(reponses.begin());
    return reponse;
  };
}

void BaseProgramme::TearDown() {
  // The earlier channel goes back before ours is destroyed, or the global would point to a freed
  // client. A test that did not call `VersLePair` has no `canal_` and leaves the channel alone.
  if (canal_) reseau::FixerCanalDonnees(canalAvant_);
  canal_.reset();
  // The hook captured this fixture, so it must be gone before the fixture is.
  controls::OrzMessageDlgProc = nullptr;
  Liaison = {};
  if (programme_) Liaison = *programme_;
  programme_.reset();
  LibererToutesLesTables();
  // The lists a test showed lived in its own windows, gone by now: the data area shows no kind,
  // keeps no list and remembers no selection, as when the program starts (a print dialog offers
  // the selection it finds).
  for (shell::TypeEmplacementGenreDonnees& e : shell::ZoneDonnees.Emplacements) {
    e.Descripteur = {};
    EnsembleVider(e.ElementsMemorises);
    EnsembleVider(e.SelectionARestaurer);
    e.ElementCourant = 0;
  }
  shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
  // The windows a test closed wait to be freed at the next window made: freed now, the next test
  // starts as the program does, with none waiting (their references still set otherwise).
  LibererDifferes();
  Geometrie = geometrie_;
  ParametresDeLaBase().SetChargement(chargement_);
  // The selection's slot sets sized by the grid the next test starts from, as a base loading sizes
  // them by its own: sized by this test's grid, a larger one next would clear past their end.
  InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
  DefinirSemainesPeriode(kDomaineComplet);
  VersionBaseCourante();
}

// Signing in here is filling tables and globals that have to agree: the connected code is the one
// written in user 1, and the current profile is the profile 7 just created. A failed ASSERT leaves
// this method but not the test that called it.
void BaseProgramme::ConnecterSuperviseur() {
  reseau::CreerTablesUtilisateurs();
  reseau::TypeUtilisateur u;
  u.Ident = 1;
  reseau::EcrireChaineCourte(u.Code, reseau::kLongueurCodeUtilisateur, reseau::kCodeSuperviseur);
  reseau::EcrireChaineCourte(u.Nom, reseau::kLongueurNomUtilisateur, reseau::kCodeSuperviseur);
  u.Presence = 1;
  ASSERT_TRUE(reseau::CreerUtilisateur(u, reseau::kSansMotDePasse));
  reseau::TypeProfilServeur profil;
  reseau::InitialiserProfilServeur(profil);
  profil.Ident = 7;
  reseau::EcrireChaineCourte(profil.Nom, reseau::kLongueurNomProfil, "Lycee");
  ASSERT_TRUE(reseau::CreerProfilServeur(profil));
  reseau::IdentProfilServeurCourant = 7;
  reseau::CodeUtilisateurConnecte = reseau::kCodeSuperviseur;
  reseau::ModeAccesCourant = reseau::ModeModification;
}

shell::TFicheAffichageDonneeClasse* BaseProgramme::OuvrirPageDiplomes(QWidget*& page, const QSize& taille,
                                                                     const QRect& hote) {
  // The page is handed over before anything can fail, so the caller has it to free even when null
  // is returned.
  page = new QWidget;
  page->resize(taille);
  shell::InitialiserModesClasse();
  shell::OuvrirDonneeClasse(page);
  page->show();
  shell::TFicheAffichageDonneeClasse* fiche = shell::FicheAffichageDonneeClasse;
  EXPECT_NE(fiche, nullptr);
  if (fiche == nullptr) return nullptr;
  fiche->resize(page->size());
  // Placed after the resize, so that the window's new size cannot move the host again.
  fiche->PanelDonneeClasse->setGeometry(hote);
  return fiche;
}

void BaseProgramme::DeconnecterSuperviseur() {
  reseau::CodeUtilisateurConnecte.clear();
  reseau::IdentProfilServeurCourant = 0;
  reseau::CreerTablesUtilisateurs();
}

// These fields depend on one another and are set by hand: 5 hours of 2 slots make 10 slots a day,
// and 5 days of 10 slots make 50 places a week. Changing one means changing the others.
void BaseProgramme::GrilleCinqJoursDixCreneaux() {
  Geometrie.JoursParSemaine = 5;
  Geometrie.CreneauxParJour = 10;
  Geometrie.HeuresParJour = 5;
  Geometrie.CreneauxParHeure = 2;
  Geometrie.PlacesParSemaine = 50;
  Geometrie.MotsParPlaces = 2;
  // As a base loading does: the selection's slot sets sized by the new grid.
  InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
}

// Builds the record in its stored form, then lets the table's descriptor convert it into the
// current row. For "6A" with ident 200, byte 81 holds the length 2, the text starts at 82, and the
// order 200 goes to 176. The name must end before byte 176, so 94 bytes is the most it can take.
uint32_t BaseProgramme::Ressource(uint8_t genre, const std::string& nom, int32_t ident, uint32_t ordre) {
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[kEmplacementRessources]);
  auto* o = static_cast<uint8_t*>(d->TamponStocke);
  // The buffer belongs to the descriptor and is reused, so what an earlier record left in it is
  // wiped first.
  std::memset(o, 0, static_cast<size_t>(d->TailleStockee));
  o[81] = static_cast<uint8_t>(nom.size());
  std::memcpy(o + 82, nom.data(), nom.size());
  if (ordre == 0) ordre = static_cast<uint32_t>(ident);
  std::memcpy(o + 176, &ordre, 4);
  o[180] = genre;
  const int32_t unites = 1;
  if (genre == kGenreSalle) std::memcpy(o + 184, &unites, 4);
  EXPECT_TRUE(d->StockeVersMemoire(o, *d->VariableTable, ident, kOperationInsertion));
  EXPECT_TRUE(XiInserer(*d->VariableTable));
  return XiNumeroCourant(TableRessources);
}

// Works through the table's current row: `trouver` stops the scan on the relation it finds, and
// the two flags are then written to that row.
void BaseProgramme::LigneListe(uint32_t premiere, uint32_t seconde) {
  const auto trouver = [&] {
    for (bool ok = XiPremier(TableRelationsRessources, 0); ok; ok = XiSuivant(TableRelationsRessources, 0))
      if (TableRelationsRessources->Premiere == premiere && TableRelationsRessources->Seconde == seconde) return true;
    return false;
  };
  if (!trouver()) ASSERT_TRUE(CreerRelationRessources(premiere, seconde));
  // Called again for its effect as much as its result: it puts the table on the relation, new or
  // old, before the flags are set.
  ASSERT_TRUE(trouver());
  TableRelationsRessources->Extraite = 1;
  TableRelationsRessources->Visible = 1;
  ASSERT_TRUE(XiModifier(TableRelationsRessources));
}

void BaseProgramme::RemettreServices() {
  EtapesServices().clear();
  ViderServices();
  ReglagesServices = {};
  ColonnesServicesParDefaut();
  DeploiementServices = {};
  PeriodeServices = {};
  VueServices = kVueServicesEnseignants;
  DetailPonderation = false;
  shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
}

// Two resources from the default start get identifiers 16 and 32. Another call with the default
// would start at 16 again, so a test linking several courses gives each call its own start. The
// resources must exist already, since their kind is looked up.
void BaseProgramme::LierCours(uint32_t cours, const std::vector<uint32_t>& ressources, const char* semaines, int32_t ident) {
  for (uint32_t r : ressources) {
    TypeRelationCours l{};
    l.Identifiant = ident;
    ident += 16;
    l.Cours = cours;
    l.Ressource = r;
    l.Genre = static_cast<uint8_t>(GenreDeLaRessource(r));
    l.Semaines = TMethodesDomaine::DepuisTexte(semaines);
    *TableRelationsCours = l;
    ASSERT_TRUE(XiInserer(TableRelationsCours));
  }
}

// The row is inserted from a zeroed stored record, then its fields are set on the current row and
// saved by `XiModifier`.
uint32_t BaseProgramme::Cours(int32_t ident, uint8_t genre, uint8_t etat, uint32_t duree) {
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[kEmplacementCours]);
  std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
  EXPECT_TRUE(d->StockeVersMemoire(d->TamponStocke, *d->VariableTable, ident, kOperationInsertion));
  EXPECT_TRUE(XiInserer(*d->VariableTable));
  TableCours->Genre = genre;
  TableCours->Etat = etat;
  TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..4]");
  // A placed state puts the course at place 3 on all its weeks; another state leaves it at place 0
  // with no week placed, so the state and the placing agree.
  TableCours->SemainesPlacees = EtatPlace(etat) ? TableCours->DomaineSemaines : kDomaineVide;
  TableCours->NombreSemaines = 4;
  TableCours->Place = EtatPlace(etat) ? 3 : 0;
  TableCours->Duree = duree;
  TableCours->DansPeriode = TableCours->DansExtraction = TableCours->Visible = 1;
  XiModifier(TableCours);
  return XiNumeroCourant(TableCours);
}

uint32_t BaseProgramme::Matiere() {
  *TableMatieres = TypeMatiere{};
  TableMatieres->Identifiant = 40;
  // Each text has its length in byte 0 and its characters from byte 1.
  TableMatieres->Code[0] = TableMatieres->Libelle[0] = TableMatieres->NomComplet[0] = 1;
  TableMatieres->Code[1] = TableMatieres->Libelle[1] = TableMatieres->NomComplet[1] = 'M';
  EXPECT_TRUE(XiInserer(TableMatieres));
  return XiNumeroCourant(TableMatieres);
}

void BaseProgramme::VersLePair() {
  canal_ = std::make_unique<reseau::TKvClient>();
  auto tcp = std::make_unique<reseau::TCommunicationTcpClient>();
  tcp->AdresseDistanteTexte = "127.0.0.1";
  tcp->PortDistant = std::to_string(pair_.Port());
  canal_->FixerClientTcp(std::move(tcp));
  ASSERT_TRUE(canal_->ActiverCanaux(reseau::kCanalTcp));
  // Waits until the connection has an identifier, so that the first request does not leave before
  // the link is ready.
  ASSERT_TRUE(pair_essai::PairServeur::Attendre([&] { return canal_->ClientTcp()->IdentConnexion() != 0; }));
  canalAvant_ = reseau::CanalDonnees();
  reseau::FixerCanalDonnees(canal_.get());
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = reseau::EnvoyerCommandeServeur;
  pair_.Script = [this](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
    if (m.Code != reseau::CM_ENVOYER_REQUETE) return false;
    // The command is read at byte 2, the parameter at byte 11, and the payload runs from byte 19
    // to the end.
    RequeteRecue q{static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2)), pair_essai::LireInt32(m.Donnees, 11),
                   m.Donnees.substr(19)};
    // The answer is worked out before `q` is moved into `requetes`, because the move takes its
    // payload away.
    const std::string reponse = Reponse ? Reponse(q.commande, q.payload) : Int32Octets(0);
    requetes.push_back(std::move(q));
    pair_.Envoyer(c, reseau::CM_REPONDRE_REQUETE, std::string(1, '\x01') + reponse);
    return true;
  };
}

// Gives copies of the payloads without their parameters; a test that checks a parameter reads
// `requetes` itself. No match gives an empty list.
std::vector<std::string> BaseProgramme::Commandes(uint32_t commande) const {
  std::vector<std::string> r;
  for (const auto& q : requetes)
    if (q.commande == commande) r.push_back(q.payload);
  return r;
}

}  // namespace velcor::essai
