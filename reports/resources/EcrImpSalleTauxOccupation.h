#pragma once
// The occupancy-rate print of the rooms (print number 60600), and the family it heads (the teachers'
// EcrImpEnseignantTauxOccupation.h, the diplomas' EcrImpDiplomeTauxOccupation.h): one row per
// resource with its code, its name and one cell per week of the occupancy screen's period, then the
// total; the weeks that do not fit beside the code and name columns go to further blocks of pages,
// the resources printed again for each block. The rows and their cells are the occupancy print
// rows of reports/lists/LignesTauxOccupation.h; the rates are the occupancy screen's.
//
// A week cell is as wide as " 999 % " in the report's font; W of them fit a page beside the code
// (1.5 cells) and the name (2.5 cells). The period of T weeks takes T + 1 cells (the total after
// the last week), in blocks of W. A page must hold the two header rows and one resource, and one
// week cell, or the run is refused before its fill.
//
// "All" prints every resource of the kind, hidden or not extracted ones too: its rates are computed
// apart over every resource of the kind, so that the screen keeps its own, and no relation's
// visibility or extraction mark is touched (an order received while the fill pumps is not undone).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/lists/FicheImpression.h"
#include "reports/lists/LignesTauxOccupation.h"
#include "screens/resources/TauxOccupation.h"

namespace velcor::ressources {

inline constexpr uint32_t kNumeroImpressionTauxSalles = 60600;

class TFicheImpSalleTauxOccupation : public listes::TFicheImpression {
 public:
  TFicheImpSalleTauxOccupation();
  ~TFicheImpSalleTauxOccupation() override;

  // The rows selected in the occupancy screen (its resources), the resources it lists in its
  // order, its table of rates and period (the screen's when shown).
  std::function<std::vector<uint32_t>()> Selection;
  // Called after each resource row of the fill (the orders a fill lets in while it pumps).
  std::function<void()> ApresLigne;

  const char* CleTitreFenetre() const override { return "EcrImpSalleTauxOccupationTitreFenetre"; }
  int32_t Largeur() const override { return 500; }
  int32_t Hauteur() const override { return 400; }
  const char* CleTitrePage() const override { return "EcrImpSalleTauxOccupationTauxOCcupationSalle"; }
  void FormCreate() override;
  void DonnerNombres() override;
  void AvantCalcul() override;
  bool AccepterMesure() override;
  uint32_t LignesEnteteContinuee() const override { return 2; }
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;
  uint32_t NombreLignesRun() const override { return static_cast<uint32_t>(Lignes.Lignes.size()); }
  void LireLigne(uint32_t ligne) override;

  // The family's differences.
  virtual ecrans::GenreOccupation Genre() const { return ecrans::GenreOccupation::Salles; }
  // The resource kinds printed.
  virtual std::vector<uint8_t> GenresRessources() const;

  // Values of the last run.
  int32_t LargeurCelluleSemaine = 0;  // tenths of a millimetre
  int32_t NombreSemainesParPage = 0;
  listes::TLignesTauxOccupation Lignes;

 protected:
  TFicheImpSalleTauxOccupation(uint32_t numero);

 private:
  listes::TRessourceTaux RessourceCourante() const;
};

// Opens an occupancy-rate screen through the launcher.
bool LancerFicheTauxOccupation(bool requeteSeule, const std::function<std::unique_ptr<TFicheImpSalleTauxOccupation>()>& creer);
bool ImprimerSalleTauxOccupation(bool requeteSeule);

}  // namespace velcor::ressources
