#include "platform/ui/Canevas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTextLayout>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/core/Collation.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TexteQt.h"

namespace velcor::platform {

namespace {

constexpr const char* kFamilleFixe = "DejaVu Sans Mono";

int Signe(int v) { return (v > 0) - (v < 0); }

// Every face name of the other system maps to the one family installed with the program.
bool FamilleFixe(const Police& police) {
  return police.Fixe || ComparerTexteSansCasse(police.Nom, "Courier New") == 0 ||
         ComparerTexteSansCasse(police.Nom, "Courier") == 0;
}

}  // namespace

QFont Police::VersQFont() const {
  QFont f(QString::fromLatin1(FamilleFixe(*this) ? kFamilleFixe : kFamilleSubstitution));
  f.setPixelSize(std::max(1, std::abs(Hauteur)));
  f.setBold(Gras);
  f.setItalic(Italique);
  f.setUnderline(Souligne);
  f.setStrikeOut(Barre);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QFont PoliceImpression(const Police& police, const QPaintDevice& reference) {
  QFont f(QString::fromLatin1(FamilleFixe(police) ? kFamilleFixe : kFamilleSubstitution));
  f.setBold(police.Gras);
  f.setItalic(police.Italique);
  f.setUnderline(police.Souligne);
  f.setStrikeOut(police.Barre);
  f.setHintingPreference(QFont::PreferNoHinting);
  int hauteur = police.Hauteur;
  if (hauteur == 0) hauteur = -std::max(1, reference.logicalDpiY() * 10 / 72);
  if (hauteur < 0) {
    f.setPixelSize(-hauteur);
  } else {
    // The cell height is ascent + descent: the character height is found from the family's ratio,
    // measured once at a large size where rounding does not count.
    constexpr int kTailleMesure = 1000;
    f.setPixelSize(kTailleMesure);
    const QFontMetricsF m(f, &reference);
    const double cellule = m.ascent() + m.descent();
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(hauteur * kTailleMesure / cellule))));
  }
  return f;
}

void InstallerPolices() {
  Canevas::OublierAvances();
  for (const char* nom : {"Arial", "MS Sans Serif", "System", "Tahoma", "Times New Roman", "Segoe UI"})
    QFont::insertSubstitution(QString::fromLatin1(nom), QString::fromLatin1(kFamilleSubstitution));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QString::fromLatin1(kFamilleFixe));
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    Police defaut;
    QGuiApplication::setFont(defaut.VersQFont());
  }
}

void Canevas::DefinirReferenceImpression(const QPaintDevice* reference) {
  reference_ = reference;
  policeValide_ = false;
}

void Canevas::MettreAJourPolice() const {
  if (policeValide_ && policeConvertie_ == Font) return;
  policeConvertie_ = Font;
  policeQt_ = reference_ ? PoliceImpression(Font, *reference_) : Font.VersQFont();
  metriques_.emplace(*policeQt_, reference_ ? reference_ : peintre_.device());
  metriquesF_.reset();
  avances_.fill(-1);
  policeValide_ = true;
}

double Canevas::Avance(unsigned char octet) const {
  MettreAJourPolice();
  double& avance = avances_[octet];
  if (avance < 0) {
    if (!metriquesF_) metriquesF_.emplace(*policeQt_, reference_ ? reference_ : peintre_.device());
    const char c = static_cast<char>(octet);
    const QString caractere = VersQString(std::string_view(&c, 1));
    avance = caractere.isEmpty() ? 0 : metriquesF_->horizontalAdvance(caractere.at(0));
  }
  return avance;
}

QFont Canevas::PoliceQt() const {
  MettreAJourPolice();
  return *policeQt_;
}

const QFontMetrics& Canevas::Metriques() const {
  MettreAJourPolice();
  return *metriques_;
}

QPen Canevas::PlumeQt() const {
  QPen plume(VersQColor(Pen.Couleur));
  plume.setWidth(std::max(1, Pen.Largeur));
  plume.setStyle(Pen.Style);
  plume.setCapStyle(Qt::SquareCap);
  plume.setJoinStyle(Qt::MiterJoin);
  return plume;
}

void Canevas::FillRect(const TRect& r) {
  if (Brush.Style == StylePinceau::Vide || r.Largeur() <= 0 || r.Hauteur() <= 0) return;
  const Qt::BrushStyle style = Brush.Style == StylePinceau::Plein ? Qt::SolidPattern : Qt::DiagCrossPattern;
  peintre_.fillRect(VersQRect(r), QBrush(VersQColor(Brush.Couleur), style));
}

void Canevas::FrameRect(const TRect& r) {
  if (r.Largeur() <= 0 || r.Hauteur() <= 0) return;
  const QColor c = VersQColor(Brush.Couleur);
  peintre_.fillRect(QRect(r.Left, r.Top, r.Largeur(), 1), c);
  peintre_.fillRect(QRect(r.Left, r.Bottom - 1, r.Largeur(), 1), c);
  peintre_.fillRect(QRect(r.Left, r.Top, 1, r.Hauteur()), c);
  peintre_.fillRect(QRect(r.Right - 1, r.Top, 1, r.Hauteur()), c);
}

void Canevas::LineTo(int x, int y) {
  const TPoint depart = position_;
  position_ = {x, y};
  if (depart.X == x && depart.Y == y) return;
  if (Pen.Style == Qt::NoPen) return;
  if (Pen.Largeur > 1 || Pen.Style != Qt::SolidLine) {
    peintre_.save();
    peintre_.setPen(PlumeQt());
    peintre_.drawLine(depart.X, depart.Y, x, y);
    peintre_.restore();
    return;
  }
  // A level or upright one-pixel line covers the pixels from its start to the one before its end:
  // one rectangle, as cheap for a printer's page (frames and table rules, thousands of dots long)
  // as for the screen.
  if (depart.X == x || depart.Y == y) {
    const int gauche = std::min(depart.X, x == depart.X ? x : (x > depart.X ? depart.X : x + 1));
    const int droite = std::max(depart.X, x == depart.X ? x : (x > depart.X ? x - 1 : depart.X));
    const int haut = std::min(depart.Y, y == depart.Y ? y : (y > depart.Y ? depart.Y : y + 1));
    const int bas = std::max(depart.Y, y == depart.Y ? y : (y > depart.Y ? y - 1 : depart.Y));
    peintre_.fillRect(QRect(gauche, haut, droite - gauche + 1, bas - haut + 1), VersQColor(Pen.Couleur));
    return;
  }
  // Other one-pixel lines are traced pixel by pixel so that the end point stays undrawn, as on the other system.
  const int dx = std::abs(x - depart.X), dy = -std::abs(y - depart.Y);
  const int sx = Signe(x - depart.X), sy = Signe(y - depart.Y);
  int err = dx + dy, cx = depart.X, cy = depart.Y;
  std::vector<QPoint> points;
  while (cx != x || cy != y) {
    points.emplace_back(cx, cy);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      cx += sx;
    }
    if (e2 <= dx) {
      err += dx;
      cy += sy;
    }
  }
  peintre_.save();
  peintre_.setRenderHint(QPainter::Antialiasing, false);
  QPen plume(VersQColor(Pen.Couleur));
  plume.setWidth(1);
  peintre_.setPen(plume);
  peintre_.drawPoints(points.data(), static_cast<int>(points.size()));
  peintre_.restore();
}

void Canevas::PolyLine(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  MoveTo(points.front().X, points.front().Y);
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
}

void Canevas::Rectangle(const TRect& r) {
  if (r.Largeur() <= 0 || r.Hauteur() <= 0) return;
  FillRect(r);
  PolyLine({{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}, {r.Left, r.Top}});
}

void Canevas::Polygon(const std::vector<TPoint>& points) {
  QPolygon poly;
  for (const TPoint& p : points) poly << QPoint(p.X, p.Y);
  peintre_.save();
  peintre_.setPen(Pen.Style == Qt::NoPen ? QPen(Qt::NoPen) : PlumeQt());
  if (Brush.Style == StylePinceau::Vide)
    peintre_.setBrush(Qt::NoBrush);
  else
    peintre_.setBrush(VersQColor(Brush.Couleur));
  peintre_.drawPolygon(poly);
  peintre_.restore();
}

void Canevas::Pixel(int x, int y, TColor couleur) { peintre_.fillRect(QRect(x, y, 1, 1), VersQColor(couleur)); }

void Canevas::TextOut(int x, int y, std::string_view texte) {
  const QString s = VersQString(texte);
  const QFont f = PoliceQt();
  const QFontMetrics& fm = Metriques();
  if (reference_ && Font.Inclinaison == 0) {
    // A page being recorded keeps every change of state, and a print has thousands of texts: the
    // font and the pen are set only when they differ, and are left set.
    if (!(peintre_.font() == f)) peintre_.setFont(f);
    const QPen plume(VersQColor(Font.Couleur));
    if (!(peintre_.pen() == plume)) peintre_.setPen(plume);
    if (Fond == ModeFond::Opaque && Brush.Style != StylePinceau::Vide)
      peintre_.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), VersQColor(Brush.Couleur));
    peintre_.drawText(x, y + fm.ascent(), s);
    return;
  }
  peintre_.save();
  peintre_.setFont(f);
  peintre_.translate(x, y);
  if (Font.Inclinaison != 0) peintre_.rotate(-Font.Inclinaison / 10.0);
  if (Fond == ModeFond::Opaque && Brush.Style != StylePinceau::Vide)
    peintre_.fillRect(QRect(0, 0, fm.horizontalAdvance(s), fm.height()), VersQColor(Brush.Couleur));
  peintre_.setPen(VersQColor(Font.Couleur));
  peintre_.drawText(0, fm.ascent(), s);
  peintre_.restore();
}

void Canevas::TextRect(const TRect& r, int x, int y, std::string_view texte) {
  peintre_.save();
  peintre_.setClipRect(VersQRect(r), Qt::IntersectClip);
  TextOut(x, y, texte);
  peintre_.restore();
}

int Canevas::TextWidth(std::string_view texte) const { return Metriques().horizontalAdvance(VersQString(texte)); }

namespace {

// What a print font's measures depend on: the fields PoliceImpression reads and the resolutions of
// the device measured on.
struct CleAvances {
  int32_t Hauteur = 0;
  int32_t Resolutions[4] = {};
  uint8_t Style = 0;
  bool operator==(const CleAvances&) const = default;
};

struct HacheCleAvances {
  std::size_t operator()(const CleAvances& c) const {
    uint64_t h = static_cast<uint32_t>(c.Hauteur) * 0x9E3779B97F4A7C15ull;
    for (const int32_t r : c.Resolutions) h = (h ^ static_cast<uint32_t>(r)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ c.Style);
  }
};

CleAvances CleDe(const Police& p, const QPaintDevice& d) {
  CleAvances c;
  c.Hauteur = p.Hauteur;
  c.Resolutions[0] = d.logicalDpiX();
  c.Resolutions[1] = d.logicalDpiY();
  c.Resolutions[2] = d.physicalDpiX();
  c.Resolutions[3] = d.physicalDpiY();
  c.Style = static_cast<uint8_t>((p.Gras ? 1 : 0) | (p.Italique ? 2 : 0) | (p.Souligne ? 4 : 0) | (p.Barre ? 8 : 0) |
                                 (FamilleFixe(p) ? 16 : 0));
  return c;
}

constexpr int32_t kInconnue = INT32_MIN;
constexpr int32_t kNonSommable = INT32_MIN + 1;

// A character drawn as itself: not a control, not the soft hyphen (which shapes to nothing).
bool CaractereSommable(unsigned char octet) {
  const char32_t u = Cp1252VersUnicode(octet);
  return u >= 0x20 && u != 0x7F && !(u >= 0x80 && u < 0xA0) && u != 0xAD;
}

// The parts of one font at one size on one device, in 1/64 of a dot.
struct TableAvances {
  QFont PoliceQt;
  std::optional<QFontMetricsF> Metriques;
  bool Sommable = false;  // the family installed, not a substitute
  std::array<int32_t, 256> Caracteres;
  // What each pair adds to its two characters, by first character (a row once one is seen).
  std::array<std::unique_ptr<std::array<int32_t, 256>>, 256> Paires;
  // Pairs shaped into other than two glyphs (the same at every size of a face): shared by the
  // face's tables.
  std::unordered_map<uint16_t, bool>* Liees = nullptr;
};

struct Avances {
  std::mutex Verrou;
  std::unordered_map<CleAvances, std::unique_ptr<TableAvances>, HacheCleAvances> Tables;
  std::unordered_map<CleAvances, std::unordered_map<uint16_t, bool>, HacheCleAvances> LieesParFace;
  bool Abonne = false;
  // Raised when the font database changes (possibly while a measure is being taken): the tables
  // are emptied at the next measure.
  std::atomic<uint64_t> Generation{0};
  uint64_t GenerationTables = 0;
};

Avances& LesAvances() {
  static Avances a;
  return a;
}

// Enough for every size a print tries; past it the tables start again.
constexpr std::size_t kTablesMax = 512;

int32_t En64(qreal v) { return static_cast<int32_t>(std::lround(v * 64)); }

int32_t Mesure64(TableAvances& t, const QString& s) {
  ++Canevas::MesuresMoteurSommees;
  return En64(t.Metriques->horizontalAdvance(s));
}

TableAvances& TableDe(Avances& a, const Police& police, const QPaintDevice& reference) {
  const CleAvances cle = CleDe(police, reference);
  auto it = a.Tables.find(cle);
  if (it != a.Tables.end()) return *it->second;
  if (!a.Abonne) {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      QObject::connect(app, &QGuiApplication::fontDatabaseChanged, [] { ++LesAvances().Generation; });
      a.Abonne = true;
    }
  }
  if (a.Tables.size() >= kTablesMax) a.Tables.clear();
  auto t = std::make_unique<TableAvances>();
  t->PoliceQt = PoliceImpression(police, reference);
  t->Metriques.emplace(t->PoliceQt, &reference);
  t->Sommable = QFontInfo(t->PoliceQt).family() == t->PoliceQt.family();
  t->Caracteres.fill(kInconnue);
  CleAvances face = cle;
  face.Hauteur = 0;
  t->Liees = &a.LieesParFace[face];
  return *a.Tables.emplace(cle, std::move(t)).first->second;
}

int32_t Caractere(TableAvances& t, unsigned char octet) {
  int32_t& c = t.Caracteres[octet];
  if (c == kInconnue) c = CaractereSommable(octet) ? Mesure64(t, VersQString(std::string_view(reinterpret_cast<const char*>(&octet), 1))) : kNonSommable;
  return c;
}

// Shaped into two glyphs: not a ligature.
bool DeuxGlyphes(const QString& s, const QFont& f) {
  QTextLayout disposition(s, f);
  disposition.beginLayout();
  disposition.createLine();
  disposition.endLayout();
  qsizetype n = 0;
  for (const QGlyphRun& g : disposition.glyphRuns()) n += g.glyphIndexes().size();
  return n == 2;
}

int32_t Paire(TableAvances& t, unsigned char a, unsigned char b, int32_t ca, int32_t cb) {
  auto& rangee = t.Paires[a];
  if (!rangee) {
    rangee = std::make_unique<std::array<int32_t, 256>>();
    rangee->fill(kInconnue);
  }
  int32_t& connue = (*rangee)[b];
  if (connue != kInconnue) return connue;
  const uint16_t cle = static_cast<uint16_t>(a << 8 | b);
  const char deux[2] = {static_cast<char>(a), static_cast<char>(b)};
  const QString s = VersQString(std::string_view(deux, 2));
  auto liee = t.Liees->find(cle);
  if (liee == t.Liees->end()) {
    ++Canevas::MesuresMoteurSommees;
    liee = t.Liees->emplace(cle, !DeuxGlyphes(s, t.PoliceQt)).first;
  }
  connue = liee->second ? kNonSommable : Mesure64(t, s) - ca - cb;
  return connue;
}

}  // namespace

int Canevas::LargeurSommee(std::string_view texte) const {
  if (reference_ == nullptr || texte.empty()) return TextWidth(texte);
  {
    Avances& a = LesAvances();
    const std::lock_guard verrou(a.Verrou);
    if (const uint64_t g = a.Generation.load(); g != a.GenerationTables) {
      a.Tables.clear();
      a.LieesParFace.clear();
      a.GenerationTables = g;
    }
    TableAvances& t = TableDe(a, Font, *reference_);
    int64_t somme = 0;
    int32_t avant = 0;
    bool sommable = t.Sommable;
    for (std::size_t i = 0; sommable && i < texte.size(); ++i) {
      const unsigned char o = static_cast<unsigned char>(texte[i]);
      const int32_t c = Caractere(t, o);
      if (c == kNonSommable) {
        sommable = false;
        break;
      }
      somme += c;
      if (i > 0) {
        const int32_t p = Paire(t, static_cast<unsigned char>(texte[i - 1]), o, avant, c);
        if (p == kNonSommable) {
          sommable = false;
          break;
        }
        somme += p;
      }
      avant = c;
    }
    // Rounded as the font engine rounds a text's advance: to the nearest dot, halves up.
    if (sommable) return static_cast<int>((somme + 32) >> 6);
  }
  ++MesuresMoteurSommees;
  return TextWidth(texte);
}

void Canevas::OublierAvances() { ++LesAvances().Generation; }

int Canevas::TextHeight(std::string_view texte) const {
  (void)texte;
  return Metriques().height();
}

std::size_t Canevas::DebutQuiTient(std::string_view texte, std::size_t maximum, std::string_view suffixe,
                                   int largeur, bool sommee) const {
  maximum = std::min(maximum, texte.size());
  if (maximum == 0) return 0;
  std::string essai;
  auto mesure = [&](std::size_t n) {
    essai.assign(texte.substr(0, n));
    essai.append(suffixe);
    return sommee ? LargeurSommee(essai) : TextWidth(essai);
  };
  auto tient = [&](std::size_t n) { return mesure(n) <= largeur; };
  // The guess: each Windows-1252 byte is one character, whose advance the font gives alone.
  double cumul = 0;  // the guessed width of the n first characters and the suffix
  for (const char c : suffixe) cumul += Avance(static_cast<unsigned char>(c));
  double avance = 0;  // the guessed advance of character n + 1
  std::size_t n = 0;
  while (n < maximum) {
    avance = Avance(static_cast<unsigned char>(texte[n]));
    if (cumul + avance > largeur + 0.5) break;
    cumul += avance;
    ++n;
  }
  // The measures: the first length that does not fit lies above the last that does.
  std::size_t bas = 0, haut = maximum + 1;  // tient(bas) holds (or bas is 0), tient(haut) does not (or haut is past)
  const int largeurN = n >= 1 ? mesure(n) : 0;
  if (n >= 1 && largeurN <= largeur) {
    if (n == maximum) return n;
    // One more character: measured only when the guess, moved by what the measure of n showed
    // (kerning, rounding), leaves it within a fraction of a character of fitting.
    const double suivant = largeurN + avance;
    if (suivant > largeur + std::max(2.0, avance / 4)) return n;
    if (!tient(n + 1)) return n;
    bas = n + 1;
  } else if (n >= 1) {
    haut = n;
  }
  while (haut - bas > 1) {
    const std::size_t milieu = bas + (haut - bas) / 2;
    if (tient(milieu))
      bas = milieu;
    else
      haut = milieu;
  }
  return bas;
}

int Canevas::DrawText(TRect& r, std::string_view texte, unsigned format) {
  const QString s = VersQString(texte);
  int drapeaux = 0;
  if (format & DT_CENTER)
    drapeaux |= Qt::AlignHCenter;
  else if (format & DT_RIGHT)
    drapeaux |= Qt::AlignRight;
  else
    drapeaux |= Qt::AlignLeft;
  if (format & DT_SINGLELINE) {
    drapeaux |= Qt::TextSingleLine;
    if (format & DT_VCENTER)
      drapeaux |= Qt::AlignVCenter;
    else if (format & DT_BOTTOM)
      drapeaux |= Qt::AlignBottom;
    else
      drapeaux |= Qt::AlignTop;
  } else {
    drapeaux |= Qt::AlignTop;
    if (format & DT_WORDBREAK) drapeaux |= Qt::TextWordWrap;
  }
  if (!(format & DT_NOPREFIX)) drapeaux |= Qt::TextShowMnemonic;
  if (format & DT_EXPANDTABS) drapeaux |= Qt::TextExpandTabs;

  const QFont f = PoliceQt();
  const QFontMetrics& fm = Metriques();
  if (format & DT_CALCRECT) {
    const int largeur = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE) ? std::max(1, r.Largeur()) : 1 << 20;
    const QRect mesure = fm.boundingRect(QRect(0, 0, largeur, 1 << 20), drapeaux & ~(Qt::AlignHCenter | Qt::AlignRight |
                                                                                     Qt::AlignVCenter | Qt::AlignBottom),
                                         s);
    r.Right = r.Left + (s.isEmpty() ? 0 : mesure.width());
    r.Bottom = r.Top + (s.isEmpty() ? 0 : mesure.height());
    return r.Hauteur();
  }
  peintre_.save();
  if (!(format & DT_NOCLIP)) peintre_.setClipRect(VersQRect(r), Qt::IntersectClip);
  peintre_.setFont(f);
  if (Fond == ModeFond::Opaque && Brush.Style != StylePinceau::Vide) {
    const QRect occupe = fm.boundingRect(VersQRect(r), drapeaux, s);
    peintre_.fillRect(occupe, VersQColor(Brush.Couleur));
  }
  peintre_.setPen(VersQColor(Font.Couleur));
  QRect trace;
  peintre_.drawText(VersQRect(r), drapeaux, s, &trace);
  peintre_.restore();
  return trace.height();
}

void Canevas::Frame3D(TRect& r, TColor haut, TColor bas, int largeur) {
  const Crayon garde = Pen;
  Pen.Largeur = 1;
  Pen.Style = Qt::SolidLine;
  r.Bottom -= 1;
  r.Right -= 1;
  for (; largeur > 0; --largeur) {
    Pen.Couleur = haut;
    PolyLine({{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}});
    Pen.Couleur = bas;
    PolyLine({{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left - 1, r.Bottom}});
    r = Gonfler(r, -1, -1);
  }
  r.Bottom += 1;
  r.Right += 1;
  Pen = garde;
}

void Canevas::Draw(int x, int y, const QImage& image) { peintre_.drawImage(x, y, image); }

}  // namespace velcor::platform
