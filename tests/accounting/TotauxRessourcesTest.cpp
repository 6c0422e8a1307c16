// The hour totals of resources and the sub-family accumulation they feed: a course's minutes over
// weeks (placed, holidays, unplaced spread), the totals of teachers (split parents, the annual swap),
// rooms (both counting modes) and room groups (peak), and the converted T2 of the "T1" sub-family.

#include "accounting/TotauxRessources.h"

#include <gtest/gtest.h>

#include "BaseCalcul.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/Statuts.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"
#include "accounting/CumulsSousFamilles.h"

namespace {

// Both bounds are included: (1, 10) is ten weeks.
TypeDomaineHebdomadaire SemainesTotaux(int a, int b) {
  TypeDomaineHebdomadaire d;
  d.Inclure(a, b);
  return d;
}

// Fixes the grid, calendar and period that the calculations read from globals, and puts the grid,
// period and occupation settings in order again afterwards, so tests do not depend on one another.
class TotauxRessources : public velcor::test::AvecBaseCalcul {
 protected:
  void SetUp() override {
    velcor::test::AvecBaseCalcul::SetUp();
    // Saved before anything is changed, so that TearDown can restore the values found on entry.
    geometrie_ = Geometrie;
    periode_ = SemainesPeriode;
    ReglagesOccupation = {};
    Geometrie.JoursParSemaine = 5;
    Geometrie.CreneauxParJour = 20;
    // Must agree with the two lines above: 5 days x 20 slots = 100 places, numbered 0 to 99, with
    // places 0 to 19 on the first day.
    Geometrie.PlacesParSemaine = 100;
    // Two slots an hour make a slot 30 minutes. Tests that need other course lengths change this
    // value.
    Geometrie.CreneauxParHeure = 2;
    // This date is a Monday and opens week 1, so place 0 falls on 1 September 2008 in week 1.
    ParametresDeLaBase().SetPremiereDate(velcor::platform::EncoderDate(2008, 9, 1));
    SemainesPeriode = kDomaineComplet;
  }
  void TearDown() override {
    Geometrie = geometrie_;
    SemainesPeriode = periode_;
    ReglagesOccupation = {};
    velcor::test::AvecBaseCalcul::TearDown();
  }
  // A course inserted as the tables hold it, linked to the resources; its record number.
  static uint32_t Cours(uint8_t genre, uint8_t etat, uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                        std::initializer_list<uint32_t> ressources, uint32_t matiere = 0, uint32_t voulues = 0) {
    // The table record is a shared buffer, so defaults are loaded first to clear what an earlier
    // course left in the fields not set below.
    ValeursParDefautCours(*TableCours);
    TableCours->Genre = genre;
    TableCours->Etat = etat;
    TableCours->Place = place;
    TableCours->Duree = duree;
    TableCours->DomaineSemaines = semaines;
    // Places below 100 lie in the grid, and such a course is placed in its whole domain. A larger
    // place, such as 1000, means no position and no placed weeks.
    TableCours->SemainesPlacees = place < 100 ? semaines : TypeDomaineHebdomadaire{};
    TableCours->NombreSemaines = voulues;
    // Asking for a number of weeks makes the course mobile: its domain then says where those weeks
    // may go, not how many there are.
    TableCours->Mobile = voulues != 0 ? 1 : 0;
    if (matiere != 0) TableCours->Matiere = matiere;
    if (!XiInserer(TableCours)) return 0;
    // Read right after the insertion, because each link below needs the course number.
    const uint32_t cours = XiNumeroCourant(TableCours);
    for (uint32_t r : ressources) {
      *TableRelationsCours = TypeRelationCours{};
      TableRelationsCours->Ressource = r;
      TableRelationsCours->Cours = cours;
      TableRelationsCours->Genre = static_cast<uint8_t>(GenreDeLaRessource(r));
      // A link covers the same weeks as its course, so the totals see the resource busy over the
      // whole domain.
      TableRelationsCours->Semaines = semaines;
      XiInserer(TableRelationsCours);
    }
    // Leaves the course current, since the duration functions work on the current record and tests
    // call them straight away.
    XiAllerA(TableCours, cours);
    return cours;
  }
  GeometrieGrille geometrie_;
  TypeDomaineHebdomadaire periode_;
};

TEST_F(TotauxRessources, ACourseCountsItsPlacedWeeksLessItsHolidays) {
  // 3 slots at 2 slots an hour, Monday, 10 weeks: 90 minutes a week.
  Cours(kGenreCoursSimple, kEtatPlace, 0, 3, SemainesTotaux(1, 10), {});
  // 3 slots of 30 minutes are 90 minutes, times 10 weeks = 900.
  EXPECT_EQ(DureeCoursSurSemaines(kDomaineComplet, false), 900);
  const TDateTime lundi = ParametresDeLaBase().PremiereDate();
  // Days +14 and +28 are the Mondays of weeks 3 and 5. Each removes one 90-minute session: 900 - 2
  // x 90 = 720.
  ASSERT_TRUE(AjouterJourFerie(lundi + 14));
  ASSERT_TRUE(AjouterJourFerie(lundi + 28));
  ASSERT_TRUE(AjouterJourFerie(lundi + 29));  // a Tuesday: not the course's day
  EXPECT_EQ(DureeCoursSurSemaines(kDomaineComplet, false), 720);
  // With this setting holidays count as occupied, so the two sessions come back.
  ReglagesOccupation.OccupationJoursFeries = true;
  EXPECT_EQ(DureeCoursSurSemaines(kDomaineComplet, false), 900);
  EXPECT_EQ(DureeCoursSurSemaines(SemainesTotaux(1, 2), false), 180);
  // Not placed: nothing unless unplaced courses count.
  TableCours->Etat = kEtatAPlacer;
  EXPECT_EQ(DureeCoursSurSemaines(kDomaineComplet, false), 0);
  // Only the state was changed, in the record buffer and without saving. The flag alone decides
  // whether an unplaced course counts.
  EXPECT_EQ(DureeCoursSurSemaines(kDomaineComplet, true), 900);
}

TEST_F(TotauxRessources, AnUnplacedCourseSpreadsItsWantedWeeksWithTheRemainderFirst) {
  Geometrie.CreneauxParHeure = 1;
  // 60 minutes, 3 weeks wanted over a domain of 8: 180 minutes, 22 a week and 4 left over.
  Cours(kGenreCoursSimple, kEtatAPlacer, 1000, 1, SemainesTotaux(5, 12), {}, 0, 3);
  struct Cas {
    int a, b, attendu;
  };
  // The totals always ask for weeks of the course's domain (its links' weeks meet it).
  for (const Cas& c : {Cas{5, 12, 180}, Cas{5, 5, 23}, Cas{8, 8, 23}, Cas{9, 9, 22}, Cas{12, 12, 22}, Cas{5, 6, 46}}) {
    EXPECT_EQ(DureeCoursSurSemaines(SemainesTotaux(c.a, c.b), true), c.attendu) << c.a << ".." << c.b;
  }
  // An unplaced course counts for nothing when the flag is off, even over its full domain.
  EXPECT_EQ(DureeCoursSurSemaines(SemainesTotaux(5, 12), false), 0);
  // By week: the first 4 weeks of the domain carry 23, the others 22; no place, so no month.
  TFixedArrayOfValeurHebdomadaire h1, h2;
  TFixedArrayOfValeurMensuelle m1, m2;
  CalculerValeursHebdoMensuellesCours(kDomaineComplet, h1, h2, m1, m2);
  EXPECT_EQ(h1.Valeur(5), 23);
  EXPECT_EQ(h1.Valeur(9), 22);
  EXPECT_EQ(h1.Valeur(4), 0);
  // The weekly shares add up to the exact total, so no minute is lost in rounding.
  EXPECT_EQ(h1.SommeSurDomaine(kDomaineComplet), 180);
  EXPECT_EQ(h2.SommeSurDomaine(kDomaineComplet), 180);
  EXPECT_EQ(m1.SommeSurMois(kTousLesMoisCumuls), 0);
}

TEST_F(TotauxRessources, TeachersCountSplitChildrenOnceAndSwapTheirTotalsWhenContributionsAreAnnual) {
  const uint32_t e = CreerEnseignant("ROUX");
  // A parent over weeks 1 to 10 and two children sharing those weeks, all linked to the same
  // teacher at 60 minutes a week. Counting parent and children together would give 1200 for the
  // year instead of 600.
  Cours(kGenreCoursEntier, kEtatPlace, 0, 2, SemainesTotaux(1, 10), {e});
  Cours(1, kEtatPlace, 0, 2, SemainesTotaux(1, 4), {e});
  Cours(1, kEtatPlace, 2, 2, SemainesTotaux(5, 10), {e});
  SemainesPeriode = SemainesTotaux(1, 2);
  // With non-annual contributions the main volume is that of the period and the complementary one
  // that of the year; the annual setting exchanges them.
  Reglages.ApportProfesseurAnnuel = 0;
  XiAllerA(TableRessources, e);
  CalculerTotauxRessources();
  // The pass over all resources may move the current record, so the teacher is selected again
  // before reading.
  XiAllerA(TableRessources, e);
  EXPECT_EQ(TableRessources->Volume, 120) << "period: 2 weeks of 60 minutes";
  EXPECT_EQ(TableRessources->VolumeComplementaire, 600) << "year: 10 weeks";
  EXPECT_EQ(TableRessources->Enseignant.ServiceRealise, 120);
  // Changed totals can alter the order of a list sorted on them, so the teachers' list is marked
  // for sorting again.
  EXPECT_TRUE(RetrisListes.Enseignants);
  Reglages.ApportProfesseurAnnuel = 1;
  CalculerTotauxRessourceCourante();
  EXPECT_EQ(TableRessources->Volume, 600);
  EXPECT_EQ(TableRessources->VolumeComplementaire, 120);
  // Recalculating a single resource must leave it current, as callers go on reading its record.
  EXPECT_EQ(XiNumeroCourant(TableRessources), e);
}

TEST_F(TotauxRessources, RoomsShowARateAndRoomGroupsTheirPeak) {
  const uint32_t salle = CreerRessource(kGenreSalle, "", "S1", "", 0, true) ? XiNumeroCourant(TableRessources) : 0;
  ASSERT_NE(salle, 0u);
  // 10 slots a week over 10 weeks of 100 places: 100 of 1000 places, 10 %.
  Cours(kGenreCoursSimple, kEtatPlace, 0, 10, SemainesTotaux(1, 10), {salle});
  SemainesPeriode = SemainesTotaux(1, 10);
  XiAllerA(TableRessources, salle);
  CalculerTotauxRessourceCourante();
  // For a room the main volume is a percentage of the period's places, not minutes.
  EXPECT_EQ(TableRessources->Volume, 10);
  // The complementary volume is in minutes over the year: 10 slots x 30 minutes x 10 weeks = 3000.
  EXPECT_EQ(TableRessources->VolumeComplementaire, 3000);
  // No place in the period: 100 in total mode, 0 in partial mode.
  SemainesPeriode = TypeDomaineHebdomadaire{};
  CalculerTotauxRessourceCourante();
  EXPECT_EQ(TableRessources->Volume, 100);
  ReglagesOccupation.OccupationTotale = false;
  CalculerTotauxRessourceCourante();
  EXPECT_EQ(TableRessources->Volume, 0);

  const uint32_t groupe = CreerRessource(kGenreSalle, "", "Groupe", "", 0, true) ? XiNumeroCourant(TableRessources) : 0;
  // More than one room turns the current resource into a group, whose volume is the largest number
  // of courses held at once instead of a rate.
  ASSERT_TRUE(ModifierNombreSallesRessource(3));
  // The three courses take places 0-3 in weeks 1-2, places 2-5 in weeks 2-3, and places 50-53 in
  // weeks 1-3. Only the first two ever overlap, on places 2-3 of week 2, so the peak is 2 and not
  // 3.
  Cours(kGenreCoursSimple, kEtatPlace, 0, 4, SemainesTotaux(1, 2), {groupe});
  Cours(kGenreCoursSimple, kEtatPlace, 2, 4, SemainesTotaux(2, 3), {groupe});
  Cours(kGenreCoursSimple, kEtatPlace, 50, 4, SemainesTotaux(1, 3), {groupe});
  SemainesPeriode = kDomaineComplet;
  XiAllerA(TableRessources, groupe);
  CalculerTotauxRessourceCourante();
  EXPECT_EQ(TableRessources->Volume, 2) << "two courses share places 2-3 in week 2";
  SemainesPeriode = SemainesTotaux(3, 3);
  CalculerTotauxRessourceCourante();
  // In week 3 the two remaining courses use different places, so at most one room is needed at a
  // time.
  EXPECT_EQ(TableRessources->Volume, 1);
}

// Adds a "CFA" family of subjects with its sub-families, one subject linked to the first
// sub-family and one left free, and a teacher whose status carries the coefficient.
class CumulsTotaux : public TotauxRessources {
 protected:
  void SetUp() override {
    TotauxRessources::SetUp();
    ASSERT_TRUE(CreerFamille(kFamilleMatieres, "CFA"));
    cfa_ = XiNumeroCourant(TableFamilles);
    // The name comes from a virtual method so that a derived fixture can change its case while
    // keeping the rest of the setup.
    ASSERT_TRUE(CreerSousFamille(NomSousFamilleT1(), cfa_));
    t1_ = XiNumeroCourant(TableSousFamilles);
    // Its name begins like T1 when case is ignored, so a lookup by prefix could confuse the two.
    ASSERT_TRUE(CreerSousFamille("t1bis", cfa_));
    autre_ = XiNumeroCourant(TableSousFamilles);
    ASSERT_TRUE(CreerMatiere("MAT", "Math\xE9matiques"));
    matiere_ = XiNumeroCourant(TableMatieres);
    ASSERT_TRUE(CreerRelationFamille(t1_, matiere_));
    ASSERT_TRUE(CreerMatiere("HIS", "Histoire"));
    libre_ = XiNumeroCourant(TableMatieres);
    // Status coefficient 0.5; 45-minute courses (3 slots at 4 an hour) on Monday of week 1.
    ASSERT_TRUE(CreerStatut("Demi", 1500, 1000, 0));
    statut_ = XiNumeroCourant(TableStatuts);
    enseignant_ = CreerEnseignant("FAURE");
    // Applies to the current resource, so it must follow the creation of the teacher.
    ASSERT_TRUE(ModifierStatutRessource(statut_, false));
    Geometrie.CreneauxParHeure = 4;
  }
  virtual const char* NomSousFamilleT1() const { return "T1"; }
  uint32_t cfa_ = 0, t1_ = 0, autre_ = 0, matiere_ = 0, libre_ = 0, statut_ = 0, enseignant_ = 0;
};

TEST_F(CumulsTotaux, TheT1HoursOfATeacherEarnTheirConventionalT2RoundedHalvesToEven) {
  Cours(kGenreCoursSimple, kEtatPlace, 0, 3, SemainesTotaux(1, 1), {enseignant_}, matiere_);
  // Same teacher and length but a free subject: if it were counted, week 1 would read 90 and week
  // 2 would read 45.
  Cours(kGenreCoursSimple, kEtatPlace, 10, 3, SemainesTotaux(1, 2), {enseignant_}, libre_);
  CalculerTotauxRessources();
  XiAllerA(TableRessources, enseignant_);
  // Family and sub-family names are matched without regard to case.
  EXPECT_EQ(CumulSousFamilleHebdo(kDomaineComplet, "cfa", "t1")->Valeur(1), 45);
  EXPECT_EQ(CumulSousFamilleHebdoPondereT2(kDomaineComplet, "CFA", "T1")->Valeur(1), 45);
  EXPECT_EQ(CumulSousFamilleMensuel(kTousLesMoisCumuls, "CFA", "T1")->Valeur(1), 45);
  // 45 minutes x 0.5 = 22.5, a tie that goes to the even neighbour 22; rounding halves up would
  // give 23.
  EXPECT_EQ(CumulT2ConvertiHebdo(kGenreCumulEnseignant, kDomaineComplet, "CFA")->Valeur(1), 22) << "22.5";
  EXPECT_EQ(CumulT2ConvertiMensuel(kGenreCumulEnseignant, kTousLesMoisCumuls, "CFA")->Valeur(1), 22);
  // The subject of no sub-family adds nothing; a week outside the set reads 0.
  EXPECT_EQ(CumulSousFamilleHebdo(kDomaineComplet, "CFA", "T1")->Valeur(2), 0);
  EXPECT_EQ(CumulSousFamilleHebdo(SemainesTotaux(2, 3), "CFA", "T1")->Valeur(1), 0);
  // An unknown sub-family still yields an array that can be read, filled with zeros.
  EXPECT_EQ(CumulSousFamilleHebdo(kDomaineComplet, "CFA", "Inconnue")->SommeSurDomaine(kDomaineComplet), 0);
  // A subject coefficient above the status's wins.
  XiAllerA(TableMatieres, matiere_);
  // 8000 acts as 0.8, above the status's 0.5: 45 x 0.8 = 36.
  TableMatieres->CoefficientDuvane = 8000;
  XiModifier(TableMatieres);
  // The totals must be recalculated for the new coefficient to show. The pass replaces the old
  // sums: the result is 36, not 22 + 36 = 58.
  CalculerTotauxRessources();
  XiAllerA(TableRessources, enseignant_);
  EXPECT_EQ(CumulT2ConvertiHebdo(kGenreCumulEnseignant, kDomaineComplet, "CFA")->Valeur(1), 36);
}

class CumulsT1Minuscule : public CumulsTotaux {
 protected:
  const char* NomSousFamilleT1() const override { return "t1"; }
};

TEST_F(CumulsT1Minuscule, OnlyTheSubFamilyNamedExactlyT1EarnsT2AndAResetKeepsZeroRows) {
  Cours(kGenreCoursSimple, kEtatPlace, 0, 3, SemainesTotaux(1, 1), {enseignant_}, matiere_);
  CalculerTotauxRessources();
  XiAllerA(TableRessources, enseignant_);
  EXPECT_EQ(CumulSousFamilleHebdo(kDomaineComplet, "CFA", "T1")->Valeur(1), 45) << "read without regard to case";
  // Reading ignores case, but the conversion to T2 requires the exact name "T1", so the 45 minutes
  // filed under "t1" earn nothing.
  EXPECT_EQ(CumulT2ConvertiHebdo(kGenreCumulEnseignant, kDomaineComplet, "CFA")->Valeur(1), 0);
  const int32_t lignes = NombreLignesCumuls();
  // Resetting sets the teacher's values to 0 and keeps the rows, so the row count must not change.
  ReinitialiserCumulsEnseignant();
  EXPECT_EQ(NombreLignesCumuls(), lignes);
  EXPECT_EQ(CumulSousFamilleHebdo(kDomaineComplet, "CFA", "t1")->Valeur(1), 0);
  // A family "CFA" of another kind is not the subjects' one.
  ViderCumuls();
  XiAllerA(TableFamilles, cfa_);
  // A second family with the same name but for teachers; choosing by name alone could pick this
  // one, which has no T1 sub-family.
  ASSERT_TRUE(CreerFamille(kFamilleEnseignants, "CFA"));
  // Run again once both families exist, so that the choice between them is really made before the
  // recalculation.
  PreparerFamillesCFA();
  // The recalculation works on the current resource, so the teacher is selected first.
  XiAllerA(TableRessources, enseignant_);
  CalculerTotauxRessourceCourante();
  EXPECT_EQ(CumulSousFamilleHebdo(kDomaineComplet, "CFA", "T1")->Valeur(1), 45);
}

}  // namespace
