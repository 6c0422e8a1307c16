#pragma once
// The frame every report screen is built on: the launcher with its error text, the choice of the
// elements printed (selection, extraction or all) with its three counts, the settings kept per
// print number (the panel's and the screen's own option bytes), the print-row table made and freed
// per run, and the run itself: measure, fill under the wait window, prepare the pages, preview or
// print, with the bands and the table freed on every exit.
//
// A screen derives from `TFicheImpression` and supplies what is its own: the refusal of an empty
// report (`FormCreate`), its first-use defaults (`InitialiserLesParametres`), its counts
// (`DonnerNombres`), its option bytes (read and written at offsets 1004 on of its record), its report
// values before the measure, its print row and fill, its cells. The logic has no widget: the
// window (FenetreFicheImpression.h) shows it and forwards the buttons.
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

#include "reports/lists/QRVCLReport.h"

namespace velcor::listes {

// The text a screen's `FormCreate` leaves when there is nothing to print; empty otherwise.
extern std::string TexteErreurImpression;

class TFicheImpression;
// Creates the screen (its `FormCreate` runs); when it left `TexteErreurImpression`, shows that text
// under "SupImpressionImpressionImpossible" and does not show the screen; otherwise shows it
// modally through `montrer` and frees it. With `requeteSeule` only answers. Answers 1.
int32_t LancerFicheImpression(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpression>()>& creer,
                              const std::function<void(TFicheImpression&)>& montrer);

// The three choices, in the order of their buttons.
enum class ChoixElements : uint8_t { Selection = 0, Extraction = 1, Tout = 2, Aucun = 3 };

// The choice of the elements printed with the count of each: a choice whose count is 0 is disabled
// and a disabled choice that was chosen moves on (selection to extraction, else all; extraction to
// all, else selection); a count of 0 for all disables all and makes it the choice. The counts are
// given in the order selection, extraction, all.
struct TChoixElements {
  ChoixElements Choix = ChoixElements::Extraction;
  std::array<uint32_t, 3> Nombres{};
  std::array<bool, 3> Actifs{true, true, true};
  std::array<bool, 3> Visibles{true, true, true};
  void DefinirNombreSelection(uint32_t n);
  void DefinirNombreExtraction(uint32_t n);
  void DefinirNombreTout(uint32_t n);
  // The button's caption: the text of its key, then " (n)" once its count is given.
  std::string Legende(ChoixElements c) const;
  std::array<bool, 3> Donnes{};

 private:
  bool Disponible(ChoixElements c) const {
    const auto i = static_cast<std::size_t>(c);
    return Actifs[i] && Visibles[i];
  }
};

// What the print panel keeps per print number: its page and list settings and the choice.
struct TReglagesPanneau {
  std::string A_TitrePage, A_PiedPage, A_NomEtablissement;
  bool EnteteAffichage = true, PiedAffichage = false, DateAffichage = true, NumeroPageAffichage = true;
  bool SelectionPortrait = true, ImprimerTraitSeparation = false, ImprimerNoirEtBlanc = false;
  ChoixElements Choix = ChoixElements::Extraction;
};

// The settings stored under one print number: the panel's, and the 1000 bytes of the screen's own
// options (offsets 1004 to 2003 of the record; `Fiche[0]` is offset 1004).
inline constexpr int32_t kDebutZoneFiche = 1004;
inline constexpr int32_t kTailleZoneFiche = 1000;
struct TParametresImpression {
  TReglagesPanneau Panneau;
  std::array<uint8_t, kTailleZoneFiche> Fiche{};
};
// The stored settings of a print number, nil when it has none; `ParametresImpressionPour` makes them.
TParametresImpression* ParametresImpressionDe(uint32_t numero);
TParametresImpression& ParametresImpressionPour(uint32_t numero);
void OublierParametresImpression();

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
  // The three counts, through `Choix.DefinirNombre…` in that order.
  virtual void DonnerNombres() = 0;
  // The screen's own options, from the bytes at offset 1004 on (all 0 without a stored record).
  virtual void LectureDesParametresOptionnels(const uint8_t* /*zone*/) {}
  virtual void EcritureDesParametresOptionnels(uint8_t* /*zone*/) const {}
  // Report values set before the measure (`LignesFixes`, a text to measure).
  virtual void AvantCalcul() {}
  // Whether the screen refuses a page without room before its fill.
  virtual bool TesteLignesParPage() const { return true; }
  // The fill: rows appended with `NouvelleLigne` / `InsererLigne`.
  virtual void RemplirLignesImpression() = 0;
  // The cells of one page's band (not called in the measuring pass).
  virtual void DefinirColonnes(TQRVCLBande& bande) = 0;

  // ---- The frame
  // Creation: `FormCreate`; true when the screen may be shown.
  bool Creer();
  // Shown: the settings of the print number (or the first-use defaults), the counts, the options.
  void Montrer();
  // An option changed: stored at once with the panel's settings.
  void EcritureDesParametres();
  // Buttons 1 preview, 2 print, 3 close; true when the screen is to close.
  bool ClickButton(uint32_t bouton);
  // The run up to its pages, freed again without preview or print: the number of pages.
  uint32_t PreparerPages();
  uint32_t NombrePagesPreparees = 0;
  // Activated again: true (close) after a print from the preview.
  bool FormActivate() const;

  uint32_t NumeroImpression() const { return numero_; }
  TReglagesPanneau Panneau;
  TChoixElements Choix;
  TQRVCLReport Rapport;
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

 protected:
  // The blank row of a screen (the cleared buffer); zeros by default.
  virtual void ViderLigneImpression(void* /*ligne*/) {}

 private:
  // Buttons 1 and 2, or 0 for the pages alone.
  bool Executer(uint32_t bouton);
  void CreerTableLignesImpression();
  void LibererTableLignesImpression();
  void AppliquerReglages();
  uint32_t numero_;
  int32_t tailleLigne_;
  void* table_ = nullptr;
  uint32_t derniereLigne_ = 0;
};

}  // namespace velcor::listes
