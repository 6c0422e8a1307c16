// Placement modes of a course (fixed, mobile, cumulative) and the log file.

#include "courses/ModePlacementCours.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "EnvironnementCours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Cours.h"
#include "courses/Journal.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "foundation/NetBases.h"
#include "data/tables/CommandesSelection.h"
#include "foundation/Xi.h"

namespace velcor::test {

namespace {
TypeDomaineHebdomadaire SemMP(const char* t) { return TMethodesDomaine::DepuisTexte(t); }
}  // namespace

class ModePlacement : public AvecBaseCours {
 protected:
  void SetUp() override {
    AvecBaseCours::SetUp();
    ::ModePlacement = {};
    FractionsDepuisListe(fractions);
  }
  uint32_t Cours(uint8_t etat, const char* placees, const char* domaine, uint32_t n, bool mobile, uint8_t statut = 0,
                 uint8_t genre = kGenreCoursSimple) {
    EXPECT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 102 * ++nombre));
    TableCours->Etat = etat;
    TableCours->Genre = genre;
    TableCours->SemainesPlacees = SemMP(placees);
    TableCours->DomaineSemaines = SemMP(domaine);
    TableCours->NombreSemaines = n;
    TableCours->Mobile = mobile;
    TableCours->StatutPlace = statut;
    TableCours->Duree = 2;
    EXPECT_TRUE(XiModifier(TableCours));
    return XiNumeroCourant(TableCours);
  }
  TypeCours& Aller(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return *TableCours;
  }
  int nombre = 0;
  std::vector<std::pair<uint32_t, uint32_t>> fractions;
};

// The modes a course may take, by status, mobility, kind and domain.
TEST_F(ModePlacement, AllowedModes) {
  struct Cas {
    const char* quoi;
    uint8_t etat;
    const char* placees;
    const char* domaine;
    uint32_t n;
    bool mobile;
    uint8_t statut;
    uint8_t genre;
    uint8_t modes;
    uint8_t modeCourant;
  } cas[] = {
      {"fixed", kEtatPlace, "[1..4]", "[1..4]", 4, false, 0, kGenreCoursSimple, 0b011, 0},
      {"variable", kEtatPlace, "[1..4]", "[1..4]", 4, false, 1, kGenreCoursSimple, 0b111, 0},
      {"mobile, domain larger", kEtatAPlacer, "", "[1..8]", 4, true, 0, kGenreCoursSimple, 0b010, 1},
      {"mobile, domain exact", kEtatAPlacer, "", "[1..4]", 4, true, 0, kGenreCoursSimple, 0b011, 1},
      {"cumulative", kEtatAPlacer, "", "[1..8]", 4, true, 2, kGenreCoursSimple, 0b110, 2},
      {"cumulative, domain short", kEtatAPlacer, "", "[1..3]", 4, true, 2, kGenreCoursSimple, 0, 2},
      {"mobile whole course unplaced, exact", kEtatAPlacer, "", "[1..4]", 4, true, 1, kGenreCoursEntier, 0b111, 1},
      {"mobile whole course placed, exact", kEtatPlace, "[1..4]", "[1..4]", 4, true, 1, kGenreCoursEntier, 0b111, 1},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    Cours(k.etat, k.placees, k.domaine, k.n, k.mobile, k.statut, k.genre);
    EXPECT_EQ(ModesMobiliteAutorises(), k.modes);
    EXPECT_EQ(ModeMobiliteCoursCourant(), k.modeCourant);
    EXPECT_EQ(StatutPlaceVariable(), k.statut != 0 ? 1 : 0);
  }
  // A whole cumulative course whose fractions overlap allows nothing; with fewer than two unplaced
  // fractions a mobile variable whole course may become fixed.
  const uint32_t entier = Cours(kEtatAPlacer, "", "[1..4]", 4, true, 2, kGenreCoursEntier);
  const uint32_t f1 = Cours(kEtatPlace, "[1,2]", "[1,2]", 2, true, 2, kGenreFraction);
  const uint32_t f2 = Cours(kEtatPlace, "[2,3]", "[2,3]", 2, true, 2, kGenreFraction);
  fractions = {{f1, entier}, {f2, entier}};
  Aller(entier);
  EXPECT_EQ(ModesMobiliteAutorises(), 0);
  EXPECT_FALSE(TransitionModePlacementPermise(1, 1)) << "fractions overlap";
  Aller(f2).SemainesPlacees = SemMP("[3,4]");
  XiModifier(TableCours);
  Aller(entier);
  EXPECT_EQ(ModesMobiliteAutorises(), 0b110);
  Aller(entier).StatutPlace = 1;
  XiModifier(TableCours);
  EXPECT_EQ(ModesMobiliteAutorises(), 0b111);
  EXPECT_FALSE(TransitionModePlacementPermise(0, 1)) << "a split course keeps a variable status";
  EXPECT_TRUE(TransitionModePlacementPermise(1, 2));
  EXPECT_FALSE(TransitionModePlacementPermise(0, 2)) << "cumulative wants variable";
  EXPECT_FALSE(StatutPlaceModifiable());
  Aller(f1);
  EXPECT_FALSE(ModifierMobiliteCoursCourant(0)) << "a fraction never changes by itself";
}

TEST_F(ModePlacement, MobilityOfASimpleCourse) {
  // Fixed again only when the domain has exactly the weeks wanted: they become its placed weeks.
  const uint32_t large = Cours(kEtatAPlacer, "", "[1..8]", 4, true);
  Aller(large);
  EXPECT_FALSE(ModifierMobiliteCoursCourant(0));
  EXPECT_EQ(Aller(large).Mobile, 1);
  const uint32_t exact = Cours(kEtatAPlacer, "", "[2..5]", 4, true);
  Aller(exact);
  EXPECT_TRUE(ModifierMobiliteCoursCourant(0));
  EXPECT_EQ(Aller(exact).Mobile, 0);
  EXPECT_EQ(TableCours->SemainesPlacees, SemMP("[2..5]"));
  EXPECT_EQ(TableCours->DomaineSemaines, SemMP("[2..5]"));

  // Mobile, unplaced: the placed weeks go; cumulative then variable status.
  const uint32_t fixe = Cours(kEtatAPlacer, "[1..3]", "[1..3]", 3, false, 1);
  Aller(fixe);
  EXPECT_TRUE(ModifierMobiliteCoursCourant(2));
  EXPECT_EQ(Aller(fixe).Mobile, 1);
  EXPECT_EQ(TableCours->StatutPlace, 2);
  EXPECT_TRUE(TableCours->SemainesPlacees.EstVide());
  EXPECT_TRUE(ModifierMobiliteCoursCourant(1));
  EXPECT_EQ(Aller(fixe).StatutPlace, 1) << "cumulative falls back to variable";

  // Making an unplaced course fixed: the first NombreSemaines weeks of its domain.
  const uint32_t u = Cours(kEtatAPlacer, "", "[3,5,7,9]", 2, true);
  Aller(u);
  BasculerSemainesMobilite(false);
  EXPECT_EQ(Aller(u).Mobile, 0);
  EXPECT_EQ(TableCours->DomaineSemaines, SemMP("[3,5]"));
  EXPECT_EQ(TableCours->SemainesPlacees, SemMP("[3,5]"));

  // Status: refused when already so; a failed course is set to place.
  const uint32_t echec = Cours(kEtatEchec, "[1]", "[1]", 1, false);
  Aller(echec);
  EXPECT_FALSE(ModifierStatutPlaceCoursCourant(0));
  EXPECT_TRUE(ModifierStatutPlaceCoursCourant(1));
  EXPECT_EQ(Aller(echec).StatutPlace, 1);
  EXPECT_EQ(TableCours->Etat, kEtatAPlacer);

  // Both at once; without the right nothing changes.
  const uint32_t b = Cours(kEtatAPlacer, "[1..3]", "[1..3]", 3, false);
  Aller(b);
  EXPECT_TRUE(ModifierModePlacementCoursCourant(1, 2));
  EXPECT_EQ(Aller(b).StatutPlace, 2);
  EXPECT_EQ(TableCours->Mobile, 1);
  EnvironnementCours.DroitModifierCours = [] { return false; };
  EXPECT_FALSE(ModifierModePlacementCoursCourant(1, 1));
}

// A selection: applied here, the courses changed stay in it; sent, its payload is the mode then the ids.
TEST_F(ModePlacement, Selections) {
  const uint32_t a = Cours(kEtatAPlacer, "[1..3]", "[1..3]", 3, false);
  const uint32_t b = Cours(kEtatAPlacer, "", "[1..8]", 3, true);  // already mobile
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(a, s);
  EnsembleAjouter(b, s);
  int montree = 0, avancee = 0;
  PatienterAvecCompteurSelection = [&](int32_t n, const std::function<bool(int32_t)>& etape) {
    montree = n;
    for (int32_t i = 0; i < n; ++i, ++avancee)
      if (etape(i)) break;
  };
  EXPECT_TRUE(ModifierMobiliteCours(s, 1)) << "b is already mobile but may be asked mode 1 again";
  PatienterAvecCompteurSelection = nullptr;
  EXPECT_EQ(montree, 2);
  EXPECT_EQ(avancee, 2);
  EXPECT_EQ(Aller(a).Mobile, 1);
  EXPECT_FALSE(ModifierMobiliteCours(s, 0)) << "b's domain is too large";
  ASSERT_EQ(s.Nombre, 1);
  EXPECT_EQ(s.Valeurs[0], a);

  std::string envoye;
  uint32_t commande = 0;
  int32_t parametre = -1;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t taille, const void* payload, bool attente,
                                       void* reponse, int32_t capacite) -> uint8_t {
    commande = c;
    parametre = p;
    envoye.assign(static_cast<const char*>(payload), static_cast<size_t>(taille));
    if (reponse == nullptr) return 1;
    EXPECT_TRUE(attente);
    const int32_t un[2] = {1, 204};
    EXPECT_GE(capacite, 8);
    std::memcpy(reponse, un, 8);
    return 1;
  };
  EnsembleAjouter(b, s);
  EXPECT_TRUE(ModifierModePlacementCours(s, 1, 2));
  EXPECT_EQ(commande, CM_MODIFIER_MODE_PLACEMENT_SELECTION);
  EXPECT_EQ(parametre, 0);
  EXPECT_EQ(envoye, Octets("01 02  02 00 00 00  66 00 00 00  CC 00 00 00"));
  ASSERT_EQ(s.Nombre, 1);
  EXPECT_EQ(s.Valeurs[0], b) << "the reply's selection";
  // A single course: its id as parameter, one byte.
  Aller(a);
  EXPECT_TRUE(ModifierStatutPlaceCoursCourant(1));
  EXPECT_EQ(commande, CM_MODIFIER_STATUT_PLACE_COURS);
  EXPECT_EQ(parametre, 102);
  EXPECT_EQ(envoye, Octets("01"));
  EnsembleLiberer(s);
}

// A whole mobile course made fixed: its domain and placed weeks are its placed fractions' weeks plus
// the first weeks still wanted; an unplaced fraction takes the rest of the former domain.
TEST_F(ModePlacement, WholeCourseBecomesFixed) {
  const uint32_t entier = Cours(kEtatAPlacer, "[2]", "[1..6]", 3, true, 1, kGenreCoursEntier);
  const uint32_t place = Cours(kEtatPlace, "[2]", "[1..6]", 1, true, 1, kGenreFraction);
  const uint32_t libre = Cours(kEtatAPlacer, "", "[1,3..6]", 2, true, 1, kGenreFraction);
  fractions = {{place, entier}, {libre, entier}};
  Aller(entier);
  BasculerSemainesMobilite(false);
  EXPECT_EQ(Aller(entier).DomaineSemaines, SemMP("[1..3]"));
  EXPECT_EQ(TableCours->SemainesPlacees, SemMP("[1..3]"));
  EXPECT_EQ(Aller(libre).SemainesPlacees, SemMP("[1,3..6]"));
  EXPECT_EQ(TableCours->Mobile, 0);
  EXPECT_EQ(Aller(place).SemainesPlacees, SemMP("[2]")) << "a placed fraction keeps its weeks";
}

class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = std::filesystem::temp_directory_path() /
              ("journal-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier / "base");
    ancien = NomFichierBase;
    NomFichierBase = (dossier / "base" / "ECOLE.SMP").string();
  }
  void TearDown() override {
    NomFichierBase = ancien;
    std::filesystem::remove_all(dossier);
  }
  static std::string Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::filesystem::path dossier;
  std::string ancien;
};

// Appending creates the log in the base's folder; texts go in as UTF-8, lines as given.
TEST_F(JournalTest, AppendsBesideTheBase) {
  const std::string chemin = CheminJournal();
  EXPECT_EQ(std::filesystem::path(chemin).parent_path(), dossier / "base");
  EXPECT_EQ(std::filesystem::path(chemin).extension(), ".LOG");
  AjouterAuJournal("R\xE9paration\r\n");
  AjouterAuJournal("");
  AjouterAuJournal("\tDureeInvalide\r\n");
  EXPECT_EQ(Lire(chemin), "R\xC3\xA9paration\r\n\tDureeInvalide\r\n");
}

// While another client holds the log, nothing is written; a base folder that cannot be written
// sends the log to the user's data folder.
TEST_F(JournalTest, LockedOrReadOnly) {
  const std::string chemin = CheminJournal();
  AjouterAuJournal("a\r\n");
  const int autre = ::open(chemin.c_str(), O_RDWR);
  ASSERT_GE(autre, 0);
  ASSERT_EQ(::flock(autre, LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(OuvrirJournal());
  AjouterAuJournal("b\r\n");
  ::close(autre);
  AjouterAuJournal("c\r\n");
  EXPECT_EQ(Lire(chemin), "a\r\nc\r\n");

  NomFichierBase = (dossier / "absent" / "ECOLE.SMP").string();
  const std::string ailleurs = CheminJournal();
  EXPECT_NE(std::filesystem::path(ailleurs).parent_path(), dossier / "absent");
  EXPECT_NE(ailleurs.find("Velcor"), std::string::npos);
}

}  // namespace velcor::test
