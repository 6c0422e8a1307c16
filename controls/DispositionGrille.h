#pragma once
// The arithmetic of the grid base, apart from any window so that tests drive it directly: the types
// the grids share, the layout that fits a requested number of columns and rows into the grid's
// rectangle (with minimum cell sizes and scroll bars), the separators drawn between cells, the
// handling of a scroll-bar message when the thumb moves by whole cells, and the range of rows or
// columns that meet a painted area.

#include <climits>
#include <cstdint>
#include <vector>

#include "controls/StylesDefilement.h"
#include "platform/ui/Couleurs.h"
#include "platform/ui/Geometrie.h"

namespace velcor::controls {

using platform::TColor;
using platform::TRect;

// A cell: X the column, Y the row, both from 0.
struct TCoordonneeGrille {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  constexpr bool operator==(const TCoordonneeGrille&) const = default;
};
using TGrilleCoord = TCoordonneeGrille;

// A grid's direction takes the scroll-style values: ssHorizontal 1, ssVertical 2.
using TDirectionStyle = TScrollStyle;
using TCadreStyle = TDirectionStyle;
enum TCadreAdjust : std::uint8_t { caBarre, caLeft, caCenter, caRight };
enum TPrioriteAffichage : std::uint8_t { paLignes, paColonnes };
enum TSeparateurGrille : std::uint8_t { ssPlein, ssDemi, ssTiers };
enum TGrilleOption : std::uint8_t { go_NoSelection, go_RowSelection, go_ColSelection, go_Selection };
enum TScrollingOption : std::uint8_t { so_Continu, so_Increments };
enum TEscapeOption : std::uint8_t { es_Clavier, es_ClickAilleurs };
using TEscapeOptions = std::uint8_t;  // bit n for the option n
constexpr TEscapeOptions EnsembleEscape(TEscapeOption o) { return static_cast<TEscapeOptions>(1u << o); }

// What the layout reads of the grid.
struct EntreeDispositionGrille {
  int Largeur = 0, Hauteur = 0;           // the grid
  int Biseaux = 0;                        // B: the widths of the bevels that are drawn
  int LargeurTitreLignes = 30;            // Wt
  int HauteurTitreColonnes = 41;          // Ht
  int ColCount = 6, RowCount = 20;
  int VisibleCol = 6, VisibleRow = 6;     // as requested
  int MinColWidth = 0, MinRowHeight = 0;
  int MargeDroite = 0, MargeBasse = 0;
  int LargeurBarreVerticale = 17;         // the vertical bar's width
  int HauteurBarreHorizontale = 17;       // the horizontal bar's height
  TCadreStyle CadrePrioritaire = ssHorizontal;
};

// What the layout decides. When `Complete` is false the layout stopped with the container hidden
// and the frames and cell sizes beyond the step it reached are not to be applied.
struct DispositionGrille {
  bool Complete = false;
  bool ConteneurVisible = false;
  TRect Conteneur;
  bool BarreHorizontale = false, BarreVerticale = false;
  int ColWidth = 0, RowHeight = 0;
  int VisibleCol = 0, VisibleRow = 0;     // effective
  int LargeurSurface = 0, HauteurSurface = 0;
  TRect CadreColonnes, CadreLignes;       // placed frames (their thickness kept)
};

// `ColWidth` and `RowHeight` are those before the layout: they are kept when the layout stops early.
DispositionGrille CalculerDispositionGrille(const EntreeDispositionGrille& e, int colWidth, int rowHeight);

// The kind of the separator above a row (below a column) by the rhythm of the logical lines.
TSeparateurGrille SeparateurParRythme(int indice, int cellulesParGroupe);

// One line of the separators, end point excluded as the platform draws lines.
struct TraitSeparateur {
  int X1, Y1, X2, Y2;
  TColor Couleur;
  constexpr bool operator==(const TraitSeparateur&) const = default;
};

// The lines of one separator at `position` (y between rows, x between columns) across a surface of
// `longueur` pixels, in cells of `pas` pixels along it; dashes outside [depuis, jusqua) are left out.
void TracerSeparateur(std::vector<TraitSeparateur>& traits, bool entreLignes, TSeparateurGrille genre, int position,
                      int longueur, int pas, TColor couleurLignes, bool cell3D, int depuis = INT_MIN,
                      int jusqua = INT_MAX);

// A scroll-bar message and the platform's handling of it when the thumb moves by whole cells.
enum class MessageDefilement { Ligne, Page, Piste, PisteRelachee, Debut, Fin, FinDefilement };
struct ReponseDefilement {
  bool Traite = false;          // handled (by the platform, or with the position below)
  bool PositionFixee = false;   // the position to set instead of the message's
  int Position = 0;
};
ReponseDefilement TraiterMessageDefilement(std::uint8_t option, MessageDefilement message, int positionMessage,
                                           int positionBarre, int increment);

// The indices 0..nombre-1 of the cells [origine + i × pas, origine + (i + 1) × pas) that meet
// [debut, fin); Premier > Dernier when none.
struct PlageCellules {
  int Premier = 0, Dernier = -1;
};
PlageCellules CellulesDansIntervalle(int debut, int fin, int origine, int pas, int nombre);

// The smallest rectangle containing both.
TRect UnionRectangles(const TRect& a, const TRect& b);

}  // namespace velcor::controls
