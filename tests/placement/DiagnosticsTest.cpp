/*
 * Checks how reasons against placing a course are recorded by place and by weeks, then read back.
 * The first test works on a single TDiagnostic and the class each reason code falls into. The
 * others go through TDiagnostics, which gives separate views of what the course, its resources and
 * its rooms recorded; there, Reinitialiser and DefinirFiltres come before the records and the
 * filtered queries.
 */
#include "placement/Diagnostics.h"

#include <gtest/gtest.h>

#include "BasePlacement.h"
#include "data/tables/Ressources.h"

namespace velcor::test {

class Diagnostic : public AvecBasePlacement {};

// Each code lands in its class set (or none) and always in its own set, except code 0.
TEST_F(Diagnostic, CodesFallIntoTheirClasses) {
  enum Classe { Aucune, Bloquante, Toleree, Autre, MotifSeul };
  // Indexed by the numeric reason code, so order matters: code 7 is Bloquante, 15 is Toleree, and
  // 9 and 10 set their own bit without joining a class. A table left too short would still
  // compile, its tail reading as Aucune.
  const Classe attendue[kNombreMotifsDiagnostic] = {
      Aucune, Autre, Autre, Autre, Autre, Autre, Autre, Bloquante, Autre, MotifSeul, MotifSeul, Bloquante,
      Bloquante, Bloquante, Autre, Toleree, Bloquante, Bloquante, Autre, Autre, Autre, Autre, Autre, Autre};
  const TypeDomaineHebdomadaire w = S("[3..4]");
  for (int code = 0; code < kNombreMotifsDiagnostic; ++code) {
    TDiagnostic d(4);
    d.Ajouter(2, w, static_cast<TypeMotifDiagnostic>(code));
    SCOPED_TRACE(code);
    EXPECT_EQ(d.SemainesBloquantes(2), attendue[code] == Bloquante ? w : kDomaineVide);
    EXPECT_EQ(d.SemainesTolerees(2), attendue[code] == Toleree ? w : kDomaineVide);
    EXPECT_EQ(d.SemainesAutresMotifs(2), attendue[code] == Autre ? w : kDomaineVide);
    // One shared week is enough: [3..4] and [4..9] meet in week 4 only, and code 15 then gives 1
    // << 15 = 32768.
    EXPECT_EQ(d.Motifs(2, S("[4..9]")), attendue[code] == Aucune ? 0 : 1 << code);
    EXPECT_EQ(d.Motifs(2, S("[5..9]")), 0) << "weeks that do not meet";
    EXPECT_EQ(d.Motifs(1, w), 0) << "another place";
    // -1 has every bit set, so it selects all reasons, and the answer is cut down to the weeks
    // asked.
    EXPECT_EQ(d.SemainesMotifs(2, -1, S("[4]")), attendue[code] == Aucune ? kDomaineVide : S("[4]"));
  }
  TDiagnostic d(4);
  d.Ajouter(9, w, MD_Occupation);  // a place past the grid is ignored
  d.Ajouter(-1, w, MD_Occupation);
  EXPECT_EQ(d.Motifs(3, w), 0);
}

TEST_F(Diagnostic, CourseResourcesRoomsAndPerResourceRecords) {
  const uint32_t prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
  const uint32_t salle = InsererRessource(kGenreSalle, "S", 2, 1120, 1);
  TDiagnostics d(6);
  d.Reinitialiser(false);
  // First the placed weeks, then the week set used by kFiltreDomaine.
  d.DefinirFiltres(S("[1..4]"), S("[1..10]"));
  d.Ajouter(1, S("[1]"), MD_JourFerie, false, 0, 0);
  d.Ajouter(1, S("[2]"), MD_IndispoRessource, true, prof, 7);
  d.Ajouter(1, S("[3]"), MD_Occupation, true, salle, 8);
  d.Ajouter(1, S("[5]"), MD_Occupation, true, prof, 9);
  d.Ajouter(1, kDomaineVide, MD_Occupation, true, prof, 10);  // nothing for empty weeks

  EXPECT_EQ(d.SemainesTolerees(1, kFiltreAucun), S("[1]")) << "a holiday against the course";
  EXPECT_EQ(d.Ressources().SemainesTolerees(1), kDomaineVide);
  EXPECT_EQ(d.Tous().SemainesTolerees(1), S("[1]"));
  EXPECT_EQ(d.Ressources().SemainesAutresMotifs(1), S("[2,3,5]"));
  EXPECT_EQ(d.RessourcesHorsSalles().SemainesAutresMotifs(1), S("[2,5]")) << "the room left out";
  EXPECT_EQ(d.SemainesAutresMotifsRessource(1, salle, 8, kFiltreAucun), S("[3]"));
  // Week 5, recorded for the same teacher under link 9, must not show up under link 7.
  EXPECT_EQ(d.SemainesAutresMotifsRessource(1, prof, 7, kFiltreAucun), S("[2]")) << "one record per link";
  EXPECT_EQ(d.DiagnosticRessource(prof, 10, false), nullptr);
  EXPECT_EQ(d.SemainesBloquantesRessource(1, prof, 99, kFiltreAucun), kDomaineVide) << "never recorded";

  // Filters: none, outside the placed weeks, within them, within the week set.
  EXPECT_EQ(d.SemainesAutresMotifs(1, kFiltreAucun), S("[2,3,5]"));
  EXPECT_EQ(d.SemainesAutresMotifs(1, kFiltreHorsSemainesPlacees), S("[5]"));
  EXPECT_EQ(d.SemainesAutresMotifs(1, kFiltreSemainesPlacees), S("[2,3]"));
  EXPECT_EQ(d.Filtrer(S("[1..4]"), kFiltreHorsSemainesPlacees), kDomaineVide);
  EXPECT_EQ(d.Filtrer(S("[9..12]"), kFiltreDomaine), S("[9..10]"));

  // Per resource: two links of one resource share one record.
  d.Reinitialiser(true);
  d.Ajouter(0, S("[1]"), MD_Occupation, true, prof, 7);
  d.Ajouter(0, S("[2]"), MD_Intercours, true, prof, 9);
  // Link 3 was never recorded; the answer still joins weeks 1 and 2 because the link no longer
  // separates records in this mode.
  EXPECT_EQ(d.SemainesAutresMotifsRessource(0, prof, 3, kFiltreAucun), S("[1..2]"));
  EXPECT_EQ(d.SemainesAutresMotifs(1, kFiltreAucun), kDomaineVide) << "emptied";
}

TEST_F(Diagnostic, FreeWeeksIgnoreBlockingReasonsAndRooms) {
  const uint32_t salle = InsererRessource(kGenreSalle, "S", 2, 1120, 1);
  TDiagnostics d(3);
  d.Reinitialiser(false);
  d.DefinirFiltres(S("[1..52]"), S("[1..52]"));
  for (int p = 0; p < 3; ++p) {
    d.Ajouter(p, S("[1]"), MD_JourFerie, false, 0, 0);               // tolerated everywhere
    d.Ajouter(p, S("[2]"), MD_IndispoCours, false, 0, 0);            // blocking: not looked at
    d.Ajouter(p, S("[3]"), MD_Occupation, true, salle, 1);           // a room: not looked at
  }
  d.Ajouter(0, S("[4]"), MD_FinDeJournee, false, 0, 0);  // one place only
  // A week drops out only when every place holds a counted reason: week 1 does, while week 4 stays
  // thanks to places 1 and 2.
  EXPECT_EQ(d.SemainesLibres(S("[1..5]"), kFiltreAucun), S("[2..5]"));
}

}  // namespace velcor::test
