// The apprenticeship-centre teacher prints' layouts: the weekly page's columns and widths by the
// follow-up's settings and the monthly quota, the recapitulation's optional columns and the span of
// its title, the time-not-used gap title read as one cell.
#include <gtest/gtest.h>

#include "reports/resources/EcrImpEnseignantRealiseParSemaine.h"
#include "reports/resources/EcrImpEnseignantRecapitulatifAnnuel.h"
#include "reports/resources/EcrImpEnseignantVisualisationTempsNonUtilise.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "screens/services/SuiviHebdomadaireCFA.h"

namespace velcor::ressources {
namespace {

TEST(ImpressionEnseignantsCFA, WeeklyPagesShowTheirMonthColumnsOnlyWithAMonthlyQuota) {
  const auto sans = ColonnesPageRealise(0, false), avec = ColonnesPageRealise(services::OptionsSuiviHebdomadaireParDefaut, true);
  ASSERT_EQ(sans.size(), 9u);
  ASSERT_EQ(avec.size(), 15u);
  EXPECT_EQ(avec[13].Champ, 14);
  EXPECT_EQ(avec[13].Largeur, 60) << "the month name's narrow column";
  int32_t somme = 0;
  for (const auto& c : avec) somme += c.Largeur;
  EXPECT_EQ(somme, 14 * 160 + 60);
}

TEST(ImpressionEnseignantsCFA, TheRecapitulationTitleSpansToThePagesLastColumn) {
  const int32_t options = OptionsRecapitulatifAnnuelCFA();
  for (int32_t o : {0, 7, 2}) {
    FixerOptionsRecapitulatifAnnuelCFA(o);
    const TDescriptionImpressionCFA d = DescriptionRecapitulatifAnnuel();
    const size_t attendu = 13u + (o & 1 ? 1 : 0) + (o & 2 ? 1 : 0) + (o & 4 ? 1 : 0);
    ASSERT_EQ(d.Colonnes.size(), attendu) << o;
    ASSERT_EQ(d.Groupes.size(), 2u);
    EXPECT_EQ(d.Groupes[1].Premiere, 7);
    EXPECT_EQ(d.Groupes[1].Derniere, static_cast<int32_t>(attendu)) << o;
  }
  FixerOptionsRecapitulatifAnnuelCFA(options);
  const TDescriptionImpressionCFA t = DescriptionTempsNonUtilise();
  ASSERT_EQ(t.Colonnes.size(), 14u);
  EXPECT_EQ(t.Colonnes[8].CotesTitre0, 13) << "top, right and left";
  EXPECT_EQ(t.Colonnes[8].CotesTitre1, 7) << "right, bottom and left";
  EXPECT_EQ(t.Colonnes[9].Rouge, 0);
}

}  // namespace
}  // namespace velcor::ressources
