// Unavailabilities of resources and courses: the cut of a request, the room-group rules, limited
// access, the counters of a selection, the commands and the stored layouts.

#include "data/tables/Indisponibilites.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"

using velcor::test::Hex;

namespace {

// Sends one insertion notice per ident, the way a stored modification reaches a table. The stored
// buffer belongs to the table's descriptor and is reused for each record, so it is zeroed before
// remplir writes its bytes. Otherwise a byte set for one record, such as the protection of "P",
// could pass to the next. The second argument of remplir is the rank in the list, from 0.
void InsererIndisponibilitesTest(int32_t emplacement, std::initializer_list<int32_t> idents,
             const std::function<void(uint8_t*, int)>& remplir) {
  int k = 0;
  for (int32_t ident : idents) {
    NoticeModification notice;
    notice.Operation = kOperationInsertion;
    notice.NumeroTable = NumerosTables[emplacement];
    notice.Ident = ident;
    DescripteurTablePersistante* d = DescripteurTable(notice.NumeroTable);
    std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
    remplir(d->TamponStocke, k++);
    // A failed ASSERT returns from this helper only. The calling test goes on with the records
    // inserted so far.
    ASSERT_TRUE(AppliquerModificationTable(notice));
  }
}

TypeDomaineHebdomadaire SemainesIndisponibilitesTest(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int s : semaines) d.Inclure(s);
  return d;
}

// Weeks as text for the expected strings: weeks 1, 2 and 3 give "1,2,3" and an empty domain gives
// "". Only weeks 1 to 52 are looked at.
std::string TexteSemaines(const TypeDomaineHebdomadaire& d) {
  std::string s;
  for (int i = 1; i <= 52; ++i)
    if (d.Contient(i)) s += (s.empty() ? "" : ",") + std::to_string(i);
  return s;
}

// Days and slots count from 0, and both ends are included. Genre keeps its default, which the
// rules below treat as an unavailability; a test that wants a wish must set it.
DemandeIndisponibilite Demande(int32_t j1, int32_t j2, int32_t c1, int32_t c2,
                               TypeDomaineHebdomadaire semaines = SemainesIndisponibilitesTest({1, 2, 3})) {
  DemandeIndisponibilite d;
  d.Semaines = semaines;
  d.PremierJour = j1;
  d.DernierJour = j2;
  d.PremierCreneau = c1;
  d.DernierCreneau = c2;
  return d;
}

// Resources: 1 the teacher "T", 2 the room group "G" (two rooms), 3 and 4 its rooms "R1" and "R2",
// 5 the protected room "P". A week of 5 days of 10 slots. The interval editor records its calls and
// inserts what it adds.
class Indisponibilites : public ::testing::Test {
 protected:
  // The services, the geometry and the tables are globals shared by the tests, so they are put
  // back to a known state first. The version and the geometry are set before the tables are
  // created, and the tables must exist and be registered before any record is inserted through its
  // descriptor.
  void SetUp() override {
    Liaison = {};
    ServicesIndisponibilites = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    ServicesAccesLimites = {};
    VersionBaseCourante();
    Geometrie.JoursParSemaine = 5;
    Geometrie.CreneauxParJour = 10;
    Geometrie.PlacesParSemaine = 50;
    CreerToutesLesTables();
    InscrireToutesLesTables();
    // A stored ident is the record number times 560: ident 1680 is record 3. The tests pass record
    // numbers to the cursor calls and meet the idents again in what is sent to the server. The
    // name is a length byte at 81 followed by its characters; the teacher has 0 at 180, the group
    // and the rooms 5.
    InsererIndisponibilitesTest(kEmplacementRessources, {560, 1120, 1680, 2240, 2800}, [](uint8_t* o, int k) {
      const char* noms[] = {"T", "G", "R1", "R2", "P"};
      o[81] = static_cast<uint8_t>(std::strlen(noms[k]));
      std::memcpy(o + 82, noms[k], std::strlen(noms[k]));
      o[176] = static_cast<uint8_t>(k + 1);
      o[180] = k == 0 ? 0 : 5;
      o[184] = k == 1 ? 2 : 1;  // room count
      if (k == 4) o[188] = 1;   // protection
    });
    // Both relations name the group first, then one of its rooms, by stored ident. They are what
    // makes records 3 and 4 members of record 2 for the room-group rules.
    InsererIndisponibilitesTest(kEmplacementRelationsRessources, {12, 24}, [](uint8_t* o, int k) {
      const int32_t groupe = 1120, salle = k == 0 ? 1680 : 2240;
      std::memcpy(o, &groupe, 4);
      std::memcpy(o + 4, &salle, 4);
    });
    // Stands in for the interval editor. The call is noted before echec is looked at, so a refused
    // addition still shows in appels. The text is sign, owner, first-last slot and weeks:
    // "+1:2-5:1,2,3".
    ServicesIndisponibilites.AjouterIntervalle = [this](uint32_t p, int32_t e, uint8_t g,
                                                        const TypeDomaineHebdomadaire& s, uint32_t a, uint32_t b) {
      appels.push_back("+" + std::to_string(p) + ":" + std::to_string(a) + "-" + std::to_string(b) + ":" +
                       TexteSemaines(s));
      if (echec) return false;
      if (inserer) Ajouter(e == kEmplacementIndisponibilitesRessources ? TableIndisponibilitesRessources : TableIndisponibilitesCours,
              p, g, a, b, s);
      return true;
    };
    // Removal is only recorded: no interval leaves the table. A test that removes and then goes on
    // still has the earlier intervals in place.
    ServicesIndisponibilites.RetirerIntervalle = [this](uint32_t p, int32_t, uint8_t, const TypeDomaineHebdomadaire& s,
                                                        uint32_t a, uint32_t b) {
      appels.push_back("-" + std::to_string(p) + ":" + std::to_string(a) + "-" + std::to_string(b) + ":" +
                       TexteSemaines(s));
      return !echec;
    };
    Liaison.MarquerBaseModifiee = [this] { ++modifiee; };
  }
  // The services hold lambdas that captured this fixture, so they are emptied before it is
  // destroyed. The geometry goes back to its default for the tests of other fixtures.
  void TearDown() override {
    Liaison = {};
    ServicesIndisponibilites = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    LibererToutesLesTables();
    GeometrieParDefaut();
  }
  // Inserts straight into the table, without passing by the commands. Nothing is added to appels,
  // modifiee does not move and the group rules are not applied, which lets a test set up any
  // starting state.
  static void Ajouter(TypeIndisponibilite* table, uint32_t proprietaire, uint8_t genre, uint32_t a, uint32_t b,
                      const TypeDomaineHebdomadaire& s) {
    *table = TypeIndisponibilite{0, genre, proprietaire, a, b, s};
    ASSERT_TRUE(XiInserer(table));
  }
  // The single commands act on the current record of the resource table, so the cursor is moved
  // first. Clearing appels makes the next check see the calls of this request alone. EXPECT is
  // used because ASSERT cannot stand in a function that returns a value.
  uint8_t Sur(uint32_t ressource, bool ajouter, const DemandeIndisponibilite& d) {
    EXPECT_TRUE(XiAllerA(TableRessources, ressource));
    appels.clear();
    return ajouter ? AjouterIndisponibiliteRessource(d) : RetirerIndisponibiliteRessource(d);
  }
  std::vector<std::string> appels;
  // When true, the editor answers with a failure to additions and removals alike.
  bool echec = false;
  // When false, additions are recorded but the table stays as it was, so one request cannot change
  // the outcome of the next.
  bool inserer = true;
  int modifiee = 0;
};

// Slots are numbered through the week: day times 10 plus slot. Days 0 to 2 with slots 0 to 9 join
// up into 0-29, while slots 2 to 5 leave gaps between the days and give 2-5, 12-15 and 22-25.
// Bounds given in reverse are not reordered: day 3 from 8 to 1 gives 38 and 31.
TEST_F(Indisponibilites, ARequestIsCutIntoOneIntervalOrOnePerDay) {
  struct Cas {
    int32_t j1, j2, c1, c2;
    std::vector<std::pair<uint32_t, uint32_t>> intervalles;
  };
  const Cas cas[] = {
      {0, 2, 0, 9, {{0, 29}}},                     // whole days: one interval
      {0, 2, 2, 5, {{2, 5}, {12, 15}, {22, 25}}},  // the same days, slots 2 to 5: one per day
      {1, 1, 3, 7, {{13, 17}}},                    // one day
      {3, 4, 8, 1, {{38, 31}, {48, 41}}},          // per day, as asked
  };
  for (const Cas& c : cas) {
    std::vector<std::pair<uint32_t, uint32_t>> vus;
    for (const auto& i : DecouperDemande(Demande(c.j1, c.j2, c.c1, c.c2))) vus.push_back({i.Premier, i.Dernier});
    EXPECT_EQ(vus, c.intervalles) << c.j1 << "-" << c.j2 << " " << c.c1 << "-" << c.c2;
  }
  EXPECT_EQ(Sur(1, true, Demande(0, 2, 2, 5)), kIndispoFait);
  EXPECT_EQ(appels, (std::vector<std::string>{"+1:2-5:1,2,3", "+1:12-15:1,2,3", "+1:22-25:1,2,3"}));
  // Three intervals went to the editor, yet the base is marked once: the mark belongs to the
  // request, not to the interval.
  EXPECT_EQ(modifiee, 1);
  echec = true;
  EXPECT_EQ(Sur(1, false, Demande(0, 0, 0, 9)), kIndispoEchecEditeur);
  EXPECT_EQ(modifiee, 1);  // a failure leaves the base unmarked
}

TEST_F(Indisponibilites, AMemberRoomTakesOnlyWhatItsGroupHas) {
  // With no interval on the group nothing may be added. The answer is still "in part" rather than
  // a refusal, and the editor is not called.
  EXPECT_EQ(Sur(3, true, Demande(1, 1, 0, 5)), kIndispoFaitEnPartie);  // the group is free
  EXPECT_TRUE(appels.empty());
  Ajouter(TableIndisponibilitesRessources, 2, kGenreIndisponibilite, 0, 29, SemainesIndisponibilitesTest({1, 2, 3}));
  Ajouter(TableIndisponibilitesRessources, 2, kGenreIndisponibilite, 42, 43, SemainesIndisponibilitesTest({2, 5}));
  EXPECT_EQ(Sur(3, true, Demande(1, 1, 0, 5, SemainesIndisponibilitesTest({1, 2}))), kIndispoFait);  // inside the group's
  EXPECT_EQ(appels, (std::vector<std::string>{"+3:10-15:1,2"}));
  // Day 4 asks for slots 40 to 49 in weeks 1, 2 and 3. The group has 42-43 in weeks 2 and 5, so
  // both the slots and the weeks are intersected, which leaves 42-43 in week 2.
  EXPECT_EQ(Sur(4, true, Demande(4, 4, 0, 9)), kIndispoFaitEnPartie);  // only the overlap, common weeks
  EXPECT_EQ(appels, (std::vector<std::string>{"+4:42-43:2"}));
  // Per day, the group's interval as a rectangle: days 0 to 2, slots 0 to 9 covers slots 2 to 5.
  EXPECT_EQ(Sur(4, true, Demande(0, 3, 2, 5, SemainesIndisponibilitesTest({1}))), kIndispoFaitEnPartie);  // day 3 is free
  // The pieces of days 0 to 2 pass whole. Day 3 would be 32-35, where the group has nothing, so
  // that piece is dropped and the result is only partial.
  EXPECT_EQ(appels, (std::vector<std::string>{"+4:2-5:1", "+4:12-15:1", "+4:22-25:1"}));
  // Without day 3 every piece is covered by the group, and the same slots now count as fully done.
  EXPECT_EQ(Sur(4, true, Demande(0, 2, 2, 5, SemainesIndisponibilitesTest({1}))), kIndispoFait);
  // A wish is no unavailability: no rule.
  DemandeIndisponibilite voeu = Demande(4, 4, 0, 3);
  // The request covers 40-43 in three weeks although the group has only 42-43 in week 2 of these.
  // As a wish it goes to the editor uncut.
  voeu.Genre = kGenreVoeu;
  EXPECT_EQ(Sur(3, true, voeu), kIndispoFait);
  EXPECT_EQ(appels, (std::vector<std::string>{"+3:40-43:1,2,3"}));
}

// The counterpart of the rule for adding: a room may be unavailable only where its group is, so
// removing from the group must leave what its rooms still need.
TEST_F(Indisponibilites, AGroupKeepsTheWeeksItsRoomsAreUnavailable) {
  Ajouter(TableIndisponibilitesRessources, 3, kGenreIndisponibilite, 3, 4, SemainesIndisponibilitesTest({2, 7}));
  Ajouter(TableIndisponibilitesRessources, 4, kGenreIndisponibilite, 4, 5, SemainesIndisponibilitesTest({3}));
  // The request is cut wherever the weeks left to remove change. Slot 3 loses week 2 to room 3,
  // slot 4 loses weeks 2 and 3 to both rooms, slot 5 loses week 3 to room 4. Neighbouring slots
  // with the same weeks stay together, as in 0-2 and 6-9. Week 7 is not in the request and plays
  // no part.
  EXPECT_EQ(Sur(2, false, Demande(0, 0, 0, 9)), kIndispoFaitEnPartie);
  EXPECT_EQ(appels, (std::vector<std::string>{"-2:0-2:1,2,3", "-2:3-3:1,3", "-2:4-4:1", "-2:5-5:1,2",
                                              "-2:6-9:1,2,3"}));
  EXPECT_EQ(Sur(2, false, Demande(1, 1, 0, 9)), kIndispoFait);  // no member there
  EXPECT_EQ(appels, (std::vector<std::string>{"-2:10-19:1,2,3"}));
}

TEST_F(Indisponibilites, LimitedAccessAndSelections) {
  ServicesRessources.CodeUtilisateurConnecte = [] { return std::string("XYZ"); };
  // The protected room is refused before the editor is reached, so there is no call and no mark on
  // the base.
  EXPECT_EQ(Sur(5, true, Demande(0, 0, 0, 9)), kIndispoAccesLimite);
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(modifiee, 0);

  // Adding: the single rooms after the others; removing: the room groups after the others.
  inserer = false;
  // Room 3 can be done in full only if its group covers slots 0 and 1. With inserer false, the
  // addition below leaves no interval on room 3; one left there would hold back the group's
  // removal later in this test.
  Ajouter(TableIndisponibilitesRessources, 2, kGenreIndisponibilite, 0, 9, SemainesIndisponibilitesTest({1, 2, 3}));
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  // The selection is deliberately out of order. Adding must treat group 2 before room 3, so that
  // the room finds the group's interval; removing must treat the room first, so that it no longer
  // holds the group back.
  for (uint32_t r : {3u, 5u, 1u, 2u}) EnsembleAjouterEnFin(r, selection);
  appels.clear();
  CompteursIndisponibilites c = AjouterIndisponibiliteRessources(Demande(0, 0, 0, 1), selection);
  EXPECT_EQ(appels, (std::vector<std::string>{"+1:0-1:1,2,3", "+2:0-1:1,2,3", "+3:0-1:1,2,3"}));
  // The counters add up to the four resources selected: 1, 2 and 3 done, the protected 5 refused.
  // The refusal does not stop the others.
  EXPECT_EQ(c.Faits, 3);
  EXPECT_EQ(c.EnPartie, 0);
  EXPECT_EQ(c.Refuses, 1);
  appels.clear();
  c = RetirerIndisponibiliteRessources(Demande(0, 0, 0, 1), selection);
  EXPECT_EQ(appels.back(), "-2:0-1:1,2,3");  // the group last
  EXPECT_EQ(appels.front(), "-3:0-1:1,2,3");
  EnsembleLiberer(selection);
}

TEST_F(Indisponibilites, CommandsOfTheServerRoad) {
  std::vector<std::string> envois;
  // Outside exclusive mode the commands go to the server instead of the local editor.
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t n, const void* d, bool attente, void* r,
                                       int32_t capacite) -> uint8_t {
    // The data is binary and may hold zero bytes, so the string is built with its length. "w:"
    // marks a command sent with attente set.
    envois.push_back(std::to_string(c) + ":" + std::to_string(p) + ":" + (attente ? "w:" : "") +
                     std::string(static_cast<const char*>(d), static_cast<size_t>(n)));
    // The capacity tells the two answers apart: one result byte for a single resource, 12 bytes of
    // counters for a selection. The second answer is read back below as Faits 2 and EnPartie 1.
    if (capacite == 1) *static_cast<uint8_t*>(r) = 1;
    if (capacite == 12) std::memcpy(r, Hex("02 00 00 00 01 00 00 00 00 00 00 00").data(), 12);
    return 1;
  };
  ASSERT_TRUE(XiAllerA(TableRessources, 1));
  EXPECT_EQ(AjouterIndisponibiliteRessource(Demande(0, 2, 2, 5, SemainesIndisponibilitesTest({1}))), 1);  // the server's result
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  for (uint32_t r : {1u, 3u}) EnsembleAjouterEnFin(r, selection);
  const CompteursIndisponibilites c = RetirerIndisponibiliteRessources(Demande(0, 0, 0, 9, SemainesIndisponibilitesTest({1})), selection);
  EXPECT_EQ(c.Faits, 2);
  EXPECT_EQ(c.EnPartie, 1);
  EnsembleVider(selection);
  RetirerIndisponibiliteRessources(Demande(0, 0, 0, 9), selection);  // empty: nothing sent
  EnsembleLiberer(selection);
  EXPECT_TRUE(appels.empty());
  // Two commands for three calls: the empty selection left no trace.
  ASSERT_EQ(envois.size(), 2u);
  const std::string demande = Hex("01 02 00 00 00 00 00 00 00 00 00 00 02 00 00 00 02 00 00 00 05 00 00 00");
  // The parameter is the stored ident of the current resource, 560 for record 1. The command for a
  // selection has 0 there and is sent with attente.
  EXPECT_EQ(envois[0], std::to_string(CM_AJOUTER_INDISPONIBILITE_RESSOURCE) + ":560:" + demande);
  EXPECT_EQ(envois[1], std::to_string(CM_RETIRER_INDISPONIBILITE_RESSOURCES) + ":0:w:" +
                           Hex("01 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 09 00 00 00") +
                           Hex("02 00 00 00 30 02 00 00 90 06 00 00"));
}

// Copying and clearing every interval of an owner: both kinds, the destination's own intervals kept,
// the resources' cursor kept; on the server road only the command goes, with the owners' ids.
TEST_F(Indisponibilites, EveryIntervalOfAnOwnerIsCopiedOrCleared) {
  // Static, so that the lambda can use it without a capture and it stays valid should the
  // descriptor keep the lambda after the test. It must then be emptied at the start.
  static std::vector<std::string> notifications;
  notifications.clear();
  DescripteurTable(NumerosTables[kEmplacementIndisponibilitesRessources])->Notification2 =
      [](uint8_t operation, int32_t, int32_t ident) {
        notifications.push_back(std::to_string(operation) + ":" + std::to_string(ident));
      };
  Ajouter(TableIndisponibilitesRessources, 1, kGenreVoeu, 0, 1, SemainesIndisponibilitesTest({1}));
  Ajouter(TableIndisponibilitesRessources, 1, kGenreIndisponibilite, 3, 8, SemainesIndisponibilitesTest({4, 5}));
  Ajouter(TableIndisponibilitesRessources, 3, kGenreIndisponibilite, 10, 12, SemainesIndisponibilitesTest({2}));
  Ajouter(TableIndisponibilitesRessources, 2, kGenreIndisponibilite, 40, 41, SemainesIndisponibilitesTest({2}));
  // Walks the whole owner index and keeps one owner's intervals, in index order, as
  // "kind:first-last:weeks". It moves the cursor of the interval table.
  const auto intervalles = [](uint32_t proprietaire) {
    std::vector<std::string> v;
    for (bool b = XiPremier(TableIndisponibilitesRessources, kIndexIndisponibiliteProprietaire); b;
         b = XiSuivant(TableIndisponibilitesRessources, kIndexIndisponibiliteProprietaire))
      if (TableIndisponibilitesRessources->Proprietaire == proprietaire)
        v.push_back(std::to_string(TableIndisponibilitesRessources->Genre) + ":" +
                    std::to_string(TableIndisponibilitesRessources->Premier) + "-" +
                    std::to_string(TableIndisponibilitesRessources->Dernier) + ":" +
                    TexteSemaines(TableIndisponibilitesRessources->Semaines));
    return v;
  };
  // The cursor is set on a resource that takes no part in the copy or the clearing, so any move
  // that is not undone shows up in the checks.
  ASSERT_TRUE(XiAllerA(TableRessources, 4));

  // Takes the source before the destination. Both intervals of 1 join the one that 3 already had,
  // and the base is marked once for the two insertions.
  EXPECT_EQ(CopierIntervalles(kEmplacementIndisponibilitesRessources, 1, 3), 1);
  EXPECT_EQ(intervalles(3), (std::vector<std::string>{"0:0-1:1", "1:10-12:2", "1:3-8:4,5"}));
  EXPECT_EQ(intervalles(1).size(), 2u) << "the source keeps its own";
  EXPECT_EQ(notifications, (std::vector<std::string>{"0:0", "0:0"}));
  EXPECT_EQ(modifiee, 1);
  EXPECT_EQ(XiNumeroCourant(TableRessources), 4u);

  // The owner comes first here and the table second, the reverse of CopierIntervalles. Both are
  // plain numbers, so mind the order when calling them.
  EXPECT_EQ(ViderIntervalles(3, kEmplacementIndisponibilitesRessources), 1);
  EXPECT_TRUE(intervalles(3).empty());
  EXPECT_EQ(intervalles(2).size(), 1u) << "another owner's are left";
  // Two insertions by the copy and three deletions now make five.
  EXPECT_EQ(notifications.size(), 5u) << "each of the three deletions notified";
  EXPECT_EQ(notifications.back(), "2:0");
  EXPECT_EQ(modifiee, 2);
  EXPECT_EQ(XiNumeroCourant(TableRessources), 4u);

  // An owner that does not exist, or a table that holds no intervals: nothing done.
  EXPECT_EQ(CopierIntervalles(kEmplacementIndisponibilitesRessources, 1, 99), 0);
  EXPECT_EQ(CopierIntervalles(kEmplacementIndisponibilitesRessources, 99, 1), 0);
  EXPECT_EQ(ViderIntervalles(99, kEmplacementIndisponibilitesRessources), 0);
  EXPECT_EQ(ViderIntervalles(1, kEmplacementRessources), 0);
  EXPECT_EQ(intervalles(1).size(), 2u);
  EXPECT_EQ(modifiee, 2);

  // The server road: the command alone, its result byte answered, nothing changed here.
  std::vector<std::string> envois;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t n, const void* d, bool attente, void*,
                                       int32_t) -> uint8_t {
    envois.push_back(std::to_string(c) + ":" + std::to_string(p) + ":" + (attente ? "w:" : "") +
                     std::string(static_cast<const char*>(d), static_cast<size_t>(n)));
    // A value that the local road does not give in this test, so finding it again shows that the
    // server's byte is passed on as it came.
    return 7;
  };
  EXPECT_EQ(CopierIntervalles(kEmplacementIndisponibilitesRessources, 3, 2), 7);
  EXPECT_EQ(ViderIntervalles(1, kEmplacementIndisponibilitesRessources), 7);
  // The owner is looked up before anything is sent: 99 gives 0, not 7, and only two commands are
  // counted below.
  EXPECT_EQ(ViderIntervalles(99, kEmplacementIndisponibilitesRessources), 0);
  ASSERT_EQ(envois.size(), 2u);
  EXPECT_EQ(envois[0], std::to_string(CM_COPIER_INTERVALLES) + ":0:" + Hex("1E 00 00 00 90 06 00 00 60 04 00 00"));
  EXPECT_EQ(envois[1], std::to_string(CM_VIDER_INTERVALLES) + ":0:" + Hex("30 02 00 00 1E 00 00 00"));
  EXPECT_EQ(intervalles(1).size(), 2u);
}

// Copying and deleting a resource take its intervals along, through the resource commands' cascades.
TEST_F(Indisponibilites, AResourcesIntervalsFollowItsCopyAndDeletion) {
  Ajouter(TableIndisponibilitesRessources, 1, kGenreIndisponibilite, 3, 8, SemainesIndisponibilitesTest({4}));
  // An interval of another owner, to show that the copy and the deletion touch only resource 1's.
  Ajouter(TableIndisponibilitesRessources, 2, kGenreIndisponibilite, 5, 6, SemainesIndisponibilitesTest({4}));
  const auto proprietaires = [] {
    std::vector<uint32_t> v;
    for (bool b = XiPremier(TableIndisponibilitesRessources, kIndexIndisponibiliteProprietaire); b;
         b = XiSuivant(TableIndisponibilitesRessources, kIndexIndisponibiliteProprietaire))
      v.push_back(TableIndisponibilitesRessources->Proprietaire);
    return v;
  };
  ASSERT_TRUE(DupliquerRessourceDe(1, 0));
  // The count serves as the new record's number because nothing has been deleted yet: five
  // resources plus the copy give 6. After the deletion below the count would no longer do, hence
  // the saved value.
  const auto copie = static_cast<uint32_t>(XiNombre(TableRessources));  // the record added last
  ASSERT_EQ(copie, 6u);
  EXPECT_EQ(proprietaires(), (std::vector<uint32_t>{1, 2, copie}));
  ASSERT_TRUE(SupprimerRessourceDe(1));
  // The copy owns its interval: deleting the original takes one away and leaves the other, still
  // under number 6.
  EXPECT_EQ(proprietaires(), (std::vector<uint32_t>{2, copie}));
}

TEST_F(Indisponibilites, StoredIntervalsWalksAndCourses) {
  const std::string ecrit = Hex("30 02 00 00 00 00 00 00 0C 00 00 00 0F 00 00 00 0E 00 00 00 00 00 00 00");
  // 72 bytes are three slots of 24. The first, filled with FF, does not become a record. The
  // joined string is a temporary, but it lives until the call ends, so the pointer stays valid
  // during the read.
  LireEnregistrementsTable(NumerosTables[kEmplacementIndisponibilitesRessources],
                           reinterpret_cast<const uint8_t*>((std::string(24, '\xFF') + ecrit +
                                                             Hex("99 99 00 00 01 00 00 00 00 00 00 00 01 00 00 00 02 "
                                                                 "00 00 00 00 00 00 00"))
                                                                .data()),
                           72);
  ASSERT_EQ(XiNombre(TableIndisponibilitesRessources), 1);  // the second owner does not resolve
  ASSERT_TRUE(XiPremier(TableIndisponibilitesRessources, 0));
  EXPECT_EQ(TableIndisponibilitesRessources->Genre, kGenreVoeu);
  EXPECT_EQ(TexteSemaines(TableIndisponibilitesRessources->Semaines), "1,2,3");
  std::vector<uint8_t> octets;
  EcrireEnregistrementsTable(NumerosTables[kEmplacementIndisponibilitesRessources], octets);
  // The written table also starts with a slot of 24 bytes that is not a record, so the comparison
  // begins after it. Reading and writing give back the same bytes.
  EXPECT_EQ(std::string(octets.begin() + 24, octets.end()), ecrit);

  // Walks: by kind and weeks, the resource table kept on its resource.
  Ajouter(TableIndisponibilitesRessources, 1, kGenreIndisponibilite, 3, 8, SemainesIndisponibilitesTest({4}));
  Ajouter(TableIndisponibilitesRessources, 1, kGenreIndisponibilite, 20, 25, SemainesIndisponibilitesTest({5}));
  ASSERT_TRUE(XiAllerA(TableRessources, 1));
  std::vector<uint32_t> vus;
  // The callback moves the resource cursor to 4 on purpose; the walk must bring it back to 1. Of
  // the three intervals of resource 1, the wish at 12-15 fails on its kind and 3-8 on its week,
  // which leaves 20-25.
  ParcourirIndisponibilitesRessource([&](void*) {
    vus.push_back(TableIndisponibilitesRessources->Premier);
    XiAllerA(TableRessources, 4);
    return false;
  }, nullptr, kGenreIndisponibilite, SemainesIndisponibilitesTest({5}), false);
  EXPECT_EQ(vus, (std::vector<uint32_t>{20}));
  EXPECT_EQ(XiNumeroCourant(TableRessources), 1u);
  // Slot 4 lies in 3-8, unavailable in week 4. The call also keeps the slot asked for in
  // CreneauIndisponibleAffiche.
  EXPECT_EQ(TexteSemaines(SemainesIndisponiblesAuCreneau(4)), "4");
  EXPECT_EQ(CreneauIndisponibleAffiche, 4u);
  // Slot 12 is covered only by the wish at 12-15, and a wish does not make it unavailable.
  EXPECT_TRUE(SemainesIndisponiblesAuCreneau(12).EstVide());

  // A course's intervals belong to its whole course.
  ServicesIndisponibilites.CoursEntierCourant = [] { return 7u; };
  appels.clear();
  EXPECT_EQ(AjouterIndisponibiliteCours(Demande(0, 0, 0, 3)), kIndispoFait);
  EXPECT_EQ(appels, (std::vector<std::string>{"+7:0-3:1,2,3"}));
  ServicesIndisponibilites.CoursEnAccesLimite = [] { return true; };
  EXPECT_EQ(AjouterIndisponibiliteCours(Demande(0, 0, 0, 3)), kIndispoAccesLimite);

  // Before 3.0.0: 20 bytes, every interval an unavailability.
  LibererToutesLesTables();
  // The version is changed between freeing and creating the tables, so that they are built for the
  // old layout.
  VersionBase = {"", 2, 0, 90, 0};
  CreerToutesLesTables();
  InscrireToutesLesTables();
  // The interval read below names owner 560, so that resource must exist again before the read or
  // the owner would not resolve.
  InsererIndisponibilitesTest(kEmplacementRessources, {560}, [](uint8_t* o, int) {
    o[81] = 1;
    o[82] = 'T';
    o[176] = 1;
  });
  // The leading slot shrinks with the record: 20 bytes here, against 24 above. With no kind
  // stored, the interval is read as an unavailability.
  const std::string ancien = std::string(20, '\xFF') + Hex("30 02 00 00 0C 00 00 00 0F 00 00 00 0E 00 00 00 00 00 00 00");
  LireEnregistrementsTable(NumerosTables[kEmplacementIndisponibilitesRessources],
                           reinterpret_cast<const uint8_t*>(ancien.data()), ancien.size());
  ASSERT_TRUE(XiPremier(TableIndisponibilitesRessources, 0));
  EXPECT_EQ(TableIndisponibilitesRessources->Genre, kGenreIndisponibilite);
  EXPECT_EQ(TableIndisponibilitesRessources->Dernier, 15u);
  // The version is a global that TearDown does not restore, so the test puts it back itself.
  VersionBaseCourante();
}

}  // namespace
