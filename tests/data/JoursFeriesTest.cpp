// Days of the week, working days, public holidays and the base parameters that hold the year.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Commandes.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"

namespace {

using velcor::platform::EncoderDate;

// The merge table below passes day 0 and expects it to join a range that starts on 1 May, so day 0
// has to encode as 30 April and not as an error.
TDateTime Mai(int jour) { return EncoderDate(2026, 5, jour); }

// The holidays as (start, end) pairs in date order.
std::vector<std::pair<TDateTime, TDateTime>> Feries() {
  std::vector<std::pair<TDateTime, TDateTime>> v;
  // The walk moves the table's current record, so a caller that needs a position must set it again
  // afterwards. The index on the start date gives the order, whatever the order of insertion.
  for (bool b = XiPremier(TableJoursFeries, kIndexDebutJourFerie); b;
       b = XiSuivant(TableJoursFeries, kIndexDebutJourFerie))
    v.push_back({TableJoursFeries->Debut, TableJoursFeries->Fin});
  return v;
}

// Each test gets new tables, no server hooks, the default working days and the loading flag on.
// The base parameters are reached through a global accessor, so a test that changes the flag or a
// date works on state shared with the helpers it calls.
class JoursFeries : public ::testing::Test {
 protected:
  void SetUp() override {
    Liaison = {};
    CreerToutesLesTables();
    InscrireToutesLesTables();
    // With the flag on, the setters below store their value without going to the server; tests
    // about sending or about the effects of a new first date switch it off themselves.
    ParametresDeLaBase().SetChargement(true);
    ParametresDeLaBase().SetJoursOuvres(kJoursOuvresParDefaut);
  }
  void TearDown() override {
    Liaison = {};
    // PastWeeksLocked installs a function that refers to its loop variable. That variable is gone
    // by now, so the hook must not outlive the test.
    DateDuJour = nullptr;
    LibererToutesLesTables();
  }
  // ASSERT_TRUE returns from this helper only. After a failed insertion the calling test goes on,
  // and its later checks have to show the missing range.
  static void Ajouter(TDateTime de, TDateTime a) { ASSERT_TRUE(AjouterJoursFeries(de, a)); }
};

TEST(JourTS, DaysOfDatesAndShifts) {
  // Days are numbered from Monday = 1 to Sunday = 7; 1 May 2026 is a Friday.
  EXPECT_EQ(TJourTS::JourDeLaDate(EncoderDate(2026, 5, 1)), 5);
  // The fraction is the time of day, here 18:00, and must not push the Monday to the next day.
  EXPECT_EQ(TJourTS::JourDeLaDate(EncoderDate(2026, 8, 31) + 0.75), 1);
  EXPECT_EQ(TJourTS::JourDeLaDate(0), 6) << "30 December 1899 was a Saturday";
  // Gives the date of a weekday in the Monday-to-Sunday week around the reference date: from
  // Friday 1 May, Monday lies back on 27 April and Sunday ahead on 3 May.
  EXPECT_EQ(TJourTS::DateDuJour(1, EncoderDate(2026, 5, 1)), EncoderDate(2026, 4, 27));
  EXPECT_EQ(TJourTS::DateDuJour(7, EncoderDate(2026, 5, 1)), EncoderDate(2026, 5, 3));
  // Week 1 starts on the date given, so week 11 starts 70 days later, on 9 November, and its
  // Wednesday is the 11th.
  EXPECT_EQ(TJourTS::DateDuJourDeSemaine(3, 11, EncoderDate(2026, 8, 31)), EncoderDate(2026, 11, 11));

  // A shift stops at the ends of a seven-day span that begins at premier, and fait receives the
  // signed shift really made. Day 6 moved by 3 stops at 7 with 1 done; day 1 moved by 10 stops at
  // 7 with 6 done. With premier = 3 the span is 3 to 9, which is why day 9 is accepted in the last
  // case.
  struct Cas {
    int32_t jour, decalage, premier, attendu, fait;
  } cas[] = {{6, 3, 1, 7, 1}, {2, -5, 1, 1, -1}, {4, 0, 1, 4, 0}, {1, 10, 1, 7, 6}, {3, 2, 3, 5, 2}, {9, -1, 3, 8, -1}};
  for (const Cas& c : cas) {
    // A value that no case expects, so the zero-shift case proves that the output is written even
    // when nothing moves.
    int32_t fait = 99;
    EXPECT_EQ(TJourTS::DecalerJour(c.jour, c.decalage, c.premier, fait), c.attendu) << c.jour << " " << c.decalage;
    EXPECT_EQ(fait, c.fait) << c.jour << " " << c.decalage;
  }

  EXPECT_EQ(TJourTS::NomDuJour(8, true, false, true), "");
  // This call and the next differ in the last flag alone, which decides the capital letter.
  EXPECT_EQ(TJourTS::NomDuJour(1, true, false, true), "Lundi");
  EXPECT_EQ(TJourTS::NomDuJour(1, true, false, false), "lundi");
  EXPECT_EQ(TJourTS::NomDuJour(7, false, true, false), "DIM.");
}

TEST(JoursOuvresTS, CountsIndexesAndSpans) {
  // Built with false, the object applies a new set at once and needs no server, unlike the one in
  // the next test.
  TJoursOuvres j(false);
  // Day n is bit n, with bit 0 unused: Monday to Saturday is 2 + 4 + 8 + 16 + 32 + 64 = 126.
  EXPECT_EQ(j.JoursOuvres(), 126);
  EXPECT_EQ(j.NombreJoursOuvres(), 6);
  EXPECT_EQ(j.PremierJourOuvre(), 1);
  EXPECT_EQ(j.DernierJourOuvre(), 6);
  // Indexes count the worked days from 0, while days count from 1.
  EXPECT_EQ(j.JourOuvreDIndice(5), 6);
  EXPECT_EQ(j.JourOuvreDIndice(6), 1) << "out of range";
  EXPECT_EQ(j.IndiceDuJourOuvre(6, 1), 5);
  EXPECT_FALSE(j.JourEstOuvre(7));
  EXPECT_FALSE(j.JourEstOuvre(8));
  EXPECT_TRUE(j.EstJourOuvre(EncoderDate(2026, 5, 2)));
  EXPECT_FALSE(j.EstJourOuvre(EncoderDate(2026, 5, 3)));

  // Monday, Tuesday, Thursday, Friday: Wednesday is skipped by the indexes.
  j.FixerJoursOuvres(2 | 4 | 16 | 32);
  EXPECT_EQ(j.NombreJoursOuvres(), 4);
  EXPECT_EQ(j.IndiceDuJourOuvre(4, 1), 2);
  // A day before the reference gives a negative value. Here it equals the calendar distance 2 - 4,
  // not the difference between the indexes of Tuesday and Thursday, which would be 1 - 2.
  EXPECT_EQ(j.IndiceDuJourOuvre(2, 4), -2);
  EXPECT_EQ(j.JourOuvreDIndice(2), 4);
  // Slot 45 divided by 20 slots a day gives column 2, and the worked day of index 2 is Thursday.
  // The test doesn't set the day length itself, so it counts on 20 being in force.
  EXPECT_EQ(j.JourDuCreneau(20 * 2 + 5), 4) << "third column of 20 slots";
  int32_t premier = 0, dernier = 0;
  // Wednesday to Friday is narrowed to its worked days, Thursday and Friday, and returned as
  // indexes 2 and 3. A span with no worked day, such as the weekend below, returns false.
  EXPECT_TRUE(j.EtendueJoursOuvres(3, 5, 1, premier, dernier));
  EXPECT_EQ(std::make_pair(premier, dernier), std::make_pair(2, 3));
  EXPECT_FALSE(j.EtendueJoursOuvres(6, 7, 1, premier, dernier));
  // The first argument is a column index. With true the window holds the columns before it, here 0
  // and 1; with false it runs from that column to the end of the week. Nothing lies before column
  // 0, hence the false further down.
  EXPECT_TRUE(j.EtendueFenetre(2, true, 1, premier, dernier));
  EXPECT_EQ(std::make_pair(premier, dernier), std::make_pair(0, 1));
  EXPECT_TRUE(j.EtendueFenetre(3, false, 1, premier, dernier)) << "Friday to Sunday";
  EXPECT_EQ(std::make_pair(premier, dernier), std::make_pair(3, 3));
  EXPECT_FALSE(j.EtendueFenetre(0, true, 1, premier, dernier));

  // An empty set still answers with Monday for both ends, so callers get a valid day number.
  j.FixerJoursOuvres(0);
  EXPECT_EQ(j.PremierJourOuvre(), 1);
  EXPECT_EQ(j.DernierJourOuvre(), 1);
}

TEST(JoursOuvresTS, TheBaseWorkingDaysAreSentUntilTheEchoComesBack) {
  std::vector<std::pair<uint32_t, std::string>> envois;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t, int32_t taille, const void* p, bool, void*,
                                       int32_t) -> uint8_t {
    // The bytes are copied by their length, since the payload is binary and has no terminator to
    // rely on.
    envois.push_back({c, std::string(static_cast<const char*>(p), static_cast<size_t>(taille))});
    return 1;
  };
  // Built with true, the object sends a change to the server and keeps its old value until the
  // echo arrives. It starts in the applying state, so the first set below is stored directly.
  TJoursOuvres j(true);
  j.FixerJoursOuvres(62);
  EXPECT_EQ(j.JoursOuvres(), 62) << "applying until the owner clears it";
  // Leaves the applying state and clears the modified mark, so that what follows shows the sending
  // path alone.
  j.FixerEnTraitement(false);
  j.FixerModifie(false);
  j.FixerJoursOuvres(62);
  EXPECT_TRUE(envois.empty()) << "the same set sends nothing";
  EXPECT_FALSE(j.EstModifie());
  j.FixerJoursOuvres(126);
  ASSERT_EQ(envois.size(), 1u);
  EXPECT_EQ(envois[0], std::make_pair(CM_MODIFIER_JOURSOUVRES, std::string("\x7E", 1)));
  // Sending changes nothing locally: 62 stays until TraiterCommande receives the same command
  // back.
  EXPECT_EQ(j.JoursOuvres(), 62);
  const uint8_t echo = 126;
  EXPECT_FALSE(j.TraiterCommande(0x80020001, &echo, 1));
  // The echo is applied without being sent again, which the unchanged count of one message
  // confirms; otherwise client and server would answer each other endlessly.
  EXPECT_TRUE(j.TraiterCommande(CM_MODIFIER_JOURSOUVRES, &echo, 1));
  EXPECT_EQ(j.JoursOuvres(), 126);
  EXPECT_TRUE(j.EstModifie());
  EXPECT_FALSE(j.EnTraitement());
  EXPECT_EQ(envois.size(), 1u);
  // This test has no fixture, and the hook refers to the local envois, so it has to be removed
  // here.
  Liaison = {};
}

TEST_F(JoursFeries, MergeAndSplit) {
  using P = std::vector<std::pair<int, int>>;  // days of May
  // Ranges that touch or overlap become one, and removal cuts a range at either end or in two. In
  // "range joining three", day 3 touches the range ending on 2, day 8 touches the one starting on
  // 9, and the 5th is absorbed, which leaves 1 to 10. The result is false exactly when the list
  // stays as it was.
  struct Cas {
    const char* nom;
    P avant;
    bool ajouter;
    int de, a;
    bool resultat;
    P apres;
  } cas[] = {
      {"day before a range", {{1, 5}}, true, 0, 0, true, {{0, 5}}},
      {"day after a range", {{1, 5}}, true, 6, 6, true, {{1, 6}}},
      {"day inside", {{1, 5}}, true, 3, 3, false, {{1, 5}}},
      {"gap filled", {{1, 5}, {7, 8}}, true, 6, 6, true, {{1, 8}}},
      {"lone day", {{1, 5}}, true, 9, 9, true, {{1, 5}, {9, 9}}},
      {"range joining three", {{1, 2}, {5, 5}, {9, 10}}, true, 3, 8, true, {{1, 10}}},
      {"split", {{1, 5}}, false, 3, 3, true, {{1, 2}, {4, 5}}},
      {"one-day holiday", {{1, 1}}, false, 1, 1, true, {}},
      {"first day", {{1, 5}}, false, 1, 1, true, {{2, 5}}},
      {"last day", {{1, 5}}, false, 5, 5, true, {{1, 4}}},
      {"not a holiday", {{1, 5}}, false, 6, 6, false, {{1, 5}}},
      {"range leaves the ends", {{1, 10}}, false, 2, 9, true, {{1, 1}, {10, 10}}},
  };
  for (const Cas& c : cas) {
    // Every case needs an empty table, otherwise the ranges of the previous case would merge with
    // its own.
    CreerToutesLesTables();
    InscrireToutesLesTables();
    for (const auto& [de, a] : c.avant) Ajouter(Mai(de), Mai(a));
    // Checks that the starting ranges were all inserted and stayed apart, so that a wrong outcome
    // can be blamed on the operation under test.
    ASSERT_EQ(NombreJoursFeries(), static_cast<int32_t>(c.avant.size())) << c.nom;
    const bool r = c.ajouter ? AjouterJoursFeries(Mai(c.de), Mai(c.a)) : SupprimerJoursFeries(Mai(c.de), Mai(c.a));
    EXPECT_EQ(r, c.resultat) << c.nom;
    std::vector<std::pair<TDateTime, TDateTime>> attendu;
    for (const auto& [de, a] : c.apres) attendu.push_back({Mai(de), Mai(a)});
    EXPECT_EQ(Feries(), attendu) << c.nom;
  }
}

TEST_F(JoursFeries, ChangesAreNotifiedAndMarkTheBase) {
  int marques = 0;
  Liaison.MarquerBaseModifiee = [&] { ++marques; };
  // The resource table's unit marks every resource as awaiting its recomputation.
  ASSERT_NE(MiseAJourRessources, nullptr);
  velcor::test::AccorderTousLesDroits();
  ASSERT_TRUE(CreerRessourcesParDefaut());
  ASSERT_TRUE(CreerRessource(kGenreSalle, "S1", "B12", "", 0, true));
  // The new room is the current record just after its creation, so its number must be read before
  // another call moves the position.
  const uint32_t salle = XiNumeroCourant(TableRessources);
  const auto marquees = [] { return MiseAJourRessources->Ensemble.Nombre; };
  // Empties the set of marked resources, so that the marks counted next come from the holiday and
  // not from the creations above.
  ReinitialiserMiseAJour(MiseAJourRessources);
  Ajouter(Mai(1), Mai(3));
  EXPECT_EQ(marquees(), XiNombre(TableRessources)) << "every change of the table marks every resource";
  int32_t position = 0;
  EXPECT_TRUE(EnsembleChercher(salle, MiseAJourRessources->Ensemble, position));
  // A lower bound, because the counter has been running since before the resources were created.
  EXPECT_GE(marques, 3);
  // Removing the middle day: the range shrinks (modification) and the rest is inserted.
  ReinitialiserMiseAJour(MiseAJourRessources);
  EXPECT_TRUE(SupprimerUnJourFerie(Mai(2)));
  EXPECT_EQ(marquees(), XiNombre(TableRessources));
  ReinitialiserMiseAJour(MiseAJourRessources);
  // 1 May is still a holiday after the split, so this addition changes nothing and must not
  // trigger a recomputation.
  EXPECT_FALSE(AjouterJourFerie(Mai(1)));
  EXPECT_EQ(marquees(), 0) << "no change, no marking";
}

TEST_F(JoursFeries, QueriesOverTheYear) {
  TParametresBase& p = ParametresDeLaBase();
  // A Monday, which becomes day 1 of week 1; the week numbers below all follow from it. 21
  // December is 112 days later, so it opens week 17.
  p.SetPremiereDate(EncoderDate(2026, 8, 31));
  // 11 November (a Wednesday), 21 December to 1 January, Easter Monday 5 April, Saturday 8 May.
  Ajouter(EncoderDate(2026, 11, 11), EncoderDate(2026, 11, 11));
  Ajouter(EncoderDate(2026, 12, 21), EncoderDate(2027, 1, 1));
  Ajouter(EncoderDate(2027, 4, 5), EncoderDate(2027, 4, 5));
  Ajouter(EncoderDate(2027, 5, 8), EncoderDate(2027, 5, 8));
  ASSERT_EQ(NombreJoursFeries(), 4);

  // Noon on a holiday counts as that holiday. The next lines show that both ends of a range are
  // included and the days just outside are not.
  EXPECT_TRUE(EstJourFerie(EncoderDate(2026, 12, 25) + 0.5));
  EXPECT_TRUE(EstJourFerie(EncoderDate(2026, 12, 21)));
  EXPECT_FALSE(EstJourFerie(EncoderDate(2026, 12, 20)));
  EXPECT_FALSE(EstJourFerie(EncoderDate(2027, 1, 2)));
  EXPECT_FALSE(EstJourFerie(EncoderDate(2027, 6, 1)));
  EXPECT_TRUE(SemaineEntierementFeriee(17)) << "21 to 27 December";
  EXPECT_FALSE(SemaineEntierementFeriee(18)) << "Saturday 2 January is worked";

  TypeDomaineHebdomadaire annee = kDomaineComplet;
  TypeDomaineHebdomadaire noel{};
  noel.Inclure(17, 18);
  const TDateTime premiere = p.PremiereDate();
  const TDateTime derniere = p.DerniereDate();
  // Exactly 364 days, or 52 weeks, after the first date.
  EXPECT_EQ(derniere, EncoderDate(2027, 8, 30));
  // By hand, Monday to Saturday: 1 + (6 + 5) + 1 + 1 = 14 days; Monday to Friday: 1 + (5 + 5) + 1 = 12.
  EXPECT_EQ(NombreJoursOuvresFeriesDansSemaines(annee, derniere, premiere), 14);
  // The last date is passed before the first. Both have the same type, so the compiler would
  // accept them swapped.
  EXPECT_EQ(NombreJoursOuvresFeriesDansSemaines(noel, derniere, premiere), 11);
  p.SetJoursOuvres(62);
  // Without Saturday the count loses 26 December and 8 May: 14 - 2 = 12.
  EXPECT_EQ(NombreJoursOuvresFeriesDansSemaines(annee, derniere, premiere), 12);
  EXPECT_EQ(NombreJoursOuvresFeriesDansSemaines(noel, derniere, premiere), 10);
  EXPECT_EQ(NombreJoursOuvresFeriesDansSemaines(kDomaineVide, derniere, premiere), 0);
  // Over the whole year, 52 weeks of five days less the twelve holidays.
  EXPECT_EQ(52 * p.NombreJoursOuvres() - NombreJoursOuvresFeriesDansSemaines(annee, derniere, premiere), 248);

  // The Mondays are 21 December, 28 December and 5 April, in weeks 17, 18 and 32. Here Monday is
  // day 1.
  const TypeDomaineHebdomadaire lundis = SemainesFerieesDuJour(1, annee, premiere);
  EXPECT_EQ(TMethodesDomaine::EnTexte(lundis), "[17..18,32]");
  EXPECT_EQ(NombreSemainesFerieesDuJour(1, annee, 62, premiere), 3);
  EXPECT_EQ(NombreSemainesFerieesDuJour(6, annee, 62, premiere), 0) << "Saturday is not worked";
  EXPECT_EQ(NombreSemainesFerieesDuJour(6, annee, 126, premiere), 2) << "26 December and 8 May";
  const TypeDomaineHebdomadaire horsNoel = annee - noel;
  // This function counts days from 0, so 2 is Wednesday, whereas SemainesFerieesDuJour above
  // counts from 1.
  EXPECT_TRUE(JourFerieDansSemaines(2, horsNoel)) << "a Wednesday";
  EXPECT_FALSE(JourFerieDansSemaines(3, horsNoel)) << "no Thursday out of Christmas";
  EXPECT_TRUE(JourFerieDansSemaines(3, annee));

  int vus = 0;
  // The walk ends as soon as the callback returns true and then returns true itself: two of the
  // four holidays are seen.
  EXPECT_TRUE(ParcourirJoursFeries([&](const TypeJourFerie&) { return ++vus == 2; }));
  EXPECT_EQ(vus, 2);
}

TEST_F(JoursFeries, StoredBytesAndOlderLayout) {
  // 1 to 5 May 2026 in stored form, written by hand.
  const std::string octets = velcor::test::Hex("00 00 00 00 E0 87 E6 40 00 00 00 00 60 88 E6 40");
  TypeJourFerie j;
  // The identifier comes from the third argument, since the 16 bytes hold just the start and end
  // dates as little-endian doubles.
  ASSERT_TRUE(JourFerieStockeVersMemoire(octets.data(), &j, 16, kOperationInsertion));
  EXPECT_EQ(j.Ident, 16);
  EXPECT_EQ(j.Debut, Mai(1));
  EXPECT_EQ(j.Fin, Mai(5));
  uint8_t stocke[16] = {};
  ASSERT_TRUE(JourFerieMemoireVersStocke(&j, stocke, 32, 1));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stocke), 16), octets);
  // The older layout holds a single date in 8 bytes, so the holiday lasts one day. The end must be
  // overwritten too: j still holds 5 May from the read above.
  ASSERT_TRUE(JourFerieStockeVersMemoireAncien(octets.data(), &j, 8, kOperationInsertion));
  EXPECT_EQ(j.Debut, Mai(1));
  EXPECT_EQ(j.Fin, Mai(1));
  // An end before the start, or a value that is no date, is refused.
  const std::string envers = velcor::test::Hex("00 00 00 00 60 88 E6 40 00 00 00 00 E0 87 E6 40");
  EXPECT_FALSE(JourFerieStockeVersMemoire(envers.data(), &j, 16, kOperationInsertion));
  // Comparisons with NaN are false, so a test for an end before the start can't catch this start
  // date; it needs a check of its own.
  const std::string nan = velcor::test::Hex("00 00 00 00 00 00 F8 7F 00 00 00 00 60 88 E6 40");
  EXPECT_FALSE(JourFerieStockeVersMemoire(nan.data(), &j, 16, kOperationInsertion));
}

TEST_F(JoursFeries, FirstDateLocksAndTrims) {
  TParametresBase& p = ParametresDeLaBase();
  p.SetPremiereDate(EncoderDate(2026, 8, 31));
  Ajouter(EncoderDate(2026, 9, 1), EncoderDate(2026, 9, 10));
  Ajouter(EncoderDate(2026, 12, 21), EncoderDate(2026, 12, 31));
  Ajouter(EncoderDate(2027, 8, 28), EncoderDate(2027, 9, 3));
  Ajouter(EncoderDate(2027, 9, 10), EncoderDate(2027, 9, 20));
  TypeDomaineHebdomadaire verrou{};
  verrou.Inclure(1, 4);
  p.SetDomaineVerrouillage(verrou);
  // Switched off only once the data is in place, so that the change of first date below runs with
  // its effects on locks and holidays.
  p.SetChargement(false);
  int messages = 0;
  MessageDlgDonnees = [&](const std::string&, uint8_t, uint8_t) {
    ++messages;
    return 0;
  };
  // Moving the year a week later: the locked weeks are freed and the holidays cut to the new year.
  p.SetPremiereDate(EncoderDate(2026, 9, 7));
  EXPECT_TRUE(p.DomaineVerrouillage().EstVide());
  EXPECT_EQ(Feries(), (std::vector<std::pair<TDateTime, TDateTime>>{
                          {EncoderDate(2026, 9, 7), EncoderDate(2026, 9, 10)},
                          {EncoderDate(2026, 12, 21), EncoderDate(2026, 12, 31)},
                          {EncoderDate(2027, 8, 28), EncoderDate(2027, 9, 3)}}))
      << "10 September is past the new last date, 5 September 2027";
  EXPECT_EQ(messages, 1);
  ServicesRessources.CodeUtilisateurConnecte = [] { return std::string("SPR"); };
  // The range of 7 to 10 September now falls wholly before the year and disappears, leaving two.
  p.SetPremiereDate(EncoderDate(2026, 9, 14));
  EXPECT_EQ(messages, 1) << "the supervisor is not told";
  EXPECT_EQ(Feries().size(), 2u);
  ServicesRessources.CodeUtilisateurConnecte = nullptr;
  // TearDown doesn't reset this hook, which refers to the local counter.
  MessageDlgDonnees = nullptr;
  p.SetChargement(true);
}

TEST_F(JoursFeries, PastWeeksLocked) {
  TParametresBase& p = ParametresDeLaBase();
  p.SetPremiereDate(EncoderDate(2023, 1, 2));
  p.SetDomaineVerrouillage(kDomaineVide);
  struct Cas {
    TDateTime aujourdhui;
    const char* verrou;
  } cas[] = {
      {EncoderDate(2022, 12, 30), "[]"},
      {EncoderDate(2023, 1, 8), "[]"},
      {EncoderDate(2023, 3, 20), "[1..11]"},
      {EncoderDate(2025, 1, 1), "[1..52]"},
  };
  for (const Cas& c : cas) {
    // Cleared for each case, so that weeks locked by one case can't make the next one pass.
    p.SetDomaineVerrouillage(kDomaineVide);
    DateDuJour = [&] { return c.aujourdhui; };
    p.VerrouillerSemainesPassees();
    EXPECT_EQ(TMethodesDomaine::EnTexte(p.DomaineVerrouillage()), c.verrou);
  }
}

TEST_F(JoursFeries, BaseParametersGoToTheServerUnlessLoading) {
  TParametresBase& p = ParametresDeLaBase();
  std::vector<uint32_t> envois;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t, int32_t, const void*, bool, void*, int32_t) -> uint8_t {
    envois.push_back(c);
    return 1;
  };
  p.SetChargement(false);
  p.SetModifie(false);
  const uint8_t cloture = p.ClotureAutomatique();
  p.SetClotureAutomatique(cloture);
  EXPECT_TRUE(envois.empty()) << "an equal value does nothing";
  // Flips the flag to get a value that differs whatever the default is. With a server present it
  // is sent and the local value stays as it was.
  p.SetClotureAutomatique(1 - cloture);
  p.SetGestionModulesEtCursus(1 - p.GestionModulesEtCursus());
  EXPECT_EQ(envois, (std::vector<uint32_t>{CM_MODIFIER_CLOTUREAUTOMATIQUE, CM_MODIFIER_ACTIVATIONMODULESETCURSUS}));
  EXPECT_EQ(p.ClotureAutomatique(), cloture);
  EXPECT_FALSE(p.EstModifie());
  // The echo is applied with the loading flag set, then the flag is back.
  const uint8_t valeur = 1 - cloture;
  // If the loading flag were off while the echo is applied, the setter would send the value again;
  // the count of two messages at the end shows that it doesn't.
  EXPECT_TRUE(p.TraiterCommande(CM_MODIFIER_CLOTUREAUTOMATIQUE, &valeur, 1));
  EXPECT_EQ(p.ClotureAutomatique(), valeur);
  EXPECT_TRUE(p.EstModifie());
  EXPECT_FALSE(p.Chargement());
  EXPECT_FALSE(p.TraiterCommande(CM_MODIFIER_PREMIEREDATE, &valeur, 1)) << "a payload shorter than a date";
  EXPECT_FALSE(p.TraiterCommande(0x80010002, &valeur, 1));
  EXPECT_EQ(envois.size(), 2u);
  p.SetChargement(true);
}

}  // namespace
