#include "courses/FractionnementCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseLiens.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/MemosCours.h"
#include "courses/RelationsCours.h"
#include "foundation/Xi.h"

namespace velcor::test {

class Fractionnement : public LiensCours {
 protected:
  // A simple course placed at place 12 on the weeks, wanting as many weeks.
  uint32_t CoursPlace(int32_t ident, const char* placees) {
    const uint32_t c = Cours(ident, placees);
    TableCours->NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(S(placees)));
    TableCours->Place = 12;
    TableCours->Duree = 2;
    XiModifier(TableCours);
    return c;
  }
  const TypeCours& Lire(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return *TableCours;
  }
  std::string Semaines(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d); }
};

// A simple course of 10 weeks split on 4 of them: a whole course and two fractions of 4 and 6 weeks,
// each with its own weeks, the links, the memo text and the state of the course; then the fraction
// of 6 weeks split again on 2 of its weeks is reduced and gets a sister of 4 weeks.
TEST_F(Fractionnement, SimpleCourseThenFraction) {
  const uint32_t c = CoursPlace(102, "[1..10]");
  ASSERT_TRUE(AjouterRessourceAuCours(c, 1, S("[1..10]")));
  ASSERT_TRUE(XiAllerA(TableCours, c));
  ASSERT_TRUE(ModifierTexteMemoCours("Labo"));
  XiModifier(TableCours);
  modifiee = 0;

  uint32_t produits[2] = {9, 9};
  ASSERT_TRUE(FractionnerCoursSurSemaines(S("[1..4]"), 4, produits));
  EXPECT_EQ(XiNumeroCourant(TableCours), c) << "the course stays current";
  EXPECT_GT(modifiee, 0);
  EXPECT_EQ(Lire(c).Genre, kGenreCoursEntier);
  EXPECT_EQ(Lire(c).NombreSemaines, 10u);
  EXPECT_EQ(Semaines(Lire(c).SemainesPlacees), Semaines(S("[1..10]")));
  const uint32_t quatre = produits[0], six = produits[1];
  ASSERT_NE(quatre, 0u);
  ASSERT_NE(six, 0u);
  EXPECT_EQ(FractionsDuCours(c).size(), 2u);
  EXPECT_EQ(CoursEntierDe(quatre), c);
  EXPECT_EQ(CoursEntierDe(six), c);
  struct Attendu {
    uint32_t cours;
    uint32_t nombre;
    const char* semaines;
  };
  for (const Attendu& a : {Attendu{quatre, 4, "[1..4]"}, Attendu{six, 6, "[5..10]"}}) {
    SCOPED_TRACE(a.semaines);
    const TypeCours& f = Lire(a.cours);
    EXPECT_EQ(f.Genre, kGenreFraction);
    EXPECT_EQ(f.Etat, kEtatPlace);
    EXPECT_EQ(f.Place, 12u);
    EXPECT_EQ(f.NombreSemaines, a.nombre);
    EXPECT_EQ(Semaines(f.SemainesPlacees), Semaines(S(a.semaines)));
    EXPECT_EQ(Semaines(f.DomaineSemaines), Semaines(S(a.semaines)));
    const uint32_t memo = f.Memo;
    EXPECT_NE(memo, Lire(c).Memo) << "a memo of its own";
    ASSERT_TRUE(XiAllerA(TableCours, a.cours));
    EXPECT_EQ(TexteMemoCours(), "Labo");
    EXPECT_EQ(Liens(a.cours), std::vector<std::string>{"1" + Semaines(S(a.semaines))});
  }

  ASSERT_TRUE(XiAllerA(TableCours, six));
  ASSERT_TRUE(FractionnerCoursSurSemaines(S("[5..6]"), 2, produits));
  EXPECT_EQ(produits[0], six) << "the fraction itself first";
  const uint32_t soeur = produits[1];
  EXPECT_EQ(Lire(six).NombreSemaines, 2u);
  EXPECT_EQ(Semaines(Lire(six).SemainesPlacees), Semaines(S("[5..6]")));
  EXPECT_EQ(Liens(six), std::vector<std::string>{"1" + Semaines(S("[5..6]"))});
  EXPECT_EQ(Lire(soeur).NombreSemaines, 4u);
  EXPECT_EQ(Semaines(Lire(soeur).SemainesPlacees), Semaines(S("[7..10]")));
  EXPECT_EQ(CoursEntierDe(soeur), c);
  EXPECT_EQ(FractionsDuCours(c).size(), 3u);
}

// Refusals: all the wanted weeks, no week, weeks outside the course, weeks covering it all.
TEST_F(Fractionnement, Refusals) {
  const uint32_t c = CoursPlace(102, "[1..10]");
  struct Cas {
    const char* nom;
    TypeDomaineHebdomadaire semaines;
    int32_t n;
  } cas[] = {
      {"n = wanted weeks", S("[1..10]"), 10},
      {"no week", kDomaineVide, 4},
      {"outside the course", S("[20..24]"), 4},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    ASSERT_TRUE(XiAllerA(TableCours, c));
    uint32_t produits[2] = {9, 9};
    EXPECT_FALSE(FractionnerCoursSurSemaines(k.semaines, k.n, produits));
    EXPECT_EQ(produits[0], 0u);
    EXPECT_EQ(produits[1], 0u);
  }
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_FALSE(PeutFractionnerSurSemaines(S("[1..10]"), 4)) << "no weeks left outside";
  EXPECT_TRUE(PeutFractionnerSurSemaines(S("[1..4]"), 4));
  EXPECT_EQ(XiNombre(TableCours), 1) << "nothing made";
  EXPECT_EQ(Lire(c).Genre, kGenreCoursSimple);
}

// A placed copy left without placed weeks becomes to place.
TEST_F(Fractionnement, CopyWithoutPlacedWeeksIsToPlace) {
  const uint32_t c = CoursPlace(102, "[1..10]");
  ASSERT_TRUE(XiAllerA(TableCours, c));
  TableCours->Genre = kGenreCoursEntier;
  XiModifier(TableCours);
  ASSERT_TRUE(CreerFractionComplementaire(c, 4, S("[1..10]"), true));
  EXPECT_EQ(TableCours->Etat, kEtatAPlacer);
  EXPECT_EQ(TableCours->NombreSemaines, 6u);
  EXPECT_TRUE(TableCours->SemainesPlacees.EstVide());
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_FALSE(CreerFractionComplementaire(c, 10, S("[1..2]"), true)) << "k must be below the wanted weeks";
}

}  // namespace velcor::test
