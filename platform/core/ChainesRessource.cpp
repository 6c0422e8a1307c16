/*
 * Keeps one process-wide translator pointer; each load reads it anew, so installing another
 * affects later loads, not strings already returned.
 */
#include "platform/core/ChainesRessource.h"

namespace velcor::platform {
namespace {

TraducteurRessources gTraducteur = nullptr;

}  // namespace

void InstallerTraducteurRessources(TraducteurRessources traducteur) { gTraducteur = traducteur; }

std::string ChargerChaineRessource(const ChaineRessource& chaine) {
  return gTraducteur ? gTraducteur(chaine) : std::string(chaine.Texte);
}

}  // namespace velcor::platform
