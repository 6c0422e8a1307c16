// The drawing helpers on a page recorded against a 600-dot printer: shortening (against the
// one-character-at-a-time rule), fitted heights, cutting into lines, contrast colours, frames and
// fills in an image, and fitted texts that stay in their rectangles once played into a PDF (read
// back by pdftotext).
#include "reports/engine/DessinImp.h"

#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <regex>

#include "platform/ui/PageEnregistree.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::rapports {
namespace {

using platform::PageEnregistree;
using platform::Rect;
using platform::ReferenceImpression;
using test::OutilPresent;
using test::SortieCommande;

const ReferenceImpression kReference600(600, 600, 4761, 6816);

class DessinImp : public ::testing::Test {
 protected:
  DessinImp() { c_.Font.Hauteur = -50; }
  PageEnregistree page_{kReference600};
  Canevas& c_ = page_.Canvas();
};

// The rule as first stated: one character given up per measure.
std::string RaccourciUnParUn(const Canevas& c, int largeur, std::string_view suffixe, std::string texte) {
  if (c.TextWidth(texte) <= largeur) return texte;
  while (!texte.empty()) {
    texte.pop_back();
    if (c.TextWidth(texte + std::string(suffixe)) <= largeur) return texte + std::string(suffixe);
  }
  return std::string(suffixe);
}

TEST_F(DessinImp, RaccourcirTexteCommeUnCaractereALaFois) {
  const std::string texte = "Math\xE9matiques appliqu\xE9" "es (groupe 2)";
  const int entier = c_.TextWidth(texte);
  std::string r;
  TDessinImp::RaccourcirTexte(c_, entier, r, "...", texte);
  EXPECT_EQ(r, texte);
  // Every width from nothing to the whole text gives what the one-at-a-time rule gives.
  for (int largeur = -1; largeur <= entier; largeur += 7) {
    TDessinImp::RaccourcirTexte(c_, largeur, r, "...", texte);
    EXPECT_EQ(r, RaccourciUnParUn(c_, largeur, "...", texte)) << largeur;
  }
  // Below the suffix's own width, the suffix alone.
  TDessinImp::RaccourcirTexte(c_, c_.TextWidth("...") - 1, r, "...", texte);
  EXPECT_EQ(r, "...");
  TDessinImp::RaccourcirTexte(c_, 0, r, ".", "");
  EXPECT_EQ(r, "");
}

TEST_F(DessinImp, HauteurPoliceAjustee) {
  const std::string texte = "Lundi 8 h 00";
  const int largeur = c_.TextWidth(texte);
  struct Cas {
    platform::TRect r;
    int attendue;  // -1: a height at which the text fits the width, below 50
  };
  const Cas cas[] = {
      {Rect(0, 0, 0, 100), 0},               // empty
      {Rect(10, 10, 5, 100), 0},             // upside down
      {Rect(0, 0, largeur + 10, 200), 50},   // fits: the font's height
      {Rect(0, 0, largeur + 10, 30), 30},    // fits, limited to the rectangle's height
      {Rect(0, 0, largeur / 2, 200), -1},    // reduced to fit
      {Rect(0, 0, 3, 200), 1},               // never below 1
  };
  for (const Cas& k : cas) {
    const int h = TDessinImp::HauteurPoliceAjustee(c_, k.r, texte);
    EXPECT_EQ(c_.Font.Hauteur, -50) << "font left as it was";
    if (k.attendue >= 0) {
      EXPECT_EQ(h, k.attendue);
    } else {
      EXPECT_LT(h, 50);
      EXPECT_GE(h, 20);
      c_.Font.Hauteur = h;
      EXPECT_LE(c_.TextWidth(texte), k.r.Largeur());
      c_.Font.Hauteur = -50;
    }
  }
  // Turned, the rectangle's height is the length and its width the limit.
  EXPECT_EQ(TDessinImp::HauteurPoliceAjusteeOrientee(c_, Rect(0, 0, 30, largeur + 10), true, texte), 30);
  // The widest line decides.
  const int h = TDessinImp::HauteurLignesAjustee(c_, largeur / 2, {"a", texte, "bb"});
  EXPECT_EQ(h, TDessinImp::HauteurPoliceAjustee(c_, Rect(0, 0, largeur / 2, 51), texte));
  EXPECT_EQ(TDessinImp::HauteurLignesAjustee(c_, 10, {}), -50);
}

TEST_F(DessinImp, DecouperEnLignes) {
  const int deuxMots = c_.TextWidth("alpha beta");
  std::vector<std::string> lignes;
  EXPECT_TRUE(TDessinImp::DecouperEnLignes(c_, "alpha beta gamma", &lignes, " ", deuxMots + 5));
  EXPECT_EQ(lignes, (std::vector<std::string>{"alpha beta", "gamma"}));

  // One word wider than the width: its pieces, cut between characters, none wider.
  lignes.clear();
  const int largeur = c_.TextWidth("abcd");
  EXPECT_FALSE(TDessinImp::DecouperEnLignes(c_, "abcdefghijklmnop", &lignes, " ", largeur));
  std::string recolle;
  for (const std::string& l : lignes) {
    EXPECT_LE(c_.TextWidth(l), largeur) << l;
    recolle += l;
  }
  EXPECT_EQ(recolle, "abcdefghijklmnop");
  EXPECT_GE(lignes.size(), 4u);

  // Cut after the delimiter; a text that fits is one line; an empty one an empty line.
  lignes.clear();
  const int mot = std::max(c_.TextWidth("Histoire-"), c_.TextWidth("G\xE9ographie")) + 2;
  EXPECT_TRUE(TDessinImp::DecouperEnLignes(c_, "Histoire-G\xE9ographie", &lignes, "-", mot));
  EXPECT_EQ(lignes, (std::vector<std::string>{"Histoire-", "G\xE9ographie"}));
  lignes.clear();
  EXPECT_TRUE(TDessinImp::DecouperEnLignes(c_, "  court  ", &lignes, " ", 4000));
  EXPECT_EQ(lignes, (std::vector<std::string>{"court"}));
  lignes.clear();
  EXPECT_TRUE(TDessinImp::DecouperEnLignes(c_, "", &lignes, " ", 10));
  EXPECT_EQ(lignes, (std::vector<std::string>{""}));
  EXPECT_FALSE(TDessinImp::DecouperEnLignes(c_, "texte", nullptr, " ", 10));
}

TEST(DessinImpCouleurs, CouleurTexteContrastee) {
  struct Cas {
    TColor fond, texte;
  };
  for (const Cas& c : {Cas{platform::clYellow, platform::clBlack}, Cas{platform::clBlue, platform::clWhite},
                       Cas{platform::clWhite, platform::clBlack}, Cas{platform::clBlack, platform::clWhite},
                       Cas{platform::clNavy, platform::clWhite}, Cas{platform::clBtnFace, platform::clBlack},
                       Cas{static_cast<TColor>(0x02FF0000), platform::clWhite},  // blue, relative to the palette
                       Cas{platform::RGB(100, 100, 100), platform::clWhite}, Cas{platform::RGB(101, 101, 101), platform::clBlack}})
    EXPECT_EQ(TDessinImp::CouleurTexteContrastee(c.fond), c.texte) << std::hex << c.fond;
}

// Frames, fills, diagonals and hatching bands on a 100 x 100 image.
TEST(DessinImpTraces, CotesRemplissagesEtHachures) {
  auto image = [](auto&& dessin) {
    QImage i(100, 100, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    Canevas c(p);
    c.Pen.Couleur = platform::clBlack;
    dessin(c);
    return i;
  };
  auto noir = [](const QImage& i, int x, int y) { return i.pixelColor(x, y) == QColor(Qt::black); };
  const platform::TRect r = Rect(10, 10, 60, 40);

  const QImage cadre = image([&](Canevas& c) { TDessinImp::TracerCotes(c, r, kCadre); });
  EXPECT_TRUE(noir(cadre, 30, 10) && noir(cadre, 60, 20) && noir(cadre, 30, 40) && noir(cadre, 10, 20));
  const QImage hautEtGauche = image([&](Canevas& c) { TDessinImp::TracerCotes(c, r, kCoteHaut | kCoteGauche); });
  EXPECT_TRUE(noir(hautEtGauche, 30, 10) && noir(hautEtGauche, 10, 20));
  EXPECT_FALSE(noir(hautEtGauche, 30, 40) || noir(hautEtGauche, 60, 20));

  const QImage plein = image([&](Canevas& c) {
    c.Brush.Couleur = platform::clWhite;
    TDessinImp::RemplirAgrandi(c, r, 5, platform::clRed);
    EXPECT_EQ(c.Brush.Couleur, platform::clWhite) << "brush restored";
  });
  EXPECT_EQ(plein.pixelColor(64, 44), QColor(Qt::red));
  EXPECT_EQ(plein.pixelColor(65, 45), QColor(Qt::white));

  const QImage diagonale = image([&](Canevas& c) { TDessinImp::TracerDiagonale(c, 0, 0, 50, 50); });
  EXPECT_TRUE(noir(diagonale, 0, 50) && noir(diagonale, 25, 25));
  EXPECT_FALSE(noir(diagonale, 25, 24) || noir(diagonale, 0, 0));

  // Band 2 of a hatching at 0 degrees on a 10-high rectangle: from 10 to 20 above the bottom.
  const QImage bande = image([&](Canevas& c) {
    c.Pen.Style = Qt::NoPen;
    TDessinImp::TracerHachure(c, Rect(0, 80, 50, 90), platform::clBlue, 2, 0);
  });
  EXPECT_EQ(bande.pixelColor(20, 75), QColor(Qt::blue));
  EXPECT_EQ(bande.pixelColor(20, 85), QColor(Qt::white));
  EXPECT_EQ(bande.pixelColor(20, 65), QColor(Qt::white));
}

// Texts fitted to rectangles (left and top, centred, right and bottom, and a long one shortened),
// recorded, played into a PDF: pdftotext finds each inside its rectangle.
TEST_F(DessinImp, TexteAjusteResteDansSonRectangleDansLePdf) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  struct Cas {
    platform::TRect r;
    int alignV, alignH;
    std::string texte;
    bool raccourcir;
  };
  const std::vector<Cas> cas = {
      {Rect(600, 600, 2400, 900), kHaut, kGauche, "Alpha", false},
      {Rect(600, 1200, 2400, 1500), kCentreV, kCentreH, "Bravo", false},
      {Rect(600, 1800, 2400, 2100), kBas, kDroite, "Charlie", false},
      // Too long for its rectangle even at the smallest height asked: shortened.
      {Rect(600, 2400, 1400, 2700), kHaut, kGauche, "Delta Echo Foxtrot Golf Hotel India Juliett Kilo", true},
  };
  c_.Font.Hauteur = -200;
  for (const Cas& k : cas) {
    TDessinImp::TracerCotes(c_, k.r, kCadre);
    TDessinImp::EcrireTexteAjuste(c_, k.r, ".", k.raccourcir, k.alignV, k.alignH, 80, k.texte);
    EXPECT_EQ(c_.Font.Hauteur, -200);
  }
  QTemporaryDir dossier;
  const std::string pdf = dossier.path().toStdString() + "/ajuste.pdf";
  {
    QPdfWriter w(QString::fromStdString(pdf));
    w.setResolution(600);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    page_.Dessiner(p, 0, 0);
  }
  const std::string boites = SortieCommande("pdftotext -bbox '" + pdf + "' -");
  const std::regex mot("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<");
  struct Boite {
    double x0, y0, x1, y1;
  };
  std::vector<std::pair<std::string, Boite>> mots;
  for (auto it = std::sregex_iterator(boites.begin(), boites.end(), mot); it != std::sregex_iterator(); ++it)
    mots.push_back({(*it)[5], {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])}});
  auto pt = [](int dots) { return dots * 72.0 / 600; };
  for (const Cas& k : cas) {
    const std::string premier = k.texte.substr(0, k.texte.find(' '));
    const auto trouve = std::find_if(mots.begin(), mots.end(), [&](const auto& m) { return m.first == premier; });
    ASSERT_NE(trouve, mots.end()) << premier << "\n" << boites;
    // The words of a line, from the first one on, up to the end of its rectangle's line.
    for (auto m = trouve; m != mots.end() && std::abs(m->second.y0 - trouve->second.y0) < 0.5; ++m) {
      const Boite& b = m->second;
      EXPECT_GE(b.x0, pt(k.r.Left) - 0.5) << m->first;
      EXPECT_LE(b.x1, pt(k.r.Right) + 0.5) << m->first;
      EXPECT_GE(b.y0, pt(k.r.Top) - 0.5) << m->first;
      EXPECT_LE(b.y1, pt(k.r.Bottom) + 0.5) << m->first;
    }
    const Boite& b = trouve->second;
    if (k.alignH == kGauche) EXPECT_NEAR(b.x0, pt(k.r.Left), 3) << premier;
    if (k.alignH == kCentreH) EXPECT_NEAR((b.x0 + b.x1) / 2, pt((k.r.Left + k.r.Right) / 2), 3) << premier;
    if (k.alignH == kDroite) EXPECT_NEAR(b.x1, pt(k.r.Right), 3) << premier;
  }
  EXPECT_EQ(boites.find("Kilo"), std::string::npos) << "the long text is shortened";
}

}  // namespace
}  // namespace velcor::rapports
