// What the student screens share: the two name forms as a table; the texts of a student's classes,
// parts, options and groups; the deletion question; and giving up the management by students from
// the preferences, through the hook the program installs: refused, kept with its links made
// optional, or with every student deleted.
#include "screens/common/ServicesEleves.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <string>
#include <vector>

#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "shell/FichePreferencesGenerales.h"
#include "shell/ModesAffichage.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

// The short form keeps the surname and the first of the given names; the complete form keeps them
// all. Both return the surname in capitals.
TEST(NomsEleves, BothFormsOfAStudentsName) {
  struct Cas {
    const char* Nom;
    const char* Prenoms;
    const char* Court;
    const char* Complet;
  };
  // Traced on the first row: the hyphen starts a new capital but does not end the first name, so
  // "jean-marc louis" is cut at its blank to "Jean-Marc". In "ab cd" the short form keeps both
  // words but leaves the second uncapitalised. Empty given names leave no trailing blank. Accented
  // Latin-1 letters keep the case they came in, hence a lower-case \xE9 before "VRARD".
  const Cas cas[] = {
      {"dupont", "jean-marc louis", "DUPONT Jean-Marc", "DUPONT Jean-Marc Louis"},
      {"dupont", "JEAN-MARC", "DUPONT Jean-Marc", "DUPONT Jean-Marc"},
      {"li", "ab cd", "LI Ab cd", "LI Ab Cd"},  // a blank at position 2 does not end the first name
      {"Martin-d'Ez", "", "MARTIN-D'EZ", "MARTIN-D'EZ"},
      {"\xE9vrard", "\xC9lise-\xE9milie", "\xE9VRARD \xC9lise-\xE9milie", "\xE9VRARD \xC9lise-\xE9milie"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(NomEtPrenom(c.Nom, c.Prenoms), c.Court) << c.Prenoms;
    EXPECT_EQ(NomEtPrenoms(c.Nom, c.Prenoms), c.Complet) << c.Prenoms;
  }
}

// Runs each test on fresh tables, with the global hooks replaced and a scripted message box. What
// a test sets in reponses and cocher decides how the box answers; messages and legendes record
// what it was asked.
class ServicesElevesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both hook tables are globals, so they are copied before anything below overwrites them;
    // TearDown puts the copies back.
    liaison_ = Liaison;
    services_ = ServicesRessources;
    Liaison = {};
    // Set after the reset above, which would otherwise wipe it.
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    ServicesRessources.GestionParEleves = [] { return true; };
    InstallerServicesEleves();
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t,
                                         QWidget* controle, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      // Only a box that carries a tick box records a legend. The tick is set before the answer is
      // returned, so the caller finds both, as after a user's click.
      if (auto* c = qobject_cast<QCheckBox*>(controle)) {
        legendes.push_back(c->text().toStdString());
        c->setChecked(cocher);
      }
      // Answers are used up front first. With none left the box says No, so an unplanned question
      // cannot confirm a deletion.
      const int r = reponses.empty() ? controls::mrNo : reponses.front();
      if (!reponses.empty()) reponses.erase(reponses.begin());
      return r;
    };
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    classeB = Ressource(kGenreClasse, "6B");
    classeA = Ressource(kGenreClasse, "5A");
    // The new partition stays the current record of its table, and both groups below take its
    // number from there.
    ASSERT_TRUE(CreerPartition("TD", classeA));
    g1 = Ressource(kGenreTD, "G1", XiNumeroCourant(TablePartitions));
    g2 = Ressource(kGenreTD, "G2", XiNumeroCourant(TablePartitions));
    groupe = Ressource(kGenreGroupe, "LV2");
    for (const char* nom : {"ALAIN", "BRUNO"}) {
      ASSERT_TRUE(CreerEleve(nom, "x", 0));
      eleves.push_back(XiNumeroCourant(TableEleves));
    }
  }
  // The box's lambda captures this fixture, so the global must be cleared before the fixture is
  // destroyed.
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
  }
  // Returns the record number that the creation leaves current, or 0 when the creation fails.
  static uint32_t Ressource(TypeGenreRessource genre, const std::string& nom, uint32_t partition = 0) {
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  // False for an optional link and also when the link cannot be read, so a false result alone does
  // not prove that the link exists.
  static bool Obligatoire(uint32_t a, uint32_t b) {
    uint8_t o = 0;
    return PartiesLieesObligatoire(a, b, o) && o != 0;
  }
  std::vector<std::string> messages, legendes;
  std::vector<int> reponses;
  bool cocher = false;
  uint32_t classeA = 0, classeB = 0, g1 = 0, g2 = 0, groupe = 0;
  std::vector<uint32_t> eleves;

 private:
  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
};

TEST_F(ServicesElevesTest, TextsOfAStudentsClassesPartsAndGroups) {
  ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], classeA));
  ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], classeB));
  ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], g1));
  // The student is never put in LV2 directly: the group is found through its relation with class
  // 5A.
  ASSERT_TRUE(CreerRelationRessources(groupe, classeA));
  ASSERT_TRUE(XiAllerA(TableEleves, eleves[0]));
  // Building the texts must not move the current records, as the two checks after them verify for
  // the student and the resource.
  const uint32_t ressourceCourante = XiNumeroCourant(TableRessources);
  // The classes in name order, whatever their display order: 6B was created first.
  EXPECT_EQ(ListeClassesEleveCourant(), "5A, 6B");
  EXPECT_EQ(ListePartiesEleveCourantEnLignes(), "G1");
  EXPECT_EQ(ListeOptionsEleveCourant(), "");
  EXPECT_EQ(ListeGroupesEleveCourant(), "LV2");
  EXPECT_EQ(NomEtPrenomEleveCourant(), "ALAIN X");
  EXPECT_EQ(XiNumeroCourant(TableEleves), eleves[0]);
  EXPECT_EQ(XiNumeroCourant(TableRessources), ressourceCourante);
  ASSERT_TRUE(XiAllerA(TableEleves, eleves[1]));
  EXPECT_EQ(ListeClassesEleveCourant(), "");
  EXPECT_EQ(ListeGroupesEleveCourant(), "");
}

TEST_F(ServicesElevesTest, DeletionAsksOnceAndDeletesOnYes) {
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  EXPECT_FALSE(SupprimerElevesAvecConfirmation(selection));
  EXPECT_TRUE(messages.empty()) << "nothing asked for an empty set";
  for (uint32_t e : eleves) EnsembleAjouter(e, selection);
  reponses = {controls::mrNo};
  EXPECT_FALSE(SupprimerElevesAvecConfirmation(selection));
  EXPECT_TRUE(EleveExiste(eleves[0]));
  reponses = {controls::mrYes};
  EXPECT_TRUE(SupprimerElevesAvecConfirmation(selection));
  EXPECT_FALSE(EleveExiste(eleves[0]));
  EXPECT_FALSE(EleveExiste(eleves[1]));
  // One question for each call with a non-empty set, though each set holds two students; the empty
  // set added none.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Voulez-vous supprimer les \xE9l\xE8ves s\xE9lectionn\xE9s ?");
  EnsembleLiberer(selection);
}

// The n-th selected student in name order, whatever the order of their record numbers.
TEST_F(ServicesElevesTest, TheNthSelectedStudentIsTakenInNameOrder) {
  // Created last but first by name, so an order by creation would return BRUNO for n = 1 and fail.
  ASSERT_TRUE(CreerEleve("AARON", "x", 0));
  const uint32_t aaron = XiNumeroCourant(TableEleves);
  // AllerAEleveSelectionne takes only a rank and reads this shared selection, which is therefore
  // emptied before and after use.
  EnsembleCardinaux& selection = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises;
  EnsembleVider(selection);
  for (uint32_t e : {eleves[1], aaron}) EnsembleAjouter(e, selection);
  const uint32_t attendus[] = {aaron, eleves[1]};
  for (int32_t n = 1; n <= 2; ++n) {
    ASSERT_TRUE(AllerAEleveSelectionne(n)) << n;
    EXPECT_EQ(XiNumeroCourant(TableEleves), attendus[n - 1]) << n;
  }
  // Ranks run from 1 to the size of the selection, here 2. A rank outside them is refused and
  // leaves the current student, BRUNO, in place.
  EXPECT_FALSE(AllerAEleveSelectionne(3));
  EXPECT_FALSE(AllerAEleveSelectionne(0));
  EXPECT_EQ(XiNumeroCourant(TableEleves), eleves[1]) << "left where it was";
  EnsembleVider(selection);
}

// Giving up the management through the preferences' hook: No refuses; Yes with the box unticked,
// or ticked and the second question refused, keeps the students and makes their links optional;
// ticked and confirmed deletes every student.
TEST_F(ServicesElevesTest, GivingUpTheManagementByStudents) {
  struct Cas {
    std::vector<int> Reponses;
    bool Cocher;
    bool Attendu;
    bool ElevesGardes;
    bool LienObligatoire;
  };
  // The first row ticks the box yet answers No, showing that the tick alone changes nothing. In
  // the last row the link stays mandatory: deleting the students replaces making links optional.
  const Cas cas[] = {
      {{controls::mrNo}, true, false, true, true},
      {{controls::mrYes}, false, true, true, false},
      {{controls::mrYes, controls::mrNo}, true, true, true, false},
      {{controls::mrYes, controls::mrYes}, true, true, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Reponses.size() << " answers, box " << c.Cocher);
    // A row that deleted the students would leave the next one without any, so they are made
    // again, with new record numbers.
    if (!EleveExiste(eleves[0])) {
      eleves.clear();
      for (const char* nom : {"ALAIN", "BRUNO"}) {
        ASSERT_TRUE(CreerEleve(nom, "x", 0));
        eleves.push_back(XiNumeroCourant(TableEleves));
      }
    }
    if (!PartiesLiees(g1, g2)) ASSERT_TRUE(CreerLienParties(g1, g2, true));
    // An earlier row may have left the link optional; each row must start from a mandatory one for
    // its last column to mean something.
    ASSERT_TRUE(ModifierObligatoireLienParties(g1, g2, true));
    messages.clear();
    legendes.clear();
    reponses = c.Reponses;
    cocher = c.Cocher;
    EXPECT_EQ(shell::CrochetsPreferences.ConfirmerArretGestionEleves(), c.Attendu);
    EXPECT_EQ(EleveExiste(eleves[0]), c.ElevesGardes);
    EXPECT_EQ(Obligatoire(g1, g2), c.LienObligatoire);
    ASSERT_FALSE(legendes.empty());
    // UTF-8 bytes, since the legend comes from a Qt string, whereas the message texts are compared
    // in Latin-1.
    EXPECT_EQ(legendes[0], "Supprimer tous les \xC3\xA9l\xC3\xA8ves de la base");
    // Every scripted answer must be used and no further question asked: two only when the box is
    // ticked and the first answer is Yes.
    EXPECT_EQ(messages.size(), c.Reponses.size());
  }
}

}  // namespace
}  // namespace velcor::ecrans
