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

void TraitsDomaine::Ecrire(const TypeDomaineHebdomadaire& e, IFormatter& f) {
  int32_t n = 0;
  for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s) n += e.Contient(s) ? 1 : 0;
  f.WriteInteger(n);
  for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s)
    if (e.Contient(s)) f.WriteInteger(s);
}

TypeDomaineHebdomadaire TraitsDomaine::Lire(IFormatter& f) {
  TypeDomaineHebdomadaire d;
  const int32_t n = format_tableau::LireNombre(f, 4);
  for (int32_t k = 0; k < n; ++k) {
    // A week outside the school year would set a bit that no week owns, and two equal sets
    // would then differ: such numbers are skipped.
    const int32_t s = format_tableau::LireEntier(f);
    if (s >= kPremiereSemaineDomaine && s <= kDerniereSemaineDomaine) d.Inclure(s);
  }
  return d;
}
