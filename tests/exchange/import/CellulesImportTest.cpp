// The cells of the import preview: what a preview pass records of each cell (its text cut to 255
// characters, the reader's note, the column not imported), a refused line's cells and notes, the
// column count that only grows, and the routine of a column without a field in both passes.

#include "exchange/import/CellulesImport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Xi.h"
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

// A pass appends its cells and reads nothing back: lines refused while it reads (the first one
// too, after which the pass goes on) are marked once it ends, a second cell of a line and column
// is dropped then, and a reader meets the table whole however the pass ended.
TEST_F(CellulesImportTest, LinesRefusedAndDuplicatesMetDuringThePass) {
  const std::string refus = TraduireCle("SupImportErreurLigneIgnoree") + "\r\n";
  for (bool terminee : {true, false}) {
    SCOPED_TRACE(terminee ? "the pass ended" : "read at once");
    CreerCellulesImport(terminee ? 0 : CellulesAttendues(uint64_t{64} << 10));
    NombreColonnesImport = 0;
    Cellule(1, 1, "a", "note");
    Cellule(1, 2, "b");
    IgnorerLigneImport(1, "premier");
    Cellule(2, 1, "c");
    Cellule(2, 1, "doublon");
    Cellule(3, 2, "d");
    IgnorerLigneImport(3, "troisième");
    IgnorerLigneImport(4, "sans cellule");
    Cellule(5, 3, "e");
    if (terminee) TerminerCellulesImport();
    EXPECT_EQ(Lue(1, 1), "a|" + refus + "premier|110");
    EXPECT_EQ(Lue(1, 2), "b|" + refus + "premier|100");
    EXPECT_EQ(Lue(2, 1), "c||000");
    EXPECT_EQ(Lue(3, 2), "d|" + refus + "troisième|100");
    EXPECT_EQ(Lue(5, 3), "e||000");
    EXPECT_EQ(Lue(4, 1), "absent");
    EXPECT_EQ(XiNombre(CellulesImport), 5);
    EXPECT_EQ(NombreColonnesImport, 3);
    // A refusal once the table is read is applied at once.
    IgnorerLigneImport(5, "après");
    EXPECT_EQ(Lue(5, 3), "e|" + refus + "après|100");
  }
  EXPECT_EQ(CellulesAttendues(400), 100);
  EXPECT_EQ(CellulesAttendues(uint64_t{1} << 40), 1 << 21) << "a huge file asks a bounded room";
}

// The texts lie beside the records: a note cut at 255 characters across its pieces, a cell whose
// duplicate was dropped keeps its own texts, and a table made anew (as every preview makes it)
// reads only its own texts, not those the former table left at the same places.
TEST_F(CellulesImportTest, TextsBesideTheRecordsAndATableMadeAnew) {
  const std::string long254(254, 'n');
  PreparerCellule("t", 1, 1, false);
  SignalerCellule(long254, "suite");
  EnregistrerCellule();
  Cellule(1, 2, std::string(255, 'y'), "z");
  Cellule(1, 2, "doublon", "autre");
  EXPECT_EQ(Lue(1, 1), "t|" + long254 + "\r|010") << "cut within CR LF";
  EXPECT_EQ(Lue(1, 2), std::string(255, 'y') + "|C\r\nz|010");

  for (const char* premier : {"", "uvw"}) {
    CreerCellulesImport();
    Cellule(1, 1, premier);
    Cellule(1, 2, "", "vide");
    Cellule(2, 1, "x");
    TerminerCellulesImport();
    EXPECT_EQ(Lue(1, 1), std::string(premier) + "||000");
    EXPECT_EQ(Lue(1, 2), "|C\r\nvide|010");
    EXPECT_EQ(Lue(2, 1), "x||000");
    EXPECT_EQ(XiNombre(CellulesImport), 3);
  }
}

// A note the next flagged cell repeats shares its place: two notes equal once cut at 255
// characters share it too, a different note between them or a new table stores its own, and each
// cell reads its own note.
TEST_F(CellulesImportTest, ANoteRepeatedByTheNextFlaggedCellSharesItsPlace) {
  const std::string p1(250, 'a');
  const auto noter = [](int32_t ligne, int32_t colonne, const std::string& premier, const std::string& second) {
    PreparerCellule("t", ligne, colonne, false);
    SignalerCellule(premier, second);
    EnregistrerCellule();
  };
  noter(1, 1, "C", "trop long");
  noter(1, 2, "C", "trop long");
  noter(1, 3, "C", "trop longue");
  noter(1, 4, "C", "trop long");
  noter(2, 1, p1, "abcdef");
  noter(2, 2, p1, "abcdXY");  // the same 255 characters once cut
  noter(2, 3, p1, "ab");      // one character shorter: a note of its own
  TerminerCellulesImport();
  TypeCelluleImport c[8];
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(CelluleImport(1, k + 1, c[k]));
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(CelluleImport(2, k + 1, c[4 + k]));
  EXPECT_EQ(c[1].Message, c[0].Message);
  EXPECT_NE(c[2].Message, c[1].Message);
  EXPECT_NE(c[3].Message, c[2].Message);
  EXPECT_EQ(c[5].Message, c[4].Message);
  EXPECT_NE(c[6].Message, c[5].Message);
  EXPECT_EQ(MessageCellule(c[0]), "C\r\ntrop long");
  EXPECT_EQ(MessageCellule(c[2]), "C\r\ntrop longue");
  EXPECT_EQ(MessageCellule(c[3]), "C\r\ntrop long");
  EXPECT_EQ(MessageCellule(c[4]), (p1 + "\r\nabc").substr(0, 255));
  EXPECT_EQ(MessageCellule(c[6]), p1 + "\r\nab");

  CreerCellulesImport();
  Cellule(1, 1, "x", "trop long");
  Cellule(1, 2, "y", "trop long");
  EXPECT_EQ(Lue(1, 1), "x|C\r\ntrop long|010");
  EXPECT_EQ(Lue(1, 2), "y|C\r\ntrop long|010");
}

// A pass appends its cells a run at a time and, when they came in (line, column) order, has the
// index built from their order as they lie. Each sequence recorded so, cell by cell or as the
// readers record theirs (EnregistrerCelluleLue: short texts, long ones, notes), must read back as
// the same cells recorded one by one into a table already indexed: the same cells in the same
// index order, texts, notes, flags, refused lines and column count. Runs longer than one lot, a
// duplicate, a cell out of order, lines refused during the pass, and a table read in the middle
// of the pass.
TEST_F(CellulesImportTest, CellsAppendedInRunsReadAsCellsInsertedOneByOne) {
  struct Pas {
    int32_t Ligne, Colonne;
    const char* Note = nullptr;
  };
  const auto lignes = [](int32_t premiere, int32_t derniere, int32_t colonnes) {
    std::vector<Pas> pas;
    for (int32_t l = premiere; l <= derniere; ++l)
      for (int32_t c = 1; c <= colonnes; ++c) pas.push_back({l, c, (l + c) % 7 == 0 ? "note" : nullptr});
    return pas;
  };
  const auto suite = [](std::vector<Pas> a, const std::vector<Pas>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Pas lue{-1, -1};  // a cell read here, in the middle of the pass
  const std::vector<std::pair<const char*, std::vector<Pas>>> cas = {
      {"in order, several runs", lignes(1, 100, 3)},
      {"one cell", {{7, 2}}},
      {"a duplicate", suite(lignes(1, 30, 3), suite({{30, 3, "doublon"}}, lignes(31, 40, 3)))},
      {"a line out of order", suite(lignes(10, 40, 2), suite(lignes(5, 5, 2), lignes(41, 60, 2)))},
      {"lines refused", suite(lignes(1, 50, 4), {{-2, 20}, {-2, 49}, {-2, 51}})},
      {"read in the middle", suite(lignes(1, 40, 3), suite({lue}, lignes(41, 80, 3)))},
  };
  for (const auto& [nom, cellules] : cas) {
    SCOPED_TRACE(nom);
    std::vector<std::string> lus[5];
    int32_t colonnes[5] = {};
    for (int mode = 0; mode < 5; ++mode) {
      // 0: the table indexed before the first cell, each inserted one by one; 1: a pass's loading;
      // 2: the same loading, each cell recorded as a reader records it; 3: as 2, the room of the
      // texts not told (the store grows under the pass); 4: as 3, each note stored once for the
      // table and given by its place.
      CreerCellulesImport(mode == 0 || mode >= 3 ? 0 : CellulesAttendues(uint64_t{1} << 16));
      if (mode == 0) TerminerCellulesImport();
      NombreColonnesImport = 0;
      std::map<std::string, TexteCelluleImport> places;
      int k = 0;
      for (const Pas& p : cellules) {
        if (p.Ligne == -1) {
          Lue(1, 1);
        } else if (p.Ligne == -2) {
          IgnorerLigneImport(p.Colonne, "refus " + std::to_string(p.Colonne));
        } else {
          // Texts of 2 to 4 characters, and past 16 for one in seven.
          const std::string texte = "t" + std::to_string(k) + (k % 7 == 3 ? std::string(20, 'x') : "");
          ++k;
          if (mode == 4) {
            LigneCourante = p.Ligne;
            TexteCelluleImport note = 0;
            if (p.Note != nullptr) {
              TexteCelluleImport& place = places[p.Note];
              if (place == 0) place = StockerNoteCellule("C", p.Note);
              note = place;
            }
            EnregistrerCelluleLue(texte, p.Colonne, p.Colonne == 2, note);
            continue;
          }
          if (mode >= 2) {
            const std::string c = "C", note = p.Note != nullptr ? p.Note : "";
            LigneCourante = p.Ligne;
            EnregistrerCelluleLue(texte, p.Colonne, p.Colonne == 2, p.Note != nullptr ? &c : nullptr, &note);
            continue;
          }
          PreparerCellule(texte, p.Ligne, p.Colonne, p.Colonne == 2);
          if (p.Note != nullptr) SignalerCellule("C", p.Note);
          EnregistrerCellule();
        }
      }
      TerminerCellulesImport();
      colonnes[mode] = NombreColonnesImport;
      for (bool b = XiPremier(CellulesImport, 1); b && XiNumeroCourant(CellulesImport) != 0;
           b = XiSuivant(CellulesImport, 1)) {
        const TypeCelluleImport& c = *CellulesImport;
        lus[mode].push_back(std::to_string(c.Ligne) + "," + std::to_string(c.Colonne) + ":" + TexteCellule(c) + "|" +
                            MessageCellule(c) + "|" + std::to_string(c.LigneIgnoree) + std::to_string(c.Signalee) +
                            std::to_string(c.NonImportee) + "#" + std::to_string(XiNumeroCourant(CellulesImport)));
      }
    }
    EXPECT_EQ(lus[1], lus[0]);
    EXPECT_EQ(lus[2], lus[0]);
    EXPECT_EQ(lus[3], lus[0]);
    EXPECT_EQ(lus[4], lus[0]);
    EXPECT_EQ(colonnes[1], colonnes[0]);
    EXPECT_EQ(colonnes[2], colonnes[0]);
    EXPECT_EQ(colonnes[3], colonnes[0]);
    EXPECT_EQ(colonnes[4], colonnes[0]);
    EXPECT_FALSE(lus[0].empty());
  }
}

// A list reads its cells row by row as it paints them, each read most often the record after the
// one read before. Whatever the order of the reads and of the records (a line recorded out of
// order, holes, a cell deleted or the table made anew between two reads), each read answers what
// the index holds at that (line, column).
TEST_F(CellulesImportTest, CellsReadInAnyOrderAnswerWhatTheIndexHolds) {
  const auto tenues = [] {
    std::map<std::pair<int32_t, int32_t>, std::string> m;
    for (bool b = XiPremier(CellulesImport, 1); b && XiNumeroCourant(CellulesImport) != 0;
         b = XiSuivant(CellulesImport, 1))
      m[{CellulesImport->Ligne, CellulesImport->Colonne}] = TexteCellule(*CellulesImport) + "|" +
                                                               MessageCellule(*CellulesImport);
    return m;
  };
  const auto lire = [](const std::vector<std::pair<int32_t, int32_t>>& ordre) {
    std::map<std::pair<int32_t, int32_t>, std::string> m;
    for (const auto& [l, c] : ordre) {
      TypeCelluleImport lue;
      if (CelluleImport(l, c, lue)) m[{l, c}] = TexteCellule(lue) + "|" + MessageCellule(lue);
    }
    return m;
  };
  // `fenetre`: some of the columns, row by row, as a list scrolled sideways asks for them.
  std::vector<std::pair<int32_t, int32_t>> parLignes, aRebours, parColonnes, fenetre;
  for (int32_t l = 0; l <= 9; ++l)
    for (int32_t c = 0; c <= 5; ++c) parLignes.push_back({l, c});
  for (int32_t l = 0; l <= 9; ++l)
    for (int32_t c = 2; c <= 3; ++c) fenetre.push_back({l, c});
  aRebours.assign(parLignes.rbegin(), parLignes.rend());
  for (int32_t c = 0; c <= 5; ++c)
    for (int32_t l = 0; l <= 9; ++l) parColonnes.push_back({l, c});

  for (int texte = 0; texte < 2; ++texte) {
    CreerCellulesImport(CellulesAttendues(uint64_t{1} << 16));
    NombreColonnesImport = 0;
    const std::string t = texte == 0 ? "a" : "b";
    for (int32_t l : {1, 2, 6, 3, 4, 8})  // line 6 out of order, 5 and 7 without cells
      for (int32_t c = 1; c <= (l % 3) + 2; ++c) Cellule(l, c, t + std::to_string(l * 10 + c), c == 2 ? "n" : nullptr);
    IgnorerLigneImport(4, "refus");
    TerminerCellulesImport();
    const auto attendues = tenues();
    ASSERT_EQ(attendues.size(), 18u);
    for (const auto* ordre : {&parLignes, &aRebours, &parColonnes, &parLignes}) EXPECT_EQ(lire(*ordre), attendues);
    std::map<std::pair<int32_t, int32_t>, std::string> vues;
    for (const auto& [cle, valeur] : attendues)
      if (cle.second >= 2 && cle.second <= 3) vues[cle] = valeur;
    EXPECT_EQ(lire(fenetre), vues);

    // The cell after the one read last deleted, then read again.
    TypeCelluleImport lue;
    ASSERT_TRUE(CelluleImport(2, 1, lue));
    CellulesImport->Ligne = 2;
    CellulesImport->Colonne = 2;
    XiChercher(CellulesImport, 1);
    ASSERT_EQ(StatutXi, XiTrouve);
    ASSERT_TRUE(XiSupprimer(CellulesImport));
    EXPECT_FALSE(CelluleImport(2, 2, lue));
    EXPECT_EQ(lire(parLignes), tenues());
  }
}

// A cell prepared, then the table read (which moves its buffer), then noted and recorded, is
// recorded as prepared, whether the pass was appending its cells or the table was indexed.
TEST_F(CellulesImportTest, ACellPreparedIsRecordedAsPreparedAcrossAReadOfTheTable) {
  for (bool chargement : {true, false}) {
    SCOPED_TRACE(chargement ? "appending" : "indexed");
    CreerCellulesImport(chargement ? CellulesAttendues(uint64_t{1} << 16) : 0);
    if (!chargement) TerminerCellulesImport();
    NombreColonnesImport = 0;
    Cellule(1, 1, "a");
    PreparerCellule("b", 1, 2, true);
    EXPECT_EQ(Lue(1, 1), "a||000");
    SignalerCellule("C", "note");
    EnregistrerCellule();
    EXPECT_EQ(Lue(1, 2), "b|C\r\nnote|011");
    EXPECT_EQ(NombreColonnesImport, 2);
    EXPECT_EQ(XiNombre(CellulesImport), 2);
  }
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
