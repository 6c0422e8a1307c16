#pragma once
// The window services that the layers without widgets use (platform/core/Fenetres.h), over Qt
// widgets: a `Fenetre*` is a top-level QWidget. The program installs them once at start-up with
// InstallerServicesFenetresQt; the main form is the one the main window declares
// (FixerFenetrePrincipale). Geometry is the widget's own, frame excluded.

#include "platform/core/Fenetres.h"

#include <QWidget>

namespace velcor::platform {

inline Fenetre* EnFenetre(QWidget* w) { return reinterpret_cast<Fenetre*>(w); }
inline QWidget* EnWidget(Fenetre* f) { return reinterpret_cast<QWidget*>(f); }

void InstallerServicesFenetresQt();

}  // namespace velcor::platform
