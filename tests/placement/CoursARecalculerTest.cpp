// The set of courses to re-score, the weeks association and the displacement test.

#include "placement/CoursARecalculer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/Deplacements.h"
#include "courses/RelationsCours.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/ContributionsRessources.h"
#include "placement/PoserCours.h"
#include "placement/ScoreCours.h"
#include "placement/ScoresMemorises.h"

namespace velcor::test {

class Recalcul : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    EnsembleInitialiser(ensemble);
    SemainesCalculDefinies = true;
    SemainesCalcul = S("[1..10]");
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
  }
  void TearDown() override {
    EnsembleLiberer(ensemble);
    LibererTableDeplacements();
    // The counts of courses displacing each other, which a calculation forgets at its start.
    OublierDeplacementsEntreCours();
    SemainesCalculDefinies = false;
    SemainesCalcul = {};
    SemainesResolveur = {};
    ParametresDeLaBase().SetDomaineVerrouillage(kDomaineVide);
    AvecBasePlacement::TearDown();
  }
  uint32_t Cours(uint8_t etat, const char* semaines, int32_t score = 0, uint8_t genre = kGenreCoursSimple) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = genre;
    c.Etat = etat;
    c.Duree = 1;
    c.Place = EtatPlace(etat) ? 3 : 50;
    c.DomaineSemaines = c.SemainesPlacees = S(semaines);
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    c.ScoreOrdre = score;
    *TableCours = c;
    EXPECT_TRUE(XiInserer(TableCours));
    return XiNumeroCourant(TableCours);
  }
  TypeCours& Champs(uint32_t cours) {
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    return *TableCours;
  }
  void Ecrire() { ASSERT_TRUE(XiModifier(TableCours)); }
  bool Filtre(uint32_t cours) {
    EnsembleVider(ensemble);
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    FiltrerCoursAPlacer(&ensemble);
    return ensemble.Nombre == 1;
  }
  EnsembleCardinaux ensemble{};
  uint32_t prof = 0;
  int32_t ident = 0;
};

// Which courses take part in a run (calculation weeks 1 to 10, weeks 1 to 4 locked).
TEST_F(Recalcul, CoursesThatTakePartInTheRun) {
  ParametresDeLaBase().SetDomaineVerrouillage(S("[1..4]"));
  EXPECT_TRUE(Filtre(Cours(kEtatAPlacer, "[3..6]")));
  EXPECT_FALSE(Filtre(Cours(kEtatAPlacer, "[2..3]"))) << "every week locked";
  EXPECT_TRUE(Filtre(Cours(kEtatEchec, "[20]"))) << "an unplaced course, whatever its weeks";
  EXPECT_FALSE(Filtre(Cours(kEtatPlace, "[20]"))) << "placed outside the calculation weeks";
  EXPECT_TRUE(Filtre(Cours(kEtatPlace, "[9..20]")));
  uint32_t c = Cours(kEtatPlace, "[5..6]");
  Champs(c).SemainesPlacees = S("[1..2]");
  Ecrire();
  EXPECT_FALSE(Filtre(c)) << "placed on locked weeks only";
  c = Cours(kEtatAPlacer, "[5..6]");
  Champs(c).Visible = 0;
  Ecrire();
  EXPECT_FALSE(Filtre(c)) << "hidden and not placed";
  c = Cours(kEtatPlace, "[5..6]");
  Champs(c).DansExtraction = 0;
  Ecrire();
  EXPECT_TRUE(Filtre(c)) << "a placed course counts out of the extraction";
  c = Cours(kEtatAPlacer, "[5..6]");
  Champs(c).Duree = 0;
  Ecrire();
  EXPECT_FALSE(Filtre(c));

  // Every course at once, read in place, joins what the set already holds (a marked course among
  // them, one the walk does not take, numbers past the table's): the walk's set, sorted, no repeats.
  // The table holds many more courses than the walk reads ahead, some of them deleted.
  for (int32_t k = 0; k < 60; ++k) {
    const uint32_t n = Cours(k % 3 == 0 ? kEtatPlace : kEtatAPlacer, k % 3 == 0 ? "[20]" : "[5..6]");
    if (k % 7 == 3) {
      ASSERT_TRUE(XiAllerA(TableCours, n));
      ASSERT_TRUE(XiSupprimer(TableCours));
    }
  }
  EnsembleCardinaux parcours{}, enPlace{};
  EnsembleInitialiser(parcours);
  EnsembleInitialiser(enPlace);
  const uint32_t premier = 1, horsCalcul = c, audela = 100000;
  for (EnsembleCardinaux* e : {&parcours, &enPlace})
    for (uint32_t n : {premier, horsCalcul, audela}) EnsembleAjouter(n, *e);
  XiParcourir(TableCours, 0, [](void*) -> uint8_t { return 0; }, nullptr, FiltrerCoursAPlacer, &parcours, true);
  ASSERT_TRUE(XiAllerA(TableCours, premier));
  AjouterCoursAPlacer(enPlace);
  EXPECT_EQ(XiNumeroCourant(TableCours), premier);
  ASSERT_GT(parcours.Nombre, 30);
  ASSERT_EQ(enPlace.Nombre, parcours.Nombre);
  for (int32_t i = 0; i < parcours.Nombre; ++i) EXPECT_EQ(enPlace.Valeurs[i], parcours.Valeurs[i]) << i;
  EnsembleLiberer(parcours);
  EnsembleLiberer(enPlace);
}

// Fractions are never marked; a course deleted while marked is dropped; re-scoring writes scores and
// empties the set, the cursor kept.
TEST_F(Recalcul, MarkedCoursesAreRescored) {
  const uint32_t a = Cours(kEtatAPlacer, "[1..4]");
  const uint32_t f = Cours(kEtatAPlacer, "[1..4]", 0, kGenreFraction);
  const uint32_t supprime = Cours(kEtatAPlacer, "[1..4]");
  for (uint32_t c : {a, f, supprime}) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    MarquerCoursARecalculer(ensemble);
  }
  ASSERT_EQ(ensemble.Nombre, 2);
  ASSERT_TRUE(XiAllerA(TableCours, supprime));
  XiSupprimer(TableCours);
  ASSERT_TRUE(XiAllerA(TableCours, f));
  Champs(a).MeilleureValeur = 12345;
  Ecrire();
  ASSERT_TRUE(XiAllerA(TableCours, f));
  RecalculerCoursMarques(ensemble, false);
  EXPECT_EQ(ensemble.Nombre, 0);
  EXPECT_EQ(XiNumeroCourant(TableCours), f);
  EXPECT_NE(Champs(a).MeilleureValeur, 12345) << "re-scored";
}

// Placing a course marks the courses of its resources for re-scoring: those whose link and own
// weeks meet the weeks placed, in the period, the extraction and visible, fractions excepted, the
// course itself included; they join what the set holds without repeats, whether few (a teacher's)
// or many (a class's), and the course stays current.
TEST_F(Recalcul, NeighboursOfAPlacedCourseAreMarked) {
  const uint32_t matiere = InsererMatiereVisible();
  const uint32_t classe = InsererRessource(kGenreClasse, "C", 2, 561);
  auto cours = [&](const char* semaines, uint32_t ressource, void (*changer)(TypeCours&) = nullptr) {
    TypeCours c = CoursSimple(kEtatAPlacer, 50, matiere, ident);
    c.DomaineSemaines = S(semaines);
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    if (changer != nullptr) changer(c);
    return InsererCoursEtLiens(c, {ressource}, ident);
  };
  auto marques = [] { return std::vector<uint32_t>(CoursARecalculer.Valeurs, CoursARecalculer.Valeurs + CoursARecalculer.Nombre); };
  const uint32_t place = cours("[1..4]", prof);
  const uint32_t rencontre = cours("[2..3]", prof);
  const uint32_t dejaMarque = cours("[1..4]", prof);
  cours("[6..8]", prof);                                           // other weeks
  cours("[1..4]", prof, [](TypeCours& c) { c.Visible = 0; });
  cours("[1..4]", prof, [](TypeCours& c) { c.DansPeriode = 0; });
  cours("[1..4]", prof, [](TypeCours& c) { c.DansExtraction = 0; });
  cours("[1..4]", prof, [](TypeCours& c) { c.Genre = kGenreFraction; });
  // A course on the weeks whose link to the teacher is on other weeks.
  const uint32_t lienAilleurs = cours("[1..4]", prof);
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Cours = lienAilleurs;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  ASSERT_EQ(TableRelationsCours->Cours, lienAilleurs);
  TableRelationsCours->Semaines = S("[7..8]");
  ASSERT_TRUE(XiModifier(TableRelationsCours));

  InitialiserCoursARecalculer();
  const uint32_t etranger = 100000;
  for (uint32_t n : {dejaMarque, etranger}) EnsembleAjouter(n, CoursARecalculer);
  ASSERT_TRUE(XiAllerA(TableCours, place));
  MarquerCoursVoisins(S("[1..4]"));
  EXPECT_EQ(XiNumeroCourant(TableCours), place);
  EXPECT_EQ(marques(), (std::vector<uint32_t>{place, rencontre, dejaMarque, etranger}));

  // A class of twelve courses on the weeks, three of them already marked, and one on other weeks.
  std::vector<uint32_t> attendus = marques();
  const uint32_t placeClasse = cours("[1..10]", classe);
  attendus.push_back(placeClasse);
  for (int i = 0; i < 12; ++i) {
    const uint32_t n = cours(i % 2 == 0 ? "[1..2]" : "[9..10]", classe);
    attendus.push_back(n);
    if (i % 4 == 0) EnsembleAjouter(n, CoursARecalculer);
  }
  cours("[5..6]", classe);
  std::sort(attendus.begin(), attendus.end());
  ASSERT_TRUE(XiAllerA(TableCours, placeClasse));
  MarquerCoursVoisins(S("[1..2]") | S("[9..10]"));
  EXPECT_EQ(XiNumeroCourant(TableCours), placeClasse);
  EXPECT_EQ(marques(), attendus);

  // A course that holds a second class on other weeks than those placed: that class's courses on the
  // weeks placed are no neighbours of it; those of its first class are.
  const uint32_t premiere = InsererRessource(kGenreClasse, "D", 3, 562);
  const uint32_t ailleurs = InsererRessource(kGenreClasse, "E", 4, 563);
  TypeCours deuxClasses = CoursSimple(kEtatAPlacer, 50, matiere, ident);
  deuxClasses.DomaineSemaines = S("[1..8]");
  deuxClasses.NombreSemaines = 8;
  const uint32_t placeDeux = InsererCoursEtLiens(deuxClasses, {premiere, ailleurs}, ident);
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Cours = placeDeux;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = XiNumeroCourant(TableRelationsCours) != 0 && TableRelationsCours->Cours == placeDeux; b;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre) && TableRelationsCours->Cours == placeDeux) {
    if (TableRelationsCours->Ressource != ailleurs) continue;
    TableRelationsCours->Semaines = S("[7..8]");
    ASSERT_TRUE(XiModifier(TableRelationsCours));
    break;
  }
  const uint32_t dePremiere = cours("[1..4]", premiere);
  cours("[1..4]", ailleurs);
  InitialiserCoursARecalculer();
  ASSERT_TRUE(XiAllerA(TableCours, placeDeux));
  MarquerCoursVoisins(S("[1..4]"));
  EXPECT_EQ(XiNumeroCourant(TableCours), placeDeux);
  EXPECT_EQ(marques(), (std::vector<uint32_t>{placeDeux, dePremiere}));
  LibererCoursARecalculer();
}

// A teacher's courses met among many others in the set (some of them already marked, the last one
// too, runs and gaps of other courses between them, numbers beyond them or none): each joins the set
// once, wherever it falls.
TEST_F(Recalcul, NeighboursFoundAmongManyMarked) {
  const uint32_t matiere = InsererMatiereVisible();
  const uint32_t autre = InsererRessource(kGenreEnseignant, "Q", 2, 1120);
  std::vector<uint32_t> duProf, autres;
  // The teacher's courses and the others drawn in turn: runs and gaps of every length up to a few.
  std::mt19937 alea(7);
  for (int32_t k = 0; k < 200; ++k) {
    TypeCours c = CoursSimple(kEtatAPlacer, 50, matiere, ident);
    const bool surProf = alea() % 3 == 0;
    (surProf ? duProf : autres).push_back(InsererCoursEtLiens(c, {surProf ? prof : autre}, ident));
  }
  ASSERT_GT(duProf.size(), 50u);
  // The teacher's last course marked, the set's last value or not.
  for (const bool auDela : {false, true}) {
    InitialiserCoursARecalculer();
    std::set<uint32_t> attendus(duProf.begin(), duProf.end());
    for (size_t k = 0; k < autres.size(); ++k)
      if (k % 3 != 0 && autres[k] < duProf.back()) {
        EnsembleAjouter(autres[k], CoursARecalculer);
        attendus.insert(autres[k]);
      }
    for (size_t k = 0; k < duProf.size(); k += 4) EnsembleAjouter(duProf[k], CoursARecalculer);
    EnsembleAjouter(duProf.back(), CoursARecalculer);
    if (auDela)
      for (uint32_t n : {500000u, 500001u}) {
        EnsembleAjouter(n, CoursARecalculer);
        attendus.insert(n);
      }
    ASSERT_TRUE(XiAllerA(TableCours, duProf[7]));
    MarquerCoursVoisins(S("[1..4]"));
    EXPECT_EQ(XiNumeroCourant(TableCours), duProf[7]);
    EXPECT_EQ(std::vector<uint32_t>(CoursARecalculer.Valeurs, CoursARecalculer.Valeurs + CoursARecalculer.Nombre),
              std::vector<uint32_t>(attendus.begin(), attendus.end()))
        << (auDela ? "numbers beyond the teacher's last course" : "the teacher's last course last");
    LibererCoursARecalculer();
  }
}

// While a run keeps the evaluation's walk of a resource's links, placing a course reads the
// resource's neighbours from it: their records as they stand now (a course taken out of the
// extraction or moved to other weeks since the walk is not marked), and the links themselves again
// once the link table changed (a course linked since is marked).
TEST_F(Recalcul, NeighboursAreReadFromTheKeptWalkWhileTheLinksStand) {
  const uint32_t matiere = InsererMatiereVisible();
  auto cours = [&](const char* semaines) {
    TypeCours c = CoursSimple(kEtatAPlacer, 50, matiere, ident);
    c.DomaineSemaines = S(semaines);
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    return InsererCoursEtLiens(c, {prof}, ident);
  };
  const uint32_t place = cours("[1..4]");
  const uint32_t rencontre = cours("[2..3]");
  const uint32_t sorti = cours("[1..4]");
  const uint32_t deplace = cours("[1..4]");
  cours("[6..8]");
  DemarrerScoresMemorises();
  ASSERT_TRUE(XiAllerA(TableCours, place));
  int32_t n = 0;
  PartsRessourcesPermises = true;
  EvaluerPlacesCoursCourant(S("[1..4]"), false, true, false, false, n);
  PartsRessourcesPermises = false;
  ASSERT_TRUE(OccupantsGardes(prof).Valide && OccupantsGardes(prof).Utilisable) << "the walk is kept";
  ASSERT_EQ(OccupantsGardes(prof).Entrees.size(), 5u);
  Champs(sorti).DansExtraction = 0;
  Ecrire();
  Champs(deplace).DomaineSemaines = S("[7..9]");
  Ecrire();
  auto marques = [&](uint32_t placant) {
    InitialiserCoursARecalculer();
    EXPECT_TRUE(XiAllerA(TableCours, placant));
    MarquerCoursVoisins(S("[1..4]"));
    EXPECT_EQ(XiNumeroCourant(TableCours), placant);
    return std::vector<uint32_t>(CoursARecalculer.Valeurs, CoursARecalculer.Valeurs + CoursARecalculer.Nombre);
  };
  EXPECT_EQ(marques(place), (std::vector<uint32_t>{place, rencontre}));
  const uint32_t lieDepuis = cours("[4]");
  EXPECT_EQ(marques(place), (std::vector<uint32_t>{place, rencontre, lieDepuis}));
  LibererCoursARecalculer();
  ArreterScoresMemorises();
}

// The courses to reclassify read in increasing order without repeats, whatever order and repeats
// they were collected in, one by one or by runs, also when collected again after a reading, and after
// being handed to another set.
TEST(CoursAReclasserCollectes, ReadInOrderWithoutRepeats) {
  EnsembleCoursAReclasser e;
  EXPECT_TRUE(e.empty());
  EXPECT_EQ(e, std::set<uint32_t>{});
  e.insert(7);
  e.insert(3);
  e.insert(7);
  const std::vector<uint32_t> run{9, 3, 1};
  e.insert(run.begin(), run.end());
  EXPECT_EQ(e, (std::set<uint32_t>{1, 3, 7, 9}));
  EXPECT_EQ(e.size(), 4u);
  EXPECT_EQ(e.count(7), 1u);
  EXPECT_EQ(e.count(2), 0u);
  // Collected again after a reading: one by one, by a run, by an empty run.
  e.insert(2);
  EXPECT_EQ(e.count(2), 1u);
  const std::vector<uint32_t> autre{8, 5, 9}, vide;
  e.insert(autre.begin(), autre.end());
  EXPECT_EQ(std::vector<uint32_t>(e.begin(), e.end()), (std::vector<uint32_t>{1, 2, 3, 5, 7, 8, 9}));
  e.insert(vide.begin(), vide.end());
  e.insert(0);
  EXPECT_EQ(e, (std::set<uint32_t>{0, 1, 2, 3, 5, 7, 8, 9}));
  EnsembleCoursAReclasser lot;
  lot.insert(4);
  lot.swap(e);
  EXPECT_EQ(lot, (std::set<uint32_t>{0, 1, 2, 3, 5, 7, 8, 9}));
  EXPECT_EQ(e, std::set<uint32_t>{4});
  e.clear();
  EXPECT_TRUE(e.empty());
  e.insert(6);
  e.insert(5);
  EXPECT_EQ(e, (std::set<uint32_t>{5, 6}));
}

TEST_F(Recalcul, WeeksAssociationUnites) {
  TAssociationCardinalDomaine association;
  EXPECT_EQ(UnirSemaines(association, 7, S("[1..2]")), S("[1..2]"));
  EXPECT_EQ(UnirSemaines(association, 7, S("[5]")), S("[1..2]") | S("[5]"));
  EXPECT_EQ(association.Valeur(8), kDomaineVide);
  association.Affecter(7, kDomaineVide);
  EXPECT_EQ(association.NombreCles(), 0) << "the default value removes the key";
}

// While a wait lasts, the neighbours each placement marks wait beside the set of courses to
// re-score: at every step a course is marked (in the set or waiting) exactly when it would be in the
// set without the wait, and the set they make once joined is that set, whatever came between: courses
// added to the set meanwhile (some of them waiting already), the set emptied, a re-scoring's merge.
TEST_F(Recalcul, WaitingNeighboursJoinTheSetAsIfMarkedAtOnce) {
  const uint32_t matiere = InsererMatiereVisible();
  const uint32_t autre = InsererRessource(kGenreEnseignant, "Q", 2, 1120);
  const uint32_t classe = InsererRessource(kGenreClasse, "6A", 3, 1680);
  std::vector<uint32_t> tous;
  std::mt19937 alea(11);
  for (int32_t k = 0; k < 120; ++k) {
    const uint32_t r[] = {prof, autre, classe};
    tous.push_back(InsererCoursEtLiens(CoursSimple(kEtatAPlacer, 50, matiere, ident), {r[alea() % 3], r[alea() % 3]}, ident));
  }
  // The steps: 0 to 5 a course's neighbours marked, 6 a course added to the set, 7 the set brought up
  // to date, 8 the set emptied.
  std::vector<std::pair<int, uint32_t>> etapes;
  for (int32_t k = 0; k < 150; ++k) etapes.push_back({static_cast<int>(alea() % 9), tous[alea() % tous.size()]});
  auto derouler = [&](bool attendre) {
    InitialiserCoursARecalculer();
    std::vector<std::vector<bool>> marques;
    {
      std::optional<AttenteCoursARecalculer> attente;
      if (attendre) attente.emplace();
      for (const auto& [quoi, cours] : etapes) {
        EXPECT_TRUE(XiAllerA(TableCours, cours));
        if (quoi <= 5)
          MarquerCoursVoisins(S("[1..4]"));
        else if (quoi == 6)
          MarquerCoursARecalculer(CoursARecalculer);
        else if (quoi == 7)
          CoursARecalculerAJour();
        else
          ViderCoursARecalculer();
        std::vector<bool> m;
        for (const uint32_t n : tous) m.push_back(CoursMarquePourRecalcul(n));
        marques.push_back(m);
      }
    }
    // The wait ended: every waiting course joined the set.
    std::vector<uint32_t> ensemble(CoursARecalculer.Valeurs, CoursARecalculer.Valeurs + CoursARecalculer.Nombre);
    LibererCoursARecalculer();
    return std::pair{marques, ensemble};
  };
  const auto sans = derouler(false), avec = derouler(true);
  ASSERT_EQ(sans.first.size(), avec.first.size());
  for (size_t k = 0; k < sans.first.size(); ++k) EXPECT_EQ(avec.first[k], sans.first[k]) << "after step " << k;
  EXPECT_EQ(avec.second, sans.second);
  EXPECT_GT(sans.second.size(), 10u);
}

// The occupying course (current) may be displaced by a course of lower score that needs at least
// as many weeks as it gives, and never back and forth in one run.
TEST_F(Recalcul, DisplacementTest) {
  SemainesResolveur = S("[1..4]");
  CreerTableDeplacements();
  const uint32_t p = Cours(kEtatAPlacer, "[1..4]", 10);
  const uint32_t o = Cours(kEtatPlace, "[1..4]", 20);
  const uint32_t bas = Cours(kEtatPlace, "[1..4]", 5);
  const uint32_t verrouille = Cours(kEtatVerrouille, "[1..4]", 20);
  auto peut = [&](uint32_t occupant, uint32_t evalue) {
    EXPECT_TRUE(XiAllerA(TableCours, occupant));
    return PeutDeplacerCoursOccupant(evalue);
  };
  Champs(p).SemainesPlacees = S("[1..4]");
  Ecrire();
  EXPECT_TRUE(peut(o, p));
  EXPECT_FALSE(peut(bas, p)) << "a lower score is never displaced";
  EXPECT_FALSE(peut(verrouille, p)) << "only a placed course";
  // P needs 2 weeks, O gives 4.
  Champs(p).SemainesPlacees = S("[1..2]");
  Ecrire();
  EXPECT_FALSE(peut(o, p));
  Champs(p).SemainesPlacees = S("[1..4]");
  Ecrire();
  // O displaced P earlier in the run (through a third course): P may not displace O back.
  const uint32_t x = Cours(kEtatPlace, "[1..4]", 30);
  const auto id = [&](uint32_t c) { return static_cast<uint32_t>(Champs(c).Identifiant); };
  const uint32_t idO = id(o), idX = id(x), idP = id(p);
  ASSERT_TRUE(XiAllerA(TableCours, x));
  EnregistrerDeplacement(idO);
  ASSERT_TRUE(XiAllerA(TableCours, p));
  EnregistrerDeplacement(idX);
  EXPECT_FALSE(peut(o, p));
  // And a course that P displaced cannot be displaced by it again.
  const uint32_t y = Cours(kEtatPlace, "[1..4]", 40);
  ASSERT_TRUE(XiAllerA(TableCours, y));
  EnregistrerDeplacement(idP);
  EXPECT_FALSE(peut(y, p));
}

// The displacements walked back along chains and cycles, through existing courses only, and asked
// again after the relation changed: a run asks the same evaluated course about many occupying
// courses in a row, and what it drew from the relation holds only while no table changes. The same
// whether the displacements are recorded as the run records them (each noted as a change of the
// displaced course's pairs alone) or changed otherwise (as compaction renames them).
TEST_F(Recalcul, DisplacementChainsCyclesAndChanges) {
  SemainesResolveur = S("[1..4]");
  for (const bool commeLeCalcul : {true, false}) {
    SCOPED_TRACE(commeLeCalcul ? "recorded as the run records them" : "recorded otherwise");
    CreerTableDeplacements();
    OublierDeplacementsEntreCours();
    const uint32_t p = Cours(kEtatAPlacer, "[1..4]", 10);
    const uint32_t o = Cours(kEtatPlace, "[1..4]", 20);
    const uint32_t libre = Cours(kEtatPlace, "[1..4]", 20);
    const uint32_t a = Cours(kEtatPlace, "[1..4]", 30);
    const uint32_t b = Cours(kEtatPlace, "[1..4]", 30);
    const auto id = [&](uint32_t c) { return static_cast<uint32_t>(Champs(c).Identifiant); };
    const auto deplacePar = [&](uint32_t deplace, uint32_t deplaceur) {
      const uint32_t d = id(deplaceur);
      ASSERT_TRUE(XiAllerA(TableCours, deplace));
      if (commeLeCalcul)
        EnregistrerDeplacementCoursCourant(d);
      else
        EnregistrerDeplacement(d);
    };
    auto peut = [&](uint32_t occupant) {
      EXPECT_TRUE(XiAllerA(TableCours, occupant));
      return PeutDeplacerCoursOccupant(p);
    };
    // O was displaced by A, A and B displaced each other: the walk back from O ends without meeting P.
    deplacePar(o, a);
    deplacePar(a, b);
    deplacePar(b, a);
    EXPECT_TRUE(peut(o));
    EXPECT_TRUE(peut(libre));
    EXPECT_TRUE(peut(o)) << "asked again";
    // B is now displaced by P: O reaches P through A and B.
    deplacePar(b, p);
    EXPECT_FALSE(peut(o));
    EXPECT_TRUE(peut(libre));
    // B deleted: the chain no longer passes.
    ASSERT_TRUE(XiAllerA(TableCours, b));
    ASSERT_TRUE(XiSupprimer(TableCours));
    EXPECT_TRUE(peut(o));
    // The other way: P was displaced by A, which O displaced (a course that displaced P, through
    // others, is not displaced by it).
    deplacePar(p, a);
    deplacePar(a, o);
    EXPECT_FALSE(peut(o));
    EXPECT_TRUE(peut(libre));
    deplacePar(a, libre);
    EXPECT_TRUE(peut(o));
    EXPECT_FALSE(peut(libre));
    // E displaced by F, G by P: E does not reach P. F renamed as G in the relation (as a compaction
    // does), then another displacement recorded: E, now displaced by G, reaches P.
    const uint32_t e = Cours(kEtatPlace, "[1..4]", 20);
    const uint32_t f = Cours(kEtatPlace, "[1..4]", 30);
    const uint32_t g = Cours(kEtatPlace, "[1..4]", 30);
    const uint32_t h = Cours(kEtatPlace, "[1..4]", 30);
    deplacePar(e, f);
    deplacePar(g, p);
    EXPECT_TRUE(peut(e));
    RenommerCoursDeplacements(id(f), id(g));
    deplacePar(h, libre);
    EXPECT_FALSE(peut(e));
    // O displaced by C, C by X, X by P: O reaches P. X deleted and its record taken by another course
    // before the next question: the chain no longer passes.
    const uint32_t c = Cours(kEtatPlace, "[1..4]", 30);
    const uint32_t x = Cours(kEtatPlace, "[1..4]", 30);
    deplacePar(o, c);
    deplacePar(c, x);
    deplacePar(x, p);
    EXPECT_FALSE(peut(o));
    ASSERT_TRUE(XiAllerA(TableCours, x));
    ASSERT_TRUE(XiSupprimer(TableCours));
    EXPECT_EQ(Cours(kEtatPlace, "[1..4]", 30), x);
    EXPECT_TRUE(peut(o));
    LibererTableDeplacements();
  }
}

// The displacers found whatever the identifiers: those of courses never displaced are known to be
// none without a look-up, from the identifiers the relation names as displaced. The chain O
// displaced by A, A by P, recorded as the run records it or otherwise, among courses of small,
// large and negative identifiers, with many others displaced in between.
TEST_F(Recalcul, DisplacersFoundWhateverTheIdentifiers) {
  SemainesResolveur = S("[1..4]");
  struct Cas {
    const char* Nom;
    int32_t IdO, IdA, IdP, IdLibre;
    int32_t Autres;  // the first of the identifiers of 100 other courses, displaced first
  };
  const Cas cas[] = {
      {"small", 64, 127, 128, 63, 1000},
      {"about 2^24", (1 << 24) - 1, 1 << 24, (1 << 24) + 64, (1 << 24) + 1, (1 << 24) + 1000},
      {"large", INT32_MAX, INT32_MAX - 1, 1 << 30, INT32_MAX - 2, INT32_MAX - 1000},
      {"negative", -5, -64, -1, -2, -1000},
      {"mixed", (1 << 24) + 3, 5, -7, 6, -1100},
  };
  for (const bool commeLeCalcul : {true, false}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(c.Nom) + (commeLeCalcul ? ", recorded as the run records them" : ", recorded otherwise"));
      CreerTableDeplacements();
      OublierDeplacementsEntreCours();
      auto nouveau = [&](uint8_t etat, int32_t score, int32_t id) {
        const uint32_t n = Cours(etat, "[1..4]", score);
        Champs(n).Identifiant = id;
        Ecrire();
        return n;
      };
      const uint32_t p = nouveau(kEtatAPlacer, 10, c.IdP);
      const uint32_t o = nouveau(kEtatPlace, 20, c.IdO);
      const uint32_t a = nouveau(kEtatPlace, 30, c.IdA);
      const uint32_t libre = nouveau(kEtatPlace, 20, c.IdLibre);
      const auto deplacePar = [&](uint32_t deplace, int32_t idDeplaceur) {
        ASSERT_TRUE(XiAllerA(TableCours, deplace));
        if (commeLeCalcul)
          EnregistrerDeplacementCoursCourant(static_cast<uint32_t>(idDeplaceur));
        else
          EnregistrerDeplacement(static_cast<uint32_t>(idDeplaceur));
      };
      auto peut = [&](uint32_t occupant) {
        EXPECT_TRUE(XiAllerA(TableCours, occupant));
        return PeutDeplacerCoursOccupant(p);
      };
      EXPECT_TRUE(peut(o));
      EXPECT_TRUE(peut(libre));
      deplacePar(o, c.IdA);
      EXPECT_TRUE(peut(o)) << "A does not reach P yet";
      std::vector<uint32_t> autres;
      for (int32_t k = 0; k < 100; ++k) {
        autres.push_back(nouveau(kEtatPlace, 20, c.Autres + k));
        deplacePar(autres.back(), c.IdLibre);
      }
      deplacePar(a, c.IdP);
      EXPECT_FALSE(peut(o)) << "O reaches P through A";
      EXPECT_FALSE(peut(a));
      EXPECT_TRUE(peut(libre));
      // P displaced by the free course: P may not displace it back.
      deplacePar(p, c.IdLibre);
      EXPECT_FALSE(peut(libre));
      for (const uint32_t n : autres) EXPECT_TRUE(peut(n)) << "displaced by a course that does not reach P";
      // The last of them displaced by A: it reaches P.
      deplacePar(autres.back(), c.IdA);
      EXPECT_FALSE(peut(autres.back()));
      LibererTableDeplacements();
      autres.insert(autres.end(), {p, o, a, libre});
      for (const uint32_t n : autres) {
        ASSERT_TRUE(XiAllerA(TableCours, n));
        ASSERT_TRUE(XiSupprimer(TableCours));
      }
    }
  }
}

// Two courses that have displaced each other eight times each way in the run are refused any
// further displacement between them, either way; below that, each way, they are not.
TEST_F(Recalcul, DisplacementsBackAndForthBounded) {
  SemainesResolveur = S("[1..4]");
  CreerTableDeplacements();
  const uint32_t p = Cours(kEtatAPlacer, "[1..4]", 10);
  const uint32_t o = Cours(kEtatPlace, "[1..4]", 20);
  const uint32_t autre = Cours(kEtatPlace, "[1..4]", 20);
  Champs(p).SemainesPlacees = S("[1..4]");
  Ecrire();
  struct Cas {
    int ParP, ParO;  // times O was displaced by P, and P by O
    bool Refuse;
  };
  for (const Cas& cas : {Cas{7, 7, false}, Cas{8, 7, false}, Cas{7, 9, false}, Cas{8, 8, true}, Cas{12, 8, true}}) {
    SCOPED_TRACE(std::to_string(cas.ParP) + " / " + std::to_string(cas.ParO));
    OublierDeplacementsEntreCours();
    for (int k = 0; k < cas.ParP; ++k) NoterDeplacementEntreCours(p, o);
    for (int k = 0; k < cas.ParO; ++k) NoterDeplacementEntreCours(o, p);
    ASSERT_TRUE(XiAllerA(TableCours, o));
    EXPECT_EQ(PeutDeplacerCoursOccupant(p), !cas.Refuse);
    EXPECT_EQ(XiNumeroCourant(TableCours), o);
    ASSERT_TRUE(XiAllerA(TableCours, autre));
    EXPECT_TRUE(PeutDeplacerCoursOccupant(p)) << "another course";
  }
}

}  // namespace velcor::test
