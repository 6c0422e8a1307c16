#pragma once
// The teachers of the rooms (print number 10708): the teaching-team print of the diplomas
// (EcrImpEquipePedagogique.h) over the rooms: one list per room or one for all, the rooms' names
// as titles and group labels (no indent, normal font), the rooms alone counted and walked, the
// panel's own footer at first use.

#include "reports/resources/EcrImpEquipePedagogique.h"

namespace velcor::ressources {

inline constexpr uint32_t kNumeroImpressionSalleIntervenant = 10708;

class TFicheImpSalleIntervenant : public TFicheImpEquipePedagogique {
 public:
  TFicheImpSalleIntervenant() : TFicheImpEquipePedagogique(kNumeroImpressionSalleIntervenant) {}
  const char* CleTitreFenetre() const override { return "EcrImpSalleIntervenantTitreFenetre"; }
  bool Salle() const override { return true; }
  // The first option by its room name.
  void UneListeParSalleClick(bool coche) { UneListeParDiplomeClick(coche); }
};

// Opens the rooms' teachers print.
bool ImprimerSalleIntervenant(bool requeteSeule);

}  // namespace velcor::ressources
