/*
 * Remembers the main form without owning it and uses it as the fallback reference when centring a
 * window.
 */
#include "platform/ui/Fenetres.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace velcor::platform {

namespace {
// QPointer turns null when the widget is destroyed, so FenetrePrincipale gives null then, not a
// dangling pointer.
QPointer<QWidget>& Principale() {
  static QPointer<QWidget> fenetre;
  return fenetre;
}
}  // namespace

void FixerFenetrePrincipale(QWidget* fenetre) { Principale() = fenetre; }

QWidget* FenetrePrincipale() { return Principale().data(); }

void CentrerSur(QWidget* fenetre, const QWidget* reference) {
  if (!reference) reference = FenetrePrincipale();
  QRect zone;
  if (reference && reference->isVisible())
    zone = reference->frameGeometry();
  else if (const QScreen* ecran = QGuiApplication::primaryScreen())
    zone = ecran->availableGeometry();
  else
    return;
  const QSize taille = fenetre->frameGeometry().size();
  // A 300-wide window over a zone at x 100, 800 wide, lands at 100 + 250 = 350.
  fenetre->move(zone.x() + (zone.width() - taille.width()) / 2, zone.y() + (zone.height() - taille.height()) / 2);
}

}  // namespace velcor::platform
