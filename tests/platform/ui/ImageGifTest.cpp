// GIF images written through giflib, read back by giftext and by Qt's own reader; the header's bytes
// by hand.
#include "platform/ui/ImageGif.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/OutilsFichiers.h"

namespace velcor::platform {
namespace {

using test::EcrireFichierEntier;
using test::OutilPresent;
using test::SortieCommande;

std::string Gif(const QImage& image) {
  TMemoryStream flux;
  EcrireImageGif(image, flux);
  std::string octets(static_cast<std::size_t>(flux.Size()), '\0');
  flux.SetPosition(0);
  flux.ReadBuffer(octets.data(), flux.Size());
  return octets;
}

QImage LireGif(const std::string& octets) {
  QByteArray donnees = QByteArray::fromStdString(octets);
  QBuffer tampon(&donnees);
  QImageReader lecteur(&tampon, "gif");
  return lecteur.read();
}

TEST(ImageGif, EnTeteAuxOctetsAttendus) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(QColor(255, 0, 0));
  image.setPixelColor(1, 1, QColor(0, 0, 255));
  const std::string octets = Gif(image);
  // "GIF87a", width 3 and height 2 little-endian, a global table of 2 colours (size field 0) with an
  // 8-bit colour resolution, background 0, no aspect ratio; then the two colours; the file ends with ';'.
  const std::string entete("GIF87a\x03\x00\x02\x00\xF0\x00\x00", 13);
  ASSERT_GE(octets.size(), 19u);
  EXPECT_EQ(octets.substr(0, 13), entete);
  const std::string table = octets.substr(13, 6);
  EXPECT_TRUE(table == std::string("\xFF\x00\x00\x00\x00\xFF", 6) || table == std::string("\x00\x00\xFF\xFF\x00\x00", 6))
      << "colour table";
  EXPECT_EQ(octets.back(), ';');
}

// A page image of a few colours comes back exactly, from giftext and from Qt.
TEST(ImageGif, RelueParGiftextEtParQt) {
  ASSERT_TRUE(OutilPresent("giftext")) << "giftext (giflib-tools) is missing";
  QImage image(794, 1123, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.fillRect(50, 50, 300, 100, QColor(255, 255, 0));
    p.fillRect(50, 200, 300, 100, QColor(0, 0, 128));
    p.setPen(Qt::black);
    p.drawLine(0, 0, 793, 1122);
  }
  const std::string octets = Gif(image);
  QTemporaryDir dossier;
  const std::string fichier = dossier.path().toStdString() + "/page.gif";
  EcrireFichierEntier(fichier, octets);
  int statut = -1;
  const std::string texte = SortieCommande("giftext '" + fichier + "' 2>&1", &statut);
  EXPECT_EQ(statut, 0) << texte;
  EXPECT_NE(texte.find("Screen Size - Width = 794, Height = 1123"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Image Size - Left = 0, Top = 0, Width = 794, Height = 1123"), std::string::npos) << texte;

  const QImage relue = LireGif(octets);
  ASSERT_EQ(relue.size(), image.size());
  const QImage a = image.convertToFormat(QImage::Format_RGB32), b = relue.convertToFormat(QImage::Format_RGB32);
  int differents = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differents += a.pixel(x, y) != b.pixel(x, y);
  EXPECT_EQ(differents, 0);
}

// More than 256 colours are reduced, and the image stays a readable GIF close to the original.
TEST(ImageGif, DegradeReduitA256Couleurs) {
  QImage image(256, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x) image.setPixel(x, y, qRgb(x, 255 - x, y * 4));
  const QImage relue = LireGif(Gif(image));
  ASSERT_EQ(relue.size(), image.size());
  const QColor attendue = image.pixelColor(128, 32), lue = relue.pixelColor(128, 32);
  EXPECT_NEAR(lue.red(), attendue.red(), 64);
  EXPECT_NEAR(lue.green(), attendue.green(), 64);
}

TEST(ImageGif, ImageVideRefusee) {
  TMemoryStream flux;
  EXPECT_THROW(EcrireImageGif(QImage(), flux), EWriteError);
  EXPECT_EQ(flux.Size(), 0);
}

}  // namespace
}  // namespace velcor::platform
