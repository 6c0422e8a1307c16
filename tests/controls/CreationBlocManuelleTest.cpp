/*
 * Tests how a block is drawn by hand on a grid with the mouse. Simulated presses, moves and
 * releases on the surface drive the base class, which consults the overrides of CreationEssai;
 * these log each request in Journal and answer from flags that a test can change midway. Etat goes
 * from 0 to 1 on an accepted press, to 3 once the block has started, and back to 0 on release or
 * cancellation. A started block logs debut, extension, commencer, any etendre, then terminer and
 * apres.
 */
#include "controls/CreationBlocManuelle.h"

#include <QElapsedTimer>
#include <QApplication>
#include <gtest/gtest.h>

#include "Capture.h"
#include "Souris.h"
#include "controls/CustomGrille.h"
#include "platform/ui/CurseurApplication.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

// Row comes before column: "2,1 c1 m0" is row 2, column 1. Cote tells the side of the cell's
// middle across the block, SecondeMoitie the half along it.
std::string Texte(const TPositionBloc& p) {
  return std::to_string(p.Row) + "," + std::to_string(p.Col) + " c" + std::to_string(p.Cote) + " m" +
         std::to_string(p.SecondeMoitie);
}

// Records what the state machine asks of a block, and keeps the rows of the block drawn so far.
class CreationEssai : public TCreationBlocManuelle {
 public:
  using TCreationBlocManuelle::TCreationBlocManuelle;
  bool Peut = true, AccepteDebut = true, AccepteExtension = true, Commence = true;
  std::string Refus;
  // Runs inside CommencerBloc, so a test can send mouse events while the base class is still
  // waiting for the answer.
  std::function<void()> PendantCommencer;
  std::vector<std::string> Journal;
  int Premier = -1, Dernier = -1;

  bool PeutCreer() override { return Peut; }
  bool AccepterDebut(const TPositionBloc& p, std::string& refus) override {
    Journal.push_back("debut " + Texte(p));
    refus = Refus;
    return AccepteDebut;
  }
  bool AccepterExtension(const TPositionBloc& p) override {
    Journal.push_back("extension " + Texte(p));
    return AccepteExtension;
  }
  bool CommencerBloc(const TPositionBloc& p) override {
    Journal.push_back("commencer " + Texte(p));
    if (PendantCommencer) PendantCommencer();
    // The first row comes from the press, not from p: a fast move can start the block several rows
    // further on, where p.Row is already its end.
    Premier = LigneDebut();
    Dernier = p.Row;
    return Commence;
  }
  void EtendreBloc(const TPositionBloc& p) override {
    Journal.push_back("etendre " + Texte(p));
    Dernier = p.Row;
  }
  void TerminerBloc() override { Journal.push_back("terminer"); }
  void ApresCreation() override { Journal.push_back("apres"); }
};

struct Fixture {
  TCustomGrille grille;
  // Declared after grille because it is built with its address; keeping a pointer here as well
  // lets tests change the answers after handing it to the grid.
  std::shared_ptr<CreationEssai> creation = std::make_shared<CreationEssai>(&grille);
  int cw = 0, rh = 0;
  Fixture() {
    grille.resize(400, 300);
    grille.show();
    grille.SetCreationBlocManuelle(creation);
    cw = grille.ColWidth();
    rh = grille.RowHeight();
  }
  QWidget* S() { return grille.Surface(); }
};

bool AttendreQue(const std::function<bool()>& condition, int ms) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  // Asked once more so that a condition met during the last round of events still counts after the
  // time has run out.
  return condition();
}

}  // namespace

TEST(CreationBlocManuelle, VerticalBlockStartsAfterFourFifthsOfACellFollowsAndEnds) {
  Fixture f;
  CreationEssai& c = *f.creation;
  const int cw = f.cw, rh = f.rh;  // 57 × 42: the block starts 34 pixels (0.8 × 42) below the press
  ASSERT_EQ(f.grille.Direction(), ssVertical);
  const QPoint depart(cw + 10, 2 * rh + 5);  // column 1, row 2, left of the cell's middle
  souris::Presser(f.S(), depart);
  EXPECT_EQ(c.Etat(), 1);
  EXPECT_EQ(CurseurApplication(), 26);
  souris::Deplacer(f.S(), depart + QPoint(0, 33));
  EXPECT_EQ(c.Etat(), 1);
  souris::Deplacer(f.S(), depart + QPoint(0, 34));
  EXPECT_EQ(c.Etat(), 3);
  EXPECT_TRUE(c.EnCours());
  souris::Deplacer(f.S(), QPoint(cw + 40, 4 * rh + 30));  // across the middle, second half of row 4
  souris::Deplacer(f.S(), QPoint(cw + 10, rh + 30));      // above the start: not followed
  souris::Deplacer(f.S(), QPoint(2 * cw + 10, 5 * rh));   // another column: not followed
  // Without a block, a press and release on the surface would raise es_ClickAilleurs.
  f.grille.SetEscapeOptions(EnsembleEscape(es_ClickAilleurs));
  int echappements = 0;
  f.grille.SurEscape = [&](QWidget*, TEscapeOption) { ++echappements; };
  souris::Relacher(f.S(), QPoint(cw + 40, 4 * rh + 30));
  EXPECT_EQ(echappements, 0);  // a block under way is not a click elsewhere
  EXPECT_EQ(c.Etat(), 0);
  EXPECT_EQ(CurseurApplication(), crDefault);
  // The extension is checked before the block starts, not for the later move to row 4. Neither the
  // two stray moves nor the release adds an etendre.
  EXPECT_EQ(c.Journal, (std::vector<std::string>{"debut 2,1 c1 m0", "extension 2,1 c1 m1", "commencer 2,1 c1 m1",
                                                 "etendre 4,1 c0 m1", "terminer", "apres"}));
}

TEST(CreationBlocManuelle, HorizontalBlockNeverRunsBackAndRefusalsKeepItIdle) {
  Fixture f;
  CreationEssai& c = *f.creation;
  f.grille.SetCellulesParLigne(1);
  f.grille.SetCellulesParColonne(2);
  ASSERT_EQ(f.grille.Direction(), ssHorizontal);
  const int cw = f.cw, rh = f.rh;  // along a row: 0.8 × 57 = 45.6, so 46 pixels
  const QPoint depart(2 * cw + 3, rh + 5);
  souris::Presser(f.S(), depart);
  souris::Deplacer(f.S(), depart + QPoint(-20, 0));  // left of the start
  souris::Deplacer(f.S(), depart + QPoint(45, 0));   // less than four fifths of a cell
  EXPECT_EQ(c.Etat(), 1);
  EXPECT_EQ(c.Journal.size(), 1u);
  c.AccepteExtension = false;
  // 46 pixels reach the threshold, so the extension is asked and refused; the state stays at 1,
  // which lets a later move try again.
  souris::Deplacer(f.S(), depart + QPoint(46, 0));
  EXPECT_EQ(c.Etat(), 1);
  c.AccepteExtension = true;
  c.Commence = false;
  souris::Deplacer(f.S(), depart + QPoint(cw + 5, 0));  // a later column
  EXPECT_EQ(c.Etat(), 1);
  souris::Relacher(f.S(), depart);
  // The block never started, so the release logs neither terminer nor apres.
  EXPECT_EQ(c.Journal, (std::vector<std::string>{"debut 1,2 c1 m0", "extension 1,2 c1 m1", "extension 1,3 c1 m0",
                                                 "commencer 1,3 c1 m0"}));
  EXPECT_EQ(c.Etat(), 0);

  // A press exactly on the cell's midline across the block is not a start.
  c.Journal.clear();
  // Row 1 starts at 1 + rh = 43, and half of rh + 2 is 22, which puts the press at y = 65.
  souris::Presser(f.S(), QPoint(2 * cw + 3, 1 + rh + (rh + 2) / 2));
  EXPECT_TRUE(c.Journal.empty());
  EXPECT_EQ(c.Etat(), 0);
  souris::Relacher(f.S(), depart);

  // Nothing at all when no block may be drawn, nor with Shift held.
  c.Peut = false;
  souris::Presser(f.S(), depart);
  // Allowed again, so that only Shift can explain the silence of the next press.
  c.Peut = true;
  souris::Presser(f.S(), depart, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_TRUE(c.Journal.empty());
  souris::Relacher(f.S(), depart);
}

TEST(CreationBlocManuelle, RefusedStartExplainsItselfAfter300ms) {
  Fixture f;
  CreationEssai& c = *f.creation;
  c.AccepteDebut = false;
  // The literal is split because a hexadecimal escape takes every hex digit that follows: "\xE9e"
  // would be read as one oversized character.
  c.Refus = "Salle occup\xE9" "e";  // Windows-1252
  const QPoint depart(10, 10);
  souris::Presser(f.S(), depart);
  EXPECT_EQ(c.Etat(), 0);
  EXPECT_EQ(CurseurApplication(), 15);
  ASSERT_TRUE(c.MinuterieAide()->isActive());
  EXPECT_EQ(c.MinuterieAide()->interval(), 300);
  // Released before the hint shows: the timer stops and no hint comes.
  souris::Relacher(f.S(), depart);
  EXPECT_FALSE(c.MinuterieAide()->isActive());
  EXPECT_EQ(CurseurApplication(), crDefault);

  souris::Presser(f.S(), depart);
  // The timer only fires while events are processed; 3000 ms leaves ample room for the 300 ms
  // delay on a slow machine.
  ASSERT_TRUE(AttendreQue([&] { return c.FenetreAide() != nullptr; }, 3000));
  EXPECT_FALSE(c.MinuterieAide()->isActive());
  EXPECT_EQ(c.FenetreAide()->Caption(), c.Refus);
  EXPECT_EQ(c.FenetreAide()->geometry().topLeft(), f.S()->mapToGlobal(depart + QPoint(16, 16)));
  EXPECT_LE(c.FenetreAide()->width(), 250 + 6);
  Capturer(*c.FenetreAide(), "creation_bloc_refus");
  souris::Relacher(f.S(), depart);
  EXPECT_EQ(c.FenetreAide(), nullptr);

  // Refused without a text: no hint at all.
  c.Refus.clear();
  souris::Presser(f.S(), depart);
  EXPECT_FALSE(c.MinuterieAide()->isActive());
  souris::Relacher(f.S(), depart);
}

TEST(CreationBlocManuelle, PressWhileAnExtensionIsCheckedIsIgnoredAndCancelStopsAll) {
  Fixture f;
  CreationEssai& c = *f.creation;
  const int rh = f.rh;
  // This nested press must not replace the start point, which is why DebutX and DebutY are still
  // expected at 10 and 5.
  c.PendantCommencer = [&] { souris::Presser(f.S(), QPoint(200, 200)); };
  souris::Presser(f.S(), QPoint(10, 5));
  souris::Deplacer(f.S(), QPoint(10, 5 + rh));
  EXPECT_EQ(c.DebutX(), 10);
  EXPECT_EQ(c.DebutY(), 5);
  EXPECT_EQ(c.Etat(), 3);
  EXPECT_TRUE(c.Actif());
  // Losing the mouse capture ends the block without any release.
  f.grille.CaptureSurfacePerdue();
  EXPECT_EQ(c.Etat(), 0);
  EXPECT_FALSE(c.Actif());
  EXPECT_EQ(CurseurApplication(), crDefault);
}

TEST(CreationBlocManuelle, BlockLengthCountsTheCurrentCellFromItsSecondHalf) {
  Fixture f;
  struct Cas {
    int premier, dernier;
    std::uint8_t moitie;
    int attendu;
  };
  // The results fit dernier - premier + 1, less one when the pointer is in the first half and the
  // count exceeds one. Rows 2 to 5 give 3 or 4, a single cell gives 1 in either half, and 5 to 3
  // gives -1.
  const Cas cas[] = {{2, 5, 0, 3}, {2, 5, 1, 4}, {3, 3, 0, 1}, {3, 3, 1, 1}, {5, 3, 0, -1}};
  for (const Cas& k : cas) {
    TPositionBloc p;
    p.SecondeMoitie = k.moitie;
    EXPECT_EQ(f.creation->LongueurBloc(p, k.premier, k.dernier), k.attendu) << k.premier << ".." << k.dernier;
  }
}

TEST(CreationBlocManuelle, ScreenshotOfABlockUnderWay) {
  Fixture f;
  CreationEssai& c = *f.creation;
  f.grille.SetGrilleColor(clWhite);
  f.grille.SetLinesColor(clSilver);
  f.grille.SetTitreColonnes({"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"});
  f.grille.SetTitreLignes({"8h", "", "9h", "", "10h", "", "11h"});
  f.grille.OnDrawCell = [&](QWidget*, Canevas& k, int col, int row, const TRect& r) {
    if (c.Etat() != 3 || col != c.ColonneDebut() || row < c.Premier || row > c.Dernier) return;
    k.Brush.Couleur = RGB(120, 180, 120);
    k.FillRect(Gonfler(r, -3, -1));
  };
  souris::Presser(f.S(), QPoint(2 * f.cw + 10, f.rh + 5));
  // A single move from row 1 to row 3 starts the block with Premier 1 and Dernier 3, so row 2,
  // sampled below, is filled too.
  souris::Deplacer(f.S(), QPoint(2 * f.cw + 10, 3 * f.rh + 30));
  ASSERT_EQ(c.Etat(), 3);
  // Captured before the release, because the drawing handler fills cells only while Etat is 3.
  const QImage image = Capturer(f.grille, "creation_bloc_en_cours");
  const QPoint dansBloc = f.S()->mapTo(&f.grille, QPoint(2 * f.cw + 20, 2 * f.rh + 20));
  EXPECT_EQ(image.pixelColor(dansBloc), QColor(120, 180, 120));
  souris::Relacher(f.S(), QPoint(2 * f.cw + 10, 3 * f.rh + 30));
}
