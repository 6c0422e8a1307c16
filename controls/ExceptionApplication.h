#pragma once
// The application's exception handler. Qt event handlers never let an exception out: the controls
// catch it and hand it to `TraiterExceptionApplication`, which calls the handler in place (in-place
// entries swap their own in for the time of their loop) or, when none, shows the exception's text
// through the message box. `EAbort` is never shown.

#include <exception>

#include "foundation/Debug.h"

namespace velcor::controls {

// The slot; empty means "show the exception".
GestionnaireExceptions& OnExceptionApplication();
void MontrerException(std::exception_ptr exception);
void TraiterExceptionApplication(std::exception_ptr exception);

// Installs a handler for its lifetime and puts the previous one back, an exception included.
class RemplacementGestionnaireExceptions {
 public:
  explicit RemplacementGestionnaireExceptions(GestionnaireExceptions gestionnaire)
      : precedent_(OnExceptionApplication()) {
    OnExceptionApplication() = std::move(gestionnaire);
  }
  ~RemplacementGestionnaireExceptions() { OnExceptionApplication() = std::move(precedent_); }
  RemplacementGestionnaireExceptions(const RemplacementGestionnaireExceptions&) = delete;
  RemplacementGestionnaireExceptions& operator=(const RemplacementGestionnaireExceptions&) = delete;

 private:
  GestionnaireExceptions precedent_;
};

}  // namespace velcor::controls
