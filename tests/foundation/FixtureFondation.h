#pragma once
// Each test starts the foundation's units and ends them, so that registries, services and the
// collector start empty and whatever a test leaves behind is freed.

#include "tests/support/Demarrage.h"

class FixtureFondation : public velcor::test::AvecDemarrage<DemarrageFondation> {};
