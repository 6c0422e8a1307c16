#include "kernel/ModulesParametres.h"

#include "kernel/ArrayOfTypeValeur.h"
#include "kernel/CustomParametre.h"
#include "kernel/ParametreBooleen.h"
#include "kernel/ParametreCardinal.h"
#include "kernel/ParametreDouble.h"
#include "kernel/ParametreDuree.h"
#include "kernel/ParametreInt64.h"
#include "kernel/ParametreInteger.h"
#include "kernel/ParametreInterface.h"
#include "kernel/ParametreObject.h"
#include "kernel/ParametreReal.h"
#include "kernel/ParametreReferenceArticle.h"
#include "kernel/ParametreSingle.h"
#include "kernel/ParametreString.h"
#include "kernel/ParametreTDateTime.h"
#include "kernel/ParametreWideString.h"
#include "kernel/PeriodesDomaine.h"

namespace {

const DescriptionModule kModulesParametres[] = {
    {"CustomParametre", InitialiserModuleCustomParametre, nullptr},
    {"ParametreInteger", InitialiserModuleParametreInteger, nullptr},
    {"ParametreObject", InitialiserModuleParametreObject, nullptr},
    {"ParametreBooleen", InitialiserModuleParametreBooleen, nullptr},
    {"ParametreCardinal", InitialiserModuleParametreCardinal, nullptr},
    {"ParametreDouble", InitialiserModuleParametreDouble, nullptr},
    {"ParametreDuree", InitialiserModuleParametreDuree, nullptr},
    {"ParametreInt64", InitialiserModuleParametreInt64, nullptr},
    {"ParametreReal", InitialiserModuleParametreReal, nullptr},
    {"ParametreSingle", InitialiserModuleParametreSingle, nullptr},
    {"ParametreString", InitialiserModuleParametreString, nullptr},
    {"ParametreTDateTime", InitialiserModuleParametreTDateTime, nullptr},
    {"ParametreWideString", InitialiserModuleParametreWideString, nullptr},
    {"ParametreReferenceArticle", InitialiserModuleParametreReferenceArticle, nullptr},
    {"ParametreInterface", InitialiserModuleParametreInterface, nullptr},
    {"PeriodesDomaine", InitialiserModulePeriodesDomaine, nullptr},
    {"ArrayOfTypeValeur", InitialiserModuleArrayOfTypeValeur, nullptr},
};

}  // namespace

std::span<const DescriptionModule> ModulesParametres() { return kModulesParametres; }
