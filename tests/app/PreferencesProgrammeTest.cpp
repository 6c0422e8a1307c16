// The general preferences in the program as main wires it: the display page's week numbering reaches
// the calendars' week texts, its confirmation switch the main window's questions, the holidays
// setting the week bar, and the dates on prints live in the user configuration.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Calendriers.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Flux.h"
#include "shell/EcranPrincipal.h"
#include "shell/FichePreferencesGenerales.h"

namespace {

using velcor::platform::TMemoryStream;
namespace sh = velcor::shell;

TEST(PreferencesProgramme, TheDisplaySettingsReachTheCalendarsAndTheMainWindow) {
  const sh::ReglagesPreferences avant = sh::Preferences;
  const double date = ParametresDeLaBase().PremiereDate();
  // Tuesday 1 September 2026 starts ISO week 36.
  ParametresDeLaBase().SetPremiereDate(velcor::platform::EncoderDate(2026, 9, 1));
  sh::Preferences.SemainesCalendaires = false;
  const std::string rang = TexteSemaine(1);
  sh::Preferences.SemainesCalendaires = true;
  const std::string calendaire = TexteSemaine(1);
  EXPECT_NE(rang.find(" 1 ("), std::string::npos) << rang;
  EXPECT_NE(calendaire.find(" 36 ("), std::string::npos) << calendaire;

  ASSERT_TRUE(sh::CrochetsPrincipal.QuestionsAffichees);
  sh::Preferences.MessagesConfirmation = 0;
  EXPECT_FALSE(sh::CrochetsPrincipal.QuestionsAffichees());
  sh::Preferences.MessagesConfirmation = 1;
  EXPECT_TRUE(sh::CrochetsPrincipal.QuestionsAffichees());

  ASSERT_TRUE(sh::CrochetsPrincipal.FeriesSansCroixSouples);
  ParametresUtilisateur().SetPlacementSurJoursFeries(1);
  EXPECT_TRUE(sh::CrochetsPrincipal.FeriesSansCroixSouples());
  ParametresUtilisateur().SetPlacementSurJoursFeries(0);
  EXPECT_FALSE(sh::CrochetsPrincipal.FeriesSansCroixSouples());

  ParametresDeLaBase().SetPremiereDate(date);
  sh::Preferences = avant;
}

TEST(PreferencesProgramme, TheDatesOnPrintsSurviveTheUserConfiguration) {
  InitialiserParametresUtilisateur();
  FixerChampEnteteConfiguration(sh::kOffsetImprimerDates, 1);
  TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  int32_t stocke = 0;
  std::memcpy(&stocke, flux.Memory() + sh::kOffsetImprimerDates, 4);
  EXPECT_EQ(stocke, 1);
  InitialiserParametresUtilisateur();
  EXPECT_FALSE(sh::ImprimerDates());
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
  EXPECT_TRUE(sh::ImprimerDates());
  InitialiserParametresUtilisateur();
}

}  // namespace
