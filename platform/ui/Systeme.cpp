/*
 * Answers rounding, metric and clock requests from standard arithmetic and Qt. Metrics are read
 * anew at each call, with fixed fallbacks when there is no screen or widget application to ask.
 */
#include "platform/ui/Systeme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace velcor::platform {

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  std::int64_t produit = static_cast<std::int64_t>(a) * b;
  std::int64_t diviseur = c;
  // The sign moves to the dividend so that the rounding below handles only a positive divisor.
  if (diviseur < 0) {
    produit = -produit;
    diviseur = -diviseur;
  }
  // Division truncates towards zero, so half the divisor is added away from zero first: 7/2
  // becomes (7+1)/2 = 4, and -7/2 becomes (-7-1)/2 = -4.
  const std::int64_t q = produit >= 0 ? (produit + diviseur / 2) / diviseur : (produit - diviseur / 2) / diviseur;
  if (q > 2147483647 || q < -2147483647) return -1;
  return static_cast<int>(q);
}

int MetriqueSysteme(Metrique m) {
  switch (m) {
    case Metrique::LargeurEcran:
    case Metrique::HauteurEcran: {
      const QScreen* ecran = QGuiApplication::primaryScreen();
      if (!ecran) return 0;
      return m == Metrique::LargeurEcran ? ecran->geometry().width() : ecran->geometry().height();
    }
    case Metrique::LargeurDefilementV:
    case Metrique::HauteurDefilementH:
      // Styles belong to QApplication; under a plain core or GUI application the cast gives null
      // and the constant is used.
      return qobject_cast<QApplication*>(QCoreApplication::instance())
                 ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                 : 17;
    case Metrique::HauteurTitre:
      return qobject_cast<QApplication*>(QCoreApplication::instance())
                 ? QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight)
                 : 23;
    case Metrique::LargeurCadreDialogue:
    case Metrique::HauteurCadreDialogue:
      return 3;
    case Metrique::ResolutionEcranX:
    case Metrique::ResolutionEcranY: {
      const QScreen* ecran = QGuiApplication::primaryScreen();
      if (!ecran) return 96;
      return qRound(m == Metrique::ResolutionEcranX ? ecran->logicalDotsPerInchX() : ecran->logicalDotsPerInchY());
    }
  }
  return 0;
}

std::uint64_t CompteurTicks() {
  // The monotonic clock's reference is the machine's start: the value keeps growing for the process's life.
  QElapsedTimer maintenant;
  // Starting the timer stamps it with the current clock reading, so nothing is kept between calls.
  maintenant.start();
  return static_cast<std::uint64_t>(maintenant.msecsSinceReference());
}

}  // namespace velcor::platform
