// Slot words, slot sets and the occupation of a resource.

#include <gtest/gtest.h>

#include <vector>

#include "BaseGrille.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DomainesDescription.h"
#include "grid/MotsCreneaux.h"

namespace velcor::test {
namespace {

TEST(MotCreneau, EncodingKeepsTheValueBitsAndDropsAnAllWeeksFlagWithoutItsBase) {
  struct Cas {
    bool i, it, v, vt;
    int32_t valeur;
    uint32_t attendu;
  } cas[] = {
      {false, false, false, false, 12, 0x0000000C},
      {true, true, false, false, 12, 0x6000000C},
      {true, false, true, true, 0, 0x58000000},
      {false, true, false, true, 7, 0x00000007},   // all-weeks flags without their base: ignored
      {false, false, false, false, -1, 0x03FFFFFF}, // -1 keeps 26 bits: several courses
      {false, false, false, false, 0x7FFFFFFF, 0x03FFFFFF},
  };
  for (const Cas& c : cas) {
    TypeMotCreneau mot = 0;
    CoderMotCreneau(c.i, c.it, c.v, c.vt, c.valeur, mot);
    EXPECT_EQ(mot, c.attendu) << c.valeur;
    int32_t valeur;
    bool i, it, v, vt;
    DecoderMotCreneau(mot, valeur, i, it, v, vt);
    EXPECT_EQ(i, c.i);
    EXPECT_EQ(it, c.i && c.it);
    EXPECT_EQ(v, c.v);
    EXPECT_EQ(vt, c.v && c.vt);
  }
  int32_t valeur;
  bool i, it, v, vt;
  DecoderMotCreneau(kBitIndispoToutesSemaines | kBitVoeuToutesSemaines, valeur, i, it, v, vt);
  EXPECT_FALSE(it);
  EXPECT_FALSE(vt);
}

class MotsCreneaux : public AvecBaseGrille {};

TEST_F(MotsCreneaux, MergingWordsMergesTheCourseNumbersAndOrsTheFlags) {
  TypeMotsCreneaux a = AllouerMotsCreneaux(), b = AllouerMotsCreneaux();
  struct Cas {
    uint32_t source, destination, attendu;
  } cas[] = {{12, 12, 12}, {12, 15, kValeurPlusieursCours}, {0, 15, 15}, {15, 0, 15}, {kBitVoeu | 3, kBitIndispo, kBitVoeu | kBitIndispo | 3}};
  for (int k = 0; k < 5; ++k) {
    a[k] = cas[k].source;
    b[k] = cas[k].destination;
  }
  a[49] = 9;
  FusionnerMotsCreneaux(a, b, 1000);  // never past the last slot
  for (int k = 0; k < 5; ++k) EXPECT_EQ(b[k], cas[k].attendu) << k;
  EXPECT_EQ(b[49], 9u);

  ViderMotsCreneaux(a);
  ViderMotsCreneaux(b);
  CoderMotCreneau(true, true, false, false, 4, a[0]);
  FusionnerIndisponibilitesMotsCreneaux(a, b, false);
  EXPECT_EQ(b[0], kBitIndispo);  // the all-weeks flag needs both words; the value goes
  FusionnerIndisponibilitesMotsCreneaux(a, b, true);
  EXPECT_EQ(b[0], kBitIndispo | kBitIndispoToutesSemaines);
  LibererMotsCreneaux(a);
  LibererMotsCreneaux(b);
  EXPECT_EQ(a, nullptr);
}

TEST_F(MotsCreneaux, SlotSetsHoldOneBitPerSlotOfTheWeek) {
  TypeEnsembleCreneaux e = AllouerEnsembleCreneaux();
  EXPECT_EQ(MotsEnsembleCreneaux(), 2);  // 50 slots
  InclureCreneaux(30, 80, e);            // stops at slot 49
  EXPECT_TRUE(ContientCreneau(30, e));
  EXPECT_TRUE(ContientCreneau(49, e));
  EXPECT_FALSE(ContientCreneau(29, e));
  EXPECT_FALSE(ContientCreneau(64, e));
  EXPECT_EQ(e[1], 0x3FFFFu);
  ExclureCreneau(31, e);
  EXPECT_FALSE(ContientCreneau(31, e));
  LibererEnsembleCreneaux(e);
}

// A room standing for three rooms: two courses in the same slot in week 5, one in week 6.
TEST_F(MotsCreneaux, ARoomOfSeveralUnitsCountsItsCoursesPerWeekAndSlot) {
  const uint32_t labos = Ressource(kGenreSalle, "LABOS", 3);
  const uint32_t c1 = Cours(0, "[5]", 12, 2), c2 = Cours(0, "[5..6]", 12, 1), c3 = Cours(0, "[5]", 20, 1);
  Lien(c1, labos);
  Lien(c2, labos);
  Lien(c3, labos);
  // Left out: a whole split course, an unplaced course and a course of no duration.
  const uint32_t entier = Cours(0, "[5]", 12, 2, kEtatPlace, kGenreCoursEntier);
  const uint32_t aPlacer = Cours(0, "[5]", 12, 2, kEtatAPlacer);
  const uint32_t nul = Cours(0, "[5]", 12, 0);
  for (uint32_t c : {entier, aPlacer, nul}) Lien(c, labos, "[5]");
  Intervalle(labos, kGenreIndisponibilite, 40, 41, "[6]");
  XiAllerA(TableRessources, labos);
  CalculerOccupationRessource(true, kDomaineComplet);
  const TypeOccupationRessource& o = *OccupationRessource;
  EXPECT_EQ(o.Mots[5][12], 2u);
  EXPECT_EQ(o.Mots[5][13], 1u);
  EXPECT_EQ(o.Mots[6][12], 1u);
  EXPECT_EQ(o.Mots[0][12], 2u);
  EXPECT_EQ(o.Mots[0][20], 1u);
  EXPECT_EQ(o.Mots[7][12], 0u);
  EXPECT_EQ(o.Mots[6][40], kBitIndispo);
  EXPECT_EQ(o.Mots[0][40], kBitIndispo);
  LibererOccupationRessource();
  EXPECT_EQ(OccupationRessource, nullptr);
}

// The occupation as week sets tells, slot by slot, the weeks its words hold a value and the
// unavailability flag: a wish taking the flag off some weeks, courses over each other on one slot,
// one of them with an id whose value bits are all 0 (its words hold no value), a link on fewer
// weeks than its course, a course past the last slot, weeks searched that leave some out.
TEST_F(MotsCreneaux, TheWeekSetsOfAnOccupationAreTheWeeksItsWordsTell) {
  const uint32_t salle = Ressource(kGenreSalle, "S1");
  Intervalle(salle, kGenreIndisponibilite, 1, 3, "[1..26]");
  Intervalle(salle, kGenreVoeu, 2, 4, "[1..10]");
  Intervalle(salle, kGenreIndisponibilite, 20, 21, "[30..52]");
  const uint32_t a = Cours(0, "[3..8]", 10, 2), z = Cours(0, "[5..12]", 10, 3), b = Cours(0, "[10..14]", 11, 2);
  const uint32_t y = Cours(0, "[1..52]", 30, 2), fin = Cours(0, "[2..9]", 47, 4);
  for (uint32_t c : {a, z, b, fin}) Lien(c, salle);
  Lien(y, salle, "[6..7]");
  ASSERT_TRUE(XiAllerA(TableCours, z));
  TableCours->Identifiant = int32_t{1} << 26;
  XiModifier(TableCours);
  const int32_t places = CreneauxParSemaine();
  for (const char* semaines : {"[1..52]", "[2..11]"}) {
    std::vector<uint64_t> pris(static_cast<size_t>(places), ~uint64_t{0}), indisponibles = pris;
    XiAllerA(TableRessources, salle);
    ASSERT_TRUE(CalculerSemainesOccupationRessource(S(semaines), pris.data(), indisponibles.data()));
    XiAllerA(TableRessources, salle);
    CalculerOccupationRessource(true, S(semaines));
    for (int32_t s = 0; s < places; ++s)
      for (int w = 0; w <= 63; ++w) {
        const uint32_t mot = w >= 1 && w <= 52 ? OccupationRessource->Mots[w][s] : 0;
        ASSERT_EQ((pris[static_cast<size_t>(s)] >> w) & 1, (mot & kMasqueValeurMot) != 0 ? 1u : 0u)
            << semaines << " slot " << s << " week " << w;
        ASSERT_EQ((indisponibles[static_cast<size_t>(s)] >> w) & 1, (mot & kBitIndispo) != 0 ? 1u : 0u)
            << semaines << " slot " << s << " week " << w;
      }
  }
  // A room of several units counts courses: it is left to its words.
  const uint32_t labos = Ressource(kGenreSalle, "LABOS", 3);
  std::vector<uint64_t> pris(static_cast<size_t>(places), 1), indisponibles = pris;
  XiAllerA(TableRessources, labos);
  EXPECT_FALSE(CalculerSemainesOccupationRessource(kDomaineComplet, pris.data(), indisponibles.data()));
  EXPECT_EQ(pris[0], 0u);
  LibererOccupationRessource();
}

TEST_F(MotsCreneaux, ASingleResourceHoldsTheCourseIdUpToTheLastSlot) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF");
  const uint32_t c = Cours(0, "[1..3]", 48, 4);
  Lien(c, prof);
  XiAllerA(TableRessources, prof);
  CalculerOccupationRessource(false, S("[2..3]"));
  XiAllerA(TableCours, c);
  const auto id = static_cast<uint32_t>(TableCours->Identifiant);
  EXPECT_EQ(OccupationRessource->Mots[2][48], id);
  EXPECT_EQ(OccupationRessource->Mots[3][49], id);
  EXPECT_EQ(OccupationRessource->Mots[1][48], 0u);  // week 1 not considered
  EXPECT_EQ(OccupationRessource->Mots[0][48], 0u);  // no counting: the all-weeks words stay empty
  LibererOccupationRessource();
}

TEST_F(MotsCreneaux, AnIntervalSetsTheAllWeeksFlagOnlyWhenItAloneCoversTheWeeks) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF");
  Intervalle(prof, kGenreIndisponibilite, 0, 1, "[1..52]");
  Intervalle(prof, kGenreIndisponibilite, 5, 5, "[1..10]");
  Intervalle(prof, kGenreIndisponibilite, 5, 5, "[11..52]");
  Intervalle(prof, kGenreVoeu, 48, 60, "[1..52]");  // past the last slot
  TypeMotsCreneaux mots = AllouerMotsCreneaux();
  XiAllerA(TableRessources, prof);
  AjouterIndisponibilitesRessourceAuxMots(mots, kDomaineComplet);
  EXPECT_EQ(mots[0], kBitIndispo | kBitIndispoToutesSemaines);
  EXPECT_EQ(mots[5], kBitIndispo);  // two intervals together cover the weeks, neither alone
  EXPECT_EQ(mots[49], kBitVoeu | kBitVoeuToutesSemaines);
  EXPECT_EQ(mots[2], 0u);
  uint32_t couleur = 0;
  ASSERT_TRUE(CouleurMotCreneau(mots[0] | kBitVoeu, couleur));
  EXPECT_EQ(couleur, CouleurIndisponibleToutesSemaines);  // unavailability wins over wish
  EXPECT_FALSE(CouleurMotCreneau(mots[2], couleur));
  LibererMotsCreneaux(mots);
}

// Unavailabilities, wishes and courses of a resource as slot words (the course's record number).
TEST_F(MotsCreneaux, ResourceWordsTellUnavailabilityWishesAndCourses) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF");
  Intervalle(prof, kGenreIndisponibilite, 0, 0, "[1..52]");
  Intervalle(prof, kGenreIndisponibilite, 1, 1, "[1..26]");
  Intervalle(prof, kGenreVoeu, 1, 1, "[27..52]");   // wished on the other weeks
  Intervalle(prof, kGenreVoeu, 2, 2, "[1..26]");
  Intervalle(prof, kGenreIndisponibilite, 2, 2, "[1..26]");  // wished only where unavailable
  const uint32_t a = Cours(0, "[1..52]", 10, 2), b = Cours(0, "[1..52]", 11, 1);
  Lien(a, prof);
  Lien(b, prof);
  TypeMotsCreneaux mots = AllouerMotsCreneaux();
  XiAllerA(TableRessources, prof);
  CalculerIndisponibilitesRessource(nullptr, kDomaineComplet, mots, false);
  EXPECT_EQ(mots[0], kBitIndispo | kBitIndispoToutesSemaines);
  EXPECT_EQ(mots[1], kBitIndispo | kBitVoeu);
  EXPECT_EQ(mots[2], kBitIndispo);
  EXPECT_EQ(mots[10], a);
  EXPECT_EQ(mots[11], kValeurPlusieursCours);
  LibererMotsCreneaux(mots);
}

// The words a grid of a resource shows: a class's hold the ids of its courses, a teacher's keep the
// record numbers its unavailabilities computation found.
TEST_F(MotsCreneaux, ResourceGridWordsOfAClassAndOfATeacher) {
  const uint32_t classe = Ressource(kGenreClasse, "6A"), prof = Ressource(kGenreEnseignant, "PROF");
  const uint32_t c = Cours(0, "[1..4]", 20, 2);
  XiAllerA(TableCours, c);
  const auto id = static_cast<uint32_t>(TableCours->Identifiant);
  Lien(c, classe);
  Lien(c, prof);
  Intervalle(classe, kGenreIndisponibilite, 20, 20, "[1..52]");
  TypeMotsCreneaux mots = AllouerMotsCreneaux();
  XiAllerA(TableRessources, classe);
  CalculerMotsCreneauxRessource(true, kDomaineComplet, mots);
  EXPECT_EQ(mots[20], kBitIndispo | kBitIndispoToutesSemaines | id);
  EXPECT_EQ(mots[21], id);
  EXPECT_EQ(mots[22], 0u);
  XiAllerA(TableRessources, prof);
  CalculerMotsCreneauxRessource(true, S("[5..9]"), mots);  // weeks without the course
  EXPECT_EQ(mots[20], 0u);
  CalculerMotsCreneauxRessource(true, kDomaineComplet, mots);
  EXPECT_EQ(mots[20], c);
  EXPECT_EQ(XiNumeroCourant(TableRessources), prof);  // the resource table's cursor is kept
  LibererMotsCreneaux(mots);
}

}  // namespace
}  // namespace velcor::test
