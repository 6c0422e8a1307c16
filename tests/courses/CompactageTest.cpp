#include "courses/Compactage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseLiens.h"
#include "courses/Cours.h"
#include "courses/Deplacements.h"
#include "courses/MemosCours.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "data/base/Emplacements.h"
#include "foundation/Xi.h"

namespace velcor::test {

// A whole course (id 102) split into fractions of ids 204, 306, 408 ..., each placed at place 12 on
// its own weeks, subject 7, protection 0.
class Compactages : public LiensCours {
 protected:
  void SetUp() override {
    LiensCours::SetUp();
    // Place 12 lies within a week of 40 places, while 40 itself is what the tests expect of a
    // course that has no single place.
    EnvironnementCours.NombrePlacesSemaine = [] { return 40u; };
    entier = Cours(102, "[1..20]", false, kGenreCoursEntier);
  }
  void TearDown() override {
    // Lifts a suspension that a test may have left behind. A surplus call does no harm, since the
    // count stays at 0.
    ReprendreCompactage();
    LiensCours::TearDown();
  }
  // Makes a placed course of the fraction kind, then stores the link that ties it to the whole
  // course. Without that link compaction would not find it among the fractions.
  uint32_t Fraction(int32_t ident, const char* placees) {
    const uint32_t f = Cours(ident, placees, false, kGenreFraction);
    TableCours->Place = 12;
    TableCours->Matiere = 7;
    XiModifier(TableCours);
    // The link is the id of the whole course, 102 (hexadecimal 66), followed by the id of the
    // fraction. Link ids go up by 8, the length of the record.
    std::string r = Octets("66 00 00 00");
    r.append(reinterpret_cast<const char*>(&ident), 4);
    EXPECT_TRUE(InsererStocke(kEmplacementFractions, r, 8 * ++fractions));
    return f;
  }
  // Applies the change directly to the current record and writes it back; the course stays current
  // afterwards.
  void Changer(uint32_t cours, const std::function<void(TypeCours&)>& changement) {
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    changement(*TableCours);
    XiModifier(TableCours);
  }
  uint32_t entier = 0;
  int32_t fractions = 0;
};

TEST_F(Compactages, CompareMasks) {
  const uint32_t a = Fraction(204, "[1..5]");
  const uint32_t b = Fraction(306, "[6..10]");
  ASSERT_TRUE(XiAllerA(TableCours, a));
  ASSERT_TRUE(ModifierTexteMemoCours("Labo"));
  XiModifier(TableCours);
  ASSERT_TRUE(XiAllerA(TableCours, b));
  ASSERT_TRUE(ModifierTexteMemoCours("LABO"));
  XiModifier(TableCours);
  // Copied once the memo is set, so that it agrees with the first fraction in all that is
  // compared, apart from the letter case of the memo.
  const TypeCours modele = *TableCours;
  struct Cas {
    const char* nom;
    std::function<void(TypeCours&)> changement;
    uint16_t masque;
    uint8_t attendu;
  };
  // The answer 0 means the two may merge, 1 that only their placing differs, 2 that an attribute
  // differs, and 6 that the duration or subject does. When several differ the heavier answer wins:
  // protection together with duration gives 6. The differences mask leaves the place out, so place
  // 13 against 12 gives 0 there and 1 with the merge mask.
  const std::vector<Cas> cas = {
      {"identical, memo case ignored", [](TypeCours&) {}, kMasqueFusion, 0},
      {"duration", [](TypeCours& c) { c.Duree = 3; }, kMasqueFusion, 6},
      {"subject", [](TypeCours& c) { c.Matiere = 8; }, kMasqueFusion, 6},
      {"typology", [](TypeCours& c) { c.Typologie = 2; }, kMasqueFusion, 2},
      {"weighting", [](TypeCours& c) { c.Ponderation = 2; }, kMasqueFusion, 2},
      {"second weighting", [](TypeCours& c) { c.PonderationT2 = 2; }, kMasqueFusion, 2},
      {"protection", [](TypeCours& c) { c.NiveauProtection = 1; }, kMasqueFusion, 2},
      {"owner", [](TypeCours& c) { EcrireTexteCourt(c.Proprietaire, 3, "ABC"); }, kMasqueFusion, 2},
      {"memo", [](TypeCours& c) { c.Memo = 0; }, kMasqueFusion, 2},
      {"site", [](TypeCours& c) { c.Site = 1; }, kMasqueFusion, 2},
      {"place status", [](TypeCours& c) { c.StatutPlace = 1; }, kMasqueFusion, 2},
      {"duration before protection", [](TypeCours& c) { c.NiveauProtection = 1, c.Duree = 9; }, kMasqueFusion, 6},
      {"placed against unplaced", [](TypeCours& c) { c.Etat = kEtatAPlacer; }, kMasqueFusion, 1},
      {"locked and placed are one class", [](TypeCours& c) { c.Etat = kEtatVerrouille; }, kMasqueFusion, 0},
      {"failed and to place are one class",
       [](TypeCours& c) { c.Etat = kEtatEchec; }, kMasqueFusion, 1},
      {"place", [](TypeCours& c) { c.Place = 13; }, kMasqueFusion, 1},
      {"place, differences mask", [](TypeCours& c) { c.Place = 13; }, kMasqueDifferences, 0},
      {"overlapping weeks", [](TypeCours& c) { c.SemainesPlacees = S("[5..6]"); }, kMasqueFusion, 1},
      {"mobile", [](TypeCours& c) { c.Mobile = 1; }, kMasqueFusion, 2},
  };
  // Each case starts again from the copy, so the change made by one case does not carry over into
  // the next.
  for (const Cas& k : cas) {
    Changer(b, [&](TypeCours& c) {
      const int32_t ident = c.Identifiant;
      c = modele;
      c.Identifiant = ident;
      k.changement(c);
    });
    EXPECT_EQ(ComparerFractions(a, b, k.masque), k.attendu) << k.nom;
  }
  // Both mobile: their resources compare, by resource and rank.
  Changer(a, [](TypeCours& c) { c.Mobile = 1; });
  Changer(b, [&](TypeCours& c) {
    const int32_t ident = c.Identifiant;
    c = modele;
    c.Identifiant = ident;
    c.Mobile = 1;
  });
  // A link held by one side only weighs as much as another subject, 6. Once the other side has the
  // same resource on the same weeks the answer falls back to 0.
  ASSERT_TRUE(AjouterRessourceAuCours(a, 1, S("[1..2]")));
  EXPECT_EQ(ComparerFractions(a, b, kMasqueFusion), 6);
  ASSERT_TRUE(AjouterRessourceAuCours(b, 1, S("[1..2]")));
  EXPECT_EQ(ComparerFractions(a, b, kMasqueFusion), 0);
  EXPECT_EQ(ComparerFractions(a, b, kMasqueFusion & ~(1u << 13)), 0);
  // The result is one of the two states given, chosen by rank: failed wins over placed, and locked
  // over not placeable.
  EXPECT_EQ(CombinerEtats(kEtatPlace, kEtatEchec), kEtatEchec);
  EXPECT_EQ(CombinerEtats(kEtatNonPlacable, kEtatVerrouille), kEtatVerrouille);
  EXPECT_EQ(CombinerEtats(kEtatPlace, kEtatPlace), kEtatPlace);
}

TEST_F(Compactages, TwoFractionsMergeAndTheCourseBecomesSimple) {
  const uint32_t f1 = Fraction(204, "[1..5]");
  Fraction(306, "[6..10]");
  // The displacement table must exist before a displacement is recorded, and the record is made
  // for the current course, here 306.
  CreerTableDeplacements();
  ASSERT_TRUE(PositionnerCours(306));
  EnregistrerDeplacement(999);
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  // Called on a fraction, yet the whole course is treated: three records become one. The survivor
  // is the whole course, which takes over the place, the subject and the joined weeks of its
  // fractions.
  EXPECT_TRUE(CompacterCoursCourant(false, false));
  ASSERT_EQ(XiNombre(TableCours), 1);
  ASSERT_TRUE(XiPremier(TableCours, 0));
  EXPECT_EQ(TableCours->Identifiant, 102);
  EXPECT_EQ(TableCours->Genre, kGenreCoursSimple);
  EXPECT_EQ(TableCours->Place, 12u);
  EXPECT_EQ(TableCours->Matiere, 7u);
  EXPECT_EQ(TableCours->SemainesPlacees, S("[1..10]"));
  EXPECT_EQ(TableCours->DifferencesFractions, 0);
  // The displaced-by relation follows: 306 into 204, then 204 into the whole course.
  std::vector<int32_t> deplaceurs;
  ParcourirDeplaces(
      [](void* d) {
        static_cast<std::vector<int32_t>*>(d)->push_back(TableCours->Identifiant);
        return false;
      },
      &deplaceurs);
  ASSERT_TRUE(PositionnerCours(102));
  // The displacement was rewritten at each merge and not copied, so one record is left, now under
  // id 102.
  EXPECT_EQ(XiNombre(TableDeplacements), 1);
  ASSERT_TRUE(XiPremier(TableDeplacements, 0));
  EXPECT_EQ(TableDeplacements->IdCours, 102u);
  LibererTableDeplacements();
}

TEST_F(Compactages, DifferentPlacesDoNotMergeAndOnlyAttributesShow) {
  const uint32_t f1 = Fraction(204, "[1..5]");
  const uint32_t f2 = Fraction(306, "[6..10]");
  // Places 12 and 20 keep the fractions apart, so nothing merges and the answer is false.
  Changer(f2, [](TypeCours& c) { c.Place = 20; });
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_FALSE(CompacterCoursCourant(false, false));
  EXPECT_EQ(XiNombre(TableCours), 3);
  for (uint32_t c : {entier, f1, f2}) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    EXPECT_EQ(TableCours->DifferencesFractions, 0) << "bit 0 cleared: the place is no attribute";
  }
  // Protection is an attribute, so the difference now shows as 2 on the fractions and on the whole
  // course, although the places still differ as well.
  Changer(f2, [](TypeCours& c) { c.NiveauProtection = 2; });
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_FALSE(CompacterCoursCourant(false, false));
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  EXPECT_EQ(TableCours->DifferencesFractions, 2);
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_EQ(TableCours->DifferencesFractions, 2);
  EXPECT_EQ(TableCours->SemainesPlacees, S("[1..10]")) << "the whole course sums its fractions";
  EXPECT_EQ(TableCours->Place, 40u);
}

TEST_F(Compactages, AFailedFractionWinsAndLinksStayWithinThePlacedWeeks) {
  const uint32_t f1 = Fraction(204, "[1..5]");
  const uint32_t f2 = Fraction(306, "[6..10]");
  const uint32_t f3 = Fraction(408, "[11..12]");
  // Another protection level keeps the third fraction out of the merge. Of the four courses, the
  // whole one, the first fraction and the third remain.
  Changer(f3, [](TypeCours& c) { c.NiveauProtection = 1; });
  // A room link of the second fraction that strays out of its placed weeks.
  ASSERT_TRUE(AjouterRessourceAuCours(f2, 5, S("[6..10]")));
  // Works on the link just added, which is still current, and stretches it two weeks past the
  // placed weeks [6..10]. The merge must cut it back to [6..10] when it moves to the first
  // fraction.
  TableRelationsCours->Semaines = S("[6..12]");
  XiModifier(TableRelationsCours);
  EXPECT_TRUE(XiAllerA(TableCours, f1));
  EXPECT_TRUE(CompacterCoursCourant(false, false));
  EXPECT_EQ(XiNombre(TableCours), 3);
  EXPECT_EQ(Liens(f1), (std::vector<std::string>{"5[6..10]"}));
  EXPECT_TRUE(Liens(f2).empty());
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  EXPECT_EQ(TableCours->SemainesPlacees, S("[1..10]"));

  // A failed fraction merged into one to place: the survivor is failed, with no place.
  Changer(f1, [](TypeCours& c) {
    c.Etat = kEtatAPlacer;
    c.SemainesPlacees = kDomaineVide;
  });
  // An empty week list, like that of the first fraction by now, so the two share no week and can
  // merge. The failure cause 3 has to pass to the survivor.
  const uint32_t f4 = Fraction(510, "[]");
  Changer(f4, [](TypeCours& c) {
    c.Etat = kEtatEchec;
    c.CauseEchec = 3;
  });
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  EXPECT_TRUE(CompacterCoursCourant(false, false));
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  EXPECT_EQ(TableCours->Etat, kEtatEchec);
  EXPECT_EQ(TableCours->Place, 40u);
  EXPECT_EQ(TableCours->CauseEchec, 3);
}

TEST_F(Compactages, SuspendedCompactionChangesNothing) {
  Fraction(204, "[1..5]");
  Fraction(306, "[6..10]");
  // Suspensions are counted. Two calls and one resumption leave one in force, so the compaction
  // below answers true and yet keeps all three courses.
  SuspendreCompactage();
  SuspendreCompactage();
  ReprendreCompactage();
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_TRUE(CompacterCoursCourant(false, false));
  EXPECT_EQ(XiNombre(TableCours), 3);
  ReprendreCompactage();
  // One resumption more than there were suspensions: the count stops at 0 and does not go
  // negative, which would upset the next suspension.
  ReprendreCompactage();
  EXPECT_EQ(SuspensionCompactage(), 0);
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  EnsembleAjouter(entier, ensemble);
  EXPECT_TRUE(CompacterCours(ensemble));
  EXPECT_EQ(ensemble.Nombre, 1) << "the courses compacted";
  EXPECT_EQ(XiNombre(TableCours), 1);
  EnsembleLiberer(ensemble);
}

// A selection repaired after compactions: a merged fraction gives way to the sister it merged into,
// then to its whole course become simple; a course deleted otherwise leaves; the stand-ins are
// forgotten once nobody follows them.
TEST_F(Compactages, ASelectionFollowsTheCoursesStandingForThoseCompactedAway) {
  const uint32_t f1 = Fraction(204, "[1..5]");
  const uint32_t f2 = Fraction(306, "[6..10]");
  const uint32_t f3 = Fraction(408, "[11..12]");
  Changer(f3, [](TypeCours& c) { c.Place = 20; });
  // A simple course without a link to the whole one; compaction leaves it alone, and it is deleted
  // directly further down.
  const uint32_t seul = Cours(510, "[1..2]");
  EnsembleCardinaux selection, copie;
  EnsembleInitialiser(selection);
  for (uint32_t c : {f2, f3, seul}) EnsembleAjouter(c, selection);
  EnsembleCopier(selection, copie);

  // Tracking has to start before the compaction, since a merge made earlier would leave no trace
  // of which course took over.
  SuivreRemplacantsCompactage();
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_TRUE(CompacterCoursCourant(false, false));
  ASSERT_FALSE(XiAllerA(TableCours, f2)) << "merged into the first fraction";
  ASSERT_TRUE(XiAllerA(TableCours, seul));
  ASSERT_TRUE(XiSupprimer(TableCours));
  RemplacantsCompactage(copie);
  EXPECT_EQ(std::vector<uint32_t>(copie.Valeurs, copie.Valeurs + copie.Nombre), (std::vector<uint32_t>{f1, f3, 0}));
  ASSERT_TRUE(XiAllerA(TableCours, f3));
  ReparerSelectionApresCompactage(selection, copie);
  EXPECT_EQ(std::vector<uint32_t>(selection.Valeurs, selection.Valeurs + selection.Nombre),
            (std::vector<uint32_t>{f1, f3}));
  EXPECT_EQ(XiNumeroCourant(TableCours), f3) << "position kept";

  // The third fraction at the first one's place: all merge and the whole course becomes simple.
  EnsembleLiberer(copie);
  EnsembleCopier(selection, copie);
  Changer(f3, [](TypeCours& c) { c.Place = 12; });
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_TRUE(CompacterCoursCourant(false, false));
  ASSERT_EQ(XiNombre(TableCours), 1);
  // Tracking ran through both compactions, so the chain from f2 to f1 to the whole course is
  // followed to its end. A course still present stands for itself.
  EXPECT_EQ(RemplacantCompactage(f2), entier) << "through the first fraction, gone in turn";
  EXPECT_EQ(RemplacantCompactage(entier), entier);
  RemplacantsCompactage(copie);
  ReparerSelectionApresCompactage(selection, copie);
  // Both f1 and f3 now lead to the whole course, which enters the selection only once.
  EXPECT_EQ(std::vector<uint32_t>(selection.Valeurs, selection.Valeurs + selection.Nombre),
            (std::vector<uint32_t>{entier}));

  CesserSuiviRemplacantsCompactage();
  EXPECT_EQ(RemplacantCompactage(f2), 0u) << "forgotten";
  EnsembleLiberer(selection);
  EnsembleLiberer(copie);
}

}  // namespace velcor::test
