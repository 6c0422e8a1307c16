/*
 * Lists the older print path's single start-up unit and builds the chain that puts DemarrageCours
 * before it; the returned span points into a constant table that lives as long as the program.
 */
#include "reports/legacy/ModulesImpressionAncienne.h"

#include "courses/ModulesCours.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

constexpr DescriptionModule kModules[] = {
    {"SupPrUtl", &InitialiserEtatImpression, nullptr},
};

}  // namespace

std::span<const DescriptionModule> ModulesImpressionAncienne() { return kModules; }

ChaineDemarrage DemarrageImpressionAncienne() { return ChaineDemarrage({DemarrageCours()}, ModulesImpressionAncienne()); }

}  // namespace velcor::rapports::ancien
