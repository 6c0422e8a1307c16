// The verification of a base: the three modes, each anomaly found and repaired on its own small
// base, and the repair report.

#include "courses/VerificationBase.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BaseLiens.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/Journal.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/NetBases.h"
#include "platform/core/Cp1252.h"

namespace velcor::test {

namespace {
// SetUp also returns this value as the number of places in the week, so real places run from 0 to
// 99 and "no place" is the first value past them. The two uses must stay equal.
constexpr uint32_t kAucune = 100;  // the place value "no place" of these bases
}

// Each test gets a sound base of five resources and adds its own courses and faults. Helpers and
// the two using declarations are public because the table test's lambdas reach them through a
// VerificationBaseTest reference, which protected access would refuse from a class derived from
// this one.
class VerificationBaseTest : public LiensCours {
 public:
  using LiensCours::Cours;
  using LiensCours::Liens;
  void SetUp() override {
    // The connected user holds every right on resources.
    ServicesRessources.Droit = [](DroitRessource) { return true; };
    LiensCours::SetUp();
    // Set after the parent's SetUp, so that this week length is the one in force whatever the
    // parent installs.
    EnvironnementCours.NombrePlacesSemaine = [] { return kAucune; };
    // The hooks the courses' start filled come back after each test.
    avant = Verification;
    // With the hooks emptied, a test runs only with those it installs itself, and the dates and
    // error counts left in Globales by an earlier run do not reach its expectations.
    Verification = {};
    Globales.Verification = {};
    // Twenty slots a day and two an hour are what the duration repairs are measured against: a
    // duration of 0 becomes 2, and one of 40 becomes 20.
    Geometrie.CreneauxParJour = 20;
    Geometrie.CreneauxParHeure = 2;
    // Each resource related to itself; the class with its partition of empty name.
    for (uint32_t r = 1; r <= 5; ++r) ASSERT_TRUE(CreerRelationRessources(r, r));
    // Without this partition, resource 3 would itself be the anomaly that the
    // kAnomalieClasseSansPartition row looks for, and no base of this fixture would be sound. The
    // relations of each resource to itself are there for the same reason.
    ASSERT_TRUE(CreerPartition("", 3));
  }
  void TearDown() override {
    Verification = avant;
    LiensCours::TearDown();
  }
  VerificationHooks avant;
  // A sound simple course placed at slot 3 on weeks 1-4 for 2 slots, its teacher linked those weeks.
  uint32_t Valide(int32_t ident, const char* semaines = "[1..4]", uint8_t genre = kGenreCoursSimple) {
    // Cours leaves the new record current in TableCours, so the fields below are written to it. It
    // is still current on return, and callers such as CoursEntier go on editing it without moving
    // to it again.
    const uint32_t c = Cours(ident, semaines, false, genre);
    TableCours->Place = 3;
    TableCours->Duree = 2;
    // The stored count has to agree with the weeks, 4 for "[1..4]"; a count that differs is an
    // anomaly of its own, as the row with 7 weeks shows.
    TableCours->NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(S(semaines)));
    XiModifier(TableCours);
    EXPECT_TRUE(AjouterRessourceAuCours(c, 1, S(semaines)));
    return c;
  }
  // Makes one course a fraction of another by a record in TableFractionsCours; neither course
  // record is touched, so the caller sets the kinds. Identifiers go 8, 16, 24 and so on, which
  // keeps them distinct.
  void Lier(uint32_t entier, uint32_t fraction) {
    TableFractionsCours->Ident = 8 * ++liens;
    TableFractionsCours->CoursEntier = entier;
    TableFractionsCours->Fraction = fraction;
    ASSERT_TRUE(XiInserer(TableFractionsCours));
  }
  // A whole course of two fractions placed on weeks 1-2 and 3-4, differing by their durations.
  struct Entier {
    uint32_t entier, f1, f2;
  };
  // The parts have to agree for the base to be sound: the fractions' weeks 1-2 and 3-4 add up to
  // the whole course's 1-4, their teacher links do the same, and the whole course has no place of
  // its own. The fractions get the identifiers ident + 1000 and ident + 2000.
  Entier CoursEntier(int32_t ident) {
    Entier e;
    e.entier = Valide(ident, "[1..4]", kGenreCoursEntier);
    TableCours->Place = kAucune;
    // The whole course and both fractions carry the same value; when a row sets the whole course's
    // to 0, the repair is expected to bring 6 back.
    TableCours->DifferencesFractions = 6;
    XiModifier(TableCours);
    e.f1 = Valide(ident + 1000, "[1,2]", kGenreFraction);
    TableCours->DifferencesFractions = 6;
    XiModifier(TableCours);
    e.f2 = Valide(ident + 2000, "[3,4]", kGenreFraction);
    // Three slots against the 2 that Valide gave the first fraction: this is the difference
    // between the two fractions.
    TableCours->Duree = 3;
    TableCours->DifferencesFractions = 6;
    XiModifier(TableCours);
    Lier(e.entier, e.f1);
    Lier(e.entier, e.f2);
    return e;
  }
  // The reference is to the table's one current record, not to a copy: moving to another course
  // changes what it shows, and a change made through it is stored only by XiModifier(TableCours).
  TypeCours& Aller(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return *TableCours;
  }
  // Tests bit n of the 64-bit mask left by the latest VerifierBase, so it must be called before
  // another verification replaces that mask.
  static bool A(uint8_t n) { return (DerniereVerification.Anomalies >> n) & 1; }
  // Not reset by SetUp or TearDown, so the link identifiers keep rising when the table test
  // rebuilds its base within one test.
  int liens = 0;
};

// A sound base has nothing to report.
TEST_F(VerificationBaseTest, SoundBase) {
  Valide(102);
  CoursEntier(204);
  // This is the baseline of the other tests: an anomaly already present in the fixture would make
  // their expected masks and counts wrong.
  EXPECT_EQ(VerifierBase(kModeVerifierTout, 0, nullptr), 0);
  EXPECT_EQ(DerniereVerification.Anomalies, 0u) << std::hex << DerniereVerification.Anomalies;
}

// The quick check stops at the first anomaly; a full check goes on through the later stages; a
// repair mends and dates the base.
TEST_F(VerificationBaseTest, ModesAndQuickCheck) {
  const uint32_t a = Valide(102), b = Valide(204);
  Aller(a).Duree = 0;
  XiModifier(TableCours);
  Aller(b).Duree = 0;
  XiModifier(TableCours);
  // The resource is stored under kind 5 and then switched to 7, which gives the later resources'
  // stage something to find. The quick check below must stop before reaching it.
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(5, "X", 9), 3360));
  TableRessources->Genre = 7;
  ASSERT_TRUE(XiModifier(TableRessources));

  EXPECT_EQ(VerifierBase(kModeVerifierRapide, 0, nullptr), 1);
  // Equality with a single bit, not a test of that bit, proves that the faulty kind of the
  // resource was not reached either.
  EXPECT_EQ(DerniereVerification.Anomalies, uint64_t{1} << kAnomalieDuree);
  EXPECT_EQ(DerniereVerification.AnomaliesCours, 1);
  EXPECT_EQ(Aller(b).Anomalies[0], 0) << "the second course is not reached";

  // The set must be initialised before the verification fills it and freed at the end; here it
  // receives the courses with an anomaly.
  EnsembleCardinaux avec;
  EnsembleInitialiser(avec);
  EXPECT_EQ(VerifierBase(kModeVerifierTout, 0, &avec), 1);
  EXPECT_TRUE(A(kAnomalieDuree));
  EXPECT_TRUE(A(kAnomalieGenre)) << "the resources' stage ran";
  // The counter goes up for each faulty course while the mask holds one bit per sort of anomaly:
  // two durations of 0 give a count of 2 and a single bit.
  EXPECT_EQ(DerniereVerification.AnomaliesCours, 2);
  EXPECT_EQ(DerniereVerification.AnomaliesRessources, 1);
  EXPECT_EQ(avec.Nombre, 2) << "both courses are listed";
  EXPECT_EQ(Aller(a).Duree, 0u) << "nothing repaired";
  EXPECT_EQ(Globales.Verification.DerniereVerification, 0.0) << "anomalies found without repair";

  EnvironnementCours.Maintenant = [] { return 46000.5; };
  // A repair that succeeds still returns 1, because the result tells that anomalies were found.
  // Only the check that follows, returning 0, shows that they are gone.
  EXPECT_EQ(VerifierBase(kModeReparer, 0, nullptr), 1);
  EXPECT_EQ(Aller(a).Duree, 2u) << "one hour of the grid";
  EXPECT_EQ(Globales.Verification.DerniereReparation, 46000.5);
  EXPECT_EQ(Globales.Verification.ErreursCours, 2);
  EXPECT_EQ(Globales.Verification.ErreursRessources, 1);
  EXPECT_GT(modifiee, 0);
  EXPECT_EQ(VerifierBase(kModeVerifierTout, 0, nullptr), 0);
  EnsembleLiberer(avec);

  // One course alone.
  Aller(a).Duree = 40;
  XiModifier(TableCours);
  // VerifierCours answers the other way round from VerifierBase: 1 for a sound course, 0 when an
  // anomaly is found, even if that same call repairs it.
  EXPECT_EQ(VerifierCours(a, 0), 0);
  EXPECT_EQ(VerifierCours(b, 0), 1);
  EXPECT_EQ(VerifierCours(a, 1), 0);
  // The 40 slots are cut to 20, the length of a day in this grid.
  EXPECT_EQ(Aller(a).Duree, 20u);
  EXPECT_EQ(VerifierCours(a, 0), 1);
}

// Each anomaly on its own small base: found by a full check, gone after a repair.
TEST_F(VerificationBaseTest, EachAnomalyFoundAndRepaired) {
  // One case of the table: preparer puts the fault in a fresh base, n is the bit it must raise,
  // and apres looks at the repaired data. The same n may appear in several rows, each with a
  // different cause.
  struct Ligne {
    uint8_t n;
    std::function<void(VerificationBaseTest&)> preparer;
    std::function<void(VerificationBaseTest&)> apres;
  };
  using T = VerificationBaseTest;
  // Static so that the lambdas need no capture and apres finds the record numbers that preparer
  // stored. Each row sets those it uses before reading them.
  static uint32_t c, r;
  static Entier e;
  const std::vector<Ligne> lignes = {
      {kAnomalieParente, [](T& t) { c = t.Valide(102); t.Aller(c).Genre = kGenreCoursEntier; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).Genre, kGenreCoursSimple); }},
      {kAnomaliePlace, [](T& t) { c = t.Valide(102); t.Aller(c).Place = kAucune; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).Etat, kEtatEchec); }},
      {kAnomaliePlacePere, [](T& t) { e = t.CoursEntier(102); t.Aller(e.entier).Place = 5; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(e.entier).Place, kAucune); }},
      {kAnomalieDuree, [](T& t) { c = t.Valide(102); t.Aller(c).Duree = 0; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).Duree, 2u); }},
      {kAnomalieEtat,
       [](T& t) {
         e = t.CoursEntier(102);
         t.Aller(e.f1).Etat = kEtatNonPlacable;
         TableCours->SemainesPlacees = kDomaineVide;
         TableCours->Place = kAucune;
         XiModifier(TableCours);
         // The whole course is moved to kEtatAPlacer along with its unplaced fraction; the next
         // row shows that a whole course's state is checked too, going back to kEtatPlace over two
         // placed fractions.
         t.Aller(e.entier).Etat = kEtatAPlacer;
         XiModifier(TableCours);
       },
       [](T& t) { EXPECT_EQ(t.Aller(e.f1).Etat, kEtatAPlacer); }},
      {kAnomalieEtatPere, [](T& t) { e = t.CoursEntier(102); t.Aller(e.entier).Etat = kEtatVerrouille; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(e.entier).Etat, kEtatPlace); }},
      {kAnomalieCompactage,
       [](T& t) {
         // A whole course with a single fraction, which covers all of its weeks, has no reason to
         // stay split. The check afterwards accepts either outcome: the record c is gone, or it
         // remains but is no longer a whole course.
         c = t.Valide(102, "[1..4]", kGenreCoursEntier);
         TableCours->Place = kAucune;
         XiModifier(TableCours);
         r = t.Valide(204, "[1..4]", kGenreFraction);
         t.Lier(c, r);
       },
       [](T&) { EXPECT_FALSE(XiAllerA(TableCours, c) && TableCours->Genre == kGenreCoursEntier); }},
      {kAnomalieCompactabilite, [](T& t) { e = t.CoursEntier(102); t.Aller(e.entier).DifferencesFractions = 0; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(e.entier).DifferencesFractions, 6); }},
      {kAnomalieSemainesPlacees,
       [](T& t) {
         // Even a course still to be placed must keep its weeks: the emptied set is expected back
         // as 1-4, the weeks of its domain.
         c = t.Valide(102);
         t.Aller(c).SemainesPlacees = kDomaineVide;
         TableCours->Etat = kEtatAPlacer;
         TableCours->Place = kAucune;
         XiModifier(TableCours);
       },
       [](T& t) { EXPECT_EQ(t.Aller(c).SemainesPlacees, S("[1..4]")); }},
      {kAnomalieDomaine, [](T& t) { c = t.Valide(102); t.Aller(c).DomaineSemaines = S("[1..6]"); XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).DomaineSemaines, S("[1..4]")); }},
      {kAnomalieMobilite,
       [](T& t) {
         // Asking for 6 weeks out of a domain of 8 leaves a choice, so Mobile must become 1. The
         // next row gives status 2 to a course whose 4 weeks fill its domain, and there the status
         // returns to 1.
         c = t.Valide(102);
         t.Aller(c).StatutPlace = 2;
         TableCours->NombreSemaines = 6;
         TableCours->DomaineSemaines = S("[1..8]");
         XiModifier(TableCours);
       },
       [](T& t) { EXPECT_EQ(t.Aller(c).Mobile, 1); }},
      {kAnomalieFractionnement, [](T& t) { c = t.Valide(102); t.Aller(c).StatutPlace = 2; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).StatutPlace, 1); }},
      {kAnomalieNombreSemaines, [](T& t) { c = t.Valide(102); t.Aller(c).NombreSemaines = 7; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).NombreSemaines, 4u); }},
      {kAnomalieProtection, [](T& t) { c = t.Valide(102); t.Aller(c).NiveauProtection = 2; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).NiveauProtection, 0); }},
      {kAnomalieSansRessource,
       [](T& t) {
         // Built with Cours and not with Valide, so that no resource is linked to it. Being locked
         // in a place does not save it from deletion.
         c = t.Cours(102, "", false);
         TableCours->Etat = kEtatVerrouille;
         TableCours->Place = 3;
         TableCours->Duree = 2;
         XiModifier(TableCours);
       },
       [](T&) { EXPECT_FALSE(XiAllerA(TableCours, c)) << "deleted"; }},
      {kAnomalieSansRessource,  // a fraction without weeks: deleted, its whole course left simple
       [](T& t) {
         e = t.CoursEntier(102);
         // f is the current record of TableCours itself, so the XiModifier(TableCours) below
         // stores what is written through it.
         TypeCours& f = t.Aller(e.f2);
         f.Etat = kEtatAPlacer;
         f.Place = kAucune;
         f.SemainesPlacees = f.DomaineSemaines = kDomaineVide;
         f.NombreSemaines = 0;
         XiModifier(TableCours);
         // The teacher's link is emptied as well, so that nothing gives the fraction any weeks.
         ASSERT_TRUE(AllerARelationRessourceCours(e.f2, 1, 1));
         TableRelationsCours->Semaines = kDomaineVide;
         XiModifier(TableRelationsCours);
       },
       [](T& t) {
         // The repair works in two steps: the empty fraction goes, then the whole course, left
         // with one fraction, becomes simple under its own record number with that fraction's
         // weeks 1-2. One course and no fraction link remain.
         EXPECT_FALSE(XiAllerA(TableCours, e.f2)) << "deleted";
         EXPECT_EQ(t.Aller(e.entier).Genre, kGenreCoursSimple) << "compacted with its one fraction left";
         EXPECT_EQ(TableCours->SemainesPlacees, S("[1,2]"));
         EXPECT_EQ(XiNombre(TableCours), 1);
         EXPECT_EQ(XiNombre(TableFractionsCours), 0);
       }},
      {kAnomalieDomaineRelation,
       [](T& t) {
         c = t.Valide(102);
         AjouterRessourceAuCours(c, 4, S("[1..4]"));
         t.Aller(c);
         ASSERT_TRUE(AllerARelationRessourceCours(c, 4, 1));
         // The link reaches weeks 5 and 6, which the course does not have; the repair cuts it back
         // to 1-4 and leaves the teacher's link as it was.
         TableRelationsCours->Semaines = S("[1..6]");
         XiModifier(TableRelationsCours);
       },
       [](T& t) { EXPECT_EQ(t.Liens(c), (std::vector<std::string>{"1[1..4]", "4[1..4]"})); }},
      {kAnomalieDomaineRelationFils,
       [](T& t) {
         e = t.CoursEntier(102);
         ASSERT_TRUE(AllerARelationRessourceCours(e.f1, 1, 1));
         // The same fault on a fraction has its own anomaly: week 3 belongs to the other fraction,
         // so the link must return to 1-2.
         TableRelationsCours->Semaines = S("[1..3]");
         XiModifier(TableRelationsCours);
       },
       [](T& t) { EXPECT_EQ(t.Liens(e.f1), (std::vector<std::string>{"1[1..2]"})); }},
      {kAnomalieRelationParente, [](T& t) { c = t.Valide(102); t.Lier(c, c); },
       [](T&) { EXPECT_EQ(XiNombre(TableFractionsCours), 0); }},
      {kAnomalieDoublonRelation,
       [](T& t) {
         c = t.Valide(102);
         // Two links of the course to the same resource are stored directly as records; the repair
         // must leave one, shown below as resource 5 on weeks 1-4.
         ASSERT_TRUE(InsererStocke(kEmplacementRelationsCours, Octets("F0 0A 00 00 66 00 00 00 02 00 00 00 00 00 00 00"), 16));
         ASSERT_TRUE(InsererStocke(kEmplacementRelationsCours, Octets("F0 0A 00 00 66 00 00 00 1C 00 00 00 00 00 00 00"), 32));
       },
       [](T& t) { EXPECT_EQ(t.Liens(c), (std::vector<std::string>{"1[1..4]", "5[1..4]"})); }},
      {kAnomalieNumeroPartition,
       [](T&) { ASSERT_TRUE(XiAllerA(TableRessources, 1)); TableRessources->NumeroPartition = 3; XiModifier(TableRessources); },
       [](T&) { ASSERT_TRUE(XiAllerA(TableRessources, 1)); EXPECT_EQ(TableRessources->NumeroPartition, 0u); }},
      {kAnomalieNomVide,
       [](T&) {
         std::string r6 = Ressource(2, "", 6);
         // The code is a short string, its length in the first byte and its characters after it:
         // 2, then "C1". The repair takes this code as the missing name.
         r6[112] = 2;
         r6[113] = 'C';
         r6[114] = '1';
         ASSERT_TRUE(InsererStocke(kEmplacementRessources, r6, 3360));
       },
       [](T&) { ASSERT_TRUE(XiAllerA(TableRessources, 6)); EXPECT_EQ(NomRessourceCourante(), "C1"); }},
      {kAnomaliePrenom,
       [](T&) {
         ASSERT_TRUE(XiAllerA(TableRessources, 4));
         EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, "Jean");
         XiModifier(TableRessources);
       },
       [](T&) { ASSERT_TRUE(XiAllerA(TableRessources, 4)); EXPECT_EQ(PrenomRessourceCourante(), ""); }},
      {kAnomalieRelationCours,
       [](T& t) {
         c = t.Valide(102);
         ASSERT_TRUE(AllerARelationRessourceCours(c, 1, 1));
         // No course has the number 77, so the link leads nowhere. It was the only link in the
         // base, which is why none is left after the repair.
         TableRelationsCours->Cours = 77;
         XiModifier(TableRelationsCours);
       },
       [](T&) { EXPECT_EQ(XiNombre(TableRelationsCours), 0); }},
      {kAnomalieProtection,
       [](T&) { ASSERT_TRUE(XiAllerA(TableRessources, 5)); TableRessources->Salle.Protection = 1; XiModifier(TableRessources); },
       [](T&) { ASSERT_TRUE(XiAllerA(TableRessources, 5)); EXPECT_EQ(TableRessources->Salle.Protection, 0); }},
      {kAnomalieSuperposition,
       [](T& t) {
         // Two courses of the class at slots 3-4 meet on weeks 3 and 4.
         c = t.Valide(102);
         ASSERT_TRUE(AjouterRessourceAuCours(c, 3, S("[1..4]")));
         r = t.Valide(204, "[3..6]");
         ASSERT_TRUE(AjouterRessourceAuCours(r, 3, S("[3..6]")));
       },
       [](T& t) {
         // Both courses hold slots 3 and 4, and weeks 1-4 and 3-6 share weeks 3 and 4. The first
         // course's class link gives them up and keeps 1-2, while the second keeps 3-6. The
         // teacher, common to both courses, keeps all its weeks.
         EXPECT_EQ(t.Liens(c), (std::vector<std::string>{"1[1..4]", "3[1..2]"}));
         EXPECT_EQ(t.Liens(r), (std::vector<std::string>{"1[3..6]", "3[3..6]"}));
       }},
      {kAnomalieRelationRessource,  // a teacher related to a room
       [](T&) { ASSERT_TRUE(InsererStocke(kEmplacementRelationsRessources, Octets("30 02 00 00 F0 0A 00 00 00 00 00 00"), 12)); },
       [](T&) { EXPECT_FALSE(ChercherRelationRessources(1, 5)); }},
      {kAnomalieRelationRessource,  // a named resource without its relation to itself
       [](T&) { ASSERT_TRUE(ChercherRelationPropre(4)); SupprimerRelationRessources(); },
       [](T&) { EXPECT_TRUE(ChercherRelationPropre(4)); }},
      {kAnomalieRelationRessource,  // a part of the class that does not hang from it
       [](T&) {
         ASSERT_TRUE(CreerPartition("TD", 3));
         // Read at once, while the partition just created is still the current record; the part
         // below is attached by this number.
         const uint32_t partition = static_cast<uint32_t>(TablePartitions->Numero);
         ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreTD, "TD1", 6), 3360));
         TableRessources->NumeroPartition = partition;
         ASSERT_TRUE(XiModifier(TableRessources));
         // The relation to itself is made so that its absence, which raises this same anomaly,
         // cannot be what the row detects.
         ASSERT_TRUE(CreerRelationRessources(6, 6));
         ASSERT_TRUE(CreerRelationRessources(4, 6));  // a group's, not a class's
       },
       [](T&) { EXPECT_TRUE(ChercherRelationRessources(3, 6)); }},
      {kAnomalieRelationRessource,  // a part whose class is gone
       [](T&) {
         ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreTD, "TD1", 6), 3360));
         // No partition has this number, so no class can be found for the part. The repair is
         // expected to create a class to hold it and to relate the two.
         TableRessources->NumeroPartition = 999;
         ASSERT_TRUE(XiModifier(TableRessources));
         ASSERT_TRUE(CreerRelationRessources(6, 6));
       },
       [](T&) {
         // The name is in Windows-1252 bytes. The letter c is written \x63 because it is a
         // hexadecimal digit: placed directly after \xE9 it would be read as part of that escape.
         ASSERT_TRUE(ChercherRessourceCodeNom(kGenreClasse, "", "##R\xE9\x63up\xE9ration\xA7\xA7"));
         EXPECT_TRUE(ChercherRelationRessources(XiNumeroCourant(TableRessources), 6));
       }},
      {kAnomalieNomVide,  // a group with a code and no name, without components or courses
       [](T&) {
         // Unlike the nameless resource above, which takes its code as its name, a group that
         // nothing uses is deleted although it has a code.
         std::string g = Ressource(kGenreGroupe, "", 6);
         g[112] = 2;
         g[113] = 'G';
         g[114] = 'X';
         ASSERT_TRUE(InsererStocke(kEmplacementRessources, g, 3360));
       },
       [](T&) { EXPECT_FALSE(XiAllerA(TableRessources, 6)) << "deleted"; }},
      {kAnomalieRelationCours,  // a whole course's link against its fractions'
       [](T& t) {
         e = t.CoursEntier(102);
         ASSERT_TRUE(AllerARelationRessourceCours(e.entier, 1, 1));
         // The fractions' links cover 1-2 and 3-4, so the whole course's link must be their sum,
         // 1-4; without week 4 it contradicts them.
         TableRelationsCours->Semaines = S("[1..3]");
         XiModifier(TableRelationsCours);
       },
       [](T& t) { EXPECT_EQ(t.Liens(e.entier), (std::vector<std::string>{"1[1..4]"})); }},
      {kAnomalieRelationCours,  // a grouping that its parts do not give
       [](T& t) {
         // Static because the hook outlives this lambda and still needs the flag during the
         // verifications. The reset on the next line is separate because a static is initialised
         // only once.
         static bool regle;
         regle = false;
         c = t.Valide(102);
         // Stands in for the grouping check: true means that the grouping is wrong. It stays true
         // until a call asks for the adjustment, as the repair does, then turns false, so the last
         // check finds nothing.
         Verification.AjusterRegroupementDuCours = [](bool ajuster) {
           if (ajuster) regle = true;
           return !regle;
         };
       },
       [](T&) {}},
      {kAnomalieClasseSansPartition,
       [](T&) { ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreClasse, "6B", 6), 3360)); },
       [](T&) { EXPECT_NE(PartitionOptionsDeClasse(6), 0u); }},
      {kAnomalieLienParties,  // a class linked with a group
       [](T&) { ASSERT_TRUE(InsererStocke(kEmplacementLiensParties, Octets("90 06 00 00 C0 08 00 00 00 00 00 00"), 12)); },
       [](T&) { EXPECT_EQ(XiNombre(TableLiensParties), 0); }},
      {kAnomalieGenre, [](T&) { ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(5, "X", 9), 3360));
  TableRessources->Genre = 7;
  ASSERT_TRUE(XiModifier(TableRessources)); },
       [](T&) { EXPECT_EQ(XiNombre(TableRessources), 5); }},
  };
  bool premiere = true;
  for (const Ligne& l : lignes) {
    // Names the row in every failure message below. The cast matters, since a uint8_t would be
    // printed as a character.
    SCOPED_TRACE(testing::Message() << "anomaly " << int(l.n) << " " << NomAnomalie(l.n));
    if (!premiere) {
      // The first row uses the base that the framework set up and the last one is left for it to
      // take down. In between, the base is rebuilt so that no row inherits the records or hooks of
      // another.
      TearDown();
      SetUp();
    }
    premiere = false;
    l.preparer(*this);
    VerifierBase(kModeVerifierTout, 0, nullptr);
    // Only the row's own bit is tested, because a preparation may raise other anomalies along with
    // it.
    EXPECT_TRUE(A(l.n)) << std::hex << DerniereVerification.Anomalies;
    VerifierBase(kModeReparer, 0, nullptr);
    l.apres(*this);
    VerifierBase(kModeVerifierTout, 0, nullptr);
    EXPECT_FALSE(A(l.n)) << "after the repair, " << std::hex << DerniereVerification.Anomalies;
  }
}

// A room without owner: each of its limited-access entries is an anomaly, deleted in repair mode
// by asking the server.
TEST_F(VerificationBaseTest, RoomEntriesWithoutOwner) {
  const std::string dup = Octets("05 00 00 00 F0 0A 00 00 01 03 44 55 50");
  const std::string mar = Octets("05 00 00 00 F0 0A 00 00 01 03 4D 41 52");
  ASSERT_TRUE(InsererStocke(kEmplacementAccesLimitesRessources, dup, 44));
  ASSERT_TRUE(InsererStocke(kEmplacementAccesLimitesRessources, mar, 88));
  EXPECT_EQ(VerifierBase(kModeVerifierTout, 0, nullptr), 1);
  EXPECT_EQ(DerniereVerification.Anomalies, uint64_t{1} << kAnomalieProtection);
  // One bit in the mask but a count of 2: here the count follows the limited-access entries, not
  // the rooms.
  EXPECT_EQ(DerniereVerification.AnomaliesRessources, 2) << "once per entry";
  EXPECT_EQ(AnomaliesRessource(5), uint64_t{1} << kAnomalieProtection);
  EXPECT_EQ(XiNombre(TableAccesLimitesRessources), 2);

  std::vector<int32_t> envoyees;
  // Plays the server: it refuses other commands with 0, notes the identifier it is sent and
  // deletes that entry itself. Without the deletion, the last check would still find both entries.
  Liaison.EnvoyerCommandeServeur = [&](uint32_t commande, int32_t parametre, int32_t, const void*, bool, void*,
                                       int32_t) -> uint8_t {
    if (commande != CM_SUPPRIMER_ACCES_RESSOURCE) return 0;
    envoyees.push_back(parametre);
    // The server's order deleting the entry.
    if (PositionnerAccesRessource(parametre)) XiSupprimer(TableAccesLimitesRessources);
    return 1;
  };
  EXPECT_EQ(VerifierBase(kModeReparer, 0, nullptr), 1);
  EXPECT_EQ(envoyees, (std::vector<int32_t>{44, 88}));
  EXPECT_EQ(VerifierBase(kModeVerifierTout, 0, nullptr), 0);
}

// Families, unavailabilities and subject relations are mended in every mode and reported nowhere.
TEST_F(VerificationBaseTest, TablesMendedInEveryMode) {
  // One counter serves the three lambdas below, each multiplying it by its own step, so no two
  // records of a table share an identifier.
  int32_t ident = 0;
  auto famille = [&](uint8_t genre, const char* nom) {
    // The current record still holds the values of the last one used; clearing it keeps them out
    // of the new family.
    std::memset(TableFamilles, 0, sizeof *TableFamilles);
    TableFamilles->Numero = 15 * ++ident;
    TableFamilles->Genre = genre;
    EcrireChaineCourte(TableFamilles->Nom, kLongueurNomFamille, nom);
    EXPECT_TRUE(XiInserer(TableFamilles));
    return XiNumeroCourant(TableFamilles);
  };
  auto sousFamille = [&](uint32_t f, const char* nom) {
    std::memset(TableSousFamilles, 0, sizeof *TableSousFamilles);
    TableSousFamilles->Numero = 20 * ++ident;
    TableSousFamilles->Famille = f;
    EcrireChaineCourte(TableSousFamilles->Nom, 13, nom);
    EXPECT_TRUE(XiInserer(TableSousFamilles));
    return XiNumeroCourant(TableSousFamilles);
  };
  auto membre = [&](uint32_t element, uint32_t f, uint32_t sf) {
    *TableRelationsFamilles = {12 * ++ident, element, f, sf};
    EXPECT_TRUE(XiInserer(TableRelationsFamilles));
    return XiNumeroCourant(TableRelationsFamilles);
  };
  const uint32_t profs = famille(kFamilleEnseignants, "PROFS"), matieres = famille(kFamilleMatieres, "MAT");
  const uint32_t inconnue = famille(kFamilleClasses, "X");
  ASSERT_TRUE(XiAllerA(TableFamilles, inconnue));
  // The family is inserted with a valid kind and only then given an unknown one, for which it is
  // deleted.
  TableFamilles->Genre = 9;
  ASSERT_TRUE(XiModifier(TableFamilles));
  const uint32_t s1 = sousFamille(profs, "S1"), s2 = sousFamille(profs, "S2"), sm = sousFamille(matieres, "SM");
  // The one membership of the four that must survive: in a family of teachers, the first entry of
  // resource 1 is kept and its second one goes.
  const uint32_t garde = membre(1, profs, s1);
  membre(1, profs, s2);   // the teacher twice in one family
  membre(3, profs, s1);   // a class among teachers
  membre(77, matieres, sm);  // a missing subject

  *TableIndisponibilitesRessources = {24, kGenreIndisponibilite, 1, 120, 150, S("[2]")};
  // Week 0 is added to week 2 and must be dropped by the mending, which leaves [2].
  TableIndisponibilitesRessources->Semaines.Inclure(0);
  ASSERT_TRUE(XiInserer(TableIndisponibilitesRessources));
  const uint32_t indispo = XiNumeroCourant(TableIndisponibilitesRessources);
  *TableRelationsMatieres = {8, 77, 78};
  ASSERT_TRUE(XiInserer(TableRelationsMatieres));

  // The result 0 does not mean that nothing was changed: the checks that follow show records
  // deleted and corrected, even in the quick mode that repairs no course.
  EXPECT_EQ(VerifierBase(kModeVerifierRapide, 0, nullptr), 0);
  EXPECT_FALSE(XiAllerA(TableFamilles, inconnue));
  EXPECT_EQ(XiNombre(TableRelationsFamilles), 1);
  EXPECT_TRUE(XiAllerA(TableRelationsFamilles, garde));
  ASSERT_TRUE(XiAllerA(TableIndisponibilitesRessources, indispo));
  // Places 120 and 150 both lie beyond the week of 100 places, so each is brought down to 99 and
  // the period shrinks to a single place.
  EXPECT_EQ(TableIndisponibilitesRessources->Premier, 99u);
  EXPECT_EQ(TableIndisponibilitesRessources->Dernier, 99u) << "the week's last place";
  EXPECT_EQ(TableIndisponibilitesRessources->Semaines, S("[2]"));
  EXPECT_EQ(XiNombre(TableRelationsMatieres), 0);
}

// The report, compared with a text written by hand, and appended to the log beside the base.
TEST_F(VerificationBaseTest, RepairReport) {
  // The process number in the folder's name keeps two runs at the same time from sharing a log.
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("rapport-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string ancien = NomFichierBase;
  NomFichierBase = (dossier / "LYCEE.SMP").string();
  // The time is the fraction of a day: 36309 seconds out of 86400, that is 10:05:09. A fixed clock
  // and fixed versions are needed for the report to match a stored text.
  EnvironnementCours.Maintenant = [] { return 46000.0 + (10 * 3600 + 5 * 60 + 9) / 86400.0; };
  Verification.VersionBase = [] { return std::string("5.0.6"); };
  Verification.VersionProgramme = [] { return std::string("Velcor 1.2"); };
  const uint32_t c = Valide(102);
  // Three faults follow, one on a course and two on resources, so that the report has both kinds
  // to describe.
  Aller(c).Duree = 0;
  XiModifier(TableCours);
  ASSERT_TRUE(XiAllerA(TableRessources, 4));
  EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, "Jean");
  XiModifier(TableRessources);
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(5, "X", 9), 3360));
  TableRessources->Genre = 7;
  ASSERT_TRUE(XiModifier(TableRessources));
  EXPECT_EQ(VerifierBase(kModeReparer, 0, nullptr), 1);

  // Opened in binary so that line ends and accented bytes are compared exactly as stored.
  std::ifstream f(std::string(VELCOR_SOURCE_DIR) + "/tests/courses/donnees/rapport_reparation.txt", std::ios::binary);
  std::stringstream attendu;
  attendu << f.rdbuf();
  // A file that could not be opened would give an empty text, so this stops the test with a clear
  // cause before the comparison.
  ASSERT_FALSE(attendu.str().empty());
  EXPECT_EQ(TexteRapportReparation(), attendu.str());
  EcrireRapportReparation();
  std::ifstream j(CheminJournal(), std::ios::binary);
  std::stringstream journal;
  journal << j.rdbuf();
  // The expected text is in Windows-1252, like the report in memory, while the log is written in
  // UTF-8, hence the conversion. Equality over the whole file also shows that the log holds this
  // report and nothing else.
  EXPECT_EQ(journal.str(), velcor::platform::Cp1252VersUtf8(attendu.str()));
  // The name of the base is a global that places the log, so it is put back for the tests that
  // follow before the folder is removed.
  NomFichierBase = ancien;
  std::filesystem::remove_all(dossier);
}

}  // namespace velcor::test
