// The program started as `main` starts it (offscreen), and its hooks read from the catalogue.
#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "app/Programme.h"
#include "controls/SaisieSurPlace.h"
#include "controls/SrvFicheSelection.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "foundation/Crochet.h"
#include "kernel/ChangementDeLangue.h"
#include "shell/ApplicationVelcor.h"
#include "shell/FinDemandee.h"
#include "tests/app/CrochetsEnAttente.h"

namespace {

// The program's start, once for the test program: what main does before its application's run
// loop, that is its chain, its wiring and the application's own start (the forms it makes).
class EnvironnementProgramme : public ::testing::Environment {
 public:
  void SetUp() override {
    DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/");
    velcor::shell::InstallerFinDemandee();
    static int argc = 1;
    static char nom[] = "velcor-client";
    static char* argv[] = {nom, nullptr};
    application_ = new QApplication(argc, argv);
    velcor::shell::InstallerFinDemandee();
    velcor::programme::DemarrerProgramme();
    instance_ = velcor::shell::TInstanceApplicationVelcor::Instance();
    ASSERT_NE(instance_, nullptr);
    instance_->Initialiser();
  }
  void TearDown() override {
    if (instance_ != nullptr) instance_->Finaliser();
    velcor::programme::ArreterProgramme();
    delete application_;
    application_ = nullptr;
  }

 private:
  QApplication* application_ = nullptr;
  velcor::shell::TApplicationVelcor* instance_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kProgramme = ::testing::AddGlobalTestEnvironment(new EnvironnementProgramme);

TEST(Programme, EveryHookIsDeclaredOnceByName) {
  std::map<std::string, int> noms;
  for (const TCrochetBase* c : CatalogueCrochets()) ++noms[c->Nom()];
  for (const auto& [nom, fois] : noms) EXPECT_EQ(fois, 1) << nom << " is declared " << fois << " times";
  EXPECT_FALSE(noms.empty());
}

TEST(Programme, EveryHookIsFilledExceptThoseWaitingForAnOwnerNotBuiltYet) {
  std::map<std::string, std::string> enAttente;
  for (const CrochetEnAttente& c : kCrochetsEnAttente) {
    EXPECT_TRUE(enAttente.emplace(c.nom, c.proprietaire).second) << c.nom << " waits twice";
  }
  const auto catalogue = CatalogueCrochets();
  const auto nonBranches = CrochetsNonBranches();
  std::set<std::string> nomsNonBranches;
  std::map<std::string, int> parProprietaire;
  for (const TCrochetBase* c : nonBranches) {
    nomsNonBranches.insert(c->Nom());
    ++parProprietaire[c->Proprietaire()];
    const auto attente = enAttente.find(c->Nom());
    if (attente == enAttente.end()) {
      ADD_FAILURE() << "hook " << c->Nom() << " is left unset by the program's wiring (its owner: "
                    << c->Proprietaire() << ", unset it " << TexteComportement(c->Comportement()) << ")";
    } else {
      EXPECT_EQ(attente->second, c->Proprietaire()) << c->Nom() << " waits for another owner than its declaration names";
    }
  }
  for (const auto& [nom, proprietaire] : enAttente) {
    if (TrouverCrochet(nom) == nullptr) ADD_FAILURE() << nom << " waits in the list but no hook has that name";
    else if (!nomsNonBranches.contains(nom))
      ADD_FAILURE() << nom << " is filled now: remove it from the list of hooks waiting for " << proprietaire;
  }
  std::cout << catalogue.size() << " hooks declared, " << nonBranches.size() << " unset in the running program\n";
  for (const auto& [proprietaire, nombre] : parProprietaire) std::cout << "  " << proprietaire << ": " << nombre << "\n";
}

// What the control library leaves to the program, as the application's start left it: the small
// drop-down selection made, the stale resources flushed one step per count under the counting
// window, and no in-place entry to end when none is open.
TEST(Programme, TheControlLibrarysPiecesAreThereAsTheStartLeftThem) {
  EXPECT_NE(velcor::controls::FicheSrvSelection(), nullptr);
  int etapes = 0;
  ASSERT_TRUE(PatienterAvecCompteurMiseAJour);
  PatienterAvecCompteurMiseAJour("mettre \xE0 jour", 3, [&] { ++etapes; });
  EXPECT_EQ(etapes, 3);
  EXPECT_FALSE(velcor::controls::TerminerSaisieSurPlace(false));
}

}  // namespace
