/*
 * Stores each child's alignment as a dynamic property on the widget itself, then cuts strips off a
 * shrinking rectangle in one pass per kind. The fill kind comes last because it takes whatever the
 * strips left.
 */
#include "platform/ui/Alignement.h"

#include <QVariant>

namespace velcor::platform {

namespace {
constexpr const char* kPropriete = "velcorAlign";
}

void FixerAlignement(QWidget* enfant, TAlign alignement) {
  enfant->setProperty(kPropriete, static_cast<int>(alignement));
  if (QWidget* parent = enfant->parentWidget()) parent->updateGeometry();
}

TAlign AlignementDe(const QWidget* enfant) {
  const QVariant v = enfant->property(kPropriete);
  return v.isValid() ? static_cast<TAlign>(v.toInt()) : TAlign::alNone;
}

void AlignerControles(QWidget* parent, const QRect& zone) {
  QRect reste = zone;
  for (TAlign sorte : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    for (QObject* o : parent->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      // isHidden, unlike a test of isVisible, still lets children be laid out before their parent
      // is shown.
      if (!w || w->isWindow() || w->isHidden() || AlignementDe(w) != sorte) continue;
      switch (sorte) {
        case TAlign::alTop:
          w->setGeometry(reste.left(), reste.top(), reste.width(), w->height());
          reste.setTop(reste.top() + w->height());
          break;
        case TAlign::alBottom:
          // QRect's bottom is the last row inside it: for rows 0 to 99 and a height of 20, the
          // child starts at 80 and the rest ends at 79.
          w->setGeometry(reste.left(), reste.bottom() + 1 - w->height(), reste.width(), w->height());
          reste.setBottom(reste.bottom() - w->height());
          break;
        case TAlign::alLeft:
          w->setGeometry(reste.left(), reste.top(), w->width(), reste.height());
          reste.setLeft(reste.left() + w->width());
          break;
        case TAlign::alRight:
          w->setGeometry(reste.right() + 1 - w->width(), reste.top(), w->width(), reste.height());
          reste.setRight(reste.right() - w->width());
          break;
        case TAlign::alClient:
          // `reste` is not reduced, so several fill children would all get the same rectangle.
          w->setGeometry(reste);
          break;
        case TAlign::alNone:
          break;
      }
    }
  }
}

}  // namespace velcor::platform
