// The web publication settings dialog in the program as main wires it, driven through its widgets
// over the default settings: the number edits (digits only, an emptied one writing nothing), the
// header heights, the colour edits and the colour window, the spaces and their tabs, the site
// colour, the consultation period and who may change it, the logo's test, the passwords; in local
// mode the table changes at once, against the test server each change sends one request (none for
// an unchanged value) and the page waits for the server's order before it shows the table again.
// Screenshots of the nine pages and of the colour window under build/screens/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/tables/PublicationSurInternet.h"
#include "data/tables/PublicationsParDefaut.h"
#include "data/tables/Sites.h"
#include "kernel/Traduction.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "publication/settings/EcrPubliNet.h"
#include "publication/settings/FenetreCouleurWeb.h"
#include "shell/CommandesMenus.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::publication {
namespace {

class PublicationNetProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    ConnecterSuperviseur();
    ASSERT_TRUE(CreerPublicationsParDefaut());
    lanceur_ = LanceurAdressePublication;
    LanceurAdressePublication = [this](const QUrl& url) {
      ouvertes.push_back(platform::DepuisQString(url.toString()));
      return true;
    };
    fiche = std::make_unique<TFichePublicationNET>();
    fiche->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    fiche.reset();
    LanceurAdressePublication = lanceur_;
    DeconnecterSuperviseur();
    BaseProgramme::TearDown();
  }
  static uint32_t Noeud(const char* section, uint32_t indice = 0) { return NoeudFilsPublication(0, section, indice); }
  static std::string Texte(QLineEdit* e) { return platform::DepuisQString(e->text()); }
  // Typed into an edit as keys, then Enter.
  static void Taper(QLineEdit* e, const char* touches) {
    e->clear();
    QTest::keyClicks(e, touches);
    QTest::keyClick(e, Qt::Key_Return);
  }
  // The values of the value-change requests the server received, each the payload's short string.
  std::vector<std::string> ValeursEnvoyees() const {
    std::vector<std::string> v;
    for (const std::string& p : Commandes(CM_MODIFIER_VALEUR_PUBLICATIONSURINTERNET))
      v.push_back(p.empty() ? std::string() : p.substr(1, static_cast<uint8_t>(p[0])));
    return v;
  }

  std::unique_ptr<TFichePublicationNET> fiche;
  std::vector<std::string> ouvertes;

 private:
  std::function<bool(const QUrl&)> lanceur_;
};

TEST_F(PublicationNetProgramme, TheHomePageWritesEachEditOnEnterAndRefusesWhatIsNoNumberOrColour) {
  TFichePublicationNET& f = *fiche;
  const uint32_t accueil = Noeud("PageAccueil");
  ASSERT_EQ(f.PageControl->currentWidget(), f.TabSheetPageAccueil);
  EXPECT_EQ(Texte(f.EditEnteteTaillePolice), "26");
  struct Cas {
    const char* nom;
    QLineEdit* edit;
    const char* touches;
    const char* entree;
    uint8_t genre;
    std::string attendu;    // the entry afterwards
    std::string affiche;    // the edit afterwards
    size_t messages;
  };
  const Cas cas[] = {
      {"digits only", f.EditEnteteTaillePolice, "2a7", "NomEtablissementTailleTexte", GVP_Entier, "27", "27", 0},
      {"an emptied number", f.EditEnteteHauteurFixe, "", "EnteteHauteurFixe", GVP_Entier, "150", "150", 0},
      {"#12AB3 refused", f.EditsCouleur[1], "12AB3", "EnteteCouleurFond", GVP_Couleur, "#CC9933", "#CC9933", 1},
      {"#12AB3F kept", f.EditsCouleur[1], "12AB3F", "EnteteCouleurFond", GVP_Couleur, "#12AB3F", "#12AB3F", 0},
      {"# cannot be typed", f.EditsCouleur[2], "#1", "NomEtablissementCouleurTexte", GVP_Couleur, "#FFFFFF", "#FFFFFF", 1},
  };
  for (const Cas& c : cas) {
    messages.clear();
    if (std::string(c.nom).find("#12AB3") == 0) {
      // The "#" cannot be typed: it stays from the stored text, the digits after it are typed.
      c.edit->setText(QStringLiteral("#"));
      c.edit->end(false);
      QTest::keyClicks(c.edit, c.touches);
      QTest::keyClick(c.edit, Qt::Key_Return);
    } else {
      Taper(c.edit, c.touches);
    }
    EXPECT_EQ(LireValeurPublication(c.genre, accueil, c.entree, 0), c.attendu) << c.nom;
    EXPECT_EQ(Texte(c.edit), c.affiche) << c.nom;
    EXPECT_EQ(messages.size(), c.messages) << c.nom;
  }
  EXPECT_EQ(f.PanneauxCouleur[1]->Couleur(), LireCouleurPublication(accueil, "EnteteCouleurFond", 0));

  // The variable height: the fixed edit emptied and disabled; then back.
  // Clicks on the buttons' circles, where a radio button takes them.
  QTest::mouseClick(f.RadioButtonEnteteHauteurVariable, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
  EXPECT_FALSE(LireBooleenPublication(accueil, "AvecEnteteHauteurFixe", 0));
  EXPECT_TRUE(f.EditEnteteHauteurFixe->text().isEmpty());
  EXPECT_FALSE(f.EditEnteteHauteurFixe->isEnabled());
  EXPECT_EQ(Texte(f.EditEnteteHauteurPourcentage), "10");
  QTest::mouseClick(f.RadioButtonEnteteHauteurFixe, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
  EXPECT_EQ(Texte(f.EditEnteteHauteurFixe), "150");
  EXPECT_FALSE(f.EditEnteteHauteurPourcentage->isEnabled());

  // The logo's test opens web addresses only.
  for (const char* refusee : {"file:///etc/passwd", "C:\\x.exe"}) {
    messages.clear();
    f.EditEnteteLogo->setText(QString::fromLatin1(refusee));
    QTest::mouseClick(f.ButtonEnteteLogo, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 1u) << refusee;
  }
  EXPECT_TRUE(ouvertes.empty());
  f.EditEnteteLogo->setText(QStringLiteral("https://ecole.fr/logo.png"));
  QTest::mouseClick(f.ButtonEnteteLogo, Qt::LeftButton);
  EXPECT_EQ(ouvertes, std::vector<std::string>{"https://ecole.fr/logo.png"});
}

TEST_F(PublicationNetProgramme, EachChangeSendsOneRequestAndThePageWaitsForTheServersOrder) {
  TFichePublicationNET& f = *fiche;
  VersLePair();
  Taper(f.EditEnteteTaillePolice, "27");
  EXPECT_EQ(ValeursEnvoyees(), std::vector<std::string>{"27"});
  EXPECT_EQ(Texte(f.EditEnteteTaillePolice), "27") << "not undone by a refill before the server's order";
  EXPECT_EQ(LireEntierPublication(Noeud("PageAccueil"), "NomEtablissementTailleTexte", 0), 26) << "the server holds it";
  EXPECT_EQ(f.ModificationsEnAttente(), 1);
  // The order arrives: the page shows the table.
  PublicationAppliquee();
  QApplication::processEvents();
  EXPECT_EQ(Texte(f.EditEnteteTaillePolice), "26");
  // Unchanged values send nothing; a cancelled colour window writes nothing new.
  requetes.clear();
  QTest::keyClick(f.EditEnteteHauteurFixe, Qt::Key_Return);
  QTimer::singleShot(0, [] {
    auto* w = dynamic_cast<TFicheSelectionCouleurWeb*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    Capturer(*w, "publication_couleur_web");
    QTest::mouseClick(w->OrzSpeedButton1, Qt::LeftButton);
  });
  f.PageBoutonCouleurClick(1);
  EXPECT_TRUE(requetes.empty());
}

TEST_F(PublicationNetProgramme, SpacesTabsAndResourcesFollowTheirEntries) {
  TFichePublicationNET& f = *fiche;
  // Publishing the students' space from the home page's list changes both flags.
  const bool avant = EstPubliePublication(Noeud("Espace", 1), "", 0);
  f.CliquerEspace(2);
  EXPECT_NE(EstPubliePublication(Noeud("Espace", 1), "", 0), avant);
  EXPECT_EQ(EstPubliePublication(NoeudFilsPublication(Noeud("PageAccueil"), "AccesEspace", 1), "", 0),
            EstPubliePublication(Noeud("Espace", 1), "", 0));

  // The teachers' space: identification, passwords masked, tab 2 the other teachers.
  f.ChoisirItem(1);
  EXPECT_FALSE(f.PanelContenuIdentification->isHidden());
  EXPECT_EQ(f.EditContenuAccesPlanningsEnseignants->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(f.EditContenuAccesPlanningsEnseignants->toolTip().isEmpty());
  std::vector<std::string> onglets;
  for (int r = 1; r <= 6; ++r) onglets.push_back(f.TexteOnglet(r, 1));
  EXPECT_NE(std::find(onglets.begin(), onglets.end(), TraduireCle("EcrParametreInternetPublicationOngletAutresEnseignants")),
            onglets.end());
  // The students' space: no identification, tab 2 the teachers, the third column hidden.
  f.ChoisirItem(2);
  EXPECT_TRUE(f.PanelContenuIdentification->isHidden());
  EXPECT_TRUE(f.PanelContenuAcces->isHidden());
  EXPECT_FALSE(f.ListeOnglets->ColonneVisible("3"));
  onglets.clear();
  for (int r = 1; r <= 4; ++r) onglets.push_back(f.TexteOnglet(r, 1));
  EXPECT_NE(std::find(onglets.begin(), onglets.end(), TraduireCle("EcrParametreInternetPublicationOngletEnseignants")),
            onglets.end());
  // The last published tab of the space stays published.
  int publies = 0, dernier = 0;
  for (int r = 1; r <= 4; ++r)
    if (EstPubliePublication(f.OngletDeLigne(r), "", 0)) ++publies, dernier = r;
  for (int r = 1; r <= 4 && publies > 1; ++r)
    if (r != dernier && EstPubliePublication(f.OngletDeLigne(r), "", 0)) {
      f.CliquerOnglet(r, 1);
      --publies;
    }
  messages.clear();
  f.CliquerOnglet(dernier, 1);
  EXPECT_TRUE(EstPubliePublication(f.OngletDeLigne(dernier), "", 0));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), TraduireCle("EcrParametreInternetPublicationAuMoinsUnOngletPublie"));

  // The teachers' planning page without site management: no site colour, a stored site shows the
  // subject.
  ASSERT_TRUE(FixerGenreCouleurCours(Noeud("Ressource", 0), 10));
  f.ChoisirItem(5);
  EXPECT_TRUE(f.RadioBtnCouleurSite->isHidden());
  EXPECT_TRUE(f.RadioBtnCouleurMatiere->isChecked());
  // An empty period is refused and the stored one comes back.
  messages.clear();
  f.DomaineConsultation->SetDomaine(TypeDomaineHebdomadaire{});
  f.DomaineConsultation->SurPostModificationDomaine(f.DomaineConsultation);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(f.DomaineConsultation->Domaine().EstVide());
  EXPECT_FALSE(LireDomainePublication(Noeud("Ressource", 0), "PeriodeConsultation", 0).EstVide());
  // Both subject fields off writes nothing for the pair.
  f.CheckBoxaffichagedelamatierelibelle->setChecked(false);
  QTest::mouseClick(f.CheckBoxaffichagedelamatierecode, Qt::LeftButton);
  f.CheckBoxaffichagedelamatierecode->setChecked(false);
  f.ModifierParametrePublicationInternetParGenre();
  EXPECT_TRUE(LireBooleenPublication(Noeud("Ressource", 0), "VisualiserCodeMatiere", 0) ||
              LireBooleenPublication(Noeud("Ressource", 0), "VisualiserLibelleMatiere", 0));
}

TEST_F(PublicationNetProgramme, OnlyAnAdministratorChangesAPeriodAndTheMenuOpensTheDialog) {
  EXPECT_FALSE(fiche->DomaineConsultation->DomaineActif().EstVide()) << "the supervisor administers the profile";
  fiche.reset();
  reseau::CodeUtilisateurConnecte = "INCONNU";
  fiche = std::make_unique<TFichePublicationNET>();
  EXPECT_TRUE(fiche->DomaineConsultation->DomaineActif().EstVide());
  reseau::CodeUtilisateurConnecte = reseau::kCodeSuperviseur;
  fiche.reset();

  // Internet > "Publication sur le serveur...": the dialog, modal; each page shown and captured.
  const shell::CommandeMenu commande = shell::CommandeMenuInstallee("CmdPublicationNetClick");
  ASSERT_TRUE(static_cast<bool>(commande));
  bool vue = false;
  QTimer::singleShot(0, [&vue] {
    TFichePublicationNET* f = FichePublicationNETOuverte();
    ASSERT_NE(f, nullptr);
    vue = f->isModal();
    for (int item = 0; item < kNombreItemsPublication; ++item) {
      f->ChoisirItem(item);
      QApplication::processEvents();
      Capturer(*f, "publication_net_" + std::to_string(item));
    }
    f->ButtonFermer->click();
  });
  commande(0);
  EXPECT_TRUE(vue);
}

}  // namespace
}  // namespace velcor::publication
