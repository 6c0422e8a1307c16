// The students' and subjects' visibility and the new-data defaults, through the program's units:
// the defaults completed for the supervisor and for a profile's user, items taking their owner's
// default, the blocks of the user configuration read back by the configuration's own reader, a
// block of the wrong record size, the profile notices, the "shown" bytes and the menus' questions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "courses/Matieres.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Eleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/OperationsUtilisateurs.h"
#include "platform/core/Flux.h"
#include "shell/FichePreferencesGenerales.h"
#include "shell/CommandesMenus.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EcranPrincipal.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/FicheMenus.h"
#include "shell/FicheDonnees.h"
#include "shell/FicheGlobales.h"
#include "shell/PreferencesJournal.h"
#include "platform/core/TexteQt.h"
#include "shell/ModesAffichage.h"
#include "shell/FicheReductionListe.h"
#include "shell/VisibiliteDonnees.h"
#include "controls/FichePanelORZMessage.h"

namespace {

namespace r = velcor::reseau;
using velcor::shell::ElementsVisibles;
namespace sh = velcor::shell;

constexpr uint32_t kServeur = 700;
constexpr uint32_t kDirection = 10, kProfs = 11, kVieScolaire = 12, kLecture = 13;
constexpr uint32_t kIdSuperviseur = 9;

// A list's selection of record numbers.
struct Selection {
  explicit Selection(std::initializer_list<uint32_t> valeurs) {
    EnsembleInitialiser(e);
    for (uint32_t v : valeurs) EnsembleAjouterEnFin(v, e);
  }
  ~Selection() { EnsembleLiberer(e); }
  operator const EnsembleCardinaux&() const { return e; }
  EnsembleCardinaux e;
};

r::TypeUtilisateur Utilisateur(uint32_t id, const std::string& code) {
  r::TypeUtilisateur u;
  u.Ident = id;
  r::EcrireChaineCourte(u.Nom, r::kLongueurNomUtilisateur, "Nom " + code);
  r::EcrireChaineCourte(u.Code, r::kLongueurCodeUtilisateur, code);
  r::EcrireChaineCourte(u.Identifiant, r::kLongueurIdentifiant, "id" + code);
  u.Presence = 1;
  return u;
}

r::TypeGroupeUtilisateurs Profil(uint32_t id, const std::string& nom, uint8_t categorie) {
  r::TypeGroupeUtilisateurs g;
  g.Ident = id;
  r::EcrireChaineCourte(g.Nom, r::kLongueurNomGroupe, nom);
  g.Categorie = categorie;
  g.Presence = 1;
  return g;
}

// Users SPR, ADM (Direction), DUP (Profs), MAR (Vie scolaire) on the current server profile;
// students and subjects 1 to 4 owned by DUP, MAR, SPR and XYZ (no user).
class VisibiliteDonnees : public ::testing::Test {
 protected:
  void SetUp() override {
    Liaison = {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    r::CreerTablesUtilisateurs();
    sh::CreerTablesVisibiliteDonnees();
    OptionDonneesVisibles = 0;
    r::IdentProfilServeurCourant = kServeur;
    ASSERT_TRUE(r::CreerUtilisateur(Utilisateur(kIdSuperviseur, "SPR"), "s"));
    r::TypeUtilisateur adm = Utilisateur(1, "ADM");
    adm.AdministrateurPotentiel = 1;
    ASSERT_TRUE(r::CreerUtilisateur(adm, "a"));
    ASSERT_TRUE(r::CreerUtilisateur(Utilisateur(2, "DUP"), "b"));
    ASSERT_TRUE(r::CreerUtilisateur(Utilisateur(3, "MAR"), "c"));
    ASSERT_TRUE(r::CreerGroupe(Profil(kDirection, "Direction", r::CP_Administration)));
    ASSERT_TRUE(r::CreerGroupe(Profil(kProfs, "Profs", r::CP_Modification)));
    ASSERT_TRUE(r::CreerGroupe(Profil(kVieScolaire, "Vie scolaire", r::CP_Modification)));
    ASSERT_TRUE(r::CreerGroupe(Profil(kLecture, "Lecture", r::CP_Consultation)));
    r::TypeProfilServeur serveur;
    r::InitialiserProfilServeur(serveur);
    serveur.Ident = kServeur;
    r::EcrireChaineCourte(serveur.Nom, r::kLongueurNomProfil, "Lycee");
    ASSERT_TRUE(r::CreerProfilServeur(serveur));
    Affecter(20, kDirection, 1);
    Affecter(21, kProfs, 2);
    Affecter(22, kVieScolaire, 3);
    const char* proprietaires[] = {"DUP", "MAR", "SPR", "XYZ"};
    for (uint32_t i = 0; i < 4; ++i) {
      *TableEleves = TypeEleve{};
      TableEleves->Ordre = i + 1;
      EcrireChaineCourte(TableEleves->Nom, 25, "Eleve" + std::to_string(i + 1));
      EcrireChaineCourte(TableEleves->Proprietaire, kLongueurProprietaire, proprietaires[i]);
      ASSERT_TRUE(XiInserer(TableEleves));
      eleves.push_back(XiNumeroCourant(TableEleves));
      *TableMatieres = TypeMatiere{};
      TableMatieres->NumeroSequence = 100 + i;
      EcrireChaineCourte(TableMatieres->Code, kLongueurCodeMatiere, "M" + std::to_string(i));
      EcrireChaineCourte(TableMatieres->Libelle, kLongueurLibelleMatiere, "Matiere " + std::to_string(i));
      EcrireChaineCourte(TableMatieres->Proprietaire, kLongueurProprietaire, proprietaires[i]);
      ASSERT_TRUE(XiInserer(TableMatieres));
      matieres.push_back(XiNumeroCourant(TableMatieres));
    }
    // The profiles made above were announced with nobody connected: their records start afresh.
    sh::CreerTablesVisibiliteDonnees();
  }
  void TearDown() override {
    // The configuration read or noted here (the data area's remembered page) goes back to its
    // defaults for the tests after these.
    InitialiserParametresUtilisateur();
    r::CodeUtilisateurConnecte.clear();
    r::IdentProfilServeurCourant = 0;
    OptionDonneesVisibles = 0;
    sh::CreerTablesVisibiliteDonnees();
    r::CreerTablesUtilisateurs();
    LibererToutesLesTables();
  }
  static void Affecter(uint32_t id, uint32_t groupe, uint32_t utilisateur) {
    r::TypeAffectation a;
    a.Ident = id;
    a.ProfilServeur = kServeur;
    a.Groupe = groupe;
    a.Utilisateur = utilisateur;
    ASSERT_TRUE(r::CreerAffectation(a));
  }
  // The record of each student (students) or subject, in owner order DUP, MAR, SPR, XYZ; -1 none.
  std::vector<int> Etats(ElementsVisibles e) {
    std::vector<int> v;
    for (uint32_t n : e == ElementsVisibles::Eleves ? eleves : matieres) {
      if (e == ElementsVisibles::Matieres) {
        v.push_back(ExisteRecord(e, n) ? sh::MatiereVisible(n) : -1);
      } else {
        XiAllerA(TableEleves, n);
        v.push_back(ExisteRecord(e, n) ? sh::EleveCourantVisible() : -1);
      }
    }
    return v;
  }
  static bool ExisteRecord(ElementsVisibles e, uint32_t n) {
    sh::TypeVisibiliteElement* t = e == ElementsVisibles::Eleves ? sh::TableVisibilitesEleves : sh::TableVisibilitesMatieres;
    const uint32_t ident = e == ElementsVisibles::Eleves ? (XiAllerA(TableEleves, n), TableEleves->Ordre)
                                                         : (XiAllerA(TableMatieres, n), TableMatieres->NumeroSequence);
    for (bool b = XiPremier(t, 1); b; b = XiSuivant(t, 1))
      if (t->Ident == ident) return true;
    return false;
  }
  std::vector<uint32_t> eleves, matieres;
};

TEST_F(VisibiliteDonnees, TheSupervisorSeesEveryProfilesNewDataAndAProfilesUserOnlyHisOwn) {
  struct Cas {
    const char* connecte;
    int direction, profs, vieScolaire, superviseur;
    std::vector<int> elements;  // owners DUP, MAR, SPR, XYZ
  };
  const Cas cas[] = {
      {"SPR", 1, 1, 1, 1, {1, 1, 1, 1}},
      // DUP's profile is Profs: MAR's data start hidden, the supervisor's and an unknown owner's shown.
      {"DUP", 0, 1, 0, 1, {1, 0, 1, 1}},
  };
  for (const Cas& c : cas) {
    sh::CreerTablesVisibiliteDonnees();
    r::CodeUtilisateurConnecte = c.connecte;
    sh::CompleterToutesVisibilites();
    EXPECT_EQ(sh::VisibiliteParDefautDe(sh::kDefautProfil, kDirection), c.direction) << c.connecte;
    EXPECT_EQ(sh::VisibiliteParDefautDe(sh::kDefautProfil, kProfs), c.profs) << c.connecte;
    EXPECT_EQ(sh::VisibiliteParDefautDe(sh::kDefautProfil, kVieScolaire), c.vieScolaire) << c.connecte;
    EXPECT_EQ(sh::VisibiliteParDefautDe(sh::kDefautUtilisateur, kIdSuperviseur), c.superviseur) << c.connecte;
    EXPECT_EQ(Etats(ElementsVisibles::Eleves), c.elements) << c.connecte;
    EXPECT_EQ(Etats(ElementsVisibles::Matieres), c.elements) << c.connecte;
  }
  // The connected user's own default comes back visible; an existing item keeps its record.
  ASSERT_TRUE(r::TrouverGroupeParId(kProfs));
  ASSERT_TRUE(sh::TrouverVisibiliteParDefaut(sh::kDefautProfil));
  sh::FixerVisibiliteParDefaut(0);
  sh::CompleterToutesVisibilites();
  EXPECT_EQ(sh::VisibiliteParDefautDe(sh::kDefautProfil, kProfs), 1);
  EXPECT_EQ(Etats(ElementsVisibles::Eleves), (std::vector<int>{1, 0, 1, 1}));
}

TEST_F(VisibiliteDonnees, NewItemsAndProfilesTakeTheirDefaultsThroughTheTablesHooks) {
  r::CodeUtilisateurConnecte = "DUP";
  sh::CompleterToutesVisibilites();
  // A student created by MAR, then deleted: its record follows.
  *TableEleves = TypeEleve{};
  TableEleves->Ordre = 50;
  EcrireChaineCourte(TableEleves->Nom, 25, "Nouveau");
  EcrireChaineCourte(TableEleves->Proprietaire, kLongueurProprietaire, "MAR");
  ASSERT_TRUE(XiInserer(TableEleves));
  const uint32_t nouveau = XiNumeroCourant(TableEleves);
  ASSERT_TRUE(ServicesEleves.CreerVisibiliteEleveCourant);
  ServicesEleves.CreerVisibiliteEleveCourant();
  EXPECT_TRUE(ExisteRecord(ElementsVisibles::Eleves, nouveau));
  XiAllerA(TableEleves, nouveau);
  EXPECT_FALSE(ServicesEleves.VisibiliteEleveCourant());
  ServicesEleves.SupprimerVisibiliteEleveCourant();
  EXPECT_FALSE(ExisteRecord(ElementsVisibles::Eleves, nouveau));
  // A subject of DUP's own profile, through the subjects' hook.
  LiensMatieres.SupprimerVisibilite(matieres[0]);
  EXPECT_FALSE(ExisteRecord(ElementsVisibles::Matieres, matieres[0]));
  LiensMatieres.CreerVisibilite(matieres[0]);
  EXPECT_EQ(sh::MatiereVisible(matieres[0]), 1);
  // A resource's default asks the same table: Profs visible, Vie scolaire not, the supervisor's.
  EXPECT_EQ(Visibilites.VisibiliteNouvellesDonnees("Profs"), 1);
  EXPECT_EQ(Visibilites.VisibiliteNouvellesDonnees("Vie scolaire"), 0);
  EXPECT_EQ(Visibilites.VisibiliteNouvellesDonnees(""), 1);
  EXPECT_EQ(Visibilites.VisibiliteNouvellesDonnees("Personne"), -1);
  // The controller announces a profile: not DUP's, so hidden; then its deletion.
  ASSERT_TRUE(r::CreerGroupe(Profil(14, "Stagiaires", r::CP_Modification)));
  EXPECT_EQ(sh::VisibiliteParDefautDe(sh::kDefautProfil, 14), 0);
  ASSERT_TRUE(r::TrouverGroupeParId(14));
  r::SupprimerGroupeCourant();
  EXPECT_EQ(sh::VisibiliteParDefautDe(sh::kDefautProfil, 14), -1);
}

TEST_F(VisibiliteDonnees, TheBlocksTravelInTheUserConfigurationAndABadRecordSizeEmptiesOnlyItsTable) {
  r::CodeUtilisateurConnecte = "SPR";
  sh::CompleterToutesVisibilites();
  sh::FixerVisibiliteSelection(ElementsVisibles::Eleves, Selection({eleves[1]}), 0);
  sh::FixerVisibiliteSelection(ElementsVisibles::Matieres, Selection({matieres[3]}), 0);
  ASSERT_TRUE(r::TrouverGroupeParId(kVieScolaire));
  ASSERT_TRUE(sh::TrouverVisibiliteParDefaut(sh::kDefautProfil));
  sh::FixerVisibiliteParDefaut(0);
  OptionDonneesVisibles = 1;

  // Through the configuration's own writer and reader.
  velcor::platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  sh::CreerTablesVisibiliteDonnees();
  OptionDonneesVisibles = 0;
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
  EXPECT_EQ(OptionDonneesVisibles, 1);
  EXPECT_EQ(Etats(ElementsVisibles::Eleves), (std::vector<int>{1, 0, 1, 1}));
  EXPECT_EQ(Etats(ElementsVisibles::Matieres), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(sh::VisibiliteParDefautDe(sh::kDefautProfil, kVieScolaire), 0);

  // Hand-made blocks: subject 101 hidden; a record of a subject that no longer exists dropped.
  const std::vector<uint8_t> matieresOctets = {2, 0, 0, 0, 8, 0, 0, 0, 101, 0, 0, 0, 0, 0, 0, 0,
                                               77, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_TRUE(sh::LireListeVisibilites(kListeVisibiliteMatieres, matieresOctets));
  EXPECT_EQ(XiNombre(sh::TableVisibilitesMatieres), 1);
  EXPECT_EQ(sh::MatiereVisible(matieres[1]), 0);
  EXPECT_EQ(sh::EcrireListeVisibilites(kListeVisibiliteMatieres),
            (std::vector<uint8_t>{1, 0, 0, 0, 8, 0, 0, 0, 101, 0, 0, 0, 0, 0, 0, 0}));
  // Records of 12 bytes where 8 are expected: nothing read, the table empty.
  const std::vector<uint8_t> mauvais = {1, 0, 0, 0, 12, 0, 0, 0, 101, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(sh::LireListeVisibilites(kListeVisibiliteMatieres, mauvais));
  EXPECT_EQ(XiNombre(sh::TableVisibilitesMatieres), 0);
  EXPECT_FALSE(sh::LireListeVisibilites(kListeVisibiliteDefauts, {1, 0, 0, 0}));
  EXPECT_EQ(XiNombre(sh::TableVisibilitesParDefaut), 0);
  // A configuration older than the students' block: no list, no record, then the owners' defaults.
  EXPECT_TRUE(sh::LireListeVisibilites(kListeVisibiliteEleves, {}));
  EXPECT_EQ(XiNombre(sh::TableVisibilitesEleves), 0);
  r::CodeUtilisateurConnecte = "MAR";
  sh::CompleterToutesVisibilites();
  EXPECT_EQ(Etats(ElementsVisibles::Eleves), (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(VisibiliteDonnees, SettingByProfileOrUserChangesOnlyTheirItemsAndTheShownBytesFollowTheSwitch) {
  r::CodeUtilisateurConnecte = "SPR";
  sh::CompleterToutesVisibilites();
  EXPECT_FALSE(sh::ProfilAVisibilitePersonnalisee(kProfs));
  sh::FixerVisibiliteParProfil(ElementsVisibles::Eleves, 0, "Profs");
  sh::FixerVisibiliteParUtilisateur(ElementsVisibles::Matieres, 0, "SPR");
  EXPECT_EQ(Etats(ElementsVisibles::Eleves), (std::vector<int>{0, 1, 1, 1}));
  EXPECT_EQ(Etats(ElementsVisibles::Matieres), (std::vector<int>{1, 1, 0, 1}));
  EXPECT_TRUE(sh::ProfilAVisibilitePersonnalisee(kProfs));
  EXPECT_FALSE(sh::ProfilAVisibilitePersonnalisee(kVieScolaire));
  EXPECT_TRUE(sh::UtilisateurAVisibilitePersonnalisee("SPR"));
  // An unknown owner's items are set by no profile nor user.
  sh::FixerVisibiliteParUtilisateur(ElementsVisibles::Eleves, 0, "XYZ");
  EXPECT_EQ(Etats(ElementsVisibles::Eleves)[3], 1);

  // The menus' questions on a selection and on the whole kind.
  EXPECT_TRUE(sh::SelectionAvecNonVisible(ElementsVisibles::Eleves, Selection({eleves[0], eleves[1]})));
  EXPECT_FALSE(sh::SelectionAvecNonVisible(ElementsVisibles::Eleves, Selection({eleves[1], eleves[2]})));
  EXPECT_TRUE(sh::SelectionAvecVisible(ElementsVisibles::Eleves, Selection({eleves[0], eleves[1]})));
  EXPECT_FALSE(sh::SelectionAvecVisible(ElementsVisibles::Eleves, Selection({eleves[0]})));
  EXPECT_TRUE(sh::ExisteNonVisible(ElementsVisibles::Eleves));
  EXPECT_TRUE(sh::ExisteNonVisible(ElementsVisibles::Matieres));

  // Filtering on: the shown bytes are the records; off: every item shown, records unchanged.
  OptionDonneesVisibles = 1;
  sh::AppliquerVisibiliteDonnees();
  XiAllerA(TableEleves, eleves[0]);
  EXPECT_EQ(TableEleves->Visible, 0);
  XiAllerA(TableEleves, eleves[1]);
  EXPECT_EQ(TableEleves->Visible, 1);
  XiAllerA(TableMatieres, matieres[2]);
  EXPECT_EQ(TableMatieres->Visible, 0);
  OptionDonneesVisibles = 0;
  sh::AppliquerVisibiliteDonnees();
  XiAllerA(TableEleves, eleves[0]);
  EXPECT_EQ(TableEleves->Visible, 1);
  XiAllerA(TableMatieres, matieres[2]);
  EXPECT_EQ(TableMatieres->Visible, 1);
  EXPECT_EQ(Etats(ElementsVisibles::Eleves), (std::vector<int>{0, 1, 1, 1}));
  // A student without a name is never visible.
  XiAllerA(TableEleves, eleves[1]);
  EcrireChaineCourte(TableEleves->Nom, 25, "");
  EXPECT_EQ(sh::EleveCourantVisible(), 0);
}

}  // namespace

namespace {

using velcor::shell::LigneReductionListe;

std::vector<std::string> NomsDesLignes(const std::vector<LigneReductionListe>& lignes) {
  std::vector<std::string> noms;
  for (const LigneReductionListe& l : lignes) noms.push_back(l.Nom + (l.Visible ? "+" : "-") + (l.Personnalise ? "*" : ""));
  return noms;
}

void CapturerReduction(QWidget& w, const char* nom) {
  w.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/") + QString::fromLatin1(nom) + QStringLiteral(".png")));
}

TEST_F(VisibiliteDonnees, FilteringRowsListProfilesThenTheSupervisorAndAClickTwiceRestoresARow) {
  r::CodeUtilisateurConnecte = "DUP";
  sh::CompleterToutesVisibilites();
  // The consultation profile has no row; profiles by name without case, then the supervisor.
  EXPECT_EQ(NomsDesLignes(sh::ConstruireLignesReductionListe()),
            (std::vector<std::string>{"Direction-", "Profs+", "Vie scolaire-", "SPR+"}));
  // Two teachers, DUP's shown and MAR's hidden, as their owners' defaults give them.
  uint32_t enseignants[2] = {};
  const char* auteurs[2] = {"DUP", "MAR"};
  for (int i = 0; i < 2; ++i) {
    *TableRessources = TypeRessource{};
    TableRessources->Ordre = static_cast<uint32_t>(900 + i);
    TableRessources->Genre = kGenreEnseignant;
    EcrireChaineCourte(TableRessources->Nom, kLongueurNom, std::string("Prof ") + auteurs[i]);
    EcrireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire, auteurs[i]);
    ASSERT_TRUE(XiInserer(TableRessources));
    enseignants[i] = XiNumeroCourant(TableRessources);
    ASSERT_TRUE(CreerVisibiliteRessource(enseignants[i], i == 0 ? 1 : 0));
  }
  sh::TFicheReductionListe fiche(false);
  ASSERT_EQ(fiche.ListeGroupesUtilisateurs->rowCount(), 4);
  EXPECT_FALSE(fiche.LabelAffichagePersonnalise->isVisibleTo(&fiche));
  EXPECT_TRUE(fiche.Button1->isVisibleTo(&fiche));

  // Vie scolaire becomes visible, with MAR's items; twice, back as it was.
  fiche.SelectionnerLigne(2);
  EXPECT_EQ(NomsDesLignes(fiche.Lignes()), (std::vector<std::string>{"Direction-", "Profs+", "Vie scolaire+", "SPR+"}));
  EXPECT_EQ(Etats(ElementsVisibles::Eleves), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(Etats(ElementsVisibles::Matieres), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(VisibiliteRessourceDe(enseignants[0]), 1);
  EXPECT_EQ(VisibiliteRessourceDe(enseignants[1]), 1);
  fiche.SelectionnerLigne(2);
  EXPECT_EQ(VisibiliteRessourceDe(enseignants[0]), 1);
  EXPECT_EQ(VisibiliteRessourceDe(enseignants[1]), 0);
  EXPECT_EQ(NomsDesLignes(fiche.Lignes()), (std::vector<std::string>{"Direction-", "Profs+", "Vie scolaire-", "SPR+"}));
  EXPECT_EQ(Etats(ElementsVisibles::Eleves), (std::vector<int>{1, 0, 1, 1}));

  // One of MAR's students shown by hand: his profile's row is customised.
  sh::FixerVisibiliteSelection(ElementsVisibles::Eleves, Selection({eleves[1]}), 1);
  fiche.Reconstruire();
  EXPECT_EQ(NomsDesLignes(fiche.Lignes())[2], "Vie scolaire-*");
  EXPECT_EQ(fiche.ListeGroupesUtilisateurs->item(2, 1)->text(), QStringLiteral("Vie scolaire *"));
  EXPECT_TRUE(fiche.LabelAffichagePersonnalise->isVisibleTo(&fiche));
  CapturerReduction(fiche, "filtrage_donnees");

  // The switch: on hides MAR's subject; off shows it again, its record unchanged.
  fiche.CBRessourcesVisualisables->click();
  EXPECT_EQ(OptionDonneesVisibles, 1);
  XiAllerA(TableMatieres, matieres[1]);
  EXPECT_EQ(TableMatieres->Visible, 0);
  fiche.CBRessourcesVisualisables->click();
  EXPECT_EQ(OptionDonneesVisibles, 0);
  XiAllerA(TableMatieres, matieres[1]);
  EXPECT_EQ(TableMatieres->Visible, 1);
  EXPECT_EQ(sh::MatiereVisible(matieres[1]), 0);
}

TEST_F(VisibiliteDonnees, ThePreferencesShowTheirPagesByAdministratorAndTheListPageHoldsTheFiltering) {
  struct Cas {
    const char* connecte;
    bool journal;
  };
  for (const Cas c : {Cas{"ADM", true}, Cas{"DUP", false}}) {
    r::CodeUtilisateurConnecte = c.connecte;
    sh::CompleterToutesVisibilites();
    sh::TFichePreferencesGenerales fenetre;
    EXPECT_EQ(fenetre.PageControl->isTabVisible(sh::kPagePreferencesJournal), c.journal) << c.connecte;
    for (int page : {sh::kPagePreferencesAffichage, sh::kPagePreferencesImpression, sh::kPagePreferencesJournal,
                     sh::kPagePreferencesListe}) {
      if (!fenetre.PageControl->isTabVisible(page)) continue;
      fenetre.PageControl->setCurrentIndex(page);
      EXPECT_EQ(fenetre.PageCourante(), page);
      // One page form at a time.
      EXPECT_EQ(fenetre.PageAffichage() != nullptr, page == sh::kPagePreferencesAffichage);
      EXPECT_EQ(fenetre.PageJournal() != nullptr, page == sh::kPagePreferencesJournal);
      EXPECT_EQ(sh::FiltrageDonneesIntegre() != nullptr, page == sh::kPagePreferencesListe);
      if (c.journal) CapturerReduction(fenetre, ("preferences_page" + std::to_string(page)).c_str());
    }
    // The filtering built in: no close button of its own; the page left, it is gone.
    ASSERT_NE(sh::FiltrageDonneesIntegre(), nullptr);
    EXPECT_FALSE(sh::FiltrageDonneesIntegre()->Button1->isVisibleTo(sh::FiltrageDonneesIntegre()));
    EXPECT_EQ(sh::FiltrageDonneesIntegre()->ListeGroupesUtilisateurs->rowCount(), 4);
    fenetre.PageControl->setCurrentIndex(sh::kPagePreferencesAffichage);
    EXPECT_EQ(sh::FiltrageDonneesIntegre(), nullptr);
    // The students and curricula switches only for the administrator.
    EXPECT_EQ(fenetre.PageAffichage()->CBGestionEleves->isEnabled(), c.journal) << c.connecte;
    fenetre.reject();
  }
}

TEST_F(VisibiliteDonnees, TheConfirmationBoxMakesTheQuestionsAnswerYesWithoutShowing) {
  r::CodeUtilisateurConnecte = "ADM";
  sh::TFichePreferencesGenerales fenetre;
  fenetre.PageControl->setCurrentIndex(sh::kPagePreferencesAffichage);
  ASSERT_TRUE(velcor::controls::ConfirmationsDemandees);
  EXPECT_TRUE(velcor::controls::ConfirmationsDemandees());
  EXPECT_FALSE(fenetre.PageAffichage()->CBMessages->isChecked());
  fenetre.PageAffichage()->CBMessages->click();
  EXPECT_FALSE(velcor::controls::ConfirmationsDemandees());
  fenetre.PageAffichage()->CBMessages->click();
  EXPECT_TRUE(velcor::controls::ConfirmationsDemandees());
  fenetre.reject();
}

}  // namespace

namespace {

// The menus form's items reach the windows and the visibility commands: each modal window is found
// open and closed by its button; the selection of the students' list is made not visible.
TEST_F(VisibiliteDonnees, TheMenuItemsOpenThePreferencesAndTheFilteringAndHideTheSelection) {
  r::CodeUtilisateurConnecte = "SPR";
  r::ModeAccesCourant = r::ModeModification;
  sh::CompleterToutesVisibilites();
  sh::EcranPrincipal = new sh::TEcranPrincipalClient();
  sh::EcranPrincipal->resize(1024, 700);
  sh::InstallerFicheMenus();
  sh::CreerFicheMenus();
  sh::InstallerPreferencesGenerales();
  sh::InstallerReductionListe();
  sh::InstallerVisibiliteMenus();
  sh::TFicheMenus& f = *sh::FicheMenus;
  f.AfficherMenus(true);
  f.MettreAJourEtatMenus();

  QString ouverte;
  auto fermerModale = [&ouverte](const char* bouton) {
    QTimer::singleShot(0, [&ouverte, bouton] {
      QWidget* modale = QApplication::activeModalWidget();
      if (modale == nullptr) return;
      ouverte = modale->objectName();
      if (auto* b = modale->findChild<QPushButton*>(QString::fromLatin1(bouton))) b->click();
    });
  };
  ASSERT_TRUE(f.Element("cmdPreferencesGenerales")->isEnabled());
  fermerModale("BtnFermer");
  f.Element("cmdPreferencesGenerales")->trigger();
  EXPECT_EQ(ouverte, QStringLiteral("FichePreferencesGenerales"));
  ouverte.clear();
  ASSERT_TRUE(sh::CommandeMenuPresente("CmdReduireContenuListesClick"));
  fermerModale("Button1");
  sh::CommandeMenuInstallee("CmdReduireContenuListesClick")(0);
  EXPECT_EQ(ouverte, QStringLiteral("FicheReductionListe"));

  // The students' page with its first two students selected.
  sh::ZoneDonnees.GenreCourant = sh::kGenreEleves;
  const uint32_t premiers[] = {eleves[0], eleves[1]};
  sh::ZoneDonnees.Emplacements[sh::kGenreEleves].Descripteur.SauverSelection = [&premiers](EnsembleCardinaux& e) {
    for (uint32_t n : premiers) EnsembleAjouterEnFin(n, e);
  };
  sh::CrochetsEntreesMenus& menus = sh::EntreesMenusCrochets;
  EXPECT_FALSE(menus.SelectionContientNonVisible(sh::kGenreEleves));
  EXPECT_TRUE(menus.SelectionContientVisible(sh::kGenreEleves));
  EXPECT_FALSE(menus.ExisteElementNonVisible(sh::kGenreEleves));
  sh::CommandeMenuInstallee("CmdRendreVisibleOuNonClick", 2)(2);
  EXPECT_EQ(Etats(ElementsVisibles::Eleves), (std::vector<int>{0, 0, 1, 1}));
  EXPECT_TRUE(menus.SelectionContientNonVisible(sh::kGenreEleves));
  EXPECT_FALSE(menus.SelectionContientVisible(sh::kGenreEleves));
  EXPECT_TRUE(menus.ExisteElementNonVisible(sh::kGenreEleves));
  // The filtering switch as the menus read it, then everything visible again.
  EXPECT_FALSE(menus.OptionVisiblesSeuls());
  sh::FixerFiltrageDonnees(true);
  EXPECT_TRUE(menus.OptionVisiblesSeuls());
  sh::CommandeMenuInstallee("CmdRendreTousElementsVisibleClick")(0);
  EXPECT_EQ(Etats(ElementsVisibles::Eleves), (std::vector<int>{1, 1, 1, 1}));
  XiAllerA(TableEleves, eleves[0]);
  EXPECT_EQ(TableEleves->Visible, 1);

  sh::ZoneDonnees.Emplacements[sh::kGenreEleves].Descripteur = sh::TypeDescripteurListe{};
  sh::ZoneDonnees.GenreCourant = sh::kGenreAucun;
  sh::RetirerVisibiliteMenus();
  sh::RetirerReductionListe();
  sh::RetirerPreferencesGenerales();
  sh::LibererFicheMenus();
  sh::RetirerFicheMenus();
  delete sh::EcranPrincipal;
  sh::EcranPrincipal = nullptr;
  r::ModeAccesCourant = 0;
}

}  // namespace

namespace {

// Students management switched off while the students page shows: the question of the students
// screens first (unanswered, the switch is refused); accepted, closing the window brings the data
// window to the diplomas page.
TEST_F(VisibiliteDonnees, SwitchingStudentsOffWhileTheirPageShowsMovesToTheDiplomasOnClosing) {
  r::CodeUtilisateurConnecte = "ADM";
  r::ModeAccesCourant = r::ModeModification;
  Reglages.GestionParEleves = 1;
  sh::FinaliserModuleModesAffichage();
  sh::InitialiserModuleModesAffichage();
  sh::CreerFicheDonnees();
  sh::InitialiserZoneDonnees();
  sh::ActiverOngletPrincipal(1, 4, false);
  ASSERT_EQ(sh::ZoneDonnees.PageDonnees, 4);
  {
    sh::TFichePreferencesGenerales fenetre;
    fenetre.PageControl->setCurrentIndex(sh::kPagePreferencesAffichage);
    QCheckBox* eleves = fenetre.PageAffichage()->CBGestionEleves;
    ASSERT_TRUE(eleves->isEnabled());
    // Nobody to ask: refused, the box ticked again.
    eleves->click();
    EXPECT_TRUE(eleves->isChecked());
    EXPECT_EQ(Reglages.GestionParEleves, 1);
    // The students screens stand in for the user who accepts.
    sh::CrochetsPreferences.ConfirmerArretGestionEleves = [] { return true; };
    eleves->click();
    EXPECT_FALSE(eleves->isChecked());
    EXPECT_EQ(Reglages.GestionParEleves, 0);
    EXPECT_FALSE(fenetre.PageAffichage()->RBEffectifs1->isEnabled());
    fenetre.reject();
  }
  sh::CrochetsPreferences.ConfirmerArretGestionEleves = nullptr;
  EXPECT_EQ(sh::ZoneDonnees.PageDonnees, 3);
  EXPECT_FALSE(sh::FicheDonnees->OngletDonnees->isTabVisible(4));
  sh::LibererFicheDonnees();
  sh::FinaliserModuleModesAffichage();
  sh::InitialiserModuleModesAffichage();
  Reglages.GestionParEleves = 0;
  r::ModeAccesCourant = 0;
}

}  // namespace

namespace {

// The journal page names today's journal file of the open base, and stores the days kept.
TEST_F(VisibiliteDonnees, TheJournalPageShowsTheOpenBasesJournalFile) {
  r::CodeUtilisateurConnecte = "ADM";
  sh::TFicheGlobales globales;
  globales.FichierOrz.SetRepertoire(VELCOR_BINARY_DIR "/ecole");
  globales.FichierOrz.SetNomFichier("C2007.smp");
  sh::FicheGlobales = &globales;
  {
    sh::TFichePreferencesGenerales fenetre;
    fenetre.PageControl->setCurrentIndex(sh::kPagePreferencesJournal);
    ASSERT_NE(fenetre.PageJournal(), nullptr);
    const QDate aujourdhui = QDate::currentDate();
    const std::string attendu = sh::NomFichierJournal(VELCOR_BINARY_DIR "/ecole/C2007.smp", aujourdhui.year(),
                                                      aujourdhui.month(), aujourdhui.day());
    EXPECT_EQ(velcor::platform::DepuisQString(fenetre.PageJournal()->LabelChemin->toolTip()), attendu);
    EXPECT_NE(attendu.find("/Journal_C2007/"), std::string::npos);
    EXPECT_EQ(fenetre.PageJournal()->CBJours->currentIndex(), 4);  // 5 days
    // Without a server the setter stores the value here.
    fenetre.PageJournal()->CBJours->setCurrentIndex(0);
    emit fenetre.PageJournal()->CBJours->activated(0);
    EXPECT_EQ(Reglages.JoursConservationJournal, 1);
    CapturerReduction(fenetre, "preferences_journal");
    fenetre.reject();
  }
  Reglages.JoursConservationJournal = 5;
  sh::FicheGlobales = nullptr;
}

}  // namespace

namespace {

// The students and curricula switches bring the diplomas page's buttons (students of a part,
// subject contributions) and the current list's columns up to date while the window is open.
TEST_F(VisibiliteDonnees, TheSwitchesBringTheDiplomasPageButtonsUpToDateAtOnce) {
  r::CodeUtilisateurConnecte = "ADM";
  r::ModeAccesCourant = r::ModeModification;
  Reglages.GestionParEleves = 0;
  ParametresDeLaBase().SetGestionModulesEtCursus(0);
  sh::DonneeClasse = sh::EtatDonneeClasse{};
  sh::InitialiserModesClasse();
  QWidget page;
  sh::OuvrirDonneeClasse(&page);
  ASSERT_NE(sh::FicheAffichageDonneeClasse, nullptr);
  ASSERT_EQ(sh::ZoneDonnees.GenreCourant, sh::kGenreDiplomes);
  QToolButton* apports = sh::FicheAffichageDonneeClasse->Boutons[sh::kModeClasseApports];
  QToolButton* elevesPartie = sh::FicheAffichageDonneeClasse->Boutons[14];
  EXPECT_TRUE(apports->isHidden());
  EXPECT_TRUE(elevesPartie->isHidden());
  int configurations = 0;
  sh::ZoneDonnees.Emplacements[sh::kGenreDiplomes].Descripteur.Configurer = [&configurations] { ++configurations; };
  {
    sh::TFichePreferencesGenerales fenetre;
    fenetre.PageControl->setCurrentIndex(sh::kPagePreferencesAffichage);
    fenetre.PageAffichage()->CBGestionCursus->click();
    EXPECT_EQ(ParametresDeLaBase().GestionModulesEtCursus(), 1);
    EXPECT_FALSE(apports->isHidden());
    // Nobody to run the students' check: switching on is refused.
    fenetre.PageAffichage()->CBGestionEleves->click();
    EXPECT_EQ(Reglages.GestionParEleves, 0);
    EXPECT_FALSE(fenetre.PageAffichage()->CBGestionEleves->isChecked());
    // The students screens stand in for a check that found nothing to ask.
    sh::CrochetsPreferences.ActiverGestionEleves = [] { return true; };
    fenetre.PageAffichage()->CBGestionEleves->click();
    EXPECT_EQ(Reglages.GestionParEleves, 1);
    EXPECT_FALSE(elevesPartie->isHidden());
    EXPECT_EQ(configurations, 1);
    fenetre.PageAffichage()->CBGestionCursus->click();
    EXPECT_TRUE(apports->isHidden());
    fenetre.reject();
  }
  sh::CrochetsPreferences.ActiverGestionEleves = nullptr;
  sh::ZoneDonnees.Emplacements[sh::kGenreDiplomes].Descripteur = sh::TypeDescripteurListe{};
  sh::FermerDonneeClasse();
  velcor::LibererDifferes();
  sh::DonneeClasse = sh::EtatDonneeClasse{};
  sh::ZoneDonnees.GenreCourant = sh::kGenreAucun;
  Reglages.GestionParEleves = 0;
  r::ModeAccesCourant = 0;
}

// Closing the window runs the students' sheet when the students were switched on, and the class
// list while the modules, the curricula or the diplomas' subject contributions are shown.
TEST(PreferencesGenerales, ClosingRunsTheStudentSheetAndTheClassListAsThePagesShownNeed) {
  struct Cas {
    bool eleves;
    sh::TypeGenreDonnees genre;
    uint8_t mode;
    std::vector<std::string> attendu;
  } const cas[] = {
      {false, sh::kGenreEnseignants, 0, {}},
      {false, sh::kGenreModules, 0, {"CmdListeClasses"}},
      {false, sh::kGenreCursus, 0, {"CmdListeClasses"}},
      {false, sh::kGenreDiplomes, sh::kModeClasseApports, {"CmdListeClasses"}},
      {false, sh::kGenreDiplomes, 1, {}},
      {false, sh::kGenreEnseignants, sh::kModeClasseApports, {}},
      {true, sh::kGenreEleves, 0, {"CmdDonneeEleveFicheEleve"}},
      {true, sh::kGenreDiplomes, sh::kModeClasseApports, {"CmdDonneeEleveFicheEleve", "CmdListeClasses"}},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> elements;
    for (const char* e : sh::ElementsMenusApresPreferences(c.eleves, c.genre, c.mode)) elements.emplace_back(e);
    EXPECT_EQ(elements, c.attendu) << c.eleves << " " << int{c.genre} << " " << int{c.mode};
  }
}

}  // namespace
