/*
 * Builds Qt labels, combo boxes and one-column lists already named, filled and placed, and paints
 * the lists' ticked rows. Each widget is created under the parent it is given, which then deletes
 * it as Qt does for children.
 */
#include "screens/courses/ControlesExtraction.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "controls/OrzDrawList.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"

namespace velcor::ecrans::extraction {

using platform::VersQString;

QString Texte(const char* cle) { return VersQString(TraduireCle(cle)); }

QLabel* Libelle(QWidget* parent, const char* cle, int x, int y, int largeur) {
  auto* l = new QLabel(Texte(cle), parent);
  // Sizing to the text comes first, because the forced width below keeps the height found here.
  l->move(x, y);
  l->adjustSize();
  if (largeur > 0) l->resize(largeur, l->height());
  return l;
}

QComboBox* Boite(QWidget* parent, const char* nom, const std::vector<std::string>& items, const QRect& g) {
  auto* b = new QComboBox(parent);
  b->setObjectName(QString::fromLatin1(nom));
  for (const std::string& t : items) b->addItem(VersQString(t));
  b->setGeometry(g);
  return b;
}

controls::TOrzDrawList* Liste(QWidget* parent, const char* nom, int lignes, const QRect& g) {
  auto* l = new controls::TOrzDrawList(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->Editable = false;
  l->CreateBitmap = controls::cbNone;
  l->SetColCount(1);
  l->SetFixedCols(0);
  // An empty list still has one row, which DessinerLigneCochee leaves blank when told that it does
  // not exist.
  l->SetRowCount(std::max(lignes, 1));
  l->SetFixedRows(0);
  l->SetDefaultColWidth(g.width() - 20);
  l->SetDefaultRowHeight(18);
  l->SetScrollBars(controls::ssVertical);
  l->setGeometry(g);
  return l;
}

void DessinerLigneCochee(controls::TOrzDrawList* l, const QImage& coche, const platform::TRect& r, bool existe,
                         bool choisie, const std::string& texte, const QColor& couleur) {
  QPainter* p = l->Canvas();
  const QRect q = platform::VersQRect(r);
  // Painted before the existence test, so that a row no longer in use loses its old text.
  p->fillRect(q, Qt::white);
  if (!existe) return;
  if (choisie) p->drawImage(q.left() + 4, q.top() + 1, coche);
  p->setPen(couleur);
  // The text starts 22 pixels in, ticked or not, so rows stay aligned: with a left edge at 0, the
  // picture is at 4 and the text at 22.
  p->drawText(q.adjusted(22, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, VersQString(texte));
}

}  // namespace velcor::ecrans::extraction
