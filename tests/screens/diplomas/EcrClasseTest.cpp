// The class list: the columns it defines by mode and by the students' management, its rows with the
// components (a class's TD parts and options under it), the title that counts them, the creation
// row only outside consultation and with the right, a name held refused, the visibility column the
// only one left to change in consultation. Screenshot under build/screens/.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/OrzSortedStringList.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeRessources.h"
#include "screens/diplomas/EcrClasse.h"
#include "platform/core/TexteQt.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

std::string T(const char* cle) { return TraduireCle(cle); }

// Needs neither tables nor a window, since the function answers from the column's name and two
// flags. With students' management the single headcount column gives way to an entered and a
// computed one, and the links column appears. ColProfNom stands for a name that no class list
// defines.
TEST(ColonnesClasses, EachColumnHasItsModes) {
  struct Cas {
    const char* colonne;
    // Expected answers in the order of the calls below: flags (false, false), then (false, true)
    // for students' management, then (true, false) for presence.
    bool liste, listeAvecEleves, presence;
  };
  const Cas cas[] = {
      {"ColClasseCode", true, true, true},
      {"ColClasseNom", true, true, true},
      {"ColClasseIdentifiant", true, true, true},
      {"ColClasseNbJoursPresent", true, true, true},
      {"ColClasseCursus", true, true, false},
      {"ColClasseVisible", true, true, false},
      {"ColClasseEffectif", true, false, false},
      {"ColClasseEffSaisi", false, true, false},
      {"ColClasseEffCalcule", false, true, false},
      {"ColClasseLiensEleve", false, true, false},
      {"ColClassePresents", false, false, true},
      {"ColProfNom", false, false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ColonneListeClassesDefinie(c.colonne, false, false), c.liste) << c.colonne;
    EXPECT_EQ(ColonneListeClassesDefinie(c.colonne, false, true), c.listeAvecEleves) << c.colonne;
    EXPECT_EQ(ColonneListeClassesDefinie(c.colonne, true, false), c.presence) << c.colonne;
  }
}

// The tables hold two classes: classes[0], Terminale S, with TD parts G1 and G2 and the option
// Latin, and classes[1], Seconde B, without parts. The list is opened through the shell's diplomas
// place, as the application would, so SetUp fills in the shell values it needs and TearDown closes
// it by the same place.
class ListeDiplomes : public ::testing::Test {
 protected:
  void SetUp() override {
    liaison_ = Liaison;
    services_ = ServicesRessources;
    ecran_ = Ecran;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    reseau::ModeAccesCourant = reseau::ModeModification;
    // Messages are answered OK and their texts kept, so a test can tell a refusal from a success
    // by what was shown.
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*,
                                         int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return controls::mrOk;
    };
    Ecran.Bip = [] {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    for (const char* nom : {"Terminale S", "Seconde B"}) {
      // The code follows from the first letter of the name: Terminale S gets TS, Seconde B gets
      // 2B.
      ASSERT_TRUE(CreerRessource(kGenreClasse, nom[0] == 'T' ? "TS" : "2B", nom, "", 0, true));
      classes.push_back(XiNumeroCourant(TableRessources));
    }
    ASSERT_TRUE(CreerPartition("Groupes", classes[0]));
    const uint32_t groupes = XiNumeroCourant(TablePartitions);
    for (const char* nom : {"G1", "G2"}) {
      // Creating a part leaves the table on that part, so the class is made current again before
      // each creation; otherwise G2 would be created with G1 as the current record.
      XiAllerA(TableRessources, classes[0]);
      ASSERT_TRUE(CreerRessource(kGenreTD, "", nom, "", groupes, true));
    }
    XiAllerA(TableRessources, classes[0]);
    ASSERT_TRUE(CreerRessource(kGenreOption, "", "Latin", "", PartitionOptionsDeClasse(classes[0]), true));
    // Every class and part in the lists.
    for (bool b = XiPremier(TableRelationsRessources, 0); b; b = XiSuivant(TableRelationsRessources, 0)) {
      TableRelationsRessources->Visible = 1;
      TableRelationsRessources->Extraite = 1;
      XiModifier(TableRelationsRessources);
    }
    // This flag puts the parts under their class. It lies outside the three structures saved
    // above, so it needs its own copy.
    composantes_ = shell::ZoneDonnees.DrapeauxListes[kGenreClasse];
    shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = true;
    page.resize(900, 500);
    // The work area is given the page's own size, as no main window is there to set it.
    shell::Travail.Largeur = 900;
    shell::Travail.Hauteur = 500;
    shell::Travail.HauteurPanelListe = 460;
  }
  void TearDown() override {
    // The closing function is copied out, so the copy stays valid whatever the call does to the
    // descriptor. It can be unset when SetUp stopped before a list was opened.
    const auto quitter = shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].Descripteur.Quitter;
    if (quitter) quitter();
    shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].Descripteur = {};
    // Widgets left for a deferred delete go now, while the tables they may read still exist; page
    // itself goes later, with the fixture.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::ZoneDonnees.DrapeauxListes[kGenreClasse] = composantes_;
    controls::OrzMessageDlgProc = nullptr;
    reseau::ModeAccesCourant = reseau::ModeModification;
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
    Ecran = ecran_;
  }
  // Opening fills the place's descriptor, and its Rafraichir then loads the rows, so the order
  // matters. The access mode and students' management have to be set before this call, as they
  // decide the columns and the creation row.
  TListeRessources& Ouvrir() {
    OuvrirListeDiplomes(&page);
    shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].Descripteur.Rafraichir(true);
    page.show();
    return *ListeRessourcesOuverte(kGenreClasse);
  }
  static bool Affichee(TListeRessources& l, const char* colonne) {
    // The number is tested first, so a column this list does not define counts as not shown,
    // without asking for its visibility.
    return l.Liste->NumeroColonne(colonne) > 0 && l.Liste->ColonneVisible(colonne);
  }

  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  EcranEdition ecran_;
  bool composantes_ = false;
  // A QWidget cannot be built without a QApplication, so one has to exist before gtest constructs
  // this fixture.
  QWidget page;
  std::vector<uint32_t> classes;
  std::vector<std::string> messages;
};

TEST_F(ListeDiplomes, TheRowsHoldThePartsUnderTheirClassAndTheTitleCountsThem) {
  TListeRessources& l = Ouvrir();
  // Two diplomas, two TD parts and an option, each its row (the blank class of the base aside).
  EXPECT_GE(l.Liste->RowCount() - l.Liste->FixedRows(), 5);
  const std::string titre = platform::DepuisQString(l.LabelTitre->text());
  EXPECT_NE(titre.find(T("SupConstDiplomes2") + " : "), std::string::npos);
  // Only the figure before the slash is checked: 2 for G1 and G2, then 1 for Latin. The total
  // after it is left open.
  EXPECT_NE(titre.find(" - " + T("SupConstTd2") + " : 2/"), std::string::npos) << titre;
  EXPECT_NE(titre.find(" - " + T("SupConstOptions1") + " : 1/"), std::string::npos) << titre;
  // Called with false, the same title function leaves out the TD count, so the count above does
  // come from showing the parts.
  EXPECT_EQ(TexteTitreClasses(false).find(T("SupConstTd2")), std::string::npos);
  // Without students' management the single headcount column; no presence weeks.
  EXPECT_FALSE(Affichee(l, "ColClasseEffSaisi"));
  EXPECT_FALSE(Affichee(l, "ColClassePresents"));
  EXPECT_EQ(l.Liste->FixedRows(), 2) << "the creation row";
  EXPECT_TRUE(l.Liste->OrzOptions() & controls::AvecCreation);
  Capturer(page, "liste_diplomes");
}

TEST_F(ListeDiplomes, ADiplomaTypedInTheCreationRowIsMadeAndANameHeldRefused) {
  Ouvrir();
  // The name goes straight into the working copy behind the creation row, which tests the end of a
  // creation without typing in the grid.
  texte_court::Ecrire(CopieDeTravail(kGenreClasse).Nom, kLongueurNom, "Premiere L");
  EXPECT_TRUE(TerminerCreationClasse());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(texte_court::Lire(CopieDeTravail(kGenreClasse).Nom, kLongueurNom), "") << "the buffer is zeroed";
  texte_court::Ecrire(CopieDeTravail(kGenreClasse).Nom, kLongueurNom, "Premiere L");
  // The result is true for a refused name as well as for a created class, so the message is what
  // tells the two apart. The name had to be written again because the first creation emptied the
  // buffer.
  EXPECT_TRUE(TerminerCreationClasse());
  EXPECT_EQ(messages, std::vector<std::string>{T("EcrClasseRessourceExistante")});
}

TEST_F(ListeDiplomes, ConsultationLeavesOnlyTheVisibilityToChangeAndNoCreationNorDeletion) {
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  TListeRessources& l = Ouvrir();
  EXPECT_EQ(l.Liste->FixedRows(), 1);
  EXPECT_FALSE(l.Liste->OrzOptions() & controls::AvecCreation);
  EXPECT_FALSE(l.Liste->OrzOptions() & controls::AvecSuppression);
  // Column numbers run from 1 to NombreColonnes inclusive. Comparing both answers for each column
  // catches one wrongly open to change as well as the visibility column wrongly closed.
  for (int n = 1; n <= l.Liste->NombreColonnes(); ++n) {
    const std::string id = l.Liste->NomColonne(n);
    EXPECT_EQ(l.Liste->Liste->EstModifiable(n), id == "ColClasseVisible") << id;
  }
}

// A row selected by its relation is the row painted selected, below the creation row.
TEST_F(ListeDiplomes, TheRowSelectedIsTheRowOfTheRelation) {
  TListeRessources& l = Ouvrir();
  // The search leaves the relations table on the class's own relation, whose number is read
  // straight after. List rows stand for relations, not for resources.
  ASSERT_TRUE(ChercherRelationPropre(classes[1]));
  const uint32_t relation = XiNumeroCourant(TableRelationsRessources);
  l.SelectionnerRelations({relation});
  const int ligne = l.LigneDeRelation(relation);
  ASSERT_GT(ligne, 0);
  EXPECT_TRUE(l.Liste->Liste->LigneEstSelectionnee(ligne));
  EXPECT_EQ(l.Liste->Liste->NombreSelectionnes(), 1);
  EXPECT_EQ(l.RelationsSelectionnees(), std::vector<uint32_t>{relation});
  // Selecting by relation also updates the shell's current element, which holds the class's
  // resource number and not the relation's.
  EXPECT_EQ(shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementCourant, classes[1]);
}

// The outside-teaching mark is a TD part's, the links' picture a class's: the other rows are inert;
// the mark switches on its part's row only, and the links' picture tells its meaning as a hint.
TEST_F(ListeDiplomes, TheOutsideTeachingAndLinksCellsBelongToTheirRows) {
  // Set before the list is opened, because the links column is defined only under students'
  // management. TearDown restores the whole structure.
  ServicesRessources.GestionParEleves = [] { return true; };
  TListeRessources& l = Ouvrir();
  for (const char* id : {"ColClasseHE", "ColClasseLiensEleve", "ColClasseOccPeriode", "ColClasseNbJoursPresent"})
    EXPECT_GT(l.Liste->NumeroColonne(id), 0) << id;
  // Walks the relations in list order and turns a rank into a grid row. With a title and a
  // creation row, rank 1 gives 1 + 2 - 1 = 2, the first row below them. A resource not in the list
  // fails the test and gives 0.
  const auto ligneDe = [&](uint32_t ressource) {
    for (int ligne = 1; AllerARelationDeRang(kGenreClasse, 2, ligne); ++ligne)
      if (TableRelationsRessources->Seconde == ressource) return ligne + l.Liste->FixedRows() - 1;
    ADD_FAILURE() << "no row for " << ressource;
    return 0;
  };
  // Returns a position counted from 0, as ActiverCellule takes it, while NomColonneAffichee counts
  // from 1. A column that is not displayed gives -1, which the ASSERT_GE checks below stop on.
  const auto colonne = [&](const char* id) {
    for (int col = 0; col < l.Liste->NombreColonnes(); ++col)
      if (l.Liste->NomColonneAffichee(col + 1) == id) return col;
    return -1;
  };
  uint32_t td = 0;
  // The genre is checked along with the name, so only a TD part can match. The scan ends once td
  // is set; the table has moved on by then, but td keeps the number.
  for (bool b = XiPremier(TableRessources, 0); b && td == 0; b = XiSuivant(TableRessources, 0))
    if (TableRessources->Genre == kGenreTD && texte_court::Lire(TableRessources->Nom, kLongueurNom) == "G1")
      td = XiNumeroCourant(TableRessources);
  ASSERT_NE(td, 0u);
  const int he = colonne("ColClasseHE"), liens = colonne("ColClasseLiensEleve");
  ASSERT_GE(he, 0);
  ASSERT_GE(liens, 0);
  const RoutineEdition basculer = RoutineEditionDeColonne("ColClasseHE");
  ASSERT_NE(basculer, nullptr);
  // A class row: nothing to switch.
  l.ActiverCellule(basculer, l.Liste->Liste, he, ligneDe(classes[0]));
  XiAllerA(TableRessources, classes[0]);
  EXPECT_EQ(TableRessources->HorsEnseignement, 0);
  // The TD part's row: on, then off again.
  for (const uint8_t attendu : {1, 0}) {
    l.ActiverCellule(basculer, l.Liste->Liste, he, ligneDe(td));
    XiAllerA(TableRessources, td);
    EXPECT_EQ(TableRessources->HorsEnseignement, attendu);
  }
  // The links' picture is explained on a class's row, and a part's row has none.
  bool tient = true;
  l.Liste->FixerLargeurColonneParNom("ColClasseLiensEleve", 20);
  XiAllerA(TableRessources, classes[0]);
  // The expected hint is chosen from the class's own field, so the test holds whichever way links
  // are managed by default.
  const char* sens = TableRessources->Classe.LiensSelonEleves != 0 ? "EcrClasseHintGestionAuto" : "EcrClasseHintGestionManu";
  EXPECT_EQ(l.TexteCompletCellule(liens, ligneDe(classes[0]), tient), T(sens));
  // The variable starts as true, so false here must have been set by the call.
  EXPECT_FALSE(tient);
  EXPECT_EQ(l.TexteCompletCellule(liens, ligneDe(td), tient), "");
  // The loop above left the mark off, so this third switch turns it on again and the screenshot
  // shows it.
  l.ActiverCellule(basculer, l.Liste->Liste, he, ligneDe(td));
  // The picture: the links' column brought into the screenshot.
  for (const char* id : {"ColClasseLibelleLong", "ColClasseCalendrier", "ColClasseCursus"}) l.Liste->AfficherColonne(id, false);
  l.Liste->FixerLargeurColonneParNom("ColClasseLiensEleve", 45);
  // Pending layout and paint events are handled first, so the picture has the new column widths.
  QApplication::processEvents();
  Capturer(page, "liste_diplomes_hors_enseignement");
}

}  // namespace
}  // namespace velcor::ecrans
