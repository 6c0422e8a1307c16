// The export screen on the sample school, through its widgets: it opens from Fichier's command on
// the current page's data type, refuses a service type while the services display is not shown,
// exports a file whose format comes from the dialog's answer, and asks to save a modified format
// when closed with Fermer or Escape but not with the close box.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Sites.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/PressePapier.h"
#include "exchange/export/EcrExport.h"
#include "screens/courses/ListeCours.h"
#include "exchange/export/EtatExport.h"
#include "foundation/Registre.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "shell/CommandesMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/EcoleExempleExport.h"
#include "tests/exchange/OutilsEchange.h"

namespace velcor::echange {
namespace {

class EcrExportProgramme : public essai::EcoleExempleExport {
 protected:
  void SetUp() override {
    EcoleExempleExport::SetUp();
    // The screen starts from the session's remembered file and format: none here.
    for (const char* nom : {"Fichier Export", "Format Export"}) {
      LirePreferenceSession(nom, preferences_.emplace_back());
      EcrirePreferenceSession(nom, "");
    }
    genre_ = shell::ZoneDonnees.GenreCourant;
    shell::ZoneDonnees.GenreCourant = shell::kGenreMatieres;
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                         controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
      messages_.push_back(texte);
      return reponse_;
    };
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    EcrirePreferenceSession("Fichier Export", preferences_[0]);
    EcrirePreferenceSession("Format Export", preferences_[1]);
    shell::ZoneDonnees.GenreCourant = genre_;
    EcoleExempleExport::TearDown();
  }
  std::vector<std::string> messages_;
  int reponse_ = controls::mrNo;

 private:
  uint8_t genre_ = 0;
  std::vector<std::string> preferences_;
};

TEST_F(EcrExportProgramme, TheScreenOpensOnTheCurrentPagesTypeAndExportsThroughItsButtons) {
  EXPECT_TRUE(shell::CommandeMenuPresente("CmdExporterClick", 1));
  EXPECT_TRUE(shell::CommandeMenuPresente("CmdExporterClick", 2)) << "Editer > the copy of the shown list";
  TFicheExport fiche;
  fiche.Initialiser(0);
  EXPECT_EQ(fiche.CBTypeDonnees->currentData().toInt(), kDonneeMatieres);
  const int lignes = fiche.AffListe->count();
  EXPECT_EQ(lignes, XiNombre(TableMatieres) - 1) << "every subject but the \"no subject\" entry";
  ASSERT_GT(lignes, 0);
  EXPECT_NE(fiche.AffListe->item(0)->text().toStdString().find("->"), std::string::npos);

  // Services by room while the services display is not shown: refused, the subjects stay.
  const int salles = fiche.CBTypeDonnees->findData(kDonneeServicesSalles);
  ASSERT_GE(salles, 0);
  fiche.CBTypeDonnees->setCurrentIndex(salles);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], TraduireCle("EcrExporDoitEtreDansServiceSalle"));
  EXPECT_EQ(fiche.CBTypeDonnees->currentData().toInt(), kDonneeMatieres);

  // "< Aucun" disables the export; "Tous >" brings every field back in the catalogue's order.
  QTest::mouseClick(fiche.BtnAucun, Qt::LeftButton);
  EXPECT_FALSE(fiche.BtnExporter->isEnabled());
  EXPECT_EQ(fiche.AffListe->count(), 0);
  QTest::mouseClick(fiche.BtnTous, Qt::LeftButton);
  EXPECT_TRUE(fiche.BtnExporter->isEnabled());
  EXPECT_EQ(fiche.ListChampsAExporter->model()->rowCount(), 8);

  // A dBASE export: the name given takes the extension; the file is read back.
  const std::filesystem::path dossier = velcor::test::DossierEssai("ecran-export");
  QTest::mouseClick(fiche.RBExportDBase, Qt::LeftButton);
  EXPECT_FALSE(fiche.RBSeparateurTabulation->isEnabled());
  fiche.DemanderDestination = [&](const std::string&) { return (dossier / "sortie").string(); };
  messages_.clear();
  QTest::mouseClick(fiche.BtnExporter, Qt::LeftButton);
  EXPECT_TRUE(std::filesystem::exists(dossier / "sortie.DBF"));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], TraduireCle("EcrExportExportTermine"));
  // A destination that cannot be written names the file, and no end message follows.
  fiche.DemanderDestination = [&](const std::string&) { return (dossier / "absent" / "x").string(); };
  messages_.clear();
  QTest::mouseClick(fiche.BtnExporter, Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("x.DBF"), std::string::npos) << messages_[0];

  fiche.show();
  fiche.grab().save(QString::fromStdString(std::string(VELCOR_BINARY_DIR) + "/screens/export.png"));
  // Fermer (as Escape) asks to save the modified format.
  messages_.clear();
  ASSERT_TRUE(fiche.Exportation().FormatModifie);
  QTest::mouseClick(fiche.ButtonFermer, Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], TraduireCle("EcrExporConfirmerEnregistrementFormatExport"));
}

TEST_F(EcrExportProgramme, TheCloseBoxAsksNothingAndASavedFormatLoadsBack) {
  TFicheExport fiche;
  fiche.Initialiser(0);
  QTest::mouseClick(fiche.BtnAucun, Qt::LeftButton);
  const std::filesystem::path dossier = velcor::test::DossierEssai("ecran-export-format");
  const std::string format = (dossier / "f.FEX").string();
  ASSERT_TRUE(fiche.BtnSaveFormatClick(format));
  EXPECT_FALSE(fiche.BtnSaveFormat->isEnabled());
  QTest::mouseClick(fiche.BtnTous, Qt::LeftButton);
  EXPECT_TRUE(fiche.BtnSaveFormat->isEnabled());
  ASSERT_TRUE(fiche.BtnLoadFormatClick(format));
  EXPECT_EQ(fiche.ListChampsAExporter->model()->rowCount(), 0);
  QTest::mouseClick(fiche.BtnTous, Qt::LeftButton);
  messages_.clear();
  fiche.show();
  fiche.close();
  EXPECT_TRUE(messages_.empty());
}

// The site columns of rooms and courses are offered only while the base manages sites.
TEST_F(EcrExportProgramme, TheSiteColumnsFollowTheManagementOfSites) {
  const uint8_t avant = SitesDeLaBase().GestionSitesActive();
  for (const uint8_t gestion : {uint8_t{0}, uint8_t{1}}) {
    SitesDeLaBase().FixerGestionSitesActive(gestion, true);
    TFicheExport fiche;
    fiche.Initialiser(0);
    const TDonneeImportExport& salles = *ListeImportExport->DonneeParNumero(kDonneeSalles);
    const TDonneeImportExport& cours = *ListeImportExport->DonneeParNumero(kDonneeCours);
    EXPECT_EQ(ChampParNumero(salles, 11)->Actif[kSensExportation], gestion) << +gestion;
    EXPECT_EQ(ChampParNumero(cours, 36)->Actif[kSensExportation], gestion) << +gestion;
  }
  SitesDeLaBase().FixerGestionSitesActive(avant, true);
}

// "Fermer après l'export" is the user's setting: the next screen starts from it, and an export
// done with it closes the screen.
TEST_F(EcrExportProgramme, TheCloseOptionIsKeptWithTheUserAndClosesAfterAnExport) {
  const uint8_t avant = ParametresUtilisateur().FermerFenetreImportExport();
  ParametresUtilisateur().SetFermerFenetreImportExport(0);
  {
    TFicheExport fiche;
    fiche.Initialiser(0);
    EXPECT_FALSE(fiche.CheckBoxFermerExport->isChecked());
    QTest::mouseClick(fiche.CheckBoxFermerExport, Qt::LeftButton);
    EXPECT_EQ(ParametresUtilisateur().FermerFenetreImportExport(), 1);
  }
  TFicheExport fiche;
  fiche.Initialiser(0);
  EXPECT_TRUE(fiche.CheckBoxFermerExport->isChecked());
  const std::filesystem::path dossier = velcor::test::DossierEssai("ecran-export-fermer");
  fiche.DemanderDestination = [&](const std::string&) { return (dossier / "sortie").string(); };
  fiche.show();
  QTest::mouseClick(fiche.BtnExporter, Qt::LeftButton);
  EXPECT_TRUE(std::filesystem::exists(dossier / "sortie.TXT"));
  EXPECT_FALSE(fiche.isVisible());
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
  ParametresUtilisateur().SetFermerFenetreImportExport(avant);
}

// Editer > "Copier vers le presse-papiers" on the course list shown: its columns that have a field,
// in the list's order, a header line, tabulations; the catalogue's format the same afterwards.
TEST_F(EcrExportProgramme, TheCopyOfTheShownCourseListGoesToTheClipboard) {
  shell::ZoneDonnees.GenreCourant = shell::kGenreCours;
  QWidget page;
  page.resize(1000, 360);
  ecrans::AfficherListeCours(&page);
  page.show();
  const std::vector<std::string> colonnes = ColonnesListeAffichee();
  std::vector<std::string> entetes;
  const TDonneeImportExport& cours = *ListeImportExport->DonneeParNumero(kDonneeCours);
  for (const std::string& c : colonnes)
    if (const TChampImportExport* champ = ChampParNom(cours, c)) entetes.push_back(champ->Intitule);
  ASSERT_GT(entetes.size(), 2u);
  ASSERT_LT(entetes.size(), colonnes.size()) << "the list has columns no field bears";
  const std::filesystem::path dossier = velcor::test::DossierEssai("copie-liste-cours");
  ASSERT_TRUE(ListeImportExport->SauverFormat(kSensExportation, (dossier / "avant.FEX").string()));

  PressePapierSysteme().EcrireTexte("");
  shell::CommandeMenuInstallee("CmdExporterClick", 2)(2);
  const std::string texte = PressePapierSysteme().LireTexte().value_or("");
  velcor::test::EcrireFichierEntier(dossier / "copie.txt", texte);
  std::string attendu = "[";
  for (const std::string& e : entetes) attendu += (attendu.size() > 1 ? ", '" : "'") + e + "'";
  attendu += "]";
  const std::string lu = velcor::test::ExecuterPython(
      "import csv, sys\n"
      "rows = list(csv.reader(open(sys.argv[1], encoding='cp1252', newline=''), delimiter='\\t'))\n"
      "print(len(rows) > 1, len(set(len(r) for r in rows)), rows[0])\n",
      {(dossier / "copie.txt").string()});
  EXPECT_EQ(lu, "True 1 " + attendu + "\n") << texte.substr(0, 300);
  ASSERT_TRUE(ListeImportExport->SauverFormat(kSensExportation, (dossier / "apres.FEX").string()));
  EXPECT_EQ(velcor::test::LireFichierEntier(dossier / "apres.FEX"), velcor::test::LireFichierEntier(dossier / "avant.FEX"));
}

}  // namespace
}  // namespace velcor::echange
