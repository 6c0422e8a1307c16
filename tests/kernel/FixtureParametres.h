#pragma once
// Each test starts the foundation's units and the parameter units and ends them, so that the
// registries and the collector start empty and whatever a test leaves behind is freed.

#include "foundation/ServiceVelcor.h"
#include "kernel/ModulesParametres.h"
#include "tests/support/Demarrage.h"

inline ChaineDemarrage DemarrageParametres() { return ChaineDemarrage({DemarrageFondation()}, ModulesParametres()); }

class FixtureParametres : public velcor::test::AvecDemarrage<DemarrageParametres> {
 protected:
  // One turn of the main loop's services: the collector frees what it holds.
  static void TourDeBoucle() { TServicesApplication::ExecuterTout(); }
};
