// The zoom window's arithmetic (layouts refused by screen width, line heights, where the grids
// stand), the order of the informations of course blocks (moves with and without sites, the fixed
// first line, the stored block), and the display choice dialogs on screen.

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BaseGrille.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "grid/BlocShape.h"
#include "grid/ChoixAffichageCours.h"
#include "grid/ConfigurerPlanning.h"
#include "grid/DispositionZoom.h"
#include "grid/OrdreInformations.h"

namespace velcor::test {
namespace {

// Layout 1 is refused at a width of 640, layouts 2 and 3 at 640 and again at 800. The function
// answers with the key of a message, not with its text.
TEST(DispositionZoom, LayoutsRefusedBySmallScreens) {
  struct Cas {
    int32_t largeur, disposition;
    const char* refus;
  };
  const Cas cas[] = {
      {640, 0, ""},
      {640, 1, "EcrAffGrilleZoomAffichageAccessibleEn800600"},
      {640, 2, "EcrAffGrilleZoomAffichageAccessibleEn1024768"},
      {640, 3, "EcrAffGrilleZoomAffichageAccessibleEn1024768"},
      {800, 1, ""},
      {800, 2, "EcrAffGrilleZoomAffichageAccessibleEn1024768"},
      {800, 3, "EcrAffGrilleZoomAffichageAccessibleEn1024768"},
      {1024, 3, ""},
  };
  // All cases share this assertion, so the width and the layout are printed to tell which one
  // failed.
  for (const Cas& c : cas) EXPECT_EQ(RefusDispositionZoom(c.largeur, c.disposition), c.refus) << c.largeur << " " << c.disposition;
}

// The heights do not follow a single division. From 38 for one cell come 19, 10 and 7 for two,
// four and six, rounded up; from 29 come 14, 7 and 4, rounded down. A change of rounding therefore
// shows up in one group or the other.
TEST(DispositionZoom, MinimumLineHeightsByLayoutWidthClassAndCellsPerLine) {
  struct Cas {
    int32_t disposition, classe, cellules, hauteur;
  };
  const Cas cas[] = {
      {0, 1, 1, 38}, {0, 6, 2, 19}, {1, 1, 4, 10}, {1, 1, 6, 7},     // one or two grids
      {2, 4, 1, 29}, {3, 6, 2, 14}, {2, 5, 4, 7},  {3, 4, 6, 4},     // three or four, wide screens
      {2, 3, 1, 20}, {3, 1, 2, 10}, {3, 3, 4, 5},  {2, 2, 6, 3},     // three or four, narrow
      {0, 1, 3, 0},  {3, 6, 5, 0},                                    // other counts: unchanged
  };
  for (const Cas& c : cas)
    EXPECT_EQ(HauteurMinimaleLigneZoom(c.disposition, c.classe, c.cellules), c.hauteur)
        << c.disposition << " " << c.classe << " " << c.cellules;
}

TEST(DispositionZoom, GridsStandSideBySideStackedOrTwoByTwo) {
  using velcor::platform::TRect;
  // A panel of 1000 x 600 whose button starts at 570: the grids end 5 pixels above it.
  auto r = RectanglesGrillesZoom(0, 1000, 600, 570);
  EXPECT_EQ(r[0], (TRect{0, 0, 997, 565}));
  // Grids that the layout does not use keep an empty rectangle, as the fourth does in layout 2.
  EXPECT_EQ(r[1], TRect{});
  r = RectanglesGrillesZoom(1, 1000, 600, 570);
  EXPECT_EQ(r[0], (TRect{0, 0, 497, 565}));
  // Two pixels separate the grids: of the 997 usable, (997 - 2) / 2 gives 497 each, and the second
  // starts at 499. The odd pixel is lost, so it ends at 996.
  EXPECT_EQ(r[1], (TRect{499, 0, 996, 565}));
  r = RectanglesGrillesZoom(2, 1000, 600, 570);
  EXPECT_EQ(r[0].Hauteur(), 565);
  // Layout 2 keeps the first grid at full height on the left and stacks the other two on the
  // right. Of the 565 pixels, (565 - 2) / 2 gives 281 each, so the lower one runs from 283 to 564.
  EXPECT_EQ(r[1], (TRect{499, 0, 996, 281}));
  EXPECT_EQ(r[2], (TRect{499, 283, 996, 564}));
  EXPECT_EQ(r[3], TRect{});
  r = RectanglesGrillesZoom(3, 1000, 600, 570);
  EXPECT_EQ(r[2], (TRect{0, 283, 497, 564}));
  EXPECT_EQ(r[3], (TRect{499, 283, 996, 564}));
  for (const auto& x : r) EXPECT_EQ(x.Largeur(), 497);
}

// The order of the informations is global state, so it is reset on both sides of each test;
// otherwise a move made in one would change the lists expected by the next.
class OrdreInformations : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    OrdreInformationsParDefaut();
  }
  void TearDown() override {
    OrdreInformationsParDefaut();
    AvecBaseGrille::TearDown();
  }
  // Lists the information codes of a kind in their order. In the expected lists 0 is the subject,
  // 1 the teacher, 2 the diploma or groups, 3 the room, 4 the weighting, 5 the memo, 6 the
  // typology and 7 the site.
  static std::vector<int> Infos(uint8_t genre, bool sites) {
    std::vector<int> v;
    for (const auto& e : EntreesDuGenre(genre, sites)) v.push_back(e.Information);
    return v;
  }
};

TEST_F(OrdreInformations, DefaultsByKindAndTheSiteLineOnlyWithSites) {
  EXPECT_EQ(Infos(0, true), (std::vector<int>{0, 2, 3, 7, 4, 5, 6}));
  EXPECT_EQ(Infos(1, true), (std::vector<int>{2, 0, 1, 3, 7, 4, 5, 6}));
  EXPECT_EQ(Infos(2, false), (std::vector<int>{2, 0, 1, 3, 4, 5, 6}));
  EXPECT_EQ(Infos(5, false), (std::vector<int>{0, 1, 2, 4, 5, 6}));
  // The painter gets the shown ones in order.
  EXPECT_EQ(AffichageBlocs.Informations[5], (std::vector<uint8_t>{0, 1, 2, 7, 4, 5, 6}));
  // The label of the groups line depends on the kind of resource, not on the information alone.
  EXPECT_EQ(CleInformation(kInformationGroupes, 2), "SupConstTd/option4");
  EXPECT_EQ(CleInformation(kInformationGroupes, 1), "SupConstDiplomeTDOption");
}

TEST_F(OrdreInformations, MovesSkipTheSiteLineWhileSitesAreInactive) {
  // Teachers: subject, diploma, room, [site], weighting, memo, typology.
  // Without sites, the weighting (row 4) goes up past the site to above the room.
  EXPECT_TRUE(MonterInformation(0, 4, false));
  EXPECT_EQ(Infos(0, false), (std::vector<int>{0, 2, 4, 3, 5, 6}));
  // The site has kept order 4 while the weighting took 3 and the room 5: the two visible
  // neighbours exchange their orders across the hidden line.
  EXPECT_EQ(Infos(0, true), (std::vector<int>{0, 2, 4, 7, 3, 5, 6}));
  // With sites, the same row is the site, which goes down one.
  OrdreInformationsParDefaut();
  EXPECT_TRUE(DescendreInformation(0, 4, true));
  EXPECT_EQ(Infos(0, true), (std::vector<int>{0, 2, 3, 4, 7, 5, 6}));
  // Nothing above the first row, nothing below the last.
  EXPECT_FALSE(MonterInformation(0, 1, true));
  // The last row is 7 with the site and 6 without it, so the same limit is tested under both
  // numberings.
  EXPECT_FALSE(DescendreInformation(0, 7, true));
  EXPECT_FALSE(DescendreInformation(0, 6, false));
  // Orders stay 1..n within the kind, every one once.
  std::vector<int> ordres;
  for (const auto& e : EntreesDuGenre(0, true)) ordres.push_back(e.Ordre);
  EXPECT_EQ(ordres, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(OrdreInformations, TheFirstLineOfGroupingsAndDiplomasNeverMoves) {
  for (uint8_t genre : {uint8_t{1}, uint8_t{2}}) {
    EXPECT_FALSE(PeutDescendre(genre, 1, true));
    // Row 2 may not go up either, since that would push the fixed line down; row 3 is the first
    // that can.
    EXPECT_FALSE(PeutMonter(genre, 2, true));
    EXPECT_FALSE(MonterInformation(genre, 2, true));
    EXPECT_TRUE(PeutMonter(genre, 3, true));
    EXPECT_EQ(Infos(genre, true).front(), kInformationGroupes);
  }
  EXPECT_TRUE(PeutMonter(0, 2, true));
}

TEST_F(OrdreInformations, AHiddenInformationLeavesThePainter) {
  BasculerInformationAffichee(1, 3, true);  // groupings' teacher line
  EXPECT_EQ(AffichageBlocs.Informations[1], (std::vector<uint8_t>{2, 0, 3, 7, 4, 5, 6}));
  // The same row number brings the line back where it was, so a hidden line keeps its order and
  // still counts as a row.
  BasculerInformationAffichee(1, 3, true);
  EXPECT_EQ(AffichageBlocs.Informations[1], (std::vector<uint8_t>{2, 0, 1, 3, 7, 4, 5, 6}));
}

TEST_F(OrdreInformations, StoredBlockReadsBackAndRefusesDamage) {
  MonterInformation(5, 3, true);
  const std::string bloc = EcrireBlocOrdreInformations();
  // An 8-byte header comes before 30 entries of 8 bytes, 248 in all. The 30 are the lines of the
  // four kinds, site included: 7 for kind 0, 8 each for kinds 1 and 2, and 7 for kind 5.
  ASSERT_EQ(bloc.size(), 8u + 30u * 8u);
  // Count 30, entry size 8, then the teachers' first entry: kind 0, subject, shown, order 1.
  const unsigned char debut[] = {30, 0, 0, 0, 8, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0};
  EXPECT_EQ(std::memcmp(bloc.data(), debut, sizeof debut), 0);
  // Without this reset the moved order would still be in memory, and a reading that did nothing
  // would pass.
  OrdreInformationsParDefaut();
  EXPECT_TRUE(LireBlocOrdreInformations(bloc));
  EXPECT_EQ(Infos(5, true), (std::vector<int>{0, 2, 1, 7, 4, 5, 6}));
  // A duplicate order, an unknown kind, a short block: defaults.
  std::string abime = bloc;
  // Byte 12 is the order of the first entry, after the header and the entry's kind, information
  // and shown flag. Changing 1 to 2 gives kind 0 two lines of order 2.
  abime[8 + 4] = 2;
  EXPECT_FALSE(LireBlocOrdreInformations(abime));
  // The damage was in kind 0, yet the move in kind 5 is gone too: a refused block is dropped as a
  // whole.
  EXPECT_EQ(Infos(5, true), (std::vector<int>{0, 1, 2, 7, 4, 5, 6}));
  abime = bloc;
  abime[8] = 3;
  EXPECT_FALSE(LireBlocOrdreInformations(abime));
  // Twenty bytes hold the header and one entry and a half. A truncated block is refused, whereas
  // the absence of a block, tested next, is accepted.
  EXPECT_FALSE(LireBlocOrdreInformations(bloc.substr(0, 20)));
  EXPECT_TRUE(LireBlocOrdreInformations(std::string()));
  EXPECT_EQ(Infos(0, true), (std::vector<int>{0, 2, 3, 7, 4, 5, 6}));
}

void EnregistrerChoix(QWidget& w, const char* nom) {
  // The folder must exist before the picture is saved. The picture is not compared with a
  // reference; a failed save is what fails the test.
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  EXPECT_TRUE(w.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/") + nom));
}

TEST_F(OrdreInformations, TheOrderWindowsButtonsFollowTheSelectedRow) {
  TFicheChoixAffichageCoursOrdre fiche(false, 2);
  EXPECT_EQ(fiche.GenreChoisi(), 2);
  EXPECT_EQ(fiche.ListGenres->rowCount(), 7);  // eight less the site
  EXPECT_FALSE(fiche.BtnUp->isEnabled());
  fiche.SelectionnerLigne(1);  // the fixed line
  EXPECT_FALSE(fiche.BtnUp->isEnabled());
  EXPECT_FALSE(fiche.BtnDown->isEnabled());
  fiche.SelectionnerLigne(2);
  EXPECT_FALSE(fiche.BtnUp->isEnabled());
  EXPECT_TRUE(fiche.BtnDown->isEnabled());
  fiche.BtnDownClick();
  // The selection follows the moved line, so repeated clicks keep moving the same information.
  EXPECT_EQ(fiche.LigneSelectionnee(), 3);
  EXPECT_EQ(Infos(2, false), (std::vector<int>{2, 1, 0, 3, 4, 5, 6}));
  fiche.SelectionnerLigne(7);
  EXPECT_TRUE(fiche.BtnUp->isEnabled());
  EXPECT_FALSE(fiche.BtnDown->isEnabled());
  fiche.ComboChoixRessource->setCurrentIndex(0);
  EXPECT_EQ(fiche.ListGenres->rowCount(), 6);
  // Changing the kind clears the selection, 0 meaning no row.
  EXPECT_EQ(fiche.LigneSelectionnee(), 0);
}

TEST_F(OrdreInformations, ConfigurationDialogDaysFollowEachOtherAndOnlyTheFrameCancels) {
  // Liaison is global; an empty function takes the place of marking the base modified, and the
  // last line of the test puts the defaults back.
  Liaison.MarquerBaseModifiee = [] {};
  // 0x3E has five bits set, 1 to 5, which gives the five days counted below, Lundi first.
  ParametresDeLaBase().SetJoursOuvres(0x3E);
  TFicheConfigurerPlanning fiche(false, true, true, 0);
  ASSERT_EQ(fiche.PremierJour->count(), 5);
  EXPECT_EQ(fiche.PremierJour->itemText(0).toStdString(), "Lundi");
  EXPECT_EQ(fiche.DernierJour->currentIndex(), 4);
  EXPECT_EQ(fiche.NombreJours->currentText().toStdString(), "5");
  fiche.DernierJour->setCurrentIndex(1);
  fiche.PremierJour->setCurrentIndex(3);  // after the last: the last follows
  EXPECT_EQ(fiche.DernierJour->currentIndex(), 3);
  fiche.DernierJour->setCurrentIndex(2);  // before the first: the first follows
  EXPECT_EQ(fiche.PremierJour->currentIndex(), 2);
  // The dialog has not been shown yet, so visibility is asked relative to it; isVisible would be
  // false for every child.
  EXPECT_TRUE(fiche.ChoixAffichage->PanelJours->isVisibleTo(&fiche));
  fiche.show();
  QApplication::processEvents();
  EnregistrerChoix(fiche, "configurer_planning.png");
  fiche.BtnFermer->click();
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
  // The button has closed the dialog, so it is shown again to test the other way out, which must
  // replace Accepted by Rejected.
  fiche.show();
  fiche.close();
  EXPECT_EQ(fiche.result(), QDialog::Rejected);
  Liaison = {};
}

TEST_F(OrdreInformations, TheGridsChoicesDialogHostsBothWindowsAndAppliesAtOnce) {
  Liaison.MarquerBaseModifiee = [] {};
  TFicheChoixAffichagePlanning fiche(true, false, 0);
  EXPECT_FALSE(fiche.ChoixAffichage->RadioBtnCouleurSite->isVisibleTo(&fiche));
  EXPECT_FALSE(fiche.ChoixAffichage->PanelJours->isVisibleTo(&fiche));
  EXPECT_TRUE(fiche.ChoixAffichage->RadioBtnCouleurMatiere->isChecked());
  // The flag is cleared after the dialog is built, so that the check below sees the effect of the
  // box alone.
  ParametresUtilisateur().SetModifie(false);
  fiche.ChoixAffichage->CheckBoxNumeroOrdreSession->setChecked(true);
  EXPECT_TRUE(AffichageBlocs.NumerosSeances);
  EXPECT_TRUE(ParametresUtilisateur().Modifie()) << "the user configuration is to be written again";
  fiche.ChoixAffichage->RadioBtnCouleurTypologie->click();
  EXPECT_EQ(LireCouleurCours(false), 1);
  fiche.ChoixOrdre->SelectionnerLigne(3);
  fiche.show();
  QApplication::processEvents();
  EnregistrerChoix(fiche, "choix_affichage_zoom.png");
  // The fixture resets the order of the informations, so the session numbers, the course colour
  // and Liaison are put back here for the tests that follow.
  fiche.ChoixAffichage->CheckBoxNumeroOrdreSession->setChecked(false);
  FixerCouleurCours(0);
  Liaison = {};
}

}  // namespace
}  // namespace velcor::test
