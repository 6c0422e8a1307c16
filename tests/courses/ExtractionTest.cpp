// The extraction of courses: a whole course and its fractions move together, removing a selection
// reports the fractions it cannot take out alone, named extractions are stored and recalled as
// marks, and the criteria of the "Extraire les cours" window pick the courses of each mode.

#include "courses/Extraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BaseLiens.h"
#include "courses/CriteresCours.h"
#include "courses/FractionsCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/ParametresBase.h"
#include "data/tables/JoursFeries.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"

namespace {

using velcor::test::S;

// A whole course (record 1) split into three fractions (2 to 4) and two simple courses (5, 6), all
// visible, in the period and out of the extraction.
class Extractions : public velcor::test::LiensCours {
 protected:
  // The creation order fixes the record numbers, and Extraits lists courses in the table's order,
  // so the expected lists are written in that order too. The fractions are linked once all the
  // courses exist, and the counter is cleared last so that the setup's own writes do not count.
  void SetUp() override {
    LiensCours::SetUp();
    Extraction = {};
    entier = Nouveau(102, "[1..30]", kGenreCoursEntier);
    f1 = Nouveau(204, "[1..10]", kGenreFraction);
    f2 = Nouveau(306, "[11..20]", kGenreFraction);
    f3 = Nouveau(408, "[21..30]", kGenreFraction);
    simple = Nouveau(510, "[1..5]");
    autre = Nouveau(612, "[6..9]");
    for (uint32_t f : {f1, f2, f3}) ASSERT_TRUE(LierFractionAuCoursEntier(entier, f));
    modifiee = 0;
  }
  // The hooks hold references to locals of the finished test, so they are dropped before the base
  // fixture closes down.
  void TearDown() override {
    Extraction = {};
    LiensCours::TearDown();
  }
  uint32_t Nouveau(int32_t ident, const char* semaines, uint8_t genre = kGenreCoursSimple) {
    const uint32_t c = Cours(ident, semaines, false, genre);
    // Cours leaves the new course current, so the flags are written without a search. They are set
    // explicitly because the tests start from visible courses, in the period and not extracted.
    TableCours->Visible = TableCours->DansPeriode = 1;
    TableCours->DansExtraction = 0;
    XiModifier(TableCours);
    return c;
  }
  // Writes both fields on every call: leaving out the marks sets them to 0, it does not keep them.
  // The course also stays current afterwards, which the propagation check relies on. Siblings are
  // not touched, so a split course can be put in a mixed state on purpose.
  void Regler(uint32_t cours, uint8_t extraction, uint8_t marques = 0) {
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    TableCours->DansExtraction = extraction;
    TableCours->Marques = marques;
    XiModifier(TableCours);
  }
  // Reads the stored flags by walking the whole table, and so moves the current course.
  static std::vector<uint32_t> Extraits() {
    std::vector<uint32_t> v;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
      if (TableCours->DansExtraction != 0) v.push_back(XiNumeroCourant(TableCours));
    return v;
  }
  using V = std::vector<uint32_t>;
  uint32_t entier = 0, f1 = 0, f2 = 0, f3 = 0, simple = 0, autre = 0;
};

TEST_F(Extractions, AFractionCarriesItsWholeCourseAndSiblings) {
  // The command takes the current course, here the middle fraction, so the whole course has to be
  // found from a part and the position given back at the end.
  ASSERT_TRUE(XiAllerA(TableCours, f2));
  ModifierExtractionCoursCourant(true, false);
  EXPECT_EQ(XiNumeroCourant(TableCours), f2) << "the course table ends where it started";
  EXPECT_EQ(Extraits(), (V{entier, f1, f2, f3}));
  // Four records were written, but the base is marked modified once.
  EXPECT_EQ(modifiee, 1);

  // Already in: nothing unless forced.
  ModifierExtractionCoursCourant(true, false);
  // The count is still 1: asking for the value a course already has stops before anything is
  // written.
  EXPECT_EQ(modifiee, 1);

  // The selection commands go through the same rule, by whole course.
  AjouterSelectionCours({simple});
  EXPECT_EQ(Extraits(), (V{entier, f1, f2, f3, simple}));
  // Extracting replaces where adding keeps: `simple` leaves, while f3 alone is enough to hold its
  // whole course and both siblings in.
  ExtraireSelectionCours({f3});
  EXPECT_EQ(Extraits(), (V{entier, f1, f2, f3}));
  // This command takes the identifiers given to Nouveau, 612 being that of `autre`, whereas the
  // selection commands take record numbers.
  DefinirExtractionCours({612, 999});
  EXPECT_EQ(Extraits(), (V{autre})) << "an id that no longer exists is passed over";
  ExtraireTousLesCours();
  EXPECT_EQ(Extraits().size(), 6u);

  // A fraction that arrives from an order takes its whole course's value (visible and extracted).
  Regler(entier, 0);
  // f1 is put in against its whole course, and f2 and f3 are still in from the command above. The
  // propagation runs from f1 and spreads the 0 of the whole course, so all three fractions leave,
  // not just the current one.
  Regler(f1, 1);
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  // This call installs the hook in SuiviCours, so it has to come before the hook is used; the
  // assertion after it keeps an empty function from being called.
  InitialiserModuleExtraction();
  ASSERT_TRUE(SuiviCours.PropagerExtractionFraction);
  SuiviCours.PropagerExtractionFraction();
  EXPECT_EQ(Extraits(), (V{simple, autre}));
}

TEST_F(Extractions, RemovingASelectionReportsTheFractionsItCannotTakeOut) {
  const std::string un = TraduireCle("SupTraiterCoursCoursNaPasEteTraite");
  const std::string plusieurs = TraduireCle("SupTraiterCoursCoursNOntPasEteTraites");
  const std::string aucun = TraduireCle("SupTraiterCoursAucunAEteTraite");
  // The texts must exist, because an empty expected message means "no message" in the loop below:
  // without its text, the case where nothing is treated would turn into one expecting silence.
  ASSERT_FALSE(un.empty());
  ASSERT_FALSE(plusieurs.empty());
  ASSERT_FALSE(aucun.empty());
  // Holds what goes in and the three things the command must get right: the courses left, the
  // message and the list of those it could not treat.
  struct Cas {
    const char* nom;
    std::vector<uint32_t> selection;
    std::vector<uint32_t> restants;
    std::string message;
    std::vector<uint32_t> nonTraites;
  };
  // A fraction leaves only if its whole course or every sibling is selected too, in whatever
  // order. The message depends on the number left over: one gives "1 " and the singular, even if
  // nothing was treated; several give the count and the plural if something else left, such as "2
  // " with `autre` gone, or else the sentence without a number.
  const std::vector<Cas> cas = {
      {"one fraction alone", {f1}, {entier, f1, f2, f3, simple, autre}, "1 " + un, {f1}},
      {"every sibling", {f2, f1, f3}, {simple, autre}, "", {}},
      {"the whole course", {entier}, {simple, autre}, "", {}},
      {"a simple course and a lone fraction", {simple, f3}, {entier, f1, f2, f3, autre}, "1 " + un, {f3}},
      {"two fractions, nothing treated", {f1, f2}, {entier, f1, f2, f3, simple, autre}, aucun, {f1, f2}},
      {"two fractions and a course", {f1, autre, f2}, {entier, f1, f2, f3, simple}, "2 " + plusieurs, {f1, f2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case starts with all six courses in, so those remaining are exactly the ones the
    // command did not take out.
    ExtraireTousLesCours();
    std::vector<std::string> informations;
    // 9999 is no course of the base, so finding it afterwards proves the hook was not called,
    // which an empty list could not tell from a call with nothing.
    std::vector<uint32_t> selectionnes = {9999};
    Extraction.Informer = [&](const std::string& t) { informations.push_back(t); };
    Extraction.SelectionnerCours = [&](const std::vector<uint32_t>& v) { selectionnes = v; };
    const ResultatEnlevement r = EnleverSelectionCours(c.selection);
    EXPECT_EQ(Extraits(), c.restants);
    EXPECT_EQ(r.NonTraites, c.nonTraites);
    if (c.message.empty()) {
      EXPECT_TRUE(informations.empty());
      EXPECT_EQ(selectionnes, (V{9999})) << "the selection is left alone when everything was treated";
    } else {
      EXPECT_EQ(informations, (std::vector<std::string>{c.message}));
      EXPECT_EQ(selectionnes, c.nonTraites) << "the untreated courses stay selected";
    }
  }
}

// From the grid or a planning: after confirmation, the selected blocks' courses become the
// extraction or leave it, a fraction standing for its whole course.
TEST_F(Extractions, CoursesOfTheGridsSelectedBlocks) {
  const std::string extraire = TraduireCle("SupExtraExtraireCoursCorrespondants");
  const std::string enlever = TraduireCle("SupExtraConfirmEnleverCours");
  ASSERT_FALSE(extraire.empty());
  ASSERT_FALSE(enlever.empty());
  ASSERT_FALSE(TraduireCle("SupExtraEnCours").empty());
  std::vector<std::string> questions, attentes, petitesAttentes;
  // The refusal is tried first for each command, and the hook reads this variable by reference, so
  // setting it to true is all it takes to accept.
  bool oui = false;
  int onglets = 0;
  V blocs;
  Extraction.Confirmer = [&](const std::string& t) {
    questions.push_back(t);
    return oui;
  };
  Extraction.MontrerPatience = [&](const char* cle) { attentes.push_back(cle); };
  // The hook receives the work as a routine and has to run it itself; showing the window alone
  // would leave the courses in.
  Extraction.ExecuterAvecPatience = [&](const char* cle, const std::function<void()>& routine) {
    petitesAttentes.push_back(cle);
    routine();
  };
  Extraction.MontrerOngletCours = [&] { ++onglets; };

  // Without the hook that gives the blocks, both commands return before asking anything, as the
  // empty list of questions shows.
  EXPECT_FALSE(ExtraireCoursDesBlocsSelectionnes()) << "no grid, no blocks";
  EXPECT_FALSE(EnleverCoursDesBlocsSelectionnes());
  EXPECT_TRUE(questions.empty());
  Extraction.CoursDesBlocsSelectionnes = [&] { return blocs; };
  // `simple` is in but not among the blocks. It must survive the refusal and leave on acceptance,
  // since the blocks replace the extraction.
  Regler(simple, 1);
  blocs = {f2, autre};
  EXPECT_FALSE(ExtraireCoursDesBlocsSelectionnes());
  EXPECT_EQ(Extraits(), (V{simple})) << "refused: nothing changes";
  oui = true;
  EXPECT_TRUE(ExtraireCoursDesBlocsSelectionnes());
  EXPECT_EQ(Extraits(), (V{entier, f1, f2, f3, autre}));
  EXPECT_EQ(questions, (std::vector<std::string>{extraire, extraire}));
  // Two questions were asked but one wait window and one tab were shown: the refused call stops
  // right after the question.
  EXPECT_EQ(attentes, (std::vector<std::string>{"SupConstExtraction_en_cours_...7"}));
  EXPECT_EQ(onglets, 1);

  // One fraction takes its whole course and siblings out, where the course list's removal refuses.
  ExtraireTousLesCours();
  blocs = {f3};
  oui = false;
  EXPECT_FALSE(EnleverCoursDesBlocsSelectionnes());
  EXPECT_EQ(Extraits().size(), 6u);
  oui = true;
  modifiee = 0;
  EXPECT_TRUE(EnleverCoursDesBlocsSelectionnes());
  EXPECT_EQ(Extraits(), (V{simple, autre}));
  EXPECT_EQ(questions.back(), enlever);
  // The removal goes through the window that runs a routine, while the extraction used the plain
  // one, so each list holds a single key.
  EXPECT_EQ(petitesAttentes, (std::vector<std::string>{"SupExtraEnCours"}));
  EXPECT_EQ(onglets, 2);
  EXPECT_GT(modifiee, 0);

  // Without the small wait window the courses leave all the same.
  Extraction.ExecuterAvecPatience = nullptr;
  blocs = {simple};
  EXPECT_TRUE(EnleverCoursDesBlocsSelectionnes());
  EXPECT_EQ(Extraits(), (V{autre}));
}

TEST_F(Extractions, NamedExtractionsAreStoredAndRecalledAsMarks) {
  // In the extraction: the split course and `simple`; `autre` carries mark 2 from an older store.
  Regler(entier, 1);
  for (uint32_t f : {f1, f2, f3}) Regler(f, 1);
  Regler(simple, 1, 0x01);
  // Mark n is bit n - 1: mark 1 is 0x01 and mark 2 is 0x02. The moved mark is a separate bit,
  // 0x10, so `autre` starts at 0x12.
  Regler(autre, 0, 0x02 | 0x10);
  ASSERT_TRUE(XiAllerA(TableCours, simple));
  TableCours->DansPeriode = 0;  // out of the period: not stored
  XiModifier(TableCours);

  std::string confirmation;
  Extraction.Confirmer = [&](const std::string& t) {
    confirmation = t;
    return false;
  };
  EXPECT_FALSE(NommerExtraction(2));
  ASSERT_TRUE(XiAllerA(TableCours, autre));
  EXPECT_EQ(TableCours->Marques, 0x12) << "refused: nothing changes";
  EXPECT_EQ(confirmation, TraduireCle("SupExtraConfirmRemplacementContenu") + " 2 " +
                              TraduireCle("SupExtraConfirmRemplacementContenuParExtractionCourante"));
  EXPECT_FALSE(NommerExtraction(5)) << "only families 1 to 4 are named";

  Extraction.Confirmer = [](const std::string&) { return true; };
  // Storing rewrites one bit over all courses. The split course goes from 0 to 0x02; `autre`, not
  // extracted, goes from 0x12 to 0x10; `simple`, extracted but out of the period, keeps 0x01 and
  // does not get the bit.
  ASSERT_TRUE(NommerExtraction(2));
  ASSERT_TRUE(XiAllerA(TableCours, autre));
  EXPECT_EQ(TableCours->Marques, 0x10) << "mark 2 cleared, the moved mark kept";
  ASSERT_TRUE(XiAllerA(TableCours, simple));
  EXPECT_EQ(TableCours->Marques, 0x01) << "out of the period: mark 2 not set, mark 1 kept";
  ASSERT_TRUE(XiAllerA(TableCours, f2));
  EXPECT_EQ(TableCours->Marques, 0x02);

  // Everything is put in first, so a recall has to take out the courses that lack the mark.
  ExtraireTousLesCours();
  ChoisirExtraction(2);
  EXPECT_EQ(Extraits(), (V{entier, f1, f2, f3}));
  // `simple` comes back although it was put out of the period above: storing looks at the period,
  // recalling looks at the mark.
  ChoisirExtraction(1);
  EXPECT_EQ(Extraits(), (V{simple}));
  ChoisirExtraction(kMarqueCoursDepositionnes);
  EXPECT_EQ(Extraits(), (V{autre})) << "the moved courses";
  // No course bears mark 3, and the recall then empties the extraction instead of leaving the
  // former one.
  ChoisirExtraction(3);
  EXPECT_TRUE(Extraits().empty());
  ChoisirExtraction(0);
  EXPECT_EQ(Extraits().size(), 6u) << "mark 0 is every course";
}

TEST_F(Extractions, CoursesWithoutResource) {
  // `simple` has a teacher and is the one course left out. f1 has a class, but f2 and f3 have
  // nothing, so the split course enters as a whole and carries f1 with it.
  ASSERT_TRUE(AjouterRessourceAuCours(simple, 1, S("[1..5]")));
  ASSERT_TRUE(AjouterRessourceAuCours(f1, 3, S("[1..10]")));
  ASSERT_TRUE(AjouterRessourceAuCours(autre, 4, S("[6..9]"))) << "a group does not count";
  ExtraireCoursSansRessource();
  EXPECT_EQ(Extraits(), (V{entier, f1, f2, f3, autre})) << "a fraction without resource brings its course";
}

// Holidays on the courses' days, headcounts over the rooms' capacity and two resources of one kind
// on one week; each command empties the extraction first and shows the courses tab.
TEST_F(Extractions, CoursesOnHolidaysOverCapacityOrComplex) {
  int onglets = 0;
  Extraction.MontrerOngletCours = [&] { ++onglets; };
  auto changer = [](uint32_t cours, auto action) {
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    action(*TableCours);
    XiModifier(TableCours);
  };
  // The year starts on Monday 31 August 2026; Tuesday 1 September (week 1, day 1) and Monday
  // 16 November (week 12, day 0) are holidays. Slots per day: 20.
  TParametresBase& p = ParametresDeLaBase();
  // The base parameters are changed through a reference, so the first date is kept here and put
  // back once the holiday checks are done.
  const TDateTime premiere = p.PremiereDate();
  p.SetPremiereDate(velcor::platform::EncoderDate(2026, 8, 31));
  ASSERT_TRUE(AjouterJoursFeries(velcor::platform::EncoderDate(2026, 9, 1), velcor::platform::EncoderDate(2026, 9, 1)));
  ASSERT_TRUE(AjouterJoursFeries(velcor::platform::EncoderDate(2026, 11, 16), velcor::platform::EncoderDate(2026, 11, 16)));
  // With 20 slots a day, slot 25 falls on day 25 / 20 = 1, Tuesday, and slot 3 on day 0, Monday.
  // `simple` meets the holiday of week 1 and f2 that of week 12; `autre` is on a Tuesday too, but
  // none of its weeks 6 to 9 holds a holiday.
  changer(simple, [](TypeCours& c) { c.Place = 25; });  // Tuesday, weeks 1 to 5
  changer(autre, [](TypeCours& c) { c.Place = 25; });   // Tuesday, weeks 6 to 9
  changer(f2, [](TypeCours& c) { c.Place = 3; });       // Monday, weeks 11 to 20
  // `autre` is put in beforehand so that its absence afterwards shows the extraction was emptied
  // first.
  Regler(autre, 1);
  ExtraireCoursSurFeries();
  EXPECT_EQ(Extraits(), (V{entier, f1, f2, f3, simple})) << "a fraction on a holiday brings its course";
  EXPECT_EQ(onglets, 1);
  DefinirSemainesPeriode(S("[1..10]"));
  ExtraireCoursSurFeries();
  EXPECT_EQ(Extraits(), (V{simple})) << "holidays outside the weeks considered do not count";
  // The slot is still 25 and only the state changes, so it is the state that tells whether a
  // course is on a day.
  changer(simple, [](TypeCours& c) { c.Etat = kEtatAPlacer; });
  ExtraireCoursSurFeries();
  EXPECT_TRUE(Extraits().empty()) << "an unplaced course is on no day";
  DefinirSemainesPeriode(kDomaineComplet);
  p.SetPremiereDate(premiere);

  // B12 seats 22: `simple` (30) exceeds it on weeks 1 to 5, `autre` (10) does not.
  ASSERT_TRUE(XiAllerA(TableRessources, 5));
  TableRessources->EffectifSaisi = 22;
  ASSERT_TRUE(XiModifier(TableRessources));
  // The state is set back to placed after the holiday checks. The headcounts lie on either side of
  // the 22 seats, 30 over and 10 under.
  changer(simple, [](TypeCours& c) { c.Etat = kEtatPlace; c.Effectif = 30; });
  changer(autre, [](TypeCours& c) { c.Effectif = 10; });
  ASSERT_TRUE(AjouterRessourceAuCours(simple, 5, S("[1..5]")));
  ASSERT_TRUE(AjouterRessourceAuCours(autre, 5, S("[6..9]")));
  ExtraireCoursProblemeCapacite();
  EXPECT_EQ(Extraits(), (V{simple}));
  DefinirSemainesPeriode(S("[6..9]"));
  ExtraireCoursProblemeCapacite();
  EXPECT_TRUE(Extraits().empty()) << "the excess lies outside the weeks considered";
  DefinirSemainesPeriode(kDomaineComplet);

  // `autre` takes LABOS too on weeks 6 and 7: two rooms on one week; `simple` has a teacher and a
  // room, two kinds.
  ASSERT_TRUE(AjouterRessourceAuCours(autre, 2, S("[6,7]")));
  ASSERT_TRUE(AjouterRessourceAuCours(simple, 1, S("[1..5]")));
  ExtraireCoursComplexes();
  EXPECT_EQ(Extraits(), (V{autre}));
  // Three commands on holidays, two on capacity and one on complex courses: the tab is shown even
  // when nothing was found.
  EXPECT_EQ(onglets, 6);
}

// A change of the period: every course's in-period flag follows it, and the selection keeps its
// courses still in the period unless a planning or the zoomed grid is shown.
TEST_F(Extractions, ReapplyingTheWeekFilter) {
  std::vector<uint32_t> selection = {simple, autre, f2};
  int selections = 0, apres = 0;
  bool planning = false;
  Extraction.CoursDeLaSelection = [&] { return selection; };
  // The hook writes the new selection back as a list would, so the next call starts from the
  // reduced one.
  Extraction.SelectionnerCours = [&](const std::vector<uint32_t>& v) {
    selection = v;
    ++selections;
  };
  Extraction.PlanningOuZoomAffiche = [&] { return planning; };
  Extraction.ApresFiltreSemaines = [&] { ++apres; };
  // Weeks 1 to 5 meet the whole course (1 to 30), f1 (1 to 10) and `simple` (1 to 5), but not f2
  // (from 11), f3 (from 21) or `autre` (from 6).
  DefinirSemainesPeriode(S("[1..5]"));
  planning = true;
  ReappliquerFiltreSemaines();
  EXPECT_EQ(selections, 0) << "a planning keeps the selection";
  // The closing hook runs even when the selection is left alone, so whoever listens to it cannot
  // conclude that the selection changed.
  EXPECT_EQ(apres, 1);
  planning = false;
  ReappliquerFiltreSemaines();
  std::vector<uint32_t> dansPeriode;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    if (TableCours->DansPeriode != 0) dansPeriode.push_back(XiNumeroCourant(TableCours));
  EXPECT_EQ(dansPeriode, (V{entier, f1, simple})) << "the whole course by its domain, each fraction by its weeks";
  EXPECT_EQ(selection, (V{simple}));
  EXPECT_EQ(selections, 1);
  // `simple` is still in the period, so there is nothing to remove and the selection is not set a
  // second time.
  ReappliquerFiltreSemaines();
  EXPECT_EQ(selections, 1) << "nothing left to take out";
  DefinirSemainesPeriode(kDomaineComplet);
}

TEST_F(Extractions, CriteriaPickTheCoursesOfEachMode) {
  // Make the courses differ: `simple` mobile, 2 long, subject 7, placed at 10 in state 1;
  // `autre` variable and cumulative, not placed; fraction f2 placed at 40 for 3; f3 in failure.
  auto changer = [](uint32_t cours, auto action) {
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    action(*TableCours);
    XiModifier(TableCours);
  };
  // Several criteria find `simple` alone, so each of its values is one that no other course
  // shares: length 2, subject 7, the locked state and the owner. Placed at 10 for 2, it covers
  // slots 10 and 11.
  changer(simple, [](TypeCours& c) {
    c.Mobile = 1;
    c.Duree = 2;
    c.Matiere = 7;
    c.Place = 10;
    c.Etat = kEtatVerrouille;
    EcrireTexteCourt(c.Proprietaire, 3, "ABC");
  });
  // Mobile keeps its value 1, but on a variable course it is read as cumulative, which is why
  // "variable, not cumulative" finds nothing.
  changer(autre, [](TypeCours& c) {
    c.StatutPlace = 2;
    c.Mobile = 1;
    c.Etat = kEtatAPlacer;
    c.SemainesPlacees = {};
  });
  // Slots 40 to 42, so a cell criterion on 42 meets this fraction at its last slot.
  changer(f2, [](TypeCours& c) {
    c.Place = 40;
    c.Duree = 3;
  });
  changer(f3, [](TypeCours& c) { c.Etat = kEtatEchec; });
  ASSERT_TRUE(AjouterRessourceAuCours(simple, 1, S("[1..5]")));  // teacher
  ASSERT_TRUE(AjouterRessourceAuCours(simple, 3, S("[1..5]")));  // class
  ASSERT_TRUE(AjouterRessourceAuCours(f1, 1, S("[1..10]")));
  ASSERT_TRUE(AjouterRessourceAuCours(f1, 5, S("[1..10]")));     // room

  const V tous = {entier, f1, f2, f3, simple, autre};
  // The criteria are met by the split course as a whole: one matching member brings all four.
  const V split = {entier, f1, f2, f3};
  struct Cas {
    const char* nom;
    void (*regler)(TCriteresCours&);
    uint8_t mode;
    bool limite;
    V avant;   // the extraction before
    V apres;
  };
  // Cells {11, 42} each touch a course, so both enter. Asked for wholly, {10, 11, 41, 42} contains
  // `simple` but lacks slot 40 of f2, and the split course stays out. Resources {1, 5} are both on
  // f1 while `simple` has only the teacher. The class of `simple` is linked on weeks 1 to 5, so
  // week 20 finds nobody. Removing by subject 7 with only `autre` in changes nothing.
  const std::vector<Cas> cas = {
      {"no criterion", [](TCriteresCours&) {}, kModeExtraire, false, {}, tous},
      {"simple courses only", [](TCriteresCours& k) { k.Fractionnes = false; }, kModeExtraire, false, tous,
       {simple, autre}},
      {"split courses only", [](TCriteresCours& k) { k.NonFractionnes = false; }, kModeExtraire, false, {}, split},
      {"fixed and mobile", [](TCriteresCours& k) {
         // Clearing this switch makes the property boxes count. Of the four kinds, "fixed and
         // mobile" is left once the other boxes are cleared.
         k.ToutesProprietes = false;
         k.FixeNonMobiles = false;
         k.PlaceVariable = false;
       },
       kModeExtraire, false, {}, {simple}},
      {"variable cumulative", [](TCriteresCours& k) { k.ToutesProprietes = false; k.PlaceFixe = false; }, kModeExtraire, false, {}, {autre}},
      {"variable, not cumulative", [](TCriteresCours& k) {
         k.ToutesProprietes = false;
         k.PlaceFixe = false;
         k.VariableCumulables = false;
       },
       kModeExtraire, false, {}, {}},
      {"weeks meet", [](TCriteresCours& k) { k.Semaines = S("[6..7]"); }, kModeExtraire, false, {}, {entier, f1, f2, f3, autre}},
      {"weeks of one fraction", [](TCriteresCours& k) { k.Semaines = S("[25]"); }, kModeExtraire, false, {}, split},
      {"duration", [](TCriteresCours& k) { k.Duree = 2; }, kModeExtraire, false, {}, {simple}},
      {"subject", [](TCriteresCours& k) { k.Matieres = {7}; }, kModeExtraire, false, {}, {simple}},
      {"locked state", [](TCriteresCours& k) { k.Etats = kCritereVerrouilles; }, kModeExtraire, false, {}, {simple}},
      {"failure state, by a fraction", [](TCriteresCours& k) { k.Etats = kCritereEnEchec; }, kModeExtraire, false,
       {}, split},
      {"owner", [](TCriteresCours& k) { k.Proprietaire = "ABC"; }, kModeExtraire, false, {}, {simple}},
      {"a teacher and a class", [](TCriteresCours& k) { k.MinimumEnseignants = 1; k.MinimumClasses = 1; },
       kModeExtraire, false, {}, {simple}},
      {"cells overlapped", [](TCriteresCours& k) { k.Cellules = {11, 42}; }, kModeExtraire, false, {}, {simple, entier, f1, f2, f3}},
      {"cells wholly", [](TCriteresCours& k) { k.Cellules = {10, 11, 41, 42}; k.ModeCellules = kCellulesEntierement; },
       kModeExtraire, false, {}, {simple}},
      {"every resource", [](TCriteresCours& k) { k.Ressources = {1, 5}; k.ToutesLesRessources = true; },
       kModeExtraire, false, {}, split},
      {"at least one resource", [](TCriteresCours& k) { k.Ressources = {1, 5}; }, kModeExtraire, false, {},
       {simple, entier, f1, f2, f3}},
      {"resource outside the weeks", [](TCriteresCours& k) { k.Ressources = {3}; k.Semaines = S("[20]"); },
       kModeExtraire, false, {}, {}},
      {"limited to the extracted", [](TCriteresCours& k) { k.Fractionnes = false; }, kModeExtraire, true,
       {entier, f1, f2, f3, simple}, {simple}},
      {"add", [](TCriteresCours& k) { k.Duree = 2; }, kModeAjouter, false, {autre}, {simple, autre}},
      {"remove", [](TCriteresCours& k) { k.NonFractionnes = false; }, kModeEnlever, false, tous, {simple, autre}},
      {"remove only the extracted", [](TCriteresCours& k) { k.Matieres = {7}; }, kModeEnlever, false,
       {autre}, {autre}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // All six are put out before the starting extraction is set, so no case inherits the result of
    // the one before it. Going through Regler writes each record alone, without the fraction rule.
    for (uint32_t x : tous) Regler(x, 0, 0);
    for (uint32_t x : c.avant) Regler(x, 1, 0);
    TCriteresCours k;
    c.regler(k);
    AppliquerCriteresCours(k, c.mode, c.limite);
    V attendus = c.apres;
    // The cases list courses in the order that reads best, such as `simple` before the split
    // course, while Extraits follows the table, so the expected list is sorted before comparing.
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(Extraits(), attendus);
  }
}

}  // namespace
