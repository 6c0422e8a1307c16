#pragma once
// A base opened without a server: a base file D/N.SMP holding the general section, one table
// file per persistent table (netfichi.h), "_ancien" backups, and side files that belong to the
// base (D/N.x or D/N.xy, and D/N.SPR). This unit holds the current base file name and the
// module-wide switches, and the operations on a whole set of files: open or create, delete,
// back up, archive. Texts are looked up and messages shown through hooks that the floors above
// install at start-up.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Crochet.h"

namespace velcor::platform {
class TStream;
}

// Full name of the current base file; operations change its extension to each table's in turn.
extern std::string NomFichierBase;
// Table files are written only while this is true (true at start).
extern bool EcritureTablesActive;
// Change notifications of the tables are not sent while this is true (false at start).
extern bool NotificationsTablesSuspendues;
// The last opening or creation of a record file failed.
extern bool ErreurFichier;

inline constexpr const char* kExtensionBase = ".SMP";
inline constexpr const char* kExtensionAnnexeBase = ".SPR";
inline constexpr const char* kSuffixeAncien = "_ancien";

// Hooks, filled by the floors above at start-up.
// Writes the general section into a newly created base file.
extern TCrochet<void(velcor::platform::TStream&)> EcrireSectionGeneraleBase;
// The text of a translation key; the key itself until installed.
extern TCrochet<std::string(std::string_view)> TraduireCleFichiers;
// Shows a message (text, title) in the program's message box.
extern TCrochet<void(const std::string&, const std::string&)> AfficherMessageFichiers;

// The archive a base is added to (a ZIP writer above this floor). Each file is handed over as
// one entry of the list of names, never through a command text.
class IArchiveBase {
 public:
  virtual ~IArchiveBase() = default;
  virtual void DefinirNomFichier(const std::string& nom) = 0;
  virtual void AjouterFichier(const std::string& nom) = 0;
};

// Opens the base D/N.SMP (created with its general section when missing). False, with the former
// name put back, when the base file cannot be created or is read-only, or when the table files
// are checked and one of them is read-only.
bool OuvrirBase(const std::string& nom, int32_t mode, bool verifierTables);
// False when the base file exists and resists deletion; otherwise deletes the table files and
// the side files and answers true. The former name is put back.
bool SupprimerFichiersBase(const std::string& nom);
// Copies the current base file to its "_ancien" name; false when the copy failed.
bool SauverCopieBase();
// The side files of a base, found in its folder: N + "." + one or two characters, and N.SPR.
std::vector<std::string> FichiersAnnexes(const std::string& nom);
void SupprimerFichiersAnnexes(const std::string& nom);
void AjouterFichiersAnnexesArchive(const std::string& nom, IArchiveBase& archive);
void AjouterFichiersTablesArchive(const std::string& nom, IArchiveBase& archive);
// Adds the base file, its table files and its side files to the archive named `nomArchive`.
void ArchiverBase(const std::string& nom, const std::string& nomArchive, IArchiveBase& archive);

// The name with its extension replaced (or added).
std::string ChangerExtension(const std::string& nom, const std::string& extension);
