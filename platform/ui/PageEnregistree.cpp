/*
 * Records what a QPainter draws and replays it on other painters at a chosen scale and place.
 * Drawing on the page's device reaches MoteurEnregistrement, which turns state changes and calls
 * into commands in ListeAffichage; ListeAffichage::Jouer later walks that list in order. Recording
 * has to end before replay: PageEnregistree::Jouer ends the page's own painter, while a page made
 * with SansPeintre relies on its caller to end theirs. Replay does not consume the list, so one
 * page can serve several destinations.
 */
#include "platform/ui/PageEnregistree.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <stdexcept>
#include <variant>
#include <vector>

namespace velcor::platform {

namespace {

// An inch is 2540 hundredths of a millimetre: 2380 dots at 300 dpi give 20151. A resolution of
// zero or less gives 0 instead of a division by zero.
int CentiemesMm(int points, int resolution) {
  return resolution > 0 ? static_cast<int>(std::lround(points * 2540.0 / resolution)) : 0;
}

// Merges several lambdas into one overloaded visitor, and the guide below deduces their types. In
// the replay, std::visit then picks the lambda by command type, and a type added to Commande
// without its lambda does not compile.
template <class... F>
struct Selon : F... {
  using F::operator()...;
};
template <class... F>
Selon(F...) -> Selon<F...>;

// The commands of the list: a change of the painter's state, or a drawing call.
struct CmdPlume { QPen plume; };
struct CmdPinceau { QBrush pinceau; };
struct CmdOriginePinceau { QPointF origine; };
struct CmdFond { QBrush pinceau; };
struct CmdModeFond { Qt::BGMode mode; };
struct CmdTransformation { QTransform matrice; };
struct CmdDecoupeActive { bool active; };
// The operation is kept with the shape because replay has to combine it with the destination's own
// clip.
struct CmdDecoupeRegion { QRegion region; Qt::ClipOperation operation; };
struct CmdDecoupeChemin { QPainterPath chemin; Qt::ClipOperation operation; };
struct CmdIndications { QPainter::RenderHints indications; };
struct CmdComposition { QPainter::CompositionMode mode; };
struct CmdOpacite { qreal opacite; };
struct CmdRectangle { QRectF r; };
// Arrays are copied into vectors, since the pointers given to the engine are good for the length
// of the call alone.
struct CmdRectangles { std::vector<QRectF> r; };
struct CmdLignes { std::vector<QLineF> lignes; };
struct CmdEllipse { QRectF r; };
struct CmdChemin { QPainterPath chemin; };
struct CmdPoints { std::vector<QPointF> points; };
// The mode carries the fill rule, or says that the shape is an open line; the painter's state does
// not hold it.
struct CmdPolygone { std::vector<QPointF> points; QPaintEngine::PolygonDrawMode mode; };
// QPixmap and QImage are implicitly shared, so keeping one in a command does not by itself
// duplicate its pixels.
struct CmdPixmap { QRectF r; QPixmap image; QRectF source; };
struct CmdPixmapPavee { QRectF r; QPixmap image; QPointF decalage; };
struct CmdImage { QRectF r; QImage image; QRectF source; Qt::ImageConversionFlags drapeaux; };
struct CmdTexte { QPointF position; QString texte; int police; };

using Commande = std::variant<CmdPlume, CmdPinceau, CmdOriginePinceau, CmdFond, CmdModeFond, CmdTransformation,
                              CmdDecoupeActive, CmdDecoupeRegion, CmdDecoupeChemin, CmdIndications, CmdComposition,
                              CmdOpacite, CmdRectangle, CmdRectangles, CmdLignes, CmdEllipse, CmdChemin, CmdPoints,
                              CmdPolygone, CmdPixmap, CmdPixmapPavee, CmdImage, CmdTexte>;

}  // namespace

// The commands and the font table belong together: a CmdTexte holds an index into polices, so
// entries there must not be removed or reordered while commands refer to them.
class ListeAffichage {
 public:
  explicit ListeAffichage(int resolutionY) : resolutionY_(resolutionY) {}

  std::vector<Commande> commandes;
  std::vector<QFont> polices;

  // The number of a text's font in the page's table, added at its first use. Decorations are
  // recorded as the lines the painter drew for them, so the font kept has none; a size in points
  // becomes the pixels it had on the reference, so that the text keeps its size on any device.
  int Police(const QFont& brute) {
    // Runs of text in one font skip the hash lookup. The comparison uses the font as received,
    // because the stored one has been altered; -1 keeps the first call from matching a default
    // font.
    if (derniere_ >= 0 && brute == derniereBrute_) return derniere_;
    QFont f = brute;
    f.setUnderline(false);
    f.setOverline(false);
    f.setStrikeOut(false);
    // A 12 point font on a 600 dpi reference becomes 12 * 600 / 72 = 100 pixels. The floor of 1 is
    // there because Qt refuses a pixel size of 0. A font already sized in pixels is left alone.
    if (f.pixelSize() <= 0 && f.pointSizeF() > 0)
      f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pointSizeF() * resolutionY_ / 72.0))));
    // The lookup comes after the changes, so an underlined font and its plain form share one
    // entry.
    auto it = indices_.find(f);
    if (it == indices_.end()) {
      it = indices_.insert(f, static_cast<int>(polices.size()));
      polices.push_back(f);
    }
    derniereBrute_ = brute;
    derniere_ = it.value();
    return derniere_;
  }

  void Jouer(QPainter& p, const QTransform& echelle) const;

 private:
  int resolutionY_;
  QHash<QFont, int> indices_;
  QFont derniereBrute_;
  int derniere_ = -1;
};

// The paint engine of a page being recorded: every call becomes a command of the list.
class MoteurEnregistrement : public QPaintEngine {
 public:
  // AllFeatures tells QPainter that the engine handles everything, so calls arrive as they were
  // made instead of being emulated with simpler ones.
  explicit MoteurEnregistrement(ListeAffichage& liste) : QPaintEngine(AllFeatures), liste_(liste) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  // Qt leaves the values from User upwards to custom engines.
  Type type() const override { return static_cast<Type>(User + 7); }

  // Stores just the parts flagged as changed, so a command's effect depends on those before it and
  // the list has to be replayed from its start.
  void updateState(const QPaintEngineState& e) override {
    const DirtyFlags f = e.state();
    auto& c = liste_.commandes;
    // The transform first: a clip sent with it was set under it.
    if (f & DirtyTransform) c.emplace_back(CmdTransformation{e.transform()});
    if (f & DirtyPen) c.emplace_back(CmdPlume{e.pen()});
    if (f & DirtyBrush) c.emplace_back(CmdPinceau{e.brush()});
    if (f & DirtyBrushOrigin) c.emplace_back(CmdOriginePinceau{e.brushOrigin()});
    if (f & DirtyBackground) c.emplace_back(CmdFond{e.backgroundBrush()});
    if (f & DirtyBackgroundMode) c.emplace_back(CmdModeFond{e.backgroundMode()});
    if (f & DirtyHints) c.emplace_back(CmdIndications{e.renderHints()});
    if (f & DirtyCompositionMode) c.emplace_back(CmdComposition{e.compositionMode()});
    if (f & DirtyOpacity) c.emplace_back(CmdOpacite{e.opacity()});
    if (f & DirtyClipRegion) c.emplace_back(CmdDecoupeRegion{e.clipRegion(), e.clipOperation()});
    if (f & DirtyClipPath) c.emplace_back(CmdDecoupeChemin{e.clipPath(), e.clipOperation()});
    if (f & DirtyClipEnabled) c.emplace_back(CmdDecoupeActive{e.isClipEnabled()});
  }

  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawLines;
  using QPaintEngine::drawPoints;
  using QPaintEngine::drawPolygon;
  using QPaintEngine::drawRects;

  // A single rectangle gets a command of its own, which spares a vector allocation.
  void drawRects(const QRectF* r, int n) override {
    if (n == 1)
      liste_.commandes.emplace_back(CmdRectangle{r[0]});
    else if (n > 1)
      liste_.commandes.emplace_back(CmdRectangles{std::vector<QRectF>(r, r + n)});
  }
  void drawLines(const QLineF* l, int n) override {
    if (n > 0) liste_.commandes.emplace_back(CmdLignes{std::vector<QLineF>(l, l + n)});
  }
  void drawEllipse(const QRectF& r) override { liste_.commandes.emplace_back(CmdEllipse{r}); }
  void drawPath(const QPainterPath& chemin) override { liste_.commandes.emplace_back(CmdChemin{chemin}); }
  void drawPoints(const QPointF* p, int n) override {
    if (n > 0) liste_.commandes.emplace_back(CmdPoints{std::vector<QPointF>(p, p + n)});
  }
  void drawPolygon(const QPointF* p, int n, PolygonDrawMode mode) override {
    if (n > 0) liste_.commandes.emplace_back(CmdPolygone{std::vector<QPointF>(p, p + n), mode});
  }
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
    liste_.commandes.emplace_back(CmdPixmap{r, pm, sr});
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override {
    liste_.commandes.emplace_back(CmdPixmapPavee{r, pm, s});
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags f) override {
    liste_.commandes.emplace_back(CmdImage{r, image, sr, f});
  }
  void drawTextItem(const QPointF& p, const QTextItem& t) override {
    liste_.commandes.emplace_back(CmdTexte{p, t.text(), liste_.Police(t.font())});
  }

 private:
  ListeAffichage& liste_;
};

// The device a page records on: the reference's resolution and the page's size, and the engine
// that keeps the calls.
class DispositifPage : public ReferenceImpression {
 public:
  // Takes the dots per inch from the reference but the size from the page, so fonts and metrics
  // match the reference whatever the page measures. The engine keeps a reference to the list,
  // which must therefore outlive this device.
  DispositifPage(const ReferenceImpression& reference, int largeur, int hauteur, ListeAffichage& liste)
      : ReferenceImpression(reference.ResolutionX(), reference.ResolutionY(), largeur, hauteur), moteur_(liste) {}
  QPaintEngine* paintEngine() const override { return &moteur_; }

 private:
  // Mutable because Qt declares paintEngine() const and yet expects a pointer it can modify.
  mutable MoteurEnregistrement moteur_;
};

// Replays the commands between a save and a restore, so the destination gets back its pen, font,
// clip and transform. The painter must already be active.
void ListeAffichage::Jouer(QPainter& p, const QTransform& echelle) const {
  p.save();
  // The destination's own transform and clip: the page's transforms are set over them, and the
  // page's clips never reach outside the clip the destination had.
  const QTransform monde = p.worldTransform();
  const bool decoupeInitiale = p.hasClipping();
  const QPainterPath cheminInitial = decoupeInitiale ? p.clipPath() : QPainterPath();
  // Qt applies the left factor first: a page point is scaled and placed, then goes through the
  // destination's own transform. A point that echelle brings to 48 lands at 96 if the destination
  // doubles its coordinates.
  const QTransform depart = echelle * monde;
  QTransform enregistree;
  p.setWorldTransform(depart);
  // The recording holds changes of state, so replay starts from a fresh painter's pen, brush and
  // background mode, not from what the caller had set.
  p.setPen(QPen());
  p.setBrush(Qt::NoBrush);
  p.setBackgroundMode(Qt::TransparentMode);
  // Puts back the clip the destination had. Its path was read in the coordinates of monde, so it
  // has to be set under that transform; the page's current transform is then put back for the
  // drawing that follows.
  auto retablirDecoupe = [&] {
    p.setWorldTransform(monde);
    if (decoupeInitiale)
      p.setClipPath(cheminInitial, Qt::ReplaceClip);
    else
      p.setClipping(false);
    p.setWorldTransform(enregistree * depart);
  };
  // Turns a recorded clip into one confined to the destination's. If the destination is clipped to
  // A, a page replacing its clip with B and later with C gets A and B, then A and C, because A is
  // restored before each replacement. Without an initial clip a plain replacement is enough.
  auto decouper = [&](auto&& appliquer, Qt::ClipOperation operation) {
    if (operation == Qt::NoClip) {
      retablirDecoupe();
      return;
    }
    if (operation == Qt::ReplaceClip) {
      retablirDecoupe();
      if (!decoupeInitiale) {
        appliquer(Qt::ReplaceClip);
        return;
      }
    }
    appliquer(Qt::IntersectClip);
  };
  int police = -1;
  // Commands run in recorded order because each state change applies to the drawing after it.
  // Render hints are added to the destination's and none is turned off, so antialiasing chosen by
  // the caller survives.
  for (const Commande& commande : commandes) {
    std::visit(
        Selon{
            [&](const CmdPlume& c) { p.setPen(c.plume); },
            [&](const CmdPinceau& c) { p.setBrush(c.pinceau); },
            [&](const CmdOriginePinceau& c) { p.setBrushOrigin(c.origine); },
            [&](const CmdFond& c) { p.setBackground(c.pinceau); },
            [&](const CmdModeFond& c) { p.setBackgroundMode(c.mode); },
            [&](const CmdTransformation& c) {
              // Remembered so that retablirDecoupe can return to it after working under the
              // destination's transform.
              enregistree = c.matrice;
              p.setWorldTransform(enregistree * depart);
            },
            [&](const CmdDecoupeActive& c) {
              // Turning clipping off on the page means returning to the destination's clip, not
              // drawing outside it.
              if (!c.active) retablirDecoupe();
            },
            [&](const CmdDecoupeRegion& c) {
              decouper([&](Qt::ClipOperation op) { p.setClipRegion(c.region, op); }, c.operation);
            },
            [&](const CmdDecoupeChemin& c) {
              decouper([&](Qt::ClipOperation op) { p.setClipPath(c.chemin, op); }, c.operation);
            },
            [&](const CmdIndications& c) { p.setRenderHints(c.indications, true); },
            [&](const CmdComposition& c) { p.setCompositionMode(c.mode); },
            [&](const CmdOpacite& c) { p.setOpacity(c.opacite); },
            [&](const CmdRectangle& c) { p.drawRects(&c.r, 1); },
            [&](const CmdRectangles& c) { p.drawRects(c.r.data(), static_cast<int>(c.r.size())); },
            [&](const CmdLignes& c) { p.drawLines(c.lignes.data(), static_cast<int>(c.lignes.size())); },
            [&](const CmdEllipse& c) { p.drawEllipse(c.r); },
            [&](const CmdChemin& c) { p.drawPath(c.chemin); },
            [&](const CmdPoints& c) { p.drawPoints(c.points.data(), static_cast<int>(c.points.size())); },
            [&](const CmdPolygone& c) {
              const int n = static_cast<int>(c.points.size());
              // Polygon modes become the matching painter calls; the default branch covers the
              // odd-even rule.
              switch (c.mode) {
                case QPaintEngine::PolylineMode: p.drawPolyline(c.points.data(), n); break;
                case QPaintEngine::WindingMode: p.drawPolygon(c.points.data(), n, Qt::WindingFill); break;
                case QPaintEngine::ConvexMode: p.drawConvexPolygon(c.points.data(), n); break;
                default: p.drawPolygon(c.points.data(), n, Qt::OddEvenFill); break;
              }
            },
            [&](const CmdPixmap& c) { p.drawPixmap(c.r, c.image, c.source); },
            [&](const CmdPixmapPavee& c) { p.drawTiledPixmap(c.r, c.image, c.decalage); },
            [&](const CmdImage& c) { p.drawImage(c.r, c.image, c.source, c.drapeaux); },
            [&](const CmdTexte& c) {
              // The font is set when the index changes, so successive texts in one font do not set
              // it again. Starting from -1 makes the first text set its own.
              if (c.police != police) {
                police = c.police;
                p.setFont(polices[static_cast<std::size_t>(police)]);
              }
              p.drawText(c.position, c.texte);
            },
        },
        commande);
  }
  p.restore();
}

// Resolutions are raised to at least 1 because metric divides by them.
ReferenceImpression::ReferenceImpression(int resolutionX, int resolutionY, int largeur, int hauteur)
    : resolutionX_(std::max(1, resolutionX)), resolutionY_(std::max(1, resolutionY)), largeur_(largeur),
      hauteur_(hauteur) {}

// Qt asks here for the size and density of the device. Millimetres follow from the dots: 2380 at
// 300 dpi is 201.5, reported as 202. The pixel ratio is 1, so one logical unit is one dot.
int ReferenceImpression::metric(PaintDeviceMetric m) const {
  switch (m) {
    case PdmWidth: return largeur_;
    case PdmHeight: return hauteur_;
    case PdmWidthMM: return static_cast<int>(std::lround(largeur_ * 25.4 / resolutionX_));
    case PdmHeightMM: return static_cast<int>(std::lround(hauteur_ * 25.4 / resolutionY_));
    case PdmNumColors: return 1 << 24;
    case PdmDepth: return 24;
    case PdmDpiX:
    case PdmPhysicalDpiX: return resolutionX_;
    case PdmDpiY:
    case PdmPhysicalDpiY: return resolutionY_;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return 0;
  }
}

// The device needs both reference_ and *liste_ while it is being built. Members are initialised in
// the order the class declares them, so those two have to be declared ahead of dispositif_.
PageEnregistree::PageEnregistree(const ReferenceImpression& reference, int largeur, int hauteur, SansPeintre)
    : reference_(reference.ResolutionX(), reference.ResolutionY(), reference.Largeur(), reference.Hauteur()),
      largeur_(largeur),
      hauteur_(hauteur),
      liste_(std::make_unique<ListeAffichage>(reference.ResolutionY())),
      dispositif_(std::make_unique<DispositifPage>(reference_, largeur, hauteur, *liste_)) {}

// Adds a painter on the recording device and a canvas over that painter. The canvas is given the
// address of the page's own reference_ copy, not of the caller's object.
PageEnregistree::PageEnregistree(const ReferenceImpression& reference, int largeur, int hauteur)
    : PageEnregistree(reference, largeur, hauteur, SansPeintre{}) {
  peintre_ = std::make_unique<QPainter>(dispositif_.get());
  canevas_ = std::make_unique<Canevas>(*peintre_);
  canevas_->DefinirReferenceImpression(&reference_);
}

// Ends the page's painter while its device and command list still exist.
PageEnregistree::~PageEnregistree() { Terminer(); }

// Throws once the page is ended, and also for a page made with SansPeintre, which has no painter
// of its own.
QPainter& PageEnregistree::Peintre() {
  if (!peintre_) throw std::logic_error("page enregistr\xE9" "e termin\xE9" "e");
  return *peintre_;
}

Canevas& PageEnregistree::Canvas() {
  if (!canevas_) throw std::logic_error("page enregistr\xE9" "e termin\xE9" "e");
  return *canevas_;
}

QPaintDevice& PageEnregistree::Dispositif() { return *dispositif_; }

// The canvas draws through the painter, so it goes first; the painter then ends before it is
// destroyed. A second call returns at once, which lets each replay call this freely.
void PageEnregistree::Terminer() {
  if (!peintre_) return;
  canevas_.reset();
  peintre_->end();
  peintre_.reset();
}

std::size_t PageEnregistree::NombreCommandes() const { return liste_->commandes.size(); }
std::size_t PageEnregistree::NombrePolices() const { return liste_->polices.size(); }

// Measures the page itself, not the reference, whose size may differ; the reference supplies the
// resolution.
int PageEnregistree::LargeurCentiemesMm() const { return CentiemesMm(largeur_, reference_.ResolutionX()); }
int PageEnregistree::HauteurCentiemesMm() const { return CentiemesMm(hauteur_, reference_.ResolutionY()); }

// The first replay closes the page to further drawing. The offset is in destination units and is
// not scaled: with x = 16 and a scale of 0.32, the page's dot 100 lands at 16 + 32 = 48.
void PageEnregistree::Jouer(QPainter& peintre, double echelleX, double echelleY, double x, double y) {
  Terminer();
  QTransform echelle;
  echelle.translate(x, y);
  echelle.scale(echelleX, echelleY);
  liste_->Jouer(peintre, echelle);
}

void PageEnregistree::Dessiner(QPainter& peintre, int x, int y) { Jouer(peintre, 1.0, 1.0, x, y); }

// Each axis has its own scale, so proportions change if the rectangle's differ. A page of 2380 x
// 3408 in a rectangle of 595 x 852 is scaled by 0.25 both ways. An empty page draws nothing, which
// also avoids dividing by zero.
void PageEnregistree::DessinerEtire(QPainter& peintre, const TRect& r) {
  if (largeur_ <= 0 || hauteur_ <= 0) return;
  Jouer(peintre, static_cast<double>(r.Largeur()) / largeur_, static_cast<double>(r.Hauteur()) / hauteur_, r.Left,
        r.Top);
}

// Sizes below 1 are raised to 1, and the rectangle uses the resulting image size. The hints set
// here stay in force during replay because recorded hints are added to them.
QImage PageEnregistree::Image(int largeur, int hauteur) {
  QImage image(std::max(1, largeur), std::max(1, hauteur), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DessinerEtire(p, Rect(0, 0, image.width(), image.height()));
  return image;
}

}  // namespace velcor::platform
