#include "kernel/PeriodesDomaine.h"

#include <typeinfo>

namespace {

// The set of a copy context; any other context than TParametreEnsemble raises std::bad_cast.
TypeDomaineHebdomadaire EnsembleDuContexte(TObject* contexte) {
  return dynamic_cast<TParametreEnsemble&>(*contexte).Ensemble;
}

}  // namespace

void AjouterPeriodesDuDomaine(TCustomArrayOf<TraitsDomaine>& periodes, const TypeDomaineHebdomadaire& semaines) {
  if (semaines.EstVide()) return;
  int s = TMethodesDomaine::PremiereSemaine(semaines);
  const int derniere = TMethodesDomaine::DerniereSemaine(semaines);
  while (s <= derniere) {
    TypeDomaineHebdomadaire periode{};
    while (s <= derniere && semaines.Contient(s)) periode.Inclure(s++);
    if (periode.EstVide())
      ++s;
    else
      periodes.Ajouter(periode);
  }
}

void CompleterPeriodesDuDomaine(TCustomArrayOf<TraitsDomaine>& periodes, const TypeDomaineHebdomadaire& semaines) {
  TypeDomaineHebdomadaire reste = semaines;
  const int32_t n = periodes.NombreElements();
  for (int32_t r = 0; r < n; ++r) reste -= periodes.ElementAuRang(r);
  if (reste.EstVide()) return;

  TArrayOfDomaine manquantes(32, true, false);
  TArrayOfDomaine fusion(32, true, false);
  AjouterPeriodesDuDomaine(manquantes, reste);
  int32_t i = 0;
  for (int32_t r = 0; r < n; ++r) {
    const TypeDomaineHebdomadaire p = periodes.ElementAuRang(r);
    // An empty period has first week 0: no run goes before it.
    if (i < manquantes.NombreElements() &&
        TMethodesDomaine::PremiereSemaine(manquantes.ElementAuRang(i)) < TMethodesDomaine::PremiereSemaine(p))
      fusion.Ajouter(manquantes.ElementAuRang(i++));
    fusion.Ajouter(p);
  }
  for (; i < manquantes.NombreElements(); ++i) fusion.Ajouter(manquantes.ElementAuRang(i));
  periodes.Vider();
  periodes.Assigner(fusion);
}

void InitialiserModulePeriodesDomaine() { TraitsDomaine::DomaineDuContexte = EnsembleDuContexte; }
