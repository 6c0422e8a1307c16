// The kernel's chain (the foundation's units, then the kernel's) runs once around every test of
// this program, as it does around the program's run.
#include "kernel/ModulesNoyau.h"
#include "tests/support/Demarrage.h"

namespace {

[[maybe_unused]] const auto* const kDemarrage = velcor::test::DemarrerPourLeProgramme(DemarrageNoyau);

}  // namespace
