// The users administration's windows, offscreen against the test peer: its three tabs drawn
// (build/screens/), the users list's chain of entries from the creation row, the assignment list's
// drag and the administrators pop-up; and every key these screens name has its French text.
#include <gtest/gtest.h>

#include <QLabel>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "session/FicheNetClient.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranClientNouveau.h"
#include "screens/admin/EcranSelec.h"
#include "screens/admin/FicheAdminUtilisateurs.h"
#include "screens/admin/FicheProfilsUtilisateurs.h"
#include "screens/admin/ListeUtilisateurs.h"
#include "screens/admin/ListesAffectationUtilisateurs.h"
#include "platform/core/TexteQt.h"
#include "tests/controls/Capture.h"
#include "tests/screens/admin/FixtureAdministration.h"

namespace velcor::ecrans {
namespace {

class FenetresAdministration : public FixtureAdministration {
 protected:
  QWidget hote;
  void SetUp() override {
    FixtureAdministration::SetUp();
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                         controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return controls::mrYes;
    };
    hote.resize(900, 540);
    hote.show();
  }
  void TearDown() override {
    FermerAdministrationUtilisateurs();
    QApplication::processEvents();
    controls::OrzMessageDlgProc = nullptr;
    FixtureAdministration::TearDown();
  }
  static QString Cellule(QTableWidget* t, int l, int c) { return t->item(l, c) ? t->item(l, c)->text() : QString(); }
};

TEST_F(FenetresAdministration, TheThreeTabsDrawAndFollowTheBase) {
  OuvrirAdministrationUtilisateurs(&hote, kSPR);
  TFicheAdminUtilisateurs* admin = AdministrationUtilisateursOuverte();
  ASSERT_NE(admin, nullptr);
  QApplication::processEvents();
  // Users: the creation row, then the users in code order, no guest, no password.
  TFicheListeUtilisateurs* liste = ListeUtilisateursOuverte();
  ASSERT_NE(liste, nullptr);
  QTableWidget* t = liste->ListeUtilisateurs;
  ASSERT_EQ(t->rowCount(), 5);
  EXPECT_EQ(Cellule(t, 0, 1), platform::VersQString(Texte("SupConstNouveau1")));
  EXPECT_EQ(Cellule(t, 3, 0), QStringLiteral("MAR"));
  EXPECT_EQ(Cellule(t, 3, 3), QStringLiteral("********"));
  EXPECT_FALSE(t->item(2, 2)->icon().isNull());  // LEG: potential administrator
  EXPECT_TRUE(t->item(3, 2)->icon().isNull());
  Capturer(hote, "admin-utilisateurs-liste");

  // The chain from the creation row: the code, then the new user's name (and no further: every
  // user below has a name).
  std::vector<std::pair<int, int>> cellules;
  std::vector<std::string> reponses = {"cl", "Claire"};
  liste->Saisir = [&](int l, int c, const shell::SaisieUtilisateur&, std::string& texte) {
    cellules.push_back({l, c});
    if (reponses.empty()) return false;
    texte = reponses.front();
    reponses.erase(reponses.begin());
    return true;
  };
  liste->ActiverCellule(0, 0);
  ASSERT_EQ(cellules.size(), 2u);
  EXPECT_EQ(cellules[1], std::make_pair(1, 1));  // CL sorts first: its name next
  ASSERT_EQ(t->rowCount(), 6);
  EXPECT_EQ(Cellule(t, 1, 0), QStringLiteral("CL"));
  EXPECT_EQ(Cellule(t, 1, 1), QStringLiteral("Claire"));

  // Profiles: the consultants' five topics, their group box, the right buttons as the set says.
  admin->OngletAdminUtilisateurs->setCurrentIndex(1);
  QApplication::processEvents();
  TFicheProfilsUtilisateurs* profils = ProfilsUtilisateursOuverts();
  ASSERT_NE(profils, nullptr);
  profils->SelectionnerLigne(2);  // Consultants
  QApplication::processEvents();
  EXPECT_EQ(profils->ListeCategorie->rowCount(), 5);
  ASSERT_NE(profils->CadreVisible(), nullptr);
  EXPECT_EQ(profils->CadreVisible()->objectName(), QStringLiteral("GBAutorisationMatiere"));
  EXPECT_TRUE(profils->Boutons["SBAutorisationMatiere1"]->isChecked());
  profils->ListeCategorie->selectRow(1);  // teachers
  QApplication::processEvents();
  EXPECT_EQ(profils->CadreVisible()->objectName(), QStringLiteral("GBAutorisationProf"));
  EXPECT_TRUE(profils->Boutons["SBConsulterEnseignant1"]->isChecked());
  EXPECT_FALSE(profils->Boutons["SBConsulterOccEnseignant1"]->isChecked());
  Capturer(hote, "admin-utilisateurs-profils");
  // A click goes to the controller; the button shows the set it sent back.
  profils->Boutons["SBConsulterOccEnseignant1"]->click();
  EXPECT_EQ(base.Requetes.back().Code, 0xE0002u);
  EXPECT_TRUE(profils->Boutons["SBConsulterOccEnseignant1"]->isChecked());
  // The administration profile: ticks, nothing enabled.
  profils->SelectionnerLigne(1);
  ASSERT_NE(profils->CadreVisible(), nullptr);
  EXPECT_FALSE(profils->Boutons["SBActiverUsageExclusif1"]->isEnabled());
  EXPECT_FALSE(profils->Jumeaux["SBActiverUsageExclusif1"]->isHidden());
  EXPECT_TRUE(profils->Jumeaux["SBConsulterEnseignant1"]->isHidden());

  // Assignments: the first server selected, its profiles and users; a drag assigns.
  admin->OngletAdminUtilisateurs->setCurrentIndex(2);
  QApplication::processEvents();
  TFicheListesAffectationUtilisateurs* affectation = ListesAffectationOuvertes();
  ASSERT_NE(affectation, nullptr);
  EXPECT_EQ(affectation->Logique.Serveur(), kCollege);
  affectation->SelectionnerServeur(1);  // the lycée
  QTableWidget* droite = affectation->ListeProfilsUtilEtUtil;
  ASSERT_EQ(droite->rowCount(), 5);
  EXPECT_EQ(Cellule(droite, 1, 0), QStringLiteral("     DUP"));
  Capturer(hote, "admin-utilisateurs-affectation");
  affectation->Relacher(4, 2);  // MAR onto the consultants
  EXPECT_EQ(base.Requetes.back().Code, 0xF0005u);
  EXPECT_EQ(Cellule(droite, 3, 0), QStringLiteral("     MAR"));

  // The administrators pop-up of the collège: ticked rows validated as assignments.
  QTimer::singleShot(0, [this] {
    TEcranSelec* s = SelectionOuverte();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->ListeSelection->rowCount(), 2);
    s->ActiverLigne(0);
    Capturer(*s, "admin-utilisateurs-selection");
    s->BoutonValider->click();
  });
  EXPECT_TRUE(ChoisirAdministrateurs(droite, kCollege, 0));
  EXPECT_EQ(base.Requetes.back().Code, 0xF0004u);
  EXPECT_EQ(base.Affectations.back().Utilisateur, kDUP);
  EXPECT_EQ(base.Affectations.back().Groupe, static_cast<uint32_t>(kAdministration));

  // A change the controller reports redraws the open tab.
  ActualiserAdministrationUtilisateurs();
  FermerAdministrationUtilisateurs();
  EXPECT_EQ(AdministrationUtilisateursOuverte(), nullptr);
  EXPECT_EQ(ListesAffectationOuvertes(), nullptr);
}

TEST_F(FenetresAdministration, TheStartWindowOpensItForTheUserWhoLoggedIn) {
  reseau::TFicheNetClient module;
  TEcranClientNouveau ecran(module);
  BrancherEcranClient(ecran, module);
  ASSERT_TRUE(ecran.OuvrirAdministrationUtilisateurs);
  ecran.OuvrirAdministrationUtilisateurs(ecran.PanelPrincipal, "dupont");
  ASSERT_NE(AdministrationUtilisateursOuverte(), nullptr);
  EXPECT_EQ(AdministrationUtilisateursOuverte()->Administrateur, kDUP);
  EXPECT_FALSE(AdministrationUtilisateursOuverte()->AdministrateurSuperviseur);
  // The module's refresh of the administration lists reaches it.
  ASSERT_NE(ListeUtilisateursOuverte(), nullptr);
  reseau::CrochetsNet.RafraichirListesAdministration();
  ecran.FermerAdministrationUtilisateurs();
  EXPECT_EQ(AdministrationUtilisateursOuverte(), nullptr);
}

TEST_F(FenetresAdministration, RealEntriesAndMouseReachTheController) {
  OuvrirAdministrationUtilisateurs(&hote, kSPR);
  QApplication::processEvents();
  TFicheListeUtilisateurs* liste = ListeUtilisateursOuverte();
  ASSERT_NE(liste, nullptr);
  // The password entry over MAR's cell: masked, opened on the placeholder, never on his password.
  QTimer::singleShot(0, [] {
    controls::TChampsSaisieSimple* champ = controls::ChampSimpleCourant();
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(champ->echoMode(), QLineEdit::Password);
    EXPECT_NE(champ->Texte(), "AZERTY");
    EXPECT_FALSE(champ->Texte().empty());
    champ->clear();
    QTest::keyClicks(champ, "nouveau");
    QTest::keyClick(champ, Qt::Key_Return);
  });
  liste->ActiverCellule(3, 3);
  EXPECT_EQ(base.Utilisateur(kMAR)->MotDePasse, "NOUVEAU");
  EXPECT_EQ(liste->ListeUtilisateurs->item(3, 3)->text(), QStringLiteral("********"));

  // A press on MAR and a release on the consultants in the assignment list: a drag.
  AdministrationUtilisateursOuverte()->OngletAdminUtilisateurs->setCurrentIndex(2);
  QApplication::processEvents();
  TFicheListesAffectationUtilisateurs* affectation = ListesAffectationOuvertes();
  ASSERT_NE(affectation, nullptr);
  affectation->SelectionnerServeur(1);
  QTableWidget* droite = affectation->ListeProfilsUtilEtUtil;
  QWidget* vue = droite->viewport();
  const QPoint depart = droite->visualItemRect(droite->item(4, 1)).center();
  const QPoint arrivee = droite->visualItemRect(droite->item(2, 0)).center();
  base.Requetes.clear();
  QTest::mousePress(vue, Qt::LeftButton, {}, depart);
  QTest::mouseMove(vue, arrivee);
  QTest::mouseRelease(vue, Qt::LeftButton, {}, arrivee);
  ASSERT_TRUE(pair_essai::PairServeur::Attendre([&] { return !base.Requetes.empty(); }, 3000));
  EXPECT_EQ(base.Requetes[0].Code, 0xF0005u);
  QApplication::processEvents();
  EXPECT_EQ(droite->item(3, 0)->text(), QStringLiteral("     MAR"));
}

TEST_F(FenetresAdministration, TheMenusModalWindowClosesTheAdministrationWithIt) {
  QTimer::singleShot(0, [] {
    ASSERT_NE(AdministrationUtilisateursOuverte(), nullptr);
    auto* fiche = dynamic_cast<TFicheAffectationUtilisateurs*>(QApplication::activeModalWidget());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->windowTitle(), platform::VersQString(Texte("SupConstGestion_des_utilisateurs3")));
    static_cast<QPushButton*>(fiche->BtnFermer)->click();
  });
  EXPECT_EQ(ExecuterAffectationUtilisateurs(kSPR), controls::mrCancel);
  EXPECT_EQ(AdministrationUtilisateursOuverte(), nullptr);
}

std::string Lire(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(ClesAdministrationUtilisateurs, EveryKeyHasAFrenchText) {
  std::set<std::string> cles;
  std::istringstream flux(Lire(std::filesystem::path(VELCOR_SOURCE_DIR) / "lang/fr.txt"));
  for (std::string ligne; std::getline(flux, ligne);) {
    const auto egal = ligne.find('=');
    if (!ligne.empty() && ligne[0] != '#' && egal != std::string::npos && egal + 1 < ligne.size())
      cles.insert(ligne.substr(0, egal));
  }
  const std::regex cle(R"re("((?:Ecr|Ecran|Sup|ListeUtilisateurs|ListeProfilsUtilisateurs|ListesAffectation|AdministrationUtilisateurs|NetUser)[A-Za-z0-9_]{3,})")re");
  size_t trouvees = 0;
  std::vector<std::string> manquantes;
  for (const char* f : {"shell/AdministrationUtilisateurs.cpp", "shell/ProfilsUtilisateurs.cpp", "shell/SelectionUtilisateurs.cpp",
                        "shell/AffectationsUtilisateurs.cpp", "screens/admin/ListeUtilisateurs.cpp",
                        "screens/admin/FicheProfilsUtilisateurs.cpp", "screens/admin/ListesAffectationUtilisateurs.cpp",
                        "screens/admin/EcranSelec.cpp", "screens/admin/FicheAdminUtilisateurs.cpp"}) {
    const std::string source = Lire(std::filesystem::path(VELCOR_SOURCE_DIR) / f);
    for (std::sregex_iterator i(source.begin(), source.end(), cle), fin; i != fin; ++i) {
      ++trouvees;
      if (!cles.count((*i)[1])) manquantes.push_back((*i)[1]);
    }
  }
  EXPECT_GE(trouvees, 100u);
  EXPECT_TRUE(manquantes.empty()) << manquantes.front();
  // Keys written with an accent, as the code names them (CP1252).
  for (const shell::BoutonDroit& b : shell::kBoutonsDroits) EXPECT_FALSE(Traduire(b.Legende).empty()) << b.Legende;
  for (const shell::CadreTheme& c : shell::kCadresThemes) {
    EXPECT_FALSE(Traduire(c.Ligne).empty()) << c.Ligne;
    EXPECT_FALSE(Traduire(c.Legende).empty()) << c.Legende;
  }
}

}  // namespace
}  // namespace velcor::ecrans
