// The course states of the prints: their display order both ways, and the state dialog driven by
// clicks on its rows (the last checked state stays checked, a state checked then unchecked keeps
// its bit, cancelling changes nothing, an empty set opens on placed only).
#include "reports/courses/SelectionEtatsCours.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

#include "reports/courses/EcrSelectionAvecCoche.h"
#include "tests/controls/Capture.h"

namespace velcor::impcours {
namespace {

TEST(EtatsCours, DisplayOrderBothWaysAndNothingOutsideTheSixStates) {
  const int32_t ordres[6] = {3, 5, 1, 2, 4, 6};
  for (int32_t e = 0; e < 6; ++e) {
    EXPECT_EQ(OrdreEtatCours(e), ordres[e]) << e;
    EXPECT_EQ(EtatCoursDOrdre(ordres[e]), e) << e;
  }
  EXPECT_EQ(OrdreEtatCours(6), 0);
  EXPECT_EQ(OrdreEtatCours(-1), 0);
  EXPECT_EQ(EtatCoursDOrdre(0), 6);
  EXPECT_EQ(EtatCoursDOrdre(7), 6);
  EXPECT_TRUE(LibelleEtatCours(6).empty());
}

// Runs `gestes` on the dialog once it shows.
void QuandLeDialogueSAffiche(const std::function<void(TFicheSelectionAvecCoche&)>& gestes) {
  QTimer::singleShot(0, [gestes] {
    auto* f = dynamic_cast<TFicheSelectionAvecCoche*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr) << "the state dialog is shown";
    gestes(*f);
  });
}

void CliquerLigne(TFicheSelectionAvecCoche& f, int rang) {
  QTest::mouseClick(f.ListeSelection, Qt::LeftButton, {},
                    QPoint(100, (rang - 1) * TListeSelectionAvecCoche::kHauteurLigne + 8));
}

TEST(EtatsCours, TheDialogTogglesRowsByClicksAndKeepsTheLastCheckedState) {
  EnsembleEtatsCours etats = 0;
  std::vector<int32_t> ordre;
  QuandLeDialogueSAffiche([&ordre](TFicheSelectionAvecCoche& f) {
    for (int32_t r = 1; r <= f.NombreLignes(); ++r) ordre.push_back(f.LigneDeRang(r)->Element);
    CliquerLigne(f, 1);  // placed, the only checked one: stays checked
    CliquerLigne(f, 2);  // not placed: checked
    CliquerLigne(f, 3);  // failed: checked, then unchecked again
    CliquerLigne(f, 3);
    CliquerLigne(f, 6);  // always placed
    Capturer(f, "selection_etats_cours");
    f.BoutonValider->click();
  });
  EXPECT_TRUE(ChoisirEtatsCours(etats));
  EXPECT_EQ(ordre, (std::vector<int32_t>{2, 3, 0, 4, 1, 5})) << "placed, not placed, failed, not placeable, same place, always";
  EXPECT_EQ(etats, (1u << 2) | (1u << 3) | (1u << 5));
  EXPECT_EQ(TableSelectionAvecCoche(), nullptr) << "the rows are freed with the dialog";

  // Unchecking every state stops at the last one; cancelling leaves the caller's set as it was.
  QuandLeDialogueSAffiche([](TFicheSelectionAvecCoche& f) {
    // Placed, not placed and always placed are checked: unchecking the three stops at the last.
    for (int r : {1, 2, 6}) CliquerLigne(f, r);
    int coches = 0;
    for (int r = 1; r <= 6; ++r) coches += f.LigneDeRang(r)->Coche;
    EXPECT_EQ(coches, 1);
    EXPECT_EQ(f.LigneDeRang(6)->Coche, 1);
    f.BoutonAnnuler->click();
  });
  EXPECT_FALSE(ChoisirEtatsCours(etats));
  EXPECT_EQ(etats, (1u << 2) | (1u << 3) | (1u << 5));

  EnsembleEtatsCours vide = 0;
  QuandLeDialogueSAffiche([](TFicheSelectionAvecCoche& f) { f.BoutonAnnuler->click(); });
  EXPECT_FALSE(ChoisirEtatsCours(vide));
  EXPECT_EQ(vide, 0) << "an empty set opens on placed only but stays empty when cancelled";
}

}  // namespace
}  // namespace velcor::impcours
