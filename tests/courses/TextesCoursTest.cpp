// What the course units give the resource texts and the course fractions once they have started: a
// subject's visibility, a subject's rank in the subjects' order, and the courses of a resource.

#include <gtest/gtest.h>

#include <string>

#include "BaseLiens.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/tables/CompositionGroupe.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"

namespace velcor::test {

namespace {

// A stored subject with its code, label and sequence number.
std::string Matiere(const std::string& code, const std::string& libelle, char sequence) {
  std::string m(228, '\0');
  m[224] = sequence;
  m[0] = static_cast<char>(code.size());
  m.replace(1, code.size(), code);
  m[98] = static_cast<char>(libelle.size());
  m.replace(99, libelle.size(), libelle);
  return m;
}

}  // namespace

class TextesCours : public LiensCours {
 protected:
  void SetUp() override {
    LiensCours::SetUp();
    ASSERT_TRUE(InsererStocke(kEmplacementMatieres, Matiere("ZO", "Zoologie", 1), 228));
    ASSERT_TRUE(InsererStocke(kEmplacementMatieres, Matiere("AN", "Anglais", 2), 456));
  }
  void TearDown() override {
    OptionDonneesVisibles = 0;
    LiensCours::TearDown();
  }
};

// Under the visibility filter, a course without visible resource shows by its subject's flag.
TEST_F(TextesCours, ACourseShowsByItsSubjectsVisibility) {
  for (uint32_t m : {1u, 2u}) {
    ASSERT_TRUE(XiAllerA(TableMatieres, m));
    TableMatieres->Visible = m == 2 ? 1 : 0;
    ASSERT_TRUE(XiModifier(TableMatieres));
  }
  OptionDonneesVisibles = 1;
  const uint32_t c = Cours(102, "[1..4]");
  for (uint32_t m : {1u, 2u}) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    TableCours->Matiere = m;
    TableCours->Visible = m == 1 ? 1 : 0;
    XiModifier(TableCours);
    MettreAJourVisibiliteCours();
    ASSERT_TRUE(XiAllerA(TableCours, c));
    EXPECT_EQ(TableCours->Visible, m == 2 ? 1 : 0) << "subject " << m;
  }
  ASSERT_TRUE(ServicesFractions.MatiereVisible);
  EXPECT_FALSE(ServicesFractions.MatiereVisible(9)) << "no such subject";
}

// Subjects rank by label, whatever their record order; the subjects' cursor is kept.
TEST_F(TextesCours, SubjectsRankInTheSubjectsOrder) {
  ASSERT_TRUE(ServicesTextes.RangMatiere);
  ASSERT_TRUE(XiAllerA(TableMatieres, 1));
  EXPECT_EQ(ServicesTextes.RangMatiere(2), 1) << "Anglais";
  EXPECT_EQ(ServicesTextes.RangMatiere(1), 2) << "Zoologie";
  EXPECT_EQ(ServicesTextes.RangMatiere(9), 0);
  EXPECT_EQ(XiNumeroCourant(TableMatieres), 1u);
}

// The presence days of a teacher count, per day of the week, the weeks of its links to placed
// courses: two days here, on 2 and 3 weeks; a course to place and the whole course of a split course
// do not count, nor a link to another resource.
TEST_F(TextesCours, PresenceDaysCountTheCoursesOfTheResource) {
  struct Def {
    int32_t ident;
    const char* semaines;
    uint32_t place;
    uint8_t etat;
    uint8_t genre;
    uint32_t ressource;
  };
  for (const Def& d : {Def{102, "[1..2]", 3, kEtatPlace, kGenreCoursSimple, 1},
                       Def{204, "[1..3]", 25, kEtatVerrouille, kGenreFraction, 1},
                       Def{306, "[10..20]", 45, kEtatAPlacer, kGenreCoursSimple, 1},
                       Def{408, "[10..20]", 65, kEtatPlace, kGenreCoursEntier, 1},
                       Def{510, "[30..40]", 85, kEtatPlace, kGenreCoursSimple, 5}}) {
    const uint32_t c = Cours(d.ident, d.semaines, false, d.genre);
    TableCours->Place = d.place;
    TableCours->Etat = d.etat;
    XiModifier(TableCours);
    ASSERT_TRUE(AjouterRessourceAuCours(c, d.ressource, S(d.semaines)));
  }
  ASSERT_TRUE(XiAllerA(TableRessources, 1));
  ASSERT_TRUE(XiAllerA(TableCours, 2));
  EXPECT_EQ(NombreJoursPresence(), 5);
  EXPECT_EQ(XiNumeroCourant(TableCours), 2u) << "the course table's cursor kept";
}

// The presence days count only the weeks of the period of work, less the locked weeks.
TEST_F(TextesCours, PresenceDaysCountTheWeeksOfThePeriodOfWork) {
  const uint32_t c = Cours(102, "[1..4]");
  TableCours->Place = 3;
  XiModifier(TableCours);
  ASSERT_TRUE(AjouterRessourceAuCours(c, 1, S("[1..4]")));
  ASSERT_TRUE(XiAllerA(TableRessources, 1));
  EXPECT_EQ(NombreJoursPresence(), 4);
  DefinirSemainesPeriode(S("[2..3,10]"));
  EXPECT_EQ(NombreJoursPresence(), 2);
  DefinirSemainesPeriode(S("[20..30]"));
  EXPECT_EQ(NombreJoursPresence(), 0);
  DefinirSemainesPeriode(kDomaineComplet);
}

// A cumulative split course (place status 2): a fraction's sisters lend it no weeks.
TEST_F(TextesCours, ACumulativeSplitCoursesFractionsHaveNoSisterWeeks) {
  const uint32_t entier = Cours(102, "[1..10]", false, kGenreCoursEntier);
  const uint32_t f1 = Cours(204, "[1..4]", false, kGenreFraction);
  const uint32_t f2 = Cours(306, "[5..10]", false, kGenreFraction);
  int32_t lien = 0;
  for (uint32_t f : {f1, f2}) {
    TableFractionsCours->Ident = lien += 8;
    TableFractionsCours->CoursEntier = entier;
    TableFractionsCours->Fraction = f;
    ASSERT_TRUE(XiInserer(TableFractionsCours));
  }
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  EXPECT_EQ(SemainesDesFractionsSoeurs(), S("[5..10]"));
  for (uint32_t c : {entier, f1, f2}) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    TableCours->StatutPlace = 2;
    ASSERT_TRUE(XiModifier(TableCours));
  }
  ASSERT_TRUE(XiAllerA(TableCours, f1));
  EXPECT_TRUE(SemainesDesFractionsSoeurs().EstVide());
  EXPECT_EQ(XiNumeroCourant(TableCours), f1);
}

// The courses of a group that are closed to the connected user, which keep their components when
// the group's composition changes.
TEST_F(TextesCours, AGroupsCoursesInLimitedAccessAreCollectedForTheComposition) {
  const uint32_t ouvert = Cours(102, "[1..4]");
  const uint32_t ferme = Cours(204, "[1..4]");
  TableCours->NiveauProtection = 1;
  EcrireChaineCourte(TableCours->Proprietaire, 3, "OWN");
  ASSERT_TRUE(XiModifier(TableCours));
  for (uint32_t c : {ouvert, ferme}) ASSERT_TRUE(AjouterRessourceAuCours(c, 4, S("[1..4]")));
  ServicesRessources.CodeUtilisateurConnecte = [] { return std::string("XYZ"); };
  ASSERT_TRUE(ServicesComposition.CollecterCoursEnAccesLimite);
  EnsembleCardinaux cours;
  EnsembleInitialiser(cours);
  ServicesComposition.CollecterCoursEnAccesLimite(4, cours);
  ASSERT_EQ(cours.Nombre, 1);
  EXPECT_EQ(cours.Valeurs[0], ferme);
  EnsembleVider(cours);
  ServicesRessources.CodeUtilisateurConnecte = [] { return std::string("OWN"); };
  ServicesComposition.CollecterCoursEnAccesLimite(4, cours);
  EXPECT_EQ(cours.Nombre, 0) << "the owner is let in";
  EnsembleLiberer(cours);
  ServicesRessources.CodeUtilisateurConnecte = nullptr;
}

}  // namespace velcor::test
