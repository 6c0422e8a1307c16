/*
 * Builds mouse events and delivers them synchronously, so their effects can be checked as soon as
 * a helper returns. Press, move and release all go through one function that works out the global
 * position; a drag is a press, some moves and a release, in that order.
 */
#pragma once
// Mouse gestures sent straight to a widget, in its own coordinates.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace souris {

inline void Envoyer(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons boutons,
                    Qt::KeyboardModifiers touches) {
  QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), bouton, boutons, touches);
  QApplication::sendEvent(w, &e);
}

inline void Presser(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers t = Qt::NoModifier) {
  Envoyer(w, QEvent::MouseButtonPress, p, b, b, t);
}
inline void Deplacer(QWidget* w, QPoint p, Qt::MouseButtons b = Qt::LeftButton, Qt::KeyboardModifiers t = Qt::NoModifier) {
  Envoyer(w, QEvent::MouseMove, p, Qt::NoButton, b, t);
}
inline void Relacher(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers t = Qt::NoModifier) {
  // The released button is named as the cause but is no longer among the buttons held down.
  Envoyer(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton, t);
}
// Follows Qt's own sequence, in which the double-click event takes the place of the second press.
inline void DoubleCliquer(QWidget* w, QPoint p, Qt::KeyboardModifiers t = Qt::NoModifier) {
  Presser(w, p, Qt::LeftButton, t);
  Relacher(w, p, Qt::LeftButton, t);
  Envoyer(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton, t);
  Relacher(w, p, Qt::LeftButton, t);
}

}  // namespace souris
