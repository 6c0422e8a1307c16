/*
 * Gives the administration screens their drawn pictures, title bands, keyed texts and message
 * boxes, and lets a form's panel live inside another widget. Heberger reparents the panel and
 * attaches a Suiveur, which turns host resizes into panel resizes and panel resizes into calls of
 * the layout callback. Rendre removes that follower before handing the panel back. The drawing
 * helpers keep no state between calls.
 */
#include "screens/admin/OutilsAdministration.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QEvent>

#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "platform/core/TexteQt.h"

namespace velcor::ecrans {

namespace {

QPixmap Vide(int l, int h) {
  QPixmap p(l, h);
  p.fill(Qt::transparent);
  return p;
}

// Resizes the panel with its host, and lays the panel out when its size changes.
class Suiveur : public QObject {
 public:
  // The follower is a child of the panel and dies with it; the host may go first, hence the
  // guarded pointer.
  Suiveur(QWidget* panel, QWidget* hote, std::function<void()> placer)
      : QObject(panel), panel_(panel), hote_(hote), placer_(std::move(placer)) {
    setObjectName(QStringLiteral("SuiveurTaille"));
    hote_->installEventFilter(this);
    panel_->installEventFilter(this);
  }
  ~Suiveur() override {
    if (hote_) hote_->removeEventFilter(this);
  }
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() == QEvent::Resize) {
      // Setting the geometry sends the panel its own Resize when the size changes, and that event
      // runs placer_ through the next test.
      if (objet == hote_ && panel_->parentWidget() == hote_) panel_->setGeometry(hote_->rect());
      if (objet == panel_ && placer_) placer_();
    }
    return false;
  }

 private:
  QWidget* panel_;
  QPointer<QWidget> hote_;
  std::function<void()> placer_;
};

}  // namespace

namespace {

void OterSuiveurs(QWidget* panel) {
  // findChildren returns its own list, so deleting while looping is sound; searching direct
  // children only keeps the followers of nested panels.
  for (QObject* s : panel->findChildren<QObject*>(QStringLiteral("SuiveurTaille"), Qt::FindDirectChildrenOnly)) delete s;
}

}  // namespace

void Heberger(QWidget* panel, QWidget* hote, std::function<void()> placer) {
  OterSuiveurs(panel);
  panel->setParent(hote);
  panel->setGeometry(hote->rect());
  new Suiveur(panel, hote, placer);
  panel->show();
  // The geometry was set before the follower existed, so the first layout is asked for directly.
  if (placer) placer();
}

void Rendre(QWidget* panel, QWidget* forme) {
  OterSuiveurs(panel);
  panel->setParent(forme);
}

QPixmap ImageCoche() {
  QPixmap p = Vide(14, 12);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  d.setPen(QPen(QColor(0, 128, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  d.drawPolyline(QPolygonF({QPointF(2, 6), QPointF(5.5, 10), QPointF(12, 2)}));
  return p;
}

QPixmap ImageCadenasRouge() {
  QPixmap p = Vide(12, 14);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  d.setPen(QPen(QColor(200, 0, 0), 1.6));
  // Qt counts angles in sixteenths of a degree: this upper half ellipse ends at (3, 5) and (9, 5),
  // where the two lines start.
  d.drawArc(QRectF(3, 1, 6, 8), 0, 180 * 16);
  d.drawLine(QPointF(3, 5), QPointF(3, 7));
  d.drawLine(QPointF(9, 5), QPointF(9, 7));
  d.fillRect(QRectF(1.5, 6.5, 9, 7), QColor(200, 0, 0));
  return p;
}

QPixmap ImageRessource() {
  QPixmap p = Vide(16, 14);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  d.setPen(Qt::NoPen);
  d.setBrush(QColor(0, 0, 128));
  d.drawEllipse(QRectF(5, 0.5, 6, 6));
  QPainterPath buste;
  buste.addRoundedRect(QRectF(2, 7.5, 12, 6.5), 3, 3);
  d.drawPath(buste);
  return p;
}

// Red is the low byte and blue the third: 14803425 is 0xE1E1E1, which gives (225, 225, 225).
QColor CouleurWindows(uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

QLabel* BandeauTitre(const std::string& texte, uint32_t couleur, QWidget* parent) {
  auto* l = new QLabel(VersQ(texte), parent);
  QFont gras = l->font();
  gras.setBold(true);
  gras.setPixelSize(14);
  l->setFont(gras);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, CouleurWindows(couleur));
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  l->setFixedHeight(24);
  return l;
}

std::string Cle(const char* cle) { return controls::TexteCle(cle); }
QString CleQ(const char* cle) { return platform::VersQString(controls::TexteCle(cle)); }
QString VersQ(const std::string& texte) { return platform::VersQString(texte); }

void InformationAdmin(const std::string& texte, const std::string& titre) {
  controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
}

bool QuestionAdmin(const std::string& texte) {
  return controls::OrzMessageDlg(true, texte, std::string(), controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) ==
         controls::mrYes;
}

}  // namespace velcor::ecrans
