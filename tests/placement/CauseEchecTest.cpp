// The cause of a failed course: weeks with no free place, then a saturated resource.

#include "placement/CauseEchec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/LiensParties.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/PoidsPlacement.h"
#include "placement/ScoreCours.h"

namespace velcor::test {

// A grid of 5 days x 10 slots, working weeks 1 to 4; a teacher and a class.
class AnalyseEchec : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    SemainesCalculDefinies = true;
    SemainesCalcul = S("[1..4]");
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    classe = InsererRessource(kGenreClasse, "6A", 2, 1120);
  }
  void TearDown() override {
    SemainesCalculDefinies = false;
    SemainesCalcul = {};
    EnvironnementPlacement = {};
    AvecBasePlacement::TearDown();
  }
  uint32_t Cours(uint32_t duree, uint8_t etat, uint32_t place, std::initializer_list<uint32_t> ressources,
                 uint32_t matiere = 0, const char* semaines = "[1..4]") {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = kGenreCoursSimple;
    c.Etat = etat;
    c.Duree = duree;
    c.Place = place;
    c.Matiere = matiere;
    c.SemainesPlacees = c.DomaineSemaines = S(semaines);
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    return InsererCoursEtLiens(c, ressources, ident);
  }
  void Maxima(uint32_t ressource, int32_t parJour, int32_t parSemaine) {
    ASSERT_TRUE(XiAllerA(TableRessources, ressource));
    TableRessources->MaxHeuresJour = parJour;
    TableRessources->MaxHeuresHebdo = parSemaine;
    ASSERT_TRUE(XiModifier(TableRessources));
  }
  uint32_t Matiere(int32_t parJour, int32_t parSemaine) {
    *TableMatieres = TypeMatiere{};
    TableMatieres->Identifiant = ++ident * 40;
    TableMatieres->Code[0] = TableMatieres->Libelle[0] = TableMatieres->NomComplet[0] = 1;
    TableMatieres->Code[1] = TableMatieres->Libelle[1] = TableMatieres->NomComplet[1] =
        static_cast<uint8_t>('A' + ident % 26);
    TableMatieres->NumeroSequence = static_cast<uint32_t>(ident);
    TableMatieres->MaxHeuresJour = parJour;
    TableMatieres->MaxHeuresHebdo = parSemaine;
    EXPECT_TRUE(XiInserer(TableMatieres));
    return XiNumeroCourant(TableMatieres);
  }
  // Analyses the course: its cause and responsible resource, or -1 when none was found.
  std::pair<int, uint32_t> Analyser(uint32_t cours) {
    EXPECT_TRUE(XiAllerA(TableCours, cours));
    if (!AnalyserCauseEchec()) return {-1, 0};
    EXPECT_EQ(XiNumeroCourant(TableCours), cours);
    return {TableCours->CauseEchec, TableCours->RessourceEchec};
  }
  using R = std::pair<int, uint32_t>;
  uint32_t prof = 0, classe = 0;
  int32_t ident = 0;
};

// Weeks on which no place can hold the course: a fixed course fails as a whole on one such week; a
// course that may take fewer weeks fails only when every week is such a week.
TEST_F(AnalyseEchec, NoFreeRangeOfPlaces) {
  const uint32_t fixe = Cours(1, kEtatEchec, 50, {prof});
  InsererIndisponibilite(false, fixe, kGenreIndisponibilite, 0, 49, "[2]");
  XiAllerA(TableCours, fixe);
  EXPECT_EQ(SemainesSansPlaceLibre(), S("[1..4]")) << "no place holds all of its weeks";
  EXPECT_EQ(Analyser(fixe), (R{kCauseEchecAucunePlage, 0}));

  const uint32_t mobile = Cours(1, kEtatEchec, 50, {prof});
  InsererIndisponibilite(false, mobile, kGenreIndisponibilite, 0, 49, "[2]");
  ASSERT_TRUE(XiAllerA(TableCours, mobile));
  TableCours->Mobile = 1;
  TableCours->NombreSemaines = 2;
  ASSERT_TRUE(XiModifier(TableCours));
  EXPECT_EQ(SemainesSansPlaceLibre(), S("[2]"));
  EXPECT_EQ(Analyser(mobile), (R{-1, 0})) << "weeks 1, 3 and 4 remain, and the teacher is free";

  // The course's and its teacher's unavailabilities close the other weeks: the whole set is impossible.
  InsererIndisponibilite(false, mobile, kGenreIndisponibilite, 0, 49, "[1]");
  InsererIndisponibilite(true, prof, kGenreIndisponibilite, 0, 49, "[3..4]");
  EXPECT_EQ(Analyser(mobile), (R{kCauseEchecAucunePlage, 0}));
}

// A saturated teacher: not enough places, its weekly maximum, its daily maximum times the days.
TEST_F(AnalyseEchec, SaturatedTeacher) {
  struct Cas {
    int32_t parJour, parSemaine, heures;
    int cause;
  } cas[] = {
      {0, 0, 50, kCauseEchecPlaces},
      {0, 4, 4, kCauseEchecMaxHebdo},
      {1, 10, 5, kCauseEchecMaxJour},  // 1 x 5 days is tighter than 10
      {2, 0, 5, -1},                   // room left
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.cause);
    const uint32_t p = InsererRessource(kGenreEnseignant, "Q" + std::to_string(k.cause + 2), 10 + ident, 560 * (10 + ident));
    Maxima(p, k.parJour, k.parSemaine);
    for (int32_t h = 0; h < k.heures; ++h) Cours(1, kEtatPlace, static_cast<uint32_t>(h), {p});
    const uint32_t c = Cours(1, kEtatEchec, 50, {prof, p});
    EXPECT_EQ(Analyser(c), (R{k.cause, k.cause < 0 ? 0 : p}));
  }
}

// A class: too many hours of the course's subject in the week or per day, or no day left without a
// course of an incompatible subject.
TEST_F(AnalyseEchec, SubjectLimitsAndIncompatibleSubjects) {
  const uint32_t hebdo = Matiere(0, 2), jour = Matiere(1, 0), autre = Matiere(0, 0);
  Cours(1, kEtatPlace, 0, {classe}, hebdo);
  Cours(1, kEtatPlace, 10, {classe}, hebdo);
  EXPECT_EQ(Analyser(Cours(1, kEtatEchec, 50, {classe}, hebdo)), (R{kCauseEchecMatiereSemaine, classe}));
  // One hour a day times five days: four hours leave room, five do not (on whichever days).
  for (uint32_t j = 0; j < 4; ++j) Cours(1, kEtatPlace, 20 + j, {classe}, jour);
  EXPECT_EQ(Analyser(Cours(1, kEtatEchec, 50, {classe}, jour)), (R{-1, 0}));
  Cours(1, kEtatPlace, 30, {classe}, jour);
  EXPECT_EQ(Analyser(Cours(1, kEtatEchec, 50, {classe}, jour)), (R{kCauseEchecMatiereJour, classe}));

  InsererIncompatibilite(autre, hebdo);
  EXPECT_EQ(Analyser(Cours(1, kEtatEchec, 50, {classe}, autre)), (R{-1, 0})) << "two days hold a course of it";
  for (uint32_t j = 2; j < 5; ++j) Cours(1, kEtatPlace, j * 10 + 9, {classe}, hebdo);
  EXPECT_EQ(Analyser(Cours(1, kEtatEchec, 50, {classe}, autre)), (R{kCauseEchecJoursIncompatibles, classe}));
}

// The class's parts add their loads when they can meet at once (related); two parts of one
// partition (not related) do not, and the most loaded one counts.
TEST_F(AnalyseEchec, FoldingOfParts) {
  for (bool liees : {false, true}) {
    SCOPED_TRACE(liees);
    const uint32_t c = InsererRessource(kGenreClasse, liees ? "5A" : "5B", 20 + ident, 560 * (20 + ident));
    const std::string x = liees ? "L" : "M";
    const uint32_t t1 = InsererRessource(kGenreTD, "T1" + x, 21 + ident, 560 * (21 + ident));
    const uint32_t t2 = InsererRessource(kGenreTD, "T2" + x, 22 + ident, 560 * (22 + ident));
    const uint32_t t3 = InsererRessource(kGenreTD, "T3" + x, 23 + ident, 560 * (23 + ident));
    ASSERT_TRUE(t1 != 0 && t2 != 0 && t3 != 0);
    for (uint32_t t : {t1, t2, t3}) ASSERT_TRUE(CreerRelationRessources(c, t));
    if (liees) {
      // Parts of two partitions share no student: a part link, held both ways.
      for (auto [x, y] : {std::pair{t1, t2}, std::pair{t2, t1}}) {
        *TableLiensParties = TypeLienParties{++ident * 12, 0, x, y};
        ASSERT_TRUE(XiInserer(TableLiensParties));
      }
    }
    Maxima(c, 0, 4);
    Cours(2, kEtatPlace, 0, {t1});
    Cours(2, kEtatPlace, 10, {t2});
    Cours(1, kEtatPlace, 20, {t3});
    EXPECT_EQ(Analyser(Cours(1, kEtatEchec, 50, {c})), liees ? (R{kCauseEchecMaxHebdo, c}) : (R{-1, 0}));
  }
}

// A part's load includes the parts joined to it by part links, which share its students: a part of
// another class that holds every place leaves none for it.
TEST_F(AnalyseEchec, PartsJoinedByAPartLink) {
  const uint32_t autre = InsererRessource(kGenreClasse, "5C", 30, 560 * 30);
  const uint32_t t1 = InsererRessource(kGenreTD, "T1P", 31, 560 * 31);
  const uint32_t t2 = InsererRessource(kGenreTD, "T2P", 32, 560 * 32);
  ASSERT_TRUE(CreerRelationRessources(classe, t1));
  ASSERT_TRUE(CreerRelationRessources(autre, t2));
  for (uint32_t p = 0; p < 50; ++p) Cours(1, kEtatPlace, p, {t2});
  const uint32_t c = Cours(1, kEtatEchec, 50, {t1});
  EXPECT_EQ(Analyser(c), (R{-1, 0})) << "no student in common";
  for (auto [x, y] : {std::pair{t1, t2}, std::pair{t2, t1}}) {
    *TableLiensParties = TypeLienParties{++ident * 12, 1, x, y};
    ASSERT_TRUE(XiInserer(TableLiensParties));
  }
  EXPECT_NE(Analyser(c).first, -1) << "the linked part takes every place";
}

// On one day of 4 slots, the teacher's courses hold two slots and the class's the two others: neither
// resource is saturated, so no definite cause; the course's failure names both, the one holding the
// most first (the first of the course's when they hold as many), and its text names them as given. A
// free slot refused by another rule (the teachers' spacing) names nothing. The slot held by a course of
// the class's part in the course's room goes to the class, which holds more: the room is not named.
TEST_F(AnalyseEchec, CoursesOfItsResourcesHoldEveryPlace) {
  Grille(1, 4, 2);
  const uint32_t salle = InsererRessource(kGenreSalle, "S1", 3, 1680, 1);
  const uint32_t td = InsererRessource(kGenreTD, "6A1", 4, 2240);
  ASSERT_TRUE(CreerRelationRessources(classe, td));
  Cours(1, kEtatVerrouille, 0, {prof});
  Cours(1, kEtatPlace, 1, {prof});
  Cours(1, kEtatPlace, 2, {classe});
  Cours(1, kEtatPlace, 3, {td, salle});
  const uint32_t c = Cours(1, kEtatEchec, 4, {prof, classe, salle}, 0, "[1..4]");
  ASSERT_TRUE(XiAllerA(TableCours, c));
  TableCours->SemainesPlacees = kDomaineVide;
  ASSERT_TRUE(XiModifier(TableCours));
  EXPECT_EQ(Analyser(c), (R{-1, 0}));
  EXPECT_EQ(RessourcesOccupantLesPlaces(), (std::vector<uint32_t>{prof, classe}));
  EXPECT_TRUE(NommerPlacesOccupees());
  EXPECT_EQ(TableCours->CauseEchec, kCauseEchecPlacesOccupees);
  EXPECT_EQ(TableCours->RessourceEchec, prof);
  EXPECT_EQ(TexteCauseEchec(kCauseEchecPlacesOccupees, -1, "P, 6A"),
            "Toutes les places libres du cours sont prises par les cours de P, 6A.");
  // The class's course at slot 2 leaves: that slot is now free but for the teachers' spacing.
  Reglages.EspacementMinimumProfesseur = 1;
  ASSERT_TRUE(XiPremier(TableCours, 0));
  for (bool b = true; b; b = XiSuivant(TableCours, 0))
    if (TableCours->Place == 2) break;
  ASSERT_EQ(TableCours->Place, 2u);
  ASSERT_TRUE(XiSupprimer(TableCours));
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(RessourcesOccupantLesPlaces().empty());
  EXPECT_FALSE(NommerPlacesOccupees());
  EXPECT_EQ(TableCours->CauseEchec, kCauseEchecAucune) << "the cause named before is taken back";
  Reglages.EspacementMinimumProfesseur = 0;
}

TEST_F(AnalyseEchec, CauseTexts) {
  EXPECT_EQ(TexteCauseEchec(kCauseEchecMaxHebdo, kGenreClasse, "6A"),
            "Le maximum d'heures par semaine de la classe 6A serait d\xE9pass\xE9.");
  EXPECT_EQ(TexteCauseEchec(kCauseEchecAucuneSolution, 0, ""),
            "Aucune solution trouv\xE9" "e par la r\xE9solution des \xE9" "checs.");
  EXPECT_EQ(TexteCauseEchec(kCauseEchecJoursIncompatibles, 0, ""),
            "Aucun jour de la semaine sans cours d'une mati\xE8re incompatible.");
  EXPECT_EQ(TexteCauseEchec(kCauseEchecMatiereSemaine, 0, ""),
            "Trop de cours de la m\xEAme mati\xE8re : nombre d'heures autoris\xE9" "es par semaine d\xE9pass\xE9.");
  EXPECT_EQ(TexteCauseEchec(kCauseEchecMatiereJour, 0, ""),
            "Trop de cours de la m\xEAme mati\xE8re : nombre d'heures autoris\xE9" "es par jour d\xE9pass\xE9.");
  EXPECT_EQ(TexteCauseEchec(kCauseEchecPlaces, kGenreSalle, "B12"), "Pas assez de places disponibles pour la salle B12.");
  EXPECT_EQ(TexteCauseEchec(kCauseEchecAucune, 0, ""), "");
}

}  // namespace velcor::test
