// The resource lists' selection commands and the rooms page's views in the program as main wires
// it: the menu items reach the commands through their handlers, by Tag where the items share one,
// only on the resource pages (the maxima on the subjects page too), and the taught subjects open
// their window; the rooms page's timetable is the program's.
#include <gtest/gtest.h>

#include "screens/resources/EcrAffDonneeSalle.h"
#include "shell/CommandesMenus.h"

namespace velcor::shell {
namespace {

TEST(CommandesListes, TheMenusReachTheSelectionCommandsAndTheRoomsTimetable) {
  ZoneDonnees.GenreCourant = kGenreSalles;
  for (const char* gestionnaire : {"CmdAffecterFamilleClick", "CmdAffecterCiviliteClick", "CmdAffecterCursusClick",
                                   "CmdAffecterCalendrierClick", "CmdAffecterMotDePasseClick", "CmdAffecterNbSallesClick",
                                   "CmdModifierUnSiteSalleClick", "CmdAffecterEffectifClick"})
    EXPECT_TRUE(CommandeMenuPresente(gestionnaire, 0)) << gestionnaire;
  // Per day (Tag 1) and per week (Tag 2); with (1) and without (2) the students.
  for (const char* gestionnaire : {"CmdAffecterMaxHeuresClick", "CmdPrendreEnCompteOuNonElevesClick"}) {
    EXPECT_TRUE(CommandeMenuPresente(gestionnaire, 1)) << gestionnaire;
    EXPECT_TRUE(CommandeMenuPresente(gestionnaire, 2)) << gestionnaire;
    EXPECT_FALSE(CommandeMenuPresente(gestionnaire, 3)) << gestionnaire;
  }
  EXPECT_TRUE(CommandeMenuPresente("CmdModifierMatiereClick", 0)) << "the taught-subjects window";
  // On a page that is no resource list the items stay disabled: no click that does nothing.
  ZoneDonnees.GenreCourant = kGenreMatieres;
  for (const char* gestionnaire : {"CmdAffecterFamilleClick", "CmdAffecterNbSallesClick"})
    EXPECT_FALSE(CommandeMenuPresente(gestionnaire, 0)) << gestionnaire;
  EXPECT_TRUE(CommandeMenuPresente("CmdAffecterMaxHeuresClick", 1)) << "the subjects' maxima";
  ZoneDonnees.GenreCourant = kGenreEleves;
  EXPECT_FALSE(CommandeMenuPresente("CmdAffecterMaxHeuresClick", 1));

  ecrans::InitialiserModesSalle();
  EXPECT_TRUE(ecrans::ModeSalleDisponible(1));
  EXPECT_TRUE(ecrans::ModeSalleDisponible(3)) << "the timetable of the current room";
  EXPECT_TRUE(ecrans::ModeSalleDisponible(2)) << "the availability grid of the chosen rooms";
  ZoneDonnees.GenreCourant = kGenreAucun;
}

}  // namespace
}  // namespace velcor::shell
