// The rows of the courses of a resource: sessions by week, a class with its parts, sessions shared
// between selected resources, the totals and what counts in them, deployment levels.
#include "screens/courses/CoursDeRessource.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

using test::InsererCoursEtLiens;
using test::InsererRessource;
using test::S;

// A grid of 5 days x 10 slots; two teachers, a class "6A" with its TD part "6A1", a room; course A
// (2 slots, placed on day 1, weeks 1 to 4) of both teachers, the class, its part and the room;
// course B (1 slot, placed on day 2, weeks 1 to 4) of the part alone.
class CoursDeRessourceTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Grille(5, 10, 5);
    prof1 = InsererRessource(kGenreEnseignant, "Martin", 1, 560);
    prof2 = InsererRessource(kGenreEnseignant, "Albert", 2, 1120);
    classe = InsererRessource(kGenreClasse, "6A", 3, 1680);
    salle = InsererRessource(kGenreSalle, "B12", 4, 2240, 1);
    ASSERT_TRUE(CreerPartition("TD", classe));
    const auto partition = static_cast<uint32_t>(TablePartitions->Numero);
    partie = InsererRessource(kGenreTD, "6A1", 5, 2800);
    ASSERT_TRUE(XiAllerA(TableRessources, partie));
    TableRessources->NumeroPartition = partition;
    ASSERT_TRUE(XiModifier(TableRessources));
    ASSERT_TRUE(CreerRelationRessources(classe, partie));
    coursA = Cours(2, 10, {prof1, prof2, classe, partie, salle});
    coursB = Cours(1, 21, {partie});
    seance = 3600 / Geometrie.CreneauxParHeure;  // one slot, in seconds
  }

  uint32_t Cours(uint32_t duree, uint32_t place, std::initializer_list<uint32_t> ressources) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = kEtatPlace;
    c.Duree = duree;
    c.Place = place;
    c.SemainesPlacees = c.DomaineSemaines = S("[1..4]");
    c.NombreSemaines = 4;
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    return InsererCoursEtLiens(c, ressources, ident);
  }

  TTableCoursDeRessource Construire(std::vector<uint32_t> ressources, uint8_t ordre, int32_t niveau = 3) {
    DemandeCoursDeRessource d;
    d.Ressources = std::move(ressources);
    d.Ordre = ordre;
    d.NiveauDeploiement = niveau;
    d.Semaines = S("[1..52]");
    TTableCoursDeRessource t;
    t.Construire(d);
    return t;
  }

  // The rows of an order as "level:resource:course[:main resources]".
  static std::vector<const TypeLigneCoursDeRessource*> Rangs(const TTableCoursDeRessource& t, uint8_t ordre) {
    std::vector<const TypeLigneCoursDeRessource*> v;
    for (int32_t i = 1; i <= t.Nombre(ordre); ++i) v.push_back(t.Ligne(ordre, i));
    return v;
  }

  uint32_t prof1 = 0, prof2 = 0, classe = 0, partie = 0, salle = 0, coursA = 0, coursB = 0;
  int32_t ident = 0, seance = 0;
};

TEST_F(CoursDeRessourceTest, AClassSessionReachedThroughItsPartIsOneRowChronologicallyAndOneUnderEachByCourse) {
  const TTableCoursDeRessource chrono = Construire({classe}, kOrdreChronologique);
  const auto rangs = Rangs(chrono, kOrdreChronologique);
  ASSERT_EQ(rangs.size(), 1u + 4 + 4) << "the class total, course A's four weeks once, course B's four";
  EXPECT_EQ(rangs[0]->Niveau, kNiveauTotalRessource);
  EXPECT_EQ(rangs[0]->Ressource, classe);
  int32_t avecLesDeux = 0;
  for (size_t i = 1; i < rangs.size(); ++i) {
    EXPECT_EQ(rangs[i]->Niveau, kNiveauSeance);
    EXPECT_EQ(rangs[i]->Rattachement, classe);
    if (rangs[i]->Cours == coursA) {
      EXPECT_EQ(rangs[i]->Principales, (std::vector<uint32_t>{classe, partie}));
      ++avecLesDeux;
    }
    if (i > 1) EXPECT_LE(rangs[i - 1]->Date, rangs[i]->Date) << "by date";
  }
  EXPECT_EQ(avecLesDeux, 4);
  EXPECT_EQ(rangs[0]->Duree, 4 * 2 * seance + 4 * seance) << "each session once";

  const TTableCoursDeRessource parCours = Construire({classe}, kOrdreParCours);
  int32_t sousClasse = 0, sousPartie = 0;
  for (const TypeLigneCoursDeRessource* l : Rangs(parCours, kOrdreParCours)) {
    if (l->Niveau != kNiveauSeance) continue;
    EXPECT_EQ(l->Principales.size(), 1u);
    if (l->Cours == coursA) ++(l->Ressource == classe ? sousClasse : sousPartie);
  }
  EXPECT_EQ(sousClasse, 4);
  EXPECT_EQ(sousPartie, 4);
  // The class's rows first (its total, then its sessions), the part's after.
  const auto v = Rangs(parCours, kOrdreParCours);
  EXPECT_EQ(v.front()->Niveau, kNiveauTotalRessource);
  EXPECT_EQ(v.back()->Ressource, partie);
}

TEST_F(CoursDeRessourceTest, TwoSelectedTeachersSharingACourseEachGetTheirOwnRowsWithTheClassesAsSecondary) {
  for (uint8_t ordre : {kOrdreChronologique, kOrdreParCours}) {
    const TTableCoursDeRessource t = Construire({prof1, prof2}, ordre);
    int32_t seances1 = 0, seances2 = 0, totaux = 0;
    for (const TypeLigneCoursDeRessource* l : Rangs(t, ordre)) {
      if (l->Niveau == kNiveauTotalRessource) {
        ++totaux;
        EXPECT_EQ(l->Duree, 4 * 2 * seance) << int(ordre);
      }
      if (l->Niveau != kNiveauSeance) continue;
      ASSERT_EQ(l->Principales.size(), 1u);
      ++(l->Ressource == prof1 ? seances1 : seances2);
      EXPECT_EQ(l->Secondaires, (std::vector<uint32_t>{classe, partie}));
      EXPECT_EQ(l->Salles, (std::vector<uint32_t>{salle}));
    }
    EXPECT_EQ(totaux, 2) << int(ordre);
    EXPECT_EQ(seances1, 4) << int(ordre);
    EXPECT_EQ(seances2, 4) << int(ordre);
  }
}

TEST_F(CoursDeRessourceTest, APartOutsideTheCountIsListedButAddsNothingToItsClassTotal) {
  ASSERT_TRUE(XiAllerA(TableRessources, partie));
  TableRessources->HorsEnseignement = 1;
  ASSERT_TRUE(XiModifier(TableRessources));
  const TTableCoursDeRessource t = Construire({classe}, kOrdreParCours);
  int32_t horsDecompte = 0;
  for (const TypeLigneCoursDeRessource* l : Rangs(t, kOrdreParCours)) {
    if (l->Niveau == kNiveauTotalRessource) EXPECT_EQ(l->Duree, 4 * 2 * seance) << "course A under the class alone";
    if (l->Ressource == partie && l->Niveau == kNiveauSeance) {
      EXPECT_EQ(l->HorsDecompte, 1);
      ++horsDecompte;
    }
    if (l->Ressource == partie && l->Niveau == kNiveauTotalMatiere) EXPECT_EQ(l->Duree, 0);
  }
  EXPECT_EQ(horsDecompte, 8);
}

TEST_F(CoursDeRessourceTest, DeploymentLevelsShowTheTotalsDownToTheirLevelAndAClickTogglesTheRowsBelow) {
  TTableCoursDeRessource t = Construire({prof1, prof2}, kOrdreParCours, 0);
  ASSERT_EQ(t.Nombre(kOrdreParCours), 2) << "level 0: one total per teacher";
  EXPECT_EQ(t.Ligne(kOrdreParCours, 1)->Ressource, prof1);
  for (int32_t niveau = 1; niveau <= 3; ++niveau) {
    t.Deployer(niveau);
    for (const TypeLigneCoursDeRessource* l : Rangs(t, kOrdreParCours)) EXPECT_LE(l->Niveau, niveau);
  }
  EXPECT_EQ(t.Nombre(kOrdreParCours), 2 * (1 + 1 + 1 + 4)) << "level 3: each teacher's totals and sessions";
  EXPECT_EQ(Construire({prof1, prof2}, kOrdreChronologique, 0).Nombre(kOrdreChronologique), 2 * (1 + 4))
      << "chronologically, every row whatever the level: the resource totals and the sessions";
  // The first teacher's total clicked: everything below it hidden; clicked again, its groupings back.
  t.Basculer(1);
  EXPECT_EQ(t.Nombre(kOrdreParCours), 1 + 7);
  t.Basculer(1);
  EXPECT_EQ(t.Nombre(kOrdreParCours), 1 + 1 + 7);
  EXPECT_EQ(t.Ligne(kOrdreParCours, 2)->Niveau, kNiveauTotalRegroupement);
  // A session clicked: nothing changes.
  t.Deployer(3);
  t.Basculer(4);
  EXPECT_EQ(t.Nombre(kOrdreParCours), 14);
}

TEST_F(CoursDeRessourceTest, ATeachersQuotaIsItsContributionAndTheGapIsTheWeightedTotalLessIt) {
  ASSERT_TRUE(XiAllerA(TableRessources, prof1));
  TableRessources->Enseignant.QuotiteService = 300;  // 3 hours
  ASSERT_TRUE(XiModifier(TableRessources));
  const TTableCoursDeRessource t = Construire({prof1}, kOrdreParCours, 0);
  ASSERT_EQ(t.Nombre(kOrdreParCours), 1);
  const TypeLigneCoursDeRessource* total = t.Ligne(kOrdreParCours, 1);
  EXPECT_EQ(total->Apport, 3 * 3600);
  EXPECT_EQ(total->Ecart, 4 * 2 * seance - 3 * 3600);
}

}  // namespace
}  // namespace velcor::ecrans
