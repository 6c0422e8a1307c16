#include "network/ModulesReseau.h"

#include "network/Codage.h"
#include "network/Encryption.h"
#include "network/VclProtocole.h"

namespace {

const DescriptionModule kModulesReseau[] = {
    {"VclProtocole", velcor::reseau::InitialiserModuleVclProtocole, velcor::reseau::FinaliserModuleVclProtocole},
    {"Encryption", velcor::reseau::InitialiserModuleEncryption, nullptr},
    {"Codage", velcor::reseau::InitialiserModuleCodage, nullptr},
};

}  // namespace

std::span<const DescriptionModule> ModulesReseau() { return kModulesReseau; }
