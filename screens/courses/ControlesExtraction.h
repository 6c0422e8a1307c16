#pragma once
// The widgets the course and resource extraction windows build alike: translated labels, combo
// boxes, one-column lists and their ticked rows.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "platform/ui/Geometrie.h"

class QComboBox;
class QLabel;
class QWidget;

namespace velcor::controls {
class TOrzDrawList;
}

namespace velcor::ecrans::extraction {

QString Texte(const char* cle);
// At (x, y), sized to its text, or to `largeur` when given.
QLabel* Libelle(QWidget* parent, const char* cle, int x, int y, int largeur = 0);
QComboBox* Boite(QWidget* parent, const char* nom, const std::vector<std::string>& items, const QRect& g);
// One column, no fixed row, vertical scroll bar, rows of 18 pixels.
controls::TOrzDrawList* Liste(QWidget* parent, const char* nom, int lignes, const QRect& g);
// A row: white, then, when it exists, the check picture when chosen and its text.
void DessinerLigneCochee(controls::TOrzDrawList* l, const QImage& coche, const platform::TRect& r, bool existe,
                         bool choisie, const std::string& texte, const QColor& couleur = Qt::black);

}  // namespace velcor::ecrans::extraction
