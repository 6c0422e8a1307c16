// The rows of the courses of a resource: sessions by week, a class with its parts, sessions shared
// between selected resources, the totals and what counts in them, deployment levels.
#include "screens/courses/CoursDeRessource.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "screens/courses/EcrParamCoursDeRessource.h"
#include "data/base/ParametresUtilisateur.h"
#include "accounting/TotauxRessources.h"
#include "tests/controls/Capture.h"
#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/ModePlacementCours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "shell/ModesAffichage.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

using test::InsererCoursEtLiens;
using test::InsererRessource;
using test::S;

// A grid of 5 days x 10 slots; two teachers, a class "6A" with its TD part "6A1", a room; course A
// (2 slots, placed on day 1, weeks 1 to 4) of both teachers, the class, its part and the room;
// course B (1 slot, placed on day 2, weeks 1 to 4) of the part alone.
class CoursDeRessourceTest : public test::AvecBasePlacement {
 protected:
  // A place is the day times 10 plus the slot, so place 10 is the first slot of day 1 and place 21
  // the second slot of day 2. Resources come first because the relation and the courses are made
  // from the record numbers the insertions return.
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Grille(5, 10, 5);
    prof1 = InsererRessource(kGenreEnseignant, "Martin", 1, 560);
    prof2 = InsererRessource(kGenreEnseignant, "Albert", 2, 1120);
    classe = InsererRessource(kGenreClasse, "6A", 3, 1680);
    salle = InsererRessource(kGenreSalle, "B12", 4, 2240, 1);
    ASSERT_TRUE(CreerPartition("TD", classe));
    // The partition's number is read from the table's current record, which CreerPartition leaves
    // on the partition it has just made. Another partition created in between would give the part
    // the wrong number.
    const auto partition = static_cast<uint32_t>(TablePartitions->Numero);
    partie = InsererRessource(kGenreTD, "6A1", 5, 2800);
    // XiModifier writes the current record, so the table is put on the part before its field is
    // changed.
    ASSERT_TRUE(XiAllerA(TableRessources, partie));
    TableRessources->NumeroPartition = partition;
    ASSERT_TRUE(XiModifier(TableRessources));
    ASSERT_TRUE(CreerRelationRessources(classe, partie));
    coursA = Cours(2, 10, {prof1, prof2, classe, partie, salle});
    coursB = Cours(1, 21, {partie});
    // Expected durations are written as multiples of this value, so they hold whatever number of
    // slots an hour the grid has: at 2 slots an hour it is 1800, and a session of course A lasts
    // 3600 seconds.
    seance = 3600 / Geometrie.CreneauxParHeure;  // one slot, in seconds
  }

  // Each call takes the next ident, so identifiers stay distinct within a test. The placed weeks,
  // the allowed weeks and the week count agree, which gives four sessions, one in each of weeks 1
  // to 4.
  uint32_t Cours(uint32_t duree, uint32_t place, std::initializer_list<uint32_t> ressources) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = kEtatPlace;
    c.Duree = duree;
    c.Place = place;
    c.SemainesPlacees = c.DomaineSemaines = S("[1..4]");
    c.NombreSemaines = 4;
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    return InsererCoursEtLiens(c, ressources, ident);
  }

  // Builds the rows for one order, to be read back with that same order. Weeks 1 to 52 cover more
  // than the courses use, so the courses' own weeks decide the sessions; the default level 3 opens
  // the rows down to the sessions.
  TTableCoursDeRessource Construire(std::vector<uint32_t> ressources, uint8_t ordre, int32_t niveau = 3) {
    DemandeCoursDeRessource d;
    d.Ressources = std::move(ressources);
    d.Ordre = ordre;
    d.NiveauDeploiement = niveau;
    d.Semaines = S("[1..52]");
    TTableCoursDeRessource t;
    t.Construire(d);
    return t;
  }

  // The rows of an order as "level:resource:course[:main resources]".
  static std::vector<const TypeLigneCoursDeRessource*> Rangs(const TTableCoursDeRessource& t, uint8_t ordre) {
    // Ranks start at 1. The pointers refer to rows held by the table, so the table must outlive
    // the vector, and a row already returned must stay in place while later ranks are read.
    std::vector<const TypeLigneCoursDeRessource*> v;
    for (int32_t i = 1; i <= t.Nombre(ordre); ++i) v.push_back(t.Ligne(ordre, i));
    return v;
  }

  // Record numbers of what SetUp inserts. Tests compare rows with these numbers, not with names.
  uint32_t prof1 = 0, prof2 = 0, classe = 0, partie = 0, salle = 0, coursA = 0, coursB = 0;
  int32_t ident = 0, seance = 0;
};

// Only the class is asked for, yet course B, linked to the part alone, is found through the
// class-part relation. Course A is linked to both: by date its two links merge into one row, by
// course it gives one row under the class and one under the part.
TEST_F(CoursDeRessourceTest, AClassSessionReachedThroughItsPartIsOneRowChronologicallyAndOneUnderEachByCourse) {
  const TTableCoursDeRessource chrono = Construire({classe}, kOrdreChronologique);
  const auto rangs = Rangs(chrono, kOrdreChronologique);
  ASSERT_EQ(rangs.size(), 1u + 4 + 4) << "the class total, course A's four weeks once, course B's four";
  EXPECT_EQ(rangs[0]->Niveau, kNiveauTotalRessource);
  EXPECT_EQ(rangs[0]->Ressource, classe);
  int32_t avecLesDeux = 0;
  // Row 0 is the class total, checked above; the sessions start at 1. They carry the class as
  // Rattachement even when the course is linked to the part alone.
  for (size_t i = 1; i < rangs.size(); ++i) {
    EXPECT_EQ(rangs[i]->Niveau, kNiveauSeance);
    EXPECT_EQ(rangs[i]->Rattachement, classe);
    if (rangs[i]->Cours == coursA) {
      EXPECT_EQ(rangs[i]->Principales, (std::vector<uint32_t>{classe, partie}));
      ++avecLesDeux;
    }
    // The first session has only the total before it, so dates are compared from the second one
    // on. Equal dates are accepted.
    if (i > 1) EXPECT_LE(rangs[i - 1]->Date, rangs[i]->Date) << "by date";
  }
  EXPECT_EQ(avecLesDeux, 4);
  // Course A gives 4 weeks of 2 slots and course B 4 weeks of 1, so 12 slots. Counting course A
  // once for the class and again for the part would give 20.
  EXPECT_EQ(rangs[0]->Duree, 4 * 2 * seance + 4 * seance) << "each session once";

  const TTableCoursDeRessource parCours = Construire({classe}, kOrdreParCours);
  int32_t sousClasse = 0, sousPartie = 0;
  for (const TypeLigneCoursDeRessource* l : Rangs(parCours, kOrdreParCours)) {
    if (l->Niveau != kNiveauSeance) continue;
    EXPECT_EQ(l->Principales.size(), 1u);
    // The conditional picks the counter that is incremented: a row of course A whose resource is
    // not the class is counted as the part's.
    if (l->Cours == coursA) ++(l->Ressource == classe ? sousClasse : sousPartie);
  }
  EXPECT_EQ(sousClasse, 4);
  EXPECT_EQ(sousPartie, 4);
  // The class's rows first (its total, then its sessions), the part's after.
  const auto v = Rangs(parCours, kOrdreParCours);
  EXPECT_EQ(v.front()->Niveau, kNiveauTotalRessource);
  EXPECT_EQ(v.back()->Ressource, partie);
}

// Unlike a class and its part, two teachers selected together do not merge: the four sessions of
// course A appear once for each, in both orders, and each teacher's total counts the full 8 slots.
// The other teacher is not listed among the secondary resources.
TEST_F(CoursDeRessourceTest, TwoSelectedTeachersSharingACourseEachGetTheirOwnRowsWithTheClassesAsSecondary) {
  for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours}) {
    const TTableCoursDeRessource t = Construire({prof1, prof2}, ordre);
    int32_t seances1 = 0, seances2 = 0, totaux = 0;
    for (const TypeLigneCoursDeRessource* l : Rangs(t, ordre)) {
      if (l->Niveau == kNiveauTotalRessource) {
        ++totaux;
        EXPECT_EQ(l->Duree, 4 * 2 * seance) << int(ordre);
      }
      if (l->Niveau != kNiveauSeance) continue;
      ASSERT_EQ(l->Principales.size(), 1u);
      ++(l->Ressource == prof1 ? seances1 : seances2);
      EXPECT_EQ(l->Secondaires, (std::vector<uint32_t>{classe, partie}));
      EXPECT_EQ(l->Salles, (std::vector<uint32_t>{salle}));
    }
    EXPECT_EQ(totaux, 2) << int(ordre);
    EXPECT_EQ(seances1, 4) << int(ordre);
    EXPECT_EQ(seances2, 4) << int(ordre);
  }
}

// HorsEnseignement on the part takes its sessions out of the totals but not out of the list. The
// class total falls from 12 slots to the 8 of course A, which still counts through the class's own
// link.
TEST_F(CoursDeRessourceTest, APartOutsideTheCountIsListedButAddsNothingToItsClassTotal) {
  ASSERT_TRUE(XiAllerA(TableRessources, partie));
  TableRessources->HorsEnseignement = 1;
  ASSERT_TRUE(XiModifier(TableRessources));
  const TTableCoursDeRessource t = Construire({classe}, kOrdreParCours);
  int32_t horsDecompte = 0;
  for (const TypeLigneCoursDeRessource* l : Rangs(t, kOrdreParCours)) {
    if (l->Niveau == kNiveauTotalRessource) EXPECT_EQ(l->Duree, 4 * 2 * seance) << "course A under the class alone";
    if (l->Ressource == partie && l->Niveau == kNiveauSeance) {
      EXPECT_EQ(l->HorsDecompte, 1);
      ++horsDecompte;
    }
    // The subject totals under the part stay as rows with a duration of 0; they are not removed.
    if (l->Ressource == partie && l->Niveau == kNiveauTotalMatiere) EXPECT_EQ(l->Duree, 0);
  }
  // Course A's four sessions seen from the part plus course B's four: each of the 8 rows carries
  // the mark.
  EXPECT_EQ(horsDecompte, 8);
}

// By course, a teacher has a resource total, a grouping total, a subject total and four sessions,
// so 7 rows when fully open. The counts below are built from that 7 and from how many levels are
// open.
TEST_F(CoursDeRessourceTest, DeploymentLevelsShowTheTotalsDownToTheirLevelAndAClickTogglesTheRowsBelow) {
  TTableCoursDeRessource t = Construire({prof1, prof2}, kOrdreParCours, 0);
  ASSERT_EQ(t.Nombre(kOrdreParCours), 2) << "level 0: one total per teacher";
  // Martin comes before Albert here, so the teachers' totals are not put in name order, unlike the
  // names inside a session row.
  EXPECT_EQ(t.Ligne(kOrdreParCours, 1)->Ressource, prof1);
  for (int32_t niveau = 1; niveau <= 3; ++niveau) {
    t.Deployer(niveau);
    // Row levels are compared directly with the deployment number, so the level constants must
    // keep rising from the resource total to the session, the latter being at most 3.
    for (const TypeLigneCoursDeRessource* l : Rangs(t, kOrdreParCours)) EXPECT_LE(l->Niveau, niveau);
  }
  EXPECT_EQ(t.Nombre(kOrdreParCours), 2 * (1 + 1 + 1 + 4)) << "level 3: each teacher's totals and sessions";
  EXPECT_EQ(Construire({prof1, prof2}, kOrdreChronologique, 0).Nombre(kOrdreChronologique), 2 * (1 + 4))
      << "chronologically, every row whatever the level: the resource totals and the sessions";
  // The first teacher's total clicked: everything below it hidden; clicked again, its groupings back.
  t.Basculer(1);
  // The first teacher keeps only the total row while the second keeps all 7, so 8 rows: a click
  // acts on one branch and leaves the others as they were.
  EXPECT_EQ(t.Nombre(kOrdreParCours), 1 + 7);
  t.Basculer(1);
  // Reopening goes down one level only: the total, its one grouping total, and the second
  // teacher's 7 rows make 9. The subject total and the sessions stay hidden until they are opened
  // in turn.
  EXPECT_EQ(t.Nombre(kOrdreParCours), 1 + 1 + 7);
  EXPECT_EQ(t.Ligne(kOrdreParCours, 2)->Niveau, kNiveauTotalRegroupement);
  // A session clicked: nothing changes.
  t.Deployer(3);
  // With everything open again, ranks 1 to 3 are the first teacher's totals and rank 4 is the
  // first session, which has nothing below it to hide.
  t.Basculer(4);
  EXPECT_EQ(t.Nombre(kOrdreParCours), 14);
}

TEST_F(CoursDeRessourceTest, AnUnplacedCumulativeCourseKeepsEverySessionInBothOrders) {
  // Six sessions wanted on four weeks: weeks 1 to 4, then weeks 1 and 2 again.
  TypeCours c{};
  // NombreSemaines exceeds the four weeks of the domain, so weeks 1 and 2 each hold two sessions
  // of the same course. Rows must not be merged on course and week alone, or two of the six would
  // be lost.
  c.Identifiant = ++ident * 102;
  c.Genre = kGenreCoursSimple;
  c.Etat = kEtatAPlacer;
  c.Duree = 1;
  c.DomaineSemaines = S("[1..4]");
  c.NombreSemaines = 6;
  c.Mobile = kModeCumulatif;
  c.DansPeriode = c.DansExtraction = c.Visible = 1;
  const uint32_t cumule = InsererCoursEtLiens(c, {prof1, prof2}, ident);
  for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours}) {
    const TTableCoursDeRessource t = Construire({prof1, prof2}, ordre);
    int32_t seances = 0;
    for (const TypeLigneCoursDeRessource* l : Rangs(t, ordre)) {
      // Each teacher has 8 slots from course A and 6 from this course, so 14. Unplaced sessions
      // count in the total like placed ones.
      if (l->Niveau == kNiveauTotalRessource) EXPECT_EQ(l->Duree, 4 * 2 * seance + 6 * seance) << int(ordre);
      // Both teachers have rows for this course, so only the first one's are counted; without this
      // the count would be 12.
      if (l->Cours != cumule || l->Ressource != prof1) continue;
      ++seances;
      EXPECT_EQ(l->Principales, (std::vector<uint32_t>{prof1})) << int(ordre);
    }
    EXPECT_EQ(seances, 6) << int(ordre);
  }
}

TEST_F(CoursDeRessourceTest, RowsReadFromTheEndAreTheRowsReadFromTheStart) {
  // Rows are made and groups put in order when first asked for: the order asked must not matter.
  auto cle = [](const TypeLigneCoursDeRessource* l) {
    return std::to_string(l->Niveau) + ":" + std::to_string(l->Ressource) + ":" + std::to_string(l->Cours) + ":" +
           std::to_string(l->Date) + ":" + std::to_string(l->Principales.size());
  };
  for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours}) {
    // Two tables built from the same request are needed, because reading a table makes its rows:
    // one alone would already be filled when read the other way.
    const TTableCoursDeRessource avant = Construire({classe, prof1}, ordre);
    const TTableCoursDeRessource arriere = Construire({classe, prof1}, ordre);
    const int32_t n = avant.Nombre(ordre);
    ASSERT_EQ(arriere.Nombre(ordre), n);
    // The second vector is sized beforehand because it is filled from its last element down, which
    // puts both lists in rank order for the comparison.
    std::vector<std::string> a, b(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) a.push_back(cle(avant.Ligne(ordre, i)));
    for (int32_t i = n; i >= 1; --i) b[static_cast<size_t>(i - 1)] = cle(arriere.Ligne(ordre, i));
    EXPECT_EQ(a, b) << int(ordre);
    // Ranks outside 1 to n give a null pointer, so a caller must test the result before using it
    // when the rank is not known to be in range.
    EXPECT_EQ(avant.Ligne(ordre, 0), nullptr);
    EXPECT_EQ(avant.Ligne(ordre, n + 1), nullptr);
  }
}

TEST_F(CoursDeRessourceTest, AStudentHasTheCoursesOfItsClassAndPartEachOnceWithItsTeachers) {
  ASSERT_NE(TableEleves, nullptr);
  ASSERT_TRUE(CreerEleve("DURAND", "Anne", 0));
  // CreerEleve leaves the table on the new student, whose number is read here before anything else
  // can move it.
  const uint32_t eleve = XiNumeroCourant(TableEleves);
  ASSERT_TRUE(AjouterEleveARessourceUnique(eleve, classe));
  ASSERT_TRUE(AjouterEleveARessourceUnique(eleve, partie));
  for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours}) {
    DemandeCoursDeRessource d;
    d.Ressources = {eleve};
    // The number belongs to the student table, not to the resource table, where the same number
    // may name something else; this flag tells the build which one to read.
    d.Eleves = true;
    d.Ordre = ordre;
    d.NiveauDeploiement = 3;
    d.Semaines = S("[1..52]");
    TTableCoursDeRessource t;
    t.Construire(d);
    int32_t a = 0, b = 0;
    for (const TypeLigneCoursDeRessource* l : Rangs(t, ordre)) {
      EXPECT_EQ(l->Ressource, eleve);
      if (l->Niveau == kNiveauTotalRessource) EXPECT_EQ(l->Duree, 4 * 2 * seance + 4 * seance) << int(ordre);
      if (l->Niveau != kNiveauSeance) continue;
      EXPECT_EQ(l->Principales, (std::vector<uint32_t>{eleve}));
      if (l->Cours == coursA) {
        ++a;
        // Albert was inserted after Martin but is listed first, so the order is that of the names
        // and not of the record numbers.
        EXPECT_EQ(l->Secondaires, (std::vector<uint32_t>{prof2, prof1})) << "its teachers, by name";
        EXPECT_EQ(l->Salles, (std::vector<uint32_t>{salle}));
      }
      if (l->Cours == coursB) ++b;
    }
    // The student merges the two links in both orders, where a class by course has one row under
    // itself and one under its part.
    EXPECT_EQ(a, 4) << "course A once, though reached through the class and the part";
    EXPECT_EQ(b, 4);
  }
}

TEST_F(CoursDeRessourceTest, RowsWalkedInOrderAreTheRowsReadOneByOne) {
  // The walk the print uses keeps no session row: the same rows as those read by rank, whether none,
  // some or all of them were read before, at every level and in both orders.
  auto cle = [](const TypeLigneCoursDeRessource& l) {
    // The key takes in the flags, ranks, durations and resource lists as well as the identity of
    // the row, so a field filled by one way of reading and not by the other shows up as a
    // difference.
    std::string t = std::to_string(l.Affiche) + ":" + std::to_string(l.Niveau) + ":" + std::to_string(l.Cours) + ":" +
                    std::to_string(l.Ressource) + ":" + std::to_string(l.Rattachement) + ":" +
                    std::to_string(l.Regroupement) + ":" + std::to_string(l.Matiere) + ":" + std::to_string(l.Apport) +
                    ":" + std::to_string(l.Ecart) + ":" + std::to_string(l.Duree) + ":" + std::to_string(l.DureePonderee) +
                    ":" + std::to_string(l.Date) + ":" + std::to_string(l.Place) + ":" + std::to_string(l.Etat) + ":" +
                    std::to_string(l.HorsDecompte) + ":" + std::to_string(l.SansCours) + ":" +
                    std::to_string(l.RangRessource) + ":" + std::to_string(l.RangRattachement) + ":" +
                    std::to_string(l.RangRegroupement) + ":" + std::to_string(l.RangMatiere);
    for (const auto* v : {&l.Principales, &l.Secondaires, &l.Salles}) {
      t += "|";
      for (uint32_t r : *v) t += std::to_string(r) + ",";
    }
    return t;
  };
  for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours})
    for (int32_t niveau : {0, 2, 3})
      for (int32_t luesAvant : {0, 3, 1000}) {
        const TTableCoursDeRessource t = Construire({classe, prof1, prof2}, ordre, niveau);
        // The rows are read only for their effect on the table. The smaller of the two limits
        // keeps the ranks valid: 1000 simply means all the rows, 3 the first few, 0 none.
        for (int32_t i = 1; i <= std::min(luesAvant, t.Nombre(ordre)); ++i) (void)t.Ligne(ordre, i);
        std::vector<std::string> parcourues;
        int32_t attendu = 1;
        t.Parcourir(ordre, [&](int32_t rang, const TypeLigneCoursDeRessource& l) {
          // The walk must give ranks 1, 2, 3 and so on without a gap, even where rows are hidden
          // by the level.
          EXPECT_EQ(rang, attendu++);
          // The row is turned into text inside the callback, because the walk does not keep
          // session rows and a stored pointer could not be relied on afterwards.
          parcourues.push_back(cle(l));
        });
        // The reference comes from a second table that has not been walked, so its rows cannot be
        // influenced by the walk being tested.
        const TTableCoursDeRessource u = Construire({classe, prof1, prof2}, ordre, niveau);
        std::vector<std::string> lues;
        for (const TypeLigneCoursDeRessource* l : Rangs(u, ordre)) lues.push_back(cle(*l));
        EXPECT_EQ(parcourues, lues) << int(ordre) << " " << niveau << " " << luesAvant;
        EXPECT_EQ(static_cast<int32_t>(parcourues.size()), t.Nombre(ordre));
      }
}

TEST_F(CoursDeRessourceTest, DetailResourcesAreThoseOfTheSessionsWeekSeenFromTheRowsResourceInDisplayOrder) {
  // A grouping "G" of the class; course C of teacher Martin with the grouping and the class, the
  // room on weeks 1-2 only; course D of the class with Martin on weeks 1-4 and Albert on weeks 3-4.
  const uint32_t groupe = InsererRessource(kGenreGroupe, "G", 6, 3360);
  ASSERT_TRUE(CreerRelationRessources(groupe, classe));
  const uint32_t coursC = Cours(1, 30, {prof1, groupe, classe, salle});
  const uint32_t coursD = Cours(1, 40, {classe, prof1, prof2});
  ASSERT_NE(TableRelationsCours, nullptr);
  // The links are narrowed one by one in the relations table, since a course helper call gives
  // each link the course's weeks. Relations that match neither case go on to the next without
  // being written.
  for (bool b = XiPremier(TableRelationsCours, 0); b; b = XiSuivant(TableRelationsCours, 0)) {
    if (TableRelationsCours->Cours == coursC && TableRelationsCours->Ressource == salle) TableRelationsCours->Semaines = S("[1..2]");
    else if (TableRelationsCours->Cours == coursD && TableRelationsCours->Ressource == prof2) TableRelationsCours->Semaines = S("[3..4]");
    else continue;
    ASSERT_TRUE(XiModifier(TableRelationsCours));
  }
  struct Cas {
    uint32_t ressource, cours;
    int32_t semaine;
    std::vector<uint32_t> secondaires, salles;
  };
  const Cas cas[] = {
      {prof1, coursA, 1, {classe, partie}, {salle}},  // a teacher: the classes and parts, no grouping
      {prof1, coursC, 1, {groupe}, {salle}},          // a teacher: the grouping alone
      {prof1, coursC, 3, {groupe}, {}},               // the room's link is not of that week
      {classe, coursA, 2, {prof2, prof1}, {salle}},   // the teachers, by name (Albert, Martin)
      {classe, coursD, 2, {prof1}, {}},               // Albert's link is not of that week
      {classe, coursD, 4, {prof2, prof1}, {}},
  };
  for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours}) {
    const TTableCoursDeRessource t = Construire({prof1, classe}, ordre);
    for (const Cas& c : cas) {
      // The checks sit inside a filtered loop and would pass unnoticed if no row matched; this
      // flag makes a missing session fail.
      bool vu = false;
      for (const TypeLigneCoursDeRessource* l : Rangs(t, ordre)) {
        // Both the teacher and the class are selected, so one session of course A or D has a row
        // for each. Course, resource and week together pick out the row whose details are
        // expected.
        if (l->Niveau != kNiveauSeance || l->Cours != c.cours || l->Ressource != c.ressource ||
            SemaineDeDate(l->Date) != c.semaine)
          continue;
        vu = true;
        EXPECT_EQ(l->Secondaires, c.secondaires) << int(ordre) << " " << c.cours << " w" << c.semaine;
        EXPECT_EQ(l->Salles, c.salles) << int(ordre) << " " << c.cours << " w" << c.semaine;
      }
      EXPECT_TRUE(vu) << int(ordre) << " " << c.cours << " w" << c.semaine;
    }
  }
  // The details kept while the rows are read are those of the build: Albert's link widened to weeks
  // 1-4, the same table built again names him in week 2 too.
  TTableCoursDeRessource t = Construire({classe}, kOrdreParCours);
  // Returns the other resources of course D in week 2, copied so that they survive the rebuild. If
  // the row is missing the result is empty, which fails both comparisons below.
  auto secondaires = [&](const TTableCoursDeRessource& table) {
    for (const TypeLigneCoursDeRessource* l : Rangs(table, kOrdreParCours))
      if (l->Niveau == kNiveauSeance && l->Cours == coursD && l->Ressource == classe && SemaineDeDate(l->Date) == 2)
        return l->Secondaires;
    return std::vector<uint32_t>{};
  };
  EXPECT_EQ(secondaires(t), (std::vector<uint32_t>{prof1}));
  for (bool b = XiPremier(TableRelationsCours, 0); b; b = XiSuivant(TableRelationsCours, 0))
    if (TableRelationsCours->Cours == coursD && TableRelationsCours->Ressource == prof2) {
      TableRelationsCours->Semaines = S("[1..4]");
      ASSERT_TRUE(XiModifier(TableRelationsCours));
    }
  DemandeCoursDeRessource d;
  d.Ressources = {classe};
  d.Ordre = kOrdreParCours;
  d.NiveauDeploiement = 3;
  d.Semaines = S("[1..52]");
  // The same table object is built again on purpose: details kept from the first build must be
  // dropped, or Albert would still be missing from week 2.
  t.Construire(d);
  EXPECT_EQ(secondaires(t), (std::vector<uint32_t>{prof2, prof1}));
}

TEST_F(CoursDeRessourceTest, RowsKeepTheirRecordsWhenResourcesAndRelationsAreInsertedAfterTheBuild) {
  // Resources and relations inserted before the rows' ones in every order of their tables (the
  // ranks of the others all move): the rows built before name the same resources, courses and
  // subjects, and their totals are the same.
  auto textes = [](const TTableCoursDeRessource& t, uint8_t ordre) {
    std::vector<std::string> v;
    for (const TypeLigneCoursDeRessource* l : Rangs(t, ordre)) {
      std::string ligne = std::to_string(l->Cours) + "|" + std::to_string(l->Duree);
      for (const char* colonne : {"RessourcePrincipale", "RessourceSecondaire", "Salle", "Matiere"})
        ligne += "|" + CelluleCoursDeRessource(colonne, *l, shell::kGenreDiplomes, kRegroupementTypologie, true).Texte;
      v.push_back(ligne);
    }
    return v;
  };
  // Rows read before the insertions, read again after them, and rows built before but first read
  // (their sessions made) after them.
  const TTableCoursDeRessource chrono = Construire({classe, prof1}, kOrdreChronologique);
  const TTableCoursDeRessource parCours = Construire({classe, prof1}, kOrdreParCours);
  // Same request as the table above, but not read before the insertions. Its sessions are made
  // afterwards and must still match the text taken earlier.
  const TTableCoursDeRessource nonLus = Construire({classe, prof1}, kOrdreParCours);
  const std::vector<std::string> chronoAvant = textes(chrono, kOrdreChronologique);
  const std::vector<std::string> parCoursAvant = textes(parCours, kOrdreParCours);
  ASSERT_GT(chronoAvant.size(), 4u);
  // Row 1 is the first session of course A, after the class total. Finding both names proves that
  // the text really holds resources, so the equalities below are not between empty cells.
  EXPECT_NE(chronoAvant[1].find("Albert, Martin"), std::string::npos) << chronoAvant[1];
  // Aaron sorts before Albert and Martin, 5A before 6A, and A01 before B12, so existing resources
  // move down in name order. A row that stored ranks instead of record numbers would now show
  // someone else.
  const uint32_t aaron = InsererRessource(kGenreEnseignant, "Aaron", 7, 3920);
  const uint32_t cinq = InsererRessource(kGenreClasse, "5A", 8, 4480);
  const uint32_t a1 = InsererRessource(kGenreSalle, "A01", 9, 5040, 1);
  const uint32_t groupeA = InsererRessource(kGenreGroupe, "A", 10, 5600);
  // A failed insertion returns 0 and would leave the order unchanged, making the comparisons
  // meaningless.
  ASSERT_TRUE(aaron != 0 && cinq != 0 && a1 != 0 && groupeA != 0);
  ASSERT_TRUE(CreerRelationRessources(groupeA, cinq));
  Cours(1, 45, {aaron, cinq, a1});
  EXPECT_EQ(textes(chrono, kOrdreChronologique), chronoAvant);
  EXPECT_EQ(textes(parCours, kOrdreParCours), parCoursAvant);
  EXPECT_EQ(textes(nonLus, kOrdreParCours), parCoursAvant);
}

TEST_F(CoursDeRessourceTest, ATeachersQuotaIsItsContributionAndTheGapIsTheWeightedTotalLessIt) {
  ASSERT_TRUE(XiAllerA(TableRessources, prof1));
  // The quota is in hundredths of an hour, the rows in seconds: 300 becomes 3 times 3600, so
  // 10800.
  TableRessources->Enseignant.QuotiteService = 300;  // 3 hours
  ASSERT_TRUE(XiModifier(TableRessources));
  const TTableCoursDeRessource t = Construire({prof1}, kOrdreParCours, 0);
  ASSERT_EQ(t.Nombre(kOrdreParCours), 1);
  const TypeLigneCoursDeRessource* total = t.Ligne(kOrdreParCours, 1);
  EXPECT_EQ(total->Apport, 3 * 3600);
  // The teacher has only course A, so 8 slots. With one slot an hour that is 28800 less 10800, a
  // gap of 18000; with four slots an hour it is 7200 less 10800, so -3600: the gap can be
  // negative.
  EXPECT_EQ(total->Ecart, 4 * 2 * seance - 3 * 3600);
}

}  // namespace
}  // namespace velcor::ecrans

namespace velcor::ecrans {
namespace {

using NomsColonnesCDR = std::vector<std::string>;

// The columns value is a set of bits: 1 adds the room and 8 the contribution or curriculum pair,
// depending on the kind. A bit that does not apply is ignored: groupings given 15 gain only the
// room, and classes by date given 9 get no curriculum columns.
TEST(ColonnesCoursDeRessourceTest, ColumnsFollowTheKindTheOrderAndTheColumnsOption) {
  struct Cas {
    uint8_t genre, ordre, colonnes, regroupement;
    NomsColonnesCDR attendues;
  };
  const Cas cas[] = {
      {shell::kGenreEnseignants, kOrdreParCours, 15, 0,
       {"RessourcePrincipale", "DeploiementNiveau2", "Matiere", "RessourceSecondaire", "Salle", "Etat", "Place", "Duree",
        "DureePonderee", "DureeTotale", "ApportDuree", "ApportEcart"}},
      {shell::kGenreEnseignants, kOrdreChronologique, 15, 0,
       {"RessourcePrincipale", "Place", "Etat", "Duree", "DureePonderee", "DureeTotale", "DeploiementNiveau2", "Matiere",
        "RessourceSecondaire", "Salle", "ApportDuree", "ApportEcart"}},
      {shell::kGenreEnseignants, kOrdreParCours, 0, 0,
       {"RessourcePrincipale", "DeploiementNiveau2", "Matiere", "RessourceSecondaire", "Etat", "Place", "Duree"}},
      // The curriculum columns: classes only, by course and by typology.
      {shell::kGenreDiplomes, kOrdreParCours, 8, kRegroupementTypologie,
       {"RessourcePrincipale", "DeploiementNiveau2", "Matiere", "RessourceSecondaire", "Etat", "Place", "Duree",
        "CursusDuree", "CursusEcart"}},
      {shell::kGenreDiplomes, kOrdreParCours, 8, kRegroupementFamille,
       {"RessourcePrincipale", "DeploiementNiveau2", "Matiere", "RessourceSecondaire", "Etat", "Place", "Duree"}},
      {shell::kGenreDiplomes, kOrdreChronologique, 9, kRegroupementTypologie,
       {"RessourcePrincipale", "Place", "Etat", "Duree", "DeploiementNiveau2", "Matiere", "RessourceSecondaire", "Salle"}},
      {shell::kGenreRegroupements, kOrdreParCours, 15, kRegroupementTypologie,
       {"RessourcePrincipale", "DeploiementNiveau2", "Matiere", "RessourceSecondaire", "Salle", "Etat", "Place", "Duree"}},
      {shell::kGenreEleves, kOrdreChronologique, 1, 0,
       {"RessourcePrincipaleEleve", "Place", "Etat", "Duree", "DeploiementNiveau2", "Matiere", "RessourceSecondaire",
        "Salle"}},
  };
  // Names are compared as ordered lists, so the position of a column counts as much as its
  // presence.
  for (const Cas& c : cas)
    EXPECT_EQ(ColonnesCoursDeRessource(c.genre, c.ordre, c.colonnes, c.regroupement), c.attendues)
        << int(c.genre) << " " << int(c.ordre) << " " << int(c.colonnes) << " " << int(c.regroupement);
}

TEST(ColonnesCoursDeRessourceTest, WidthsComeFromTheScreenSlotAndTheColumnsAsked) {
  // Slot 4: duration 50, name 145, extra 60, subject 120, secondary 80.
  EXPECT_EQ(LargeurColonneCoursDeRessource("RessourcePrincipale", 4, 0, shell::kGenreEnseignants), 195);
  // The width of a column depends on the other columns asked for: showing the room takes 70 from
  // the main resource, 195 becoming 125.
  EXPECT_EQ(LargeurColonneCoursDeRessource("RessourcePrincipale", 4, 1, shell::kGenreEnseignants), 125);
  EXPECT_EQ(LargeurColonneCoursDeRessource("Matiere", 4, 0, shell::kGenreEnseignants), 180);
  EXPECT_EQ(LargeurColonneCoursDeRessource("Salle", 4, 1, shell::kGenreEnseignants), 110);
  EXPECT_EQ(LargeurColonneCoursDeRessource("Salle", 4, 9, shell::kGenreEnseignants), 60);
  // Room left by absent columns goes to others: with bit 1 alone, the three unset bits each give
  // 50, so 230. With all four bits set the column falls back to its base of 80.
  EXPECT_EQ(LargeurColonneCoursDeRessource("RessourceSecondaire", 4, 1, shell::kGenreEnseignants), 80 + 3 * 50);
  EXPECT_EQ(LargeurColonneCoursDeRessource("RessourceSecondaire", 4, 15, shell::kGenreEnseignants), 80);
  EXPECT_EQ(LargeurColonneCoursDeRessource("RessourceSecondaire", 4, 1, shell::kGenreDiplomes), 120 + 50);
  EXPECT_EQ(LargeurColonneCoursDeRessource("ApportEcart", 7, 8, shell::kGenreEnseignants), 60);
  // Value 7 leaves bit 8 unset, so the column is not asked for and its width is 0.
  EXPECT_EQ(LargeurColonneCoursDeRessource("ApportEcart", 7, 7, shell::kGenreEnseignants), 0);
  EXPECT_EQ(LargeurColonneCoursDeRessource("Place", 1, 0, shell::kGenreEnseignants), 85);
}

class PeriodeCoursDeRessourceTest : public test::AvecBasePlacement {};

TEST_F(PeriodeCoursDeRessourceTest, TheTwoDaysPullEachOther) {
  // One working week: both lists hold its working days.
  const TypeDomaineHebdomadaire semaines = S("[3]");
  const std::vector<int32_t> jours = JoursOuvresCDR();
  // Index 3 is chosen below, so at least four working days are needed for it to exist.
  ASSERT_GE(jours.size(), 4u);
  PeriodeCDR p;
  RemplirPeriodeCDR(p, semaines);
  EXPECT_EQ(p.IndexDebut, 0) << "the first working day by default";
  EXPECT_EQ(p.IndexFin, static_cast<int32_t>(jours.size()) - 1) << "the last working day by default";
  EXPECT_LT(p.Debut, p.Fin);
  ChoisirFinCDR(p, semaines, 1);
  EXPECT_EQ(p.IndexFin, 1);
  // A start after the end is pulled back to it; an end before the start is raised to it.
  ChoisirDebutCDR(p, semaines, 3);
  EXPECT_EQ(p.Debut, p.Fin);
  EXPECT_EQ(p.IndexDebut, 1);
  ChoisirFinCDR(p, semaines, 0);
  EXPECT_EQ(p.Fin, p.Debut);
  EXPECT_EQ(p.IndexFin, 1);
  // Filled again, the stored days are kept.
  RemplirPeriodeCDR(p, semaines);
  EXPECT_EQ(p.IndexDebut, 1);
  EXPECT_EQ(p.IndexFin, 1);
  // No working week: both lists empty.
  PeriodeCDR vide;
  RemplirPeriodeCDR(vide, kDomaineVide);
  // -1 means that nothing is selected, the lists having no day to point at.
  EXPECT_EQ(vide.IndexDebut, -1);
  EXPECT_EQ(vide.IndexFin, -1);
}

}  // namespace
}  // namespace velcor::ecrans

namespace velcor::ecrans {
namespace {

// The options window writes each option at once; what it offers depends on the kind of data.
class OptionsCoursDeRessourceTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    // The window writes into this global as soon as a box is clicked, so it is copied first and
    // put back in TearDown; otherwise a changed setting would carry over into later tests.
    avant_ = ReglagesOccupation;
    NouveauxParametresUtilisateur();
  }
  void TearDown() override {
    ReglagesOccupation = avant_;
    NouveauxParametresUtilisateur();
    AvecBasePlacement::TearDown();
  }
  ReglagesOccupationType avant_;
};

TEST_F(OptionsCoursDeRessourceTest, EachKindOffersItsColumnsAndTheCurriculumBoxFollowsTheOrderAndGrouping) {
  {
    // The inner block destroys the students' window before the classes' one is made, so the two do
    // not exist together.
    TFicheParamCoursDeRessource eleves(shell::kGenreEleves);
    // The window has not been shown, so isVisible would be false for every box; isHidden tells
    // which ones were explicitly hidden.
    EXPECT_FALSE(eleves.CheckBoxColSalle->isHidden());
    EXPECT_TRUE(eleves.CheckBoxColPonderation->isHidden());
    EXPECT_TRUE(eleves.CheckBoxTotal->isHidden());
    EXPECT_TRUE(eleves.CheckBoxCursus->isHidden());
  }
  TFicheParamCoursDeRessource classes(shell::kGenreDiplomes);
  EXPECT_TRUE(classes.CheckBoxColPonderation->isHidden());
  EXPECT_FALSE(classes.CheckBoxCursus->isHidden());
  EXPECT_EQ(classes.CheckBoxCursus->parentWidget(), classes.PanelChoixAffichage2) << "under the by-course typology";
  EXPECT_TRUE(classes.CheckBoxCursus->isEnabled()) << "by course and by typology at start";
  // The chronological order, then the family grouping, disable it without changing its bit.
  classes.RBOrdreChrono->click();
  EXPECT_EQ(ParametresUtilisateur().OrdreRapport(), kOrdreChronologique);
  EXPECT_FALSE(classes.CheckBoxCursus->isEnabled());
  // Disabling the box leaves bit 8 set in the stored options, so the choice is found again when
  // the order returns to by course.
  EXPECT_EQ(ParametresUtilisateur().ColonnesRapport() & 8, 8);
  classes.RBParCumul->click();
  EXPECT_TRUE(classes.CheckBoxCursus->isEnabled());
  // A grouping button under one order moves the matching one under the other.
  classes.RBFamille1->click();
  // The grouping is one stored option shown by two sets of buttons, one under each order, so both
  // sets must agree after a click on either.
  EXPECT_EQ(ParametresUtilisateur().NiveauRegroupementRapport(), kRegroupementFamille);
  EXPECT_TRUE(classes.RBFamille2->isChecked());
  EXPECT_FALSE(classes.RBTypologie2->isChecked());
  EXPECT_FALSE(classes.CheckBoxCursus->isEnabled());
  // A column box and a counting box write their options at once.
  classes.CheckBoxColSalle->click();
  // The box starts checked in new user parameters, so one click clears bit 1.
  EXPECT_EQ(ParametresUtilisateur().ColonnesRapport() & 1, 0);
  const bool feries = ReglagesOccupation.OccupationJoursFeries;
  classes.CheckBoxComptabiliserJoursFeries->click();
  // The value is compared with the one read just before the click, so the test does not depend on
  // the setting's default.
  EXPECT_NE(ReglagesOccupation.OccupationJoursFeries, feries);
  classes.show();
  // Pending events are handled first so that the window is laid out and painted before it is
  // captured.
  QApplication::processEvents();
  Capturer(classes, "options_cours_de_ressource_classes");
  TFicheParamCoursDeRessource enseignants(shell::kGenreEnseignants);
  enseignants.show();
  QApplication::processEvents();
  Capturer(enseignants, "options_cours_de_ressource_enseignants");
}

}  // namespace
}  // namespace velcor::ecrans
