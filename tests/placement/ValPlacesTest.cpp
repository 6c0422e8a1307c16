#include "placement/ValPlaces.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "BasePlacement.h"
#include "data/base/LibellesHeures.h"
#include "foundation/BitsSemaines.h"
#include "foundation/Mathematique.h"
#include "placement/EvalRess.h"
#include "placement/PoidsPlacement.h"

namespace velcor::test {

class ValeursDePlaces : public AvecBasePlacement {};

// An evaluator answering one cost everywhere.
class CoutFixe : public TEvalRess {
 public:
  explicit CoutFixe(int16_t cout) : cout_(cout) {}
  void Reinitialiser(int32_t) override {}
  void AjouterIndisponibilite(const TypeDomaineHebdomadaire&) override {}
  void AjouterCours(const TypeDomaineHebdomadaire&) override {}
  int16_t Evaluer(int32_t, int32_t, int32_t) override { return cout_; }

 private:
  int16_t cout_;
};

TEST_F(ValeursDePlaces, SaturatedValuesAndStickyImpossibleWeeks) {
  TValPlaces v(4, 2);
  CoutFixe impossible(-32767);
  v.AjouterCoutsTrous(impossible, S("[1]"), 2);
  EXPECT_EQ(v.SemainesRefusees(0), S("[1]")) << "-32767 makes the week impossible";
  EXPECT_EQ(v.SemainesRefusees(3), kDomaineVide) << "no start past the last place a course of 2 fits";
  CoutFixe bonus(500);
  v.AjouterCoutsTrous(bonus, S("[1..2]"), 2);
  v.AjouterValeur(0, S("[1]"), 0, 0, false, MD_VoeuCours, 32767);
  EXPECT_EQ(v.ValeurSemaine(0, 1), -32767) << "and it stays";
  EXPECT_EQ(v.ValeurSemaine(0, 2), 500);
  v.Remplir(0);
  EXPECT_EQ(v.ValeurSemaine(0, 2), 0);
  // 32-bit costs are brought within +-32766 instead of wrapping.
  v.AjouterValeur(0, S("[2]"), 0, 0, false, MD_VoeuCours, 50 * 1000);
  EXPECT_EQ(v.ValeurSemaine(0, 2), 32766);
  v.AjouterValeur(0, S("[3]"), 0, 0, false, MD_VoeuCours, -32768);
  EXPECT_EQ(v.ValeurSemaine(0, 3), -32766) << "never -32768";
  EXPECT_FALSE(v.SemainesRefusees(0).Contient(3));
  v.AjouterValeur(0, S("[3]"), 0, 0, false, MD_VoeuCours, -1);
  EXPECT_TRUE(v.SemainesRefusees(0).Contient(3)) << "the floor refuses";
  // The sticky values themselves: -32767 refuses the week at once, +32767 stays whatever follows.
  TValPlaces w(1, 2);
  w.AjouterValeur(0, S("[4]"), 0, 0, false, MD_VoeuCours, -32767);
  EXPECT_EQ(w.ValeurSemaine(0, 4), -32767);
  EXPECT_TRUE(w.SemainesRefusees(0).Contient(4)) << "an impossible week is refused";
  w.AjouterValeur(0, S("[5]"), 0, 0, false, MD_VoeuCours, 32767);
  w.AjouterValeur(0, S("[5]"), 0, 0, false, MD_VoeuCours, -30000);
  EXPECT_EQ(w.ValeurSemaine(0, 5), 32767) << "+32767 is sticky";
  EXPECT_FALSE(w.SemainesRefusees(0).Contient(5));
  w.AjouterValeur(0, S("[6]"), 0, 0, false, MD_VoeuCours, 30000);
  w.AjouterValeur(0, S("[6]"), 0, 0, false, MD_VoeuCours, 30000);
  EXPECT_EQ(w.ValeurSemaine(0, 6), 32767) << "the sum saturates";
  // Counters (kind 1): lowered, exhausted at 0; a refused week is no longer counted.
  TValPlaces c(2, 1);
  c.Remplir(3);
  TypeDomaineHebdomadaire epuisees;
  c.Decompter(0, S("[1..2]"), 2, epuisees);
  EXPECT_EQ(epuisees, kDomaineVide);
  c.Decompter(0, S("[2..3]"), 2, epuisees);
  EXPECT_EQ(epuisees, S("[2]"));
  EXPECT_EQ(c.Compteur(0, 3), 1);
  c.AjouterValeur(0, S("[1..3]"), 0, 0, false, MD_Occupation, 258);
  EXPECT_EQ(c.Compteur(0, 1), 3) << "low byte added";
  EXPECT_EQ(c.Compteur(0, 2), 0) << "refused";
  c.Repliquer();
  EXPECT_EQ(c.SemainesRefusees(1), S("[2]"));
  EXPECT_EQ(c.Compteur(1, 1), 3);
  v.Fusionner(c);
  EXPECT_EQ(v.SemainesRefusees(1), S("[2]"));
}

// Refusals merge from every place that holds some, below and past the 64th place, counters run out
// included; a table cleared by days keeps the other days, and exports nothing for them when told.
TEST_F(ValeursDePlaces, RefusalsMergedEverywhereAndDaysClearedApart) {
  TValPlaces v(100, 2), refus(100, 1), compteurs(100, 1);
  refus.BloquerSemaines(3, S("[1]"), 0, 0, false, MD_Occupation);
  refus.BloquerSemaines(70, S("[2]"), 0, 0, false, MD_Occupation);
  compteurs.Remplir(1);
  TypeDomaineHebdomadaire epuisees;
  compteurs.Decompter(90, S("[5]"), 1, epuisees);
  v.Fusionner(refus);
  v.Fusionner(compteurs);
  EXPECT_EQ(v.SemainesRefusees(3), S("[1]"));
  EXPECT_EQ(v.SemainesRefusees(70), S("[2]"));
  EXPECT_EQ(v.SemainesRefusees(90), S("[5]"));
  EXPECT_EQ(v.SemainesRefusees(4), kDomaineVide);
  compteurs.RemettreCompteurs(1);
  v.Remplir(0);
  v.Fusionner(compteurs);
  EXPECT_EQ(v.SemainesRefusees(90), kDomaineVide) << "counters set again refuse nothing";
  // Counters set again on day 9 only (places 90 to 99): day 7 keeps its own, unmarked.
  compteurs.Decompter(75, S("[5]"), 1, epuisees);
  compteurs.Decompter(95, S("[5]"), 1, epuisees);
  compteurs.RemettreCompteurs(2, 1u << 9, 10);
  EXPECT_EQ(compteurs.Compteur(95, 5), 2);
  EXPECT_EQ(compteurs.SemainesRefusees(95), kDomaineVide);
  EXPECT_EQ(compteurs.Compteur(75, 5), 0);
  EXPECT_EQ(compteurs.SemainesRefusees(75), S("[5]"));
  v.Fusionner(compteurs);
  EXPECT_EQ(v.SemainesRefusees(75), kDomaineVide) << "no longer marked as refusing";
  // Days of 10 slots: day 1 cleared, days 0 and 2 kept.
  for (int32_t p : {5, 15, 25}) v.AjouterValeur(p, S("[1..2]"), 0, 0, false, MD_VoeuCours, 7);
  v.BloquerSemaines(15, S("[3]"), 0, 0, false, MD_Occupation);
  v.ViderJours(0b010, 10);
  EXPECT_EQ(v.ValeurSemaine(5, 1), 7);
  EXPECT_EQ(v.ValeurSemaine(15, 1), 0);
  EXPECT_EQ(v.SemainesRefusees(15), kDomaineVide);
  EXPECT_EQ(v.ValeurSemaine(25, 2), 7);
  std::vector<PlacePart> places;
  std::vector<int16_t> valeurs;
  v.ExporterContribution(S("[1..2]"), places, valeurs, 0b100, 10);
  // Day 2 only: one value for both weeks of place 25; the places adding nothing are left out.
  EXPECT_EQ(places, (std::vector<PlacePart>{{0, 7, 25, 7}}));
  EXPECT_TRUE(valeurs.empty());
  // Days 0 and 2, place 25's weeks now apart, a week refused at place 27 with no value.
  v.AjouterValeur(25, S("[2]"), 0, 0, false, MD_VoeuCours, 3);
  v.BloquerSemaines(27, S("[1]"), 0, 0, false, MD_Occupation);
  v.ExporterContribution(S("[1..2]"), places, valeurs, 0b101, 10);
  EXPECT_EQ(places, (std::vector<PlacePart>{{0, 7, 5, 7},
                                             {kValeursParSemaine, 10, 25, 0},
                                             {bits_semaines::Brut(S("[1]")), 0, 27, 0}}));
  EXPECT_EQ(valeurs, (std::vector<int16_t>{7, 10}));
}

TEST_F(ValeursDePlaces, WeeksKeptByPreferenceTiersThenNeighbours) {
  TValPlaces v(1, 2);
  // Equal values: the preferred week 5 kept, then the tier completed next to kept weeks.
  auto c = v.ChoisirSemaines(0, S("[3..10]"), S("[5]"), 3);
  EXPECT_EQ(c.Retenues, S("[4..6]"));
  EXPECT_EQ(c.Preferees, 1);
  // Weeks between two kept ones first; week 1 counts its missing side as kept.
  c = v.ChoisirSemaines(0, S("[1..10]"), S("[2,4,8]"), 5);
  EXPECT_EQ(c.Retenues, S("[1..4,8]"));
  c = v.ChoisirSemaines(0, S("[2..10]"), kDomaineVide, 3);
  EXPECT_EQ(c.Retenues, S("[2..4]")) << "nothing kept yet: by week number";
  // Tiers by value, whole tiers while they fit.
  v.AjouterValeur(0, S("[2]"), 0, 0, false, MD_VoeuCours, 5);
  v.AjouterValeur(0, S("[3..4]"), 0, 0, false, MD_VoeuCours, 3);
  c = v.ChoisirSemaines(0, S("[1..6]"), kDomaineVide, 3);
  EXPECT_EQ(c.Retenues, S("[2..4]"));
  EXPECT_EQ(c.Valeur, 11);
  // More preferred weeks than required: chosen among them.
  c = v.ChoisirSemaines(0, S("[1..6]"), S("[1,3,6]"), 2);
  EXPECT_EQ(c.Preferees, 2);
  EXPECT_EQ(c.Retenues, S("[1,3]"));
  // Fewer candidate weeks than required, some at the floor: the search ends.
  v.AjouterValeur(0, S("[7]"), 0, 0, false, MD_VoeuCours, -32768);
  c = v.ChoisirSemaines(0, S("[7..8]"), kDomaineVide, 5);
  EXPECT_EQ(c.Retenues, S("[7..8]"));
}

TEST_F(ValeursDePlaces, BestPlaceTieBreaks) {
  struct Cas {
    const char* nom;
    std::vector<uint32_t> courantes;
    bool demiJournee;
    uint32_t attendue;
  } cas[] = {
      {"earliest slot", {}, false, 2},
      {"the current place", {13}, false, 13},
      {"nearest to the half-day", {}, true, 13},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    OptionsPlacementCalcul.RegrouperAutourDemiJournee = k.demiJournee;
    TValPlaces v(20, 2);
    for (int p = 0; p < 20; ++p)
      if (p != 2 && p != 13) v.BloquerSemaines(p, S("[1..52]"), 0, 0, false, MD_Occupation);
    // Places 2 and 13 (slot 3 of day 1) both free on weeks 1..4 with equal values; duration 2.
    const auto m = v.ChoisirMeilleurePlace(S("[1..4]"), 4, k.courantes, 2, kDomaineVide);
    EXPECT_EQ(m.Place, k.attendue);
    EXPECT_EQ(m.Faisables, 2);
    EXPECT_EQ(m.Valeur, 0);
    EXPECT_EQ(m.SecondeValeur, 0);
  }
  // A better value wins; no place with enough weeks gives no best value.
  TValPlaces v(3, 2);
  v.AjouterValeur(1, S("[1..2]"), 0, 0, false, MD_VoeuCours, 10);
  auto m = v.ChoisirMeilleurePlace(S("[1..2]"), 2, {}, 1, kDomaineVide);
  EXPECT_EQ(m.Place, 1u);
  EXPECT_EQ(m.Valeur, 20);
  EXPECT_EQ(m.SecondeValeur, 0);
  EXPECT_EQ(v.ValeurPlace(1), 20);
  v.BloquerSemaines(0, S("[2]"), 0, 0, false, MD_Occupation);
  v.BloquerSemaines(1, S("[2]"), 0, 0, false, MD_Occupation);
  v.BloquerSemaines(2, S("[2]"), 0, 0, false, MD_Occupation);
  m = v.ChoisirMeilleurePlace(S("[1..2]"), 2, {}, 1, kDomaineVide);
  EXPECT_EQ(m.Valeur, TMethodesMathematique::kMoinsInfini);
  EXPECT_EQ(m.Faisables, 0);
}

// The best place and the second best value met over the days as over the places, one by one: a later
// day's better place keeps the first day's best as the second value, a later day's equal value is the
// second while the place met first stays best, and a place with fewer free weeks than one met before
// it is left out and valued 0 (three days of two slots, weeks 1 and 2 asked).
TEST_F(ValeursDePlaces, BestAndSecondValueOverTheDays) {
  Grille(3, 2, 1);
  struct Cas {
    const char* Quoi;
    int32_t Voeux[6];
    std::set<int32_t> SansSemaine2;
    uint32_t Place;
    int32_t Valeur, Seconde, Faisables;
    int32_t ValeursPlaces[6];
  };
  const Cas cas[] = {
      {"a better place on a later day", {7, 1, 9, 2, 0, 0}, {}, 2, 18, 14, 6, {14, 2, 18, 4, 0, 0}},
      {"an equal value on a later day", {5, 3, 7, 1, 6, 7}, {}, 2, 14, 14, 6, {10, 6, 14, 2, 12, 14}},
      {"fewer free weeks before and after", {4, 8, 1, 2, 9, 9}, {0, 1, 4, 5}, 3, 4, 2, 2, {4, 8, 2, 4, 0, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    TValPlaces v(6, 2);
    for (int32_t p = 0; p < 6; ++p) {
      if (c.SansSemaine2.count(p) != 0) v.BloquerSemaines(p, S("[2]"), 0, 0, false, MD_Occupation);
      v.AjouterValeur(p, S("[1..2]"), 0, 0, false, MD_VoeuCours, c.Voeux[p]);
    }
    const auto m = v.ChoisirMeilleurePlace(S("[1..2]"), 2, {}, 1, kDomaineVide);
    EXPECT_EQ(m.Place, c.Place);
    EXPECT_EQ(m.Valeur, c.Valeur);
    EXPECT_EQ(m.SecondeValeur, c.Seconde);
    EXPECT_EQ(m.Faisables, c.Faisables);
    for (int32_t p = 0; p < 6; ++p) EXPECT_EQ(v.ValeurPlace(p), c.ValeursPlaces[p]) << p;
  }
}

// Parts added without saturation: a single value for every week and values week by week, on the
// places of the days asked only; a week whose sum wraps to -32768 is read as the choice reads it
// (-32766), whether the place's weeks are all free or not, and the week values are those added.
TEST_F(ValeursDePlaces, PartsAddedOnTheirDaysAndReadByTheChoice) {
  TValPlaces v(3, 2);  // one place a day
  const TypeDomaineHebdomadaire semaines = S("[1..3]");
  // Every week at -32767 on place 0 and 7 on places 1 and 2; then weeks 1..3 at -1, 0, 5 on place 0.
  const std::vector<PlacePart> uniques{{0, 0, 0, -32767}, {0, 0, 1, 7}, {0, 0, 2, 7}};
  const std::vector<PlacePart> parSemaine{{kValeursParSemaine, 0, 0, 0}};
  const std::vector<int16_t> valeursParSemaine{-1, 0, 5};
  struct Cas {
    const char* Quoi;
    uint32_t Jours;        // days the single values are added on
    bool AutreSemaine;     // week 2 of place 0 refused
    int32_t Place0, Place2;  // the places' values read by the choice
  };
  const Cas cas[] = {
      {"every day", ~0u, false, -32766 - 32767 - 32762, 21},
      {"day 2 left out", 0b011, false, -32766 - 32767 - 32762, 0},
      {"a week of place 0 refused", ~0u, true, -32766 - 32762, 21},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    v.Remplir(0);
    v.AjouterContribution(semaines, uniques.data(), uniques.size(), nullptr, c.Jours, 1);
    v.AjouterContribution(semaines, parSemaine.data(), parSemaine.size(), valeursParSemaine.data());
    if (c.AutreSemaine) v.BloquerSemaines(0, S("[2]"), 0, 0, false, MD_Occupation);
    v.ChoisirMeilleurePlace(semaines, 3, {}, 1, kDomaineVide);
    EXPECT_EQ(v.ValeurPlace(0), c.Place0);
    EXPECT_EQ(v.ValeurPlace(2), c.Place2);
    EXPECT_EQ(v.ValeurSemaine(0, 1), -32768);
    EXPECT_EQ(v.ValeurSemaine(0, 3), -32762);
    EXPECT_EQ(v.ValeurSemaine(2, 4), 0) << "outside the part's weeks";
  }
}

// A part's places of the days asked only, each taking its own values week by week (those of the
// places passed over skipped), its refusals joined and its bounds added: the days' runs found along
// the places, or read from where they begin.
TEST_F(ValeursDePlaces, PartValuesWeekByWeekFollowTheirPlaces) {
  const TypeDomaineHebdomadaire semaines = S("[1..2]");
  const std::vector<PlacePart> part{{kValeursParSemaine, 4, 0, 0},
                                    {bits_semaines::Brut(S("[1]")), 0, 1, 0},
                                    {kValeursParSemaine | bits_semaines::Brut(S("[1]")), 5, 2, 0},
                                    {kValeursParSemaine, 6, 3, 0}};
  const std::vector<int16_t> valeurs{1, 2, 3, 4, 5, 6};
  const JoursPart jours = JoursPart::De(part.data(), part.size(), 1, 2);
  for (const JoursPart* index : {static_cast<const JoursPart*>(nullptr), &jours}) {
    SCOPED_TRACE(index != nullptr ? "runs read" : "runs found");
    TValPlaces v(4, 2);  // one place a day
    v.AjouterContribution(semaines, part.data(), part.size(), valeurs.data(), 0b1100, 1, index);
    EXPECT_EQ(v.ValeurSemaine(0, 1), 0) << "day 0 left out";
    EXPECT_EQ(v.SemainesRefusees(1), kDomaineVide) << "day 1 left out";
    EXPECT_EQ(v.SemainesRefusees(2), S("[1]"));
    EXPECT_EQ(v.ValeurSemaine(2, 2), 4);
    EXPECT_EQ(v.ValeurSemaine(3, 1), 5);
    EXPECT_EQ(v.ValeurSemaine(3, 2), 6);
    EXPECT_FALSE(v.BorneDepassee());
    const std::vector<PlacePart> grande{{0, 32767, 3, 0}};
    v.AjouterContribution(semaines, grande.data(), grande.size(), nullptr);
    EXPECT_TRUE(v.BorneDepassee()) << "the bounds add up";
  }
}

// The places of a part that refuse its weeks and add nothing else go to their day's mask, the others
// stay in the runs; written out, they are the part again; added through the masks and runs on any
// days, whole, or on a grid other than the runs' own, they leave every place as the whole list does.
TEST_F(ValeursDePlaces, PartMasksAddWhatTheirPlacesAdd) {
  const TypeDomaineHebdomadaire semaines = S("[1..2]");
  const uint64_t refus = bits_semaines::Brut(semaines);
  const std::vector<PlacePart> part{{refus, 0, 0, 0},
                                    {0, 3, 1, 7},
                                    {refus, 0, 2, 0},
                                    {refus, 0, 3, 0},
                                    {kValeursParSemaine | refus, 2, 4, 0},
                                    {bits_semaines::Brut(S("[2]")), 0, 5, 0}};
  const std::vector<int16_t> valeurs{-3, 9};
  std::vector<PlacePart> gardees;
  const JoursPart jours = JoursPart::De(part.data(), part.size(), 2, 2, refus, &gardees);
  EXPECT_EQ(gardees, (std::vector<PlacePart>{part[1], part[4], part[5]}));
  EXPECT_EQ(jours.Refus, refus);
  EXPECT_EQ(jours.Masques[0], 0b01u);
  EXPECT_EQ(jours.Masques[1], 0b11u);
  EXPECT_EQ(jours.Masques[2], 0u) << "a place with values week by week, another refusal";
  std::vector<PlacePart> deplies;
  jours.Deplier(gardees.data(), gardees.size(), deplies);
  EXPECT_EQ(deplies, part);
  struct Cas {
    uint32_t Jours;
    int32_t Creneaux;
  };
  for (const Cas& c : {Cas{~0u, 0}, Cas{0b010, 2}, Cas{0b101, 2}, Cas{0b10, 1}, Cas{0b110001, 1}}) {
    SCOPED_TRACE(testing::Message() << "days " << c.Jours << " of " << c.Creneaux << " slots");
    TValPlaces attendu(6, 2), v(6, 2);
    attendu.AjouterContribution(semaines, part.data(), part.size(), valeurs.data(), c.Jours, c.Creneaux);
    v.AjouterContribution(semaines, gardees.data(), gardees.size(), valeurs.data(), c.Jours, c.Creneaux, &jours);
    for (int32_t p = 0; p < 6; ++p) {
      EXPECT_EQ(v.SemainesRefusees(p), attendu.SemainesRefusees(p)) << p;
      for (int32_t w = 1; w <= 3; ++w) EXPECT_EQ(v.ValeurSemaine(p, w), attendu.ValeurSemaine(p, w)) << p << " " << w;
    }
  }
}

// A table filled with 0 again holds what a new table holds at every place, whatever reads or writes a
// place first: a choice over the days, a refusal, a part on some days, a value and the bound, days
// left out and read from a kept choice then completed, with or without parts, beside a day no part
// comes to. Each case runs on a new table and on one that
// held other values, refusals, bounds and a choice before it was filled; both must read the same.
TEST_F(ValeursDePlaces, TableFilledAgainReadsAsNewWhateverComesFirst) {
  Grille(3, 4, 2);
  const TypeDomaineHebdomadaire semaines = S("[1..4]");
  const std::vector<PlacePart> part{{0, 3, 1, 5}, {bits_semaines::Brut(S("[2]")), 0, 5, 0}, {0, 2, 6, -4},
                                    {0, 9, 9, 8}, {0, 1, 11, 2}};
  auto choisir = [&](TValPlaces& v) { return v.ChoisirMeilleurePlace(semaines, 4, {}, 1, kDomaineVide); };
  struct Cas {
    const char* Quoi;
    std::function<void(TValPlaces&, ChoixGarde&, std::vector<TValPlaces::MeilleurePlace>&)> Faire;
  };
  const Cas cas[] = {
      {"a choice", [&](TValPlaces& v, ChoixGarde&, auto& m) { m.push_back(choisir(v)); }},
      {"a refusal, then a choice",
       [&](TValPlaces& v, ChoixGarde&, auto& m) {
         v.BloquerSemaines(3, S("[2]"), 0, 0, false, MD_Occupation);
         m.push_back(choisir(v));
       }},
      {"a part on day 1, then a choice",
       [&](TValPlaces& v, ChoixGarde&, auto& m) {
         v.AjouterContribution(semaines, part.data(), part.size(), nullptr, 0b010, 4);
         m.push_back(choisir(v));
       }},
      {"a value, then the bound",
       [&](TValPlaces& v, ChoixGarde&, auto& m) {
         v.AjouterValeur(7, S("[1..2]"), 0, 0, false, MD_VoeuCours, 6);
         m.push_back({0, {}, v.BorneDepassee() ? 1 : 0});
       }},
      {"day 0 left out and read from the kept choice",
       [&](TValPlaces& v, ChoixGarde& choix, auto& m) {
         // The kept choice made with the part on every day, then the part added on days 1 and 2 only.
         TValPlaces avant(12, 2);
         avant.AjouterContribution(semaines, part.data(), part.size(), nullptr);
         avant.DifererJours(0, nullptr, 0, &choix, false);
         m.push_back(choisir(avant));
         v.AjouterContribution(semaines, part.data(), part.size(), nullptr, 0b110, 4);
         const PartDifferee differee{part.data(), part.size(), nullptr, bits_semaines::Brut(semaines), 0b001};
         v.DifererJours(0b001, &differee, 1, &choix, true);
         m.push_back(choisir(v));
       }},
      {"day 0 without parts read from the kept choice, day 2 by no part",
       [&](TValPlaces& v, ChoixGarde& choix, auto& m) {
         TValPlaces avant(12, 2);
         avant.AjouterContribution(semaines, part.data(), part.size(), nullptr, 0b110, 4);
         avant.DifererJours(0, nullptr, 0, &choix, false);
         m.push_back(choisir(avant));
         v.AjouterContribution(semaines, part.data(), part.size(), nullptr, 0b010, 4);
         v.DifererJours(0b001, nullptr, 0, &choix, true);
         m.push_back(choisir(v));
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    TValPlaces neuve(12, 2), remplie(12, 2);
    for (int32_t p = 0; p < 12; ++p) {
      remplie.AjouterValeur(p, S("[1..52]"), 0, 0, false, MD_VoeuCours, 900 + p);
      remplie.BloquerSemaines(p, S("[3]"), 0, 0, false, MD_Occupation);
    }
    const PlacePart grande{0, 40000, 4, 0};
    remplie.AjouterContribution(semaines, &grande, 1, nullptr);
    choisir(remplie);
    remplie.Remplir(0);
    ChoixGarde choixNeuve, choixRemplie;
    std::vector<TValPlaces::MeilleurePlace> mNeuve, mRemplie;
    c.Faire(neuve, choixNeuve, mNeuve);
    c.Faire(remplie, choixRemplie, mRemplie);
    ASSERT_EQ(mNeuve.size(), mRemplie.size());
    for (size_t i = 0; i < mNeuve.size(); ++i) {
      EXPECT_EQ(mNeuve[i].Place, mRemplie[i].Place);
      EXPECT_EQ(mNeuve[i].Valeur, mRemplie[i].Valeur);
      EXPECT_EQ(mNeuve[i].SecondeValeur, mRemplie[i].SecondeValeur);
      EXPECT_EQ(mNeuve[i].Faisables, mRemplie[i].Faisables);
    }
    // The places' values first (those of the days read from a kept choice without completing them),
    // then everything else.
    for (int32_t p = 0; p < 12; ++p) EXPECT_EQ(neuve.ValeurPlace(p), remplie.ValeurPlace(p)) << p;
    EXPECT_EQ(neuve.BorneDepassee(), remplie.BorneDepassee());
    for (int32_t p = 0; p < 12; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(neuve.SemainesRefusees(p), remplie.SemainesRefusees(p));
      EXPECT_EQ(neuve.SemainesRetenues(p), remplie.SemainesRetenues(p));
      EXPECT_EQ(neuve.PlacePossible(p), remplie.PlacePossible(p));
      EXPECT_EQ(neuve.ValeurPlace(p), remplie.ValeurPlace(p));
      for (int w = 1; w <= 52; ++w) EXPECT_EQ(neuve.ValeurSemaine(p, w), remplie.ValeurSemaine(p, w)) << w;
    }
  }
}

// The choice sums a place's free weeks with the parts' values waiting beside them, whichever weeks of
// the 52 are asked (the last weeks, weeks of every group of eight), a sum wrapped to -32768 read as the
// floor, -32766.
TEST_F(ValeursDePlaces, ChoiceSumsEveryWeekAskedWithWhatWaits) {
  Grille(1, 2, 1);
  const char* const cas[] = {"[1..52]", "[45..52]", "[48..52]", "[1..47]", "[3,17,46..47,50,52]"};
  for (const char* texte : cas) {
    SCOPED_TRACE(texte);
    const TypeDomaineHebdomadaire semaines = S(texte);
    TValPlaces v(2, 2);
    v.BloquerSemaines(1, S("[1..52]"), 0, 0, false, MD_Occupation);
    auto avant = [](int w) { return w == 50 ? -32000 : (w * 37) % 200 - 100; };
    for (int w = 1; w <= 52; ++w)
      v.AjouterValeur(0, bits_semaines::Domaine(uint64_t{1} << w), 0, 0, false, MD_VoeuCours, avant(w));
    const std::vector<PlacePart> part{{0, 768, 0, -768}};
    v.AjouterContribution(semaines, part.data(), part.size(), nullptr);
    int32_t attendue = 0;
    for (int w = 1; w <= 52; ++w)
      if (semaines.Contient(w)) attendue += avant(w) - 768 == -32768 ? -32766 : avant(w) - 768;
    const auto m = v.ChoisirMeilleurePlace(semaines, TMethodesDomaine::NombreSemaines(semaines), {}, 1, kDomaineVide);
    EXPECT_EQ(m.Place, 0u);
    EXPECT_EQ(m.Valeur, attendue);
    EXPECT_EQ(v.ValeurPlace(0), attendue);
    EXPECT_EQ(v.ValeurSemaine(0, 45), semaines.Contient(45) ? avant(45) - 768 : avant(45));
  }
}

// The bound check finds a bound past 32766 whatever raised it there (values, counts, gap costs, a
// part), on a copy too, and none once the table is filled again.
TEST_F(ValeursDePlaces, BoundsPastTheCapFoundWhateverRaisedThem) {
  const std::vector<PlacePart> part{{0, 20000, 3, 1}};
  CoutFixe cout(20000);
  struct Cas {
    const char* Quoi;
    std::function<void(TValPlaces&)> Faire;
  };
  const Cas cas[] = {
      {"a value, then another", [](TValPlaces& v) { v.AjouterValeur(2, S("[1]"), 0, 0, false, MD_VoeuCours, 20000); }},
      {"a count", [](TValPlaces& v) {
         TypeDomaineHebdomadaire epuisees;
         v.Decompter(2, S("[1]"), 20000, epuisees);
       }},
      {"gap costs", [&](TValPlaces& v) { v.AjouterCoutsTrous(cout, S("[1]"), 1); }},
      {"a part", [&](TValPlaces& v) { v.AjouterContribution(S("[1]"), part.data(), part.size(), nullptr); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    TValPlaces v(4, 2);
    v.AjouterValeur(3, S("[2]"), 0, 0, false, MD_VoeuCours, 20000);
    EXPECT_FALSE(v.BorneDepassee());
    c.Faire(v);
    if (!v.BorneDepassee()) c.Faire(v);
    EXPECT_TRUE(v.BorneDepassee());
    EXPECT_TRUE(TValPlaces(v).BorneDepassee()) << "a copy";
    v.Remplir(0);
    EXPECT_FALSE(v.BorneDepassee());
    v.Remplir(5);
    EXPECT_FALSE(v.BorneDepassee());
    c.Faire(v);
    c.Faire(v);
    EXPECT_TRUE(v.BorneDepassee()) << "after the table was filled";
  }
}

// Counters lowered on the weeks asked and not refused only, wherever they lie in the week word (weeks
// of each group of sixteen, the first and the last), a counter at the quantity or below run out and
// refused; a quantity past a byte runs out every counter, a negative one raises them (modulo 256).
// The neighbouring places keep theirs.
TEST_F(ValeursDePlaces, CountersLoweredAndRunOutWeekByWeek) {
  struct Cas {
    const char* Semaines;
    int32_t Quantite;
  };
  const Cas cas[] = {{"[1..52]", 1},        {"[1,15..17,31..33,47..52]", 3}, {"[1..52]", 0},
                     {"[2..51]", 300},      {"[1..52]", 255},                {"[1..52]", -2},
                     {"[16,32,48]", 6}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Semaines << " by " << c.Quantite);
    TValPlaces t(3, 1);
    t.Remplir(0);
    uint8_t avant[53] = {};
    for (int w = 1; w <= 52; ++w) {
      avant[w] = static_cast<uint8_t>(w % 9 == 0 ? 255 : (w * 37) % 11);
      for (int32_t p = 0; p < 3; ++p)
        t.AjouterValeur(p, bits_semaines::Domaine(uint64_t{1} << w), 0, 0, false, MD_Occupation, avant[w]);
    }
    const TypeDomaineHebdomadaire refusees = S("[5,17,40]");
    t.BloquerSemaines(1, refusees, 0, 0, false, MD_Occupation);
    const TypeDomaineHebdomadaire semaines = S(c.Semaines);
    TypeDomaineHebdomadaire epuisees;
    t.Decompter(1, semaines, c.Quantite, epuisees);
    TypeDomaineHebdomadaire attendues;
    for (int w = 1; w <= 52; ++w) {
      SCOPED_TRACE(w);
      EXPECT_EQ(t.Compteur(0, w), avant[w]);
      EXPECT_EQ(t.Compteur(2, w), avant[w]);
      if (!semaines.Contient(w) || refusees.Contient(w)) {
        EXPECT_EQ(t.Compteur(1, w), avant[w]);
      } else if (avant[w] > c.Quantite) {
        EXPECT_EQ(t.Compteur(1, w), static_cast<uint8_t>(avant[w] - c.Quantite));
      } else {
        EXPECT_EQ(t.Compteur(1, w), 0);
        attendues.Inclure(w);
      }
    }
    EXPECT_EQ(epuisees, attendues);
    EXPECT_EQ(t.SemainesRefusees(1), refusees | attendues);
  }
}

TEST_F(ValeursDePlaces, OrderScoreTerms) {
  constexpr int32_t kAucune = TMethodesMathematique::kMoinsInfini;
  struct Cas {
    int32_t meilleure, seconde, duree, ressources, faisables, voulues, attendu;
  } cas[] = {
      {50, 20, 2, 3, 0, 52, 10 * (20 - 50)},                      // loss to the second place, x w0
      {50, kAucune, 2, 3, 0, 52, 10 * (-10 * (31 * 2 + 3))},      // no competitor
      {50, kAucune, 2, 3, 4, 52, 10 * (-10 * 65) + 10 * 16},      // feasible places
      {50, kAucune, 2, 3, 0, 10, 10 * (-10 * 65) + 420},          // weeks short of 52
      {kAucune, kAucune, 2, 3, 0, 52, 10 * (-10 * 65)},
      {0, -2000000000, 1, 0, 0, 52, TMethodesMathematique::kMoinsInfini},  // saturates
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CalculerScoreOrdre(c.meilleure, c.seconde, c.duree, c.ressources, c.faisables, c.voulues), c.attendu)
        << c.meilleure << " " << c.seconde << " " << c.faisables << " " << c.voulues;
}

}  // namespace velcor::test
