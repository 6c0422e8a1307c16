#pragma once
// The content of a printed course block: text items (subject, teachers, groups, rooms...) fitted
// into the block's rectangle, whose corners may already hold hour labels and a session number.
// The formatter looks for the largest font height at which the items fit: it lays them out in
// lines (one line per group of items at first), shrinks the height by the exact ratio of the
// overflow, keeps lines clear of the corner labels, and tries other cuts of the lines (splitting
// the longest, joining the shortest pair) for a larger font. When nothing fits at the minimum
// size the block shows its footnote number "(n)", or "..." without footnotes.
//
// Heights are character heights in the canvas's pixels; the canvas's font name is the content's.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Canevas.h"
#include "reports/engine/OptionsGrille.h"
#include "reports/engine/OptionsImpression.h"

namespace velcor::rapports {

// One text item of a block or a footnote. Kinds: 2 starts a new group (printed after " - " when
// something precedes it), 3 continues the previous item's group (after ", "); in footnotes also 0
// the number, 1 the first item (no separator), 4 the closing " ; ".
struct TypeInfoCours {
  std::string Texte;
  TFontStyles Style = 0;
  uint8_t Genre = 2;
  bool operator==(const TypeInfoCours&) const = default;
};
using TypeInfosCours = std::vector<TypeInfoCours>;
inline constexpr uint8_t kInfoNumero = 0, kInfoPremiere = 1, kInfoNouveauGroupe = 2, kInfoMemeGroupe = 3, kInfoFin = 4;

// The labels already drawn in the corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
// (0 x 0 when none).
struct TailleCoin {
  int32_t Largeur = 0, Hauteur = 0;
};
using TypeTaillesCoins = TailleCoin[4];

struct TypeSolutionFormatImp {
  int32_t Hauteur = 0;  // 0: no solution
  std::vector<platform::TPoint> Positions;
};

// What the formatter takes from the grid printable and its options, in pixels.
struct TParametresFormatteur {
  int32_t HauteurSouhaitee = 0, HauteurMin = 0;  // of the options' `Police`
  int32_t HauteurMinRenvoi = 1;                  // 1 point: the footnote marker's floor
  int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;  // text margins
  bool AutoriserTassementGouttieres = false;
  int32_t MargesHorairesDansCours = 0;
  bool AvecRenvois = false;  // `GestionRenvois` other than impRenvoisAucun
  // The footnote number of a content in the current grid.
  std::function<uint32_t(const TypeInfosCours&)> NumeroRenvoi;
};
// The parameters of a printable's options at the report's resolutions.
TParametresFormatteur ParametresFormatteur(const TOptionsImprimable& options, const TOptionsImprimableGrille& grille,
                                           const TResolutionsImp& resolutions);

class TFormatteurContenu {
 public:
  TFormatteurContenu(platform::Canevas& canevas, const TParametresFormatteur& parametres, const TypeTaillesCoins& coins,
                     const platform::TRect& rectangle);

  // Finds a layout and draws it, or the footnote marker.
  void Formater(const TypeInfosCours& items);
  void Dessiner(const TypeInfosCours& items, const TypeSolutionFormatImp& solution);
  // "(n)", or "..." for 0, down to the marker's floor; whether it was drawn.
  bool DessinerRenvoi(uint32_t numero);

  // The layout of the largest height at or above the minimum (height 0 when none).
  TypeSolutionFormatImp ChercherSolution(const TypeInfosCours& items, int32_t minimum);
  // For the tests and the benchmark: how many times items were measured.
  int64_t Mesures() const { return mesures_; }
  // The rectangle less the text margins.
  const platform::TRect& Rectangle() const { return rect_; }

  // One Boolean per item: true when it continues the previous item's line.
  using LiensLignes = std::vector<bool>;
  static LiensLignes LignesInitiales(const TypeInfosCours& items);
  // Splits the longest line near its middle, or joins the shortest pair of lines; false when
  // nothing can be changed.
  static bool CouperLigne(const TypeInfosCours& items, LiensLignes& liens, bool couper);

 private:
  // 0 placed, 1 too wide, 2 too tall, 3 against a corner.
  int32_t Disposer(const TypeInfosCours& items, const LiensLignes& liens, TypeSolutionFormatImp& solution, bool& coupeHauteur,
                   bool& coupeLargeur, int32_t minimum, int32_t depart);
  TypeSolutionFormatImp EssayerCoupures(const TypeInfosCours& items, const LiensLignes& initiales, bool couper, int32_t minimum);
  void Police(int32_t hauteur, TFontStyles style);
  // The items' widths and heights and the blank's width at one height: measured once per height
  // for a content, whatever the line cuts tried at it.
  struct Mesure {
    int32_t Hauteur = 0;
    int32_t Blanc = 0;
    std::vector<int32_t> Largeurs, Hauteurs;
  };
  const Mesure& Mesurer(const TypeInfosCours& items, int32_t hauteur);

  platform::Canevas& c_;
  TParametresFormatteur p_;
  TailleCoin coins_[4];
  platform::TRect rect_;
  int64_t mesures_ = 0;
  const TypeInfosCours* mesures_items_ = nullptr;
  std::vector<Mesure> cache_;
};

}  // namespace velcor::rapports
