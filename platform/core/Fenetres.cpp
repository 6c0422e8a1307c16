/*
 * Keeps one program-wide pointer to the window services, borrowed and not deleted here.
 */
#include "platform/core/Fenetres.h"

namespace velcor::platform {

namespace {
ServicesFenetres* installes = nullptr;
}

ServicesFenetres* Fenetres() { return installes; }

void InstallerServicesFenetres(ServicesFenetres* services) { installes = services; }

}  // namespace velcor::platform
