#pragma once
// The students' identity sheets (`TFicheImpEleveFicheIdent`, 40201) on the frame of the teachers'
// (EcrImpEnseignantFicheIdent.h): per student a heading, the identity section (the maiden name
// for a female student only) and the schooling section, whose division parts (side A) and options
// (side D) go side by side, each under the line of its class in bold: a side writes its class's
// line when its next element belongs to another class than its previous line, else the element
// ("   <partition> part", or "   option").
//
// Students to print: the selection of the student list, in selection order; the extraction: the
// students the list marks; all: every visible student. Extraction and all are read into a row
// list of the screen's own, sorted on the student list's two criteria: the student list itself is
// neither refilled nor sorted, so it shows the same rows whatever happens during the run.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reports/resources/EcrImpEnseignantFicheIdent.h"

namespace velcor::ressources {

class TFicheImpEleveFicheIdent : public TFicheImpFicheIdent {
 public:
  TFicheImpEleveFicheIdent();
  const char* CleTitreFenetre() const override { return "EcrImpEleveFicheIdentImpressionDesFichesEleves"; }
  void FormCreate() override;
  void DonnerNombres() override;
  std::vector<uint32_t> Personnes() override;
  bool AjouterFiche(uint32_t eleve) override;
  // The students selected in the student list, in selection order (record numbers).
  std::function<std::vector<uint32_t>()> Selection;

 private:
  void AjouterSectionIdentite();
  void AjouterSectionScolarite();
  // The parts and options side by side.
  void AjouterPartiesEtOptions();
};

bool ImprimerFichesEleves(bool requeteSeule);

}  // namespace velcor::ressources
