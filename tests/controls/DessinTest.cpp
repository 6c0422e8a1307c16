#include "controls/Dessin.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

using namespace velcor::controls;
using namespace velcor::platform;

TEST(Dessin, HlsValuesOfKnownColoursAndTheWayBack) {
  struct Cas { TColor couleur; THLS hls; };
  const Cas cas[] = {
      {clRed, {0, 120, 240}},     {clLime, {80, 120, 240}},  {clBlue, {160, 120, 240}},
      {clYellow, {40, 120, 240}}, {clWhite, {160, 240, 0}},  {clBlack, {160, 0, 0}},
      {clNavy, {160, 60, 240}},  {RGB(255, 128, 0), {20, 120, 240}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(CouleurVersHLS(c.couleur), c.hls) << std::hex << c.couleur;
    EXPECT_EQ(HLSVersCouleur(c.hls), c.couleur) << std::hex << c.couleur;
  }
  // Greys keep no hue, and the lightness scale is coarser than a byte: mid-grey comes back one darker.
  EXPECT_EQ(CouleurVersHLS(clGray), (THLS{160, 120, 0}));
  EXPECT_EQ(HLSVersCouleur(CouleurVersHLS(clGray)), RGB(127, 127, 127));
  EXPECT_EQ(CouleurVersHLS(clBtnFace), CouleurVersHLS(RGB(240, 240, 240)));  // system colours resolved first
  EXPECT_EQ(ValeurTeinte(0, 240, -40), 0);   // brought back into 0..240 once
  EXPECT_EQ(ValeurTeinte(0, 240, 20), 120);
}

TEST(Dessin, LightenDarkenContrastAndReadableText) {
  EXPECT_EQ(Eclaircir(true, clBlack), RGB(127, 127, 127));
  EXPECT_EQ(Eclaircir(false, clNavy), clNavy);
  EXPECT_EQ(Assombrir(true, clWhite), RGB(148, 148, 148));
  EXPECT_EQ(Assombrir(false, clBtnFace), clBtnFace);
  EXPECT_EQ(CouleurVersHLS(CouleurContrastee(clRed, clBlack)).Luminosite, 210);
  EXPECT_EQ(CouleurVersHLS(CouleurContrastee(clRed, clWhite)).Luminosite, 90);
  EXPECT_EQ(CouleurContrastee(RGB(20, 0, 0), clWhite), clBlack);  // no wrap below 0
  EXPECT_EQ(CouleurTexteLisible(clBtnFace), clBlack);
  EXPECT_EQ(CouleurTexteLisible(clNavy), clYellow);
  EXPECT_EQ(CouleurTexteLisible(RGB(0, 0, 220)), clYellow);  // mid lightness, blue hue
  EXPECT_EQ(CouleurTexteLisible(RGB(220, 0, 0)), clBlack);   // mid lightness, red hue
}

TEST(Dessin, CustomColoursAreWrittenAndReadAsSixHexDigits) {
  std::array<TColor, 16> couleurs{};
  couleurs.fill(0);
  couleurs[0] = 255;
  couleurs[15] = RGB(0xAB, 0xCD, 0xEF);
  const auto lignes = EcrireCouleursPersonnalisees(couleurs);
  ASSERT_EQ(lignes.size(), 16u);
  EXPECT_EQ(lignes[0], "ColorA=0000FF");
  EXPECT_EQ(lignes[15], "ColorP=EFCDAB");
  std::vector<std::string> relues = lignes;
  relues[1] = "ColorB=";
  relues.erase(relues.begin() + 2);  // ColorC absent
  std::array<TColor, 16> lues{};
  LireCouleursPersonnalisees(relues, lues);
  EXPECT_EQ(lues[0], 255);
  EXPECT_EQ(lues[1], -1);
  EXPECT_EQ(lues[2], -1);
  EXPECT_EQ(lues[15], RGB(0xAB, 0xCD, 0xEF));
}

namespace {

QImage Dessiner(const std::function<void(Canevas&)>& dessin) {
  QImage image(120, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  Canevas c(p);
  c.Font.Nom = "Arial";
  c.Font.Hauteur = 12;
  c.Font.Couleur = clBlack;
  dessin(c);
  return image;
}

}  // namespace

TEST(Dessin, CentredTextTooWideFallsBackToLeftThreePixelsIn) {
  const TRect cellule{10, 5, 60, 25};
  const std::string texte = "Un texte bien trop large";
  const QImage repli = Dessiner([&](Canevas& c) { DessinerTexte(c, cellule, texte, DT_CENTER | DT_VCENTER); });
  const QImage gauche = Dessiner([&](Canevas& c) {
    TRect r = Gonfler(cellule, -3, 0);
    c.Fond = ModeFond::Transparent;
    c.DrawText(r, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  });
  EXPECT_EQ(repli, gauche);
  // A text that fits stays centred; an ampersand is drawn as such.
  const QImage centre = Dessiner([&](Canevas& c) { DessinerTexte(c, TRect{0, 0, 120, 30}, "A&B", DT_CENTER | DT_VCENTER); });
  const QImage attendu = Dessiner([&](Canevas& c) {
    TRect r{0, 0, 120, 30};
    c.Fond = ModeFond::Transparent;
    c.DrawText(r, "A&B", DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  });
  EXPECT_EQ(centre, attendu);
}

// A one-line text at a cell's top left is drawn from its kept layout: the same pixels as the
// formatted drawing gives, whatever the font, the characters, a cut at the cell's edge or a painter
// moved; drawn twice (the second time from the kept layout) it gives them again.
TEST(Dessin, TopLeftTextFromItsKeptLayoutDrawsTheFormattedDrawingsPixels) {
  struct Cas {
    std::string Texte;
    bool Gras, Italique;
    int Hauteur;
    TRect Cellule;
  };
  const Cas cas[] = {
      {"Nom12", false, false, 12, {2, 3, 118, 28}},
      {"\xC9l\xE8ve \xE0 l'\xE9tude", false, false, 12, {5, 2, 118, 28}},
      {"SupConst<vide>2", false, true, 12, {5, 2, 118, 28}},
      {"ID4999 bold", true, false, 14, {0, 0, 120, 30}},
      {"Un texte bien trop large pour sa cellule", false, false, 12, {10, 4, 60, 20}},
      {"  blancs  ", true, true, 9, {3, 3, 100, 25}},
      {"a&b %d %s \\ \"", false, false, 12, {1, 1, 119, 29}},
      {"", true, false, 12, {2, 3, 118, 28}},
  };
  for (const bool deplace : {false, true}) {
    for (const Cas& c : cas) {
      const auto police = [&](Canevas& k) {
        if (deplace) k.Peintre().translate(3, 2);
        k.Font.Gras = c.Gras;
        k.Font.Italique = c.Italique;
        k.Font.Hauteur = c.Hauteur;
      };
      const QImage attendu = Dessiner([&](Canevas& k) {
        police(k);
        TRect r = c.Cellule;
        k.Fond = ModeFond::Transparent;
        k.DrawText(r, c.Texte, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
      });
      for (int fois = 0; fois < 2; ++fois) {
        const QImage image = Dessiner([&](Canevas& k) {
          police(k);
          DessinerTexte(k, c.Cellule, c.Texte, DT_LEFT);
        });
        EXPECT_EQ(image, attendu) << c.Texte << (deplace ? " moved" : "") << " #" << fois;
      }
    }
  }
}

TEST(Dessin, CellFillsThenDrawsInsideItsMargins) {
  const QImage image = Dessiner([](Canevas& c) {
    c.Brush.Couleur = clYellow;
    DessinerTexteCellule(c, TRect{0, 0, 50, 20}, 2, 1, "", DT_LEFT);
  });
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::yellow));
  EXPECT_EQ(image.pixelColor(49, 19), QColor(Qt::yellow));
  EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::white));
}

TEST(Dessin, HatchingAlternatesItsTwoColoursAndAStepOfZeroDrawsNothing) {
  const QImage image = Dessiner([](Canevas& c) { Hachurer(c, TRect{0, 0, 20, 10}, 4, clRed, clBlue); });
  int rouges = 0, bleus = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      rouges += image.pixelColor(x, y) == QColor(Qt::red);
      bleus += image.pixelColor(x, y) == QColor(Qt::blue);
    }
  EXPECT_GT(rouges, 0);
  EXPECT_GT(bleus, 0);
  EXPECT_EQ(image.pixelColor(30, 5), QColor(Qt::white));
  const QImage rien = Dessiner([](Canevas& c) { Hachurer(c, TRect{0, 0, 20, 10}, 0, clRed, clBlue); });
  EXPECT_EQ(rien.pixelColor(5, 5), QColor(Qt::white));
}

TEST(Dessin, PointInRectangleIncludesItsEdges) {
  const TRect r{1, 1, 5, 5};
  EXPECT_TRUE(PointDansRectangle(1, 1, r));
  EXPECT_TRUE(PointDansRectangle(5, 5, r));
  EXPECT_FALSE(PointDansRectangle(6, 5, r));
  EXPECT_FALSE(PointDansRectangle(0, 3, r));
}

TEST(Dessin, AFixedWidthTitleGetsASmallerFontUntilItFitsButNotBelowTheMinimum) {
  Dessiner([](Canevas& c) {
    c.Font.Gras = true;
    const std::string titre = "Période du cours";
    const int large = c.TextWidth(titre);
    // Room enough: the font is kept.
    AjusterPoliceALaLargeur(c, titre, large, 8);
    EXPECT_EQ(c.Font.Hauteur, 12);
    // A cell a fifth narrower: smaller, and the title now fits.
    AjusterPoliceALaLargeur(c, titre, large * 4 / 5, 8);
    EXPECT_LT(c.Font.Hauteur, 12);
    EXPECT_GE(c.Font.Hauteur, 8);
    EXPECT_LE(c.TextWidth(titre), large * 4 / 5);
    // No room at all: the minimum, never less.
    AjusterPoliceALaLargeur(c, titre, 1, 8);
    EXPECT_EQ(c.Font.Hauteur, 8);
  });
}

TEST(Dessin, ARightAlignedNumberTooWideForItsCellKeepsItsFirstFigure) {
  // A 50-pixel number column with margins of 2 (an occupancy of the diplomas' list), in the lists' font.
  const TRect cellule{0, 0, 50, 20};
  auto premiereColonneEncree = [](const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) != QColor(Qt::white)) return x;
    return image.width();
  };
  for (const char* texte : {"1368h00", "12345h00"}) {
    const QImage image = Dessiner([&](Canevas& c) {
      c.Font = Police{};
      c.Font.Couleur = clBlack;
      c.Brush.Couleur = clWhite;
      EXPECT_GT(c.TextWidth(texte), 46) << texte << ": the case needs a text wider than its room";
      const Police avant = c.Font;
      DessinerTexteCellule(c, cellule, 2, 2, texte, DT_SINGLELINE | DT_RIGHT);
      EXPECT_TRUE(c.Font == avant) << "the canvas keeps its font";
    });
    // Every figure whole: no ink cut at the left margin, the first figure stands right of it.
    EXPECT_GT(premiereColonneEncree(image), 2) << texte;
    EXPECT_LT(premiereColonneEncree(image), 48) << texte;
  }
  // A number that fits is drawn as it was, in the lists' font.
  const QImage court = Dessiner([&](Canevas& c) {
    c.Font = Police{};
    DessinerTexte(c, TRect{2, 2, 48, 20}, "0h00", DT_SINGLELINE | DT_RIGHT);
  });
  const QImage attendu = Dessiner([&](Canevas& c) {
    c.Font = Police{};
    TRect r{2, 2, 48, 20};
    c.Fond = ModeFond::Transparent;
    c.DrawText(r, "0h00", DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX);
  });
  EXPECT_EQ(court, attendu);
}

namespace {

// A background of stripes, so that a pixel drawn where the text draws none, or blended with what
// lies under it, shows.
QImage FondRaye(QImage::Format format) {
  QImage image(160, 40, format);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256));
  return image;
}

}  // namespace

// A text at a cell's top left is clipped to its rectangle only when its glyphs may leave it, and,
// drawn again in the same colour, drawn from a picture of its glyphs: the same pixels as a text
// always clipped and drawn as glyphs, for every character, style and size, a text wider than its
// cell, over the picture's edges or in a rectangle turned inside out, a painter moved by whole or
// half pixels, scaled or half transparent, and a colour changed between two drawings of the text.
TEST(Dessin, ATextDrawnUnclippedOrFromItsPictureGivesTheClippedGlyphsPixels) {
  std::string tous;
  for (int c = 0x20; c < 0x100; ++c)
    if (c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) tous += static_cast<char>(c);
  std::vector<std::string> textes;
  for (std::size_t i = 0; i < tous.size(); i += 12) textes.push_back(tous.substr(i, 12));
  textes.push_back("jgpq_\xC9\xC0\xD1\xDF");
  textes.push_back("fff W\xC6\x8C");
  struct Peintre {
    const char* Nom;
    std::function<void(QPainter&)> Regler;
    TColor Couleur;
  };
  const Peintre peintres[] = {
      {"plain", [](QPainter&) {}, clBlack},
      {"moved", [](QPainter& p) { p.translate(7, 3); }, clRed},
      {"half pixel", [](QPainter& p) { p.translate(0.5, 0); }, clBlack},
      {"scaled", [](QPainter& p) { p.scale(2, 2); }, clNavy},
      {"half transparent", [](QPainter& p) { p.setOpacity(0.5); }, clBlack},
  };
  const TRect cellules[] = {{4, 3, 156, 38}, {10, 2, 40, 20}, {0, 0, 160, 40}, {-6, -5, 30, 9}, {30, 2, 24, 20}};
  const int hauteurs[] = {8, 11, 14};
  int cas = 0;
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
    for (const Peintre& peintre : peintres)
      for (const int style : {0, 1, 2, 3})
        for (const int hauteur : hauteurs)
          for (const TRect& cellule : cellules)
            for (const std::string& texte : textes) {
              const auto dessiner = [&](bool decoupe, TColor couleur) {
                QImage image = FondRaye(format);
                QPainter p(&image);
                peintre.Regler(p);
                Canevas c(p);
                c.Font.Hauteur = hauteur;
                c.Font.Gras = style & 1;
                c.Font.Italique = style & 2;
                c.Font.Couleur = couleur;
                TextesToujoursDecoupes = decoupe;
                DessinerTexte(c, cellule, texte, DT_LEFT);
                TextesToujoursDecoupes = false;
                return image;
              };
              const QImage attendu = dessiner(true, peintre.Couleur);
              for (int fois = 0; fois < 3; ++fois)
                ASSERT_EQ(dessiner(false, peintre.Couleur), attendu)
                    << peintre.Nom << " style " << style << " " << hauteur << "px cell " << cellule.Left << ","
                    << cellule.Right << " #" << fois << " '" << texte << "'";
              ++cas;
            }
  EXPECT_GT(cas, 1000);
  // The same text in another colour, then back: each drawing its own colour's pixels.
  for (const TColor couleur : {clBlack, clRed, clBlack, TColor{0x00336699}}) {
    const auto dessiner = [&](bool decoupe) {
      QImage image = FondRaye(QImage::Format_RGB32);
      QPainter p(&image);
      Canevas c(p);
      c.Font.Couleur = couleur;
      TextesToujoursDecoupes = decoupe;
      DessinerTexte(c, TRect{4, 3, 156, 38}, "Couleur chang\xE9" "e", DT_LEFT);
      TextesToujoursDecoupes = false;
      return image;
    };
    const QImage attendu = dessiner(true);
    for (int fois = 0; fois < 2; ++fois) EXPECT_EQ(dessiner(false), attendu) << std::hex << couleur;
  }
}

// A cell's text over the fill of its cell, drawn again from a picture of its glyphs made opaque on
// that fill: the same pixels as the fill and the glyphs always clipped and drawn, for each fill
// colour in turn (the picture made again for another), a device of 32-bit pixels or of fewer (where
// the picture stays transparent), a painter moved or half transparent, and a text past its cell's
// edges; so too over a cell the caller filled itself.
TEST(Dessin, ACellsTextFromAPictureOpaqueOnItsFillGivesTheGlyphsPixels) {
  const std::string textes[] = {"Nom12", "jgpq_\xC9\xC0\xD1\xDF", "ID4999 bien trop large pour sa cellule", "fff W\xC6\x8C"};
  struct Peintre {
    const char* Nom;
    std::function<void(QPainter&)> Regler;
  };
  const Peintre peintres[] = {
      {"plain", [](QPainter&) {}},
      {"moved", [](QPainter& p) { p.translate(7, 3); }},
      {"half transparent", [](QPainter& p) { p.setOpacity(0.5); }},
  };
  const TRect cellules[] = {{4, 3, 156, 38}, {10, 2, 60, 20}, {-6, -5, 30, 12}};
  const TColor fonds[] = {clWhite, RGB(225, 225, 225), clWhite, clYellow, clWindow};
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB16})
    for (const Peintre& peintre : peintres)
      for (const bool parLaListe : {false, true})
        for (const TRect& cellule : cellules)
          for (const std::string& texte : textes)
            for (const TColor fond : fonds) {
              const auto dessiner = [&](bool decoupe) {
                QImage image = FondRaye(format);
                QPainter p(&image);
                peintre.Regler(p);
                Canevas c(p);
                c.Font.Hauteur = 12;
                c.Font.Couleur = fond == clYellow ? clNavy : clRed;
                c.Brush.Couleur = fond;
                TextesToujoursDecoupes = decoupe;
                if (parLaListe) {
                  c.FillRect(cellule);
                  DessinerTexteDecaleSurFond(c, cellule, 5, 2, texte, 0, fond);
                } else {
                  DessinerTexteCellule(c, cellule, 5, 2, texte, 0);
                }
                TextesToujoursDecoupes = false;
                return image;
              };
              const QImage attendu = dessiner(true);
              for (int fois = 0; fois < 3; ++fois)
                ASSERT_EQ(dessiner(false), attendu) << peintre.Nom << " format " << format << (parLaListe ? " list" : "")
                                                    << " cell " << cellule.Left << " fill " << std::hex << fond
                                                    << " #" << fois << " '" << texte << "'";
            }
}
