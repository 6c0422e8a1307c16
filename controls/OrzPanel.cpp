/*
 * Draws framed panels and lays out their children inside the frame. Changing a colour or the
 * caption just repaints, while changing a width, bevel or border style goes through Realigner,
 * because it moves the zone given by the virtual ZoneEnfants. Painting works from the outside in,
 * and ZoneEnfants in the derived panels subtracts the same widths, so the two must be changed
 * together. The shadow panel reuses the bevel fields for its own colours and shadow width.
 */
#include "controls/OrzPanel.h"

#include <QEvent>
#include <QPainter>

#include "platform/ui/Alignement.h"

namespace velcor::controls {

using namespace platform;

TOrzCustomPanel::TOrzCustomPanel(QWidget* parent) : QWidget(parent) {
  resize(185, 41);
  // paintEvent covers the whole surface, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TOrzCustomPanel::Repeindre(TColor& champ, TColor valeur) {
  if (champ == valeur) return;
  champ = valeur;
  update();
}

void TOrzCustomPanel::Remplacer(int& champ, int valeur) {
  if (champ == valeur) return;
  champ = valeur;
  Realigner();
}

void TOrzCustomPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  update();
}

void TOrzCustomPanel::SetBevelInner(TBevelCut b) {
  if (bevelInner_ == b) return;
  bevelInner_ = b;
  Realigner();
}

void TOrzCustomPanel::SetBevelOuter(TBevelCut b) {
  if (bevelOuter_ == b) return;
  bevelOuter_ = b;
  Realigner();
}

void TOrzCustomPanel::SetBevelWidth(int w) { Remplacer(bevelWidth_, w); }
void TOrzCustomPanel::SetBorderWidth(int w) { Remplacer(borderWidth_, w); }

void TOrzCustomPanel::SetBorderStyle(TBorderStyle s) {
  if (borderStyle_ == s) return;
  borderStyle_ = s;
  Realigner();
}

void TOrzCustomPanel::SetCaption(const std::string& texte) {
  caption_ = texte;
  update();
}

void TOrzCustomPanel::SetFont(const Police& police) {
  font_ = police;
  update();
}

// A single border takes one pixel on each side, the frame that paintEvent draws first.
TRect TOrzCustomPanel::RectangleClient() const {
  const TRect r{0, 0, width(), height()};
  return borderStyle_ == bsSingle ? Gonfler(r, -1, -1) : r;
}

TRect TOrzCustomPanel::ZoneEnfants() const { return RectangleClient(); }

TRect TOrzPanel::ZoneEnfants() const {
  // Each bevel that is present adds the bevel width: a border of 2 with both bevels at 1 insets
  // the children by 4.
  int retrait = BorderWidth();
  if (BevelOuter() != bvNone) retrait += BevelWidth();
  if (BevelInner() != bvNone) retrait += BevelWidth();
  return Gonfler(RectangleClient(), -retrait, -retrait);
}

void TOrzCustomPanel::AvantRetaillage() {
  if (OnPreResize) OnPreResize(this);
}

void TOrzCustomPanel::ApresRetaillage() {
  if (OnPostResize) OnPostResize(this);
}

void TOrzCustomPanel::Realigner() {
  const TRect z = ZoneEnfants();
  // The zone is also published as layout margins, so a Qt layout placed in the panel keeps to the
  // same limits as the aligned children.
  setContentsMargins(z.Left, z.Top, width() - z.Right, height() - z.Bottom);
  AlignerControles(this, VersQRect(z));
  update();
}

void TOrzCustomPanel::resizeEvent(QResizeEvent* e) {
  if (!chargement_) AvantRetaillage();
  QWidget::resizeEvent(e);
  // Children are realigned even during loading; just the two notifications are held back.
  Realigner();
  if (!chargement_) ApresRetaillage();
}

void TOrzCustomPanel::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) {
    // Every direct child takes the panel's state, whatever its own was.
    const bool actif = isEnabled();
    for (QObject* o : children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) w->setEnabled(actif);
    update();
  }
  QWidget::changeEvent(e);
}

TColor TOrzCustomPanel::CouleurFace() const {
  // A disabled colour of clNone means that the panel keeps its normal face.
  return !isEnabled() && disabledColor_ != clNone ? disabledColor_ : color_;
}

void TOrzCustomPanel::DessinerLegende(Canevas& canevas, TRect r) const {
  canevas.Brush.Style = StylePinceau::Vide;
  canevas.Font = font_;
  // The font must be set before this measurement. The sum of top and bottom is twice the middle of
  // the face, so a face from 1 to 40 and a height of 13 put the text from 14 to 27; a text too
  // tall for a positive top is not drawn.
  const int h = canevas.TextHeight("W");
  if (caption_.empty() || h >= r.Top + r.Bottom) return;
  r.Top = (r.Top + r.Bottom - h) / 2;
  r.Bottom = r.Top + h;
  unsigned format = DT_EXPANDTABS | DT_VCENTER;
  if (alignment_ == taCenter) format |= DT_CENTER;
  if (alignment_ == taRightJustify) format |= DT_RIGHT;
  canevas.Fond = ModeFond::Transparent;
  canevas.DrawText(r, caption_, format);
}

void TOrzCustomPanel::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  Canevas canevas(peintre);
  if (borderStyle_ == bsSingle) {
    canevas.Brush.Couleur = clWindowFrame;
    canevas.FrameRect(TRect{0, 0, width(), height()});
  }
  TRect r = RectangleClient();
  if (bevelOuter_ != bvNone) {
    // A lowered bevel is the raised one with light and shadow exchanged.
    if (bevelOuter_ == bvLowered)
      canevas.Frame3D(r, outerShadow_, outerLight_, bevelWidth_);
    else
      canevas.Frame3D(r, outerLight_, outerShadow_, bevelWidth_);
  }
  canevas.Frame3D(r, color_, color_, borderWidth_);
  if (bevelInner_ != bvNone) {
    if (bevelInner_ == bvLowered)
      canevas.Frame3D(r, innerShadow_, innerLight_, bevelWidth_);
    else
      canevas.Frame3D(r, innerLight_, innerShadow_, bevelWidth_);
  }
  canevas.Brush.Couleur = CouleurFace();
  canevas.FillRect(r);
  DessinerLegende(canevas, r);
}

TOrzPanelOmbre::TOrzPanelOmbre(QWidget* parent) : TOrzCustomPanel(parent) {
  // The corners outside the face and the shadow show the parent.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  SetBorderWidth(2);
  SetShadowWidth(2);
  SetBorderColor(clBtnHighlight);
  SetLightShadowColor(clBtnShadow);
  SetDarkShadowColor(clBtnShadow);
}

TRect TOrzPanelOmbre::ZoneEnfants() const {
  // The face is inset by the shadow width on all four sides, although the shadow shows at the
  // right and bottom alone, hence the same inset everywhere.
  const int retrait = BorderWidth() + ShadowWidth();
  return Gonfler(RectangleClient(), -retrait, -retrait);
}

void TOrzPanelOmbre::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  Canevas canevas(peintre);
  const int w = ShadowWidth();
  TRect r = RectangleClient();
  r.Left += w;
  r.Top += w;
  const TColor clair = CouleurVersRGB(LightShadowColor());
  const TColor sombre = CouleurVersRGB(DarkShadowColor());
  for (int a = 0; a < w; ++a) {
    // A one-pixel shadow has no gradation, and w - 1 would be a zero divisor below.
    if (w < 2) {
      canevas.Pen.Couleur = clair;
    } else {
      // Runs from the light colour on the outermost line to the dark one next to the face: 128 to
      // 64 over a width of 3 gives 128, 96, 64.
      auto canal = [&](int c, int d) { return c + a * (d - c) / (w - 1); };
      canevas.Pen.Couleur = RGB(canal(RougeDe(clair), RougeDe(sombre)), canal(VertDe(clair), VertDe(sombre)),
                                canal(BleuDe(clair), BleuDe(sombre)));
    }
    // Each pass draws one nested open outline down the right side and along the bottom, then
    // shrinks the rectangle by a pixel. The short end segments reach under the face, so the face
    // must be painted afterwards.
    canevas.PolyLine({{r.Right - w - 1 + a, r.Top + w + a},
                      {r.Right - 1, r.Top + w + a},
                      {r.Right - 1, r.Bottom - 1},
                      {r.Left + w + a, r.Bottom - 1},
                      {r.Left + w + a, r.Bottom - w - 1 + a}});
    r.Right -= 1;
    r.Bottom -= 1;
  }
  canevas.Frame3D(r, BorderColor(), BorderColor(), BorderWidth());
  canevas.Brush.Couleur = CouleurFace();
  canevas.FillRect(r);
  DessinerLegende(canevas, r);
}

void RafraichirControles(QWidget* conteneur) {
  for (QObject* o : conteneur->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) continue;
    // The hook answers true when the child has refreshed itself; otherwise a normal deferred
    // repaint is requested. Just the direct children are visited.
    if (!(RafraichirImmediat(w))) w->update();
  }
}

}  // namespace velcor::controls
