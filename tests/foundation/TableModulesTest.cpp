#include "foundation/TableModules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> appels;

const DescriptionModule kBas[] = {
    {"A", [] { appels.push_back("+A"); }, [] { appels.push_back("-A"); }},
    {"B", nullptr, [] { appels.push_back("-B"); }},
};
const DescriptionModule kHaut[] = {
    {"C", [] { appels.push_back("+C"); }, nullptr},
};

}  // namespace

TEST(TableModules, UnitsStartInTableOrderAndEndInReverse) {
  appels.clear();
  InitialiserModules({kBas});
  InitialiserModules({kBas, kHaut});  // A and B are already started
  EXPECT_EQ(appels, (std::vector<std::string>{"+A", "+C"}));
  FinaliserModules();
  EXPECT_EQ(appels, (std::vector<std::string>{"+A", "+C", "-B", "-A"}));
  appels.clear();
  FinaliserModules();
  EXPECT_TRUE(appels.empty());
}

TEST(TableModules, FoundationStartsWithTheKernelAndTheClassRegistry) {
  const auto modules = ModulesFondation();
  ASSERT_GE(modules.size(), 2u);
  EXPECT_EQ(std::string(modules[0].nom), "Noyau");
  EXPECT_EQ(std::string(modules[1].nom), "RegistreClasses");
}
