// The course detail of a heading on a base of its own: the courses of the heading's subjects kept by
// their weeks (placed weeks for a placed course, the domain for an unplaced one, the teacher's own
// weeks with a teacher), the parent of a split course never listed, the teachers' column only
// without a teacher, the unplaced mobile average with its one-minute rule, and the category cells'
// openers reaching the window through the program's wiring.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/resources/BrancherListesRessources.h"
#include "screens/resources/ColonnesCFA.h"
#include "screens/resources/EcrDetailCours.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

using test::S;

class DetailCoursTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Geometrie.CreneauxParHeure = 2;
    enseignant = test::InsererRessource(kGenreEnseignant, "Martin", 1, 700);
    autre = test::InsererRessource(kGenreEnseignant, "Durand", 2, 701);
    // Subject record 1 stands for "no subject": the heading's subject is the second one.
    horsRubrique = test::InsererMatiereVisible();
    *TableMatieres = TypeMatiere{};
    TableMatieres->Identifiant = 41;
    TableMatieres->NumeroSequence = 41;  // unique, as a base read gives it
    TableMatieres->Code[0] = TableMatieres->Libelle[0] = TableMatieres->NomComplet[0] = 1;
    TableMatieres->Code[1] = TableMatieres->Libelle[1] = TableMatieres->NomComplet[1] = 'N';
    ASSERT_TRUE(XiInserer(TableMatieres));
    matiere = XiNumeroCourant(TableMatieres);
    ASSERT_TRUE(CreerFamille(kFamilleMatieres, "CFA"));
    const uint32_t cfa = XiNumeroCourant(TableFamilles);
    ASSERT_TRUE(CreerSousFamille("T1", cfa));
    t1 = XiNumeroCourant(TableSousFamilles);
    ASSERT_TRUE(CreerRelationFamille(t1, matiere));
  }
  uint32_t Cours(TypeCours c, const std::vector<uint32_t>& ressources) {
    return test::InsererCoursEtLiens(c, ressources, ident);
  }
  std::vector<uint32_t> Numeros(const std::vector<LigneDetailCours>& lignes) {
    std::vector<uint32_t> n;
    for (const LigneDetailCours& l : lignes) n.push_back(l.Cours);
    return n;
  }
  uint32_t enseignant = 0, autre = 0, matiere = 0, horsRubrique = 0, t1 = 0;
  int32_t ident = 0;
};

TEST_F(DetailCoursTest, TheRowsKeepTheHeadingsCoursesMeetingTheWeeksAndNeverASplitParent) {
  EXPECT_EQ(RubriqueCFA("T1"), t1);
  EXPECT_EQ(RubriqueCFA("T3"), 0u) << "no such category";
  // A placed course of one hour on weeks 1..4, its teacher Martin.
  TypeCours place = test::CoursSimple(kEtatPlace, 0, matiere, ident, 2);
  place.ClesTri[0] = 2;
  const uint32_t cPlace = Cours(place, {enseignant});
  // An unplaced course of the heading, Durand's, on weeks 1..4.
  TypeCours nonPlace = test::CoursSimple(kEtatAPlacer, 0, matiere, ident, 2);
  nonPlace.ClesTri[0] = 1;
  const uint32_t cNonPlace = Cours(nonPlace, {autre});
  // The parent of a split course, and a course of another subject.
  TypeCours parent = test::CoursSimple(kEtatPlace, 0, matiere, ident, 2);
  parent.Genre = kGenreCoursEntier;
  Cours(parent, {enseignant});
  Cours(test::CoursSimple(kEtatPlace, 0, horsRubrique, ident, 2), {enseignant});

  // Everybody over weeks 2..3: both courses, by their display keys; the placed one counts its two
  // placed weeks of an hour.
  const std::vector<LigneDetailCours> tous = LignesDetailCours(t1, S("[2..3]"), 0);
  EXPECT_EQ(Numeros(tous), (std::vector<uint32_t>{cNonPlace, cPlace}));
  ASSERT_EQ(tous.size(), 2u);
  EXPECT_EQ(tous[1].Total, 120);
  EXPECT_EQ(tous[0].Total, 120) << "an unplaced course: its share of each week met (4 of its 4 weeks)";
  // Martin alone: his course only.
  EXPECT_EQ(Numeros(LignesDetailCours(t1, S("[2..3]"), enseignant)), std::vector<uint32_t>{cPlace});
  // Weeks the courses do not reach: nothing.
  EXPECT_TRUE(LignesDetailCours(t1, S("[10..12]"), 0).empty());
  // The teachers' column only without a teacher.
  const auto avec = ColonnesDetailCours(true), sans = ColonnesDetailCours(false);
  EXPECT_EQ(std::count(avec.begin(), avec.end(), "8"), 0);
  EXPECT_EQ(std::count(sans.begin(), sans.end(), "8"), 1);

  TFicheDetailCours fiche(t1, S("[1..52]"), 0);
  EXPECT_EQ(fiche.Lignes().size(), 2u);
  EXPECT_GT(fiche.ListeDetail->NumeroColonne("8"), 0);
  EXPECT_EQ(fiche.TexteCellule("7", 1), "N");
  fiche.show();
  QApplication::processEvents();
  Capturer(fiche, "detail_cours");
  TFicheDetailCours pourMartin(t1, S("[1..52]"), enseignant);
  EXPECT_LE(pourMartin.ListeDetail->NumeroColonne("8"), 0);
}

// The columns take the widths the user gave the course list's columns of the same numbers at the
// work area's width class; a column the course list lacks keeps the window's own.
TEST_F(DetailCoursTest, TheColumnsTakeTheCourseListsWidthsOfTheWorkAreasClass) {
  colonnes::CreerCatalogueColonnes();
  colonnes::ConstruireCatalogueColonnes(true);
  const int32_t emplacement = shell::Travail.EmplacementColonne;
  for (const int32_t classe : {0, 4}) {
    SCOPED_TRACE(classe);
    shell::Travail.EmplacementColonne = classe;
    ASSERT_TRUE(colonnes::ChercherColonne(colonnes::GenreListeCours, "ColCoursMatiere"));
    TableCatalogueColonnes->Largeurs[classe] = 133 + classe;
    ASSERT_TRUE(colonnes::EcrireColonneCourante());
    TFicheDetailCours fiche(t1, S("[1..52]"), 0);
    EXPECT_EQ(fiche.ListeDetail->LargeurColonne(fiche.ListeDetail->NumeroColonne("7")), 133 + classe);
    EXPECT_EQ(fiche.ListeDetail->LargeurColonne(fiche.ListeDetail->NumeroColonne("13")), 16);
  }
  shell::Travail.EmplacementColonne = emplacement;
  colonnes::DetruireCatalogueColonnes();
}

TEST_F(DetailCoursTest, TheUnplacedMobileAverageSpreadsTheRemainderOverTheFirstWeeks) {
  // 50 minutes (5 slots of 10 at 6 slots per hour) wanted on 2 of the 3 weeks 1..3: 100 / 3 = 33,
  // the remainder 1 carried by week 1.
  Geometrie.CreneauxParHeure = 6;
  TypeCours c = test::CoursSimple(kEtatAPlacer, 0, matiere, ident, 5);
  c.Mobile = 1;
  c.DomaineSemaines = S("[1..3]");
  c.NombreSemaines = 2;
  EXPECT_EQ(MoyenneNonPlaceeCours(c, S("[1]")), 34) << "the first week carries the extra minute";
  EXPECT_EQ(MoyenneNonPlaceeCours(c, S("[2]")), 33);
  EXPECT_EQ(MoyenneNonPlaceeCours(c, S("[1..3]")), 33) << "only a window of one week";
  c.Mobile = 0;
  EXPECT_EQ(MoyenneNonPlaceeCours(c, S("[1]")), -1) << "not mobile";
  c.Mobile = 1;
  c.Etat = kEtatPlace;
  EXPECT_EQ(MoyenneNonPlaceeCours(c, S("[1]")), -1) << "placed";
}

TEST_F(DetailCoursTest, TheFollowUpFormShowsTheUnplacedMobileAverageInPlaceOfItsDuration) {
  Geometrie.CreneauxParHeure = 6;
  TypeCours mobile = test::CoursSimple(kEtatAPlacer, 0, matiere, ident, 5);
  mobile.Mobile = 1;
  mobile.DomaineSemaines = S("[1..3]");
  mobile.NombreSemaines = 2;
  mobile.ClesTri[0] = 1;
  Cours(mobile, {enseignant});
  TypeCours place = test::CoursSimple(kEtatPlace, 0, matiere, ident, 6);
  place.SemainesPlacees = S("[1..4]");
  place.ClesTri[0] = 2;
  Cours(place, {enseignant});
  struct Cas {
    bool suivi;
    const char *dureeMobile, *zeroMobile, *dureePlace, *zeroPlace, *bulle1, *bulle0;
  };
  // Week 1 alone: 50 min x 2 / 3 weeks = 33, and the remainder's minute on the domain's first week.
  for (const Cas& k : {Cas{true, "", "0h34", " 1h00", "", "EcrDetailCoursHintDureeSuivi", "EcrDetailCoursHintMoyenneNonPlaces"},
                       Cas{false, " 0h50", "0h33", " 1h00", "1h00", "EcrDetailCoursHintDureeSession", "EcrDetailCoursHintCumul"}}) {
    TFicheDetailCours fiche(t1, S("[1]"), 0, k.suivi);
    ASSERT_EQ(fiche.Lignes().size(), 2u) << k.suivi;
    EXPECT_EQ(fiche.TexteCellule("1", 1), k.dureeMobile) << k.suivi;
    EXPECT_EQ(fiche.TexteCellule("0", 1), k.zeroMobile) << k.suivi;
    EXPECT_EQ(fiche.TexteCellule("1", 2), k.dureePlace) << k.suivi;
    EXPECT_EQ(fiche.TexteCellule("0", 2), k.zeroPlace) << k.suivi;
    EXPECT_EQ(BulleColonneDetailCours("1", k.suivi), TraduireCle(k.bulle1));
    EXPECT_EQ(BulleColonneDetailCours("0", k.suivi), TraduireCle(k.bulle0));
    if (k.suivi) {
      fiche.show();
      QApplication::processEvents();
      Capturer(fiche, "detail_cours_suivi");
    }
  }
}

TEST_F(DetailCoursTest, TheCategoryCellOpensTheDetailOfItsHeadingForTheListsTeacher) {
  InstallerListesRessources();
  ASSERT_TRUE(static_cast<bool>(ServicesColonnesCFA.OuvrirDetailCours)) << "filled by the resource lists' wiring";
  RetirerListesRessources();
  EXPECT_FALSE(static_cast<bool>(ServicesColonnesCFA.OuvrirDetailCours));
  // The opener asks the window for the heading, the weeks and the list's current teacher.
  uint32_t rubrique = 0, pour = 0;
  TypeDomaineHebdomadaire semaines;
  bool suivi = true;
  ServicesColonnesCFA.OuvrirDetailCours = [&](uint32_t r, const TypeDomaineHebdomadaire& s, uint32_t e, bool f) {
    rubrique = r;
    semaines = s;
    pour = e;
    suivi = f;
  };
  ServicesColonnesCFA.RecapitulatifAnnuelAffiche = [] { return true; };
  shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].ElementCourant = enseignant;
  ContexteEdition c;
  c.GenreListe = kGenreEnseignant;
  c.Ressource = enseignant;
  c.Row = 2;
  EXPECT_FALSE(OuvrirDetailT1(c).Continuer);
  EXPECT_EQ(rubrique, t1);
  EXPECT_EQ(pour, enseignant);
  EXPECT_EQ(semaines, S("[1..52]")) << "the recapitulation open: the whole year";
  EXPECT_FALSE(suivi) << "not from the weekly follow-up's list";
  c.Creation = true;
  rubrique = 0;
  OuvrirDetailT1(c);
  EXPECT_EQ(rubrique, 0u) << "nothing from the creation row";
  ServicesColonnesCFA.OuvrirDetailCours = nullptr;
  ServicesColonnesCFA.RecapitulatifAnnuelAffiche = nullptr;
  shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].ElementCourant = 0;
}

}  // namespace
}  // namespace velcor::ecrans
