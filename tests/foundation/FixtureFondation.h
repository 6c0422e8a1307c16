#pragma once
// Each test starts the foundation's units and ends them, so that registries, services and the
// collector start empty and whatever a test leaves behind is freed.

#include "foundation/TableModules.h"

#include <gtest/gtest.h>

class FixtureFondation : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserModules({ModulesFondation()}); }
  void TearDown() override { FinaliserModules(); }
};
