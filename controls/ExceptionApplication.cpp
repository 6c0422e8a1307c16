/*
 * Sends a caught exception to the installed handler or, failing that, to the message box.
 */
#include "controls/ExceptionApplication.h"

#include "controls/VclDialogue.h"

namespace velcor::controls {

GestionnaireExceptions& OnExceptionApplication() {
  static GestionnaireExceptions gestionnaire;
  return gestionnaire;
}

void MontrerException(std::exception_ptr exception) {
  try {
    // Rethrowing recovers the type, so the pointer must not be null; EAbort is caught first to end
    // silently before the general clauses.
    std::rethrow_exception(exception);
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    OrzMessageDlg(true, e.what(), "", GM_Alerte, mdbOk);
  } catch (...) {
    OrzMessageDlg(true, "?", "", GM_Alerte, mdbOk);
  }
}

void TraiterExceptionApplication(std::exception_ptr exception) {
  if (OnExceptionApplication()) OnExceptionApplication()(exception);
  else MontrerException(exception);
}

}  // namespace velcor::controls
