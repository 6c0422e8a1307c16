#pragma once
// The room services print (print number 60700, catalogue kinds 22 and 23): every printed column on
// one page width, the printed text columns (heading, room, subject, teacher, diploma) sharing the
// room of the five (factor 5 / k), one print row per shown service row, no totals row; it opens on
// an empty service table too.

#include "reports/resources/EcrImpServiceEnseignant.h"

namespace velcor::ressources {

const MembreServices& MembreServicesSalles();

class TFicheimpServiceSalle : public TFicheimpServiceEnseignant {
 public:
  TFicheimpServiceSalle() : TFicheimpServiceSalle(kNumeroImpressionServicesSalles) {}
  const MembreServices& Membre() const override { return MembreServicesSalles(); }

 protected:
  explicit TFicheimpServiceSalle(uint32_t numero) : TFicheimpServiceEnseignant(numero) {}
};

}  // namespace velcor::ressources
