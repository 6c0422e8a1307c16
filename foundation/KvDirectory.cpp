#include "foundation/KvDirectory.h"

#include "platform/core/Chemins.h"

#include <system_error>

namespace velcor {

bool TDirectory::CreateDirectory(const std::string& chemin) {
  if (chemin.empty()) return false;
  std::error_code e;
  const std::filesystem::path p = platform::VersChemin(chemin);
  std::filesystem::create_directories(p, e);
  return std::filesystem::is_directory(p, e);
}

bool TDirectory::Exists(const std::string& chemin) {
  std::error_code e;
  return !chemin.empty() && std::filesystem::is_directory(platform::VersChemin(chemin), e);
}

}  // namespace velcor
