/*
 * Gives each mode button its picture, looking for a named image first and painting a small one
 * only when there is none. The drawings use fixed pixel positions on a transparent square of kCote
 * pixels, with two helpers for ruled lines and grids. An unknown name still gets a picture.
 */
#include "shell/ImagesModes.h"

#include <QPainter>
#include <string>

#include "platform/ui/Ressources.h"

namespace velcor::shell {

namespace {

// The drawings below use coordinates up to 18, so a smaller side would cut them off.
constexpr int kCote = 20;

// Lines are 3 pixels apart from y = 5: five of them end at y = 17, the most that fits in the
// square.
void Lignes(QPainter& p, int n) {
  for (int i = 0; i < n; ++i) p.drawLine(4, 5 + i * 3, 16, 5 + i * 3);
}

void Cases(QPainter& p, int colonnes, int rangees) {
  // Integer division keeps the cells equal and lets the grid end short of 14 pixels: 4 columns
  // give cells of 3 and a right edge at 15, 3 columns give cells of 4 and the same edge. Neither
  // count may be 0.
  const int l = 14 / colonnes, h = 12 / rangees;
  for (int c = 0; c <= colonnes; ++c) p.drawLine(3 + c * l, 4, 3 + c * l, 4 + rangees * h);
  for (int r = 0; r <= rangees; ++r) p.drawLine(3, 4 + r * h, 3 + colonnes * l, 4 + r * h);
}

}  // namespace

QImage ImageModeAffichage(std::string_view nom) {
  if (platform::ImageNommeeExiste(nom)) return platform::ChargerImageNommee(nom);
  QImage image(kCote, kCote, QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels, so the background must be cleared before painting.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(QPen(QColor(0, 0, 128), 1));
  const std::string n(nom);
  if (n == "AFFICHAGELISTE") {
    Lignes(p, 5);
  } else if (n == "AFFICHAGEGRILLE") {
    Cases(p, 4, 4);
    p.fillRect(7, 7, 3, 3, QColor(255, 0, 0));
  } else if (n == "AFFICHAGEORZ") {
    Cases(p, 3, 4);
    p.fillRect(4, 5, 4, 5, QColor(0, 128, 255));
    p.fillRect(12, 11, 4, 4, QColor(255, 200, 0));
  } else if (n == "AFFICHAGEPLANNING" || n == "AFFICHAGEPLANNINGHEBDO") {
    // The remainder shifts the bars instead of letting them run off to the right: they start at x
    // = 3, 6, 9 and 5, with widths 7, 8, 9 and 10.
    for (int i = 0; i < 4; ++i) p.fillRect(3 + (i * 3) % 7, 4 + i * 3, 7 + i, 2, QColor(0, 128, 0));
    if (n == "AFFICHAGEPLANNINGHEBDO") p.drawRect(2, 2, 15, 15);
  } else if (n == "AFFICHAGEPROF") {
    // A card with a face and lines of text.
    p.drawRect(2, 4, 16, 12);
    p.drawEllipse(4, 6, 5, 5);
    p.drawLine(11, 8, 16, 8);
    p.drawLine(11, 11, 16, 11);
    p.drawLine(4, 14, 16, 14);
  } else if (n == "AFFICHAGECOURS") {
    p.fillRect(4, 4, 5, 12, QColor(0, 128, 255));
    p.fillRect(11, 8, 5, 8, QColor(255, 128, 0));
  } else if (n == "AFFICHAGEOCCSALLES") {
    // Four bars standing on the same base at y = 16, with heights 3, 6, 9 and 12.
    for (int i = 0; i < 4; ++i) p.fillRect(3 + i * 4, 16 - (i + 1) * 3, 3, (i + 1) * 3, QColor(128, 0, 128));
  } else if (n == "AFFICHAGESERVICES") {
    p.drawEllipse(3, 3, 14, 14);
    p.drawLine(10, 10, 10, 5);
    p.drawLine(10, 10, 14, 10);
  } else if (n == "AFFICHAGEPARTITION") {
    p.drawRect(3, 3, 14, 14);
    p.drawLine(10, 3, 10, 17);
    p.drawLine(3, 10, 10, 10);
  } else if (n == "AFFICHAGECURSUS") {
    p.drawRect(4, 3, 12, 14);
    Lignes(p, 3);
  } else if (n == "AFFICHAGEMODULE") {
    // Three stacked blocks.
    for (int i = 0; i < 3; ++i) p.drawRect(4, 3 + i * 5, 12, 4);
  } else if (n == "AFFICHAGELIEN") {
    p.drawEllipse(2, 6, 8, 8);
    p.drawEllipse(10, 6, 8, 8);
  } else if (n == "AFFICHAGEPRESENCE") {
    // i / 2 is an integer division that adds a pixel after every second mark, which groups them in
    // pairs: x = 3 and 5, 8 and 10, 13 and 15.
    for (int i = 0; i < 6; ++i) p.fillRect(3 + i * 2 + (i / 2), 8, 1, 5, QColor(0, 128, 0));
  } else if (n == "AFFICHAGEEQUIPEPEDAGOGIQUE") {
    for (int i = 0; i < 3; ++i) {
      p.drawEllipse(3 + i * 5, 5, 4, 4);
      p.drawLine(5 + i * 5, 9, 5 + i * 5, 15);
    }
  } else if (n == "AFFICHAGEELEVE") {
    p.drawEllipse(7, 3, 6, 6);
    p.drawLine(10, 9, 10, 15);
    p.drawLine(6, 12, 14, 12);
  } else if (n == "AFFICHAGEGROUPESALLES") {
    // Three doors under one roof.
    p.drawLine(2, 6, 10, 2);
    p.drawLine(10, 2, 18, 6);
    for (int i = 0; i < 3; ++i) p.drawRect(3 + i * 5, 8, 4, 9);
  } else if (n == "AFFICHAGESALLELIBRE") {
    p.drawRect(5, 3, 10, 14);
    p.drawPoint(12, 10);
  } else if (n == "AFFICHAGELISTE3CA") {
    // A yearly list with its three columns of hours.
    Lignes(p, 4);
    for (int i = 0; i < 3; ++i) p.fillRect(4 + i * 5, 16, 3, 2, QColor(0, 128, 0));
  } else if (n == "AFFICHAGESUIVIHEBDO") {
    // Weeks side by side, the hours of each one.
    for (int i = 0; i < 5; ++i) p.fillRect(3 + i * 3, 16 - (3 + (i * 5) % 9), 2, 3 + (i * 5) % 9, QColor(0, 128, 255));
    p.drawLine(2, 17, 18, 17);
  } else if (n == "AFFICHAGETEMPSNONUTIL") {
    // A clock crossed out: the hours left unused.
    p.drawEllipse(3, 3, 14, 14);
    p.drawLine(10, 10, 10, 5);
    // The pen changes after the clock is drawn, so only the cross is red and thick.
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawLine(4, 16, 16, 4);
  } else if (n == "AFFICHAGERECAPITULATIF") {
    // A sum.
    p.drawLine(5, 4, 15, 4);
    p.drawLine(5, 4, 10, 10);
    p.drawLine(10, 10, 5, 16);
    p.drawLine(5, 16, 15, 16);
  } else {
    // A name with neither an image nor a drawing gets a plain frame.
    p.drawRect(3, 3, 14, 14);
  }
  return image;
}

}  // namespace velcor::shell
