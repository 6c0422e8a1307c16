/*
 * Finds named pictures among the embedded resources and hands them out freshly loaded, cached or
 * as a button's icon. Every load goes through one path search and ends in a usable image, so a
 * caller that must tell a missing picture apart asks for its existence instead.
 */
#include "platform/ui/Ressources.h"

#include <map>
#include <string>

#include <QAbstractButton>
#include <QFile>
#include <QIcon>
#include <QPixmap>

#include "platform/core/TexteQt.h"

namespace velcor::platform {

namespace {

QString CheminDe(std::string_view nom) {
  const QString base = QStringLiteral(":/ressources/") + VersQString(nom);
  // The first existing path wins: with both x.png and x.bmp present, x.png is used.
  for (const char* ext : {".png", ".bmp", ".jpg", ""}) {
    const QString chemin = base + QString::fromLatin1(ext);
    if (QFile::exists(chemin)) return chemin;
  }
  return {};
}

}  // namespace

QImage ChargerImageNommee(std::string_view nom) {
  const QString chemin = nom.empty() ? QString() : CheminDe(nom);
  QImage image;
  if (!chemin.isEmpty()) image.load(chemin);
  if (image.isNull()) {
    image = QImage(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
  }
  return image;
}

const QImage& ImageNommeeGardee(std::string_view nom) {
  // Map nodes never move, so references already returned survive later insertions.
  static std::map<std::string, QImage, std::less<>> images;
  auto it = images.find(nom);
  if (it == images.end()) it = images.emplace(std::string(nom), ChargerImageNommee(nom)).first;
  return it->second;
}

bool ImageNommeeExiste(std::string_view nom) { return !nom.empty() && !CheminDe(nom).isEmpty(); }

void ImageOuTexteBouton(QAbstractButton& bouton, std::string_view nom, const QString& repli) {
  if (ImageNommeeExiste(nom)) {
    bouton.setIcon(QIcon(QPixmap::fromImage(ChargerImageNommee(nom))));
    bouton.setText(QString());
  } else {
    bouton.setText(repli);
  }
}

}  // namespace velcor::platform
