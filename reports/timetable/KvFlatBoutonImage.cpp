/*
 * Turns a set of state flags into the picture of a button. Mouse, enabling and group events change
 * the flags, DessinerEtat composes the strip's slice and the caption into a cached image, and
 * painting copies that cache. Emptying the cache is enough to have the picture rebuilt at the next
 * paint. Buttons of a group keep no list: they reach each other through their parent's children.
 */
#include "reports/timetable/KvFlatBoutonImage.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/Ressources.h"
#include "reports/timetable/KvEcrireTexte.h"

namespace velcor::rapports {

TKvFlatBoutonImage::TKvFlatBoutonImage(QWidget* parent) : QWidget(parent) {
  etats_.set(kNormal);
  resize(20, 20);
}

// Several flags can be set at once, so the order of the tests decides: a button that is down and
// under the mouse has both flags and shows 3.
int TKvFlatBoutonImage::NumeroImage() const {
  if (etats_[kDesactive]) return 1;
  if (etats_[kEnfonce]) return 3;
  if (etats_[kAppuye]) return 2;
  if (etats_[kSurvole]) return 4;
  return 0;
}

void TKvFlatBoutonImage::DessinerEtat() {
  if (!imageBandeau_) return;
  const int n = NumeroImage();
  if (!imageEtat_) imageEtat_.emplace(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32);
  const int w = imageEtat_->width(), h = imageEtat_->height();
  imageEtat_->fill(platform::VersQColor(couleurTransparente_));
  {
    QPainter p(&*imageEtat_);
    p.setCompositionMode(QPainter::CompositionMode_Source);  // a plain copy of the slice
    // Slice n starts at n times the button's width: for a button 20 pixels wide, image 3 is taken
    // from x = 60.
    p.drawImage(QRect(0, 0, w, h), *imageBandeau_, QRect(n * w, 0, w, h));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    platform::Canevas c(p);
    c.Font = police_;
    TKvEcrireTexte::DessinerTexte(c, platform::Rect(0, 0, width(), height()), caption_,
                                  platform::DT_CENTER | platform::DT_VCENTER);
  }
  if (transparent_) {
    // The transparent colour shows what lies behind the button.
    const QRgb clef = platform::VersQColor(couleurTransparente_).rgb();
    // The alpha byte is forced to opaque before the comparison, so only red, green and blue count;
    // a pixel that matches becomes 0, wholly clear.
    for (int y = 0; y < h; ++y) {
      auto* ligne = reinterpret_cast<QRgb*>(imageEtat_->scanLine(y));
      for (int x = 0; x < w; ++x)
        if ((ligne[x] | 0xFF000000u) == clef) ligne[x] = 0;
    }
  }
  update();
}

QImage TKvFlatBoutonImage::ImageEtat() {
  if (!imageEtat_) DessinerEtat();
  return imageEtat_ ? *imageEtat_ : QImage();
}

void TKvFlatBoutonImage::paintEvent(QPaintEvent*) {
  if (!imageEtat_) DessinerEtat();
  if (!imageEtat_) return;
  QPainter p(this);
  p.drawImage(0, 0, *imageEtat_);
}

void TKvFlatBoutonImage::DefinirImage(const QImage* image) {
  if (!image) {
    imageBandeau_.reset();
    imageEtat_.reset();
    DessinerEtat();
    update();
    return;
  }
  if (image->hasAlphaChannel() && transparent_)
    imageBandeau_ = controls::DessinerPNGSurBitmap(*image, couleurTransparente_);
  else
    imageBandeau_ = image->convertToFormat(QImage::Format_RGB32);
  // The new size has to be set, and the old state image dropped, before the redraw, because the
  // state image takes the button's size when it is created. A strip of 100 x 20 gives a button of
  // 20 x 20.
  resize(image->width() / 5, image->height());
  imageEtat_.reset();
  DessinerEtat();
}

void TKvFlatBoutonImage::ChargerImage(const std::string& nom) {
  const QImage image = controls::ChargerImageRessource(nom);
  DefinirImage(&image);
}

void TKvFlatBoutonImage::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  imageEtat_.reset();
  update();
}

void TKvFlatBoutonImage::SetAllowAllUp(bool permis) {
  if (permis == allowAllUp_) return;
  allowAllUp_ = permis;
  // The other buttons of the group copy the new value in RecevoirBoutonPresse.
  MettreAJourGroupe();
}

void TKvFlatBoutonImage::SetTransparentColor(platform::TColor couleur) {
  couleurTransparente_ = couleur;
  imageEtat_.reset();
  update();
}

void TKvFlatBoutonImage::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  DessinerEtat();
}

// Unlike Click, this does not call OnClick, and putting a button up does not look at AllowAllUp.
void TKvFlatBoutonImage::DefinirEnfonce(bool enfonce) {
  if (groupIndex_ != 0 && enfonce) {
    if (etats_[kEnfonce]) return;
    etats_.set(kEnfonce);
    DessinerEtat();
    MettreAJourGroupe();
  } else if (etats_[kEnfonce]) {
    etats_.reset(kEnfonce);
    DessinerEtat();
  }
}

void TKvFlatBoutonImage::mousePressEvent(QMouseEvent* e) {
  QWidget::mousePressEvent(e);
  if (e->button() != Qt::LeftButton) return;
  // Any left press makes a click when released on the button, as for every control; only one on a
  // button that is up presses it.
  clicEnCours_ = true;
  if (isEnabled() && !etats_[kEnfonce]) {
    etats_.set(kAppuye);
    etats_.reset(kSurvole);
    DessinerEtat();
    captureSouris_ = true;
  }
}

void TKvFlatBoutonImage::mouseReleaseEvent(QMouseEvent* e) {
  // The click comes first, while the button is still pressed, when the release falls on it.
  const bool gauche = e->button() == Qt::LeftButton;
  const bool clic = gauche && clicEnCours_ && rect().contains(e->position().toPoint());
  // Cleared before the click runs, so one press gives at most one click.
  if (gauche) clicEnCours_ = false;
  if (clic) Click();
  QWidget::mouseReleaseEvent(e);
  if (captureSouris_) {
    captureSouris_ = false;
    etats_.reset(kAppuye);
    DessinerEtat();
  }
}

void TKvFlatBoutonImage::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  etats_.set(kSurvole);
  DessinerEtat();
  if (OnMouseEnter) OnMouseEnter(this);
}

void TKvFlatBoutonImage::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  etats_.reset(kSurvole);
  DessinerEtat();
  if (OnMouseLeave) OnMouseLeave(this);
}

void TKvFlatBoutonImage::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    etats_.set(kDesactive, !isEnabled());
    DessinerEtat();
  }
}

// In a group, a click on a button that is down without AllowAllUp changes nothing but still calls
// OnClick. The handler comes last, so it finds the whole group already up to date.
void TKvFlatBoutonImage::Click() {
  if (groupIndex_ == 0)
    etats_.reset(kEnfonce);
  else if (!etats_[kEnfonce])
    etats_.set(kEnfonce);
  else if (allowAllUp_)
    etats_.reset(kEnfonce);
  DessinerEtat();
  MettreAJourGroupe();
  if (OnClick) OnClick(this);
}

// The same number under another parent is another group. This button is among the children too and
// is skipped by the receiver.
void TKvFlatBoutonImage::MettreAJourGroupe() {
  if (groupIndex_ == 0 || !parentWidget()) return;
  for (QObject* enfant : parentWidget()->children())
    if (auto* bouton = dynamic_cast<TKvFlatBoutonImage*>(enfant)) bouton->RecevoirBoutonPresse(groupIndex_, this);
}

void TKvFlatBoutonImage::RecevoirBoutonPresse(int groupe, TKvFlatBoutonImage* bouton) {
  if (groupe != groupIndex_ || bouton == this) return;
  // Only a sender that is down puts the others up. The setting below is copied without telling the
  // group again, so the exchange ends here.
  if (bouton->EstEnfonce() && EstEnfonce()) {
    etats_.reset(kEnfonce);
    DessinerEtat();
  }
  allowAllUp_ = bouton->allowAllUp_;
}

}  // namespace velcor::rapports
