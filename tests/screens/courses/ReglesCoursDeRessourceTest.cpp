// The rules of the rows of the courses of a resource, one table per rule: the weeks of a session by
// the course's day and the period's two days, holiday weeks, the dates of an unplaced course counted
// by sessions, what the totals take of rows outside the count or only planned, a teacher's service
// and a class's curriculum, and 64-bit sums.
#include "screens/courses/CoursDeRessource.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/ModePlacementCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/Partitions.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

using test::InsererCoursEtLiens;
using test::InsererRessource;
using test::S;

// A grid of 5 days x 10 slots; a teacher, a class "6A" and its TD part "6A1".
class ReglesCoursDeRessourceTest : public test::AvecBasePlacement {
 protected:
  // Builds the state the tests share: one teacher, one class and its part. The part is tied to the
  // class both by its partition number and by a relation, so that a request for the class also
  // brings the part's courses; the test on totals outside the count depends on it.
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Grille(5, 10, 5);
    prof = InsererRessource(kGenreEnseignant, "Martin", 1, 560);
    classe = InsererRessource(kGenreClasse, "6A", 2, 1120);
    ASSERT_TRUE(CreerPartition("TD", classe));
    // Read straight after the creation, while TablePartitions stands on the new partition; the
    // number is then written into the part's record.
    const auto partition = static_cast<uint32_t>(TablePartitions->Numero);
    partie = InsererRessource(kGenreTD, "6A1", 3, 1680);
    ASSERT_TRUE(XiAllerA(TableRessources, partie));
    TableRessources->NumeroPartition = partition;
    ASSERT_TRUE(XiModifier(TableRessources));
    ASSERT_TRUE(CreerRelationRessources(classe, partie));
    // Length of one slot in seconds: with 2 slots an hour it would be 1800. Expected durations are
    // written as a number of slots times this value.
    seance = 3600 / Geometrie.CreneauxParHeure;
  }

  // The week text fills both the allowed and the placed weeks, so the course is placed on its
  // whole domain. The identifier comes from the counter that Inserer also hands on, which keeps
  // the courses of one test apart.
  TypeCours Modele(uint32_t duree, uint32_t place, const char* semaines) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = kEtatPlace;
    c.Duree = duree;
    c.Place = place;
    c.SemainesPlacees = c.DomaineSemaines = S(semaines);
    c.NombreSemaines = 4;
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    return c;
  }
  // An unplaced course wanting `n` sessions over its weeks; counted by sessions or not, cumulable.
  TypeCours NonPlace(const char* semaines, uint32_t n, bool parSeances, bool cumulable) {
    // Starts from a placed course and undoes the placement: the domain keeps the weeks the
    // sessions may go to, while the placed weeks are emptied.
    TypeCours c = Modele(1, 0, semaines);
    c.Etat = kEtatAPlacer;
    // The slot count stands for "no slot"; the session rows carry the same value, as the test on
    // unplaced dates checks.
    c.Place = static_cast<uint32_t>(Geometrie.PlacesParSemaine);
    c.SemainesPlacees = TypeDomaineHebdomadaire{};
    c.NombreSemaines = n;
    c.StatutPlace = parSeances ? 1 : 0;
    // The cumulative mode lets several sessions fall in one week. In the fixed mode a week takes
    // one at most, so a course can get fewer sessions than it wants.
    c.Mobile = cumulable ? kModeCumulatif : kModeFixe;
    return c;
  }
  uint32_t Inserer(const TypeCours& c, std::initializer_list<uint32_t> ressources) {
    return InsererCoursEtLiens(c, ressources, ident);
  }
  // Edits the table's current record in place, so the move to the resource must come first and the
  // write after. The change is a plain function pointer: a lambda passed here cannot capture. A
  // failed ASSERT leaves this helper but does not stop the calling test.
  void Modifier(uint32_t ressource, void (*changer)(TypeRessource&)) {
    ASSERT_TRUE(XiAllerA(TableRessources, ressource));
    changer(*TableRessources);
    ASSERT_TRUE(XiModifier(TableRessources));
  }
  uint32_t Typologie(int32_t id, uint8_t structure) {
    *TableTypologiesCours = TypeTypologieCours{};
    TableTypologiesCours->Ident = id;
    // Length-prefixed string: byte 0 holds the length, byte 1 the single letter, so id 1 gives
    // "B".
    TableTypologiesCours->Nom[0] = 1;
    TableTypologiesCours->Nom[1] = static_cast<uint8_t>('A' + id % 26);
    TableTypologiesCours->Structure = structure;
    // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(XiInserer(TableTypologiesCours));
    return XiNumeroCourant(TableTypologiesCours);
  }

  // With both dates left at 0 the week set alone bounds the period. The planned hours without any
  // course are asked for through `apport`, off by default.
  TTableCoursDeRessource Construire(std::vector<uint32_t> ressources, uint8_t ordre, const char* semaines = "[1..52]",
                                    TDateTime debut = 0, TDateTime fin = 0, bool apport = false) {
    DemandeCoursDeRessource d;
    d.Ressources = std::move(ressources);
    d.Ordre = ordre;
    d.NiveauDeploiement = 3;
    d.Semaines = S(semaines);
    d.DateDebut = debut;
    d.DateFin = fin;
    d.AvecApport = apport;
    TTableCoursDeRessource t;
    t.Construire(d);
    return t;
  }
  // Row ranks run from 1 to Nombre(ordre) included. A negative level takes the rows of all levels.
  // The pointers come from the table, so it must outlive the returned vector.
  static std::vector<const TypeLigneCoursDeRessource*> Lignes(const TTableCoursDeRessource& t, uint8_t ordre,
                                                             int32_t niveau = -1) {
    std::vector<const TypeLigneCoursDeRessource*> v;
    for (int32_t i = 1; i <= t.Nombre(ordre); ++i)
      if (niveau < 0 || t.Ligne(ordre, i)->Niveau == niveau) v.push_back(t.Ligne(ordre, i));
    return v;
  }
  // Gives one entry per session row, in row order, so a week with two sessions appears twice. The
  // pointers are used up inside the call, which lets callers pass a temporary table.
  static std::vector<int32_t> SemainesDesSeances(const TTableCoursDeRessource& t) {
    std::vector<int32_t> v;
    for (const TypeLigneCoursDeRessource* l : Lignes(t, kOrdreParCours, kNiveauSeance)) v.push_back(SemaineDeDate(l->Date));
    return v;
  }
  static TDateTime Date(int32_t jour, int32_t semaine) {
    return TJourTS::DateDuJourDeSemaine(jour, semaine, ParametresDeLaBase().PremiereDate());
  }

  // Record numbers of the three resources, not their identifiers; SetUp fills them again for each
  // test.
  uint32_t prof = 0, classe = 0, partie = 0;
  int32_t ident = 0, seance = 0;
};

TEST_F(ReglesCoursDeRessourceTest, APlacedCoursesWeeksFollowItsDayAgainstThePeriodsFirstAndLastDays) {
  // A Wednesday course (day 3) on weeks 1 to 4.
  const uint32_t place = 2 * 10 + 1;
  // Two days of 10 slots come before place 21, hence the third day. The assertion guards the table
  // below, whose expected weeks hold only for a Wednesday.
  const int32_t mercredi = ParametresDeLaBase().JourDuCreneau(static_cast<int32_t>(place));
  ASSERT_EQ(mercredi, 3);
  Inserer(Modele(1, place, "[1..4]"), {prof});
  struct Cas {
    int32_t jourDebut, jourFin;
    std::vector<int32_t> semaines;
  } cas[] = {
      {1, 5, {1, 2, 3, 4}},  // Monday to Friday: every week
      {3, 3, {1, 2, 3, 4}},  // from a Wednesday to a Wednesday: both ends counted
      {4, 5, {2, 3, 4}},     // from a Thursday: the first week is not counted
      {1, 2, {1, 2, 3}},     // to a Tuesday: the last week is not counted
      {4, 2, {2, 3}},        // both
  };
  for (const Cas& c : cas) {
    const TTableCoursDeRessource t =
        Construire({prof}, kOrdreParCours, "[1..4]", Date(c.jourDebut, 1), Date(c.jourFin, 4));
    EXPECT_EQ(SemainesDesSeances(t), c.semaines) << c.jourDebut << "-" << c.jourFin;
    EXPECT_EQ(TJourTS::JourDeLaDate(t.DateDebut()), c.jourDebut) << "a date inside the set's first week is kept";
  }
  // Within one week, a period from Thursday to Tuesday holds no Wednesday.
  EXPECT_TRUE(SemainesDesSeances(Construire({prof}, kOrdreParCours, "[2]", Date(4, 2), Date(5, 2))).empty());
  // Dates outside the set's first and last weeks are brought to them.
  const TTableCoursDeRessource t = Construire({prof}, kOrdreParCours, "[2..3]", Date(1, 1), Date(5, 4));
  EXPECT_EQ(SemaineDeDate(t.DateDebut()), 2);
  EXPECT_EQ(SemaineDeDate(t.DateFin()), 3);
  // Both weeks keep their Wednesday, so moving the dates must not cut into the first or last week
  // of the set.
  EXPECT_EQ(SemainesDesSeances(t), (std::vector<int32_t>{2, 3}));
}

TEST_F(ReglesCoursDeRessourceTest, AnEmptyWeekSetGivesNoDateAndNoRow) {
  Inserer(Modele(1, 21, "[1..4]"), {prof});
  ASSERT_TRUE(XiAllerA(TableRessources, prof));
  // With this quota and the planned hours asked for, the teacher would have a row even without a
  // course. The empty week set must remove that row too, not just the sessions.
  TableRessources->Enseignant.QuotiteService = 300;
  ASSERT_TRUE(XiModifier(TableRessources));
  for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours}) {
    const TTableCoursDeRessource t = Construire({prof}, ordre, "[]", 0, 0, true);
    EXPECT_EQ(t.Nombre(ordre), 0);
    EXPECT_EQ(t.DateDebut(), 0);
    EXPECT_EQ(t.DateFin(), 0);
  }
}

TEST_F(ReglesCoursDeRessourceTest, APublicHolidayOnAPlacedCoursesDayTakesItsWeekAway) {
  const uint32_t place = 2 * 10 + 1;  // Wednesday
  Inserer(Modele(1, place, "[1..4]"), {prof});
  *TableJoursFeries = TypeJourFerie{};
  TableJoursFeries->Ident = 1;
  // One-day holiday on the Wednesday of week 2: start and end are the same date.
  TableJoursFeries->Debut = TableJoursFeries->Fin = Date(3, 2);
  ASSERT_TRUE(XiInserer(TableJoursFeries));
  EXPECT_EQ(SemainesDesSeances(Construire({prof}, kOrdreParCours, "[1..4]")), (std::vector<int32_t>{1, 3, 4}));
  // A holiday on another day takes nothing.
  TableJoursFeries->Debut = TableJoursFeries->Fin = Date(4, 3);
  // Moves the same holiday to the Thursday of week 3 instead of adding another, so week 2 must
  // come back while week 3 stays.
  ASSERT_TRUE(XiModifier(TableJoursFeries));
  EXPECT_EQ(SemainesDesSeances(Construire({prof}, kOrdreParCours, "[1..4]")), (std::vector<int32_t>{1, 2, 3, 4}));
}

// Sessions counted by sessions get the date fin + 1000 x week + rank in the week, from 0. Five
// cumulable ones over two weeks go 1, 2, 1, 2, 1: three in week 1 (1000 to 1002) and two in week 2
// (2000, 2001). Three not counted by sessions go 1, 2, 1, and sorting puts the two of week 1
// first.
TEST_F(ReglesCoursDeRessourceTest, UnplacedSessionsAreDatedByTheirWeekOrAfterTheYearWhenCountedBySessions) {
  const TDateTime fin = ParametresDeLaBase().DerniereDate();
  const uint32_t place = 1;  // Monday
  // Holds the record number of the placed course, not a slot; it is compared with the course of
  // the rows below.
  const uint32_t place1 = Inserer(Modele(1, place, "[1..2]"), {prof});
  struct Cas {
    bool parSeances, cumulable;
    uint32_t voulues;
    std::vector<TDateTime> dates;  // of the unplaced course's sessions, in row order
  } cas[] = {
      // Counted by sessions and cumulable: 5 sessions laid week 1, week 2, week 1 again...
      {true, true, 5, {fin + 1000, fin + 1001, fin + 1002, fin + 2000, fin + 2001}},
      // Not cumulable: at most one a week.
      {true, false, 5, {fin + 1000, fin + 2000}},
      // Not counted by sessions: on the last working day of their weeks.
      {false, true, 3, {DernierJourOuvreSemaine(1), DernierJourOuvreSemaine(1), DernierJourOuvreSemaine(2)}},
  };
  for (const Cas& c : cas) {
    const uint32_t cours = Inserer(NonPlace("[1..2]", c.voulues, c.parSeances, c.cumulable), {prof});
    for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours}) {
      const TTableCoursDeRessource t = Construire({prof}, ordre, "[1..2]");
      std::vector<TDateTime> dates;
      std::vector<uint32_t> suite;
      for (const TypeLigneCoursDeRessource* l : Lignes(t, ordre, kNiveauSeance)) {
        suite.push_back(l->Cours);
        if (l->Cours != cours) continue;
        dates.push_back(l->Date);
        EXPECT_EQ(l->Place, Geometrie.PlacesParSemaine) << "an unplaced session's place is the slot count";
      }
      EXPECT_EQ(dates, c.dates) << c.parSeances << c.cumulable << " order " << int(ordre);
      // Checked for these cases only: dates after the year's end must follow both placed sessions
      // in either order, whereas dates on working days may fall between them.
      if (c.parSeances) {
        // After the placed course's sessions.
        ASSERT_GE(suite.size(), 2u);
        EXPECT_EQ(suite[0], place1);
        EXPECT_EQ(suite[1], place1);
      }
    }
    // Each case must see only its own unplaced course beside the placed one. The move comes first
    // since the deletion acts on the current record.
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    ASSERT_TRUE(XiSupprimer(TableCours));
  }
}

TEST_F(ReglesCoursDeRessourceTest, ATotalIsOutsideTheCountOrPlannedOnlyWhenEveryRowAddedIntoItIs) {
  // The part is outside the count, so its own totals stay flagged with a duration of 0, even once
  // the class has a counted course.
  Modifier(partie, [](TypeRessource& r) { r.HorsEnseignement = 1; });
  Inserer(Modele(1, 21, "[1..4]"), {partie});
  struct Cas {
    bool coursDeLaClasse;
    uint8_t horsDecompteTotal;
    // In slots, turned into seconds by `seance`. The cases add up: the second keeps the part's
    // course, whose 4 slots add nothing, and counts the class's 2 slots over 4 weeks, so 8.
    int32_t duree;
  } cas[] = {{false, 1, 0}, {true, 0, 4 * 2}};
  for (const Cas& c : cas) {
    if (c.coursDeLaClasse) Inserer(Modele(2, 10, "[1..4]"), {classe});
    for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours}) {
      const TTableCoursDeRessource t = Construire({classe}, ordre);
      const auto totaux = Lignes(t, ordre, kNiveauTotalRessource);
      ASSERT_EQ(totaux.size(), 1u) << "the class's total" << int(ordre);
      EXPECT_EQ(totaux[0]->HorsDecompte, c.horsDecompteTotal) << c.coursDeLaClasse << int(ordre);
      EXPECT_EQ(totaux[0]->Duree, c.duree * seance) << c.coursDeLaClasse << int(ordre);
      if (ordre != kOrdreParCours) continue;
      for (const TypeLigneCoursDeRessource* l : Lignes(t, ordre))
        if (l->Ressource == partie && l->Niveau != kNiveauSeance) {
          EXPECT_EQ(l->HorsDecompte, 1) << "the part's totals, level " << l->Niveau;
          EXPECT_EQ(l->Duree, 0);
        }
    }
  }
}

TEST_F(ReglesCoursDeRessourceTest, AResourceWithoutCourseHasARowOnlyForATeachersPlannedServiceAskedFor) {
  const uint32_t autre = InsererRessource(kGenreEnseignant, "Albert", 4, 2240);
  // Hundredths of an hour: 18.50 h x 36 gives 66600 seconds, the planned value expected below.
  // With nothing taught, the gap is the same amount, negative.
  Modifier(prof, [](TypeRessource& r) { r.Enseignant.QuotiteService = 1850; });  // 18h30
  struct Cas {
    std::vector<uint32_t> ressources;
    bool apport;
    size_t lignes;
  } cas[] = {
      {{prof}, true, 1}, {{prof}, false, 0}, {{autre}, true, 0}, {{classe}, true, 0}, {{classe}, false, 0},
  };
  for (const Cas& c : cas)
    for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours}) {
      const TTableCoursDeRessource t = Construire(c.ressources, ordre, "[1..52]", 0, 0, c.apport);
      // Must stop here on a mismatch, as row 1 is read next.
      ASSERT_EQ(static_cast<size_t>(t.Nombre(ordre)), c.lignes) << c.ressources[0] << c.apport << int(ordre);
      if (c.lignes == 0) continue;
      const TypeLigneCoursDeRessource* l = t.Ligne(ordre, 1);
      EXPECT_EQ(l->Niveau, kNiveauTotalRessource);
      EXPECT_EQ(l->Apport, 1850 * 36);
      EXPECT_EQ(l->Ecart, -1850 * 36);
      EXPECT_EQ(l->SansCours, 1);
      EXPECT_EQ(l->Duree, 0);
    }
}

TEST_F(ReglesCoursDeRessourceTest, AClassesCurriculumGivesEachSubjectTotalItsPlannedHoursAndTheTotalsTheirSums) {
  // Curriculum 7 of the class: subject M in typology T (class structure) 10h, subject N in T 3h.
  const uint32_t typo = Typologie(1, kStructureClasse);
  const uint32_t m = test::InsererMatiereVisible();
  ASSERT_NE(m, 0u);
  *TableMatieres = TypeMatiere{};
  TableMatieres->Identifiant = 41;
  TableMatieres->NumeroSequence = 41;
  TableMatieres->Code[0] = TableMatieres->Libelle[0] = TableMatieres->NomComplet[0] = 1;
  TableMatieres->Code[1] = TableMatieres->Libelle[1] = TableMatieres->NomComplet[1] = 'N';
  ASSERT_TRUE(XiInserer(TableMatieres));
  // Rows and contributions refer to a subject by record number, so it is read while the table
  // stands on the new record, not taken from identifier 41.
  const uint32_t n = XiNumeroCourant(TableMatieres);
  Modifier(classe, [](TypeRessource& r) { r.Classe.Cursus = 7; });
  int32_t idApport = 0;
  for (auto [heures, matiere] : {std::pair<int32_t, uint32_t>{1000, m}, {300, n}}) {
    *TableApportsMatieres = TypeApportMatiere{};
    TableApportsMatieres->Ident = ++idApport;
    TableApportsMatieres->Heures = heures;
    TableApportsMatieres->Matiere = matiere;
    // Matches the curriculum number given to the class; together with the element kind, it ties
    // the contribution to that class.
    TableApportsMatieres->Element = 7;
    TableApportsMatieres->GenreElement = kGenreApportCursus;
    TableApportsMatieres->Typologie = typo;
    ASSERT_TRUE(XiInserer(TableApportsMatieres));
  }
  // M taught 2 slots a week over 4 weeks in T; a course of M without typology has no planned hours.
  TypeCours c = Modele(2, 10, "[1..4]");
  c.Matiere = m;
  c.Typologie = typo;
  Inserer(c, {classe});
  TypeCours sans = Modele(1, 30, "[1..4]");
  sans.Matiere = m;
  Inserer(sans, {classe});
  // With one-hour slots: 28800 s taught in the typology and 14400 s outside it. The gap of M is
  // 28800 - 36000 = -7200.
  const int32_t fait = 4 * 2 * seance, faitSans = 4 * seance;
  for (bool apport : {false, true}) {
    const TTableCoursDeRessource t = Construire({classe}, kOrdreParCours, "[1..52]", 0, 0, apport);
    int32_t prevuSeul = 0;
    for (const TypeLigneCoursDeRessource* l : Lignes(t, kOrdreParCours)) {
      if (l->Niveau == kNiveauTotalMatiere && l->Regroupement == typo && l->Matiere == m) {
        EXPECT_EQ(l->Apport, 1000 * 36);
        EXPECT_EQ(l->Ecart, fait - 1000 * 36);
      } else if (l->Niveau == kNiveauTotalMatiere && l->Matiere == n) {
        ++prevuSeul;
        EXPECT_EQ(l->SansCours, 1);
        EXPECT_EQ(l->Apport, 300 * 36);
        EXPECT_EQ(l->Ecart, -300 * 36);
      } else if (l->Niveau == kNiveauTotalMatiere) {
        EXPECT_EQ(l->Apport, 0) << "no contribution of that typology";
        EXPECT_EQ(l->Ecart, 0) << "nothing planned: no gap";
      } else if (l->Niveau == kNiveauTotalRegroupement && l->Regroupement == typo) {
        EXPECT_EQ(l->Apport, (apport ? 1300 : 1000) * 36);
        EXPECT_EQ(l->SansCours, 0);
      } else if (l->Niveau == kNiveauTotalRessource) {
        // The sums of the subjects' planned hours and gaps: the subject without any adds no gap.
        EXPECT_EQ(l->Apport, (apport ? 1300 : 1000) * 36);
        // Not the total duration less the total planned hours: `faitSans` counts in the duration
        // but not in the gap. With one-hour slots the gap is -7200, or -18000 once the 3 h of N
        // are asked for.
        EXPECT_EQ(l->Ecart, fait - 1000 * 36 - (apport ? 300 * 36 : 0));
        EXPECT_EQ(l->Duree, fait + faitSans);
      }
    }
    // The checks on N sit inside the loop and would pass if its row were absent; the count proves
    // that it appears exactly once, or not at all when not asked for.
    EXPECT_EQ(prevuSeul, apport ? 1 : 0);
  }
}

TEST_F(ReglesCoursDeRessourceTest, ALongWeightedSessionIsSummedInSixtyFourBitsAndTotalsStopAtTheBounds) {
  // A 10-hour session at 300 % (10 h x 108000 overflows 32 bits) over 52 weeks.
  *TablePonderations = TypePonderation{};
  TablePonderations->Ident = 9;
  TablePonderations->Valeur = 108000;
  ASSERT_TRUE(XiInserer(TablePonderations));
  // Not cumulable, so at most one session a week: 52 sessions need the 52 weeks.
  TypeCours c = NonPlace("[1..52]", 52, false, false);
  c.Duree = static_cast<uint32_t>(10 * Geometrie.CreneauxParHeure);
  c.Ponderation = XiNumeroCourant(TablePonderations);
  Inserer(c, {prof});
  for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours}) {
    const TTableCoursDeRessource t = Construire({prof}, ordre);
    const auto seances = Lignes(t, ordre, kNiveauSeance);
    ASSERT_EQ(seances.size(), 52u);
    EXPECT_EQ(seances[0]->Duree, 36000);
    // 36000 s x 108000 is 3888000000, above the 32-bit limit of 2147483647. At 300 % the weighted
    // session is 3 x 36000 = 108000 s, which fits again.
    EXPECT_EQ(seances[0]->DureePonderee, 108000);
    const auto totaux = Lignes(t, ordre, kNiveauTotalRessource);
    ASSERT_EQ(totaux.size(), 1u);
    EXPECT_EQ(totaux[0]->Duree, 52 * 36000);
    EXPECT_EQ(totaux[0]->DureePonderee, 52 * 108000);
  }
  // The inputs just past a bound are widened to 64 bits before the addition, which would overflow
  // in int. A plain cast of 2^40 to 32 bits would give 0, so that case tells clamping from
  // truncation.
  struct Cas {
    int64_t entree;
    int32_t sortie;
  } bornes[] = {{0, 0}, {-5, -5}, {INT32_MAX, INT32_MAX}, {int64_t{INT32_MAX} + 1, INT32_MAX},
                {int64_t{1} << 40, INT32_MAX}, {int64_t{INT32_MIN} - 1, INT32_MIN}};
  for (const Cas& b : bornes) EXPECT_EQ(DureeSatureeCDR(b.entree), b.sortie) << b.entree;
  // A service quota whose seconds leave int32 stays at the bound.
  Modifier(prof, [](TypeRessource& r) { r.Enseignant.QuotiteService = 100000000; });
  // 100000000 x 36 is 3600000000 seconds, beyond int32. The planned hours are not asked for here,
  // yet the total carries them because the teacher has a course.
  const TTableCoursDeRessource t = Construire({prof}, kOrdreParCours);
  const auto totaux = Lignes(t, kOrdreParCours, kNiveauTotalRessource);
  ASSERT_EQ(totaux.size(), 1u);
  EXPECT_EQ(totaux[0]->Apport, INT32_MAX);
}

// Zero planned hours give 0 whatever was done: 5 done gives 0, not 5. The last two cases leave
// int32 by 5 on each side and must stop at the bound instead of wrapping round.
TEST(EcartHeuresTest, TheGapIsDoneLessPlannedAndNothingWithoutPlannedHours) {
  struct Cas {
    int64_t fait, prevu;
    int32_t ecart;
  } cas[] = {{5, 0, 0}, {0, 0, 0}, {5, 3, 2}, {0, 3, -3}, {INT32_MAX, -5, INT32_MAX}, {INT32_MIN, 5, INT32_MIN}};
  for (const Cas& c : cas) EXPECT_EQ(EcartHeures(c.fait, c.prevu), c.ecart) << c.fait << " " << c.prevu;
}

}  // namespace
}  // namespace velcor::ecrans
