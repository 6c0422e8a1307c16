// Course creation: the placement properties as a state machine, the creation check with its alert,
// the computed headcount and the places missing per week, the weeks added to and taken off the
// course, the opening's refusal and pre-fill, the copies made without server (and the working weeks
// widened when they miss the course), and the window itself with fixed and with mobile sessions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "controls/EcrSelec.h"
#include "controls/MultiListes.h"
#include "controls/ObjetDomaine.h"
#include "controls/VCLEdDom.h"
#include "controls/VclDialogue.h"
#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/MemosCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/ModulesGrille.h"
#include "grid/MotsCreneaux.h"
#include "screens/courses/CreationCours.h"
#include "screens/courses/DroitsAcces.h"
#include "screens/courses/EcrCreat.h"
#include "screens/courses/EditionDescription.h"
#include "screens/courses/OperationsCours.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Couleurs.h"
#include "shell/ModesAffichage.h"
#include "tests/placement/BasePlacement.h"
#include "tests/support/Demarrage.h"

namespace velcor::test {
namespace {

using namespace velcor::ecrans;

// Nothing here reads the pointer. The initialiser is there for the call it makes, which runs as
// the program loads rather than inside a test.
const auto* const kDemarrageCreation = DemarrerPourLeProgramme(DemarrageGrille);

// Fixture with a small school and one description, d, set as DescriptionEnEdition. Functions that
// take no description, such as RemplacerNoeudDescription, work on that global, so a test that
// opens a creation of its own has to point it at DescriptionCreation first.
class CreationCoursTest : public AvecBasePlacement {
 protected:
  // The order matters: the base class first, then the resources, then the relations between them,
  // and d last. The ASSERT lines leave SetUp at the first failure, so d can still be null after
  // one.
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Liaison.MarquerBaseModifiee = [] {};
    // Set again for each test, since a creation can widen these weeks: one test below leaves them
    // at [1..10,20..22].
    DefinirSemainesPeriode(S("[1..10]"));
    // Stands in for the message box. It keeps the text and title and answers 1 at once, so no
    // modal window holds the test up, and a test can count the alerts raised.
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre, uint8_t, uint8_t,
                                         QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      titres.push_back(titre);
      return 1;
    };
    matiere = InsererMatiereVisible();
    prof = InsererRessource(kGenreEnseignant, "DURAND", 1, 560);
    salle = InsererRessource(kGenreSalle, "B12", 2, 1120, 1);
    classeA = InsererRessource(kGenreClasse, "6A", 3, 1680);
    classeB = InsererRessource(kGenreClasse, "6B", 4, 2240);
    classeC = InsererRessource(kGenreClasse, "5C", 5, 2800);
    groupe = InsererRessource(kGenreGroupe, "G6", 6, 3360);
    // Every resource gets a relation to itself, apart from the links between resources. The
    // opening's pre-fill finds a teacher through this relation.
    for (uint32_t r : {prof, salle, classeA, classeB, classeC, groupe}) ASSERT_TRUE(CreerRelationRessources(r, r));
    // These two links make 6A and 6B the components of G6. 5C gets none, so it can serve as the
    // class outside the grouping.
    ASSERT_TRUE(CreerRelationRessources(groupe, classeA));
    ASSERT_TRUE(CreerRelationRessources(groupe, classeB));
    Effectif(classeA, 20);
    Effectif(classeB, 22);
    Effectif(classeC, 25);
    // 42 is 20 + 22, the sum of the two components, so a headcount that added the grouping to one
    // of its classes would show at once as more than 42.
    Effectif(groupe, 42);
    // For a room the same field is its capacity: 20 places, five short of the 25 pupils of 5C.
    Effectif(salle, 20);
    d = AllouerDescriptionCours();
    InitialiserDescriptionCours(S("[1..10]"), d);
    // Potential and placed weeks start equal, with ten sessions for ten weeks: the fixed-place
    // state, one session on each week.
    d->SemainesDomaine = d->SemainesPlacees = S("[1..10]");
    d->NombreSeances = 10;
    DescriptionEnEdition = d;
  }
  void TearDown() override {
    // The globals are cleared before d is destroyed, so that none of them still points at freed
    // nodes.
    DescriptionEnEdition = nullptr;
    NoeudCourantEdition = nullptr;
    DetruireDescriptionCours(d);
    // Runs after every test, including those that never called PreparerCreationCours, so it has to
    // accept that no creation is open.
    TerminerCreationCours();
    // The choices outlive a creation, as the duration does in the copies test, so they are reset
    // to keep one test from setting the defaults of the next.
    ChoixCreation = {};
    OublierDroitsCreation();
    controls::OrzMessageDlgProc = nullptr;
    // The opening tests replace this callback and the current genre. Both are global and would
    // otherwise reach the tests run afterwards.
    EnvironnementCours.SemainesVerrouillees = nullptr;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    AvecBasePlacement::TearDown();
  }
  // Moves the current record of TableRessources to r and leaves it there. The entered and computed
  // headcounts get the same value, so a test need not care which of the two is read.
  static void Effectif(uint32_t r, int32_t n) {
    ASSERT_TRUE(XiAllerA(TableRessources, r));
    TableRessources->EffectifSaisi = TableRessources->EffectifCalcule = n;
    XiModifier(TableRessources);
  }
  // Adds the node to d with the weeks exactly as given: "[]" gives a node present on no week, and
  // "[11..12]" is accepted although d covers weeks 1 to 10. RemplacerNoeudDescription is the route
  // that looks at free weeks and components.
  TNoeudRessource* Noeud(uint32_t r, uint8_t genre, const char* semaines) {
    return AjouterRessourceADescription(r, 0, 0, genre, S(semaines), d->SemainesDomaine, 0, false, d);
  }
  // The subject is added with empty week sets: CreationPossible asks for its presence, not for
  // weeks of its own.
  void Matiere() { AjouterRessourceADescription(matiere, 0, 0, kGenreNoeudMatiere, {}, {}, 0, false, d); }
  uint32_t matiere = 0, prof = 0, salle = 0, classeA = 0, classeB = 0, classeC = 0, groupe = 0;
  // Created in SetUp and destroyed in TearDown. A test that allocates another description must
  // destroy it itself.
  TDescriptionCours* d = nullptr;
  std::vector<std::string> messages, titres;
};

// ---- Placement properties --------------------------------------------------------------------------

TEST_F(CreationCoursTest, PlacementPropertiesFollowTheChoicesAndRememberTheirTicks) {
  // One value per gesture on the panel. The names in Pas, and Plac, are the unticking of the box
  // named without it.
  enum Action { Fixe, Variable, MobFixe, PasMobFixe, MobVar, Cumul, PasCumul, NonPlac, Plac };
  struct Cas {
    std::vector<Action> actions;
    // As the cases show, fractionnable is 0 for a fixed place, 1 for a variable one and 2 for a
    // variable one with cumulable sessions; mobilite is 0 without mobile sessions, 1 with them and
    // 2 when they are cumulable.
    uint8_t fractionnable, mobilite;
    // Three editors whenever mobilite is not 0, two otherwise.
    int editeurs;
    bool mobFixe, mobVar, cumul;
  };
  // The two variable-place boxes exclude each other: ticking cumulable clears mobile, and
  // unticking it then leaves 1 and 0, not mobile again. Cumulable survives a detour: Variable,
  // Cumul, Fixe gives 0 and 1 with the fixed mobile box ticked, and choosing Variable once more
  // brings back 2 and 2.
  const Cas cas[] = {
      {{}, 0, 0, 2, false, false, false},
      {{MobFixe}, 0, 1, 3, true, false, false},
      {{Variable}, 1, 0, 2, false, false, false},
      {{Variable, MobVar}, 1, 1, 3, false, true, false},
      {{Variable, Cumul}, 2, 2, 3, false, false, true},
      {{Variable, MobVar, Cumul}, 2, 2, 3, false, false, true},
      {{Variable, Cumul, PasCumul}, 1, 0, 2, false, false, false},
      // The tick goes over to the other place's mobile box.
      {{MobFixe, Variable}, 1, 1, 3, false, true, false},
      {{Variable, Cumul, Fixe}, 0, 1, 3, true, false, false},
      {{Variable, Cumul, Fixe, Variable}, 2, 2, 3, false, false, true},
      {{MobFixe, PasMobFixe, Variable}, 1, 0, 2, false, false, false},
      // Not placeable unticks everything, and gives the ticks back when unticked.
      {{MobFixe, NonPlac}, 0, 0, 2, false, false, false},
      {{MobFixe, NonPlac, Plac}, 0, 1, 3, true, false, false},
      {{Variable, Cumul, NonPlac, Plac}, 2, 2, 3, false, false, true},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    // All the cases share d, so Reinitialiser has to wipe what the previous one wrote: {Variable}
    // expects mobility 0 just after {MobFixe} left 1 in the description.
    TProprietesPlacementCreation p(d);
    p.Reinitialiser();
    for (Action a : cas[i].actions) switch (a) {
        case Fixe: p.ChoisirPlaceFixe(); break;
        case Variable: p.ChoisirPlaceVariable(); break;
        case MobFixe: p.CocherMobilesFixe(true); break;
        case PasMobFixe: p.CocherMobilesFixe(false); break;
        case MobVar: p.CocherMobilesVariable(true); break;
        case Cumul: p.CocherCumulables(true); break;
        case PasCumul: p.CocherCumulables(false); break;
        case NonPlac: p.CocherNonPlacable(true); break;
        case Plac: p.CocherNonPlacable(false); break;
      }
    EXPECT_EQ(d->Fractionnable, cas[i].fractionnable) << i;
    EXPECT_EQ(d->Mobilite, cas[i].mobilite) << i;
    EXPECT_EQ(p.NombreEditeurs(), cas[i].editeurs) << i;
    EXPECT_EQ(p.MobilesFixe().Cochee, cas[i].mobFixe) << i;
    EXPECT_EQ(p.MobilesVariable().Cochee, cas[i].mobVar) << i;
    EXPECT_EQ(p.Cumulables().Cochee, cas[i].cumul) << i;
    // A box is usable only with its place, and none while the course is not placeable.
    EXPECT_EQ(p.MobilesFixe().Active, !p.PlaceVariable() && p.PlaceActive()) << i;
    EXPECT_EQ(p.Cumulables().Active, p.PlaceVariable() && p.PlaceActive()) << i;
    // The description counts courses rather than holding a flag. It stands for a single course
    // here, so the count is 1 or 0.
    EXPECT_EQ(d->NombreCoursNonPlacables, p.NonPlacable() ? 1 : 0) << i;
  }
}

TEST_F(CreationCoursTest, MobileSessionsRememberTheirCountAndThePeriodFollowsThePotential) {
  TProprietesPlacementCreation p(d);
  p.Reinitialiser();
  p.CocherMobilesFixe(true);
  // Mobile sessions have no week of their own yet, so ticking the box empties the placed weeks
  // while the potential ones stay.
  EXPECT_TRUE(d->SemainesPlacees.EstVide());
  d->NombreSeances = 4;  // typed in the session editor
  p.CocherMobilesFixe(false);
  // Back to fixed sessions, the count is again one per potential week, 10, and the placed weeks
  // are refilled from the potential. The 4 typed is set aside, not lost: the next tick brings it
  // back.
  EXPECT_EQ(d->NombreSeances, 10);
  EXPECT_EQ(d->SemainesPlacees, d->SemainesDomaine);
  p.CocherMobilesFixe(true);
  EXPECT_EQ(d->NombreSeances, 4);
}

// ---- Check and alert -------------------------------------------------------------------------------

TEST_F(CreationCoursTest, CreationNeedsOneSubjectAResourceOtherThanAGroupingAndNoAlert) {
  // The conditions are met one at a time, so each refusal has a single missing piece: first
  // everything, then a resource, then one that is not a grouping, then a week for the teacher.
  EXPECT_FALSE(CreationPossible(d));
  Matiere();
  EXPECT_FALSE(CreationPossible(d));
  Noeud(groupe, kGenreNoeudGroupe, "[1..10]");
  EXPECT_FALSE(CreationPossible(d)) << "a grouping alone";
  TNoeudRessource* n = Noeud(prof, kGenreNoeudEnseignant, "[]");
  EXPECT_FALSE(CreationPossible(d)) << "a teacher on no week";
  // The node is changed directly, with no call to tell the description. CreationPossible must
  // therefore read the nodes afresh each time; one week of presence is enough.
  n->SemainesPresence = S("[3]");
  EXPECT_TRUE(CreationPossible(d));
  // More mobile sessions than potential weeks: the alert, no creation.
  d->Mobilite = 1;
  // 11 is the first count beyond the ten potential weeks.
  d->NombreSeances = 11;
  EXPECT_TRUE(AlerteSeancesCreation(d));
  EXPECT_FALSE(CreationPossible(d));
  // Cumulable sessions may exceed them.
  d->Mobilite = 2;
  d->NombreSeances = 999;
  EXPECT_FALSE(AlerteSeancesCreation(d));
  EXPECT_TRUE(CreationPossible(d));
  // Without any potential week the creation is refused, even with cumulable sessions, which have
  // no upper limit on their count.
  d->SemainesDomaine = {};
  EXPECT_FALSE(CreationPossible(d));
}

// ---- Headcount and places ----------------------------------------------------------------------------

TEST_F(CreationCoursTest, ComputedHeadcountCountsAGroupingOnceAndTakesTheLargestWeeks) {
  EXPECT_EQ(TexteEffectifCreation(EffectifCalculeCreation(d)), "-");
  Noeud(prof, kGenreNoeudEnseignant, "[1..10]");
  EXPECT_EQ(TexteEffectifCreation(EffectifCalculeCreation(d)), "-") << "a teacher has no headcount here";
  Noeud(groupe, kGenreNoeudGroupe, "[1..10]");
  Noeud(classeA, kGenreNoeudClasse, "[1..10]");
  EXPECT_EQ(EffectifCalculeCreation(d), 42) << "the grouping and its class count once";
  // A class out of the grouping on other weeks: the largest pass.
  Noeud(classeC, kGenreNoeudClasse, "[11..12]");
  // Weeks are compared, not added up: G6 gives 42 on weeks 1 to 10 and 5C gives 25 on weeks 11 and
  // 12, so the result stays 42 and not 67.
  EXPECT_EQ(EffectifCalculeCreation(d), 42);
  // A second description, as d already holds the grouping that contains 6A and 6B. The fixture
  // does not know it, hence the explicit destruction at the end of the test.
  TDescriptionCours* e = AllouerDescriptionCours();
  InitialiserDescriptionCours(S("[1..10]"), e);
  e->SemainesPlacees = S("[1..10]");
  AjouterRessourceADescription(classeA, 0, 0, kGenreNoeudClasse, S("[1..5]"), e->SemainesPlacees, 0, false, e);
  AjouterRessourceADescription(classeC, 0, 0, kGenreNoeudClasse, S("[6..10]"), e->SemainesPlacees, 0, false, e);
  // 6A and 5C never meet: 20 pupils on weeks 1 to 5, 25 on weeks 6 to 10, so the larger figure
  // wins.
  EXPECT_EQ(EffectifCalculeCreation(e), 25);
  AjouterRessourceADescription(classeB, 0, 0, kGenreNoeudClasse, S("[1..10]"), e->SemainesPlacees, 0, false, e);
  // 6B is there throughout: 20 + 22 = 42 on the first five weeks, 25 + 22 = 47 on the last five.
  EXPECT_EQ(EffectifCalculeCreation(e), 47) << "6B with 5C on weeks 6 to 10";
  DetruireDescriptionCours(e);
}

TEST_F(CreationCoursTest, MissingPlacesPerWeek) {
  // Indexed by week number, so m[1] is week 1. The same array serves every call, so
  // PlacesManquantesCreation must overwrite the earlier figures rather than add to them.
  std::array<int32_t, 53> m{};
  Noeud(classeC, kGenreNoeudClasse, "[1..10]");
  TNoeudRessource* r = Noeud(salle, kGenreNoeudSalle, "[1..5]");
  PlacesManquantesCreation(d, 0, m);
  EXPECT_EQ(m[1], 5) << "25 pupils, 20 places";
  EXPECT_EQ(m[6], 0) << "the room is not there: nothing is counted";
  // An entered headcount replaces the computed one.
  d->Effectif = 30;
  PlacesManquantesCreation(d, 0, m);
  EXPECT_EQ(m[1], 10);
  // The room given is left out.
  PlacesManquantesCreation(d, salle, m);
  // The room's node is still in the description, but its 20 places no longer count: 30 - 0 = 30.
  EXPECT_EQ(m[1], 30);
  // A room without capacity hides the shortfall on its weeks.
  Effectif(salle, 0);
  PlacesManquantesCreation(d, 0, m);
  // Capacity 0 means unknown, not no places: the result is 0 and not 30. The change is made in the
  // resource's record alone, so the capacity is read from there and not from the node.
  EXPECT_EQ(m[1], 0);
  (void)r;
}

// ---- Weeks -----------------------------------------------------------------------------------------

TEST_F(CreationCoursTest, WeeksTakenOffAndAddedReachTheResourcesWhereTheyAreFree) {
  TNoeudRessource* a = Noeud(prof, kGenreNoeudEnseignant, "[1..10]");
  TNoeudRessource* g = Noeud(groupe, kGenreNoeudGroupe, "[1..10]");
  TNoeudRessource* c = Noeud(classeA, kGenreNoeudClasse, "[1..10]");
  // The second argument holds the weeks added and the third the weeks taken off. Ten weeks less
  // three leave seven, and the session count follows.
  AppliquerSemainesCours(d, {}, S("[8..10]"), false);
  EXPECT_EQ(d->SemainesDomaine, S("[1..7]"));
  EXPECT_EQ(d->SemainesPlacees, S("[1..7]"));
  EXPECT_EQ(d->NombreSeances, 7);
  EXPECT_EQ(a->SemainesPresence, S("[1..7]"));
  EXPECT_EQ(g->SemainesPresence, S("[1..7]"));
  EXPECT_EQ(c->SemainesPresence, S("[1..7]"));
  // Week 12 was never in the course. The teacher and the class both gain it because nothing else
  // holds them that week.
  AppliquerSemainesCours(d, S("[12]"), {}, false);
  EXPECT_EQ(a->SemainesPresence, S("[1..7,12]"));
  EXPECT_EQ(c->SemainesPresence, S("[1..7,12]"));
  // A resource's own weeks: taken off the class, then given back.
  AppliquerSemainesRessource(d, c, {}, S("[2]"));
  EXPECT_EQ(c->SemainesPresence, S("[1,3..7,12]"));
  AppliquerSemainesRessource(d, c, S("[2]"), {});
  EXPECT_EQ(c->SemainesPresence, S("[1..7,12]"));
}

TEST_F(CreationCoursTest, AResourceGoesOnlyOnTheWeeksItIsFreeAndAGroupingBringsItsComponents) {
  // The null node means there is nothing to replace, so a new one is added to
  // DescriptionEnEdition.
  TNoeudRessource* n = RemplacerNoeudDescription(nullptr, groupe);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(d->NombreNoeudsGenre[kGenreNoeudClasse], 3) << "the empty node and the two components";
  // A component is already there on every week: not posable; another class is.
  EXPECT_FALSE(RessourcePosableSurNoeud(nullptr, classeA));
  EXPECT_TRUE(RessourcePosableSurNoeud(nullptr, classeC));
  // Removing the grouping takes its components away.
  SupprimerLigneDescription(n);
  // An empty node stays in each of these genres, so 1 means that no resource is left there.
  EXPECT_EQ(d->NombreNoeudsGenre[kGenreNoeudGroupe], 1);
  EXPECT_EQ(d->NombreNoeudsGenre[kGenreNoeudClasse], 1);
}

// ---- Opening ---------------------------------------------------------------------------------------

TEST_F(CreationCoursTest, OpeningIsRefusedWithoutAnActiveWeek) {
  // Every working week is locked, so no potential week remains: the opening gives its message and
  // leaves the editing context at 0.
  EnvironnementCours.SemainesVerrouillees = [] { return S("[1..10]"); };
  TNoeudRessource* premier = nullptr;
  EXPECT_FALSE(PreparerCreationCours(premier));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(messages[0].empty());
  EXPECT_EQ(EtatOperations.ContexteEdition, 0);
  EnvironnementCours.SemainesVerrouillees = [] { return S("[1..3]"); };
  EXPECT_TRUE(PreparerCreationCours(premier));
  // The potential weeks are the working weeks less the locked ones, [1..10] without [1..3], which
  // also sets the session count at 7.
  EXPECT_EQ(DescriptionCreation->SemainesDomaine, S("[4..10]"));
  EXPECT_EQ(DescriptionCreation->NombreSeances, 7);
  EXPECT_EQ(EtatOperations.ContexteEdition, 1);
}

TEST_F(CreationCoursTest, OpeningTakesTheSelectedTeachersOfTheCurrentList) {
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  shell::TypeDescripteurListe& descripteur = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].Descripteur;
  // The descriptor belongs to the global ZoneDonnees and TearDown does not touch it, so the test
  // keeps the callback and puts it back itself.
  const auto avant = descripteur.SauverSelection;
  // The list keeps the relations of its rows: the teacher's own one stands for him (a teacher
  // made after the group's relations, so that his relation's number is not his own).
  const uint32_t martin = InsererRessource(kGenreEnseignant, "MARTIN", 7, 3920);
  ASSERT_TRUE(CreerRelationRessources(martin, martin));
  ASSERT_TRUE(ChercherRelationPropre(martin));
  // The search leaves the relation table on the record found, so its number must be read before
  // anything else moves that table.
  const uint32_t relation = XiNumeroCourant(TableRelationsRessources);
  ASSERT_NE(relation, martin);
  descripteur.SauverSelection = [relation](EnsembleCardinaux& e) { EnsembleAjouter(relation, e); };
  TNoeudRessource* premier = nullptr;
  ASSERT_TRUE(PreparerCreationCours(premier));
  ASSERT_NE(premier, nullptr);
  // The selection handed over a relation number, so finding MARTIN here proves that it was turned
  // back into the teacher's own number.
  EXPECT_EQ(premier->Ressource, martin);
  EXPECT_EQ(premier->SemainesPresence, S("[1..10]"));
  descripteur.SauverSelection = avant;
}

// ---- Creation without server -----------------------------------------------------------------------

TEST_F(CreationCoursTest, TenCopiesAreMadeAlikeWithTheirMemo) {
  TNoeudRessource* premier = nullptr;
  ASSERT_TRUE(PreparerCreationCours(premier));
  // PreparerCreationCours fills DescriptionCreation, while RemplacerNoeudDescription works on
  // DescriptionEnEdition. Without this line the teacher would go into the fixture's d.
  DescriptionEnEdition = DescriptionCreation;
  AjouterRessourceADescription(matiere, 0, 0, kGenreNoeudMatiere, {}, {}, 0, false, DescriptionCreation);
  RemplacerNoeudDescription(nullptr, prof);
  ASSERT_TRUE(CreationPossible(DescriptionCreation));
  TParametresCreation p;
  p.Duree = 2;
  p.Exemplaires = 10;
  // The blanks at both ends must go and the one between the words must stay.
  p.Memo = "  salle informatique  ";
  const int32_t avant = XiNombre(TableCours);
  const TResultatCreationCopies r = CreerCoursDeCreation(DescriptionCreation, p);
  ASSERT_EQ(r.Cours.size(), 10u);
  EXPECT_EQ(XiNombre(TableCours), avant + 10);
  for (uint32_t c : r.Cours) {
    // The fields of TableCours and TexteMemoCours read the current record, so the table has to be
    // moved to each copy before its checks.
    ASSERT_TRUE(XiAllerA(TableCours, c));
    EXPECT_EQ(TableCours->Duree, 2u);
    EXPECT_EQ(TableCours->DomaineSemaines, S("[1..10]"));
    EXPECT_EQ(TexteMemoCours(), "salle informatique");
  }
  EXPECT_FALSE(r.SemainesElargies);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ChoixCreation.Duree, 1) << "the next creation starts with this duration";
}

TEST_F(CreationCoursTest, ACourseOutsideTheWorkingWeeksWidensThem) {
  TNoeudRessource* premier = nullptr;
  ASSERT_TRUE(PreparerCreationCours(premier));
  DescriptionEnEdition = DescriptionCreation;
  AjouterRessourceADescription(matiere, 0, 0, kGenreNoeudMatiere, {}, {}, 0, false, DescriptionCreation);
  RemplacerNoeudDescription(nullptr, prof);
  // Both changes go in one call, so the course leaves the working weeks entirely: nothing of
  // [1..10] remains and weeks 20 to 22 take its place.
  AppliquerSemainesCours(DescriptionCreation, S("[20..22]"), S("[1..10]"), false);
  ASSERT_EQ(DescriptionCreation->SemainesDomaine, S("[20..22]"));
  const TResultatCreationCopies r = CreerCoursDeCreation(DescriptionCreation, TParametresCreation{});
  EXPECT_TRUE(r.SemainesElargies);
  // The working weeks are extended, not replaced: [1..10] stays and only the weeks of the course
  // are added, without filling the gap from 11 to 19.
  EXPECT_EQ(SemainesPeriode, S("[1..10,20..22]"));
  ASSERT_EQ(messages.size(), 1u);
  ASSERT_EQ(r.Cours.size(), 1u);
  ASSERT_TRUE(XiAllerA(TableCours, r.Cours[0]));
  // The course counts as inside the period because the weeks were widened to include it.
  EXPECT_EQ(TableCours->DansPeriode, 1);
}

// The rows left by the access-rights window: a group allowed gives its entry and keeps its users'
// out of the list; a user allowed under a group left alone gets an entry of his own.
TEST_F(CreationCoursTest, AProtectedCopyTakesTheAccessRowsInTheirOrder) {
  TNoeudRessource* premier = nullptr;
  ASSERT_TRUE(PreparerCreationCours(premier));
  DescriptionEnEdition = DescriptionCreation;
  AjouterRessourceADescription(matiere, 0, 0, kGenreNoeudMatiere, {}, {}, 0, false, DescriptionCreation);
  RemplacerNoeudDescription(nullptr, prof);
  DescriptionCreation->NombreCoursAccesLimite = 1;
  // The connected user owns what he creates.
  ServicesRessources.CodeUtilisateurConnecte = [] { return std::string("ROB"); };
  // As the access-rights window leaves them: each group's row, then its users.
  CreerTableDroits(DroitsDeCreation.Lignes);
  // Adds one row at the end of the list. A group's row has rank 0, and its users carry the same
  // group number, which is what ties them to it.
  auto ligne = [](uint8_t genre, int32_t rang, int32_t groupe, const char* nom, uint8_t etat) {
    LigneDroits l;
    l.Genre = genre;
    l.RangUtilisateur = rang;
    l.Groupe = groupe;
    l.Nom = nom;
    l.Etat = etat;
    DroitsDeCreation.Lignes->Inserer(l);
  };
  ligne(kLigneGroupe, 0, 1, "PROFS", kEtatAutorise);
  // DUP is left alone under an allowed group: the entry of PROFS covers him, so the copies must
  // have none in his name.
  ligne(kLigneUtilisateur, 1, 1, "DUP", kEtatIntact);
  ligne(kLigneGroupe, 0, 2, "AUTRES", kEtatIntact);
  // AUTRES itself is not allowed, so MAR can only come in through an entry of his own.
  ligne(kLigneUtilisateur, 2, 2, "MAR", kEtatAutorise);
  ligne(kLigneUtilisateur, 3, 2, "LEA", kEtatNonAutorise);
  TParametresCreation p;
  p.Protection = true;
  p.Personnalise = true;
  p.Exemplaires = 2;
  const TResultatCreationCopies r = CreerCoursDeCreation(DescriptionCreation, p);
  ASSERT_EQ(r.Cours.size(), 2u);
  // Both copies are checked, since each course needs its own set of access entries.
  for (uint32_t c : r.Cours) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    EXPECT_EQ(TableCours->NiveauProtection, 1);
    // The first argument is 0 for a group and 1 for a user. No course is passed: the search
    // depends on the move to the course just above.
    EXPECT_TRUE(ChercherAccesCours(0, "PROFS"));
    EXPECT_FALSE(ChercherAccesCours(1, "DUP"));
    EXPECT_FALSE(ChercherAccesCours(0, "AUTRES"));
    EXPECT_TRUE(ChercherAccesCours(1, "MAR"));
    EXPECT_FALSE(ChercherAccesCours(1, "LEA"));
  }
  // TearDown does not reset this callback, so the test does.
  ServicesRessources.CodeUtilisateurConnecte = nullptr;
}

// A room group whose units are all held, by its own node and a node of one of its rooms, takes the
// weeks asked on its own node rather than on a node too many.
TEST_F(CreationCoursTest, AFullRoomGroupSpreadsTheWeeksOverItsOwnNodes) {
  // The last argument gives the group two units. LABO1's node will take one and the group's own
  // node the other, which leaves none for a third request.
  const uint32_t labos = InsererRessource(kGenreSalle, "LABOS", 7, 3920, 2);
  const uint32_t labo1 = InsererRessource(kGenreSalle, "LABO1", 8, 4480, 1);
  for (uint32_t r : {labos, labo1}) ASSERT_TRUE(CreerRelationRessources(r, r));
  ASSERT_TRUE(CreerRelationRessources(labos, labo1));
  TNoeudRessource* unite = RemplacerNoeudDescription(nullptr, labo1);
  ASSERT_NE(unite, nullptr);
  // The room was asked for by itself, yet its node carries the group it belongs to, so that it can
  // be counted among the group's units.
  EXPECT_EQ(unite->GroupeSalles, labos);
  TNoeudRessource* groupeSalles = RemplacerNoeudDescription(nullptr, labos);
  ASSERT_NE(groupeSalles, nullptr);
  // Cut down to half the weeks so that the next request has weeks 6 to 10 to find.
  groupeSalles->SemainesPresence = S("[1..5]");
  const int32_t salles = d->NombreNoeudsGenre[kGenreNoeudSalle];
  TNoeudRessource* encore = RemplacerNoeudDescription(nullptr, labos);
  // The request returns the node already there, widened to the ten weeks, instead of a new one.
  EXPECT_EQ(encore, groupeSalles);
  EXPECT_EQ(groupeSalles->SemainesPresence, S("[1..10]"));
  EXPECT_EQ(d->NombreNoeudsGenre[kGenreNoeudSalle], salles) << "no node beyond its units";
}

// ---- The window ------------------------------------------------------------------------------------

TEST_F(CreationCoursTest, TheWindowWithFixedAndWithMobileSessions) {
  TNoeudRessource* premier = nullptr;
  // The window works on DescriptionCreation, so the creation has to be prepared before the form is
  // built. The form is a local and is gone before TearDown ends the creation.
  ASSERT_TRUE(PreparerCreationCours(premier));
  TFicheCreation f;
  f.InitialiserChamps(premier);
  f.EditerLigne(1, matiere);
  // The first argument is the number of the list, the same that GetListe takes further down: 2 is
  // the teachers'.
  f.EditerLigne(2, prof);
  f.EditerLigne(4, classeA);
  f.EditerLigne(7, salle);
  // The blank inside the number is dropped, which gives 25.
  f.SaisirEffectif("2 5");
  EXPECT_EQ(f.EffectifSaisi(), 25);
  // Still the 20 pupils of 6A: the entered headcount is shown beside the computed one and does not
  // overwrite it.
  EXPECT_EQ(f.PanelEffectifCalcule->text(), QStringLiteral("20"));
  EXPECT_TRUE(f.BtnCreer->isEnabled());
  InclureCreneaux(3, 5, DescriptionCreation->IndisponibilitesCours);
  f.show();
  // Lets Qt deal with the pending layout and paint events before the domains are counted and the
  // picture taken.
  QApplication::processEvents();
  EXPECT_EQ(f.DomaineCreation->NombreDomaines(), 2);
  // QPixmap::save does not create folders, so the screens folder must exist or this check fails.
  EXPECT_TRUE(f.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/creation-cours-place-fixe.png")));
  // A click goes through the box's signals as a user's would, so this also tests the link from the
  // window to the description.
  f.CheckBoxMobilesFixe->click();
  QApplication::processEvents();
  EXPECT_EQ(DescriptionCreation->Mobilite, 1);
  EXPECT_EQ(f.DomaineCreation->NombreDomaines(), 3);
  EXPECT_TRUE(f.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/creation-cours-seances-mobiles.png")));
  // More sessions than potential weeks: the alert, no creation, the session count in red.
  auto couleurSeances = [&f] { return f.DomaineCreation->GetDomaine(2)->FontValeur().Couleur; };
  // Drops earlier messages, so that the single one expected below can only be the session alert.
  messages.clear();
  DescriptionCreation->NombreSeances = 11;
  // The count was written straight into the description, which tells the window nothing, so the
  // check has to be asked for.
  f.VerifierCreationPossible();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(f.BtnCreer->isEnabled());
  EXPECT_EQ(couleurSeances(), platform::clRed);
  DescriptionCreation->NombreSeances = 10;
  f.VerifierCreationPossible();
  EXPECT_TRUE(f.BtnCreer->isEnabled());
  EXPECT_EQ(couleurSeances(), platform::clBlack);
  f.SaisirEffectif("abc");
  // Text that is not a number counts as no entry: the value is 0 and the panel shows a dash.
  EXPECT_EQ(f.EffectifSaisi(), 0);
  EXPECT_EQ(f.PanelEffectif->text(), QStringLiteral("-"));
  // A row's hint is its node's whole text.
  controls::TMListe* enseignants = f.MultiListesCreation->GetListe(2);
  ASSERT_NE(enseignants, nullptr);
  f.MultiListesCreation->SurListeMouseMove(enseignants, 0, 1, 10, 17 + 8);
  EXPECT_TRUE(enseignants->viewport()->toolTip().contains(QStringLiteral("DURAND")));
  // Opening on a node selects its row in its list.
  TNoeudRessource* classe = NoeudRessourceDeGenre(2, kGenreNoeudClasse, DescriptionCreation);
  ASSERT_NE(classe, nullptr);
  f.InitialiserChamps(classe);
  controls::TMListe* diplomes = f.MultiListesCreation->GetListe(kGenreNoeudClasse + 1);
  ASSERT_EQ(diplomes->NombreSelectionnes(), 1);
  // Goes back from the selected row to its node, which proves that the row is the right one and
  // not merely that some row is selected.
  EXPECT_EQ(f.NoeudDeLigne(kGenreNoeudClasse + 1, diplomes->LigneSelectionnee(1)), classe);
  EXPECT_EQ(f.NoeudCourant(), classe);
  // The typology pop-up under its panel: the row validated becomes the course's typology.
  TypeTypologieCours tp;
  tp.Ident = 77;
  tp.Couleur = 0x00C0FF;
  // The name is stored with its length in the first byte and the characters after it, with no
  // terminator, hence memcpy of two bytes.
  tp.Nom[0] = 2;
  std::memcpy(tp.Nom + 1, "TP", 2);
  tp.Duree = 2;
  tp.Structure = 2;
  *TableTypologiesCours = tp;
  ASSERT_TRUE(XiInserer(TableTypologiesCours));
  // The insertion leaves the table on the new record, so its number is read at once, before the
  // pop-up makes use of the table.
  const uint32_t typologie = XiNumeroCourant(TableTypologiesCours);
  // ChoisirTypologie returns only once the pop-up is closed, so what acts on it is queued
  // beforehand and runs in the pop-up's own event loop. Queued after the call, it would never get
  // to run.
  QTimer::singleShot(0, [] {
    controls::TFicheSelection* popup = controls::FicheSelection();
    ASSERT_NE(popup, nullptr);
    // The last row is the typology just inserted, as the check on f.Typologie confirms.
    popup->ListeSelection->ChangerCelluleCourante(0, popup->ListeSelection->RowCount() - 1, true, true);
    popup->ListeClic();
    EXPECT_TRUE(popup->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/creation-cours-typologie.png")));
    // Validating closes the pop-up and lets ChoisirTypologie return true with the chosen row.
    popup->BoutonValiderClick();
  });
  EXPECT_TRUE(f.ChoisirTypologie());
  EXPECT_EQ(f.Typologie, typologie);
  EXPECT_EQ(f.PanelTypologie->text(), QStringLiteral("TP"));
  controls::LibererFicheSelection();
  f.hide();
}

}  // namespace
}  // namespace velcor::test
