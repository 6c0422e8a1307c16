// The apprenticeship-centre teacher prints without their screens: the row table's numbering, field
// capacities and page padding, the width factor, the rows a teacher needs, the font fitting with its
// 4-point floor, the weekly page's columns and the red marks of a totals row.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "accounting/ServiceCFA.h"
#include "foundation/Times.h"
#include "screens/services/ImpressionsEnseignantsCFA.h"
#include "screens/services/SuiviHebdomadaireCFA.h"

namespace velcor::services {
namespace {

TEST(ImpressionsEnseignantsCFA, RowsAreNumberedCutToTheirFieldsAndPaddedToAPage) {
  TTableLignesCFA t(kImpressionRealiseParSemaine);
  EXPECT_EQ(t.Ajouter(kLigneEnseignantCFA, {std::string(40, 'N'), "1234567890123456789"}, {1}), 1);
  const TLigneImpressionCFA* l = t.Ligne(1);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Textes.size(), 16u) << "teacher, label and fourteen values";
  EXPECT_EQ(l->Textes[kRpsEnseignant], std::string(30, 'N'));
  EXPECT_EQ(l->Textes[kRpsLibelle], "123456789012345");
  EXPECT_EQ(l->Rouges, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
  t.CompleterPage(4);
  EXPECT_EQ(t.NombreLignes(), 4);
  EXPECT_EQ(t.Ligne(4)->Genre, kLigneBlancheCFA);
  EXPECT_EQ(t.Ligne(4)->Numero, 4);
  t.CompleterPage(4);
  EXPECT_EQ(t.NombreLignes(), 4) << "a full page gets no blank row";
  EXPECT_EQ(t.Ligne(5), nullptr);
  EXPECT_EQ(t.Ligne(0), nullptr);
  // The other layouts.
  EXPECT_EQ(FormatLigneCFA(kImpressionBaseAnnuStat).Capacites.size(), 14u);
  EXPECT_EQ(FormatLigneCFA(kImpressionBaseAnnuStat).Capacites[0], 13);
  EXPECT_EQ(FormatLigneCFA(kImpressionTempsNonUtilise).NombreRouges, 5);
  EXPECT_EQ(FormatLigneCFA(kImpressionRecapitulatifAnnuel).Capacites.size(), 16u);
  EXPECT_EQ(FormatLigneCFA(kImpressionRecapitulatifAnnuel).NombreRouges, 4);
}

TEST(ImpressionsEnseignantsCFA, ModesChooseTheirReports) {
  const std::map<int32_t, int32_t> attendu{{10, 0}, {11, 20900}, {12, 21000}, {13, 21100}, {14, 21200}, {15, 0}};
  for (const auto& [mode, impression] : attendu) EXPECT_EQ(ImpressionDuModeEnseignant(mode), impression) << mode;
}

TEST(ImpressionsEnseignantsCFA, TheWidthFactorFillsThePrintableWidth) {
  struct Cas {
    double page, gauche, droite;
    int32_t somme;
    double facteur;
  };
  for (const Cas& c : {Cas{210, 10, 10, 1900, 1.0}, Cas{297, 5, 12, 1400, 2.0}, Cas{210, 10, 10, 0, 1.0}})
    EXPECT_DOUBLE_EQ(FacteurLargeurCFA(c.page, c.gauche, c.droite, c.somme), c.facteur) << c.somme;
  // The statutory base's columns fill an A4 landscape page less 2 cm exactly.
  int32_t somme = 0;
  for (int32_t l : LargeursBaseAnnuStat()) somme += l;
  EXPECT_EQ(somme, 2030);
  EXPECT_NEAR(FacteurLargeurCFA(297, 10, 10, somme) * somme, 2770, 1e-9);
  // The recapitulation counts only the optional columns shown.
  EXPECT_EQ(LargeursRecapitulatifAnnuel(0).size(), 13u);
  EXPECT_EQ(LargeursRecapitulatifAnnuel(7).size(), 16u);
}

TEST(ImpressionsEnseignantsCFA, RowsPerTeacherFollowTheTotalsBitsAndTheSelectedWeeks) {
  struct Cas {
    int32_t options;
    bool selection;
    int32_t lignes;
  };
  for (const Cas& c : {Cas{0, false, 52}, Cas{kSuiviTotalRealise, false, 53}, Cas{OptionsSuiviHebdomadaireParDefaut, false, 55},
                       Cas{kSuiviTotalSelection | kSuiviTotalAnnee, false, 54}, Cas{OptionsSuiviHebdomadaireParDefaut, true, 6}}) {
    TOptionsRealiseParSemaine o;
    o.Options = c.options;
    o.SeulementSelection = c.selection;
    o.SemainesSelectionnees = {7, 3, 5};
    EXPECT_EQ(LignesParEnseignantRealise(o), c.lignes) << c.options << " " << c.selection;
  }
  TOptionsRealiseParSemaine o;
  o.SeulementSelection = true;
  o.SemainesSelectionnees = {7, 3, 5};
  EXPECT_EQ(SemainesRealiseParSemaine(o), (std::vector<int32_t>{7, 3, 5})) << "in selection order";
  o.SeulementSelection = false;
  EXPECT_EQ(SemainesRealiseParSemaine(o).size(), 52u);
}

TEST(ImpressionsEnseignantsCFA, TheFontShrinksUntilTheWeeksFitButNotBelowFourPoints) {
  // A page holds six rows per point of font size below 12 points.
  const auto mesure = [](int32_t taille) { return std::max(0, (12 - taille) * 6); };
  struct Cas {
    int32_t depart, necessaires;
    TPoliceRealise attendu;
  };
  for (const Cas& c : {Cas{4, 30, {4, 48, true}}, Cas{10, 30, {7, 30, true}}, Cas{10, 66, {3, 54, false}},
                       Cas{10, 54, {3, 54, false}}, Cas{5, 48, {4, 48, true}}}) {
    const TPoliceRealise p = AjusterPoliceRealise(c.depart, c.necessaires, mesure);
    EXPECT_EQ(p.Taille, c.attendu.Taille) << c.depart << "/" << c.necessaires;
    EXPECT_EQ(p.LignesParPage, c.attendu.LignesParPage) << c.depart << "/" << c.necessaires;
    EXPECT_EQ(p.Possible, c.attendu.Possible) << c.depart << "/" << c.necessaires;
  }
  // No room at all: no font size helps.
  EXPECT_FALSE(AjusterPoliceRealise(10, 55, [](int32_t) { return 0; }).Possible);
}

TEST(ImpressionsEnseignantsCFA, AWeeklyPageShowsItsColumnsByTheBitsAndTheMonthlyQuota) {
  EXPECT_EQ(ColonnesRealiseParSemaine(0, false), (std::vector<int32_t>{1, 2, 3, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(ColonnesRealiseParSemaine(kSuiviEcartT2 | kSuiviT2Theorique, true),
            (std::vector<int32_t>{1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(LargeurColonneRealise(14), 60);
  EXPECT_EQ(LargeurColonneRealise(15), 160);
}

class RougesTotaux : public ::testing::Test {
 protected:
  void SetUp() override { sauve_ = ::ServiceCFA; }
  void TearDown() override { ::ServiceCFA = sauve_; }
  ResultatsCFA sauve_;
};

// The A2 of a totals row is compared in minutes with the adjusted T1, T2 and T3 (hundredths
// converted) plus the year's A1 and A2.
TEST_F(RougesTotaux, TheA2OfATotalsRowComparesMinutesWithMinutes) {
  struct Cas {
    int32_t a2Semaine1, a2Semaine2;
    bool rouge;
  };
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(1, 2);
  for (const Cas& c : {Cas{3000, 3000, false}, Cas{3000, 3061, true}, Cas{6060, 0, false}, Cas{6061, 0, true}}) {
    ResultatsCFA r;
    r.T1Ajuste = 5000;  // 50 h
    r.T2Ajuste = 2000;  // 20 h
    r.T3Ajuste = 3000;  // 30 h: 6000 minutes in all
    r.SA1 = 40;
    r.SA2 = 20;
    r.A2[0] = c.a2Semaine1;
    r.A2[1] = c.a2Semaine2;
    r.A2[2] = 100000;  // outside the set
    ::ServiceCFA = r;
    EXPECT_EQ(TotalA2SuiviRouge(semaines), c.rouge) << c.a2Semaine1 << "+" << c.a2Semaine2;
  }
  // The Total is red past the same sum without the A2, in minutes too.
  TypeAffichageSuiviHebdomadaireProfesseur a;
  ::ServiceCFA.Total1[0] = 6040;
  EXPECT_FALSE(TotalSuiviRouge(ColonneSuivi::Total1, semaines, a));
  ::ServiceCFA.Total1[0] = 6041;
  EXPECT_TRUE(TotalSuiviRouge(ColonneSuivi::Total1, semaines, a));
}

}  // namespace
}  // namespace velcor::services
