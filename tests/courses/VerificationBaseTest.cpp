// The verification of a base: the three modes, each anomaly found and repaired on its own small
// base, and the repair report.

#include "courses/VerificationBase.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BaseLiens.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/Journal.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Ressources.h"
#include "foundation/NetBases.h"
#include "platform/core/Cp1252.h"

namespace velcor::test {

namespace {
constexpr uint32_t kAucune = 100;  // the place value "no place" of these bases
}

class VerificationBaseTest : public LiensCours {
 public:
  using LiensCours::Cours;
  using LiensCours::Liens;
  void SetUp() override {
    LiensCours::SetUp();
    EnvironnementCours.NombrePlacesSemaine = [] { return kAucune; };
    Verification = {};
    Globales.Verification = {};
    Geometrie.CreneauxParJour = 20;
    Geometrie.CreneauxParHeure = 2;
  }
  void TearDown() override {
    Verification = {};
    LiensCours::TearDown();
  }
  // A sound simple course placed at slot 3 on weeks 1-4 for 2 slots, its teacher linked those weeks.
  uint32_t Valide(int32_t ident, const char* semaines = "[1..4]", uint8_t genre = kGenreCoursSimple) {
    const uint32_t c = Cours(ident, semaines, false, genre);
    TableCours->Place = 3;
    TableCours->Duree = 2;
    TableCours->NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(S(semaines)));
    XiModifier(TableCours);
    EXPECT_TRUE(AjouterRessourceAuCours(c, 1, S(semaines)));
    return c;
  }
  void Lier(uint32_t entier, uint32_t fraction) {
    TableFractionsCours->Ident = 8 * ++liens;
    TableFractionsCours->CoursEntier = entier;
    TableFractionsCours->Fraction = fraction;
    ASSERT_TRUE(XiInserer(TableFractionsCours));
  }
  // A whole course of two fractions placed on weeks 1-2 and 3-4, differing by their durations.
  struct Entier {
    uint32_t entier, f1, f2;
  };
  Entier CoursEntier(int32_t ident) {
    Entier e;
    e.entier = Valide(ident, "[1..4]", kGenreCoursEntier);
    TableCours->Place = kAucune;
    TableCours->DifferencesFractions = 6;
    XiModifier(TableCours);
    e.f1 = Valide(ident + 1000, "[1,2]", kGenreFraction);
    TableCours->DifferencesFractions = 6;
    XiModifier(TableCours);
    e.f2 = Valide(ident + 2000, "[3,4]", kGenreFraction);
    TableCours->Duree = 3;
    TableCours->DifferencesFractions = 6;
    XiModifier(TableCours);
    Lier(e.entier, e.f1);
    Lier(e.entier, e.f2);
    return e;
  }
  TypeCours& Aller(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return *TableCours;
  }
  static bool A(uint8_t n) { return (DerniereVerification.Anomalies >> n) & 1; }
  int liens = 0;
};

// A sound base has nothing to report.
TEST_F(VerificationBaseTest, SoundBase) {
  Valide(102);
  CoursEntier(204);
  EXPECT_EQ(VerifierBase(kModeVerifierTout, 0, nullptr), 0);
  EXPECT_EQ(DerniereVerification.Anomalies, 0u) << std::hex << DerniereVerification.Anomalies;
}

// The quick check stops at the first anomaly; a full check goes on through the later stages; a
// repair mends and dates the base.
TEST_F(VerificationBaseTest, ModesAndQuickCheck) {
  const uint32_t a = Valide(102), b = Valide(204);
  Aller(a).Duree = 0;
  XiModifier(TableCours);
  Aller(b).Duree = 0;
  XiModifier(TableCours);
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(5, "X", 9), 3360));
  TableRessources->Genre = 7;
  ASSERT_TRUE(XiModifier(TableRessources));

  EXPECT_EQ(VerifierBase(kModeVerifierRapide, 0, nullptr), 1);
  EXPECT_EQ(DerniereVerification.Anomalies, uint64_t{1} << kAnomalieDuree);
  EXPECT_EQ(DerniereVerification.AnomaliesCours, 1);
  EXPECT_EQ(Aller(b).Anomalies[0], 0) << "the second course is not reached";

  EnsembleCardinaux avec;
  EnsembleInitialiser(avec);
  EXPECT_EQ(VerifierBase(kModeVerifierTout, 0, &avec), 1);
  EXPECT_TRUE(A(kAnomalieDuree));
  EXPECT_TRUE(A(kAnomalieGenre)) << "the resources' stage ran";
  EXPECT_EQ(DerniereVerification.AnomaliesCours, 2);
  EXPECT_EQ(DerniereVerification.AnomaliesRessources, 1);
  EXPECT_EQ(avec.Nombre, 2) << "both courses are listed";
  EXPECT_EQ(Aller(a).Duree, 0u) << "nothing repaired";
  EXPECT_EQ(Globales.Verification.DerniereVerification, 0.0) << "anomalies found without repair";

  EnvironnementCours.Maintenant = [] { return 46000.5; };
  EXPECT_EQ(VerifierBase(kModeReparer, 0, nullptr), 1);
  EXPECT_EQ(Aller(a).Duree, 2u) << "one hour of the grid";
  EXPECT_EQ(Globales.Verification.DerniereReparation, 46000.5);
  EXPECT_EQ(Globales.Verification.ErreursCours, 2);
  EXPECT_EQ(Globales.Verification.ErreursRessources, 1);
  EXPECT_GT(modifiee, 0);
  EXPECT_EQ(VerifierBase(kModeVerifierTout, 0, nullptr), 0);
  EnsembleLiberer(avec);

  // One course alone.
  Aller(a).Duree = 40;
  XiModifier(TableCours);
  EXPECT_EQ(VerifierCours(a, 0), 0);
  EXPECT_EQ(VerifierCours(b, 0), 1);
  EXPECT_EQ(VerifierCours(a, 1), 0);
  EXPECT_EQ(Aller(a).Duree, 20u);
  EXPECT_EQ(VerifierCours(a, 0), 1);
}

// Each anomaly on its own small base: found by a full check, gone after a repair.
TEST_F(VerificationBaseTest, EachAnomalyFoundAndRepaired) {
  struct Ligne {
    uint8_t n;
    std::function<void(VerificationBaseTest&)> preparer;
    std::function<void(VerificationBaseTest&)> apres;
  };
  using T = VerificationBaseTest;
  static uint32_t c, r;
  static Entier e;
  const std::vector<Ligne> lignes = {
      {kAnomalieParente, [](T& t) { c = t.Valide(102); t.Aller(c).Genre = kGenreCoursEntier; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).Genre, kGenreCoursSimple); }},
      {kAnomaliePlace, [](T& t) { c = t.Valide(102); t.Aller(c).Place = kAucune; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).Etat, kEtatEchec); }},
      {kAnomaliePlacePere, [](T& t) { e = t.CoursEntier(102); t.Aller(e.entier).Place = 5; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(e.entier).Place, kAucune); }},
      {kAnomalieDuree, [](T& t) { c = t.Valide(102); t.Aller(c).Duree = 0; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).Duree, 2u); }},
      {kAnomalieEtat,
       [](T& t) {
         e = t.CoursEntier(102);
         t.Aller(e.f1).Etat = kEtatNonPlacable;
         TableCours->SemainesPlacees = kDomaineVide;
         TableCours->Place = kAucune;
         XiModifier(TableCours);
         t.Aller(e.entier).Etat = kEtatAPlacer;
         XiModifier(TableCours);
       },
       [](T& t) { EXPECT_EQ(t.Aller(e.f1).Etat, kEtatAPlacer); }},
      {kAnomalieEtatPere, [](T& t) { e = t.CoursEntier(102); t.Aller(e.entier).Etat = kEtatVerrouille; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(e.entier).Etat, kEtatPlace); }},
      {kAnomalieCompactage,
       [](T& t) {
         c = t.Valide(102, "[1..4]", kGenreCoursEntier);
         TableCours->Place = kAucune;
         XiModifier(TableCours);
         r = t.Valide(204, "[1..4]", kGenreFraction);
         t.Lier(c, r);
       },
       [](T& t) { EXPECT_FALSE(XiAllerA(TableCours, c) && TableCours->Genre == kGenreCoursEntier); }},
      {kAnomalieCompactabilite, [](T& t) { e = t.CoursEntier(102); t.Aller(e.entier).DifferencesFractions = 0; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(e.entier).DifferencesFractions, 6); }},
      {kAnomalieSemainesPlacees,
       [](T& t) {
         c = t.Valide(102);
         t.Aller(c).SemainesPlacees = kDomaineVide;
         TableCours->Etat = kEtatAPlacer;
         TableCours->Place = kAucune;
         XiModifier(TableCours);
       },
       [](T& t) { EXPECT_EQ(t.Aller(c).SemainesPlacees, S("[1..4]")); }},
      {kAnomalieDomaine, [](T& t) { c = t.Valide(102); t.Aller(c).DomaineSemaines = S("[1..6]"); XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).DomaineSemaines, S("[1..4]")); }},
      {kAnomalieMobilite,
       [](T& t) {
         c = t.Valide(102);
         t.Aller(c).StatutPlace = 2;
         TableCours->NombreSemaines = 6;
         TableCours->DomaineSemaines = S("[1..8]");
         XiModifier(TableCours);
       },
       [](T& t) { EXPECT_EQ(t.Aller(c).Mobile, 1); }},
      {kAnomalieFractionnement, [](T& t) { c = t.Valide(102); t.Aller(c).StatutPlace = 2; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).StatutPlace, 1); }},
      {kAnomalieNombreSemaines, [](T& t) { c = t.Valide(102); t.Aller(c).NombreSemaines = 7; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).NombreSemaines, 4u); }},
      {kAnomalieProtection, [](T& t) { c = t.Valide(102); t.Aller(c).NiveauProtection = 2; XiModifier(TableCours); },
       [](T& t) { EXPECT_EQ(t.Aller(c).NiveauProtection, 0); }},
      {kAnomalieSansRessource,
       [](T& t) {
         c = t.Cours(102, "", false);
         TableCours->Etat = kEtatVerrouille;
         TableCours->Place = 3;
         TableCours->Duree = 2;
         XiModifier(TableCours);
       },
       [](T&) { EXPECT_FALSE(XiAllerA(TableCours, c)) << "deleted"; }},
      {kAnomalieDomaineRelation,
       [](T& t) {
         c = t.Valide(102);
         AjouterRessourceAuCours(c, 4, S("[1..4]"));
         t.Aller(c);
         ASSERT_TRUE(AllerARelationRessourceCours(c, 4, 1));
         TableRelationsCours->Semaines = S("[1..6]");
         XiModifier(TableRelationsCours);
       },
       [](T& t) { EXPECT_EQ(t.Liens(c), (std::vector<std::string>{"1[1..4]", "4[1..4]"})); }},
      {kAnomalieDomaineRelationFils,
       [](T& t) {
         e = t.CoursEntier(102);
         ASSERT_TRUE(AllerARelationRessourceCours(e.f1, 1, 1));
         TableRelationsCours->Semaines = S("[1..3]");
         XiModifier(TableRelationsCours);
       },
       [](T& t) { EXPECT_EQ(t.Liens(e.f1), (std::vector<std::string>{"1[1..2]"})); }},
      {kAnomalieRelationParente, [](T& t) { c = t.Valide(102); t.Lier(c, c); },
       [](T&) { EXPECT_EQ(XiNombre(TableFractionsCours), 0); }},
      {kAnomalieDoublonRelation,
       [](T& t) {
         c = t.Valide(102);
         ASSERT_TRUE(InsererStocke(kEmplacementRelationsCours, Octets("F0 0A 00 00 66 00 00 00 02 00 00 00 00 00 00 00"), 16));
         ASSERT_TRUE(InsererStocke(kEmplacementRelationsCours, Octets("F0 0A 00 00 66 00 00 00 1C 00 00 00 00 00 00 00"), 32));
       },
       [](T& t) { EXPECT_EQ(t.Liens(c), (std::vector<std::string>{"1[1..4]", "5[1..4]"})); }},
      {kAnomalieNumeroPartition,
       [](T&) { ASSERT_TRUE(XiAllerA(TableRessources, 1)); TableRessources->NumeroPartition = 3; XiModifier(TableRessources); },
       [](T&) { ASSERT_TRUE(XiAllerA(TableRessources, 1)); EXPECT_EQ(TableRessources->NumeroPartition, 0u); }},
      {kAnomalieNomVide,
       [](T&) {
         std::string r6 = Ressource(2, "", 6);
         r6[112] = 2;
         r6[113] = 'C';
         r6[114] = '1';
         ASSERT_TRUE(InsererStocke(kEmplacementRessources, r6, 3360));
       },
       [](T&) { ASSERT_TRUE(XiAllerA(TableRessources, 6)); EXPECT_EQ(NomRessourceCourante(), "C1"); }},
      {kAnomaliePrenom,
       [](T&) {
         ASSERT_TRUE(XiAllerA(TableRessources, 4));
         EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, "Jean");
         XiModifier(TableRessources);
       },
       [](T&) { ASSERT_TRUE(XiAllerA(TableRessources, 4)); EXPECT_EQ(PrenomRessourceCourante(), ""); }},
      {kAnomalieRelationCours,
       [](T& t) {
         c = t.Valide(102);
         ASSERT_TRUE(AllerARelationRessourceCours(c, 1, 1));
         TableRelationsCours->Cours = 77;
         XiModifier(TableRelationsCours);
       },
       [](T&) { EXPECT_EQ(XiNombre(TableRelationsCours), 0); }},
      {kAnomalieGenre, [](T&) { ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(5, "X", 9), 3360));
  TableRessources->Genre = 7;
  ASSERT_TRUE(XiModifier(TableRessources)); },
       [](T&) { EXPECT_EQ(XiNombre(TableRessources), 5); }},
  };
  bool premiere = true;
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(testing::Message() << "anomaly " << int(l.n) << " " << NomAnomalie(l.n));
    if (!premiere) {
      TearDown();
      SetUp();
    }
    premiere = false;
    l.preparer(*this);
    VerifierBase(kModeVerifierTout, 0, nullptr);
    EXPECT_TRUE(A(l.n)) << std::hex << DerniereVerification.Anomalies;
    VerifierBase(kModeReparer, 0, nullptr);
    l.apres(*this);
    VerifierBase(kModeVerifierTout, 0, nullptr);
    EXPECT_FALSE(A(l.n)) << "after the repair, " << std::hex << DerniereVerification.Anomalies;
  }
}

// The report, compared with a text written by hand, and appended to the log beside the base.
TEST_F(VerificationBaseTest, RepairReport) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("rapport-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string ancien = NomFichierBase;
  NomFichierBase = (dossier / "LYCEE.SMP").string();
  EnvironnementCours.Maintenant = [] { return 46000.0 + (10 * 3600 + 5 * 60 + 9) / 86400.0; };
  Verification.VersionBase = [] { return std::string("5.0.6"); };
  Verification.VersionProgramme = [] { return std::string("Velcor 1.2"); };
  const uint32_t c = Valide(102);
  Aller(c).Duree = 0;
  XiModifier(TableCours);
  ASSERT_TRUE(XiAllerA(TableRessources, 4));
  EcrireChaineCourte(TableRessources->Prenom, kLongueurNom, "Jean");
  XiModifier(TableRessources);
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(5, "X", 9), 3360));
  TableRessources->Genre = 7;
  ASSERT_TRUE(XiModifier(TableRessources));
  EXPECT_EQ(VerifierBase(kModeReparer, 0, nullptr), 1);

  std::ifstream f(std::string(VELCOR_SOURCE_DIR) + "/tests/courses/donnees/rapport_reparation.txt", std::ios::binary);
  std::stringstream attendu;
  attendu << f.rdbuf();
  ASSERT_FALSE(attendu.str().empty());
  EXPECT_EQ(TexteRapportReparation(), attendu.str());
  EcrireRapportReparation();
  std::ifstream j(CheminJournal(), std::ios::binary);
  std::stringstream journal;
  journal << j.rdbuf();
  EXPECT_EQ(journal.str(), velcor::platform::Cp1252VersUtf8(attendu.str()));
  NomFichierBase = ancien;
  std::filesystem::remove_all(dossier);
}

}  // namespace velcor::test
