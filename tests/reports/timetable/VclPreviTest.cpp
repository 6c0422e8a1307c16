// The page layout mock-up measured on its own painting: the sheet's scale and place (portrait,
// landscape and the exchange of sides), the margin lines, the sample courses and the empty panel
// of a sheet or count that cannot be drawn; a screenshot under build/screens/.
#include "reports/timetable/VclPrevi.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace velcor::rapports {
namespace {

QImage Peindre(TVisualisation& v) {
  QImage image(v.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter peintre(&image);
  platform::Canevas c(peintre);
  v.Dessiner(c);
  return image;
}

bool Contient(const QImage& image, QColor couleur, QRect zone) {
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x)
      if (image.pixelColor(x, y) == couleur) return true;
  return false;
}

void Exemple(TVisualisation& v) {
  v.SetItems1({"Lu", "Ma", "Me", "Je", "Ve", "Sa"});
  v.SetItems2({"8h", "9h", "10h", "11h", "12h", "13h", "14h", "15h", "16h", "17h", "18"});
}

TEST(Visualisation, FeuilleAJusteeDansLePanneau) {
  TVisualisation v;
  v.resize(229, 229);
  v.SetHauteurPage(270);
  v.SetLargeurPage(210);
  QImage image = Peindre(v);
  // 223 high (229 - 6), 173 wide (round(210 x 223 / 270)), centred.
  EXPECT_EQ(v.RectPage(), (platform::TRect{28, 3, 201, 226}));
  EXPECT_DOUBLE_EQ(v.Echelle(), 223.0 / 270);
  EXPECT_EQ(image.pixelColor(100, 4), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(29, 225), QColor(Qt::white));
  EXPECT_NE(image.pixelColor(27, 100), QColor(Qt::white));
  EXPECT_NE(image.pixelColor(201, 100), QColor(Qt::white));

  // Landscape with a portrait sheet: the sides are exchanged before drawing.
  v.SetHauteurPage(297);
  v.SetLargeurPage(210);
  v.SetFormat(TFormat::Paysage);
  image = Peindre(v);
  EXPECT_EQ(v.HauteurPage(), 210);
  EXPECT_EQ(v.LargeurPage(), 297);
  EXPECT_EQ(v.RectPage(), (platform::TRect{3, 35, 226, 193}));  // 223 x round(210 x 223 / 297) = 158

  // A wide panel limits a portrait sheet by its height, a flat one a landscape sheet by its width.
  TVisualisation large;
  large.resize(400, 100);
  large.SetFormat(TFormat::Paysage);
  Peindre(large);
  EXPECT_EQ(large.RectPage().Hauteur(), 94);
  EXPECT_EQ(large.RectPage().Largeur(), 133);  // round(297 x 94 / 210)
}

TEST(Visualisation, MargesEtCoursTemoins) {
  TVisualisation v;
  v.resize(229, 229);
  v.SetHauteurPage(297);
  v.SetLargeurPage(210);
  v.SetFormat(TFormat::Paysage);
  v.SetMargeGauche(15);
  v.SetMargeDroite(15);
  v.SetMargeHaut(15);
  v.SetMargeBas(15);
  v.SetNombreX(2);
  v.SetNombreY(2);
  Exemple(v);
  v.SetCouleurCoursTemoin(TypeCouleurCoursPrevi::PreviCouleurFondMatiere);
  const QImage image = Peindre(v);
  image.save(QStringLiteral(VELCOR_BINARY_DIR "/screens/visualisation-page.png"));
  // The inner left edge: 3 + round(15 x 223 / 297) = 14, a dotted red line.
  EXPECT_TRUE(Contient(image, Qt::red, QRect(14, 40, 1, 100)));
  EXPECT_FALSE(Contient(image, Qt::red, QRect(13, 40, 1, 100)));
  // Four miniatures with their sample courses: red, blue and green fills.
  EXPECT_TRUE(Contient(image, QColor(0, 0, 255), QRect(0, 0, 229, 229)));
  EXPECT_TRUE(Contient(image, QColor(0, 128, 0), QRect(0, 0, 229, 229)));

  // Miniatures too low for three rows: the second and third samples are not drawn.
  v.SetNombreY(12);
  const QImage serre = Peindre(v);
  EXPECT_FALSE(Contient(serre, QColor(0, 128, 0), QRect(0, 0, 229, 229)));
}

TEST(Visualisation, ValeursIgnoreesEtPanneauVide) {
  TVisualisation v;
  v.resize(229, 229);
  v.SetNombreX(3);
  v.SetNombreX(0);
  EXPECT_EQ(v.NombreX(), 3);
  // A sheet side or a count of 0 or less: no sheet, nothing divided by it.
  for (const auto& regler : std::vector<std::function<void(TVisualisation&)>>{
           [](TVisualisation& w) { w.SetHauteurPage(0); }, [](TVisualisation& w) { w.SetLargeurPage(-5); },
           [](TVisualisation& w) { w.SetNombreY(-1); }}) {
    TVisualisation w;
    w.resize(229, 229);
    Exemple(w);
    regler(w);
    int peint = 0;
    w.OnPaint = [&](TVisualisation*) { ++peint; };
    EXPECT_FALSE(Contient(Peindre(w), Qt::white, QRect(3, 3, 223, 223)));
    EXPECT_EQ(peint, 1);
  }
}

TEST(Visualisation, PlanningEtListes) {
  // The other pictures draw on the sheet without leaving it.
  for (TTypeDessin type : {TTypeDessin::Planning, TTypeDessin::Liste, TTypeDessin::ListeORZ}) {
    TVisualisation v;
    v.resize(229, 229);
    Exemple(v);
    v.SetTypeDessin(type);
    v.SetNombreRessources(3);
    v.SetColorierUneLigneSurDeux(true);
    const QImage image = Peindre(v);
    EXPECT_TRUE(Contient(image, QColor(0, 0, 128), QRect(v.RectPage().Left, v.RectPage().Top, v.RectPage().Largeur(), v.RectPage().Hauteur())));
    EXPECT_FALSE(Contient(image, QColor(0, 0, 128), QRect(0, 0, v.RectPage().Left - 1, 229)));
    if (type == TTypeDessin::Planning) image.save(QStringLiteral(VELCOR_BINARY_DIR "/screens/visualisation-planning.png"));
  }
}

}  // namespace
}  // namespace velcor::rapports
