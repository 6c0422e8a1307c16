// The list with named columns: its two orders, widths, and the editing chains over its columns.
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/Fantome.h"
#include "controls/OrzStringList.h"
#include "platform/ui/CurseursEcran.h"
#include "platform/ui/StyleListes.h"
#include "platform/core/TexteQt.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

struct Liste {
  QWidget fenetre;
  TOrzStringList* l;
  std::vector<std::string> avertissements;
  std::vector<std::string> activations;
  // What each activation answers: the closing key and whether to go on.
  std::function<void(int numero, TypeToucheDeValidation&, bool&)> reponse = [](int, TypeToucheDeValidation&, bool& c) {
    c = false;
  };

  Liste() {
    fenetre.resize(500, 300);
    l = new TOrzStringList(&fenetre);
    l->setGeometry(0, 0, 480, 260);
    AvertissementColonne = [this](const std::string& t) { avertissements.push_back(t); };
    for (const char* nom : {"Code", "Nom", "Prenom", "Ville"}) Ajouter(nom);
    AvertissementColonne = nullptr;
    l->SetOrzOptions(AvecMultiSelec | AvecCreation | AvecModification);
    l->ActualiserLignes(6, 0, 0);
    fenetre.show();
  }
  int Ajouter(const std::string& nom) {
    return l->AjouterColonne(
        nom, 80,
        [nom](TOrzStringList* liste, int, int, const TRect& r, TListOrzDrawState) {
          liste->Canvas()->drawText(VersQRect(r).adjusted(4, 0, 0, 0), Qt::AlignVCenter, VersQString(nom));
        },
        nullptr,
        [nom](TOrzStringList* liste, int, int row, const TRect& r, TListOrzDrawState) {
          liste->Canvas()->drawText(VersQRect(r).adjusted(4, 0, 0, 0), Qt::AlignVCenter,
                                    VersQString(nom + " " + std::to_string(row)));
        },
        [this, nom](TOrzStringList* liste, int, int row, TypeToucheDeValidation& t, bool& c) {
          activations.push_back(nom + "@" + std::to_string(row));
          reponse(liste->NumeroColonne(nom), t, c);
        },
        "info " + nom);
  }
  std::vector<std::string> Affichage() const {
    std::vector<std::string> v;
    for (int p = 1; l->ColonneAffichee(p) > 0; ++p) v.push_back(l->NomColonneAffichee(p));
    return v;
  }
  std::vector<std::string> Ordre() const {
    std::vector<std::string> v;
    for (int r = 1; l->NumeroColonneAuRang(r) > 0; ++r) v.push_back(l->NomColonne(l->NumeroColonneAuRang(r)));
    return v;
  }
};

using Noms = std::vector<std::string>;

}  // namespace

TEST(TOrzStringList, NamesNumbersAndWarnings) {
  Liste t;
  EXPECT_EQ(t.l->ColCount(), 4);
  EXPECT_EQ(t.l->NumeroColonne("Prenom"), 3);
  EXPECT_EQ(t.l->NumeroColonne("prenom"), -1);  // names compare exactly
  EXPECT_EQ(t.l->NomColonne(9), "");
  const std::string longNom(31, 'x');
  AvertissementColonne = [&](const std::string& a) { t.avertissements.push_back(a); };
  const int n = t.Ajouter(longNom);
  EXPECT_EQ(t.l->NomColonne(n), std::string(30, 'x'));
  EXPECT_EQ(t.l->NumeroColonne(longNom + "yz"), n);  // compared on the first 30
  const int doublon = t.Ajouter("Nom");
  EXPECT_EQ(doublon, 6);
  EXPECT_EQ(t.l->NumeroColonne("Nom"), 2);
  t.Ajouter("");
  AvertissementColonne = nullptr;
  EXPECT_EQ(t.avertissements, (Noms{"ATTENTION : la colonne nomm\xE9" "e 'Nom' existe d\xE9j\xE0 ",
                                    "ATTENTION : impossible de g\xE9rer une colonne nomm\xE9" "e '' "}));
  EXPECT_EQ(t.l->ColCount(), 7);
}

TEST(TOrzStringList, DisplayOrderStaysASubsequenceOfTheColumnOrder) {
  Liste t;
  t.l->AfficherColonne("Nom", false);
  EXPECT_EQ(t.Affichage(), (Noms{"Code", "Prenom", "Ville"}));
  EXPECT_EQ(t.l->PositionAffichage(2), 0);
  t.l->DeplacerColonne("Nom", 4);  // hidden: only the column order changes
  EXPECT_EQ(t.Ordre(), (Noms{"Code", "Prenom", "Ville", "Nom"}));
  t.l->AfficherColonne("Nom", true);  // after the nearest displayed column before it
  EXPECT_EQ(t.Affichage(), (Noms{"Code", "Prenom", "Ville", "Nom"}));
  t.l->DeplacerColonne("Ville", 1);  // displayed: the display order follows
  EXPECT_EQ(t.Ordre(), (Noms{"Ville", "Code", "Prenom", "Nom"}));
  EXPECT_EQ(t.Affichage(), (Noms{"Ville", "Code", "Prenom", "Nom"}));
  t.l->AfficherColonne("Code", false);
  t.l->DeplacerColonne("Prenom", 1);
  EXPECT_EQ(t.Ordre(), (Noms{"Prenom", "Ville", "Code", "Nom"}));
  EXPECT_EQ(t.Affichage(), (Noms{"Prenom", "Ville", "Nom"}));
  t.l->FixerAffichable(2, false);  // Nom: hidden and no longer shown again
  t.l->AfficherColonne("Nom", true);
  EXPECT_EQ(t.Affichage(), (Noms{"Prenom", "Ville"}));
  // A header dragged to position 0 goes first in the column order too.
  t.l->SetOptions(t.l->Options() | goColMoving);
  t.l->SetFixedCols(0);
  t.l->SetFixedRows(2);  // row 0 a header, row 1 the creation row
  QWidget* v = t.l->viewport();
  QTest::mousePress(v, Qt::LeftButton, {}, VersQRect(t.l->RectangleCellule(1, 0)).center());
  QTest::mouseMove(v, VersQRect(t.l->RectangleCellule(0, 0)).center());
  QTest::mouseRelease(v, Qt::LeftButton, {}, VersQRect(t.l->RectangleCellule(0, 0)).center());
  EXPECT_EQ(t.Affichage(), (Noms{"Ville", "Prenom"}));
  EXPECT_EQ(t.Ordre(), (Noms{"Ville", "Prenom", "Code", "Nom"}));
  for (const char* nom : {"Ville", "Prenom"}) t.l->AfficherColonne(nom, false);
  EXPECT_EQ(t.l->ColCount(), 1);  // the grid keeps one column at least
  EXPECT_EQ(t.l->FixedCols(), 0);
  EXPECT_EQ(t.l->RightFixedCols(), 0);
}

// A column whose painter is said to stay inside its cells is drawn without the list's clip around
// each: a painter breaking that promise shows in the next column, on data rows only (the heading
// and creation rows keep their clip), and only while no list-wide cell event draws too.
TEST(TOrzStringList, CellsSaidToStayInsideAreDrawnWithoutTheirClip) {
  QWidget fenetre;
  fenetre.resize(300, 200);
  TOrzStringList l(&fenetre);
  l.setGeometry(0, 0, 300, 200);
  const TDessinColonne debordant = [](TOrzStringList* liste, int, int, const TRect& r, TListOrzDrawState) {
    liste->Canvas()->fillRect(VersQRect(r).adjusted(0, 0, 20, 0), Qt::red);
  };
  l.AjouterColonne("A", 80, debordant, debordant, debordant, nullptr, "");
  l.AjouterColonne("B", 80, nullptr, nullptr, nullptr, nullptr, "");
  l.SetOrzOptions(AvecCreation);
  l.SetFixedRows(2);  // the heading, then the creation row
  l.ActualiserLignes(3, 0, 0);
  fenetre.show();
  ASSERT_EQ(l.FixedRows(), 2);
  const struct {
    bool dedans, evenement;
  } cas[] = {{false, false}, {true, false}, {true, true}};
  for (const auto& k : cas) {
    l.FixerDessinDansCellule(1, k.dedans);
    l.OnDrawCell = k.evenement ? TOrzDrawCellEvent([](TOrzCustomList*, int, int, TRect&, TListOrzDrawState) {})
                               : TOrzDrawCellEvent();
    const QImage image = l.grab().toImage();
    for (int row = 0; row < l.RowCount(); ++row) {
      const QRect b = VersQRect(l.RectangleCellule(1, row)).translated(l.contentsRect().topLeft());
      EXPECT_EQ(image.pixelColor(b.left() + 5, b.center().y()) == QColor(Qt::red),
                k.dedans && !k.evenement && row >= l.FixedRows())
          << k.dedans << k.evenement << " row " << row;
    }
  }
}

// A list's frame, scroll bars and their corner look as the application's style draws them, with
// both bars, one, or none, and leave no pixel of the list unpainted.
TEST(TOrzStringList, FrameAndScrollBarsHaveTheApplicationStylesPixels) {
  ASSERT_NE(StyleListes(), nullptr) << "the tests run under Fusion";
  const struct {
    int lignes, largeur;
  } cas[] = {{400, 300}, {400, 60}, {3, 300}, {3, 60}};
  for (const auto& k : cas) {
    QWidget fenetre;
    fenetre.resize(420, 300);
    TOrzStringList l(&fenetre);
    l.setGeometry(0, 0, 400, 280);
    for (const char* nom : {"A", "B", "C"}) l.AjouterColonne(nom, k.largeur, nullptr, nullptr, nullptr, nullptr, "");
    l.ActualiserLignes(k.lignes, 0, 0);
    l.SetTopRow(k.lignes / 2);
    fenetre.show();
    QApplication::processEvents();
    ASSERT_EQ(l.style(), StyleListes());
    // The list paints every one of its pixels itself (its background is not filled first).
    QImage marquee(l.size(), QImage::Format_ARGB32_Premultiplied);
    marquee.fill(Qt::magenta);
    l.render(&marquee);
    int trous = 0;
    for (int y = 0; y < marquee.height(); ++y)
      for (int x = 0; x < marquee.width(); ++x) trous += marquee.pixelColor(x, y) == QColor(Qt::magenta);
    EXPECT_EQ(trous, 0) << k.lignes << " rows, columns " << k.largeur;
    const QImage obtenue = l.grab().toImage();
    for (QWidget* w : {static_cast<QWidget*>(&l), static_cast<QWidget*>(l.verticalScrollBar()),
                       static_cast<QWidget*>(l.horizontalScrollBar())})
      w->setStyle(QApplication::style());
    EXPECT_EQ(obtenue, l.grab().toImage()) << k.lignes << " rows, columns " << k.largeur;
  }
}

// The heading cells' light lines: the whole top row of each heading cell, and its left column (the
// first cell's, or every cell's with vertical lines between fixed cells), up to the cell's edges.
TEST(TOrzStringList, HeadingCellsHaveTheirLightLines) {
  const QColor clair = VersQColor(clBtnHighlight);
  for (const bool lignes : {true, false}) {
    QWidget fenetre;
    fenetre.resize(320, 120);
    TOrzStringList l(&fenetre);
    l.setGeometry(0, 0, 300, 100);
    for (const char* nom : {"A", "B", "C"}) l.AjouterColonne(nom, 70, nullptr, nullptr, nullptr, nullptr, "");
    l.SetOptions(lignes ? l.Options() | goFixedVertLine : l.Options() & ~goFixedVertLine);
    l.ActualiserLignes(3, 0, 0);
    fenetre.show();
    const QImage image = l.grab().toImage();
    for (int col = 0; col < 3; ++col) {
      const QRect r = VersQRect(l.RectangleCellule(col, 0)).translated(l.contentsRect().topLeft());
      int dessus = 0, gauche = 0;
      for (int x = r.left(); x <= r.right(); ++x) dessus += image.pixelColor(x, r.top()) == clair;
      for (int y = r.top(); y <= r.bottom(); ++y) gauche += image.pixelColor(r.left(), y) == clair;
      EXPECT_EQ(dessus, r.width()) << lignes << " col " << col;
      EXPECT_EQ(gauche, lignes || col == 0 ? r.height() : 1) << lignes << " col " << col;
      if (col < 2) EXPECT_NE(image.pixelColor(r.right() + 1, r.top() + 1), clair) << "past the cell, " << lignes << " col " << col;
    }
  }
}

TEST(TOrzStringList, WidthsByNumberAndByName) {
  Liste t;
  std::vector<int> changees;
  t.l->SurTailleColonneChangee = [&](TOrzCustomList*, int n) { changees.push_back(n); };
  t.l->FixerLargeurColonneParNom("Prenom", 120);
  EXPECT_EQ(t.l->GetColWidths(2), 120);
  EXPECT_TRUE(changees.empty());  // a rebuild copies nothing back
  t.l->FixerLargeurColonneGrille(1, 50);  // as the user's sizing does
  EXPECT_EQ(t.l->LargeurColonne(2), 50);
  EXPECT_EQ(changees, std::vector<int>{2});
  EXPECT_EQ(t.l->LargeurColonneParNom("Absente"), t.l->GetColWidths(0));
  EXPECT_EQ(t.l->NomColonneAuPoint(0), "Code");
  EXPECT_EQ(t.l->NomColonneAuPoint(2 + 81 + 10), "Nom");
  EXPECT_EQ(t.l->NomColonneAuPoint(5000), "Ville");
  EXPECT_EQ(t.l->PositionXColonne("Nom"), 3 + 81);
  EXPECT_TRUE(t.l->ColonneAvecInfo(1));
  t.l->FixerInfoColonne(1, "   ");
  EXPECT_FALSE(t.l->ColonneAvecInfo(1));
  t.l->FixerOrdreSaisie(3, 9);  // above the count: the last step
  EXPECT_EQ(t.l->OrdreSaisie(4), 3);
}

TEST(TOrzStringList, CreationChainFollowsTheStepsAndTheKeys) {
  Liste t;
  int fins = 0;
  t.l->SurTerminerEdition = [&](TOrzCustomList*) { ++fins; };
  // Enter moves to the next step, Tab enters the same one again; the fourth entry stops the chain.
  int n = 0;
  t.reponse = [&](int, TypeToucheDeValidation& touche, bool& continuer) {
    ++n;
    touche = n == 2 ? tvTabulationAvant : tvRetour;
    continuer = n < 4;
    if (n == 1) Capturer(t.fenetre, "liste-colonnes-creation");
  };
  t.l->SetFixedRows(2);
  t.l->Presser({1, 1}, 0, false, {});
  EXPECT_EQ(t.activations, (Noms{"Code@1", "Nom@1", "Nom@1", "Prenom@1"}));
  EXPECT_EQ(fins, 1);
  EXPECT_EQ(t.l->ModeGeste(), gmAucun);
  EXPECT_FALSE(t.l->Options() & goEditing);

  // Every step on a column that cannot be edited: the chain ends at once.
  t.activations.clear();
  for (int k = 1; k <= 4; ++k) t.l->FixerModifiable(k, false);
  t.l->Presser({1, 1}, 0, false, {});
  EXPECT_TRUE(t.activations.empty());
  EXPECT_EQ(fins, 2);
}

TEST(TOrzStringList, ModificationChainStopsAtTheEdges) {
  Liste t;
  t.l->FixerModifiable(4, false);  // Ville
  t.reponse = [&](int, TypeToucheDeValidation& touche, bool& continuer) {
    touche = tvFlecheDroite;
    continuer = true;
  };
  int fins = 0;
  t.l->SurTerminerEdition = [&](TOrzCustomList*) { ++fins; };
  t.l->Presser({1, 2}, 0, true, {});  // double click on Nom of data row 1
  EXPECT_EQ(t.activations, (Noms{"Nom@2", "Prenom@2"}));  // Right on the last editable column ends
  EXPECT_EQ(fins, 1);
  EXPECT_EQ(t.l->NombreSelectionnes(), 1);
  t.activations.clear();
  t.reponse = [&](int, TypeToucheDeValidation& touche, bool& continuer) {
    touche = tvFlecheBas;
    continuer = true;
  };
  t.l->Presser({0, 5}, 0, true, {});
  EXPECT_EQ(t.activations, (Noms{"Code@5", "Code@6"}));  // Down on the last row ends
  EXPECT_EQ(t.l->LigneSelectionnee(1), 6);
  Capturer(t.fenetre, "liste-colonnes");
}

TEST(TOrzStringList, HeaderHintGhostFollowsTheRightButton) {
  Liste t;
  t.l->ShowOrzHint = true;
  t.l->ShowHint = true;
  t.l->FixerInfoColonne(3, "  ");  // Prenom: a blank info is no hint
  const auto centre = [&](int col, int row) {
    const QRect r = VersQRect(t.l->RectangleCellule(col, row));
    return r.center();
  };
  EXPECT_FALSE(t.l->PresserBulle(centre(2, 0)));
  EXPECT_FALSE(t.l->PresserBulle(centre(0, 2)));  // a data cell
  EXPECT_EQ(Fantome, nullptr);

  t.l->SurvolerBulle(centre(0, 0));
  EXPECT_EQ(t.l->viewport()->cursor().shape(), CurseurEcran(t.l->HintCursor).shape());
  ASSERT_TRUE(t.l->PresserBulle(centre(0, 0)));
  ASSERT_NE(Fantome, nullptr);
  EXPECT_EQ(Fantome->Caption, "info Code");
  EXPECT_FALSE(t.l->ShowHint);  // hints suspended while the ghost shows
  const QPoint sousCellule = t.l->viewport()->mapToGlobal(VersQRect(t.l->RectangleCellule(0, 1)).topLeft());
  EXPECT_GE(Fantome->y(), sousCellule.y());  // over the row below the header
  Capturer(*Fantome, "liste-bulle");

  t.l->DeplacerBulle(centre(3, 0));
  EXPECT_EQ(Fantome->Caption, "info Ville");
  t.l->DeplacerBulle(centre(2, 0));  // no hint there: hidden
  EXPECT_FALSE(Fantome->isVisible());
  t.l->OnOrzHint = [](TOrzCustomList*, int col, int) { return col == 2 ? std::string("par l'owner") : std::string(); };
  t.l->DeplacerBulle(centre(2, 0));  // any header cell has a hint with OnOrzHint
  EXPECT_EQ(Fantome->Caption, "par l'owner");
  t.l->DeplacerBulle(centre(1, 0));
  EXPECT_EQ(Fantome->Caption, "info Nom");  // OnOrzHint gave nothing: the info text
  t.l->DeplacerBulle({-5, 3});  // out of the control
  EXPECT_EQ(Fantome, nullptr);
  EXPECT_FALSE(t.l->BulleMontree());
  EXPECT_TRUE(t.l->ShowHint);

  t.l->SurvolerBulle(centre(0, 3));
  EXPECT_NE(t.l->viewport()->cursor().shape(), CurseurEcran(t.l->HintCursor).shape());
}

TEST(TOrzStringList, HintsAreSuspendedDuringTheModificationChainEvenWhenItFails) {
  Liste t;
  t.l->ShowHint = true;
  bool pendant = true;
  t.reponse = [&](int, TypeToucheDeValidation&, bool&) {
    pendant = t.l->ShowHint;
    throw std::runtime_error("saisie");
  };
  EXPECT_THROW(t.l->Presser({1, 2}, 0, true, {}), std::runtime_error);
  EXPECT_FALSE(pendant);
  EXPECT_TRUE(t.l->ShowHint);
  EXPECT_FALSE(t.l->SaisieOuverte);
}
