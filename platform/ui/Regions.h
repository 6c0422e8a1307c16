#pragma once
// Window shapes for borderless top-level windows, built as the other system's regions are (rounded
// rectangles with an elliptic corner of the given width and height, polygons, their union) and set
// on a widget as its mask.

#include <QRegion>
#include <vector>

#include "platform/ui/Canevas.h"

namespace velcor::platform {

// CreateRoundRectRgn(x1, y1, x2, y2, w, h): right and bottom excluded.
QRegion RegionRectangleArrondi(int x1, int y1, int x2, int y2, int largeurCoin, int hauteurCoin);
QRegion RegionPolygone(const std::vector<TPoint>& points);

}  // namespace velcor::platform
