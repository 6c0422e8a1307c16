#pragma once
// Each test starts the foundation's units and the parameter units and ends them, so that the
// registries and the collector start empty and whatever a test leaves behind is freed.

#include "foundation/ServiceVelcor.h"
#include "foundation/TableModules.h"
#include "kernel/ModulesParametres.h"

#include <gtest/gtest.h>

class FixtureParametres : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserModules({ModulesFondation(), ModulesParametres()}); }
  void TearDown() override { FinaliserModules(); }
  // One turn of the main loop's services: the collector frees what it holds.
  static void TourDeBoucle() { TServicesApplication::ExecuterTout(); }
};
