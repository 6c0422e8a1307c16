#pragma once
// The subject services print (print number 10300, catalogue kinds 16 and 17): the room print's
// one-page layout over the subject view, the subject column printed only when the window shows it
// (the other text columns then share the room of four, factor 4 / k), the holidays column with the
// setting, the teacher and diploma columns in the window's order.

#include "reports/resources/EcrImpServiceSalle.h"

namespace velcor::ressources {

const MembreServices& MembreServicesMatieres();

class TFicheimpServiceMatiere : public TFicheimpServiceSalle {
 public:
  TFicheimpServiceMatiere() : TFicheimpServiceSalle(kNumeroImpressionServicesMatieres) {}
  const MembreServices& Membre() const override { return MembreServicesMatieres(); }
};

}  // namespace velcor::ressources
