#pragma once
// Lists of periods: week sets held in a TArrayOfDomaine, each a run of consecutive weeks or any
// group of weeks a caller builds. AjouterPeriodesDuDomaine cuts a set into its runs;
// CompleterPeriodesDuDomaine adds to a list the weeks of a set that no period holds.
// TParametreEnsemble is the copy context of week-set arrays: an array assigned with it keeps,
// of each element, only the weeks of its set.

#include "foundation/Domaine.h"
#include "kernel/ArrayOfDomaine.h"
#include "kernel/CustomParametre.h"

class TParametreEnsemble : public TCustomParametre {
  VELCOR_CLASSE(TParametreEnsemble, TCustomParametre)
 public:
  using TCustomParametre::TCustomParametre;
  TypeDomaineHebdomadaire Ensemble{};
};

// Adds each run of consecutive weeks of the set, in week order, through the array's Ajouter
// (so a run equal to an element already there is left out when duplicates are refused, and a
// sorted array places each run by the element order).
void AjouterPeriodesDuDomaine(TCustomArrayOf<TraitsDomaine>& periodes, const TypeDomaineHebdomadaire& semaines);

// When the set holds weeks that no period holds, rebuilds the list with the runs of those
// weeks merged in: before each period, the next missing run when it starts earlier (at most
// one per period), the rest at the end; the list then takes the settings of a plain dynamic
// array. Otherwise the list is left exactly as it was.
void CompleterPeriodesDuDomaine(TCustomArrayOf<TraitsDomaine>& periodes, const TypeDomaineHebdomadaire& semaines);

// Makes TParametreEnsemble the copy context of week-set arrays.
void InitialiserModulePeriodesDomaine();
