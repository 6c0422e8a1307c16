/*
 * Draws on small white images and reads single pixels back, and compares measured text sizes with
 * each other instead of with fixed numbers, so the checks don't hang on exact glyph widths. The
 * later tests compare LargeurSommee, which adds up kept parts, with TextWidth. They watch the
 * static counter MesuresMoteurSommees to tell whether the font engine was asked again. That
 * counter and the kept parts belong to the class, not to one canvas, so the tests clear the parts
 * or note the counter first.
 */
#include "platform/ui/Canevas.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QFontDatabase>
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/ui/PageEnregistree.h"

using namespace velcor::platform;

namespace {

QImage Fond(int l, int h) {
  // A new QImage has uninitialised pixels, so the fill must come before any check against white.
  QImage image(l, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

bool Est(const QImage& image, int x, int y, TColor c) { return image.pixelColor(x, y) == VersQColor(c); }

}  // namespace

TEST(Canevas, LinesLeaveTheirEndPointUndrawn) {
  QImage image = Fond(10, 10);
  {
    // Painter and canvas end with this block, so the drawing is finished before pixels are read.
    QPainter p(&image);
    Canevas c(p);
    c.Pen.Couleur = clRed;
    c.MoveTo(1, 1);
    c.LineTo(5, 1);
    c.MoveTo(1, 3);
    // The diagonal runs through (2, 4) and (3, 5); its end (4, 6) must stay white.
    c.LineTo(4, 6);
  }
  for (int x = 1; x < 5; ++x) EXPECT_TRUE(Est(image, x, 1, clRed)) << x;
  EXPECT_TRUE(Est(image, 5, 1, clWhite));
  EXPECT_TRUE(Est(image, 3, 5, clRed));
  EXPECT_TRUE(Est(image, 4, 6, clWhite));
}

TEST(Canevas, Frame3DPaintsTopLeftAndBottomRightAndShrinks) {
  QImage image = Fond(10, 10);
  TRect r{0, 0, 10, 10};
  {
    QPainter p(&image);
    Canevas c(p);
    // Each of the two rings shrinks r by one on every side: 0..10 becomes 1..9, then 2..8. The
    // next call has width 0, so it must neither draw red nor change r.
    c.Frame3D(r, clWhite, clBlack, 2);
    c.Frame3D(r, clRed, clRed, 0);
  }
  EXPECT_EQ(r, (TRect{2, 2, 8, 8}));
  EXPECT_TRUE(Est(image, 0, 5, clWhite));
  EXPECT_TRUE(Est(image, 5, 0, clWhite));
  EXPECT_TRUE(Est(image, 9, 5, clBlack));
  EXPECT_TRUE(Est(image, 5, 9, clBlack));
  EXPECT_TRUE(Est(image, 9, 0, clBlack));  // the corners that both sides reach take the bottom colour
  EXPECT_TRUE(Est(image, 0, 9, clBlack));
  EXPECT_TRUE(Est(image, 1, 1, clWhite));
  EXPECT_TRUE(Est(image, 8, 8, clBlack));
  EXPECT_TRUE(Est(image, 2, 2, clWhite) && image.pixelColor(2, 2) == QColor(Qt::white));
}

TEST(Canevas, CalcRectMeasuresWithoutDrawingAndWordBreakWraps) {
  QImage image = Fond(200, 100);
  QPainter p(&image);
  Canevas c(p);
  c.Font.Hauteur = 12;
  // Starts empty at (10, 10); the measure must move only the right and bottom edges.
  TRect une{10, 10, 10, 10};
  c.DrawText(une, "Deux mots", DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(une.Left, 10);
  EXPECT_EQ(une.Largeur(), c.TextWidth("Deux mots"));
  EXPECT_EQ(une.Hauteur(), c.TextHeight("W"));
  // Room for the first word and 2 pixels more, so the second must wrap and the height is two
  // lines.
  TRect etroite{0, 0, c.TextWidth("Deux") + 2, 0};
  c.DrawText(etroite, "Deux mots", DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(etroite.Hauteur(), 2 * c.TextHeight("W"));
  TRect vide{0, 0, 50, 0};
  EXPECT_EQ(c.DrawText(vide, "", DT_CALCRECT), 0);
  // The painter lives until the test returns, so it is ended by hand before the image is read.
  p.end();
  // This pixel lies inside the first measured rectangle and must still show the background.
  EXPECT_EQ(image.pixelColor(12, 15), QColor(Qt::white));
}

TEST(Canevas, PrefixCharactersAreHiddenUnlessNoPrefix) {
  QImage image = Fond(200, 40);
  QPainter p(&image);
  Canevas c(p);
  TRect avec{0, 0, 0, 0}, sans{0, 0, 0, 0};
  // With no DT_NOPREFIX the ampersand only marks the next letter and takes no width.
  c.DrawText(avec, "&Oui", DT_CALCRECT | DT_SINGLELINE);
  c.DrawText(sans, "&Oui", DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(avec.Largeur(), c.TextWidth("Oui"));
  EXPECT_EQ(sans.Largeur(), c.TextWidth("&Oui"));
}

TEST(Canevas, FontsMapToThePinnedFamily) {
  Police arial;
  arial.Nom = "Arial";
  EXPECT_EQ(arial.VersQFont().family(), QString::fromLatin1(kFamilleSubstitution));
  Police courier;
  // Lower case on purpose: the lookup of the name must ignore case.
  courier.Nom = "courier new";
  EXPECT_EQ(courier.VersQFont().family(), QStringLiteral("DejaVu Sans Mono"));
  // A negative height is the character height, so -13 gives a pixel size of 13.
  arial.Hauteur = -13;
  EXPECT_EQ(arial.VersQFont().pixelSize(), 13);
}

namespace {

// Texts of the prints (names, subjects, weeks, hours), kerned pairs, accents, every printable
// Windows-1252 character, and texts that must be measured whole: ligatures, a soft hyphen, controls.
std::vector<std::string> TextesMesures() {
  // One literal is split after \xE7 because the a that follows is a hex digit and would join the
  // escape.
  std::vector<std::string> textes = {"M4 Matiere 4,", "MATH DUPONT ", "Salle 12", "8h30", "S1 - S52 ", "(12)",
                                     "AVATAR Yo Te LT Wa, Vo. P.", "Fran\xE7" "ais \xC9T\xC9 \xE0\xE7\x9C\x80 \x93Yo\x94",
                                     "office fine fluffy", "co\xADop", "a\tb", "x\r\ny", "W", "", "  "};
  std::string tous;
  // The counter is an int so that it can pass 0xFF and end the loop; an 8-bit one would wrap to 0.
  for (int o = 0x20; o <= 0xFF; ++o) tous.push_back(static_cast<char>(o));
  textes.push_back(tous);
  return textes;
}

// Every text at 4 to 12 points (character and cell heights) in plain, bold, underlined, bold and
// underlined, italic and fixed pitch, on a reference of each resolution: the summed width is the
// measured one.
void ComparerSommeesEtMesurees(Canevas& c, int resolution, const std::vector<std::string>& textes) {
  for (int points = 4; points <= 12; ++points)
    for (const int signe : {-1, 1})
      for (int style = 0; style < 6; ++style) {
        // Starts from a fresh font so that no attribute of the previous style stays set.
        c.Font = Police{};
        c.Font.Nom = style == 5 ? "Courier New" : "Arial";
        // Integer division truncates towards zero, so both signs get the same size: 9 points at
        // 300 dpi give 37 and -37.
        c.Font.Hauteur = signe * points * resolution / 72;
        c.Font.Gras = style == 1 || style == 3;
        c.Font.Souligne = style == 2 || style == 3;
        c.Font.Italique = style == 4;
        // A failed ASSERT_EQ leaves only this helper; the calling test goes on.
        for (const std::string& t : textes)
          ASSERT_EQ(c.LargeurSommee(t), c.TextWidth(t))
              << resolution << " dpi, height " << c.Font.Hauteur << ", style " << style << ": " << t;
      }
}

}  // namespace

TEST(Canevas, SummedWidthsAreTheMeasuredOnesBeforeAndAfterDrawing) {
  const std::vector<std::string> textes = TextesMesures();
  for (const int resolution : {300, 600, 1200}) {
    // Drops the parts kept so far, so the first comparison at each resolution starts from none.
    Canevas::OublierAvances();
    // 2480 x 3508 is A4 at 300 dpi, scaled here: 600 dpi gives 4960 x 7016.
    const ReferenceImpression reference(resolution, resolution, 2480 * resolution / 300, 3508 * resolution / 300);
    QImage page = Fond(1200, 400);
    QPainter peintre(&page);
    Canevas c(peintre);
    c.DefinirReferenceImpression(&reference);
    ComparerSommeesEtMesurees(c, resolution, textes);
    // Drawn on the image and into a PDF (the font engine then holds the glyphs), measured again by
    // the kept parts and afresh.
    QBuffer tampon;
    // The buffer must be open before the PDF writer sends anything to it.
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&tampon);
    pdf.setResolution(resolution);
    QPainter peintrePdf(&pdf);
    Canevas cPdf(peintrePdf);
    cPdf.DefinirReferenceImpression(&reference);
    for (int points = 4; points <= 12; ++points)
      for (Canevas* dessin : {&c, &cPdf}) {
        // Only the height changes: c still has the Courier New of the last compared style, while
        // cPdf keeps its default font.
        dessin->Font.Hauteur = -points * resolution / 72;
        for (const std::string& t : textes) dessin->TextOut(0, 100, t);
      }
    peintrePdf.end();
    ComparerSommeesEtMesurees(c, resolution, textes);
  }
}

TEST(Canevas, SummedWidthsKeepTheirPartsUntilTheFontsChange) {
  const ReferenceImpression reference(300, 300, 2480, 3508);
  QImage page = Fond(10, 10);
  QPainter peintre(&page);
  Canevas c(peintre);
  c.Font.Hauteur = -50;
  const std::string texte = "AVATAR Yo, M4 Matiere 4";
  // Off a print canvas it is the plain measure.
  EXPECT_EQ(c.LargeurSommee(texte), c.TextWidth(texte));
  c.DefinirReferenceImpression(&reference);
  Canevas::OublierAvances();
  const uint64_t avant = Canevas::MesuresMoteurSommees;
  const int largeur = c.LargeurSommee(texte);
  EXPECT_GT(Canevas::MesuresMoteurSommees, avant);
  // Known parts: any text of the same characters and pairs is summed without the font engine.
  const uint64_t connues = Canevas::MesuresMoteurSommees;
  EXPECT_EQ(c.LargeurSommee(texte), largeur);
  // TextWidth must leave the counter alone too, or the next equality would fail.
  EXPECT_EQ(c.LargeurSommee("AVATAR Yo,"), c.TextWidth("AVATAR Yo,"));
  EXPECT_EQ(Canevas::MesuresMoteurSommees, connues);
  // Another size is another table.
  c.Font.Hauteur = -51;
  EXPECT_EQ(c.LargeurSommee(texte), c.TextWidth(texte));
  EXPECT_GT(Canevas::MesuresMoteurSommees, connues);
  // A font added to (or removed from) the program's fonts drops every kept part.
  c.Font.Hauteur = -50;
  const uint64_t avantAjout = Canevas::MesuresMoteurSommees;
  QFile fichier(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << "the DejaVu fonts (fonts-dejavu-core) are needed";
  const int id = QFontDatabase::addApplicationFontFromData(fichier.readAll());
  // Qt returns -1 when the data cannot be loaded as a font.
  ASSERT_GE(id, 0);
  EXPECT_EQ(c.LargeurSommee(texte), largeur);
  EXPECT_GT(Canevas::MesuresMoteurSommees, avantAjout);
  QFontDatabase::removeApplicationFont(id);
  // Noted after the removal, so only the measuring done by the next call can raise it.
  const uint64_t avantRetrait = Canevas::MesuresMoteurSommees;
  EXPECT_EQ(c.LargeurSommee(texte), largeur);
  EXPECT_GT(Canevas::MesuresMoteurSommees, avantRetrait);
}
