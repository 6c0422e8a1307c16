#pragma once
// The published fields of an article class: a property list whose elements are TChampPublie
// (or a descendant given as element class).

#include "kernel/ChampPublie.h"
#include "kernel/ListeProprietesPubliees.h"

class TListeChampsPublies : public TListeProprietesPubliees {
  VELCOR_CLASSE(TListeChampsPublies, TListeProprietesPubliees)
 public:
  TListeChampsPublies() = default;
  TListeChampsPublies(const TClasse* classeArticle, const TClasse* classeElement);

  TChampPublie* Champ(int32_t position) const { return dynamic_cast<TChampPublie*>(Propriete(position)); }
};
