#pragma once
// The module print (print number 80200): the curriculum print's twin for modules (EcrImpCursus.h).
// One block per module: a title row (code and name, total duration), the column headings, the
// module's contributions as the module sheet unfolds them (to the sheet's depth, grouped by
// subject), and optionally the curricula that contain the module. The same page rules: a block
// starts where three rows fit, a page begun inside a block repeats the title marked as continued
// and the headings, an option starts each module on a new page.
//
// Options, bytes of the print-settings record of 80200: 1004 one module per page, 1005 with the
// curricula concerned.
//
// Print row (in memory only): row number (uint32, key) | kind (0 title, 1 headings, 2 group row,
// 3 detail row, 4 line of concerned curricula, 5 blank) | line[255] | title[69] | label[49] |
// type[13] | duration[10].
//
// The list's cursor and selection come back on every exit of the fill, and the list is refreshed
// with its selection event (the curricula panel below it was used by the fill).

#include <cstdint>
#include <string>
#include <vector>

#include "reports/courses/EcrImpCursus.h"

namespace velcor::impcours {

inline constexpr uint32_t kNumeroImpressionModules = 80200;

struct TypeLigneImpModule {
  uint32_t Numero;
  uint8_t Genre;
  uint8_t Texte[kLongueurLigneImpCursus + 1];
  uint8_t Titre[kLongueurTitreImpCursus + 1];
  uint8_t Libelle[50];
  uint8_t Type[14];
  uint8_t Duree[11];
};

class TFicheImpModule : public TFicheImpContributions {
 public:
  TFicheImpModule();
  const char* CleTitreFenetre() const override { return "EcrImpModuleTitreFenetre"; }
  const char* CleTitrePage() const override { return "SupConstModules"; }
  void FormCreate() override;
  void DonnerNombres() override;
  void RemplirLignesImpression() override;
  void DefinirColonnes(listes::TQRVCLBande& bande) override;

  // The modules of the run, in print order.
  std::vector<uint32_t> ModulesAImprimer();
  // The band's widths (label, type, duration, empty).
  std::vector<double> Largeurs() const;

 protected:
  void ViderLigneImpression(void* ligne) override;

 private:
  void ImprimerModule(uint32_t module);
};

// Opens the module print through the launcher.
bool ImprimerModules(bool requeteSeule);

}  // namespace velcor::impcours
