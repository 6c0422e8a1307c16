#pragma once
// The footnotes of the printed grids: a course block whose content does not fit even at the
// minimum size shows "(n)" and its content becomes footnote n of its grid. Numbers run per grid
// from the store's counter (restarted at 1 for every grid by the printable), an identical content
// getting the number it already has. A footnote is printed as its number item "(n) ", its content
// items (the first of kind 1) and the closing " ; ", with " - " before an item of kind 2 and ", "
// before one of kind 3; the HTML form goes to the web publication.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Canevas.h"
#include "reports/engine/OptionsImpression.h"
#include "reports/grid/FormatteurContenu.h"

namespace velcor::rapports {

class TRenvoisCoursImp;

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

// The footnotes of the entries from the first to the last value of `entrees` (every entry in
// between) as an HTML table, each grid's footnotes then dropped; empty when none had any.
void RenvoisEnHtml(TRenvoisCoursImp& store, const std::vector<uint32_t>& entrees, bool avecTitres,
                   const TPoliceImpression& police, std::string& html);

}  // namespace velcor::rapports
