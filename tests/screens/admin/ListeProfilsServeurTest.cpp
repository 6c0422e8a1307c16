// The administration of server profiles as a page of the start window: the rows and cells it
// paints from the user base, the entries that turn into requests, the refusals it shows, the
// delete button, and its opening by the start window's button after the administrator log-in
// (state 9) or the identity confirmation (state 15). Drawn offscreen (build/screens/).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>
#include <cstring>

#include "controls/OrzStringList.h"
#include "controls/VclDialogue.h"
#include "data/base/MessagesDonnees.h"
#include "data/tables/CompositionGroupe.h"
#include "kernel/Traduction.h"
#include "session/FicheNetClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/NetUser.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranClientNouveau.h"
#include "screens/admin/EcranSelec.h"
#include "screens/admin/ListeProfilsServeur.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

void Utilisateur(uint32_t id, const std::string& code, uint8_t potentiel) {
  reseau::TypeUtilisateur u;
  u.Ident = id;
  reseau::EcrireChaineCourte(u.Code, 3, code);
  reseau::EcrireChaineCourte(u.Nom, 32, code);
  reseau::EcrireChaineCourte(u.Identifiant, 30, "id" + code);
  u.AdministrateurPotentiel = potentiel;
  ASSERT_TRUE(reseau::CreerUtilisateur(u, "X"));
}

void Profil(uint32_t id, const std::string& nom, const std::string& port, bool charge, bool publie,
            const std::string& hote) {
  reseau::TypeProfilServeur p;
  reseau::InitialiserProfilServeur(p);
  p.Ident = id;
  reseau::EcrireChaineCourte(p.Nom, 32, nom);
  reseau::EcrireChaineCourte(p.PortTcp, 30, port);
  reseau::EcrireChaineCourte(p.Chemin, 255, "/srv/bases/" + nom + ".orz");
  reseau::EcrireChaineCourte(p.Machine, 30, hote);
  if (!hote.empty()) p.PointAcces[4] = 10, p.PointAcces[7] = static_cast<uint8_t>(id);
  p.BaseChargee = charge;
  p.EnService = publie;
  ASSERT_TRUE(reseau::CreerProfilServeur(p));
}

// The supervisor (1), an administrator of "Lycee" (2, a potential administrator), a plain user
// (3); "Lycee" stopped, "College" loaded, "Ecole" published.
class ListeProfilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reseau::CreerTablesUtilisateurs();
    reseau::CreerTableProfilsServeurs();
    Utilisateur(1, "SPR", 0);
    Utilisateur(2, "ADM", 1);
    Utilisateur(3, "DUP", 0);
    reseau::TypeGroupeUtilisateurs g;
    reseau::InitialiserGroupe(g);
    g.Ident = 11;
    reseau::EcrireChaineCourte(g.Nom, 32, "Administration");
    g.Categorie = reseau::CP_Administration;
    ASSERT_TRUE(reseau::CreerGroupe(g));
    reseau::TypeAffectation a;
    a.Ident = 20, a.ProfilServeur = 100, a.Groupe = 11, a.Utilisateur = 2;
    ASSERT_TRUE(reseau::CreerAffectation(a));
    Profil(100, "Lycee", "49500", false, false, "poste1");
    Profil(101, "College", "49501", true, false, "poste2");
    Profil(102, "Ecole", "49502", true, true, "");
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage, QWidget*,
                                         int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte + "|" + titre);
      return oui ? controls::mrYes : controls::mrNo;
    };
    hote.resize(760, 420);
  }
  void TearDown() override {
    FermerProfilsServeur();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    controls::OrzMessageDlgProc = nullptr;
    reseau::CreerTablesUtilisateurs();
  }
  TFicheListeProfilsServeur* Ouvrir(uint32_t administrateur) {
    OuvrirProfilsServeur(&hote, administrateur, shell::kCouleurTitreClient, nullptr, 0);
    TFicheListeProfilsServeur* f = ProfilsServeurOuverts();
    if (!f) return nullptr;
    f->Logique.Creer = [this](const reseau::TypeProfilServeur& p) {
      requetes.push_back("creer " + reseau::LireChaineCourte(p.Nom, 32) + " " + reseau::LireChaineCourte(p.PortTcp, 30));
      return true;
    };
    f->Logique.Modifier = [this](const reseau::TypeProfilServeur& p) {
      requetes.push_back("modifier " + std::to_string(p.Ident) + " " + reseau::LireChaineCourte(p.Nom, 32) + " " +
                         reseau::LireChaineCourte(p.PortTcp, 30) + " [" + reseau::LireChaineCourte(p.Machine, 30) + "]");
      return true;
    };
    f->Logique.Effacer = [this](uint32_t id) {
      requetes.push_back("supprimer " + std::to_string(id));
      return true;
    };
    f->SaisirCellule = [this](int col, int row, int longueur, std::string& texte) {
      saisies.push_back(std::to_string(col) + "," + std::to_string(row) + "," + std::to_string(longueur) + ":" + texte);
      if (reponses.empty()) return false;
      texte = reponses.front();
      reponses.erase(reponses.begin());
      return true;
    };
    return f;
  }
  QWidget hote;
  std::vector<std::string> messages, requetes, saisies, reponses;
  bool oui = true;
};

TEST_F(ListeProfilsTest, RowsCellsHintsAndGreyedCellsOfTheServers) {
  TFicheListeProfilsServeur* f = Ouvrir(2);
  ASSERT_NE(f, nullptr);
  // One instance: a second opening keeps the first.
  OuvrirProfilsServeur(&hote, 1, shell::kCouleurTitreClient, nullptr, 0);
  EXPECT_EQ(ProfilsServeurOuverts(), f);
  EXPECT_EQ(f->Profils(), (std::vector<uint32_t>{101, 102, 100}));  // name order
  EXPECT_EQ(f->ListeProfils->RowCount(), 3 + 3);
  EXPECT_EQ(f->ListeProfils->ColCount(), 6);
  EXPECT_EQ(f->TexteCellule(3, "01"), "Lycee");
  EXPECT_EQ(f->TexteCellule(3, "02"), "Lycee.orz");
  EXPECT_EQ(f->ConseilCellule(3, "02"), "/srv/bases/Lycee.orz");
  EXPECT_EQ(f->TexteCellule(3, "03"), "poste1 (10.0.0.100)");
  EXPECT_EQ(f->TexteCellule(2, "03"), "");  // no address
  EXPECT_EQ(f->TexteCellule(3, "04"), "ADM");
  EXPECT_EQ(f->TexteCellule(3, "09"), "49500");
  EXPECT_EQ(f->ImageEtat(1), "PLNG_CHARGE");
  EXPECT_EQ(f->ImageEtat(2), "PLNG_PUBLIE");
  EXPECT_EQ(f->ImageEtat(3), "PLNG_NON_CHARGE");
  EXPECT_EQ(f->ConseilCellule(2, "00"), Traduire("ListeProfilsServeurEslPrincipalPlanningChargeEtBaseEnService"));
  EXPECT_EQ(f->ConseilCellule(3, "00"), Traduire("ListeProfilsServeurEslPrincipalPlanningNonCharge"));
  // The administrator of "Lycee" sees the other servers greyed whole; on his own, a stopped
  // server greys its base and host.
  EXPECT_TRUE(f->CelluleGrisee(1, "01"));
  EXPECT_TRUE(f->CelluleGrisee(2, "04"));
  EXPECT_FALSE(f->CelluleGrisee(3, "01"));
  EXPECT_TRUE(f->CelluleGrisee(3, "02"));
  hote.show();
  QApplication::processEvents();
  // The base column takes what the others leave.
  const int autres = 16 + 150 + 100 + 60 + 60 + 5;
  EXPECT_GE(f->ListeProfils->LargeurColonneParNom("02") + autres, hote.width() - 40);
  EXPECT_LE(f->ListeProfils->LargeurColonneParNom("02") + autres, hote.width());
  Capturer(hote, "page-administration-plannings");

  FermerProfilsServeur();
  EXPECT_EQ(ProfilsServeurOuverts(), nullptr);
  // Without a server-profile table nothing opens.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  reseau::LibererTablesUtilisateurs();
  OuvrirProfilsServeur(&hote, 1, shell::kCouleurTitreClient, nullptr, 0);
  EXPECT_EQ(ProfilsServeurOuverts(), nullptr);
}

TEST_F(ListeProfilsTest, EntriesBecomeRequestsAndRefusalsSendNothing) {
  TFicheListeProfilsServeur* f = Ouvrir(2);
  ASSERT_NE(f, nullptr);
  const int colNom = 1, colPort = 5;
  // The creation row: an empty entry of 32 characters; a name taken (in any case) is refused.
  reponses = {"  ecole "};
  f->ActiverNom(0);
  EXPECT_EQ(saisies.back(), std::to_string(colNom) + ",2,32:");
  EXPECT_TRUE(requetes.empty());
  EXPECT_EQ(messages.back(), Traduire("ListeProfilsServeurEslEditionProfilsServeurNomDejaUtilise") + "|");
  reponses = {"  Annexe "};
  f->ActiverNom(0);
  EXPECT_EQ(requetes.back(), "creer Annexe 49503");
  // Renaming starts from the current name; a published server opens no entry at all.
  reponses = {"Lycee Sud"};
  f->ActiverNom(3);
  EXPECT_EQ(saisies.back(), std::to_string(colNom) + ",5,32:Lycee");
  EXPECT_EQ(requetes.back(), "modifier 100 Lycee Sud 49500 [poste1]");
  const size_t avant = saisies.size();
  f->ActiverNom(2);
  EXPECT_EQ(saisies.size(), avant);
  // The port of a published server: the message, no entry; elsewhere an entry of 30 characters,
  // spaces removed, another server's port refused.
  messages.clear();
  f->ActiverPort(2);
  EXPECT_EQ(saisies.size(), avant);
  EXPECT_EQ(messages, std::vector<std::string>{Traduire("ListeProfilsServeurPlanningEnService") + "|" +
                                               Traduire("SupEditeModificationImpossible")});
  requetes.clear();
  reponses = {"49 501"};
  f->ActiverPort(3);
  EXPECT_EQ(saisies.back(), std::to_string(colPort) + ",5,30:49500");
  EXPECT_TRUE(requetes.empty());
  EXPECT_EQ(messages.back(), Traduire("ListeProfilsServeurEslEditionProfilsServeurPortTCPDejaUtilise") + "|");
  reponses = {"49 600"};
  f->ActiverPort(3);
  EXPECT_EQ(requetes.back(), "modifier 100 Lycee 49600 [poste1]");
  // The host: a loaded server refuses; a stopped one asks, then clears it.
  requetes.clear();
  f->ActiverHote(1);
  EXPECT_TRUE(requetes.empty());
  EXPECT_EQ(messages.back(),
            Traduire("ListeProfilsServeurPlanningCharge") + "|" + Traduire("SupEditeModificationImpossible"));
  f->ActiverHote(3);
  EXPECT_EQ(requetes, std::vector<std::string>{"modifier 100 Lycee 49500 []"});
  // The administrators' column opens the choice and refreshes after it.
  std::vector<uint32_t> choix;
  f->ChoisirAdministrateurs = [&](uint32_t profil) {
    choix.push_back(profil);
    return true;
  };
  f->ActiverAdministrateurs(2);
  f->ActiverAdministrateurs(0);
  EXPECT_EQ(choix, std::vector<uint32_t>{102});
}

// Left to the program, the administrators' column opens the users' pop-up beside the list.
TEST_F(ListeProfilsTest, TheAdministratorsColumnOpensTheUsersPopUp) {
  TFicheListeProfilsServeur* f = Ouvrir(2);
  ASSERT_NE(f, nullptr);
  bool ouverte = false;
  QTimer::singleShot(0, [&] {
    ouverte = SelectionOuverte() != nullptr;
    AnnulerSelection();
  });
  f->ActiverAdministrateurs(2);
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(SelectionOuverte(), nullptr);
}

TEST_F(ListeProfilsTest, TheDeleteButtonFollowsRightsAndState) {
  TFicheListeProfilsServeur* f = Ouvrir(2);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->BtnSupprimerPlanning->isEnabled());
  EXPECT_FALSE(f->BtnCreerRaccourci->isVisible());
  EXPECT_FALSE(f->BtnCreerRaccourci->isEnabled());
  // The selection as a click leaves it (the list tells its owner).
  auto choisir = [&](std::vector<int> lignes) {
    f->ListeProfils->ViderSelection();
    for (int l : lignes) f->ListeProfils->SelectionnerLigne(l);
    f->SurSelection();
  };
  choisir({1});  // another administrator's server
  EXPECT_FALSE(f->BtnSupprimerPlanning->isEnabled());
  choisir({3});
  EXPECT_TRUE(f->BtnSupprimerPlanning->isEnabled());
  EXPECT_EQ(reseau::TableProfilsServeurs->Ident, 100u);  // the selected server is current
  choisir({2, 3});
  EXPECT_FALSE(f->BtnSupprimerPlanning->isEnabled());
  choisir({3});
  // No at the confirmation: nothing; Yes: the request, the selection emptied.
  oui = false;
  f->BtnSupprimerPlanning->click();
  EXPECT_TRUE(requetes.empty());
  EXPECT_EQ(messages.back(), Traduire("ListeProfilsServeurConfirmezSuppressionDuServeurSelectionne") + "|");
  oui = true;
  f->BtnSupprimerPlanning->click();
  EXPECT_EQ(requetes, std::vector<std::string>{"supprimer 100"});
  EXPECT_EQ(f->ListeProfils->NombreSelectionnes(), 0);
  EXPECT_FALSE(f->BtnSupprimerPlanning->isEnabled());
  // The supervisor may not delete a loaded server either.
  FermerProfilsServeur();
  f = Ouvrir(1);
  ASSERT_NE(f, nullptr);
  choisir({1});
  EXPECT_FALSE(f->BtnSupprimerPlanning->isEnabled());
}

class PageAdministrationTest : public ListeProfilsTest {
 protected:
  void SetUp() override {
    ListeProfilsTest::SetUp();
    InstallerFichesConnexion();
    reseau::IdentProfilServeurCourant = 0;
    module = std::make_unique<reseau::TFicheNetClient>();
    ecran = std::make_unique<TEcranClientNouveau>(*module);
    BrancherEcranClient(*ecran, *module);
  }
  void TearDown() override {
    ecran.reset();
    module.reset();
    // The program's message and log-in dialog hooks, so no later test meets a modal box.
    reseau::AfficherInformationReseau = nullptr;
    reseau::AfficherDialogueIdentification = nullptr;
    ::MessageDlgDonnees = nullptr;
    ::ServicesComposition.Message = nullptr;
    ListeProfilsTest::TearDown();
  }
  std::unique_ptr<reseau::TFicheNetClient> module;
  std::unique_ptr<TEcranClientNouveau> ecran;
};

TEST_F(PageAdministrationTest, TheServersButtonOpensThePageForTheLoggedInAdministrator) {
  ecran->show();
  ecran->SetEtatClient(9);
  ecran->Pages.LicenceServeur = [](std::string& code) {
    code = "idADM";  // the login typed
    return true;
  };
  ecran->BtnAdministrationServeur->click();
  TFicheListeProfilsServeur* f = ProfilsServeurOuverts();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Logique.Administrateur, 2u);
  EXPECT_TRUE(ecran->BtnAdministrationServeur->isChecked());
  QApplication::processEvents();
  Capturer(*ecran, "ecran-client-administration-plannings");
  // Another page closes it.
  ecran->BtnParametresConnexion->click();
  EXPECT_EQ(ProfilsServeurOuverts(), nullptr);

  // Logged in already (15): the identity of a potential administrator is confirmed through the
  // user base's log-in dialog, three attempts at most; a plain user is refused.
  ecran->SetEtatClient(15);
  std::vector<reseau::SaisieIdentification> saisies = {{true, "dup", "x"}};  // typed in lower case
  reseau::AfficherDialogueIdentification = [&](const reseau::EtatDialogueIdentification& etat) {
    EXPECT_EQ(etat.Titre, Traduire("NetUserConfirmationMotDePasse"));
    if (saisies.empty()) return reseau::SaisieIdentification{};
    const reseau::SaisieIdentification s = saisies.front();
    saisies.erase(saisies.begin());
    return s;
  };
  messages.clear();
  ecran->BtnAdministrationServeur->click();
  EXPECT_EQ(ProfilsServeurOuverts(), nullptr);
  EXPECT_EQ(messages, std::vector<std::string>{Traduire("NetUserUtilisateurLUtilisateur") + " DUP " +
                                               Traduire("NetUserUtilisateurNEstPasAdministrateur") + "|"});
  saisies = {{true, "ADM", "y"}, {true, "ADM", "x"}};
  messages.clear();
  ecran->BtnAdministrationServeur->click();
  EXPECT_EQ(messages, std::vector<std::string>{Traduire("NetUserLoginIncorrect") + "|"});
  ASSERT_NE(ProfilsServeurOuverts(), nullptr);
  EXPECT_EQ(ProfilsServeurOuverts()->Logique.Administrateur, 2u);
  reseau::AfficherDialogueIdentification = nullptr;
}

}  // namespace
}  // namespace velcor::ecrans
