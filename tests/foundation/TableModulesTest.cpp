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
const DescriptionModule kGauche[] = {{"G", [] { appels.push_back("+G"); }, [] { appels.push_back("-G"); }}};
const DescriptionModule kDroite[] = {{"D", [] { appels.push_back("+D"); }, [] { appels.push_back("-D"); }}};
const DescriptionModule kSommet[] = {{"S", [] { appels.push_back("+S"); }, [] { appels.push_back("-S"); }}};

// A floor with two folders: both build on the lower floor, the top folder on both.
ChaineDemarrage Bas() { return ChaineDemarrage({}, kBas); }
ChaineDemarrage Gauche() { return ChaineDemarrage({Bas()}, kGauche); }
ChaineDemarrage Droite() { return ChaineDemarrage({Bas()}, kDroite); }
ChaineDemarrage Sommet() { return ChaineDemarrage({Gauche(), Droite()}, kSommet); }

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

TEST(TableModules, ChainsStartEachTableOnceInLayeringOrderAndEndBackToAMark) {
  appels.clear();
  InitialiserModules(Gauche());
  const std::size_t marque = NombreModulesDemarres();
  EXPECT_EQ(marque, 3u);
  InitialiserModules(Sommet());  // the lower floor and the left folder are already started
  EXPECT_EQ(appels, (std::vector<std::string>{"+A", "+G", "+D", "+S"}));
  EXPECT_EQ(Sommet().Tables().size(), 4u);
  FinaliserModulesJusqua(marque);
  EXPECT_EQ(appels, (std::vector<std::string>{"+A", "+G", "+D", "+S", "-S", "-D"}));
  FinaliserModules();
  EXPECT_EQ(appels, (std::vector<std::string>{"+A", "+G", "+D", "+S", "-S", "-D", "-G", "-B", "-A"}));
}

TEST(TableModules, FoundationStartsWithTheKernelAndTheClassRegistry) {
  const auto modules = ModulesFondation();
  ASSERT_GE(modules.size(), 2u);
  EXPECT_EQ(std::string(modules[0].nom), "Noyau");
  EXPECT_EQ(std::string(modules[1].nom), "RegistreClasses");
}
