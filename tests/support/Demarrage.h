#pragma once
// How a test starts the units it needs: the start-up chain of the folder it tests (say
// DemarrageNoyau() from kernel/ModulesNoyau.h), run by the same runner as the program's and
// ended in reverse. A start ends only the units it started itself, so a start made for one
// test nests inside one made for the whole test program.
//
//   Whole program, once, at namespace scope in one file of the test program:
//     const auto* const kDemarrage = velcor::test::DemarrerPourLeProgramme(DemarrageNoyau);
//   Every test afresh (registries, services and collector empty; what a test leaves is freed):
//     class MaFixture : public velcor::test::AvecDemarrage<DemarrageFondation> {};
//   A scope of its own:
//     velcor::test::Demarrage demarrage(DemarrageNoyau());

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "foundation/TableModules.h"

namespace velcor::test {

class Demarrage {
 public:
  explicit Demarrage(const ChaineDemarrage& chaine) : marque_(NombreModulesDemarres()) {
    InitialiserModules(chaine);
  }
  ~Demarrage() { FinaliserModulesJusqua(marque_); }
  Demarrage(const Demarrage&) = delete;
  Demarrage& operator=(const Demarrage&) = delete;

 private:
  std::size_t marque_;
};

template <ChaineDemarrage (*Chaine)()>
class AvecDemarrage : public ::testing::Test {
 protected:
  void SetUp() override { demarrage_.emplace(Chaine()); }
  void TearDown() override { demarrage_.reset(); }

 private:
  std::optional<Demarrage> demarrage_;
};

class EnvironnementDemarrage : public ::testing::Environment {
 public:
  explicit EnvironnementDemarrage(ChaineDemarrage (*chaine)()) : chaine_(chaine) {}
  void SetUp() override { demarrage_.emplace(chaine_()); }
  void TearDown() override { demarrage_.reset(); }

 private:
  ChaineDemarrage (*chaine_)();
  std::optional<Demarrage> demarrage_;
};

// Starts the chain before the program's first test and ends it after the last.
inline ::testing::Environment* DemarrerPourLeProgramme(ChaineDemarrage (*chaine)()) {
  return ::testing::AddGlobalTestEnvironment(new EnvironnementDemarrage(chaine));
}

}  // namespace velcor::test
