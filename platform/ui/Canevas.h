#pragma once
// A class-library canvas over a QPainter: pen, brush and font as plain values, the background mode,
// and the drawing calls the controls use, with the Windows conventions kept (line ends excluded,
// text placed by its top-left corner, formatted text drawing with its DT_ flags, 3-D frames).
// Texts are Windows-1252 bytes; the canvas converts them at the boundary.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Couleurs.h"
#include "platform/ui/Geometrie.h"

namespace velcor::platform {

// Formatted text drawing flags.
inline constexpr unsigned DT_TOP = 0x0000;
inline constexpr unsigned DT_LEFT = 0x0000;
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;
inline constexpr unsigned DT_BOTTOM = 0x0008;
inline constexpr unsigned DT_WORDBREAK = 0x0010;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_EXPANDTABS = 0x0040;
inline constexpr unsigned DT_NOCLIP = 0x0100;
inline constexpr unsigned DT_CALCRECT = 0x0400;
inline constexpr unsigned DT_NOPREFIX = 0x0800;

struct TPoint {
  int X = 0;
  int Y = 0;
};

struct Crayon {
  TColor Couleur = clBlack;
  int Largeur = 1;
  Qt::PenStyle Style = Qt::SolidLine;
};

enum class StylePinceau { Plein, Vide, DiagonaleCroisee };

struct Pinceau {
  TColor Couleur = clWhite;
  StylePinceau Style = StylePinceau::Plein;
};

struct Police {
  std::string Nom = "MS Sans Serif";
  int Hauteur = 11;  // character height in pixels (the class library's negative Height)
  bool Gras = false;
  bool Italique = false;
  bool Souligne = false;
  bool Barre = false;
  bool Fixe = false;      // fixed pitch asked for
  int Inclinaison = 0;    // escapement, tenths of a degree counter-clockwise
  TColor Couleur = clWindowText;

  // The screen rule: the height is the character height whatever its sign; hinted, not smoothed.
  QFont VersQFont() const;
  bool operator==(const Police&) const = default;
};

// The print rule, for fonts on a printer's pages: the height follows the other system's sign rule
// (negative: the character height, -50 is a character 50 dots high; positive: the cell height,
// ascent plus descent; 0: 10 points of the reference), the glyphs are unhinted so that widths grow
// with the height as on the printer, and the size is in dots of `reference`.
QFont PoliceImpression(const Police& police, const QPaintDevice& reference);

enum class ModeFond { Opaque, Transparent };

class Canevas {
 public:
  explicit Canevas(QPainter& peintre) : peintre_(peintre) {}

  Crayon Pen;
  Pinceau Brush;
  Police Font;
  ModeFond Fond = ModeFond::Opaque;

  QPainter& Peintre() { return peintre_; }

  // Makes this a print canvas: its fonts follow the print rule (`PoliceImpression`) and are measured
  // on `reference` (the printer, or a device of its resolution), never on the painter's device.
  // nullptr goes back to the screen rule.
  void DefinirReferenceImpression(const QPaintDevice* reference);
  const QPaintDevice* ReferenceImpression() const { return reference_; }
  // The canvas font as Qt draws it, and its metrics on the device text is measured on.
  QFont PoliceQt() const;
  const QFontMetrics& Metriques() const;

  void FillRect(const TRect& r);
  // A one-pixel frame in the brush colour.
  void FrameRect(const TRect& r);
  void MoveTo(int x, int y) { position_ = {x, y}; }
  // The end point is not drawn.
  void LineTo(int x, int y);
  void PolyLine(const std::vector<TPoint>& points);
  // Outline with the pen, inside with the brush; right and bottom edges excluded.
  void Rectangle(const TRect& r);
  void Polygon(const std::vector<TPoint>& points);
  void Pixel(int x, int y, TColor couleur);

  // Text with its top-left corner at (x, y); the background behind it is filled when the mode is
  // opaque and the brush is not empty. On a print canvas, a text that is not turned leaves the
  // painter's font and pen set to its own.
  void TextOut(int x, int y, std::string_view texte);
  // The same, clipped to the rectangle.
  void TextRect(const TRect& r, int x, int y, std::string_view texte);
  int TextWidth(std::string_view texte) const;
  // What TextWidth gives on a print canvas, summed instead of shaped: printer fonts are unhinted,
  // so a text's advance is its characters' advances plus what each pair of neighbours adds
  // (kerning), in 1/64 of a dot, rounded once for the whole text. Each character's and each
  // pair's part is measured once for a font, size and device and kept for the program's run, so
  // a text tried at many sizes (the fitting loops) is shaped by no one. A text with a character
  // that is not drawn as itself (controls, soft hyphen) or a pair shaped into other than two
  // glyphs (ligatures), and any text off a print canvas or in a family other than the one
  // installed, is measured as TextWidth measures it.
  int LargeurSommee(std::string_view texte) const;
  // How many texts, characters and pairs the font engine shaped for LargeurSommee.
  static inline std::atomic<uint64_t> MesuresMoteurSommees{0};
  // Forgets the kept parts (the font database changes them); also done when fonts are installed
  // or added.
  static void OublierAvances();
  int TextHeight(std::string_view texte) const;
  // The longest beginning of the text, of at most `maximum` bytes, whose width once followed by
  // the suffix is at most `largeur`: its length, 0 when not even one byte fits. Widths are taken
  // to grow with the beginning's length: a guess from the characters' advances, then one or two
  // measures (more only when the guess was off), instead of one measure per byte given up. With
  // `sommee`, the measures are LargeurSommee's (the same widths).
  std::size_t DebutQuiTient(std::string_view texte, std::size_t maximum, std::string_view suffixe, int largeur,
                            bool sommee = false) const;

  // Formatted text drawing. Answers the height of the drawn text; with DT_CALCRECT draws nothing and
  // sets the rectangle's right and bottom to the text's extent.
  int DrawText(TRect& r, std::string_view texte, unsigned format);

  // Frame3D: `largeur` lines, top-left in `haut`, bottom-right in `bas`; the rectangle shrinks by it.
  void Frame3D(TRect& r, TColor haut, TColor bas, int largeur);

  void Draw(int x, int y, const QImage& image);

 private:
  QPen PlumeQt() const;
  void MettreAJourPolice() const;
  TPoint position_;
  QPainter& peintre_;
  const QPaintDevice* reference_ = nullptr;
  // The last font converted and its metrics: texts are measured far more often than fonts change.
  mutable bool policeValide_ = false;
  mutable Police policeConvertie_;
  mutable std::optional<QFont> policeQt_;  // made when first converted: a default font costs a lock of the application's font
  mutable std::optional<QFontMetrics> metriques_;
  // The advance of each Windows-1252 character alone in that font, measured when first needed
  // (negative: not yet), for the guesses of DebutQuiTient.
  mutable std::optional<QFontMetricsF> metriquesF_;
  mutable std::array<double, 256> avances_;
  double Avance(unsigned char octet) const;
};

// The font families of the other system are drawn with one family we install, so that drawings
// are the same on every machine. Called once at start-up, before any window exists.
void InstallerPolices();
inline constexpr const char* kFamilleSubstitution = "DejaVu Sans";

}  // namespace velcor::platform
