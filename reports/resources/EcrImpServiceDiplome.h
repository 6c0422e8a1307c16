#pragma once
// The diploma services print (print number 30700, catalogue kinds 20 and 21): the teacher print's
// layout with the diploma, subject and teacher text columns, groups of 4 right-hand columns, the
// subject families' duration columns whenever a subject family exists, and no totals row. It shares
// its stored panel settings with the diploma occupancy-rate print (same print number).

#include "reports/resources/EcrImpServiceEnseignant.h"

namespace velcor::ressources {

const MembreServices& MembreServicesDiplomes();

class TFicheimpServiceDiplome : public TFicheimpServiceEnseignant {
 public:
  TFicheimpServiceDiplome() : TFicheimpServiceEnseignant(kNumeroImpressionServicesDiplomes) {}
  const MembreServices& Membre() const override { return MembreServicesDiplomes(); }
};

}  // namespace velcor::ressources
