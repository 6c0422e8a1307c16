// The steady state's idle update: every turn frees the deferred objects and refreshes the
// menus; the main window's placement is saved only when it changed; a deferred action runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/EtatMenus.h"

namespace velcor::shell {
namespace {

TEST(EtatMenus, EachTurnFreesRefreshesSavesMovesAndRunsTheDeferredAction) {
  TEtatMenus e;
  std::vector<std::string> journal;
  platform::RectangleFenetre bornes{10, 10, 810, 610};
  bool visible = true, differee = false;
  e.LibererDifferes = [&] { journal.push_back("liberer"); };
  e.RafraichirMenus = [&] { journal.push_back("menus"); };
  e.BornesFenetrePrincipale = [&](platform::RectangleFenetre& b) {
    b = bornes;
    return visible;
  };
  e.SauverFenetrePrincipale = [&] { journal.push_back("sauver"); };
  e.ActionDiffereeEnAttente = [&] { return differee; };
  e.ExecuterActionDifferee = [&] {
    journal.push_back("action");
    differee = false;
  };
  bool fini = false;
  e.MettreAJourEtatMenus(fini);
  EXPECT_TRUE(fini);
  EXPECT_EQ(journal, (std::vector<std::string>{"liberer", "menus", "sauver"}));
  journal.clear();
  e.MettreAJourEtatMenus(fini);  // nothing moved
  EXPECT_EQ(journal, (std::vector<std::string>{"liberer", "menus"}));
  journal.clear();
  bornes.droite = 900;
  differee = true;
  e.MettreAJourEtatMenus(fini);
  EXPECT_EQ(journal, (std::vector<std::string>{"liberer", "menus", "sauver", "action"}));
  journal.clear();
  visible = false;
  bornes.bas = 700;
  e.MettreAJourEtatMenus(fini);  // hidden: not saved
  EXPECT_EQ(journal, (std::vector<std::string>{"liberer", "menus"}));
  EXPECT_EQ(e.ToursInactifs(), 4u);
}

}  // namespace
}  // namespace velcor::shell
