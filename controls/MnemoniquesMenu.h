#pragma once
// Underlined letters of menu items. Keyboard users expect every item of a dropped menu to be
// reachable by a letter; the dictionary marks one ("&Fichier") for the menu titles and a few
// items only. The items without one get the first free letter of their caption when their menu
// drops, a word's first letter before any other, letters already marked by the dictionary kept.

#include <QString>

class QAction;
class QWidget;

namespace velcor::controls {

// The caption without the letter this unit added ("&Ouvrir" -> "Ouvrir" when the & is ours); a
// caption the dictionary marked, or one written since, is given back as it stands.
QString LegendeSansMnemonique(const QAction& action);

// Gives a letter to each visible item of the menu (or menu bar) that has none, unique within the
// menu (letters compared without case) while free letters last, then shared; items are taken in
// their order, separators and section titles passed over.
void AttribuerMnemoniques(QWidget& menu);

// The letter a caption marks ('\0' when none): the character after a single '&'.
QChar LettreMnemonique(const QString& legende);

}  // namespace velcor::controls
