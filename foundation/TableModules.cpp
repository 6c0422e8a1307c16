#include "foundation/TableModules.h"

#include "foundation/Arbre.h"
#include "foundation/Debug.h"
#include "foundation/Memoire.h"
#include "foundation/Noyau.h"
#include "foundation/Registre.h"
#include "foundation/RegistreClasses.h"
#include "foundation/ServiceVelcor.h"
#include "foundation/Times.h"
#include "foundation/Traceur.h"
#include "foundation/Verification.h"
#include "foundation/Xi.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Lowest first: the class registry's unit holds the finalisation list, so it ends last.
const DescriptionModule kModulesFondation[] = {
    {"Noyau", InitialiserModuleNoyau, FinaliserModuleNoyau},
    {"RegistreClasses", InitialiserModuleRegistreClasses, FinaliserModuleRegistreClasses},
    {"Memoire", InitialiserModuleMemoire, FinaliserModuleMemoire},
    {"Traceur", nullptr, TTraceurParDefaut::FinaliserClasse},
    {"ServiceVelcor", InitialiserModuleServiceVelcor, nullptr},
    {"Arbre", InitialiserModuleArbre, nullptr},
    {"Verification", InitialiserModuleVerification, nullptr},
    {"Times", InitialiserModuleTimes, nullptr},
    {"Xi", InitialiserModuleXi, FinaliserModuleXi},
    {"Debug", nullptr, velcor::FinaliserModuleDebug},
    {"KvDirectory", nullptr, nullptr},
    {"KvPath", nullptr, nullptr},
    {"KvFile", nullptr, nullptr},
    {"BureauWindows", nullptr, nullptr},
    {"Registre", nullptr, velcor::FinaliserRegistre},
};

std::vector<const DescriptionModule*>& ModulesDemarres() {
  static std::vector<const DescriptionModule*> demarres;
  return demarres;
}

}  // namespace

std::span<const DescriptionModule> ModulesFondation() { return kModulesFondation; }

void InitialiserModules(std::initializer_list<std::span<const DescriptionModule>> tables) {
  auto& demarres = ModulesDemarres();
  for (const auto& table : tables)
    for (const DescriptionModule& module : table) {
      if (std::find(demarres.begin(), demarres.end(), &module) != demarres.end()) continue;
      DebugMessage(std::string("Initialisation du module ") + module.nom + ".");
      demarres.push_back(&module);
      if (module.initialiser != nullptr) module.initialiser();
    }
}

void FinaliserModules() {
  auto& demarres = ModulesDemarres();
  while (!demarres.empty()) {
    const DescriptionModule* module = demarres.back();
    demarres.pop_back();
    DebugMessage(std::string("Finalisation du module ") + module->nom + ".");
    if (module->finaliser != nullptr) module->finaliser();
  }
}
