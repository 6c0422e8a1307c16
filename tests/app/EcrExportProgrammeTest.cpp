// The export screen on the sample school, through its widgets: it opens from Fichier's command on
// the current page's data type, refuses a service type while the services display is not shown,
// exports a file whose format comes from the dialog's answer, and asks to save a modified format
// when closed with Fermer or Escape but not with the close box.
#include <QApplication>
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
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/DefinitionCatalogue.h"
#include "exchange/export/EcrExport.h"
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
  EXPECT_FALSE(shell::CommandeMenuPresente("CmdExporterClick", 2)) << "the copy of the shown list is not built";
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

}  // namespace
}  // namespace velcor::echange
