/*
 * Sends each drawing call of the older print path either to the printer's document canvas or to
 * the QImage of a preview widget. A call is first listed by `Noter` when recording is on, then
 * `Preparer` returns the target canvas with its scale set and the drawing state copied from the
 * printer object's `Canvas()`, which is where callers set fonts and colours. The setters lead to
 * `Recalculer`, which sizes the picture and gives it a blank image, so the page has to be drawn
 * again after any change that reaches a picture.
 */
#include "reports/legacy/OrzCanvasDestination.h"

#include <QPaintEvent>

#include "platform/ui/Systeme.h"
#include "reports/legacy/OrzPrinter.h"

namespace velcor::rapports::ancien {

using platform::MulDiv;
using platform::TPoint;
using platform::TRect;

TImageApercu::TImageApercu(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("ImagePrevoir")); }

void TImageApercu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int x = std::max(0, (width() - Graphique.width()) / 2);
  const int y = std::max(0, (height() - Graphique.height()) / 2);
  p.drawImage(x, y, Graphique);
}

TOrzCanvasDestination::TOrzCanvasDestination(TOrzPrinter* imprimante)
    : imprimante_(imprimante ? imprimante : &OrzPrinter()) {}

TOrzCanvasDestination::~TOrzCanvasDestination() { FermerPeintre(); }

// The canvas is built over the painter and the painter over the picture's image, so they go in
// that order, and before the image is replaced. The picture is not owned: it must still exist when
// an open painter is closed here. With `generation_` at -1 the next canvas takes the printer's
// reference again.
void TOrzCanvasDestination::FermerPeintre() {
  canevasImage_.reset();
  if (peintre_ && peintre_->isActive()) peintre_->end();
  peintre_.reset();
  generation_ = -1;
}

void TOrzCanvasDestination::SetSurImprimante(bool valeur) {
  // An unchanged value must not reach `Recalculer`, which would wipe the picture and raises while
  // a document is open.
  if (valeur == surImprimante_) return;
  surImprimante_ = valeur;
  Recalculer();
}
void TOrzCanvasDestination::SetSurEmail(bool valeur) {
  if (valeur == surEmail_) return;
  surEmail_ = valeur;
  Recalculer();
}
void TOrzCanvasDestination::SetAvecZoom(bool valeur) {
  if (valeur == avecZoom_) return;
  avecZoom_ = valeur;
  Recalculer();
}
void TOrzCanvasDestination::SetPleinePage(bool valeur) {
  if (valeur == pleinePage_) return;
  pleinePage_ = valeur;
  Recalculer();
}
void TOrzCanvasDestination::SetZoom(unsigned valeur) {
  if (valeur == zoom_) return;
  zoom_ = valeur;
  Recalculer();
}

void TOrzCanvasDestination::DefinirImage(TImageApercu* image) {
  // `Recalculer` returns before closing the painter when drawing goes to the printer or the new
  // picture is null, so a painter on the former picture is closed here.
  if (image != image_) FermerPeintre();
  image_ = image;
  Recalculer();
}

void TOrzCanvasDestination::DefinirBoiteDefilement(QScrollArea* boite) {
  boite_ = boite;
  if (image_) Recalculer();
}

void TOrzCanvasDestination::Recalculer() {
  // Waiting for the document to end would wait for ever on the one thread: refused instead.
  if (imprimante_->Impression()) throw EOrzPrinter(platform::kImpressionEnCours);
  if (surImprimante_) {
    echelle_ = 100;
    return;
  }
  if (!image_) return;
  FermerPeintre();
  int a = image_->width();
  int b = image_->height();
  if (boite_) {
    const int ecran = ResolutionEcran > 0 ? ResolutionEcran : platform::MetriqueSysteme(platform::Metrique::ResolutionEcranX);
    // Printer dots per 100 screen pixels, the page shown at 100/110 of its real size: 600 dpi on a
    // 100 dpi screen gives 660, and a page 4950 dots wide becomes 750 pixels.
    echelle_ = MulDiv(imprimante_->ResolutionX(), 110, ecran);
    const int wP = MulDiv(imprimante_->PageWidth(), 100, echelle_);
    const int hP = MulDiv(imprimante_->PageHeight(), 100, echelle_);
    if (avecZoom_) {
      // Only the picture takes the zoom here; `echelle_` keeps its value and `Preparer` applies
      // the zoom when drawing. At 90, 750 pixels become 675.
      a = MulDiv(wP, static_cast<int>(zoom_), 100);
      b = MulDiv(hP, static_cast<int>(zoom_), 100);
    } else {
      a = wP;
      b = hP;
      const QSize boite = boite_->contentsRect().size();
      // Starts again from the unreduced page, dropping any earlier reduction, whereas
      // `reduireEncore` shrinks the current size further. Both take one percent off, so that a
      // percentage rounded up still fits the box.
      const auto reduire = [&](int pourcent) {
        a = MulDiv(wP, pourcent - 1, 100);
        b = MulDiv(hP, pourcent - 1, 100);
      };
      const auto reduireEncore = [&](int pourcent) {
        a = MulDiv(a, pourcent - 1, 100);
        b = MulDiv(b, pourcent - 1, 100);
      };
      if (imprimante_->Orientation() == TOrientationImprimante::Paysage) {
        // The height decides first, then the width.
        if (boite.height() < hP) reduire(MulDiv(boite.height(), 100, hP));
        if (boite.width() < a) {
          if (pleinePage_)
            reduireEncore(MulDiv(boite.width(), 100, a));
          else
            reduire(MulDiv(boite.height() - platform::MetriqueSysteme(platform::Metrique::HauteurDefilementH), 100, hP));
        }
      } else {
        if (boite.width() < wP) reduire(MulDiv(boite.width(), 100, wP));
        // For an 800 x 1000 page in a 480 x 500 box, the width gives 60, so 59 percent: 472 x 590.
        // The height is still too large: a full page shrinks again by 84 percent to 396 x 496,
        // otherwise the width is fitted anew beside a vertical scroll bar (16 pixels wide: 57
        // percent, 456 x 570) and the height scrolls.
        if (boite.height() < b) {
          if (pleinePage_)
            reduireEncore(MulDiv(boite.height(), 100, b));
          else
            reduire(MulDiv(boite.width() - platform::MetriqueSysteme(platform::Metrique::LargeurDefilementV), 100, wP));
        }
      }
      // The reduction has to be carried by the scale, since `Preparer` ignores `zoom_` in this
      // mode.
      echelle_ = MulDiv(imprimante_->PageWidth(), 100, a);
    }
    image_->setGeometry(0, 0, a, b);
  } else {
    // Without a box the picture keeps the widget's size at one unit per pixel; `zoom_` is reset as
    // well so that the factor is 1 even with `avecZoom_`.
    echelle_ = 100;
    zoom_ = 100;
  }
  // At least one pixel each way, because a painter cannot begin on an empty QImage.
  image_->Graphique = QImage(std::max(1, a), std::max(1, b), QImage::Format_RGB32);
  // Filled with the picture's brush, white until drawn on.
  image_->Graphique.fill(Qt::white);
}

platform::Canevas& TOrzCanvasDestination::Preparer(bool policeSeule) {
  platform::Canevas& source = imprimante_->Canvas();
  platform::Canevas* cible;
  if (surImprimante_ || !image_) {
    // Without a picture and not on the printer, the drawing goes to the printer canvas.
    cible = &imprimante_->CanevasDocument();
  } else {
    if (!peintre_) {
      peintre_ = std::make_unique<QPainter>(&image_->Graphique);
      peintre_->setRenderHint(QPainter::Antialiasing, false);
      canevasImage_ = std::make_unique<platform::Canevas>(*peintre_);
    }
    // Read after `Canvas()` above, which may itself select a printer and so raise the generation.
    if (generation_ != imprimante_->Generation()) {
      canevasImage_->DefinirReferenceImpression(source.ReferenceImpression());
      generation_ = imprimante_->Generation();
    }
    const int v = avecZoom_ ? static_cast<int>(zoom_) : 100;
    // With scale 660 and zoom 90, dot 660 lands on pixel 90.
    const double facteur = static_cast<double>(v) / echelle_;
    peintre_->setTransform(QTransform::fromScale(facteur, facteur));
    cible = canevasImage_.get();
  }
  cible->Font = source.Font;
  if (!policeSeule) {
    cible->Brush = source.Brush;
    cible->Pen = source.Pen;
    cible->Fond = source.Fond;
  }
  return *cible;
}

platform::Canevas& TOrzCanvasDestination::Canvas() { return Preparer(false); }

void TOrzCanvasDestination::Noter(const char* appel, std::vector<int> valeurs, const std::string& texte, int angle,
                                  unsigned format) {
  if (!Enregistrement) return;
  const platform::Canevas& source = imprimante_->Canvas();
  Enregistrement->push_back(
      {appel, std::move(valeurs), texte, source.Font.Hauteur, source.Font.Couleur, source.Brush.Couleur, angle, format});
}

void TOrzCanvasDestination::TexteEn(int x, int y, const std::string& texte) {
  Noter("TexteEn", {x, y}, texte);
  Preparer(false).TextOut(x, y, texte);
}

void TOrzCanvasDestination::TexteDansRect(const TRect& r, int x, int y, int angle, unsigned format, const std::string& texte) {
  Noter("TexteDansRect", {r.Left, r.Top, r.Right, r.Bottom, x, y}, texte, angle, format);
  platform::Canevas& c = Preparer(false);
  std::string t = texte;
  // A blank gives the measurement a line height where an empty text has none.
  if ((format & platform::DT_CALCRECT) && t.empty()) t = " ";
  if (t.size() > 255) t.resize(255);
  if (angle != 0) {
    // The font's slant is in tenths of a degree: 90 becomes 900. `format` plays no part for
    // slanted text.
    c.Font.Inclinaison = angle * 10;
    c.TextRect(r, x, y, t);
    c.Font.Inclinaison = 0;
    return;
  }
  TRect rect = r;
  // Works on a copy, so the caller's rectangle is unchanged; DT_NOPREFIX draws "&" as it stands.
  c.DrawText(rect, t, format | platform::DT_NOPREFIX);
}

void TOrzCanvasDestination::Rectangle(int x1, int y1, int x2, int y2) {
  Noter("Rectangle", {x1, y1, x2, y2});
  Preparer(false).Rectangle(TRect{x1, y1, x2, y2});
}

void TOrzCanvasDestination::RemplirRect(const TRect& r) {
  Noter("RemplirRect", {r.Left, r.Top, r.Right, r.Bottom});
  Preparer(false).FillRect(r);
}

void TOrzCanvasDestination::DeplacerVers(int x, int y) {
  Noter("DeplacerVers", {x, y});
  Preparer(false).MoveTo(x, y);
}

void TOrzCanvasDestination::TracerVers(int x, int y) {
  Noter("TracerVers", {x, y});
  Preparer(false).LineTo(x, y);
}

void TOrzCanvasDestination::Triangle(TPoint p1, TPoint p2, TPoint p3) {
  Noter("Triangle", {p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y});
  Preparer(false).Polygon({p1, p2, p3});
}

void TOrzCanvasDestination::Quadrilatere(TPoint p1, TPoint p2, TPoint p3, TPoint p4) {
  Noter("Quadrilatere", {p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y});
  Preparer(false).Polygon({p1, p2, p3, p4});
}

// Measured on the printer object's canvas, so the width is in printer dots whatever the zoom, and
// no document is needed.
int TOrzCanvasDestination::LargeurTexte(const std::string& texte) { return imprimante_->Canvas().TextWidth(texte); }

TOrzCanvasDestination& OrzCanvasDestination() {
  static TOrzCanvasDestination destination;
  // Runs once, at the first call; the setter recalculates, so that first call must come outside a
  // document.
  static const bool reglee = [] {
    destination.SetAvecZoom(false);
    return true;
  }();
  (void)reglee;
  return destination;
}

}  // namespace velcor::rapports::ancien
