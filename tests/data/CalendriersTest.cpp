// The calendars table: the default calendar, names, periods, deletions with the classes' repointing and
// the chosen calendar on both roads, stored bytes, texts and the deletion of a selection.

#include "data/tables/Calendriers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Commandes.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"

namespace {

using velcor::platform::EncoderDate;

// Runs the calendars table through creation, modification, deletion, storage and date texts, on
// tables that the fixture builds anew for each test. Replaceable global hooks stand in for the
// classes, the message box, the screen refresh and the server, so a test decides what they answer
// and records what they receive. Many functions act on the table's current record, so the tests
// look records up by name through a helper that saves and restores the cursor, and get 0 when the
// name is missing.
uint32_t NumeroCalendriersTest(const std::string& nom) {
  SauverPositionCalendriers();
  const uint32_t n = ChercherCalendrierParNom(nom) ? XiNumeroCourant(TableCalendriers) : 0;
  RestaurerPositionCalendriers();
  return n;
}

class Calendriers : public ::testing::Test {
 protected:
  void SetUp() override {
    Liaison = {};
    CreerToutesLesTables();
    InscrireToutesLesTables();
    CalendrierChoisi = 0;
    ParametresDeLaBase().SetChargement(true);
    // A Monday, from which week n starts 7 * (n - 1) days later: week 17 is 112 days on,
    // 21/12/2026.
    ParametresDeLaBase().SetPremiereDate(EncoderDate(2026, 8, 31));
    ParametresDeLaBase().SetJoursOuvres(kJoursOuvresParDefaut);
  }
  // The hooks hold lambdas that refer to locals of a finished test, so they are emptied before the
  // tables are released and before another test can reach them.
  void TearDown() override {
    Liaison = {};
    RessourcesCalendriers = {};
    ActualiserCalendriers = nullptr;
    MessageDlgDonnees = nullptr;
    CalendrierChoisi = 0;
    LibererToutesLesTables();
  }
  // Two classes (resources 1 and 2) on a calendar, one (3) on none.
  std::map<uint32_t, uint32_t> classes;
  // The lambdas read the map when they are called, so a test may fill classes after installing
  // them, once the record numbers are known.
  void InstallerClasses() {
    RessourcesCalendriers.CalendrierUtilise = [&](uint32_t c) {
      for (const auto& [r, cal] : classes)
        if (cal == c) return true;
      return false;
    };
    RessourcesCalendriers.RepointerCalendrier = [&](uint32_t ancien, uint32_t nouveau) {
      for (auto& [r, cal] : classes)
        if (cal == ancien) cal = nouveau;
    };
    RessourcesCalendriers.CalendrierDeRessource = [&](uint32_t r, uint32_t& c) {
      // The count test keeps an unknown resource from being added to the map by operator[], and
      // leaves the caller's number untouched.
      if (!classes.count(r)) return false;
      c = classes[r];
      return true;
    };
  }
};

TEST_F(Calendriers, DefaultCalendarNamesAndPeriods) {
  ASSERT_TRUE(CreerCalendriersParDefaut());
  ASSERT_EQ(NombreCalendriers(), 1);
  ASSERT_TRUE(XiPremier(TableCalendriers, 0));
  EXPECT_TRUE(EstCalendrierParDefaut());
  // One period for the whole year and four of 13 weeks, 4 * 13 = 52.
  EXPECT_EQ(NombrePeriodesCalendrier(false), 5);
  const char* attendues[] = {"[1..52]", "[1..13]", "[14..26]", "[27..39]", "[40..52]"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(TMethodesDomaine::EnTexte(TableCalendriers->Periodes[k]), attendues[k]);
  // The literal is split because an e right after \xE9 would be read as one more hexadecimal
  // digit.
  EXPECT_EQ(NomPeriodeCalendrier(0), "Ann\xE9" "e");
  EXPECT_EQ(NomPeriodeCalendrier(4), "Trimestre 4");

  // Kept now because a creation moves the cursor to the new record, as the next name check shows.
  const uint32_t defaut = XiNumeroCourant(TableCalendriers);
  EXPECT_TRUE(CreerCalendrier("Semestres en alternance", defaut));
  // The cut keeps the tenth character, a space, so later lookups have to spell the name with it.
  EXPECT_EQ(NomCalendrierCourant(), "Semestres ") << "cut to 10 characters";
  EXPECT_FALSE(CreerCalendrier("SEMESTRES ", 0)) << "names are unique whatever their case";
  EXPECT_EQ(NombreCalendriers(), 2);

  // A modification keeps the id; a period name of 13 characters cannot be stored.
  ASSERT_TRUE(ChercherCalendrierParNom("semestres "));
  TypeCalendrier c = *TableCalendriers;
  c.Periodes[1] = TypeDomaineHebdomadaire{};
  c.Periodes[1].Inclure(1, 26);
  c.NomsPeriodes[1][0] = 10;
  std::memcpy(c.NomsPeriodes[1] + 1, " Semestre1", 10);
  // A foreign id on purpose: the record must keep its own, 0, whatever the copy carries.
  c.Ident = 999;
  ASSERT_TRUE(ModifierCalendrier(c));
  EXPECT_EQ(TableCalendriers->Ident, 0);
  EXPECT_EQ(NomPeriodeCalendrier(1), " Semestre1");
  EXPECT_EQ(NombrePeriodesDuCalendrier(NumeroCalendriersTest("Semestres "), false), 5);
  TypeDomaineHebdomadaire d;
  // The stored name has a leading space and a capital, the one asked has trailing spaces and none:
  // neither difference prevents the match.
  EXPECT_TRUE(DomaineDePeriodeNommee("semestre1  ", "Semestres ", d));
  EXPECT_EQ(TMethodesDomaine::EnTexte(d), "[1..26]");
  EXPECT_FALSE(DomaineDePeriodeNommee("Trimestre 1", "Semestres ", d)) << "a default name is not a stored name";
  // The domain held [1..26] from the lookup before, so a failed lookup empties its result instead
  // of leaving the old one.
  EXPECT_TRUE(d.EstVide());
  uint8_t stocke[kTailleCalendrierStocke];
  std::memcpy(stocke, TamponCalendrierStocke, 0);
  c.NomsPeriodes[2][0] = 13;
  CalendrierMemoireVersStocke(&c, stocke, 0, 1);
  TypeCalendrier relu;
  EXPECT_FALSE(CalendrierStockeVersMemoire(stocke, &relu, 111, kOperationInsertion));

  // The default calendar keeps its name.
  ASSERT_TRUE(XiAllerA(TableCalendriers, defaut));
  EXPECT_TRUE(RenommerCalendrier("Autre"));
  EXPECT_EQ(NomCalendrier(defaut), "Autre") << "the table refuses nothing: the screen guards the default name";
}

TEST_F(Calendriers, StoredBytes) {
  // The default calendar in stored form, by hand.
  const std::string octets = velcor::test::Hex(
      "00 00 00 00 00 00 00 00 00 00 00 "
      "FE FF FF FF FF FF 1F  FE 3F 00 00 00 00 00  00 C0 FF 07 00 00 00  00 00 00 F8 FF 00 00  00 00 00 00 00 FF 1F") +
                             std::string(65, '\0');
  // 11 bytes of calendar name, five domains of 7 bytes and five period names of 13: 11 + 35 + 65 =
  // 111.
  ASSERT_EQ(octets.size(), 111u);
  ASSERT_TRUE(CreerCalendriersParDefaut());
  ASSERT_TRUE(XiPremier(TableCalendriers, 0));
  uint8_t stocke[kTailleCalendrierStocke] = {};
  CalendrierMemoireVersStocke(TableCalendriers, stocke, 111, 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stocke), 111), octets);
  // The third argument of the write becomes the id of the record in memory too, so writing changes
  // its source.
  EXPECT_EQ(TableCalendriers->Ident, 111);

  std::string autre = octets;
  autre.replace(0, 5, velcor::test::Hex("04 42 54 53 31"));
  // Period names start at 46, after the name and the domains, so 46 + 13 is the second one. Its
  // length byte counts the trailing space, which reading must keep.
  autre.replace(46 + 13, 4, velcor::test::Hex("03 53 31 20"));
  TypeCalendrier r;
  ASSERT_TRUE(CalendrierStockeVersMemoire(autre.data(), &r, 222, kOperationInsertion));
  EXPECT_EQ(r.Ident, 222);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(r.Nom + 1), r.Nom[0]), "BTS1");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(r.NomsPeriodes[1] + 1), r.NomsPeriodes[1][0]), "S1 ");
  // The name field has 11 bytes including its length, so 10 characters is the longest name and a
  // length of 11 makes the whole record unreadable.
  autre[0] = 11;
  EXPECT_FALSE(CalendrierStockeVersMemoire(autre.data(), &r, 222, kOperationInsertion));
}

TEST_F(Calendriers, DeletionRepointsClassesAndResetsTheChoiceLocally) {
  InstallerClasses();
  int actualisations = 0;
  ActualiserCalendriers = [&] { ++actualisations; };
  ASSERT_TRUE(CreerCalendriersParDefaut());
  ASSERT_TRUE(CreerCalendrier("BTS", 0));
  ASSERT_TRUE(CreerCalendrier("CAP", 0));
  const uint32_t defaut = NumeroCalendriersTest("");
  const uint32_t bts = NumeroCalendriersTest("BTS");
  classes = {{1, bts}, {2, bts}, {3, defaut}};
  CalendrierChoisi = bts;
  EXPECT_TRUE(CalendrierUtilise(bts));
  EXPECT_FALSE(CalendrierUtilise(NumeroCalendriersTest("CAP")));

  // Cleared so that refreshes caused by the creations above do not count: the deletion must cause
  // exactly one.
  actualisations = 0;
  EXPECT_TRUE(SupprimerCalendrier(bts));
  // Classes 1 and 2 move from the deleted calendar to the default one; class 3 was already there.
  EXPECT_EQ(classes, (std::map<uint32_t, uint32_t>{{1, defaut}, {2, defaut}, {3, defaut}}));
  EXPECT_EQ(CalendrierChoisi, 0u) << "the chosen calendar was the one deleted";
  EXPECT_EQ(actualisations, 1);
  EXPECT_EQ(NumeroCalendriersTest("BTS"), 0u);

  // The default calendar is never deleted; without it nothing is.
  CalendrierChoisi = defaut;
  // True does not mean deleted here: the count and the choice checked next are unchanged.
  EXPECT_TRUE(SupprimerCalendrier(defaut));
  EXPECT_EQ(NombreCalendriers(), 2);
  EXPECT_EQ(CalendrierChoisi, defaut);
  XiAllerA(TableCalendriers, defaut);
  // Removes the default record directly in the table, past the guard of SupprimerCalendrier. The
  // count falls from 2 to 1 and must stay there, since there is no calendar left to repoint
  // classes to.
  XiSupprimer(TableCalendriers);
  SupprimerCalendrier(NumeroCalendriersTest("CAP"));
  EXPECT_EQ(NombreCalendriers(), 1);
}

TEST_F(Calendriers, AServerDeletionResetsTheChoiceToo) {
  ASSERT_TRUE(CreerCalendriersParDefaut());
  ASSERT_TRUE(CreerCalendrier("BTS", 0));
  const uint32_t bts = NumeroCalendriersTest("BTS");
  CalendrierChoisi = bts;
  std::vector<std::pair<uint32_t, int32_t>> envois;
  // With this answer the deletion is sent as a command and the local table waits for the order
  // that comes back.
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t, const void*, bool, void*, int32_t) -> uint8_t {
    envois.push_back({c, p});
    return 1;
  };
  ASSERT_TRUE(XiAllerA(TableCalendriers, bts));
  // The server knows a record by its id, not by its local number, so the record gets one that can
  // be recognised in the command and in the order.
  TableCalendriers->Ident = 222;
  XiModifier(TableCalendriers);
  SupprimerCalendrierCourant();
  EXPECT_EQ(envois, (std::vector<std::pair<uint32_t, int32_t>>{{CM_SUPPRIMER_CALENDRIER, 222}}));
  EXPECT_EQ(NumeroCalendriersTest("BTS"), bts) << "nothing changes until the server's order";
  // The server's order deletes the record: no notification comes, the choice still falls back.
  MarquerBaseRecue();
  // Operation byte, table number, then id, both as 32-bit little-endian: DE is 222. The explicit
  // length of 4 keeps the zero bytes, which would otherwise end the string.
  const std::string ordre = velcor::test::Hex("02") + std::string("\x03\0\0\0", 4) + std::string("\xDE\0\0\0", 4);
  ASSERT_TRUE(RecevoirOrdreModification(ordre.data(), static_cast<int32_t>(ordre.size())));
  EXPECT_EQ(NumeroCalendriersTest("BTS"), 0u);
  EXPECT_EQ(CalendrierChoisi, 0u);

  // A creation on a model that does not exist sends nothing; a refused one keeps the current record.
  const uint32_t courant = XiNumeroCourant(TableCalendriers);
  EXPECT_FALSE(CreerCalendrier("X", 77));
  // Still the one deletion: the missing model is noticed before a command is sent.
  EXPECT_EQ(envois.size(), 1u);
  Liaison.EnvoyerCommandeServeur = [](uint32_t, int32_t, int32_t, const void*, bool, void*, int32_t) -> uint8_t {
    return 0;
  };
  EXPECT_FALSE(CreerCalendrier("X", 0));
  EXPECT_EQ(XiNumeroCourant(TableCalendriers), courant);
  // A refused creation must also unwind the command stack, or later commands would start nested in
  // it.
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
}

TEST_F(Calendriers, DeletingASelection) {
  InstallerClasses();
  ASSERT_TRUE(CreerCalendriersParDefaut());
  for (const char* n : {"A", "B", "C"}) ASSERT_TRUE(CreerCalendrier(n, 0));
  classes = {{1, NumeroCalendriersTest("A")}};
  std::vector<std::string> textes;
  int32_t reponse = kResultatOui;
  // The answer is read through a reference at each call, so the test changes the user's choice by
  // assigning reponse.
  MessageDlgDonnees = [&](const std::string& t, uint8_t genre, uint8_t boutons) {
    textes.push_back(t + "|" + std::to_string(genre) + "|" + std::to_string(boutons));
    return reponse;
  };
  // Each set returned belongs to the test, which frees it at the end.
  auto selection = [](std::initializer_list<uint32_t> numeros) {
    EnsembleCardinaux e;
    EnsembleInitialiser(e);
    for (uint32_t n : numeros) EnsembleAjouter(n, e);
    return e;
  };
  EnsembleCardinaux vide = selection({});
  EXPECT_FALSE(SupprimerCalendriersSelectionnes(vide));
  EnsembleCardinaux a = selection({NumeroCalendriersTest("A")});
  EXPECT_FALSE(SupprimerCalendriersSelectionnes(a));
  EnsembleCardinaux abc = selection({NumeroCalendriersTest("A"), NumeroCalendriersTest("B"), NumeroCalendriersTest("C")});
  // An answer other than kResultatOui cancels the whole deletion, including that of the unused
  // calendars: the default one and all three others remain.
  reponse = 7;
  EXPECT_FALSE(SupprimerCalendriersSelectionnes(abc));
  EXPECT_EQ(NombreCalendriers(), 4);
  reponse = kResultatOui;
  EXPECT_TRUE(SupprimerCalendriersSelectionnes(abc));
  // B and C go, 4 - 2 = 2; A stays because class 1 uses it.
  EXPECT_EQ(NombreCalendriers(), 2) << "the used calendar stays";
  EXPECT_NE(NumeroCalendriersTest("A"), 0u);
  // One message for A alone and one for each of the two tries on the three calendars; the empty
  // selection showed none.
  ASSERT_EQ(textes.size(), 3u);
  EXPECT_EQ(textes[0], "Suppression impossible : \r\nil est utilis\xE9 par des classes.|0|8");
  EXPECT_EQ(textes[1],
            "Un calendrier sur 3 est utilis\xE9 !\r\nVoulez-vous supprimer les autres ?|1|3");
  EnsembleLiberer(a);
  EnsembleLiberer(abc);
  EnsembleLiberer(vide);
}

TEST_F(Calendriers, WeekTexts) {
  EXPECT_EQ(TexteSemaine(1), "Semaine 1 (du 31/08/2026 au 05/09/2026)");
  // The week now ends on Friday instead of Saturday, for all the texts below.
  ParametresDeLaBase().SetJoursOuvres(62);
  EXPECT_EQ(TexteSemaine(17), "Semaine 17 (du 21/12/2026 au 25/12/2026)");
  EXPECT_EQ(TexteDatesSemaine(17, "dd/mm"), "du 21/12 au 25/12");
  EXPECT_EQ(DateFinSemaine(52), "27/08/2027");
  // Weeks run from 1 to 52; a number on either side gives an empty text, not a date.
  EXPECT_EQ(DateFinSemaine(0), "");
  EXPECT_EQ(DateFinSemaine(53), "");
  TypeDomaineHebdomadaire d{};
  d.Inclure(3, 5);
  // The last week of the domain decides: week 5 starts on 28/09/2026 and its Friday is 02/10.
  EXPECT_EQ(DateFinDomaine(d), "02/10/2026");

  InstallerClasses();
  ASSERT_TRUE(CreerCalendriersParDefaut());
  classes = {{1, NumeroCalendriersTest("")}};
  std::vector<std::string> lignes;
  ListerPeriodesCalendrierRessource(7, lignes);
  EXPECT_TRUE(lignes.empty());
  ListerPeriodesCalendrierRessource(1, lignes);
  ASSERT_EQ(lignes.size(), 5u);
  // Weeks 1 to 13: the thirteenth starts on 23/11/2026 and ends on Friday 27.
  EXPECT_EQ(lignes[1], "Trimestre 1 : 31 ao\xFB" "t au 27 nov. 26");
  int32_t periode = -1;
  d = TypeDomaineHebdomadaire{};
  d.Inclure(14, 26);
  EXPECT_TRUE(PeriodeCalendrierDuDomaine(d, 1, periode));
  // Index 0 is the whole year, so the second quarter, [14..26], is period 2.
  EXPECT_EQ(periode, 2);
  // An empty domain matches no period, and resource 7 has no calendar to search.
  EXPECT_FALSE(PeriodeCalendrierDuDomaine(kDomaineVide, 1, periode));
  EXPECT_FALSE(PeriodeCalendrierDuDomaine(d, 7, periode));
}

}  // namespace
