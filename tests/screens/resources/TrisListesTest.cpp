// The sorts of the resource lists and of the courses: each kind's keys read back as the order of the
// rows, the criteria kept in the configuration, the keys stored in 32 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/Partitions.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"
#include "screens/resources/TrisListes.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::ecrans {
namespace {

class TrisListesTest : public test::AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    InitialiserModuleTrisListes();
    InitialiserParametresUtilisateur();
  }
  void TearDown() override {
    FinaliserModuleTrisListes();
    AvecBasePlacement::TearDown();
  }

  // A resource with its own relation; the code and the capacity when given.
  uint32_t Ressource(uint8_t genre, const std::string& nom, const std::string& code = "", int32_t effectif = 0) {
    const uint32_t r = test::InsererRessource(genre, nom, ++ordre_, 560 * static_cast<int32_t>(ordre_), genre == kGenreSalle ? 1 : 0);
    EXPECT_NE(r, 0u) << nom;
    XiAllerA(TableRessources, r);
    texte_court::Ecrire(TableRessources->Code, kLongueurCode, code);
    TableRessources->EffectifSaisi = effectif;
    EXPECT_TRUE(XiModifier(TableRessources));
    EXPECT_TRUE(CreerRelationRessources(r, r));
    return r;
  }

  // The second names of the kind's rows in the lists' order (first kind, key 1, key 2, names).
  static std::vector<std::string> Ordre(uint8_t genre) {
    std::vector<std::string> noms;
    for (bool ok = XiPremier(TableRelationsRessources, kIndexRelationAffichage); ok;
         ok = XiSuivant(TableRelationsRessources, kIndexRelationAffichage))
      if (TableRelationsRessources->GenrePremiere == genre)
        noms.push_back(texte_court::Lire(ChainePartagee(TableRelationsRessources->NomSeconde), kLongueurNom));
    return noms;
  }

  static void Trier(GenreTri g, uint8_t critere) {
    FixerCritereTriEcran(g, critere);
    switch (g) {
      case GenreTri::Enseignants: TrierEnseignants(0, false, false); break;
      case GenreTri::Groupes: TrierGroupes(0, false, false); break;
      case GenreTri::Diplomes: TrierDiplomes(0, false, false); break;
      default: TrierSalles(0, false, false); break;
    }
  }

  uint32_t ordre_ = 0;
};

using Noms = std::vector<std::string>;

TEST_F(TrisListesTest, TeachersByEachCriterionKeepNameOrderOnTiesAndPutEmptyCodesLast) {
  Ressource(kGenreEnseignant, "Martin");
  Ressource(kGenreEnseignant, "Dupont", "B");
  Ressource(kGenreEnseignant, "Zola");
  Ressource(kGenreEnseignant, "Albert", "A");
  Ressource(kGenreEnseignant, "Bernard", "B2");
  struct Cas {
    uint8_t critere;
    Noms attendu;
  };
  const Cas cas[] = {
      {2, {"Albert", "Dupont", "Bernard", "Martin", "Zola"}},   // code; without code last, in name order
      {3, {"Albert", "Bernard", "Dupont", "Martin", "Zola"}},   // name
      {45, {"Albert", "Bernard", "Dupont", "Martin", "Zola"}},  // equal maxima: name order
      {54, {"Albert", "Bernard", "Dupont", "Martin", "Zola"}},   // presence weeks: 0 for all
  };
  for (const Cas& c : cas) {
    Trier(GenreTri::Enseignants, c.critere);
    EXPECT_EQ(Ordre(kGenreEnseignant), c.attendu) << int(c.critere);
    EXPECT_EQ(CritereTriCourant(GenreTri::Enseignants), c.critere);
    // Sorting again gives the same order.
    TrierEnseignants(2, false, false);
    EXPECT_EQ(Ordre(kGenreEnseignant), c.attendu) << int(c.critere) << " again";
  }
  EXPECT_FALSE(TriEnAttente(GenreTri::Enseignants));
}

TEST_F(TrisListesTest, GroupsByHeadcountPutTheGroupsWithoutHeadcountLast) {
  Ressource(kGenreGroupe, "G3", "", 0);
  Ressource(kGenreGroupe, "G1", "", 30);
  Ressource(kGenreGroupe, "G2", "", 12);
  Trier(GenreTri::Groupes, 4);
  EXPECT_EQ(Ordre(kGenreGroupe), (Noms{"G2", "G1", "G3"}));
  Trier(GenreTri::Groupes, 1);  // no code: all last, in name order
  EXPECT_EQ(Ordre(kGenreGroupe), (Noms{"G1", "G2", "G3"}));
}

TEST_F(TrisListesTest, ARoomGroupComesFirstFollowedByItsRoomsInCriterionOrder) {
  const uint32_t labo = Ressource(kGenreSalle, "Labo", "", 40);
  const uint32_t b1 = Ressource(kGenreSalle, "B1", "", 10);
  const uint32_t a1 = Ressource(kGenreSalle, "A1", "", 20);
  Ressource(kGenreSalle, "Amphi", "", 200);
  XiAllerA(TableRessources, labo);
  TableRessources->Salle.NombreSalles = 2;
  ASSERT_TRUE(XiModifier(TableRessources));
  ASSERT_TRUE(CreerRelationRessources(labo, b1));
  ASSERT_TRUE(CreerRelationRessources(labo, a1));
  ASSERT_EQ(GroupeDeSallesDe(b1), labo);

  // By name: the group's own row, then its rooms (each listed by its own row and the group's).
  Trier(GenreTri::Salles, 2);
  EXPECT_EQ(Ordre(kGenreSalle), (Noms{"Amphi", "Labo", "A1", "A1", "B1", "B1"}));
  // By capacity: the group sorts by its own capacity, its rooms by theirs under it.
  Trier(GenreTri::Salles, 6);
  EXPECT_EQ(Ordre(kGenreSalle), (Noms{"Labo", "B1", "B1", "A1", "A1", "Amphi"}));
}

TEST_F(TrisListesTest, KeysThatLeave32BitsAreStoredAsDenseRanksInTheSameOrder) {
  std::vector<int64_t> petites{5, -2, 7, 7, 2147483647, -2147483647};
  const std::vector<int64_t> avant = petites;
  ComprimerClesTri(petites);
  EXPECT_EQ(petites, avant) << "keys that fit are stored as they are";

  // Column 1 leaves 32 bits, column 2 fits: only column 1 is ranked.
  std::vector<int64_t> grandes{int64_t{1} << 40, 3, -(int64_t{1} << 35), 4, int64_t{1} << 40, 5, 12, 6};
  ComprimerClesTri(grandes);
  EXPECT_EQ(grandes, (std::vector<int64_t>{3, 3, 1, 4, 3, 5, 2, 6}));
}

TEST_F(TrisListesTest, RoomsBeyond16384ResourcesStillSortByValueBeforeName) {
  // 16,400 rooms: the old v x 16384 + rank mixed a capacity-1 room of high name rank with the
  // capacity-2 rooms; the values no longer mix.
  constexpr int kNombre = 16400;
  for (int i = 0; i < kNombre; ++i) {
    const bool deux = i % 2 == 0;
    char nom[16];
    std::snprintf(nom, sizeof nom, "%c%05d", deux ? 'A' : 'Z', i);
    test::InsererRessource(kGenreSalle, nom, static_cast<uint32_t>(i + 1), 560 * (i + 1), 1);
    TableRessources->EffectifSaisi = deux ? 2 : 1;
    ASSERT_TRUE(XiModifier(TableRessources));
    ASSERT_TRUE(CreerRelationRessources(XiNumeroCourant(TableRessources), XiNumeroCourant(TableRessources)));
  }
  Trier(GenreTri::Salles, 6);
  const Noms ordre = Ordre(kGenreSalle);
  ASSERT_EQ(ordre.size(), static_cast<size_t>(kNombre));
  for (int i = 0; i < kNombre / 2; ++i) ASSERT_EQ(ordre[static_cast<size_t>(i)][0], 'Z') << i;
  for (int i = kNombre / 2; i < kNombre; ++i) ASSERT_EQ(ordre[static_cast<size_t>(i)][0], 'A') << i;
  EXPECT_LT(ordre[0], ordre[1]) << "equal capacities in name order";
}

TEST_F(TrisListesTest, ADiplomasOwnRowComesBeforeItsPartsAndItsOptionsLast) {
  Ressource(kGenreClasse, "2nde A", "C2");
  const uint32_t seconde = XiNumeroCourant(TableRessources);
  Ressource(kGenreClasse, "1re S", "C1");
  ASSERT_TRUE(CreerPartition("Groupes", seconde));
  const uint32_t partition = XiNumeroCourant(TablePartitions);
  const auto partie = [&](uint8_t genre, const std::string& nom, const std::string& code, uint32_t dans) {
    const uint32_t r = Ressource(genre, nom, code);
    XiAllerA(TableRessources, r);
    TableRessources->NumeroPartition = dans;
    EXPECT_TRUE(XiModifier(TableRessources));
    EXPECT_TRUE(CreerRelationRessources(seconde, r));
  };
  // The parts' codes run against their names: key 2 orders them by code, not by name.
  partie(kGenreOption, "Latin", "0", partition);
  partie(kGenreTD, "TD2", "A1", partition);
  partie(kGenreTD, "TD1", "Z1", partition);
  // By name: the classes by name, each followed by its parts by code, then its options.
  Trier(GenreTri::Diplomes, 2);
  EXPECT_EQ(Ordre(kGenreClasse), (Noms{"1re S", "2nde A", "TD2", "TD1", "Latin"}));
  // By code: the classes by code, the parts still under their class.
  Trier(GenreTri::Diplomes, 1);
  EXPECT_EQ(Ordre(kGenreClasse), (Noms{"1re S", "2nde A", "TD2", "TD1", "Latin"}));
}

TEST_F(TrisListesTest, OccupancyCriteriaReadTheTotalsAChangeLeftStale) {
  const uint32_t g1 = Ressource(kGenreGroupe, "G1");
  const uint32_t g2 = Ressource(kGenreGroupe, "G2");
  for (auto [g, volume] : {std::pair{g1, 50}, std::pair{g2, 10}}) {
    XiAllerA(TableRessources, g);
    TableRessources->Volume = volume;
    ASSERT_TRUE(XiModifier(TableRessources));
  }
  // G1's totals are stale: once computed again they are below G2's.
  TMiseAJourRessources objet;
  EnsembleInitialiser(objet.Ensemble);
  objet.Routine = [](int32_t) {
    TableRessources->Volume = 5;
    XiModifier(TableRessources);
  };
  AjouterRessourceAMettreAJour(g1, &objet);
  TMiseAJourRessources* const programme = MiseAJourRessources;
  MiseAJourRessources = &objet;
  Trier(GenreTri::Groupes, 3);
  MiseAJourRessources = programme;
  EXPECT_EQ(Ordre(kGenreGroupe), (Noms{"G1", "G2"}));
  EXPECT_EQ(objet.Ensemble.Nombre, 0) << "computed once, no longer stale";
  EnsembleLiberer(objet.Ensemble);
}

// ---- Courses -------------------------------------------------------------------------------------

TEST_F(TrisListesTest, TheModificationDateKeyPutsTheMostRecentFirstFrom1January1995) {
  const uint32_t matiere = test::InsererMatiereVisible();
  int32_t ident = 0;
  TypeCours c = test::CoursSimple(kEtatAPlacer, 0, matiere, ident);
  test::InsererCoursEtLiens(c, {}, ident);
  struct Cas {
    double date;
    int64_t cle;
  };
  const Cas cas[] = {
      {0.0, 2147483647},                         // never modified: last
      {34700.0, 2147483647},                     // 1 January 1995 at midnight: the same
      {34700.5, 2147483647 - 43200},             // noon that day
      {34701.0, 2147483647 - 86400},             // the next day, more recent: before
      {34699.99, 2147483647},                    // before 1995: last
  };
  for (const Cas& k : cas) {
    TableCours->DateModification = k.date;
    EXPECT_EQ(CleTriCours(24, 1), k.cle) << k.date;
  }
}

TEST_F(TrisListesTest, UnplacedCoursesFollowTheStateOrderAndTheCourseKeysAreHeadKeys) {
  const uint32_t matiere = test::InsererMatiereVisible();
  int32_t ident = 0;
  struct Cas {
    uint8_t etat;
    int64_t cle;
  };
  const Cas cas[] = {{kEtatEchec, 0}, {kEtatAPlacer, 4}, {kEtatNonPlacable, 5}};
  for (const Cas& k : cas) {
    test::InsererCoursEtLiens(test::CoursSimple(k.etat, 0, matiere, ident), {}, ident);
    EXPECT_EQ(CleTriCours(6, 1), k.cle) << int(k.etat);
  }
  // A placed course: its place + 6.
  test::InsererCoursEtLiens(test::CoursSimple(kEtatPlace, 7, matiere, ident), {}, ident);
  EXPECT_EQ(CleTriCours(6, 1), 13);
  EXPECT_EQ(CleTriCours(26, 1), 32767) << "a criterion past the table";

  // The course list's keys through the course table's hook: a simple course is its own head.
  CalculerClesTriCoursCourant();
  EXPECT_EQ(TableCours->ClesTri[0], 13);
  EXPECT_EQ(TableCours->ClesTri[3], 13);
  EXPECT_EQ(TableCours->ClesTri[2], static_cast<int32_t>(XiNumeroCourant(TableCours)));

  // A full sort orders the course list index by place.
  uint8_t attente = 6;
  TrierCours(attente, 0, false, false, false);
  EXPECT_EQ(attente, 0);
  std::vector<uint8_t> etats;
  for (bool ok = XiPremier(TableCours, kIndexCoursListe); ok; ok = XiSuivant(TableCours, kIndexCoursListe))
    etats.push_back(TableCours->Etat);
  EXPECT_EQ(etats, (std::vector<uint8_t>{kEtatEchec, kEtatAPlacer, kEtatNonPlacable, kEtatPlace}));
  // An empty pending set sorts nothing.
  TrierCours(attente, 0, false, false, false);
  EXPECT_EQ(attente, 0);
}

// A course without a headcount, entered or computed, sorts after every course that has one.
TEST_F(TrisListesTest, ACourseWithoutAHeadcountSortsLast) {
  const uint32_t matiere = test::InsererMatiereVisible();
  int32_t ident = 0;
  TypeCours sans = test::CoursSimple(kEtatAPlacer, 0, matiere, ident);
  const uint32_t a = test::InsererCoursEtLiens(sans, {}, ident);
  TypeCours avec = test::CoursSimple(kEtatAPlacer, 0, matiere, ident);
  avec.Effectif = 30;
  const uint32_t b = test::InsererCoursEtLiens(avec, {}, ident);
  ASSERT_TRUE(XiAllerA(TableCours, a));
  EXPECT_EQ(CleTriCours(17, 1), 32767) << "no entered headcount";
  EXPECT_EQ(CleTriCours(18, 1), 32767) << "no computed headcount (no resource)";
  ASSERT_TRUE(XiAllerA(TableCours, b));
  const int64_t cle = CleTriCours(17, 1);
  EXPECT_GE(cle, 30);
  EXPECT_LT(cle, 32767);
}

TEST_F(TrisListesTest, TheDurationCriteriaSumTheFractionsOfASplitCourse) {
  const uint32_t matiere = test::InsererMatiereVisible();
  int32_t ident = 0;
  TypeCours e = test::CoursSimple(kEtatAPlacer, 0, matiere, ident);
  e.Genre = kGenreCoursEntier;
  const uint32_t entier = test::InsererCoursEtLiens(e, {}, ident);
  // Placed 2 slots over weeks 1-4; placed 1 slot on weeks 3-4 of its 2; unplaced, 3 slots over 4 weeks.
  TypeCours f1 = test::CoursSimple(kEtatPlace, 3, matiere, ident, 2);
  TypeCours f2 = test::CoursSimple(kEtatVerrouille, 8, matiere, ident, 1);
  f2.SemainesPlacees = f2.DomaineSemaines = test::S("[3..4]");
  f2.NombreSemaines = 2;
  TypeCours f3 = test::CoursSimple(kEtatAPlacer, 0, matiere, ident, 3);
  std::vector<uint32_t> fractions;
  for (TypeCours* f : {&f1, &f2, &f3}) {
    f->Genre = kGenreFraction;
    fractions.push_back(test::InsererCoursEtLiens(*f, {}, ident));
    ASSERT_TRUE(LierFractionAuCoursEntier(entier, fractions.back()));
  }
  SemainesConsiderees = test::S("[1..3]");
  struct Cas {
    uint32_t cours;
    uint8_t critere;
    int64_t cle;
  };
  const Cas cas[] = {
      {entier, 3, 2 * 3 + 1 * 1}, {entier, 4, 2 * 4 + 1 * 2 + 3 * 4},  // summed over the fractions
      {fractions[0], 3, 6},       {fractions[0], 4, 8},                // a fraction alone
      {fractions[2], 3, 0},       {fractions[2], 4, 12},               // unplaced: nothing placed
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(XiAllerA(TableCours, c.cours));
    TableCours->Memo = 77;  // an unwritten change of the caller's buffer
    EXPECT_EQ(CleTriCours(c.critere, 1), c.cle) << c.cours << " " << int(c.critere);
    EXPECT_EQ(XiNumeroCourant(TableCours), c.cours);
    EXPECT_EQ(TableCours->Memo, 77u) << "the buffer is left as it was";
  }
}

TEST_F(TrisListesTest, ACourseKeyedAloneTakesItsGroupingColourFromTheCourseBeforeIt) {
  constexpr int32_t kA = 0x8000FF, kB = 0xFF8000;
  const uint32_t matiere = test::InsererMatiereVisible();
  int32_t ident = 0;
  std::vector<uint32_t> cours;
  for (auto [place, regroupement] : {std::pair{1u, 7u}, std::pair{2u, 7u}, std::pair{3u, 9u}}) {
    TypeCours c = test::CoursSimple(kEtatPlace, place, matiere, ident);
    c.Regroupement = regroupement;
    cours.push_back(test::InsererCoursEtLiens(c, {}, ident));
  }
  uint8_t attente = 6;
  TrierCours(attente, 0, false, false, false);  // by day and time: the list is the courses' order
  const auto colorer = [](uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    MettreAJourClesTriCours();
    XiAllerA(TableCours, c);
    return TableCours->CouleurRegroupement;
  };
  EXPECT_EQ(colorer(cours[0]), kA) << "the first of the list";
  EXPECT_EQ(colorer(cours[1]), kA) << "the same grouping as the course before";
  EXPECT_EQ(colorer(cours[2]), kB) << "another grouping";
  // Moved to the third course's grouping, the second takes the colour the first does not have.
  XiAllerA(TableCours, cours[1]);
  TableCours->Regroupement = 9;
  ASSERT_TRUE(XiModifier(TableCours));
  EXPECT_EQ(colorer(cours[1]), kB);
  // A course the list does not show keeps its colour.
  XiAllerA(TableCours, cours[2]);
  TableCours->DansExtraction = 0;
  TableCours->CouleurRegroupement = 12345;
  ASSERT_TRUE(XiModifier(TableCours));
  EXPECT_EQ(colorer(cours[2]), 12345);
}

// The print's order worked out in memory is the course list's index order after the sort by the
// print's criteria, for every first criterion (with two second ones): split courses whose fractions
// tie, a fraction no whole course reaches, courses the list does not show, their grouping colours;
// the courses' keys and colours are left as they were.
TEST_F(TrisListesTest, ThePrintOrderInMemoryIsTheCourseListOrderAfterThePrintSort) {
  const uint32_t matiere = test::InsererMatiereVisible();
  const uint32_t p1 = Ressource(kGenreEnseignant, "Bernard"), p2 = Ressource(kGenreEnseignant, "Albert");
  const uint32_t classe = Ressource(kGenreClasse, "6A"), salle = Ressource(kGenreSalle, "S1", "", 30);
  int32_t ident = 0;
  const uint8_t etats[] = {kEtatPlace, kEtatAPlacer, kEtatVerrouille, kEtatEchec, kEtatNonPlacable};
  for (int i = 0; i < 10; ++i) {
    TypeCours c = test::CoursSimple(etats[i % 5], static_cast<uint32_t>(1 + (7 * i) % 9), matiere, ident,
                                    static_cast<uint32_t>(1 + i % 3));
    c.Regroupement = static_cast<uint32_t>(i % 4 == 0 ? 0 : 1 + i % 2);
    c.Effectif = i % 3 == 0 ? 0 : 10 + i;
    c.Mobile = static_cast<uint8_t>(i % 4 == 1 ? 1 : 0);
    if (i == 7) c.Visible = 0;
    if (i == 8) c.DansExtraction = 0;
    std::vector<uint32_t> liens;
    if (i % 2 == 0) liens.push_back(p1);
    if (i % 3 == 0) liens.push_back(p2);
    if (i % 2 == 1) liens.push_back(classe);
    if (i % 4 != 3) liens.push_back(salle);
    test::InsererCoursEtLiens(c, liens, ident);
  }
  // A split course whose two fractions tie on every key but their record numbers.
  TypeCours e = test::CoursSimple(kEtatAPlacer, 0, matiere, ident, 2);
  e.Genre = kGenreCoursEntier;
  const uint32_t entier = test::InsererCoursEtLiens(e, {p2}, ident);
  for (int f = 0; f < 2; ++f) {
    TypeCours fr = test::CoursSimple(kEtatPlace, 4, matiere, ident, 1);
    fr.Genre = kGenreFraction;
    ASSERT_TRUE(LierFractionAuCoursEntier(entier, test::InsererCoursEtLiens(fr, {p2}, ident)));
  }
  // A fraction without its whole course keeps the keys it holds.
  TypeCours orpheline = test::CoursSimple(kEtatPlace, 2, matiere, ident);
  orpheline.Genre = kGenreFraction;
  const int32_t gardees[5] = {5, -3, 999, 2, 2};
  std::copy(gardees, gardees + 5, orpheline.ClesTri);
  orpheline.CouleurRegroupement = 4242;
  test::InsererCoursEtLiens(orpheline, {p1}, ident);

  struct Etat {
    std::vector<uint32_t> ordre;
    std::vector<std::vector<int32_t>> cles;
    bool operator==(const Etat&) const = default;
  };
  const auto lire = [] {
    Etat e;
    for (bool ok = XiPremier(TableCours, kIndexCoursListe); ok; ok = XiSuivant(TableCours, kIndexCoursListe))
      e.ordre.push_back(XiNumeroCourant(TableCours));
    for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0))
      e.cles.push_back({TableCours->ClesTri[0], TableCours->ClesTri[1], TableCours->ClesTri[2], TableCours->ClesTri[3],
                        TableCours->ClesTri[4], TableCours->CouleurRegroupement});
    return e;
  };
  uint8_t attente = 3;
  TrierCours(attente, 0, false, false, false);
  int essais = 0;
  for (uint8_t premier = 0; premier < 26; ++premier) {
    for (uint8_t second : {uint8_t{2}, uint8_t{13}}) {
      if (!CritereTriValide(GenreTri::Cours, premier)) continue;
      SCOPED_TRACE(std::to_string(premier) + ", " + std::to_string(second));
      ++essais;
      FixerCritereTriImpression(GenreTri::Cours, premier, 0);
      FixerCritereTriImpression(GenreTri::Cours, second, 1);
      const Etat avant = lire();
      std::vector<int32_t> couleurs;
      const std::vector<uint32_t> ordre = OrdreTriCoursImpression(couleurs);
      EXPECT_EQ(lire(), avant) << "nothing written";
      EXPECT_EQ(CritereTriCourant(GenreTri::Cours, 0), CritereTriEcran(GenreTri::Cours, 0));
      attente = 3;
      TrierCours(attente, 1, false, false, false);
      const Etat trie = lire();
      EXPECT_EQ(ordre, trie.ordre);
      std::size_t i = 0;
      for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0), ++i)
        EXPECT_EQ(couleurs[XiNumeroCourant(TableCours)], trie.cles[i][5]) << "colour of " << XiNumeroCourant(TableCours);
      attente = 3;
      TrierCours(attente, 0, false, false, false);
    }
  }
  EXPECT_GT(essais, 15);
}

TEST_F(TrisListesTest, AFullSortByLastModifierOrdersTheCoursesAsOneKeyedAlone) {
  const uint32_t matiere = test::InsererMatiereVisible();
  int32_t ident = 0;
  for (const char* code : {"ZZZ", "AAA", "MMM"}) {
    TypeCours c = test::CoursSimple(kEtatAPlacer, 0, matiere, ident);
    texte_court::Ecrire(c.UtilisateurModification, 3, code);
    test::InsererCoursEtLiens(c, {}, ident);
  }
  FixerCritereTriEcran(GenreTri::Cours, 23);
  uint8_t attente = 6;
  TrierCours(attente, 0, false, false, false);
  std::vector<std::string> ordre;
  std::vector<int32_t> cles;
  for (bool ok = XiPremier(TableCours, kIndexCoursListe); ok; ok = XiSuivant(TableCours, kIndexCoursListe)) {
    ordre.push_back(texte_court::Lire(TableCours->UtilisateurModification, 3));
    cles.push_back(TableCours->ClesTri[0]);
  }
  EXPECT_EQ(ordre, (std::vector<std::string>{"AAA", "MMM", "ZZZ"}));
  // Keyed alone afterwards, each course keeps the key the full sort gave it.
  for (bool ok = XiPremier(TableCours, kIndexCoursListe); ok; ok = XiSuivant(TableCours, kIndexCoursListe))
    EXPECT_EQ(CleTriCours(23, 1), TableCours->ClesTri[0]);
  EXPECT_EQ(cles, (std::vector<int32_t>{1, 2, 3}));
}

// A full sort reads the smallest resource rank of every course in one walk of the links: each
// course's keys equal those the same course gets keyed alone (its links searched one by one), for
// the teacher, group-else-class-else-part and room criteria, with links outside the considered weeks,
// a course without links and a link to a removed resource.
TEST_F(TrisListesTest, AFullSortKeysEveryCourseByResourceRankAsOneKeyedAlone) {
  const uint32_t matiere = test::InsererMatiereVisible();
  const uint32_t zoe = Ressource(kGenreEnseignant, "Zoe"), albert = Ressource(kGenreEnseignant, "Albert");
  const uint32_t classe = Ressource(kGenreClasse, "6A"), td = Ressource(kGenreTD, "6A-TD");
  const uint32_t groupe = Ressource(kGenreGroupe, "G"), salle = Ressource(kGenreSalle, "R1");
  const uint32_t autre = Ressource(kGenreSalle, "A0");
  int32_t ident = 0;
  std::vector<uint32_t> cours;
  const std::vector<std::pair<const char*, std::vector<uint32_t>>> cas = {
      {"[1..4]", {zoe, albert, classe, salle}}, {"[1..4]", {zoe, groupe, classe, autre, salle}},
      {"[3..4]", {albert, td, autre}},          {"[1..4]", {}},
      {"[1..2]", {td, zoe}},                    {"[2..4]", {classe, autre}},
  };
  for (const auto& [semaines, ressources] : cas) {
    TypeCours c = test::CoursSimple(kEtatAPlacer, 0, matiere, ident);
    c.DomaineSemaines = test::S(semaines);
    cours.push_back(test::InsererCoursEtLiens(c, ressources, ident));
  }
  // The room A0 removed: its links stay and count for nothing.
  ASSERT_TRUE(XiAllerA(TableRessources, autre));
  ASSERT_TRUE(XiSupprimer(TableRessources));
  SemainesConsiderees = test::S("[1..2]");
  for (uint8_t critere : {13, 14, 15}) {
    FixerCritereTriEcran(GenreTri::Cours, critere, 0);
    uint8_t attente = 6;
    TrierCours(attente, 0, false, false, false);
    std::vector<int32_t> seuls;
    for (uint32_t c : cours) {
      ASSERT_TRUE(XiAllerA(TableCours, c));
      seuls.push_back(static_cast<int32_t>(CleTriCours(critere, 1)));
      EXPECT_EQ(TableCours->ClesTri[0], seuls.back()) << "course " << c << ", criterion " << int(critere);
    }
    // Courses without a resource of the kind on the considered weeks last.
    EXPECT_EQ(seuls[2], 32767) << int(critere);
    EXPECT_EQ(seuls[3], 32767) << int(critere);
  }
}

// ---- Criteria ------------------------------------------------------------------------------------

TEST_F(TrisListesTest, StoredCriteriaOutsideTheirKindsTableReadAsTheDefault) {
  struct Cas {
    GenreTri genre;
    int32_t offset;
    int32_t stocke;
    uint8_t lu;
  };
  const Cas cas[] = {
      {GenreTri::Enseignants, 204, 63, 63}, {GenreTri::Enseignants, 204, 64, 3},  {GenreTri::Enseignants, 204, -1, 3},
      {GenreTri::Groupes, 224, 8, 8},       {GenreTri::Groupes, 224, 9, 2},       {GenreTri::Diplomes, 208, 21, 2},
      {GenreTri::Salles, 212, 11, 11},      {GenreTri::Salles, 212, 12, 2},       {GenreTri::Matieres, 216, 13, 3},
      {GenreTri::Cours, 196, 25, 25},       {GenreTri::Cours, 196, 26, 6},        {GenreTri::Eleves, 236, 14, 1},
  };
  for (const Cas& c : cas) {
    FixerChampEnteteConfiguration(c.offset, c.stocke);
    EXPECT_EQ(CritereTriEcran(c.genre), c.lu) << c.offset << " " << c.stocke;
  }
  // The second course criterion and the print block likewise.
  FixerChampEnteteConfiguration(200, 99);
  EXPECT_EQ(CritereTriEcran(GenreTri::Cours, 1), 13);
  ::FixerCritereTriImpression(1, 200);
  EXPECT_EQ(CritereTriImpression(GenreTri::Enseignants), 3);
  ::FixerCritereTriImpression(8, 20);
  EXPECT_EQ(CritereTriImpression(GenreTri::Cours, 1), 20);
}

TEST_F(TrisListesTest, CriteriaSurviveTheConfigurationAndOlderVersionsKeepTheirRules) {
  FixerCritereTriEcran(GenreTri::Enseignants, 7);
  FixerCritereTriEcran(GenreTri::Groupes, 4);
  FixerCritereTriEcran(GenreTri::Salles, 6);
  FixerCritereTriImpression(GenreTri::Enseignants, 5);
  FixerCritereTriImpression(GenreTri::Cours, 12, 1);
  platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  const std::string octets(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));

  const auto relire = [&](int32_t majeur, int32_t mineur, int32_t version) {
    std::string o = octets;
    std::memcpy(o.data(), &majeur, 4);
    std::memcpy(o.data() + 4, &mineur, 4);
    std::memcpy(o.data() + 8, &version, 4);
    InitialiserParametresUtilisateur();
    platform::TMemoryStream lecture;
    lecture.Write(o.data(), static_cast<int64_t>(o.size()));
    lecture.SetPosition(0);
    LireConfigurationUtilisateur(lecture);
  };
  // This version: every criterion back.
  relire(5, 0, 6);
  EXPECT_EQ(CritereTriEcran(GenreTri::Enseignants), 7);
  EXPECT_EQ(CritereTriEcran(GenreTri::Groupes), 4);
  EXPECT_EQ(CritereTriEcran(GenreTri::Salles), 6);
  EXPECT_EQ(CritereTriImpression(GenreTri::Enseignants), 5);
  EXPECT_EQ(CritereTriImpression(GenreTri::Cours, 1), 12);
  // 3.1.98: the print block is not read, its criteria are the defaults.
  relire(3, 1, 98);
  EXPECT_EQ(CritereTriImpression(GenreTri::Enseignants), 3);
  EXPECT_EQ(CritereTriImpression(GenreTri::Cours, 1), 13);
  EXPECT_EQ(CritereTriEcran(GenreTri::Enseignants), 7);
  // 3.0.30: the group criterion is not read; before 3.1.0 the teacher criterion above 1 and the
  // room criterion move up by one (the code column came before the name).
  relire(3, 0, 30);
  EXPECT_EQ(CritereTriEcran(GenreTri::Groupes), 2);
  EXPECT_EQ(CritereTriEcran(GenreTri::Enseignants), 8);
  EXPECT_EQ(CritereTriEcran(GenreTri::Salles), 7);
}

}  // namespace
}  // namespace velcor::ecrans
