// The course content formatter on a canvas of its own: one item centred at the desired size, three
// groups joined into one line rather than shrunk, a line moved clear of a corner label, lines set
// closer before the font shrinks, and the footnote marker when nothing fits.
#include "reports/grid/FormatteurContenu.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace velcor::rapports {
namespace {

class Formatteur : public ::testing::Test {
 protected:
  Formatteur() : image_(400, 300, QImage::Format_RGB32), peintre_(&image_), c_(peintre_) {
    image_.fill(Qt::white);
    c_.Font.Nom = "DejaVu Sans";
    c_.Font.Couleur = platform::clBlack;
    p_.HauteurSouhaitee = 20;
    p_.HauteurMin = 6;
  }
  int32_t Largeur(const std::string& t, int32_t h) {
    c_.Font.Hauteur = h;
    return c_.TextWidth(t);
  }
  int32_t Hauteur(const std::string& t, int32_t h) {
    c_.Font.Hauteur = h;
    return c_.TextHeight(t);
  }
  QImage image_;
  QPainter peintre_;
  platform::Canevas c_;
  TParametresFormatteur p_;
  TypeTaillesCoins coins_{};
};

TEST_F(Formatteur, UnElementCentreALaTailleSouhaitee) {
  TFormatteurContenu f(c_, p_, coins_, platform::TRect{0, 0, 200, 100});
  const TypeInfosCours items = {{"Math", 0, kInfoNouveauGroupe}};
  const TypeSolutionFormatImp s = f.ChercherSolution(items, p_.HauteurMin);
  ASSERT_EQ(s.Hauteur, 20);
  EXPECT_EQ(s.Positions[0].X, (200 - Largeur("Math", 20)) / 2);
  EXPECT_EQ(s.Positions[0].Y, (100 - Hauteur("Math", 20)) / 2);
  EXPECT_EQ(f.Mesures(), 1);  // fitted at once: measured once
}

TEST_F(Formatteur, TroisGroupesJointsPlutotQueReduits) {
  // Too low for three lines at 20: joining them into one line keeps the desired size.
  const TypeInfosCours items = {{"Math", 0, kInfoNouveauGroupe}, {"Dupont", 0, kInfoNouveauGroupe}, {"S12", 0, kInfoNouveauGroupe}};
  const int32_t ligne = Hauteur("Math", 20);
  TFormatteurContenu f(c_, p_, coins_, platform::TRect{0, 0, 300, ligne + 4});
  const TypeSolutionFormatImp s = f.ChercherSolution(items, p_.HauteurMin);
  ASSERT_EQ(s.Hauteur, 20);
  EXPECT_EQ(s.Positions[0].Y, s.Positions[2].Y);
  EXPECT_LT(s.Positions[0].X, s.Positions[1].X);
  // Too narrow to join as well: three lines, shrunk by the overflow ratio, fitting the height.
  TFormatteurContenu etroit(c_, p_, coins_, platform::TRect{0, 0, Largeur("Dupont", 20) + 2, 3 * ligne / 2});
  const TypeSolutionFormatImp r = etroit.ChercherSolution(items, p_.HauteurMin);
  ASSERT_GT(r.Hauteur, 0);
  ASSERT_LT(r.Hauteur, 20);
  EXPECT_LT(r.Positions[0].Y, r.Positions[1].Y);
  EXPECT_LE(r.Positions[2].Y + Hauteur("S12", r.Hauteur), 3 * ligne / 2);
}

TEST_F(Formatteur, LigneHorsDuCoinEtiquete) {
  // A start label of 40 x 20 in the top-left corner of a block too low to pass under it.
  coins_[0] = {40, 20};
  TFormatteurContenu f(c_, p_, coins_, platform::TRect{0, 0, 120, 30});
  const TypeSolutionFormatImp s = f.ChercherSolution({{"Math", 0, kInfoNouveauGroupe}}, p_.HauteurMin);
  ASSERT_GT(s.Hauteur, 0);
  EXPECT_GE(s.Positions[0].X, 40);
  // A taller block: the line is centred below the label's limit, across the whole width.
  TFormatteurContenu haut(c_, p_, coins_, platform::TRect{0, 0, 120, 120});
  const TypeSolutionFormatImp t = haut.ChercherSolution({{"Math", 0, kInfoNouveauGroupe}}, p_.HauteurMin);
  EXPECT_EQ(t.Positions[0].X, (120 - Largeur("Math", t.Hauteur)) / 2);
  EXPECT_GE(t.Positions[0].Y, 20);
}

TEST_F(Formatteur, GouttieresTasseesAvantDeReduire) {
  p_.MargeHaut = p_.MargeBas = 10;
  p_.MargesHorairesDansCours = 2;
  const TypeInfosCours items = {{"Mathematiques", 0, kInfoNouveauGroupe}, {"Francais", 0, kInfoNouveauGroupe}};
  const int32_t ligne = Hauteur("Mathematiques", 20);
  // Two lines with the 20-pixel gap of the margins do not fit; with 2 x 2 pixels they do.
  const platform::TRect bloc{0, 0, Largeur("Mathematiques", 20) + 4, 20 + 2 * ligne + 4};
  p_.AutoriserTassementGouttieres = true;
  TFormatteurContenu tasse(c_, p_, coins_, bloc);
  const TypeSolutionFormatImp s = tasse.ChercherSolution(items, p_.HauteurMin);
  ASSERT_EQ(s.Hauteur, 20);
  EXPECT_EQ(s.Positions[1].Y - s.Positions[0].Y, ligne + 4);
  p_.AutoriserTassementGouttieres = false;
  TFormatteurContenu reduit(c_, p_, coins_, bloc);
  EXPECT_LT(reduit.ChercherSolution(items, p_.HauteurMin).Hauteur, 20);
}

TEST_F(Formatteur, RenvoiQuandRienNeTient) {
  std::vector<TypeInfosCours> demandes;
  p_.AvecRenvois = true;
  p_.NumeroRenvoi = [&](const TypeInfosCours& items) {
    demandes.push_back(items);
    return 1u;
  };
  const TypeInfosCours items = {{"Histoire et geographie", 0, kInfoNouveauGroupe}, {"Dupont", 0, kInfoNouveauGroupe}};
  TFormatteurContenu f(c_, p_, coins_, platform::TRect{10, 10, 30, 22});
  EXPECT_EQ(f.ChercherSolution(items, p_.HauteurMin).Hauteur, 0);
  f.Formater(items);
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0], items);
  // The marker shrinks below the minimum size of the content, down to its own floor.
  const TypeSolutionFormatImp marque = f.ChercherSolution({{"(1)", 0, kInfoPremiere}}, 1);
  EXPECT_GT(marque.Hauteur, 0);
  EXPECT_LT(marque.Hauteur, p_.HauteurMin + 6);
  bool encre = false;
  for (int y = 10; y < 22; ++y)
    for (int x = 10; x < 30; ++x) encre = encre || image_.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_TRUE(encre);
  // Without footnotes: "...", and no number asked.
  p_.AvecRenvois = false;
  TFormatteurContenu sans(c_, p_, coins_, platform::TRect{50, 10, 70, 22});
  sans.Formater(items);
  EXPECT_EQ(demandes.size(), 1u);
  EXPECT_TRUE(sans.DessinerRenvoi(0));
  // A block that shows nothing is left blank: no marker, no footnote.
  p_.AvecRenvois = true;
  image_.fill(Qt::white);
  TFormatteurContenu(c_, p_, coins_, platform::TRect{10, 10, 30, 22}).Formater({});
  EXPECT_EQ(demandes.size(), 1u);
  for (int y = 10; y < 22; ++y)
    for (int x = 10; x < 30; ++x) ASSERT_EQ(image_.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST(CoupuresDeLignes, CouperEtJoindre) {
  const TypeInfosCours items = {{"aaaa", 0, 2}, {"bb", 0, 3}, {"cccc", 0, 3}, {"dd", 0, 3}, {"e", 0, 2}};
  TFormatteurContenu::LiensLignes liens = TFormatteurContenu::LignesInitiales(items);
  EXPECT_EQ(liens, (TFormatteurContenu::LiensLignes{false, true, true, true, false}));
  // The longest line (16 characters) is cut where its first half ends: before "cccc".
  ASSERT_TRUE(TFormatteurContenu::CouperLigne(items, liens, true));
  EXPECT_EQ(liens, (TFormatteurContenu::LiensLignes{false, true, false, true, false}));
  // The shortest pair joins: "cccc dd" with "e".
  ASSERT_TRUE(TFormatteurContenu::CouperLigne(items, liens, false));
  EXPECT_EQ(liens, (TFormatteurContenu::LiensLignes{false, true, false, true, true}));
  // A line of one item cannot be split; a line starting with a first item never joins.
  const TypeInfosCours seul = {{"abc", 0, 1}};
  TFormatteurContenu::LiensLignes un = TFormatteurContenu::LignesInitiales(seul);
  EXPECT_FALSE(TFormatteurContenu::CouperLigne(seul, un, true));
  const TypeInfosCours renvoi = {{"(1) ", 0, 0}, {"Math", 0, 1}};
  TFormatteurContenu::LiensLignes deux = TFormatteurContenu::LignesInitiales(renvoi);
  EXPECT_FALSE(TFormatteurContenu::CouperLigne(renvoi, deux, false));
}

}  // namespace
}  // namespace velcor::rapports

namespace velcor::rapports {
namespace {

TEST_F(Formatteur, CaptureDeBlocs) {
  const TypeInfosCours items = {{"Math\xE9matiques", ElementEnsemble(fsBold), kInfoNouveauGroupe},
                                {"M. Dupont", 0, kInfoNouveauGroupe},
                                {"Mme Durand", 0, kInfoMemeGroupe},
                                {"2nde B", 0, kInfoNouveauGroupe},
                                {"B104", ElementEnsemble(fsItalic), kInfoNouveauGroupe}};
  const platform::TRect blocs[3] = {{10, 10, 190, 140}, {210, 10, 300, 140}, {10, 160, 390, 200}};
  for (const platform::TRect& b : blocs) {
    c_.Brush.Couleur = platform::clSilver;
    c_.FrameRect(b);
    TypeTaillesCoins coins{};
    coins[0] = {30, 14};
    c_.Brush.Couleur = platform::clYellow;
    c_.FillRect(platform::TRect{b.Left, b.Top, b.Left + 30, b.Top + 14});
    TFormatteurContenu(c_, p_, coins, b).Formater(items);
  }
  image_.save(QStringLiteral(VELCOR_BINARY_DIR "/screens/formatteur-blocs.png"));
}

}  // namespace
}  // namespace velcor::rapports
