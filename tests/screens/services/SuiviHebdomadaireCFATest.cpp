// The weekly follow-up without its window: the columns and total rows of the option bits, the red
// rules of the total rows and of a week's cells, and the "xx" of the contributions that differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/Times.h"
#include "screens/services/SuiviHebdomadaireCFA.h"
#include "accounting/ServiceCFA.h"

namespace velcor::services {
namespace {

// Minutes in an hour: the weekly values in these tests are set in minutes, while contributions and
// the adjusted limits are in hundredths of an hour, so 35 h is 2100 in one and 3500 in the other.
constexpr int32_t kHeureSuivi = 60;

TEST(SuiviHebdomadaireCFA, TheOptionBitsChooseColumnsAndTotalRows) {
  using C = ColonneSuivi;
  EXPECT_EQ(ColonnesSuivi(OptionsSuiviHebdomadaireParDefaut, false),
            (std::vector<C>{C::Semaine, C::Quotite, C::T1, C::T2Th, C::T2, C::T2Realise, C::EcartT2, C::T3, C::A1, C::Total1,
                            C::HSS, C::A2, C::Total2}));
  // With no bit set the four T2 columns drop out; HCM comes from the second argument, not from a
  // bit.
  EXPECT_EQ(ColonnesSuivi(0, true), (std::vector<C>{C::Semaine, C::Quotite, C::T1, C::T3, C::A1, C::Total1, C::HSS, C::A2,
                                                    C::Total2, C::HCM}));
  // Nine columns remain without bits and without HCM, and the gap column makes ten.
  EXPECT_EQ(ColonnesSuivi(kSuiviEcartT2, false).size(), 10u);
  EXPECT_EQ(LignesTotauxSuivi(OptionsSuiviHebdomadaireParDefaut), (std::vector<int32_t>{1, 2, 3}));
  // Rows come out in ascending order, the realised total as 1 and the year as 3.
  EXPECT_EQ(LignesTotauxSuivi(kSuiviTotalAnnee | kSuiviTotalRealise), (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(LignesTotauxSuivi(0xFF & ~(kSuiviTotalRealise | kSuiviTotalSelection | kSuiviTotalAnnee)).empty());
}

// The functions under test read the global ServiceCFA, so the fixture saves it, starts each test
// from empty results and puts the saved copy back. The other members are fresh anyway, because
// GoogleTest builds a new fixture object for each test.
class TotauxSuivi : public ::testing::Test {
 protected:
  void SetUp() override {
    sauve_ = ::ServiceCFA;
    ::ServiceCFA = ResultatsCFA{};
    // Weeks count from 1 and the arrays from 0, so this set covers indexes 0 and 1.
    semaines_.Inclure(1, 2);
  }
  void TearDown() override { ::ServiceCFA = sauve_; }
  ResultatsCFA sauve_;
  TypeDomaineHebdomadaire semaines_;
  TypeAffichageSuiviHebdomadaireProfesseur affichage_;
};

TEST_F(TotauxSuivi, EachTotalIsRedPastItsOwnLimit) {
  // The reference stays valid through the loop's resets, which assign into the same global object.
  ResultatsCFA& r = ::ServiceCFA;
  struct Cas {
    const char* nom;
    ColonneSuivi colonne;
    // Called with false it brings the total exactly to its limit, with true just past it, so the
    // pair pins a strict comparison.
    std::function<void(bool depasse)> preparer;
  };
  const std::vector<Cas> cas = {
      {"contribution over the adjusted service", ColonneSuivi::Quotite,
       [&](bool d) {
         r.ServiceAjuste = 7000;
         affichage_.Apports[0] = 3500;
         affichage_.Apports[1] = d ? 3600 : 3500;
       }},
      {"T1 over the adjusted T1", ColonneSuivi::T1,
       [&](bool d) {
         // 4000 hundredths are 2400 minutes: 20 h + 20 h reaches that, 20 h + 21 h gives 2460 and
         // is red.
         r.T1Ajuste = 4000;  // 40 h
         r.T1[0] = 20 * kHeureSuivi;
         r.T1[1] = (d ? 21 : 20) * kHeureSuivi;
       }},
      {"realised T2 over the conventional T2 of the same weeks", ColonneSuivi::T2Realise,
       [&](bool d) {
         // Here both sides are in minutes and the limit is itself a sum over the set: 10 h
         // conventional against 10 h, then 11 h.
         r.T2Conv[0] = r.T2Conv[1] = 5 * kHeureSuivi;
         r.T2Reel[0] = 5 * kHeureSuivi;
         r.T2Reel[1] = (d ? 6 : 5) * kHeureSuivi;
       }},
      {"T3 over the adjusted T3", ColonneSuivi::T3,
       [&](bool d) {
         r.T3Ajuste = 1000;
         r.T3[0] = (d ? 11 : 10) * kHeureSuivi;
       }},
      {"Total 1 over the adjusted T1, T2 and T3 and the year's A1", ColonneSuivi::Total1,
       [&](bool d) {
         // The limit mixes units: 10 h + 5 h + 5 h in hundredths plus 2 h of A1 in minutes make 22
         // h, or 1320 minutes.
         r.T1Ajuste = 1000;
         r.T2Ajuste = 500;
         r.T3Ajuste = 500;
         r.SA1 = 2 * kHeureSuivi;
         r.Total1[0] = (d ? 23 : 22) * kHeureSuivi;
       }},
  };
  for (const Cas& c : cas) {
    ::ServiceCFA = ResultatsCFA{};
    // Contributions left by an earlier case must not reach the next one.
    affichage_ = {};
    c.preparer(false);
    EXPECT_FALSE(TotalSuiviRouge(c.colonne, semaines_, affichage_)) << c.nom;
    c.preparer(true);
    EXPECT_TRUE(TotalSuiviRouge(c.colonne, semaines_, affichage_)) << c.nom;
    // An empty row is never red.
    EXPECT_FALSE(TotalSuiviRouge(c.colonne, TypeDomaineHebdomadaire{}, affichage_)) << c.nom;
  }
  // The other columns are never red.
  r.A1[0] = r.A2[0] = r.HSS[0] = r.Total2[0] = r.T2Prog[0] = 1000 * kHeureSuivi;
  for (ColonneSuivi c : {ColonneSuivi::T2Th, ColonneSuivi::T2, ColonneSuivi::EcartT2, ColonneSuivi::A1, ColonneSuivi::HSS,
                         ColonneSuivi::A2, ColonneSuivi::Total2, ColonneSuivi::HCM})
    EXPECT_FALSE(TotalSuiviRouge(c, semaines_, affichage_)) << NomColonneSuivi(c);
}

TEST_F(TotauxSuivi, TotalsAndCellsWriteTheirSums) {
  ResultatsCFA& r = ::ServiceCFA;
  r.T1[0] = 90;
  r.T1[1] = 30;
  // The hour part is 0 here, so the minus sign has to be written separately from it.
  r.EcartT2[0] = -30;
  EXPECT_EQ(TexteTotalSuivi(ColonneSuivi::T1, semaines_, affichage_), "2h00");
  EXPECT_EQ(TexteTotalSuivi(ColonneSuivi::EcartT2, semaines_, affichage_), "-0h30") << "the gap also when negative";
  EXPECT_EQ(TexteTotalSuivi(ColonneSuivi::A1, semaines_, affichage_), "") << "empty when not positive";
  EXPECT_EQ(TexteTotalSuivi(ColonneSuivi::T1, TypeDomaineHebdomadaire{}, affichage_), "");
  EXPECT_EQ(TexteCelluleSuivi(ColonneSuivi::T2Realise, 5), "0h00") << "realised T2 is written when 0";
  EXPECT_EQ(TexteCelluleSuivi(ColonneSuivi::T1, 5), "");
  // Total 2 is red where it is not the week's contribution.
  affichage_.Apports[0] = 3500;
  r.Total2[0] = 35 * 60;
  EXPECT_FALSE(CelluleSuiviRouge(ColonneSuivi::Total2, 1, affichage_));
  // A cell's rule is inequality, not excess: 34 h against 35 h is red although it is lower.
  r.Total2[0] = 34 * 60;
  EXPECT_TRUE(CelluleSuiviRouge(ColonneSuivi::Total2, 1, affichage_));
}

TEST(SuiviHebdomadaireCFA, TheTotal2RuleOnNumbersIsTheComparisonOfTheTexts) {
  // Every pair of a Total 2 and a contribution from just below 0, 1h and 35h to an hour above, with
  // the hour letter of the settings and another one.
  const std::string lettre = LettreHeure;
  // The marker for differing contributions is compared with each total as well.
  std::vector<int32_t> totaux, apports{kApportsDifferents};
  for (int32_t base : {0, 60, 35 * 60})
    for (int32_t m = base - 2; m <= base + 61; ++m) totaux.push_back(m);
  for (int32_t base : {0, 100, 3500})
    for (int32_t c = base - 2; c <= base + 101; ++c) apports.push_back(c);
  // Counts pairs with equal texts over both letters; without such pairs a rule that always
  // answered red would pass.
  int32_t egaux = 0;
  for (const char* l : {"h", ":"}) {
    LettreHeure = l;
    for (int32_t m : totaux)
      for (int32_t c : apports) {
        const bool texte = TexteValeurSuivi(ColonneSuivi::Total2, m) != TexteApportSuivi(c);
        ASSERT_EQ(Total2SuiviRouge(m, c), texte) << l << " " << m << " " << c;
        egaux += texte ? 0 : 1;
      }
  }
  LettreHeure = lettre;
  EXPECT_GT(egaux, 200) << "the table holds equal texts too";
}

TEST_F(TotauxSuivi, DifferingContributionsShowXx) {
  // Index 9 is week 10.
  affichage_.Apports[9] = kApportsDifferents;
  affichage_.Apports[10] = 3500;
  EXPECT_EQ(TexteApportSemaineSuivi(affichage_, 10), "xx");
  EXPECT_EQ(TexteApportSemaineSuivi(affichage_, 11), "35h00");
  EXPECT_EQ(TexteApportSemaineSuivi(affichage_, 0), "");
  // The sum leaves the differing weeks out.
  TypeDomaineHebdomadaire deux;
  deux.Inclure(10, 11);
  // Only week 11's 3500 is added; the marker in week 10 neither counts as a number nor turns the
  // sum into "xx".
  EXPECT_EQ(TexteApportSemainesSuivi(affichage_, deux), "35h00");
}

}  // namespace
}  // namespace velcor::services
