// The selection form: its size from its list, and how Validate, Cancel and the list's handlers close it.
#include <QApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/FicheModale.h"
#include "controls/SrvFicheSelection.h"
#include "platform/core/TexteQt.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {
// The figures the tests rely on are 17, the width of a scroll bar, and 1000, the height of the
// screen. Fixed values keep the results independent of the real display.
const MesuresFenetre kMesures{20, 3, 3, 17, 1000};
}

TEST(SrvFicheSelection, WantedHeightIsCutToTheScreen) {
  struct Cas {
    int lignes, haut, attendue;
  };
  // 20 + 17 x rows + 33 + 6 + 8.
  for (const Cas& c : std::vector<Cas>{{5, 100, 152},     // fits
                                       {50, 100, 666},    // two thirds of the screen
                                       {50, 400, 590},    // down to 10 pixels above the screen's bottom
                                       {5, 900, 90}}) {   // no more than 150 left there
    // A row of 16 takes 17 pixels, so 5 rows need 20 + 85 + 33 + 6 + 8 = 152. Fifty rows would
    // need 917, cut to 666 at top 100 and to 1000 - 10 - 400 = 590 at top 400.
    EXPECT_EQ(HauteurFicheSelection(16, c.lignes, 33, c.haut, kMesures), c.attendue) << c.lignes << " " << c.haut;
  }
}

TEST(SrvFicheSelection, LayoutFollowsTheColumnsAndRows) {
  // The form is 10 wider than its list, and Cancel takes half the list's width: 150 gives 160 and
  // 75.
  DispositionFicheSelection d = DisposerFicheSelection(152, 150, 96, 33, kMesures);
  EXPECT_EQ(d.Hauteur, 200);  // never lower than 200
  EXPECT_EQ(d.Liste, Rect(0, 0, 150, 137));
  EXPECT_EQ(d.Largeur, 160);
  EXPECT_EQ(d.Panneau, Rect(0, 139, 150, 172));
  EXPECT_EQ(d.LargeurAnnuler, 75);
  // Rows totalling 400 exceed the list's height, so the bar's 17 is added to the columns' 151,
  // giving 168.
  d = DisposerFicheSelection(300, 151, 400, 33, kMesures);  // rows do not fit: room for the bar
  EXPECT_EQ(d.Liste.Largeur(), 168);
  EXPECT_EQ(d.Largeur, 178);
  EXPECT_EQ(d.LargeurAnnuler, 84);
}

TEST(TSrvFicheSelection, ValidateCancelAndLeavingCloseTheForm) {
  TSrvFicheSelection f;
  TOrzStringList* l = f.SrvListeSelection;
  l->AjouterColonne(
      "Salle", 180, nullptr, nullptr,
      [](TOrzStringList* liste, int, int row, const TRect& r, TListOrzDrawState) {
        liste->Canvas()->drawText(VersQRect(r).adjusted(4, 0, 0, 0), Qt::AlignVCenter,
                                  QStringLiteral("Salle %1").arg(row));
      },
      nullptr, "");
  l->ActualiserLignes(6, 0, 0);
  f.move(100, 100);
  // The size is worked out from the columns and rows, so both must be set first.
  f.CalculTailleFenetre();
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(l->LigneSelectionnee(1), 1);
  EXPECT_TRUE(f.BoutonValider->isEnabled());
  EXPECT_EQ(l->width(), 180);
  EXPECT_EQ(f.BoutonAnnuler->width() + f.BoutonValider->width(), 180);
  Capturer(f, "fiche-selection");

  bool accepte = false;
  // A Validation function that returns false keeps the form open. SansValidation skips that
  // question, so the second click closes with mrOk although the answer is still false.
  f.Validation = [&] { return accepte; };
  f.BoutonValiderClick();
  EXPECT_TRUE(f.isVisible());
  f.SansValidation = true;
  f.BoutonValiderClick();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.ModalResult, mrOk);

  f.SansValidation = false;
  f.ModalResult = mrNone;
  f.show();
  l->SurModification = [&](TOrzCustomList* s) { f.SrvListeSelectionSurModification(s); };
  accepte = true;
  // Goes through the form's own handler, which now closes it because Validation accepts.
  l->SurModification(l);  // a modification validates
  EXPECT_FALSE(f.isVisible());
}

TEST(TSrvFicheSelection, ListHandlersAndDeactivation) {
  TSrvFicheSelection f;
  f.SrvListeSelection->ActualiserLignes(3, 0, 0);
  f.show();
  // Without a parser the handler answers -1; with one it passes on its result, here the length 3.
  EXPECT_EQ(f.SrvListeSelectionSurParseur(f.SrvListeSelection, "abc"), -1);
  f.Parseur = [](const std::string& t) { return static_cast<int>(t.size()); };
  EXPECT_EQ(f.SrvListeSelectionSurParseur(f.SrvListeSelection, "abc"), 3);
  f.SrvListeSelection->ViderSelection();
  f.SrvListeSelectionClick();
  EXPECT_FALSE(f.BoutonValider->isEnabled());
  // The request to edit a cell is refused, and the form is validated instead.
  EXPECT_FALSE(f.SrvListeSelectionSurRequeteModification(f.SrvListeSelection, {0, 1}));
  EXPECT_EQ(f.ModalResult, mrOk);
  f.SrvListeSelection->SurSelection = [](TOrzCustomList*) {};
  f.ModalResult = mrNone;
  // Leaving the form counts as a cancel. The argument is kept in CtrlEnfonce, and the selection
  // handler is removed.
  f.Desactiver(true);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.ModalResult, mrCancel);
  EXPECT_TRUE(f.CtrlEnfonce);
  EXPECT_EQ(f.SrvListeSelection->SurSelection, nullptr);
  f.show();
  // The Cancel button resets CtrlEnfonce, which the deactivation above had left true.
  f.BoutonAnnulerClick();
  EXPECT_FALSE(f.CtrlEnfonce);
  EXPECT_FALSE(f.isVisible());
}
