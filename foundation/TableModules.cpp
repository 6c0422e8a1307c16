/*
 * Starts and ends units in dependency order. A ChaineDemarrage flattens the chains below it into
 * one list of tables without repeats; InitialiserModules walks that list and pushes each unit it
 * starts on one program-wide stack, which FinaliserModulesJusqua pops. Tables and units are told
 * apart by address, not by name, so their arrays must stay in place for the whole run.
 */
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
    {"Registre", velcor::InitialiserModuleRegistre, velcor::FinaliserRegistre},
};

std::vector<const DescriptionModule*>& ModulesDemarres() {
  static std::vector<const DescriptionModule*> demarres;
  return demarres;
}

}  // namespace

std::span<const DescriptionModule> ModulesFondation() { return kModulesFondation; }

ChaineDemarrage DemarrageFondation() { return ChaineDemarrage({}, ModulesFondation()); }

ChaineDemarrage::ChaineDemarrage(std::initializer_list<ChaineDemarrage> dessous,
                                 std::span<const DescriptionModule> propres) {
  for (const ChaineDemarrage& chaine : dessous)
    for (const auto& table : chaine.tables_) Ajouter(table);
  Ajouter(propres);
}

void ChaineDemarrage::Ajouter(std::span<const DescriptionModule> table) {
  if (table.empty()) return;
  // The same table may come through several chains; comparing data pointers keeps its first place,
  // so a lower table stays ahead of those built on it.
  for (const auto& t : tables_)
    if (t.data() == table.data()) return;
  tables_.push_back(table);
}

void InitialiserModules(const ChaineDemarrage& chaine) {
  auto& demarres = ModulesDemarres();
  for (const auto& table : chaine.Tables())
    for (const DescriptionModule& module : table) {
      if (std::find(demarres.begin(), demarres.end(), &module) != demarres.end()) continue;
      DebugMessage(std::string("Initialisation du module ") + module.nom + ".");
      // Recorded before its initialisation runs: a nested call to InitialiserModules passes over
      // it, and if the initialisation throws, the unit still counts as started and
      // FinaliserModules will end it.
      demarres.push_back(&module);
      if (module.initialiser != nullptr) module.initialiser();
    }
}

void InitialiserModules(std::initializer_list<std::span<const DescriptionModule>> tables) {
  ChaineDemarrage chaine;
  for (const auto& table : tables) chaine = ChaineDemarrage({chaine}, table);
  InitialiserModules(chaine);
}

std::size_t NombreModulesDemarres() { return ModulesDemarres().size(); }

void FinaliserModules() { FinaliserModulesJusqua(0); }

void FinaliserModulesJusqua(std::size_t garder) {
  auto& demarres = ModulesDemarres();
  // The mark is a count: with 8 units started and a garder of 5, the 8th, 7th and 6th end in that
  // order; a garder at or above the count ends nothing.
  while (demarres.size() > garder) {
    const DescriptionModule* module = demarres.back();
    // Taken off before its finalisation, so a nested call cannot end the same unit twice.
    demarres.pop_back();
    DebugMessage(std::string("Finalisation du module ") + module->nom + ".");
    if (module->finaliser != nullptr) module->finaliser();
  }
}
