/*
 * Exercises the civility table on its two roads: the setters apply a change themselves when no
 * server is linked, and otherwise send it and wait for the order to come back. The fixture gives
 * each test freshly created, registered tables and a notification that writes to a shared journal,
 * so tests read both the stored names and the order of events. The setters work on the table's
 * current record, which is why a test positions the table before it renames or deletes. The
 * remaining tests cover the stored byte form and the verifier.
 */
#include "data/tables/Civilites.h"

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
#include "foundation/Xi.h"

namespace {

// Lives as long as the program, so SetUp empties it; the repointing callback of the deletion test
// writes here too, which lets one list show the relative order of both.
std::vector<std::string> journalCivilitesTest;

// Reads the name from the current record, so an entry is right only if the table stands on the
// record concerned when the notification is sent.
void NoterCivilitesTest(uint8_t op, int32_t n, int32_t ident) {
  // The notification of a deletion comes while the record still exists.
  journalCivilitesTest.push_back("notif" + std::to_string(op) + ":" + std::to_string(n) + ":" + std::to_string(ident) + ":" +
                    NomCiviliteCourante());
}

// Compares the exact text, unlike the name index, and answers 0 when nothing matches. The search
// moves the table: on success it stays on the record found.
uint32_t NumeroCivilitesTest(const std::string& nom) {
  for (bool b = XiPremier(TableCivilites, 0); b; b = XiSuivant(TableCivilites, 0))
    if (NomCiviliteCourante() == nom) return XiNumeroCourant(TableCivilites);
  return 0;
}

// Walks the whole table, so the current record is lost and a test must position the table again
// before calling a setter.
std::vector<std::string> NomsCivilitesTest() {
  std::vector<std::string> v;
  for (bool b = XiPremier(TableCivilites, 0); b; b = XiSuivant(TableCivilites, 0)) v.push_back(NomCiviliteCourante());
  return v;
}

class Civilites : public ::testing::Test {
 protected:
  // Emptying Liaison puts the setters on the local road. The notification is attached through the
  // table's descriptor, once the tables are registered.
  void SetUp() override {
    Liaison = {};
    CreerToutesLesTables();
    InscrireToutesLesTables();
    DescripteurTable(NumeroTableCivilites())->Notification1 = NoterCivilitesTest;
    journalCivilitesTest.clear();
  }
  // The callbacks capture locals of the test body, which are gone by now; they are dropped so that
  // no later call can reach them.
  void TearDown() override {
    Liaison = {};
    CiviliteUtiliseeParEnseignants = nullptr;
    RepointerEnseignantsCivilite = nullptr;
    LibererToutesLesTables();
  }
};

TEST_F(Civilites, DefaultsAndLocalCreationRules) {
  int modifiee = 0;
  Liaison.MarquerBaseModifiee = [&] { ++modifiee; };
  EXPECT_EQ(NumeroTableCivilites(), 1);
  ASSERT_TRUE(CreerCivilitesParDefaut());
  EXPECT_EQ(NomsCivilitesTest(), (std::vector<std::string>{"", "M", "Mlle", "Mme"}));
  // One mark for each of the four default records, not one for the whole batch.
  EXPECT_EQ(modifiee, 4);
  // The blank civility comes first: operation 0, id 0 and nothing after the last colon.
  EXPECT_EQ(journalCivilitesTest.front(), "notif0:1:0:");
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);

  EXPECT_TRUE(CreerCivilite("Madame"));
  EXPECT_EQ(NomCiviliteCourante(), "Madam") << "cut to 5 characters, made current";
  EXPECT_FALSE(CreerCivilite("mme")) << "the name index ignores case";
  // The four defaults and "Madam"; the refused "mme" collided with "Mme" and left nothing behind.
  EXPECT_EQ(XiNombre(TableCivilites), 5);
  // A renaming onto another's name is refused and the buffer shows the record unchanged.
  ASSERT_TRUE(XiAllerA(TableCivilites, NumeroCivilitesTest("Madam")));
  EXPECT_FALSE(ModifierNomCivilite("MLLE"));
  EXPECT_EQ(NomCiviliteCourante(), "Madam");
  EXPECT_TRUE(ModifierNomCivilite("Dr"));
  EXPECT_EQ(NomCivilite(NumeroCivilitesTest("Dr")), "Dr");
  EXPECT_EQ(journalCivilitesTest.back(), "notif1:1:0:Dr");
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
}

TEST_F(Civilites, Positioning) {
  CreerCivilitesParDefaut();
  // Starting from record 2 makes a failed search that moved the table visible.
  ASSERT_TRUE(XiAllerA(TableCivilites, 2));
  for (int32_t ident : {0, -6, 12}) {
    EXPECT_FALSE(PositionnerCivilite(ident)) << ident;
    EXPECT_EQ(XiNumeroCourant(TableCivilites), 2u) << ident;
  }
  EXPECT_TRUE(PositionnerCivilite(3));
  EXPECT_EQ(XiNumeroCourant(TableCivilites), 3u);
  // Records created here have the id 0 and are not found by id until the base is written.
  EXPECT_FALSE(PositionnerCivilite(6));
  // The failed search for 6 left the table on record 3, which was reached by its number although
  // its id is 0.
  EXPECT_EQ(TableCivilites->Ident, 0);
}

TEST_F(Civilites, DeletionRefusesDefaultsAndRepointsTeachers) {
  CreerCivilitesParDefaut();
  CreerCivilite("Dr");
  std::vector<std::pair<uint32_t, uint32_t>> repointages;
  // Plays the teachers' side of a deletion: it notes old and new numbers, then nests a command of
  // its own. The initial command must still be the deletion, and the pop keeps the stack balanced.
  RepointerEnseignantsCivilite = [&](uint32_t ancienne, uint32_t nouvelle) {
    repointages.push_back({ancienne, nouvelle});
    journalCivilitesTest.push_back("repointage");
    EmpilerCommande(CM_MODIFIER_CIVILITE_RESSOURCE);
    EXPECT_EQ(CommandeInitiale(), CM_SUPPRIMER_CIVILITE);
    DepilerCommande();
    XiAllerA(TableCivilites, nouvelle);  // the teachers' setter may move the table
  };
  // This lookup moves the table as well, so the deletion cannot rely on the current record
  // surviving the question.
  CiviliteUtiliseeParEnseignants = [&](uint32_t numero) { return numero == NumeroCivilitesTest("Dr"); };

  for (const char* nom : {"", "M", "Mlle", "Mme"}) {
    ASSERT_TRUE(XiAllerA(TableCivilites, NumeroCivilitesTest(nom)));
    EXPECT_TRUE(EstCiviliteParDefaut()) << nom;
    // The callback answers true for "Dr" alone, so a default counts as used whatever the teachers
    // hold.
    EXPECT_TRUE(EstCiviliteUtilisee()) << nom;
    SupprimerCivilite();
  }
  EXPECT_EQ(XiNombre(TableCivilites), 5);
  EXPECT_TRUE(journalCivilitesTest.size() == 5u) << "only the five creations were notified";
  EXPECT_TRUE(EstCiviliteUtiliseeNumero(NumeroCivilitesTest("Dr")));

  journalCivilitesTest.clear();
  // Taken before the deletion, since a later lookup of "Dr" would answer 0.
  const uint32_t dr = NumeroCivilitesTest("Dr");
  SupprimerCiviliteNumero(dr);
  EXPECT_EQ(repointages, (std::vector<std::pair<uint32_t, uint32_t>>{{dr, NumeroCivilitesTest("")}}));
  // Teachers are repointed first, while the old record exists. The name "Dr" in the second entry
  // shows that the deletion came back to its record after the callback had moved the table.
  EXPECT_EQ(journalCivilitesTest, (std::vector<std::string>{"repointage", "notif2:1:0:Dr"}));
  EXPECT_EQ(XiNombre(TableCivilites), 4);

  // A name that differs from a default's text only by case is no default.
  ASSERT_TRUE(XiAllerA(TableCivilites, NumeroCivilitesTest("Mme")));
  // The new text meets only this record's own key in the index, so a change of case is accepted
  // here, while creating "mme" beside "Mme" is refused.
  ASSERT_TRUE(ModifierNomCivilite("MME"));
  EXPECT_FALSE(EstCiviliteParDefaut());
  SupprimerCivilite();
  EXPECT_EQ(NomsCivilitesTest(), (std::vector<std::string>{"", "M", "Mlle"}));
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
}

TEST_F(Civilites, StoredFormBytes) {
  CreerCivilite("Mme");
  uint8_t stocke[kTailleCiviliteStockee];
  std::memset(stocke, 0, sizeof stocke);
  ASSERT_TRUE(CiviliteMemoireVersStockee(TableCivilites, stocke, 12, 1));
  // A length byte, then five bytes for the characters: 03, "Mme" and two zeros.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stocke), 6), velcor::test::Hex("03 4D 6D 65 00 00"));
  // Writing also gives the record in memory the id passed in, here 12.
  EXPECT_EQ(TableCivilites->Ident, 12);

  TypeCivilite lu;
  const std::string m = velcor::test::Hex("01 4D 78 78 78 78");  // bytes past the length are not significant
  ASSERT_TRUE(CiviliteStockeeVersMemoire(m.data(), &lu, 6, 0));
  EXPECT_EQ(lu.Ident, 6);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(lu.Nom), 6), velcor::test::Hex("01 4D 00 00 00 00"));
  // A length of 6 exceeds the five characters and is refused, yet the all-FF record below passes
  // when the last argument is 2.
  EXPECT_FALSE(CiviliteStockeeVersMemoire(velcor::test::Hex("06 41 42 43 44 45").data(), &lu, 6, 0));
  EXPECT_TRUE(CiviliteStockeeVersMemoire(velcor::test::Hex("FF FF FF FF FF FF").data(), &lu, 6, 2));
}

TEST_F(Civilites, VerifierFindsNothingToReport) {
  CreerCivilitesParDefaut();
  TVerificateurCivilites verificateur(NumeroTableCivilites());
  // A non-null start value proves that Verifier itself wrote the null; it must not be
  // dereferenced.
  TErreur* erreur = reinterpret_cast<TErreur*>(1);
  verificateur.Verifier(0, erreur);
  EXPECT_EQ(erreur, nullptr);
}

// The road through the server with a stand-in channel that answers like the data server: the order
// comes back and is applied by the registry; the setter itself changes nothing.
TEST_F(Civilites, ThroughTheServerNothingChangesUntilTheOrderComesBack) {
  // One send as the channel saw it. The payload is copied and the initial command is read during
  // the call, because the setter pops its command before the test looks.
  struct Envoi {
    uint32_t commande;
    int32_t parametre;
    std::string payload;
    uint32_t initiale;
  };
  std::vector<Envoi> envois;
  int32_t prochainIdent = 6;
  MarquerBaseRecue();
  // This answer together with a sender puts the setters on the server road.
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t commande, int32_t parametre, int32_t taille, const void* payload,
                                       bool, void* reponse, int32_t capacite) -> uint8_t {
    envois.push_back({commande, parametre, std::string(static_cast<const char*>(payload), static_cast<size_t>(taille)),
                      CommandeInitiale()});
    EXPECT_EQ(XiNombre(TableCivilites), 0) << "nothing applied locally";
    if (commande == CM_CREER_CIVILITE) {
      // The order is 5 head bytes, the 4-byte id and the 6-byte payload. It is applied before the
      // sender returns, so the record exists when CreerCivilite receives its id.
      std::string ordre = velcor::test::Hex("00 01 00 00 00");
      ordre.append(reinterpret_cast<const char*>(&prochainIdent), 4);
      ordre += envois.back().payload;
      RecevoirOrdreModification(ordre.data(), static_cast<int32_t>(ordre.size()));
      EXPECT_EQ(capacite, 4);
      std::memcpy(reponse, &prochainIdent, 4);
      prochainIdent += 6;
    }
    return 1;
  };
  EXPECT_TRUE(CreerCivilite("Prof."));
  EXPECT_EQ(TableCivilites->Ident, 6);
  EXPECT_EQ(NomCiviliteCourante(), "Prof.");
  ASSERT_EQ(envois.size(), 1u);
  EXPECT_EQ(envois[0].commande, CM_CREER_CIVILITE);
  EXPECT_EQ(envois[0].parametre, 0);
  EXPECT_EQ(envois[0].payload, velcor::test::Hex("05 50 72 6F 66 2E"));
  EXPECT_EQ(envois[0].initiale, CM_CREER_CIVILITE);

  // A renaming is only sent: the name changes when the server's order comes back.
  Liaison.EnvoyerCommandeServeur = [&](uint32_t commande, int32_t parametre, int32_t taille, const void* payload,
                                       bool, void*, int32_t) -> uint8_t {
    envois.push_back({commande, parametre, std::string(static_cast<const char*>(payload), static_cast<size_t>(taille)),
                      CommandeInitiale()});
    return commande == CM_SUPPRIMER_CIVILITE ? 0 : 1;
  };
  // True means that the server accepted the command. This sender plays no order back, so the old
  // name stays.
  EXPECT_TRUE(ModifierNomCivilite("Dr"));
  EXPECT_EQ(NomCiviliteCourante(), "Prof.");
  EXPECT_EQ(envois.back().parametre, 6);
  // Length 2, "Dr" and three zeros: the payload keeps its six bytes for a shorter name.
  EXPECT_EQ(envois.back().payload, velcor::test::Hex("02 44 72 00 00 00"));
  SupprimerCivilite();
  EXPECT_EQ(envois.back().commande, CM_SUPPRIMER_CIVILITE);
  EXPECT_EQ(envois.back().payload, "");
  // The deletion was answered 0 and no order came, so the record is still there.
  EXPECT_EQ(XiNombre(TableCivilites), 1);
  EXPECT_TRUE(journalCivilitesTest.empty()) << "no local notification on the server road";
  // A refused creation answers false.
  Liaison.EnvoyerCommandeServeur = [](uint32_t, int32_t, int32_t, const void*, bool, void*, int32_t) -> uint8_t {
    return 0;
  };
  EXPECT_FALSE(CreerCivilite("X"));
}

}  // namespace
