// The course field setters applied locally: the weeks considered, whole courses and fractions,
// duration and groupings.

#include "courses/ModificationsCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BaseLiens.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/FractionnementCours.h"
#include "courses/PeriodeTravail.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"

namespace velcor::test {

class Modifications : public LiensCours {
 protected:
  void SetUp() override {
    LiensCours::SetUp();
    // Typologies A and B (records 1, 2), sites S1 and S2 (1, 2), weightings 100 and 200 (1, 2).
    EnvironnementCours.NombrePlacesSemaine = [] { return 40u; };
    int32_t ident = 0;
    for (const char* nom : {"\x01" "A", "\x01" "B"}) {
      std::string t(28, '\0');
      t.replace(0, 2, nom);
      ASSERT_TRUE(InsererStocke(kEmplacementTypologies, t, ident += 28));
    }
    for (int32_t i = 1; i <= 2; ++i) {
      std::string site(40, '\0');
      std::memcpy(&site[0], &i, 4);
      site.replace(4, 3, "\x02S" + std::to_string(i));
      ASSERT_TRUE(InsererStocke(kEmplacementSites, site, i * 40));
      const uint32_t valeur = 100u * static_cast<uint32_t>(i);
      ASSERT_TRUE(InsererStocke(kEmplacementPonderations, std::string(reinterpret_cast<const char*>(&valeur), 4), i * 4));
    }
  }
  // A simple course placed at place 12 for 2 slots on the weeks, wanting as many weeks.
  uint32_t CoursPlace(int32_t ident, const char* placees) {
    const uint32_t c = Cours(ident, placees);
    TableCours->NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(S(placees)));
    TableCours->Place = 12;
    TableCours->Duree = 2;
    TableCours->Typologie = 1;
    TableCours->Ponderation = 1;
    XiModifier(TableCours);
    return c;
  }
  // The course of the whole course `entier` placed on exactly these weeks (0 when none).
  uint32_t FractionSur(uint32_t entier, const char* semaines) {
    for (uint32_t f : FractionsDuCours(entier))
      if (XiAllerA(TableCours, f) && TableCours->SemainesPlacees == S(semaines)) return f;
    return 0;
  }
  const TypeCours& Lire(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return *TableCours;
  }
};

// The typology of a simple course placed on weeks 1 to 10, changed on weeks 5 and 6: those weeks
// become a fraction of their own and only it changes; its whole course carries the change.
TEST_F(Modifications, TypologyOnPartOfTheWeeksSplitsTheCourse) {
  const uint32_t c = CoursPlace(102, "[1..10]");
  SemainesConsiderees = S("[5..6]");
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(ModifierTypologieCoursCourant(2));
  EXPECT_EQ(TypologiePrecedenteCours, 1u);
  EXPECT_EQ(Lire(c).Genre, kGenreCoursEntier);
  const uint32_t changee = FractionSur(c, "[5..6]");
  const uint32_t autre = FractionSur(c, "[1..4,7..10]");
  ASSERT_NE(changee, 0u);
  ASSERT_NE(autre, 0u);
  EXPECT_EQ(Lire(changee).Typologie, 2u);
  EXPECT_EQ(Lire(changee).NombreSemaines, 2u);
  EXPECT_EQ(Lire(autre).Typologie, 1u);

  // Weeks the course does not have: nothing changes.
  SemainesConsiderees = S("[30..31]");
  ASSERT_TRUE(XiAllerA(TableCours, autre));
  EXPECT_FALSE(ModifierTypologieCoursCourant(2));
  EXPECT_EQ(Lire(autre).Typologie, 1u);
  // The value already held: true, nothing to do.
  SemainesConsiderees = S("[1..52]");
  ASSERT_TRUE(XiAllerA(TableCours, changee));
  EXPECT_TRUE(ModifierTypologieCoursCourant(2));
  EXPECT_FALSE(ModifierTypologieCoursCourant(7)) << "no such typology";
}

// A whole course changes through every fraction, unless its fractions differ in duration, subject
// or resources; a fraction's change reaches its whole course.
TEST_F(Modifications, WholeCourseAndFractions) {
  const uint32_t c = CoursPlace(102, "[1..10]");
  uint32_t produits[2];
  ASSERT_TRUE(XiAllerA(TableCours, c));
  ASSERT_TRUE(FractionnerCoursSurSemaines(S("[1..4]"), 4, produits));
  const uint32_t f1 = produits[0], f2 = produits[1];
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  TableCours->NiveauProtection = 1;  // keeps the fractions apart when compacted
  XiModifier(TableCours);

  ASSERT_TRUE(XiAllerA(TableCours, c));
  TableCours->DifferencesFractions = kDifferenceDureeMatiereRessources;
  XiModifier(TableCours);
  EXPECT_TRUE(ModifierPonderationCoursCourant(2));
  EXPECT_EQ(Lire(f1).Ponderation, 1u);
  EXPECT_EQ(Lire(f2).Ponderation, 1u);
  EXPECT_EQ(Lire(c).Ponderation, 1u);

  ASSERT_TRUE(XiAllerA(TableCours, c));
  TableCours->DifferencesFractions = 0;
  XiModifier(TableCours);
  EXPECT_TRUE(ModifierPonderationCoursCourant(2));
  EXPECT_EQ(Lire(f1).Ponderation, 2u);
  EXPECT_EQ(Lire(f2).Ponderation, 2u);
  EXPECT_EQ(Lire(c).Ponderation, 2u);

  // A fraction's site reaches its whole course, not its sister.
  ASSERT_TRUE(XiAllerA(TableCours, f2));
  EXPECT_TRUE(ModifierSiteCoursCourant(1));
  EXPECT_EQ(Lire(f2).Site, 1u);
  EXPECT_EQ(Lire(c).Site, 1u);
  EXPECT_EQ(Lire(f1).Site, 0u);

  // The selection variant counts the courses changed, under the counting wait window (one step
  // per course) when there is more than one; a course alone gets none.
  std::vector<int32_t> fenetres;
  PatienterAvecCompteurSelection = [&](int32_t n, const std::function<bool(int32_t)>& etape) {
    fenetres.push_back(n);
    for (int32_t i = 0; i < n; ++i) etape(i);
  };
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(f1, s);
  EnsembleAjouter(f2, s);
  EXPECT_EQ(ModifierSiteSelectionCours(s, 2), 2);
  EXPECT_EQ(s.Nombre, 2);
  EXPECT_EQ(ModifierSiteSelectionCours(s, 2), 0) << "nothing differs";
  EnsembleAjouter(f1, s);
  EXPECT_TRUE(VerrouillerSelectionCours(s));
  EXPECT_EQ(Lire(f1).Etat, kEtatVerrouille);
  EXPECT_EQ(ModifierSiteSelectionCours(s, 1), 1);
  PatienterAvecCompteurSelection = nullptr;
  EXPECT_EQ(fenetres, (std::vector<int32_t>{2, 2})) << "two selections of two courses";
  EnsembleLiberer(s);
}

// Reducing a placed course's duration from the start keeps its end; the refusals send nothing.
TEST_F(Modifications, Duration) {
  const uint32_t c = CoursPlace(102, "[1..4]");
  ASSERT_TRUE(XiAllerA(TableCours, c));
  TableCours->Duree = 4;
  XiModifier(TableCours);
  EXPECT_FALSE(ModifierDureeCoursCourant(0, true, false));
  SemainesConsiderees = S("[20]");
  EXPECT_FALSE(ModifierDureeCoursCourant(3, true, false)) << "outside the weeks considered";
  SemainesConsiderees = S("[1..52]");
  // The precondition the hook falls back on: from the start at place 12 of a 20-slot day, the
  // course may grow to 16 slots, not 17.
  EXPECT_FALSE(ModifierDureeCoursCourant(17, true, false)) << "no room before its start in the day";
  EXPECT_EQ(Lire(c).Duree, 4u);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  const auto precondition = ServicesModifications.CodeModificationDuree;
  ServicesModifications.CodeModificationDuree = [](uint32_t, bool, bool) { return uint8_t{2}; };
  EXPECT_FALSE(ModifierDureeCoursCourant(3, true, false)) << "precondition";
  ServicesModifications.CodeModificationDuree = precondition;
  EXPECT_TRUE(ModifierDureeCoursCourant(3, true, false));
  EXPECT_EQ(Lire(c).Duree, 3u);
  EXPECT_EQ(Lire(c).Place, 13u);
  EXPECT_TRUE(ModifierDureeCoursCourant(2, false, false));
  EXPECT_EQ(Lire(c).Place, 13u) << "not from the start: the start is kept";
}

// A grouping goes to the whole course and every fraction; a grouping left without course is
// deleted; automatic groupings put courses of a subject with the same classes together.
TEST_F(Modifications, Groupings) {
  int32_t ident = 0;
  for (const char* nom : {"\x02" "G1", "\x02" "G2"})
    ASSERT_TRUE(InsererStocke(kEmplacementRegroupements, nom, ident += 9));
  const uint32_t c = CoursPlace(102, "[1..10]");
  uint32_t produits[2];
  ASSERT_TRUE(XiAllerA(TableCours, c));
  ASSERT_TRUE(FractionnerCoursSurSemaines(S("[1..4]"), 4, produits));
  ASSERT_TRUE(XiAllerA(TableCours, produits[0]));
  EXPECT_TRUE(ModifierRegroupementCoursCourant(1));
  for (uint32_t x : {c, produits[0], produits[1]}) EXPECT_EQ(Lire(x).Regroupement, 1u);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(ModifierRegroupementCoursCourant(2));
  EXPECT_EQ(XiNombre(TableRegroupementsCours), 1) << "G1 held no course any more";

  const uint32_t a = CoursPlace(204, "[20]"), b = CoursPlace(306, "[21]");
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(a, s);
  EnsembleAjouter(b, s);
  EXPECT_TRUE(GenererRegroupementsCours(s));
  ASSERT_NE(Lire(a).Regroupement, 0u);
  EXPECT_EQ(Lire(a).Regroupement, Lire(b).Regroupement);
  ASSERT_TRUE(XiAllerA(TableRegroupementsCours, Lire(a).Regroupement));
  EXPECT_EQ(NomRegroupementCourant(), "0002") << "counting from the number of groupings + 1";
  EnsembleVider(s);
  EnsembleAjouter(a, s);
  EXPECT_TRUE(GenererRegroupementsCours(s));
  EXPECT_EQ(Lire(a).Regroupement, 0u) << "a course alone leaves its grouping";
  EnsembleLiberer(s);
}

// A resource added to a course takes the course's weeks at most; removing it on some weeks keeps
// the others; a resource in limited access is refused.
TEST_F(Modifications, ResourcesOfACourse) {
  const uint32_t c = CoursPlace(102, "[1..4]");
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(AjouterRessourceCoursCourant(1, S("[1..10]"), 0, 0));
  EXPECT_EQ(Liens(c), std::vector<std::string>{"1" + TMethodesDomaine::EnTexte(S("[1..4]"))});
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(RetirerRessourceCoursCourant(1, S("[1..2]"), 0, 0, 0));
  EXPECT_EQ(Liens(c), std::vector<std::string>{"1" + TMethodesDomaine::EnTexte(S("[3..4]"))});
  EnvironnementCours.RessourceEnAccesLimitePour = [](uint32_t r) { return r == 3; };
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_FALSE(AjouterRessourceCoursCourant(3, S("[1..4]"), 0, 0));
  EXPECT_FALSE(AjouterRessourceCoursCourant(99, S("[1..4]"), 0, 0));
  EXPECT_EQ(Liens(c).size(), 1u);

  // With no hook, the rooms' limited-access lists say: room B12, protected and owned by another
  // user, is refused; open again, it is added.
  EnvironnementCours.RessourceEnAccesLimitePour = nullptr;
  ASSERT_TRUE(XiAllerA(TableRessources, 5));
  TableRessources->Salle.Protection = 1;
  EcrireTexteCourt(TableRessources->Proprietaire, kLongueurProprietaire, "DUP");
  XiModifier(TableRessources);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_FALSE(AjouterRessourceCoursCourant(5, S("[1..4]"), 0, 0));
  ASSERT_TRUE(XiAllerA(TableRessources, 5));
  TableRessources->Salle.Protection = 0;
  XiModifier(TableRessources);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(AjouterRessourceCoursCourant(5, S("[1..4]"), 0, 0));
  EXPECT_EQ(Liens(c).size(), 2u);
}

// Replacing room B12 by LABOS in a selection: LABOS goes where it is free at each course's place; a
// course without B12 is left alone; where LABOS is busy on a week concerned it goes only with option
// B, and B12 leaves the weeks where LABOS is free all the same. With nothing to put in, a course
// that the removal leaves without resource takes the removed one back with option B.
TEST_F(Modifications, ReplacingAResource) {
  const uint32_t a = CoursPlace(102, "[1..4]"), b = CoursPlace(204, "[1..4]"), c = CoursPlace(306, "[1..4]");
  const uint32_t d = CoursPlace(408, "[1..4]"), e = CoursPlace(510, "[1..4]"), f = CoursPlace(612, "[1..4]");
  for (uint32_t x : {a, c, d}) ASSERT_TRUE(AjouterRessourceAuCours(x, 5, S("[1..4]")));
  for (uint32_t x : {b, e, f}) ASSERT_TRUE(AjouterRessourceAuCours(x, 1, S("[1..4]")));
  struct Libres {
    decltype(SemainesLibresALaPlaceDuCours) avant = SemainesLibresALaPlaceDuCours;
    ~Libres() { SemainesLibresALaPlaceDuCours = avant; }
  } libres;
  // LABOS is busy on week 3 at the places of c and d.
  SemainesLibresALaPlaceDuCours = [c, d](const TypeDomaineHebdomadaire& w, uint32_t) {
    const uint32_t cours = XiNumeroCourant(TableCours);
    return (cours == c || cours == d) && RessourceCourante() == 2 ? w - S("[3]") : w;
  };
  auto texte = [](uint32_t r, const char* semaines) { return std::to_string(r) + TMethodesDomaine::EnTexte(S(semaines)); };
  auto remplacer = [](std::initializer_list<uint32_t> cours, uint32_t dehors, uint32_t dedans, uint8_t optionB) {
    EnsembleCardinaux s, entrants;
    EnsembleInitialiser(s);
    EnsembleInitialiser(entrants);
    for (uint32_t x : cours) EnsembleAjouter(x, s);
    if (dedans != 0) EnsembleAjouter(dedans, entrants);
    EXPECT_TRUE(RemplacerRessourceCours(dehors, entrants, s, 0, 1, optionB, kDomaineComplet, 0));
    std::vector<uint32_t> changes(s.Valeurs, s.Valeurs + s.Nombre);
    EnsembleLiberer(s);
    EnsembleLiberer(entrants);
    return changes;
  };
  EXPECT_EQ(remplacer({a, b, c}, 5, 2, 0), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(Liens(a), std::vector<std::string>{texte(2, "[1..4]")});
  EXPECT_EQ(Liens(b), std::vector<std::string>{texte(1, "[1..4]")}) << "no B12: left alone";
  EXPECT_EQ(Liens(c), std::vector<std::string>{texte(5, "[3]")}) << "LABOS busy on week 3: not put in";
  remplacer({d}, 5, 2, 1);
  std::vector<std::string> liensD = Liens(d);
  std::sort(liensD.begin(), liensD.end());
  EXPECT_EQ(liensD, (std::vector<std::string>{texte(2, "[1..2,4]"), texte(5, "[3]")})) << "option B";

  EXPECT_EQ(remplacer({e}, 1, 0, 0), std::vector<uint32_t>{e});
  EXPECT_TRUE(Liens(e).empty());
  EXPECT_EQ(remplacer({f}, 1, 0, 1), std::vector<uint32_t>{f});
  EXPECT_EQ(Liens(f), std::vector<std::string>{texte(1, "[1..4]")}) << "taken back";
}

}  // namespace velcor::test
