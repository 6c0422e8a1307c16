/*
 * Turns the kernel's small codes and position sets into text and tests row references for null;
 * nothing here keeps state, so the functions can be called in any order.
 */
#include "kernel/TypeDBNoyau.h"

bool EstReferenceArticleNulle(const TypeReferenceArticle& reference) {
  return reference.NumeroArticle == MaxInt || reference.Table == nullptr;
}

std::string NomEtatInstance(TypeEtatInstance etat) {
  switch (etat) {
    case EI_Valide: return "EI_Valide";
    case EI_EnChargement: return "EI_EnChargement";
    case EI_Detruite: return "EI_Detruite";
    default: return "Inconnu";
  }
}

std::string NomRegleUnicite(TypeRegleUniciteIndex regle) {
  switch (regle) {
    case ruiSansRegle: return "ruiSansRegle";
    case ruiCleUnique: return "ruiCleUnique";
    case ruiCleUniqueSiNonNulle: return "ruiCleUniqueSiNonNulle";
    default: return "Inconnu";
  }
}

std::string NomRegleSuppression(TypeRegleSuppressionReference regle) {
  switch (regle) {
    case RSR_Suppression: return "RSR_Suppression";
    case RSR_SuppressionInterdite: return "RSR_SuppressionInterdite";
    case RSR_ValeurParDefaut: return "RSR_ValeurParDefaut";
    default: return "Inconnu";
  }
}

std::string TexteEnsembleChamps(const TypeEnsembleChamps& ensemble) {
  std::string texte = "[";
  size_t i = 0;
  const size_t n = ensemble.size();
  bool premier = true;
  while (i < n) {
    if (!ensemble.test(i)) {
      ++i;
      continue;
    }
    // With positions 0, 1, 2 and 5 set, i = 0 stretches fin to 2 and gives "0..2"; the scan then
    // passes 3 and 4 and adds ",5".
    size_t fin = i;
    while (fin + 1 < n && ensemble.test(fin + 1)) ++fin;
    if (!premier) texte += ',';
    premier = false;
    texte += std::to_string(i);
    if (fin > i) texte += ".." + std::to_string(fin);
    // The position after a run is clear or past the end, so starting again there writes each run
    // once.
    i = fin + 1;
  }
  return texte + "]";
}
