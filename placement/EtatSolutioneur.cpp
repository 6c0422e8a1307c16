/*
 * Builds the resolver windows' captions: the words come from TraduireCle, while figures, brackets
 * and time units are added here.
 */
#include "placement/EtatSolutioneur.h"

#include "kernel/Traduction.h"

// The modulo comes before the increment: tick 7 gives picture 8, tick 8 gives 1 again.
int32_t ImageHorloge(uint32_t tick) { return static_cast<int32_t>(tick % kImagesHorloge) + 1; }

std::string TexteTempsEcoule(uint32_t ticks) {
  std::string texte;
  if (ticks / kTicksParHeure != 0) texte = std::to_string(ticks / kTicksParHeure) + "h";
  // Minutes are not padded: 1799 ticks give "59mn", 1830 give "1h1mn".
  return texte + std::to_string((ticks % kTicksParHeure) / kTicksParMinute) + "mn";
}

std::string TextePasseSolutioneur(uint32_t passe) {
  // Pass 0 reads like pass 1; from 2 on the figure precedes the translated text.
  if (passe <= 1) return "(" + TraduireCle("SupConst1\xE8re_passe3") + ") :";
  return "(" + std::to_string(passe) + TraduireCle("SupOptimEmePasse") + ") :";
}

std::string TexteNiveauRecherche(uint32_t niveau) {
  if (niveau <= 1) return TraduireCle("SupConst1er_niveau_de_recherche4");
  return std::to_string(niveau) + TraduireCle("SupOptimEmeNiveauDeRecherche");
}

std::string TexteEchecsRestants(uint32_t restants) {
  if (restants == 0) return TraduireCle("EcrSolutTousEchecsResolus");
  if (restants == 1) return TraduireCle("EcrSolutEchecNonResolu");
  return TraduireCle("EcrSolutIlReste") + " " + std::to_string(restants) + " " + TraduireCle("EcrSolutEchecsNonResolus");
}
