#pragma once
// The occupancy-rate print of the teachers (print number 20800): the rooms' print
// (EcrImpSalleTauxOccupation.h) over the teachers.

#include "reports/resources/EcrImpSalleTauxOccupation.h"

namespace velcor::ressources {

inline constexpr uint32_t kNumeroImpressionTauxEnseignants = 20800;

class TFicheImpEnseignantTauxOccupation : public TFicheImpSalleTauxOccupation {
 public:
  TFicheImpEnseignantTauxOccupation() : TFicheImpSalleTauxOccupation(kNumeroImpressionTauxEnseignants) {}
  const char* CleTitreFenetre() const override { return "EcrImpEnseignantTauxOccupationTitreFenetre"; }
  const char* CleTitrePage() const override { return "EcrImpEnseignantTauxOccupationTauxOccupationProf"; }
  ecrans::GenreOccupation Genre() const override { return ecrans::GenreOccupation::Enseignants; }
};

bool ImprimerEnseignantTauxOccupation(bool requeteSeule);

}  // namespace velcor::ressources
