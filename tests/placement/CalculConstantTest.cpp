// The run keeps its outcome while its re-scoring gives back the scorings that nothing changed: the
// synthetic bases of the benchmark (500 courses) and the richer one (300 courses: parts and part
// links, room groups, daily limits, incompatible subjects, lunch break, spacing, unavailabilities and
// wishes, placed and locked courses, mobile courses split by the run, more courses than places), and
// the school with classes in parts, end
// with every course in the state, at the place and on the weeks recorded from the run that evaluated
// every course at every re-scoring. The richer base also runs with every given-back scoring, and every
// evaluation made from the resources' parts, checked against a new evaluation.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BasePlacement.h"
#include "bench/BaseCalcul.h"
#include "courses/EnvironnementCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "foundation/Noyau.h"
#include "placement/PlacementAuto.h"
#include "placement/ScoresMemorises.h"

namespace velcor::test {

namespace {

std::vector<std::string> LireResultat(const std::string& nom) {
  std::vector<std::string> v;
  std::ifstream f(std::string(VELCOR_RESULTATS_CALCUL) + "/" + nom);
  for (std::string ligne; std::getline(f, ligne);) v.push_back(ligne);
  return v;
}

}  // namespace

class CalculConstant : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    avant = EnvironnementCalcul;
    EnvironnementCalcul = {};
    EnvironnementCalcul.AjouterSemainesRessource = avant.AjouterSemainesRessource;
    UsageExclusifSansServeur();
    visibles = OptionDonneesVisibles;
  }
  void TearDown() override {
    VerifierScoresMemorises = false;
    EnvironnementCalcul = avant;
    OptionDonneesVisibles = visibles;
    AvecBasePlacement::TearDown();
  }
  // Runs the placement on the base made, and compares its outcome with the recorded one.
  void Comparer(const std::string& nom) {
    LancerPlacementAutomatique(false, 0);
    const std::vector<std::string> obtenu = bench::ResultatCalcul();
    // VELCOR_ENREGISTRER_CALCUL=1 records the outcome instead (from the run that evaluates every course).
    if (const char* e = std::getenv("VELCOR_ENREGISTRER_CALCUL"); e != nullptr && *e == '1') {
      std::ofstream f(std::string(VELCOR_RESULTATS_CALCUL) + "/" + nom);
      for (const std::string& ligne : obtenu) f << ligne << "\n";
      return;
    }
    const std::vector<std::string> attendu = LireResultat(nom);
    ASSERT_FALSE(attendu.empty()) << nom;
    ASSERT_EQ(obtenu.size(), attendu.size()) << "courses in the base";
    int differents = 0;
    for (size_t i = 0; i < attendu.size(); ++i)
      if (obtenu[i] != attendu[i] && ++differents <= 5)
        ADD_FAILURE() << "course " << i << ": \"" << obtenu[i] << "\", recorded \"" << attendu[i] << "\"";
    EXPECT_EQ(differents, 0);
    EXPECT_EQ(BilanDernierCalcul.EcartsScoresRepris, 0);
  }
  CrochetsCalcul avant;
  uint8_t visibles = 0;
};

TEST_F(CalculConstant, BenchmarkBaseOf500Courses) {
  bench::PreparerBaseCalcul(500, 70);
  Comparer("calcul-bench-500.txt");
  EXPECT_GT(BilanDernierCalcul.ScoresRepris, 0) << "scorings given back";
}

TEST_F(CalculConstant, RicherBaseEveryScoringGivenBackChecked) {
  bench::PreparerBaseCalculRiche(300, 5);
  VerifierScoresMemorises = true;
  Comparer("calcul-riche-300.txt");
  EXPECT_GT(BilanDernierCalcul.ScoresRepris, 0) << "scorings given back";
  EXPECT_GT(BilanDernierCalcul.Echecs, 0) << "the base is overloaded";
}

// The school with classes in parts (300 courses): the division parts' bonus reads the siblings of each
// part from the parts kept per partition and from their kept walks, with the outcome recorded from the
// walk of every resource at every evaluation; every scoring given back is checked.
TEST_F(CalculConstant, SchoolWithClassesInPartsChecked) {
  bench::PreparerBaseCalculParties(300, 7);
  VerifierScoresMemorises = true;
  Comparer("calcul-parties-300.txt");
  EXPECT_GT(BilanDernierCalcul.ScoresRepris, 0) << "scorings given back";
}

// A run made by no user (a tool, a benchmark) holds no right to change courses: the splits and
// compactions of the run still keep each course's links within its placed weeks, so the outcome is
// the same. Before, those narrowings went through the user's command and were skipped.
TEST_F(CalculConstant, RicherBaseWithoutTheRightToChangeCourses) {
  const auto droit = EnvironnementCours.DroitModifierCours;
  EnvironnementCours.DroitModifierCours = nullptr;
  bench::PreparerBaseCalculRiche(300, 5);
  Comparer("calcul-riche-300.txt");
  EnvironnementCours.DroitModifierCours = droit;
}

// On this base two split courses took each other's place for ever: each displacement made new
// fractions that the displaced-by pairs no longer named. The run now ends by itself, far below the
// bound that stops it here.
TEST_F(CalculConstant, SplitCoursesDisplacingEachOtherEnd) {
  bench::PreparerBaseCalculRiche(150, 5);
  static int32_t tours = 0;
  tours = 0;
  AvantTraiterMessages = [] {
    if (++tours == 20000) ArretDemande = true;
  };
  LancerPlacementAutomatique(false, 0);
  AvantTraiterMessages = nullptr;
  EXPECT_FALSE(CalculInterrompu) << "stopped after " << tours << " turns";
  EXPECT_LT(tours, 20000);
  EXPECT_GT(BilanDernierCalcul.SecondsEssais, 0);
  EXPECT_GT(BilanDernierCalcul.Echecs, 0);
}

}  // namespace velcor::test
