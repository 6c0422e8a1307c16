// The standard weekly grid in the program as main wires it: Editer > "Grille standard" is installed,
// a drag paints and restores the reference resource's week, validating writes it back as runs of
// intervals, and a write the server refuses midway is said rather than closing as if done.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/GrilleSemaine.h"
#include "grid/Intervalles.h"
#include "grid/MotsCreneaux.h"
#include "shell/CommandesMenus.h"
#include "shell/EcrStand.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::shell {
namespace {

class GrilleStandardProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    // The teachers' reference resource (no code, no name), then a teacher.
    modele = Ressource(kGenreEnseignant, "", 560);
    Ressource(kGenreEnseignant, "PROF", 561);
    ASSERT_TRUE(XiAllerA(TableRessources, modele));
    ASSERT_EQ(AjouterIntervalleLocal(modele, kEmplacementIndisponibilitesRessources, 0, 1, kDomaineComplet, 1), true);
  }
  static QPoint Centre(TGrilleSemaine* g, int32_t jour, int32_t creneau) { return g->RectangleCellule(jour, creneau).center(); }
  static void Glisser(TGrilleSemaine* g, std::initializer_list<std::pair<int, int>> cellules) {
    auto it = cellules.begin();
    QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, Centre(g, it->first, it->second));
    for (++it; it != cellules.end(); ++it) {
      QMouseEvent m(QEvent::MouseMove, Centre(g, it->first, it->second), g->mapToGlobal(Centre(g, it->first, it->second)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(g, &m);
    }
    const auto dernier = *(cellules.end() - 1);
    QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, Centre(g, dernier.first, dernier.second));
  }

  uint32_t modele = 0;
};

TEST_F(GrilleStandardProgramme, TheEditerItemIsInstalled) {
  EXPECT_TRUE(static_cast<bool>(CommandeMenuInstallee("CmdGrilleStandardClick")));
}

TEST_F(GrilleStandardProgramme, ADragPaintsRestoresAndIsWrittenBackAsRuns) {
  TFicheStandard fiche(kGenreEnseignant);
  fiche.show();
  TGrilleSemaine* g = fiche.GrilleStandard;
  const TypeMotsCreneaux mots = fiche.Edition.Mots;
  // The reference week is read: slots 0 and 1 unavailable.
  EXPECT_NE(mots[0] & kBitIndispo, 0u);
  EXPECT_EQ(mots[2] & kBitIndispo, 0u);
  // Wishes over days 1 and 2, slots 2 to 4, dragged out to slot 6 then back: the slots that left
  // the rectangle are as before.
  fiche.BtnIndispClick(0);
  Glisser(g, {{1, 2}, {2, 6}, {2, 4}});
  for (int32_t j = 0; j < 5; ++j)
    for (int32_t c = 0; c < 10; ++c) {
      const bool voeu = (j == 1 || j == 2) && c >= 2 && c <= 4;
      EXPECT_EQ((mots[j * 10 + c] & kBitVoeu) != 0, voeu) << j << "," << c;
    }
  // In unavailability mode a drag that starts on an unavailable slot clears the rectangle; one that
  // starts on a free slot fills it. The wishes stay as they are.
  fiche.BtnIndispClick(1);
  Glisser(g, {{0, 0}, {0, 3}});
  EXPECT_EQ(mots[0] & kBitIndispo, 0u);
  EXPECT_EQ(mots[1] & kBitIndispo, 0u);
  Glisser(g, {{3, 5}, {3, 6}});
  EXPECT_NE(mots[35] & kBitIndispo, 0u);
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  fiche.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/grille-standard.png"));

  fiche.BtnValiderClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
  std::vector<IntervalleLu> attendu = {{0, 12, 14, kDomaineComplet}, {0, 22, 24, kDomaineComplet},
                                       {1, 35, 36, kDomaineComplet}};
  EXPECT_EQ(IntervallesDe(modele, kEmplacementIndisponibilitesRessources), attendu);
}

TEST_F(GrilleStandardProgramme, ValidatingWithoutPaintingWritesNothing) {
  int envois = 0;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t, int32_t, int32_t, const void*, bool, void*, int32_t) -> uint8_t {
    ++envois;
    return 1;
  };
  TFicheStandard fiche(kGenreEnseignant);
  fiche.BtnValiderClick();
  EXPECT_EQ(envois, 0);
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
}

TEST_F(GrilleStandardProgramme, ARefusedWriteIsSaidAndTheWindowStaysOpen) {
  std::vector<uint32_t> commandes;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  // The server refuses the second add.
  Liaison.EnvoyerCommandeServeur = [&](uint32_t commande, int32_t, int32_t, const void*, bool, void*, int32_t) -> uint8_t {
    commandes.push_back(commande);
    return commandes.size() == 3 ? 0 : 1;
  };
  TFicheStandard fiche(kGenreEnseignant);
  fiche.show();
  Glisser(fiche.GrilleStandard, {{1, 2}, {1, 3}});
  Glisser(fiche.GrilleStandard, {{2, 2}, {2, 3}});
  Glisser(fiche.GrilleStandard, {{3, 2}, {3, 3}});
  fiche.BtnValiderClick();
  // The clearing, two adds, nothing after the refusal.
  EXPECT_EQ(commandes, (std::vector<uint32_t>{CM_VIDER_INTERVALLES, CM_AJOUTER_INTERVALLE, CM_AJOUTER_INTERVALLE}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("refus"), std::string::npos);
  EXPECT_NE(fiche.result(), QDialog::Accepted);
  EXPECT_TRUE(fiche.BtnValider->isEnabled());
}

}  // namespace
}  // namespace velcor::shell
