#pragma once
// The application's main form as the dialogs see it (set by the main window when it exists), and the
// centring of a window on a form or, without one, on the screen.

#include <QWidget>

namespace velcor::platform {

void FixerFenetrePrincipale(QWidget* fenetre);
QWidget* FenetrePrincipale();
// Centres the window's frame on `reference`, or on the main form, or on the primary screen.
void CentrerSur(QWidget* fenetre, const QWidget* reference = nullptr);

}  // namespace velcor::platform
