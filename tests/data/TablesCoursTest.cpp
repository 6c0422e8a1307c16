// The small tables around courses: weightings, course typologies and course groupings.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"

using velcor::test::Hex;

namespace {

// Checks what the operations on three tables return, what the tables then hold, and which bytes
// are stored or sent. Setters and deletions act on the table's current record, so the tests place
// that record first, and the walking helpers below move it. Courses and contributions are reached
// through global hooks, which the tests fill with lambdas that answer questions or record calls.
// After VersLeServeur, commands land in envois and the local tables stay as they were.
struct EnvoiTablesCoursTest {
  uint32_t commande;
  int32_t parametre;
  std::string payload;
};

class TablesCours : public ::testing::Test {
 protected:
  // The version is set before the tables are created, because a table's stored layout follows the
  // version in force. Tests of old layouts repeat this order: free, set the version, create,
  // register.
  void SetUp() override {
    Liaison = {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
  }
  // The hooks are globals, and lambdas put in them refer to the fixture or to locals of a test
  // body. Emptying those listed here keeps a later test from calling into objects that are gone.
  void TearDown() override {
    Liaison = {};
    RepointerPonderationCours = RepointerSecondePonderationCours = nullptr;
    TypologieUtiliseeParCours = TypologieUtiliseeParApports = nullptr;
    RepointerTypologieCours = nullptr;
    SupprimerPeriodesDesApportsDeLaTypologie = nullptr;
    RetirerRegroupementDesCours = nullptr;
    LibererToutesLesTables();
    VersionBaseCourante();
  }
  // The server road: every command recorded, nothing applied here.
  void VersLeServeur() {
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = [this](uint32_t c, int32_t p, int32_t n, const void* d, bool, void*, int32_t) -> uint8_t {
      envois.push_back({c, p, std::string(static_cast<const char*>(d), static_cast<size_t>(n))});
      return 1;
    };
  }
  // Records read from stored bytes (a first filler record, then the records), as from a file.
  static void Lire(int32_t emplacement, const std::string& enregistrements) {
    // The size comes from the registered descriptor, so the filler fits the layout being tested:
    // 28 bytes for a current typology, 20 in 4.0.7 and 14 in 2.0.5.
    const int32_t taille = DescripteurTable(NumerosTables[emplacement])->TailleStockee;
    const std::string octets = std::string(static_cast<size_t>(taille), '\xFF') + enregistrements;
    LireEnregistrementsTable(NumerosTables[emplacement], reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
  }
  std::vector<EnvoiTablesCoursTest> envois;
};

// Index 0 gives creation order, not order of value: 36000 comes back before 0. The walk moves the
// current record, so callers position the table again before acting on one.
std::vector<uint32_t> Valeurs() {
  std::vector<uint32_t> v;
  for (bool b = XiPremier(TablePonderations, 0); b; b = XiSuivant(TablePonderations, 0))
    v.push_back(TablePonderations->Valeur);
  return v;
}

// On success the table stays on the record found. The result 0 means no such value, since the
// record numbers seen here start at 1.
uint32_t NumeroPonderation(uint32_t valeur) {
  for (bool b = XiPremier(TablePonderations, 0); b; b = XiSuivant(TablePonderations, 0))
    if (TablePonderations->Valeur == valeur) return XiNumeroCourant(TablePonderations);
  return 0;
}

TEST_F(TablesCours, TheDefaultWeightingsAreTwentyWithOneHourOnce) {
  ASSERT_TRUE(CreerPonderationsParDefaut());
  // One hour, 36000, is created first and so gets number 1, the default weighting. Then come 0 and
  // the steps of 3000 from 18000 to 72000, 19 values less the 36000 already there: 1 + 1 + 18 =
  // 20.
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{36000, 0,     18000, 21000, 24000, 27000, 30000, 33000, 39000, 42000,
                                              45000, 48000, 51000, 54000, 57000, 60000, 63000, 66000, 69000, 72000}));
  EXPECT_FALSE(CreerPonderationsParDefaut());  // the table is no longer empty
  EXPECT_EQ(XiNombre(TablePonderations), 20);
  EXPECT_EQ(PonderationParDefaut(), 1u);
  EXPECT_FALSE(CreerPonderation(18000));  // the value index is unique
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);

  // The one-hour weighting stays; another one's courses move to it, weighting and second one (the
  // course floor's answers stand in: one course on the weighting, moved by the repointing).
  ASSERT_TRUE(ChercherPonderationUneHeure());
  EXPECT_TRUE(PonderationUneHeure());
  EXPECT_FALSE(SupprimerPonderation());
  ASSERT_TRUE(XiAllerA(TablePonderations, NumeroPonderation(54000)));
  const uint32_t n54000 = XiNumeroCourant(TablePonderations);
  EXPECT_TRUE(PonderationUtilisee(n54000)) << "unset, the question answers used";
  EXPECT_FALSE(SupprimerPonderation()) << "unset, nothing is deleted";
  uint32_t ponderationDuCours = n54000;
  // The variable is captured by reference and read when the question is asked. The answer is yes
  // until the repointing changes the variable and no afterwards, which lets the deletion go
  // through.
  PonderationUtiliseeParCours = [&](uint32_t n) { return n == ponderationDuCours; };
  std::vector<std::string> repointes;
  RepointerPonderationCours = [&](uint32_t a, uint32_t n) {
    repointes.push_back("1:" + std::to_string(a) + ">" + std::to_string(n));
    if (ponderationDuCours == a) ponderationDuCours = n;
  };
  RepointerSecondePonderationCours = [&](uint32_t a, uint32_t n) { repointes.push_back("2:" + std::to_string(a) + ">" + std::to_string(n)); };
  EXPECT_TRUE(PonderationUtilisee(n54000));
  EXPECT_TRUE(SupprimerPonderation());
  EXPECT_EQ(repointes, (std::vector<std::string>{"1:" + std::to_string(n54000) + ">1", "2:" + std::to_string(n54000) + ">1"}));
  EXPECT_EQ(NumeroPonderation(54000), 0u);
  EXPECT_EQ(XiNombre(TablePonderations), 19);
}

// For the older bases the factor is picked once, from the first record, and applied to those after
// it. Each case therefore stores two records, and the second shows which factor was kept.
TEST_F(TablesCours, WeightingsOfOldBasesTakeTheScaleOfTheirFirstRecord) {
  struct Cas {
    velcor::TypeVersion version;
    std::string stockees;
    std::vector<uint32_t> attendues;
  };
  // Stored values are little-endian: 80 C6 13 00 is 1296000 and gives 36000, so 40 E3 09 00,
  // 648000, gives 18000. A stored 1000 counts as one hour only when it comes first; in second
  // place, as in the third case, it stays 1000.
  const Cas cas[] = {
      {{"", 3, 0, 10, 0}, Hex("80 C6 13 00  40 E3 09 00"), {36000, 18000}},   // 1296000 first: divided by 36
      {{"", 3, 0, 20, 0}, Hex("E8 03 00 00  DC 05 00 00"), {36000, 54000}},   // 1000 first: multiplied by 36
      {{"", 3, 0, 10, 0}, Hex("A0 8C 00 00  E8 03 00 00"), {36000, 1000}},    // any other first: kept
      {{"", 3, 0, 21, 0}, Hex("80 C6 13 00  E8 03 00 00"), {1296000, 1000}},  // current layout: as stored
  };
  for (const Cas& c : cas) {
    LibererToutesLesTables();
    VersionBase = c.version;
    CreerToutesLesTables();
    InscrireToutesLesTables();
    Lire(kEmplacementPonderations, c.stockees);
    EXPECT_EQ(Valeurs(), c.attendues) << c.version.Release;
  }
  // Written in the stored form: F0 D2 00 00 for 54000.
  TypePonderation p{0, 54000};
  uint8_t octets[4];
  PonderationMemoireVersStockee(&p, octets, 8, 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(octets), 4), Hex("F0 D2 00 00"));
}

TEST_F(TablesCours, WeightingCommandsGoToTheServer) {
  CreerPonderation(36000);
  VersLeServeur();
  EXPECT_FALSE(CreerPonderation(54000));  // sent; no record came back to be positioned on
  ASSERT_TRUE(XiAllerA(TablePonderations, 1));
  EXPECT_TRUE(ModifierValeurPonderation(39000));
  // The accepted change to 39000 was not applied here, so the current record still holds 36000 and
  // falls under the one-hour rule.
  EXPECT_FALSE(SupprimerPonderation());  // one hour: not even sent
  // A command's result does not tell whether it was sent: the creation answered false and still
  // counts here, together with the change.
  ASSERT_EQ(envois.size(), 2u);
  EXPECT_EQ(envois[0].commande, CM_CREER_PONDERATION);
  EXPECT_EQ(envois[0].payload, Hex("F0 D2 00 00"));
  EXPECT_EQ(envois[1].commande, CM_MODIFIER_VALEUR_PONDERATION);
  EXPECT_EQ(envois[1].payload, Hex("58 98 00 00"));
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{36000}));
}

std::vector<std::string> NomsTypologies() {
  std::vector<std::string> v;
  for (bool b = XiPremier(TableTypologiesCours, 0); b; b = XiSuivant(TableTypologiesCours, 0))
    v.push_back(NomTypologieCourante() + "/" + std::to_string(TableTypologiesCours->Structure) + "/" +
                std::to_string(TableTypologiesCours->Duree));
  return v;
}

bool AllerTypologie(const std::string& nom) {
  for (bool b = XiPremier(TableTypologiesCours, 0); b; b = XiSuivant(TableTypologiesCours, 0))
    if (NomTypologieCourante() == nom) return true;
  return false;
}

TEST_F(TablesCours, ReservedTypologiesAreNeitherDeletedNorChanged) {
  ASSERT_TRUE(CreerTypologiesCoursParDefaut());
  EXPECT_EQ(NomsTypologies(), (std::vector<std::string>{"Aucun/0/2", "Cours/1/2", "TD/2/2", "TP/2/2", "Option/3/2"}));
  EXPECT_EQ(TypologieCoursParDefaut(), 1u);
  // Starts at a value that is neither of the two reasons checked, so the first pass proves that
  // the call writes it: 1 for a reserved typology, 0 for one used by courses.
  int32_t raison = -1;
  for (const char* nom : {"Aucun", "Cours", "TD", "TP", "Option"}) {
    ASSERT_TRUE(AllerTypologie(nom));
    EXPECT_TRUE(TypologieReservee());
    EXPECT_FALSE(SupprimerTypologieCours()) << nom;
    EXPECT_FALSE(ModifierNomTypologieCours("Autre")) << nom;
    // The structure asked for must differ from the present one, because asking for the same
    // structure succeeds without a change. Option already has 3, so it is asked for 1, the others
    // for 3.
    EXPECT_FALSE(ModifierStructureTypologieCours(nom == std::string("Option") ? 1 : 3)) << nom;
    EXPECT_TRUE(TypologieNonSupprimable(XiNumeroCourant(TableTypologiesCours), raison));
    EXPECT_EQ(raison, 1);
  }
  EXPECT_EQ(XiNombre(TableTypologiesCours), 5);
  // Their duration may change; "Aucun"'s is what new typologies take.
  ASSERT_TRUE(AllerTypologie("Aucun"));
  EXPECT_TRUE(ModifierDureeTypologieCours(6));
  EXPECT_TRUE(CreerTypologieCours("Atelier", 2));
  EXPECT_EQ(NomTypologieCourante(), "Atelier");
  EXPECT_EQ(TableTypologiesCours->Duree, 6);
  EXPECT_EQ(TableTypologiesCours->Couleur, 0xFF00000Fu);

  // Names: unique without case, cut to 13, never empty nor the default typology's display text.
  EXPECT_FALSE(CreerTypologieCours("td", 2));
  EXPECT_FALSE(CreerTypologieCours("", 1));
  EXPECT_FALSE(CreerTypologieCours(TexteTypologieParDefaut(), 1));
  EXPECT_TRUE(CreerTypologieCours("Conference magistrale", 1));
  EXPECT_EQ(NomTypologieCourante(), "Conference ma");
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);

  // Deleting a custom typology moves its courses to "Cours"; one used by courses says so.
  ASSERT_TRUE(AllerTypologie("Atelier"));
  const uint32_t atelier = XiNumeroCourant(TableTypologiesCours);
  TypologieUtiliseeParCours = [&](uint32_t n) { return n == atelier; };
  // Reason 0 does not rule the deletion out for good: the same typology is deleted below once its
  // course can be moved.
  EXPECT_TRUE(TypologieNonSupprimable(atelier, raison));
  EXPECT_EQ(raison, 0);
  // A course the repointing cannot move keeps the typology.
  RepointerTypologieCours = [](uint32_t, uint32_t) {};
  EXPECT_FALSE(SupprimerTypologieCours());
  EXPECT_TRUE(AllerTypologie("Atelier"));
  // Here the question follows the variable that the repointing writes, so the typology is free
  // once its course has moved. Number 2 is Cours, the second default record.
  uint32_t typologieDuCours = atelier;
  TypologieUtiliseeParCours = [&](uint32_t n) { return n == typologieDuCours; };
  std::vector<std::pair<uint32_t, uint32_t>> repointes;
  RepointerTypologieCours = [&](uint32_t a, uint32_t n) {
    repointes.push_back({a, n});
    typologieDuCours = n;
  };
  EXPECT_TRUE(SupprimerTypologieCours());
  EXPECT_EQ(repointes, (std::vector<std::pair<uint32_t, uint32_t>>{{atelier, 2u}}));
  EXPECT_FALSE(AllerTypologie("Atelier"));
}

TEST_F(TablesCours, AStructureChangeClearsThePeriodsOfTheTypologysContributions) {
  CreerTypologiesCoursParDefaut();
  ASSERT_TRUE(CreerTypologieCours("Atelier", 2));
  const uint32_t atelier = XiNumeroCourant(TableTypologiesCours);
  std::vector<uint32_t> periodesSupprimees;
  SupprimerPeriodesDesApportsDeLaTypologie = [&](uint32_t n) {
    periodesSupprimees.push_back(n);
    XiPremier(TableTypologiesCours, 0);  // moves the table: the setter must come back
  };
  TypologieUtiliseeParApports = [&](uint32_t n) { return n == atelier; };
  EXPECT_FALSE(ModifierStructureTypologieCours(0));  // contributions use it
  EXPECT_TRUE(ModifierStructureTypologieCours(2));   // unchanged: periods kept
  EXPECT_TRUE(periodesSupprimees.empty());
  EXPECT_TRUE(ModifierStructureTypologieCours(3));
  EXPECT_EQ(periodesSupprimees, std::vector<uint32_t>{atelier});
  // Read by number, whatever the current record is. The value 3 shows that the write went to
  // Atelier and not to the first record, where the hook had left the table.
  EXPECT_EQ(StructureTypologieCours(atelier), 3);
  EXPECT_EQ(StructureTypologieCours(999), 1);
  const uint8_t genres[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 1}};
  for (const auto& g : genres) EXPECT_EQ(StructurePourGenreRessource(g[0]), g[1]);
}

TEST_F(TablesCours, TypologiesInEveryStoredLayout) {
  // Current layout, the worked example of the header.
  const std::string td = Hex("02 54 44 00 00 00 00 00 00 00 00 00 00 00  00 00  0F 00 00 FF  02 00 00 00  02  00 00 00");
  TypeTypologieCours t;
  texte_court::Ecrire(t.Nom, kLongueurNomTypologie, "TD");
  t.Duree = 2;
  t.Structure = 2;
  // The 28 bytes are the length, 13 characters, 2 of padding, 4 of colour, 4 of duration, 1 of
  // structure and 3 of padding. The colour was not set above, so 0F 00 00 FF is what a new record
  // holds, 0xFF00000F.
  uint8_t octets[kTailleTypologieStockee];
  TypologieMemoireVersStockee(&t, octets, 28, 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(octets), sizeof octets), td);
  Lire(kEmplacementTypologiesCours, td + Hex("05 41 75 63 75 6E 00 00 00 00 00 00 00 00  00 00  01 02 03 04  04 00 00 00  00  00 00 00"));
  EXPECT_EQ(NomsTypologies(), (std::vector<std::string>{"TD/2/2", "Aucun/0/4"}));
  ASSERT_TRUE(AllerTypologie("Aucun"));
  EXPECT_EQ(TableTypologiesCours->Couleur, 0x04030201u);

  // 4.0.7: 20 bytes; 2.0.5: 14 bytes, an empty name is "Cours". Both: structure 1, one hour.
  LibererToutesLesTables();
  VersionBase = {"", 4, 0, 7, 0};
  CreerToutesLesTables();
  InscrireToutesLesTables();
  // These 20 bytes stop after the colour. Even Aucun, which has structure 0 when created by
  // default, is therefore read with structure 1 and duration 2.
  Lire(kEmplacementTypologiesCours, Hex("05 41 75 63 75 6E 00 00 00 00 00 00 00 00  00 00  01 02 03 04"));
  EXPECT_EQ(NomsTypologies(), (std::vector<std::string>{"Aucun/1/2"}));
  ASSERT_TRUE(AllerTypologie("Aucun"));
  EXPECT_EQ(TableTypologiesCours->Couleur, 0x04030201u);
  LibererToutesLesTables();
  VersionBase = {"", 2, 0, 5, 0};
  CreerToutesLesTables();
  InscrireToutesLesTables();
  // Only the name is stored, 14 bytes a record. The second record is all zeros, hence a length of
  // 0.
  Lire(kEmplacementTypologiesCours, Hex("02 54 50 00 00 00 00 00 00 00 00 00 00 00") + std::string(14, '\0'));
  EXPECT_EQ(NomsTypologies(), (std::vector<std::string>{"TP/1/2", "Cours/1/2"}));
  ASSERT_TRUE(AllerTypologie("TP"));
  EXPECT_EQ(TableTypologiesCours->Couleur, 0xFF00000Fu);
}

TEST_F(TablesCours, TypologyCommandsGoToTheServer) {
  CreerTypologiesCoursParDefaut();
  VersLeServeur();
  CreerTypologieCours("Labo", 2);
  ASSERT_TRUE(AllerTypologie("TD"));
  ModifierDureeTypologieCours(3);
  ModifierStructureTypologieCours(3);  // reserved: not even sent
  ASSERT_EQ(envois.size(), 2u);
  EXPECT_EQ(envois[0].commande, CM_CREER_TYPOLOGIE_COURS);
  // The command carries a 32-byte record and not the 28 stored bytes: the name begins at offset 8
  // and the structure, 2 here, is at offset 28.
  EXPECT_EQ(envois[0].payload.size(), 32u);
  EXPECT_EQ(envois[0].payload.substr(8, 14), Hex("04 4C 61 62 6F 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(envois[0].payload[28], 2);
  EXPECT_EQ(envois[1].commande, CM_MODIFIER_DUREE_TYPOLOGIE_COURS);
  EXPECT_EQ(envois[1].payload, Hex("03 00 00 00"));
  EXPECT_EQ(XiNombre(TableTypologiesCours), 5);
}

std::vector<std::string> NomsRegroupements() {
  std::vector<std::string> v;
  ParcourirRegroupements([&](void*) {
    v.push_back(NomRegroupementCourant());
    return false;
  }, nullptr);
  return v;
}

TEST_F(TablesCours, GroupingsAreNamedOnceAndNumbered) {
  EXPECT_EQ(PlusGrandNumeroDeRegroupement(), 0);
  for (const char* nom : {"3", "12", "A", "Groupement"}) EXPECT_TRUE(CreerRegroupementCours(nom));
  EXPECT_FALSE(CreerRegroupementCours("a"));
  EXPECT_EQ(NomsRegroupements(), (std::vector<std::string>{"3", "12", "A", "Groupeme"}));
  // The largest is taken by numeric value, 12 over 3, where a comparison of texts would choose 3.
  // Names that are not numbers are left out.
  EXPECT_EQ(PlusGrandNumeroDeRegroupement(), 12);
  EXPECT_TRUE(ChercherRegroupementParNom("groupeme"));
  const uint32_t groupement = XiNumeroCourant(TableRegroupementsCours);
  std::vector<uint32_t> retires;
  RetirerRegroupementDesCours = [&](uint32_t n) { retires.push_back(n); };
  // The deletion acts on the record where the search by name left the table, and the hook must
  // receive that record's number.
  EXPECT_TRUE(SupprimerRegroupementCours());
  EXPECT_EQ(retires, std::vector<uint32_t>{groupement});
  EXPECT_FALSE(ChercherRegroupementParNom("Groupeme"));
  // The walk stops at the first true answer.
  int appels = 0;
  EXPECT_TRUE(ParcourirRegroupements([&](void*) { return ++appels == 2; }, nullptr));
  EXPECT_EQ(appels, 2);

  TypeRegroupementCours r;
  texte_court::Ecrire(r.Nom, kLongueurNomRegroupement, "12");
  uint8_t octets[kTailleRegroupementStocke];
  RegroupementMemoireVersStocke(&r, octets, 9, 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(octets), sizeof octets), Hex("02 31 32 00 00 00 00 00 00"));
  VersLeServeur();
  CreerRegroupementCours("13");
  ASSERT_EQ(envois.size(), 1u);
  EXPECT_EQ(envois[0].commande, CM_CREER_REGROUPEMENT_COURS);
  EXPECT_EQ(envois[0].payload, Hex("02 31 33 00 00 00 00 00 00"));
}

}  // namespace
