#include "platform/core/Programme.h"

#include "platform/core/TexteQt.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velcor::platform {

std::string CheminProgramme() {
  if (QCoreApplication::instance() != nullptr)
    return DepuisQString(QCoreApplication::applicationFilePath());
  // Before the application object exists: the kernel's link to the running image.
  const QFileInfo image(QStringLiteral("/proc/self/exe"));
  return DepuisQString(image.canonicalFilePath());
}

}  // namespace velcor::platform
