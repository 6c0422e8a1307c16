// The temporary course of a drawing: made in memory only, never sent even on a shared base, and
// deleted only while its record still is that course.

#include <gtest/gtest.h>

#include <cstdint>

#include "BaseGrille.h"
#include "courses/Cours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "placement/CoursTemporaire.h"

namespace velcor::test {
namespace {

class CoursTemporaireGrille : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    liaison_ = Liaison;
    // A shared base: whatever is sent is counted, and refused.
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = [this](uint32_t, int32_t, int32_t, const void*, bool, void*, int32_t) -> uint8_t {
      ++envois;
      return 0;
    };
  }
  void TearDown() override {
    Liaison = liaison_;
    AvecBaseGrille::TearDown();
  }
  int envois = 0;
  LiaisonServeur liaison_;
};

TEST_F(CoursTemporaireGrille, MadeAndDeletedInMemoryOnly) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF");
  const uint32_t m = Matiere("MA");
  const int32_t avant = XiNombre(TableCours);
  TCoursTemporaire t;
  ASSERT_TRUE(CreerCoursTemporaire(m, 2, S("[1..4]"), t, prof));
  EXPECT_TRUE(CoursTemporaireExiste(t));
  EXPECT_EQ(XiNombre(TableCours), avant + 1);
  ASSERT_TRUE(XiAllerA(TableCours, t.Cours));
  EXPECT_LT(TableCours->Identifiant, 0) << "a provisional identifier";
  EXPECT_EQ(TableCours->SemainesPlacees, S("[1..4]"));
  SupprimerCoursTemporaire(t);
  EXPECT_FALSE(t);
  EXPECT_EQ(XiNombre(TableCours), avant);
  EXPECT_EQ(envois, 0);
}

TEST_F(CoursTemporaireGrille, ARecordNumberTakenSinceByAnotherCourseIsLeftAlone) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF");
  const uint32_t m = Matiere("MA");
  TCoursTemporaire t;
  ASSERT_TRUE(CreerCoursTemporaire(m, 1, S("[1..4]"), t, prof));
  // The base changed under the drawing (closed and another read): its number names another course.
  ASSERT_TRUE(XiAllerA(TableCours, t.Cours));
  ASSERT_TRUE(XiSupprimer(TableCours));
  const uint32_t autre = Cours(m, "[1..4]", 3, 2);
  ASSERT_EQ(autre, t.Cours) << "the freed number is taken again";
  EXPECT_FALSE(CoursTemporaireExiste(t));
  SupprimerCoursTemporaire(t);
  EXPECT_TRUE(XiAllerA(TableCours, autre));
  EXPECT_EQ(envois, 0);
}

}  // namespace
}  // namespace velcor::test
