// What every resource list shares without a window: the deletion's analysis and its one message,
// the typed search, the drag colours, the room-count refusals and a course's links to a room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "grid/MotsCreneaux.h"
#include "kernel/Traduction.h"
#include "screens/resources/CadreListesRessources.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

// Calls the functions behind the resource lists directly, on a base that each test fills, and
// compares their counts, rows, colours and messages. Expected messages are built from the same
// translation keys through T, so they follow the loaded texts. The deletion analysis works on
// record numbers of the resource relations table, not on resource numbers, which is why the
// fixture links each resource to itself. Many calls depend on the current record of a table: a
// search or a move has to come just before the read or count that relies on it.
std::string T(const char* cle) { return TraduireCle(cle); }

class CadreListesTest : public test::AvecBasePlacement {
 protected:
  // Creates a resource together with its link to itself, without which RelationPropre would find
  // nothing. The link is checked with EXPECT_TRUE because ASSERT_TRUE cannot be used in a function
  // that returns a value.
  uint32_t Ressource(uint8_t genre, const std::string& nom, int32_t salles = 0) {
    const uint32_t r = test::InsererRessource(genre, nom, ++ordre_, 560 * static_cast<int32_t>(ordre_), salles);
    EXPECT_TRUE(CreerRelationRessources(r, r));
    return r;
  }
  // The search leaves the link it found current in the relations table, and its record number is
  // then read from there.
  uint32_t RelationPropre(uint32_t r) {
    EXPECT_TRUE(ChercherRelationPropre(r));
    return XiNumeroCourant(TableRelationsRessources);
  }
  uint32_t ordre_ = 0;
};

TEST_F(CadreListesTest, TheDeletionMessageJoinsWhatIsKeptForEachMix) {
  // If the texts were not loaded, the expected and actual messages could both be built from empty
  // strings and agree for nothing.
  ASSERT_FALSE(T("SupAffRessourceUtilisee").empty()) << "the French texts are loaded";
  struct Cas {
    int32_t g, p, u;
    std::string attendu;
  };
  // A count of 1 takes the singular texts, a higher one the plural. The line on rooms of groups
  // brings its own line break, while the protected line gets one only when a line on used
  // resources follows, so 0, 1, 2 gives two lines and 0, 1, 0 a single one without a break.
  const Cas cas[] = {
      {0, 0, 0, ""},
      {1, 0, 0, "1 " + T("SupAffRessourceSalleAppartientAGroupe") + "\n"},
      {3, 2, 0, "3 " + T("SupAffRessourceSallesAppartientAGroupe") + "\n"},  // rooms of groups hide the protected
      {0, 1, 0, T("SupConstVous_navez_pas_de_droit_dacc\xE9s_sur8") + " 1 " + T("SupAffRessource") + T("SupAffRessourceProtegee")},
      {0, 1, 2,
       T("SupConstVous_navez_pas_de_droit_dacc\xE9s_sur8") + " 1 " + T("SupAffRessource") + T("SupAffRessourceProtegee") + "\n2 " +
           T("SupAffRessources") + " " + T("SupAffRessourceUtilisees")},
      {0, 2, 0, T("SupConstVous_navez_pas_de_droit_dacc\xE9s_sur8") + " 2 " + T("SupAffRessources") + T("SupAffRessourceProtegees")},
      {0, 0, 1, "1 " + T("SupAffRessource") + " " + T("SupAffRessourceUtilisee")},
      {1, 0, 2, "1 " + T("SupAffRessourceSalleAppartientAGroupe") + "\n2 " + T("SupAffRessources") + " " + T("SupAffRessourceUtilisees")},
  };
  for (const Cas& c : cas) {
    // Only the three counts are filled in; the message does not need the lists of rows.
    AnalyseSuppression a;
    a.SallesDeGroupes = c.g;
    a.Protegees = c.p;
    a.Utilisees = c.u;
    EXPECT_EQ(TexteRefusSuppression(a), c.attendu) << c.g << c.p << c.u;
  }
}

TEST_F(CadreListesTest, TheDeletionKeepsRoomsOfGroupsAndUsedResourcesAndDetachesComponentsInTheGroupsList) {
  const uint32_t matiere = test::InsererMatiereVisible();
  const uint32_t martin = Ressource(kGenreEnseignant, "Martin");
  const uint32_t dupont = Ressource(kGenreEnseignant, "Dupont");
  const uint32_t libre = Ressource(kGenreEnseignant, "Libre");
  int32_t ident = 0;
  // One course still to be placed, linked to both teachers: such a link is enough for a resource
  // to count as used.
  test::InsererCoursEtLiens(test::CoursSimple(kEtatAPlacer, 0, matiere, ident), {martin, dupont}, ident);
  const AnalyseSuppression enseignants =
      AnalyserSuppression({RelationPropre(martin), RelationPropre(dupont), RelationPropre(libre)}, false);
  EXPECT_EQ(enseignants.Utilisees, 2);
  // Used teachers are counted and kept, and the rest of the selection can still be deleted.
  EXPECT_EQ(enseignants.ASupprimer, std::vector<uint32_t>{RelationPropre(libre)});

  // A room of a room group is kept whatever else.
  const uint32_t groupe = Ressource(kGenreSalle, "Labo", 2);
  const uint32_t salle = Ressource(kGenreSalle, "B1", 1);
  // Makes the room a component of the group. The analysis then keeps the room but lets the group
  // go, as no course uses it.
  ASSERT_TRUE(CreerRelationRessources(groupe, salle));
  const AnalyseSuppression salles = AnalyserSuppression({RelationPropre(salle), RelationPropre(groupe)}, false);
  EXPECT_EQ(salles.SallesDeGroupes, 1);
  EXPECT_EQ(salles.ASupprimer, std::vector<uint32_t>{RelationPropre(groupe)});

  // In the groups list a component row is detached, not deleted, and nothing asks whether it is used.
  const uint32_t regroupement = Ressource(kGenreGroupe, "Options");
  const uint32_t classe = Ressource(kGenreClasse, "2nde A");
  ASSERT_TRUE(CreerRelationRessources(regroupement, classe));
  // Makes the link between the group and its component current, so that the next line reads that
  // record's number and not the number of a link of either resource to itself.
  ASSERT_TRUE(ChercherRelationRessources(regroupement, classe));
  const uint32_t lien = XiNumeroCourant(TableRelationsRessources);
  // The flag says that the rows come from the groups list. The component's link then goes to the
  // rows to detach, and with nothing refused the message stays empty.
  const AnalyseSuppression groupes = AnalyserSuppression({lien}, true);
  EXPECT_EQ(groupes.ADetacher, std::vector<uint32_t>{lien});
  EXPECT_TRUE(groupes.ASupprimer.empty());
  EXPECT_TRUE(TexteRefusSuppression(groupes).empty());
}

TEST_F(CadreListesTest, ATypedNameThatMatchesNoResourcePositionsPastTheLastRow) {
  Ressource(kGenreEnseignant, "Albert");
  Ressource(kGenreEnseignant, "Martin");
  Ressource(kGenreSalle, "Zinc", 1);
  // With n records the ranks run from 0 to n - 1, so the record count is the first position past
  // the end.
  EXPECT_EQ(RangLigneRessourceParNom("Zz", kGenreEnseignant), XiNombre(TableRessources));
  EXPECT_EQ(RangLigneRessourceParNom("", kGenreSalle) > 0, true);
}

TEST_F(CadreListesTest, TheDragGhostTellsWhatTheDropWouldDo) {
  struct Cas {
    uint8_t operation;
    bool dedans, surZoom, zoomOuvert, consultation;
    platform::TColor fantome;
  };
  // A TColor holds blue, green and red from the high byte down: 0x8000 is dark green, 0x800000
  // dark blue and 255 red. The last two rows differ only in consultation, which turns the red of a
  // deletion into blue.
  const Cas cas[] = {
      {0, false, false, false, false, 0x8000},     // nothing dragged out
      {4, true, false, false, false, 0x800000},    // inside the list
      {4, false, true, true, false, 0x8000},       // over a zoom grid
      {4, false, true, false, false, 255},         // a grid but no zoom window: a deletion
      {4, false, false, false, false, 255},        // elsewhere: a deletion
      {4, false, false, false, true, 0x800000},    // consultation: nothing deleted
  };
  for (const Cas& c : cas) {
    const CouleursGlisser g = CouleursGlisserRessource(c.operation, c.dedans, c.surZoom, c.zoomOuvert, c.consultation);
    EXPECT_EQ(g.Fantome, c.fantome) << int(c.operation) << c.dedans << c.surZoom << c.zoomOuvert << c.consultation;
    EXPECT_EQ(g.Seconde, 0xFFFFFFu);
  }
}

TEST_F(CadreListesTest, TheRoomCountRefusalsHaveTheirTextsAndTheOthersNone) {
  EXPECT_EQ(TexteRefusNombreSalles(5, 0), T("SupAffRessourceSalleAppartientRegroupement"));
  // The second argument appears in the text for this code, here as the 3 between the two parts.
  EXPECT_EQ(TexteRefusNombreSalles(7, 3),
            T("SupAffRessourceIlyaDeja") + " 3 " + T("SupAffRessourceSallesUtiliseesDansRegroupement"));
  EXPECT_EQ(TexteRefusNombreSalles(8, 0),
            T("SupAffRessourceTransformationImpossibleEnSalleRaison") + "\n" + T("SupAffRessourceTransformationEnSalleImpossible"));
  EXPECT_EQ(TexteRefusNombreSalles(10, 0), T("SupAffRessourceTransformationDeGroupeEnSalleImpossible") + "\n" +
                                               T("SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite2"));
  // These codes give an empty text even with a count other than 0.
  for (int32_t code : {0, 1, 2, 3, 4, 6, 11}) EXPECT_EQ(TexteRefusNombreSalles(code, 2), "") << code;
}

TEST_F(CadreListesTest, ACoursesLinksToAGroupsRoomsAreCountedPerWeek) {
  const uint32_t matiere = test::InsererMatiereVisible();
  const uint32_t groupe = Ressource(kGenreSalle, "Labo", 3);
  const uint32_t a = Ressource(kGenreSalle, "A1", 1);
  const uint32_t b = Ressource(kGenreSalle, "B1", 1);
  // A room outside the group, linked to the same course, which must not enter the group's counts.
  const uint32_t autre = Ressource(kGenreSalle, "Hall", 1);
  ASSERT_TRUE(CreerRelationRessources(groupe, a));
  ASSERT_TRUE(CreerRelationRessources(groupe, b));
  int32_t ident = 0;
  TypeCours c = test::CoursSimple(kEtatAPlacer, 0, matiere, ident);  // weeks 1 to 4
  const uint32_t cours = test::InsererCoursEtLiens(c, {a, b, autre}, ident);
  // Room b only on weeks 3 and 4.
  for (bool ok = XiPremier(TableRelationsCours, 0); ok; ok = XiSuivant(TableRelationsCours, 0))
    if (TableRelationsCours->Ressource == b) {
      // Changes the current record in place; XiModifier then writes it. Testing the resource alone
      // is enough, as the test has only one course.
      TableRelationsCours->Semaines = test::S("[3..4]");
      ASSERT_TRUE(XiModifier(TableRelationsCours));
    }
  // The counting functions are not given a course: they work on the current one.
  ASSERT_TRUE(XiAllerA(TableCours, cours));
  // One entry per week, with week 1 at index 0. Week 1 has room a only, giving 1; week 3 has a and
  // b, giving 2; week 5 is outside the set and has to be written as 0.
  int32_t compte[52];
  int32_t maximum = 0;
  CompterLiensSalleCours(groupe, test::S("[1..4]"), compte, maximum);
  EXPECT_EQ(compte[0], 1);
  EXPECT_EQ(compte[2], 2);
  EXPECT_EQ(compte[4], 0) << "outside the set";
  EXPECT_EQ(maximum, 2);
  // Room b starts on week 3, so weeks 1 and 2 see only room a.
  EXPECT_EQ(NombreMaxLiensSalleCours(groupe, test::S("[1..2]")), 1);
  // Without a week set, the links to the group's rooms are counted whatever their weeks: a and b,
  // but not Hall. A single room counts its own link.
  EXPECT_EQ(NombreLiensSalleCours(groupe), 2);
  EXPECT_EQ(NombreLiensSalleCours(autre), 1);
}

TEST_F(CadreListesTest, TheMostCoursesInOneSlotCountAGroupsRoomsAndLeaveOutTheExcludedSlots) {
  const uint32_t matiere = test::InsererMatiereVisible();
  const uint32_t groupe = Ressource(kGenreSalle, "Labo", 2);
  const uint32_t a = Ressource(kGenreSalle, "A1", 1);
  const uint32_t b = Ressource(kGenreSalle, "B1", 1);
  const uint32_t prof = Ressource(kGenreEnseignant, "Martin");
  ASSERT_TRUE(CreerRelationRessources(groupe, a));
  ASSERT_TRUE(CreerRelationRessources(groupe, b));
  int32_t ident = 0;
  // Slot 2: three courses on the group's rooms and the group itself on weeks 1 to 4, two of them
  // with the teacher; slot 5: one course, placed on week 3 only; an unplaced course counts nowhere.
  test::InsererCoursEtLiens(test::CoursSimple(kEtatPlace, 2, matiere, ident), {a, prof}, ident);
  test::InsererCoursEtLiens(test::CoursSimple(kEtatPlace, 2, matiere, ident), {b, prof}, ident);
  test::InsererCoursEtLiens(test::CoursSimple(kEtatVerrouille, 2, matiere, ident), {groupe}, ident);
  TypeCours seul = test::CoursSimple(kEtatPlace, 5, matiere, ident);
  // Only the placed weeks are narrowed. They are what the count follows, so the group has nothing
  // outside slot 2 on weeks 1 and 2.
  seul.SemainesPlacees = test::S("[3]");
  test::InsererCoursEtLiens(seul, {a}, ident);
  // Has slot 5 but is not placed. If it were counted, the group without slot 2 would give more
  // than 1.
  test::InsererCoursEtLiens(test::CoursSimple(kEtatAPlacer, 5, matiere, ident), {a, b, prof}, ident);

  TypeEnsembleCreneaux deux = AllouerEnsembleCreneaux();
  InclureCreneau(2, deux);
  struct Cas {
    uint32_t ressource;
    const char* semaines;
    bool sansDeux;
    int32_t attendu;
  };
  // For the group, slot 2 holds three courses; without it, slot 5 leaves one. Room a has one
  // course in slot 2 and one in slot 5 and still gives 1, because the result is the highest slot
  // and not a sum.
  const Cas cas[] = {
      {groupe, "[1..4]", false, 3}, {groupe, "[1..4]", true, 1}, {groupe, "[1..2]", true, 0},
      {prof, "[1..4]", false, 2},   {a, "[1..4]", false, 1},     {b, "[5..9]", false, 0},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiAllerA(TableRessources, c.ressource));
    // A null set excludes no slot. The resource is taken from the current record, hence the move
    // before each call.
    EXPECT_EQ(MaxCoursParCreneau(test::S(c.semaines), c.sansDeux ? deux : nullptr), c.attendu)
        << c.ressource << " " << c.semaines << " " << c.sansDeux;
    EXPECT_EQ(XiNumeroCourant(TableRessources), c.ressource) << "the resource stays current";
  }
  // The slot set was allocated by hand and is freed once the last case has used it.
  LibererEnsembleCreneaux(deux);
  // The group's rooms in use at once: 3 courses in slot 2 outnumber its 2 rooms.
  ASSERT_TRUE(XiAllerA(TableRessources, groupe));
  EXPECT_EQ(MaxCoursParCreneauTout(kDomaineComplet), 3);
  // The result is not limited to the number of rooms in the group.
  EXPECT_EQ(NombreMaxSallesUtilisees(), 3);
}

}  // namespace
}  // namespace velcor::ecrans
