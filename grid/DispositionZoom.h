#pragma once
// The arithmetic of the zoom window, without widgets: which layouts a screen width allows, the
// minimum line height of its grids by layout and cells per line, where its one to four grids stand
// in its panel, and the title of a grid. The window (`FicheZoom`) applies what this computes.
//
// Layouts: 0 one grid; 1 two side by side; 2 three (grid 1 on the left at full height, grids 2 and 3
// stacked on the right); 3 four (two by two).

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Geometrie.h"

inline constexpr int kNombreGrillesZoom = 4;

// The number of grids a layout shows (1 to 4).
int32_t NombreGrillesDisposition(int32_t disposition);

// The key of the message that refuses a layout on a screen of that width; empty when allowed.
// 640 pixels wide: one grid only; 800: at most two.
std::string RefusDispositionZoom(int32_t largeurEcran, int32_t disposition);

// The minimum line height of the zoom grids for a layout, the work area's width class and the base's
// cells per line (1, 2, 4 or 6); 0 for any other count, which leaves the height unchanged.
int32_t HauteurMinimaleLigneZoom(int32_t disposition, int32_t classeLargeur, int32_t cellulesParLigne);

// Where the grids stand in a panel of that size whose unplaced-courses button's top is `hautBouton`:
// the rectangles of grids 1 to 4 (empty for a hidden grid).
std::array<velcor::platform::TRect, kNombreGrillesZoom> RectanglesGrillesZoom(int32_t disposition, int32_t largeur,
                                                                          int32_t hauteur, int32_t hautBouton);

// " " + the text of "EcrAffGrilleZoomEmploiDuTempsDe" + " " + the name, its leading blanks removed.
std::string TitreGrilleZoom(const std::string& nom);
