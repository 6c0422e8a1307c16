// The cells of the import preview: what a preview pass records of each cell (its text cut to 255
// characters, the reader's note, the column not imported), a refused line's cells and notes, the
// column count that only grows, and the routine of a column without a field in both passes.

#include "exchange/import/CellulesImport.h"

#include <gtest/gtest.h>

#include <string>

#include "kernel/Traduction.h"

namespace velcor::echange {
namespace {

class CellulesImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreerCellulesImport();
    NombreColonnesImport = 2;
  }
  void TearDown() override {
    LibererCellulesImport();
    NombreColonnesImport = 0;
    LigneCourante = 0;
  }
  static void Cellule(int32_t ligne, int32_t colonne, const std::string& texte, const char* note = nullptr,
                      bool nonImportee = false) {
    PreparerCellule(texte, ligne, colonne, nonImportee);
    if (note != nullptr) SignalerCellule("C", note);
    EnregistrerCellule();
  }
  // (text | note | refused, flagged, not imported), "absent" when not recorded.
  static std::string Lue(int32_t ligne, int32_t colonne) {
    TypeCelluleImport c;
    if (!CelluleImport(ligne, colonne, c)) return "absent";
    return TexteCellule(c) + "|" + MessageCellule(c) + "|" + std::to_string(c.LigneIgnoree) +
           std::to_string(c.Signalee) + std::to_string(c.NonImportee);
  }
};

TEST_F(CellulesImportTest, CellsNotesRefusedLinesAndTheColumnCount) {
  Cellule(1, 1, std::string(300, 'x'));
  Cellule(1, 2, "abc ", "trop long");
  Cellule(1, 4, "", nullptr, true);
  Cellule(2, 1, "d");
  Cellule(2, 3, "e", "note", true);
  Cellule(2, 3, "doublon");  // refused silently: the first stays
  Cellule(3, 1, "f");
  EXPECT_EQ(Lue(1, 1), std::string(255, 'x') + "||000");
  EXPECT_EQ(Lue(1, 2), "abc |C\r\ntrop long|010");
  EXPECT_EQ(Lue(2, 3), "e|C\r\nnote|011");
  EXPECT_EQ(Lue(1, 3), "absent");
  EXPECT_EQ(NombreColonnesImport, 4) << "the greatest column recorded";

  // Line 2 refused: each of its cells, the reader's note replaced; line 4 had no cell.
  IgnorerLigneImport(2, "matière inconnue");
  IgnorerLigneImport(4, "rien");
  const std::string refus = TraduireCle("SupImportErreurLigneIgnoree") + "\r\nmatière inconnue";
  EXPECT_EQ(Lue(2, 1), "d|" + refus + "|100");
  EXPECT_EQ(Lue(2, 3), "e|" + refus + "|111") << "flagged and not imported as before";
  EXPECT_EQ(Lue(1, 2), "abc |C\r\ntrop long|010");
  EXPECT_EQ(Lue(3, 1), "f||000");
  EXPECT_EQ(Lue(4, 1), "absent");

  NombreColonnesImport = 9;
  Cellule(3, 5, "g");
  EXPECT_EQ(NombreColonnesImport, 9) << "never lowered";
}

TEST_F(CellulesImportTest, AColumnWithoutFieldIsRecordedInThePreviewOnly) {
  TOrzFichierImport importeur;
  bool continuer = true, ecrire = true;
  std::string texte = "hors champ";
  LigneCourante = 3;
  importeur.FixerVisualisation(1);
  LireColonneNonImportee(importeur, 6, 256, 0, 0, continuer, texte, ecrire);
  importeur.FixerVisualisation(0);
  LireColonneNonImportee(importeur, 7, 256, 0, 0, continuer, texte, ecrire);
  EXPECT_EQ(Lue(3, 6), "hors champ||001");
  EXPECT_EQ(Lue(3, 7), "absent");
  EXPECT_TRUE(continuer);
  EXPECT_EQ(texte, "hors champ");

  // Without a table nothing is recorded nor raised.
  LibererCellulesImport();
  SignalerCellule("a", "b");
  IgnorerLigneImport(3, "c");
  EXPECT_EQ(Lue(3, 6), "absent");
}

}  // namespace
}  // namespace velcor::echange
