#pragma once
// Rectangles as the class library gives them: left, top, right, bottom, the right and bottom edges
// excluded. `VersQRect` and `DepuisQRect` are the crossings to Qt's rectangles (x, y, width, height).

#include <QRect>

namespace velcor::platform {

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr int Largeur() const { return Right - Left; }
  constexpr int Hauteur() const { return Bottom - Top; }
  constexpr bool operator==(const TRect&) const = default;
};

constexpr TRect Rect(int gauche, int haut, int droite, int bas) { return TRect{gauche, haut, droite, bas}; }

// InflateRect: a negative amount shrinks the rectangle on both sides.
constexpr TRect Gonfler(TRect r, int dx, int dy) { return TRect{r.Left - dx, r.Top - dy, r.Right + dx, r.Bottom + dy}; }
// Whether two rectangles share at least one pixel (an empty one meets nothing).
constexpr bool SeRencontrent(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}
constexpr TRect Decaler(TRect r, int dx, int dy) { return TRect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

inline QRect VersQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Largeur(), r.Hauteur()); }
inline TRect DepuisQRect(const QRect& r) { return TRect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

}  // namespace velcor::platform
