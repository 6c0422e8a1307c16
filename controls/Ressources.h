#pragma once
// Pictures of the program read by name (bitmaps, icons, PNG and JPEG pictures alike), and the two
// traversal callbacks shared by the whole program. A missing or unreadable picture is a 2 × 2 one.

#include <QImage>
#include <string>

#include "platform/ui/Couleurs.h"

namespace velcor::controls {

QImage ChargerImageRessource(const std::string& nom);
// The picture flattened on a bitmap of its size filled with the colour, which the caller then
// treats as the bitmap's transparent colour.
QImage DessinerPNGSurBitmap(const QImage& png, platform::TColor couleur);

inline bool AccepterTout() { return true; }
inline int CompterUnElement(int& compteur) {
  ++compteur;
  return 0;
}

}  // namespace velcor::controls
