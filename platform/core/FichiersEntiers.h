#pragma once
// Whole files read and written in one step, for the layers above the platform. Paths are the
// file system's bytes, as given.

#include <optional>
#include <string>

namespace velcor::platform {

// The file's bytes; empty when it is absent or cannot be read to the end.
std::optional<std::string> LireFichierEntier(const std::string& chemin);

// Writes the bytes to a file beside the target, then renames it over the target, so a reader
// sees the old file or the new one, never half of it. False (and no file left beside) when
// either step fails.
bool RemplacerFichierEntier(const std::string& chemin, const std::string& octets);

// The folder of the running program's file, ending with "/"; "./" when it cannot be known.
std::string RepertoireDuProcessus();

}  // namespace velcor::platform
