// Pages recorded against a printer and played onto other devices: the scale of the replay, the
// size in hundredths of a millimetre, fonts measured as the printer measures them, and the sign rule
// of print fonts.
#include "platform/ui/PageEnregistree.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <regex>

#include "tests/support/OutilsFichiers.h"

namespace velcor::platform {
namespace {

using test::OutilPresent;
using test::SortieCommande;

// The A4 printable area of a 600-dot printer with a sixth of an inch unprintable all round.
const ReferenceImpression kReference600(600, 600, 4760, 6816);

TEST(PageEnregistree, TailleEnCentiemesDeMillimetre) {
  PageEnregistree page(kReference600);
  EXPECT_EQ(page.Largeur(), 4760);
  EXPECT_EQ(page.LargeurCentiemesMm(), 20151);  // 4760 / 600 inch
  EXPECT_EQ(page.HauteurCentiemesMm(), 28854);
  PageEnregistree cellule(ReferenceImpression(300, 300, 10, 10), 300, 150);
  EXPECT_EQ(cellule.LargeurCentiemesMm(), 2540);
  EXPECT_EQ(cellule.HauteurCentiemesMm(), 1270);
}

// What was drawn at a place of the recording lands at that place, scaled, on every device: an
// image, another page being recorded (a cell played into a page), whatever their resolution.
TEST(PageEnregistree, RejouerAEchelle) {
  PageEnregistree cellule(kReference600, 1200, 1200);
  cellule.Canvas().Brush.Couleur = clRed;
  cellule.Canvas().FillRect(Rect(600, 600, 1200, 1200));
  PageEnregistree page(kReference600);
  page.Canvas().Brush.Couleur = clBlack;
  page.Canvas().FillRect(Rect(0, 0, 600, 600));
  cellule.Dessiner(page.Peintre(), 2400, 0);
  page.Terminer();
  // A tenth of the size: a 476 x 682 image.
  const QImage image = page.Image(476, 682);
  EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(61, 30), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(330, 90), QColor(Qt::red));  // the cell's red from 2400 + 600 to 3600 dots
  EXPECT_EQ(image.pixelColor(295, 90), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(365, 90), QColor(Qt::white));
  // The same onto an image that says it has 600 dots to the inch.
  QImage fine(700, 700, QImage::Format_RGB32);
  fine.fill(Qt::white);
  fine.setDotsPerMeterX(23622);
  fine.setDotsPerMeterY(23622);
  {
    QPainter p(&fine);
    cellule.Dessiner(p, -600, -600);
  }
  EXPECT_EQ(fine.pixelColor(10, 10), QColor(Qt::red));
  EXPECT_EQ(fine.pixelColor(590, 590), QColor(Qt::red));
  EXPECT_EQ(fine.pixelColor(610, 610), QColor(Qt::white));
}

TEST(PoliceImpression, RegleDuSigne) {
  Police p;
  struct Cas {
    int hauteur;
    int caractere;  // the pixel size expected, -1 when the cell height is checked instead
  };
  for (const Cas& c : {Cas{-50, 50}, Cas{-1, 1}, Cas{-300, 300}, Cas{0, 83}, Cas{58, -1}, Cas{12, -1}}) {
    p.Hauteur = c.hauteur;
    const QFont f = PoliceImpression(p, kReference600);
    if (c.caractere > 0) {
      EXPECT_EQ(f.pixelSize(), c.caractere) << c.hauteur;
    } else {
      const QFontMetricsF m(f, &kReference600);
      EXPECT_NEAR(m.ascent() + m.descent(), c.hauteur, 1.0) << c.hauteur;
      EXPECT_LT(f.pixelSize(), c.hauteur);
    }
    EXPECT_EQ(f.hintingPreference(), QFont::PreferNoHinting);
  }
}

// The page's clips and transforms stay inside the place it is played at: a clip the page replaces
// or drops never uncovers what the destination clipped, and a transform the page sets is relative
// to where it is played. Fonts are kept once however many texts use them.
TEST(PageEnregistree, DecoupesEtTransformationsRestentDansLaPage) {
  PageEnregistree page(kReference600, 1000, 1000);
  QPainter& p = page.Peintre();
  p.save();
  p.setClipRect(QRect(0, 0, 500, 500), Qt::ReplaceClip);
  p.fillRect(QRect(0, 0, 1000, 1000), Qt::red);  // only its top-left quarter shows
  p.restore();
  p.setClipping(false);
  p.save();
  p.translate(500, 500);
  p.fillRect(QRect(0, 0, 500, 500), Qt::blue);  // the bottom-right quarter
  p.restore();
  Canevas& c = page.Canvas();
  c.Font.Hauteur = -40;
  c.Fond = ModeFond::Transparent;
  for (int i = 0; i < 50; ++i) c.TextOut(10, 600 + i, "texte " + std::to_string(i));
  page.Terminer();
  EXPECT_EQ(page.NombrePolices(), 1u);

  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter d(&image);
    d.setClipRect(QRect(0, 0, 150, 200));  // the destination shows only its left 150 columns
    page.Jouer(d, 0.1, 0.1, 50, 50);        // the page at (50, 50), a tenth of its size
  }
  struct Cas {
    int x, y;
    QColor couleur;
  };
  for (const Cas& k : {Cas{60, 60, Qt::red}, Cas{95, 95, Qt::red}, Cas{105, 60, Qt::white},
                       Cas{120, 120, Qt::blue}, Cas{145, 145, Qt::blue}, Cas{155, 145, Qt::white},
                       Cas{40, 40, Qt::white}})
    EXPECT_EQ(image.pixelColor(k.x, k.y), k.couleur) << k.x << "," << k.y;
}

// A text measured while recording is as wide, once played into a PDF, as the measure said:
// pdftotext's box of the word spans the measured width.
TEST(PageEnregistree, TexteMesureCommeDansLePdf) {
  ASSERT_TRUE(OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  QTemporaryDir dossier;
  const std::string pdf = dossier.path().toStdString() + "/mesure.pdf";
  PageEnregistree page(kReference600);
  Canevas& c = page.Canvas();
  c.Font.Hauteur = -37;  // a size where hinting would have rounded every advance
  c.Fond = ModeFond::Transparent;
  const std::string mot = "Mercredi";
  const int largeur = c.TextWidth(mot);
  c.TextOut(600, 600, mot);
  {
    QPdfWriter w(QString::fromStdString(pdf));
    w.setResolution(600);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    EXPECT_EQ(QFontMetrics(c.PoliceQt(), &w).horizontalAdvance(QString::fromStdString(mot)), largeur);
    page.Dessiner(p, 0, 0);
  }
  const std::string boites = SortieCommande("pdftotext -bbox '" + pdf + "' -");
  std::smatch m;
  const std::regex mercredi("xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>Mercredi<");
  ASSERT_TRUE(std::regex_search(boites, m, mercredi)) << boites;
  EXPECT_NEAR(std::stod(m[1]), 72.0, 0.5);
  EXPECT_NEAR(std::stod(m[2]) - std::stod(m[1]), largeur * 72.0 / 600, 1.0);
}

}  // namespace
}  // namespace velcor::platform
