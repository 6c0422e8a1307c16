#pragma once
// Crossing between the system's texts (Windows-1252) and file-system paths (UTF-8 bytes on
// Linux). The system's own texts write paths with '\' (a subfolder "Exemples\", a program
// folder ending with its delimiter), so a '\' in a text is read as the separator '/'; a file
// name that holds a real '\' cannot be named from a text. Names the code page cannot show come
// back with '?' in their place.

#include <filesystem>
#include <string>
#include <string_view>

namespace velcor::platform {

inline constexpr char SeparateurChemin = '/';

std::filesystem::path VersChemin(std::string_view texte);
std::string DepuisChemin(const std::filesystem::path& chemin);

enum class ResultatCreationFichier { Cree, Existe, Echec };

// Creates a new file with the given bytes and permissions (less the process's umask); never replaces nor follows an
// existing name (a dangling link included): Existe then, and nothing is written.
ResultatCreationFichier CreerFichierNeuf(const std::filesystem::path& chemin,
                                         std::string_view contenu, unsigned permissions = 0644);

}  // namespace velcor::platform
