// Naming and renaming the selected course's grouping: the name window drawn offscreen
// (build/screens/), and a name already used beeps, says so and changes nothing; the groupings of two
// courses at one place exchanged.

#include "screens/courses/RegroupementsSelection.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "tests/placement/BasePlacement.h"
#include "controls/EcrSelec.h"
#include "controls/OrzSpeedButton.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "screens/courses/EcrSsGrp.h"
#include "screens/courses/PermutationRegroupements.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

// Runs the naming, renaming and exchange of groupings against a small test base whose one placed
// course holds grouping G1 and class 6A. The fixture puts that course in the shared
// DescriptionSelection, which the naming calls work from, while the exchange starts from the
// current record of TableCours. Global hooks stand in for the message box, the beep and the name
// window, and their effects gather in messages and bips. SetUp installs the hooks and TearDown
// must clear them, since they outlive a single test.
class Regroupements : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    // The description is global, so it is allocated only when none exists; descriptionPropre
    // remembers this, and TearDown destroys only what this fixture created.
    if (DescriptionSelection == nullptr) {
      DescriptionSelection = AllouerDescriptionCours();
      descriptionPropre = true;
    }
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    // Keeps the text and answers 1 at once, so no test waits for a click.
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t,
                                         QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return 1;
    };
    BipRegroupement = [this] { ++bips; };
    classe = test::InsererRessource(kGenreClasse, "6A", 1, 560);
    g1 = test::InsererRessource(kGenreGroupe, "G1", 2, 1120);
    g2 = test::InsererRessource(kGenreGroupe, "G2", 3, 1680);
    TypeCours c = test::CoursSimple(kEtatPlace, 3, test::InsererMatiereVisible(), ident);
    cours = test::InsererCoursEtLiens(c, {g1, classe}, ident);
    // Without this the selection would be empty and G1 could not be found as the grouping to
    // rename.
    AjouterCoursADescription(cours, true, true, DescriptionSelection);
  }
  void TearDown() override {
    // The message and beep lambdas capture this, so the hooks are reset before the fixture is
    // destroyed; otherwise they would keep a dangling pointer.
    controls::LibererFicheSelection();
    ExecuterFicheSaisieGroupe = nullptr;
    BipRegroupement = nullptr;
    controls::OrzMessageDlgProc = nullptr;
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    if (descriptionPropre) DetruireDescriptionCours(DescriptionSelection);
    AvecBasePlacement::TearDown();
  }
  // The name window answers `nom` (empty: cancelled).
  void Repondre(const std::string& nom) {
    // Copies nom into the lambda, because the hook is called after Repondre has returned and its
    // reference parameter may be gone.
    ExecuterFicheSaisieGroupe = [nom](TFicheSaisieGroupe& f) {
      EXPECT_TRUE(f.SaisieNomGroupe->text().isEmpty()) << "the field starts empty";
      f.SaisieNomGroupe->setText(QString::fromStdString(nom));
      return nom.empty() ? int(controls::mrCancel) : int(controls::mrOk);
    };
  }
  // Moves the current record of TableRessources to r, so a caller relying on that position must
  // set it again.
  std::string Nom(uint32_t r) {
    EXPECT_TRUE(XiAllerA(TableRessources, r));
    return LireChaineCourte(TableRessources->Nom, kLongueurNom);
  }

  bool descriptionPropre = false;
  int32_t ident = 100;
  uint32_t classe = 0, g1 = 0, g2 = 0, cours = 0;
  int bips = 0;
  std::vector<std::string> messages;
};

TEST_F(Regroupements, ANameAlreadyUsedBeepsAndChangesNothing) {
  const int32_t avant = XiNombre(TableRessources);
  // Precondition of the test: G1 is a grouping node of the selection. The refusals below then come
  // from the name, not from a missing grouping.
  ASSERT_NE(ChercherNoeudRessource(g1, kGenreNoeudGroupe, DescriptionSelection->PremierNoeud), nullptr);
  Repondre("G2");
  EXPECT_FALSE(CreerRegroupementSelection());
  EXPECT_FALSE(RenommerRegroupementSelection());
  // One beep per refused call, creation then renaming. The counter is never reset, so the
  // cancelled attempt below must still find 2.
  EXPECT_EQ(bips, 2);
  // The accents are single Latin-1 bytes. Each hex escape ends where it should because the next
  // character, "j" or a space, is not a hex digit.
  EXPECT_EQ(messages, (std::vector<std::string>(2, "Ce nom est d\xE9j\xE0 dans la liste.")));
  EXPECT_EQ(XiNombre(TableRessources), avant);
  EXPECT_EQ(Nom(g1), "G1");
  // Cancelled: nothing either, and no beep.
  Repondre("");
  EXPECT_FALSE(RenommerRegroupementSelection());
  EXPECT_EQ(bips, 2);
  // A free name renames the selection's grouping.
  Repondre("Sciences 6A");
  EXPECT_TRUE(RenommerRegroupementSelection());
  EXPECT_EQ(Nom(g1), "Sciences 6A");
}

TEST_F(Regroupements, NameWindowScreenshot) {
  TFicheSaisieGroupe fiche;
  fiche.SaisieNomGroupe->setText(QStringLiteral("Sciences 6A-6B"));
  fiche.show();
  QApplication::processEvents();
  EXPECT_EQ(fiche.windowTitle().toStdString(), "Saisissez le nom du regroupement");
  EXPECT_EQ(fiche.SaisieNomGroupe->maxLength(), 30);
  EXPECT_EQ(fiche.OKBtn->Caption(), "Valider");
  Capturer(fiche, "nom_regroupement");
}

// Two courses at place 3: A taught to G1 (6A and 6B), B to G2 (6C). A takes G2 and its class, B
// takes G1 and its classes, and both stay at their place.
TEST_F(Regroupements, ThePermutationExchangesTheGroupingsOfTwoCoursesAtOnePlace) {
  // The numbers carry on the fixture's series, which ended at 3 and 1680 with G2, so no resource
  // repeats another's.
  const uint32_t b6 = test::InsererRessource(kGenreClasse, "6B", 4, 2240);
  const uint32_t c6 = test::InsererRessource(kGenreClasse, "6C", 5, 2800);
  // Each resource is first related to itself, then the groupings to their classes: G1 to 6A and
  // 6B, G2 to 6C.
  for (uint32_t r : {classe, g1, g2, b6, c6}) ASSERT_TRUE(CreerRelationRessources(r, r));
  ASSERT_TRUE(CreerRelationRessources(g1, classe));
  ASSERT_TRUE(CreerRelationRessources(g1, b6));
  ASSERT_TRUE(CreerRelationRessources(g2, c6));
  // The fixture's course holds G1 and 6A; 6B joins it. B holds G2 and 6C.
  int32_t l = 5000;
  TypeRelationCours lien{};
  // Gives 5001, well away from the fixture's ident, which starts at 100.
  lien.Identifiant = ++l;
  lien.Cours = cours;
  lien.Ressource = b6;
  lien.Genre = kGenreClasse;
  lien.Semaines = test::S("[1..4]");
  *TableRelationsCours = lien;
  ASSERT_TRUE(XiInserer(TableRelationsCours));
  // Place 3 is also the fixture course's place, which makes this course a candidate for the
  // exchange.
  TypeCours c = test::CoursSimple(kEtatPlace, 3, test::InsererMatiereVisible(), ident);
  const uint32_t autre = test::InsererCoursEtLiens(c, {g2, c6}, ident);
  // Filled by LignesPermutation with the grouping the course would give up, here G1.
  uint32_t g0 = 0;
  const std::vector<LignePermutation> lignes = LignesPermutation(cours, g0);
  EXPECT_EQ(g0, g1);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(TexteLignePermutation(lignes[0]), "G2");
  EXPECT_EQ(lignes[0].Cours, autre);
  EXPECT_EQ(TexteLignePermutation(lignes[1]), "6C");
  // The selection pop-up shows them: the grouping's row is chosen and validated.
  controls::TFicheSelection* popup = nullptr;
  int lignesVues = 0;
  QString titre, fermer;
  // Queued before PermuterRegroupements, whose modal pop-up would otherwise wait for a user. The
  // callback runs inside that window's event loop, so the locals captured by reference are still
  // alive.
  QTimer::singleShot(0, [&] {
    popup = controls::FicheSelection();
    ASSERT_NE(popup, nullptr);
    titre = popup->windowTitle();
    fermer = popup->BoutonAnnuler->text();
    lignesVues = popup->ListeSelection->RowCount();
    // Row 0 is the G2 line checked above. ListeClic must follow the change of cell, as it handles
    // the choice before Valider is tested.
    popup->ListeSelection->ChangerCelluleCourante(0, 0, true, true);
    popup->ListeClic();
    Capturer(*popup, "permutation_regroupements");
    ASSERT_TRUE(popup->BoutonValider->isEnabled());
    popup->BoutonValiderClick();
  });
  // The exchange takes its course from the table's current record, so the position is set just
  // before the call.
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  EXPECT_TRUE(PermuterRegroupements());
  EXPECT_EQ(lignesVues, 2);
  EXPECT_EQ(titre, QStringLiteral("Regroupements"));
  EXPECT_EQ(fermer, QStringLiteral("Fermer"));
  // Reads the whole relation table and keeps the rows of course k. The set makes the result
  // independent of row order.
  auto ressources = [](uint32_t k) {
    std::set<uint32_t> r;
    for (bool ok = XiPremier(TableRelationsCours, 0); ok; ok = XiSuivant(TableRelationsCours, 0))
      if (TableRelationsCours->Cours == k) r.insert(TableRelationsCours->Ressource);
    return r;
  };
  // The course went from {G1, 6A, 6B} to {G2, 6C}: the classes follow their grouping, and the
  // other course receives the reverse.
  EXPECT_EQ(ressources(cours), (std::set<uint32_t>{g2, c6}));
  EXPECT_EQ(ressources(autre), (std::set<uint32_t>{g1, classe, b6}));
  for (uint32_t k : {cours, autre}) {
    ASSERT_TRUE(XiAllerA(TableCours, k));
    EXPECT_EQ(TableCours->Place, 3u);
    EXPECT_EQ(TableCours->Etat, kEtatPlace);
  }
  // No other course at the place: nothing to exchange, and the user is told.
  ASSERT_TRUE(XiAllerA(TableCours, autre));
  // Moving the other course from place 3 to 5 leaves the fixture's course alone at its place.
  TableCours->Place = 5;
  XiModifier(TableCours);
  // The current record is still the course just moved, so the position must return to the
  // fixture's course.
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  // Emptied so that the count of 1 below covers this refusal alone.
  messages.clear();
  EXPECT_FALSE(PermuterRegroupements());
  ASSERT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace velcor::ecrans
