/*
 * Lays out, paints and drives a push button with a glyph, a caption, bevels and optional group
 * exclusivity. paintEvent turns the size, the glyph cell and the pressed offset into a
 * ParametresDisposition, has CalculerDisposition place the parts with a caption-measuring
 * callback, then draws fill, glyph, text and frame. The mouse handlers move etat_ between up, down
 * and exclusive with the help of presse_ and down_, and a release inside ends in Click, which may
 * close the dialog. Buttons sharing a non-zero groupIndex_ under one parent stay in step through
 * PrevenirGroupe and RelacherParGroupe. TraiterToucheDialogue reaches Click from the keyboard.
 */
#include "controls/OrzSpeedButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/core/Collation.h"
#include "platform/core/TexteQt.h"

namespace velcor::controls {

using namespace platform;

namespace {

struct Element {
  int x = 0, y = 0, w = 0, h = 0;
  bool present = false;
  int Droite() const { return x + w; }
  int Bas() const { return y + h; }
};

void Deplacer(Element& a, Element& b, int dx, int dy) {
  a.x += dx;
  b.x += dx;
  a.y += dy;
  b.y += dy;
}

}  // namespace

// Measures the caption in the room the glyph leaves, places both elements, then adds Decalage.
// With equal alignments the two form a group, set next to each other and shifted as one; with
// different alignments each goes to its own edge and stays centred on the other axis.
DispositionBouton CalculerDisposition(const ParametresDisposition& p, const std::function<QSize(const TRect&)>& mesurer) {
  const int W = p.Client.width(), H = p.Client.height();
  TOrzButtonLayout layout = p.Layout;
  if (p.DroiteAGauche) {
    if (layout == blGlyphLeft)
      layout = blGlyphRight;
    else if (layout == blGlyphRight)
      layout = blGlyphLeft;
  }
  // A margin of -1 keeps no distance from the edge.
  const int chm = std::max(0, p.CaptionHorizMargin), cvm = std::max(0, p.CaptionVertMargin);
  const int ghm = std::max(0, p.GlyphHorizMargin), gvm = std::max(0, p.GlyphVertMargin);
  const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
  const bool vertical = layout == blGlyphTop || layout == blGlyphBottom;

  Element g{0, 0, p.Glyphe.width(), p.Glyphe.height(), !p.Glyphe.isEmpty()};
  if (!g.present) g.w = g.h = 0;
  TRect zone{chm, cvm, W - chm, H - cvm};
  QSize t = mesurer(zone);
  // An empty caption may be measured as an invalid QSize of -1 by -1. It counts as absent, and its
  // sizes are forced to 0 so that the centring sums below stay right.
  Element c{0, 0, t.width(), t.height(), t.width() > 0 && t.height() > 0};
  if (!c.present) c.w = c.h = 0;

  if (g.present && c.present) {
    if (p.CaptionAlign == p.GlyphAlign) {
      if (horizontal) {
        const int ecart = p.Spacing == -1 ? chm : p.Spacing;
        // Width left for the caption beside the glyph: in a client 100 wide, with zero margins, a
        // gap of 4 and a glyph of 16, it is 80. The caption is measured again in that width
        // because wrapping can change its height.
        const int place = W - chm - ghm - ecart - g.w;
        TRect reduite = zone;
        reduite.Right = reduite.Left + std::max(0, place);
        t = mesurer(reduite);
        c.w = std::min(t.width(), std::max(0, place));
        c.h = t.height();
      } else if (vertical) {
        const int ecart = p.Spacing == -1 ? cvm : p.Spacing;
        c.h = std::min(c.h, std::max(0, H - cvm - gvm - ecart - g.h));
      }
    } else {
      const int ecartH = p.Spacing == -1 ? chm : p.Spacing;
      const int ecartV = p.Spacing == -1 ? cvm : p.Spacing;
      // Only the side the glyph occupies is taken from the caption's zone. A centred glyph takes
      // nothing, so the caption may then overlap it.
      switch (p.GlyphAlign) {
        case baLeft: zone.Left = ghm + ecartH + g.w; break;
        case baRight: zone.Right = W - (ghm + ecartH + g.w); break;
        case baTop: zone.Top = gvm + ecartV + g.h; break;
        case baBottom: zone.Bottom = H - (gvm + ecartV + g.h); break;
        case baCenter: break;
      }
      t = mesurer(zone);
      c.w = std::min(t.width(), std::max(0, zone.Largeur()));
      c.h = std::min(t.height(), std::max(0, zone.Hauteur()));
    }
  }

  if (p.CaptionAlign != p.GlyphAlign) {
    // The added 1 puts an odd spare pixel before the element: a caption 13 high in a client of 30
    // starts at (30 - 13 + 1) / 2 = 9 and leaves 8 below.
    c.x = (W - c.w + 1) / 2;
    c.y = (H - c.h + 1) / 2;
    g.x = (W - g.w + 1) / 2;
    g.y = (H - g.h + 1) / 2;
    switch (p.CaptionAlign) {
      case baLeft: c.x = chm; break;
      case baRight: c.x = W - chm - c.w; break;
      case baTop: c.y = cvm; break;
      case baBottom: c.y = H - cvm - c.h; break;
      case baCenter: break;
    }
    switch (p.GlyphAlign) {
      case baLeft: g.x = ghm; break;
      case baRight: g.x = W - ghm - g.w; break;
      case baTop: g.y = gvm; break;
      case baBottom: g.y = H - gvm - g.h; break;
      case baCenter: break;
    }
  } else {
    int ecart = g.present && c.present ? p.Spacing : 0;
    g.x = (W - g.w + 1) / 2;
    g.y = (H - g.h + 1) / 2;
    c.x = (W - c.w + 1) / 2;
    c.y = (H - c.h + 1) / 2;
    if (horizontal || vertical) {
      const int libre = horizontal ? W - g.w - c.w : H - g.h - c.h;
      int marge;
      if (p.Spacing == -1) {
        marge = libre / 3;
        ecart = g.present && c.present ? chm : 0;
      } else {
        // The spare room is split on both sides of the group. With a width of 100, a glyph of 16,
        // a caption of 40 and a gap of 4, libre is 44 and marge 20: the glyph starts at 20, the
        // caption at 40, and 20 remain on the right.
        marge = (libre - ecart + 1) / 2;
      }
      switch (layout) {
        case blGlyphLeft:
          g.x = marge;
          c.x = g.x + g.w + ecart;
          break;
        case blGlyphRight:
          g.x = W - marge - g.w;
          c.x = g.x - ecart - c.w;
          break;
        case blGlyphTop:
          g.y = marge;
          c.y = g.y + g.h + ecart;
          break;
        case blGlyphBottom:
          g.y = H - marge - g.h;
          c.y = g.y - ecart - c.h;
          break;
        case blGlyphCenter: break;
      }
    }
    // The group follows the common alignment.
    const bool deux = g.present && c.present;
    switch (p.GlyphAlign) {
      case baLeft:
      case baTop: {
        const bool gauche = p.GlyphAlign == baLeft;
        auto debut = [&](const Element& e) { return gauche ? e.x : e.y; };
        const int mg = gauche ? ghm : gvm, mc = gauche ? chm : cvm;
        int d;
        if (deux)
          d = debut(g) < debut(c) ? mg - debut(g) : debut(c) < debut(g) ? mc - debut(c) : std::max(mg, mc) - debut(g);
        else
          d = g.present ? mg - debut(g) : mc - debut(c);
        if (gauche)
          Deplacer(g, c, d, 0);
        else
          Deplacer(g, c, 0, d);
        // Across: the first element across the axis keeps its margin.
        const bool premierGlyphe = g.present && (!c.present || (gauche ? g.y < c.y : g.x < c.x));
        const Element& u = premierGlyphe ? g : c;
        const int m = premierGlyphe ? (gauche ? gvm : ghm) : (gauche ? cvm : chm);
        const int limite = gauche ? H - m : W - m;
        const int finU = gauche ? u.Bas() : u.Droite();
        const int finGroupe = gauche ? std::max(g.present ? g.Bas() : 0, c.present ? c.Bas() : 0)
                                     : std::max(g.present ? g.Droite() : 0, c.present ? c.Droite() : 0);
        if (finU > limite) {
          if (gauche)
            Deplacer(g, c, 0, limite - finGroupe);
          else
            Deplacer(g, c, limite - finGroupe, 0);
        }
        // u is a reference, so this reads the position after the shift above. Being tested last,
        // the top or left margin prevails when the group is too big to respect both sides.
        const int debutU = gauche ? u.y : u.x;
        if (debutU < m) {
          if (gauche)
            Deplacer(g, c, 0, m - debutU);
          else
            Deplacer(g, c, m - debutU, 0);
        }
        break;
      }
      case baRight: {
        int fin, marge;
        // Same idea as for baLeft, from the far edge: the element reaching furthest right sets the
        // margin, and both move together.
        if (deux && g.Droite() == c.Droite()) {
          fin = g.Droite();
          marge = std::max(ghm, chm);
        } else if (g.present && (!c.present || g.Droite() > c.Droite())) {
          fin = g.Droite();
          marge = ghm;
        } else {
          fin = c.Droite();
          marge = chm;
        }
        Deplacer(g, c, W - marge - fin, 0);
        break;
      }
      case baBottom: {
        int fin, marge;
        if (deux && g.Bas() == c.Bas()) {
          fin = g.Bas();
          marge = std::max(gvm, cvm);
        } else if (g.present && (!c.present || g.Bas() > c.Bas())) {
          fin = g.Bas();
          marge = gvm;
        } else {
          fin = c.Bas();
          marge = cvm;
        }
        Deplacer(g, c, 0, H - marge - fin);
        break;
      }
      case baCenter: break;
    }
  }
  DispositionBouton d;
  // The offset goes to glyph and caption alike, after all placing, so pressing the button moves
  // its contents without changing their arrangement.
  d.Glyphe = QPoint(g.x, g.y) + p.Decalage;
  d.Legende = Decaler(TRect{c.x, c.y, c.x + c.w, c.y + c.h}, p.Decalage.x(), p.Decalage.y());
  return d;
}

TOrzSpeedButton::TOrzSpeedButton(QWidget* parent) : QWidget(parent) {
  resize(22, 23);
  // Without tracking, Qt sends moves only while a button is held, and mouseMoveEvent could not
  // follow the hover of a flat button.
  setMouseTracking(true);
  glyph_.OnChange = [this] { update(); };
}

TOrzSpeedButton::~TOrzSpeedButton() = default;

void TOrzSpeedButton::SetGlyph(const QImage& image) { glyph_.SetGlyph(image); }

void TOrzSpeedButton::SetNumGlyphs(int n) { glyph_.SetNumGlyphs(std::min(n, 4)); }

void TOrzSpeedButton::SetGlyphTransparentColor(TColor c) {
  if (glyph_.TransparentColor == c) return;
  glyph_.TransparentColor = c;
  // Setting the image again makes glyph_ take it in with the new colour, which must therefore be
  // stored first. The temporary QImage keeps the argument separate from the image glyph_ holds.
  glyph_.SetGlyph(QImage(glyph_.Glyph()));
}

void TOrzSpeedButton::SetCaption(const std::string& texte) {
  caption_ = texte;
  update();
}

void TOrzSpeedButton::SetDisposition(const ParametresDisposition& d) {
  // Client, Glyphe, DroiteAGauche and Decalage are overwritten on a copy at each paint, so only
  // the layout, alignments, margins and spacing given here have an effect.
  Disposition = d;
  update();
}

void TOrzSpeedButton::SetTransparent(bool t) {
  transparent_ = t;
  // The attribute tells Qt that paintEvent covers every pixel, which holds only when it fills the
  // background, that is when the button is not transparent.
  setAttribute(Qt::WA_OpaquePaintEvent, !t);
  update();
}

void TOrzSpeedButton::SetColorBtn(TButtonState etat, TColor c) {
  if (couleurs_[static_cast<std::size_t>(etat)] == c) return;
  couleurs_[static_cast<std::size_t>(etat)] = c;
  update();
}

void TOrzSpeedButton::SetFlat(bool f) {
  flat_ = f;
  update();
}

void TOrzSpeedButton::SetGroupIndex(int g) {
  if (groupIndex_ == g) return;
  groupIndex_ = g;
  PrevenirGroupe();
}

void TOrzSpeedButton::SetAllowAllUp(bool a) {
  if (allowAllUp_ == a) return;
  allowAllUp_ = a;
  PrevenirGroupe();
}

// Outside a group the button cannot stay down. Within one, a down button refuses to rise while
// allowAllUp_ is false; it is then released by another button going down, through
// RelacherParGroupe.
void TOrzSpeedButton::SetDown(bool d) {
  if (groupIndex_ == 0) d = false;
  if (d == down_) return;
  if (down_ && !allowAllUp_) return;
  // Must be set before PrevenirGroupe, since the receivers read down_ from the sender.
  down_ = d;
  if (d) {
    // Coming from bsDown, mouseReleaseEvent does the repainting itself.
    if (etat_ == bsUp) update();
    etat_ = bsExclusive;
    PrevenirGroupe();
  } else {
    etat_ = bsUp;
    update();
  }
}

void TOrzSpeedButton::PrevenirGroupe() {
  if (groupIndex_ == 0 || !parentWidget()) return;
  // Only direct children of the same parent are visited: buttons placed in two different panels do
  // not exclude each other, even with equal group numbers.
  for (QObject* o : parentWidget()->children())
    if (auto* b = dynamic_cast<TOrzSpeedButton*>(o); b && b != this && b->groupIndex_ == groupIndex_)
      b->RelacherParGroupe(this);
}

// Writes the fields directly instead of calling SetDown, which would refuse the release when
// allowAllUp_ is false and could notify the group again.
void TOrzSpeedButton::RelacherParGroupe(const TOrzSpeedButton* envoyeur) {
  if (envoyeur->down_ && down_) {
    down_ = false;
    etat_ = bsUp;
    update();
  }
  allowAllUp_ = envoyeur->allowAllUp_;
}

void TOrzSpeedButton::Click() {
  auto* dialogue = qobject_cast<QDialog*>(window());
  // The result is set before OnClick so the handler can already read it from the dialog.
  // ModalResult is read again afterwards: a handler that sets it to 0 keeps the dialog open.
  if (dialogue) dialogue->setResult(ModalResult);
  if (OnClick) OnClick(this);
  if (dialogue && ModalResult != 0) dialogue->done(ModalResult);
}

bool TOrzSpeedButton::EstDedans(QPoint p) const {
  return p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() <= height();
}

void TOrzSpeedButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !isEnabled()) return;
  if (!down_) {
    etat_ = bsDown;
    update();
  }
  presse_ = true;
}

void TOrzSpeedButton::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (presse_) {
    // Dragging out of a pressed button shows it up and coming back shows it down again, while a
    // button already down in its group stays exclusive throughout.
    const TButtonState nouveau = EstDedans(p) ? (down_ ? bsExclusive : bsDown) : (down_ ? bsExclusive : bsUp);
    if (nouveau != etat_) {
      etat_ = nouveau;
      update();
    }
  } else if (flat_) {
    const bool survol = EstDedans(p) && p.y() < height();
    if (survol != survol_) {
      survol_ = survol;
      update();
    }
  }
}

void TOrzSpeedButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !presse_) return;
  presse_ = false;
  const bool dedans = EstDedans(e->position().toPoint());
  if (groupIndex_ == 0) {
    etat_ = bsUp;
    survol_ = false;
    if (dedans) update();
  } else if (dedans) {
    // SetDown may refuse, leaving the only down button of a group as it was; Click still follows.
    SetDown(!down_);
    if (down_) update();
  } else if (down_) {
    etat_ = bsExclusive;
    update();
  }
  // Called once the state is settled, so that OnClick sees the final value of Down.
  if (dedans) Click();
  survol_ = flat_ && rect().contains(mapFromGlobal(QCursor::pos()));
}

void TOrzSpeedButton::mouseDoubleClickEvent(QMouseEvent* e) {
  // Qt sends a double click in place of the second press, so it is handled as a press too;
  // otherwise the following release would be ignored.
  mousePressEvent(e);
  if (down_ && OnDblClick) OnDblClick(this);
}

void TOrzSpeedButton::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  // A flat button does not light up while another widget holds the mouse, for instance during a
  // drag begun elsewhere.
  if (flat_ && isEnabled() && (!QWidget::mouseGrabber() || QWidget::mouseGrabber() == this)) {
    survol_ = true;
    update();
  }
}

void TOrzSpeedButton::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  if (flat_ && survol_) {
    survol_ = false;
    if (!presse_) update();
  }
}

void TOrzSpeedButton::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) {
    glyph_.ImagePourEtat(isEnabled() ? bsUp : bsDisabled);
    update();
  }
  QWidget::changeEvent(e);
}

// Draws border line, outer bevel and inner bevel in that order on one shared rectangle. The
// pressed look comes from exchanging the light and shadow colours.
void TOrzSpeedButton::DessinerCadre(Canevas& canevas, bool enfonce) const {
  TRect r{0, 0, width(), height()};
  if (enfonce) {
    if (BorderStyle == bsSingle) canevas.Frame3D(r, clBlack, clWhite, 1);
    if (BevelOuterWidth > 0) canevas.Frame3D(r, BevelOuterShadowColor, BevelOuterLightColor, BevelOuterWidth);
    if (BevelInnerWidth > 0) canevas.Frame3D(r, BevelInnerShadowColor, BevelInnerLightColor, BevelInnerWidth);
  } else {
    if (BorderStyle == bsSingle) canevas.Frame3D(r, clWhite, clBlack, 1);
    if (BevelOuterWidth > 0) canevas.Frame3D(r, BevelOuterLightColor, BevelOuterShadowColor, BevelOuterWidth);
    if (BevelInnerWidth > 0) canevas.Frame3D(r, BevelInnerLightColor, BevelInnerShadowColor, BevelInnerWidth);
  }
}

void TOrzSpeedButton::paintEvent(QPaintEvent*) {
  // etat_ catches up with isEnabled here, at paint time. Disabling drops a press in progress, and
  // enabling again restores the exclusive state of a grouped button that is still down.
  if (!isEnabled()) {
    etat_ = bsDisabled;
    presse_ = false;
  } else if (etat_ == bsDisabled) {
    etat_ = down_ && groupIndex_ != 0 ? bsExclusive : bsUp;
  }
  QPainter peintre(this);
  Canevas canevas(peintre);
  canevas.Font = Font;
  if (!transparent_) {
    canevas.Brush.Couleur = couleurs_[static_cast<std::size_t>(etat_)];
    canevas.FillRect(TRect{0, 0, width(), height()});
  }
  const bool enfonce = etat_ == bsDown || etat_ == bsExclusive;
  const int decalage = enfonce ? BevelInnerWidth + BevelOuterWidth : 0;

  unsigned format = DT_VCENTER | (WordWrap ? DT_WORDBREAK : DT_SINGLELINE);
  if (CaptionAlignment == taCenter) format |= DT_CENTER;
  if (CaptionAlignment == taRightJustify) format |= DT_RIGHT;
  ParametresDisposition p = Disposition;
  p.Client = size();
  p.Glyphe = glyph_.TailleCellule();
  p.DroiteAGauche = layoutDirection() == Qt::RightToLeft;
  p.Decalage = QPoint(decalage, decalage);
  const DispositionBouton d = CalculerDisposition(p, [&](const TRect& zone) {
    if (caption_.empty()) return QSize();
    TRect r = zone;
    // DT_CALCRECT makes DrawText adjust r to the text instead of drawing. The wrapping flag
    // matches the one in format, so the measured size fits the later drawing.
    canevas.DrawText(r, caption_, DT_CALCRECT | (WordWrap ? DT_WORDBREAK : DT_SINGLELINE));
    return QSize(r.Largeur(), r.Hauteur());
  });

  const int image = glyph_.ImagePourEtat(etat_);
  if (image >= 0 && glyph_.Liste()) glyph_.Liste()->Draw(peintre, d.Glyphe.x(), d.Glyphe.y(), image, true);
  auto rectanglePointille = [&](const QRect& r) {
    peintre.save();
    peintre.setPen(QPen(VersQColor(clBlack), 1, Qt::DotLine));
    peintre.setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect cover one pixel more than the given width and height, hence
    // the reduction.
    peintre.drawRect(r.adjusted(0, 0, -1, -1));
    peintre.restore();
  };
  if (Default && caption_.empty() && image >= 0) {
    const QSize g = glyph_.TailleCellule();
    rectanglePointille(QRect(d.Glyphe - QPoint(1, 1), g + QSize(2, 2)));
  }
  if (!caption_.empty()) {
    canevas.Fond = ModeFond::Transparent;
    TRect r = d.Legende;
    if (etat_ == bsDisabled && WithFontDisabled) {
      // The light copy one pixel down and right goes first; the shadow copy drawn over it gives
      // the engraved look.
      TRect decale = Decaler(r, 1, 1);
      canevas.Font.Couleur = clBtnHighlight;
      canevas.DrawText(decale, caption_, format);
      canevas.Font.Couleur = clBtnShadow;
      canevas.DrawText(r, caption_, format);
    } else {
      canevas.DrawText(r, caption_, format);
      if (Default) rectanglePointille(VersQRect(Gonfler(r, -1, 0)));
    }
  }
  if (!flat_)
    DessinerCadre(canevas, enfonce);
  else if (enfonce)
    DessinerCadre(canevas, true);
  else if (survol_ && etat_ != bsDisabled)
    DessinerCadre(canevas, false);
}

bool TOrzSpeedButton::TraiterToucheDialogue(QWidget* fiche, QKeyEvent* touche) {
  if (!fiche) return false;
  // Our classes carry no meta-object: qobject_cast would take any widget for one of them.
  std::vector<TOrzSpeedButton*> boutons;
  for (QWidget* w : fiche->findChildren<QWidget*>())
    if (auto* b = dynamic_cast<TOrzSpeedButton*>(w)) boutons.push_back(b);
  // The keypad's Enter carries KeypadModifier, which must not count as a modifier held by the
  // user.
  const Qt::KeyboardModifiers mod = touche->modifiers() & ~Qt::KeypadModifier;
  auto cliquer = [fiche](TOrzSpeedButton* b) {
    // A disabled or hidden button does not consume the key, and the search goes on to the next
    // candidate.
    if (!b->isEnabled() || !b->isVisibleTo(fiche)) return false;
    b->Click();
    return true;
  };
  if (mod == Qt::NoModifier && (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter)) {
    for (TOrzSpeedButton* b : boutons)
      if (b->Default && cliquer(b)) return true;
    return false;
  }
  if (mod == Qt::NoModifier && touche->key() == Qt::Key_Escape) {
    for (TOrzSpeedButton* b : boutons)
      if (b->Cancel && cliquer(b)) return true;
    return false;
  }
  if ((mod & ~Qt::AltModifier) != Qt::NoModifier || touche->text().size() != 1) return false;
  const std::string lettre = DepuisQString(touche->text());
  for (TOrzSpeedButton* b : boutons) {
    const std::string& c = b->Caption();
    // Looks for the first single ampersand; a doubled one is literal text and is skipped. In "A&&B
    // &Close" the letter is C. The bound i + 1 leaves out an ampersand at the very end, which has
    // no letter after it.
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
      if (c[i] != '&') continue;
      if (c[i + 1] == '&') {
        ++i;
        continue;
      }
      if (ComparerTexteSansCasse(std::string_view(&c[i + 1], 1), lettre) == 0 && cliquer(b)) return true;
      break;
    }
  }
  return false;
}

}  // namespace velcor::controls
