/*
 * Keeps the single export run state and stamps its generations from a counter that only grows, so
 * a value seen before a reset never comes back after it.
 */
#include "exchange/export/EtatExport.h"

namespace velcor::echange {

TEtatExport EtatExport;

namespace {
uint64_t generations = 0;
}

void ReinitialiserEtatExport() {
  EtatExport = TEtatExport();
  EtatExport.GenerationLigne = ++generations;
  EtatExport.GenerationCours = ++generations;
}

void NouvelleLigneExport() { EtatExport.GenerationLigne = ++generations; }

void NouveauCoursExport() {
  EtatExport.GenerationCours = ++generations;
  NouvelleLigneExport();
}

}  // namespace velcor::echange
