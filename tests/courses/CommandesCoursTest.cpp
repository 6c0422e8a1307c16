// Course creation, protection, headcount and state changes applied locally.

#include "courses/CommandesCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnvironnementCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "data/base/Emplacements.h"
#include "foundation/Xi.h"

namespace velcor::test {

// The fixture object is built anew for each test, so n restarts at 0 and the ids run 102, 204, 306
// in the order of the calls.
class CommandesCours : public AvecBaseCours {
 protected:
  // Stores a record of zeros, then fills in the state and kind and writes them back. The course is
  // left current; what is returned is its record number, which is not its id.
  uint32_t Cours(uint8_t etat, uint8_t genre = kGenreCoursSimple) {
    const int32_t id = 102 * ++n;
    EXPECT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), id));
    const uint32_t numero = XiNumeroCourant(TableCours);
    TableCours->Etat = etat;
    TableCours->Genre = genre;
    EXPECT_TRUE(XiModifier(TableCours));
    return numero;
  }
  // Moves the current record to c before reading, so a setter called afterwards works on c.
  uint8_t Etat(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return TableCours->Etat;
  }
  int n = 0;
};

// The state table: each setter from every state, on a simple course.
TEST_F(CommandesCours, StateTable) {
  using Setter = bool (*)();
  struct Ligne {
    const char* nom;
    Setter setter;
    // Locking from state 2 gives 1. Locking from state 1 has -1, so the setter must answer false
    // and the state stay 1.
    int vers[6];  // by starting state 0..5: the state after, -1 unchanged
  } lignes[] = {
      {"lock", VerrouillerCoursCourant, {-1, -1, 1, -1, -1, 1}},
      {"soft lock", VerrouillerSoupleCoursCourant, {-1, 5, 5, -1, -1, -1}},
      {"unlock", DeverrouillerCoursCourant, {-1, 2, -1, -1, -1, 2}},
      {"not placeable", RendreNonPlacableCoursCourant, {4, -1, -1, 4, -1, -1}},
      {"placeable", RendrePlacableCoursCourant, {-1, -1, -1, -1, 3, -1}},
  };
  for (const Ligne& l : lignes) {
    for (uint8_t depuis = 0; depuis < 6; ++depuis) {
      SCOPED_TRACE(testing::Message() << l.nom << " from " << int(depuis));
      const uint32_t c = Cours(depuis);
      ASSERT_TRUE(XiAllerA(TableCours, c));
      EXPECT_EQ(l.setter(), l.vers[depuis] >= 0);
      EXPECT_EQ(Etat(c), l.vers[depuis] >= 0 ? l.vers[depuis] : depuis);
    }
  }
}

// A whole course changes through its fractions and takes its state from them; the answer says
// whether every fraction changed. A selection keeps the courses changed.
TEST_F(CommandesCours, WholeCoursesAndSelections) {
  // The order of creation matters: the whole course gets id 102 and the fractions 204 and 306, the
  // two ids that the second hook below recognises.
  const uint32_t entier = Cours(kEtatPlace, kGenreCoursEntier);
  const uint32_t f1 = Cours(kEtatPlace, kGenreFraction), f2 = Cours(kEtatAPlacer, kGenreFraction);
  FractionsCours.Fractions = [&](uint32_t c) { return c == entier ? std::vector<uint32_t>{f1, f2} : std::vector<uint32_t>{}; };
  FractionsCours.CoursEntier = [&](int32_t id) { return id == 204 || id == 306 ? entier : 0u; };
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_FALSE(VerrouillerCoursCourant()) << "one fraction is not placed";
  EXPECT_EQ(Etat(f1), kEtatVerrouille);
  EXPECT_EQ(Etat(f2), kEtatAPlacer);
  EXPECT_EQ(Etat(entier), kEtatAPlacer) << "to place ranks above locked";
  ASSERT_TRUE(XiAllerA(TableCours, f2));
  EXPECT_TRUE(RendreNonPlacableCoursCourant());
  EXPECT_EQ(Etat(entier), kEtatVerrouille) << "recomputed from the fractions";

  // These get the ids 408, 510 and 612, for which the hooks give no fractions and no whole course,
  // so they change on their own.
  const uint32_t a = Cours(kEtatPlace), b = Cours(kEtatAPlacer), verrouille = Cours(kEtatVerrouille);
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  for (uint32_t c : {a, b, verrouille}) EnsembleAjouter(c, s);
  EXPECT_FALSE(VerrouillerSelectionCours(s)) << "the course to place did not change";
  ASSERT_EQ(s.Nombre, 1);
  EXPECT_EQ(s.Valeurs[0], a);
  // The set was cut down to the one course changed, so it is filled again. Course a is locked by
  // now, which lets both courses be unlocked.
  EnsembleVider(s);
  for (uint32_t c : {a, verrouille}) EnsembleAjouter(c, s);
  EXPECT_TRUE(DeverrouillerSelectionCours(s));
  EXPECT_EQ(s.Nombre, 2);
  EXPECT_TRUE(ModifierEffectifSelectionCours(s, 24));
  EXPECT_EQ(s.Nombre, 2);
  ASSERT_TRUE(XiAllerA(TableCours, a));
  EXPECT_EQ(TableCours->Effectif, 24);
  EnsembleLiberer(s);
}

TEST_F(CommandesCours, CreationAndProtection) {
  EXPECT_FALSE(CreerCours(1, 0, 1, kDomaineComplet, kDomaineComplet, false)) << "duration 0";
  const TypeDomaineHebdomadaire d = TMethodesDomaine::DepuisTexte("[1..3]");
  // With the last argument false the 9 weeks asked are ignored and the domain [1..3] gives 3. With
  // true, as below, the 2 weeks asked are kept and no week is placed.
  ASSERT_TRUE(CreerCours(1, 2, 9, d, d, false));
  EXPECT_EQ(TableCours->Etat, kEtatAPlacer);
  EXPECT_EQ(TableCours->Place, NombrePlacesSemaine());
  EXPECT_EQ(TableCours->DansExtraction, 1);
  EXPECT_EQ(TableCours->NombreSemaines, 3u) << "the weeks of its domain";
  EXPECT_EQ(TableCours->SemainesPlacees, d);
  ASSERT_TRUE(CreerCours(1, 2, 2, d, d, true));
  EXPECT_EQ(TableCours->NombreSemaines, 2u);
  EXPECT_EQ(TableCours->SemainesPlacees, kDomaineVide);

  // An empty owner is filled with a code only when the course has none; a given one replaces it,
  // cut to three characters, so "ABCD" is stored as "ABC".
  ASSERT_TRUE(ModifierProtectionCoursCourant(1, ""));
  EXPECT_EQ(LireTexteCourt(TableCours->Proprietaire, 3), "SPR");
  ASSERT_TRUE(ModifierProtectionCoursCourant(2, ""));
  EXPECT_EQ(LireTexteCourt(TableCours->Proprietaire, 3), "SPR") << "an owner is kept";
  ASSERT_TRUE(ModifierProtectionCoursCourant(1, "ABCD"));
  EXPECT_EQ(LireTexteCourt(TableCours->Proprietaire, 3), "ABC");
  EXPECT_EQ(TableCours->NiveauProtection, 1);
}

}  // namespace velcor::test
