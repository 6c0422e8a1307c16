// What screens ask of the current course: session numbers, memo lines, index counts, the longest
// duration at the place and the precondition codes.

#include "courses/RequetesCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EnvironnementCours.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/MemosCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "foundation/Xi.h"

namespace velcor::test {

// Every test works on the one current course record. Cours stores a course and leaves it current,
// Aller moves to another one, and a field written through either is kept only once XiModifier has
// run. Fraction ties a course to its whole course.
class RequetesCoursTest : public AvecBaseCours {
 protected:
  void SetUp() override {
    AvecBaseCours::SetUp();
    // The hooks are shared by all tests, so each test starts with none set.
    RequetesCours = {};
    // The list is still empty here and Fraction only appends to this same vector later, without
    // registering it again. The tests therefore need the lookup to read the member live; handing
    // over a temporary list would leave the whole courses without fractions.
    FractionsDepuisListe(fractions);
  }
  void TearDown() override {
    // LongestDuration's hook captures a local vector by reference. That vector is gone once the
    // test body ends, so the hook must be dropped before anything can call it.
    RequetesCours = {};
    AvecBaseCours::TearDown();
  }
  uint32_t Cours(uint8_t etat, const char* semaines, uint32_t place = 0, uint8_t genre = kGenreCoursSimple) {
    // The 102 zero bytes leave every field not set below at zero, which later tests count on for
    // Site, Typologie and Effectif. The last argument grows by 102 with each course, so no two
    // courses get the same one.
    EXPECT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 102 * ++n));
    TableCours->Etat = etat;
    TableCours->Genre = genre;
    TableCours->SemainesPlacees = TMethodesDomaine::DepuisTexte(semaines);
    // Both week fields get the same weeks in every state, even for an unplaced course, so a
    // refusal in these tests comes from the state and not from an empty domain.
    TableCours->DomaineSemaines = TableCours->SemainesPlacees;
    TableCours->Place = place;
    TableCours->Duree = 2;
    TableCours->Visible = 1;
    TableCours->DansPeriode = 1;
    TableCours->DansExtraction = 1;
    EXPECT_TRUE(XiModifier(TableCours));
    return XiNumeroCourant(TableCours);
  }
  // The order of the pair matters: the fraction first, then the whole course it belongs to.
  void Fraction(uint32_t f, uint32_t entier) { fractions.emplace_back(f, entier); }
  // The reference is to the shared current record, so it shows another course after the next move.
  // Finish the writes and call XiModifier before going elsewhere.
  TypeCours& Aller(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return *TableCours;
  }
  int n = 0;
  std::vector<std::pair<uint32_t, uint32_t>> fractions;
};

TEST_F(RequetesCoursTest, SessionNumbers) {
  const auto S = [](const char* t) { return TMethodesDomaine::DepuisTexte(t); };
  const uint32_t deux = Cours(kEtatPlace, "[3,7]", 10);
  Aller(deux);
  // The number is the rank of the asked week among the course's sessions: of weeks 3 and 7, week 3
  // is session 1 and week 7 is session 2.
  EXPECT_EQ(NumeroSeanceCoursCourant(S("[3]")), 1);
  EXPECT_EQ(NumeroSeanceCoursCourant(S("[7]")), 2);
  EXPECT_EQ(NumeroSeanceCoursCourant(S("[3,7]")), 0) << "not exactly one week";
  // Week 4 is a single week but the course has no session in it, which also answers 0.
  EXPECT_EQ(NumeroSeanceCoursCourant(S("[4]")), 0);

  const uint32_t seule = Cours(kEtatPlace, "[3]", 10);
  Aller(seule);
  EXPECT_EQ(NumeroSeanceCoursCourant(S("[3]")), 0) << "a single session is not numbered";
  Aller(seule).Regroupement = 7;
  XiModifier(TableCours);
  EXPECT_EQ(NumeroSeanceCoursCourant(S("[3]")), 1) << "a grouped session is";

  // The grouping's courses count together; on the same week an earlier place comes first.
  const uint32_t autre = Cours(kEtatPlace, "[1,3]", 4);
  Aller(autre).Regroupement = 7;
  XiModifier(TableCours);
  Aller(seule);
  // Sessions are ordered by week, then by place. The course at place 4 gives week 1 as number 1
  // and week 3 as number 2, so week 3 at place 10 is number 3.
  EXPECT_EQ(NumeroSeanceCoursCourant(S("[3]")), 3);
  Aller(autre);
  EXPECT_EQ(NumeroSeanceCoursCourant(S("[3]")), 2);

  // Fractions count over their whole course; an unplaced one does not count.
  const uint32_t entier = Cours(kEtatPlace, "[2,5,9]", 0, kGenreCoursEntier);
  const uint32_t f1 = Cours(kEtatPlace, "[2]", 3, kGenreFraction), f2 = Cours(kEtatPlace, "[5]", 3, kGenreFraction);
  // Week 1 comes before both placed fractions. If an unplaced fraction counted, f1 would answer 2
  // and f2 would answer 3.
  const uint32_t f3 = Cours(kEtatAPlacer, "[1]", 0, kGenreFraction);
  for (uint32_t f : {f1, f2, f3}) Fraction(f, entier);
  Aller(f1);
  EXPECT_EQ(NumeroSeanceCoursCourant(S("[2]")), 1) << "a fraction's single week is numbered";
  Aller(f2);
  EXPECT_EQ(NumeroSeanceCoursCourant(S("[5]")), 2);
  Aller(f3);
  EXPECT_EQ(NumeroSeanceCoursCourant(S("[1]")), 0) << "not placed";
}

TEST_F(RequetesCoursTest, MemoLineModes) {
  // Mode 1 joins the lines with the separator, mode 2 keeps the first line, and mode 3 picks one
  // line. The breaks CR, LF, CR LF and LF CR each count once, so no empty line appears between two
  // texts.
  struct Cas {
    std::string memo;
    uint8_t mode;
    int32_t ligne;
    std::string attendu;
    // True only when mode 2 leaves text out. Mode 3 answers false even when it returns one line of
    // several.
    bool coupe;
  } cas[] = {
      {"a\r\nb", 1, 0, "a b", false},   {"a\r\nb", 2, 0, "a", true},    {"a\r\nb", 3, 1, "b", false},
      {"a\r\nb", 3, 0, "a", false},     {"a\nb", 2, 0, "a", true},      {"a\nb", 1, 0, "a b", false},
      {"a\n\rb\rc", 1, 0, "a b c", false}, {"ab", 2, 0, "ab", false}, {"a\r\nb", 3, 5, "a\r\nb", false},
      {"a\rb\nc", 3, 2, "c", false},    {"", 1, 0, "", false},
  };
  const uint32_t c = Cours(kEtatAPlacer, "[1]");
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << "mode " << int(k.mode) << " line " << k.ligne);
    Aller(c);
    ModifierTexteMemoCours(k.memo);
    XiModifier(TableCours);
    // The flag starts at the opposite of the expected value, so a call that never writes it fails
    // the check below.
    bool coupe = !k.coupe;
    EXPECT_EQ(TexteMemoCoursCourant(k.mode, " ", k.ligne, &coupe), k.attendu);
    EXPECT_EQ(coupe, k.coupe);
  }
  Aller(c);
  ModifierTexteMemoCours("x\r\ny");
  EXPECT_EQ(TexteUneLigneMemoCoursCourant(), "x y");
  EXPECT_EQ(TexteMemoCoursCourant(1, " / "), "x / y");
}

// Whole courses count among the extracted courses, never in the per-state counts.
TEST_F(RequetesCoursTest, IndexCounts) {
  Cours(kEtatPlace, "[1]");
  Cours(kEtatPlace, "[1]");
  Cours(kEtatAPlacer, "[1]");
  Cours(kEtatPlace, "[1]", 0, kGenreCoursEntier);
  const uint32_t hors = Cours(kEtatPlace, "[1]");
  Aller(hors).DansExtraction = 0;
  XiModifier(TableCours);
  const uint32_t invisible = Cours(kEtatEchec, "[1]");
  Aller(invisible).Visible = 0;
  XiModifier(TableCours);
  Aller(hors);
  // Three simple courses and the whole course. The invisible one still has DansExtraction at 1 but
  // is not counted, so visibility is required too.
  EXPECT_EQ(NombreCoursExtraits(), 4);
  EXPECT_EQ(NombreCoursVisiblesDansPeriode(), 5);
  // The three flags are matched exactly, in the order visible, in the period, in the extraction.
  // Passing 0 selects the courses that lack the property: (1, 1, 0) finds only hors and (0, 1, 1)
  // only the invisible one.
  EXPECT_EQ(NombreCoursDansEtat(1, 1, 1, kEtatPlace), 2);
  EXPECT_EQ(NombreCoursDansEtat(1, 1, 1, kEtatAPlacer), 1);
  EXPECT_EQ(NombreCoursDansEtat(1, 1, 0, kEtatPlace), 1);
  EXPECT_EQ(NombreCoursDansEtat(0, 1, 1, kEtatEchec), 1);
  EXPECT_FALSE(ExisteCoursDansEtat(1, 1, 1, kEtatVerrouille));
  const TotauxCours t = TotauxCoursParEtat();
  // The whole course is in none of these totals. Extraits holds the first three courses,
  // DansPeriode and Visibles add hors, and Tous adds the invisible one as well.
  EXPECT_EQ(t.Extraits, 3);
  EXPECT_EQ(t.DansPeriode, 4);
  EXPECT_EQ(t.Visibles, 4);
  EXPECT_EQ(t.Tous, 5);
  // The course list's rows: the first ranks of index 3, the whole course left out of the count.
  int32_t lignes = 0;
  // Ranks start at 1. The four visible extracted courses come first in this index, so the bound is
  // their count, and skipping the whole course leaves 3 rows.
  for (int32_t rang = 1; rang <= NombreCoursExtraits(); ++rang)
    if (XiPositionner(TableCours, kIndexCoursListe, rang) && TableCours->Genre != kGenreCoursEntier) ++lignes;
  // The loop has moved the current course. It is put back on hors so that the last check can tell
  // whether NombreLignesListeCours restores the position.
  Aller(hors);
  EXPECT_EQ(lignes, 3);
  EXPECT_EQ(NombreLignesListeCours(), 3);
  EXPECT_EQ(XiNumeroCourant(TableCours), hors) << "position kept";
}

// Slots 0..19 of a day; the course of 2 slots at slot 24 (day 1, slot 4); starts refused at 21 and 27.
TEST_F(RequetesCoursTest, LongestDuration) {
  Geometrie.CreneauxParJour = 20;
  std::vector<uint32_t> refusees = {21, 27};
  // The vector is captured by reference, so clearing or refilling it later changes the refusals
  // without setting the hook again.
  RequetesCours.DepartRefuse = [&](uint32_t s, const TypeDomaineHebdomadaire&, bool) {
    return std::find(refusees.begin(), refusees.end(), s) != refusees.end();
  };
  const uint32_t c = Cours(kEtatPlace, "[1,2]", 24);
  Aller(c);
  // Each side starts from the course's own 2 slots and gains one for each neighbouring start that
  // passes, stopping at the first refusal: 21 going down, 27 going up.
  DureesALaPlace d = DureeMaximaleALaPlace(TMethodesDomaine::DepuisTexte("[1]"), false);
  EXPECT_EQ(d.CoteDebut, 2 + 2) << "starts at 23 and 22 pass";
  EXPECT_EQ(d.CoteFin, 2 + 2) << "starts at 25 and 26 pass";
  EXPECT_EQ(d.PlusGrande, 4);
  refusees.clear();
  // With no refusal the day is the limit. Day 1 holds slots 20 to 39: starts 23 down to 20 add 4,
  // and starts 25 to 38 add 14, since a start at 39 would push the second slot into the next day.
  d = DureeMaximaleALaPlace(TMethodesDomaine::DepuisTexte("[1]"), false);
  EXPECT_EQ(d.CoteDebut, 2 + 4) << "down to the day's first slot";
  EXPECT_EQ(d.CoteFin, 2 + 14) << "up to the last start that keeps 2 slots in the day";
  // Weeks that the course does not take: its own duration bounds both sides.
  d = DureeMaximaleALaPlace(TMethodesDomaine::DepuisTexte("[9]"), false);
  EXPECT_EQ(d.CoteDebut, 2);
  EXPECT_EQ(d.CoteFin, 2);
  EXPECT_EQ(d.PlusGrande, 2);
  // The precondition of a duration change reads the side asked.
  refusees = {21, 27};
  const auto S1 = TMethodesDomaine::DepuisTexte("[1,2]");
  // The side holds exactly 4 slots, so 4 is the largest duration allowed and 5 is refused on
  // either side.
  EXPECT_EQ(CodeModificationDureeCours(c, 4, true, false, S1), kCodeAutorise);
  EXPECT_EQ(CodeModificationDureeCours(c, 5, true, false, S1), kCodePlaceInsuffisante);
  EXPECT_EQ(CodeModificationDureeCours(c, 5, false, false, S1), kCodePlaceInsuffisante);
  // Duration 3 fits, but only week 1 of the course's weeks 1 and 2 is considered. Changing part of
  // its weeks would split it, and that is the code returned.
  EXPECT_EQ(CodeModificationDureeCours(c, 3, false, false, TMethodesDomaine::DepuisTexte("[1]")),
            kCodeFractionnera);
}

// Every check by state, kind and right, in one table.
TEST_F(RequetesCoursTest, PreconditionTable) {
  bool droitCreer = true, droitModifier = true, droitSupprimer = true;
  DroitCreerCours = nullptr;
  EnvironnementCours.DroitModifierCours = [&] { return droitModifier; };
  EnvironnementCours.DroitSupprimerCours = [&] { return droitSupprimer; };
  EnvironnementCours.CodeUtilisateur = [] { return std::string("ABC"); };
  // A lambda can read a static without capturing it, which keeps the one below convertible to a
  // plain function pointer. It goes through the pointer, so changing droitCreer later changes its
  // answer.
  static bool* creer = &droitCreer;
  DroitCreerCours = [] { return *creer; };
  const auto W = TMethodesDomaine::DepuisTexte("[1..4]");

  using Check = uint8_t (*)(uint32_t);
  // The state masks hold one bit per state. 0x22 has bits 1 and 5 set, so unplacing answers 5 in
  // state 1 and 6 in state 5, where mask 0 allows both. For locking, 1 << 2 accepts state 2 alone,
  // and state 5 goes from 0 to 16.
  struct Ligne {
    const char* nom;
    Check check;
    uint8_t codes[6];  // on a simple course in state 0..5
    // In limited access: 1 answers 4 where it would allow; 2 answers 4 before the states; 0 never.
    uint8_t acces = 1;
  } lignes[] = {
      {"unplace, 1 and 5 protected", [](uint32_t c) { return CodeDepositionnementCours(c, 0x22); }, {0, 5, 0, 9, 10, 6}},
      {"unplace, none protected", [](uint32_t c) { return CodeDepositionnementCours(c, 0); }, {0, 0, 0, 9, 10, 0}},
      {"not placeable", CodeRendreNonPlacableCours, {0, 8, 8, 0, 12, 8}},
      {"placeable", CodeRendrePlacableCours, {11, 11, 11, 11, 0, 11}},
      {"lock", [](uint32_t c) { return CodeVerrouillageCours(c); }, {9, 5, 0, 9, 9, 0}},
      {"lock, from 2 only", [](uint32_t c) { return CodeVerrouillageCours(c, 1 << 2); }, {9, 5, 0, 9, 9, 16}},
      {"soft lock", [](uint32_t c) { return CodeVerrouillageSoupleCours(c); }, {9, 0, 0, 9, 9, 6}},
      {"unlock", [](uint32_t c) { return CodeDeverrouillageCours(c); }, {9, 0, 7, 9, 9, 0}},
      {"delete", CodeSuppressionCours, {0, 5, 0, 0, 0, 6}, 2},
      {"duplicate", [](uint32_t c) { return CodeDuplicationCours(c, TMethodesDomaine::DepuisTexte("[1..4]")); },
       {0, 0, 0, 0, 0, 0}, 0},
  };
  for (const Ligne& l : lignes)
    for (uint8_t etat = 0; etat < 6; ++etat) {
      SCOPED_TRACE(testing::Message() << l.nom << ", state " << int(etat));
      // A new course for each cell, because the second half of the loop body leaves its course
      // protected and owned by someone else.
      const uint32_t c = Cours(etat, "[2]", EtatPlace(etat) ? 3 : 0);
      EXPECT_EQ(l.check(c), l.codes[etat]);
      // The same course protected, owned by another user.
      Aller(c).NiveauProtection = 1;
      EcrireTexteCourt(TableCours->Proprietaire, 3, "XYZ");
      XiModifier(TableCours);
      // Limited access normally replaces only a permission: locking in state 1 still answers 5,
      // while in state 2 it goes from 0 to 4. Deletion tests the access first, so its state 1
      // answers 4 instead of 5.
      const bool limite = l.acces == 2 || (l.acces == 1 && l.codes[etat] == kCodeAutorise);
      EXPECT_EQ(l.check(c), limite ? kCodeAccesLimite : l.codes[etat]) << "in limited access";
    }
  // Absent courses.
  for (const Ligne& l : lignes) EXPECT_EQ(l.check(9999), kCodeNonConcerne) << l.nom;

  // Whole courses through their fractions.
  const uint32_t entier = Cours(kEtatVerrouille, "[1,2]", 0, kGenreCoursEntier);
  const uint32_t f1 = Cours(kEtatPlace, "[1]", 3, kGenreFraction), f2 = Cours(kEtatPlace, "[2]", 3, kGenreFraction);
  Fraction(f1, entier);
  Fraction(f2, entier);
  EXPECT_EQ(CodeRendreNonPlacableCours(entier), kCodePlace) << "its own state is placed";
  // The whole course's own state is tested before its fractions. It has to stop being placed for
  // the next answers to come from f1 and f2.
  Aller(entier).Etat = kEtatAPlacer;
  XiModifier(TableCours);
  EXPECT_EQ(CodeRendreNonPlacableCours(entier), kCodePlace) << "every fraction placed";
  EXPECT_EQ(CodeVerrouillageCours(entier), kCodeAutorise);
  EXPECT_EQ(CodeDeverrouillageCours(entier), kCodeNonVerrouille) << "no fraction locked";
  EXPECT_EQ(CodeRendrePlacableCours(entier), kCodeDejaPlacable);
  Aller(f2).Etat = kEtatNonPlacable;
  XiModifier(TableCours);
  EXPECT_EQ(CodeRendrePlacableCours(entier), kCodeAutorise) << "a fraction is not placeable";
  Aller(f1).Etat = kEtatVerrouille;
  XiModifier(TableCours);
  // When no fraction allows the action, the code of the second one is returned, not that of the
  // first. One fraction that allows it is enough, as the next check shows.
  EXPECT_EQ(CodeDepositionnementCours(entier, 0x02), kCodeNonPlacable) << "first fraction 5, second 10";
  EXPECT_EQ(CodeDepositionnementCours(entier, 0), kCodeAutorise) << "the first fraction allows it";

  // Rights, duration and limited access.
  const uint32_t simple = Cours(kEtatAPlacer, "[1..8]");
  droitCreer = false;
  EXPECT_EQ(CodeDuplicationCours(simple, W), kCodeSansDroit);
  droitCreer = true;
  // The course's weeks 1 to 8 have none in common with week 20, so there is nothing to duplicate.
  EXPECT_EQ(CodeDuplicationCours(simple, TMethodesDomaine::DepuisTexte("[20]")), kCodeNonConcerne);
  droitModifier = false;
  EXPECT_EQ(CodeModificationDureeCours(simple, 2, true, false, W), kCodeSansDroit);
  droitModifier = true;
  EXPECT_EQ(CodeModificationDureeCours(simple, 0, true, false, W), kCodeDureeInvalide);
  EXPECT_EQ(CodeModificationDureeCours(simple, 21, true, false, W), kCodeDureeInvalide);
  EXPECT_EQ(CodeModificationDureeCours(simple, 3, true, false, W), kCodeFractionnera)
      << "unplaced, its domain reaches past the weeks considered";
  // Weeks 1 to 10 cover the whole domain 1 to 8, so the change that would split the course under
  // weeks 1 to 4 is now allowed.
  EXPECT_EQ(CodeModificationDureeCours(simple, 3, true, false, TMethodesDomaine::DepuisTexte("[1..10]")),
            kCodeAutorise);
  Aller(simple).StatutPlace = 2;
  XiModifier(TableCours);
  EXPECT_EQ(CodeModificationDureeCours(simple, 3, true, false, W), kCodeAutorise) << "cumulative";
  EXPECT_EQ(CodeModificationDureeCours(f1, 3, true, false, kDomaineComplet), kCodeFractionnera) << "a fraction";
  droitSupprimer = false;
  EXPECT_EQ(CodeSuppressionCours(simple), kCodeSansDroit) << "not its owner";
  EcrireTexteCourt(Aller(simple).Proprietaire, 3, "ABC");
  XiModifier(TableCours);
  EXPECT_EQ(CodeSuppressionCours(simple), kCodeAutorise) << "its owner";
  // The hook reads a local variable of this test through the static pointer, so it must not
  // outlive the test.
  DroitCreerCours = nullptr;
}

// What may differ between fractions follows the bits of the differences; lists complete and refresh.
TEST_F(RequetesCoursTest, IdenticalChildrenAndLists) {
  const uint32_t entier = Cours(kEtatPlace, "[1,2]", 0, kGenreCoursEntier);
  const uint32_t f1 = Cours(kEtatPlace, "[1]", 3, kGenreFraction), f2 = Cours(kEtatPlace, "[2]", 3, kGenreFraction);
  const uint32_t simple = Cours(kEtatAPlacer, "[3]");
  Fraction(f1, entier);
  Fraction(f2, entier);
  // f2 now differs from f1 in duration, typology and site while all the difference bits are still
  // 0. The first two questions trust the bits and answer true without comparing the values.
  Aller(f2).Duree = 3;
  TableCours->Typologie = 9;
  TableCours->Site = 7;
  XiModifier(TableCours);
  Aller(f1);
  EXPECT_TRUE(DureeIdentiqueCoursFils()) << "its bit is clear";
  EXPECT_TRUE(TypologieIdentiqueCoursFils());
  EXPECT_FALSE(SiteIdentiqueCoursFils(kDomaineComplet)) << "always compared";
  for (uint32_t c : {entier, f1, f2}) {
    // 6 sets bits 1 and 2, on the whole course and on both fractions. Duration and typology then
    // answer false, while subject and weighting, whose bits stay clear, remain identical.
    Aller(c).DifferencesFractions = 6;
    XiModifier(TableCours);
  }
  Aller(f1);
  EXPECT_FALSE(DureeIdentiqueCoursFils());
  EXPECT_FALSE(TypologieIdentiqueCoursFils());
  EXPECT_TRUE(MatiereIdentiqueCoursFils());
  EXPECT_TRUE(PonderationIdentiqueCoursFils());
  EXPECT_TRUE(EffectifIdentiqueCoursFils());
  Aller(f2).Effectif = 12;
  TableCours->DifferencesFractions = 0;
  TableCours->Site = 0;
  XiModifier(TableCours);
  EXPECT_FALSE(EffectifIdentiqueCoursFils()) << "the headcount is always compared";
  EXPECT_TRUE(SiteIdentiqueCoursFils(kDomaineComplet)) << "no site, and no room on either side";
  EXPECT_EQ(XiNumeroCourant(TableCours), f2);

  EnsembleCardinaux liste, entiers;
  EnsembleInitialiser(liste);
  EnsembleInitialiser(entiers);
  EnsembleAjouter(f1, liste);
  EnsembleAjouter(simple, liste);
  // A fraction is replaced by its whole course and a simple course stands for itself.
  CoursEntiersDeLaListe(liste, entiers);
  EXPECT_EQ(std::vector<uint32_t>(entiers.Valeurs, entiers.Valeurs + entiers.Nombre),
            (std::vector<uint32_t>{entier, simple}));
  // Only the whole course is added. A fraction that was not in the list stays out, so f2 is added
  // by hand below.
  CompleterListeAvecCoursEntiers(liste);
  EXPECT_EQ(std::vector<uint32_t>(liste.Valeurs, liste.Valeurs + liste.Nombre),
            (std::vector<uint32_t>{entier, f1, simple})) << "its sister is missing";
  EnsembleAjouter(f2, liste);
  DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[1,2]"));
  RafraichirListeCours(liste);
  EXPECT_EQ(std::vector<uint32_t>(liste.Valeurs, liste.Valeurs + liste.Nombre),
            (std::vector<uint32_t>{entier, f1, f2})) << "the course of week 3 leaves";
  EXPECT_EQ(Aller(simple).DansPeriode, 0);
  EXPECT_TRUE(ExisteCoursDansPeriode());
  DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[40]"));
  RafraichirListeCours(liste);
  EXPECT_FALSE(ExisteCoursDansPeriode());
  // The period is shared state, so it is widened again to keep later tests from running on week 40
  // alone.
  DefinirSemainesPeriode(kDomaineComplet);
  EnsembleLiberer(liste);
  EnsembleLiberer(entiers);
}

}  // namespace velcor::test
