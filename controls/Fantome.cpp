/*
 * Creates, shapes, paints, places and frees the drag ghost. A creation function frees any present
 * ghost and sets the look of the new one; PlacerFantome then measures it, computes its position
 * from its size and moves it. The shape depends on the size and the tail side, so a change of
 * either must be followed by a rebuild of the mask, done in Ajuster or, at the latest, when
 * painting. Pointers to an earlier ghost are invalid once another is created.
 */
#include "controls/Fantome.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "controls/Dessin.h"
#include "controls/TexteCle.h"
#include "platform/ui/Regions.h"

namespace velcor::controls {

using namespace platform;

TFantome* Fantome = nullptr;

namespace {

constexpr int kMarge = 3;
constexpr TColor kJauneClair = RGB(255, 255, 219);
constexpr TColor kJauneBulle = RGB(255, 255, 225);

TFantome* NouveauFantome() {
  // A new ghost replaces the program-wide reference; the one it replaces goes with it.
  DetruireFantome();
  Fantome = new TFantome;
  return Fantome;
}

}  // namespace

// A tooltip-type window: the window system never activates it, so showing and freeing a ghost
// in the middle of a gesture leaves the active window (the list's) as it was.
TFantome::TFantome()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  Font.Nom = "System";
  Font.Hauteur = 13;
  resize(132, 23);
}

QRegion TFantome::RegionFantome(int w, int h, bool bulle, bool queueADroite) {
  // Below 16 pixels the corner radius shrinks to the smaller side.
  const int rayon = (w < 16 || h < 16) ? std::min(w, h) : 16;
  if (!bulle) return RegionRectangleArrondi(0, 0, w + 1, h + 1, rayon, rayon);
  // The body gives up a few pixels at the bottom and on the tail's side. For 100 by 40 with the
  // tail on the right, the triangle is (95,27), (100,40), (87,35), its tip in the corner of the
  // window.
  if (queueADroite)
    return RegionRectangleArrondi(0, 0, w - 4, h - 4, rayon, rayon)
        .united(RegionPolygone({{w - 5, h - 13}, {w, h}, {w - 13, h - 5}}));
  return RegionRectangleArrondi(5, 0, w + 1, h - 4, rayon, rayon)
      .united(RegionPolygone({{5, h - 13}, {0, h}, {13, h - 5}}));
}

void TFantome::ReconstruireRegion() {
  if (Forme) setMask(RegionFantome(width(), height(), Bulle, QueueADroite));
  regionAReconstruire_ = false;
}

void TFantome::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Only marks the mask as stale; the rebuild waits for Ajuster or the next paint.
  if (Forme) regionAReconstruire_ = true;
}

void TFantome::Ajuster() {
  if (MultiLigne || Bulle) {
    // There is no painting on the widget outside its paint event, so a one-pixel image serves to
    // measure the text.
    QImage mesureur(1, 1, QImage::Format_ARGB32);
    QPainter peintre(&mesureur);
    Canevas canevas(peintre);
    canevas.Font = Font;
    TRect r{0, 0, width(), 0};
    canevas.DrawText(r, Caption, DT_CALCRECT | DT_WORDBREAK | DT_VCENTER | DT_NOPREFIX);
    // The 27 extra pixels are the 16 and 11 that paintEvent leaves on the two sides of the text,
    // whichever side the tail is on, so these numbers must change together.
    if (Forme)
      resize(r.Largeur() + 27, r.Hauteur() + 9);
    else
      resize(r.Largeur() + 6, r.Hauteur() + 4);
  }
  if (regionAReconstruire_ || Forme) ReconstruireRegion();
}

void TFantome::paintEvent(QPaintEvent*) {
  if (regionAReconstruire_) ReconstruireRegion();
  QPainter peintre(this);
  Canevas canevas(peintre);
  canevas.Brush.Couleur = Color;
  canevas.FillRect(TRect{0, 0, width(), height()});
  canevas.Font = Font;
  canevas.Fond = ModeFond::Transparent;
  if (MultiLigne || Bulle) {
    TRect texte{0, 0, width(), 0};
    // The first call only computes the text's rectangle, which is then shifted past the tail or
    // the frame before the real drawing.
    canevas.DrawText(texte, Caption, DT_CALCRECT | DT_WORDBREAK | DT_VCENTER | DT_NOPREFIX);
    texte = Forme ? Decaler(texte, QueueADroite ? 11 : 16, 1) : Decaler(texte, 3, 1);
    canevas.DrawText(texte, Caption, DT_WORDBREAK | DT_NOPREFIX);
    if (!Forme) {
      TRect cadre{0, 0, width(), height()};
      canevas.Frame3D(cadre, MultiLigne ? clWhite : Font.Couleur, Font.Couleur, 1);
    }
  } else {
    // A caption too wide for the window is left-aligned so that its beginning stays visible. At a
    // width of 132, a caption of 130 is centred and one of 131 is not.
    const bool centre = width() >= canevas.TextWidth(Caption) + 2;
    DessinerTexte(canevas, TRect{0, 0, width(), height()}, Caption,
                  static_cast<std::uint16_t>(DT_VCENTER | DT_SINGLELINE | (centre ? DT_CENTER : 0u)));
    if (!SuitDessous) {
      canevas.Brush.Couleur = Font.Couleur;
      canevas.FrameRect(TRect{0, 0, width(), height()});
    }
  }
  if (Forme) {
    // A one-pixel black outline along the inside of the shape.
    const QRegion region = RegionFantome(width(), height(), Bulle, QueueADroite);
    // A pixel is on the outline when it lies in the shape and one of its four direct neighbours
    // does not.
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x)
        if (region.contains(QPoint(x, y)) &&
            (!region.contains(QPoint(x - 1, y)) || !region.contains(QPoint(x + 1, y)) ||
             !region.contains(QPoint(x, y - 1)) || !region.contains(QPoint(x, y + 1))))
          canevas.Pixel(x, y, clBlack);
  }
}

TFantome* CreerFantomeListe(const ProprietesFantome& liste) {
  TFantome* f = NouveauFantome();
  f->Caption = TexteCle("FantomeSelection");
  f->Forme = liste.Forme;
  f->MultiLigne = liste.Texte;
  // A text ghost stays pale yellow even when the drag deletes; red and green apply to the others.
  f->Color = liste.Texte ? kJauneClair : liste.Suppression ? clRed : clGreen;
  f->SuitDessous = true;
  f->Bulle = false;
  f->resize(liste.LargeurColonne + (liste.Forme ? 16 : 0), liste.HauteurLigne);
  f->Font = liste.Police;
  f->Brush = liste.Brush;
  f->Pen = liste.Pen;
  // Must follow the copy of the list's font, which would overwrite the colour.
  f->Font.Couleur = liste.Texte ? clBlack : clWhite;
  if (liste.Texte) f->Font.Gras = f->Font.Italique = f->Font.Souligne = f->Font.Barre = false;
  return f;
}

// Leaves the caption empty: the caller sets it before PlacerFantome, which sizes the balloon to
// the text.
TFantome* CreerFantomeBulle(const ProprietesFantome& liste) {
  TFantome* f = NouveauFantome();
  f->Bulle = true;
  f->SuitDessous = true;
  f->MultiLigne = liste.Texte;
  f->Forme = liste.Forme;
  if (liste.Forme)
    f->resize(liste.LargeurColonne + 21, liste.HauteurLigne + 5);
  else
    f->resize(liste.LargeurColonne, liste.HauteurLigne);
  f->Font = Police{};
  f->Font.Nom = "Arial";
  f->Font.Couleur = clBlack;
  f->Color = liste.Forme ? clWhite : kJauneBulle;
  return f;
}

TFantome* CreerFantomeDomaine(int hauteurEditeur, int hauteurBandeMois, const Police& policeTitre) {
  TFantome* f = NouveauFantome();
  f->Caption = TexteCle("FantomeSelection");
  f->Color = clYellow;
  f->Forme = false;
  f->MultiLigne = false;
  f->SuitDessous = false;
  // Keeps the constructor's width of 132; an editor 200 high with a month strip of 20 gives a
  // height of 180.
  f->resize(f->width(), hauteurEditeur - hauteurBandeMois);
  f->Font = policeTitre;
  f->Font.Couleur = clBlack;
  return f;
}

PlacementFantome CalculerPlacementFantome(bool forme, bool bulle, bool suitDessous, bool queueADroite, QSize taille,
                                          QPoint p, bool ajuster, const QRect& moniteur, const QRect& bureau) {
  const int w = taille.width(), h = taille.height();
  const QRect& zone = forme ? moniteur : bureau;
  const int gauche = zone.left(), haut = zone.top();
  // Right and bottom are exclusive, one past the last pixel, unlike QRect::right() and bottom().
  const int droite = zone.left() + zone.width(), bas = zone.top() + zone.height();
  if (forme && bulle) p.ry() += 5;
  const int decalage = forme ? 0 : kMarge;
  PlacementFantome sortie{QPoint(), queueADroite};
  int x, y;
  // On a zone from 0 to 1920, an unshaped ghost 200 wide at x 1800 would need 1800 + 3 + 200 + 3 =
  // 2006, so it is pulled back to 1717. With ajuster this pull is skipped and the block further
  // down corrects the position.
  if (p.x() < gauche)
    x = gauche + kMarge;
  else if (p.x() + decalage + w + kMarge > droite && !ajuster)
    x = droite - w - kMarge;
  else
    x = p.x() + decalage;
  if (suitDessous) {
    if (p.y() < haut)
      y = haut + kMarge;
    else if (p.y() + decalage + h + kMarge > bas)
      y = bas - h - kMarge;
    else
      y = p.y() + decalage;
  } else {
    // The ghost starts three quarters of its height above the point: with a height of 40 and a
    // point at y 100, it starts at 70.
    const int b = 3 * h / 4;
    if (p.y() < b)
      y = 0;
    else if (p.y() > haut + zone.height() - h - b)
      y = haut + zone.height() - h - b;
    else
      y = p.y() - b;
  }
  if (ajuster) {
    if (forme) {
      // When the ghost would pass the right margin it flips to the other side of the point: at x
      // 1800 with a width of 200, 2000 exceeds 1917, so x becomes 1600 and the tail goes right.
      sortie.QueueADroite = x + w > droite - kMarge;
      if (sortie.QueueADroite) x -= w;
      x = std::max(x, gauche + kMarge);
      if (y + h > bas - kMarge) y = bas - kMarge - h;
      y = std::max(y, haut + kMarge);
    } else {
      // The inner max keeps the upper bound from falling below the lower one when the ghost is
      // larger than the zone, which std::clamp does not allow; the left margin then wins.
      x = std::clamp(x, gauche + kMarge, std::max(gauche + kMarge, droite - kMarge - w));
      y = std::clamp(y, haut + kMarge, std::max(haut + kMarge, bas - kMarge - h));
    }
  }
  sortie.Position = QPoint(x, y);
  return sortie;
}

void PlacerFantome(QPoint point, bool ajuster) {
  if (!Fantome) return;
  // Comes first because the placement depends on the final size.
  Fantome->Ajuster();
  QScreen* ecran = QGuiApplication::screenAt(point);
  // A point in a gap between monitors belongs to no screen, so the primary one is used.
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  const QRect moniteur = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
  const QRect bureau = ecran ? ecran->virtualGeometry() : moniteur;
  const PlacementFantome placement =
      CalculerPlacementFantome(Fantome->Forme, Fantome->Bulle, Fantome->SuitDessous, Fantome->QueueADroite,
                               Fantome->size(), point, ajuster, moniteur, bureau);
  // A tail that changes side changes the mask and the text offset, hence the rebuild and the
  // repaint.
  if (placement.QueueADroite != Fantome->QueueADroite) {
    Fantome->QueueADroite = placement.QueueADroite;
    Fantome->Ajuster();
    Fantome->update();
  }
  Fantome->move(placement.Position);
}

void PlacerFantomeCible(QPoint point, QPoint pointeur, int largeurControle, int hauteurControle) {
  if (!Fantome) return;
  PlacerFantome(point, false);
  // The pointer is in the control's own coordinates; in a control 100 wide, 99 is inside and 100
  // outside.
  const bool dedans = pointeur.x() >= 0 && pointeur.y() >= 0 && pointeur.x() < largeurControle &&
                      pointeur.y() < hauteurControle;
  Fantome->Color = dedans ? clYellow : clRed;
  Fantome->Font.Couleur = dedans ? clBlack : clWhite;
  Fantome->update();
}

void DetruireFantome() {
  if (!Fantome) return;
  TFantome* f = Fantome;
  // The reference is cleared before hiding, so code run by the hide event finds no ghost. The
  // deletion is immediate, so this must not be called from the ghost's own event handlers.
  Fantome = nullptr;
  f->hide();
  delete f;
}

}  // namespace velcor::controls
