// The contribution and quota entry for a selection in the program as main wires it: Editer >
// "Affecter un apport..." and its siblings on the teachers page open it in the mode of their item,
// it starts from the default status (hundredths read as minutes) or the base's months of work, the
// months are kept within 1..12, and each selected teacher gets the value through his setter while a
// row that is no teacher, or a user without the teachers' right, changes nothing. Its hours mode
// hands the minutes to the sheet that opened it. Screenshots under build/screens/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "commands/CommandesEditer.h"
#include "controls/SaisieSurPlace.h"
#include "controls/ChampsSaisieDuree.h"
#include "controls/VclDialogue.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Statuts.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/ListeRessources.h"
#include "screens/common/EcrAppor.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

// Runs `action` on the dialog once it is shown modally.
void PendantApport(const std::function<void(TFicheApport&)>& action) {
  QTimer::singleShot(0, [action] {
    auto* fiche = dynamic_cast<TFicheApport*>(QApplication::activeModalWidget());
    ASSERT_NE(fiche, nullptr);
    action(*fiche);
  });
}

void Touche(QWidget* w, int touche) {
  QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Types into the in-place entry the next click on the value box opens (a duration as its text),
// then Enter.
void TaperNombre(const char* touches) {
  QTimer::singleShot(0, [touches] {
    if (controls::TChampsSaisieDuree* duree = controls::ChampSaisieDuree()) {
      duree->setText(QString::fromLatin1(touches));
      QTest::keyClick(duree, Qt::Key_Return);
      return;
    }
    QWidget* champ = controls::ChampNumeriqueCourant();
    ASSERT_NE(champ, nullptr);
    QTest::keyClicks(champ, touches);
    Touche(champ, Qt::Key_Return);
  });
}

class ApportProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    ASSERT_TRUE(CreerStatut("Formateur", 150050, 100000, 20025));
    statut_ = XiNumeroCourant(TableStatuts);
    ASSERT_TRUE(ModifierDefautStatutNumero(statut_, true));
    int32_t ident = 700;
    for (const char* nom : {"BERTIN", "VIDAL", "ROUX"}) {
      const uint32_t e = Ressource(kGenreEnseignant, nom, ident++);
      if (!ChercherRelationPropre(e)) ASSERT_TRUE(CreerRelationRessources(e, e));
      ASSERT_TRUE(ChercherRelationPropre(e));
      TableRelationsRessources->Visible = 1;
      TableRelationsRessources->Extraite = 1;
      ASSERT_TRUE(XiModifier(TableRelationsRessources));
      relations_.push_back(XiNumeroCourant(TableRelationsRessources));
      enseignants_.push_back(e);
    }
    page_ = new QWidget;
    page_->resize(1000, 600);
    memorise_ = DonneeProfesseur.ModeMemorise;
    DonneeProfesseur.ModeMemorise = kModeEnseignantCours;
    InitialiserModesEnseignant();
    OuvrirDonneeProfesseur(page_);
    page_->show();
    shell::Travail.Largeur = 1000;
    shell::Travail.Hauteur = 600;
    DimensionnerDonneeProfesseur();
    QApplication::processEvents();
  }
  void TearDown() override {
    FermerDonneeProfesseur();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
    DonneeProfesseur.ModeMemorise = memorise_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    BaseProgramme::TearDown();
  }
  TypeRessource Enseignant(size_t i) {
    XiAllerA(TableRessources, enseignants_[i]);
    return *TableRessources;
  }
  QWidget* page_ = nullptr;
  uint8_t memorise_ = 0;
  uint32_t statut_ = 0;
  std::vector<uint32_t> relations_, enseignants_;
};

TEST_F(ApportProgramme, EachItemOpensItsModeFromItsStartingValueAndGivesTheSelectionItsValue) {
  ASSERT_EQ(shell::PageDonneesCourante(), 2);
  TListeRessources* liste = ListeRessourcesOuverte(kGenreEnseignant);
  ASSERT_NE(liste, nullptr);
  liste->SelectionnerRelations({relations_[0], relations_[2]});
  ASSERT_EQ(liste->RelationsSelectionnees().size(), 2u);
  struct Cas {
    int32_t tag;
    uint8_t mode;
    int32_t depart;  // what the box starts from (minutes, or months)
    const char* touches;
    int32_t TypeEnseignantRessource::*champ;
    int32_t attendu;  // hundredths, or months
  };
  // 1500h30 of the default status read as 1500h30 (90030 minutes), T1 1000h00, T3 200h15.
  const Cas cas[] = {
      {0, kApportAnnuel, 90030, "1200h00", &TypeEnseignantRessource::QuotiteService, 120000},
      {2, kApportT1, 60000, "0800h30", &TypeEnseignantRessource::QuotiteT1, 80050},
      {3, kApportT3, 12015, "0100h45", &TypeEnseignantRessource::QuotiteT3, 10075},
      {6, kApportNombreMois, 12, "10", &TypeEnseignantRessource::NombreMois, 10},
      {4, kApportT1MaxSemaine, 0, "0020h00", &TypeEnseignantRessource::MaxT1Hebdo, 2000},
      {5, kApportT1MaxCycle, 0, "0060h00", &TypeEnseignantRessource::MaxT1Cycle, 6000},
      {7, kApportMensuel, 0, "0140h00", &TypeEnseignantRessource::QuotiteMensuelle, 14000},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tag);
    bool vu = false;
    PendantApport([&](TFicheApport& f) {
      vu = true;
      EXPECT_EQ(f.Saisie.Mode, c.mode);
      EXPECT_EQ(f.Saisie.Valeur, c.depart);
      EXPECT_EQ(f.windowTitle().toStdString(), platform::VersQString(f.Saisie.Titre()).toStdString());
      EXPECT_FALSE(f.LabelAffecter->text().isEmpty());
      if (c.tag == 0) Capturer(f, "apport_annuel");
      TaperNombre(c.touches);
      f.PanelApportClick();
      EXPECT_EQ(f.PanelApport->Caption(), f.Saisie.TexteValeur());
      f.BtnValider->Click();
    });
    commandes::CmdAffecterUnApportClick(c.tag);
    EXPECT_TRUE(vu);
    EXPECT_EQ(Enseignant(0).Enseignant.*c.champ, c.attendu);
    EXPECT_EQ(Enseignant(2).Enseignant.*c.champ, c.attendu);
    EXPECT_NE(Enseignant(1).Enseignant.*c.champ, c.attendu) << "not selected";
  }
}

TEST_F(ApportProgramme, MonthsOutside1To12AreRefusedAndTheNumberStays) {
  std::vector<std::string> vus;
  controls::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                    controls::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
    vus.push_back(texte);
    return controls::mrOk;
  };
  TFicheApport f;
  f.Saisie.Mode = kApportNombreMois;
  f.show();
  EXPECT_EQ(f.Saisie.Valeur, 12) << "the base's default months of work";
  Capturer(f, "apport_mois");
  for (const char* refuse : {"0", "13"}) {
    TaperNombre(refuse);
    f.PanelApportClick();
    EXPECT_EQ(f.Saisie.Valeur, 12) << refuse;
    EXPECT_EQ(f.PanelApport->Caption(), "12");
  }
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0], TraduireCle("EcrApporNBMoisFourchette"));
  TaperNombre("7");
  f.PanelApportClick();
  EXPECT_EQ(f.Saisie.Valeur, 7);
  EXPECT_EQ(vus.size(), 2u);
  // Escape ends the entry, not the dialog, and the Cancel key comes back afterwards.
  QTimer::singleShot(0, [] { Touche(controls::ChampNumeriqueCourant(), Qt::Key_Escape); });
  f.PanelApportClick();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.BtnAnnuler->Cancel);
  EXPECT_EQ(f.Saisie.Valeur, 7);
  controls::OrzMessageDlgProc = nullptr;
}

TEST_F(ApportProgramme, ARowThatIsNoTeacherAndAUserWithoutTheRightChangeNothing) {
  const uint32_t classe = Ressource(kGenreClasse, "6A", 900);
  if (!ChercherRelationPropre(classe)) ASSERT_TRUE(CreerRelationRessources(classe, classe));
  ASSERT_TRUE(ChercherRelationPropre(classe));
  const uint32_t relationClasse = XiNumeroCourant(TableRelationsRessources);
  SaisieApport s;
  s.Mode = kApportMensuel;
  s.Valeur = 90;  // 1h30
  EXPECT_EQ(s.AppliquerEnseignants({relations_[0], relationClasse, relations_[1]}), 2);
  EXPECT_EQ(Enseignant(0).Enseignant.QuotiteMensuelle, 150);
  EXPECT_EQ(Enseignant(1).Enseignant.QuotiteMensuelle, 150);
  XiAllerA(TableRessources, classe);
  EXPECT_EQ(TableRessources->Enseignant.QuotiteMensuelle, 0) << "the class is left as it was";

  const std::string avant = reseau::CodeUtilisateurConnecte;
  reseau::CodeUtilisateurConnecte = "INCONNU";  // consultation rights only
  ASSERT_FALSE(reseau::DroitModifierEnseignants());
  s.Valeur = 30;
  EXPECT_EQ(s.AppliquerEnseignants({relations_[2]}), 0);
  reseau::CodeUtilisateurConnecte = avant;
  EXPECT_EQ(Enseignant(2).Enseignant.QuotiteMensuelle, 0);
}

TEST_F(ApportProgramme, TheHoursModeHandsTheMinutesToTheSheetOnTheModulesPageOnly) {
  int32_t recu = -1;
  PendantApport([](TFicheApport& f) {
    EXPECT_EQ(f.Saisie.Mode, kApportDureeApports);
    EXPECT_EQ(f.Saisie.Valeur, 0);
    Capturer(f, "apport_duree");
    TaperNombre("0002h30");
    f.PanelApportClick();
    f.BtnValider->Click();
  });
  // The teachers page is shown: the hours go nowhere, the teachers are left alone.
  EXPECT_TRUE(SaisirDureeApports([&](int32_t minutes) { recu = minutes; }));
  EXPECT_EQ(recu, -1);
  const uint8_t page = shell::ZoneDonnees.PageDonnees;
  shell::ZoneDonnees.PageDonnees = 1;
  PendantApport([](TFicheApport& f) {
    TaperNombre("0002h30");
    f.PanelApportClick();
    f.BtnValider->Click();
  });
  EXPECT_TRUE(SaisirDureeApports([&](int32_t minutes) { recu = minutes; }));
  EXPECT_EQ(recu, 150);
  PendantApport([](TFicheApport& f) { f.BtnAnnuler->Click(); });
  recu = -1;
  EXPECT_FALSE(SaisirDureeApports([&](int32_t minutes) { recu = minutes; }));
  EXPECT_EQ(recu, -1);
  shell::ZoneDonnees.PageDonnees = page;
}

}  // namespace
}  // namespace velcor::ecrans
