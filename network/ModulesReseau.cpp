/*
 * Holds the network's units as a constant table and hands it out either alone, as a span, or
 * joined to the kernel's chain for a whole start-up.
 */
#include "network/ModulesReseau.h"

#include "kernel/ModulesNoyau.h"

#include "network/orders/ObjetsReseau.h"
#include "network/orders/OrdreReseau.h"
#include "network/orders/ParametresPublies.h"
#include "network/transport/Codage.h"
#include "network/transport/Encryption.h"
#include "network/transport/KvIPAddress.h"
#include "network/transport/VclProtocole.h"
#include "network/users/BaseUtilisateurs.h"

namespace {

// The order of the rows is the start-up order, so a new unit goes below those it uses. A null last
// field marks a unit with nothing to undo.
const DescriptionModule kModulesReseau[] = {
    {"VclProtocole", velcor::reseau::InitialiserModuleVclProtocole, velcor::reseau::FinaliserModuleVclProtocole},
    {"Encryption", velcor::reseau::InitialiserModuleEncryption, nullptr},
    {"Codage", velcor::reseau::InitialiserModuleCodage, nullptr},
    {"KvIPAddress", velcor::reseau::InitialiserModuleKvIPAddress, nullptr},
    {"BaseUtilisateurs", velcor::reseau::InitialiserModuleBaseUtilisateurs,
     velcor::reseau::FinaliserModuleBaseUtilisateurs},
    {"OrdreReseau", InitialiserModuleOrdreReseau, nullptr},
    {"ObjetsReseau", InitialiserModuleObjetsReseau, nullptr},
    {"ParametresPublies", InitialiserModuleParametresPublies, nullptr},
};

}  // namespace

// The span points into the constant table, so it stays valid as long as the program runs.
std::span<const DescriptionModule> ModulesReseau() { return kModulesReseau; }

ChaineDemarrage DemarrageReseau() { return ChaineDemarrage({DemarrageNoyau()}, ModulesReseau()); }
