#include "controls/MnemoniquesMenu.h"

#include <QAction>
#include <QWidget>
#include <QVariant>

#include <set>
#include <utility>
#include <vector>

namespace velcor::controls {

namespace {

constexpr const char* kBrute = "legendeSansMnemonique";
constexpr const char* kMarquee = "legendeAvecMnemonique";

// The part of a caption that is shown as the item's name: a tab starts the shortcut column.
qsizetype FinNom(const QString& legende) {
  const qsizetype tab = legende.indexOf(QLatin1Char('\t'));
  return tab < 0 ? legende.size() : tab;
}

// Where the letter goes: a free word start first, then any free letter or digit; -1 when none.
qsizetype PositionLibre(const QString& legende, const std::set<QChar>& prises) {
  const qsizetype fin = FinNom(legende);
  auto libre = [&](qsizetype i) {
    const QChar c = legende[i];
    return c.isLetterOrNumber() && prises.count(c.toLower()) == 0;
  };
  for (qsizetype i = 0; i < fin; ++i)
    if ((i == 0 || !legende[i - 1].isLetterOrNumber()) && libre(i)) return i;
  for (qsizetype i = 0; i < fin; ++i)
    if (libre(i)) return i;
  // Every letter taken (a long menu): the first one is shared; the menu steps through the items
  // of a shared letter at each press.
  for (qsizetype i = 0; i < fin; ++i)
    if (legende[i].isLetterOrNumber()) return i;
  return -1;
}

}  // namespace

QChar LettreMnemonique(const QString& legende) {
  const qsizetype fin = FinNom(legende);
  for (qsizetype i = 0; i + 1 < fin; ++i) {
    if (legende[i] != QLatin1Char('&')) continue;
    if (legende[i + 1] == QLatin1Char('&')) {
      ++i;  // "&&" is a plain ampersand
      continue;
    }
    return legende[i + 1];
  }
  return QChar();
}

QString LegendeSansMnemonique(const QAction& action) {
  const QVariant marquee = action.property(kMarquee);
  if (marquee.isValid() && action.text() == marquee.toString()) return action.property(kBrute).toString();
  return action.text();
}

void AttribuerMnemoniques(QWidget& menu) {
  // Worked out from the bare captions each time (the items may have changed since the menu last
  // dropped), and written only where the result differs, so that a menu bar redone at every idle
  // turn is not laid out again.
  std::set<QChar> prises;
  std::vector<std::pair<QAction*, QString>> items;
  for (QAction* a : menu.actions()) {
    if (a->isSeparator() || !a->isVisible() || a->property("titreSection").toBool()) continue;
    const QString legende = LegendeSansMnemonique(*a);
    const QChar lettre = LettreMnemonique(legende);
    if (!lettre.isNull()) prises.insert(lettre.toLower());
    items.emplace_back(a, legende);
  }
  for (auto& [a, legende] : items) {
    QString voulue = legende;
    if (LettreMnemonique(legende).isNull() && !legende.contains(QLatin1Char('&'))) {
      const qsizetype i = PositionLibre(legende, prises);
      if (i >= 0) {
        prises.insert(legende[i].toLower());
        voulue.insert(i, QLatin1Char('&'));
      }
    }
    if (a->text() == voulue) continue;
    // Only a caption written now is noted as ours (the menu bar is worked out at every idle turn).
    if (voulue != legende) {
      a->setProperty(kBrute, legende);
      a->setProperty(kMarquee, voulue);
    }
    a->setText(voulue);
  }
}

}  // namespace velcor::controls
