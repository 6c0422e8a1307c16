#pragma once
// The presence weeks of list rows, drawn by a pool of 61 read-only week-set editors lent to the
// cells of a list: editor n shows the current resource's presence weeks in cell n, and editor 0
// also serves as the heading of the presence column (months over the weeks). Nothing is shown while
// the presence cache is rebuilt or when no cache is attached (courses/DomainesPresence.h).
//
// What an editor is given is decided by `ReglagesDomaineDePresence` and `ReglagesDomaineEnTete`,
// plain functions over the cache and the base's first date that a test drives without a window;
// the pool only applies their answer to its editors.
//
// The editors are widgets, so they can only exist while the application object does: the pool is
// made by `CreerAffichagesDomaines` (the displays make it when it is missing) and freed by
// `DetruireAffichagesDomaines` (also when the application is about to quit). A list screen detaches
// the editors before it goes (`DetacherAffichagesDomaines`); an editor freed with its parent all the
// same is noticed and made again.

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "controls/EtatDomaine.h"
#include "controls/VCLEdDom.h"
#include "foundation/TableModules.h"

class QPainter;
class QWidget;

namespace velcor::controls {

inline constexpr int kNombreAffichagesDomaines = 61;

// Colours of a presence cell (class-library values): weeks present, background, weeks absent.
inline constexpr TColor kCouleurSelectionPresence = 0xFFFF00;
inline constexpr TColor kCouleurFondPresence = 0xFFFFFF;
inline constexpr TColor kCouleurNonSelectionPresence = 0x808080;

// What one editor of the pool is given.
struct TReglagesAffichageDomaine {
  TRect Bornes;
  bool EnTete = false;       // the column's heading: month information, no value
  D Valeur;                  // a cell's presence weeks (empty without an entry)
  std::string PremierJour;   // the base's first date as a short date
};

// A cell: nothing while a rebuild runs, without a cache or for an index outside 0..60; else the
// rectangle and the current resource's presence weeks.
std::optional<TReglagesAffichageDomaine> ReglagesDomaineDePresence(const TRect& cellule, int index);
// The heading: nothing while a rebuild runs or without a cache; else the rectangle less its top
// three pixels.
std::optional<TReglagesAffichageDomaine> ReglagesDomaineEnTete(const TRect& cellule);

// ---- The pool --------------------------------------------------------------------------------

void CreerAffichagesDomaines();
void DetruireAffichagesDomaines();
// Takes the 61 editors out of their parents (hidden, parentless).
void DetacherAffichagesDomaines();
// Editor n of the pool; nullptr outside 0..60 or when the pool is not made.
TCustomDomaine* AffichageDomaine(int index);

// Shows the current resource's presence weeks in the cell: editor `index`, put in `parent`, with the
// hint routine for its cells.
void AfficherDomaineDePresence(const TRect& cellule, int index, const TChaineCelluleEvent& bulle, QWidget* parent);
// Shows editor 0 as the presence column's heading in `parent`.
void AfficherDomaineEnTete(const TRect& cellule, QWidget* parent);
// The same drawn by a list's cell painter on its painter: the editor is set off screen and drawn
// at the cell's place, so no widget is moved over the list while it paints.
void PeindreDomaineDePresence(QPainter& p, const TRect& cellule, int index);
void PeindreDomaineEnTete(QPainter& p, const TRect& cellule);
// The week under x in a cell that PeindreDomaineDePresence drew (0 outside the strip's weeks).
int SemaineDePresenceEn(const TRect& cellule, int x);

// The controls folder's units and its chain (the placement folder's, then this table). Its one unit
// gives the presence rebuild the wait window and frees the pool at the end.
std::span<const DescriptionModule> ModulesControles();
ChaineDemarrage DemarrageControles();

}  // namespace velcor::controls
