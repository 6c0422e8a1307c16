#include "kernel/ModulesTableaux.h"

#include "foundation/RegistreClasses.h"
#include "kernel/ArrayOfBooleen.h"
#include "kernel/ArrayOfCardinal.h"
#include "kernel/ArrayOfClasses.h"
#include "kernel/ArrayOfDomaine.h"
#include "kernel/ArrayOfDouble.h"
#include "kernel/ArrayOfDuree.h"
#include "kernel/ArrayOfInt64.h"
#include "kernel/ArrayOfInteger.h"
#include "kernel/ArrayOfObject.h"
#include "kernel/ArrayOfReal.h"
#include "kernel/ArrayOfSingle.h"
#include "kernel/ArrayOfString.h"
#include "kernel/ArrayOfTDateTime.h"
#include "kernel/ArrayOfWideString.h"
#include "kernel/TableauIndices.h"

namespace {

const DescriptionModule kModules[] = {
    {"ArrayOfObject", [] { EnregistrerTableaux<TraitsObject, TArrayOfTObject>(); }, nullptr},
    {"ArrayOfCardinal", [] { EnregistrerTableaux<TraitsCardinal>(); }, nullptr},
    {"ArrayOfInteger", [] { EnregistrerTableaux<TraitsInteger>(); }, nullptr},
    {"ArrayOfBooleen", [] { EnregistrerTableaux<TraitsBooleen>(); }, nullptr},
    {"ArrayOfDouble", [] { EnregistrerTableaux<TraitsDouble>(); }, nullptr},
    {"ArrayOfDuree", [] { EnregistrerTableaux<TraitsDuree>(); }, nullptr},
    {"ArrayOfInt64", [] { EnregistrerTableaux<TraitsInt64>(); }, nullptr},
    {"ArrayOfReal", [] { EnregistrerTableaux<TraitsReal>(); }, nullptr},
    {"ArrayOfSingle", [] { EnregistrerTableaux<TraitsSingle>(); }, nullptr},
    {"ArrayOfString", [] { EnregistrerTableaux<TraitsString>(); }, nullptr},
    {"ArrayOfTDateTime", [] { EnregistrerTableaux<TraitsTDateTime>(); }, nullptr},
    {"ArrayOfWideString", [] { EnregistrerTableaux<TraitsWideString>(); }, nullptr},
    {"ArrayOfDomaine", [] { EnregistrerTableaux<TraitsDomaine>(); }, nullptr},
    {"ArrayOfClasses", [] { TGestionnaireNomsDeClasse::Enregistrer(TArrayOfClasses::ClasseStatique()); }, nullptr},
    {"TableauIndices", [] { TGestionnaireNomsDeClasse::Enregistrer(TTableauIndices::ClasseStatique()); }, nullptr},
};

}  // namespace

std::span<const DescriptionModule> ModulesTableaux() { return kModules; }
