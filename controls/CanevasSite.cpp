/*
 * Adapts site drawing to a QPainter, turning edge coordinates into Qt's position and size, so the
 * right and bottom edges are excluded: left 10 and right 30 fill pixels 10 to 29.
 */
#include "controls/CanevasSite.h"

#include <QFontMetrics>

#include "platform/core/TexteQt.h"
#include "platform/ui/Couleurs.h"

namespace velcor::controls {

void TCanevasSiteQt::RemplirRectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) {
  p_.fillRect(QRect(gauche, haut, droite - gauche, bas - haut), platform::VersQColor(static_cast<platform::TColor>(pinceau_)));
}

int32_t TCanevasSiteQt::LargeurTexte(const std::string& texte) {
  return QFontMetrics(p_.font()).horizontalAdvance(platform::VersQString(texte));
}

void TCanevasSiteQt::DessinerTexte(const std::string& texte, int32_t gauche, int32_t haut, int32_t droite, int32_t bas) {
  // A colour given at construction replaces the painter's pen and stays set afterwards.
  if (texte_) p_.setPen(*texte_);
  p_.drawText(QRect(gauche, haut, droite - gauche, bas - haut), Qt::AlignVCenter | Qt::TextSingleLine,
              platform::VersQString(texte));
}

}  // namespace velcor::controls
