#pragma once
// What the tools that show texts share: the language module they read them from, the one beside
// the tool or, in a build tree, the one the build made for the client (build*/app/).

#include <filesystem>
#include <string>

#include "kernel/ChangementDeLangue.h"

namespace velcor::outils {

inline void ChoisirModuleLangue() {
  const std::string propre = RepertoireDuProgramme();
  const std::string construction = propre + "../app/";
  if (!std::filesystem::exists(propre + "Config.lng") && std::filesystem::exists(construction + "Config.lng"))
    DefinirRepertoireProgramme(construction);
}

}  // namespace velcor::outils
