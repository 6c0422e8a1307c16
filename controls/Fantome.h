#pragma once
// `TFantome`: the single borderless, always-on-top window that follows the mouse during drags in lists
// and shows the per-cell hints of the week-set editors. At most one exists, reached through `Fantome`.
// A shaped ghost is a rounded rectangle, with a tail on one side for a balloon, set as the window's
// mask; its placement keeps it on the monitor nearest to the pointer. Placement is computed by
// `CalculerPlacementFantome`, a plain function of the ghost's state and the screens' rectangles.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <string>

#include "platform/ui/Canevas.h"

namespace velcor::controls {

using platform::TColor;

// What a list or an editor gives the ghost it asks for.
struct ProprietesFantome {
  bool Forme = false;        // shaped ghost asked for
  bool Texte = false;        // text ghost (multi-line)
  bool Suppression = false;  // the drag deletes
  int LargeurColonne = 64;   // default column width
  int HauteurLigne = 24;     // default row height
  platform::Police Police;
  platform::Pinceau Brush;
  platform::Crayon Pen;
};

class TFantome : public QWidget {
 public:
  TFantome();

  std::string Caption;
  TColor Color = platform::clBtnFace;
  platform::Police Font;
  platform::Pinceau Brush;
  platform::Crayon Pen;
  bool MultiLigne = false;
  bool Bulle = false;        // balloon with a tail
  bool SuitDessous = false;  // stands below the pointer, else above it
  bool Forme = false;        // shaped: rounded region, placement on the nearest monitor
  bool QueueADroite = false;

  // Sizes a multi-line or balloon ghost to its caption (the measure uses the present width) and
  // rebuilds the shape; called by the placement routines and before painting.
  void Ajuster();
  // The shape of a shaped ghost of the given size.
  static QRegion RegionFantome(int largeur, int hauteur, bool bulle, bool queueADroite);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ReconstruireRegion();
  bool regionAReconstruire_ = true;
};

// The one ghost of the program, none when no ghost exists.
extern TFantome* Fantome;

TFantome* CreerFantomeListe(const ProprietesFantome& liste);
TFantome* CreerFantomeBulle(const ProprietesFantome& liste);
// For a week-set editor: its height, the height of its month strip and its title font.
TFantome* CreerFantomeDomaine(int hauteurEditeur, int hauteurBandeMois, const platform::Police& policeTitre);
void PlacerFantome(QPoint point, bool ajuster);
// Yellow with black text while the pointer is inside the control, red with white text otherwise.
void PlacerFantomeCible(QPoint point, QPoint pointeur, int largeurControle, int hauteurControle);
void DetruireFantome();

struct PlacementFantome {
  QPoint Position;
  bool QueueADroite = false;
};
// `moniteur`: the monitor nearest to the point; `bureau`: the whole desktop.
PlacementFantome CalculerPlacementFantome(bool forme, bool bulle, bool suitDessous, bool queueADroite, QSize taille,
                                          QPoint point, bool ajuster, const QRect& moniteur, const QRect& bureau);

}  // namespace velcor::controls
