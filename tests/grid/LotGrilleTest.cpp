// The shown grids follow the server's batches through the program's units: each course an order
// changes is erased before the order and drawn again when the batch closes; a split course is
// redrawn through its fractions; a holiday of a one-week row is written across its day.

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "BaseGrille.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/NetXi.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "grid/PrecisionsCours.h"
#include "network/client/CommandeServeur.h"

namespace velcor::test {
namespace {

class LotGrille : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    ma = Matiere("MA");
    prof = Ressource(kGenreEnseignant, "PROF");
    DefinirSemainesPeriode(kDomaineComplet);
  }
  void TearDown() override {
    for (auto& g : grilles) DesinscrireGrilleAffichee(g.get());
    grilles.clear();
    AvecBaseGrille::TearDown();
  }
  TGrilleZoom& Montrer() {
    grilles.push_back(std::make_unique<TGrilleZoom>());
    TGrilleZoom& g = *grilles.back();
    g.resize(500, 300);
    g.SetGenreRangees(kGenreRangeeEnseignant);
    g.SetRessource(prof);
    InscrireGrilleAffichee(&g);
    return g;
  }
  std::vector<int32_t> Premiers(TGrilleZoom& g, int32_t rangee) {
    std::vector<int32_t> v;
    for (auto& b : g.Rangee(rangee)->Blocs()) v.push_back(b->PremierCreneau);
    return v;
  }
  uint32_t ma = 0, prof = 0;
  std::vector<std::unique_ptr<TGrilleZoom>> grilles;
};

TEST_F(LotGrille, ACourseMovedByTheServersOrdersIsDrawnAtItsNewPlaceWhenTheBatchCloses) {
  const uint32_t cours = Cours(ma, "[1..4]", 2, 2);
  Lien(cours, prof);
  TGrilleZoom& g1 = Montrer();
  TGrilleZoom& g2 = Montrer();
  ASSERT_EQ(Premiers(g1, 0), (std::vector<int32_t>{2}));

  velcor::reseau::DebutTraitementServeur();
  // The order that moves the course to Wednesday, as the table registry applies it.
  XiAllerA(TableCours, cours);
  AvantOrdreCours(nullptr, nullptr, TableCours->Identifiant, kOperationModification);
  EXPECT_TRUE(g1.Rangee(0)->Blocs().empty()) << "erased before the order";
  XiAllerA(TableCours, cours);
  TableCours->Place = 24;
  XiModifier(TableCours);
  ApresOrdreCours(nullptr, nullptr, TableCours->Identifiant, kOperationModification);
  velcor::reseau::FinTraitementServeur();

  for (TGrilleZoom* g : {&g1, &g2}) {
    EXPECT_TRUE(g->Rangee(0)->Blocs().empty());
    EXPECT_EQ(Premiers(*g, 2), (std::vector<int32_t>{24}));
  }
  EXPECT_EQ(CoursARedessiner.Nombre, 0) << "the batch's set is spent";
}

// On the courses page, a batch that changed a selected course gives the sheet the selection again,
// which no longer holds a course the batch deleted; the list is refreshed after every batch.
TEST_F(LotGrille, OnTheCoursesPageTheSheetFollowsTheSelectionsChangedCourses) {
  const uint32_t garde = Cours(ma, "[1..4]", 2, 2);
  const uint32_t supprime = Cours(ma, "[1..4]", 14, 2);
  for (uint32_t c : {garde, supprime}) Lien(c, prof);
  InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
  for (uint32_t c : {garde, supprime}) AjouterCoursADescription(c, true, true, DescriptionSelection);
  int fiches = 0, listes = 0;
  ServicesZoom.GenreDonnees = [] { return kZoomGenreCours; };
  ServicesZoom.RafraichirAffichageCourant = [&] { ++listes; };
  CrochetsFicheCours.Afficher = [&](bool) { ++fiches; };

  velcor::reseau::DebutTraitementServeur();
  XiAllerA(TableCours, supprime);
  AvantOrdreCours(nullptr, nullptr, TableCours->Identifiant, kOperationSuppression);
  XiAllerA(TableCours, supprime);
  XiSupprimer(TableCours);
  velcor::reseau::FinTraitementServeur();
  EXPECT_EQ(fiches, 1);
  EXPECT_EQ(listes, 1);
  EXPECT_EQ(DescriptionSelection->Cours.Nombre, 1);
  EXPECT_EQ(DescriptionSelection->Cours.Valeurs[0], garde);

  // A batch that leaves the selection alone only refreshes the list.
  const uint32_t autre = Cours(ma, "[1..4]", 24, 2);
  velcor::reseau::DebutTraitementServeur();
  XiAllerA(TableCours, autre);
  AvantOrdreCours(nullptr, nullptr, TableCours->Identifiant, kOperationModification);
  ApresOrdreCours(nullptr, nullptr, TableCours->Identifiant, kOperationModification);
  velcor::reseau::FinTraitementServeur();
  EXPECT_EQ(fiches, 1);
  EXPECT_EQ(listes, 2);
  ServicesZoom.GenreDonnees = nullptr;
  ServicesZoom.RafraichirAffichageCourant = nullptr;
  CrochetsFicheCours.Afficher = nullptr;
}

TEST_F(LotGrille, ASplitCourseIsRedrawnThroughEachOfItsFractions) {
  const uint32_t entier = Cours(ma, "[1..4]", 2, 2, kEtatPlace, kGenreCoursEntier);
  const uint32_t f1 = Cours(ma, "[1..2]", 2, 2, kEtatPlace, kGenreFraction);
  const uint32_t f2 = Cours(ma, "[3..4]", 13, 2, kEtatPlace, kGenreFraction);
  Fraction(entier, f1);
  Fraction(entier, f2);
  for (uint32_t c : {entier, f1, f2}) Lien(c, prof);
  TGrilleZoom& g = Montrer();
  EXPECT_EQ(Premiers(g, 0), (std::vector<int32_t>{2}));
  EXPECT_EQ(Premiers(g, 1), (std::vector<int32_t>{13})) << "the whole course itself draws no block";
  RafraichirCoursDansGrilles(entier, false);
  EXPECT_TRUE(g.Rangee(0)->Blocs().empty());
  EXPECT_TRUE(g.Rangee(1)->Blocs().empty());
  RafraichirCoursDansGrilles(entier, true);
  EXPECT_EQ(Premiers(g, 0), (std::vector<int32_t>{2}));
  EXPECT_EQ(Premiers(g, 1), (std::vector<int32_t>{13}));
}

// What a row shows, block by block in slot order: first slot, length and courses.
std::vector<std::tuple<int32_t, int32_t, std::vector<uint32_t>>> BlocsDeLaRangee(TOrzJourneeRessource& r) {
  std::vector<std::tuple<int32_t, int32_t, std::vector<uint32_t>>> v;
  for (auto& b : r.Blocs()) {
    std::vector<uint32_t> cours;
    for (int32_t i = 1; i <= b->NombreCours(); ++i) cours.push_back(b->NiemeCours(i));
    v.emplace_back(b->PremierCreneau, b->Longueur, cours);
  }
  std::sort(v.begin(), v.end());
  return v;
}

// A batch that moves many courses, most of them on resources no grid shows, redraws the shown grids
// through the courses each shown resource's links name, read once for the batch: every row must
// then show what a row rebuilt from the base shows, for rows of one resource alone (teachers, a room)
// as for a class's rows, whose presence takes in its parts.
// A link added between two batches counts in the second (the courses read are the batch's own).
TEST_F(LotGrille, AfterABatchEveryShownRowShowsWhatARebuiltRowShows) {
  const uint32_t prof2 = Ressource(kGenreEnseignant, "PROF2");
  const uint32_t autre = Ressource(kGenreEnseignant, "AUTRE");
  const uint32_t classe = Ressource(kGenreClasse, "3A");
  const uint32_t salle = Ressource(kGenreSalle, "S1");
  std::vector<uint32_t> cours;
  for (int i = 0; i < 24; ++i) {
    const uint32_t c = Cours(ma, "[1..4]", static_cast<uint32_t>((i * 7) % 48), 2);
    const uint32_t ressources[] = {prof, prof2, autre, autre, classe, salle};
    Lien(c, ressources[i % 6]);
    if (i % 5 == 0) Lien(c, prof2);
    cours.push_back(c);
  }
  auto grilleDe = [&](uint8_t genre, uint32_t ressource) {
    auto g = std::make_unique<TGrilleZoom>();
    g->resize(500, 300);
    g->SetGenreRangees(genre);
    g->SetRessource(ressource);
    return g;
  };
  struct Vue {
    uint8_t Genre;
    uint32_t Ressource;
  };
  const Vue vues[] = {{kGenreRangeeEnseignant, prof}, {kGenreRangeeEnseignant, prof2}, {kGenreRangeeClasse, classe},
                      {kGenreRangeeSalle, salle}};
  for (const Vue& v : vues) {
    grilles.push_back(grilleDe(v.Genre, v.Ressource));
    InscrireGrilleAffichee(grilles.back().get());
  }
  auto lot = [&](int decalage) {
    velcor::reseau::DebutTraitementServeur();
    for (const uint32_t c : cours) {
      XiAllerA(TableCours, c);
      AvantOrdreCours(nullptr, nullptr, TableCours->Identifiant, kOperationModification);
      XiAllerA(TableCours, c);
      TableCours->Place = (TableCours->Place + static_cast<uint32_t>(decalage)) % 48;
      XiModifier(TableCours);
      ApresOrdreCours(nullptr, nullptr, TableCours->Identifiant, kOperationModification);
    }
    velcor::reseau::FinTraitementServeur();
  };
  auto comparer = [&](const char* quand) {
    for (std::size_t k = 0; k < std::size(vues); ++k) {
      auto refaite = grilleDe(vues[k].Genre, vues[k].Ressource);
      ASSERT_EQ(grilles[k]->NombreRangees(), refaite->NombreRangees());
      for (int32_t i = 0; i < refaite->NombreRangees(); ++i)
        EXPECT_EQ(BlocsDeLaRangee(*grilles[k]->Rangee(i)), BlocsDeLaRangee(*refaite->Rangee(i)))
            << quand << ", grid " << k << ", row " << i;
    }
  };
  int blocs = 0;
  for (auto& g : grilles)
    for (int32_t i = 0; i < g->NombreRangees(); ++i) blocs += static_cast<int>(g->Rangee(i)->Blocs().size());
  ASSERT_GT(blocs, 10);
  lot(3);
  comparer("first batch");
  // Courses of another teacher now also taught by the first: the next batch draws them on his grid.
  for (std::size_t i = 2; i < cours.size(); i += 6) Lien(cours[i], prof);
  lot(5);
  comparer("after links added");
}

}  // namespace
}  // namespace velcor::test
