// The sites pop-up as the program wires it: its "Nouveau" opens the establishment settings on
// their sites page with a new site, and the pop-up comes back once they are closed.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include "controls/ChoixSelection.h"
#include "controls/EcrSelec.h"
#include "screens/establishment/FicheParametresPrincipale.h"
#include "screens/establishment/SitesEtablissement.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::ecrans {
namespace {

// Runs the action once `pret` holds, trying every 20 ms for at most four seconds.
void Quand(std::function<bool()> pret, std::function<void()> action, int essais = 200) {
  QTimer::singleShot(20, [pret = std::move(pret), action = std::move(action), essais]() mutable {
    if (pret()) action();
    else if (essais > 0) Quand(std::move(pret), std::move(action), essais - 1);
  });
}

bool PopUpMontre() {
  auto* f = controls::FicheSelection();
  return f != nullptr && f->isVisible() && f->PanelNouveau->isVisible();
}

class ChoixSiteProgramme : public essai::BaseProgramme {};

TEST_F(ChoixSiteProgramme, NouveauOpensTheEstablishmentSettingsOnANewSiteThenThePopUpComesBack) {
  ConnecterSuperviseur();
  int page = -1, nouveauSite = -1, popUps = 0;
  Quand(PopUpMontre, [&] {
    ++popUps;
    QTest::mousePress(controls::FicheSelection()->PanelNouveau, Qt::LeftButton);
    Quand([] { return FicheParametresPrincipale != nullptr && FicheParametresPrincipale->isVisible(); }, [&] {
      TFicheEtablissement& h = *FicheParametresPrincipale->Etablissement;
      page = h.OngletEtablissement->currentIndex();
      if (h.PageSites) nouveauSite = h.PageSites->NouveauSite;
      FicheParametresPrincipale->BtnFermer->click();
      Quand(PopUpMontre, [&] {
        ++popUps;
        controls::FicheSelection()->reject();
      });
    });
  });
  // The control stands in a window already active, as the program's are: the pop-up closes when
  // another window takes the activation, which a window still coming up would do.
  QWidget controle;
  controle.show();
  controle.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&controle));
  uint32_t site = 0;
  EXPECT_FALSE(controls::ChoisirSite(&controle, true, site, QRect()));
  EXPECT_EQ(page, 4) << "the sites page";
  EXPECT_EQ(nouveauSite, 1);
  EXPECT_EQ(popUps, 2);
  for (const std::string& m : messages) ADD_FAILURE() << "message: " << m;
  DeconnecterSuperviseur();
}

}  // namespace
}  // namespace velcor::ecrans
