// Text shortened until narrower than a width, and text drawn centred or, when too wide, from 3
// pixels inside the rectangle.
#include "reports/timetable/KvEcrireTexte.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace velcor::rapports {
namespace {

using platform::Canevas;

TEST(KvEcrireTexte, TronquerTexte) {
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter p(&image);
  Canevas c(p);
  const std::string texte = "Physique-chimie";
  const int entier = c.TextWidth(texte);
  std::string t = texte;
  TKvEcrireTexte::TronquerTexte(t, &c, entier + 1, "...");
  EXPECT_EQ(t, texte) << "already narrower";
  t = texte;
  TKvEcrireTexte::TronquerTexte(t, &c, 0, "...");
  EXPECT_EQ(t, "") << "a width of 0 empties it";
  t = texte;
  TKvEcrireTexte::TronquerTexte(t, &c, c.TextWidth("P..."), "...");
  EXPECT_EQ(t, texte) << "not even one character with the suffix: unchanged";
  t = texte;
  TKvEcrireTexte::TronquerTexte(t, nullptr, 5, "...");
  EXPECT_EQ(t, texte);
  // Any other width: the longest beginning narrower than the width once followed by the suffix.
  for (int largeur = c.TextWidth("P...") + 1; largeur <= entier; largeur += 3) {
    t = texte;
    TKvEcrireTexte::TronquerTexte(t, &c, largeur, "...");
    ASSERT_GE(t.size(), 4u);
    const std::string debut = t.substr(0, t.size() - 3);
    EXPECT_EQ(texte.compare(0, debut.size(), debut), 0) << largeur;
    EXPECT_LT(c.TextWidth(t), largeur) << largeur;
    EXPECT_GE(c.TextWidth(texte.substr(0, debut.size() + 1) + "..."), largeur) << largeur;
  }
}

// The leftmost dark column of a text drawn black on white.
int PremiereColonneEncree(const QImage& i) {
  for (int x = 0; x < i.width(); ++x)
    for (int y = 0; y < i.height(); ++y)
      if (qGray(i.pixel(x, y)) < 128) return x;
  return -1;
}

TEST(KvEcrireTexte, DessinerTexteCentreOuAGaucheQuandTropLarge) {
  auto dessin = [](const std::string& texte, int droite) {
    QImage image(300, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    Canevas c(p);
    c.Font.Couleur = platform::clBlack;
    c.Fond = platform::ModeFond::Opaque;
    c.Brush.Couleur = platform::clWhite;
    TKvEcrireTexte::DessinerTexte(c, platform::Rect(20, 0, droite, 30), texte,
                                  platform::DT_CENTER | platform::DT_VCENTER);
    EXPECT_EQ(c.Fond, platform::ModeFond::Opaque) << "background mode restored";
    return image;
  };
  // Wide enough: centred, well inside the rectangle.
  EXPECT_GT(PremiereColonneEncree(dessin("Page", 280)), 100);
  // Too wide for its 40 pixels: from 3 pixels inside the left edge.
  const int x = PremiereColonneEncree(dessin("Semaine suivante", 60));
  EXPECT_GE(x, 23);
  EXPECT_LE(x, 25);
}

}  // namespace
}  // namespace velcor::rapports
