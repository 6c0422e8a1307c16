#include "controls/Dessin.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/TexteQt.h"
#include "platform/ui/Ressources.h"

namespace velcor::controls {

using namespace platform;

namespace {
constexpr int kMaxHLS = 240;
constexpr int kTeinteIndefinie = 160;
}  // namespace

THLS CouleurVersHLS(TColor couleur) {
  const TColor c = CouleurVersRGB(couleur);
  const int r = RougeDe(c), g = VertDe(c), b = BleuDe(c);
  const int M = std::max({r, g, b}), m = std::min({r, g, b});
  const int l = ((M + m) * kMaxHLS + 255) / 510;
  if (M == m) return THLS{kTeinteIndefinie, static_cast<std::uint16_t>(l), 0};
  const int d = M - m;
  const int s = l <= kMaxHLS / 2 ? (d * kMaxHLS + (M + m) / 2) / (M + m)
                                 : (d * kMaxHLS + (510 - M - m) / 2) / (510 - M - m);
  const int rd = ((M - r) * 40 + d / 2) / d;
  const int gd = ((M - g) * 40 + d / 2) / d;
  const int bd = ((M - b) * 40 + d / 2) / d;
  int h = r == M ? bd - gd : g == M ? 80 + rd - bd : 160 + gd - rd;
  if (h < 0) h += kMaxHLS;
  if (h > kMaxHLS) h -= kMaxHLS;
  return THLS{static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(l), static_cast<std::uint16_t>(s)};
}

int ValeurTeinte(int p, int q, int teinte) {
  if (teinte < 0) teinte += kMaxHLS;
  if (teinte > kMaxHLS) teinte -= kMaxHLS;
  if (teinte < 40) return p + ((q - p) * teinte + 20) / 40;
  if (teinte < 120) return q;
  if (teinte < 160) return p + ((q - p) * (160 - teinte) + 20) / 40;
  return p;
}

TColor HLSVersCouleur(const THLS& hls) {
  const int h = hls.Teinte, l = hls.Luminosite, s = hls.Saturation;
  if (s == 0) {
    const int v = l * 255 / kMaxHLS;
    return RGB(v, v, v);
  }
  const int m2 = l <= kMaxHLS / 2 ? (l * (kMaxHLS + s) + 120) / kMaxHLS : l + s - (l * s + 120) / kMaxHLS;
  const int m1 = 2 * l - m2;
  const int r = (ValeurTeinte(m1, m2, h + 80) * 255 + 120) / kMaxHLS;
  const int g = (ValeurTeinte(m1, m2, h) * 255 + 120) / kMaxHLS;
  const int b = (ValeurTeinte(m1, m2, h - 80) * 255 + 120) / kMaxHLS;
  return RGB(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

TColor Eclaircir(bool appliquer, TColor couleur) {
  if (!appliquer) return couleur;
  THLS hls = CouleurVersHLS(couleur);
  hls.Luminosite = static_cast<std::uint16_t>(hls.Luminosite + (kMaxHLS - hls.Luminosite) / 2);
  return HLSVersCouleur(hls);
}

TColor Assombrir(bool appliquer, TColor couleur) {
  if (!appliquer) return couleur;
  THLS hls = CouleurVersHLS(couleur);
  hls.Luminosite = static_cast<std::uint16_t>(7 * hls.Luminosite / 12);
  return HLSVersCouleur(hls);
}

TColor CouleurContrastee(TColor couleur, TColor fond) {
  THLS hls = CouleurVersHLS(couleur);
  if (CouleurVersHLS(fond).Luminosite <= 75)
    hls.Luminosite = 210;
  else  // a lightness below 30 stops at black instead of wrapping round to a huge value
    hls.Luminosite = static_cast<std::uint16_t>(std::max(0, hls.Luminosite - 30));
  return HLSVersCouleur(hls);
}

TColor CouleurTexteLisible(TColor fond) {
  const THLS hls = CouleurVersHLS(fond);
  if (hls.Luminosite <= 90) return clYellow;
  if (hls.Luminosite > 160) return clBlack;
  return hls.Teinte > 120 ? clYellow : clBlack;
}

void LireCouleursPersonnalisees(const std::vector<std::string>& lignes, std::array<TColor, 16>& couleurs) {
  for (int i = 0; i < 16; ++i) {
    const std::string nom = std::string("Color") + static_cast<char>('A' + i);
    std::string valeur;
    for (const std::string& ligne : lignes) {
      const auto egal = ligne.find('=');
      if (egal != std::string::npos && ligne.compare(0, egal, nom) == 0) {
        valeur = ligne.substr(egal + 1);
        break;
      }
    }
    couleurs[static_cast<std::size_t>(i)] = -1;
    if (valeur.empty()) continue;
    char* fin = nullptr;
    const unsigned long v = std::strtoul(valeur.c_str(), &fin, 16);
    if (fin && *fin == '\0' && v <= 0xFFFFFFFFul) couleurs[static_cast<std::size_t>(i)] = static_cast<TColor>(v);
  }
}

std::vector<std::string> EcrireCouleursPersonnalisees(const std::array<TColor, 16>& couleurs) {
  std::vector<std::string> lignes;
  for (int i = 0; i < 16; ++i) {
    char valeur[16];
    std::snprintf(valeur, sizeof valeur, "%.6X", static_cast<unsigned>(couleurs[static_cast<std::size_t>(i)]));
    lignes.push_back(std::string("Color") + static_cast<char>('A' + i) + "=" + valeur);
  }
  return lignes;
}

void AjusterPoliceALaLargeur(Canevas& canevas, std::string_view texte, int largeur, int hauteurMinimum) {
  while (canevas.Font.Hauteur > hauteurMinimum && canevas.TextWidth(texte) > largeur) --canevas.Font.Hauteur;
}

namespace {

// The layouts of the one-line texts drawn at the top left of a cell, by font: a list draws the same
// few texts in many cells at every paint, and drawing a text lays it out and shapes it anew each
// time (most of a list's paint). A laid-out text draws the same glyphs at the same places. Each is
// kept under its bytes, so that a text already laid out is found without converting it.
struct TextePrepare {
  QStaticText Mise;
  // Where its glyphs may put ink, from its top-left corner: the font's bounding box of the text
  // (which covers every pixel it draws), a pixel wider on each side for the baseline's rounding;
  // empty for a decorated font (its lines run past the glyphs).
  QRect Encre;
  // Its glyphs drawn once in one colour on a transparent picture, cut to the pixels they cover
  // (fully opaque or fully transparent pixels only), which draws the same pixels as the glyphs (see
  // DessinerTextePrepare), placed at `Origine` from the text's top-left corner; null until the text
  // is drawn a second time in that colour, or when it draws no pixel. Over a background of one
  // opaque colour the picture's transparent pixels take that colour and the picture is opaque: it
  // is then copied where it is drawn rather than blended.
  QImage Image;
  QPoint Origine;
  QRgb CouleurImage = 0;
  QRgb FondImage = 0;  // 0: transparent
  int Usages = 0;
  bool SansImage = false;  // its glyphs are not drawn in whole pixels
};

class TextesPrepares {
 public:
  TextePrepare& Texte(const QFont& police, std::string_view texte) {
    // The font of the text drawn before first: the cells of a list come in runs of one font.
    Famille* f = nullptr;
    if (derniere_ < familles_.size() && familles_[derniere_].Police == police) f = &familles_[derniere_];
    for (std::size_t k = 0; f == nullptr && k < familles_.size(); ++k)
      if (familles_[k].Police == police) {
        f = &familles_[k];
        derniere_ = k;
      }
    if (f == nullptr) {
      if (familles_.size() >= kPolices) {
        familles_.clear();
        octetsImages_ = 0;
      }
      familles_.push_back({police, {}});
      f = &familles_.back();
      derniere_ = familles_.size() - 1;
    }
    auto it = f->Textes.find(texte);
    if (it == f->Textes.end()) {
      if (f->Textes.size() >= kTextes) {
        for (const auto& [cle, u] : f->Textes) octetsImages_ -= static_cast<size_t>(u.Image.sizeInBytes());
        f->Textes.clear();
      }
      const QString chaine = VersQString(texte);
      TextePrepare t{QStaticText(chaine), QRect()};
      t.Mise.setTextFormat(Qt::PlainText);
      t.Mise.setPerformanceHint(QStaticText::AggressiveCaching);
      t.Mise.prepare(QTransform(), police);
      if (!police.underline() && !police.strikeOut() && !police.overline()) {
        const QFontMetrics m(police);
        t.Encre = m.boundingRect(chaine).translated(0, m.ascent()).adjusted(-1, -1, 1, 1);
      }
      it = f->Textes.emplace(std::string(texte), std::move(t)).first;
    }
    return it->second;
  }

  // The picture of the text's glyphs in an opaque colour: made when the text is drawn again in
  // that colour, false when it cannot stand for the glyphs.
  bool Image(const QFont& police, TextePrepare& t, const QColor& couleur, QRgb fond) {
    if (t.SansImage) return false;
    if (!t.Image.isNull() && t.CouleurImage == couleur.rgba() && t.FondImage == fond) return true;
    if (++t.Usages < 2) return false;
    t.Usages = 0;
    // Drawn on a picture kept from one text to the next (a new picture would make its own paint
    // engine each time), with room around the box to see ink outside it.
    constexpr int kTour = 4;
    const QRect boite(QPoint(kTour, kTour), t.Encre.size());
    const QRect zone = boite.adjusted(-kTour, -kTour, kTour, kTour);
    if (brouillon_.width() < zone.width() || brouillon_.height() < zone.height())
      brouillon_ = QImage(std::max(zone.width(), brouillon_.width()), std::max(zone.height(), brouillon_.height()),
                          QImage::Format_ARGB32_Premultiplied);
    {
      QPainter q(&brouillon_);
      q.setCompositionMode(QPainter::CompositionMode_Source);
      q.fillRect(zone, Qt::transparent);
      q.setCompositionMode(QPainter::CompositionMode_SourceOver);
      q.setClipRect(zone);
      q.setFont(police);
      q.setPen(couleur);
      q.drawStaticText(QPointF(kTour - t.Encre.left(), kTour - t.Encre.top()), t.Mise);
    }
    // Whole pixels only (glyphs drawn without smoothing), all inside the box, and the pixels they
    // cover.
    int gauche = zone.right() + 1, droite = -1, haut = zone.bottom() + 1, bas = -1;
    for (int y = zone.top(); y <= zone.bottom() && !t.SansImage; ++y) {
      const QRgb* ligne = reinterpret_cast<const QRgb*>(brouillon_.constScanLine(y));
      for (int x = zone.left(); x <= zone.right(); ++x) {
        const int a = qAlpha(ligne[x]);
        if (a == 0) continue;
        if (a != 255 || !boite.contains(x, y)) {
          t.SansImage = true;
          break;
        }
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
        haut = std::min(haut, y);
        bas = std::max(bas, y);
      }
    }
    if (t.SansImage || droite < 0) {
      t.SansImage = true;
      return false;
    }
    const QRect couvert(QPoint(gauche, haut), QPoint(droite, bas));
    QImage image = brouillon_.copy(couvert);
    if (fond != 0) {
      for (int y = 0; y < image.height(); ++y) {
        QRgb* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
          if (qAlpha(ligne[x]) == 0) ligne[x] = fond;
      }
      image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    octetsImages_ += static_cast<size_t>(image.sizeInBytes()) - static_cast<size_t>(t.Image.sizeInBytes());
    t.Image = std::move(image);
    t.Origine = t.Encre.topLeft() + couvert.topLeft() - boite.topLeft();
    t.CouleurImage = couleur.rgba();
    t.FondImage = fond;
    if (octetsImages_ > kOctetsImages) {
      for (Famille& f : familles_)
        for (auto& [cle, u] : f.Textes) u.Image = QImage();
      octetsImages_ = 0;
    }
    return !t.Image.isNull();
  }

 private:
  static constexpr size_t kPolices = 16;
  static constexpr size_t kTextes = 4096;
  static constexpr size_t kOctetsImages = size_t{8} << 20;
  size_t octetsImages_ = 0;
  std::size_t derniere_ = 0;
  QImage brouillon_;
  struct Hachage {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Famille {
    QFont Police;
    std::unordered_map<std::string, TextePrepare, Hachage, std::equal_to<>> Textes;
  };
  std::vector<Famille> familles_;
};

// What the prepared texts draw as the formatted drawing would: one line at the top left, clipped,
// on a screen device (a print canvas measures on its printer), without a character the formatting
// would turn into something else (a control character), untransformed but for a move.
bool TexteSimple(Canevas& canevas, std::string_view texte, unsigned f) {
  if ((f & (DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_WORDBREAK | DT_EXPANDTABS | DT_NOCLIP | DT_CALCRECT)) != 0 ||
      !(f & DT_SINGLELINE) || !(f & DT_NOPREFIX) || canevas.ReferenceImpression() != nullptr || texte.empty())
    return false;
  QPainter& p = canevas.Peintre();
  const QPaintDevice* d = p.device();
  if (d == nullptr || (d->devType() != QInternal::Widget && d->devType() != QInternal::Image &&
                       d->devType() != QInternal::Pixmap))
    return false;
  if (p.worldTransform().type() > QTransform::TxTranslate) return false;
  return std::none_of(texte.begin(), texte.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The screen fonts of canvas fonts, the last few converted kept: the cells of a list are drawn one
// after the other with the same few fonts (plain, bold, italic), each by a canvas made for it, which
// would convert its font and measure it for every cell.
const QFont& PoliceEcran(const Police& police) {
  static constexpr std::size_t kGardees = 4;
  static std::array<std::pair<Police, QFont>, kGardees> converties;
  static std::size_t nombre = 0, prochaine = 0, derniere = 0;
  if (derniere < nombre && converties[derniere].first == police) return converties[derniere].second;
  for (std::size_t k = 0; k < nombre; ++k)
    if (converties[k].first == police) {
      derniere = k;
      return converties[k].second;
    }
  derniere = nombre < kGardees ? nombre++ : prochaine++ % kGardees;
  auto& place = converties[derniere];
  place = {police, police.VersQFont()};
  return place.second;
}

// The painter's pixels are those of a picture of 32-bit pixels (an image, a widget's backing store):
// a picture of glyphs drawn there puts its own pixels, where on a device of fewer bits the glyphs
// drawn as text and the picture drawn are converted each their own way.
bool Pixels32(const QPainter& p) {
  const QPaintEngine* moteur = p.paintEngine();
  const QPaintDevice* d = moteur != nullptr ? moteur->paintDevice() : nullptr;
  if (d == nullptr || d->devType() != QInternal::Image) return false;
  const QImage::Format f = static_cast<const QImage*>(d)->format();
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// A picture of glyphs drawn in whole opaque pixels puts the same pixels as the glyphs where it is
// drawn over what is there, pixel for pixel, at a whole pixel's move of one pixel per pixel.
bool ImageEquivalente(const QPainter& p, const QColor& couleur) {
  if (couleur.alpha() != 255 || p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0 ||
      !Pixels32(p))
    return false;
  // To the device's pixels (a device of more pixels than points scales).
  const QTransform& m = p.deviceTransform();
  return m.type() <= QTransform::TxTranslate && m.dx() == std::floor(m.dx()) && m.dy() == std::floor(m.dy());
}

// The painter's pen draws text in this colour.
bool PlumeDeCouleur(const QPen& plume, const QColor& couleur) {
  return plume.style() != Qt::NoPen && plume.brush().style() == Qt::SolidPattern && plume.color() == couleur;
}

// The colour the text's rectangle holds everywhere before the text is drawn, when its caller filled
// it with one (0 otherwise): an opaque picture of the glyphs on it then puts the pixels the glyphs
// would, the fill having written that colour as it is.
QRgb FondConnu(std::optional<TColor> fond) { return fond ? VersQColor(*fond).rgb() | 0xFF000000u : 0; }

void DessinerTextePrepare(Canevas& canevas, const TRect& r, std::string_view texte, std::optional<TColor> fond) {
  static TextesPrepares textes;
  // A screen canvas (TexteSimple): its Qt font is the screen conversion of its font.
  const QFont& police = PoliceEcran(canevas.Font);
  QPainter& p = canevas.Peintre();
  TextePrepare& t = textes.Texte(police, texte);
  const QRect cadre = VersQRect(r);
  const QColor couleur = VersQColor(canevas.Font.Couleur);
  const QPointF position(r.Left, r.Top);
  // A text whose ink stays inside its rectangle loses nothing to the rectangle's clip.
  const bool rapide = !TextesToujoursDecoupes && !t.Encre.isEmpty() && cadre.isValid();
  const bool dedans = rapide && cadre.contains(t.Encre.translated(cadre.topLeft()));
  // The picture of its glyphs, cut to the rectangle: what the clipped glyphs draw.
  if (rapide && ImageEquivalente(p, couleur) && textes.Image(police, t, couleur, FondConnu(fond))) {
    const QRect image(cadre.topLeft() + t.Origine, t.Image.size());
    const QRect vue = image & cadre;
    if (vue == image)
      p.drawImage(image.topLeft(), t.Image);
    else if (!vue.isEmpty())
      p.drawImage(vue.topLeft(), t.Image, vue.translated(-image.topLeft()));
    return;
  }
  // Drawn with the painter's own font and pen, it changes nothing of the painter's state.
  if (dedans && p.font() == police && PlumeDeCouleur(p.pen(), couleur)) {
    p.drawStaticText(position, t.Mise);
    return;
  }
  p.save();
  if (!dedans) p.setClipRect(cadre, Qt::IntersectClip);
  p.setFont(police);
  p.setPen(couleur);
  p.drawStaticText(position, t.Mise);
  p.restore();
}

void DessinerTexteSur(Canevas& canevas, TRect r, std::string_view texte, std::uint16_t format, std::optional<TColor> fond) {
  unsigned f = format;
  if ((f & DT_CENTER) && r.Largeur() + 1 < canevas.TextWidth(texte) + 4) {
    r = Gonfler(r, -3, 0);
    f &= ~DT_CENTER;
  }
  if (!(f & DT_WORDBREAK)) f |= DT_SINGLELINE;
  f |= DT_NOPREFIX;
  // An empty text draws nothing (its background is left as it is): the empty cells of a list, many
  // in some, would each set up the formatted drawing for nothing.
  if (texte.empty()) return;
  if (TexteSimple(canevas, texte, f)) {
    DessinerTextePrepare(canevas, r, texte, fond);
    return;
  }
  const ModeFond avant = canevas.Fond;
  canevas.Fond = ModeFond::Transparent;
  // A right-aligned text too wide for its cell would lose its start, and a first figure cut in two
  // reads as another character ("0h00" as "Dh00"): the font is lowered until the whole text fits.
  const Police police = canevas.Font;
  if ((f & DT_RIGHT) && (f & DT_SINGLELINE) && !(f & DT_CENTER))
    AjusterPoliceALaLargeur(canevas, texte, r.Largeur(), kHauteurMinimumTexteADroite);
  canevas.DrawText(r, texte, f);
  canevas.Font = police;
  canevas.Fond = avant;
}

TRect Decale(const TRect& r, int margeHorizontale, int margeHaut) {
  return TRect{r.Left + margeHorizontale, r.Top + margeHaut, r.Right - margeHorizontale, r.Bottom};
}

}  // namespace

void DessinerTexte(Canevas& canevas, TRect r, std::string_view texte, std::uint16_t format) {
  DessinerTexteSur(canevas, r, texte, format, std::nullopt);
}

void DessinerTexteDecale(Canevas& canevas, const TRect& r, int margeHorizontale, int margeHaut, std::string_view texte,
                         std::uint16_t format) {
  DessinerTexteSur(canevas, Decale(r, margeHorizontale, margeHaut), texte, format, std::nullopt);
}

void DessinerTexteDecaleSurFond(Canevas& canevas, const TRect& r, int margeHorizontale, int margeHaut,
                                std::string_view texte, std::uint16_t format, TColor fond) {
  DessinerTexteSur(canevas, Decale(r, margeHorizontale, margeHaut), texte, format, fond);
}

void DessinerTexteCellule(Canevas& canevas, const TRect& r, int margeHorizontale, int margeHaut, std::string_view texte,
                          std::uint16_t format) {
  canevas.FillRect(r);
  // A plain fill leaves the whole cell, and so the text's rectangle, of the brush's colour.
  const bool plein = canevas.Brush.Style == StylePinceau::Plein && r.Largeur() > 0 && r.Hauteur() > 0;
  DessinerTexteSur(canevas, Decale(r, margeHorizontale, margeHaut), texte, format,
                   plein ? std::optional<TColor>(canevas.Brush.Couleur) : std::nullopt);
}

void DessinerTexteCentreRelief(Canevas& canevas, const TRect& r, std::string_view texte, std::uint8_t style) {
  canevas.FillRect(r);
  if (texte.empty()) return;
  TRect mesure{0, 0, r.Largeur(), 0};
  canevas.DrawText(mesure, texte, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
  TRect cible = r;
  const int k = r.Largeur() - mesure.Largeur() - 4;
  if (k > 0) cible = Gonfler(cible, -((k - style) / 2), 0);
  const int v = r.Hauteur() - mesure.Hauteur();
  if (v > 0) cible = Gonfler(cible, 0, -((v - style) / 2));
  const ModeFond avant = canevas.Fond;
  canevas.Fond = ModeFond::Transparent;
  if (style == 0) {
    canevas.Font.Couleur = clBtnHighlight;
    TRect decale = Decaler(cible, 1, 1);
    canevas.DrawText(decale, texte, DT_WORDBREAK | DT_CENTER);
    canevas.Font.Couleur = clBtnShadow;
  }
  canevas.DrawText(cible, texte, DT_WORDBREAK | DT_CENTER);
  canevas.Fond = avant;
}

Police CreerFonteInclinee(const Police& police, int angle) {
  Police inclinee = police;
  inclinee.Inclinaison = angle * 10;
  return inclinee;
}

void DessinerTexteIncline(Canevas& canevas, const TRect& r, int decalageX, int decalageY, int angle,
                          std::string_view texte) {
  canevas.Brush.Style = StylePinceau::Vide;
  canevas.Font = CreerFonteInclinee(canevas.Font, angle);
  canevas.TextRect(r, r.Left + decalageX, r.Bottom - decalageY, texte.substr(0, 255));
}

void Hachurer(Canevas& canevas, const TRect& r, int pas, TColor couleur1, TColor couleur2) {
  if (pas < 1) return;  // a step of 0 would never end
  const int hauteur = r.Hauteur();
  canevas.Pen.Couleur = couleur1;
  for (int b = r.Left; b < r.Right + hauteur; b += pas) {
    if (b <= r.Right)
      canevas.MoveTo(b - 1, r.Top);
    else
      canevas.MoveTo(r.Right - 1, r.Top + b - r.Right);
    if (b <= r.Left + hauteur)
      canevas.LineTo(r.Left - 1, r.Top + b - r.Left);
    else
      canevas.LineTo(b - hauteur - 1, r.Bottom);
    canevas.Pen.Couleur = canevas.Pen.Couleur == couleur1 ? couleur2 : couleur1;
  }
}

void DessinerImageCentree(const ListeImages& images, Canevas& canevas, const TRect& r, int numero) {
  const int x = r.Left + (r.Largeur() - images.Width()) / 2;
  const int y = images.Height() < r.Hauteur() ? r.Top + (r.Hauteur() - images.Height()) / 2 : r.Top;
  images.Draw(canevas.Peintre(), x, y, numero, true);
}

bool PointDansRectangle(int x, int y, const TRect& r) {
  return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}

void DessinerImageProtection(QPainter& p, const QPoint& centre, bool grise) {
  p.save();
  if (platform::ImageNommeeExiste("PROTEGE")) {
    static const QImage image = platform::ChargerImageNommee("PROTEGE");
    static const QImage grisee = [] {
      // The same picture in pale greys, its transparency kept.
      QImage g = image.convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
          const QColor c = g.pixelColor(x, y);
          const int gris = 128 + qGray(c.rgb()) / 2;
          g.setPixelColor(x, y, QColor(gris, gris, gris, c.alpha()));
        }
      return g;
    }();
    const QImage& dessin = grise ? grisee : image;
    p.drawImage(QPoint(centre.x() - dessin.width() / 2, centre.y() - dessin.height() / 2), dessin);
  } else {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(grise ? QColor(128, 128, 128) : QColor(0, 0, 0), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(centre.x() - 3, centre.y() - 7, 7, 8), 0, 180 * 16);
    p.setBrush(grise ? QColor(170, 170, 170) : QColor(200, 160, 40));
    p.drawRect(QRect(centre.x() - 5, centre.y() - 3, 10, 8));
  }
  p.restore();
}

}  // namespace velcor::controls
