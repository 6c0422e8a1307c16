/*
 * Sizes and paints small borderless hint windows. A caller asks CalcHintRect for a size, moves
 * that rectangle to its place on screen and passes it to ActivateHint, which stores the text and
 * shows the window; paintEvent then draws from the stored state. In the rounded hints the
 * measuring call also sets rayon_, which painting reads, so measuring has to come before showing.
 * The titled hint changes just the measuring and the text drawing.
 */
#include "controls/KvHint.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>

#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

namespace velcor::controls {

using platform::VersQString;

namespace {

constexpr int kDrapeauxTexte = Qt::TextWordWrap;  // no prefix processing: Qt draws "&" as it is

QRect RectTexte(const QFont& police, int largeurMax, const QString& texte, int alignement) {
  return QFontMetrics(police).boundingRect(QRect(0, 0, largeurMax, 100000), alignement | kDrapeauxTexte, texte);
}

QFont Gras(QFont police) {
  police.setBold(true);
  return police;
}

}  // namespace

// "A\r\nB\r\nC" gives "A" and "B\r\nC": later breaks stay in reste. titre must not be the same
// string as texte, which is read again after titre is written.
void SeparerTitre(const std::string& texte, std::string& titre, std::string& reste) {
  const std::size_t crlf = texte.find("\r\n");
  if (crlf == std::string::npos) {
    titre = texte;
    reste.clear();
  } else {
    titre = texte.substr(0, crlf);
    reste = texte.substr(crlf + 2);
  }
}

// ---- without animation ----

TKvHintSansAnimation::TKvHintSansAnimation(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
  setPalette(palette);
  setAutoFillBackground(true);
}

QRect TKvHintSansAnimation::CalcHintRect(int largeurMax, const std::string& texte) {
  // A text of 100 x 15 gives 106 x 17; paintEvent insets by 2 at the sides and 1 above and below,
  // which leaves 102 x 15 for it.
  QRect r = RectTexte(font(), largeurMax, VersQString(texte), Qt::AlignLeft);
  return QRect(0, 0, r.width() + 6, r.height() + 2);
}

void TKvHintSansAnimation::ActivateHint(const QRect& rect, const std::string& texte) {
  // The effect is an application-wide setting, so it is put back after show(), and only if it was
  // on.
  const bool animation = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
  if (animation) QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
  texte_ = texte;
  setGeometry(rect);
  show();
  // show() does nothing on a hint already visible; update() makes it draw the new text.
  update();
  if (animation) QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
}

void TKvHintSansAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.drawText(rect().adjusted(2, 1, -2, -1), Qt::AlignLeft | kDrapeauxTexte, VersQString(texte_));
}

// ---- rounded ----

TKvHintArrondi::TKvHintArrondi(QWidget* parent) : TKvHintSansAnimation(parent) {
  couleur_ = palette().color(QPalette::Window);
  setAutoFillBackground(false);
  setAttribute(Qt::WA_TranslucentBackground, false);
}

QRect TKvHintArrondi::CalcHintRect(int largeurMax, const std::string& texte) {
  QRect r = TKvHintSansAnimation::CalcHintRect(largeurMax, texte);
  // From 106 x 17 the radius is min(53, 8, 8) = 8 and the width becomes 122, since paintEvent
  // keeps the text one radius away from each side.
  rayon_ = std::min({r.width() / 2, r.height() / 2, 8});
  r.setWidth(r.width() + 2 * rayon_);
  return r;
}

void TKvHintArrondi::ActivateHint(const QRect& rect, const std::string& texte) {
  if (!parentWidget() && platform::FenetrePrincipale()) {
    // Passing the flags keeps the hint a tooltip window; setParent without them would make it a
    // child widget. setParent also hides the hint, so it comes before the base call shows it.
    setParent(platform::FenetrePrincipale(), windowFlags());
  }
  TKvHintSansAnimation::ActivateHint(rect, texte);
  regionEnAttente_ = true;
  update();
}

void TKvHintArrondi::paintEvent(QPaintEvent*) {
  QPainterPath contour;
  contour.addRoundedRect(QRectF(0, 0, width() + 1, height() + 1), rayon_, rayon_);
  // The mask is rebuilt at the first paint after an activation, when the size may have changed,
  // and not at each repaint.
  if (regionEnAttente_) {
    setMask(QRegion(contour.toFillPolygon().toPolygon()));
    regionEnAttente_ = false;
  }
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillPath(contour, couleur_);
  p.setPen(QPen(Qt::black, 1));
  QPainterPath cadre;
  cadre.addRoundedRect(QRectF(0, 0, width() - 1, height() - 1), rayon_, rayon_);
  p.drawPath(cadre);
  QRect texte = rect().adjusted(rayon_, 1, -rayon_, -1);
  texte.setTop(texte.top() + 1);
  p.setPen(palette().color(QPalette::WindowText));
  DessinerTexteBulle(p, texte);
}

void TKvHintArrondi::DessinerTexteBulle(QPainter& p, QRect rect) {
  p.setFont(font());
  p.drawText(rect, Qt::AlignHCenter | kDrapeauxTexte, VersQString(texte_));
}

TKvHintArrondiBlanc::TKvHintArrondiBlanc(QWidget* parent) : TKvHintArrondi(parent) {}

void TKvHintArrondiBlanc::paintEvent(QPaintEvent* e) {
  couleur_ = Qt::white;
  TKvHintArrondi::paintEvent(e);
}

// ---- white with a title ----

TKvHintArrondiBlancAvecTitre::TKvHintArrondiBlancAvecTitre(QWidget* parent) : TKvHintArrondiBlanc(parent) {}

QRect TKvHintArrondiBlancAvecTitre::CalcHintRect(int largeurMax, const std::string& texte) {
  std::string titre, reste;
  SeparerTitre(texte, titre, reste);
  const QFont normale = font();
  // The base measures with font(), and a text that is all title is drawn in bold: the bold font is
  // set for that call and then put back.
  if (texte.find("\r\n") == std::string::npos) setFont(Gras(normale));
  QRect r = TKvHintArrondi::CalcHintRect(largeurMax, texte);
  setFont(normale);
  const int largeurTitre = RectTexte(Gras(normale), largeurMax, VersQString(titre), Qt::AlignLeft).width();
  const int largeurReste = RectTexte(normale, largeurMax, VersQString(reste), Qt::AlignLeft).width();
  // With a break the base measured in the normal font, while a bold title runs wider: title 120
  // and rest 90 adds 50 pixels.
  if (largeurReste < largeurTitre) r.setWidth(r.width() + 50);
  return r;
}

void TKvHintArrondiBlancAvecTitre::DessinerTexteBulle(QPainter& p, QRect rect) {
  std::string titre, reste;
  SeparerTitre(texte_, titre, reste);
  p.setFont(Gras(font()));
  QRect dessine;
  p.drawText(rect, Qt::AlignLeft | kDrapeauxTexte, VersQString(titre), &dessine);
  if (texte_.find("\r\n") == std::string::npos) return;
  rect.setTop(rect.top() + dessine.height());
  p.setFont(font());
  p.drawText(rect, Qt::AlignLeft | kDrapeauxTexte, VersQString(reste));
}

}  // namespace velcor::controls
