#include "kernel/ListeChampsPublies.h"

TListeChampsPublies::TListeChampsPublies(const TClasse* classeArticle, const TClasse* classeElement)
    : TListeProprietesPubliees(nullptr, classeElement != nullptr ? classeElement : &TChampPublie::ClasseStatique()) {
  classeDecrite_ = classeArticle;
  Construire();
}
