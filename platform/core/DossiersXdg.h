#pragma once
// The user's folders as the freedesktop base-directory and user-directory rules name them,
// read from the environment on every call: the desktop (XDG_DESKTOP_DIR of
// $XDG_CONFIG_HOME/user-dirs.dirs, else $HOME/Desktop) and the menu's applications folder
// ($XDG_DATA_HOME/applications, $XDG_DATA_HOME defaulting to $HOME/.local/share).

#include <filesystem>
#include <optional>

namespace velcor::platform {

// Empty when neither the variables nor $HOME give a full path.
std::optional<std::filesystem::path> DossierBureau();
std::optional<std::filesystem::path> DossierApplications();

}  // namespace velcor::platform
