#pragma once
// The footnotes of the printed grids: a course block whose content does not fit even at the
// minimum size shows "(n)" and its content becomes footnote n of its grid. Numbers run per grid
// from the store's counter (restarted at 1 for every grid by the printable), an identical content
// getting the number it already has. A footnote is printed as its number item "(n) ", its content
// items (the first of kind 1) and the closing " ; ", with " - " before an item of kind 2 and ", "
// before one of kind 3; the HTML form goes to the web publication.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Canevas.h"
#include "reports/engine/OptionsImpression.h"
#include "reports/grid/FormatteurContenu.h"

namespace velcor::rapports {

class TRenvoisCoursImp;

// A footnote block: its rectangle, cut into lines of one height, with the number column at its
// left (as wide as TexteNumeroMax) and the text column after it.
struct TZoneRenvois {
  platform::TRect Rect;
  int32_t LargeurNumero = 0;
  int32_t HauteurLigne = 1;
  int32_t NombreLignes() const { return HauteurLigne > 0 ? Rect.Hauteur() / HauteurLigne : 0; }
  int32_t HautLigne(int32_t ligne) const { return Rect.Top + ligne * HauteurLigne; }
};

class TRenvoisCoursGrille {
 public:
  TRenvoisCoursGrille(TRenvoisCoursImp& store, std::string titre) : Titre(std::move(titre)), store_(store) {}

  // The number of that content in the grid, a new one from the store when it has none.
  uint32_t NumeroPour(const TypeInfosCours& items);
  std::vector<uint32_t> ListerNumeros() const;
  // PremierNumero + count - 1; 0 without footnotes.
  uint32_t DernierNumero() const;
  int32_t Nombre() const { return static_cast<int32_t>(contenus_.size()); }
  // The items of footnote n as printed (number, content with its first item of kind 1, closing);
  // empty when n is not numbered here.
  TypeInfosCours ItemsRenvoi(uint32_t n) const;
  // Its width on one line in the font's name and that height, separators included.
  int32_t LargeurRenvoi(uint32_t n, platform::Canevas& c, int32_t hauteur) const;
  // On one line from the rectangle's left, each part vertically centred; the canvas font is
  // restored, the text black meanwhile.
  void DessinerRenvoiLigne(uint32_t n, platform::Canevas& c, int32_t hauteur, const platform::TRect& r) const;
  // Footnote n written in the zone from that line, item by item: the number in the number column,
  // the first content item in the text column shortened with "." to the room left, each further
  // separator and item after it, on the next line's text column when it would pass the right edge.
  // Answers the last line used; with `mesure` nothing is drawn. The canvas's font and clipping are
  // restored.
  int32_t EcrireRenvoi(uint32_t n, platform::Canevas& c, const TZoneRenvois& zone, int32_t hauteur, int32_t ligne, bool mesure) const;
  // The lines it takes after the first (0 for a footnote on one line).
  int32_t NombreLignesRenvoi(uint32_t n, platform::Canevas& c, const TZoneRenvois& zone, int32_t hauteur, int32_t ligne) const {
    return EcrireRenvoi(n, c, zone, hauteur, ligne, true) - ligne;
  }
  // The title in bold, followed by " " and the continuation text when asked, wrapped at blanks to
  // the zone's width (a word too wide shortened with "."), one text line per block line, each
  // centred in its line: the footnotes start on the next line, which a title centred on its
  // line's lower edge would overlap.
  std::vector<std::string> LignesTitre(platform::Canevas& c, const TZoneRenvois& zone, int32_t hauteur, bool suite) const;
  // Draws them from `ligne`, which is left on the last one.
  void ImprimerTitre(platform::Canevas& c, const TZoneRenvois& zone, int32_t hauteur, int32_t& ligne, bool suite) const;
  // The HTML table row of footnote n.
  void RenvoiEnHtml(uint32_t n, std::string& html) const;

  std::string Titre;
  uint32_t PremierNumero = 0;
  uint32_t NumeroAImprimer = 1;

 private:
  TRenvoisCoursImp& store_;
  std::map<uint32_t, TypeInfosCours> contenus_;
};

class TRenvoisCoursImp {
 public:
  void Vider();
  uint32_t NouveauNumero() { return prochain_++; }
  void RemettreNumeroAUn() { prochain_ = 1; }
  TRenvoisCoursGrille* RenvoisDe(uint32_t entree) const;
  TRenvoisCoursGrille& Creer(uint32_t entree, const std::string& titre);
  // The next number goes back to the grid's first; its footnotes are dropped.
  void Retirer(uint32_t entree);
  // The smallest entry holding footnotes, 0 when none.
  uint32_t PremiereGrilleEnAttente() const;
  // "(" and as many "8" as the largest number has digits, then ") "; "() " without footnotes.
  std::string TexteNumeroMax() const;

 private:
  std::map<uint32_t, std::unique_ptr<TRenvoisCoursGrille>> grilles_;
  uint32_t prochain_ = 1;
};

// A footnote block filled with the waiting footnotes: all grids one after the other, a blank line
// between two (entree 0), or only the grid of that entry. A grid whose next footnote does not fit
// what is left continues in the next block under its title and the continuation text. When a
// title and one footnote can never fit a block, `confirmerInterruption` is asked once per run
// (`avertissementAffiche`): true stops the print (EExceptionImpressionInterruption); otherwise
// the overflow is clipped, or, when even the title does not fit, the grid's footnotes are dropped.
// The question of the program's message box: true when the user answers Yes (stop).
bool ConfirmerInterruptionRenvois();
// Without `confirmerInterruption`, the program's message box asks.
void ImprimerRenvoisBloc(TRenvoisCoursImp& store, platform::Canevas& c, const TZoneRenvois& zone, int32_t hauteur,
                         uint32_t entree, bool& avertissementAffiche, const std::function<bool()>& confirmerInterruption);

// The footnotes of a grid written under it in the first `lignes` lines of the zone (one text
// column): one after the other, each on one line in that font height, `blanc` apart; a footnote
// that does not fit what is left of a line starts the next one, and one wider than a whole line
// overflows it. False when they need more lines than that (the rest is not drawn).
bool ImprimerRenvoisSousGrille(const TRenvoisCoursGrille& renvois, platform::Canevas& c, const TZoneRenvois& zone,
                               int32_t hauteur, int32_t lignes, int32_t blanc);

// The footnotes of the entries from the first to the last value of `entrees` (every entry in
// between) as an HTML table, each grid's footnotes then dropped; empty when none had any.
void RenvoisEnHtml(TRenvoisCoursImp& store, const std::vector<uint32_t>& entrees, bool avecTitres,
                   const TPoliceImpression& police, std::string& html);

}  // namespace velcor::rapports
