/*
 * Writes option sets as text and gathers the errors of a pass under one root.
 */
#include "foundation/Collectable.h"

#include "foundation/Arbre.h"

namespace {
const char* const kNomsOptionsCollecte[4] = {"OC_Globale", "OC_AvecDestruction", "OC_AvecTrace", "OC_AvecMessage"};
}

// Bits 0, 2 and 3 (value 13) with the collection names give
// "[OC_Globale,OC_AvecTrace..OC_AvecMessage]"; a run of two already takes the "..".
std::string TexteEnsembleOptions(uint8_t ensemble, const char* const (&noms)[4]) {
  std::string texte = "[";
  bool premier = true;
  for (int i = 0; i < 4;) {
    if ((ensemble & (1u << i)) == 0) {
      ++i;
      continue;
    }
    int fin = i;
    while (fin + 1 < 4 && (ensemble & (1u << (fin + 1))) != 0) ++fin;
    if (!premier) texte += ',';
    premier = false;
    texte += noms[i];
    if (fin > i) {
      texte += "..";
      texte += noms[fin];
    }
    i = fin + 1;
  }
  return texte + "]";
}

std::string TChaineCollectable::NomOption(int option) {
  if (option < 0 || option > 3) return "Inconnu";
  return kNomsOptionsCollecte[option];
}

std::string TChaineCollectable::TexteOptions(TypeOptionsCollecte options) {
  return TexteEnsembleOptions(options, kNomsOptionsCollecte);
}

void RassemblerErreur(TErreur*& racine, TErreur* erreurPartie, const char* operation) {
  if (erreurPartie == nullptr) return;
  // The root is made at the first real error, so a pass without errors leaves a null `racine`
  // null, which callers can test.
  if (racine == nullptr) racine = new TErreur(operation);
  racine->AjouterFils(erreurPartie);
}
