// Whether and on which weeks a course may go to a place, the question asked before it goes there,
// and the colours and week counts a cell takes under the diagnosis of the selected course.

#include <gtest/gtest.h>

#include <string>

#include "BaseGrille.h"
#include "courses/EnvironnementCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/GrilleZoom.h"
#include "grid/ManipulationCours.h"
#include "grid/MotsCreneaux.h"
#include "kernel/Traduction.h"

namespace velcor::test {
namespace {

// Places courses of one teacher in a test base, then asks whether one of them may go to a target
// slot and checks the outcome, the weeks left and the displacement flag. The fixture's tests share
// the current record of TableCours, the weeks worked on and the locked-weeks hook, so a test that
// changes the last two affects every later check until they are set again. The plain tests further
// down need no base: they check the confirmation and refusal texts, then the colours and counts of
// a diagnosed cell.
class Verification : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    ma = Matiere("MA");
    prof = Ressource(kGenreEnseignant, "PROF");
  }
  // The hook belongs to a global object and outlives the fixture, so it is cleared here; otherwise
  // the locked weeks set by one test would still apply in the next.
  void TearDown() override {
    EnvironnementCours.SemainesVerrouillees = nullptr;
    AvecBaseGrille::TearDown();
  }
  // Every course made here has the same teacher, which is what makes two of them compete for a
  // slot. The length of 2 matches the one Verifier asks about.
  uint32_t CoursDuProf(const char* semaines, uint32_t place, uint8_t etat = kEtatPlace) {
    const uint32_t c = Cours(ma, semaines, place, 2, etat);
    Lien(c, prof);
    return c;
  }
  // VerifierPlacement is not told which course to check: it works on the current record of
  // TableCours, hence the move before the call. The weeks of r start empty and are copied out
  // afterwards as the check's answer.
  uint8_t Verifier(uint32_t cours, int32_t place, TypeDomaineHebdomadaire& semaines, bool& deplacement,
                   const TypeDomaineHebdomadaire& g = kDomaineComplet) {
    XiAllerA(TableCours, cours);
    TPlaceDuree r{place, 2, {}};
    const uint8_t resultat = TManipulationCours::VerifierPlacement(g, r, deplacement);
    semaines = r.Semaines;
    return resultat;
  }
  uint32_t ma = 0, prof = 0;
};

TEST_F(Verification, OutcomesOfTheCheckOfAPlace) {
  const uint32_t cours = CoursDuProf("[1..4]", 0);
  TypeDomaineHebdomadaire w;
  // Starts at true so that the EXPECT_FALSE below proves the check wrote the flag.
  bool deplacement = true;
  EXPECT_EQ(Verifier(cours, 12, w, deplacement), kPlacementPossible);
  EXPECT_EQ(w, S("[1..4]"));
  EXPECT_FALSE(deplacement);

  // Every week at the target taken by a course locked at its place.
  CoursDuProf("[1..4]", 22, kEtatVerrouille);
  EXPECT_EQ(Verifier(cours, 22, w, deplacement), kPlacementCoursVerrouilles);

  // Weeks outside those worked on.
  DefinirSemainesPeriode(S("[20..30]"));
  EXPECT_EQ(Verifier(cours, 12, w, deplacement), kPlacementHorsFiltre);
  DefinirSemainesPeriode(kDomaineComplet);

  // Placed weeks all locked, even towards a free place.
  EnvironnementCours.SemainesVerrouillees = [] { return S("[1..6]"); };
  DefinirSemainesPeriode(kDomaineComplet);
  EXPECT_EQ(Verifier(cours, 12, w, deplacement), kPlacementSemainesVerrouillees);
}

// A room standing for two rooms, both taken at the target on every week by courses that may move:
// the place is refused for want of free rooms (outcome 2).
TEST_F(Verification, ARoomOfTwoUnitsTakenTwiceRefusesWithOutcomeTwo) {
  const uint32_t salles = Ressource(kGenreSalle, "LABOS", 2);
  const uint32_t cours = CoursDuProf("[1..4]", 0);
  Lien(cours, salles);
  // These two courses are linked to the room but not to the teacher, who stays free at slot 22.
  // They use up both units, and the course being checked would need a third.
  for (int i = 0; i < 2; ++i) Lien(Cours(ma, "[1..4]", 22, 2), salles);
  TypeDomaineHebdomadaire w;
  bool deplacement = true;
  EXPECT_EQ(Verifier(cours, 22, w, deplacement), kPlacementSallesInsuffisantes);
  std::string texte, titre;
  int genre = 0;
  MessageRefusPlacement(kPlacementSallesInsuffisantes, texte, titre, genre);
  EXPECT_EQ(texte, Traduire("SupGrillPasAssezSallesLibresPourGroupe") + "\r\n" +
                       Traduire("SupGrillACettePlaceHorairePourPlacerCours"));
  EXPECT_EQ(titre, Traduire("SupConstPlacementImpossible"));
}

TEST_F(Verification, ACourseLeftWithNoWeekToPlaceIsRefused) {
  // A course whose weeks are chosen at placement, wanting 2 weeks, already placed on weeks 1 and 2,
  // which the weeks given leave out; the target is taken by a movable course on all its weeks.
  const uint32_t cours = CoursDuProf("[1..4]", 0);
  // The fields are set on the current record, still the course just created. XiModifier has to
  // store them before the next CoursDuProf moves the table to another record.
  TableCours->Mobile = 1;
  TableCours->NombreSemaines = 2;
  TableCours->SemainesPlacees = S("[1..2]");
  XiModifier(TableCours);
  CoursDuProf("[1..4]", 12);
  TypeDomaineHebdomadaire w;
  bool deplacement = false;
  // Placed weeks 1 and 2 have nothing in common with the given weeks 3 to 52, so no week is left
  // and the set comes back empty.
  EXPECT_EQ(Verifier(cours, 12, w, deplacement, S("[3..52]")), kPlacementHorsFiltre);
  EXPECT_TRUE(w.EstVide());
}

TEST(ConfirmationPlacement, TheQuestionIsBuiltFromTranslatedPieces) {
  using A = TGenreActionPlacement;
  using Q = TQualificatifSemaines;
  struct Cas {
    A Action;
    // When a course is locked and others would also be displaced, the third row expects the lock
    // warning alone. The week count and its qualifier appear in the question only in the rows
    // where Moins is true.
    bool Verrouille, Deplacement, Fractionnement, Moins;
    int32_t Nombre;
    Q Qualificatif;
    const char* Attendu;
  };
  // The accented letters are single bytes. Some literals are cut right after \xE9 because a hex
  // escape swallows every hex digit that follows, and the next letter, such as e, would be read as
  // part of it.
  const Cas cas[] = {
      {A::Placement, false, false, false, false, 0, Q::Possible, "Confirmez-vous ce placement ?"},
      {A::PremierPlacement, false, false, false, false, 0, Q::Possible,
       "Confirmez-vous la cr\xE9" "ation du cours et son placement ?"},
      {A::Deplacement, true, true, false, false, 0, Q::Possible,
       "Attention, ce cours est verrouill\xE9 !\r\nConfirmez-vous ce d\xE9placement ?"},
      {A::Deplacement, false, true, false, false, 0, Q::Possible,
       "Attention, le d\xE9placement va d\xE9positionner d'autres cours.\r\n\r\nConfirmez-vous ce d\xE9placement ?"},
      {A::Deplacement, false, false, true, true, 3, Q::Tolere,
       "Attention, le d\xE9placement va fractionner ce cours.\r\n\r\nConfirmez-vous ce d\xE9placement sur les 3 "
       "semaines aux contraintes non respect\xE9" "es ?"},
      {A::Placement, false, false, false, true, 2, Q::Bloquant, "Confirmez-vous ce placement sur les 2 semaines occup\xE9" "es ?"},
      {A::Placement, false, false, false, true, 1, Q::PossibleOuFerie,
       "Confirmez-vous ce placement sur les 1 semaines possibles ou f\xE9ri\xE9" "es ?"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TexteConfirmationPlacement(c.Action, c.Verrouille, c.Deplacement, c.Fractionnement, c.Moins, c.Nombre,
                                         c.Qualificatif),
              c.Attendu);
}

TEST(ConfirmationPlacement, EachRefusalHasItsMessage) {
  std::string texte, titre;
  // Neither of the values expected below, so a call that left it untouched would be noticed.
  int genre = -1;
  MessageRefusPlacement(kPlacementCoursVerrouilles, texte, titre, genre);
  EXPECT_NE(texte.find("verrouill\xE9s ou prot\xE9g\xE9s"), std::string::npos);
  EXPECT_EQ(genre, 3);
  MessageRefusPlacement(kPlacementSallesInsuffisantes, texte, titre, genre);
  EXPECT_NE(texte.find("\r\n\xE0 cette place horaire"), std::string::npos);
  EXPECT_EQ(titre, "Placement impossible");
  MessageRefusPlacement(kPlacementHorsFiltre, texte, titre, genre);
  EXPECT_EQ(genre, 0);
  EXPECT_EQ(titre, "Placement impossible");
  MessageRefusPlacement(kPlacementSemainesVerrouillees, texte, titre, genre);
  // The same strings serve for all the calls, so an empty title here means the previous "Placement
  // impossible" was overwritten.
  EXPECT_TRUE(titre.empty());
  EXPECT_EQ(genre, 0);
}

TEST(DiagnosticCellule, HalvesAndWeekCountsFollowTheWeeksLeftAtThePlace) {
  using velcor::platform::TColor;
  const TColor fond = 0x808080, indispo = 0x123456;
  // W holds the weeks considered, N the number wanted, H the hindered weeks and T the tolerated
  // ones. In the third row, weeks 1 to 5 without 4, 5 and 3 leave 2 free; with 1 tolerated that
  // makes 3, short of 5, so the cell keeps its background and shows both counts.
  struct Cas {
    const char* W;
    int32_t N;
    const char* H;
    const char* T;
    bool Possible;
    bool Indisponible;
    TColor Gauche, Droite;
    int32_t Libres, Extra;
    const char* Quoi;
  };
  const Cas cas[] = {
      {"[1..5]", 5, "", "", true, false, kCouleurCreme, kCouleurCreme, 0, 0, "a possible place"},
      {"[1..5]", 5, "", "[4..5]", false, false, kCouleurTolere, kCouleurCreme, 0, 0, "3 free + 2 tolerated is enough"},
      {"[1..5]", 5, "[4..5]", "[3]", false, false, fond, fond, 2, 1, "2 free + 1 tolerated falls short"},
      {"[1..5]", 5, "[4..5]", "[3]", false, true, indispo, indispo, 2, 1, "the same on an unavailable slot"},
      {"[1..5]", 5, "", "[1..5]", false, false, kCouleurTolere, kCouleurTolere, 0, 0, "all tolerated"},
      {"[1..5]", 0, "", "", false, false, fond, fond, 0, 0, "nothing to place"},
      {"[1..5]", 5, "[1..5]", "", false, false, fond, fond, 0, 0, "all hindered: no count"},
  };
  for (const Cas& c : cas) {
    const TCelluleDiagnostic d = CalculerCelluleDiagnostic(S(c.W), c.N, S(c.H), S(c.T), c.Possible, fond, c.Indisponible,
                                                           indispo, true);
    EXPECT_EQ(d.Gauche, c.Gauche) << c.Quoi;
    EXPECT_EQ(d.Droite, c.Droite) << c.Quoi;
    // Counts are compared only when the cell shows them; otherwise 0 stands in, which is what the
    // rows without counts expect.
    EXPECT_EQ(d.AvecNombres ? d.Libres : 0, c.Libres) << c.Quoi;
    EXPECT_EQ(d.AvecNombres ? d.Supplementaires : 0, c.Extra) << c.Quoi;
  }
  // A course that does not fit in the day from the slot shows no count.
  EXPECT_FALSE(CalculerCelluleDiagnostic(S("[1..5]"), 5, S("[4..5]"), S("[3]"), false, fond, false, indispo, false).AvecNombres);
}

}  // namespace
}  // namespace velcor::test
