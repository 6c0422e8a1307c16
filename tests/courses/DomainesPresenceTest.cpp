// Presence weeks of the resources a list shows, rebuilt from the placed courses.

#include "courses/DomainesPresence.h"

#include <gtest/gtest.h>

#include <string>

#include "BaseLiens.h"
#include "data/tables/Ressources.h"
#include "kernel/Traduction.h"

namespace {

using velcor::test::S;

std::string TextePresence(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d); }

// Builds four courses whose state and kind decide whether their weeks count as presence. The
// service hooks are global, so they are emptied before and after each test.
class DomainesPresence : public velcor::test::LiensCours {
 protected:
  void SetUp() override {
    LiensCours::SetUp();
    ServicesDomainesPresence = {};
    // The teacher (1) in two placed courses, in one to place and in a whole course; the class (3)
    // in the first placed course only.
    const uint32_t a = Cours(102, "[1..4]");
    const uint32_t b = Cours(204, "[10..12]");
    const uint32_t aPlacer = Cours(306, "[20..30]");
    // The course just created is still the current row, so its state is changed there and written
    // back.
    TableCours->Etat = kEtatAPlacer;
    XiModifier(TableCours);
    const uint32_t entier = Cours(408, "[40..45]", false, kGenreCoursEntier);
    // The teacher's links cover all 52 weeks, so its presence is limited by the courses alone.
    for (uint32_t c : {a, b, aPlacer, entier}) ASSERT_TRUE(AjouterRessourceAuCours(c, 1, S("[1..52]")));
    ASSERT_TRUE(AjouterRessourceAuCours(a, 3, S("[2..3]")));
  }
  void TearDown() override {
    // The cache is a local of the test body and no longer exists here. Detaching again also covers
    // a test that a failed ASSERT ended early.
    AttacherDomainesPresence(nullptr);
    ServicesDomainesPresence = {};
    LiensCours::TearDown();
  }
  // Moves the resource table first, because the presence functions work on its current row. "none"
  // means no entry, which differs from an entry with no weeks.
  std::string Presence(uint32_t ressource) {
    EXPECT_TRUE(XiAllerA(TableRessources, ressource));
    if (!PositionnerDomainePresenceRessourceCourante()) return "none";
    return TextePresence(DomainePresenceRessourceCourante());
  }
};

TEST_F(DomainesPresence, RebuiltFromThePlacedCoursesOfTheKindShown) {
  TCacheDomainesPresence cache;
  ReconstruireDomainesDePresence();  // nothing attached: nothing to do
  EXPECT_EQ(XiNombre(cache.Table), 0);
  AttacherDomainesPresence(&cache);
  std::string attente;
  // The hook has to run the function it receives, since that does the rebuilding; the in-progress
  // flag is set around it.
  ServicesDomainesPresence.ExecuterAvecPatience = [&](const std::string& texte, const std::function<void()>& r) {
    attente = texte;
    EXPECT_TRUE(ReconstructionDomainesEnCours());
    r();
  };
  ServicesDomainesPresence.GenreListeAffichee = [] { return int32_t{kGenreEnseignant}; };
  ReconstruireDomainesDePresence();
  EXPECT_EQ(attente, TraduireCle("SupAffDomaineDePresencePatienceReconstructionAffichage"));
  EXPECT_FALSE(ReconstructionDomainesEnCours());
  EXPECT_EQ(Presence(1), "[1..4,10..12]") << "placed courses only, the whole course left out";
  EXPECT_EQ(Presence(3), "none") << "the list shows teachers";
  EXPECT_EQ(Presence(5), "none");
  EXPECT_TRUE(DomainePresenceRessourceCourante().EstVide()) << "a resource without entry shows no week";

  // Another kind shown replaces the former entries: the teacher, present before, has none after
  // this rebuild.
  ServicesDomainesPresence.GenreListeAffichee = [] { return int32_t{kGenreClasse}; };
  ReconstruireDomainesDePresence();
  EXPECT_EQ(Presence(3), "[2..3]") << "the link's weeks within the course's";
  EXPECT_EQ(Presence(1), "none");

  ASSERT_TRUE(XiAllerA(TableRessources, 5));
  // Weeks add up on the current resource: [7], then [9], give [7,9], although it had no entry
  // before.
  AjouterDomainePresenceEtLiees(S("[7]"), false);
  AjouterDomainePresence(S("[9]"));
  EXPECT_EQ(Presence(5), "[7,9]");
  // Resource 5 is still current and had an entry a moment ago; without a cache nothing is found.
  AttacherDomainesPresence(nullptr);
  EXPECT_FALSE(PositionnerDomainePresenceRessourceCourante());
}

}  // namespace
