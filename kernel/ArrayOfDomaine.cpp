#include "kernel/ArrayOfDomaine.h"

#include <typeinfo>

VELCOR_DEFINIR_TABLEAUX(TraitsDomaine);

TypeDomaineHebdomadaire TraitsDomaine::Copier(const TypeDomaineHebdomadaire& e, TObject* contexte) {
  if (contexte == nullptr) return e;
  if (DomaineDuContexte == nullptr) throw std::bad_cast();
  return e & DomaineDuContexte(contexte);
}

std::string TraitsDomaine::TracerElement(const TypeDomaineHebdomadaire& e, bool, TCustomTraceur* traceur) {
  return traceur->EcrireLigne(TMethodesDomaine::EnTexte(e, kDerniereSemaineDomaine));
}
