// The first Monday and public holidays page: the month tabs, the calendar's drags sent as one
// command per week row and kept inside the year, the first-Monday change and its loss warning.
#include <cstring>

#include "data/base/ParametresBase.h"
#include "data/tables/JoursFeries.h"
#include "platform/core/CalendrierFrancais.h"
#include "screens/establishment/FeriesEtablissement.h"
#include "tests/screens/establishment/EtablissementEssai.h"

namespace velcor::ecrans {
namespace {

const TDateTime kF = platform::EncoderDate(2025, 9, 1);  // a Monday

class FeriesTest : public essai::EtablissementTest {
 protected:
  void SetUp() override {
    EtablissementTest::SetUp();
    CreerTableJoursFeries();
    ParametresDeLaBase().SetChargement(true);
    ParametresDeLaBase().SetPremiereDate(kF);
    ParametresDeLaBase().SetChargement(false);
  }
  void TearDown() override {
    LibererTableJoursFeries();
    ParametresDeLaBase().SetChargement(true);
    ParametresDeLaBase().SetPremiereDate(0);
    EtablissementTest::TearDown();
  }
  // Holidays already in the base (applied here, not sent).
  void Ferie(TDateTime de, TDateTime a) {
    Liaison.EstHorsModeExclusif = [] { return 0; };
    ASSERT_TRUE(AjouterJoursFeries(de, a));
    Liaison.EstHorsModeExclusif = [] { return 1; };
  }
  static std::pair<TDateTime, TDateTime> Dates(const essai::CommandeEnvoyee& e) {
    std::pair<TDateTime, TDateTime> d{};
    std::memcpy(&d.first, e.Payload.data(), 8);
    std::memcpy(&d.second, e.Payload.data() + 8, 8);
    return d;
  }
};

TEST_F(FeriesTest, MonthTabsRunFromTheFirstMondaysMonthAndTodaysTabIsChosen) {
  TFeriesPage p;
  p.Charger(platform::EncoderDate(2026, 2, 10));
  EXPECT_EQ(p.MoisOnglets(), (std::vector<int>{9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(p.OngletAujourdhui(), 5);
  p.Charger(platform::EncoderDate(2024, 1, 1));
  EXPECT_EQ(p.OngletAujourdhui(), 0);
  p.Charger(platform::EncoderDate(2027, 12, 1));
  EXPECT_EQ(p.OngletAujourdhui(), 12);
  // The calendar starts on the Monday on or before the month's first day.
  p.ChoisirOnglet(2);  // November 2025 starts on a Saturday
  EXPECT_EQ(p.PremierJourAffiche(), platform::EncoderDate(2025, 10, 27));
  // A year starting in January has 12 tabs.
  ParametresDeLaBase().SetChargement(true);
  ParametresDeLaBase().SetPremiereDate(platform::EncoderDate(2024, 1, 1));
  ParametresDeLaBase().SetChargement(false);
  p.Charger(platform::EncoderDate(2024, 3, 1));
  EXPECT_EQ(p.MoisOnglets().size(), 12u);
  EXPECT_EQ(p.OngletDeLaDate(platform::EncoderDate(2025, 1, 6)), 11);  // next January: the last tab
}

TEST_F(FeriesTest, ADragOverTwoWeeksSendsOneCommandPerWeekRow) {
  TFeriesPage p;
  p.Charger(kF);
  ASSERT_TRUE(p.Presser(0, 1));  // Monday 8 September
  p.Deplacer(3, 2);
  EXPECT_TRUE(p.EstFerieAffiche(2, 2));
  EXPECT_FALSE(p.EstFerieAffiche(4, 2));
  p.Deplacer(4, 2);  // Friday 19 September
  EXPECT_TRUE(p.EstFerieAffiche(4, 1));
  p.Relacher(4, 2);
  ASSERT_EQ(Commandes(), (std::vector<uint32_t>{CM_AJOUTER_JOURS_FERIES, CM_AJOUTER_JOURS_FERIES}));
  EXPECT_EQ(Dates(envois[0]), std::make_pair(kF + 7, kF + 11));
  EXPECT_EQ(Dates(envois[1]), std::make_pair(kF + 14, kF + 18));
}

TEST_F(FeriesTest, ClickingAHolidayRemovesItAndNothingReachesBeyondTheYear) {
  Ferie(kF + 9, kF + 9);
  TFeriesPage p;
  p.Charger(kF);
  ASSERT_TRUE(p.Presser(2, 1));
  p.Relacher(2, 1);
  ASSERT_EQ(Commandes(), (std::vector<uint32_t>{CM_SUPPRIMER_JOURS_FERIES}));
  EXPECT_EQ(Dates(envois[0]), std::make_pair(kF + 9, kF + 9));
  envois.clear();

  // August 2026: the year ends on Sunday 30 (F + 363); Monday 31 is the next year's first day.
  p.ChoisirOnglet(11);
  ASSERT_EQ(p.DateCellule(0, 5), kF + 364);
  EXPECT_FALSE(p.Presser(0, 5));
  p.Relacher(0, 5);
  EXPECT_TRUE(envois.empty());
  ASSERT_TRUE(p.Presser(0, 4));  // Monday 24 August
  p.Deplacer(6, 5);
  EXPECT_FALSE(p.EstFerieAffiche(0, 5));
  p.Relacher(6, 5);
  ASSERT_EQ(envois.size(), 1u);
  EXPECT_EQ(Dates(envois[0]), std::make_pair(kF + 357, kF + 363));
}

TEST_F(FeriesTest, TheFirstMondayIsTheMondayOfTheChosenWeekAndALossIsConfirmed) {
  TFeriesPage p;
  p.Charger(kF);
  TDateTime lundi = 0;
  int questions = 0;
  auto oui = [&](TDateTime, TDateTime) { return ++questions, true; };
  // A Saturday gives the next Monday; no holiday is lost: no question.
  EXPECT_TRUE(p.ChangerPremierLundi(kF + 5, oui, lundi));
  EXPECT_EQ(lundi, kF + 7);
  EXPECT_EQ(questions, 0);
  ASSERT_EQ(Commandes(), (std::vector<uint32_t>{0x80010000u}));
  TDateTime envoyee = 0;
  std::memcpy(&envoyee, envois[0].Payload.data(), 8);
  EXPECT_EQ(envoyee, kF + 7);
  envois.clear();

  // A holiday in the first week and a Monday one week later: F and D are shown; No sends nothing.
  Ferie(kF + 1, kF + 1);
  std::pair<TDateTime, TDateTime> montrees{};
  EXPECT_FALSE(p.ChangerPremierLundi(kF + 7, [&](TDateTime a, TDateTime b) { return montrees = {a, b}, false; }, lundi));
  EXPECT_EQ(montrees, std::make_pair(kF, kF + 7));
  EXPECT_TRUE(envois.empty());

  // Earlier, with a holiday in the last week: D + 364 and F + 363.
  Ferie(kF + 358, kF + 358);
  EXPECT_FALSE(p.ChangerPremierLundi(kF - 7, [&](TDateTime a, TDateTime b) { return montrees = {a, b}, false; }, lundi));
  EXPECT_EQ(montrees, std::make_pair(kF - 7 + 364, kF + 363));
  // The same Monday: nothing.
  EXPECT_FALSE(p.ChangerPremierLundi(kF + 2, oui, lundi));
  EXPECT_TRUE(envois.empty());
}

TEST_F(FeriesTest, PeriodsAreListedByFirstDateAndOneIsDeletedByItsIdentifier) {
  Ferie(kF + 50, kF + 52);
  Ferie(kF + 10, kF + 10);
  const std::vector<PeriodeFeriee> periodes = TFeriesPage::Periodes();
  ASSERT_EQ(periodes.size(), 2u);
  EXPECT_EQ(periodes[0].Debut, kF + 10);
  EXPECT_EQ(periodes[1].Fin, kF + 52);
  EXPECT_TRUE(TFeriesPage::SupprimerPeriode(periodes[1].Ident));
  ASSERT_EQ(Commandes(), (std::vector<uint32_t>{CM_SUPPRIMER_JOUR_FERIE}));
  EXPECT_EQ(envois[0].Parametre, periodes[1].Ident);
}

}  // namespace
}  // namespace velcor::ecrans
