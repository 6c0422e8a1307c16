// The painters of the import preview on a list shown offscreen, probed by pixel: a previewed file of
// three lines whose second was refused. Backgrounds (white, grey 225), text colours (black, red),
// bold for the refused line, "<vide>" for a flagged empty cell, and a cell not recorded grey or white
// as its column has a field or not; the title of a column without field.

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "controls/OrzStringList.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/CellulesImport.h"
#include "platform/ui/Geometrie.h"
#include "tests/controls/Capture.h"

namespace velcor::echange {
namespace {

struct Encre {
  int rouges = 0, noires = 0;
};

// The cell's background at its bottom right corner, and its ink by colour.
QColor Fond(const QImage& image, const QRect& r) { return image.pixelColor(r.right() - 2, r.bottom() - 2); }
Encre EncreDe(const QImage& image, const QRect& r) {
  Encre e;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++e.rouges;
      if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ++e.noires;
    }
  return e;
}

TEST(PeintresImport, CellsArePaintedByTheirStateAndTitlesByTheirField) {
  ASSERT_NE(ListeImportExport, nullptr);
  ASSERT_FALSE(ListeImportExport->Donnees.empty());
  // The subjects, with their first field placed at column 2 for import, the others not placed.
  TDonneeImportExport& donnee = *ListeImportExport->Donnees[0];
  TChampImportExport* place = nullptr;
  for (const auto& c : donnee.Champs)
    if (place == nullptr && c->EstGroupe == 0 && c->Utilisable[0] != 0) place = c.get();
  ASSERT_NE(place, nullptr);
  std::vector<std::pair<TChampImportExport*, int32_t>> avant;
  ParcourirChamps(donnee, [&avant](TChampImportExport& c) {
    avant.emplace_back(&c, c.Positions[0][0]);
    c.Positions[0][0] = 0;
    return false;
  });
  place->Positions[0][0] = 2;
  DonneeImportChoisie = &donnee;
  ASSERT_EQ(donnee.ChampEnPosition(0, 0, 2), place);

  CreerCellulesImport();
  const auto cellule = [](int ligne, int colonne, const std::string& texte, bool note, bool nonImportee) {
    PreparerCellule(texte, ligne, colonne, nonImportee);
    if (note) SignalerCellule("C", "note");
    EnregistrerCellule();
  };
  cellule(1, 1, "abc", false, true);
  cellule(1, 2, "abc", true, false);
  cellule(1, 3, "", true, false);
  cellule(2, 1, "abc", true, true);
  cellule(2, 2, "abc", false, false);
  IgnorerLigneImport(2, "refus");

  QWidget fenetre;
  fenetre.resize(400, 200);
  controls::TOrzStringList liste(&fenetre);
  liste.setGeometry(0, 0, 400, 200);
  for (int c = 1; c <= 4; ++c)
    liste.AjouterColonne(std::to_string(c), 90, DessinerTitreColonneImport, nullptr, DessinerCelluleImport, nullptr, "");
  liste.SetFixedRows(1);
  liste.SetRowCount(5);
  fenetre.show();
  QApplication::processEvents();
  const QImage image = Capturer(liste, "apercu_import");
  const auto r = [&](int col, int row) {
    return platform::VersQRect(liste.RectangleCellule(col, row)).translated(liste.contentsRect().topLeft());
  };
  const QColor gris(225, 225, 225), blanc(255, 255, 255);

  // Line 1: not imported in black on grey; flagged in red on white; flagged and empty: "<vide>".
  EXPECT_EQ(Fond(image, r(0, 1)), gris);
  EXPECT_GT(EncreDe(image, r(0, 1)).noires, 0);
  EXPECT_EQ(EncreDe(image, r(0, 1)).rouges, 0) << "a note on a cell not imported draws in black";
  EXPECT_EQ(Fond(image, r(1, 1)), blanc);
  const Encre italique = EncreDe(image, r(1, 1));
  EXPECT_GT(italique.rouges, 0);
  EXPECT_GT(EncreDe(image, r(2, 1)).rouges, 0) << "a flagged empty cell shows the empty mark";
  // Line 2, refused: bold red on each recorded cell, the grey kept.
  EXPECT_EQ(Fond(image, r(0, 2)), gris);
  EXPECT_EQ(Fond(image, r(1, 2)), blanc);
  const Encre gras = EncreDe(image, r(1, 2));
  EXPECT_GT(gras.rouges, italique.rouges) << "the same text in bold carries more ink";
  EXPECT_GT(EncreDe(image, r(0, 2)).rouges, 0);
  // Line 3, nothing recorded: grey without field, white under the placed field; empty.
  EXPECT_EQ(Fond(image, r(0, 3)), gris);
  EXPECT_EQ(Fond(image, r(1, 3)), blanc);
  EXPECT_EQ(EncreDe(image, r(1, 3)).noires + EncreDe(image, r(1, 3)).rouges, 0);
  // Titles: the placed field's caption over column 2, the ignored mark elsewhere; both drawn.
  EXPECT_GT(EncreDe(image, r(1, 0)).noires, 0);
  EXPECT_GT(EncreDe(image, r(0, 0)).noires, 0);

  // The cells the list has already filled white are not filled again: the same pixels as a list
  // that leaves every cell to its painter.
  liste.DefaulTOrzDrawing = false;
  const QImage seul = liste.grab().toImage();
  for (int row = 1; row <= 3; ++row)
    for (int col = 0; col < 4; ++col)
      EXPECT_EQ(seul.copy(r(col, row)), image.copy(r(col, row))) << col << "," << row;
  liste.DefaulTOrzDrawing = true;

  for (const auto& [c, p] : avant) c->Positions[0][0] = p;
  DonneeImportChoisie = nullptr;
  LibererCellulesImport();
}

// The import list draws its data cells without a clip and state save each (their painter fills its
// cell and cuts its text to it): the same pixels as the clipped drawing, for texts wider than their
// column, a column too narrow for the margins, a column cut by the list's edge, a text with a
// control character (the formatted drawing), a selected row and a scrolled list with a fixed column.
TEST(PeintresImport, CellsDrawnWithoutTheirOwnClipKeepTheirPixels) {
  CreerCellulesImport();
  const std::string long_(60, 'W');
  const struct {
    int ligne, colonne;
    std::string texte;
    bool note, nonImportee;
  } cellules[] = {{1, 1, "abc", false, true},    {1, 2, long_, false, false}, {1, 3, long_, true, false},
                  {1, 4, long_, false, false},   {1, 5, long_, false, true},  {2, 1, "", true, false},
                  {2, 2, "a\tb\x01" + long_, false, false}, {2, 3, "abc", true, true}, {3, 2, long_, false, false},
                  {3, 5, "abc", true, false}};
  for (const auto& c : cellules) {
    PreparerCellule(c.texte, c.ligne, c.colonne, c.nonImportee);
    if (c.note) SignalerCellule("C", "note");
    EnregistrerCellule();
  }
  IgnorerLigneImport(3, "refus");

  QWidget fenetre;
  fenetre.resize(330, 160);
  controls::TOrzStringList liste(&fenetre);
  liste.setGeometry(0, 0, 330, 160);
  const int largeurs[] = {70, 8, 90, 60, 200};
  for (int c = 1; c <= 5; ++c)
    liste.AjouterColonne(std::to_string(c), largeurs[c - 1], DessinerTitreColonneImport, nullptr, DessinerCelluleImport,
                         nullptr, "");
  liste.SetFixedRows(1);
  liste.SetRowCount(6);
  fenetre.show();
  QApplication::processEvents();

  const struct {
    const char* cas;
    int colonnesFixes, gauche, ligneChoisie;
  } cas[] = {{"as shown", 0, 0, 0}, {"a row selected", 0, 0, 2}, {"scrolled past a fixed column", 1, 2, 1}};
  for (const auto& k : cas) {
    liste.SetFixedCols(k.colonnesFixes);
    liste.SetLeftCol(k.gauche);
    liste.ViderSelection();
    if (k.ligneChoisie > 0) liste.SelectionnerLigne(k.ligneChoisie);
    QImage images[2];
    for (const bool dedans : {false, true}) {
      for (int c = 1; c <= 5; ++c) liste.FixerDessinDansCellule(c, dedans);
      images[dedans] = liste.grab().toImage();
    }
    EXPECT_EQ(images[1], images[0]) << k.cas;
  }
  LibererCellulesImport();
}

}  // namespace
}  // namespace velcor::echange
