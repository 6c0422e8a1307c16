// A course's unavailabilities as the program ties them: those of its whole course, closed like it to
// a user without access, copied with the course and cleared when the course is deleted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "placement/CommandesPlacement.h"
#include "screens/courses/BrancherCours.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::test {

namespace {

// A grid of 5 days x 10 slots; a teacher; the course units tied as the program ties them.
class IndisponibilitesCours : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    ecrans::InstallerServicesCours();
  }
  void TearDown() override {
    ServicesRessources.CodeUtilisateurConnecte = nullptr;
    ecrans::RetirerServicesCours();
    AvecBasePlacement::TearDown();
  }
  // A course to place of that kind on weeks 1 to 4, linked to the teacher.
  uint32_t Cours(uint8_t genre) {
    TypeCours c{};
    ValeursParDefautCours(c);
    c.Identifiant = ++ident * 102;
    c.Genre = genre;
    c.Etat = kEtatAPlacer;
    c.Place = 50;
    c.Duree = 2;
    c.DomaineSemaines = S("[1..4]");
    c.NombreSemaines = 4;
    return InsererCoursEtLiens(c, {prof}, ident);
  }
  static void Intervalle(uint32_t cours, uint8_t genre, uint32_t premier, uint32_t dernier, const char* semaines) {
    *TableIndisponibilitesCours = TypeIndisponibilite{0, genre, cours, premier, dernier, S(semaines)};
    ASSERT_TRUE(XiInserer(TableIndisponibilitesCours));
  }
  // The intervals of a course, "kind:first-last", in the table's owner order.
  static std::vector<std::string> Intervalles(uint32_t cours) {
    std::vector<std::string> v;
    for (bool b = XiPremier(TableIndisponibilitesCours, kIndexIndisponibiliteProprietaire); b;
         b = XiSuivant(TableIndisponibilitesCours, kIndexIndisponibiliteProprietaire))
      if (TableIndisponibilitesCours->Proprietaire == cours)
        v.push_back(std::to_string(TableIndisponibilitesCours->Genre) + ":" +
                    std::to_string(TableIndisponibilitesCours->Premier) + "-" +
                    std::to_string(TableIndisponibilitesCours->Dernier));
    return v;
  }
  uint32_t prof = 0;
  int32_t ident = 0;
};

TEST_F(IndisponibilitesCours, ACopiedCourseTakesThemAndADeletedCourseTakesThemAway) {
  const uint32_t c = Cours(kGenreCoursSimple), autre = Cours(kGenreCoursSimple);
  Intervalle(c, kGenreVoeu, 0, 1, "[1]");
  Intervalle(c, kGenreIndisponibilite, 5, 6, "[2,3]");
  Intervalle(autre, kGenreIndisponibilite, 20, 21, "[1]");

  ASSERT_TRUE(XiAllerA(TableCours, c));
  ASSERT_TRUE(DupliquerCoursCourant(S("[1..4]")));
  const uint32_t copie = XiNumeroCourant(TableCours);
  ASSERT_NE(copie, c);
  EXPECT_EQ(Intervalles(copie), (std::vector<std::string>{"0:0-1", "1:5-6"}));

  ASSERT_TRUE(XiAllerA(TableCours, c));
  SupprimerCoursCourant(true, 0x3F, true);
  EXPECT_TRUE(Intervalles(c).empty());
  EXPECT_EQ(Intervalles(copie).size(), 2u);
  EXPECT_EQ(Intervalles(autre).size(), 1u);
}

TEST_F(IndisponibilitesCours, AFractionHasItsWholeCoursesAndAProtectedCourseRefusesThem) {
  const uint32_t entier = Cours(kGenreCoursEntier), fraction = Cours(kGenreFraction);
  TableFractionsCours->Ident = 8;
  TableFractionsCours->CoursEntier = entier;
  TableFractionsCours->Fraction = fraction;
  ASSERT_TRUE(XiInserer(TableFractionsCours));
  Intervalle(entier, kGenreIndisponibilite, 5, 6, "[2]");

  ASSERT_TRUE(XiAllerA(TableCours, fraction));
  std::vector<uint32_t> proprietaires;
  ParcourirIndisponibilitesCours([&](void*) {
    proprietaires.push_back(TableIndisponibilitesCours->Proprietaire);
    return false;
  }, nullptr, kGenreIndisponibilite, kDomaineComplet, true);
  EXPECT_EQ(proprietaires, (std::vector<uint32_t>{entier}));

  // The whole course protected by another user: the fraction is closed to the connected user.
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  TableCours->NiveauProtection = 1;
  EcrireChaineCourte(TableCours->Proprietaire, 3, "OWN");
  ASSERT_TRUE(XiModifier(TableCours));
  ServicesRessources.CodeUtilisateurConnecte = [] { return std::string("XYZ"); };
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  DemandeIndisponibilite demande;
  demande.Semaines = S("[1]");
  demande.DernierCreneau = 1;
  EXPECT_EQ(AjouterIndisponibiliteCours(demande), kIndispoAccesLimite);
  ServicesRessources.CodeUtilisateurConnecte = [] { return std::string("OWN"); };
  EXPECT_NE(AjouterIndisponibiliteCours(demande), kIndispoAccesLimite);
}

}  // namespace

}  // namespace velcor::test
