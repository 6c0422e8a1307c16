#include "shell/Logo.h"

#include <QPainter>
#include <QPaintEvent>
#include <QVBoxLayout>

#include "platform/ui/Ressources.h"

namespace velcor::shell {

// The panel fills its parent with the picture stretched to fit, keeping its proportions, centred.
class TFicheLogo::PanelLogo : public QWidget {
 public:
  explicit PanelLogo(QWidget* parent) : QWidget(parent), image_(platform::ChargerImageNommee("FONDECRANCLIENT")) {
    setObjectName(QStringLiteral("PanelLogo"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QSize taille = image_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect cible(QPoint((width() - taille.width()) / 2, (height() - taille.height()) / 2), taille);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(cible, image_);
  }

 private:
  QImage image_;
};

TFicheLogo::TFicheLogo(QWidget* zone) {
  setObjectName(QStringLiteral("FicheLogo"));
  auto* panel = new PanelLogo(zone ? zone : this);
  Panel = panel;
  Image = new QLabel(panel);
  Image->hide();  // the panel paints the picture itself, stretched and centred
  Image->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee("FONDECRANCLIENT")));
  if (zone) {
    QLayout* disposition = zone->layout();
    if (!disposition) {
      disposition = new QVBoxLayout(zone);
      disposition->setContentsMargins(0, 0, 0, 0);
    }
    disposition->addWidget(panel);
  }
  Panel->show();
}

TFicheLogo::~TFicheLogo() {
  // The panel lives in the main window's data area: it goes with the form that made it.
  if (Panel && Panel->parent() != this) delete Panel;
}

}  // namespace velcor::shell
