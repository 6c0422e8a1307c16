/*
 * Drives the window services over real Qt widgets, passed as the Fenetre pointers that EnFenetre
 * gives. The fixture installs the services before each test and clears them and the main window
 * afterwards, because both outlive a single test. One test follows names, bounds and placement,
 * the other the main form, ownership, the form list and modal results.
 */
#include "platform/ui/ServicesFenetresQt.h"

#include "platform/ui/Fenetres.h"

#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

using namespace velcor::platform;

namespace essai {
// Without Q_OBJECT the metaobject still says QDialog, so the expected "TFicheOptions" has to come
// from the C++ type, with its namespace dropped.
class TFicheOptions : public QDialog {};
}  // namespace essai

namespace {

class ServicesFenetresQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerServicesFenetresQt();
    s = Fenetres();
    ASSERT_NE(s, nullptr);
  }
  void TearDown() override {
    // The main window was a local of the test body and is already destroyed here; the pointer must
    // not reach the next test.
    FixerFenetrePrincipale(nullptr);
    InstallerServicesFenetres(nullptr);
  }
  ServicesFenetres* s = nullptr;
};

}  // namespace

TEST_F(ServicesFenetresQtTest, BoundsStateAndPlacement) {
  essai::TFicheOptions fiche;
  Fenetre* f = EnFenetre(&fiche);
  EXPECT_EQ(s->NomClasse(f), "TFicheOptions");
  fiche.setObjectName("FicheOptions");
  EXPECT_EQ(s->Nom(f), "FicheOptions");
  // The four numbers are edges, not a size: 440 - 40 makes 400 wide and 360 - 60 makes 300 high.
  s->DefinirBornes(f, {40, 60, 440, 360});
  EXPECT_EQ(s->Bornes(f), (RectangleFenetre{40, 60, 440, 360}));
  EXPECT_FALSE(s->EstAgrandie(f));

  EXPECT_TRUE(s->AppliquerPlacement(f, {true, {10, 20, 410, 320}}));
  fiche.show();
  EXPECT_TRUE(s->EstAgrandie(f));
  PlacementFenetre p;
  ASSERT_TRUE(s->LirePlacement(f, p));
  EXPECT_TRUE(p.agrandie);
  EXPECT_EQ(p.normale, (RectangleFenetre{10, 20, 410, 320}));
  s->DefinirAgrandie(f, false);
  EXPECT_FALSE(s->EstAgrandie(f));
  EXPECT_FALSE(s->AppliquerPlacement(f, {false, {10, 20, 10, 320}}));  // empty rectangle

  // The offscreen screen of the tests: one 1280x1024 screen.
  EXPECT_EQ(s->Ecran(), (RectangleFenetre{0, 0, 1280, 1024}));
  EXPECT_FALSE(s->Bureau().Vide());
}

TEST_F(ServicesFenetresQtTest, FormsOwnersAndModalResult) {
  // Declared before its children so that it is destroyed after them; a parent going first would
  // delete dialogs that live on the stack.
  QWidget principale;
  FixerFenetrePrincipale(&principale);
  QDialog enfant(&principale);
  QMenu menu;
  menu.show();
  principale.show();
  enfant.show();
  EXPECT_EQ(s->FichePrincipale(), EnFenetre(&principale));
  EXPECT_EQ(s->Proprietaire(EnFenetre(&enfant)), EnFenetre(&principale));
  EXPECT_EQ(s->Proprietaire(EnFenetre(&principale)), nullptr);
  const auto fiches = s->Fiches();
  EXPECT_NE(std::find(fiches.begin(), fiches.end(), EnFenetre(&enfant)), fiches.end());
  EXPECT_NE(std::find(fiches.begin(), fiches.end(), EnFenetre(&principale)), fiches.end());
  EXPECT_EQ(std::find(fiches.begin(), fiches.end(), EnFenetre(&menu)), fiches.end());

  // Not modal: the result is kept, the form stays until hidden.
  EXPECT_FALSE(s->EstModale(EnFenetre(&enfant)));
  s->DefinirResultatModal(EnFenetre(&enfant), 2);
  EXPECT_EQ(enfant.result(), 2);
  EXPECT_TRUE(enfant.isVisible());
  s->Masquer(EnFenetre(&enfant));
  EXPECT_FALSE(enfant.isVisible());

  // Modal: the result ends its loop.
  QDialog modale(&principale);
  bool vueModale = false;
  // The timer fires only once exec() runs its event loop, so the lambda sees the dialog while it
  // is modal.
  QTimer::singleShot(0, [&] {
    vueModale = s->EstModale(EnFenetre(&modale));
    s->DefinirResultatModal(EnFenetre(&modale), 2);
  });
  EXPECT_EQ(modale.exec(), 2);
  EXPECT_TRUE(vueModale);
  EXPECT_FALSE(modale.isVisible());
}
