// The extraction of resources: the flags of the resources' own relations and of the lines that
// show linked resources under their parent, the commands of the resource lists and the criteria of
// the "Extraire les ressources" window.

#include "courses/ExtractionRessources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "BaseLiens.h"
#include "courses/ExtractionMatieres.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/Eleves.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Sites.h"
#include "data/tables/SousFamilles.h"

namespace {

using velcor::test::Ressource;
using velcor::test::S;

// Resources: PROF 1, LABOS 2 (a room standing for three, holding B12), class 6A 3, group G1 4
// (holding 6A), room B12 5, TD1 6 (a part of 6A). Each is related to itself; 6A to TD1, LABOS to
// B12 and G1 to 6A.
class ExtractionDesRessources : public velcor::test::LiensCours {
 protected:
  using V = std::vector<uint32_t>;
  // The base fixture runs first because the tables it opens are needed by everything below. The
  // hooks, the current list and the display switches are globals, so they are emptied here as well
  // as in TearDown; a test that sets no list therefore runs with GenreListeExtraction at -1 and
  // with linked resources hidden everywhere.
  void SetUp() override {
    LiensCours::SetUp();
    ExtractionRessources = {};
    Extraction = {};
    GenreListeExtraction = -1;
    std::fill(std::begin(AffichageRessourcesLiees), std::end(AffichageRessourcesLiees), uint8_t{0});
    ASSERT_TRUE(CreerPartition("TD", 3));
    // CreerPartition leaves the new partition current, and its number is kept before the resource
    // table is written. TD1 is then completed on the record that InsererStocke has just left
    // current, which is why no search comes before NumeroPartition is set.
    const uint32_t partition = static_cast<uint32_t>(TablePartitions->Numero);
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreTD, "TD1", 6), 3360));
    TableRessources->NumeroPartition = partition;
    ASSERT_TRUE(XiModifier(TableRessources));
    for (uint32_t r = 1; r <= 6; ++r) ASSERT_TRUE(CreerRelationRessources(r, r));
    ASSERT_TRUE(CreerRelationRessources(3, 6));
    ASSERT_TRUE(CreerRelationRessources(2, 5));
    ASSERT_TRUE(CreerRelationRessources(4, 3));
    // Every flag starts at 0, and the modification counter is cleared last so that the writes of
    // the setup are not mistaken for those of the command under test.
    Regler("000000 000");
    modifiee = 0;
  }
  // The hooks are lambdas that capture locals of the test by reference, and those locals are gone
  // by now. They are emptied before the base fixture closes down, so nothing can call into them.
  void TearDown() override {
    ExtractionRessources = {};
    Extraction = {};
    GenreListeExtraction = -1;
    std::fill(std::begin(AffichageRessourcesLiees), std::end(AffichageRessourcesLiees), uint8_t{0});
    LiensCours::TearDown();
  }
  // The order is a contract: Drapeaux and Regler both walk this table, six own relations first and
  // then three lines. Adding or moving a pair shifts every flag string in the tests, as well as
  // the place of the space after the sixth character.
  static constexpr std::pair<uint32_t, uint32_t> kRelations[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},
                                                                  {6, 6}, {3, 6}, {2, 5}, {4, 3}};
  // The flags: own relations of PROF LABOS 6A G1 B12 TD1, then the lines 6A>TD1 LABOS>B12 G1>6A.
  static std::string Drapeaux() {
    // The search leaves the relation it finds current, so its flag is read straight from the table
    // buffer. With 6A and its line to TD1 in, the result is "001000 100"; a relation that does not
    // exist gives '-' instead of a digit.
    std::string s;
    for (const auto& [a, b] : kRelations) {
      // The length is 6 just once, before the seventh pair, because the added space brings it to 7
      // straight away.
      if (s.size() == 6) s += ' ';
      s += ChercherRelationRessources(a, b) ? static_cast<char>('0' + TableRelationsRessources->Extraite) : '-';
    }
    return s;
  }
  // Takes the same format as Drapeaux returns, with digits only, since a '-' would give a wrong
  // flag value. The relations must all exist, and the table ends on the last pair, G1 to 6A. A
  // failed assertion leaves this helper but not the test that called it.
  static void Regler(const std::string& drapeaux) {
    size_t i = 0;
    for (const auto& [a, b] : kRelations) {
      // Index 6 holds the space, so the first line reads its flag from index 7.
      if (i == 6) ++i;
      ASSERT_TRUE(ChercherRelationRessources(a, b));
      TableRelationsRessources->Extraite = static_cast<uint8_t>(drapeaux[i++] - '0');
      ASSERT_TRUE(XiModifier(TableRelationsRessources));
    }
  }
  // AjouterRessourceAExtraction takes no resource: it works on the current record, so the table
  // has to be placed first. It may visit the class or the room group on its way, hence the check
  // that the position has been put back.
  static void Ajouter(uint32_t r, uint8_t v) {
    ASSERT_TRUE(XiAllerA(TableRessources, r));
    AjouterRessourceAExtraction(v);
    EXPECT_EQ(XiNumeroCourant(TableRessources), r) << "the resource table ends where it started";
  }
  // MarquerExtractionLigne works on the current relation, so the search is what chooses the line.
  static void Marquer(uint32_t a, uint32_t b, uint8_t v) {
    ASSERT_TRUE(ChercherRelationRessources(a, b));
    MarquerExtractionLigne(v);
  }
  // The default subjects, MA and FR (labelled after them).
  void CreerMatieres() {
    // The default subjects come first, and the "ZZ" labels put MA and FR behind them in label
    // order. ResourcesOfTheSelectedCourses depends on this, as it needs a first subject that is
    // neither of the two.
    ASSERT_TRUE(CreerMatieresParDefaut());
    ASSERT_TRUE(CreerMatiere("MA", "ZZ Maths"));
    ma = XiNumeroCourant(TableMatieres);
    ASSERT_TRUE(CreerMatiere("FR", "ZZ Francais"));
    fr = XiNumeroCourant(TableMatieres);
  }
  uint32_t ma = 0, fr = 0;
  // A student, member of the resource (0: of none).
  static uint32_t Eleve(const std::string& nom, uint32_t ressource) {
    // The checks are EXPECT because an ASSERT cannot be used in a function that returns a value.
    // The record number is read before the membership is added, so it does not depend on where
    // that call leaves the student table.
    EXPECT_TRUE(CreerEleve(nom, "", 0));
    const uint32_t e = XiNumeroCourant(TableEleves);
    if (ressource != 0) {
      EXPECT_TRUE(AjouterEleveARessource(ressource, e));
    }
    return e;
  }
  // Walks the whole student table and moves its current record, so a caller that needs a position
  // must set it again afterwards.
  static V Marques() {
    V v;
    for (bool b = XiPremier(TableEleves, 0); b; b = XiSuivant(TableEleves, 0))
      if (TableEleves->Marque != 0) v.push_back(XiNumeroCourant(TableEleves));
    return v;
  }
  // The rows of the resource lists are known by the record number of their relation, not by that
  // of the resource: Relation(3, 3) is the row of 6A, and Relation(3, 6) the row of TD1 shown
  // under it. The call also makes that relation current.
  static uint32_t Relation(uint32_t a, uint32_t b) {
    EXPECT_TRUE(ChercherRelationRessources(a, b));
    return XiNumeroCourant(TableRelationsRessources);
  }
};

// Each case sets one list, its display switch and the flags before, runs one action and compares
// all nine flags, so that an unwanted change elsewhere shows up too.
TEST_F(ExtractionDesRessources, OneResourceOrOneLine) {
  struct Cas {
    const char* nom;
    int32_t liste;
    uint8_t montre;  // the list's kind shows linked resources
    const char* avant;
    // A plain function pointer is enough because the helpers are static and the lambdas capture
    // nothing.
    void (*action)();
    const char* apres;
  };
  const std::vector<Cas> cas = {
      {"a part enters through its class and its shown line", kGenreClasse, 1, "000000 000",
       [] { Ajouter(6, 1); }, "001000 100"},
      {"a line the list does not show stays", kGenreClasse, 0, "000000 000", [] { Ajouter(6, 1); }, "001000 000"},
      {"a class leaves with its lines, shown or not", kGenreClasse, 0, "001001 100", [] { Ajouter(3, 0); },
       "000001 000"},
      {"a room enters through its room group; the rooms list leaves lines alone", kGenreSalle, 1, "000000 000",
       [] { Ajouter(5, 1); }, "010000 000"},
      {"a group enters with its components' lines", kGenreGroupe, 1, "000000 000", [] { Ajouter(4, 1); },
       "000100 001"},
      {"a room's line in its group puts the room in, the line keeps 0", kGenreSalle, 0, "000000 000",
       [] { Marquer(2, 5, 1); }, "000010 000"},
      {"a room's line out takes the room out", kGenreSalle, 0, "000010 000", [] { Marquer(2, 5, 0); },
       "000000 000"},
      {"a hidden line is left as it is", kGenreClasse, 0, "001000 000", [] { Marquer(3, 6, 1); }, "001000 000"},
      {"a shown line enters", kGenreClasse, 1, "001000 000", [] { Marquer(3, 6, 1); }, "001000 100"},
      {"a list row of its own relation is its resource", kGenreClasse, 1, "000000 000",
       [] { ModifierExtractionLigneListe(Relation(3, 3), 1); }, "001000 100"},
      {"a list row of a line is the line", kGenreGroupe, 1, "000100 001",
       [] { ModifierExtractionLigneListe(Relation(4, 3), 0); }, "000100 000"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    GenreListeExtraction = c.liste;
    AffichageRessourcesLiees[c.liste] = c.montre;
    Regler(c.avant);
    // Regler leaves the table on its last pair. Moving to record 1 keeps an action from succeeding
    // merely because the relation it needed was already current.
    ASSERT_TRUE(XiAllerA(TableRelationsRessources, 1));
    // Cleared after Regler, whose writes must not count. The later check covers every case,
    // including the hidden line whose flags do not change: the command marks the base modified
    // there too.
    modifiee = 0;
    c.action();
    EXPECT_EQ(Drapeaux(), c.apres);
    EXPECT_GT(modifiee, 0) << "the base is marked modified";
    // The switches outlive the iteration, and a later case may use another list, so the one just
    // set is put back to hidden.
    AffichageRessourcesLiees[c.liste] = 0;
  }
}

// Runs the commands one after another on the same flags, so each expected string also depends on
// the state left by the command before it.
TEST_F(ExtractionDesRessources, ListCommands) {
  int tris = 0;
  std::vector<std::string> patience;
  ExtractionRessources.TrierListes = [&] { ++tris; };
  Extraction.MontrerPatience = [&](const char* cle) { patience.push_back(cle); };
  GenreListeExtraction = kGenreClasse;
  AffichageRessourcesLiees[kGenreClasse] = 1;

  // The argument becomes the whole extraction rather than an addition to it. Naming 6A sets its
  // own relation and then the line the classes list shows; the empty list that follows takes both
  // out again.
  DefinirExtractionRessources({1680});
  EXPECT_EQ(Drapeaux(), "001000 100") << "6A in, TD1 out as a resource, its line shown in";
  DefinirExtractionRessources({});
  EXPECT_EQ(Drapeaux(), "000000 000");

  ExtraireToutesLesRessources();
  EXPECT_EQ(Drapeaux(), "001000 100");
  EnleverSelectionRessources({Relation(3, 6)});
  EXPECT_EQ(Drapeaux(), "001000 000");
  ExtraireSelectionRessources({Relation(3, 6)});
  EXPECT_EQ(Drapeaux(), "000000 100") << "every class out, then the selected line in";
  // Five commands have run by now and the sort hook was called twice, so not every change of the
  // flags sorts the lists.
  EXPECT_EQ(tris, 2);
  GenreListeExtraction = kGenreGroupe;
  ExtraireToutesLesRessources();
  EXPECT_EQ(Drapeaux(), "000100 100") << "the groups list does not show its classes";

  // The lines follow the showing of the list; the selected rows still in are selected again.
  std::vector<uint32_t> choisies;
  // This hook searches the relation table and so moves its current record. The command that calls
  // it cannot count on finding its position unchanged afterwards.
  ExtractionRessources.LignesSelectionnees = [&] { return V{Relation(3, 6), Relation(1, 1), Relation(3, 3)}; };
  ExtractionRessources.SelectionnerLignes = [&](const V& v) { choisies = v; };
  Regler("001000 000");
  ReappliquerExtractionRessources(kGenreClasse);
  EXPECT_EQ(Drapeaux(), "001000 100");
  // Of the three selected rows, that of PROF is dropped because its flag is 0. The other two are
  // handed back in the order in which they were selected.
  EXPECT_EQ(choisies, (V{Relation(3, 6), Relation(3, 3)}));
  // The hook has been collecting since the start of the test, so a single entry also shows that
  // the earlier commands opened no wait window.
  EXPECT_EQ(patience, (std::vector<std::string>{"SupConstExtraction_en_cours_...7"}));
  Regler("000000 000");
  ReappliquerExtractionRessources(kGenreClasse);
  EXPECT_EQ(Drapeaux(), "000000 000") << "the line of a class out of the extraction does not come in";
  // With the switch off, reapplying clears the line flag and keeps that of the class: "001000 100"
  // becomes "001000 000".
  AffichageRessourcesLiees[kGenreClasse] = 0;
  Regler("001000 100");
  ReappliquerExtractionRessources(kGenreClasse);
  EXPECT_EQ(Drapeaux(), "001000 000") << "a list that no longer shows its parts";
  Regler("000100 000");
  ReappliquerExtractionRessources(kGenreEnseignant);
  EXPECT_EQ(Drapeaux(), "000100 000") << "only the lists of classes and groups";
}

// Present: a placed course other than a whole course on the link's weeks within the weeks
// considered. B12 has one on weeks 3 and 4, TD1 one on weeks 1 and 2; LABOS none.
TEST_F(ExtractionDesRessources, PresentResourcesAndTeachersOverTheirHours) {
  // What counts is the weeks of the link, not those of the course: this one runs over weeks 1 to 4
  // but holds B12 on 3 and 4 only. The last course is a whole course, so LABOS is linked to a
  // course without being present.
  const uint32_t c = Cours(102, "[1..4]");
  ASSERT_TRUE(AjouterRessourceAuCours(c, 5, S("[3,4]")));
  const uint32_t d = Cours(204, "[1..2]");
  ASSERT_TRUE(AjouterRessourceAuCours(d, 6, S("[1,2]")));
  const uint32_t e = Cours(306, "[1..2]", false, kGenreCoursEntier);
  ASSERT_TRUE(AjouterRessourceAuCours(e, 2, S("[1,2]")));
  // Everything starts in, so a 0 in the result is something the command took out. On the rooms
  // list only LABOS and B12 can change.
  Regler("111111 111");
  GenreListeExtraction = kGenreSalle;
  ExtraireRessourcesPresentes();
  EXPECT_EQ(Drapeaux(), "101111 111") << "a whole course makes no room present; the rooms list leaves the lines alone";
  // B12 is linked on weeks 3 and 4, which do not meet weeks 1 and 2, so it leaves as well.
  DefinirSemainesPeriode(S("[1,2]"));
  ExtraireRessourcesPresentes();
  EXPECT_EQ(Drapeaux(), "101101 111");
  DefinirSemainesPeriode(kDomaineComplet);
  GenreListeExtraction = kGenreClasse;
  AffichageRessourcesLiees[kGenreClasse] = 1;
  ExtraireRessourcesPresentes();
  EXPECT_EQ(Drapeaux(), "100101 111") << "6A has no course of its own, its part TD1 has";

  EXPECT_FALSE(ExtraireEnseignantsDepassementT1(0)) << "without the hour accounting nothing changes";
  EXPECT_EQ(Drapeaux(), "100101 111");
  std::vector<bool> demandes;
  // Stands in for the hour accounting. It reports an excess on week 5 when asked by cycle and no
  // week otherwise, so PROF is expected out after argument 0 and in after argument 1.
  ExtractionRessources.DepassementT1EnseignantCourant = [&](bool parCycle) {
    demandes.push_back(parCycle);
    return parCycle ? S("[5]") : TypeDomaineHebdomadaire{};
  };
  // The result tells that the command could run, not that it found a teacher: it is true here
  // although PROF leaves.
  EXPECT_TRUE(ExtraireEnseignantsDepassementT1(0));
  EXPECT_EQ(Drapeaux(), "000101 111");
  EXPECT_TRUE(ExtraireEnseignantsDepassementT1(1));
  EXPECT_EQ(Drapeaux(), "100101 111");
  // PROF is the one teacher, so each command asks exactly once, with its argument turned into the
  // flag.
  EXPECT_EQ(demandes, (std::vector<bool>{false, true}));
}

// The courses of the selected rows of a resource list, and of the selected subjects, in the three
// modes.
TEST_F(ExtractionDesRessources, CoursesOfTheSelectedRowsOrSubjects) {
  CreerMatieres();
  // Cours leaves the new course current, which lets the subject be written without a search. The
  // number is kept before a resource is linked.
  auto cours = [&](int32_t ident, uint32_t matiere, uint32_t ressource) {
    const uint32_t n = Cours(ident, "[1..4]");
    TableCours->Matiere = matiere;
    XiModifier(TableCours);
    if (ressource != 0) {
      EXPECT_TRUE(AjouterRessourceAuCours(n, ressource, S("[3]")));
    }
    return n;
  };
  // One course for each path: MA with the part TD1, FR with the teacher, and MA with no resource
  // at all, which can be reached by its subject but never by a row.
  const uint32_t c = cours(102, ma, 6), d = cours(204, fr, 1), e = cours(306, ma, 0);
  auto extraits = [] {
    V v;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
      if (TableCours->DansExtraction != 0) v.push_back(XiNumeroCourant(TableCours));
    return v;
  };
  int onglets = 0, patiences = 0;
  Extraction.MontrerOngletCours = [&] { ++onglets; };
  Extraction.MontrerPatience = [&](const char*) { ++patiences; };
  // Starting with every course in proves that the extract mode takes out what does not match,
  // rather than just adding what does.
  ExtraireTousLesCours();

  ExtraireCoursDesRessources(kModeExtraire, {Relation(3, 3)});
  EXPECT_EQ(extraits(), (V{c})) << "a class whose list hides its parts brings them";
  // The switch changes what the row of a class means. While parts are hidden, the row of 6A stands
  // for the class and its parts; once they have rows of their own, it stands for the class alone.
  AffichageRessourcesLiees[kGenreClasse] = 1;
  ExtraireCoursDesRessources(kModeExtraire, {Relation(3, 3)});
  EXPECT_TRUE(extraits().empty()) << "the class alone has no course";
  ExtraireCoursDesRessources(kModeAjouter, {Relation(1, 1)});
  ExtraireCoursDesRessources(kModeAjouter, {Relation(3, 6)});
  EXPECT_EQ(extraits(), (V{c, d}));
  ExtraireCoursDesRessources(kModeEnlever, {Relation(1, 1)});
  EXPECT_EQ(extraits(), (V{c}));
  // Five commands, five tabs and five wait windows, so ExtraireTousLesCours opened neither. The
  // removal among them did show the wait window, unlike the removal by subject further down.
  EXPECT_EQ(onglets, 5);
  EXPECT_EQ(patiences, 5);

  ExtraireCoursDesMatieres(kModeExtraire, {ma});
  EXPECT_EQ(extraits(), (V{c, e}));
  ExtraireCoursDesMatieres(kModeAjouter, {fr});
  EXPECT_EQ(extraits(), (V{c, d, e}));
  ExtraireCoursDesMatieres(kModeEnlever, {ma});
  EXPECT_EQ(extraits(), (V{d}));
  EXPECT_EQ(patiences, 7) << "taking courses out runs without the wait window";
  EXPECT_EQ(onglets, 8);
}

// On the students list a row is a student, in the extraction when marked; his courses are those of
// every class, part and option he belongs to. Ana is in 6A and its part TD1, Bob in nothing.
TEST_F(ExtractionDesRessources, TheStudentsList) {
  const uint32_t c = Cours(102, "[1..4]");
  ASSERT_TRUE(AjouterRessourceAuCours(c, 6, S("[3]")));
  const uint32_t d = Cours(204, "[1..4]");
  ASSERT_TRUE(AjouterRessourceAuCours(d, 3, S("[1]")));
  const uint32_t e = Cours(306, "[1..4]");
  ASSERT_TRUE(AjouterRessourceAuCours(e, 1, S("[1]")));
  // Ana is put in 6A here and in TD1 just below, so her courses come from two memberships. The
  // course of PROF is linked to no class and must never be brought by a student.
  const uint32_t ana = Eleve("Ana", 3), bob = Eleve("Bob", 0), cid = Eleve("Cid", 0);
  ASSERT_TRUE(AjouterEleveARessource(6, ana));
  auto extraits = [] {
    V v;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
      if (TableCours->DansExtraction != 0) v.push_back(XiNumeroCourant(TableCours));
    return v;
  };
  // The students list hands its selected rows as the resource lists do.
  V lignes;
  // The hook reads the variable by reference, so assigning to it is enough to change the
  // selection.
  ExtractionRessources.LignesSelectionnees = [&] { return lignes; };
  // From here on the numbers passed to the commands are student records, where a resource list
  // would pass relation records. The current list alone decides how they are read.
  GenreListeExtraction = kListeExtractionEleves;
  ExtraireTousLesCours();

  lignes = {ana};
  ExtraireCoursDesRessources(kModeExtraire, ExtractionRessources.LignesSelectionnees());
  EXPECT_EQ(extraits(), (V{c, d}));
  lignes = {bob};
  ExtraireCoursDesRessources(kModeExtraire, ExtractionRessources.LignesSelectionnees());
  EXPECT_TRUE(extraits().empty()) << "a student in no class brings no course";
  // PROF's flag is set as a witness: if a student command touched the resources, the later
  // comparisons with "100000 000" would fail.
  Regler("100000 000");
  ExtraireCoursDesRessources(kModeAjouter, {ana, bob});
  EXPECT_EQ(extraits(), (V{c, d}));
  // With all three courses in, removing Ana's takes out those of TD1 and 6A and leaves that of
  // PROF.
  ExtraireTousLesCours();
  ExtraireCoursDesRessources(kModeEnlever, {ana});
  EXPECT_EQ(extraits(), (V{e}));
  EXPECT_EQ(Drapeaux(), "100000 000") << "the resources' own flags are left alone";

  // The menu's resource column marks the students; the resources' flags are left alone.
  int tris = 0;
  ExtractionRessources.TrierListes = [&] { ++tris; };
  ExtraireToutesLesRessources();
  EXPECT_EQ(Marques(), (V{ana, bob, cid}));
  EnleverSelectionRessources({bob});
  EXPECT_EQ(Marques(), (V{ana, cid}));
  modifiee = 0;
  // Extracting a selection replaces the marks: Ana and Cid lose theirs and Bob gets his back.
  ExtraireSelectionRessources({bob});
  EXPECT_EQ(Marques(), (V{bob}));
  EXPECT_GT(modifiee, 0);
  EXPECT_EQ(Drapeaux(), "100000 000");
  EXPECT_EQ(tris, 0) << "the resource lists are not sorted for the students'";
  modifiee = 0;
  ExtraireRessourcesPresentes();
  EXPECT_EQ(Marques(), (V{bob})) << "present resources mean nothing for students";
  EXPECT_EQ(modifiee, 0);

  // On a resource list the rows are relations again.
  GenreListeExtraction = kGenreClasse;
  // The row is TD1 itself, so the course linked to 6A is not brought although TD1 is a part of
  // that class.
  ExtraireCoursDesRessources(kModeExtraire, {Relation(6, 6)});
  EXPECT_EQ(extraits(), (V{c}));
}

// From the grid or a planning: the relations of the resources of the selected blocks' courses go
// in as list rows would, every other relation leaves.
TEST_F(ExtractionDesRessources, ResourcesOfTheGridsSelectedBlocks) {
  const uint32_t c = Cours(102, "[1..4]");
  ASSERT_TRUE(AjouterRessourceAuCours(c, 6, S("[3]")));
  ASSERT_TRUE(AjouterRessourceAuCours(c, 5, S("[1]")));
  const uint32_t d = Cours(204, "[1..4]");
  ASSERT_TRUE(AjouterRessourceAuCours(d, 3, S("[1]")));
  int tris = 0;
  ExtractionRessources.TrierListes = [&] { ++tris; };
  // All flags are set so that the refused call can be seen to clear nothing, and the next one to
  // clear everything that no block calls for.
  Regler("111111 111");
  EXPECT_FALSE(ExtraireRessourcesDesBlocsSelectionnes()) << "no grid, no blocks";
  EXPECT_EQ(Drapeaux(), "111111 111");

  // The braces make a list holding the one course c; parentheses would make a list of c zeros.
  V blocs{c};
  Extraction.CoursDesBlocsSelectionnes = [&] { return blocs; };
  EXPECT_TRUE(ExtraireRessourcesDesBlocsSelectionnes());
  EXPECT_EQ(Drapeaux(), "000011 000") << "B12 and TD1 in on their own relations; LABOS and 6A stay out";
  AffichageRessourcesLiees[kGenreClasse] = 1;
  EXPECT_TRUE(ExtraireRessourcesDesBlocsSelectionnes());
  EXPECT_EQ(Drapeaux(), "000011 100") << "the classes list shows TD1 under 6A";
  blocs = {d};
  AffichageRessourcesLiees[kGenreGroupe] = 1;
  EXPECT_TRUE(ExtraireRessourcesDesBlocsSelectionnes());
  EXPECT_EQ(Drapeaux(), "001000 001") << "6A in, and its line under G1";
  // Four calls, three sorts: the one refused for want of a grid did not reach the lists.
  EXPECT_EQ(tris, 3);
  EXPECT_GT(modifiee, 0);
}

// From the courses view: the resources of the selected courses on the weeks considered, with the
// class of a part and the room group of a room; their students marked; the subjects of the courses.
TEST_F(ExtractionDesRessources, ResourcesOfTheSelectedCourses) {
  CreerMatieres();
  // The first subject in label order keeps its flag whatever the courses are, so it must differ
  // from MA and FR or the checks on those two would prove nothing.
  ASSERT_TRUE(XiPremier(TableMatieres, kIndexMatiereLibelleCode));
  const uint32_t premiere = XiNumeroCourant(TableMatieres);
  ASSERT_NE(premiere, ma);
  ASSERT_NE(premiere, fr);
  // The flags are set against the expected result, MA out and the rest in, so that both the entry
  // of MA and the exit of FR need a real write.
  for (bool b = XiPremier(TableMatieres, 0); b; b = XiSuivant(TableMatieres, 0)) {
    TableMatieres->DansExtraction = XiNumeroCourant(TableMatieres) == ma ? 0 : 1;
    XiModifier(TableMatieres);
  }
  const uint32_t c = Cours(102, "[1..4]");
  TableCours->Matiere = ma;
  XiModifier(TableCours);
  ASSERT_TRUE(AjouterRessourceAuCours(c, 1, S("[1..4]")));
  ASSERT_TRUE(AjouterRessourceAuCours(c, 6, S("[1,2]")));
  ASSERT_TRUE(AjouterRessourceAuCours(c, 5, S("[3,4]")));
  const uint32_t d = Cours(204, "[1..4]");
  TableCours->Matiere = fr;
  XiModifier(TableCours);
  ASSERT_TRUE(AjouterRessourceAuCours(d, 4, S("[1..4]")));
  Regler("111111 111");
  // Ana in TD1, Bob in 6A, Cid in nothing but marked before.
  const uint32_t ana = Eleve("Ana", 6), bob = Eleve("Bob", 3), cid = Eleve("Cid", 0);
  // MarquerEleve acts on the current student, hence the move to Cid. His mark must be gone after
  // the command, which shows that the old marks are cleared first.
  ASSERT_TRUE(XiAllerA(TableEleves, cid));
  MarquerEleve(true);

  ExtraireRessourcesDeLaSelection({c});
  EXPECT_EQ(Drapeaux(), "111011 000") << "LABOS for B12, 6A for TD1; G1 and every line out";
  EXPECT_EQ(Marques(), (V{ana, bob})) << "the students of the part and of its class";
  auto extraite = [](uint32_t m) { return XiAllerA(TableMatieres, m) && TableMatieres->DansExtraction != 0; };
  EXPECT_TRUE(extraite(ma));
  EXPECT_FALSE(extraite(fr));
  EXPECT_TRUE(extraite(premiere)) << "the first subject keeps its flag";

  // On weeks 1 and 2 the course holds PROF and TD1 but not B12. LABOS came in only through B12, so
  // it leaves too, while 6A stays through TD1.
  DefinirSemainesPeriode(S("[1,2]"));
  ExtraireRessourcesDeLaSelection({c});
  EXPECT_EQ(Drapeaux(), "101001 000") << "B12 is not linked on weeks 1 and 2";
  DefinirSemainesPeriode(kDomaineComplet);
}

TEST_F(ExtractionDesRessources, CriteriaPickTheResourcesOfEachMode) {
  // LABOS and B12 apart, so that each room has its own site: B12 on site 3, LABOS on none (the
  // default site). PROF and LABOS owned by ABC; B12 protected and owned by DUP; 6A owned by XYZ.
  ASSERT_TRUE(SupprimerRelationsEntreRessources(2, 5));
  ASSERT_TRUE(CreerSitesParDefaut());
  // The lambdas of the case table are plain function pointers and can reach only variables of
  // static storage. Declaration and assignment are kept apart because a static initializer would
  // run once, whereas the value belongs to the base of this run. The family variables below follow
  // the same rule.
  static uint32_t siteParDefaut;
  siteParDefaut = SiteParDefautOuAucun(kGenreSalle);
  ASSERT_NE(siteParDefaut, 0u);
  ASSERT_NE(siteParDefaut, 3u);
  auto changer = [](uint32_t r, auto action) {
    ASSERT_TRUE(XiAllerA(TableRessources, r));
    action(*TableRessources);
    ASSERT_TRUE(XiModifier(TableRessources));
  };
  changer(1, [](TypeRessource& r) { EcrireChaineCourte(r.Proprietaire, kLongueurProprietaire, "ABC"); });
  changer(2, [](TypeRessource& r) { EcrireChaineCourte(r.Proprietaire, kLongueurProprietaire, "ABC"); });
  changer(3, [](TypeRessource& r) { EcrireChaineCourte(r.Proprietaire, kLongueurProprietaire, "XYZ"); });
  changer(5, [](TypeRessource& r) {
    EcrireChaineCourte(r.Proprietaire, kLongueurProprietaire, "DUP");
    r.Salle.Protection = 1;
    r.Salle.Site = 3;
  });
  // B12 takes a course at slots 10 and 11; LABOS is unavailable at 30 and 31.
  const uint32_t c = Cours(102, "[1..4]");
  TableCours->Place = 10;
  TableCours->Duree = 2;
  XiModifier(TableCours);
  ASSERT_TRUE(AjouterRessourceAuCours(c, 5, S("[1..4]")));
  *TableIndisponibilitesRessources = TypeIndisponibilite{24, kGenreIndisponibilite, 2, 30, 31, S("[1..52]")};
  ASSERT_TRUE(XiInserer(TableIndisponibilitesRessources));
  // A family of rooms: B12 in "Labos".
  ASSERT_TRUE(CreerFamille(kFamilleSalles, "Usage"));
  const uint32_t usage = XiNumeroCourant(TableFamilles);
  ASSERT_TRUE(CreerSousFamille("Labos", usage));
  const uint32_t labos = XiNumeroCourant(TableSousFamilles);
  ASSERT_TRUE(CreerRelationFamille(labos, 5));

  struct Cas {
    const char* nom;
    int32_t liste;
    // Changes a fresh set of criteria, so whatever a case does not mention keeps its default.
    void (*regler)(TCriteresRessources&);
    uint8_t mode;
    bool limite;
    V avant;  // the list's resources in before
    V apres;
  };
  static uint32_t famille = 0, sousFamille = 0;
  famille = usage;
  sousFamille = labos;
  // Protection is what separates the user cases: XYZ gets LABOS, which ABC owns without protecting
  // it, but not B12; DUP gets both, as owner of B12. G1 has no owner of its own, so "XYZ" takes it
  // out unless linked resources count, when 6A answers for it. The limited case starts with B12 in
  // and, without any criterion, cannot bring LABOS.
  const std::vector<Cas> cas = {
      {"no criterion", kGenreSalle, [](TCriteresRessources&) {}, kModeExtraire, false, {}, {2, 5}},
      {"owner", kGenreSalle, [](TCriteresRessources& k) { k.Proprietaire = "ABC"; }, kModeExtraire, false, {2, 5},
       {2}},
      {"open to a user", kGenreSalle, [](TCriteresRessources& k) { k.Utilisateur = "XYZ"; }, kModeExtraire, false,
       {}, {2}},
      {"the owner reaches a protected room", kGenreSalle,
       [](TCriteresRessources& k) { k.Utilisateur = "DUP"; }, kModeExtraire, false, {}, {2, 5}},
      {"a course on a cell", kGenreSalle, [](TCriteresRessources& k) { k.CellulesOccupees = {11, 40}; },
       kModeExtraire, false, {}, {5}},
      {"neither course nor unavailability on the cells", kGenreSalle,
       [](TCriteresRessources& k) { k.CellulesLibres = {11}; }, kModeExtraire, false, {}, {2}},
      {"free of an unavailability", kGenreSalle, [](TCriteresRessources& k) { k.CellulesLibres = {31}; },
       kModeExtraire, false, {}, {5}},
      {"a sub-family", kGenreSalle,
       [](TCriteresRessources& k) {
         k.Famille = famille;
         k.SousFamilles = {sousFamille};
       },
       kModeExtraire, false, {}, {5}},
      {"without sub-family", kGenreSalle,
       [](TCriteresRessources& k) {
         k.Famille = famille;
         k.SansSousFamille = true;
       },
       kModeExtraire, false, {}, {2}},
      {"the room's site", kGenreSalle, [](TCriteresRessources& k) { k.Sites.Ajouter(3); }, kModeExtraire, false,
       {}, {5}},
      {"the default site", kGenreSalle, [](TCriteresRessources& k) { k.Sites.Ajouter(siteParDefaut); }, kModeExtraire, false,
       {}, {2}},
      {"sites do not filter teachers", kGenreEnseignant, [](TCriteresRessources& k) { k.Sites.Ajouter(3); },
       kModeExtraire, false, {}, {1}},
      {"a group by itself", kGenreGroupe, [](TCriteresRessources& k) { k.Proprietaire = "XYZ"; }, kModeExtraire,
       false, {4}, {}},
      {"a group through its class", kGenreGroupe,
       [](TCriteresRessources& k) {
         k.Proprietaire = "XYZ";
         k.AvecRessourcesLiees = true;
       },
       kModeExtraire, false, {}, {4}},
      {"limited to the extracted", kGenreSalle, [](TCriteresRessources&) {}, kModeExtraire, true, {5}, {5}},
      {"add", kGenreSalle, [](TCriteresRessources& k) { k.Proprietaire = "ABC"; }, kModeAjouter, false, {5},
       {2, 5}},
      {"remove", kGenreSalle, [](TCriteresRessources& k) { k.Proprietaire = "ABC"; }, kModeEnlever, false, {2, 5},
       {5}},
  };
  int selections = 0;
  // The selection is empty, yet the list must still be told once per command, so the restoring
  // does not depend on there being rows.
  ExtractionRessources.LignesSelectionnees = [] { return V{}; };
  ExtractionRessources.SelectionnerLignes = [&](const V&) { ++selections; };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    GenreListeExtraction = c.liste;
    // Sets all six resources, not just those of the list, so nothing is carried over from the case
    // before.
    for (uint32_t r = 1; r <= 6; ++r) {
      ASSERT_TRUE(ChercherRelationPropre(r));
      TableRelationsRessources->Extraite = std::find(c.avant.begin(), c.avant.end(), r) != c.avant.end() ? 1 : 0;
      ASSERT_TRUE(XiModifier(TableRelationsRessources));
    }
    TCriteresRessources k;
    c.regler(k);
    selections = 0;
    AppliquerCriteresRessources(k, c.mode, c.limite);
    V extraites;
    // Only resources of the list's kind are gathered, as the expected lists name no others.
    for (uint32_t r = 1; r <= 6; ++r)
      if (GenreDeLaRessource(r) == c.liste && ChercherRelationPropre(r) && TableRelationsRessources->Extraite != 0)
        extraites.push_back(r);
    EXPECT_EQ(extraites, c.apres);
    EXPECT_EQ(selections, 1) << "the list's selection is restored";
  }
}

}  // namespace
