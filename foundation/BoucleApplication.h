#pragma once
// One turn of the application's main loop, which the application object runs until it is
// told to terminate: the registered services in level order, then the idle routine when the
// message queue is empty, then the handling of waiting messages. An exception of the idle
// routine or of a message handler goes to the loop's exception handler (an exception of a
// service's work goes to TServicesApplication's reporter); none leaves the turn.

#include <exception>
#include <functional>

struct ReglagesBoucle {
  // The idle routine; it may set `fini` to false to be called again without waiting.
  std::function<void(bool& fini)> SurInactivite;
  // Receives the exception of the idle routine or of a message handler.
  std::function<void(std::exception_ptr)> SurException;
  // Whether an idle turn then waits for the next message (the application does; a harness
  // that runs a given number of turns does not).
  bool AttendreMessages = true;
};

void TourDeBoucle(const ReglagesBoucle& reglages);

// Turns until `terminer` answers true (asked before each turn); whichever way it ends,
// every service is deactivated.
void Boucler(const ReglagesBoucle& reglages, const std::function<bool()>& terminer);

// Runs `tours` turns without waiting and without idle routine: what a test uses to let the
// services (the collector among them) do their work.
void ExecuterTours(int tours);
