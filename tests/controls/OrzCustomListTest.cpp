// The owner-drawn list base: its grid rules, hit-testing, selection, keyboard, type-ahead, drag
// gestures, the order of its events and painting that only asks for the rows on screen.
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/Dessin.h"
#include "controls/Fantome.h"
#include "controls/OrzCustomList.h"
#include "platform/core/TexteQt.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

// A list whose owner is itself: its records are the row numbers, its cursor an integer, and every
// event it receives is written down.
class ListeEssai : public TOrzCustomList {
 public:
  explicit ListeEssai(QWidget* parent = nullptr) : TOrzCustomList(parent) {
    SurAccederAuPremier = [this](TOrzCustomList*, TListCoord c) {
      curseur = c.Y - FixedRows() + 1;
      ++acces;
      Noter("Premier " + std::to_string(curseur));
      return true;
    };
    SurAvancer = [this](TOrzCustomList*, TListCoord) {
      ++curseur;
      ++acces;
      return true;
    };
    SurSauverPointeurs = [this](TOrzCustomList*) { Noter("Sauver"); };
    SurRestaurerPointeurs = [this](TOrzCustomList*) { Noter("Restaurer"); };
    SurRequeteSelection = [this](TOrzCustomList*, TListCoord c) {
      Noter("R Selection " + std::to_string(c.Y));
      return refusee != c.Y - FixedRows() + 1;
    };
    SurSelection = [this](TOrzCustomList*) { Noter("N Selection"); };
    SurAfficherInfos = [this](TOrzCustomList*) { Noter("AfficherInfos"); };
    OnClick = [this](TOrzCustomList*) { Noter("Click"); };
    SurRequeteSuppression = [this](TOrzCustomList*, TListCoord c) {
      Noter("R Suppression " + std::to_string(c.Y));
      return true;
    };
    SurSuppression = [this](TOrzCustomList*) { Noter("N Suppression"); };
    SurParseur = [this](TOrzCustomList*, const std::string& t) {
      Noter("Parseur " + t);
      return t.empty() ? -1 : (t[0] - 'a') * 10 + static_cast<int>(t.size());
    };
  }

  void Noter(const std::string& e) {
    if (noter) evenements.push_back(e);
  }
  std::vector<std::string> Prendre() {
    auto e = std::move(evenements);
    evenements.clear();
    return e;
  }
  std::vector<int> Selection() const {
    std::vector<int> s;
    for (int n = 1; n <= NombreSelectionnes(); ++n) s.push_back(LigneSelectionnee(n));
    return s;
  }

  int curseur = 0;
  int acces = 0;
  std::vector<std::pair<int, int>> deplacements;
  int refusee = -1;
  bool noter = true;
  std::vector<std::string> evenements;

 protected:
  void ColonneDeplacee(int de, int a) override { deplacements.emplace_back(de, a); }
  void LigneDeplacee(int de, int a) override { deplacements.emplace_back(-de, -a); }
  void DessinerCellule(int col, int row, const TRect& r, TListOrzDrawState) override {
    const std::string texte = row < FixedRows() ? "Col " + std::to_string(col)
                              : col == 0        ? std::to_string(curseur)
                                                : "ligne " + std::to_string(curseur) + "." + std::to_string(col);
    if (noterPlumes) {
      // The pen and font the cell's painter is given; then changed, as a painter may.
      plumes.push_back({col, row, Canvas()->pen().color(), Canvas()->font()});
      Canvas()->setPen(Qt::green);
      Canvas()->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 30));
    }
    Canvas()->drawText(VersQRect(r).adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, VersQString(texte));
  }

 public:
  struct Plume {
    int Col, Row;
    QColor Couleur;
    QFont Police;
  };
  bool noterPlumes = false;
  std::vector<Plume> plumes;
};

// A list of 4 columns, 20 data rows, 300 x 200 of client area.
struct FixtureListe {
  QWidget fenetre;
  ListeEssai* liste;
  explicit FixtureListe(int lignes = 20) {
    fenetre.resize(400, 300);
    liste = new ListeEssai(&fenetre);
    liste->noter = false;
    liste->SetBorderStyle(bsNone);
    liste->SetScrollBars(ssNone);
    liste->setGeometry(0, 0, 300, 200);
    liste->SetColCount(4);
    liste->ActualiserLignes(lignes, 0, 0);
    fenetre.show();
    liste->noter = true;
  }
  TListCoord Cellule(int col, int ligne) const { return {col, ligne + liste->FixedRows() - 1}; }
};

}  // namespace

TEST(TOrzCustomList, PropertyWritersKeepTheInvariants) {
  ListeEssai l;
  EXPECT_EQ(l.ColCount(), 5);
  EXPECT_EQ(l.RowCount(), 5);
  EXPECT_EQ(l.size(), QSize(320, 120));
  l.SetRightFixedCols(1);
  l.SetColCount(0);
  EXPECT_EQ(l.ColCount(), 1);
  EXPECT_EQ(l.FixedCols(), 0);
  EXPECT_EQ(l.RightFixedCols(), 0);
  l.SetRowCount(0);
  EXPECT_EQ(l.RowCount(), 1);
  l.SetColCount(3);
  EXPECT_THROW(l.SetFixedCols(3), EInvalidListOperation);
  EXPECT_THROW(l.SetFixedCols(-1), EInvalidListOperation);
  EXPECT_THROW(l.SetFixedRows(2), EInvalidListOperation);
  try {
    l.SetFixedRows(2);
  } catch (const EInvalidListOperation& e) {
    EXPECT_STREQ(e.what(), "Le nombre de lignes fixes doit \xEAtre inf\xE9rieur au nombre de lignes");
  }
  EXPECT_THROW(l.FixerLargeurColonneGrille(3, 10), EInvalidListOperation);

  l.SetFixedRows(0);
  l.SetOrzOptions(AvecMultiSelec | AvecCreation);
  EXPECT_EQ(l.FixedRows(), 1);  // the creation row is row 0
  l.SetOrzOptions(AvecMultiSelec | SansSelection);
  EXPECT_EQ(l.OrzOptions(), SansSelection);

  l.FixerLargeurColonneGrille(0, 3);  // raised to the minimum width 5
  l.FixerLargeurColonneGrille(1, 12);
  EXPECT_EQ(l.GetColWidths(0), 5);
  l.SetDefaultMinColWidth(10);
  EXPECT_EQ(l.GetColWidths(0), 10);
  EXPECT_EQ(l.GetColWidths(1), 12);  // above the minimum: untouched
  EXPECT_EQ(l.GetColWidths(2), 64);
}

TEST(TOrzCustomList, HitTestingAndCellRectangles) {
  FixtureListe f;
  ListeEssai& l = *f.liste;
  l.FixerLargeurColonneGrille(1, 100);
  const TInfosDessin i = l.CalculerInfosDessin();
  EXPECT_EQ(i.LargeurFixe, 65);
  EXPECT_EQ(i.HauteurFixe, 25);
  struct Cas {
    int x, y;
    TListCoord attendu;
  } table[] = {
      {0, 0, {0, 0}},     {64, 24, {0, 0}},   {65, 25, {1, 1}},   {165, 25, {1, 1}},   {166, 25, {2, 1}},
      {294, 199, {3, 7}}, {299, 10, {-1, -1}}, {10, 60, {0, 2}},   {-1, 10, {-1, -1}}, {301, 10, {-1, -1}},
  };
  for (const Cas& c : table) EXPECT_EQ(l.CelluleEnPoint(c.x, c.y, i), c.attendu) << c.x << "," << c.y;
  EXPECT_EQ(l.RectangleCellule(2, 2), (TRect{166, 50, 230, 74}));
  l.SetTopRow(5);
  EXPECT_EQ(l.CelluleEnPoint(10, 30, l.CalculerInfosDessin()), (TListCoord{0, 5}));
  EXPECT_EQ(l.RectangleCellule(2, 2), TRect{});  // scrolled out
  EXPECT_EQ(l.VisibleRowCount(), 7);              // 175 pixels of rows: 7 full rows of 25
}

TEST(TOrzCustomList, MouseSelectionRules) {
  struct Clic {
    int ligne;
    velcor::platform::TShiftState shift;
  };
  struct Cas {
    const char* nom;
    TOrzOptions options;
    std::vector<Clic> clics;
    std::vector<int> attendu;
  } table[] = {
      {"single", AvecMultiSelec, {{3, 0}, {5, 0}}, {5}},
      {"shift below the largest", AvecMultiSelec, {{4, 0}, {7, ssShift}}, {4, 5, 6, 7}},
      {"shift above the largest", AvecMultiSelec, {{7, 0}, {4, ssShift}}, {4, 5, 6, 7}},
      {"shift with an empty selection", AvecMultiSelec, {{2, ssShift}}, {}},
      {"shift leaves out refused rows", AvecMultiSelec, {{1, 0}, {9, ssShift}}, {1, 2, 4, 5, 6, 7, 8, 9}},
      {"ctrl toggles", AvecMultiSelec, {{2, 0}, {5, ssCtrl}, {2, ssCtrl}}, {5}},
      {"ctrl without multi-selection on the only row", 0, {{2, 0}, {2, ssCtrl}}, {}},
      {"ctrl without multi-selection elsewhere", 0, {{2, 0}, {4, ssCtrl}}, {4}},
      {"toggle option", AvecMultiSelec | AvecToggle, {{2, 0}, {4, 0}}, {2, 4}},
      {"refused single selection", AvecMultiSelec, {{2, 0}, {3, 0}}, {2}},
      {"no selection", SansSelection, {{2, 0}, {4, ssCtrl}}, {}},
      {"ctrl+alt without moving", AvecMultiSelec, {{2, 0}, {4, ssCtrl | ssAlt}}, {2}},
  };
  for (const Cas& cas : table) {
    FixtureListe f;
    f.liste->SetOrzOptions(cas.options);
    f.liste->refusee = 3;
    for (const Clic& c : cas.clics) f.liste->Presser(f.Cellule(1, c.ligne), c.shift, false, {});
    EXPECT_EQ(f.liste->Selection(), cas.attendu) << cas.nom;
  }
}

// A single click makes the pressed cell current before the selection is told, so that an owner
// reading the current row (a pop-up opening a header, a row validated) reads the row clicked; a
// refused click leaves it where it was.
TEST(TOrzCustomList, ASingleClickMakesThePressedCellCurrentBeforeTellingTheSelection) {
  FixtureListe f;
  f.liste->SetOrzOptions(AvecMultiSelec);
  f.liste->refusee = 3;
  TListCoord vue{-1, -1};
  f.liste->SurSelection = [&vue](TOrzCustomList* l) { vue = l->Current(); };
  f.liste->Presser(f.Cellule(2, 5), 0, false, {});
  EXPECT_EQ(vue, f.Cellule(2, 5));
  EXPECT_EQ(f.liste->Current(), f.Cellule(2, 5));
  f.liste->Presser(f.Cellule(1, 3), 0, false, {});
  EXPECT_EQ(f.liste->Current(), f.Cellule(2, 5));
}

TEST(TOrzCustomList, EventOrderOfAClickAndOfPainting) {
  FixtureListe f;
  f.liste->Presser(f.Cellule(2, 4), 0, false, {});
  EXPECT_EQ(f.liste->Prendre(),
            (std::vector<std::string>{"R Selection 4", "N Selection", "AfficherInfos", "Click"}));
  f.liste->Presser(f.Cellule(2, 3), ssCtrl | ssAlt, false, {});
  EXPECT_EQ(f.liste->Prendre(), (std::vector<std::string>{"Click"}));

  f.liste->SetTopRow(10);
  f.liste->Prendre();
  f.liste->acces = 0;
  f.liste->grab();
  const std::vector<std::string> peinture = f.liste->Prendre();
  // Two areas hold data rows (the fixed column and the scrolling columns): one pass each.
  const std::vector<std::string> passe{"Sauver", "Premier 10", "Restaurer"};
  std::vector<std::string> attendu = passe;
  attendu.insert(attendu.end(), passe.begin(), passe.end());
  EXPECT_EQ(peinture, attendu);
  EXPECT_EQ(f.liste->acces, 2 * 7);  // 175 pixels under the header: 7 rows of 25, per pass
}

// Each cell's painter starts with the list's font and the pen of its cell's state (the selection's
// text colour on a selected row's scrolling cells, the window text elsewhere), whatever the painter
// before it and the fixed cells' lines left set.
TEST(TOrzCustomList, EachCellsPainterStartsWithTheListsFontAndThePenOfItsState) {
  FixtureListe f;
  f.liste->SetFixedCols(1);
  f.liste->Presser(f.Cellule(2, 3), 0, false, {});
  ASSERT_EQ(f.liste->Selection(), std::vector<int>{3});
  f.liste->noterPlumes = true;
  f.liste->grab();
  ASSERT_GT(f.liste->plumes.size(), 20u);
  const QColor texte = f.liste->palette().color(QPalette::WindowText);
  ASSERT_NE(texte, VersQColor(clHighlightText));
  int selectionnees = 0;
  for (const ListeEssai::Plume& p : f.liste->plumes) {
    const bool selectionnee = p.Row == f.Cellule(0, 3).Y && p.Col >= 1;
    selectionnees += selectionnee;
    EXPECT_EQ(p.Couleur, selectionnee ? VersQColor(clHighlightText) : texte) << p.Col << "," << p.Row;
    EXPECT_EQ(p.Police, f.liste->font()) << p.Col << "," << p.Row;
  }
  EXPECT_EQ(selectionnees, 3);
}

TEST(TOrzCustomList, KeyboardNavigation) {
  FixtureListe f;
  ListeEssai& l = *f.liste;
  l.ToucheEnfoncee(VK_DOWN, 0);  // empty selection: Down selects the current row
  EXPECT_EQ(l.Selection(), std::vector<int>{1});
  l.ToucheEnfoncee(VK_DOWN, 0);
  EXPECT_EQ(l.Selection(), std::vector<int>{2});
  l.ToucheEnfoncee(VK_NEXT, 0);  // a page is the 7 fully visible rows
  EXPECT_EQ(l.Selection(), std::vector<int>{9});
  EXPECT_GE(l.TopLeft().Y, 2);  // row 9 is brought into view
  l.ToucheEnfoncee(VK_END, 0);
  EXPECT_EQ(l.Selection(), std::vector<int>{20});
  l.ToucheEnfoncee(VK_HOME, 0);
  EXPECT_EQ(l.Selection(), std::vector<int>{1});
  EXPECT_EQ(l.TopLeft().Y, 1);
  l.ToucheEnfoncee(VK_DOWN, ssCtrl);  // scrolls without selecting
  EXPECT_EQ(l.TopLeft().Y, 2);
  EXPECT_EQ(l.Selection(), std::vector<int>{1});
  l.Prendre();
  l.ToucheEnfoncee(VK_DELETE, 0);  // without AvecSuppression the owner is not even asked
  EXPECT_TRUE(l.Prendre().empty());
  l.SetOrzOptions(AvecMultiSelec | AvecSuppression);
  l.ToucheEnfoncee(VK_DELETE, 0);
  EXPECT_EQ(l.Prendre(), (std::vector<std::string>{"R Suppression 1", "N Suppression"}));

  FixtureListe vide(0);
  vide.liste->ToucheEnfoncee(VK_DOWN, 0);
  vide.liste->ToucheTapee('a', 5000);
  EXPECT_TRUE(vide.liste->Selection().empty());
}

TEST(TOrzCustomList, TypeAheadOnAnInjectedClock) {
  FixtureListe f;
  ListeEssai& l = *f.liste;  // the parser answers (first letter - 'a') * 10 + length
  l.ToucheTapee('a', 10000);
  EXPECT_EQ(l.Tampon(), "a");
  EXPECT_EQ(l.Selection(), std::vector<int>{1});
  l.ToucheTapee('b', 10900);  // within one second: the search goes on
  EXPECT_EQ(l.Tampon(), "ab");
  EXPECT_EQ(l.Selection(), std::vector<int>{2});
  l.ToucheTapee('b', 12000);  // more than one second later: a new search
  EXPECT_EQ(l.Tampon(), "b");
  EXPECT_EQ(l.Selection(), std::vector<int>{11});
  l.ToucheTapee('\b', 12100);
  EXPECT_EQ(l.Tampon(), "");
  for (int k = 0; k < 21; ++k) l.ToucheTapee('a', 13000 + k);
  EXPECT_EQ(l.Tampon(), std::string(20, 'a'));
  EXPECT_EQ(l.Selection(), std::vector<int>{20});
}

TEST(TOrzCustomList, DeletionGhostDeletesOnlyWhenDroppedOutside) {
  FixtureListe f;
  ListeEssai& l = *f.liste;
  l.SetOrzOptions(AvecMultiSelec | AvecSuppression);
  l.SurAccederInfoFantome = [](TOrzCustomList*, int, int row) { return "ligne " + std::to_string(row); };
  for (const bool dehors : {false, true}) {
    l.Presser(f.Cellule(1, 2), 0, false, l.viewport()->mapToGlobal(QPoint(100, 60)));
    EXPECT_EQ(l.ModeGeste(), gmSuppression);
    EXPECT_EQ(l.DelaiGeste(), 400);
    l.Prendre();
    EXPECT_EQ(Fantome, nullptr);
    // Held 400 ms, the ghost shows without moving.
    for (int k = 0; k < 300 && !Fantome; ++k) QTest::qWait(10);
    ASSERT_NE(Fantome, nullptr);
    EXPECT_EQ(Fantome->Caption, "ligne 2");
    if (dehors) Capturer(*Fantome, "liste-fantome-suppression");
    l.RelacherGeste(Qt::LeftButton, 0, dehors ? QPoint(350, 60) : QPoint(100, 60));
    EXPECT_EQ(Fantome, nullptr);
    const std::vector<std::string> attendu =
        dehors ? std::vector<std::string>{"R Suppression 2", "N Suppression"}
               : std::vector<std::string>{"R Suppression 2"};
    std::vector<std::string> vus;  // without the painting passes of the wait
    for (std::string& e : l.Prendre())
      if (e != "Sauver" && e != "Restaurer" && e.rfind("Premier", 0) != 0) vus.push_back(e);
    EXPECT_EQ(vus, attendu);
  }
  // Moving 6 pixels starts the gesture at once.
  QTest::mousePress(l.viewport(), Qt::LeftButton, {}, QPoint(100, 60));
  EXPECT_TRUE(l.GesteArme());
  QTest::mouseMove(l.viewport(), QPoint(106, 60));
  EXPECT_NE(Fantome, nullptr);
  QTest::mouseRelease(l.viewport(), Qt::LeftButton, {}, QPoint(106, 60));
  EXPECT_EQ(Fantome, nullptr);
}

// A press whose selection change pumps the program's events past the hold delay (the course sheet
// follows the course list's selection) is still a click once released: no deletion is asked.
TEST(TOrzCustomList, ASlowSelectionChangeIsNoHold) {
  FixtureListe f;
  ListeEssai& l = *f.liste;
  l.SetOrzOptions(AvecMultiSelec | AvecSuppression);
  l.SurSelection = [](TOrzCustomList*) { QTest::qWait(600); };
  l.Presser(f.Cellule(1, 2), 0, false, l.viewport()->mapToGlobal(QPoint(100, 60)));
  l.RelacherGeste(Qt::LeftButton, 0, QPoint(100, 60));
  QTest::qWait(500);
  EXPECT_EQ(Fantome, nullptr);
  for (const std::string& e : l.Prendre()) EXPECT_NE(e.rfind("R Suppression", 0), 0u) << e;
}

TEST(TOrzCustomList, CellEntryOverACellAndEndedByAPressInTheList) {
  FixtureListe f;
  ListeEssai& l = *f.liste;
  std::string texte = "abc";
  TypeToucheDeValidation finale = tvAucune;
  QTimer::singleShot(0, [&] {
    auto* champ = ChampSimpleCourant();
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(champ->geometry(), QRect(130, 50, 63, 23));
    EXPECT_TRUE(l.SaisieOuverte);
    QTest::keyClicks(champ, "d");
    Capturer(f.fenetre, "liste-saisie-cellule");
    // A selection request while the entry is open validates the entry and is refused.
    l.Presser(f.Cellule(1, 5), 0, false, {});
  });
  EXPECT_TRUE(SaisieSurPlaceCellule(&l, sftString, 2, 2, 10, false, false, nullptr, finale, texte));
  EXPECT_EQ(texte, "abcd");
  EXPECT_TRUE(l.Selection().empty());
  EXPECT_FALSE(l.SaisieOuverte);
  // Required and left empty by a click elsewhere: cancelled.
  QTimer::singleShot(0, [&] {
    ChampSimpleCourant()->clear();
    f.fenetre.setFocus();
    l.setFocus();
  });
  EXPECT_FALSE(SaisieSurPlaceCellule(&l, sftString, 2, 2, 10, true, true, nullptr, finale, texte));
  EXPECT_EQ(texte, "abcd");
}

TEST(TOrzCustomList, TenThousandRowsScrollAndPaintOnlyWhatShows) {
  QWidget fenetre;
  fenetre.resize(520, 340);
  auto* l = new ListeEssai(&fenetre);
  l->noter = false;
  l->setGeometry(10, 10, 500, 320);
  l->SetColCount(5);
  l->FixerLargeurColonneGrille(0, 50);
  l->FixerLargeurColonneGrille(1, 160);
  l->SetRightFixedCols(1);
  l->ActualiserLignes(10000, 0, 0);
  fenetre.show();
  for (int ligne : {5000, 5001, 5003}) l->SelectionnerLigne(ligne);
  l->ActualiserLignes(10000, 2, 0);  // brings the selection into view
  EXPECT_GE(l->TopLeft().Y, 4900);
  EXPECT_LE(l->TopLeft().Y, 5000);
  l->ModifierBarreDefilement(true, QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(l->verticalScrollBar()->value(), 32767);
  const int dernier = l->TopLeft().Y;
  l->acces = 0;
  Capturer(fenetre, "liste-10000-fin");
  EXPECT_LT(l->acces, 3 * 20);  // three passes over the dozen rows on screen
  EXPECT_EQ(dernier + l->VisibleRowCount() - 1, 10000);  // the last row is the last fully visible
  l->ActualiserLignes(10000, 2, 0);
  l->ModifierBarreDefilement(true, QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(l->TopLeft().Y, 1);
  l->SetTopRow(4995);
  Capturer(fenetre, "liste-10000");
}

TEST(TOrzCustomList, ColumnSizingAndMovingWithTheMouse) {
  FixtureListe f;
  ListeEssai& l = *f.liste;
  l.SetOptions(l.Options() | goColSizing | goColMoving | goRowMoving);
  int changements = 0;
  l.OnColWidthsChanged = [&](TOrzCustomList*) { ++changements; };
  // Column 1 ends at x 129: its grab zone is 126..132.
  EXPECT_EQ(l.ColonneATailler({127, 10}), 1);
  EXPECT_EQ(l.ColonneATailler({120, 10}), -1);
  EXPECT_EQ(l.ColonneATailler({127, 40}), -1);  // not in the header
  QWidget* v = l.viewport();
  QTest::mousePress(v, Qt::LeftButton, {}, QPoint(128, 10));
  EXPECT_EQ(l.EtatGrille(), 3);
  QTest::mouseMove(v, QPoint(170, 10));
  Capturer(f.fenetre, "liste-taille-colonne");
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(170, 10));
  EXPECT_EQ(l.EtatGrille(), 0);
  EXPECT_EQ(l.GetColWidths(1), 64 + 42);
  EXPECT_EQ(changements, 1);
  QTest::mousePress(v, Qt::LeftButton, {}, QPoint(171, 10));  // its new edge
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(67, 10));  // 2 pixels: raised to the minimum of 5
  EXPECT_EQ(l.GetColWidths(1), 5);

  // Moving column 2 onto column 3 carries its width; the current cell follows its column.
  l.FixerLargeurColonneGrille(2, 90);
  l.ChangerCelluleCourante(2, 1, true, false);
  const QRect c3 = VersQRect(l.RectangleCellule(3, 0));
  const QRect c2 = VersQRect(l.RectangleCellule(2, 0));
  QTest::mousePress(v, Qt::LeftButton, {}, c2.center());
  EXPECT_EQ(l.EtatGrille(), 5);
  QTest::mouseMove(v, c3.center());
  QTest::mouseRelease(v, Qt::LeftButton, {}, c3.center());
  EXPECT_EQ(l.GetColWidths(3), 90);
  EXPECT_EQ(l.Current().X, 3);
  // A fixed-column cell of a data row drags its row.
  QTest::mousePress(v, Qt::LeftButton, {}, VersQRect(l.RectangleCellule(0, 2)).center());
  EXPECT_EQ(l.EtatGrille(), 4);
  QTest::mouseMove(v, VersQRect(l.RectangleCellule(0, 4)).center());
  QTest::mouseRelease(v, Qt::LeftButton, {}, VersQRect(l.RectangleCellule(0, 4)).center());
  EXPECT_EQ(l.deplacements, (std::vector<std::pair<int, int>>{{2, 3}, {-2, -4}}));
}

namespace {

// A list whose cells are texts drawn by the cell routines, in plain, bold and italic, black, red
// and the selection's colour, on white or grey, some wider than their cell, some empty.
class ListeTextes : public TOrzCustomList {
 public:
  using TOrzCustomList::TOrzCustomList;

 protected:
  void DessinerCellule(int col, int row, const TRect& r, TListOrzDrawState etat) override {
    static const char* const textes[] = {"", "Nom", "\xC9l\xE8ve \xE0 l'\xE9tude", "jgpq_",
                                         "Un texte bien trop large pour sa cellule", "W", "ID4999"};
    Canevas c(*Canvas());
    const int n = row * 5 + col;
    c.Font.Gras = row < FixedRows() || n % 7 == 3;
    c.Font.Italique = n % 5 == 2;
    c.Font.Couleur = (etat & gdSelected) ? clHighlightText : n % 3 == 0 ? clRed : clBlack;
    c.Brush.Couleur = n % 4 == 1 ? RGB(225, 225, 225) : clWhite;
    const std::string texte = textes[n % 7];
    if (n % 4 == 1)
      DessinerTexteCellule(c, r, 5, 2, texte, 0);
    else
      DessinerTexteDecale(c, r, 5, 2, texte, 0);
  }
};

}  // namespace

// A paint that fills each row's cells at once, draws the lines between cells once per zone, leaves
// the viewport's background to the list where the cells do not cover it and draws texts unclipped
// or from pictures of their glyphs gives the pixels of the paint cell by cell, every text clipped:
// fixed columns and rows, right fixed columns, selected rows together and apart, the creation row,
// lines of 0, 1 and 2 pixels, no lines, a silver list, scrolled, rows of no and of double height, the
// bands right of and below the grid in another background colour, a list leaving its cells to their
// painter; the whole list and a part of it.
TEST(TOrzCustomList, AGroupedPaintGivesThePixelsOfThePaintCellByCell) {
  struct Cas {
    const char* Nom;
    std::function<void(ListeTextes&)> Regler;
  };
  const Cas cas[] = {
      {"fixed column, selection", [](ListeTextes&) {}},
      {"right fixed, scrolled, thick lines",
       [](ListeTextes& l) {
         l.SetRightFixedCols(1);
         l.SetListLineWidth(2);
         l.SetLeftCol(2);
       }},
      {"creation row, no lines, silver",
       [](ListeTextes& l) {
         l.SetOrzOptions(AvecMultiSelec | AvecCreation);
         l.SetFixedRows(2);
         l.SetOptions(goRangeSelect);
         l.Color = clSilver;
       }},
      {"creation row, grey lines, silver, scrolled",
       [](ListeTextes& l) {
         l.SetOrzOptions(AvecMultiSelec | AvecCreation);
         l.SetFixedRows(2);
         l.Color = clSilver;
         l.SetLeftCol(3);
       }},
      {"lines of no width", [](ListeTextes& l) { l.SetListLineWidth(0); }},
      {"thick lines, rows apart",
       [](ListeTextes& l) {
         l.SetListLineWidth(2);
         l.SelectionnerLigne(4);
         l.SelectionnerLigne(6);
       }},
      {"row heights, bands, yellow base",
       [](ListeTextes& l) {
         l.FixerHauteurLigne(3, 0);
         l.FixerHauteurLigne(5, 40);
         QPalette palette = l.viewport()->palette();
         palette.setColor(QPalette::Base, Qt::yellow);
         l.viewport()->setPalette(palette);
         l.SetTopRow(25);
       }},
      {"cells left to their painter", [](ListeTextes& l) { l.DefaulTOrzDrawing = false; }},
  };
  for (const Cas& c : cas) {
    QWidget fenetre;
    fenetre.resize(620, 330);
    auto* l = new ListeTextes(&fenetre);
    l->setGeometry(5, 5, 600, 300);
    l->SetColCount(6);
    l->SetFixedCols(1);
    for (int col = 0; col < 6; ++col) l->FixerLargeurColonneGrille(col, 60 + 15 * col);
    l->ActualiserLignes(30, 0, 0);
    c.Regler(*l);
    for (const int ligne : {2, 3, 27}) l->SelectionnerLigne(ligne);
    fenetre.show();
    l->PeintureGroupee = false;
    TextesToujoursDecoupes = true;
    const QImage cellule = fenetre.grab().toImage();
    l->PeintureGroupee = true;
    TextesToujoursDecoupes = false;
    for (int fois = 0; fois < 2; ++fois) EXPECT_EQ(fenetre.grab().toImage(), cellule) << c.Nom << " #" << fois;
    if (&c == &cas[0]) Capturer(fenetre, "liste-peinture-groupee");
    // A paint of part of the list (two rectangles across rows and columns) over the whole one
    // painted cell by cell changes none of its pixels, and paints those it covers again.
    QWidget* v = l->viewport();
    l->PeintureGroupee = false;
    TextesToujoursDecoupes = true;
    QImage vue(v->size(), QImage::Format_ARGB32_Premultiplied);
    v->render(&vue);
    l->PeintureGroupee = true;
    TextesToujoursDecoupes = false;
    const QRegion partie = QRegion(37, 11, 180, 97) + QRegion(140, 150, 301, 53);
    QImage partielle = vue;
    {
      QPainter p(&partielle);
      for (const QRect& r : partie) p.fillRect(r, Qt::magenta);
    }
    v->render(&partielle, partie.boundingRect().topLeft(), partie);
    EXPECT_EQ(partielle, vue) << c.Nom << " (part)";
  }
}
