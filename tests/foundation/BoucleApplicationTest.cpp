/*
 * Runs the application loop with services that write their name to a shared trace, which shows the
 * order of work in a turn. The end condition and the idle callback are used to stop the loop or
 * throw from inside it, and the services must be inactive afterwards in both cases.
 */
#include "foundation/BoucleApplication.h"
#include "foundation/ServiceVelcor.h"
#include "FixtureFondation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> trace;

class TServiceTrace : public TServiceVelcor {
  VELCOR_CLASSE(TServiceTrace, TServiceVelcor)
 public:
  TServiceTrace(std::string nom, uint8_t niveau) : TServiceVelcor(std::move(nom), niveau) {}
  ~TServiceTrace() override { Terminer(); }
  TObject* Traiter() override {
    trace.push_back(Nom());
    return nullptr;
  }
};

class BoucleApplication : public FixtureFondation {};

}  // namespace

TEST_F(BoucleApplication, EachTurnRunsServicesThenIdleAndExceptionsDoNotEndTheLoop) {
  trace.clear();
  // Registered with the higher level first, to show that the level and not the registration order
  // decides: level 0 runs before level 1.
  TServiceTrace collecteur("niveau1", 1), verificateur("niveau0", 0);
  TServicesApplication::Enregistrer(&collecteur);
  TServicesApplication::Enregistrer(&verificateur);

  ReglagesBoucle reglages;
  // Turns follow one another without waiting for a message.
  reglages.AttendreMessages = false;
  int tours = 0;
  reglages.SurInactivite = [&](bool&) {
    trace.push_back("inactif");
    // Thrown after the trace entry, so the second turn still shows "inactif" and a third turn
    // follows.
    if (++tours == 2) throw std::runtime_error("panne");
  };
  std::vector<std::string> exceptions;
  reglages.SurException = [&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      exceptions.push_back(x.what());
    }
  };
  // The condition is tested before each turn: it sees 3, 2 and 1, then ends at 0, which makes
  // three turns.
  int reste = 3;
  Boucler(reglages, [&] { return reste-- == 0; });

  EXPECT_EQ(trace, (std::vector<std::string>{"niveau0", "niveau1", "inactif", "niveau0", "niveau1", "inactif",
                                             "niveau0", "niveau1", "inactif"}));
  EXPECT_EQ(exceptions, std::vector<std::string>{"panne"});
  // However the loop ends, every service ends inactive.
  EXPECT_FALSE(collecteur.Actif());
  EXPECT_FALSE(verificateur.Actif());
}

TEST_F(BoucleApplication, EndingByAnExceptionStillDeactivatesTheServices) {
  TServiceTrace service("s", 2);
  TServicesApplication::Enregistrer(&service);
  ReglagesBoucle reglages;
  reglages.AttendreMessages = false;
  // An exception from the end condition itself leaves Boucler and reaches its caller.
  EXPECT_THROW(Boucler(reglages, []() -> bool { throw std::runtime_error("fin"); }), std::runtime_error);
  EXPECT_FALSE(service.Actif());
}
