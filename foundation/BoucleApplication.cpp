/*
 * Runs the main loop in turns: services first, then one message, or the idle handler when no
 * message was handled.
 */
#include "foundation/BoucleApplication.h"

#include "foundation/ServiceVelcor.h"
#include "platform/core/PompeMessages.h"

void TourDeBoucle(const ReglagesBoucle& reglages) {
  // Outside the try: an exception leaving this call ends the loop without reaching SurException.
  TServicesApplication::ExecuterTout();
  try {
    if (!velcor::platform::TraiterUnMessage()) {
      bool fini = true;
      if (reglages.SurInactivite) reglages.SurInactivite(fini);
      if (fini && reglages.AttendreMessages) velcor::platform::AttendreMessage();
    }
  } catch (...) {
    if (reglages.SurException) reglages.SurException(std::current_exception());
  }
}

void Boucler(const ReglagesBoucle& reglages, const std::function<bool()>& terminer) {
  struct Desactivation {
    // Runs however Boucler ends, even when terminer throws.
    ~Desactivation() { TServicesApplication::DesactiverTout(); }
  } desactivation;
  while (!terminer()) TourDeBoucle(reglages);
}

void ExecuterTours(int tours) {
  ReglagesBoucle reglages;
  // Keeps a turn with no message from waiting for one.
  reglages.AttendreMessages = false;
  for (int i = 0; i < tours; ++i) TourDeBoucle(reglages);
}
