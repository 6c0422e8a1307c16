#pragma once
// Whether the buttons of a panel show their captions whole: each caption within the room its
// button's style leaves it, and each button within its parents up to the panel (a part laid out
// past its parent's edge is cut there).

#include <QAbstractButton>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <string>
#include <vector>

namespace libelles {

// The width a button's style leaves its caption.
inline int Place(const QAbstractButton* b) {
  if (const auto* p = qobject_cast<const QPushButton*>(b)) {
    QStyleOptionButton o;
    o.initFrom(p);
    if (p->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
    if (p->isFlat()) o.features |= QStyleOptionButton::Flat;
    return p->style()->subElementRect(QStyle::SE_PushButtonContents, &o, p).width();
  }
  return b->width() - 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
}

// The captions of `panneau`'s shown buttons that are cut, "caption (width)" each; the one-letter
// signs ("+", "-", "!") and "..." are left out: they keep their fixed sizes, their ink narrower
// than their advance. `vus` counts the buttons looked at.
inline std::vector<std::string> Coupes(const QWidget* panneau, int& vus) {
  std::vector<std::string> coupes;
  vus = 0;
  for (const QAbstractButton* b : panneau->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(panneau) || b->text().size() <= 1 || b->text() == QStringLiteral("...")) continue;
    ++vus;
    bool entier = b->fontMetrics().horizontalAdvance(b->text()) <= Place(b);
    for (const QWidget* w = b; w != panneau && entier; w = w->parentWidget())
      entier = w->parentWidget()->rect().contains(w->geometry());
    if (!entier) coupes.push_back(b->text().toStdString() + " (" + std::to_string(b->width()) + ")");
  }
  return coupes;
}

}  // namespace libelles
