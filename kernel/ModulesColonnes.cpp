#include "kernel/ModulesColonnes.h"

#include "kernel/ChampBooleen.h"
#include "kernel/ChampCardinal.h"
#include "kernel/ChampDouble.h"
#include "kernel/ChampDuree.h"
#include "kernel/ChampInt64.h"
#include "kernel/ChampInteger.h"
#include "kernel/ChampInterface.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampReal.h"
#include "kernel/ChampReference.h"
#include "kernel/ChampSingle.h"
#include "kernel/ChampString.h"
#include "kernel/ChampTDateTime.h"
#include "kernel/ChampWideString.h"
#include "kernel/CustomChamp.h"

namespace {

const DescriptionModule kModulesColonnes[] = {
    {"CustomChamp", InitialiserModuleCustomChamp, FinaliserModuleCustomChamp},
    {"ChampBooleen", InitialiserModuleChampBooleen, nullptr},
    {"ChampCardinal", InitialiserModuleChampCardinal, nullptr},
    {"ChampInteger", InitialiserModuleChampInteger, nullptr},
    {"ChampInt64", InitialiserModuleChampInt64, nullptr},
    {"ChampDouble", InitialiserModuleChampDouble, nullptr},
    {"ChampReal", InitialiserModuleChampReal, nullptr},
    {"ChampSingle", InitialiserModuleChampSingle, nullptr},
    {"ChampTDateTime", InitialiserModuleChampTDateTime, nullptr},
    {"ChampDuree", InitialiserModuleChampDuree, nullptr},
    {"ChampString", InitialiserModuleChampString, nullptr},
    {"ChampWideString", InitialiserModuleChampWideString, nullptr},
    {"ChampObject", InitialiserModuleChampObject, nullptr},
    {"ChampInterface", InitialiserModuleChampInterface, nullptr},
    {"ChampReference", InitialiserModuleChampReference, nullptr},
};

}  // namespace

std::span<const DescriptionModule> ModulesColonnes() { return kModulesColonnes; }
