// The rows of the occupancy-rate prints: 30 weeks in blocks of 20, the page breaks, the month band
// split inside a week, and two blocks of five rows a page printed on the fake printer, read back by pdftotext.
#include "reports/lists/LignesTauxOccupation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <regex>

#include "platform/core/CalendrierFrancais.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/lists/QRVCLReport.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::listes {
namespace {

TypeDomaineHebdomadaire Semaines(int32_t premiere, int32_t derniere) {
  TypeDomaineHebdomadaire d;
  // Week w is bit w & 7 of byte w >> 3, both bounds included: week 30 lands in byte 3, bit 6.
  for (int32_t w = premiere; w <= derniere; ++w) d.Octets[w >> 3] |= static_cast<uint8_t>(1 << (w & 7));
  return d;
}

TEST(LignesTaux, BlocsDeSemaines) {
  TLignesTauxOccupation t;
  t.Periode = Semaines(1, 30);
  t.ColonnesBande = 22;  // code, name, 20 week columns
  t.AjouterEnTetes(2, 5);
  // The column questions below are asked with a heading row of block 2 as the current row, so
  // column 1 is week 20 + 1 = 21.
  t.Courante = &t.Lignes[0];
  EXPECT_EQ(t.NumeroSemaineColonne(1), 21);
  EXPECT_EQ(t.NumeroSemaineColonne(11), 31) << "column 11 of the second block is the total (30 + 1)";
  EXPECT_EQ(t.Lignes[0].TypeLigne, kLigneEnTete1);
  EXPECT_EQ(t.Lignes[1].TypeLigne, kLigneEnTete2);
  EXPECT_EQ(t.Lignes[1].NumeroLigne, 2u);
  // The code is 40 characters long on purpose, to overrun its field of 30; the 3 is the number of
  // rooms the row stands for.
  TRessourceTaux salle{5, std::string(40, 'C'), "Salle 12", 3, true};
  t.AjouterLigneRessource(salle, nullptr, 7);
  const TLigneTauxOccupation& l = t.Lignes.back();
  EXPECT_EQ(l.Code.size(), 30u) << "texts cut to their fields";
  EXPECT_EQ(l.NombreSalles, 3);
  EXPECT_FALSE(l.DansGroupe) << "a room standing for three is not one of a group";
  salle.NombreSalles = 1;
  // The same resource standing for a single room keeps its group flag. The new row is read through
  // back() again, because l still names the earlier one.
  t.AjouterLigneRessource(salle, nullptr, 7);
  EXPECT_TRUE(t.Lignes.back().DansGroupe);
}

TEST(LignesTaux, SautsDePage) {
  // Rows on the page already started, then the answer and the rows added.
  struct Cas {
    int32_t lignes, n;
    bool saut;
    size_t apres;
  };
  // With 10 rows a page, 8 + 3 overflows, so two blank rows fill the page up to 10. A page just
  // begun or exactly full answers true but gets no blank row. 7 + 3 = 10 still fits, and a block
  // of 11 could not fit on any page, so no break is made for it.
  for (const Cas& c : {Cas{8, 3, true, 10}, Cas{0, 3, true, 0}, Cas{10, 3, true, 10}, Cas{5, 3, false, 5},
                       Cas{7, 3, false, 7}, Cas{3, 11, false, 3}}) {
    TLignesTauxOccupation t;
    t.LignesParPage = 10;
    t.AjouterLignesVides(c.lignes);
    EXPECT_EQ(t.SautPageSiNecessaire(c.n), c.saut) << c.lignes << " rows, " << c.n;
    EXPECT_EQ(t.Lignes.size(), c.apres) << c.lignes << " rows, " << c.n;
  }
}

TEST(LignesTaux, BandeDesMois) {
  // From Monday 1 September 2025: week 5 runs from 29 September to 5 October, 2 days in September and
  // 5 in October; week columns of 70 dots (10 a day).
  const double premier = platform::EncoderDate(2025, 9, 1);
  // Week w starts 7 x (w - 1) days after the first Monday. September takes the whole of week 4 and
  // two days of week 5, 100 + 70 + 20 = 190, and October runs on from there to the right limit,
  // 310.
  const auto cellules = BandeMois(100, 70, 100 + 3 * 70, {4, 5, 6}, premier);
  ASSERT_EQ(cellules.size(), 2u);
  EXPECT_EQ(cellules[0].Mois, 9);
  EXPECT_EQ(cellules[0].Gauche, 100);
  EXPECT_EQ(cellules[0].Droite, 100 + 70 + 20);
  EXPECT_EQ(cellules[1].Mois, 10);
  EXPECT_EQ(cellules[1].Gauche, 190);
  EXPECT_EQ(cellules[1].Droite, 310);
  // Weeks starting a month on their Monday change the cell at the column's edge.
  const auto net = BandeMois(0, 70, 140, {9, 10}, premier);  // 27 October, 3 November
  ASSERT_EQ(net.size(), 2u);
  EXPECT_EQ(net[0].Droite, 70 - 20) << "2 November is a Sunday of week 9: two days cut";
}

TEST(LignesTaux, ImpressionEnDeuxBlocs) {
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // The fake printer works in this folder, which is deleted with the object at the end of the
  // test, so the page image worth keeping is copied out before then.
  QTemporaryDir dossier;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  TLignesTauxOccupation t;
  t.Periode = Semaines(1, 30);
  t.PremierJour = platform::EncoderDate(2025, 9, 1);
  t.ColonnesBande = 22;
  t.LignesParPage = 5;
  t.Titre = "Taux d'occupation des salles";
  // This global points at a local object, so it is set back to null once printing is done, before
  // t goes out of scope.
  LignesTauxOccupation = &t;
  for (int32_t bloc = 1; bloc <= 2; ++bloc) {
    // A block takes 4 rows, two headings and two rooms. The first starts on an empty page; the
    // second finds 4 of 5 rows used, so one blank row pushes it to page 2.
    t.SautPageSiNecessaire(4);
    t.AjouterEnTetes(bloc, 5);
    for (int i = 1; i <= 2; ++i) {
      t.AjouterLigneRessource({5, "S" + std::to_string(i), "Salle " + std::to_string(i), 1, false}, nullptr, 7);
      // Each row carries all 30 weeks in both blocks, so the block alone decides which of them are
      // printed. The total, 42%, lies outside 1 to 30 and cannot be mistaken for a week.
      for (size_t w = 0; w < 30; ++w) t.Lignes.back().Semaines[w] = std::to_string(w + 1) + "%";
      t.Lignes.back().Total = "42%";
    }
  }
  TQRVCLReport r;
  r.LignesFixes = 2;
  r.Orientation = rapports::poLandscape;
  r.TitrePage = t.Titre;
  r.NomDuJob = t.Titre;
  r.OnDefinirColonne = [](TQRVCLReport*, TQRVCLBande*& b) {
    // Clearing first keeps a repeated call from adding the columns twice. The 2 + 20 columns must
    // agree with ColonnesBande, and the week cells share one drawing function, told apart by the
    // number a.
    b->ViderColonnes();
    b->AjouterColonne(0, 255, 150, DessinerCelluleCode);
    b->AjouterColonne(0, 255, 300, DessinerCelluleNom);
    for (int32_t a = 1; a <= 20; ++a) b->AjouterColonneAvecDonnee(0, 255, 100, DessinerCelluleSemaine, a);
  };
  r.OnLire = [&t](TQRVCLReport*, uint32_t n) {
    // The report counts its rows from 1, the vector from 0.
    t.Courante = &t.Lignes[n - 1];
    return true;
  };
  r.CalculerEspaceImpression();
  // This must follow CalculerEspaceImpression, which works out its own row count from the paper,
  // and must equal t.LignesParPage, or the blank rows would no longer end at a page boundary.
  r.LignesParPage = 5;
  ASSERT_TRUE(r.PreparerImpression(static_cast<uint32_t>(t.Lignes.size()), false));
  EXPECT_EQ(r.NombrePages, 2u);
  r.Imprimer();
  r.LibererBandes();
  LignesTauxOccupation = nullptr;
  const std::string pdf = platform::DocumentsFactices().back().Pdf;
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  // QFile::copy does not overwrite, so an image left by an earlier run would otherwise stay in
  // place.
  QFile::remove(QStringLiteral(VELCOR_BINARY_DIR "/screens/taux-occupation.png"));
  QFile::copy(QString::fromStdString(platform::DocumentsFactices().back().Pages.front()),
              QStringLiteral(VELCOR_BINARY_DIR "/screens/taux-occupation.png"));
  const std::string page1 = test::SortieCommande("pdftotext -f 1 -l 1 -layout '" + pdf + "' -");
  const std::string page2 = test::SortieCommande("pdftotext -f 2 -l 2 -layout '" + pdf + "' -");
  EXPECT_NE(page1.find("septembre"), std::string::npos) << page1;
  EXPECT_NE(page1.find("20%"), std::string::npos);
  // Week 21 missing here and found on page 2 shows that the weeks are split after the twentieth.
  EXPECT_EQ(page1.find("21%"), std::string::npos);
  EXPECT_NE(page2.find("21%"), std::string::npos) << page2;
  EXPECT_NE(page2.find("30%"), std::string::npos);
  EXPECT_NE(page2.find("42%"), std::string::npos) << "the total in the last block";
  EXPECT_NE(page2.find("Salle 2"), std::string::npos);
  // The printer is shared by the whole program, so the process's own driver is put back for the
  // tests that follow.
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
}

}  // namespace
}  // namespace velcor::listes
