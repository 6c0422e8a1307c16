#pragma once
// The occupancy-rate print of the diplomas (print number 30700, shared with the diplomas' services
// print): the rooms' print (EcrImpSalleTauxOccupation.h) over the classes, with their parts while
// the class list shows them.

#include "reports/resources/EcrImpSalleTauxOccupation.h"

namespace velcor::ressources {

inline constexpr uint32_t kNumeroImpressionTauxDiplomes = 30700;

class TFicheImpDiplomeTauxOccupation : public TFicheImpSalleTauxOccupation {
 public:
  TFicheImpDiplomeTauxOccupation() : TFicheImpSalleTauxOccupation(kNumeroImpressionTauxDiplomes) {}
  const char* CleTitreFenetre() const override { return "EcrImpDiplomeTauxOccupationTitreFenetre"; }
  const char* CleTitrePage() const override { return "EcrImpDiplomeTauxOccupationTauxOccupationDiplome"; }
  ecrans::GenreOccupation Genre() const override { return ecrans::GenreOccupation::Classes; }
};

bool ImprimerDiplomeTauxOccupation(bool requeteSeule);

}  // namespace velcor::ressources
