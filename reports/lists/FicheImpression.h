#pragma once
// The frame every report screen is built on: the launcher with its error text, the print panel's
// logic given the screen's report, print number and first-use defaults (the panel keeps the choice
// of elements with its three counts and its settings per print number), the screen's own option
// bytes in the same record, the print-row table made and freed per run, and the run itself:
// measure, fill under the wait window, prepare the pages, preview or print, with the bands and the
// table freed on every exit.
//
// A screen derives from `TFicheImpression` and supplies what is its own: the refusal of an empty
// report (`FormCreate`), its first-use defaults (`InitialiserLesParametres`), its counts
// (`DonnerNombres`), its option bytes (read and written at offsets 1004 on of its record of the
// print-settings table), its report values before the measure, its print row and fill, its cells.
// The settings and the choice of elements are the print panel's (reports/lists/QRVCLImprimante.h):
// the screen's own panel logic until its window attaches the widget's. The logic has no widget of
// its own: the window (FenetreFicheImpression.h) shows the panel and forwards its buttons.
//
// Print-row table: a record table of the screen's row size whose records begin with the 32-bit row
// number, the key of its only index (1, unique); rows are numbered from 1 in the order they are
// appended, so index 1 gives the print order.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/TexteCourt.h"
#include "reports/lists/QRVCLImprimante.h"
#include "reports/lists/QRVCLReport.h"

namespace velcor::listes {

class TQRVCLListeParametrable;

// The sides and text placements the report screens' cells use most.
inline constexpr uint8_t kCotesCellule = kBordHaut | kBordDroit | kBordBas | kBordGauche;

// The text a screen's `FormCreate` leaves when there is nothing to print; empty otherwise.
extern std::string TexteErreurImpression;

// A short-string field of a print row (a length byte and the characters), read, and written cut to
// the field's capacity.
template <std::size_t N>
std::string LireChamp(const uint8_t (&champ)[N]) {
  return texte_court::Lire(champ, static_cast<int32_t>(N - 1));
}
template <std::size_t N>
void EcrireChamp(uint8_t (&champ)[N], const std::string& texte) {
  texte_court::Ecrire(champ, static_cast<int32_t>(N - 1), texte);
}

// The count texts of a panel's detail line: "2 classes - 1 TD - 3 options", empty counts left out.
std::string TexteDetailRessources(int32_t groupes, int32_t classes, int32_t parties, int32_t options);

class TFicheImpression;
// Creates the screen (its `FormCreate` runs); when it left `TexteErreurImpression`, shows that text
// under "SupImpressionImpressionImpossible" and does not show the screen; otherwise shows it
// modally through `montrer` and frees it. With `requeteSeule` only answers. Answers 1.
int32_t LancerFicheImpression(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpression>()>& creer,
                              const std::function<void(TFicheImpression&)>& montrer);

// The cell conventions of the report screens, for the cell routines. Heading: black bold on silver,
// the long caption when its width fits the cell less two "i", else the short one, shortened with
// ".", centred, four sides framed. Text: black normal, shortened with ".", the DrawText flags given
// (4 names and codes, 6 numbers, 5 marks), framed. Colour: the cell filled with it, framed.
// Picture: white, framed, the picture in the centred square of 0.875 of the cell.
void DessinerTitreColonne(TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r,
                          const std::string& court, const std::string& long_);
void DessinerTexteColonne(TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r, const std::string& texte,
                          unsigned format);
void DessinerCouleurColonne(TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r, platform::TColor couleur);
void DessinerImageColonne(TQRVCLBande& bande, platform::Canevas& c, const platform::TRect& r, const QImage& image,
                          platform::TColor fond = platform::clWhite);

// The printed columns of a column list (identifier and width in the column chooser's units, in
// print order) that fit a zone of that many millimetres: a column of width w takes (w + 1) units
// of `millimetresParUnite`; they are taken from the left while the widths before stay below the
// zone, the last one cut to the rest of the zone when it overflows. Widths in tenths of a
// millimetre. The chooser's units: the 190 mm of a portrait A4 zone over 399 of them.
inline constexpr double kMillimetresParUniteChoix = 190.0 / 399.0;
struct ColonneImprimable {
  std::string Identifiant;
  double Largeur = 0;
};
std::vector<ColonneImprimable> ColonnesImprimables(const std::vector<std::pair<std::string, int32_t>>& colonnes,
                                                   double zone, double millimetresParUnite = kMillimetresParUniteChoix);

class TFicheImpression {
 public:
  TFicheImpression(uint32_t numeroImpression, int32_t tailleLigne);
  virtual ~TFicheImpression();
  TFicheImpression(const TFicheImpression&) = delete;
  TFicheImpression& operator=(const TFicheImpression&) = delete;

  // The screen that a run is printing (the cell routines draw from it), nil between runs.
  static TFicheImpression* EnImpression;

  // ---- What each screen sets
  // The window-title key, the form size.
  virtual const char* CleTitreFenetre() const = 0;
  virtual int32_t Largeur() const { return 585; }
  virtual int32_t Hauteur() const { return 570; }
  // Leaves `TexteErreurImpression` when there is nothing to print.
  virtual void FormCreate() {}
  // The first-use defaults: the common body (title of `CleTitrePage`, header shown, no footer,
  // portrait, no separator lines); a screen may add to it.
  virtual const char* CleTitrePage() const = 0;
  virtual void InitialiserLesParametres();
  // The three counts, through the panel's `DefinirNombre…` in that order.
  virtual void DonnerNombres() = 0;
  // The screen's own options, from the bytes at offset 1004 on (all 0 without a stored record).
  virtual void LectureDesParametresOptionnels(const uint8_t* /*zone*/) {}
  virtual void EcritureDesParametresOptionnels(uint8_t* /*zone*/) const {}
  // Report values set before the measure (`LignesFixes`, a text to measure).
  virtual void AvantCalcul() {}
  // Whether the screen refuses a page without room before its fill.
  virtual bool TesteLignesParPage() const { return true; }
  // The rows of the heading a list repeats at the top of a page it continues on: a page must hold
  // them and one row more, or the run is refused before its fill (such a heading would open every
  // page again and the fill would not end).
  virtual uint32_t LignesEnteteContinuee() const { return 0; }
  // The refusal of a page without room, before the fill ("SupImpressionEspaceImpressionInsuffisant"):
  // by default a page that cannot hold the continued heading and one row when the screen tests it;
  // a screen may ask for more.
  virtual bool EspaceInsuffisant(uint32_t lignesParPage) const {
    return TesteLignesParPage() && lignesParPage < LignesEnteteContinuee() + 1;
  }
  // After the measure, before the fill: false refuses the run with "no room on the page" (a screen
  // that sizes its own columns from the measure).
  virtual bool AccepterMesure() { return true; }
  // The rows of the run and the reading of one (from 1), when a screen keeps them elsewhere than in
  // the print-row table.
  virtual uint32_t NombreLignesRun() const { return NombreLignes(); }
  virtual void LireLigne(uint32_t ligne);
  // Whether the fill runs under the wait window.
  virtual bool RemplirSousAttente() const { return true; }
  // The fill: rows appended with `NouvelleLigne` / `InsererLigne`.
  virtual void RemplirLignesImpression() = 0;
  // The cells of one page's band (not called in the measuring pass).
  virtual void DefinirColonnes(TQRVCLBande& bande) = 0;

  // ---- The frame
  // Creation: `FormCreate`; true when the screen may be shown.
  bool Creer();
  // The panel the screen works with: its own until a window attaches the widget's.
  TLogiqueImprimante& Panneau() { return *panneau_; }
  const TLogiqueImprimante& Panneau() const { return *panneau_; }
  void AttacherPanneau(TLogiqueImprimante& panneau) { panneau_ = &panneau; }
  void DetacherPanneau() { panneau_ = &propre_; }
  // The panel given the screen's report, print number and first-use defaults, before its window
  // is made.
  void PreparerPanneau();
  // Shown: the panel made on the screen's own logic (a window makes it with its widget instead),
  // then `ApresCreationPanneau`.
  void Montrer();
  // The panel made: the establishment name, the counts, the screen's options.
  void ApresCreationPanneau();
  // The choice of the panel (kChoixSelection, kChoixExtraction, kChoixTout; -1 when none).
  int ChoixCourant() const;
  // An option changed: stored at once with the panel's settings.
  void EcritureDesParametres();
  // Buttons 1 preview, 2 print, 3 close, 4 the pages as images; true when the screen is to close.
  bool ClickButton(uint32_t bouton);
  // Button 4: each prepared page rendered in memory as a GIF image and given here.
  std::function<void(int32_t page, platform::TStream& flux)> SurPageImage;
  // The run up to its pages, freed again without preview or print: the number of pages.
  uint32_t PreparerPages();
  uint32_t NombrePagesPreparees = 0;
  // Activated again: true (close) after a print from the preview.
  bool FormActivate() const;

  uint32_t NumeroImpression() const { return numero_; }
  // A screen whose print number follows a choice of its own (its settings kept per number).
  void ChangerNumeroImpression(uint32_t numero) { numero_ = numero; }
  TQRVCLReport Rapport;
  // The column chooser of the screen's window (nil without one): a list report prints the columns
  // it shows, in its order and at its widths.
  TQRVCLListeParametrable* ListeParametrable = nullptr;
  bool ImpressionNoirEtBlanc = false;
  uint32_t NombreLignesParPage = 0;
  bool ImprimeDepuisApercu = false;

  // ---- The print-row table of the run (nil outside a run)
  void* TableLignes() const { return table_; }
  // The buffer cleared (zeros), then the row number of the next row written into it.
  void* NouvelleLigne();
  // Inserts the buffer.
  void InsererLigne();
  uint32_t NombreLignes() const;
  // The width of a text in the report's font on its printer, in tenths of a millimetre.
  double LargeurTexte(const std::string& texte);
  // Page operations over the rows, P being the rows per page and U the rows on the current page
  // (rows so far modulo P). `GarderLignesEnsemble` (n): when n more rows fit, whether the next row
  // starts a page; otherwise the page is padded with blank rows and the answer is true.
  // `CompleterPage`: pads a page begun. `AjouterLigneBlanche`: one blank row.
  bool GarderLignesEnsemble(uint32_t n);
  void CompleterPage();
  void AjouterLigneBlanche();

 protected:
  // The blank row of a screen (the cleared buffer); zeros by default.
  virtual void ViderLigneImpression(void* /*ligne*/) {}

 private:
  // Buttons 1 and 2, or 0 for the pages alone.
  bool Executer(uint32_t bouton);
  void CreerTableLignesImpression();
  void LibererTableLignesImpression();
  uint32_t numero_;
  TLogiqueImprimante propre_;
  TLogiqueImprimante* panneau_ = &propre_;
  int32_t tailleLigne_;
  void* table_ = nullptr;
  uint32_t derniereLigne_ = 0;
};

// The screen being printed as its own class, and its current print row as its row type; nullptr
// between runs.
template <class Fiche>
Fiche* FicheEnImpression() {
  return dynamic_cast<Fiche*>(TFicheImpression::EnImpression);
}
template <class Ligne>
const Ligne* LigneEnImpression() {
  const TFicheImpression* f = TFicheImpression::EnImpression;
  return f != nullptr ? static_cast<const Ligne*>(f->TableLignes()) : nullptr;
}

}  // namespace velcor::listes
